#pragma once

#include <QLineEdit>

namespace velquin::terms {

/// `txtNumPage`, which holds one digit: the rows of a page.
class RowsPerPageBox : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int fewestRows = 2;
    static constexpr int mostRows = 9;

    explicit RowsPerPageBox(int rows);

signals:
    /// Only a digit of the numeric keypad applies the box.
    void rowsChosen(int rows);
    /// Something else than a digit was typed, which was probably meant for the input line.
    void keyRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace velquin::terms
