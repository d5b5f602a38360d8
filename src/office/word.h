#pragma once

// Word's objects, as far as Velquin uses them. Lengths are points.

#include "office/drawing.h"
#include "office/word_page.h"

#include <QLineF>
#include <QRect>
#include <QStringList>

#include <optional>
#include <variant>

namespace velquin::word {

using office::Collection;
using office::Typed;

enum class Unit { Character = 1, Line = 5, Story = 6 };
enum class Movement { Move = 0, Extend = 1 };
enum class Collapse { End = 0, Start = 1 };
/// Which text a range is in: the body, or another such as a header, a note or a text box's.
enum class StoryType { MainText = 1 };
enum class SelectionType { None = 0, InsertionPoint = 1, Normal = 2, InlineShape = 7, Shape = 8 };
enum class Information {
    HorizontalPositionOnPage = 5,
    VerticalPositionOnPage = 6,
    FrameIsSelected = 11,
    InFootnoteOrEndnotePane = 25,
    InCommentPane = 26,
};
enum class Underline { None = 0, Single = 1 };
enum class Alignment { Left = 0, Center = 1, Right = 2, Justify = 3 };
enum class LineSpacing { Single = 0, Exactly = 4 };
enum class TwoLinesInOne { None = 0, NoBrackets = 1 };
enum class FieldType { Empty = -1 };
/// What a shape's left or top is measured from. `Text` is the column, or the paragraph.
enum class RelativeTo { Margin = 0, Page = 1, Text = 2 };
enum class Wrap { Square = 0, Tight = 1, Through = 2, None = 3, TopAndBottom = 4, Inline = 7 };
enum class WindowState { Normal = 0, Maximized = 1, Minimized = 2 };
enum class SaveChanges { No = 0 };
enum class AlertLevel { None = 0 };
enum class Revert { No, Yes };
enum class SaveFormat { Template = 1, RichText = 6 };
enum class PasteAs { MetafilePicture = 3 };
enum class Placement { InLine = 0 };
enum class Toggle { ToOpposite = 9999998 };
enum class FindWrap { Stop = 0, Continue = 1 };
enum class Replace { None = 0, All = 2 };
enum class ViewType { Normal = 1, Outline = 2, PrintLayout = 3 };
enum class SpecialPane { None = 0, Comments = 15 };
enum class SeekView { MainDocument = 0, CurrentPageHeader = 9, CurrentPageFooter = 10 };

class Application;
class Range;
class Shape;
class ShapeRange;

class Font : public Typed<"Font"> {
public:
    using Typed::Typed;
    void setName(const QString& name) const { put("Name", name); }
    double size() const { return get<double>("Size"); }
    void setSize(double size) const { put("Size", size); }
    void setBold(bool bold) const { put("Bold", bold); }
    void setItalic(bool italic) const { put("Italic", italic); }
    void setUnderline(Underline underline) const { put("Underline", underline); }
    void setSubscript(bool on) const { put("Subscript", on); }
    void setSuperscript(bool on) const { put("Superscript", on); }
    void toggleSubscript() const { put("Subscript", Toggle::ToOpposite); }
    void toggleSuperscript() const { put("Superscript", Toggle::ToOpposite); }
    /// To the next of Word's sizes.
    void grow() const { call("Grow"); }
    void shrink() const { call("Shrink"); }
    /// Above the base line.
    int position() const { return get<int>("Position"); }
    void setPosition(int position) const { put("Position", position); }
    void setSpacing(double spacing) const { put("Spacing", spacing); }
};

class ParagraphFormat : public Typed<"ParagraphFormat"> {
public:
    using Typed::Typed;
    void setAlignment(Alignment alignment) const { put("Alignment", alignment); }
    void setLineSpacingRule(LineSpacing rule) const { put("LineSpacingRule", rule); }
    void setLineSpacing(double spacing) const { put("LineSpacing", spacing); }
    Shading shading() const { return get<Shading>("Shading"); }
    Borders borders() const { return get<Borders>("Borders"); }
};

class InlineShape : public Typed<"InlineShape"> {
public:
    using Typed::Typed;
    double width() const { return get<double>("Width"); }
    void setWidth(double width) const { put("Width", width); }
    double height() const { return get<double>("Height"); }
    void setHeight(double height) const { put("Height", height); }
    office::PictureFormat pictureFormat() const {
        return get<office::PictureFormat>("PictureFormat");
    }
    Shape convertToShape() const;
    void remove() const { call("Delete"); }
};

class InlineShapes : public Collection<"InlineShapes", InlineShape> {
public:
    using Collection::Collection;
    /// Embeds a copy of the file.
    InlineShape addPicture(const QString& path) const {
        return call<InlineShape>("AddPicture", {path},
                                 {{"LinkToFile", false}, {"SaveWithDocument", true}});
    }
    /// The same, in place of a range that need not be the selection.
    InlineShape addPicture(const QString& path, const Range& place) const;
    void addOleObject(const QString& className) const {
        call("AddOLEObject", {className}, {{"LinkToFile", false}, {"DisplayAsIcon", false}});
    }
};

class Field : public Typed<"Field"> {
public:
    using Typed::Typed;
    Range code() const;
    void setShowCodes(bool on) const { put("ShowCodes", on); }
    void update() const { call("Update"); }
};

class Fields : public Typed<"Fields"> {
public:
    using Typed::Typed;
    /// A field in place of the range, with this code between a blank on each side. It shows its
    /// result.
    Field add(const Range& range, const QString& code) const;
    void toggleShowCodes() const { call("ToggleShowCodes"); }
    void update() const { call("Update"); }
    void unlink() const { call("Unlink"); }
};

class Replacement : public Typed<"Replacement"> {
public:
    using Typed::Typed;
    void setText(const QString& text) const { put("Text", text); }
};

class Find : public Typed<"Find"> {
public:
    using Typed::Typed;
    /// Sets up a plain forward search. It sets every option, since Word keeps those of the user's
    /// last search.
    void prepare(const QString& text, FindWrap wrap) const;
    Replacement replacement() const { return get<Replacement>("Replacement"); }
    /// Unless it is replaced, a match becomes the range that is searched.
    bool execute(Replace replace = Replace::None) const {
        return call<bool>("Execute", {}, {{"Replace", replace}});
    }
};

class Paragraph : public Typed<"Paragraph"> {
public:
    using Typed::Typed;
    Range range() const;
};

class Paragraphs : public Collection<"Paragraphs", Paragraph> {
public:
    using Collection::Collection;
};

/// The members that a range and the selection have alike.
template <office::KindName Kind>
class Stretch : public Typed<Kind> {
public:
    using Typed<Kind>::Typed;

    int start() const { return this->template get<int>("Start"); }
    int end() const { return this->template get<int>("End"); }
    int storyLength() const { return this->template get<int>("StoryLength"); }
    StoryType storyType() const { return this->template get<StoryType>("StoryType"); }
    void setRange(int start, int end) const { this->call("SetRange", {start, end}); }
    void collapse(Collapse to = Collapse::Start) const { this->call("Collapse", {to}); }
    double information(Information what) const {
        return this->template get<double>("Information", {what});
    }
    void wholeStory() const { this->call("WholeStory"); }
    QString text() const { return this->template get<QString>("Text"); }
    void setText(const QString& text) const { this->put("Text", text); }
    // Either grows the range by the text.
    void insertBefore(const QString& text) const { this->call("InsertBefore", {text}); }
    void insertAfter(const QString& text) const { this->call("InsertAfter", {text}); }
    /// Whatever the user's options say, Word asks nothing about converting the file.
    void insertFile(const QString& path) const {
        this->call("InsertFile", {path}, {{"ConfirmConversions", false}});
    }
    void remove() const { this->call("Delete"); }
    void copy() const { this->call("Copy"); }
    void cut() const { this->call("Cut"); }
    void paste() const { this->call("Paste"); }

    Font font() const { return this->template get<Font>("Font"); }
    ParagraphFormat paragraphFormat() const {
        return this->template get<ParagraphFormat>("ParagraphFormat");
    }
    Find find() const { return this->template get<Find>("Find"); }
    Paragraphs paragraphs() const { return this->template get<Paragraphs>("Paragraphs"); }
    Fields fields() const { return this->template get<Fields>("Fields"); }
    InlineShapes inlineShapes() const { return this->template get<InlineShapes>("InlineShapes"); }
};

class Range : public Stretch<"Range"> {
public:
    using Stretch::Stretch;
    void select() const { call("Select"); }
    /// The text with its formats, to be copied elsewhere.
    Range formattedText() const { return get<Range>("FormattedText"); }
    /// Replaces the range by a copy of that text.
    void setFormattedText(const Range& text) const { put("FormattedText", text); }
    void setTwoLinesInOne(TwoLinesInOne layout) const { put("TwoLinesInOne", layout); }
    /// The floating shapes anchored in the range.
    ShapeRange shapeRange() const;
};

class Selection : public Stretch<"Selection"> {
public:
    using Stretch::Stretch;
    SelectionType type() const { return get<SelectionType>("Type"); }
    Range range() const { return get<Range>("Range"); }
    ShapeRange shapeRange() const;

    void typeText(const QString& text) const { call("TypeText", {text}); }
    void typeParagraph() const { call("TypeParagraph"); }
    void typeBackspace() const { call("TypeBackspace"); }
    void escapeKey() const { call("EscapeKey"); }
    void moveLeft(int characters, Movement movement = Movement::Move) const {
        call("MoveLeft", {Unit::Character, characters, movement});
    }
    void moveRight(int characters, Movement movement = Movement::Move) const {
        call("MoveRight", {Unit::Character, characters, movement});
    }
    void homeKey(Unit unit, Movement movement = Movement::Move) const {
        call("HomeKey", {unit, movement});
    }
    void endKey(Unit unit, Movement movement = Movement::Move) const {
        call("EndKey", {unit, movement});
    }
    void pasteSpecial(PasteAs type, Placement placement) const {
        call("PasteSpecial", {},
             {{"Link", false},
              {"Placement", placement},
              {"DisplayAsIcon", false},
              {"DataType", type}});
    }
};

class TextFrame : public office::TextMargins {
public:
    using TextMargins::TextMargins;
    Range textRange() const { return get<Range>("TextRange"); }
};

class WrapFormat : public Typed<"WrapFormat"> {
public:
    using Typed::Typed;
    void setType(Wrap wrap) const { put("Type", wrap); }
    void setAllowOverlap(bool allow) const { put("AllowOverlap", allow); }
};

/// The members that a floating shape and a range of them have alike.
template <office::KindName Kind>
class Floating : public office::Drawn<Kind> {
public:
    using office::Drawn<Kind>::Drawn;

    TextFrame textFrame() const { return this->template get<TextFrame>("TextFrame"); }
    WrapFormat wrapFormat() const { return this->template get<WrapFormat>("WrapFormat"); }
    void setRelativeHorizontalPosition(RelativeTo origin) const {
        this->put("RelativeHorizontalPosition", origin);
    }
    void setRelativeVerticalPosition(RelativeTo origin) const {
        this->put("RelativeVerticalPosition", origin);
    }
    /// Word has more origins than `RelativeTo` names, such as the line or a margin's area.
    RelativeTo relativeHorizontalPosition() const {
        return this->template get<RelativeTo>("RelativeHorizontalPosition");
    }
    RelativeTo relativeVerticalPosition() const {
        return this->template get<RelativeTo>("RelativeVerticalPosition");
    }
    void setLockAnchor(bool lock) const { this->put("LockAnchor", lock); }
    void setLayoutInCell(bool on) const { this->put("LayoutInCell", on); }
};

class GroupShapes;

class Shape : public Floating<"Shape"> {
public:
    using Floating::Floating;
    GroupShapes groupItems() const;
    /// The text in which the shape is anchored, and on whose page it stands.
    Range anchor() const { return get<Range>("Anchor"); }
};

class GroupShapes : public Collection<"GroupShapes", Shape> {
public:
    using Collection::Collection;
};

class ShapeRange : public office::Several<Floating<"ShapeRange">, Shape, ShapeRange> {
public:
    using Several::Several;
};

class FreeformBuilder : public Typed<"FreeformBuilder"> {
public:
    using Typed::Typed;
    void addNode(office::Segment segment, QPointF node) const {
        call("AddNodes", {segment, office::Editing::Auto, node.x(), node.y()});
    }
    Shape convertToShape() const { return call<Shape>("ConvertToShape"); }
};

class Shapes : public Collection<"Shapes", Shape> {
public:
    using Collection::Collection;
    ShapeRange range(const QStringList& names) const;
    Shape addLine(const QLineF& line) const {
        return call<Shape>("AddLine", {line.x1(), line.y1(), line.x2(), line.y2()});
    }
    Shape addShape(office::AutoShape type, const QRectF& box) const {
        return call<Shape>("AddShape", {type, box.x(), box.y(), box.width(), box.height()});
    }
    Shape
    addTextbox(const QRectF& box,
               office::TextOrientation orientation = office::TextOrientation::Horizontal) const {
        return call<Shape>("AddTextbox",
                           {orientation, box.x(), box.y(), box.width(), box.height()});
    }
    /// A start point, then two control points and an end point for each Bézier segment.
    Shape addCurve(const office::Points& points) const { return call<Shape>("AddCurve", {points}); }
    FreeformBuilder buildFreeform(QPointF start) const {
        return call<FreeformBuilder>("BuildFreeform",
                                     {office::Editing::Auto, start.x(), start.y()});
    }
};

class AutoTextEntry : public Typed<"AutoTextEntry"> {
public:
    using Typed::Typed;
    QString name() const { return get<QString>("Name"); }
    /// Replaces `where` by the entry's rich text, and returns the range of what was inserted.
    Range insert(const Range& where) const { return call<Range>("Insert", {where, true}); }
    void remove() const { call("Delete"); }
};

class AutoTextEntries : public Collection<"AutoTextEntries", AutoTextEntry> {
public:
    using Collection::Collection;
    /// Replaces an entry of the same name.
    void add(const QString& name, const Range& content) const { call("Add", {name, content}); }
};

class Template : public Typed<"Template"> {
public:
    using Typed::Typed;
    QString fullName() const { return get<QString>("FullName"); }
    AutoTextEntries autoTextEntries() const { return get<AutoTextEntries>("AutoTextEntries"); }
    void save() const { call("Save"); }
};

class Zoom : public Typed<"Zoom"> {
public:
    using Typed::Typed;
    int percentage() const { return get<int>("Percentage"); }
    void setPercentage(int percentage) const { put("Percentage", percentage); }
};

class View : public Typed<"View"> {
public:
    using Typed::Typed;
    Zoom zoom() const { return get<Zoom>("Zoom"); }
    bool fullScreen() const { return get<bool>("FullScreen"); }
    void setFullScreen(bool on) const { put("FullScreen", on); }
    ViewType type() const { return get<ViewType>("Type"); }
    void setType(ViewType type) const { put("Type", type); }
    SpecialPane splitSpecial() const { return get<SpecialPane>("SplitSpecial"); }
    /// Takes the selection to that story. Word refuses unless it shows the print layout.
    void setSeekView(SeekView story) const { put("SeekView", story); }
};

class Pane : public Typed<"Pane"> {
public:
    using Typed::Typed;
    View view() const { return get<View>("View"); }
    void close() const { call("Close"); }
};

class Panes : public Collection<"Panes", Pane> {
public:
    using Collection::Collection;
};

class Window : public Typed<"Window"> {
public:
    using Typed::Typed;
    bool visible() const { return get<bool>("Visible"); }
    Panes panes() const { return get<Panes>("Panes"); }
    Pane activePane() const { return get<Pane>("ActivePane"); }
    View view() const { return get<View>("View"); }
    /// The selection of this window's document, whether or not that is the active one.
    Selection selection() const { return get<Selection>("Selection"); }
    /// Where the range, or the shape, is on the screen, in physical pixels. Fails for one that is
    /// out of view.
    QRect getPoint(const Range& range) const { return getPointOf(range); }
    QRect getPoint(const Shape& shape) const { return getPointOf(shape); }
    /// The text or the shape that shows at a pixel of the screen, a physical one; nothing where
    /// the window shows no document.
    std::optional<std::variant<Range, Shape>> rangeFromPoint(QPoint pixel) const;
    /// Whether the window shows any text or shape at that pixel; one call, where `rangeFromPoint`
    /// makes a second to tell which.
    bool showsAnythingAt(QPoint pixel) const;
    /// Scrolls the range, or the shape, into view; Word's reference says to the view's top-left
    /// corner.
    void scrollIntoView(const Range& range) const { call("ScrollIntoView", {range, true}); }
    void scrollIntoView(const Shape& shape) const { call("ScrollIntoView", {shape, true}); }
    int horizontalPercentScrolled() const { return get<int>("HorizontalPercentScrolled"); }
    void setHorizontalPercentScrolled(int to) const { put("HorizontalPercentScrolled", to); }
    int verticalPercentScrolled() const { return get<int>("VerticalPercentScrolled"); }
    void setVerticalPercentScrolled(int to) const { put("VerticalPercentScrolled", to); }

private:
    QRect getPointOf(const office::Value& rangeOrShape) const;
};

class Style : public Typed<"Style"> {
public:
    using Typed::Typed;
    void setAutomaticallyUpdate(bool on) const { put("AutomaticallyUpdate", on); }
    ParagraphFormat paragraphFormat() const { return get<ParagraphFormat>("ParagraphFormat"); }
};

class Styles : public Collection<"Styles", Style> {
public:
    using Collection::Collection;
};

class Document : public Typed<"Document"> {
public:
    using Typed::Typed;
    Application application() const;
    QString fullName() const { return get<QString>("FullName"); }
    void activate() const { call("Activate"); }
    /// Whether Word takes the document to have no unsaved changes.
    void setSaved(bool saved) const { put("Saved", saved); }
    Window activeWindow() const { return get<Window>("ActiveWindow"); }
    /// The whole body.
    Range content() const { return get<Range>("Content"); }
    Range range(int start, int end) const { return call<Range>("Range", {start, end}); }
    Shapes shapes() const { return get<Shapes>("Shapes"); }
    void setSnapToGrid(bool on) const { put("SnapToGrid", on); }
    PageSetup pageSetup() const { return get<PageSetup>("PageSetup"); }
    Paragraphs paragraphs() const { return get<Paragraphs>("Paragraphs"); }
    Styles styles() const { return get<Styles>("Styles"); }
    Template attachedTemplate() const { return get<Template>("AttachedTemplate"); }
    /// An empty path stands for Word's own default template.
    void setAttachedTemplate(const QString& path) const { put("AttachedTemplate", path); }
    void saveAs(const QString& path, SaveFormat format) const {
        call("SaveAs", {path, format}, {{"AddToRecentFiles", false}});
    }
    void closeUnsaved() const { call("Close", {SaveChanges::No}); }
};

class Documents : public Collection<"Documents", Document> {
public:
    using Collection::Collection;
    Document add() const { return call<Document>("Add"); }
    /// A new document whose window is not shown.
    Document addHidden() const { return call<Document>("Add", {}, {{"Visible", false}}); }
    /// Of a document that is open already, `Revert::Yes` throws the unsaved changes away. Whatever
    /// the user's options say, Word asks nothing about converting the file: a hidden Word would
    /// wait at that question for ever.
    Document open(const QString& path, Revert revert = Revert::No) const {
        return call<Document>("Open", {path},
                              {{"ConfirmConversions", false}, {"Revert", revert == Revert::Yes}});
    }
};

class AddIns : public Typed<"AddIns"> {
public:
    using Typed::Typed;
    /// Lists the template as a global add-in, and loads or unloads it.
    void add(const QString& path, bool install) const { call("Add", {path, install}); }
};

class Application : public Typed<"Application"> {
public:
    using Typed::Typed;
    Documents documents() const { return get<Documents>("Documents"); }
    Document activeDocument() const { return get<Document>("ActiveDocument"); }
    Selection selection() const { return get<Selection>("Selection"); }
    AddIns addIns() const { return get<AddIns>("AddIns"); }

    void activate() const { call("Activate"); }
    void setCaption(const QString& caption) const { put("Caption", caption); }
    bool visible() const { return get<bool>("Visible"); }
    void setVisible(bool visible) const { put("Visible", visible); }
    WindowState windowState() const { return get<WindowState>("WindowState"); }
    void setWindowState(WindowState state) const { put("WindowState", state); }
    void setScreenUpdating(bool on) const { put("ScreenUpdating", on); }
    int left() const { return get<int>("Left"); }
    int top() const { return get<int>("Top"); }
    int width() const { return get<int>("Width"); }
    int height() const { return get<int>("Height"); }

    /// Puts field braces around the selection, which becomes the field's code.
    void insertFieldChars() const { call("Run", {"InsertFieldChars"}); }
    /// Asks nothing, not even whether to keep what Word has on the clipboard.
    void quitUnsaved() const;
};

} // namespace velquin::word
