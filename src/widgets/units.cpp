/*
 * Converts Qt's logical desktop positions to physical pixels.
 */
#include "widgets/units.h"

#include <QGuiApplication>
#include <QScreen>

namespace velquin::widgets {

PhysicalPoint toPhysical(QPointF position, QPoint screenCorner, double scale) {
    // With the corner at (1920,0) and scale 1.5, (2020,100) becomes (2070,150).
    return {screenCorner + ((position - screenCorner) * scale).toPoint(), scale};
}

PhysicalPoint toPhysical(QPointF position) {
    const QScreen* screen = QGuiApplication::screenAt(position.toPoint());
    // The position may lie on no screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return toPhysical(position, screen->geometry().topLeft(), screen->devicePixelRatio());
}

} // namespace velquin::widgets
