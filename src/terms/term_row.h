#pragma once

#include <QIcon>
#include <QWidget>

class QBoxLayout;

namespace velquin::store {
struct Term;
}
namespace velquin::widgets {
class PictureCell;
class RichBox;
} // namespace velquin::widgets

namespace velquin::terms {

/// A ruled line of either term window: room for the marker, a term's text and its picture.
class TermRow : public QWidget {
public:
    explicit TermRow(int index);

    /// The columns, for headings that are to stand over them.
    static QBoxLayout* layOutColumns(QWidget& line, QWidget* text, QWidget* picture);

    void showTerm(const store::Term& term);
    /// Hides the controls. The row keeps its place and its rules.
    void setVacant(bool vacant);
    void setMarked(bool marked);

    widgets::RichBox* const rtfTxtVis;     ///< The term's text.
    widgets::PictureCell* const imgJGSpic; ///< Its picture.

protected:
    /// To the right of the others.
    void addColumn(QWidget* control);
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QWidget*> columns_;
    QIcon imgBZ; ///< The marker of the selected row, which the term list calls `imgBJ`.
    bool marked_ = false;
};

} // namespace velquin::terms
