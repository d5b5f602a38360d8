#pragma once

#include "office/automation.h"

#include <QStringList>

#include <functional>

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
    /// Resets, then fails every call of this name, as `calls()` spells it.
    void failMember(const QString& call);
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
    QString actionCall_;
    std::function<void()> action_;
    bool hasFailed_ = false;
};

} // namespace velquin::test
