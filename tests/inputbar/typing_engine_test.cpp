/*
 * Plays key sequences into a `TypingEngine` and compares the resulting line in notation. The
 * engine only answers with a reaction; `Typist` stands in for the input line by applying the edit,
 * reporting the new length and keeping the hint. The document dialect is tested first, then the
 * slide dialect, where brackets also switch the mode.
 */
#include "inputbar/typing_engine.h"
#include "richtext/notation.h"
#include "support/key_sequence.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace velquin::inputbar {
namespace {

using richtext::fromNotation;
using richtext::RichText;
using richtext::toNotation;

// Knows the single abbreviation "s", so a test can tell a quote that expands from one that must
// stay as typed.
std::optional<RichText> findWater(const QString& abbreviation) {
    return abbreviation == "s" ? std::optional(fromNotation(u"H_{2}O")) : std::nullopt;
}

/// An engine with a line to work on, which reads with a "|" where the caret is not at its end.
struct Typist {
    explicit Typist(Dialect dialect = documentDialect, const store::Settings& options = {})
        : engine(dialect, findWater) {
        engine.setOptions(options);
    }

    // With no keys it just reads the line, which is how `follow` and `entered` use it.
    QString type(QStringView keys) {
        for (const auto& [chord, text] : test::parseKeys(keys))
            follow(engine.press(line, {chord, text}));
        return toNotation(line.before) + (line.after.isEmpty() ? "" : "|" + toNotation(line.after));
    }

    /// The line as Enter writes it.
    QString entered() {
        // Enter takes the whole line, so the caret moves to the end first. `settleEnd` then gives
        // an edit only if a sign there has to become a charge.
        line = {line.before + line.after};
        if (const std::optional<Edit> charge = engine.settleEnd(line.before))
            line.apply(*charge);
        return type({});
    }

    // The edit goes in before the length is reported, so the engine hears the length after the
    // change. A reaction without a hint keeps the last one, while an empty hint clears it.
    QString follow(const Reaction& reaction) {
        if (reaction.edit)
            line.apply(*reaction.edit);
        engine.noteLength(line.before.size() + line.after.size());
        hint = reaction.hint.value_or(hint);
        deletedInDocument += reaction.deletesInDocument;
        return type({});
    }

    TypingEngine engine;
    Line line;
    QString hint;
    int deletedInDocument = 0;
};

// Each case types into its own copy of `fresh`, so neither mode nor text carries over to the next.
void expectLines(const Typist& fresh, const QList<std::pair<QString, QString>>& cases) {
    for (const auto& [keys, line] : cases)
        EXPECT_EQ(Typist(fresh).type(keys), line) << keys.toStdString();
}

TEST(Typing, SetsChemicalEquations) {
    // A sign becomes a charge through what follows it: in "Mg2++2OH-=" the second plus raises "2+"
    // and the equals sign raises the minus. The l key does the same at once and vanishes. It
    // raises the 2 of "SO32-" but leaves the 3 down, and in "NO3-" it raises the sign alone.
    expectLines(Typist(), {
                              {"2H2+O2=2H2O", "2H_{2}+O_{2}=2H_{2}O"},
                              {"Zn+2HCl=ZnCl2+H2,", "Zn+2HCl=ZnCl_{2}+H_{2}↑"},
                              {"Mg2++2OH-=Mg(OH)2.", "Mg^{2+}+2OH^{-}=Mg(OH)_{2}↓"},
                              {"C6H12O6", "C_{6}H_{12}O_{6}"},
                              {"CuSO4.5H2O", "CuSO_{4}·5H_{2}O"},
                              {"NH3.H2O", "NH_{3}·H_{2}O"},
                              {"AgCl«Ctrl+2»2", "AgCl↓2"},
                              {"Fe3+l", "Fe^{3+}"},
                              {"c(Fe3+l)", "c(Fe^{3+})"},
                              {"SO32-l", "SO_{3}^{2-}"},
                              {"NO3-l", "NO_{3}^{-}"},
                              {"[Cu(NH3)4]2+ ", "[Cu(NH_{3})_{4}]^{2+} "},
                              {"H+«Ctrl+4»Cl－<", "H^{+}⇌Cl^{－}<"},
                          });
}

TEST(Typing, LeavesAloneWhatIsNoFormula) {
    // Each line looks close to a rule without meeting it. The dot in "B.NaCl" stays a dot, unlike
    // in "NH3.H2O", a capital L is no shortcut, and "3+l" has no formula before its sign.
    for (const QString keys : {"0.5mol", "(1)2Na", "B.NaCl", "C,", "Na+Li", "A.", "mol,", "a(2)",
                               "3+l", "x=[[2\\b]/2a]", "[235:92]U"})
        EXPECT_EQ(Typist().type(keys), keys);
}

TEST(Typing, EnterMakesAChargeOfASignAfterAFormulaAtTheEnd) {
    // The last sign has no key after it to settle it, so Enter does. In the first case "Ba2+" is
    // settled while typing, by the second plus, and only the final "OH-" waits for Enter.
    const QList<std::pair<QString, QString>> cases{
        {"Ba(OH)2=Ba2++2OH-", "Ba(OH)_{2}=Ba^{2+}+2OH^{-}"},
        {"2Fe2++Cl2=2Fe3++2Cl-", "2Fe^{2+}+Cl_{2}=2Fe^{3+}+2Cl^{-}"},
        {"NH4+", "NH_{4}^{+}"},
        {"H2SO4=2H++SO42-", "H_{2}SO_{4}=2H^{+}+SO_{4}^{2-}"},
        {"Fe3+", "Fe^{3+}"},
        {"[Cu(NH3)4]2+", "[Cu(NH_{3})_{4}]^{2+}"},
        // What a blank after the sign would leave as it is.
        {"3-", "3-"},
        {"x=5+", "x=5+"},
        {"«F3»NH4+", "NH^{4}+"},
        {"NH4+ ", "NH_{4}^{+} "},
        {"2H2O«Up»+", "2H_{2}O^{+}"},
    };
    for (const auto& [keys, line] : cases) {
        Typist typist;
        typist.type(keys);
        EXPECT_EQ(typist.entered(), line) << keys.toStdString();
    }
    Typist inFieldCode;
    // The text is set directly because typing "@" would also add the closing brace, and the case
    // needs a field code that is still open.
    inFieldCode.line.before = fromNotation(u"@{Na+");
    EXPECT_EQ(inFieldCode.entered(), "@{Na+");
}

TEST(Typing, SetsPowersInFormulaMode) {
    // A dot becomes · after a letter but stays between digits, as in 9.8. A second F3 goes back to
    // chemical equations, where the 2 of H2 is lowered.
    expectLines(Typist(), {
                              {"«F3»x2+(a+b)12=ω2", "x^{2}+(a+b)^{12}=ω^{2}"},
                              {"«F3»9.8N.m2.s", "9.8N·m^{2}·s"},
                              {"«F3»H+ «F3»H2", "H+ H_{2}"},
                          });
    // `imgSel` says where digits go in formula mode, so v0 gets a subscript.
    EXPECT_EQ(Typist({}, {.imgSel = richtext::Script::Subscript}).type(u"H2«F3»v0"), "H_{2}v_{0}");
}

TEST(Typing, HoldsAScriptSetByHand) {
    // Pressing the same arrow again ends the script, and the other arrow changes over to its own.
    // An equals sign ends it too: in the third case the first "=" is plain, b is lowered, "c2"
    // raised, and the double Down leaves d plain.
    expectLines(Typist(), {
                              {"10«Up»-3«Up»m", "10^{-3}m"},
                              {"v«Down»max=2", "v_{max}=2"},
                              {"«Down»a=«Down»b«Up»c2«Down»«Down»d", "_{a}=_{b}^{c2}d"},
                              {"«F3»x«Up»0.5", "x^{0.5}"},
                          });
    // With `imgFuHao` off, a sign ends the script as well, so "+1" is back on the line.
    EXPECT_EQ(Typist({}, {.imgFuHao = false}).type(u"x«Up»2+1"), "x^{2}+1");

    Typist typist;
    typist.type(u"«Down»");
    EXPECT_EQ(typist.hint, " 提示： 下标状态！");
}

TEST(Typing, ReplacesSignsButNotTheBarOfAFraction) {
    // The four flags stand for + - * / in that order, so here the minus stays as typed. The slash
    // in [1/2] is kept because the bracket code needs it.
    expectLines(Typist({}, {.imgTHuan = {true, false, true, true}}),
                {{"1+2-3*4/5", "1＋2-3×4÷5"}, {"[1/2]", "[1/2]"}, {"Na++", "Na^{＋}＋"}});
}

TEST(Typing, ClosesBrackets) {
    // An opening bracket brings its partner, and typing that partner steps over it; the extra "]"
    // of the second case has nothing to step over and is inserted. Inside "@{…}" nothing is
    // lowered, closed or expanded, until "}" leads out of it.
    expectLines(Typist(), {
                              {"([{", "([{|}])"},
                              {"([{}])]", "([{}])]"},
                              {"@H2,('s'", "@{H2,('s'|}"},
                              {"@A}B2", "@{A}B_{2}"},
                              {"«Ctrl+F»1«Ctrl+G»", "[1[|\\]/]"},
                          });
    Typist typist;
    typist.type(u"(");
    // With the input method on, "[" and "@" come without a partner, and ")" is inserted instead of
    // stepping over the one already there.
    typist.engine.setImeOn();
    EXPECT_EQ(typist.type(u"[@)"), "([@)|)");
}

TEST(Typing, ExpandsOnlyAQuoteShortcutThatExists) {
    expectLines(Typist(), {{"2's'+", "2H_{2}O+"}, {"F'=ma'", "F'=ma'"}, {"f''", "f''"}});
}

TEST(Typing, TakesTextFromAnInputMethodAsItIs) {
    Typist typist;
    typist.type(u"H2");
    // The 2 isn't lowered and the bracket isn't closed, unlike the same characters typed as keys.
    EXPECT_EQ(typist.follow(typist.engine.enterText(typist.line, "和O2(")), "H_{2}和O2(");
}

TEST(Typing, ForwardsBackspaceOnAnEmptyLineAfterForgivingOne) {
    Typist typist;
    // The first Backspace erases the a, the second is forgiven on the empty line, and the third
    // goes to the document.
    typist.type(u"a«Backspace»«Backspace»");
    EXPECT_EQ(typist.deletedInDocument, 0);
    typist.type(u"«Backspace»");
    EXPECT_EQ(typist.deletedInDocument, 1);

    Typist writer;
    writer.type(u"a");
    writer.line = {};
    // An empty reaction changes nothing but makes `follow` report the length, now zero, as when a
    // line has been written out. After `endLine` the very first Backspace is then forwarded.
    writer.follow({});
    writer.engine.endLine();
    writer.type(u"«Backspace»");
    EXPECT_EQ(writer.deletedInDocument, 1) << "a line that went out was not erased";

    Typist onSlides(slideDialect);
    onSlides.type(u"«Backspace»«Backspace»");
    EXPECT_EQ(onSlides.deletedInDocument, 0);
}

TEST(Typing, BackspaceAndRightTakeAWholeCharacter) {
    Typist typist;
    // The emoji takes two UTF-16 units, and so does x with its combining macron. Moving or erasing
    // by one unit would split them.
    EXPECT_EQ(typist.type(u"a😀«Backspace»b"), "ab");
    typist.line.after = RichText(u"x\u0304y");
    EXPECT_EQ(typist.type(u"«Right»z"), "abx\u0304z|y");
}

TEST(Typing, ReplaysPastedTextAtTheCaret) {
    // Pasted text runs through the typing rules, but its brackets get no partners and scripts it
    // already has are kept. A charge at its end is settled without Enter, as in "Fe3+". Pasting
    // nothing leaves the line alone.
    const QList<std::array<QString, 3>> cases{{"", "H2SO4", "H_{2}SO_{4}"},
                                              {"", "[1/2](", "[1/2]("},
                                              {"", "_{加}热Fe3+", "_{加}热Fe^{3+}"},
                                              {"(", "H2 ", "(H_{2} |)"},
                                              {"a ", "", "a "},
                                              {"", "AgCl↓2", "AgCl↓2"}};
    for (const auto& [keys, pasted, line] : cases) {
        Typist typist;
        typist.type(keys);
        EXPECT_EQ(typist.follow(typist.engine.replay(typist.line, fromNotation(pasted))), line);
        EXPECT_TRUE(typist.type(u"{").contains("{|}")) << "brackets close themselves again";
    }
}

TEST(SlideTyping, BracketsSwitchTheMode) {
    // Slides start with powers, so the first H2 is raised. A closing "]" or "}" brings chemical
    // equations, and an opening "[" brings powers back. An opening bracket also ends a script set
    // by hand, so (b) is plain.
    expectLines(Typist(slideDialect), {
                                          {"H2(", "H^{2}(|)"},
                                          {"[a]H2(", "[a]H_{2}(|]"},
                                          {"{}H2[x2", "{}H_{2}[x^{2}|]"},
                                          {"«Up»a(b)", "^{a}(b)"},
                                      });
    Typist typist(slideDialect);
    typist.type(u"[");
    EXPECT_EQ(typist.hint, "Ctrl F  输入 [/] ；Ctrl G  输入 [\\] ");
    EXPECT_EQ(typist.engine.modeCaption(), "公式模式()");
    typist.type(u"]H");
    EXPECT_EQ(typist.hint, "输入离子式时，按L键可实现快捷输入！按Enter输入到幻灯片");
    EXPECT_EQ(typist.engine.modeCaption(), "化学方程式模式（默认）(F3)");
    // This Backspace has to bring an empty hint, since `Typist` would otherwise still show the
    // last one.
    typist.type(u"«Backspace»");
    EXPECT_EQ(typist.hint, "");
}

TEST(SlideTyping, TheCaretLeavingABracketCodeBringsBackTheModeOfBeforeIt) {
    // In the first case F3 chooses chemical equations, "[" turns to powers, and Right past the "]"
    // turns back, so "2O3" is lowered. In nested brackets each Right leaves one level. F3 pressed
    // inside the bracket is a new choice and holds after it.
    expectLines(Typist(slideDialect), {
                                          {"«F3»[+3:Fe«Right»2O3", "[+3:Fe]_{2}O_{3}"},
                                          {"«F3»[[1/2«Right»/x«Right»H2", "[[1/2]/x]H_{2}"},
                                          {"E=[1/2«Right»mv2", "E=[1/2]mv^{2}"},
                                          {"[x«F3»«Right»H2", "[x]H_{2}"},
                                      });
    Typist typist(slideDialect);
    typist.type(u"«F3»[+3:Fe");
    // Ending the line inside a bracket brings back the earlier mode too.
    typist.engine.endLine();
    EXPECT_EQ(typist.engine.modeCaption(), "化学方程式模式（默认）(F3)");
}

TEST(SlideTyping, EscapeReformatsTheCharacterBeforeTheCaret) {
    // Repeated Esc takes a plain 2 to raised, lowered and plain again, and the next character
    // follows the script reached: "2«Esc»3" gives both raised. A letter raised by hand turns into
    // a capital.
    expectLines(Typist(slideDialect), {
                                          {"«Esc»«Up»n«Esc»", "^{N}"},
                                          {"2«Esc»3", "^{23}"},
                                          {"2«Esc»«Esc»", "_{2}"},
                                          {"2«Esc»«Esc»«Esc»3", "23"},
                                          {"«Down»«Down»2«Esc»", "_{2}"},
                                      });
    EXPECT_EQ(Typist().type(u"n«Esc»"), "n");

    Typist typist(slideDialect);
    const RichText picture(richtext::Picture{"bytes", {1, 1}});
    // A picture has no script to change, so Esc must leave it as it is.
    typist.line.before = picture;
    typist.type(u"«Esc»");
    EXPECT_TRUE(typist.line.before == picture);
}

} // namespace
} // namespace velquin::inputbar
