#include "richtext/picture.h"
#include "support/scripted_dialogs.h"
#include "support/shape_view.h"
#include "support/temporary_store.h"
#include "support/window_input.h"
#include "support/word_fixture.h"
#include "toolbox/builder_target.h"
#include "toolbox/strip/document_strip_target.h"
#include "toolbox/term_page.h"
#include "toolbox/toolbox_window.h"
#include "widgets/document_drop_target.h"
#include "widgets/icon_button.h"
#include "widgets/label_placement.h"
#include "widgets/picture_cell.h"
#include "widgets/rich_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace velquin::toolbox {
namespace {

using widgets::indexedName;

class Toolbox : public test::WordTest {
protected:
    // Qt reports a child control as visible only while its window is shown, and several tests ask
    // for that.
    Toolbox() { window.show(); }

    template <class Control = QWidget>
    Control& control(const QString& name) const {
        return test::child<Control>(window, name);
    }
    QLineEdit& box(const QString& name) const { return control<QLineEdit>(name); }
    void click(const QString& name) const { control<QAbstractButton>(name).click(); }
    void showTab(int tab) const { control<QTabWidget>("sTab").setCurrentIndex(tab); }

    /// The six boxes, with a star before the highlighted one.
    QString candidates() const {
        QStringList texts;
        for (int index = 0; index < 6; ++index) {
            const auto& shown = control<widgets::RichBox>(indexedName("rtfTxtVis", index));
            // A box counts as lit when its base colour is anything but white, so the star shows
            // what is painted and not what the window believes to be highlighted.
            const bool lit = shown.palette().color(QPalette::Base) != Qt::white;
            texts.append((lit ? "*" : "") + shown.content().plainText());
        }
        return texts.join(',');
    }

    test::ScriptedDialogs dialogs;
    test::TemporaryStore library;
    widgets::DocumentDropTarget drops{session};
    DocumentBuilderTarget builders{session};
    DocumentStripTarget tools{session};
    // Declared after everything it is handed, so that the database, the session and the targets
    // exist before the window and outlive it.
    frmTools window{library.cnDB, session, drops, builders, tools, PaletteVariant::Document,
                    "word",       "文档"};
    TermPage& terms = window.termPage();
};

TEST_F(Toolbox, SearchesOnTheTermPageOnlyAndPagesWithinTheMatches) {
    library.addTerms(8, [](int number) { return QString("H%1").arg(number); });
    terms.showNextPage();
    // The term page is not the current tab yet, so neither the page turn nor the search fills a
    // box.
    window.followLine("H");
    EXPECT_EQ(candidates(), ",,,,,");

    showTab(2);
    // The leading space does not count in the search, and turning back on the first page stays
    // there.
    window.followLine(" H");
    terms.showPreviousPage();
    EXPECT_EQ(candidates(), "*H0,H1,H2,H3,H4,H5");
    // One step up from the first box wraps round to the sixth, from H0 to H5.
    terms.moveHighlight(-1);
    EXPECT_EQ(window.highlightedTerm().plainText(), "H5");
    // Eight terms make a page of six and a page of two. The first click shows H6 and H7 with the
    // highlight on the first box again, and the second finds no further page.
    click("cmdPage_0");
    click("cmdPage_0");
    EXPECT_EQ(candidates(), "*H6,H7,,,,");
    // The fourth box is empty here, and a click on it must leave the highlight where it is.
    QTest::mouseClick(control<widgets::RichBox>("rtfTxtVis_3").viewport(), Qt::LeftButton);
    EXPECT_EQ(candidates(), "*H6,H7,,,,");
    showTab(0);
    EXPECT_TRUE(window.highlightedTerm().isEmpty());

    showTab(2);
    // The apostrophe belongs to the search text and matches no term. Paging through no matches
    // shows nothing, and the next search starts on the first page again.
    window.followLine("H'");
    terms.showNextPage();
    EXPECT_EQ(candidates(), ",,,,,");
    window.followLine("H");
    EXPECT_EQ(candidates(), "*H0,H1,H2,H3,H4,H5");
    window.followLine("");
    EXPECT_EQ(candidates(), ",,,,,");
    EXPECT_TRUE(window.highlightedTerm().isEmpty());
}

TEST_F(Toolbox, KeepsNoEarlierTermOrPictureInPictureMode) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    library.addTerm("A", richtext::encodePng(image));
    library.addTerm("B", "no picture");
    const auto& cell = control<widgets::PictureCell>("imgJGSpic_0");
    showTab(2);
    window.followLine("A");
    click("chkPic");
    EXPECT_TRUE(cell.isVisible() && !cell.showsPlaceholder());

    // The bytes stored for B are not an image, so the cell falls back to its placeholder while the
    // highlight still moves on to B.
    window.followLine("B");
    EXPECT_TRUE(cell.showsPlaceholder());
    EXPECT_EQ(window.highlightedTerm().plainText(), "B");
}

TEST_F(Toolbox, HandsPaletteCharactersAndLabelsToTheGhost) {
    // Returns the text of the ghost that is shown after the click, or an empty string when there
    // is none.
    const auto carried = [this](const QString& source, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&control(source), button);
        const auto* ghost = qobject_cast<widgets::LabelPlacement*>(test::shownWindow("frmInTxt"));
        return ghost ? ghost->text() : QString();
    };
    auto& sets = control<QTabBar>("TabStrip1");
    // Set 4 fills cells 0 to 25 with its 26 characters, so cell 26 is hidden. Set 7 has 52, which
    // makes cell 51 its last.
    sets.setCurrentIndex(4);
    EXPECT_TRUE(control("lblZF_26").isHidden());
    sets.setCurrentIndex(7);
    EXPECT_TRUE(control("lblZF_51").isVisible());
    EXPECT_EQ(carried("lblZF_51"), "玖");
    EXPECT_EQ(carried("cmdDTZF_2"), "A1");
    EXPECT_EQ(carried("cmdDTZF_2", Qt::RightButton), "");
    box("txtJxsh_1").setText("(1,2)");
    EXPECT_EQ(carried("lblBZ_1"), "(1,2)");
}

TEST(Palette, HasOneUnitForEachCell) {
    QList<qsizetype> sizes;
    for (const CharacterSet& set : characterSets(PaletteVariant::Document))
        sizes.append(set.characters.size());
    EXPECT_EQ(sizes, (QList<qsizetype>{52, 48, 43, 28, 26, 41, 47, 52, 34}));
    EXPECT_EQ(characterSets(PaletteVariant::Slides)[6].characters.mid(34, 2), "\\』");
}

TEST_F(Toolbox, KeepsTheFormulasCodeInStepWithItsOperands) {
    const QLineEdit& code = box("txtResalt_1");
    EXPECT_EQ(code.text(), R"([3\2])");
    // This box holds the 2 of the root. Once emptied it counts as a single space, in the code and
    // in the EQ field alike, so the operand keeps its place.
    box("txtT_10").clear();
    click("cmdDraw_1");
    EXPECT_EQ(code.text(), R"([3\ ])");
    EXPECT_EQ(body(), R"({EQ \R(3, )})");

    window.showBuilders(FormulaKind::Isotope);
    EXPECT_EQ(code.text(), "[12:6]");
    EXPECT_TRUE(control("lblt_9").isVisible());
    click("optGH_0");
    click("cmdFytj_3");
    EXPECT_EQ(code.text(), "[/]");
}

TEST_F(Toolbox, DrawsTheAtomOfItsBoxesAndIsQuietWithoutADocument) {
    // Typing 10 and stepping up once gives 11, which is drawn as +11.
    QTest::keyClicks(&box("txtT_0"), "10");
    control<QSpinBox>("UpDown1_0").stepUp();
    box("txtT_3").setText("8");
    click("cmdDraw_0");
    EXPECT_EQ(box("txtT_1").text(), "90");
    EXPECT_EQ(test::textsOf(test::shapesOnPage(standinDocument())), (QStringList{"+11", "", "8"}));

    closeDocuments();
    click("cmdDraw_0");
    click("cmdDraw_1");
    EXPECT_EQ(dialogs.takeTexts(), QStringList());
}

TEST_F(Toolbox, BuildsConditionsOnAHiddenPage) {
    auto& pages = control<QTabWidget>("sTab");
    EXPECT_FALSE(pages.isTabVisible(1));
    // Ctrl+Tab has to pass over the hidden page 1.
    QTest::keyClick(&pages, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages.currentIndex(), 2);
    EXPECT_EQ(box("txtResalt_0").text(), "");
    QTest::mouseClick(&control("lblHXZ_2"), Qt::LeftButton);
    QTest::mouseClick(&control("lblHXZ_3"), Qt::LeftButton);
    QTest::mouseClick(&control("lblHXZ_4"), Qt::LeftButton, Qt::ControlModifier);
    click("optLJFH_3");
    // The spy must exist before the click that emits the signal. If nothing is recorded, value(0)
    // yields empty values, and the comparison fails without indexing out of range.
    const QSignalSpy offered(&window, &frmTools::codeOffered);
    click("cmdFytj_1");
    EXPECT_EQ(offered.value(0).value(0).toString(), "<高温高压4>");
    click("cmdFytj_0");
    EXPECT_EQ(box("txtResalt_0").text(), "<4>");
}

} // namespace
} // namespace velquin::toolbox
