/*
 * Serves the page setup of a document, with its columns, and the header style down to its borders.
 * The objects keep no settings of their own: they share the document's one PageSetup, which a
 * write copies, changes, checks and puts back. Properties of which one state is known accept that
 * state and store nothing. The header style leads through its paragraph format and borders to a
 * single border, whose write ends in the same PageSetup.
 */
#include "standin/word/served_page.h"

#include "standin/word/document.h"
#include "standin/word/served_part.h"

namespace velquin::standin {
namespace {

constexpr double largestMeasure = 1584;
constexpr int mostColumns = 45;

// The base of the objects here. It offers three ways to register a member: setting for a value
// that is stored, fixed for one that is merely checked, and part for a further object.
class ServedPagePart : public ServedPart<Document> {
protected:
    using ServedPart::ServedPart;

    const PageSetup& page() const { return owner().page(); }

    // Without a getter passed in, the property is registered with an empty one.
    void setting(std::string_view name, std::function<void(PageSetup&, const Value&)> change,
                 Getter get = {}) {
        property(name, std::move(get), [this, change = std::move(change)](const Value& value) {
            edit([&](PageSetup& setup) { change(setup, value); });
        });
    }

    void edit(const std::function<void(PageSetup&)>& change) const {
        // Work is done on a copy, so if the change throws or the result leaves no room, the
        // document keeps its old page. Each write is checked by itself, so the order of writes
        // matters: margins that fit just the larger page have to be set after its size.
        PageSetup changed = page();
        change(changed);
        if (!changed.leavesRoom())
            throw office::Error("页边距、栏间距或段落缩进对于页面来说太大");
        owner().setPage(changed);
    }

    /// A setting of which the stand-in knows one state only.
    void fixed(std::string_view name, const Value& state) {
        // Both bounds are the same number, so within lets that one through and throws on others.
        property(name, {}, [number = state.toInt()](const Value& value) {
            within(value.toInt(), number, number);
        });
    }

    template <class Part>
    void part(std::string_view name) {
        // Each read makes a new object, which sees the same page because it holds the document and
        // no copy.
        property(name, [this] { return std::make_shared<Part>(owner()); });
    }

    // This runs inside the change, so a length out of range throws before setPage is reached.
    static double length(const Value& value) { return within(value.toDouble(), 0, largestMeasure); }
};

struct ServedLineNumbering : ServedPagePart {
    explicit ServedLineNumbering(Document& document) : ServedPagePart(document) {
        fixed("Active", false);
    }
};

/// The columns are of one width and fill the text area, so width and spacing change each other.
struct ServedColumns : ServedPagePart {
    explicit ServedColumns(Document& document) : ServedPagePart(document) {
        // Changing the count keeps the spacing, so the columns get a new width and may no longer
        // leave room.
        procedure("SetCount", {"NumColumns"}, [this](const Arguments& arguments) {
            const int count = within(arguments["NumColumns"].toInt(), 1, mostColumns);
            edit([count](PageSetup& setup) { setup.columns.count = count; });
        });
        fixed("EvenlySpaced", true);
        fixed("LineBetween", false);
        setting("Spacing",
                [](PageSetup& setup, const Value& to) { setup.columns.spacing = length(to); });
        setting("Width", [](PageSetup& setup, const Value& to) {
            // One column has no gap to adjust, and count - 1 would divide by zero, so fewer than
            // two throws. SetCount therefore has to come before Width.
            const int count = within(setup.columns.count, 2, mostColumns);
            // What the columns leave free is shared among the gaps. In a text area 420 wide, two
            // columns of 200 leave a spacing of 20. Three of 150 would need -15, which length
            // refuses.
            setup.columns.spacing =
                length((setup.textArea().width() - count * length(to)) / (count - 1));
        });
    }
};

class ServedPageSetup : public ServedPagePart {
public:
    explicit ServedPageSetup(Document& document) : ServedPagePart(document) {
        part<ServedLineNumbering>("LineNumbering");
        part<ServedColumns>("TextColumns");
        serveMeasures();
        setting("SectionStart", [](PageSetup& setup, const Value& to) {
            using enum word::SectionStart;
            setup.start = oneOf(to, {Continuous, NewPage});
        });
        setting("LinesPage", [](PageSetup& setup, const Value& to) {
            // The upper bound is the height of the text area cut to a whole number: 650.7 allows
            // up to 650 lines.
            setup.linesPerPage = within(to.toInt(), 1, int(setup.textArea().height()));
        });
        for (const char* name : {"OddAndEvenPagesHeaderFooter", "DifferentFirstPageHeaderFooter",
                                 "SuppressEndnotes", "MirrorMargins", "TwoPagesOnOne"})
            fixed(name, false);
        fixed("Gutter", 0);
        fixed("GutterPos", word::GutterPosition::Left);
        fixed("FirstPageTray", word::PaperTray::Default);
        fixed("OtherPagesTray", word::PaperTray::Default);
        fixed("VerticalAlignment", word::VerticalAlignment::Top);
        fixed("LayoutMode", word::LayoutMode::LineGrid);
    }

private:
    void serveMeasures() {
        setting("Orientation", [](PageSetup& setup, const Value& to) {
            using enum word::Orientation;
            // The sides are swapped only if the page lies the other way, so asking for Landscape
            // twice doesn't turn it back. The margins aren't turned with the page.
            if ((oneOf(to, {Portrait, Landscape}) == Landscape) != setup.isLandscape())
                setup.size.transpose();
        });
        setting("PageWidth",
                [](PageSetup& setup, const Value& to) { setup.size.setWidth(length(to)); });
        setting("PageHeight",
                [](PageSetup& setup, const Value& to) { setup.size.setHeight(length(to)); });
        setting("HeaderDistance",
                [](PageSetup& setup, const Value& to) { setup.headerDistance = length(to); });
        setting("FooterDistance",
                [](PageSetup& setup, const Value& to) { setup.footerDistance = length(to); });
        margin("LeftMargin", &QMarginsF::left, &QMarginsF::setLeft);
        margin("TopMargin", &QMarginsF::top, &QMarginsF::setTop);
        margin("RightMargin", &QMarginsF::right, &QMarginsF::setRight);
        margin("BottomMargin", &QMarginsF::bottom, &QMarginsF::setBottom);
    }

    // The margins are the settings here that can also be read. The getter asks page() at each
    // call, so it gives the value last accepted.
    void margin(std::string_view name, qreal (QMarginsF::*get)() const,
                void (QMarginsF::*set)(qreal)) {
        setting(
            name, [set](PageSetup& setup, const Value& to) { (setup.margins.*set)(length(to)); },
            [this, get] { return (page().margins.*get)(); });
    }
};

struct ServedShading : ServedPagePart {
    explicit ServedShading(Document& document) : ServedPagePart(document) {
        fixed("Texture", word::Texture::None);
        fixed("ForegroundPatternColor", word::Color::Automatic);
        fixed("BackgroundPatternColor", word::Color::Automatic);
    }
};

struct ServedBorder : ServedPagePart {
    ServedBorder(Document& document, word::BorderSide side) : ServedPagePart(document) {
        setting("LineStyle", [side](PageSetup& setup, const Value& to) {
            // Called for its throw: a line style other than None is refused.
            oneOf(to, {word::BorderStyle::None});
            // For Bottom the right side is false and clears the rule. For the other sides it is
            // true and leaves the rule as it was, so a write here can remove the rule but never
            // bring it back.
            setup.hasHeaderRule &= side != word::BorderSide::Bottom;
        });
    }
};

struct ServedBorders : ServedPagePart {
    explicit ServedBorders(Document& document) : ServedPagePart(document) {
        function("Item", {"Index"}, [this](const Arguments& arguments) {
            using enum word::BorderSide;
            // The side is checked before the border is made, so ServedBorder gets one of these
            // four.
            const auto side = oneOf(arguments["Index"], {Top, Left, Bottom, Right});
            return std::make_shared<ServedBorder>(owner(), side);
        });
        fixed("DistanceFromTop", 1);
        fixed("DistanceFromBottom", 1);
        fixed("DistanceFromLeft", 4);
        fixed("DistanceFromRight", 4);
        fixed("Shadow", false);
    }
};

struct ServedHeaderFormat : ServedPagePart {
    explicit ServedHeaderFormat(Document& document) : ServedPagePart(document) {
        part<ServedShading>("Shading");
        part<ServedBorders>("Borders");
    }
};

struct ServedHeaderStyle : ServedPagePart {
    explicit ServedHeaderStyle(Document& document) : ServedPagePart(document) {
        fixed("AutomaticallyUpdate", false);
        part<ServedHeaderFormat>("ParagraphFormat");
    }
};

struct ServedStyles : ServedPagePart {
    explicit ServedStyles(Document& document) : ServedPagePart(document) {
        function("Item", {"Index"}, [this](const Arguments& arguments) {
            // The index is compared as text, so the style is found by this name and not by a
            // number.
            if (arguments["Index"].toString() != u"页眉")
                throw office::Error("集合所要求的成员不存在");
            return std::make_shared<ServedHeaderStyle>(owner());
        });
    }
};

} // namespace

Value servePageSetup(Document& document) {
    return std::make_shared<ServedPageSetup>(document);
}

Value serveStyles(Document& document) {
    return std::make_shared<ServedStyles>(document);
}

} // namespace velquin::standin
