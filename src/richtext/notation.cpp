/*
 * Converts between formatted text and a plain notation for subscripts and superscripts. Reading is
 * a single pass that keeps the current script as its only state; writing goes run by run and
 * escapes whatever the reader would take for markup.
 */
#include "richtext/notation.h"

namespace velquin::richtext {
namespace {

bool isEscapable(QChar code) {
    return QStringView(u"_^}\\").contains(code);
}

bool isScriptMark(QChar code) {
    return code == u'_' || code == u'^';
}

QString escaped(const QString& text, bool inScript) {
    QString notation;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool isLast = i + 1 == text.size();
        const QChar next = isLast ? QChar() : text[i + 1];
        if ((isScriptMark(text[i]) && next == u'{') || (text[i] == u'}' && inScript) ||
            (text[i] == u'\\' && (isLast || isEscapable(next))))
            notation += u'\\';
        notation += text[i];
    }
    return notation;
}

} // namespace

RichText fromNotation(QStringView notation, const Format& format) {
    RichText text;
    Format current = format;
    current.script = Script::Normal;
    for (qsizetype i = 0; i < notation.size(); ++i) {
        const QChar code = notation[i];
        const QChar next = i + 1 < notation.size() ? notation[i + 1] : QChar();
        if (code == u'\\' && isEscapable(next)) {
            text += Character{notation[++i], current};
        } else if (isScriptMark(code) && next == u'{') {
            // Scripts do not nest: a new mark replaces the current one, and the first brace ends
            // it. In "^{a_{b}c}", a is raised, b lowered, c normal, and the last brace is text.
            current.script = code == u'^' ? Script::Superscript : Script::Subscript;
            ++i;
        } else if (code == u'}' && current.script != Script::Normal) {
            current.script = Script::Normal;
        } else {
            text += Character{code, current};
        }
    }
    return text;
}

QString toNotation(const RichText& text) {
    RichText scriptsOnly;
    // With other formatting and pictures dropped, neighbours that differ only in those join in one
    // run, so a script is not split into several groups.
    for (const Character& character : text)
        scriptsOnly += Character{character.code, {.script = character.format.script}};

    QString notation;
    for (const Run& run : scriptsOnly.runs()) {
        if (run.format.script == Script::Normal)
            notation += escaped(run.text, false);
        else
            notation += (run.format.script == Script::Superscript ? "^{" : "_{") +
                        escaped(run.text, true) + u'}';
    }
    return notation;
}

} // namespace velquin::richtext
