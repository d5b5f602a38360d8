/*
 * Builds each icon from short drawing strings and colours. drawingOf() picks the marks for a name,
 * and icon() has them made into a QIcon, anew on each call.
 */
#include "materials/icons.h"

#include "widgets/icon.h"

namespace velquin::materials {
namespace {

using namespace widgets;

Drawing drawingOf(Icon which) {
    using namespace colors;
    // Shared by Bin and Restore, so that the two stay alike.
    const Mark bin = shape("M5 7 L6.5 21 H17.5 L19 7 Z", paleBlue);
    switch (which) {
    case Icon::Library:
        return {shape("R3 3 8 8 R13 13 8 8", paleBlue, blue), shape("O17 7 4", paleAmber, amber),
                shape("M3 21 L7 13 11 21 Z", paleGreen, green)};
    case Icon::Bin: return {bin, line("M3 7 H21 M9 7 V3.5 H15 V7 M10 11 V17 M14 11 V17")};
    case Icon::Restore: return {bin, line("M12 17 V2.5 M8 6 L12 2 16 6", green, 2.2)};
    case Icon::Erase: return {line("M6 6 L18 18 M18 6 L6 18", red, 2.6)};
    case Icon::Refresh: return {line("M19 14 A7.2 7.2 0 1 1 18 8 M19 3.5 V8.5 H14", blue, 2)};
    case Icon::Replace:
        return {shape("R11 10 10 11", paleBlue, blue), shape("O7 7 4.5", paleAmber, amber),
                line("M4 14 V18 H8.5 M6.5 15.5 L9 18 6.5 20.5", green, 1.8)};
    case Icon::AllFolders: return {shape("R3 4 18 12", paleBlue), line("M12 16 V20 M7 20 H17")};
    }
    // Reached by a value outside the enumeration; the switch has no default, so a compiler can
    // warn of a name without a drawing.
    return {};
}

} // namespace

QIcon icon(Icon which) {
    return makeIcon(drawingOf(which));
}

} // namespace velquin::materials
