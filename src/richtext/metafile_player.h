#pragma once

#include <QByteArray>
#include <QImage>

namespace velquin::richtext {

/// Has the platform draw a WMF (placeable or not) or an EMF on white, stretched to `pixels`.
/// Null if it cannot.
QImage playMetafile(const QByteArray& bytes, QSize pixels);

} // namespace velquin::richtext
