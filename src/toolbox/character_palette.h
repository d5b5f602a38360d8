#pragma once

#include "toolbox/character_sets.h"

#include <QWidget>

#include <array>

class QLabel;

namespace velquin::toolbox {

/// Two rows of characters to pick from, over the tabs of their sets.
class CharacterPalette : public QWidget {
    Q_OBJECT

public:
    /// The enlarged character is shown on `window`, where it has room.
    CharacterPalette(PaletteVariant variant, QWidget& window);

signals:
    void pressed(const QString& character, Qt::MouseButton button);

private:
    static constexpr int cellsInRow = 26;

    QWidget* makeCells();
    void showSet(const CharacterSet& set);
    void showTip(const QLabel& cell);

    std::array<QLabel*, 2 * cellsInRow> lblZF{}; ///< The cells.
    QLabel* picTip;                              ///< The character under the mouse, enlarged.
};

} // namespace velquin::toolbox
