#pragma once

// The shapes of both applications. Lengths are points, and angles degrees, clockwise.

#include "standin/drawing/path.h"
#include "standin/word/inline_picture.h"
#include "standin/word/story.h"

#include <QLineF>
#include <QMarginsF>
#include <QTransform>

#include <optional>

namespace velquin::standin {

/// The unit in which files measure shapes.
constexpr double emuPerPoint = 12700;

struct Fill {
    bool visible = true;
    QColor color = Qt::white;
    QColor backColor = Qt::white; ///< Between the lines of the grid.
    double transparency = 0;
    bool isGrid = false;

    bool operator==(const Fill&) const = default;
};

struct Stroke {
    bool visible = true;
    QColor color = Qt::black;
    double transparency = 0;
    double weight = 0.75;
    office::Dash dash = office::Dash::Solid;
    office::Arrowhead arrowhead = office::Arrowhead::None; ///< At the end.
    office::ArrowheadLength arrowheadLength = office::ArrowheadLength::Medium;
    office::ArrowheadWidth arrowheadWidth = office::ArrowheadWidth::Medium;

    bool operator==(const Stroke&) const = default;
};

struct TextFrame {
    std::shared_ptr<Story> story; ///< Null in a shape without text.
    QMarginsF margins{7.2, 3.6, 7.2, 3.6};
    office::TextOrientation orientation = office::TextOrientation::Horizontal;
    bool wraps = true;
    bool clips = true;       ///< Word hides what does not fit; PowerPoint lets it run over.
    bool sizesShape = false; ///< The shape grows and shrinks with the text.
};

struct ShapePicture {
    InlinePicture source; ///< Its scale is not used: the picture fills the shape.
    QColor transparentColor = Qt::white;
    bool hasTransparentColor = false;
    QString linkedFile;

    /// With what shows through made transparent.
    QImage image() const;
};

/// An embedded object or control, of which only the description is kept.
struct OleObject {
    QString className;
    QString movie; ///< The file that a player shows.
    bool embedsMovie = false;
    bool wasActivated = false;
};

/// How a shape stands to the text of a document. It means nothing on a slide or in a group.
struct Anchoring {
    word::RelativeTo horizontal = word::RelativeTo::Text;
    word::RelativeTo vertical = word::RelativeTo::Text;
    word::Wrap wrap = word::Wrap::None;
    bool behindText = false;
    bool allowOverlap = true;
    bool locked = false;
    bool layoutInCell = true;
    int level = 0; ///< A shape lies over those of lower levels.

    bool operator==(const Anchoring&) const = default;
};

struct Shape;
using ShapePtr = std::shared_ptr<Shape>;
using ShapeList = std::vector<ShapePtr>;

/// A shape is laid out in its `box`, then flipped, then turned about the middle of the box. Its
/// path and its members are measured like the box itself, before that flipping and turning.
struct Shape : Attachment {
    office::ShapeType type = office::ShapeType::AutoShape;
    office::AutoShape form = office::AutoShape::Rectangle;
    int id = 0;        ///< 0 until a document or slide has taken the shape in.
    QString givenName; ///< Empty if it goes by its kind and number.
    QRectF box;        ///< Changed through `setBox`.
    double rotation = 0;
    bool flippedHorizontally = false;
    bool flippedVertically = false;
    bool visible = true;
    bool locksAspectRatio = false;
    Fill fill;
    Stroke stroke;
    Path path;
    TextFrame text;
    std::optional<ShapePicture> picture;
    std::optional<OleObject> object;
    ShapeList members; ///< Back to front.
    Anchoring anchoring;

    std::shared_ptr<Attachment> clone() const override { return copy(); }
    /// Shares nothing with this shape, and has no number yet.
    ShapePtr copy() const;

    QString name() const;
    /// The flipping and turning.
    QTransform transform() const;
    /// The upright rectangle around the turned box.
    QRectF bounds() const { return transform().mapRect(box); }
    /// Whether it is turned so far that its width is rather a height.
    bool liesOnItsSide() const;

    /// Stretches the path and the members along.
    void setBox(const QRectF& target);
    void moveBy(QPointF distance) { setBox(box.translated(distance)); }
    void rotateBy(double angle);
    /// Mirrors what is seen.
    void flip(office::Flip direction);
    /// Makes the box that of the path or the members, after these have changed.
    void fitBox();
    /// Takes a group apart, leaving each member as it is seen.
    ShapeList releaseMembers();
};

ShapePtr makeLine(const QLineF& line);
ShapePtr makeAutoShape(office::AutoShape form, const QRectF& box);
ShapePtr makeFreeform(Path path);
ShapePtr makeTextBox(const QRectF& box, office::TextOrientation orientation);
ShapePtr makePicture(const InlinePicture& picture, QPointF corner);
ShapePtr makeGroup(ShapeList members);

/// The upright rectangle around all of the shapes.
QRectF boundsOf(const ShapeList& shapes);
/// Visits the shape and, in a group, all that it holds at any depth.
void forEachWithin(Shape& shape, const std::function<void(Shape&)>& visit);

} // namespace velquin::standin
