/*
 * Offers PowerPoint to automation as a tree of objects with named properties and functions.
 * serveApplication makes the root, from which a caller reaches presentations, slides, the master
 * and the active window. The objects defined here are made anew on each access and leave changing
 * state to their owner, so two of them for one presentation act on the same data. Arguments are
 * checked before the owner is changed.
 */
#include "standin/powerpoint/served_application.h"

#include "standin/powerpoint/application.h"
#include "standin/powerpoint/served_editor.h"
#include "standin/powerpoint/served_slide.h"

namespace velquin::standin {
namespace {

/// An object with just some properties that never change.
class ServedValues : public ServedPart<Presentation> {
public:
    ServedValues(Presentation& presentation, std::initializer_list<office::NamedValue> values)
        : ServedPart(presentation) {
        // Each getter copies its value, because the array behind an initializer_list does not
        // outlive the call.
        for (const office::NamedValue& named : values)
            property(named.name, [value = named.value] { return value; });
    }
};

/// A collection of which only the first item is served.
class ServedFirstItem : public ServedPart<Presentation> {
public:
    ServedFirstItem(Presentation& presentation, const Value& item) : ServedPart(presentation) {
        // The array is captured by value, so the item lives as long as the function that hands it
        // out.
        function("Item", {"Index"}, [items = office::Array(1, item)](const Arguments& arguments) {
            return itemAt(items, arguments["Index"]);
        });
    }
};

Value serveValues(Presentation& presentation, std::initializer_list<office::NamedValue> values) {
    return std::make_shared<ServedValues>(presentation, values);
}

/// The master, for the font of the first level of its default text style.
Value serveMaster(Presentation& of) {
    // Built from the inside out, as each object needs its content ready. A caller goes the other
    // way: TextStyles, Item(1), Levels, Item(1), Font, then NameAscii or Size.
    const CharacterFormat format = defaultSlideFormat();
    const Value font =
        serveValues(of, {{"NameAscii", format.fontName}, {"Size", format.pointSize}});
    const Value levels = std::make_shared<ServedFirstItem>(of, serveValues(of, {{"Font", font}}));
    const Value styles =
        std::make_shared<ServedFirstItem>(of, serveValues(of, {{"Levels", levels}}));
    return serveValues(of, {{"TextStyles", styles}});
}

class ServedSlides : public ServedPart<Presentation> {
public:
    explicit ServedSlides(Presentation& presentation) : ServedPart(presentation) {
        function("Add", {"Index", "Layout"}, [this](const Arguments& arguments) {
            // The result is not used: the call only holds the layout to Blank, before a slide is
            // added.
            oneOf(arguments["Layout"], {ppt::SlideLayout::Blank});
            // Callers count from 1 and may name the place after the last slide. With three slides,
            // 1 to 4 are valid, and 4 becomes index 3, which appends.
            const int index = within(arguments["Index"].toInt(), 1, count() + 1) - 1;
            owner().addSlide(index);
            return serveSlide(*owner().slides()[index]);
        });
    }

private:
    int count() const { return static_cast<int>(owner().slides().size()); }
};

class ServedPresentation : public ServedPart<Presentation> {
public:
    explicit ServedPresentation(Presentation& presentation) : ServedPart(presentation) {
        property("Slides", [this] { return std::make_shared<ServedSlides>(owner()); });
        property("SlideMaster", [this] { return serveMaster(owner()); });
        property("PageSetup", [this] {
            return serveValues(owner(), {{"SlideWidth", Presentation::slideSize.width()}});
        });
        // The empty getter makes this a property to set, not to read. Visible below works the same
        // way.
        property("SnapToGrid", {}, [this](const Value& on) { owner().snapsToGrid = on.toBool(); });
    }
};

class ServedPresentations : public ServedPart<PowerPointApplication> {
public:
    explicit ServedPresentations(PowerPointApplication& application) : ServedPart(application) {
        function("Add", {"WithWindow"}, [this](const Arguments& arguments) {
            // WithWindow may be left out and then counts as true. The refusal comes before
            // addPresentation(), so nothing is left behind.
            if (!arguments.value("WithWindow", true).toBool())
                throw office::Error("参数无效");
            return std::make_shared<ServedPresentation>(owner().addPresentation());
        });
    }
};

class ServedPowerPoint : public ServedPart<PowerPointApplication> {
public:
    explicit ServedPowerPoint(PowerPointApplication& application) : ServedPart(application) {
        property("Name", [] { return "Microsoft PowerPoint"; });
        property("Presentations",
                 [this] { return std::make_shared<ServedPresentations>(owner()); });
        // Looked up on each access, so the answer follows a change of the active presentation.
        property("ActivePresentation", [this] {
            return std::make_shared<ServedPresentation>(owner().activePresentation());
        });
        property("ActiveWindow", [this] { return serveEditor(owner().activePresentation()); });
        procedure("Activate", [this] {
            // Shown first, since raising a window that is still hidden would not put it before the
            // user.
            owner().show();
            owner().display().bringToFront();
        });
        property("Visible", {}, [this](const Value& visible) {
            // Only true is accepted. Hiding the window is refused with an error, and its state
            // stays as it was.
            if (!visible.toBool())
                throw office::Error("无效的请求。不允许隐藏应用程序窗口");
            owner().show();
        });
        property(
            "WindowState", [this] { return owner().windowState(); },
            [this](const Value& state) {
                using enum ppt::WindowState;
                // oneOf() gives back the matching constant, so only these three states reach the
                // application.
                owner().setWindowState(oneOf(state, {Normal, Minimized, Maximized}));
            });
        frame("Left", &QRect::x);
        frame("Top", &QRect::y);
        frame("Width", &QRect::width);
        frame("Height", &QRect::height);
    }

private:
    // Serves one measure of the window in points, while the display reports pixels: 1440 pixels at
    // 2 pixels per point read as 720. The place is asked for on each access, so it follows a
    // window that the user moves. There is no setter.
    void frame(std::string_view name, int (QRect::*measure)() const) {
        property(name, [this, measure] {
            const ScreenPlace place = owner().display().place();
            return (place.frame.*measure)() / place.pixelsPerPoint;
        });
    }
};

} // namespace

office::ObjectPtr serveApplication(PowerPointApplication& application) {
    return std::make_shared<ServedPowerPoint>(application);
}

} // namespace velquin::standin
