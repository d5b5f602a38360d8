#include "widgets/outcome.h"

#include "office/automation.h"
#include "store/program_folder.h"
#include "widgets/messages.h"

namespace velquin::widgets {

Outcome outcomeOf(const Failure& failure) {
    using enum Outcome::Kind;
    if (dynamic_cast<const store::UnwritableFile*>(&failure))
        return {FileUnwritable, failure.description()};
    const auto* error = dynamic_cast<const office::Error*>(&failure);
    return {error && error->reason() == office::Error::Reason::Busy ? OfficeBusy : Failed};
}

Outcome outcomeOf(const std::function<void()>& step) {
    try {
        step();
        return {};
    } catch (const Failure& failure) {
        return outcomeOf(failure);
    }
}

bool explain(const Outcome& outcome, const QString& failureText) {
    using enum Outcome::Kind;
    if (outcome == OfficeBusy)
        showWarning(office::busyText, "提示");
    else if (outcome == FileUnwritable)
        showWarning(outcome.fileTrouble, "提示");
    else if (outcome == Done || failureText.isEmpty())
        return false;
    else
        showMessage(failureText);
    return true;
}

void attemptCommand(const std::function<void()>& command) {
    explain(outcomeOf(command), {});
}

} // namespace velquin::widgets
