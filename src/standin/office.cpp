/*
 * Starts applications on demand and owns them: any number of Words, but one PowerPoint at a time.
 * Creating PowerPoint while it runs serves the running one, whereas creating Word adds another.
 * The callback handed to each application drops the pointer kept here.
 */
#include "standin/office.h"

#include "standin/powerpoint/application.h"
#include "standin/powerpoint/powerpoint_window.h"
#include "standin/powerpoint/served_application.h"
#include "standin/word/application.h"
#include "standin/word/served_application.h"
#include "standin/word/word_window.h"

namespace velquin::standin {

Office::Office(Windows windows) : windows_(windows) {}

Office::~Office() = default;

office::ObjectPtr Office::attach(office::Program program) {
    if (program == office::Program::Word && !words_.empty())
        return serveApplication(*words_.front());
    if (program == office::Program::PowerPoint && powerPoint_)
        return serveApplication(*powerPoint_);
    return nullptr;
}

office::ObjectPtr Office::create(office::Program program) {
    if (program == office::Program::Word)
        return startWord();
    if (!powerPoint_)
        startPowerPoint();
    return attach(program);
}

void Office::closeAllWord() {
    words_.clear();
}

office::ObjectPtr Office::startWord() {
    const auto word =
        std::make_shared<WordApplication>(mirror_, leeway_, [this](WordApplication& ended) {
            // Erasing keeps the others in order, so the front of the list remains the earliest
            // Word still running, which is the one that attach serves.
            std::erase_if(words_, [&](const auto& running) { return running.get() == &ended; });
        });
    // The window takes a reference to the application, so it can only be made once the application
    // exists.
    if (windows_ == Windows::Shown)
        word->setDisplay(std::make_unique<WordWindow>(*word));
    words_.push_back(word);
    return serveApplication(*word);
}

void Office::startPowerPoint() {
    powerPoint_ =
        std::make_shared<PowerPointApplication>(mirror_, leeway_, [this] { powerPoint_.reset(); });
    if (windows_ == Windows::Shown)
        powerPoint_->setDisplay(std::make_unique<PowerPointWindow>(*powerPoint_));
}

} // namespace velquin::standin
