#pragma once

#include "toolbox/atom_diagram.h"

#include <QWidget>

class QLineEdit;

namespace velquin::toolbox {

class BuilderTarget;

/// The inputs of the atom-structure diagram, on the page "其它".
class AtomBuilder : public QWidget {
public:
    explicit AtomBuilder(BuilderTarget& target);

private:
    Atom atom() const;

    /// The proton number, the angle, and the electrons of each shell.
    std::array<QLineEdit*, 2 + mostShells> txtT{};
};

} // namespace velquin::toolbox
