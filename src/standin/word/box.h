#pragma once

#include "standin/word/fragment.h"

#include <functional>

class QImage;
class QPainter;
class QRectF;

namespace velquin::standin {

/// Something that has been set: its extent in points around the base line, and how to draw it with
/// the origin at the left end of that line.
struct Box {
    double width = 0;
    double ascent = 0;
    double descent = 0;
    std::function<void(QPainter&)> draw;

    double height() const { return ascent + descent; }
    void drawAt(QPainter& painter, QPointF origin) const;
};

/// A box, and where its origin lies in a larger one. Y grows downwards.
struct PlacedBox {
    Box box;
    QPointF origin;
};

void paintImage(QPainter& painter, const QRectF& place, const QImage& image);

/// The box around all of the parts.
Box combined(std::vector<PlacedBox> parts);
/// The boxes side by side on one base line.
Box row(std::vector<Box> boxes);
/// Text with the full height of its font.
Box textBox(const QString& text, const CharacterFormat& format);
/// The character or picture at a position; the second half of a surrogate pair is empty.
Box characterBox(const Fragment& text, int position);
Box rowOf(const Fragment& text);
/// The text at half its size, broken in the middle.
Box twoLinesBox(Fragment text);

} // namespace velquin::standin
