#pragma once

#include "office/automation.h"

#include <functional>
#include <map>

namespace velquin::standin {

using office::Value;

/// The arguments of one call, under the names of the member's parameters.
class Arguments {
public:
    /// Throws office::Error if there are too many, or one has an unknown name or is given twice.
    Arguments(const std::vector<std::string_view>& parameters, const office::Request& request);

    bool has(std::string_view name) const { return values_.contains(name); }
    /// Throws office::Error if the argument was omitted.
    const Value& operator[](std::string_view name) const;
    Value value(std::string_view name, const Value& fallback) const;

private:
    std::map<std::string_view, Value> values_;
};

/// An object of the stand-in. Its constructor declares its members; any other use fails, as it
/// does in Office. It is a view of the state, which lies elsewhere and may end before it.
class ServedObject : public office::Object {
public:
    ServedObject() = default;
    ServedObject(const ServedObject&) = delete;
    ServedObject& operator=(const ServedObject&) = delete;

    Value invoke(const office::Request& request) override;
    office::Array enumerate() override;

protected:
    using Getter = std::function<Value()>;
    using Setter = std::function<void(const Value&)>;
    using Method = std::function<Value(const Arguments&)>;

    /// Either function may be empty.
    void property(std::string_view name, Getter get, Setter set = {});
    /// A method with a result, or a property with parameters.
    void function(std::string_view name, std::vector<std::string_view> parameters, Method body);
    /// A method without a result.
    void procedure(std::string_view name, std::vector<std::string_view> parameters,
                   std::function<void(const Arguments&)> body);
    void procedure(std::string_view name, std::function<void()> body);

    /// Runs before every use, and throws office::Error if what the object stands for is gone.
    virtual void requireAlive() const {}

private:
    struct Member {
        std::vector<std::string_view> parameters;
        Method call;
        Setter set;
    };

    Value dispatch(const office::Request& request);

    std::map<std::string_view, Member> members_;
};

} // namespace velquin::standin
