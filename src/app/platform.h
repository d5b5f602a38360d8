#pragma once

// What a program needs of the system it was built for. Only the programs link these.

#include "office/automation.h"

namespace velquin::app {

/// Real Office on Windows, the stand-in elsewhere.
std::unique_ptr<office::Backend> makeBackend();

/// The version that a program file states, as in "8.1.0.0"; empty if it states none.
QString fileVersion(const QString& path);

} // namespace velquin::app
