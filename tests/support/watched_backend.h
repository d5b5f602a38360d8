#pragma once

#include "office/automation.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <type_traits>

namespace velquin::test {

/// Stands in front of another back end, lists the calls that pass, and fails chosen ones before
/// they arrive. It must outlive the objects that it hands out.
class WatchedBackend : public office::Backend {
public:
    explicit WatchedBackend(office::Backend& inner) : inner_(inner) {}

    office::ObjectPtr attach(office::Program program) override;
    office::ObjectPtr create(office::Program program) override;
    void closeAllWord() override { inner_.closeAllWord(); }

    /// The calls since `reset()`, each as "Kind.Member", a put as "Kind.Member=".
    const QStringList& calls() const { return calls_; }
    /// Forgets the calls, and fails no more.
    void reset();
    /// Resets, then fails the n-th call, counted from 1, and that one only.
    void failCall(int number);
    /// Resets, then fails every call of this name, as `calls()` spells it, for that reason.
    void failMember(const QString& call,
                    office::Error::Reason reason = office::Error::Reason::Refused);
    /// Runs `action` each time before a call of this name passes, as another program might act
    /// just then.
    void beforeMember(const QString& call, std::function<void()> action);
    /// Whether a call has been made to fail since `reset()`.
    bool hasFailed() const { return hasFailed_; }

private:
    class Watched;

    void pass(const QString& call);
    office::Value wrap(const office::Value& value);

    office::Backend& inner_;
    QStringList calls_;
    std::function<bool()> lastCallFails_;
    office::Error::Reason reason_ = office::Error::Reason::Refused;
    QString actionCall_;
    std::function<void()> action_;
    bool hasFailed_ = false;
};

/// Runs `act` with each of its calls to `backend` failing in turn, the first, then the second, and
/// so on, until a run no longer reaches the call that is made to fail, and so passes whole. Before
/// each run, `prepare` sets the scene; its calls neither count nor fail. After each run, the whole
/// one included, `check` tells whether all is still as it should be, traced with the call that
/// failed. Stops at a fatal failure, and fails if the action reaches ever further. Returns how many
/// runs there were.
int forEachFailingCall(WatchedBackend& backend, const std::function<void()>& prepare,
                       const std::function<void()>& act, const std::function<void()>& check);
/// The same, where each run needs a rig of its own: `prepare` makes it, and answers its back end.
int forEachFailingCall(const std::function<WatchedBackend&()>& prepare,
                       const std::function<void()>& act, const std::function<void()>& check);
/// The same with a fresh `rig` for each run, which `prepare` sets up, and whose `backend` fails.
template <class Rig>
int forEachFailingCall(std::optional<Rig>& rig,
                       const std::type_identity_t<std::function<void(Rig&)>>& prepare,
                       const std::function<void()>& act, const std::function<void()>& check) {
    return forEachFailingCall(
        [&]() -> WatchedBackend& {
            prepare(rig.emplace());
            return rig->backend;
        },
        act, check);
}

} // namespace velquin::test
