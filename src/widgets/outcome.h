#pragma once

#include "richtext/failure.h"

#include <functional>

namespace velquin::widgets {

/// How a step in Office ended.
enum class Outcome { Done, OfficeBusy, Failed };

Outcome outcomeOf(const Failure& failure);
/// Runs the step, and catches its Failure.
Outcome outcomeOf(const std::function<void()>& step);

/// Tells the user why the step was not done, and says whether it has. A busy Office has its own
/// message. Any other failure gets `failureText`, or is passed over if that is empty.
bool explain(Outcome outcome, const QString& failureText);

/// Runs a command whose failure is passed over, unless Office was busy.
void attemptCommand(const std::function<void()>& command);

} // namespace velquin::widgets
