#include "widgets/outcome.h"

#include "office/automation.h"
#include "widgets/messages.h"

namespace velquin::widgets {

Outcome outcomeOf(const Failure& failure) {
    const auto* error = dynamic_cast<const office::Error*>(&failure);
    return error && error->reason() == office::Error::Reason::Busy ? Outcome::OfficeBusy
                                                                   : Outcome::Failed;
}

Outcome outcomeOf(const std::function<void()>& step) {
    try {
        step();
        return Outcome::Done;
    } catch (const Failure& failure) {
        return outcomeOf(failure);
    }
}

bool explain(Outcome outcome, const QString& failureText) {
    if (outcome == Outcome::OfficeBusy)
        showWarning(office::busyText, "提示");
    else if (outcome == Outcome::Failed && !failureText.isEmpty())
        showMessage(failureText);
    else
        return false;
    return true;
}

void attemptCommand(const std::function<void()>& command) {
    explain(outcomeOf(command), {});
}

} // namespace velquin::widgets
