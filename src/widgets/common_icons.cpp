/*
 * Looks up a CommonIcon's drawing, a list of strokes and filled shapes, and has makeIcon turn it
 * into a QIcon. The outlines are path text on one shared grid: absolute coordinates stay between 1
 * and 23, with y growing downwards, so a new icon must keep to that range to match the others in
 * size.
 */
#include "widgets/common_icons.h"

#include "widgets/icon.h"

namespace velquin::widgets {
namespace {

Drawing drawingOf(CommonIcon icon) {
    using namespace colors;
    // A pair of numbers without a letter repeats the command before it: "M15 6 L9 12 15 18" draws
    // two lines that meet at (9, 12).
    const auto arrow = [](std::string_view outline) { return Drawing{line(outline, blue, 2.2)}; };
    switch (icon) {
    case CommonIcon::Program:
        // Parts go from back to front; the blue tile would hide the other two if it came last.
        return {solid("M5 1 H19 Q23 1 23 5 V19 Q23 23 19 23 H5 Q1 23 1 19 V5 Q1 1 5 1 Z", blue),
                solid("M8.1 14 H15.9 L18.5 19 H5.5 Z", paleAmber),
                line("M9 5 H15 M10.2 5 V10 L5.5 19 H18.5 L13.8 10 V5", paper)};
    case CommonIcon::Close: return {line("M6 6 L18 18 M18 6 L6 18", ink, 1.8)};
    case CommonIcon::Minimize: return {line("M6 17 H18", ink, 1.8)};
    case CommonIcon::Help:
        return {shape("O12 12 9.5", paleBlue, blue),
                line("M9 9.5 A3 3 0 1 1 13.4 12.1 Q12 12.8 12 14", blue, 1.8),
                solid("O12 17.2 1.2", blue)};
    case CommonIcon::First: return arrow("M7 6 V18 M17 6 L11 12 17 18");
    case CommonIcon::Previous: return arrow("M15 6 L9 12 15 18");
    case CommonIcon::Next: return arrow("M9 6 L15 12 9 18");
    // First mirrored about x = 12: 7 becomes 17, and 11 becomes 13.
    case CommonIcon::Last: return arrow("M17 6 V18 M7 6 L13 12 7 18");
    case CommonIcon::Up: return arrow("M6 15 L12 9 18 15");
    case CommonIcon::Down: return arrow("M6 9 L12 15 18 9");
    case CommonIcon::Add: return {line("M12 5 V19 M5 12 H19", green, 2.6)};
    case CommonIcon::Delete:
        return {shape("M6 7 L7 21 H17 L18 7 Z", paper, red),
                line("M4 7 H20 M9 7 V3.5 H15 V7 M10.2 11 V17 M13.8 11 V17", red)};
    case CommonIcon::Edit:
        return {shape("M4 20 L5 15 16 4 20 8 9 19 Z", paleAmber), line("M13.5 6.5 l4 4")};
    case CommonIcon::Save:
        return {shape("M4 4 H17 L20 7 V20 H4 Z", paleBlue, blue),
                shape("R8 4 7 5 R7.5 13 9 7", paper, blue)};
    case CommonIcon::Import:
        return {line("M4 14 V20 H20 V14"), line("M12 4 V15 M7.5 11 L12 15.5 16.5 11", green, 2)};
    case CommonIcon::Folder: return {shape("M3 5 H9.5 L11.5 8 H21 V19 H3 Z", paleAmber, amber)};
    case CommonIcon::Picture:
        return {shape("R3 4.5 18 15"), solid("M5 17.5 L10 11 13.5 15 15.5 13 19 17.5 Z", green),
                solid("O16 9 1.7", amber)};
    }
    // Reached only by a value that is no enumerator, as every case returns.
    return {};
}

} // namespace

QIcon commonIcon(CommonIcon icon) {
    return makeIcon(drawingOf(icon));
}

} // namespace velquin::widgets
