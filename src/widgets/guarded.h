#pragma once

#include <QAbstractButton>
#include <QAction>

#include <concepts>
#include <exception>
#include <utility>

// The boundary that keeps exceptions from the event loop. Every slot and event handler that
// touches Office, the database or a file goes through one of these.

namespace velquin::widgets {

/// Tells the user that an operation ended early, and why.
void reportFailure(const std::exception& failure);

/// Runs `operation` now, as from an event handler; reports what escapes it and then gives false.
template <std::invocable Operation>
bool runGuarded(Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
        return true;
    } catch (const std::exception& failure) {
        reportFailure(failure);
        return false;
    }
}

/// Wraps a slot: `connect(list, &PageList::pageChosen, this, guarded([this](int page) { ... }))`.
template <typename Slot>
auto guarded(Slot slot) {
    return [slot = std::move(slot)]<typename... Arguments>(
        const Arguments&... arguments) requires std::invocable<const Slot&, const Arguments&...> {
        runGuarded([&] { slot(arguments...); });
    };
}

template <std::invocable Slot>
void onClick(QAbstractButton* button, Slot slot) {
    QObject::connect(button, &QAbstractButton::clicked, button, guarded(std::move(slot)));
}

template <std::invocable Slot>
void onClick(QAction* item, Slot slot) {
    QObject::connect(item, &QAction::triggered, item, guarded(std::move(slot)));
}

} // namespace velquin::widgets
