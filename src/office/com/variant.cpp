#include "office/com/variant.h"

#include "office/com/com_error.h"

namespace velquin::office::com {
namespace {

Variant ofType(int type) {
    Variant variant;
    variant.vt = VARTYPE(type);
    return variant;
}

Variant newArray(VARTYPE elementType, std::vector<SAFEARRAYBOUND> bounds) {
    Variant array = ofType(VT_ARRAY | elementType);
    array.parray = SafeArrayCreate(elementType, UINT(bounds.size()), bounds.data());
    require(array.parray ? S_OK : E_OUTOFMEMORY);
    return array;
}

struct VariantMaker {
    const ObjectBridge& bridge;

    Variant operator()(Empty) const { return {}; }
    Variant operator()(Out out) const { return toVariant(*out.target, bridge); }

    Variant operator()(bool flag) const {
        Variant variant = ofType(VT_BOOL);
        variant.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
        return variant;
    }

    Variant operator()(int number) const {
        Variant variant = ofType(VT_I4);
        variant.lVal = number;
        return variant;
    }

    Variant operator()(double number) const {
        Variant variant = ofType(VT_R8);
        variant.dblVal = number;
        return variant;
    }

    Variant operator()(const QString& text) const {
        Variant variant = ofType(VT_BSTR);
        variant.bstrVal = toBstr(text);
        return variant;
    }

    Variant operator()(const ObjectPtr& object) const {
        Variant variant = ofType(VT_DISPATCH);
        variant.pdispVal = object ? bridge.toDispatch(object).Detach() : nullptr;
        return variant;
    }

    Variant operator()(const Array& items) const {
        Variant array = newArray(VT_VARIANT, {{ULONG(items.size()), 0}});
        for (LONG index = 0; index < std::ssize(items); ++index) {
            Variant item = toVariant(items[index], bridge);
            require(SafeArrayPutElement(array.parray, &index, &item));
        }
        return array;
    }

    /// Office takes only Basic's `Dim points(1 To n, 1 To 2) As Single`.
    Variant operator()(const Points& points) const {
        Variant array = newArray(VT_R4, {{ULONG(points.size()), 1}, {2, 1}});
        for (LONG row = 1; row <= points.size(); ++row) {
            for (const LONG column : {1, 2}) {
                LONG position[] = {row, column};
                auto number = float(column == 1 ? points[row - 1].x() : points[row - 1].y());
                require(SafeArrayPutElement(array.parray, position, &number));
            }
        }
        return array;
    }
};

Variant converted(const VARIANT& variant, VARTYPE type) {
    Variant result;
    require(VariantChangeType(&result, const_cast<VARIANT*>(&variant), 0, type));
    return result;
}

struct Bounds {
    Bounds(const VARIANT& array, UINT dimension) {
        require(SafeArrayGetLBound(array.parray, dimension, &first));
        require(SafeArrayGetUBound(array.parray, dimension, &last));
    }

    LONG first = 0;
    LONG last = 0;
};

Value elementOf(const VARIANT& array, std::vector<LONG> position, const ObjectBridge& bridge) {
    VARIANT reference{};
    reference.vt = VT_BYREF | (array.vt & VT_TYPEMASK);
    require(SafeArrayPtrOfIndex(array.parray, position.data(), &reference.byref));
    return toValue(reference, bridge);
}

Value arrayToValue(const VARIANT& array, const ObjectBridge& bridge) {
    const Bounds rows(array, 1);
    if (SafeArrayGetDim(array.parray) == 1) {
        Array items;
        for (LONG row = rows.first; row <= rows.last; ++row)
            items.push_back(elementOf(array, {row}, bridge));
        return items;
    }

    const Bounds columns(array, 2);
    if (SafeArrayGetDim(array.parray) != 2 || columns.last != columns.first + 1)
        throw errorOf(DISP_E_TYPEMISMATCH);
    Points points;
    for (LONG row = rows.first; row <= rows.last; ++row)
        points.emplace_back(elementOf(array, {row, columns.first}, bridge).toDouble(),
                            elementOf(array, {row, columns.last}, bridge).toDouble());
    return points;
}

} // namespace

Variant toVariant(const Value& value, const ObjectBridge& bridge) {
    return std::visit(VariantMaker{bridge}, value.content());
}

Value toValue(const VARIANT& variant, const ObjectBridge& bridge) {
    if (variant.vt & VT_BYREF) {
        Variant target;
        require(VariantCopyInd(&target, const_cast<VARIANT*>(&variant)));
        return toValue(target, bridge);
    }
    if (variant.vt & VT_ARRAY)
        return variant.parray ? arrayToValue(variant, bridge) : Value();

    switch (variant.vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_ERROR: return {};
    case VT_BOOL: return variant.boolVal != VARIANT_FALSE;
    case VT_BSTR: return fromBstr(variant.bstrVal);
    case VT_DISPATCH: return variant.pdispVal ? bridge.toObject(variant.pdispVal) : ObjectPtr();
    case VT_UNKNOWN: return toValue(converted(variant, VT_DISPATCH), bridge);
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_INT: return int(converted(variant, VT_I4).lVal);
    default: return converted(variant, VT_R8).dblVal;
    }
}

Variant referenceTo(VARIANT& target) {
    const bool isUntyped = target.vt == VT_EMPTY;
    Variant reference = ofType(VT_BYREF | (isUntyped ? VARTYPE(VT_VARIANT) : target.vt));
    reference.byref = isUntyped ? static_cast<void*>(&target) : &target.byref;
    return reference;
}

BSTR toBstr(const QString& text) {
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), UINT(text.size()));
}

QString fromBstr(BSTR text) {
    return QString::fromWCharArray(text, SysStringLen(text));
}

} // namespace velquin::office::com
