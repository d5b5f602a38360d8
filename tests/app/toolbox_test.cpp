/*
 * Checks how the toolbox and the bar's line work together: candidates taken from the toolbox by
 * key or click land in the line, and a builder's code replaces its selection. The Return key then
 * sends the line to the document. SetUp adds three terms that all begin with zz before the program
 * starts.
 */
#include "app/running_program.h"
#include "inputbar/input_line.h"
#include "store/database.h"
#include "store/terms.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QTest>

namespace velquin::app {
namespace {

using test::child;

class ToolboxAndBar : public test::ProgramTest {
protected:
    void SetUp() override {
        {
            // The inner scope closes the database before the program opens it.
            store::Database cnDB(folder);
            for (const char16_t* term : {u"zz甲", u"zz乙", u"zz丙"})
                store::Terms(cnDB).add({richtext::RichText(term), {}, {}});
        }
        ASSERT_TRUE(start());
        click("m_xkIME");
        ASSERT_TRUE(toolbox());
    }

    static QWidget* toolbox() { return test::shownWindow("frmTools"); }
    QString line() const { return bar().line().content().plainText(); }
    void enter(Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(&bar().line(), Qt::Key_Return, modifiers);
    }
};

TEST_F(ToolboxAndBar, TakeCandidatesByKeyAndByClickUntilTheToolboxCloses) {
    child<QTabWidget>(*toolbox(), "sTab").setCurrentIndex(2);
    type(u"zz");
    // Ctrl+Return takes the second of the three candidates, and the plain Return writes it.
    enter(Qt::ControlModifier);
    enter();
    EXPECT_EQ(body(), "zz乙");

    type(u"zz");
    QTest::mouseClick(child<QTextEdit>(*toolbox(), "rtfTxtVis_2").viewport(), Qt::LeftButton);
    EXPECT_EQ(line(), "zz丙");
    enter();

    type(u"zz");
    toolbox()->close();
    EXPECT_FALSE(bar().menus().m_xkIME->isChecked());
    enter();
    EXPECT_EQ(body(), "zz乙zz丙zz");
}

TEST_F(ToolboxAndBar, PutABuildersCodeInPlaceOfTheLinesSelection) {
    type(u"abc");
    // Selects the b, so abc becomes a[3\2]c.
    bar().line().select(1, 1);
    child<QAbstractButton>(*toolbox(), "cmdFytj_4").click();
    EXPECT_EQ(line(), R"(a[3\2]c)");
    click("m_xkIME");
    EXPECT_FALSE(toolbox());
}

} // namespace
} // namespace velquin::app
