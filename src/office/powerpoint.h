#pragma once

// PowerPoint's objects, as far as Velquin uses them. Lengths are points.

#include "office/drawing.h"

#include <QRectF>

namespace velquin::ppt {

using office::Collection;
using office::Typed;

enum class SelectionType { None = 0, Slides = 1, Shapes = 2, Text = 3 };
enum class ViewType { Slide = 1, NotesPage = 3, SlideSorter = 7, Normal = 9, Thumbnails = 11 };
/// The panes of the normal view, by their numbers. Other views have only one.
enum class NormalPane { Thumbnails = 1, Slide = 2, Notes = 3 };
enum class WindowState { Normal = 1, Minimized = 2, Maximized = 3 };
enum class SlideLayout { Blank = 12 };
enum class AutoSize { None = 0, ShapeToFitText = 1 };
enum class TextStyleType { Default = 1 };
enum class Link { No, ToFile };

/// As a width or a height: what the picture or object has by itself.
constexpr double ownSize = -1;

class Font : public Typed<"Font"> {
public:
    using Typed::Typed;
    QString nameAscii() const { return get<QString>("NameAscii"); }
    void setNameAscii(const QString& name) const { put("NameAscii", name); }
    void setNameOther(const QString& name) const { put("NameOther", name); }
    void setNameFarEast(const QString& name) const { put("NameFarEast", name); }
    /// Negative if the text has several.
    double size() const { return get<double>("Size"); }
    void setSize(double size) const { put("Size", size); }
    void setSubscript(bool on) const { put("Subscript", on); }
    void setSuperscript(bool on) const { put("Superscript", on); }
    /// As a share of the size, from -1 to 1; below that if the text has several.
    double baselineOffset() const { return get<double>("BaselineOffset"); }
    void setBaselineOffset(double share) const { put("BaselineOffset", share); }
};

/// Characters are counted from 1, and paragraphs are parted by '\r'.
class TextRange : public Typed<"TextRange"> {
public:
    using Typed::Typed;
    /// In the whole text of the shape.
    int start() const { return get<int>("Start"); }
    int length() const { return get<int>("Length"); }
    /// Of the box around the text, on the slide.
    double boundLeft() const { return get<double>("BoundLeft"); }
    double boundTop() const { return get<double>("BoundTop"); }
    double boundWidth() const { return get<double>("BoundWidth"); }
    QString text() const { return get<QString>("Text"); }
    void setText(const QString& text) const { put("Text", text); }
    Font font() const { return get<Font>("Font"); }
    /// `start` counts from the beginning of this range.
    TextRange characters(int start, int length) const {
        return call<TextRange>("Characters", {start, length});
    }
    /// Returns the new text, which has the format of the character before it.
    TextRange insertAfter(const QString& text) const {
        return call<TextRange>("InsertAfter", {text});
    }
    /// Fails unless the pane that shows the text is the active one.
    void select() const { call("Select"); }
    void remove() const { call("Delete"); }
};

class TextFrame : public office::TextMargins {
public:
    using TextMargins::TextMargins;
    TextRange textRange() const { return get<TextRange>("TextRange"); }
    void setAutoSize(AutoSize mode) const { put("AutoSize", mode); }
    void setWordWrap(bool on) const { put("WordWrap", on); }
};

/// The control that plays a Flash movie.
class FlashPlayer : public Typed<"ShockwaveFlash"> {
public:
    using Typed::Typed;
    void setMovie(const QString& path) const { put("Movie", path); }
    void setEmbedMovie(bool embed) const { put("EmbedMovie", embed); }
};

class OleFormat : public Typed<"OLEFormat"> {
public:
    using Typed::Typed;
    void activate() const { call("Activate"); }
    FlashPlayer flashPlayer() const { return get<FlashPlayer>("Object"); }
};

/// The members that a shape and a range of shapes have alike. Selecting fails unless the slide pane
/// is the active one.
template <office::KindName Kind>
class OnSlide : public office::Drawn<Kind> {
public:
    using office::Drawn<Kind>::Drawn;

    /// For a range: whether every shape has one.
    bool hasTextFrame() const { return this->template get<int>("HasTextFrame") == -1; }
    TextFrame textFrame() const { return this->template get<TextFrame>("TextFrame"); }
    OleFormat oleFormat() const { return this->template get<OleFormat>("OLEFormat"); }
};

class Shape : public OnSlide<"Shape"> {
public:
    using OnSlide::OnSlide;
};

class ShapeRange : public office::Several<OnSlide<"ShapeRange">, Shape, ShapeRange> {
public:
    using Several::Several;
};

class Shapes : public Collection<"Shapes", Shape> {
public:
    using Collection::Collection;
    Shape addTextbox(const QRectF& box) const {
        return call<Shape>("AddTextbox", {office::TextOrientation::Horizontal, box.x(), box.y(),
                                          box.width(), box.height()});
    }
    /// At its own size. Linked or not, a copy is saved with the presentation.
    Shape addPicture(const QString& path, QPointF corner, Link link = Link::No) const {
        return call<Shape>("AddPicture", {path, link == Link::ToFile, true, corner.x(), corner.y(),
                                          ownSize, ownSize});
    }
    /// A new embedded object, at its own size.
    Shape addOleObject(const QString& className, QPointF corner) const {
        return call<Shape>("AddOLEObject", {corner.x(), corner.y(), ownSize, ownSize, className});
    }
    /// Returns just what was pasted, whatever is selected.
    ShapeRange paste() const { return call<ShapeRange>("Paste"); }
};

class SlideRange : public Typed<"SlideRange"> {
public:
    using Typed::Typed;
    Shapes shapes() const { return get<Shapes>("Shapes"); }
};

class Slides : public Typed<"Slides"> {
public:
    using Typed::Typed;
    void add(int index, SlideLayout layout) const { call("Add", {index, layout}); }
};

/// Always what is selected now. Each of the ranges fails if nothing of its kind is.
class Selection : public Typed<"Selection"> {
public:
    using Typed::Typed;
    SelectionType type() const { return get<SelectionType>("Type"); }
    /// The slide that is being worked on, even if nothing on it is selected.
    SlideRange slideRange() const { return get<SlideRange>("SlideRange"); }
    /// The selected shapes, or the one that holds the selected text.
    ShapeRange shapeRange() const { return get<ShapeRange>("ShapeRange"); }
    /// The selected text, or the whole text of the one selected shape.
    TextRange textRange() const { return get<TextRange>("TextRange"); }
    void unselect() const { call("Unselect"); }
};

class View : public Typed<"View"> {
public:
    using Typed::Typed;
    int zoom() const { return get<int>("Zoom"); }
    void setZoom(int percentage) const { put("Zoom", percentage); }
};

class Pane : public Typed<"Pane"> {
public:
    using Typed::Typed;
    ViewType viewType() const { return get<ViewType>("ViewType"); }
    bool active() const { return get<bool>("Active"); }
    void activate() const { call("Activate"); }
};

class Panes : public Typed<"Panes"> {
public:
    using Typed::Typed;
    Pane item(NormalPane pane) const { return call<Pane>("Item", {pane}); }
};

class DocumentWindow : public Typed<"DocumentWindow"> {
public:
    using Typed::Typed;
    void activate() const { call("Activate"); }
    Selection selection() const { return get<Selection>("Selection"); }
    View view() const { return get<View>("View"); }
    void setViewType(ViewType type) const { put("ViewType", type); }
    Pane activePane() const { return get<Pane>("ActivePane"); }
    Panes panes() const { return get<Panes>("Panes"); }
    /// Where a point of the slide is on the screen, in physical pixels.
    int pointsToScreenPixelsX(double x) const { return call<int>("PointsToScreenPixelsX", {x}); }
    int pointsToScreenPixelsY(double y) const { return call<int>("PointsToScreenPixelsY", {y}); }
};

class PageSetup : public Typed<"PageSetup"> {
public:
    using Typed::Typed;
    double slideWidth() const { return get<double>("SlideWidth"); }
};

class TextStyleLevel : public Typed<"TextStyleLevel"> {
public:
    using Typed::Typed;
    Font font() const { return get<Font>("Font"); }
};

class TextStyleLevels : public Typed<"TextStyleLevels"> {
public:
    using Typed::Typed;
    TextStyleLevel item(int level) const { return call<TextStyleLevel>("Item", {level}); }
};

class TextStyle : public Typed<"TextStyle"> {
public:
    using Typed::Typed;
    TextStyleLevels levels() const { return get<TextStyleLevels>("Levels"); }
};

class TextStyles : public Typed<"TextStyles"> {
public:
    using Typed::Typed;
    TextStyle item(TextStyleType type) const { return call<TextStyle>("Item", {type}); }
};

class Master : public Typed<"Master"> {
public:
    using Typed::Typed;
    TextStyles textStyles() const { return get<TextStyles>("TextStyles"); }
};

class Presentation : public Typed<"Presentation"> {
public:
    using Typed::Typed;
    Slides slides() const { return get<Slides>("Slides"); }
    PageSetup pageSetup() const { return get<PageSetup>("PageSetup"); }
    Master slideMaster() const { return get<Master>("SlideMaster"); }
    void setSnapToGrid(bool on) const { put("SnapToGrid", on); }
};

class Presentations : public Typed<"Presentations"> {
public:
    using Typed::Typed;
    /// With a window, and without slides.
    Presentation add() const { return call<Presentation>("Add", {true}); }
};

class Application : public Typed<"Application"> {
public:
    using Typed::Typed;
    QString name() const { return get<QString>("Name"); }
    Presentations presentations() const { return get<Presentations>("Presentations"); }
    Presentation activePresentation() const { return get<Presentation>("ActivePresentation"); }
    DocumentWindow activeWindow() const { return get<DocumentWindow>("ActiveWindow"); }

    void activate() const { call("Activate"); }
    /// PowerPoint cannot be hidden again.
    void show() const { put("Visible", true); }
    WindowState windowState() const { return get<WindowState>("WindowState"); }
    void setWindowState(WindowState state) const { put("WindowState", state); }
    double left() const { return get<double>("Left"); }
    double top() const { return get<double>("Top"); }
    double width() const { return get<double>("Width"); }
    double height() const { return get<double>("Height"); }
};

} // namespace velquin::ppt
