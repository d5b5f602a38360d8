#pragma once

namespace velquin::richtext {

constexpr double pointsPerInch = 72;
constexpr double twipsPerPoint = 20;
/// On a screen at 100 %, and in a picture that names no resolution.
constexpr double pixelsPerPoint = 96 / pointsPerInch;
/// Metafiles are measured in hundredths of a millimetre.
constexpr double himetricPerPoint = 2540 / pointsPerInch;
constexpr double pointsPerMeter = pointsPerInch / 0.0254;

} // namespace velquin::richtext
