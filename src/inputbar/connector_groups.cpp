/*
 * Draws one named group of shapes per connector style into a Word document: two borderless text
 * boxes and the strokes between or beside them. membersOf supplies each style's shapes as data,
 * and buildConnectorGroups places, names and groups them, one style below another. The order of
 * the shapes matters, because the text boxes are later fetched by their number within the group.
 */
#include "inputbar/connector_groups.h"

namespace velquin::inputbar {
namespace {

enum class Kind { TextBox, Rule, ThinRule, ArrowRule };

struct Member {
    const char* name;
    Kind kind;
    QLineF span; ///< In points from the group's corner; of a text box, its diagonal.
};

/// No text box is lower than the 14 points of its line, or Word would cut the text off.
std::vector<Member> membersOf(ConnectorStyle style) {
    using enum Kind;
    switch (style) {
    case ConnectorStyle::Line: break;
    case ConnectorStyle::DoubleLine:
        return {{"tSh1", TextBox, {10, 0, 145, 14.57}},
                {"L11", Rule, {0, 17, 153, 17}},
                {"L12", Rule, {0, 19.43, 153, 19.43}},
                {"tX1", TextBox, {10, 19.43, 145, 34}}};
    case ConnectorStyle::Arrow:
        return {{"tSh3", TextBox, {10, 0, 145, 14}},
                {"L31", ArrowRule, {0, 15, 153, 15}},
                {"L32", ThinRule, {0, 15, 153, 15}},
                {"tX3", TextBox, {10, 15, 145, 29}}};
    // The slanted half-heads come last, so that the lower text box stays the fourth member.
    case ConnectorStyle::Equilibrium:
        return {
            {"tSh4", TextBox, {10, 0, 145, 14.89}},    {"line1", Rule, {0, 17.38, 150, 17.38}},
            {"line2", Rule, {0, 19.86, 150, 19.86}},   {"tX4", TextBox, {10, 19.86, 145, 34.75}},
            {"line3", Rule, {135, 13.65, 150, 17.38}}, {"line4", Rule, {0, 19.86, 15, 24.82}}};
    }
    // Both rules cover the same span. The second keeps the lower text box in fourth place, as in
    // the other styles.
    return {{"tSh", TextBox, {10, 0, 145, 14}},
            {"L01", Rule, {0, 15, 153, 15}},
            {"L02", Rule, {0, 15, 153, 15}},
            {"tX", TextBox, {10, 15, 145, 29}}};
}

word::Shape addTextBox(const word::Shapes& shapes, const QLineF& diagonal) {
    const word::Shape box = shapes.addTextbox({diagonal.p1(), diagonal.p2()});
    box.fill().setVisible(false);
    box.line().setVisible(false);
    const word::TextFrame frame = box.textFrame();
    frame.setMarginTop(0);
    frame.setMarginBottom(0);
    frame.textRange().font().setSpacing(connectorLetterSpacing);
    return box;
}

word::Shape addRule(const word::Shapes& shapes, const QLineF& span, Kind kind) {
    const word::Shape rule = shapes.addLine(span);
    const office::LineFormat line = rule.line();
    line.foreColor().setRgb(Qt::black);
    // An arrow is a 1 point line with a head, overlaid by a headless one of 0.25 points.
    line.setWeight(kind == Kind::ThinRule ? 0.25 : 1);
    if (kind == Kind::ArrowRule) {
        line.setEndArrowheadStyle(office::Arrowhead::Stealth);
        line.setEndArrowheadWidth(office::ArrowheadWidth::Narrow);
    }
    return rule;
}

} // namespace

QString connectorGroupName(ConnectorStyle style) {
    // Numbers follow the values of the enumeration, so value 0 gives Z1L; reordering the styles
    // would rename their groups.
    return QString("Z%1L").arg(int(style) + 1);
}

void buildConnectorGroups(const word::Document& document) {
    // The tallest group is 34.75 points high, so steps of 60 keep the groups apart.
    constexpr QPointF pitch(0, 60);
    const word::Shapes shapes = document.shapes();
    QPointF corner(100, 100);
    for (const ConnectorStyle style : connectorStyles) {
        QStringList names;
        for (const auto& [name, kind, span] : membersOf(style)) {
            const QLineF place = span.translated(corner);
            (kind == Kind::TextBox ? addTextBox(shapes, place) : addRule(shapes, place, kind))
                .setName(name);
            names.append(name);
        }
        // The range is looked up by name, so each shape needs its name before this, and no two
        // styles may share one.
        shapes.range(names).group().setName(connectorGroupName(style));
        corner += pitch;
    }
}

} // namespace velquin::inputbar
