/*
 * Spells strings, geometry, formats and rich text for failure messages. The functions are found
 * through the namespace of their argument, so each must stand in that of the type it prints.
 */
#pragma once

// Lets GoogleTest show Qt's values and rich text in a failure.

#include "richtext/notation.h"

#include <QDebug>
#include <QRectF>
#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The constraint keeps this operator to six geometry types; without it, the template would offer
// itself for other types streamed here too. The rich text printer below also uses it for the size
// of a picture.
template <class Geometry>
requires std::is_same_v<Geometry, QPoint> || std::is_same_v<Geometry, QPointF> ||
    std::is_same_v<Geometry, QSize> || std::is_same_v<Geometry, QSizeF> ||
    std::is_same_v<Geometry, QRect> || std::is_same_v<Geometry, QRectF>
        std::ostream& operator<<(std::ostream& out, const Geometry& geometry) {
    return out << QDebug::toString(geometry).toStdString();
}

QT_END_NAMESPACE

namespace velquin::richtext {

inline void PrintTo(const Format& format, std::ostream* out) {
    *out << format.fontName.toStdString() << ' ' << format.pointSize
         << (format.script == Script::Superscript ? " superscript" : "")
         << (format.script == Script::Subscript ? " subscript" : "") << (format.bold ? " bold" : "")
         << (format.italic ? " italic" : "") << (format.underline ? " underlined" : "")
         << (format.color.isValid() ? ' ' + format.color.name().toStdString() : "");
}

/// The notation, then what it cannot show.
inline void PrintTo(const RichText& text, std::ostream* out) {
    PrintTo(toNotation(text), out);
    // A run is spelled out only if its format differs from the default in more than the script,
    // which the notation already shows. To ignore the script, the default it is compared with
    // takes over the run's own: a plain subscript adds nothing, a bold one does.
    for (const Run& run : text.runs()) {
        if (run.picture) {
            *out << " [picture of " << run.picture->size << ']';
        } else if (run.format != Format{.script = run.format.script}) {
            *out << " [" << run.text.toStdString() << ": ";
            PrintTo(run.format, out);
            *out << ']';
        }
    }
}

} // namespace velquin::richtext
