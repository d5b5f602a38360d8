// Whatever is typed or pasted arrives in the line, and leaves the rest of the line alone.
// The input is a byte for the dialect and the options, then text in which the signs of
// `Typist::take` stand for special keys.

#include "fuzzer.h"
#include "inputbar/characters.h"
#include "inputbar/typing_engine.h"

namespace velquin::fuzz {
namespace {

using namespace inputbar;
using richtext::RichText;

/// The text, with one spelling for all that the rules may make of a key, and without the quick key
/// for ions, which they may swallow.
QString asKeys(QString text) {
    for (qsizetype sign = 0; sign < asciiOperators.size(); ++sign)
        text.replace(fullWidthOperators[sign], asciiOperators[sign]);
    return text.replace(u'↑', u',').replace(u'↓', u'.').replace(u'·', u'.').remove('l');
}

/// The one term reads as the keys that call it up, so that expanding it loses none of them.
std::optional<RichText> findTerm(const QString& abbreviation) {
    return abbreviation == "s" ? std::optional(RichText(u"'s'")) : std::nullopt;
}

class Typist {
public:
    explicit Typist(char choices)
        : engine_(choices & 1 ? slideDialect : documentDialect, findTerm) {
        const bool fullWidth = choices & 2;
        engine_.setOptions(
            {.imgSel = choices & 4 ? richtext::Script::Subscript : richtext::Script::Superscript,
             .imgFuHao = (choices & 8) != 0,
             .imgTHuan = {fullWidth, fullWidth, fullWidth, fullWidth}});
        if (choices & 16)
            engine_.setImeOn();
    }

    void take(QChar sign) {
        switch (sign.unicode()) {
        case '^': return press(Qt::Key_Up, {});
        case '_': return press(Qt::Key_Down, {});
        case '#': return press(Qt::Key_F3, {});
        case '!': return press(Qt::Key_Escape, {});
        case '%': return press(Qt::CTRL | Qt::Key_F, "[");
        case '$': return press(Qt::CTRL | Qt::Key_3, "→");
        case '~': return backspace();
        case '`': return moveLeft();
        default:
            if (sign.isPrint())
                type(sign);
        }
    }

    void paste(const QString& text) { follow(engine_.replay(line_, RichText(text)), text); }

private:
    void press(QKeyCombination chord, const QString& gives) {
        const bool changesCase = chord.key() == Qt::Key_Escape;
        follow(engine_.press(line_, {chord}), gives,
               changesCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }

    void type(QChar key) {
        follow(key.unicode() < 0x80 ? engine_.press(line_, {Qt::Key_unknown, key})
                                    : engine_.enterText(line_, key),
               key);
    }

    void backspace() {
        const Reaction reaction = engine_.press(line_, {Qt::Key_Backspace});
        require(!reaction.deletesInDocument || line_.isEmpty(),
                "only an empty line passes Backspace on to the document");
        line_.apply(reaction.edit.value_or(Edit()));
    }

    void moveLeft() {
        if (line_.caret() > 0)
            line_.apply({.dropped = 1, .closing = line_.before.mid(line_.caret() - 1)});
        follow(engine_.pickUpScript(line_), {});
    }

    void follow(const Reaction& reaction, QString keys,
                Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) {
        const Edit edit = reaction.edit.value_or(Edit());
        require(edit.dropped >= 0 && edit.dropped <= line_.caret() &&
                    edit.skipped <= line_.after.size(),
                "an edit stays within the line");
        if (keys == "@" && !edit.closing.isEmpty())
            keys += '{';
        QString expected = line_.before.plainText() + keys;
        line_.apply(edit);
        engine_.noteLength(line_.caret() + line_.after.size());

        QString found = line_.before.plainText();
        if (sensitivity == Qt::CaseInsensitive) {
            expected = expected.toLower();
            found = found.toLower();
        }
        require(asKeys(found) == asKeys(expected), "the line has gained the keys, and lost none");
    }

    TypingEngine engine_;
    Line line_;
};

} // namespace

void tryInput(const QByteArray& input) {
    if (input.isEmpty())
        return;
    Typist typist(input[0]);
    // What stands between two of these is pasted.
    const QStringList stretches = QString::fromUtf8(input.sliced(1)).split('|');
    for (qsizetype at = 0; at < stretches.size(); ++at) {
        if (at % 2 == 1) {
            typist.paste(stretches[at]);
        } else {
            for (const QChar sign : stretches[at])
                typist.take(sign);
        }
    }
}

} // namespace velquin::fuzz
