#pragma once

// A typed character passes a chain of rules, each of which takes it or passes it on.

#include "inputbar/line.h"
#include "inputbar/script_state.h"
#include "store/settings.h"

#include <functional>
#include <optional>

namespace velquin::inputbar {

/// Where the editions differ in typing. The defaults are the document edition's.
struct Dialect {
    bool startsInChemMode = true;
    /// Brackets are always normal and end the script state, "[" starts formula mode, and "]", "{"
    /// and "@" start chemical-equation mode, in which "(" stays unclosed.
    bool bracketsSwitchMode = false;
    /// Esc changes the case of the letter, or the script of the digit, before the caret.
    bool escapeReformats = false;
    /// In chemical-equation mode the hint line tells of the quick key for ions.
    bool hintsAtQuickKey = false;
    /// Backspace, Enter and the apostrophe empty the hint line.
    bool clearsHint = false;
    /// Backspace on an empty line deletes in the document.
    bool forwardsBackspace = true;

    bool operator==(const Dialect&) const = default;
};

inline constexpr Dialect documentDialect;
inline constexpr Dialect slideDialect{.startsInChemMode = false,
                                      .bracketsSwitchMode = true,
                                      .escapeReformats = true,
                                      .hintsAtQuickKey = true,
                                      .clearsHint = true,
                                      .forwardsBackspace = false};

/// The rich text of the term with this quote shortcut, if there is one.
using TermLookup = std::function<std::optional<richtext::RichText>(const QString& abbreviation)>;

/// All that the rules go by, beside the line and the character.
struct TypingState {
    Dialect dialect;
    TermLookup findTerm;
    store::Settings options;
    ScriptState held;
    /// Chemical-equation mode; otherwise formula mode.
    bool bChemMode = dialect.startsInChemMode;
    /// The mode that a "[" switched from, for the caret to bring back when it leaves the code.
    std::optional<bool> modeBeforeBracket;
    bool bImeOn = false;       ///< The subject input method has been switched on.
    bool bPasteReplay = false; ///< The characters come from the clipboard.
    /// The last key was a "." that gave "↓".
    bool afterPrecipitate = false;
};

/// An edit, and what the hint line says after it.
struct Typed {
    Edit edit;
    QString hint;
};

/// Whether a "[" before the caret has not been closed yet.
bool leavesBracketOpen(const Line& line);

Typed typeCharacter(TypingState& state, const Line& line, QChar key);
/// The charge that a blank typed at the caret would make of the sign before it, without the blank;
/// nothing where a blank would leave the sign as it is.
std::optional<Edit> settleCharge(const TypingState& state, const Line& line);
/// Text that is to stand as it is, in the script set by hand.
Typed typeText(TypingState& state, QStringView text, QStringView closing = {});
/// Esc, where it reformats.
Typed reformatPrevious(TypingState& state, const Line& line);

} // namespace velquin::inputbar
