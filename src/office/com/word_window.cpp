#include "office/com/word_window.h"

#include <oleacc.h>

namespace velquin::office::com {
namespace {

constexpr wchar_t frameClass[] = L"OpusApp";
/// Down from the frame to the pane that shows the document, which is the one that answers.
constexpr const wchar_t* paneClasses[] = {L"_WwF", L"_WwB", L"_WwG"};

HWND documentPaneOf(HWND frame) {
    HWND window = frame;
    for (const wchar_t* name : paneClasses)
        window = window ? FindWindowExW(window, nullptr, name, nullptr) : nullptr;
    return window;
}

} // namespace

HRESULT findShownWordWindow(ComPtr<IDispatch>& window) {
    for (HWND frame = nullptr; (frame = FindWindowExW(nullptr, frame, frameClass, nullptr));) {
        const HWND pane = IsWindowVisible(frame) ? documentPaneOf(frame) : nullptr;
        if (pane &&
            SUCCEEDED(AccessibleObjectFromWindow(pane, DWORD(OBJID_NATIVEOM),
                                                 IID_PPV_ARGS(window.ReleaseAndGetAddressOf()))))
            return S_OK;
    }
    return MK_E_UNAVAILABLE;
}

} // namespace velquin::office::com
