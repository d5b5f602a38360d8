#pragma once

#include "graphs/figure.h"
#include "graphs/formula.h"
#include "graphs/parameters.h"

#include <string_view>
#include <vector>

namespace velquin::graphs {

struct ParameterBox {
    QString caption;
    QString initial;
    bool takesFraction = false; ///< Whether "p/q" is understood.
};

struct OptionList {
    QString caption;
    QStringList items; ///< None for a kind without a list.
    int initial = 0;
};

/// One of the things that the graph window can draw.
struct FigureKind {
    QString caption;
    QString title;
    Formula formula;             ///< Shown after the title, if there is one.
    std::string_view iconGuides; ///< Outlines in the notation of widgets/path_data.h.
    std::string_view iconFigure;
    /// Throws InvalidData. The figure is empty if nothing of it lies within its bounds.
    Figure (*draw)(const Parameters&) = nullptr;
    QList<ParameterBox> boxes;
    OptionList options;
    /// If set, gives the texts as `draw` takes them, for the boxes to show.
    QStringList (*correct)(const Parameters&) = nullptr;
};

/// In the order of the window's buttons.
const std::vector<FigureKind>& figureKinds();

} // namespace velquin::graphs
