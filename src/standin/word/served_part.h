#pragma once

#include "standin/served_object.h"

namespace velquin::standin {

/// A served object that belongs to a document, an application or a template, and fails once that
/// has been closed.
template <class Owner>
class ServedPart : public ServedObject {
public:
    explicit ServedPart(Owner& owner) : owner_(owner.weak_from_this()) {}

    /// Throws office::Error if it is gone.
    Owner& owner() const {
        if (const auto alive = owner_.lock())
            return *alive;
        throw office::Error("对象已被删除", office::Error::Reason::Gone);
    }

protected:
    void requireAlive() const override { owner(); }

private:
    std::weak_ptr<Owner> owner_;
};

/// A number argument that must lie within bounds. Throws office::Error.
template <class Number>
Number within(Number value, std::type_identity_t<Number> least, std::type_identity_t<Number> most) {
    if (!(value >= least && value <= most))
        throw office::Error("数值超出范围");
    return value;
}

/// A constant argument that must be one of those that are served. Throws office::Error.
template <class Enum>
Enum oneOf(const Value& value, std::initializer_list<Enum> served) {
    for (const Enum constant : served) {
        if (static_cast<int>(constant) == value.toInt())
            return constant;
    }
    throw office::Error("参数无效");
}

/// Word that opens or inserts a file waits at a dialog, where the user has asked it to confirm the
/// conversion of files in other formats, unless the call tells it not to ask. The stand-in takes
/// the user to have asked. Throws office::Error.
inline void requireNoConversionPrompt(const Arguments& arguments) {
    if (arguments.value("ConfirmConversions", true).toBool())
        throw office::Error("Word 在等待用户确认文件的转换", office::Error::Reason::Busy);
}

/// A collection's item by its number, counted from 1. Throws office::Error.
template <class Items>
auto itemAt(const Items& items, const Value& index) {
    if (index.toInt() < 1 || index.toInt() > std::ssize(items))
        throw office::Error("集合所要求的成员不存在");
    return items[index.toInt() - 1];
}

} // namespace velquin::standin
