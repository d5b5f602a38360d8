#pragma once

#include "toolbox/formula.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace velquin::toolbox {

class BuilderTarget;

/// The builder of fractions, radicals, valences and isotopes, on the page "其它".
class FormulaBuilder : public QWidget {
    Q_OBJECT

public:
    explicit FormulaBuilder(BuilderTarget& target);

    /// Turns the kind's option on. Another kind than before brings its sample operands.
    void choose(FormulaKind kind);
    /// Turns the kind's option on and brings its sample operands, also in place of the user's own
    /// for the kind that was chosen already.
    void start(FormulaKind kind);

signals:
    /// The code is to go to the caret of the input line.
    void codeOffered(const QString& code);

private:
    struct Operand {
        QLabel* lblt;    ///< The caption.
        QLineEdit* txtT; ///< The box.
    };

    QLayout* makeOptions();
    QLayout* makeOperands();
    QLayout* makeCodeColumn();
    Formula formula() const;
    void showSample(FormulaKind kind);
    void showCode();
    void draw();

    BuilderTarget& target_;
    QButtonGroup* optGH; ///< The kinds.
    Operand first_;
    Operand second_;
    QLabel* sampleElement_; ///< Shows where an isotope's symbol would stand.
    QLineEdit* txtResalt;   ///< The bracket code.
};

} // namespace velquin::toolbox
