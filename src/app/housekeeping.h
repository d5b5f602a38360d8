#pragma once

// What a start does to the settings and the program folder. None of it is worth a message: a step
// that fails is left out.

#include "store/program_folder.h"

#include <functional>

namespace velquin::app {

/// The major and minor version, as in "8.0".
QString programVersion();

/// Notes the edition's code and the version in the per-user settings.
void recordEdition(const QString& code);

/// The version that a program file states, as in "8.1.0.0"; empty if it states none.
using FileVersion = std::function<QString(const QString& path)>;

/// Renews "update.exe" from a newer one in "updateFile" or, without that folder, from "backup".
void refreshUpdater(const store::ProgramFolder& folder, const FileVersion& fileVersion);

/// Makes the help document and the folder of pictures, where they are missing.
void furnishFolder(const store::ProgramFolder& folder);

} // namespace velquin::app
