#pragma once

#include "richtext/units.h"

#include <QPoint>
#include <QSize>

// Windows are laid out in logical pixels, which the desktop's scaling turns into physical ones.
// Office gives lengths in points and places on the screen in physical pixels.

namespace velquin::widgets {

inline constexpr int twipsPerPixel = 15; ///< Of a logical pixel.
using richtext::twipsPerPoint;

constexpr int twipsToPixels(double twips) {
    return qRound(twips / twipsPerPixel);
}
constexpr QSize twipsToPixels(QSize twips) {
    return {twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * twipsPerPixel;
}
constexpr double pixelsToPoints(double pixels) {
    return pixels / richtext::pixelsPerPoint;
}

/// A place on the desktop as Office sees it.
struct PhysicalPoint {
    QPoint pixels;
    double scale = 1; ///< Physical pixels to a logical one, on the screen that holds the place.
};

/// A screen's corner has the same coordinates in both systems; only the way from there is scaled.
PhysicalPoint toPhysical(QPointF position, QPoint screenCorner, double scale);
/// The same for a global position of Qt's, such as the cursor's, on whichever screen it is.
PhysicalPoint toPhysical(QPointF position);

} // namespace velquin::widgets
