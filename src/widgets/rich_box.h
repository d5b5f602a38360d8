#pragma once

#include "richtext/rich_text.h"

#include <QTextEdit>

namespace velquin::widgets {

/// An edit box whose content is a `RichText`, and which trades RTF with other programs.
/// `textChanged` tells of every change, `edited` of the user's only. For a context menu of your
/// own, set the policy `Qt::CustomContextMenu`.
class RichBox : public QTextEdit {
    Q_OBJECT

public:
    /// `name` becomes the object name.
    explicit RichBox(const QString& name, QWidget* parent = nullptr);

    /// One line as high as its font, which scrolls sideways. Enter is left to the parent, and the
    /// line ends of what the user pastes become blanks.
    void makeSingleLine();

    richtext::RichText content() const;
    /// Starts afresh, with nothing to undo and the caret at the start.
    void setContent(const richtext::RichText& text);
    int length() const;

    /// Of the caret, when nothing is selected.
    int selectionStart() const;
    int selectionLength() const;
    richtext::RichText selectedContent() const;
    /// Clipped to the text. The caret goes to the selection's end.
    void select(int start, int length = 0);

    // Each of these is one step to undo, and leaves the caret after the new text.
    void replace(int start, int length, const richtext::RichText& text);
    void replaceSelection(const richtext::RichText& text);
    void replaceContent(const richtext::RichText& text);

    // The user's commands, to be used in place of `cut`, `copy` and `paste`. They do not throw.
    void cutSelection();
    void copySelection();
    void pasteClipboard();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void edited();
    /// The left button was released in the box.
    void clicked();
    void doubleClicked();

protected:
    /// Line ends become blanks, or go where they end the text.
    static richtext::RichText asOneLine(richtext::RichText text);

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QTextCursor cursorOver(int start, int length) const;
    void insertAt(QTextCursor cursor, const richtext::RichText& text);
    void insertForUser(richtext::RichText text);

    bool singleLine_ = false;
    bool changingByProgram_ = false;
};

} // namespace velquin::widgets
