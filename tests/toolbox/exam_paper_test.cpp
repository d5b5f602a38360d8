#include "standin/word/drawing_layer.h"
#include "standin/word/rtf_input.h"
#include "standin/word/table.h"
#include "strip_fixture.h"
#include "support/libre_office.h"
#include "toolbox/strip/exam_entries.h"

#include <QRegularExpression>

namespace velquin::toolbox {
namespace {

using office::pointsPerCentimetre;

class ExamPaper : public StripTest, public testing::WithParamInterface<test::OfficeWay> {
protected:
    ExamPaper() {
        standinOffice.leeway() = GetParam().leeway;
        session.completeUserTemplate(examTemplateEntries(folder));
    }

    const standin::PageSetup& page() const { return standinDocument().page(); }
    QString footer() const { return test::describe(standinDocument().footer()->text()); }
    void type(const QString& text) const { standinDocument().selection().typeText(text); }
};

TEST_P(ExamPaper, PresetsSetUpPageColumnsAndFooterWhateverWasThere) {
    struct Case {
        QString item;
        QSizeF size;
        double left;
        int columns;
    };
    setBody("a«b»c");
    // Starts from an outline view with the comments pane open, which must not keep the presets
    // from reaching the footer; the pane is expected to be closed at the end.
    standinDocument().setView(
        {.type = word::ViewType::Outline, .secondPane = word::SpecialPane::Comments});
    // The presets follow one another in the same document, so each meets the footer and columns of
    // the one before: three page numbers must become two, then none, then two, then none. Sizes
    // and margins are in centimetres here and in points in the document.
    for (const Case& preset : {Case{"m_pb_83", {38, 26.5}, 1.8, 3},
                               {"m_pb_b4", {35.4, 25}, 1.6, 2},
                               {"m_pb_16", {18.4, 26}, 2.2, 1},
                               {"m_pb_82", {38, 26.5}, 1.8, 2},
                               {"m_pb_a4", {21, 29.7}, 3.17, 1}}) {
        SCOPED_TRACE(preset.item.toStdString());
        choose(preset.item);
        EXPECT_EQ(page().size, preset.size * pointsPerCentimetre);
        EXPECT_DOUBLE_EQ(page().margins.left(), preset.left * pointsPerCentimetre);
        EXPECT_EQ(page().columns.count, preset.columns);
        EXPECT_EQ(footer().count("{PAGE"), preset.columns == 1 ? 0 : preset.columns);
        EXPECT_EQ(bodyWithSelection(), "a«b»c");
    }
    EXPECT_EQ(footer(), "");
    EXPECT_EQ(standinDocument().view().secondPane, word::SpecialPane::None);
}

TEST_P(ExamPaper, TheThreeColumnFooterIsCentredBeforeItsEntryGoesIn) {
    const QRegularExpression footerSteps("ParagraphFormat.Alignment=|AutoTextEntry.Insert");
    for (const auto& [item, steps] :
         {std::pair{"m_pb_83", QStringList{"ParagraphFormat.Alignment=", "AutoTextEntry.Insert"}},
          std::pair{"m_pb_82",
                    QStringList{"AutoTextEntry.Insert", "ParagraphFormat.Alignment="}}}) {
        SCOPED_TRACE(item);
        backend.reset();
        choose(item);
        // Comparing the whole filtered list fixes the order and also shows that each step happens
        // exactly once.
        EXPECT_EQ(backend.calls().filter(footerSteps), steps);
    }
}

TEST_P(ExamPaper, TextRunsThroughTheColumnsAndStaysInItsCell) {
    choose("m_pb_82");
    setBody("x|");
    choose("m_shj_df");
    // Fifty paragraphs overflow the first column, so the last one must still be on page 0 but
    // right of the middle, in the second column.
    type(QString(50, u'\n'));
    standin::Document& document = standinDocument();
    const int last = document.body()->size() - 1;
    const standin::Layout::Place place = document.layout().placeOf(last);
    EXPECT_EQ(place.page, 0);
    EXPECT_GT(place.caret.left(), page().size.width() / 2);
    EXPECT_EQ(document.layout().positionAt(0, place.caret.center()), last);

    const int blankCell = standin::rowsOf(document.body()->text()).at(1).cells.at(1).text.start;
    document.selection().collapseTo(blankCell);
    // At the very start of a cell there is nothing to delete, and a backspace must not join the
    // cell to the one before.
    document.selection().typeBackspace();
    type("9\n8");
    click(49);
    const auto rows = standin::rowsOf(document.body()->text());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].span().start, 2);
    EXPECT_EQ(rows[1].cells.size(), 2);
    EXPECT_EQ(rows[1].cells.back().text.length(), 4);
}

TEST_P(ExamPaper, ASheetIsReadBackByTheStandInAndByLibreOffice) {
    setBody("«旧字»");
    for (const char* item :
         {"m_pb_82", "m_shj_mfx", "m_shj_xzt", "m_shj_da", "m_shj_syt", "m_shj_df"})
        choose(item);
    // Each heading whole and in a paragraph of its own, before what follows it.
    EXPECT_TRUE(
        body().startsWith("一、选择题（本题共____小题，共____分。每小题只有一个选项符合题意）\n"
                          "选择题答题表\n"));
    EXPECT_TRUE(body().contains("\n六、实验题（本题共____小题，共____分。按题目要求作答）\n得 分"));
    const QString path = saveCopy();

    const standin::DocumentContent read = standin::readWordRtf(store::readFile(path)).document;
    EXPECT_EQ(test::describe(read.body), body());
    EXPECT_EQ(test::describe(read.footer), footer());
    EXPECT_EQ(standin::rowsOf(read.body).size(), 6);
    EXPECT_EQ(read.page.columns.count, 2);
    EXPECT_FALSE(read.page.hasHeaderRule);
    const standin::ShapeList sealing = standin::shapesIn(read.header);
    // The header holds a single shape, placed 28 points from the edge of the page and not from the
    // margin.
    ASSERT_EQ(sealing.size(), 1);
    EXPECT_EQ(sealing[0]->box.left(), 28);
    EXPECT_EQ(sealing[0]->anchoring.horizontal, word::RelativeTo::Page);

    const QString xml = QString::fromUtf8(test::convertWithLibreOffice(path, "fodt"));
    EXPECT_EQ(xml.count("<table:table-cell "), 48);
    for (const char* pattern : {R"(fo:column-count="2")", "<style:header>.*姓名.*</style:header>",
                                "<style:footer>.*<text:page-number.*</style:footer>"})
        EXPECT_TRUE(xml.contains(
            QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)))
            << pattern;
}

TEST_P(ExamPaper, TheBodyIsSafeAndOpenAgainWhicheverCallFails) {
    for (const QString item : {"m_pb_16", "m_pb_a4", "m_pb_b4", "m_pb_82", "m_pb_83", "m_shj_mfx",
                               "m_shj_df", "m_shj_da", "m_shj_xzt"}) {
        SCOPED_TRACE(item.toStdString());
        failEachCall([&] { setBody("a«b»c"); }, [&] { choose(item); },
                     [&] {
                         // Page presets and `m_shj_mfx` work outside the body, so its text must be
                         // untouched; the other items write over the selected b, so only the
                         // letters around it are certain to survive.
                         if (item.startsWith("m_pb") || item == "m_shj_mfx")
                             EXPECT_EQ(body(), "abc");
                         else
                             EXPECT_TRUE(body().startsWith('a') && body().endsWith('c'));
                         // Work in a header or footer takes the selection out of the body and may
                         // be cut short at any call, so the selection must have been brought back
                         // and screen updating switched on.
                         EXPECT_EQ(standinDocument().selection().story(), standinDocument().body());
                         EXPECT_TRUE(standinWord().appearance().screenUpdating);
                     });
    }
    EXPECT_EQ(dialogs.takeTexts(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Office, ExamPaper, test::eachOfficeWay(), test::officeWayName);

} // namespace
} // namespace velquin::toolbox
