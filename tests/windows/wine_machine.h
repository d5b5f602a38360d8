#pragma once

#include "support/desktop.h"

#include <QTemporaryDir>

#include <vector>

namespace velquin::test {

/// A teacher's computer: Wine on a desktop of its own, with the zip unpacked into a folder whose
/// path has blanks and Chinese characters. `./check windows` sets the variables that it needs.
class WineMachine : public Desktop {
public:
    WineMachine();
    ~WineMachine();

    /// Registers office_server.cpp as Word and as PowerPoint.
    void installOffice();
    void startWindowsProgram(const QString& path);

    QString programFile(const QString& name) const;
    /// The server's copies, switches and output.
    QString officeFile(const QString& name) const;

private:
    void unzipInto(const QString& folder) const;

    QTemporaryDir directory_;
    std::vector<std::unique_ptr<Child>> programs_;
};

} // namespace velquin::test
