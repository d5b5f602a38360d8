#include "office/document_operations.h"
#include "office/word_options.h"
#include "standin/word/drawing_layer.h"
#include "strip_fixture.h"
#include "support/shape_view.h"
#include "widgets/document_drop_target.h"

#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>

namespace velquin::toolbox {
namespace {

class Strip : public StripTest, public testing::WithParamInterface<test::OfficeWay> {
protected:
    Strip() { standinOffice.leeway() = GetParam().leeway; }

    word::Shape addBox(const QRectF& box = {100, 100, 40, 20}) {
        return session.activeDocument().shapes().addTextbox(box);
    }
    void startWithSelectedBox() {
        setBody("text");
        addBox().select();
    }
    standin::ShapeList shapes() const { return test::shapesOnPage(standinDocument()); }
    standin::CharacterFormat formatAt(int position) const {
        return (*standinDocument().body())[position].format;
    }
    word::Selection selection() { return session.activeDocument().application().selection(); }
};

TEST_P(Strip, ShowsOneBarAtATimeAndLeadsToTheMenusAndWindows) {
    strip.show();
    closeDocuments();
    const int width = strip.width();
    EXPECT_TRUE(button(28).isVisible() && !button(0).isVisible());
    EXPECT_FALSE(strip.findChild<QWidget*>("cmdPicTools_50"));
    test::child<QAbstractButton>(strip, "cmdtool_0").click();
    EXPECT_TRUE(button(0).isVisible() && button(53).isVisible() && !button(28).isVisible());
    EXPECT_FALSE(test::child(strip, "cmdtool_0").isVisible());
    EXPECT_LE(strip.sizeHint().width(), width);

    const QSignalSpy pages(&strip, &StripBand::pagesWanted);
    click(56);
    EXPECT_TRUE(button(57).isVisible() && !button(56).isVisible());
    EXPECT_EQ(pages.value(0), QVariantList{false});
    click(55);
    EXPECT_TRUE(test::child<QMenu>(strip, "m_shj").isVisible());
}

TEST_P(Strip, MovesScalesAndTurnsTheSelectedShapes) {
    // Scaling is by a tenth about the centre (120, 110): growing both ways makes 40 × 20 into 44 ×
    // 22 and moves the corner by half the gain, from 100, 100 to 98, 99. Nudges are 0.75 points.
    // Turning one degree back from 0 must wrap to 359.
    const std::tuple<int, QRectF, double> cases[] = {
        {7, {100, 100, 40, 20}, 1},     {8, {100, 100, 40, 20}, 1},
        {9, {100, 100, 40, 20}, 359},   {10, {100, 100, 40, 20}, 270},
        {11, {100, 100, 40, 20}, 90},   {15, {98, 99, 44, 22}, 0},
        {16, {102, 101, 36, 18}, 0},    {17, {98, 100, 44, 20}, 0},
        {18, {102, 100, 36, 20}, 0},    {19, {100, 99, 40, 22}, 0},
        {20, {100, 101, 40, 18}, 0},    {21, {100, 99.25, 40, 20}, 0},
        {22, {100, 100.75, 40, 20}, 0}, {23, {99.25, 100, 40, 20}, 0},
        {24, {100.75, 100, 40, 20}, 0}};
    for (const auto& [index, box, rotation] : cases) {
        startWithSelectedBox();
        click(index);
        EXPECT_EQ(shapes().at(0)->box, box) << index;
        EXPECT_EQ(shapes().at(0)->rotation, rotation) << index;
    }
}

TEST_P(Strip, ArrangesAndFormatsShapes) {
    session.completeUserTemplate({widgets::labelTemplateEntry()});
    // Button 25 works without a selection and adds a shape; together with the box below there are
    // then two, enough to group and to ungroup again.
    click(25);
    addBox().select();
    for (const int index : {3, 6, 12, 26, 27})
        click(index);
    const standin::ShapePtr box = shapes().at(0);
    EXPECT_EQ(box->anchoring.wrap, word::Wrap::TopAndBottom);
    EXPECT_TRUE(box->flippedHorizontally && !box->fill.visible && !box->stroke.visible);
    click(0);
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"至少需要选中两个非嵌入式图形！"});

    standinDocument().drawing().select(standinDocument().drawing().shapes());
    click(0);
    EXPECT_EQ(shapes().size(), 1);
    click(1);
    EXPECT_EQ(standinDocument().drawing().selectedShapes().size(), 2);
}

TEST_P(Strip, SaysWhatToSelectAndChangesNothing) {
    setBody("«ab»");
    for (int index = 1; index <= 24; ++index)
        click(index);
    EXPECT_EQ(dialogs.takeTexts(), QStringList(24, "请选中图形！"));
    for (const int index : {26, 27, 35, 36, 37})
        click(index);
    EXPECT_EQ(dialogs.takeTexts(), (QStringList{"找不到分数标志“/”！", R"(找不到根式标志“\”！)"}));
    EXPECT_EQ(bodyWithSelection(), "«ab»");

    closeDocuments();
    for (int index = 0; index <= 49; ++index)
        click(index);
    EXPECT_EQ(dialogs.takeTexts().filter("请选定文本！").size(), 9);
}

TEST_P(Strip, FormatsCharactersAndCentresPictures) {
    setBody("x«2»");
    for (const int index : {28, 30, 30, 31, 32, 32, 32, 34})
        click(index);
    EXPECT_EQ(body(), "x^{2}");
    EXPECT_EQ(formatAt(1).pointSize, 11);
    EXPECT_EQ(formatAt(1).position, 2);
    for (const int index : {29, 29, 33})
        click(index);
    EXPECT_EQ(body(), "x2");
    EXPECT_EQ(formatAt(1).position, 0);

    startWithSelectedBox();
    for (const int index : {14, 32, 32})
        click(index);
    // With a shape selected the character to format is its anchor at position 0, and the shape
    // must still be selected afterwards so that the button can be pressed again.
    EXPECT_EQ(formatAt(0).position, -3);
    EXPECT_EQ(selection().type(), word::SelectionType::Shape);

    setBody("");
    const QString path = directory.filePath("picture.png");
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(path));
    selection().inlineShapes().addPicture(path).setHeight(21);
    selection().setRange(0, 1);
    click(14);
    EXPECT_EQ(formatAt(0).position, -6);
}

TEST_P(Strip, BuildsFieldsFromTheSelectedTextAlone) {
    // For button 36 each `/` separates one part from the next, so `a/b/c` gives three parts and
    // `/2` an empty first one. Button 39 adds a number to each line, while 40 leaves that column
    // blank.
    const std::tuple<int, QString, QString> cases[] = {
        {36, "a/b/c", R"(EQ \F(a,b,c))"},
        {36, "(a+b)/2", R"(EQ \F((a+b),2))"},
        {36, "/2", R"(EQ \F(,2))"},
        {37, R"(3\x)", R"(EQ \R(3,x))"},
        {38, "x", R"(EQ \B(x) )"},
        {39, "x=1/y=2/z", R"(EQ \B\lc\{(\a\al\co2(x=1,   ①,y=2,   ②,z,   ③)))"},
        {40, "x=1/y=2", R"(EQ \B\lc\{(\a\al\co2(x=1,,y=2,)))"},
        {41, "ABC", R"(EQ \s\up6(\a\ac(──,ABC)))"},
        {42, "AB", R"(EQ \o\ac(\s\up10(︵),AB))"},
        {43, "AB", R"(EQ \s\up6(\a\ac(─→,AB)))"},
        {44, "A", R"(EQ \s\up6(\a\ac(←─,A)))"}};
    for (const auto& [index, text, code] : cases) {
        // The marks around the selection would also split the text or close a bracket if the
        // search went beyond what is selected.
        setBody("1/2«" + text + "» )/");
        click(index);
        EXPECT_EQ(fieldCodes(), QStringList{code});
        EXPECT_EQ(bodyWithSelection(), "1/2{" + code.trimmed() + "}| )/");
    }

    // The selection covers only the radical, so `/3` is left for the second step, which must take
    // the finished field whole as the numerator.
    setBody(R"(«2\x»/3)");
    click(37);
    selection().wholeStory();
    click(36);
    EXPECT_EQ(body(), R"({EQ \F({EQ \R(2,x)},3)})");

    // A field of the user's that has never been updated stays so inside the new one.
    setBody("«PAGE»/3");
    standinDocument().selection().insertFieldChars();
    selection().fields().toggleShowCodes();
    selection().wholeStory();
    click(36);
    EXPECT_EQ(body(), R"({EQ \F({PAGE},3)})");
}

TEST_P(Strip, CleansUpAndReverses) {
    // Button 46 changes line breaks in the whole text, 48 removes plain blanks but keeps the
    // ideographic one and the tab, and 49 removes blanks and empty paragraphs. Reversal stops at
    // the end of the first paragraph, keeps a surrogate pair together and needs a selection.
    const std::tuple<int, QString, QString> cases[] = {{46, "a\v«b»\vc", "a\n|b\nc"},
                                                       {48, "a b|c　d\te ", "abc|　d\te"},
                                                       {49, "|\n  \n a b\n\n\nc", "|ab\nc"},
                                                       {53, "x«abcd»y", "x|dcbay"},
                                                       {53, "«ab\ncd»", "|ba\ncd"},
                                                       {53, "«a𠀀b»", "|b𠀀a"},
                                                       {53, "a|b", "a|b"}};
    for (const auto& [index, before, after] : cases) {
        setBody(before);
        click(index);
        EXPECT_EQ(bodyWithSelection(), after);
    }

    setBody("");
    selection().fields().add(selection().range(), "PAGE");
    click(47);
    EXPECT_EQ(body(), "1");

    setBody("\n\n|\n\nz");
    office::insertWordField(office::Caret(session.activeDocument()), R"(EQ \F(1,2))");
    const word::Shape box = addBox({100, 72, 40, 20});
    click(49);
    // The paragraph that anchors the box has no text but stays, since deleting it would delete the
    // shape as well.
    EXPECT_EQ(body(), "⚓\n{EQ \\F(1,2)}\nz");
    box.textFrame().textRange().setText("abc");
    box.select();
    click(53);
    EXPECT_EQ(test::textOf(*shapes().at(0)), "cba");
}

TEST_P(Strip, ReversesWithoutSmartCutAndPasteAndThenGivesItBack) {
    setBody("«a b»");
    backend.reset();
    click(53);
    // The pattern also matches the option's own name, so the list holds both the option calls and
    // the real cuts and pastes: the first two and the last must concern `SmartCutPaste`, with the
    // moving of text between them.
    const QStringList steps = backend.calls().filter(QRegularExpression("Cut|Paste"));
    ASSERT_GT(steps.size(), 3);
    for (const QString& step : {steps[0], steps[1], steps.last()})
        EXPECT_TRUE(step.contains("SmartCutPaste")) << step.toStdString();
    EXPECT_TRUE(word::Options(session.activeDocument().application()).smartCutPaste());
}

TEST_P(Strip, LosesNoTextWhicheverCallFails) {
    session.completeUserTemplate({widgets::labelTemplateEntry()});
    const QString text = "p«a/b\\c»q";
    // Goes from 49 straight to 53, leaving out numbers such as 50, for which the strip has no
    // button.
    for (int index = 0; index <= 53; index += index == 49 ? 4 : 1) {
        SCOPED_TRACE(index);
        // Buttons up to 27 are tried on a shape, except for 25, which puts one into the text.
        const bool onShape = index <= 27 && index != 25;
        failEachCall([&] { onShape ? startWithSelectedBox() : setBody(text); },
                     [&] { click(index); },
                     [&] {
                         QString now = body();
                         if (onShape) {
                             EXPECT_EQ(now, "⚓text");
                             EXPECT_TRUE(standinDocument().drawing().snapsToGrid);
                         } else if (index == 53) {
                             // An interrupted reversal may leave the characters in another order,
                             // so those between p and q are sorted to check that none is lost or
                             // doubled. Sorting goes by code, which puts `/` and `\` before the
                             // letters.
                             std::sort(now.begin() + 1, now.end() - 1);
                             EXPECT_EQ(now, "p/\\abcq");
                         } else if (now.startsWith("p{EQ")) {
                             EXPECT_TRUE(now.contains(QRegularExpression(R"(a.+b.c.*\)\}q$)")))
                                 << now.toStdString();
                         } else if (now != "p⚓q") {
                             EXPECT_EQ(now.remove(QRegularExpression("[_^{}]")), "pa/b\\cq");
                         }
                     });
    }
    // Messages that ask for a selection are expected here; the lookahead picks out the others, and
    // there must be none.
    EXPECT_TRUE(dialogs.takeTexts().filter(QRegularExpression("^(?!请选|至少)")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Office, Strip, test::eachOfficeWay(), test::officeWayName);

} // namespace
} // namespace velquin::toolbox
