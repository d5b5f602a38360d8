#include "inputbar/connector_drawing.h"

#include "richtext/failure.h"
#include "richtext/fonts.h"
#include "richtext/picture.h"
#include "richtext/units.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velquin::inputbar {
namespace {

using richtext::twipsPerPoint;

constexpr double pixelsPerTwip = 600 / richtext::pointsPerInch / twipsPerPoint;
constexpr double strokeWidth = 12;
constexpr double greatestWidth = 32767;
// Scripts are placed from the top of a character's cell. Some fonts have so much air in theirs that
// a subscript would not drop, so a cell counts only up to these shares of the font's size.
constexpr double greatestAscent = 0.9;
constexpr double greatestHeight = 1.1;

/// A font of which one pixel is one twip.
QFont inTwips(const richtext::Format& format) {
    QFont font = richtext::fontOf(format);
    font.setPixelSize(qRound(format.pointSize * twipsPerPoint));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QColor inkOf(const QColor& color) {
    return color.isValid() ? color : Qt::black;
}

} // namespace

QSizeF measureText(const QString& text, const richtext::Format& font) {
    const QFont measured = inTwips(font);
    const QFontMetricsF metrics(measured);
    return {metrics.horizontalAdvance(text),
            std::min(metrics.height(), greatestHeight * measured.pixelSize())};
}

QImage drawConnector(const Connector& connector, const DrawnMetrics& metrics) {
    const ConnectorLayout layout = layOutConnector(connector, metrics, measureText);
    if (layout.size.width() > greatestWidth)
        throw Failure("The reaction condition is too long to be drawn.");

    QImage image((layout.size * pixelsPerTwip).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(pixelsPerTwip, pixelsPerTwip);
    painter.setPen(QPen(inkOf(connector.lineColor), strokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(layout.strokes);
    for (const auto& [text, format, topLeft] : layout.texts) {
        const QFont font = inTwips(format);
        painter.setFont(font);
        painter.setPen(inkOf(format.color));
        const double ascent =
            std::min(QFontMetricsF(font).ascent(), greatestAscent * font.pixelSize());
        painter.drawText(topLeft + QPointF(0, ascent), text);
    }
    painter.end();
    richtext::setNaturalSize(image, layout.size / twipsPerPoint);
    return image;
}

} // namespace velquin::inputbar
