/*
 * Exposes a presentation's editor to automation callers as a tree of small objects: the window
 * hands out its selection, view and panes. Each one works from the presentation and asks the
 * editor at the time of a call, so an object that a caller keeps reports the present state.
 * Slides, shapes and text are handed on to the functions that serve those. A request that does not
 * suit the current view or selection throws office::Error.
 */
#include "standin/powerpoint/served_editor.h"

#include "standin/powerpoint/application.h"
#include "standin/powerpoint/served_slide.h"
#include "standin/powerpoint/served_text.h"

namespace velquin::standin {
namespace {

using ppt::NormalPane;
using ppt::ViewType;

class ServedEditorPart : public ServedPart<Presentation> {
public:
    using ServedPart::ServedPart;

protected:
    Editor& editor() const { return owner().editor(); }
    bool isSorter() const { return editor().viewType() == ViewType::SlideSorter; }
};

class ServedSelection : public ServedEditorPart {
public:
    explicit ServedSelection(Presentation& presentation) : ServedEditorPart(presentation) {
        property("Type", [this] { return editor().selectionType(); });
        property("SlideRange", [this] {
            // The result is dereferenced on the next line, so a missing slide has to be refused
            // first.
            require(editor().currentSlide());
            return serveSlide(*editor().currentSlide());
        });
        property("ShapeRange", [this] {
            const ShapeList shapes = editor().selectedShapes();
            require(!shapes.empty());
            return editor().activePage()->serve(shapes);
        });
        property("TextRange", [this] {
            const ShapeList shapes = editor().selectedShapes();
            // The size is tested first, so that front() is not reached on an empty list.
            require(shapes.size() == 1 && canHoldText(*shapes.front()));
            // A shape selected as a whole, without a text selection, gives all its text. The
            // argument of value_or is evaluated in either case, so whole() runs, and gives a shape
            // without a story an empty one, even when text is selected.
            return serveText(*editor().activePage(),
                             editor().selectedText().value_or(SlideText::whole(shapes.front())));
        });
        procedure("Unselect", [this] { editor().unselect(); });
    }

private:
    static void require(bool isSelected) {
        if (!isSelected)
            throw office::Error("无效的请求。当前没有选定合适的内容");
    }
};

class ServedView : public ServedEditorPart {
public:
    explicit ServedView(Presentation& presentation) : ServedEditorPart(presentation) {
        property(
            "Zoom", [this] { return editor().zoom(); },
            [this](const Value& zoom) {
                editor().setZoom(within(zoom.toInt(), Editor::leastZoom, Editor::mostZoom));
            });
    }
};

class ServedPane : public ServedEditorPart {
public:
    ServedPane(Presentation& presentation, NormalPane pane)
        : ServedEditorPart(presentation), pane_(pane) {
        property("ViewType", [this] {
            // Pane numbers start at 1, so pane 2 takes index 1, the slide. In the sorter the
            // answer does not depend on the pane.
            constexpr std::array types{ViewType::Thumbnails, ViewType::Slide, ViewType::NotesPage};
            return isSorter() ? ViewType::SlideSorter
                              : types.at(static_cast<std::size_t>(pane_) - 1);
        });
        // Office's true is -1, not 1.
        property("Active", [this] { return editor().activePane() == pane_ ? -1 : 0; });
        procedure("Activate", [this] { editor().activate(pane_); });
    }

private:
    // Runs before each use. A slide or notes pane that a caller kept fails while the sorter is
    // shown, and works again once the view is back to normal.
    void requireAlive() const override {
        if (isSorter() && pane_ != NormalPane::Thumbnails)
            throw office::Error("对象已被删除");
    }

    NormalPane pane_;
};

class ServedPanes : public ServedEditorPart {
public:
    explicit ServedPanes(Presentation& presentation) : ServedEditorPart(presentation) {
        function("Item", {"Index"}, [this](const Arguments& arguments) {
            // The sorter has a single pane, so only number 1 is in range there. The limit also
            // keeps the cast below within the panes of the normal view.
            const int number = within(arguments["Index"].toInt(), 1, isSorter() ? 1 : 3);
            return std::make_shared<ServedPane>(owner(), static_cast<NormalPane>(number));
        });
    }
};

class ServedEditor : public ServedEditorPart {
public:
    explicit ServedEditor(Presentation& presentation) : ServedEditorPart(presentation) {
        procedure("Activate", [this] { owner().application().activate(owner()); });
        property("Selection", [this] { return std::make_shared<ServedSelection>(owner()); });
        property("View", [this] { return std::make_shared<ServedView>(owner()); });
        property("Panes", [this] { return std::make_shared<ServedPanes>(owner()); });
        // The pane is fixed at this moment: the object does not follow a later change of the
        // active pane.
        property("ActivePane",
                 [this] { return std::make_shared<ServedPane>(owner(), editor().activePane()); });
        // Without a getter, reading this property is refused by dispatch.
        property("ViewType", {}, [this](const Value& type) {
            editor().setViewType(oneOf(type, {ViewType::Normal, ViewType::SlideSorter}));
        });
        function("PointsToScreenPixelsX", {"Points"}, [this](const Arguments& arguments) {
            return onScreen({lengthOf(arguments["Points"]), 0}).x();
        });
        function("PointsToScreenPixelsY", {"Points"}, [this](const Arguments& arguments) {
            return onScreen({0, lengthOf(arguments["Points"])}).y();
        });
    }

private:
    // The callers set one coordinate to zero and use only the other. The sorter is refused first,
    // as it has no single slide to measure from.
    QPoint onScreen(QPointF onSlide) const {
        if (isSorter())
            throw office::Error("无效的请求。此视图不显示幻灯片");
        return editor().onScreen(onSlide);
    }
};

} // namespace

Value serveEditor(Presentation& presentation) {
    return std::make_shared<ServedEditor>(presentation);
}

} // namespace velquin::standin
