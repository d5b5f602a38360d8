#pragma once

#include "inputbar/connector_geometry.h"
#include "office/hidden_document.h"

#include <array>

namespace velquin::inputbar {

/// The measures in which the editions' template connectors differ, in points. The defaults are the
/// document's.
struct TemplateMetrics {
    /// What is added to a text's width: up to 30, 60, 90 and 120 points, and beyond.
    std::array<int, 5> allowances{30, 40, 50, 60, 70};
    double widthFactor = 1;
    /// Makes the text boxes one line high, and takes their margins away.
    bool tightBoxes = false;
};

inline constexpr TemplateMetrics documentTemplateMetrics;
inline constexpr TemplateMetrics slideTemplateMetrics{{20, 30, 30, 30, 40}, 0.75, true};

/// The width of a connector whose texts have these widths.
double connectorGroupWidth(double upperWidth, double lowerWidth, const TemplateMetrics& metrics);

/// Connectors as Word draws them: one group of shapes for each style, kept in a hidden document.
class ConnectorTemplate {
public:
    explicit ConnectorTemplate(office::WordSession& session);

    /// Fills the style's group and leaves it on the clipboard. Colours play no part. Throws
    /// Failure, after which the clipboard is not to be used.
    void copyToClipboard(const Connector& connector, const TemplateMetrics& metrics);
    void close() { OLE1.close(); }

private:
    office::HiddenDocument OLE1; ///< Holds the groups `Z1L` to `Z4L`.
};

} // namespace velquin::inputbar
