/*
 * Names the icons of this namespace and makes them on request.
 */
#pragma once

#include <QIcon>

namespace velquin::materials {

enum class Icon { Library, Bin, Restore, Erase, Refresh, Replace, AllFolders };

QIcon icon(Icon which);

} // namespace velquin::materials
