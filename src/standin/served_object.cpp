/*
 * Runs automation calls against members that an object registers by name. A call checks that the
 * object is alive, finds the member, binds the arguments to its parameter names and runs its
 * function; an assignment goes to the setter instead. Refusals are thrown as office::Error. Member
 * and parameter names are kept as views, so their characters must outlive the object, as literals
 * do.
 */
#include "standin/served_object.h"

#include <algorithm>

namespace velquin::standin {
namespace {

// A view need not end in a null character, so its size is passed too.
[[noreturn]] void refuse(const char* why, std::string_view name) {
    throw office::Error(QString("%1：%2").arg(why, QLatin1String(name.data(), name.size())));
}

} // namespace

Arguments::Arguments(const std::vector<std::string_view>& parameters,
                     const office::Request& request) {
    // Checked first, as the loop below uses the same index for both lists.
    if (request.positional.size() > parameters.size())
        refuse("参数过多", request.member);
    const auto bind = [this](std::string_view name, const Value& value) {
        // An empty value counts as omitted: it is not stored, and the same parameter may still be
        // given by name. A second value that is not empty is refused.
        if (!value.isEmpty() && !values_.emplace(name, value).second)
            refuse("命名参数已指定", name);
    };
    for (std::size_t index = 0; index < request.positional.size(); ++index)
        bind(parameters[index], request.positional[index]);
    for (const auto& [name, value] : request.named) {
        if (std::ranges::find(parameters, name) == parameters.end())
            refuse("未找到命名参数", name);
        bind(name, value);
    }
}

const Value& Arguments::operator[](std::string_view name) const {
    if (!has(name))
        refuse("参数不可选", name);
    return values_.at(name);
}

Value Arguments::value(std::string_view name, const Value& fallback) const {
    return has(name) ? values_.at(name) : fallback;
}

Value ServedObject::invoke(const office::Request& request) {
    try {
        // An office::Error passes through unchanged, while a Failure becomes one with the same
        // description.
        return dispatch(request);
    } catch (const office::Error&) {
        throw;
    } catch (const Failure& failure) {
        // A file or the clipboard failed Office, and the caller hears of it from Office.
        throw office::Error(failure.description());
    }
}

Value ServedObject::dispatch(const office::Request& request) {
    // Comes before the lookup, since members may use state that is gone.
    requireAlive();
    const auto found = members_.find(request.member);
    if (found == members_.end())
        refuse("对象不支持该属性或方法", request.member);
    const Member& member = found->second;

    if (request.access != office::Access::Put) {
        if (!member.call)
            refuse("属性不可读", request.member);
        // Getters are registered without parameters, so an argument to one is refused as too many.
        return member.call(Arguments(member.parameters, request));
    }
    // An assignment takes exactly one value by position, so a property with parameters cannot be
    // assigned.
    if (!member.set || request.positional.size() != 1 || !request.named.empty())
        refuse("无效的属性赋值", request.member);
    member.set(request.positional.front());
    return {};
}

office::Array ServedObject::enumerate() {
    // Works only for objects that declare Count and Item, with items numbered from 1. Each step is
    // a full call, so an error in one ends the enumeration.
    const int count = invoke({.member = "Count", .access = office::Access::Get}).toInt();
    office::Array items;
    for (int index = 1; index <= count; ++index)
        items.push_back(invoke({.member = "Item", .positional = {index}}));
    return items;
}

void ServedObject::property(std::string_view name, Getter get, Setter set) {
    // Replaces an earlier member of that name, so a derived constructor can redeclare one of its
    // base. An empty getter leaves call empty, which dispatch reports as unreadable.
    Member& member = members_[name] = {.set = std::move(set)};
    if (get)
        member.call = [get = std::move(get)](const Arguments&) { return get(); };
}

void ServedObject::function(std::string_view name, std::vector<std::string_view> parameters,
                            Method body) {
    // The setter stays empty, so assigning to a function is refused.
    members_[name] = {std::move(parameters), std::move(body)};
}

void ServedObject::procedure(std::string_view name, std::vector<std::string_view> parameters,
                             std::function<void(const Arguments&)> body) {
    // Wrapped to return an empty Value, so that dispatch treats methods with and without a result
    // alike.
    function(name, std::move(parameters), [body = std::move(body)](const Arguments& arguments) {
        body(arguments);
        return Value();
    });
}

void ServedObject::procedure(std::string_view name, std::function<void()> body) {
    procedure(name, {}, [body = std::move(body)](const Arguments&) { body(); });
}

} // namespace velquin::standin
