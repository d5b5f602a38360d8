#pragma once

#include <QList>
#include <QString>

namespace velquin::toolbox {

/// The palette for slides offers a backslash in place of "『".
enum class PaletteVariant { Document, Slides };

struct CharacterSet {
    QString caption;
    QString characters; ///< One UTF-16 unit for each cell.
};

QList<CharacterSet> characterSets(PaletteVariant variant);

} // namespace velquin::toolbox
