#pragma once

// Where the strokes and texts of a drawn connector stand. Lengths are twips, font sizes points.

#include "inputbar/piece.h"

#include <QLineF>

#include <functional>
#include <optional>

namespace velquin::inputbar {

/// The measures in which the editions' drawn connectors differ. The defaults are the document's.
struct DrawnMetrics {
    std::optional<double> textSize; ///< In place of the size of the designer's fonts.
    double scriptSize = 7;
    /// The size whose width a superscript takes up, if not the text's.
    std::optional<double> superscriptRoom;
    double subscriptDrop = 70;
    double upperSuperscriptRaise = 100;
    double lowerSuperscriptRaise = 100;
    double scriptedLowerTextLift = 10;
    double arrowRise = 30;
    double ruleGap = 30;         ///< Between the two rules of a style that has two.
    double lowerTextGap = 60;    ///< From the only rule to the lower text.
    double lowerTextGapTwo = 90; ///< From the first of two rules to the lower text.
};

inline constexpr DrawnMetrics documentDrawnMetrics;
inline constexpr DrawnMetrics slideDrawnMetrics{.textSize = 16,
                                                .scriptSize = 9,
                                                .superscriptRoom = 11,
                                                .subscriptDrop = 160,
                                                .upperSuperscriptRaise = 40,
                                                .lowerSuperscriptRaise = 30,
                                                .scriptedLowerTextLift = 0,
                                                .arrowRise = 36,
                                                .ruleGap = 60,
                                                .lowerTextGap = 90};

/// A condition with the fonts and colours in which it is to be rendered.
struct Connector {
    InlineCondition condition; ///< Of its texts' own formats, only the scripts count.
    richtext::Format upperFont;
    richtext::Format lowerFont;
    QColor lineColor;
};

/// The laid-out extent of a text.
using MeasureText = std::function<QSizeF(const QString& text, const richtext::Format& font)>;

struct PlacedText {
    QString text;
    richtext::Format font;
    QPointF topLeft;
};

struct ConnectorLayout {
    QSizeF size;
    QList<QLineF> strokes;
    QList<PlacedText> texts;
};

ConnectorLayout layOutConnector(const Connector& connector, const DrawnMetrics& metrics,
                                const MeasureText& measure);

} // namespace velquin::inputbar
