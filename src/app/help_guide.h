#pragma once

// The guide is the files of assets/help in the order of their names, one for each window. A line is
// a paragraph, with scripts as in richtext/notation.h; "# " begins the title, "## " a heading and
// "- " an item.

#include "richtext/rich_text.h"
#include "store/program_folder.h"

namespace velquin::app {

richtext::RichText helpGuide();

/// Writes the guide to "help.doc" as RTF, unless there is such a file. Throws Failure.
void writeHelpIfMissing(const store::ProgramFolder& folder);

/// Hands "help.doc" to the desktop, and says whether that took it. Throws Failure.
[[nodiscard]] bool openHelp(const store::ProgramFolder& folder);
/// Opens "help.doc", or tells the user where it is. Throws Failure.
void showHelp(const store::ProgramFolder& folder);

} // namespace velquin::app
