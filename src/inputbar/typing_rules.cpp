/*
 * Turns a typed character into an edit of the input line by offering it to an ordered chain of
 * rules. The first rule to return an edit ends the chain, and a key that no rule takes is written
 * as it is in the script set by hand. Rules also change the shared `TypingState` and the hint, and
 * such changes stay even when the rule then passes the key on. Text that arrives whole goes round
 * the chain, as does reformatting by Esc.
 */
#include "inputbar/typing_rules.h"

#include "inputbar/characters.h"
#include "inputbar/chemistry.h"

namespace velquin::inputbar {
namespace {

using richtext::Character;
using richtext::RichText;
using richtext::Script;

// Raises a charge like the other confirming keys, but is swallowed instead of being written after
// it.
constexpr QChar quickKey = u'l';
/// Shown only by the slide edition, whose Enter writes onto the slide.
constexpr char quickKeyHint[] = "输入离子式时，按L键可实现快捷输入！按Enter输入到幻灯片";
constexpr char bracketCodeHint[] = "Ctrl F  输入 [/] ；Ctrl G  输入 [\\] ";

/// Scripts are set by the rules of the mode only while none is set by hand.
bool followsChemRules(const TypingState& state) {
    return state.held.isNormal() && state.bChemMode;
}

/// One character on its way through the rules.
struct Stroke {
    TypingState& state;
    const Line& line;
    QChar key;
    // Taken out of the state before the rules run, so that `gasOrPrecipitate` can set the state's
    // flag afresh for the next key.
    bool followsPrecipitate;
    std::optional<QString> hint; ///< In place of the usual one.

    bool isOneOf(QStringView keys) const { return keys.contains(key); }
    bool followsFormulaRules() const { return state.held.isNormal() && !state.bChemMode; }
    // Pasted text brings its own closing brackets, so pairing during a replay would double them.
    bool pairsBrackets() const { return !state.bPasteReplay && !state.bImeOn; }
    RichText formula() const { return formulaBefore(line.before, line.caret()); }
};

using Taken = std::optional<Edit>;

RichText written(QStringView text, Script script = Script::Normal) {
    return RichText(text, {.script = script});
}

RichText written(QChar code, Script script = Script::Normal) {
    return written(QStringView(&code, 1), script);
}

QString usualHint(const TypingState& state) {
    const bool tellsOfQuickKey =
        state.dialect.hintsAtQuickKey && state.bChemMode && state.held.isNormal();
    return tellsOfQuickKey ? quickKeyHint : state.held.hint();
}

// Searches back from the caret for "@{" and gives up at the first "}": "@{ab" is inside a code,
// "@{ab}" is not. Index 0 is left out because the test reads the character before.
bool isInFieldCode(const RichText& before) {
    for (qsizetype at = before.size() - 1; at > 0 && before[at].code != '}'; --at) {
        if (before[at].code == '{' && before[at - 1].code == '@')
            return true;
    }
    return false;
}

/// Whether a "/" at the caret would be the bar of a fraction.
bool isInBracketCode(const Line& line) {
    return line.previous().code == ']' || leavesBracketOpen(line);
}

/// The key, or its full-width form where the user has asked for that.
QChar replaced(const Stroke& stroke) {
    // The two operator strings and `imgTHuan` share one index, so their order must stay the same.
    // A "/" in a bracket code keeps its plain form whatever the option says, since there it is the
    // bar.
    const qsizetype sign = asciiOperators.indexOf(stroke.key);
    if (sign < 0 || !stroke.state.options.imgTHuan[std::size_t(sign)])
        return stroke.key;
    return stroke.key == '/' && isInBracketCode(stroke.line) ? stroke.key
                                                             : fullWidthOperators[sign];
}

Edit asTyped(const Stroke& stroke) {
    return {.typed = written(stroke.key, stroke.state.held.script())};
}

// With "()" on the line and the caret between, typing ")" moves the caret and writes nothing.
// Where brackets switch the mode, "]" is left out, because it has to reach `switchModeByBracket`.
Taken stepOverCloser(Stroke& stroke) {
    const Line& line = stroke.line;
    const bool steps = stroke.isOneOf(stroke.state.dialect.bracketsSwitchMode ? u")}" : u")]}") &&
                       stroke.pairsBrackets() && !line.hasSelection && !line.after.isEmpty() &&
                       line.after[0].code == stroke.key;
    return steps ? Taken({.skipped = 1}) : std::nullopt;
}

Taken fieldCode(Stroke& stroke) {
    return isInFieldCode(stroke.line.before) ? Taken(asTyped(stroke)) : std::nullopt;
}

// The apostrophe that ends a shortcut is replaced together with it. For "2'ab" before the caret,
// the quote is at 1, "ab" is looked up and 3 positions are dropped, which leaves "2" and the term.
// The first apostrophe on the line counts as the opening one. With nothing between the two, or no
// term found, the key passes on.
Taken quoteShortcut(Stroke& stroke) {
    if (stroke.key != '\'')
        return {};
    if (stroke.state.dialect.clearsHint)
        stroke.hint = QString();
    const QString text = stroke.line.before.plainText();
    const qsizetype quote = text.indexOf('\'');
    if (quote < 0 || quote == text.size() - 1 || !stroke.state.findTerm)
        return {};
    const std::optional<RichText> term = stroke.state.findTerm(text.mid(quote + 1));
    return term ? Taken({.dropped = text.size() - quote, .typed = *term}) : std::nullopt;
}

// Changes the state but mostly returns nothing, so that a later rule writes the bracket in the
// script just reset to normal. Only "(" in chemical-equation mode is taken here, which keeps
// `closeBracket` from closing it.
Taken switchModeByBracket(Stroke& stroke) {
    TypingState& state = stroke.state;
    if (!state.dialect.bracketsSwitchMode || !stroke.isOneOf(u"[]({@"))
        return {};
    state.held.set(Script::Normal);
    // A second "[" inside an open code must not overwrite the remembered mode, or leaving the code
    // would bring back formula mode.
    if (stroke.key == '[' && !state.modeBeforeBracket)
        state.modeBeforeBracket = state.bChemMode;
    else if (stroke.key != '[' && stroke.key != '(')
        state.modeBeforeBracket.reset();
    if (stroke.key != '(')
        state.bChemMode = stroke.key != '[';
    stroke.hint = state.bChemMode ? state.held.hint() : bracketCodeHint;
    return stroke.key == '(' && state.bChemMode ? Taken(asTyped(stroke)) : std::nullopt;
}

Taken closeBracket(Stroke& stroke) {
    if (!stroke.pairsBrackets())
        return {};
    const Script script = stroke.state.held.script();
    // The last character of a pair is the closing part and the rest is typed, so "@" alone gives
    // "@{" before the caret and "}" behind it.
    for (const QStringView pair : {u"[]", u"()", u"{}", u"@{}"}) {
        if (pair.front() == stroke.key)
            return Edit{.typed = written(pair.chopped(1), script),
                        .closing = written(pair.back(), script)};
    }
    return {};
}

/// The + or - before the caret raised as a charge, with the digit of its size, where it directly
/// follows a formula; nothing elsewhere.
Taken chargeBefore(const TypingState& state, const Line& line) {
    // The sign must still be in normal script, so a charge that is already raised is not raised
    // twice.
    const Character sign = line.previous();
    if (!followsChemRules(state) || !isChargeSign(sign.code) ||
        sign.format.script != Script::Normal)
        return {};
    const RichText formula = formulaBefore(line.before, line.caret() - 1);
    if (formula.isEmpty())
        return {};

    // With a charge number the digit goes up too: "2-" is dropped as 2 positions and typed again
    // as superscript. Otherwise only the sign is.
    const qsizetype length = endsInChargeNumber(formula) ? 2 : 1;
    RichText charge = line.before.mid(line.caret() - length);
    for (Character& character : charge)
        character.format.script = Script::Superscript;
    return Edit{.dropped = length, .typed = charge};
}

// Must run before `operatorSign`, which would take "=" or a second sign and leave the charge
// unraised. After "Na+", the key "=" raises the "+" and follows it in normal script. Without a
// charge to raise, the key passes on, so "l" remains an ordinary letter.
Taken raiseCharge(Stroke& stroke) {
    const bool confirms = stroke.key == quickKey || stroke.isOneOf(u" =<") ||
                          isChargeSign(stroke.key) || isArrow(stroke.key);
    Taken charge = confirms ? chargeBefore(stroke.state, stroke.line) : std::nullopt;
    if (charge && stroke.key != quickKey)
        charge->typed += written(replaced(stroke));
    return charge;
}

Taken operatorSign(Stroke& stroke) {
    TypingState& state = stroke.state;
    if (stroke.key != '=' && !isOperator(stroke.key))
        return {};
    // "=" ends a script set by hand in any case, the other operators only while `imgFuHao` is off.
    if (stroke.key == '=' || !state.options.imgFuHao)
        state.held.set(Script::Normal);
    return Edit{.typed = written(replaced(stroke), state.held.script())};
}

// Takes back a "↓" that turns out to be the dot of a hydrate: after "CuSO₄↓", the key "5" gives
// "CuSO₄·5", with the 5 in normal script. Both tests are needed, as the caret may have moved since
// the "." and a "↓" may also be older than the last key.
Taken hydrateDot(Stroke& stroke) {
    if (!followsChemRules(stroke.state) || !stroke.followsPrecipitate ||
        stroke.line.previous().code != u'↓' || !(isDigit(stroke.key) || isCapital(stroke.key)))
        return {};
    return Edit{.dropped = 1, .typed = written(u'·') + written(stroke.key)};
}

// In "H2" the 2 becomes a subscript, while a digit with no formula before it, such as a leading
// coefficient, passes on and stays normal.
Taken atomCount(Stroke& stroke) {
    if (!followsChemRules(stroke.state) || !isDigit(stroke.key) || stroke.formula().isEmpty())
        return {};
    return Edit{.typed = written(stroke.key, Script::Subscript)};
}

Taken gasOrPrecipitate(Stroke& stroke) {
    if (!followsChemRules(stroke.state) || !stroke.isOneOf(u",.") || !isSubstance(stroke.formula()))
        return {};
    stroke.state.afterPrecipitate = stroke.key == '.';
    return Edit{.typed = written(stroke.key == '.' ? u'↓' : u'↑')};
}

Taken exponentOrIndex(Stroke& stroke) {
    if (!stroke.followsFormulaRules() || !isDigit(stroke.key))
        return {};
    const Script script = stroke.state.options.imgSel;
    const Character previous = stroke.line.previous();
    const bool followsSymbol = isLetter(previous.code) || previous.code == ')' ||
                               previous.code.script() == QChar::Script_Greek;
    // Lets a number of several digits stay together: after "x", the 1 follows a symbol, and the 2
    // of "12" follows a digit already in the chosen script.
    const bool continuesNumber = isDigit(previous.code) && previous.format.script == script;
    return followsSymbol || continuesNumber ? Taken({.typed = written(stroke.key, script)})
                                            : std::nullopt;
}

Taken productDot(Stroke& stroke) {
    if (!stroke.followsFormulaRules() || stroke.key != '.')
        return {};
    const Character previous = stroke.line.previous();
    // "3." keeps its point as a decimal, but a "." after a letter or a raised digit becomes "·".
    const bool isDecimalPoint = isDigit(previous.code) && previous.format.script == Script::Normal;
    return isDecimalPoint ? std::nullopt : Taken({.typed = written(u'·')});
}

Edit passRules(Stroke& stroke) {
    // The order matters. `stepOverCloser` comes before `fieldCode` so that "}" can lead out of a
    // code, and `fieldCode` before the rest so that they don't rewrite its contents.
    // `switchModeByBracket` has to reset the script before `closeBracket` uses it, and
    // `hydrateDot` comes before `atomCount`, which also takes digits.
    static constexpr std::array rules{stepOverCloser,      fieldCode,       quoteShortcut,
                                      switchModeByBracket, closeBracket,    raiseCharge,
                                      operatorSign,        hydrateDot,      atomCount,
                                      gasOrPrecipitate,    exponentOrIndex, productDot};
    for (const auto rule : rules) {
        if (Taken edit = rule(stroke))
            return *std::move(edit);
    }
    return asTyped(stroke);
}

} // namespace

// Compares counts, not nesting: "[a]/[" has two against one and is open, but "]a[" has one of each
// and is not.
bool leavesBracketOpen(const Line& line) {
    const QString text = line.before.plainText();
    return text.count('[') > text.count(']');
}

std::optional<Edit> settleCharge(const TypingState& state, const Line& line) {
    // In a field code a blank is typed as it stands, and so raises nothing.
    return isInFieldCode(line.before) ? std::nullopt : chargeBefore(state, line);
}

Typed typeCharacter(TypingState& state, const Line& line, QChar key) {
    Stroke stroke{state, line, key, std::exchange(state.afterPrecipitate, false)};
    // The rules must run before `usualHint`, which reads the mode and script that they leave
    // behind.
    Edit edit = passRules(stroke);
    return {std::move(edit), stroke.hint.value_or(usualHint(state))};
}

Typed typeText(TypingState& state, QStringView text, QStringView closing) {
    state.afterPrecipitate = false;
    const Script script = state.held.script();
    return {{.typed = written(text, script), .closing = written(closing, script)},
            usualHint(state)};
}

// A character that is neither digit nor letter is replaced by itself. An empty line gives no edit
// and an empty hint.
Typed reformatPrevious(TypingState& state, const Line& line) {
    if (line.before.isEmpty())
        return {};
    Character character = line.previous();
    QString hint = state.bChemMode ? quickKeyHint : "";
    if (isDigit(character.code)) {
        // Steps on from the script set by hand, not from the digit's own, and leaves it set, so
        // typing goes on in the digit's new script.
        state.held.step();
        character.format.script = state.held.script();
        hint = state.held.hint();
    } else if (isLetter(character.code)) {
        const QChar code = character.code;
        character.code = isCapital(code) ? code.toLower() : code.toUpper();
    }
    return {{.dropped = 1, .typed = RichText() += character}, hint};
}

} // namespace velquin::inputbar
