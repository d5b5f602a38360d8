#pragma once

#include "inputbar/connector_geometry.h"

#include <QImage>

namespace velquin::inputbar {

/// The extent of a text in twips, whatever the screen.
QSizeF measureText(const QString& text, const richtext::Format& font);

/// The connector on white, at a printer's resolution, which the image carries so that it has its
/// true size. Throws Failure for one that is wider than any page.
QImage drawConnector(const Connector& connector, const DrawnMetrics& metrics);

} // namespace velquin::inputbar
