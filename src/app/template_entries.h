#pragma once

#include "office/word_session.h"

namespace velquin::app {

/// The entries that the features need in "user.dot".
std::vector<office::TemplateEntry> templateEntries(const store::ProgramFolder& folder);

} // namespace velquin::app
