/*
 * Sets characters, pictures and whole lines as boxes: extents in points around a base line, with a
 * function that draws them. characterBox chooses the kind of box for one position, row and
 * combined nest boxes into larger ones, and drawing runs back down through the same nesting by way
 * of Box::drawAt. Measuring and drawing share one font at a fixed design size, so a box's width
 * agrees with its text at every zoom.
 */
#include "standin/word/box.h"

#include "richtext/fonts.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/inline_picture.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velquin::standin {
namespace {

/// Text is measured and drawn at this size and scaled, so that it is set alike at every zoom.
constexpr int designSize = 100;
// Shares of the font's size.
constexpr double fontAscent = 0.88;
constexpr double fontDescent = 0.2;
constexpr double scriptSize = 0.65;
constexpr double superscriptRise = 0.36;
constexpr double subscriptDrop = 0.14;
constexpr double underlineDrop = 0.07;
constexpr double underlineWeight = 0.05;

QFont designFont(const CharacterFormat& format) {
    QFont font(richtext::fontFamilies(format.fontName));
    font.setPixelSize(designSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setBold(format.bold);
    font.setItalic(format.italic);
    return font;
}

// The result is a share of the font's size, positive upwards. A rise given in the format wins over
// the one that the script implies.
double scriptRise(const CharacterFormat& format) {
    if (format.scriptRise != 0)
        return format.scriptRise;
    switch (format.script) {
    case richtext::Script::Superscript: return superscriptRise;
    case richtext::Script::Subscript: return -subscriptDrop;
    default: return 0;
    }
}

Box pictureBox(const InlinePicture& picture, int rise) {
    const QSizeF size = picture.size();
    // Y grows downwards, so a picture 30 high with a rise of 5 spans -35 to -5: ascent 35, descent
    // 0. With a rise of -5 it spans -25 to 5: ascent 25, descent 5.
    const QRectF place({0, -size.height() - rise}, size);
    return {
        size.width(), std::max(0.0, -place.top()), std::max(0.0, place.bottom()),
        [place, image = picture.image()](QPainter& painter) { paintImage(painter, place, image); }};
}

} // namespace

// Painting alone would skip pixels of a much larger image, and thin lines with them.
void paintImage(QPainter& painter, const QRectF& place, const QImage& image) {
    // Measuring the mapped edges gives the size in device pixels even when the painter is rotated.
    const QTransform toDevice = painter.deviceTransform();
    const QSize pixels = QSizeF(toDevice.map(QLineF(place.topLeft(), place.topRight())).length(),
                                toDevice.map(QLineF(place.topLeft(), place.bottomLeft())).length())
                             .toSize();
    // An image 800 pixels wide shown on 200 is smoothly scaled to 200 first. An empty target is
    // left to drawImage.
    const bool shrinks = !pixels.isEmpty() && pixels.width() < image.width();
    painter.drawImage(
        place,
        shrinks ? image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image);
}

// The draw functions may move and scale the painter without undoing it, so they must be called
// through here. A box without one, such as a control character's, takes up room but draws nothing.
void Box::drawAt(QPainter& painter, QPointF origin) const {
    if (!draw)
        return;
    painter.save();
    painter.translate(origin);
    draw(painter);
    painter.restore();
}

Box combined(std::vector<PlacedBox> parts) {
    Box all;
    for (const auto& [box, origin] : parts) {
        all.width = std::max(all.width, origin.x() + box.width);
        // A part with ascent 10 placed at y = -4 reaches 14 above the common base line; at y = 4
        // it reaches 6. The extents start at 0, so a part's negative descent has no effect here.
        all.ascent = std::max(all.ascent, box.ascent - origin.y());
        all.descent = std::max(all.descent, box.descent + origin.y());
    }
    // Copying a std::function copies what it captured; the shared pointer keeps that cheap for
    // deeply nested boxes. The parts are moved away here, so the extents had to be taken before.
    all.draw = [shared = std::make_shared<decltype(parts)>(std::move(parts))](QPainter& painter) {
        for (const auto& [box, origin] : *shared)
            box.drawAt(painter, origin);
    };
    return all;
}

Box row(std::vector<Box> boxes) {
    std::vector<PlacedBox> parts;
    double left = 0;
    for (Box& box : boxes) {
        // Widths of 5, 7 and 3 give the origins 0, 5 and 12. The width is read before the box is
        // moved from.
        const double origin = std::exchange(left, left + box.width);
        parts.push_back({std::move(box), {origin, 0}});
    }
    return combined(std::move(parts));
}

Box textBox(const QString& text, const CharacterFormat& format) {
    const QFont font = designFont(format);
    const double size = format.pointSize;
    const double shownSize = size * (format.script == richtext::Script::Normal ? 1 : scriptSize);
    const double scale = shownSize / designSize;
    const double rise = format.position + size * scriptRise(format);
    // The spacing is added after scaling, so it is in points like the width.
    const double width = QFontMetricsF(font).horizontalAdvance(text) * scale + format.spacing;
    const QColor color = format.color.isValid() ? format.color : Qt::black;
    // A 12 point superscript is shown at 7.8 and raised by 4.32: its ascent is max(11.184, 10.56)
    // and its descent 1.56 - 4.32 = -2.76. The second term keeps a subscript's line as high as
    // normal text.
    return {width, std::max(shownSize * fontAscent + rise, size * fontAscent + format.position),
            shownSize * fontDescent - rise, [=, underline = format.underline](QPainter& painter) {
                painter.translate(0, -rise);
                // Drawn before the scaling, so in points, and over the full width with its
                // spacing, so that the lines of neighbours join.
                if (underline)
                    painter.fillRect(QRectF(0, size * underlineDrop, width, size * underlineWeight),
                                     color);
                painter.scale(scale, scale);
                painter.setFont(font);
                painter.setPen(color);
                painter.drawText(QPointF(), text);
            }};
}

Box characterBox(const Fragment& text, int position) {
    const Character& character = text[position];
    if (const auto picture = character.attached<InlinePicture>())
        return pictureBox(*picture, character.format.position);
    if (character.code == mark::anchor)
        return anchorBox(character);
    if (QChar::isLowSurrogate(character.code))
        return {};
    // Control characters have no width but the height of a blank, so a line with nothing else in
    // it still has a height.
    if (character.code < u' ') {
        const Box blank = textBox(" ", character.format);
        return {0, blank.ascent, blank.descent};
    }
    // The first half of a surrogate pair draws both; the second was given an empty box above, so
    // the pair is not counted twice.
    const int length = QChar::isHighSurrogate(character.code) ? 2 : 1;
    return textBox(rawText(text.mid(position, length)), character.format);
}

Box rowOf(const Fragment& text) {
    std::vector<Box> boxes;
    boxes.reserve(text.size());
    for (int position = 0; position < text.size(); ++position)
        boxes.push_back(characterBox(text, position));
    return row(std::move(boxes));
}

Box twoLinesBox(Fragment text) {
    const double size = text.first().format.pointSize;
    for (Character& character : text)
        character.format.pointSize /= 2;
    // A blank in the very middle is where the line breaks, and is not shown.
    const qsizetype half = text.size() / 2;
    const bool breaksAtBlank = text.size() % 2 == 1 && text[half].code == u' ';
    // The first line gets the longer part: 5 characters split into 3 and 2, but 2 and 2 if the
    // third is a blank. The text must not be empty, as its first character gives the size.
    const qsizetype second = text.size() - half;
    const auto line = [&](Fragment characters) {
        std::vector<Box> boxes;
        for (int position = 0; position < characters.size(); ++position) {
            boxes.push_back(characterBox(characters, position));
            // In Chinese fonts a blank is as wide as a digit, which is what aligns the two lines.
            if (characters[position].code == u' ')
                boxes.back().width = textBox("0", characters[position].format).width;
        }
        return row(std::move(boxes));
    };
    // The base lines lie half the full size apart, which is the size of the halved text: at 12
    // points they are at -5.04 and 0.96.
    return combined({{line(text.first(breaksAtBlank ? half : second)), {0, -size * 0.42}},
                     {line(text.mid(second)), {0, size * 0.08}}});
}

} // namespace velquin::standin
