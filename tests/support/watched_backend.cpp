/*
 * Wraps the objects that an inner back end hands out, so that each call on them is first recorded
 * and can be made to fail. Results are wrapped on the way out and arguments unwrapped on the way
 * in, so the watching spreads to every object reached from the first. On top of this, a loop
 * repeats an action with its first, second, third call failing, until a run passes whole.
 */
#include "support/watched_backend.h"

#include <gtest/gtest.h>

namespace velquin::test {

using office::ObjectPtr;
using office::Value;

class WatchedBackend::Watched : public office::Object {
public:
    Watched(WatchedBackend& watcher, ObjectPtr inner)
        : watcher_(watcher), inner_(std::move(inner)) {}

    Value invoke(const office::Request& request) override {
        const std::string call = std::string(request.kind) + '.' + std::string(request.member) +
                                 (request.access == office::Access::Put ? "=" : "");
        watcher_.pass(QString::fromStdString(call));

        // The request is const, so a copy gets the unwrapped arguments: the inner back end must
        // receive its own objects, not wrappers that it does not know.
        office::Request forwarded = request;
        for (Value& argument : forwarded.positional)
            unwrap(argument);
        for (office::NamedValue& argument : forwarded.named)
            unwrap(argument.value);
        return watcher_.wrap(inner_->invoke(forwarded));
    }

    office::Array enumerate() override {
        watcher_.pass("enumerate");
        office::Array items = inner_->enumerate();
        for (Value& item : items)
            item = watcher_.wrap(item);
        return items;
    }

private:
    static void unwrap(Value& argument) {
        if (const auto* object = argument.getIf<ObjectPtr>()) {
            // The cast yields a second owner, which keeps the wrapper alive while the argument
            // that held it is overwritten.
            if (const auto watched = std::dynamic_pointer_cast<Watched>(*object))
                argument = watched->inner_;
        }
    }

    WatchedBackend& watcher_;
    ObjectPtr inner_;
};

ObjectPtr WatchedBackend::attach(office::Program program) {
    const ObjectPtr application = inner_.attach(program);
    // No running program stays a null pointer. Attaching and creating are not recorded themselves,
    // only the calls on the objects they give.
    return application ? wrap(application).toObject() : nullptr;
}

ObjectPtr WatchedBackend::create(office::Program program) {
    return wrap(inner_.create(program)).toObject();
}

// An action set by `beforeMember` stays in force, as only the list and the failure are cleared.
void WatchedBackend::reset() {
    calls_.clear();
    lastCallFails_ = nullptr;
    reason_ = office::Error::Reason::Refused;
    hasFailed_ = false;
}

void WatchedBackend::failCall(int number) {
    reset();
    // The list only grows between resets, so its size equals the number once, and later calls pass
    // again.
    lastCallFails_ = [this, number] { return calls_.size() == number; };
}

void WatchedBackend::failMember(const QString& call, office::Error::Reason reason) {
    reset();
    lastCallFails_ = [this, call] { return calls_.last() == call; };
    reason_ = reason;
}

void WatchedBackend::beforeMember(const QString& call, std::function<void()> action) {
    actionCall_ = call;
    action_ = std::move(action);
}

// The order matters: the action runs while the call is not yet listed, and the call is listed
// before the failure is decided, since both kinds of condition look at the end of the list. An
// action that makes the same call through a watched object would start itself again.
void WatchedBackend::pass(const QString& call) {
    if (action_ && call == actionCall_)
        action_();
    calls_.append(call);
    if (lastCallFails_ && lastCallFails_()) {
        hasFailed_ = true;
        throw office::Error(call + " was made to fail", reason_);
    }
}

Value WatchedBackend::wrap(const Value& value) {
    const auto* object = value.getIf<ObjectPtr>();
    // Plain values and null objects go through unchanged, so a null result still looks null to the
    // caller.
    return object && *object ? Value(std::make_shared<Watched>(*this, *object)) : value;
}

int forEachFailingCall(WatchedBackend& backend, const std::function<void()>& prepare,
                       const std::function<void()>& act, const std::function<void()>& check) {
    return forEachFailingCall(
        [&]() -> WatchedBackend& {
            prepare();
            return backend;
        },
        act, check);
}

int forEachFailingCall(const std::function<WatchedBackend&()>& prepare,
                       const std::function<void()>& act, const std::function<void()>& check) {
    // Far more calls than any one action makes: an action that still reaches this one does not do
    // the same again when it runs again.
    constexpr int endless = 5000;
    // With an action of three calls, runs 1 to 3 fail one call each, run 4 reaches no fourth call
    // and is whole, and the result is 4.
    for (int call = 1; call <= endless; ++call) {
        WatchedBackend& backend = prepare();
        backend.failCall(call);
        act();
        const bool isWhole = !backend.hasFailed();
        // Looked up by number, not taken from the end, because the action may go on calling after
        // the failure.
        const std::string failed = isWhole ? "no call failing"
                                           : backend.calls().at(call - 1).toStdString() +
                                                 " failing, call " + std::to_string(call);
        if (isWhole)
            backend.reset(); // so that the check's own calls do not fail
        {
            SCOPED_TRACE(failed);
            check();
        }
        if (isWhole || testing::Test::HasFatalFailure())
            return call;
    }
    ADD_FAILURE() << "The action still reaches its call " << endless << " when that one fails";
    return endless;
}

} // namespace velquin::test
