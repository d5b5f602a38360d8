/*
 * Serves the window of a document: its view settings, panes and scrolling, and the way between
 * pixels of the screen and places in the document. The objects work on the document's own view
 * state, so what one of them changes the others report. A setting is changed by copying that
 * state, altering one field and handing the whole back. Geometry goes through a Viewport made anew
 * for each call, and inView() gives the place of a range or shape both to getPoint() and to
 * scrollIntoView().
 */
#include "standin/word/served_window.h"

#include "standin/word/application.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/served_application.h"
#include "standin/word/served_drawing.h"
#include "standin/word/served_range.h"
#include "standin/word/viewport.h"

namespace velquin::standin {
namespace {

// The zoom in percent, held between the two limits of ViewState. Unlike the other settings it has
// a setter of its own in the document.
class ServedZoom : public ServedPart<Document> {
public:
    explicit ServedZoom(Document& document) : ServedPart(document) {
        property(
            "Percentage", [this] { return owner().view().zoom; },
            [this](const Value& percentage) {
                owner().setZoom(
                    within(percentage.toInt(), ViewState::leastZoom, ViewState::mostZoom));
            });
    }
};

class ServedView : public ServedPart<Document> {
public:
    explicit ServedView(Document& document) : ServedPart(document) {
        property("Zoom", [this] { return std::make_shared<ServedZoom>(owner()); });
        property(
            "FullScreen", [this] { return owner().view().fullScreen; },
            [this](const Value& on) {
                ViewState view = owner().view();
                view.fullScreen = on.toBool();
                owner().setView(view);
            });
        property(
            "Type", [this] { return owner().view().type; },
            [this](const Value& type) {
                ViewState view = owner().view();
                // Print layout is the only type that can be set, though the getter reports
                // whatever the state holds.
                view.type = oneOf(type, {word::ViewType::PrintLayout});
                owner().setView(view);
            });
        property("SplitSpecial", [this] { return owner().view().secondPane; });
        property("SeekView", {}, [this](const Value& story) {
            using enum word::SeekView;
            // Headers and footers can be entered only in print layout. The view is checked before
            // the argument, so in another view even a valid story gives this error.
            if (owner().view().type != word::ViewType::PrintLayout)
                throw office::Error("此命令仅在页面视图中有效");
            owner().seek(oneOf(story, {MainDocument, CurrentPageHeader, CurrentPageFooter}));
        });
    }
};

class ServedPane : public ServedPart<Document> {
public:
    explicit ServedPane(Document& document) : ServedPart(document) {
        property("View", [this] { return std::make_shared<ServedView>(owner()); });
    }
};

// The pane that can be closed. Its View is that of the same document, so a setting changed in one
// pane holds for both. Closing it only clears the state, after which the panes count one again.
class ServedSecondPane : public ServedPane {
public:
    explicit ServedSecondPane(Document& document) : ServedPane(document) {
        procedure("Close", [this] {
            ViewState view = owner().view();
            view.secondPane = word::SpecialPane::None;
            owner().setView(view);
        });
    }
};

class ServedPanes : public ServedPart<Document> {
public:
    explicit ServedPanes(Document& document) : ServedPart(document) {
        function("Item", {"Index"}, [this](const Arguments& arguments) -> Value {
            // The number of panes follows from the state: 2 is a valid index only while a second
            // pane is open.
            const int count = owner().view().secondPane == word::SpecialPane::None ? 1 : 2;
            if (within(arguments["Index"].toInt(), 1, count) == 1)
                return std::make_shared<ServedPane>(owner());
            return std::make_shared<ServedSecondPane>(owner());
        });
    }
};

class ServedWindow : public ServedPart<Document> {
public:
    explicit ServedWindow(Document& document) : ServedPart(document) {
        property("Panes", [this] { return std::make_shared<ServedPanes>(owner()); });
        property("Application", [this] { return serveApplication(owner().application()); });
        property("ActivePane", [this] { return std::make_shared<ServedPane>(owner()); });
        property("View", [this] { return std::make_shared<ServedView>(owner()); });
        property("Selection", [this] { return serveSelection(owner()); });
        property("Visible", [this] { return owner().view().visible; });
        procedure("GetPoint",
                  {"ScreenPixelsLeft", "ScreenPixelsTop", "ScreenPixelsWidth", "ScreenPixelsHeight",
                   "obj"},
                  [this](const Arguments& arguments) { getPoint(arguments); });
        function("RangeFromPoint", {"x", "y"}, [this](const Arguments& arguments) {
            return rangeFromPoint({arguments["x"].toInt(), arguments["y"].toInt()});
        });
        procedure("ScrollIntoView", {"Obj", "Start"},
                  [this](const Arguments& arguments) { scrollIntoView(arguments); });
        // The two properties differ only in the axis, so the QPointF accessor for it is passed
        // along.
        scrollProperty("HorizontalPercentScrolled", &QPointF::rx);
        scrollProperty("VerticalPercentScrolled", &QPointF::ry);
    }

private:
    // Gives the place of a range or shape in pixels of the screen. The four results are written
    // only after it is known to be in sight, so a failing call leaves the caller's variables as
    // they were.
    void getPoint(const Arguments& arguments) const {
        const Viewport viewport(owner());
        const QRect view = viewport.place().view;
        // inView() counts from the corner of the view, so its corner is added to get to the
        // screen. The test below adds a pixel of width, because a QRect without width ends one
        // pixel before it starts: at the left edge of a view that starts at 100 its right() would
        // be 99, outside.
        const QRect found = inView(viewport, arguments["obj"]).toRect().translated(view.topLeft());
        // Word has no answer for what is not on the screen.
        if (!view.intersects(found.adjusted(0, 0, 1, 0)))
            throw office::Error("命令失败");
        // Writes only to arguments that were passed as something to write to, so a caller may
        // leave out those it does not need.
        const auto answer = [&](std::string_view name, int pixels) {
            if (const auto* out = arguments[name].getIf<office::Out>())
                *out->target = pixels;
        };
        answer("ScreenPixelsLeft", found.left());
        answer("ScreenPixelsTop", found.top());
        answer("ScreenPixelsWidth", found.width());
        answer("ScreenPixelsHeight", found.height());
    }

    /// Where a range, or a shape as it is seen, lies in the view. Throws office::Error for one
    /// that is not in this window's document, or for a shape that is hidden or in a header.
    QRectF inView(const Viewport& viewport, const Value& rangeOrShape) const {
        if (const auto floating = floatingShapeOf(rangeOrShape)) {
            const auto& [layer, shape] = *floating;
            // The layer is compared by address, which turns away shapes of another document, even
            // one of the same application.
            if (&layer != &owner().drawing() || !shape->visible)
                throw office::Error("命令失败");
            // Two steps lead to the view: the shape's bounds are moved by its origin to get a
            // place on the page, and that page's transform takes them on. Bounds at (10, 20) with
            // an origin of (90, 72) lie at (100, 92) on the page.
            const QRectF onPage = shape->bounds().translated(layer.originOf(*shape));
            return viewport.pageToView(layer.pageOf(*shape)).mapRect(onPage);
        }
        // Anything that is neither a floating shape nor a range ends here, with the error that
        // rangeOf() throws.
        const TextRange& range = rangeOf(rangeOrShape);
        if (&range.document() != &owner())
            throw office::Error("命令失败");
        return viewport.rectangleOf(*range.story(), range.span());
    }

    /// To the top-left corner of the view, or with Start False the bottom-right one, as far as
    /// the pages reach.
    void scrollIntoView(const Arguments& arguments) const {
        Viewport viewport(owner());
        const QRectF found = inView(viewport, arguments["Obj"]);
        // With this leeway Start plays no part, and the viewport decides how far to scroll.
        if (owner().application().leeway().scrollsIntoViewLeast)
            return viewport.bringIntoView(found);
        // The place is measured from the corner of the view, so it is itself the distance to
        // scroll.
        if (arguments.value("Start", true).toBool())
            return viewport.scrollBy(found.topLeft());
        // For the other corner the size of the view is taken off: a bottom-right corner at (900,
        // 1000) in a view of 800 by 600 means scrolling by (100, 400).
        const QSize view = viewport.place().view.size();
        viewport.scrollBy(found.bottomRight() - QPointF(view.width(), view.height()));
    }

    /// What a click at a pixel of the screen would take: a shape, or the place in the body nearest
    /// to it. Nothing over the rest of the window.
    Value rangeFromPoint(QPoint pixel) const {
        const Viewport viewport(owner());
        const QRect view = viewport.place().view;
        if (!view.contains(pixel))
            return office::ObjectPtr();
        // The pixel is first counted from the corner of the view, then turned into a page and a
        // point on it, which both lookups below need.
        const auto [page, point] = viewport.pagePointAt(pixel - view.topLeft());
        DrawingLayer& layer = owner().drawing();
        // Shapes are asked first, so one that lies over text hides the text from the caller.
        if (const ShapePtr shape = layer.shapeAt(page, point))
            return layer.serve(shape);
        const int position = owner().layout().positionAt(page, point);
        return serveRange(owner(), owner().body(), {position, position});
    }

    // Registers one scroll position as a whole percentage. The accessor gives a reference, so the
    // same pointer serves for reading and writing; a share of 0.256 is reported as 26.
    void scrollProperty(std::string_view name, qreal& (QPointF::*axis)()) {
        property(
            name,
            [this, axis] { return qRound(100 * (Viewport(owner()).scrolledShare().*axis)()); },
            [this, axis](const Value& percent) {
                Viewport viewport(owner());
                // Starts from the current share of both axes, so that setting one leaves the other
                // in place. Setting 40 makes the chosen share 0.4.
                QPointF share = viewport.scrolledShare();
                (share.*axis)() = within(percent.toInt(), 0, 100) / 100.0;
                viewport.scrollToShare(share);
            });
    }
};

} // namespace

Value serveWindow(Document& document) {
    return std::make_shared<ServedWindow>(document);
}

} // namespace velquin::standin
