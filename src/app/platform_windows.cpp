#include "app/platform.h"
#include "office/com/com_backend.h"

#include <windows.h>

namespace velquin::app {

std::unique_ptr<office::Backend> makeBackend() {
    return std::make_unique<office::com::ComBackend>();
}

QString fileVersion(const QString& path) {
    const std::wstring name = path.toStdWString();
    std::vector<std::byte> block(GetFileVersionInfoSizeW(name.c_str(), nullptr));
    void* found = nullptr;
    UINT size = 0;
    if (block.empty() ||
        !GetFileVersionInfoW(name.c_str(), 0, static_cast<DWORD>(block.size()), block.data()) ||
        !VerQueryValueW(block.data(), L"\\", &found, &size) || size < sizeof(VS_FIXEDFILEINFO))
        return {};
    const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(found);
    return QString("%1.%2.%3.%4")
        .arg(HIWORD(info.dwFileVersionMS))
        .arg(LOWORD(info.dwFileVersionMS))
        .arg(HIWORD(info.dwFileVersionLS))
        .arg(LOWORD(info.dwFileVersionLS));
}

} // namespace velquin::app
