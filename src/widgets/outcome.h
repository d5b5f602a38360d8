#pragma once

#include "richtext/failure.h"

#include <functional>

namespace velquin::widgets {

/// How a step in Office ended.
struct Outcome {
    enum class Kind {
        Done,
        OfficeBusy,
        /// A file that was to carry content to Office: the trouble is the disk, not the document.
        FileUnwritable,
        Failed,
    };

    Kind kind = Kind::Done;
    QString fileTrouble; ///< What the user is told of the file.

    bool operator==(Kind other) const { return kind == other; }
};

Outcome outcomeOf(const Failure& failure);
/// Runs the step, and catches its Failure.
Outcome outcomeOf(const std::function<void()>& step);

/// Tells the user why the step was not done, and says whether it has. A busy Office has its own
/// message, and so has a file that could not be written: asking for a document would send the user
/// looking for what is there, and saying nothing would leave the disk as it is. Any other failure
/// gets `failureText`, and where that is empty it is passed over.
bool explain(const Outcome& outcome, const QString& failureText);

/// Runs a command whose failure is passed over, unless Office was busy or a file could not be
/// written.
void attemptCommand(const std::function<void()>& command);

} // namespace velquin::widgets
