/*
 * Cuts the line into tokens and hands their pieces to the target, scanning what is left anew after
 * each cut.
 */
#include "inputbar/line_output.h"

#include "richtext/failure.h"

namespace velquin::inputbar {

OutputResult writeLine(richtext::RichText line, LineTarget& target, const StretchWritten& written) {
    const auto write = [&](const Token& token) {
        if (token.piece)
            target.write(*token.piece);
        // A token without a piece, such as "[]", is cut off too, or the loop would never end.
        // `written` gets positions within the shortened line, so the caller has to cut along.
        line.remove(token.start, token.length);
        written(token.start, token.length);
    };

    target.beginLine();
    if (line.isEmpty()) {
        target.typeParagraph();
        return OutputResult::Written;
    }
    if (const std::optional<Token> field = findFieldMarkup(line))
        write(*field);
    while (!line.isEmpty()) {
        const Token token = scanLineTokens(line, target.scanOptions());
        // Returns before the cut, so the faulty condition stays in the line, and `finishLine` is
        // left out.
        if (token.lacksStyle)
            return OutputResult::StyleMissing;
        write(token);
    }
    attempt([&] { target.finishLine(); });
    return OutputResult::Written;
}

} // namespace velquin::inputbar
