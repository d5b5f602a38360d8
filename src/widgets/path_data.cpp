/*
 * Turns outline text into a QPainterPath in one pass. The reader takes a command letter, or infers
 * one, fixes the origin its coordinates count from, and lets carryOut consume as many numbers as
 * that command needs. Numbers come off the front of one shrinking view, so the order of the reads
 * is the grammar. Arcs need geometry of their own, which addArc works out.
 */
#include "widgets/path_data.h"

#include <QLineF>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace velquin::widgets {
namespace {

// Appends an arc from the current position. Radii too short for the distance are enlarged evenly:
// from (0,0) to (10,0) with radii 4, half the squeezed chord is 1.25, so the arc gets radius 5
// around (5,0).
void addArc(QPainterPath& path, QPointF radii, bool large, bool clockwise, QPointF end) {
    // Worked out where the ellipse is a circle of radius 1.
    const auto squeezed = [radii](QPointF p) {
        return QPointF(p.x() / radii.x(), p.y() / radii.y());
    };
    const QLineF chord(squeezed(path.currentPosition()), squeezed(end));
    const double half = chord.length() / 2;
    const double radius = std::max(1.0, half);
    // By Pythagoras, the centre's distance from the chord's middle. The sign picks one of the two
    // possible centres; max() above keeps the root's argument from going negative.
    const double rise = std::sqrt(radius * radius - half * half) * (large == clockwise ? 1 : -1);
    const QLineF normal = chord.normalVector().unitVector();
    const QPointF centre = chord.center() + QPointF(normal.dx(), normal.dy()) * rise;

    const QLineF first(centre, chord.p1());
    const double turn = first.angleTo(QLineF(centre, chord.p2()));
    const QPointF middle(centre.x() * radii.x(), centre.y() * radii.y());
    // angleTo() gives a counterclockwise angle from 0 to 360, and arcTo() takes a negative sweep
    // as clockwise. A turn of 90 thus becomes -270 the other way round.
    path.arcTo(QRectF(middle - radii * radius, middle + radii * radius), first.angle(),
               clockwise ? turn - 360 : turn);
}

class PathReader {
public:
    explicit PathReader(std::string_view data) : data_(data), rest_(data) {}

    QPainterPath read() {
        char command = 0;
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = rest_.front();
                rest_.remove_prefix(1);
            }
            // Set once per command, so all points of a relative curve count from where the curve
            // starts.
            origin_ = std::islower(command) ? path_.currentPosition() : QPointF();
            carryOut(static_cast<char>(std::toupper(command)));
            command = implicitSuccessor(command);
        }
        return path_;
    }

private:
    /// What further numbers mean when no letter precedes them.
    static char implicitSuccessor(char command) {
        switch (command) {
        // "M 0 0 10 0 10 10" is a move and two lines.
        case 'M': return 'L';
        case 'm': return 'l';
        case 'Z':
        // A number straight after Z, or at the very start, has no command and fails in carryOut.
        case 'z': return 0;
        default: return command;
        }
    }

    void carryOut(char command) {
        const QPointF from = path_.currentPosition();
        switch (command) {
        case 'M': return path_.moveTo(point());
        case 'L': return path_.lineTo(point());
        // With the current position at (2,3), "H 5" leads to (5,3) and "h 5" to (7,3).
        case 'H': return path_.lineTo(origin_.x() + number(), from.y());
        case 'V': return path_.lineTo(from.x(), origin_.y() + number());
        case 'Z': return path_.closeSubpath();
        case 'Q': {
            // Read into a variable first, as C++ leaves the order in which arguments are evaluated
            // open.
            const QPointF control = point();
            return path_.quadTo(control, point());
        }
        case 'C': {
            const QPointF first = point();
            const QPointF second = point();
            return path_.cubicTo(first, second, point());
        }
        case 'A': {
            const QPointF radii = pair();
            if (number() != 0)
                fail();
            const QPointF flags = pair();
            return addArc(path_, radii, flags.x() != 0, flags.y() != 0, point());
        }
        case 'R': {
            const QPointF corner = point();
            // The size is a plain pair(), since the origin must not be added to it.
            return path_.addRect(QRectF(corner, corner + pair()));
        }
        case 'O':
        case 'E': {
            const QPointF centre = point();
            const double width = number();
            return path_.addEllipse(centre, width, command == 'O' ? width : number());
        }
        default: fail();
        }
    }

    /// Whether anything is left.
    bool skipSeparators() {
        // With only separators left the search gives npos, which min() cuts to the length.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,"), rest_.size()));
        return !rest_.empty();
    }

    double number() {
        skipSeparators();
        double value = 0;
        // Stops at the first character that cannot belong to the number, so "3-4" gives 3 and then
        // -4.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc())
            fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    QPointF pair() {
        const double x = number();
        return {x, number()};
    }

    QPointF point() { return origin_ + pair(); }

    [[noreturn]] void fail() const {
        throw std::invalid_argument("Malformed outline: " + std::string(data_));
    }

    std::string_view data_;
    std::string_view rest_;
    QPointF origin_;
    QPainterPath path_;
};

} // namespace

QPainterPath parsePath(std::string_view data) {
    return PathReader(data).read();
}

} // namespace velquin::widgets
