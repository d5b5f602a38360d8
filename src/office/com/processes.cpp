#include "office/com/processes.h"

#include <QScopeGuard>

#include <windows.h>

#include <tlhelp32.h>

namespace velquin::office::com {
namespace {

void terminate(DWORD processId) {
    constexpr DWORD longestWaitMilliseconds = 5000;
    const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
    if (!process)
        return;
    // Until it has ended, it holds its files and COM may hand it out.
    if (TerminateProcess(process, 0))
        WaitForSingleObject(process, longestWaitMilliseconds);
    CloseHandle(process);
}

} // namespace

void terminateProcesses(const QString& executableName) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    const auto close = qScopeGuard([snapshot] { CloseHandle(snapshot); });

    PROCESSENTRY32W entry{.dwSize = sizeof entry};
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (executableName.compare(QStringView(+entry.szExeFile), Qt::CaseInsensitive) == 0)
            terminate(entry.th32ProcessID);
    }
}

} // namespace velquin::office::com
