/*
 * Works out the size of a connector picture and the place of its strokes and texts, without
 * drawing. Lengths are in twips and y grows downwards. `layOutConnector` measures both texts with
 * the function it is given, derives the width and the height of the rule from them, and then has
 * `connectorStrokes` and `place` fill in the parts. Fonts are thus touched only through `measure`.
 */
#include "inputbar/connector_geometry.h"

#include "richtext/numbers.h"

namespace velquin::inputbar {
namespace {

using richtext::Format;
using richtext::RichText;
using richtext::Script;

constexpr double sideMargin = 150;
constexpr double topMargin = 20;
constexpr double lineGap = 30;
constexpr double barbLength = 120;
constexpr double halfArrowRise = 40;

bool hasTwoRules(ConnectorStyle style) {
    return style == ConnectorStyle::DoubleLine || style == ConnectorStyle::Equilibrium;
}

/// Where one of the two texts goes.
struct Row {
    QPointF topLeft;
    // Moves the row up, but only if its text has scripts; a plain text stays at `topLeft`.
    double scriptedLift;
    double superscriptRaise;
    double ceiling; ///< No superscript rises above it: the picture's edge, or the rule.
};

QList<PlacedText> place(const RichText& text, const Format& font, const Row& row,
                        const DrawnMetrics& metrics, const MeasureText& measure) {
    if (!text.hasScripts())
        return {{text.plainText(), font, row.topLeft}};

    QList<PlacedText> placed;
    const double base = row.topLeft.y() - row.scriptedLift;
    double x = row.topLeft.x();
    for (const richtext::Run& run : text.runs()) {
        Format drawn = font;
        // `drawn` is the font that appears, `room` the one whose width moves x on. A subscript is
        // drawn small but takes the room of full-sized text; a superscript does so only without a
        // `superscriptRoom`.
        Format room = font;
        double y = base;
        if (run.format.script != Script::Normal)
            drawn.pointSize = metrics.scriptSize;
        if (run.format.script == Script::Subscript)
            y += metrics.subscriptDrop;
        if (run.format.script == Script::Superscript) {
            // As y grows downwards, the larger value is the lower place. With a base of 20, a
            // raise of 60 and a ceiling of 0, the text goes to 0 and not to -40.
            y = std::max(base - row.superscriptRaise, row.ceiling);
            room.pointSize = metrics.superscriptRoom.value_or(font.pointSize);
        }
        placed.append({run.text, drawn, {x, y}});
        x += measure(run.text, room).width();
    }
    return placed;
}

/// The strokes of a style, from x = 0 to `width`, with the first rule at `y`.
QList<QLineF> connectorStrokes(ConnectorStyle style, double width, double y,
                               const DrawnMetrics& metrics) {
    const double secondY = y + metrics.ruleGap;
    const QLineF rule(0, y, width, y);
    const QLineF secondRule(0, secondY, width, secondY);
    // Runs from `barbLength` before the right end to the tip. A positive rise starts above the
    // rule, a negative one below it.
    const auto barb = [&](double rise) { return QLineF(width - barbLength, y - rise, width, y); };
    switch (style) {
    case ConnectorStyle::Line: break;
    case ConnectorStyle::DoubleLine: return {rule, secondRule};
    case ConnectorStyle::Arrow: return {rule, barb(metrics.arrowRise), barb(-metrics.arrowRise)};
    // Each rule gets half an arrowhead: the upper one above its right end, the lower one beneath
    // its left end.
    case ConnectorStyle::Equilibrium:
        return {rule,
                barb(halfArrowRise),
                secondRule,
                {0, secondY, barbLength, secondY + halfArrowRise}};
    }
    return {rule};
}

} // namespace

ConnectorLayout layOutConnector(const Connector& connector, const DrawnMetrics& metrics,
                                const MeasureText& measure) {
    const auto& [upper, style, lower] = connector.condition;
    const auto sized = [&](Format font) {
        font.pointSize = metrics.textSize.value_or(font.pointSize);
        return font;
    };
    const Format upperFont = sized(connector.upperFont);
    const Format lowerFont = sized(connector.lowerFont);
    // Scripts are measured here as full-sized text. The row is centred by that width, even if its
    // placed runs turn out narrower.
    const QSizeF upperSize = measure(upper.plainText(), upperFont);
    const QSizeF lowerSize = measure(lower.plainText(), lowerFont);

    const double upperWidth = richtext::roundHalfEven(upperSize.width());
    const double lowerWidth = richtext::roundHalfEven(lowerSize.width());
    // The wider text sets the width. Texts of 400 and 250 give 700, so the upper one starts at 150
    // and the lower one at 225.
    const double width = 2 * sideMargin + std::max(upperWidth, lowerWidth);
    const double height = topMargin + upperSize.height() + lowerSize.height() + 5 * lineGap;
    // An upper text 220 high puts the rule at 270.
    const double ruleY = topMargin + richtext::roundHalfEven(upperSize.height()) + lineGap;
    const bool two = hasTwoRules(style);

    const Row upperRow{{(width - upperWidth) / 2, topMargin}, 0, metrics.upperSuperscriptRaise, 0};
    // The lower text hangs from the first rule, with a gap chosen by the number of rules. Its
    // superscripts stop `topMargin` below the last rule, so they cannot run into it.
    const Row lowerRow{
        {(width - lowerWidth) / 2, ruleY + (two ? metrics.lowerTextGapTwo : metrics.lowerTextGap)},
        metrics.scriptedLowerTextLift,
        metrics.lowerSuperscriptRaise,
        ruleY + (two ? metrics.ruleGap : 0) + topMargin};
    return {{width, height},
            connectorStrokes(style, width, ruleY, metrics),
            place(upper, upperFont, upperRow, metrics, measure) +
                place(lower, lowerFont, lowerRow, metrics, measure)};
}

} // namespace velquin::inputbar
