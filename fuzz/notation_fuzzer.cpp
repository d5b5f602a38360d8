// Any line is cut into pieces, each of which holds the text that it takes out of the line.
// The input is a byte for the scan's options, then the line, with scripts as in "H_{2}O".

#include "fuzzer.h"
#include "inputbar/line_output.h"
#include "richtext/notation.h"

#include <QRegularExpression>

namespace velquin::fuzz {
namespace {

using namespace inputbar;
using richtext::RichText;

// Drops all that the pattern matches, and the formats too, so that just the characters are
// compared.
QString without(const RichText& text, const char* pattern) {
    return text.plainText().remove(QRegularExpression(pattern));
}

// Plain text must come through with its formats, so rich text is compared here.
bool holds(const TextRun& run, const RichText& stretch) {
    return run.text == stretch;
}

bool holds(const FieldMarkup& field, const RichText& stretch) {
    return "@{" + field.code.plainText() + '}' == stretch.plainText();
}

/// Brackets and bars become switches, each with its parentheses and comma, and the rest stays.
bool holds(const Equation& equation, const RichText& stretch) {
    const QString code = equation.code.plainText();
    const QString group = stretch.plainText();
    // Only signs beyond those of the stretch count, as the text may hold an F, an r or a comma
    // itself. If [1/2] becomes EQ \F(1,2), one F, one comma and one pair of parentheses are added,
    // and both sides without markup read "EQ 12".
    const auto added = [&](QChar sign) { return code.count(sign) - group.count(sign); };
    const qsizetype switches = added('F') + added('r');
    constexpr auto markup = R"([][/\\(),Fr])";
    return without(equation.code, markup) == "EQ " + without(stretch, markup) &&
           added('(') == switches && added(',') == switches && added(')') == switches &&
           added('[') == added(']');
}

bool holds(const StackedPair& pair, const RichText& stretch) {
    return '[' + pair.first + ':' + pair.second + ']' == stretch.plainText();
}

bool holds(const Blank& blank, const RichText& stretch) {
    const QString group = stretch.plainText();
    return blank.underscores.count('_') == blank.underscores.size() && group.contains('_') &&
           group.count('[') == group.count(']');
}

/// Between its two texts stand only a blank, a style's digit or both.
bool holds(const InlineCondition& condition, const RichText& stretch) {
    const RichText content = stretch.mid(1, stretch.size() - 2);
    const qsizetype lowerStart = content.size() - condition.lower.size();
    const RichText between =
        content.mid(condition.upper.size(), lowerStart - condition.upper.size());
    // For <点燃 1> with an empty lower text, " 1" stands between. The pattern also matches nothing
    // at all, hence the separate test that something is there.
    return !between.isEmpty() && without(between, "^ ?[1-9]?").isEmpty() &&
           condition.upper + between + condition.lower == content;
}

bool holds(const DesignedEquals&, const RichText& stretch) {
    return stretch.plainText() == "=" || stretch.plainText() == "<";
}

bool holds(const LinePicture&, const RichText& stretch) {
    return stretch.size() == 1 && stretch[0].picture;
}

// Keeps the piece written last, so that the callback in tryInput can compare it with the stretch
// reported for it.
struct LastPiece : LineTarget {
    QString failureMessage() const override { return {}; }
    void beginLine() override {}
    void typeParagraph() override {}
    ScanOptions scanOptions() const override { return options; }
    void write(const Piece& written) override { piece = written; }

    ScanOptions options;
    std::optional<Piece> piece;
};

} // namespace

void tryInput(const QByteArray& input) {
    if (input.isEmpty())
        return;
    LastPiece target;
    // The three lowest bits switch one option each: a first byte of 5 turns on the first and the
    // third.
    target.options = {(input[0] & 1) != 0, (input[0] & 2) != 0, (input[0] & 4) != 0};

    RichText line = richtext::fromNotation(QString::fromUtf8(input.sliced(1)));
    require(richtext::fromNotation(richtext::toNotation(line)) == line, "scripts come back");
    for (richtext::Character& character : line) {
        // Text alone cannot carry a picture, so this sign becomes one. It happens after the round
        // trip, which is checked on the text as read.
        if (character.code == u'▣')
            character = RichText(richtext::Picture{})[0];
    }

    const OutputResult result = writeLine(line, target, [&](qsizetype start, qsizetype length) {
        require(start >= 0 && length > 0 && start + length <= line.size(), "it is in the line");
        const RichText stretch = line.mid(start, length);
        // The line shrinks with each stretch, so the next start counts from what is left.
        line.remove(start, length);
        // Taking the piece out leaves the target empty. Otherwise a stretch dropped without a
        // piece would be compared with the piece before it.
        if (const auto piece = std::exchange(target.piece, {}))
            require(std::visit([&](const auto& kind) { return holds(kind, stretch); }, *piece),
                    "a piece holds its stretch of the line");
        else
            require(stretch.plainText() == "[]", "only empty brackets are dropped");
    });
    // This binds both ways: text left over demands StyleMissing, and an emptied line, or one empty
    // from the start, demands Written.
    require(result == (line.isEmpty() ? OutputResult::Written : OutputResult::StyleMissing),
            "all is written, unless a condition lacks its style");
}

} // namespace velquin::fuzz
