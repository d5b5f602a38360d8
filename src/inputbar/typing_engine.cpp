#include "inputbar/typing_engine.h"

#include "inputbar/characters.h"

#include <QTextBoundaryFinder>

namespace velquin::inputbar {
namespace {

using richtext::Character;
using richtext::RichText;
using richtext::Script;

Reaction reactionTo(Typed typed) {
    return {std::move(typed.edit), std::move(typed.hint)};
}

/// How many positions the character before the end of `text` takes: two for a surrogate pair, as
/// Backspace takes both halves.
qsizetype lengthBefore(const RichText& text) {
    const qsizetype end = text.size();
    const bool isPair =
        end >= 2 && text[end - 1].code.isLowSurrogate() && text[end - 2].code.isHighSurrogate();
    return std::min<qsizetype>(end, isPair ? 2 : 1);
}

/// How many positions the caret steps over to stand behind the first character of `text`: a
/// letter and its accents count as one, as they do for the arrow keys of any edit box.
qsizetype lengthAfter(const RichText& text) {
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.plainText());
    return characters.toNextBoundary();
}

bool isReplayed(const Character& character) {
    const QChar code = character.code;
    return !character.picture && (isLetter(code) || isDigit(code) || isOperator(code) ||
                                  QStringView(u">=< .,()[]").contains(code));
}

} // namespace

TypingEngine::TypingEngine(Dialect dialect, TermLookup findTerm)
    : state_{dialect, std::move(findTerm)} {}

void TypingEngine::toggleMode() {
    state_.bChemMode = !state_.bChemMode;
    state_.modeBeforeBracket.reset();
}

QString TypingEngine::modeCaption() const {
    return state_.bChemMode ? "化学方程式模式（默认）(F3)" : "公式模式()";
}

QString TypingEngine::quickTextHint() const {
    QString hint = "Ctrl +";
    int digit = 0;
    for (const QString& text : state_.options.kjTxt)
        hint += QString("  %1 %2").arg(digit++).arg(text);
    return hint;
}

Reaction TypingEngine::press(const Line& line, const Key& key) {
    const Qt::KeyboardModifiers modifiers = key.chord.keyboardModifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Both together are AltGr, which types characters.
    if (control != alt)
        return control ? pressWithControl(line, key.chord.key()) : Reaction{.leftToBox = true};

    switch (key.chord.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        state_.held.toggle(key.chord.key() == Qt::Key_Up ? Script::Superscript : Script::Subscript);
        return {.hint = state_.held.hint()};
    case Qt::Key_F3: toggleMode(); return {};
    case Qt::Key_Backspace: return pressBackspace(line, modifiers);
    case Qt::Key_Right:
        // Shift extends the selection, and a selection ends at its end: both are the box's.
        if (!line.hasSelection && !(modifiers & ~Qt::KeypadModifier))
            return stepRight(line);
        break;
    case Qt::Key_Escape:
        if (!state_.dialect.escapeReformats || line.hasSelection)
            return {};
        return reactionTo(reformatPrevious(state_, line));
    default: break;
    }

    if (key.text.isEmpty() || key.text.front().category() == QChar::Other_Control)
        return {.leftToBox = true};
    return reactionTo(key.text.size() == 1 ? typeCharacter(state_, line, key.text.front())
                                           : typeText(state_, key.text));
}

Reaction TypingEngine::pressWithControl(const Line& line, Qt::Key key) {
    if (key == Qt::Key_F || key == Qt::Key_G)
        return reactionTo(typeText(state_, u"[", key == Qt::Key_F ? u"/]" : u"\\]"));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return enterText(line, state_.options.kjTxt[std::size_t(key - Qt::Key_0)]);
    return {.leftToBox = true};
}

Reaction TypingEngine::pressBackspace(const Line& line, Qt::KeyboardModifiers modifiers) {
    const auto hint = state_.dialect.clearsHint ? std::optional(QString()) : std::nullopt;
    if (!line.isEmpty()) {
        // With other modifiers than Shift, the box gives Backspace other meanings.
        if (modifiers & ~Qt::ShiftModifier)
            return {.hint = hint, .leftToBox = true};
        const qsizetype dropped = line.hasSelection ? 0 : lengthBefore(line.before);
        return {.edit = Edit{.dropped = dropped}, .hint = hint};
    }
    // One Backspace too many, after the one that emptied the line, is forgiven.
    const bool forgiven = std::exchange(iLastInputLen, 0) == 1;
    return {.hint = hint, .deletesInDocument = !forgiven && state_.dialect.forwardsBackspace};
}

Reaction TypingEngine::stepRight(const Line& line) {
    const Edit step{.skipped = lengthAfter(line.after)};
    Line moved = line;
    moved.apply(step);
    Reaction reaction = pickUpScript(moved);
    reaction.edit = step;
    return reaction;
}

Reaction TypingEngine::enterText(const Line& line, const QString& text) {
    if (text.isEmpty())
        return {};
    // Arrows and full-width operators have no keys, so this is the way they reach their rules.
    const bool isSign =
        text.size() == 1 && (isArrow(text.front()) || fullWidthOperators.contains(text.front()));
    return reactionTo(isSign ? typeCharacter(state_, line, text.front()) : typeText(state_, text));
}

Reaction TypingEngine::replay(Line line, const RichText& pasted) {
    if (pasted.isEmpty())
        return {};
    const qsizetype caret = line.caret();
    state_.bPasteReplay = true;
    for (const Character& character : pasted) {
        if (isReplayed(character)) {
            line.apply(typeCharacter(state_, line, character.code).edit);
        } else {
            line.before += character;
            state_.afterPrecipitate = false;
        }
    }
    // A blank raises a charge that ends the text, and is then left out.
    const Typed blank = typeCharacter(state_, line, u' ');
    line.apply(blank.edit);
    state_.bPasteReplay = false;
    return {Edit{.dropped = caret, .typed = line.before.mid(0, line.caret() - 1)}, blank.hint};
}

Reaction TypingEngine::pickUpScript(const Line& line) {
    // "]" closes itself and is stepped over by the caret, not typed, so the caret brings back the
    // mode that "[" switched from once it stands behind the code.
    if (line.previous().code == ']' && !leavesBracketOpen(line))
        restoreModeBeforeBracket();
    state_.held.set(line.previous().format.script);
    return {.hint = state_.held.hint()};
}

std::optional<Edit> TypingEngine::settleEnd(const RichText& text) const {
    return settleCharge(state_, {.before = text});
}

void TypingEngine::noteLength(qsizetype iInputLen) {
    if (iInputLen > 0)
        iLastInputLen = iInputLen;
}

Reaction TypingEngine::endLine() {
    const bool wasHeld = !state_.held.isNormal();
    state_.held.set(Script::Normal);
    restoreModeBeforeBracket();
    // The line was emptied by its output, so the next Backspace is meant for the document.
    iLastInputLen = 0;
    return wasHeld ? Reaction{.hint = state_.held.hint()} : Reaction{};
}

void TypingEngine::restoreModeBeforeBracket() {
    if (const std::optional<bool> mode = std::exchange(state_.modeBeforeBracket, std::nullopt))
        state_.bChemMode = *mode;
}

} // namespace velquin::inputbar
