#include "inputbar/line_output.h"

#include "office/automation.h"

namespace velquin::inputbar {

OutputResult writeLine(richtext::RichText line, LineTarget& target, const StretchWritten& written) {
    const auto write = [&](const Token& token) {
        if (token.piece)
            target.write(*token.piece);
        line.remove(token.start, token.length);
        written(token.start, token.length);
    };

    try {
        target.beginLine();
        if (line.isEmpty()) {
            target.typeParagraph();
            return OutputResult::Written;
        }
        if (const std::optional<Token> field = findFieldMarkup(line))
            write(*field);
        while (!line.isEmpty()) {
            const Token token = scanLineTokens(line, target.scanOptions());
            if (token.lacksStyle)
                return OutputResult::StyleMissing;
            write(token);
        }
    } catch (const office::Error& error) {
        return error.reason() == office::Error::Reason::Busy ? OutputResult::OfficeBusy
                                                             : OutputResult::Failed;
    } catch (const Failure&) {
        return OutputResult::Failed;
    }
    attempt([&] { target.finishLine(); });
    return OutputResult::Written;
}

} // namespace velquin::inputbar
