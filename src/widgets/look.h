#pragma once

#include <QColor>

class QWidget;

namespace velquin::widgets {

/// The colours that all windows and icons share.
namespace colors {
inline constexpr QColor ink{0x26, 0x32, 0x3e};   ///< Text and outlines.
inline constexpr QColor muted{0x66, 0x73, 0x80}; ///< Hints.
inline constexpr QColor border{0xb4, 0xbf, 0xca};
inline constexpr QColor window{0xf2, 0xf5, 0xf8};
inline constexpr QColor paper{0xff, 0xff, 0xff};
inline constexpr QColor blue{0x1f, 0x6f, 0xc5}; ///< The accent.
inline constexpr QColor paleBlue{0xd5, 0xe7, 0xfa};
inline constexpr QColor green{0x2b, 0x93, 0x48};
inline constexpr QColor paleGreen{0xd1, 0xf1, 0xd6}; ///< Selected rows and help panels.
inline constexpr QColor red{0xd0, 0x3b, 0x34};
inline constexpr QColor amber{0xe8, 0x9c, 0x1c};
inline constexpr QColor paleAmber{0xff, 0xe9, 0xb0};
} // namespace colors

/// Gives the application its style, light colours, font and icon whatever the desktop's theme is,
/// and turns Qt's own texts Chinese. To be called once, before the first window.
void applyLook();

/// Fills the widget's background, and sets its text colour along with it.
void setColors(QWidget& widget, const QColor& background, const QColor& text = colors::ink);

} // namespace velquin::widgets
