/*
 * Checks the connectors, the lines and arrows with conditions written above and below them, in two
 * stages. The layout is computed with measureEvenly instead of real fonts, so positions can be
 * worked out by hand and do not depend on the machine. Drawing is then tested with real text for
 * size, resolution and colour, and the width rule of the template connectors on its own. Layout
 * lengths are in twentieths of a point.
 */
#include "inputbar/connector_drawing.h"
#include "inputbar/connector_template.h"
#include "richtext/notation.h"
#include "richtext/picture.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace velquin::inputbar {
namespace {

// Both texts are given in notation and set in 10.5 point, so that a full character measures 210.
Connector connector(QStringView upper, ConnectorStyle style, QStringView lower) {
    return {{richtext::fromNotation(upper), style, richtext::fromNotation(lower)},
            {.pointSize = 10.5},
            {.pointSize = 10.5},
            Qt::red};
}

/// As in a font whose Chinese characters are square, and the others half as wide.
QSizeF measureEvenly(const QString& text, const richtext::Format& font) {
    const double em = font.pointSize * 20;
    double width = 0;
    // ASCII characters take half an em: at 10.5 point a letter is 105 wide and a Chinese character
    // 210.
    for (const QChar code : text)
        width += code.unicode() < 0x80 ? em / 2 : em;
    return {width, em};
}

QList<QPointF> placesOf(const ConnectorLayout& layout) {
    QList<QPointF> places;
    for (const PlacedText& text : layout.texts)
        places.append(text.topLeft);
    return places;
}

// The wider text sets the width: three characters make 630, and 150 on each side gives 930. The
// upper text of 420 is centred at (930 - 420) / 2 = 255. Downward, 20 plus 210 for the text plus a
// gap of 30 puts the stroke at 260.
TEST(ConnectorGeometry, CentresTheTextsAroundTheStrokes) {
    const auto layOut = [](ConnectorStyle style, const DrawnMetrics& metrics) {
        return layOutConnector(connector(u"高温", style, u"催化剂"), metrics, measureEvenly);
    };
    const ConnectorLayout arrow = layOut(ConnectorStyle::Arrow, documentDrawnMetrics);
    EXPECT_EQ(arrow.size, QSizeF(930, 590));
    EXPECT_EQ(placesOf(arrow), (QList<QPointF>{{255, 20}, {150, 320}}));
    EXPECT_EQ(arrow.strokes,
              (QList<QLineF>{{0, 260, 930, 260}, {810, 230, 930, 260}, {810, 290, 930, 260}}));

    // The second stroke lies 30 lower, at 290, and pushes the lower text down by the same amount,
    // from 320 to 350.
    const ConnectorLayout halves = layOut(ConnectorStyle::Equilibrium, documentDrawnMetrics);
    EXPECT_EQ(placesOf(halves).last(), QPointF(150, 350));
    EXPECT_EQ(
        halves.strokes,
        (QList<QLineF>{
            {0, 260, 930, 260}, {810, 220, 930, 260}, {0, 290, 930, 290}, {0, 290, 120, 330}}));

    // On a slide the three lower characters take 1260 - 300 = 960, or 320 each. This corresponds
    // to 16 point, although the connector itself says 10.5.
    const ConnectorLayout onSlide = layOut(ConnectorStyle::DoubleLine, slideDrawnMetrics);
    EXPECT_EQ(onSlide.strokes, (QList<QLineF>{{0, 370, 1260, 370}, {0, 430, 1260, 430}}));
    EXPECT_EQ(placesOf(onSlide), (QList<QPointF>{{310, 20}, {150, 460}}));
}

// A script is drawn at 7 point, two thirds of the size, yet advances by the 105 of a full-size
// character, so the next text cannot run into it. The lower superscript is raised by 30. The upper
// one rises only 20, because 30 would put it at -10, beyond the edge.
TEST(ConnectorGeometry, ScriptsNeitherOverprintNorCrossTheEdgeOrTheRule) {
    const ConnectorLayout layout =
        layOutConnector(connector(u"浓H_{2}O^{+}", ConnectorStyle::Line, u"浓H_{2}O^{+}"),
                        documentDrawnMetrics, measureEvenly);
    EXPECT_EQ(placesOf(layout), (QList<QPointF>{{150, 20},
                                                {465, 90},
                                                {570, 20},
                                                {675, 0},
                                                {150, 310},
                                                {465, 380},
                                                {570, 310},
                                                {675, 280}}));
    EXPECT_EQ(layout.texts[1].font.pointSize, 7);
}

// The picture must state its own resolution, as its size in points is read back from the encoded
// bitmap. The layout divided by 20 gives points, and the tolerance of 0.2 allows for whole pixels.
TEST(ConnectorDrawing, HasItsTrueSizeAtAPrintersResolution) {
    const Connector sample = connector(u"点燃", ConnectorStyle::Line, u"");
    const ConnectorLayout layout = layOutConnector(sample, documentDrawnMetrics, measureText);
    const QImage image = drawConnector(sample, documentDrawnMetrics);
    const QSizeF points = richtext::naturalSize(richtext::encodeBmp(image));
    EXPECT_NEAR(points.width(), layout.size.width() / 20, 0.2);
    EXPECT_NEAR(points.height(), layout.size.height() / 20, 0.2);
    EXPECT_NEAR(image.width() / points.width() * 72, 600, 5);
    // Scales the rule from layout units to pixel rows. Column 5 lies on it, since strokes start at
    // the left edge.
    const int ruleY = qRound(layout.strokes[0].y1() / layout.size.height() * image.height());
    EXPECT_EQ(image.pixelColor(5, ruleY), Qt::red);
}

// What is added grows with the text and differs by side: 30 above gives 70, but 30 below gives 60.
// The pair 28.5 and 31.5 lies on either side of a jump, from 58 to 72. On a slide 30 needs only
// 45.
TEST(ConnectorTemplate, IsWiderThanItsTextsByTheirBands) {
    const std::array<double, 3> cases[]{{30, 0, 70},   {0, 30, 60},   {25.5, 61.5, 112},
                                        {28.5, 0, 58}, {31.5, 0, 72}, {0, 200, 270}};
    for (const auto& [upper, lower, width] : cases)
        EXPECT_EQ(connectorGroupWidth(upper, lower, documentTemplateMetrics), width);
    EXPECT_EQ(connectorGroupWidth(30, 30, slideTemplateMetrics), 45);
}

} // namespace
} // namespace velquin::inputbar
