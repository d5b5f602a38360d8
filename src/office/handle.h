#pragma once

#include "office/automation.h"

#include <algorithm>
#include <optional>

namespace velquin::office {

/// The result of a call that fails where its object does not exist, or no longer does. A busy
/// application says nothing about that, so this failure is passed on.
template <class Call>
auto ifThere(Call call) -> std::optional<decltype(call())> {
    try {
        return call();
    } catch (const Error& error) {
        if (error.reason() == Error::Reason::Busy)
            throw;
        return std::nullopt;
    }
}

/// A class name as a template argument.
template <std::size_t Size>
struct KindName {
    constexpr KindName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size]{};
};

/// What the classes of the typed layer are made of: a cheap, copyable reference to one object in
/// Office. Every member function is one call across the seam and throws Error if that fails.
class Handle {
public:
    /// For passing the object as an argument.
    operator Value() const { return object_; }

protected:
    Handle(ObjectPtr object, std::string_view kind) : object_(std::move(object)), kind_(kind) {}

    template <class T>
    T get(std::string_view member, std::vector<Value> positional = {}) const {
        return as<T>(object_->invoke({kind_, member, Access::Get, std::move(positional)}));
    }

    void put(std::string_view member, const Value& value) const {
        object_->invoke({kind_, member, Access::Put, std::vector<Value>(1, value)});
    }

    template <class T = void>
    T call(std::string_view member, std::vector<Value> positional = {},
           std::vector<NamedValue> named = {}) const {
        return as<T>(object_->invoke(
            {kind_, member, Access::Call, std::move(positional), std::move(named)}));
    }

    template <class T>
    std::vector<T> enumerate() const {
        std::vector<T> items;
        for (const Value& item : object_->enumerate())
            items.push_back(as<T>(item));
        return items;
    }

private:
    template <class T>
    static T as([[maybe_unused]] const Value& value) {
        if constexpr (std::is_void_v<T>)
            return;
        else if constexpr (std::is_same_v<T, Value>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return value.toBool();
        else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
            return static_cast<T>(value.toInt());
        else if constexpr (std::is_same_v<T, double>)
            return value.toDouble();
        else if constexpr (std::is_same_v<T, QString>)
            return value.toString();
        else
            return T(value.toObject());
    }

    ObjectPtr object_;
    std::string_view kind_;
};

/// A handle to an object of the class `Kind`.
template <KindName Kind>
class Typed : public Handle {
public:
    explicit Typed(ObjectPtr object) : Handle(std::move(object), Kind.text) {}
};

/// A collection, counted from 1.
template <KindName Kind, class Item>
class Collection : public Typed<Kind> {
public:
    using Typed<Kind>::Typed;

    int count() const { return this->template get<int>("Count"); }
    Item item(int index) const { return this->template call<Item>("Item", {index}); }
    Item item(const QString& name) const { return this->template call<Item>("Item", {name}); }
    std::vector<Item> items() const { return this->template enumerate<Item>(); }
};

} // namespace velquin::office
