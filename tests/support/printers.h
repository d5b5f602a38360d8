#pragma once

// Lets GoogleTest show Qt's values in a failure.

#include <QDebug>
#include <QRectF>
#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

template <class Geometry>
requires std::is_same_v<Geometry, QPoint> || std::is_same_v<Geometry, QPointF> ||
    std::is_same_v<Geometry, QSize> || std::is_same_v<Geometry, QSizeF> ||
    std::is_same_v<Geometry, QRect> || std::is_same_v<Geometry, QRectF>
        std::ostream& operator<<(std::ostream& out, const Geometry& geometry) {
    return out << QDebug::toString(geometry).toStdString();
}

QT_END_NAMESPACE
