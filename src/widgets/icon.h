#pragma once

#include "widgets/look.h"

#include <QIcon>
#include <QPainterPath>

#include <string_view>
#include <vector>

// Icons are drawings on a grid of 24 × 24 units, written as data and painted at whatever size is
// needed. Outlines are in the notation of path_data.h:
//
//     makeIcon({shape("R3 5 18 14", colors::paleBlue), line("M6 16 l4-5 3 3"), glyph("x", 17, 10)})

namespace velquin::widgets {

/// One figure of a drawing. An invalid colour is not painted.
struct Mark {
    QPainterPath path;
    QColor fill;
    QColor stroke;
    double strokeWidth = 0;
    Qt::PenStyle strokeStyle = Qt::SolidLine;
};

/// Marks from the back to the front.
using Drawing = std::vector<Mark>;

inline constexpr double iconStroke = 1.5;

Mark line(std::string_view outline, const QColor& color = colors::ink, double width = iconStroke);
Mark dashed(std::string_view outline, const QColor& color = colors::muted);
/// An area without an outline.
Mark solid(std::string_view outline, const QColor& color = colors::ink);
/// An area with an outline.
Mark shape(std::string_view outline, const QColor& fill = colors::paper,
           const QColor& stroke = colors::ink);

enum class GlyphStyle { Plain, Bold, Italic };

/// A short text whose ink is centred on (x, y); `size` is the font's, in units.
Mark glyph(const QString& text, double x = 12, double y = 12, double size = 14,
           const QColor& color = colors::ink, GlyphStyle style = GlyphStyle::Plain);

/// In the drawing's own units.
void paintDrawing(QPainter& painter, const Drawing& drawing, QIcon::Mode mode = QIcon::Normal);
QIcon makeIcon(Drawing drawing);

} // namespace velquin::widgets
