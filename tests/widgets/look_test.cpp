#include "widgets/look.h"

#include <QImage>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace velquin::widgets {
namespace {

/// Whether a pixel darker than the window and the paper lies on the straight line between the two.
bool crossesLine(const QImage& image, QPoint from, const QPoint& to) {
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    for (;; from += step) {
        if (qGray(image.pixel(from)) < qGray(colors::window.rgb()) - 20)
            return true;
        if (from == to)
            return false;
    }
}

// At 125, 150 and 175 % a frame's line falls between whole pixels, and the box's inside paints
// over what lies under it. Each side must still show, wherever the box stands.
TEST(Look, KeepsTheFourSidesOfAFrameAtAnyScaling) {
    applyLook();
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        for (const QRect place :
             {QRect(10, 10, 60, 30), QRect(11, 11, 61, 31), QRect(13, 12, 57, 33)}) {
            SCOPED_TRACE(testing::Message()
                         << scale * 100 << " %, at " << place.x() << ", " << place.y());
            QWidget window;
            window.resize(100, 60);
            QTextEdit box(&window);
            box.setGeometry(place);
            QImage image(window.size() * scale, QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            window.render(&image);

            const auto across = [&](QPointF from, QPointF to) {
                return crossesLine(image, (from * scale).toPoint(), (to * scale).toPoint());
            };
            const QPointF middle = QRectF(place).center();
            EXPECT_TRUE(across({place.left() - 1.0, middle.y()}, {place.left() + 2.0, middle.y()}));
            EXPECT_TRUE(
                across({place.right() - 1.0, middle.y()}, {place.right() + 1.9, middle.y()}));
            EXPECT_TRUE(across({middle.x(), place.top() - 1.0}, {middle.x(), place.top() + 2.0}));
            EXPECT_TRUE(
                across({middle.x(), place.bottom() - 1.0}, {middle.x(), place.bottom() + 1.9}));
        }
    }
}

} // namespace
} // namespace velquin::widgets
