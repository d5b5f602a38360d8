#include "app/running_program.h"
#include "inputbar/input_line.h"
#include "standin/powerpoint/application.h"
#include "standin/word/application.h"
#include "store/user_settings.h"
#include "support/printers.h"
#include "support/shape_view.h"

namespace velquin::app {
namespace {

using widgets::Answer;

class SlideEdition : public test::ProgramTest {
protected:
    SlideEdition() : ProgramTest(slideEdition()) {}

    standin::PowerPointApplication& powerPoint() const { return *standinOffice.powerPoint(); }
    standin::ShapeList shapes() const {
        return powerPoint().activePresentation().slides().at(0)->shapes();
    }
};

TEST_F(SlideEdition, MakesASlideThatOutlivesItAndAWordThatDoesNot) {
    ASSERT_TRUE(start());
    EXPECT_EQ(dialogs.takeTexts(), QStringList());
    EXPECT_TRUE(powerPoint().isVisible());
    EXPECT_EQ(powerPoint().windowState(), ppt::WindowState::Maximized);
    EXPECT_FALSE(standinOffice.words().at(0)->appearance().visible);
    EXPECT_EQ((store::UserSetting{"syscmd", "Ut", "Uinfo"}.read()), "0");
    type(u"x2<a 1b>«Return»");
    EXPECT_EQ(hint(), "");
    ASSERT_TRUE(quit());
    EXPECT_TRUE(standinOffice.words().empty());

    // The state set here differs from what the first start left, which shows that a restart
    // neither maximizes the window again nor opens a second presentation.
    powerPoint().setWindowState(ppt::WindowState::Normal);
    ASSERT_TRUE(start());
    EXPECT_EQ(powerPoint().presentations().size(), 1);
    EXPECT_EQ(powerPoint().windowState(), ppt::WindowState::Normal);
    EXPECT_EQ(test::textsOf(shapes()), (QStringList{"x^{2}", "a", "b", ""}));
}

TEST_F(SlideEdition, LeavesTheUsersDocumentsOpenInItsWord) {
    ASSERT_TRUE(start());
    click("m_reloadMB");
    type(u"[1/2«Return»");
    ASSERT_TRUE(quit());
    EXPECT_EQ(shapes().size(), 1);
    ASSERT_EQ(standinOffice.words().size(), 1);
    EXPECT_TRUE(standinOffice.words()[0]->appearance().visible);
    EXPECT_EQ(standinOffice.words()[0]->documents().size(), 1);
    EXPECT_EQ(body(), "");
}

TEST_F(SlideEdition, WritesTextWithoutWord) {
    // Without a document, plain characters still reach the slide, but a fraction cannot: the "a"
    // is written and [1/2] stays in the line.
    backend.failMember("Documents.Add");
    ASSERT_TRUE(start());
    EXPECT_EQ(dialogs.takeTexts().size(), 1);
    type(u"a[1/2«Return»");
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"无法输入，请打开要编辑的幻灯片！"});
    EXPECT_EQ(test::textsOf(shapes()), QStringList{"a"});
    EXPECT_EQ(bar().line().content().plainText(), "[1/2]");
    ASSERT_TRUE(quit());
    EXPECT_TRUE(standinOffice.words().empty());
}

TEST_F(SlideEdition, InsertsAFlashMovieOrSaysNothing) {
    ASSERT_TRUE(start());
    click("cmdTool_0");
    EXPECT_TRUE(shapes().empty());

    dialogs.files = {"/a.swf", "/b.swf", "/c.swf"};
    dialogs.answers = {Answer::Yes, Answer::No};
    click("cmdTool_0");
    click("cmdTool_0");
    // The third file meets a failing call: it adds no shape and no message, so two questions and
    // two shapes are all that three clicks leave.
    backend.failMember("Shapes.AddOLEObject");
    click("cmdTool_0");

    EXPECT_EQ(dialogs.takeTexts(), QStringList(2, "flash动画嵌入幻灯片中保存吗？（推荐）"));
    ASSERT_EQ(shapes().size(), 2);
    EXPECT_EQ(shapes()[0]->box, QRectF(100, 100, 144 * 1.05, 144 * 1.05));
    EXPECT_TRUE(shapes()[0]->object->embedsMovie);
    EXPECT_FALSE(shapes()[1]->object->embedsMovie);
    EXPECT_EQ(shapes()[1]->object->movie, "/b.swf");
    EXPECT_FALSE(test::child(bar(), "cmdTool_10").isVisible());
}

} // namespace
} // namespace velquin::app
