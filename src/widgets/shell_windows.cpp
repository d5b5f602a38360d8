/*
 * Opens local files through the Windows shell, which accepts a window state, and leaves other
 * addresses to Qt.
 */
#include "widgets/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <windows.h>

#include <shellapi.h>

namespace velquin::widgets {

bool startProgramFor(const QUrl& address) {
    if (!address.isLocalFile())
        return QDesktopServices::openUrl(address);
    // ShellExecuteW reports success by a value above 32, not by a real handle.
    constexpr INT_PTR lastErrorCode = 32;
    const std::wstring path = QDir::toNativeSeparators(address.toLocalFile()).toStdWString();
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
    return reinterpret_cast<INT_PTR>(result) > lastErrorCode;
}

} // namespace velquin::widgets
