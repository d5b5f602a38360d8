/*
 * Recognises the markup with which a line begins and turns it into a piece. `scanLineTokens` makes
 * a `Scan` for one token only, and the caller scans the remainder again, so the last "]" and ">"
 * are those of the text still to be written. Characters that open no markup are gathered into one
 * run, which ends where the next piece starts. Field markup is looked for separately, over the
 * whole line.
 */
#include "inputbar/line_scan.h"

#include "inputbar/bracket_notation.h"
#include "inputbar/characters.h"
#include "richtext/numbers.h"

namespace velquin::inputbar {
namespace {

using richtext::RichText;

// A blank with a higher count stays in the line as plain text.
constexpr int longestBlank = 32767;

enum class GroupKind { None, Stacked, Blank, Equation };

// The order of the tests decides where signs are mixed: ":" wins over "_", and "_" over the
// slashes, so "[1:2/3]" is a stacked pair.
GroupKind kindOf(QStringView group) {
    if (group.contains(':'))
        return GroupKind::Stacked;
    if (group.contains('_'))
        return GroupKind::Blank;
    return group.contains('/') || group.contains('\\') ? GroupKind::Equation : GroupKind::None;
}

// Takes the digits 1 to 9: "3" gives the value 2, `Arrow`, and 5 to 9 fall back to the plain line.
// A "0" would give -1, so `namesStyle` has to keep it out.
ConnectorStyle styleOf(QChar digit) {
    return digit <= '4' ? ConnectorStyle(digit.digitValue() - 1) : ConnectorStyle::Line;
}

// Holds the line by reference, so it must not outlive it. The two last positions are -1 where the
// sign is missing, and then no comparison with them succeeds.
class Scan {
public:
    Scan(const RichText& line, const ScanOptions& options)
        : line_(line), options_(options), text_(line.plainText()),
          lastBracket_(text_.lastIndexOf(']')), lastAngle_(text_.lastIndexOf('>')) {}

    // In "H2[1/2]" the first call returns the run "H2", because a piece begins at 2. Only the next
    // scan, of "[1/2]", returns the equation. A token that is itself plain text lengthens the run
    // instead of ending it.
    Token firstToken() const {
        qsizetype end = 0;
        while (end < text_.size()) {
            const std::optional<Token> token = tokenAt(end);
            if (!token)
                ++end;
            else if (token->piece && std::holds_alternative<TextRun>(*token->piece))
                end += token->length;
            else if (end == 0)
                return *token;
            else
                break;
        }
        return {0, end, TextRun{line_.mid(0, end), end == text_.size()}};
    }

private:
    /// A stretch in which no markup counts. It joins the run that is being gathered.
    Token plain(qsizetype start, qsizetype most) const {
        // Starts at 1 so that the scan moves on at least one character. A picture that must stand
        // alone ends the stretch, and `tokenAt` then meets it next.
        qsizetype length = 1;
        while (length < most && (options_.runsHoldPictures || !line_[start + length].picture))
            ++length;
        return {start, length, TextRun{}};
    }

    std::optional<Token> tokenAt(qsizetype at) const {
        // Pictures come first: a picture takes up one position in the line, and its character in
        // `text_` must not be read as markup.
        if (line_[at].picture)
            return Token{at, 1, LinePicture{*line_[at].picture}};
        if (text_[at] == '[' && lastBracket_ > at)
            return bracketGroup(at);
        const bool isEquals = text_[at] == '=' && options_.designedEquals;
        if (options_.conditions && (isEquals || text_[at] == '<'))
            return connector(at, isEquals);
        return {};
    }

    // The group reaches to the last "]" of the line, which allows nesting and also joins
    // neighbours: "[1/2]+[3/4]" is one equation of 11 characters.
    Token bracketGroup(qsizetype start) const {
        const QStringView rest = QStringView(text_).sliced(start);
        // Counts only as the whole rest of the line. Without a piece it is cut off and nothing is
        // written.
        if (rest == u"[]")
            return {start, rest.size()};
        const QStringView group = rest.first(lastBracket_ - start + 1);
        switch (kindOf(group)) {
        // Passes over the entire rest, not just the group, so a "<" or "=" behind it opens no
        // connector either.
        case GroupKind::None: return plain(start, rest.size());
        case GroupKind::Blank: {
            // A blank drops what follows its "_", so it must not reach to the last "]" as well.
            const qsizetype closer = closingBracket(text_, start);
            return closer == noPosition ? plain(start, 1)
                                        : convert(start, rest.first(closer - start + 1));
        }
        default: return convert(start, group);
        }
    }

    // Judges the kind again, as the group may have been shortened: "[1/2]+[5_]" counts as a blank
    // at first, but once cut to "[1/2]" it is an equation.
    Token convert(qsizetype start, QStringView group) const {
        const qsizetype length = group.size();
        const QStringView content = group.sliced(1, length - 2);
        switch (kindOf(content)) {
        case GroupKind::Stacked: {
            // Only the first colon splits; later ones belong to the second half.
            const qsizetype colon = content.indexOf(':');
            return {
                start, length,
                StackedPair{content.first(colon).toString(), content.sliced(colon + 1).toString()}};
        }
        case GroupKind::Blank: {
            // "[5_]" gives five underscores. A count out of range leaves the switch, and the group
            // becomes plain text.
            const int count = richtext::roundHalfEven(
                richtext::leadingNumber(content.first(content.indexOf('_'))));
            if (count < 0 || count > longestBlank)
                break;
            return {start, length, Blank{QString(count, '_')}};
        }
        case GroupKind::Equation:
            return {start, length, Equation{weaveFieldCode(line_.mid(start, length))}};
        case GroupKind::None: break;
        }
        return plain(start, length);
    }

    // Called only while conditions count. With both options on, "<" and "=" behave alike.
    // Otherwise "=" is the designed connector at once, and "<" without a later ">" is ordinary
    // text.
    std::optional<Token> connector(qsizetype start, bool isEquals) const {
        const bool alike = options_.connectorSignsAlike && options_.designedEquals;
        if (lastAngle_ > start && (alike || !isEquals)) {
            // Ends at the first ">", which must exist since `lastAngle_` lies behind `start`.
            // "<MnO2 1△>" has length 9, and its content is the 7 characters between the signs.
            const qsizetype length = text_.indexOf('>', start) - start + 1;
            const auto condition = parseInlineCondition(line_.mid(start + 1, length - 2));
            // Content that names no style yields a token without a piece, on which `writeLine`
            // stops.
            return Token{start, length, condition, !condition};
        }
        if (alike || isEquals)
            return Token{start, 1, DesignedEquals{}};
        return {};
    }

    const RichText& line_;
    ScanOptions options_;
    QString text_;
    qsizetype lastBracket_;
    qsizetype lastAngle_;
};

} // namespace

std::optional<Token> findFieldMarkup(const RichText& line) {
    const QString text = line.plainText();
    // In "@{PAGE}" the start is 0 and the end 6, so the token is 7 long and its code is the 4
    // characters from 2. Without a "}" behind it, "@{" is no field.
    const qsizetype start = text.indexOf("@{");
    const qsizetype end = start == noPosition ? noPosition : text.indexOf('}', start);
    if (end == noPosition)
        return {};
    return Token{start, end - start + 1, FieldMarkup{line.mid(start + 2, end - start - 2)}};
}

Token scanLineTokens(const RichText& line, const ScanOptions& options) {
    return Scan(line, options).firstToken();
}

std::optional<InlineCondition> parseInlineCondition(const RichText& content) {
    const QString text = content.plainText();
    // The range check covers a blank at the very end, and the -1 that stands for no digit.
    const auto namesStyle = [&](qsizetype at) {
        return at >= 0 && at < text.size() && isDigit(text[at]) && text[at] != '0';
    };

    // The last blank separates the halves. "MnO2 1△" gives "MnO2", the style 1 and "△". With no
    // style digit behind the blank, the connector is a double line and all that follows is the
    // lower text.
    if (const qsizetype blank = text.lastIndexOf(' '); blank != noPosition) {
        const RichText upper = content.mid(0, blank);
        if (namesStyle(blank + 1))
            return InlineCondition{upper, styleOf(text[blank + 1]), content.mid(blank + 2)};
        return InlineCondition{upper, ConnectorStyle::DoubleLine, content.mid(blank + 1)};
    }

    // Without a blank the last digit splits the text: "△3x" gives "△", an arrow and "x". If there
    // is no digit, the result is -1.
    const qsizetype digit = text.crend() - std::find_if(text.crbegin(), text.crend(), isDigit) - 1;
    if (!namesStyle(digit))
        return {};
    return InlineCondition{content.mid(0, digit), styleOf(text[digit]), content.mid(digit + 1)};
}

} // namespace velquin::inputbar
