/*
 * Converts samples both ways, so a notation listed here has to be exactly what toNotation()
 * writes, not just something that fromNotation() accepts.
 */
#include "richtext/notation.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace velquin::richtext {
namespace {

TEST(Notation, MarksScriptsAndLeavesOtherTextAlone) {
    const RichText up(u"2-", {.script = Script::Superscript});
    const RichText down(u"}\\", {.script = Script::Subscript});
    const std::pair<QString, RichText> cases[] = {
        {R"(S_{\}\\}^{2-}x)", RichText(u"S") + down + up + RichText(u"x")},
        {R"([3\x][5_]@{a^b})", RichText(uR"([3\x][5_]@{a^b})")},
        {R"(a\_{b}^^{2-})", RichText(u"a_{b}^") + up}};
    for (const auto& [notation, text] : cases) {
        EXPECT_EQ(fromNotation(notation), text);
        EXPECT_EQ(toNotation(text), notation);
    }
}

} // namespace
} // namespace velquin::richtext
