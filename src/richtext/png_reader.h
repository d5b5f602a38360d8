#pragma once

#include <QByteArray>
#include <QImage>

namespace velquin::richtext {

/// Decodes a PNG file with its transparency; null if it is damaged or too large to hold.
/// `decodePicture` comes here for every PNG.
QImage LoadPNG(const QByteArray& bytes);

} // namespace velquin::richtext
