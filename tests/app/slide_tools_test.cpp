/*
 * Opens the toolbox, the material library and the shortcut window from the bar and checks what
 * they put on the slide. Some things travel by mouse: a press on a cell brings up a ghost window,
 * which is dropped over the slide. Others come from a button, and a few belong to the Word
 * document or the input line and must leave the slide alone. The start in SetUp is asserted, so
 * each test finds a running program.
 */
#include "app/running_program.h"
#include "inputbar/input_line.h"
#include "richtext/picture.h"
#include "slides/powerpoint_session.h"
#include "standin/powerpoint/application.h"
#include "store/categories.h"
#include "store/database.h"
#include "store/materials.h"
#include "support/printers.h"
#include "support/shape_view.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace velquin::app {
namespace {

using test::child;
using test::MouseDrag;
using test::shownWindow;

/// The windows around the bar, in the slide edition.
class SlideWindows : public test::ProgramTest {
protected:
    SlideWindows() : ProgramTest(slideEdition()) {}
    void SetUp() override { ASSERT_TRUE(start()); }

    // The click must bring the window up, since the result is dereferenced as it is.
    QWidget& open(const QString& button, const QString& window) const {
        click(button);
        return *shownWindow(window);
    }

    standin::Presentation& presentation() const {
        return standinOffice.powerPoint()->activePresentation();
    }
    standin::ShapeList shapes() const { return presentation().slides().at(0)->shapes(); }
    QPoint overSlide() const { return presentation().editor().onScreen({600, 300}); }
    void clickOverSlide(const QString& name) const {
        QWidget* ghost = shownWindow(name);
        ASSERT_TRUE(ghost);
        QCursor::setPos(overSlide());
        // The ghost has to catch up with the moved cursor before the release, or the drop would
        // land where it was before.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ghost->geometry().contains(overSlide()); }));
        MouseDrag(*ghost).release();
    }
};

TEST_F(SlideWindows, TheToolboxWorksOnTheSlide) {
    const QWidget& toolbox = open("m_xkIME", "frmTools");
    MouseDrag(child(toolbox, "lblZF_0")).release();
    clickOverSlide("frmInTxt");
    // These run in turn on one slide: the last button brings up frmDrawSin, whose own button then
    // adds the group.
    for (const char* button : {"cmdPicTools_28", "cmdPicTools_36", "cmdDraw_1", "cmdPicTools_45"})
        child<QAbstractButton>(toolbox, button).click();
    child<QAbstractButton>(*shownWindow("frmDrawSin"), "cmdDraw_0").click();

    ASSERT_EQ(shapes().size(), 3U);
    EXPECT_EQ(test::textOf(*shapes()[0]), "^{A}");
    EXPECT_TRUE(shapes()[1]->picture);
    EXPECT_EQ(shapes()[2]->type, office::ShapeType::Group);
    EXPECT_EQ(body(), "");
    EXPECT_EQ(dialogs.takeTexts(), QStringList());
}

TEST_F(SlideWindows, TheStripsFractionAndRadicalStartFromTheSampleAndLeaveTheViewAlone) {
    const QWidget& toolbox = open("m_xkIME", "frmTools");
    auto& pages = child<QTabWidget>(toolbox, "sTab");
    const auto press = [&](const char* button) { child<QAbstractButton>(toolbox, button).click(); };
    press("cmdPicTools_56");
    // Each button once for another kind than the chosen one, then once for its own.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"cmdPicTools_36", "optGH_0", "[1/2]"},
        {"cmdPicTools_36", "optGH_0", "[1/2]"},
        {"cmdPicTools_37", "optGH_1", R"([3\2])"},
        {"cmdPicTools_37", "optGH_1", R"([3\2])"}};
    // The page and a field are changed before each press, so the expected page 3 and the sample
    // code must come from the press itself; a 7 left in the code would fail.
    for (const auto& [button, option, code] : cases) {
        SCOPED_TRACE(button);
        pages.setCurrentIndex(0);
        child<QLineEdit>(toolbox, "txtT_9").setText("7");
        press(button);
        EXPECT_EQ(pages.currentIndex(), 3);
        EXPECT_TRUE(child<QAbstractButton>(toolbox, option).isChecked());
        EXPECT_EQ(child<QLineEdit>(toolbox, "txtResalt_1").text(), QString(code));
        EXPECT_TRUE(pages.isHidden());
    }
    EXPECT_TRUE(shapes().empty());
    EXPECT_EQ(dialogs.takeTexts(), QStringList());
}

TEST_F(SlideWindows, PagePresetsAndExamPartsNeitherReachTheSlideNorMoveAFigure) {
    const QWidget& toolbox = open("m_xkIME", "frmTools");
    child<QAbstractButton>(toolbox, "cmdPicTools_45").click();
    auto& draw = child<QAbstractButton>(*shownWindow("frmDrawSin"), "cmdDraw_0");
    draw.click();
    for (const char* item : {"m_pb_83", "m_shj_mfx", "m_shj_df", "m_shj_da"})
        child<QAction>(toolbox, item).trigger();
    // The exam parts have gone into Word's document. The second drawing must come out at the first
    // one's centre, to within 0.1, with no text of theirs, and leave the body empty.
    EXPECT_NE(body(), "");
    draw.click();

    ASSERT_EQ(shapes().size(), 2U);
    EXPECT_LT(QLineF(shapes()[1]->box.center(), shapes()[0]->box.center()).length(), 0.1);
    EXPECT_EQ(test::textsOf({shapes()[1]}), test::textsOf({shapes()[0]}));
    EXPECT_EQ(body(), "");
}

TEST_F(SlideWindows, AMaterialIsPickedUpOnlyWhileAPresentationIsOpen) {
    QWidget& cell = child(open("cmdTool_2", "frmPic"), "img_0");
    MouseDrag(cell).release();
    clickOverSlide("frmInPic");
    ASSERT_EQ(shapes().size(), 1U);
    EXPECT_EQ(shapes()[0]->type, office::ShapeType::Group);

    // With the presentation gone, the same press yields the message and no ghost.
    standinOffice.powerPoint()->close(presentation());
    MouseDrag(cell).release();
    EXPECT_EQ(dialogs.takeTexts(), QStringList{slides::noSlideText});
    EXPECT_FALSE(shownWindow("frmInPic"));
}

TEST_F(SlideWindows, AFolderPictureCanBeDraggedThoughTheLibrarysItemIsBlank) {
    store::Database cnDB(folder);
    store::Materials(cnDB).addBlanks(store::category::root, 1);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = QDir(folder.pictureFolder()).filePath("a.png");
    store::writeFile(path, richtext::encodePng(image));

    const QWidget& library = open("cmdTool_2", "frmPic");
    child<QAction>(library, "m_opt_drag").trigger();
    // A cell on the library's first page is pressed with the middle button, and the folder picture
    // on the second page must still be draggable afterwards, once after img_0 and once after
    // img_8.
    for (const char* cell : {"img_0", "img_8"}) {
        child<QTabWidget>(library, "sTab").setCurrentIndex(0);
        MouseDrag(child(library, cell), Qt::MiddleButton).release();
        child<QTabWidget>(library, "sTab").setCurrentIndex(1);
        MouseDrag(child(library, "img_0")).moveTo(overSlide()).release();
    }
    ASSERT_EQ(shapes().size(), 2U);
    EXPECT_EQ(shapes()[1]->picture.value().linkedFile, path);
}

TEST_F(SlideWindows, ADoubleClickedShortcutGoesIntoTheLineAsPlainText) {
    // The shortcut looks like RTF markup on purpose: it must arrive letter for letter and not be
    // read as a formatted x.
    auto& shortcut = child<QLineEdit>(open("cmdTool_4", "frmTh"), "txtQk_0");
    shortcut.setText(R"({\rtf1 x})");
    QTest::mouseDClick(&shortcut, Qt::LeftButton);
    EXPECT_EQ(bar().line().content().plainText(), R"({\rtf1 x})");
    EXPECT_TRUE(shapes().empty());
}

} // namespace
} // namespace velquin::app
