#pragma once

#include "office/automation.h"

#include <chrono>

namespace velquin::office::com {

class Apartment;

/// The back end that ships: Office by late-bound automation, so any version of it, 32-bit or
/// 64-bit. It belongs to the user-interface thread.
class ComBackend : public Backend {
public:
    /// `patience` is how long a busy application is asked again.
    explicit ComBackend(std::chrono::milliseconds patience = std::chrono::seconds(5));

    /// Throws Error if the application runs but stays busy.
    ObjectPtr attach(Program program) override;
    ObjectPtr create(Program program) override;
    void closeAllWord() override;

    /// A new object of any automation class, such as "Scripting.Dictionary". Throws Error.
    ObjectPtr createObject(const QString& className);

private:
    ObjectPtr shownWord();
    ObjectPtr registeredApplication(Program program);

    std::shared_ptr<Apartment> apartment_;
};

} // namespace velquin::office::com
