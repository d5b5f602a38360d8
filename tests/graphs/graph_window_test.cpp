/*
 * Drives the drawing window as a user does, by clicking, typing and choosing, and looks at what it
 * shows and at the figures it hands over. The window draws into a RecordingTarget, which keeps the
 * figures or fails on request, while ScriptedDialogs collects the messages. Each test starts with
 * a freshly opened window, and widgets are found by their object names, so renaming one breaks the
 * tests that use it.
 */
#include "graphs/figure_kinds.h"
#include "graphs/graph_target.h"
#include "graphs/graph_window.h"
#include "store/user_settings.h"
#include "support/printers.h"
#include "support/scripted_dialogs.h"
#include "support/window_input.h"
#include "widgets/icon_button.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>

namespace velquin::graphs {
namespace {

using test::child;
using testing::ElementsAre;
using testing::IsEmpty;
using widgets::indexedName;

// Stands where Word would be. The exchange clears failsNext before throwing, so exactly one draw
// fails and the next is recorded again.
struct RecordingTarget : GraphTarget {
    void draw(const Figure& figure) override {
        if (std::exchange(failsNext, false))
            throw Failure("Word is busy");
        figures.push_back(figure);
    }

    std::vector<Figure> figures;
    bool failsNext = false;
};

// Declares the target before the window, so that the window, which draws into it, is destroyed
// first.
class GraphWindow : public testing::Test {
protected:
    GraphWindow() { open(); }

    // Also replaces a window that is already open, which makes the new one read its settings
    // again.
    void open() { window.emplace(target).show(); }
    void click(const char* name, int index) {
        child<QAbstractButton>(*window, indexedName(name, index)).click();
    }
    void choose(int kind) { click("optDraw", kind); }
    void draw() { click("cmdDraw", 0); }
    QLineEdit& box(int index) { return child<QLineEdit>(*window, indexedName("txt", index)); }
    QComboBox& list() { return child<QComboBox>(*window, "cmbXuanXiang"); }
    // Sends single key presses rather than setting the text, so that the filter for number keys is
    // at work. An empty text just clears the box.
    void type(int index, const QString& text) {
        box(index).clear();
        QTest::keyClicks(&box(index), text);
    }

    /// What the panel shows, each caption followed by its value.
    QString panel() {
        QStringList shown;
        for (int index = 0; index < 6; ++index) {
            // Depends on the window being shown, since a widget in a hidden window does not count
            // as visible.
            if (box(index).isVisible())
                shown << child<QLabel>(*window, indexedName("lbl", index)).text() +
                             box(index).text();
        }
        if (list().isVisible())
            shown << child<QLabel>(*window, "lblXuanXiang").text() + list().currentText();
        return shown.join(' ');
    }

    test::ScriptedDialogs dialogs;
    RecordingTarget target;
    std::optional<frmDrawSin> window;
};

// A typed value is not kept: the 7 is gone once another kind has been chosen and the first comes
// back with its initial values.
TEST_F(GraphWindow, ShowsEachKindWithItsInitialValues) {
    const QString axes = "原点横向偏移：0 原点垂直偏移：0 X起始值：-4 X结束值：4 Y起始值：-4 "
                         "Y结束值：4 选项：二分刻度";
    EXPECT_EQ(panel(), axes);
    type(0, "7");
    choose(14);
    EXPECT_EQ(panel(), "a的值：3 宽度：8 高度：8 x的区间限制：无");
    EXPECT_TRUE(child(*window, "imgTxt").isVisible());
    EXPECT_FALSE(child(*window, "lblTitle").isVisible());
    choose(5);
    EXPECT_EQ(panel(), "a的值：2 b的值：1");
    choose(0);
    EXPECT_EQ(panel(), axes);
    // The list is filled anew for each kind; were it only added to, it would have grown by now.
    EXPECT_EQ(list().count(), 5);
}

// Draws each kind with its initial values and compares the number of elements. The 55 for the axes
// are the 36 lines and 19 labels of the style with halves.
TEST_F(GraphWindow, DrawsEveryKindAsItComes) {
    std::vector<std::size_t> shapes;
    for (int kind = 0; kind < 18; ++kind) {
        choose(kind);
        draw();
    }
    shapes.reserve(target.figures.size());
    for (const Figure& figure : target.figures)
        shapes.push_back(figure.elements().size());
    EXPECT_THAT(shapes, ElementsAre(55, 1, 1, 3, 1, 1, 2, 1, 1, 2, 1, 1, 13, 11, 1, 1, 1, 1));
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    click("cmdDraw", 1);
    EXPECT_FALSE(window->isVisible());
}

// Letters are dropped everywhere, but a slash only where no fraction is allowed: "-1x.5/7" leaves
// -1.57, and the backspace takes the 7. The exponent of kind 14 accepts "1/-3".
TEST_F(GraphWindow, TakesOnlyTheKeysOfANumber) {
    type(0, "-1x.5/7\b");
    EXPECT_EQ(box(0).text(), "-1.5");
    choose(14);
    type(0, "1/-3");
    EXPECT_EQ(box(0).text(), "1/-3");
    QTest::keyClicks(&list(), ">");
    EXPECT_EQ(list().currentText(), "无");
    QTest::keyClick(&list(), Qt::Key_Down);
    // Over all x this exponent gives two branches. One element shows that the choice made with the
    // Down key reached the drawing.
    draw();
    EXPECT_EQ(target.figures.at(0).elements().size(), 1);
}

// The start 1 and the end -2 would leave out the origin, so both become 0 in the boxes as well.
// The joined string reads 0, 4, -4, 0.
TEST_F(GraphWindow, ShowsTheRangesAsTheAxesTookThem) {
    type(2, "1");
    type(5, "-2");
    draw();
    EXPECT_EQ(box(2).text() + box(3).text() + box(4).text() + box(5).text(), "04-40");
}

TEST_F(GraphWindow, ReadsTheOriginWhenItOpens) {
    const store::UserSetting right{"Vared", "DrawSet", "YDx"};
    const store::UserSetting up{"Vared", "DrawSet", "YDy"};
    const Restore settings([&] {
        right.write("0");
        up.write("0");
    });
    // With the third box emptied, the first node of the figure falls on the origin itself.
    const auto drawnOrigin = [&] {
        choose(1);
        type(2, "");
        draw();
        return std::get<Curve>(target.figures.back().elements().at(0)).nodes.first().toPoint();
    };
    right.write("2.54");
    up.write("1.27cm");
    // The new settings do not affect a window that is already open. After reopening, 2.54 cm moves
    // the origin 72 points right, to 272, and 1.27 cm moves it 36 up, to 164.
    EXPECT_EQ(drawnOrigin(), QPoint(200, 200));
    open();
    EXPECT_EQ(drawnOrigin(), QPoint(272, 164));
}

// Bad input and a failing target must both leave a window that can draw again. For the grid, an
// empty box and 201 get the same message, and 200 is the last number allowed.
TEST_F(GraphWindow, SaysWhyNothingWasDrawnAndGoesOn) {
    choose(5);
    type(0, "0");
    draw();
    choose(17);
    for (const char* rows : {"", "201"}) {
        type(1, rows);
        draw();
    }
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("不正确的数据!", "请输入1~200之间的数字", "请输入1~200之间的数字"));

    type(1, "200");
    target.failsNext = true;
    draw();
    EXPECT_TRUE(dialogs.takeTexts().value(0).contains("Word is busy"));
    // The wait cursor has to be taken back on the failing path too, or it would stay for the whole
    // application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    draw();
    ASSERT_EQ(target.figures.size(), 1);
    // 200 rows make a height of 1200, so a row is 6 points high.
    EXPECT_EQ(std::get<Grid>(target.figures[0].elements().at(0)).box, QRectF(90, 90, 120, 1200));
}

} // namespace
} // namespace velquin::graphs
