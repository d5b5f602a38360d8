#pragma once

#include "store/program_folder.h"

#include <QLockFile>

namespace velquin::app {

/// Held while a program runs, so that it is not started twice from one folder. The lock of a
/// program that has crashed counts for nothing.
class InstanceLock {
public:
    InstanceLock(const QString& programName, const store::ProgramFolder& folder);

    /// False if another instance holds it. Where no lock can be made at all, the program may run.
    [[nodiscard]] bool acquire();

private:
    QLockFile file_;
};

} // namespace velquin::app
