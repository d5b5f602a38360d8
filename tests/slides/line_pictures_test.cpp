#include "slides/formula_renderer.h"
#include "slides/slide_line_fixture.h"
#include "support/image_match.h"
#include "support/libre_office.h"

namespace velquin::slides {
namespace {

struct LinePictures : testing::TestWithParam<test::OfficeWay>, SlideLineRig {
    // The rig is a base class and so is already built when this runs; the leeway governs what the
    // test itself does from here on.
    LinePictures() { standinOffice.leeway() = GetParam().leeway; }
};

TEST(Marks, AreToldFromTwoLinesByTheirSigns) {
    // The text with the sign is put on top: a plus in the first text keeps the order and is raised
    // by 9, a sign in the second swaps the two and is raised by 11. The wide minus becomes a plain
    // one, whereas the wide plus stays. Texts such as %1 must come through as they are, not as
    // placeholders of QString::arg().
    const QList<std::tuple<QString, QString, QString>> cases{{"+2", "Fe", R"(9(+2), Fe))"},
                                                             {"＋", "a-", R"(9(＋), a-))"},
                                                             {"O", "－2", R"(11(-2),O))"},
                                                             {"SO4", "2-", R"(11(2-),SO4))"},
                                                             {"+%2", "%1", R"(9(+%2), %1))"},
                                                             {"-2", "O", ""},
                                                             {"", "", ""}};
    for (const auto& [first, second, tail] : cases) {
        const QString head = R"(EQ \* jc2 \* "Font:Times New Roman" \* hps20 \o\ad(\s\up )";
        // An empty tail means that the pair is no mark: markCode() then returns nothing, and
        // value_or(head) equals head plus the empty tail.
        EXPECT_EQ(markCode({first, second}).value_or(head), head + tail);
    }
}

TEST_P(LinePictures, StandBetweenTheirNeighboursInOneRow) {
    struct Case {
        QString markup;
        QString piece;
        // Points by which the text that follows is drawn back over the right edge of the picture:
        // 5 for the fraction, so z starts left of where the picture ends.
        double overlap = 0;
        bool centred = true;
        bool drawn = false;
    };
    const QList<Case> cases{{"[1/[2\\x^{2}]]", "▣", 5},
                            {"[+2:Fe]", "▣", 0, false},
                            {"[O:-2]", "▣", 0, false},
                            {"[235:92]", "▣", 0, false},
                            {"<O_{2} 4△>", "〈O_{2} △〉"},
                            {"<点燃 2>", "▣", 0, true, true},
                            {"▣", "▣"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.markup.toStdString());
        // A new slide for each case, so that boxes 0 to 2 are its own: y joins the existing x,
        // then comes the piece, and z opens a box behind it.
        standinPresentation().addSlide(0);
        editor().goTo(0);
        addTextBox("x", {100, 200});
        connectors.settings.bConnectorAsPic = each.drawn;
        enter("y" + each.markup + "z");

        ASSERT_EQ(pieces(), (QStringList{"xy", each.piece, "z"}));
        // Bounds the width as well, since a picture with a wide blank margin would still touch its
        // neighbours and pass the checks below.
        EXPECT_LT(box(0).width() + box(1).width(), 130);
        EXPECT_NEAR(box(1).left(), box(0).right(), 0.5);
        EXPECT_NEAR(box(2).left(), box(1).right() - each.overlap, 0.5);
        EXPECT_EQ(box(2).top(), 200);
        // The row begins at 200 and its middle lies 14 lower. Marks need not be centred, but their
        // middle has to stay between 200 and 228.
        EXPECT_NEAR(box(1).center().y(), 214, each.centred ? 0.01 : 14);
    }
}

TEST_P(LinePictures, FollowTheLineWithTheCaretInATextOfSeveral) {
    const auto expectBeside = [this](std::size_t picture, double left, int line) {
        EXPECT_NEAR(box(picture).left(), left, 1);
        EXPECT_NEAR(box(picture).center().y(), 64 + line * (box(0).height() - 7.2) / 3, 1);
    };
    // The empty entries break the line, which leaves the caret on an empty third line, at the left
    // edge of the box.
    for (const char* text : {"A long title", "", "W", ""})
        enter(text);
    enter("[1/2]b");
    expectBeside(1, 50, 2);
    EXPECT_NEAR(box(2).top(), box(1).center().y() - 14, 0.5);

    editor().selectText(*editor().currentSlide(),
                        standin::SlideText::whole(slideShapes()[0]).at({14, 14}));
    enter("<a 1>");
    expectBeside(3, 76, 1);

    // With the whole box selected, the caret's line is the empty one that ends its text.
    editor().selectShapes(*editor().currentSlide(), {slideShapes()[0]});
    enter("[1/2]");
    // The picture is number 5 because the connector before it left an empty text box as number 4.
    expectBeside(5, 50, 2);
}

TEST_P(LinePictures, AreEnlargedByTheirKind) {
    const inputbar::StackedPair mark{"+2", "Fe"};
    // Rendered separately to learn the size before enlargement, which the placed mark must exceed
    // by the factor 1.7.
    const QSizeF rendered = richtext::naturalSize(renderFieldToWmf(session, *markCode(mark)));
    enter("[+2:Fe]");
    enter("[a:b]");
    enter("▣");
    EXPECT_NEAR(box(0).width(), 1.7 * rendered.width(), 0.1);
    EXPECT_NEAR(box(0).height(), 1.7 * rendered.height(), 0.1);
    // The lower edge stays where it would be at the rendered size, so the enlargement goes
    // upwards, above the row's top of 50.
    EXPECT_NEAR(box(0).bottom(), 50 + rendered.height(), 0.1);
    EXPECT_EQ(box(1).top(), 52);
    EXPECT_NEAR(box(2).width(), 20, 0.1);
}

TEST_P(LinePictures, AreCroppedEvenWhereWordCannotMeasure) {
    enter("[abc/2]");
    backend.failMember("Selection.Information");
    enter("[abc/2]");
    // Shows that the measuring call was really reached and failed; without this, equal widths
    // would prove nothing.
    ASSERT_TRUE(backend.hasFailed());
    EXPECT_NEAR(box(1).width(), box(0).width(), 3);
}

TEST_P(LinePictures, AreNotLostBehindBracketsThatAreNoCode) {
    // [Ag] is no code and stays text together with the connector behind it, but the search has to
    // go on and still find ▣.
    enter("[Ag]<a 1>▣b");
    EXPECT_EQ(pieces(), (QStringList{"[Ag]<a 1>", "▣", "b"}));
}

TEST_P(LinePictures, AllowOneConnectorForEachEnter) {
    // The first connector is drawn, while <c 1d> in the same line is written out as text. The next
    // Enter may draw one again.
    enter("A<a 1b>x[1/2]<c 1d>");
    enter("<e 3>");
    EXPECT_EQ(pieces(), (QStringList{"A", "〈a b〉", "x", "▣", "<c 1d>", "〈e 〉", ""}));
    // Unlike the others, this one has no digit to choose its form. B is already on the slide, and
    // the line keeps the rest for correction.
    enter("B<加热>C");
    EXPECT_EQ(pieces().last(), "B");
    EXPECT_EQ(lineText(), "<加热>C");
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"没有指定反应线形！"});
}

TEST_P(LinePictures, TheDesignedConnectorOutlastsOtherPictures) {
    connectors.settings.bApplyConnector = true;
    // Rendered here for its width alone. Entering A=B=C puts the designed picture in place of the
    // first sign and leaves the second as text.
    const QByteArray designed = connectors.renderConditionPicture(
        {richtext::RichText(u"通电"), inputbar::ConnectorStyle::DoubleLine, {}});
    enter("▣");
    enter("A=B=C");
    EXPECT_EQ(pieces(), (QStringList{"▣", "A", "▣", "B=C"}));
    EXPECT_NEAR(box(2).width(), richtext::naturalSize(designed).width(), 0.1);
}

TEST_P(LinePictures, LongConditionsStayOnOneLine) {
    for (const char* text : {"高温高压催化剂", "MnO_{2}", "Ca(OH)_{2}+NaOH", "a b c d e f g h"}) {
        enter(QString("<%1 1>").arg(text));
        // The last shape is the empty box behind the connector, so the connector is the last but
        // one; its first member holds the text above the line.
        const standin::Shape& upper = *slideShapes().rbegin()[1]->members.front();
        const standin::Layout layout(upper.text.story->text(), {{}, QSizeF(upper.box.width(), 99)});
        const int end = upper.text.story->paragraphAt(0).end - 1;
        // Laid out at the box's own width, a wrapped text would have its last caret lower than its
        // first.
        EXPECT_EQ(layout.placeOf(end).caret.top(), layout.placeOf(0).caret.top()) << text;
    }
}

TEST_P(LinePictures, LeaveWordsOtherDocumentsAlone) {
    // The bar sets the caret and is not part of the text, so anything drawn in the user's document
    // would show up beside 图.
    setBody("图|");
    enter("<a 1b>");
    enter("[+2:Fe]");
    enter("<c 3d>");
    EXPECT_EQ(pieces(), (QStringList{"〈a b〉", "", "▣", "〈c d〉", ""}));
    EXPECT_EQ(body(), "图");
    // One document beside the user's serves all the pictures, however many are entered.
    EXPECT_EQ(standinWord().documents().size(), 2);
}

TEST_P(LinePictures, LookTheSameInImpress) {
    enter("2KClO_{3}<MnO_{2} 2△>2KCl+3O_{2}↑");
    enter(" E=[1/2]mv^{2}");
    addTextBox("", {50, 150});
    connectors.settings.bConnectorAsPic = true;
    for (const char* text : {"[+3:Fe]", "[SO4:2-]", "[235:92]U", "[3\\x]", "A<点燃 4>▣"})
        enter(text);

    // The own image is drawn at the pixel size of LibreOffice's, so that the two can be compared
    // point by point.
    const QImage theirs = QImage::fromData(test::convertWithLibreOffice(savePresentation(), "png"));
    EXPECT_LT(test::shareOfStrayInk(slideImage(theirs.size()), theirs), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Office, LinePictures, test::eachOfficeWay(), test::officeWayName);

} // namespace
} // namespace velquin::slides
