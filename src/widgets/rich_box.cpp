/*
 * A text edit that converts between its document and RichText. Both the program's replacements and
 * the user's cuts, pastes and drops end in insertAt(), which makes one undo step of each. The
 * user's insertions pass insertForUser() first, which heeds read-only and single-line mode. The
 * program's changes raise changingByProgram_ meanwhile, and that flag alone keeps `edited` from
 * being sent.
 */
#include "widgets/rich_box.h"

#include "richtext/clipboard.h"
#include "richtext/fonts.h"
#include "richtext/picture.h"
#include "richtext/rtf.h"
#include "richtext/text_document.h"
#include "widgets/guarded.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>

#include <algorithm>

namespace velquin::widgets {
namespace {

using richtext::RichText;

constexpr int textMargin = 2;
// In order of preference when reading; the first is also the one written.
constexpr const char* rtfTypes[] = {"text/rtf", "application/rtf",
                                    R"(application/x-qt-windows-mime;value="Rich Text Format")"};

QByteArray rtfOf(const QMimeData& data) {
    for (const char* type : rtfTypes) {
        if (data.hasFormat(type))
            return data.data(type);
    }
    return {};
}

/// The richest form of what was dragged in.
RichText richTextOf(const QMimeData& data) {
    // Data that bears an RTF type but is not RTF falls through to the picture or the plain text.
    if (const QByteArray rtf = rtfOf(data); richtext::isRtf(rtf))
        return richtext::readRtf(rtf);
    // A browser's picture comes with its address as text.
    if (const auto image = data.imageData().value<QImage>(); !image.isNull())
        return RichText(richtext::naturalPicture(richtext::encodePng(image)));
    // Line ends of "\r\n" shrink to the "\n" that the rest of the class expects.
    return RichText(data.text().remove('\r'));
}

} // namespace

RichBox::RichBox(const QString& name, QWidget* parent) : QTextEdit(parent) {
    setObjectName(name);
    setFont(richtext::fontOf({}));
    setTabChangesFocus(true);
    document()->setDocumentMargin(textMargin);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!changingByProgram_)
            emit edited();
    });
}

void RichBox::makeSingleLine() {
    singleLine_ = true;
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The fixed height is the one sizeHint() gives in single-line mode.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

RichText RichBox::content() const {
    return richtext::richTextOf(*document());
}

void RichBox::setContent(const RichText& text) {
    // Puts the former value back, also on an exception, so nested changes do not clear the flag
    // too early.
    const QScopedValueRollback changing(changingByProgram_, true);
    {
        // Listeners hear of the new text only, not of the empty box on the way there.
        const QSignalBlocker quiet(this);
        clear();
        setCurrentCharFormat({});
        insertAt(textCursor(), text);
        document()->clearUndoRedoStacks();
        // insertAt() has left the caret after the text.
        select(0);
    }
    // Sent by hand because the blocker swallowed the real one. The flag is still up here, so
    // `edited` stays silent.
    emit textChanged();
}

int RichBox::length() const {
    // Qt counts the closing paragraph separator too, so an empty document has one character.
    return document()->characterCount() - 1;
}

int RichBox::selectionStart() const {
    return textCursor().selectionStart();
}

int RichBox::selectionLength() const {
    return textCursor().selectionEnd() - selectionStart();
}

RichText RichBox::selectedContent() const {
    return richtext::selectedRichText(textCursor());
}

void RichBox::select(int start, int length) {
    setTextCursor(cursorOver(start, length));
}

void RichBox::replace(int start, int length, const RichText& text) {
    const QScopedValueRollback changing(changingByProgram_, true);
    insertAt(cursorOver(start, length), text);
}

void RichBox::replaceSelection(const RichText& text) {
    replace(selectionStart(), selectionLength(), text);
}

void RichBox::replaceContent(const RichText& text) {
    replace(0, length(), text);
}

void RichBox::cutSelection() {
    if (isReadOnly() || selectionLength() == 0)
        return;
    runGuarded([this] {
        // Copied before it is removed: if the clipboard throws, the text stays.
        richtext::clipboard::putRichText(selectedContent());
        insertAt(textCursor(), {});
    });
}

void RichBox::copySelection() {
    if (selectionLength() > 0)
        runGuarded([this] { richtext::clipboard::putRichText(selectedContent()); });
}

void RichBox::pasteClipboard() {
    // No check for read-only here, as insertForUser() makes it.
    runGuarded([this] { insertForUser(richtext::clipboard::richText()); });
}

QSize RichBox::sizeHint() const {
    return singleLine_ ? QSize(QTextEdit::sizeHint().width(), minimumSizeHint().height())
                       : QTextEdit::sizeHint();
}

QSize RichBox::minimumSizeHint() const {
    // The margin is the one given to the document. A font height of 16 and a frame of 1 make 16 +
    // 2 * (2 + 1) = 22, and so a minimum of 44 by 22.
    const int line = fontMetrics().height() + 2 * (textMargin + frameWidth());
    return {2 * line, line};
}

// The clipboard keys are caught before QTextEdit sees them, as it would run its own cut, copy and
// paste instead of the commands here.
void RichBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cut))
        cutSelection();
    else if (event->matches(QKeySequence::Copy))
        copySelection();
    else if (event->matches(QKeySequence::Paste))
        pasteClipboard();
    else if (singleLine_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        event->ignore();
    else
        QTextEdit::keyPressEvent(event);
}

void RichBox::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first, so that listeners find the selection already up to date.
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

// The release that ends the double click still sends `clicked` afterwards.
void RichBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QTextEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void RichBox::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool writable = !isReadOnly();
    const bool selected = selectionLength() > 0;
    menu->addAction("剪切", this, &RichBox::cutSelection)->setEnabled(writable && selected);
    menu->addAction("复制", this, &RichBox::copySelection)->setEnabled(selected);
    menu->addAction("粘贴", this, &RichBox::pasteClipboard)->setEnabled(writable);
    menu->addSeparator();
    menu->addAction("全选", this, &RichBox::selectAll);
    menu->addAction("撤消", this, &RichBox::undo)
        ->setEnabled(writable && document()->isUndoAvailable());
    menu->popup(event->globalPos());
}

// QTextEdit calls this when a selection is dragged out, and the caller takes ownership of the
// result. Plain text goes along for programs that read no RTF.
QMimeData* RichBox::createMimeDataFromSelection() const {
    const RichText text = selectedContent();
    auto* data = new QMimeData;
    data->setText(text.plainText());
    data->setData(rtfTypes[0], richtext::writeRtfForPasting(text));
    return data;
}

bool RichBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() || source->hasImage() || !rtfOf(*source).isEmpty();
}

void RichBox::insertFromMimeData(const QMimeData* source) {
    // The conversion runs inside the guard too, since reading foreign data may fail as well as
    // inserting it.
    runGuarded([&] { insertForUser(richTextOf(*source)); });
}

RichText RichBox::asOneLine(RichText text) {
    // Trailing line ends go first, or they would turn into trailing blanks: "a\nb\n\n" becomes "a
    // b".
    while (!text.isEmpty() && text[text.size() - 1].code == '\n')
        text.remove(text.size() - 1, 1);
    for (richtext::Character& character : text) {
        if (character.code == '\n')
            character.code = ' ';
    }
    return text;
}

QTextCursor RichBox::cursorOver(int start, int length) const {
    QTextCursor cursor(document());
    // Both ends are clipped separately, so a range that sticks out is shortened, not shifted:
    // start -2 with length 5 selects 0 to 3. The second move keeps the anchor, which leaves the
    // caret at the end.
    cursor.setPosition(std::clamp(start, 0, this->length()));
    cursor.setPosition(std::clamp(start + length, 0, this->length()), QTextCursor::KeepAnchor);
    return cursor;
}

// Takes the cursor by value and makes it the box's own, selection and position included. The edit
// block joins all the changes into one undo step.
void RichBox::insertAt(QTextCursor cursor, const RichText& text) {
    // The caret is in its place by the time the end of the block announces the change.
    cursor.beginEditBlock();
    richtext::insertRichText(cursor, text);
    setTextCursor(cursor);
    cursor.endEditBlock();
    ensureCursorVisible();
}

void RichBox::insertForUser(RichText text) {
    if (singleLine_)
        text = asOneLine(std::move(text));
    // Tested after asOneLine(), which can empty a text of mere line ends. An empty paste leaves
    // the selection alone.
    if (!isReadOnly() && !text.isEmpty())
        insertAt(textCursor(), text);
}

} // namespace velquin::widgets
