#pragma once

// The COM back end's opposite: objects of the seam, offered as automation objects.

#include "office/com/variant.h"

#include <deque>
#include <functional>

namespace velquin::test {

using office::com::ComPtr;

/// Only there may a test pose as Office, or end it.
inline bool isWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

/// An IDispatch that, like Office's as far as Velquin asks, has no type information.
class UntypedDispatch : public office::com::ComObject<IDispatch> {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
};

/// Serves objects, and all that is reached from them. It must outlive what it serves.
class DispatchServer final : public office::com::ObjectBridge {
public:
    ComPtr<IDispatch> toDispatch(const office::ObjectPtr& object) const override;
    office::ObjectPtr toObject(const ComPtr<IDispatch>& dispatch) const override;

    /// Is told of each `Invoke` of a named member before it is carried out.
    std::function<void(std::string_view member)> onInvoke;

    int lookUpCount() const { return lookUps_; }
    /// How many objects somebody still holds a reference to.
    int servedCount() const { return served_; }

private:
    class Served;

    /// A name's id is its position here, counted from 1.
    mutable std::deque<std::string> names_;
    mutable int lookUps_ = 0;
    mutable int served_ = 0;
};

} // namespace velquin::test
