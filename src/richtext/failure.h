#pragma once

#include <QString>

#include <concepts>
#include <stdexcept>
#include <utility>

namespace velquin {

/// Something outside the program did not do as asked: Office, the database, a file, the clipboard.
/// Each layer derives its own errors from this, which is why it is declared in the lowest one.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description) : runtime_error(description.toStdString()) {}

    QString description() const { return QString::fromUtf8(what()); }
};

/// Runs a step that the operation can do without, and says whether it succeeded.
template <std::invocable Step>
bool attempt(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

/// Puts back, however its scope is left, what was switched for a while. A failed try is repeated
/// once.
template <std::invocable Step>
class [[nodiscard]] Restore {
public:
    explicit Restore(Step step) : step_(std::move(step)) {}
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

    ~Restore() {
        if (armed_ && !attempt(step_))
            attempt(step_);
    }

    /// The change is to stay.
    void dismiss() { armed_ = false; }

private:
    Step step_;
    bool armed_ = true;
};

} // namespace velquin
