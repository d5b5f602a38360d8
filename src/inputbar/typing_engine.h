#pragma once

#include "inputbar/typing_rules.h"

namespace velquin::inputbar {

/// A key as it is pressed, and the text that it would type in any edit box.
struct Key {
    QKeyCombination chord;
    QString text;
};

/// What is to be done about a key.
struct Reaction {
    std::optional<Edit> edit;
    std::optional<QString> hint; ///< The hint line's new text.
    bool deletesInDocument = false;
    bool leftToBox = false; ///< The key is the edit box's own business.
};

/// Decides what keys do to the input line. It knows no window, and holds no text.
class TypingEngine {
public:
    explicit TypingEngine(Dialect dialect = documentDialect, TermLookup findTerm = {});

    const Dialect& dialect() const { return state_.dialect; }
    void setOptions(const store::Settings& options) { state_.options = options; }
    /// From now on no bracket closes itself.
    void setImeOn() { state_.bImeOn = true; }
    bool wasImeOn() const { return state_.bImeOn; }
    void toggleMode();
    /// Names the mode.
    QString modeCaption() const;
    /// Lists the quick texts by their keys.
    QString quickTextHint() const;

    /// Backspace takes away the selection or the character before the caret, and Right, where
    /// nothing is selected and no Shift held, steps over the character behind it and goes on in
    /// that one's script. Left, Right with a selection or Shift, and the other keys of moving and
    /// selecting are left to the box; once the box has moved the caret by Left or Right,
    /// `pickUpScript` is due.
    Reaction press(const Line& line, const Key& key);
    /// Text that comes at once: from an input method, or as a quick text.
    Reaction enterText(const Line& line, const QString& text);
    /// Types pasted text anew, as far as it is written in the alphabet of formulas.
    Reaction replay(Line line, const richtext::RichText& pasted);
    /// Lets typing go on in the script of the character before the caret, and in the mode of
    /// before the bracket code that the caret has just stepped out of.
    Reaction pickUpScript(const Line& line);

    /// Enter is about to write a line of this text. No key follows a sign at its end to tell
    /// whether the sign is a charge, so it is settled as a blank after it would settle it. The edit
    /// is made with the caret at the end.
    std::optional<Edit> settleEnd(const richtext::RichText& text) const;

    /// To be told after every change of the line.
    void noteLength(qsizetype iInputLen);
    /// The line has been written out, an empty one too. Typing starts again in normal script.
    Reaction endLine();

private:
    Reaction pressWithControl(const Line& line, Qt::Key key);
    Reaction pressBackspace(const Line& line, Qt::KeyboardModifiers modifiers);
    Reaction stepRight(const Line& line);
    void restoreModeBeforeBracket();

    TypingState state_;
    qsizetype iLastInputLen = 0; ///< The line's length when it last had one.
};

} // namespace velquin::inputbar
