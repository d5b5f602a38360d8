/*
 * Keeps one term beside the boxes that show it, and tells by a flag, not by a comparison, whether
 * the user has changed them. setTerm() fills the row and clears the flag, typing sets it, edit()
 * pairs the boxes' content with the kept term's ysID, and acceptEdit() takes that content over
 * once it is stored. An event filter turns mouse and Tab input into the row's signals.
 */
#include "terms/library_row.h"

#include "widgets/icon_button.h"
#include "widgets/look.h"
#include "widgets/picture_cell.h"
#include "widgets/rich_box.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace velquin::terms {

using namespace widgets;

LibraryRow::LibraryRow(int index) : TermRow(index), txtQk(new QLineEdit) {
    txtQk->setObjectName(indexedName("txtQk", index));
    addColumn(txtQk);

    const auto markEdited = [this] {
        iRowDirty = true;
        emit edited();
    };
    connect(rtfTxtVis, &RichBox::edited, this, markEdited);
    connect(txtQk, &QLineEdit::textEdited, this, markEdited);
    connect(rtfTxtVis, &RichBox::doubleClicked, this, [this] { emit doubleClicked(Column::Text); });

    const std::pair<QWidget*, Column> controls[] = {
        {rtfTxtVis, Column::Text}, {imgJGSpic, Column::Picture}, {txtQk, Column::Shortcut}};
    for (const auto& [control, column] : controls) {
        control->installEventFilter(this);
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        // A key can ask for the menu too, without a mouse press, so entered() is emitted here as
        // well, ahead of menuWanted().
        connect(control, &QWidget::customContextMenuRequested, this, [this, at = column] {
            emit entered();
            emit menuWanted(at);
        });
    }
    // Mouse events of a scroll area arrive at its viewport and focus events at the box itself, so
    // both are watched.
    rtfTxtVis->viewport()->installEventFilter(this);
}

void LibraryRow::setTerm(std::optional<store::Term> term) {
    // The parameter is a copy, so a caller may pass the row's own term() to throw away an edit.
    term_ = std::move(term);
    const store::Term shown = term_.value_or(store::Term());
    showTerm(shown);
    txtQk->setText(shown.txtFind);
    txtQk->setCursorPosition(0);
    rtfTxtVis->setReadOnly(!term_);
    txtQk->setReadOnly(!term_);
    // Comes last, so that a change signalled while the boxes are filled does not count as the
    // user's.
    iRowDirty = false;
}

void LibraryRow::setPicture(const QByteArray& picture) {
    // Throws if the row is blank, so there must be a term.
    term_.value().JGSPic = picture;
    if (picture.isEmpty())
        imgJGSpic->clear();
    else
        imgJGSpic->setPicture(picture);
}

std::optional<store::TermEdit> LibraryRow::edit() const {
    if (!iRowDirty || !term_)
        return std::nullopt;
    return store::TermEdit{term_->ysID, rtfTxtVis->content(), txtQk->text()};
}

void LibraryRow::acceptEdit() {
    if (const auto stored = edit()) {
        term_->txtVisible = stored->txtVisible;
        term_->txtFind = stored->txtFind;
    }
    iRowDirty = false;
}

void LibraryRow::setSelected(bool selected) {
    setMarked(selected);
    // A double click has selected a word, which would otherwise stay highlighted.
    if (!selected)
        rtfTxtVis->select(rtfTxtVis->selectionStart());
    for (QWidget* box : std::initializer_list<QWidget*>{rtfTxtVis, txtQk})
        setColors(*box, selected ? colors::paleGreen : colors::paper);
}

bool LibraryRow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: emit entered(); break;
    // The second press of a double click arrives as this event instead of a press. The text box
    // reports its double click through RichBox, so only the shortcut is handled here.
    case QEvent::MouseButtonDblClick:
        emit entered();
        if (watched == txtQk && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit doubleClicked(Column::Shortcut);
        break;
    case QEvent::FocusIn:
        // Not the focus that comes back after a message: the selection may have moved on since.
        if (const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            emit entered();
        break;
    default: break;
    }
    // The controls still have to handle the event themselves.
    return false;
}

} // namespace velquin::terms
