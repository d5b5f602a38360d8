#include "standin/office.h"

#include "standin/word/application.h"
#include "standin/word/served_application.h"
#include "standin/word/word_window.h"

namespace velquin::standin {

Office::Office(Windows windows) : windows_(windows) {}

Office::~Office() = default;

office::ObjectPtr Office::attach(office::Program program) {
    if (program == office::Program::Word && !words_.empty())
        return serveApplication(*words_.front());
    return nullptr;
}

office::ObjectPtr Office::create(office::Program program) {
    if (program == office::Program::Word)
        return startWord();
    throw office::Error("没有安装 PowerPoint", office::Error::Reason::NotInstalled);
}

void Office::closeAllWord() {
    words_.clear();
}

office::ObjectPtr Office::startWord() {
    const auto word = std::make_shared<WordApplication>(mirror_, [this](WordApplication& ended) {
        std::erase_if(words_, [&](const auto& running) { return running.get() == &ended; });
    });
    if (windows_ == Windows::Shown)
        word->setDisplay(std::make_unique<WordWindow>(*word));
    words_.push_back(word);
    return serveApplication(*word);
}

} // namespace velquin::standin
