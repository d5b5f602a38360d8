/*
 * Works the input bar through its buttons, menu items and keys, and checks the line, the hint, the
 * dialogs and the simulated Word document behind it. Most tests use the document edition, and a
 * parameterised fixture repeats the help and version buttons for both editions. Each test starts
 * the program afresh in its own setup; one also quits and starts again to see what was kept. The
 * last test needs no program and covers the holder that makes a window on demand.
 */
#include "app/lazy_window.h"
#include "app/running_program.h"
#include "inputbar/input_line.h"
#include "richtext/notation.h"
#include "richtext/rtf.h"
#include "standin/word/application.h"
#include "support/printers.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace velquin::app {
namespace {

using test::child;
using test::shownWindow;
using testing::ElementsAre;

class InputBar : public test::ProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    // Gives the line in notation, where a subscript reads as _{2}, so that the tests see
    // formatting as well as characters.
    QString line() const { return richtext::toNotation(bar().line().content()); }
    QPoint linePosition() const { return bar().line().mapToGlobal(QPoint()); }
};

TEST_F(InputBar, StandsTopmostAtTheBottomCentreAndCanBeDragged) {
    const QRect screen = bar().screen()->availableGeometry();
    const QRect place = bar().geometry();
    EXPECT_TRUE(bar().windowFlags().testFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint));
    EXPECT_NEAR(place.center().x(), screen.center().x(), 1);
    // The tolerance equals the offset, so the bar may end anywhere from 0 to 20 pixels above the
    // bottom of the usable screen.
    EXPECT_NEAR(place.bottom(), screen.bottom() - 10, 10);
    EXPECT_TRUE(bar().line().hasFocus());

    test::MouseDrag(child(bar(), "lblTSh")).moveBy({30, -200}).release();
    EXPECT_EQ(bar().geometry(), place.translated(30, -200));
}

TEST_F(InputBar, TellsWhenItIsMinimisedAndRestored) {
    // The spy has to exist before the click, as it records just the signals sent after its
    // creation.
    const QSignalSpy changes(&bar(), &frmGSh::minimizedChanged);
    click("Immin");
    bar().showNormal();
    EXPECT_THAT(changes, ElementsAre(QVariantList{true}, QVariantList{false}));
}

TEST_F(InputBar, ExplainsTheButtonUnderTheMouse) {
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // Sending the events straight to the button spares the test from moving the real cursor.
    // sendEvent does not take ownership, so events on the stack are fine.
    QCoreApplication::sendEvent(&child(bar(), "cmdTool_3"), &enter);
    EXPECT_EQ(hint(), "保存当前词条");
    QCoreApplication::sendEvent(&child(bar(), "cmdTool_3"), &leave);
    EXPECT_EQ(hint(), "按回车键自动输出到Word文档");
}

TEST_F(InputBar, SwitchesTheModeByItsLabelAndByKey) {
    click("lblMode");
    // The label switches away from the default mode, so the 2 of x2 is raised. F3 switches back,
    // which lowers the 2 of H2 and restores the label's text.
    type(u"x2«F3»+H2");
    EXPECT_EQ(line(), "x^{2}+H_{2}");
    EXPECT_EQ(child<QAbstractButton>(bar(), "lblMode").text(), "化学方程式模式（默认）(F3)");
}

TEST_F(InputBar, EditsTheLineFromItsContextMenu) {
    type(u"H2O");
    // Cutting the whole line and pasting it twice doubles it. A single undo must take back the
    // second paste alone.
    for (const char* item : {"m_txtSelectAll", "m_txtCut", "m_txtPaste", "m_txtPaste"})
        click(item);
    EXPECT_EQ(line(), "H_{2}OH_{2}O");
    click("m_txtUndo");
    EXPECT_EQ(line(), "H_{2}O");
}

TEST_F(InputBar, OpensTheHelpOnF1AndRemakesItIfItIsGone) {
    QFile::remove(folder.helpDocument());
    type(u"«F1»");
    EXPECT_THAT(dialogs.opened, ElementsAre(QUrl::fromLocalFile(folder.helpDocument())));
    EXPECT_TRUE(QFile::exists(folder.helpDocument()));
}

struct EditionCase {
    const char* name;
    // A function and not a finished Edition, so that the edition is made when the fixture of its
    // test is constructed.
    Edition (*make)();
};

// GoogleTest finds this overload by argument lookup and prints the name in its messages instead of
// the raw bytes.
void PrintTo(const EditionCase& edition, std::ostream* out) {
    *out << edition.name;
}

/// The bar of either edition.
class EitherBar : public test::ProgramTest, public testing::WithParamInterface<EditionCase> {
protected:
    EitherBar() : ProgramTest(GetParam().make()) {}
    void SetUp() override { ASSERT_TRUE(start()); }
};

TEST_P(EitherBar, OpensTheHelpByItsButtonAsByF1AndHasAButtonForTheVersion) {
    const QUrl help = QUrl::fromLocalFile(folder.helpDocument());
    // When the shell refuses, the key and the button must give the same message; when it opens the
    // help, neither gives any. Refused openings are recorded as well, which makes four in all.
    for (const bool opens : {true, false}) {
        dialogs.shellOpens = opens;
        type(u"«F1»");
        const QStringList byKey = dialogs.takeTexts();
        click("cmdTool_9");
        EXPECT_EQ(dialogs.takeTexts(), byKey) << opens;
        EXPECT_EQ(byKey.isEmpty(), opens);
    }
    EXPECT_THAT(dialogs.opened, ElementsAre(help, help, help, help));

    dialogs.shellOpens = true;
    click("cmdTool_6");
    // Which of the two depends on whether the build was given a web page.
    EXPECT_NE(dialogs.opened.size() == 5, shownWindow("frmAbout") != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Editions, EitherBar,
                         testing::Values(EditionCase{"Document", &documentEdition},
                                         EditionCase{"Slides", &slideEdition}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputBar, ClosesNoBracketsOnceF2HasSwitchedTheInputMethodOn) {
    type(u"«F2»(");
    EXPECT_EQ(line(), "(");
}

TEST_F(InputBar, UnfoldsItsSettingsAboveTheLineAndKeepsThemForTheNextRun) {
    const QRect folded = bar().geometry();
    const QPoint place = linePosition();
    click("m_settings");
    EXPECT_GT(bar().height(), 3 * folded.height());
    // The line keeps its place on the screen, so the extra height has to be added above it.
    EXPECT_EQ(linePosition(), place);
    child<QLineEdit>(bar(), "txtKJ_1").setText("mol/L");
    click("m_settings");
    EXPECT_EQ(bar().geometry(), folded);
    type(u"«Ctrl+1»");
    EXPECT_EQ(line(), "mol/L");

    // A new start begins with an empty line, so the text that Ctrl+1 enters must come from what
    // the first run saved.
    ASSERT_TRUE(quit());
    ASSERT_TRUE(start());
    type(u"«Ctrl+1»");
    EXPECT_EQ(line(), "mol/L");
}

TEST_F(InputBar, AddsItsLineAsATermThatItsKeyThenExpands) {
    click("cmdTool_3");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("请先在输入行中输入要保存的词条。"));

    // The space is kept in the term but left out of its key, which is also in lower case: "Xe F6"
    // is found under xef6.
    type(u"Xe F6");
    click("m_addIME");
    type(u"«Return»'xef6'");
    EXPECT_EQ(line(), "Xe F_{6}");
}

TEST_F(InputBar, SwapsTheTemplateButtonsOnlyWhenWordHasObeyed) {
    const auto& addIns = standinOffice.words().at(0)->addIns();
    // With the call failing there is one message and the second button stays hidden. The buttons
    // may change places only after the add-in has really been loaded.
    backend.failMember("AddIns.Add");
    click("cmdTool_0");
    EXPECT_EQ(dialogs.takeTexts().size(), 1);
    EXPECT_FALSE(child(bar(), "cmdTool_10").isVisible());

    backend.reset();
    click("cmdTool_0");
    EXPECT_EQ(addIns.size(), 1);
    EXPECT_FALSE(child(bar(), "cmdTool_0").isVisible());
    click("cmdTool_10");
    EXPECT_EQ(addIns.size(), 0);
    EXPECT_TRUE(child(bar(), "cmdTool_0").isVisible());
}

TEST_F(InputBar, WritesIntoADocumentOpenedWithTheTemplates) {
    dialogs.files = {directory.filePath("试卷.rtf")};
    store::writeFile(dialogs.files[0], richtext::writeRtf(richtext::RichText(u"是水")));

    click("m_openByMB");
    type(u"H2O«Return»");

    const standin::WordApplication& word = *standinOffice.words().at(0);
    // The new text lands in front of the existing text, so the caret stands at the start of the
    // freshly opened document.
    EXPECT_EQ(body(), "H_{2}O是水");
    EXPECT_EQ(word.activeDocument().attachedTemplate()->fullName(), folder.userTemplate());
    EXPECT_EQ(word.addIns().size(), 1);

    dialogs.files = {directory.filePath("试卷.rtf")};
    click("m_openByMB");
    EXPECT_EQ(body(), "H_{2}O是水") << "opening it again must keep what is unsaved";
}

TEST_F(InputBar, TakesTheOtherWindowsAlongWhenItClosesButNotTheDocument) {
    type(u"H2«Return»");
    click("cmdTool_7");
    click("cmdTool_8");
    ASSERT_TRUE(shownWindow("frmUrl") && shownWindow("frmAbout"));
    const QSignalSpy closed(program.get(), &Program::closed);

    click("m_exit");

    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(shownWindow("frmUrl") || shownWindow("frmAbout"));
    // Destroying the program object leaves the simulated Word and its document alive, so the text
    // can still be read.
    program.reset();
    EXPECT_EQ(body(), "H_{2}");
}

TEST(LazyWindow, IsMadeOnceAndMayRefuseToClose) {
    struct Editor : QWidget {
        // QWidget::close returns false when the event is not accepted, which lets the flag decide
        // whether the window may go.
        void closeEvent(QCloseEvent* event) override { event->setAccepted(saved); }
        bool saved = false;
    };
    LazyWindow<Editor> editor([] { return new Editor; });
    // Constructing the holder does not call the factory; the editor is made by the first load.
    EXPECT_EQ(editor.loaded(), nullptr);
    Editor* const first = &editor.load();
    editor.show();

    EXPECT_FALSE(editor.close());
    // A refused close must keep the very same object, or the unsaved work in it would be lost.
    ASSERT_EQ(editor.loaded(), first);
    first->saved = true;
    EXPECT_TRUE(editor.close());
    EXPECT_EQ(editor.loaded(), nullptr);
}

} // namespace
} // namespace velquin::app
