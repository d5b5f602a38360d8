#pragma once

// Values as automation passes them.

#include "office/automation.h"
#include "office/com/com_object.h"

#include <oleauto.h>

namespace velquin::office::com {

/// A VARIANT that owns its content. An array of these is an array of VARIANTs.
struct Variant : VARIANT {
    Variant() : VARIANT{} {}
    Variant(Variant&& other) noexcept : VARIANT(std::exchange<VARIANT>(other, {})) {}
    Variant& operator=(Variant&&) = delete;
    ~Variant() { VariantClear(this); }
};
static_assert(sizeof(Variant) == sizeof(VARIANT));

/// How objects cross between the seam and COM. It is never handed a null.
class ObjectBridge {
public:
    virtual ComPtr<IDispatch> toDispatch(const ObjectPtr& object) const = 0;
    virtual ObjectPtr toObject(const ComPtr<IDispatch>& dispatch) const = 0;

protected:
    ~ObjectBridge() = default;
};

/// Of an `Out`, its present value. Throws Error.
Variant toVariant(const Value& value, const ObjectBridge& bridge);
/// Follows a reference. Throws Error.
Value toValue(const VARIANT& variant, const ObjectBridge& bridge);

/// An argument through which the callee can replace what `target` holds by another of its type.
Variant referenceTo(VARIANT& target);

BSTR toBstr(const QString& text);
QString fromBstr(BSTR text);

} // namespace velquin::office::com
