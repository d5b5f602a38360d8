#pragma once

#include <QString>

namespace velquin::office::com {

/// Ends every process whose executable has this name, in any case, and waits until they are gone.
/// One that cannot be ended is passed over.
void terminateProcesses(const QString& executableName);

} // namespace velquin::office::com
