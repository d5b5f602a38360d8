/*
 * Feeds lines in notation to `writeLine` with a target that records each piece as text, so one
 * expected string shows where the line was cut and what each piece became. The pieces are joined
 * with "|", and a missing style adds "no style" at the end. `bracketToEQ` is checked by itself
 * first, as it needs no target.
 */
#include "inputbar/bracket_notation.h"
#include "inputbar/line_output.h"
#include "richtext/notation.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace velquin::inputbar {
namespace {

using richtext::fromNotation;
using richtext::toNotation;

/// Lists the pieces that it is given.
struct Listing : LineTarget {
    QString failureMessage() const override { return {}; }
    void beginLine() override {}
    void typeParagraph() override {}
    ScanOptions scanOptions() const override { return options; }
    // `std::visit` needs an overload of `describe` for each alternative of `Piece`, so a new kind
    // of piece needs one here too.
    void write(const Piece& piece) override {
        pieces.append(std::visit([](const auto& content) { return describe(content); }, piece));
    }

    static QString describe(const TextRun& run) { return toNotation(run.text); }
    static QString describe(const FieldMarkup& field) { return "field " + toNotation(field.code); }
    static QString describe(const Equation& equation) { return toNotation(equation.code); }
    static QString describe(const StackedPair& pair) { return pair.first + " on " + pair.second; }
    static QString describe(const Blank& blank) { return blank.underscores; }
    static QString describe(DesignedEquals) { return "designed"; }
    static QString describe(const LinePicture&) { return "picture"; }
    // The style counts from zero and is printed plus one, which gives back the digit typed: "<点燃
    // 1>" reads "点燃(1)".
    static QString describe(const InlineCondition& condition) {
        return QString("%1(%2)%3")
            .arg(toNotation(condition.upper), QString::number(int(condition.style) + 1),
                 toNotation(condition.lower));
    }

    ScanOptions options;
    QStringList pieces;
};

QString cut(const QString& line, ScanOptions options = {}) {
    Listing listing;
    listing.options = options;
    // Pieces written before the failure stay in the list: "X<加热>Y" gives "X|no style", without the
    // Y.
    if (writeLine(fromNotation(line), listing, [](qsizetype, qsizetype) {}) ==
        OutputResult::StyleMissing)
        listing.pieces.append("no style");
    return listing.pieces.join('|');
}

using Cases = QList<std::pair<QString, QString>>;

TEST(BracketNotation, BecomesAnEqCode) {
    // Groups are resolved from the inside out: in the first case [a/b] becomes \F(a,b), which is
    // then the numerator over c, and the result goes under the root. A bracket without a partner
    // stays as text.
    for (const auto& [group, code] : Cases{
             {R"([3\[[a/b]/c]])", R"(\r(3,\F(\F(a,b),c)))"},
             {"[x[a/b]y[c/d]z]", R"(x\F(a,b)y\F(c,d)z)"},
             {"[a/b]+[c/d]", R"(\F(a,b)+\F(c,d))"},
             {R"([a\b/c/d])", R"(\F(a\b,c/d))"},
             {"[a][b]x/[c]", R"(a\F(bx,c))"},
             {R"([a]/[b]+[c/e]\[d])", R"(\F(a,b+\r(\F(c,e),d)))"},
             {"[/]", R"(\F(,))"},
             {"[[a/b]", R"([\F(a,b))"},
             {"[a,)/b]]", R"(\F(a,),b)])"},
         })
        EXPECT_EQ(bracketToEQ(group), code);
}

TEST(LineScan, CutsBracketGroupsAndFields) {
    // The field case shows an order to keep: the field is written before the text in front of it,
    // and a second "@{Z}" stays text.
    for (const auto& [line, pieces] : Cases{
             {"x[H_{2}/O^{2}]y", R"(x|EQ \F(H_{2},O^{2})|y)"},
             {"[ +3:Fe] ", " +3 on Fe| "},
             {"[a:b][c/d]", "a on b][c/d"},
             {"[3_:x]", "3_ on x"},
             {"a[bc]<d 1>", "a[bc]<d 1>"},
             {"a[<b 1>", "a[|b(1)"},
             {"[]", ""},
             {"x+@{X_{1}}y@{Z}", "field X_{1}|x+y@{Z}"},
             {"a@{b", "a@{b"},
         })
        EXPECT_EQ(cut(line), pieces);
}

TEST(LineScan, ABlankSwallowsNothingThatFollows) {
    // The number sets how many underscores are written, so [2.5_x] gives two and drops the x.
    // Counts such as 40000, -3 and 1e999 leave the group as typed.
    for (const auto& [line, pieces] : Cases{
             {"[3_]甲[2.5_x]", "___|甲|__"},
             {"[1/2][3_]", R"(EQ \F(1,2)|___)"},
             {"[a][1_]", "[a]|_"},
             {"[[1_]", "[|_"},
             {"[40000_][-3_][1e999_]", "[40000_][-3_][1e999_]"},
         })
        EXPECT_EQ(cut(line), pieces);
}

TEST(LineScan, SplitsReactionConditions) {
    // Without a space the digit itself splits the text, so "<MnO2>" is MnO in style 2. "<A 1B C>"
    // splits at its last space and gets style 2 for want of a digit there.
    for (const auto& [line, pieces] : Cases{
             {"A<MnO_{2} 3△>B<点燃 1>", "A|MnO_{2}(3)△|B|点燃(1)"},
             {"<高温2催化剂><MnO2>", "高温(2)催化剂|MnO(2)"},
             {"<A 1B C><A 0B><A 7B>C>", "A 1B(2)C|A(2)0B|A(1)B|C>"},
             {"X<加热>Y", "X|no style"},
             {"<A1B0>", "no style"},
             {"<>", "no style"},
             {"a=b<A 1B", "a=b<A 1B"},
         })
        EXPECT_EQ(cut(line), pieces);
}

TEST(LineScan, TakesConnectorSignsAsTheTargetSays) {
    EXPECT_EQ(cut("<A=B 1C>=X1>Y<", {.designedEquals = true}), "A=B(1)C|designed|X1>Y<");
    // With the signs alike, "=X1>" is a condition just as "<X1>" is, and the last "<", which has
    // no partner, becomes the designed connector.
    EXPECT_EQ(cut("=X1>Y<", {.designedEquals = true, .connectorSignsAlike = true}),
              "X(1)|Y|designed");
    // With conditions off, the equals sign stays text even though `designedEquals` is set.
    EXPECT_EQ(cut("=<A 1>[1_]", {.conditions = false, .designedEquals = true}), "=<A 1>|_");
}

TEST(LineScan, CopesWithHugeAndUnbalancedLines) {
    const QString opening(5000, '[');
    EXPECT_EQ(cut(opening + "a/b" + QString(5000, ']')), R"(EQ \F(a,b))");
    // Only the last of the 10000 opening brackets pairs with the "]", which leaves 9999 as text
    // before the blank.
    EXPECT_EQ(cut(opening + opening + "1_]"), QString(9999, '[') + "|_");
    EXPECT_EQ(cut(QString(10000, '<')), QString(10000, '<'));
}

} // namespace
} // namespace velquin::inputbar
