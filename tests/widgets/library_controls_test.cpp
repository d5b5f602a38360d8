/*
 * Exercises the small controls of the library windows on their own: the fitting of pictures, the
 * picture cell, the page list and the help panel. Each test builds its control directly, sends it
 * clicks or events, and reads back its pixels, signals or visibility.
 */
#include "richtext/picture.h"
#include "support/printers.h"
#include "support/window_input.h"
#include "widgets/help_panel.h"
#include "widgets/icon_button.h"
#include "widgets/page_list.h"
#include "widgets/picture_cell.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>

#include <gtest/gtest.h>

namespace velquin::widgets {
namespace {

TEST(FittedPicture, IsCentredAndOnlyEverShrunk) {
    const QRectF box(10, 10, 100, 50);
    EXPECT_EQ(FitPicture({20, 10}, box), QRectF(50, 30, 20, 10));
    // The scale is the smaller of 100/400 and 50/100, so the picture becomes 100 by 25 and its top
    // lies at 35 - 12.5 = 22.5.
    EXPECT_EQ(FitPicture({400, 100}, box), QRectF(10, 22.5, 100, 25));
    EXPECT_EQ(FitPicture({50, 100}, box), QRectF(47.5, 10, 25, 50));
}

TEST(PictureCellTest, ABadPictureShowsThePlaceholderNotThePictureBefore) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray png = richtext::encodePng(image);
    PictureCell cell("cell");
    cell.resize(40, 40);
    // No bytes, bytes that are no image, and a PNG cut off after its first 60 bytes. The good
    // picture is set again before each, so that a leftover would show as red.
    for (const QByteArray& bad : {QByteArray(), QByteArray("text"), png.left(60)}) {
        cell.setPicture(png);
        EXPECT_EQ(cell.grab().toImage().pixelColor(1, 1), Qt::red);
        cell.setPicture(bad);
        EXPECT_TRUE(cell.showsPlaceholder());
        EXPECT_NE(cell.grab().toImage().pixelColor(1, 1), Qt::red);
    }
}

TEST(PageListTest, ButtonsTurnPagesAndStopAtTheEnds) {
    PageList list;
    QList<int> chosen;
    QObject::connect(&list, &PageList::pageChosen, [&](int page) { chosen += page; });
    const auto click = [&](std::initializer_list<int> buttons) {
        for (const int button : buttons)
            test::child<tcButton>(list, indexedName("cmdPage", button)).click();
    };
    // Without pages none of the four buttons may report anything.
    click({0, 1, 2, 3});
    // 28 entries at 9 a page make 4 pages. From page 1 the clicks on first and previous are
    // ignored, next gives 2, last gives 4, last and next are then ignored, and previous gives 3.
    list.setPages({.pageSize = 9, .count = 28});
    click({0, 1, 2, 3, 3, 2, 1});
    EXPECT_EQ(chosen, (QList{2, 4, 3}));
    EXPECT_EQ(test::child<QComboBox>(list, "cmbNumPage").currentText(), "第3页");
}

TEST(HelpPanelTest, ShowsWhileTheMouseIsOnItsButton) {
    QWidget window;
    tcButton button("cmdHelp", "?", &window);
    HelpPanel panel("fraHelp", "小技巧", {{"输出：", "双击"}}, button, window);
    window.show();
    EXPECT_FALSE(panel.isVisible());
    // The events are sent by hand, so the test does not depend on where the real mouse is.
    QEnterEvent enter({}, {}, {});
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(panel.isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(panel.isVisible());
}

} // namespace
} // namespace velquin::widgets
