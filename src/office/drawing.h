/*
 * Gives typed access to the formatting and shape objects that both applications expose, by turning
 * each C++ call into one `get`, `put` or `call` on the handle beneath. A shape hands out its fill,
 * line and picture format as further handles, and those hand out colours, so a change made at the
 * end of such a chain lands in the document at once. `Drawn` and `Several` are templates because
 * Word and PowerPoint each supply their own shape classes. Setters are const because they alter
 * Office's object and not the handle. Failures come out as Error.
 */
#pragma once

// The drawing objects and constants that Word and PowerPoint have in common. Lengths are points.

#include "office/handle.h"

#include <QColor>

namespace velquin::office {

// An inch is 72 points and 2.54 cm, so this is about 28.35, and 2 cm come to about 56.7 points.
constexpr double pointsPerCentimetre = 72 / 2.54;

// Numbers that Office returns are cast to this unchecked, so `type()` can yield a value that has
// no name here. A switch over it needs a default.
enum class ShapeType {
    AutoShape = 1,
    Freeform = 5,
    Group = 6,
    EmbeddedObject = 7,
    Line = 9,
    LinkedPicture = 11,
    Control = 12,
    Picture = 13,
    TextBox = 17
};
enum class AutoShape { Rectangle = 1, Oval = 9 };
enum class TextOrientation { Horizontal = 1, Upward = 2 };
enum class Flip { Horizontal = 0, Vertical = 1 };
// The last two move a shape past the text layer, which only Word has.
enum class ZOrder {
    BringToFront = 0,
    SendToBack = 1,
    BringForward = 2,
    SendBackward = 3,
    BringInFrontOfText = 4,
    SendBehindText = 5,
};
enum class ScaleFrom { TopLeft = 0, Middle = 1, BottomRight = 2 };
enum class Dash { Solid = 1, SquareDot = 2, RoundDot = 3, Dash = 4, DashDot = 5 };
enum class LineStyle { Single = 1 };
enum class Arrowhead { None = 1, Triangle = 2, Open = 3, Stealth = 4 };
enum class ArrowheadLength { Short = 1, Medium = 2, Long = 3 };
enum class ArrowheadWidth { Narrow = 1, Medium = 2, Wide = 3 };
enum class Pattern { LargeGrid = 34 };
enum class Segment { Line = 0, Curve = 1 };
enum class Editing { Auto = 0, Corner = 1 };

/// Office's number for a colour.
inline int colorNumber(const QColor& color) {
    // Red goes in the lowest byte, the reverse of the usual 0xRRGGBB. Red 255, green 128, blue 0
    // gives 255 + 128 * 256 = 33023. Alpha is dropped.
    return color.red() | color.green() << 8 | color.blue() << 16;
}

// Undoes `colorNumber`: 33023 gives back 255, 128 and 0. Bits above the lowest 24 are masked off,
// and the result is opaque.
inline QColor colorOfNumber(int number) {
    return {number & 0xFF, number >> 8 & 0xFF, number >> 16 & 0xFF};
}

class ColorFormat : public Typed<"ColorFormat"> {
public:
    using Typed::Typed;
    QColor rgb() const { return colorOfNumber(get<int>("RGB")); }
    void setRgb(const QColor& color) const { put("RGB", colorNumber(color)); }
};

class FillFormat : public Typed<"FillFormat"> {
public:
    using Typed::Typed;
    void setVisible(bool visible) const { put("Visible", visible); }
    // From 0 for opaque to 1 for clear, not a percentage.
    void setTransparency(double share) const { put("Transparency", share); }
    ColorFormat foreColor() const { return get<ColorFormat>("ForeColor"); }
    ColorFormat backColor() const { return get<ColorFormat>("BackColor"); }
    void solid() const { call("Solid"); }
    void patterned(Pattern pattern) const { call("Patterned", {pattern}); }
};

class LineFormat : public Typed<"LineFormat"> {
public:
    using Typed::Typed;
    void setVisible(bool visible) const { put("Visible", visible); }
    void setWeight(double weight) const { put("Weight", weight); }
    void setDashStyle(Dash dash) const { put("DashStyle", dash); }
    void setStyle(LineStyle style) const { put("Style", style); }
    void setTransparency(double share) const { put("Transparency", share); }
    ColorFormat foreColor() const { return get<ColorFormat>("ForeColor"); }
    void setEndArrowheadStyle(Arrowhead style) const { put("EndArrowheadStyle", style); }
    void setEndArrowheadLength(ArrowheadLength size) const { put("EndArrowheadLength", size); }
    void setEndArrowheadWidth(ArrowheadWidth size) const { put("EndArrowheadWidth", size); }
};

class PictureFormat : public Typed<"PictureFormat"> {
public:
    using Typed::Typed;
    void setTransparentBackground(bool on) const { put("TransparentBackground", on); }
    void setTransparencyColor(const QColor& color) const {
        // Packed as for `ColorFormat`, but this property takes the number itself and has no colour
        // object between.
        put("TransparencyColor", colorNumber(color));
    }
    void setCropRight(double width) const { put("CropRight", width); }
};

/// The members that a text frame has in either application.
class TextMargins : public Typed<"TextFrame"> {
public:
    using Typed::Typed;
    void setMarginLeft(double margin) const { put("MarginLeft", margin); }
    void setMarginRight(double margin) const { put("MarginRight", margin); }
    void setMarginTop(double margin) const { put("MarginTop", margin); }
    void setMarginBottom(double margin) const { put("MarginBottom", margin); }
};

/// The members that a shape and a range of shapes have alike, in either application.
template <KindName Kind>
class Drawn : public Typed<Kind> {
public:
    using Typed<Kind>::Typed;

    // `template` is needed because the base depends on `Kind`; without it the `<` would be read as
    // a comparison.
    QString name() const { return this->template get<QString>("Name"); }
    void setName(const QString& name) const { this->put("Name", name); }
    ShapeType type() const { return this->template get<ShapeType>("Type"); }
    // In Word, a number below -999000 is an alignment code and not a distance, so `cornerFrom`
    // tests for that before measuring.
    double left() const { return this->template get<double>("Left"); }
    void setLeft(double left) const { this->put("Left", left); }
    double top() const { return this->template get<double>("Top"); }
    void setTop(double top) const { this->put("Top", top); }
    double width() const { return this->template get<double>("Width"); }
    void setWidth(double width) const { this->put("Width", width); }
    double height() const { return this->template get<double>("Height"); }
    void setHeight(double height) const { this->put("Height", height); }
    void setVisible(bool visible) const { this->put("Visible", visible); }
    // While this is on, setting the width changes the height too, and the other way round.
    void setLockAspectRatio(bool lock) const { this->put("LockAspectRatio", lock); }

    FillFormat fill() const { return this->template get<FillFormat>("Fill"); }
    LineFormat line() const { return this->template get<LineFormat>("Line"); }
    PictureFormat pictureFormat() const {
        return this->template get<PictureFormat>("PictureFormat");
    }

    /// Makes this the whole selection.
    void select() const { this->call("Select"); }
    // Not named after the member it calls, as `delete` is reserved in C++.
    void remove() const { this->call("Delete"); }
    void zOrder(ZOrder move) const { this->call("ZOrder", {move}); }
    void flip(Flip direction) const { this->call("Flip", {direction}); }
    // Adds to the present position, where `setLeft` replaces it.
    void incrementLeft(double distance) const { this->call("IncrementLeft", {distance}); }
    void incrementTop(double distance) const { this->call("IncrementTop", {distance}); }
    void incrementRotation(double degrees) const { this->call("IncrementRotation", {degrees}); }
    /// Scales the present width.
    void scaleWidth(double factor, ScaleFrom from = ScaleFrom::TopLeft) const {
        // `false` applies the factor to the size now and not the original one, so calls compound:
        // 200 points scaled by 0.5 become 100, and 50 if repeated.
        this->call("ScaleWidth", {factor, false, from});
    }
    /// Scales the present height.
    void scaleHeight(double factor, ScaleFrom from = ScaleFrom::TopLeft) const {
        this->call("ScaleHeight", {factor, false, from});
    }
};

/// The members that a range of shapes has beyond those of `Base`, in either application.
template <class Base, class Shape, class ShapeRange>
class Several : public Base {
public:
    using Base::Base;

    int count() const { return this->template get<int>("Count"); }
    // Counted from 1, so the last is `item(count())`.
    Shape item(int index) const { return this->template call<Shape>("Item", {index}); }
    Shape group() const { return this->template call<Shape>("Group"); }
    /// Returns the former members.
    ShapeRange ungroup() const { return this->template call<ShapeRange>("Ungroup"); }
};

} // namespace velquin::office
