#pragma once

#include "inputbar/typing_engine.h"
#include "widgets/rich_box.h"

namespace velquin::inputbar {

class CandidateList;
class LineTarget;

/// `txtInput`, the input bar's line: it sets what is typed, and writes it to its target on Enter.
/// `textChanged` tells of every change, those of the output included.
class InputLine : public widgets::RichBox {
    Q_OBJECT

public:
    InputLine(LineTarget& target, Dialect dialect, TermLookup findTerm, QWidget* parent = nullptr);

    const Dialect& dialect() const { return engine_.dialect(); }
    void setOptions(const store::Settings& options) { engine_.setOptions(options); }
    /// The subject input method has been switched on: from now on no bracket closes itself.
    void setImeOn() { engine_.setImeOn(); }
    /// Whether that has happened in this run.
    bool wasImeOn() const { return engine_.wasImeOn(); }
    /// Null while the toolbox is closed.
    void setCandidateList(CandidateList* candidates) { candidates_ = candidates; }

    /// For `lblMode`, whose click is `toggleMode`.
    QString modeCaption() const { return engine_.modeCaption(); }
    void toggleMode();
    /// Puts a text on the hint line, to which that returns after it has listed the quick texts.
    void showHint(const QString& hint);

    /// Pastes the clipboard as if it were typed. Does not throw.
    void pasteAndReplay();
    /// Writes the line to its target, as Enter does.
    void writeOut();

signals:
    /// The new text of the hint line `lblTSh`.
    void hintChanged(const QString& hint);
    void modeChanged(const QString& caption);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Line line() const;
    void press(QKeyEvent& event);
    void release(const QKeyEvent& event);
    void releaseEnter(Qt::KeyboardModifiers modifiers);
    void follow(const Reaction& reaction);
    void apply(const Edit& edit);
    /// Takes away all from `start` to the end of the selection.
    void erase(int start);

    LineTarget& target_;
    TypingEngine engine_;
    CandidateList* candidates_ = nullptr;
    QString hint_;
    /// The modifiers of an Enter that went down in the line. The release of one that went down in
    /// a dialog or the input method arrives here too, and must write nothing.
    std::optional<Qt::KeyboardModifiers> enterDown_;
    bool composing_ = false;
    /// The Backspace that is being held began in the line, and must not run on into the document.
    bool erasingLine_ = false;
    /// Keys can arrive while Office is being waited for.
    bool writing_ = false;
};

} // namespace velquin::inputbar
