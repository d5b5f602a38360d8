#include "widgets/icon.h"

#include "widgets/path_data.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>

namespace velquin::widgets {
namespace {

constexpr double gridSize = 24;

QColor greyedOut(const QColor& color) {
    const int grey = 165 + qGray(color.rgb()) / 3;
    return {grey, grey, grey, color.alpha()};
}

class DrawingEngine final : public QIconEngine {
public:
    explicit DrawingEngine(Drawing drawing) : drawing_(std::move(drawing)) {}

    QIconEngine* clone() const override { return new DrawingEngine(drawing_); }

    /// For the desktop, which wants a window's icon as ready pictures.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}};
    }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State) override {
        const double scale = std::min(area.width(), area.height()) / gridSize;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(QRectF(area).center());
        painter->scale(scale, scale);
        painter->translate(-gridSize / 2, -gridSize / 2);
        paintDrawing(*painter, drawing_, mode);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        if (!picture.isNull()) {
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            paint(&painter, picture.rect(), mode, state);
        }
        return picture;
    }

private:
    Drawing drawing_;
};

} // namespace

Mark line(std::string_view outline, const QColor& color, double width) {
    return {.path = parsePath(outline), .stroke = color, .strokeWidth = width};
}

Mark dashed(std::string_view outline, const QColor& color) {
    return {parsePath(outline), {}, color, 1.2, Qt::DotLine};
}

Mark solid(std::string_view outline, const QColor& color) {
    return {parsePath(outline), color};
}

Mark shape(std::string_view outline, const QColor& fill, const QColor& stroke) {
    return {parsePath(outline), fill, stroke, iconStroke};
}

Mark glyph(const QString& text, double x, double y, double size, const QColor& color,
           GlyphStyle style) {
    // Outlines are taken from a large font, in which hinting does not bend them.
    constexpr int outlineSize = 96;
    QFont font = style == GlyphStyle::Italic ? QFont("Times New Roman") : QGuiApplication::font();
    font.setPixelSize(outlineSize);
    font.setBold(style == GlyphStyle::Bold);
    font.setItalic(style == GlyphStyle::Italic);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, font, text);
    path = QTransform::fromScale(size / outlineSize, size / outlineSize).map(path);
    path.translate(QPointF(x, y) - path.boundingRect().center());
    // A hairline around the letters gives them the weight of the strokes beside them.
    return {path, color, color, 0.3};
}

void paintDrawing(QPainter& painter, const Drawing& drawing, QIcon::Mode mode) {
    const auto brush = [mode](const QColor& color) {
        if (!color.isValid())
            return QBrush();
        return QBrush(mode == QIcon::Disabled ? greyedOut(color) : color);
    };
    for (const Mark& mark : drawing) {
        painter.fillPath(mark.path, brush(mark.fill));
        if (mark.stroke.isValid())
            painter.strokePath(mark.path, QPen(brush(mark.stroke), mark.strokeWidth,
                                               mark.strokeStyle, Qt::RoundCap, Qt::RoundJoin));
    }
}

QIcon makeIcon(Drawing drawing) {
    return QIcon(new DrawingEngine(std::move(drawing)));
}

} // namespace velquin::widgets
