/*
 * Gathers requests to write the file and carries out just the latest one when a single-shot timer
 * fires or the mirror is destroyed.
 */
#include "standin/output_mirror.h"

#include "store/program_folder.h"

namespace velquin::standin {

OutputMirror::OutputMirror() {
    timer_.setSingleShot(true);
    timer_.setInterval(std::chrono::milliseconds(200));
    timer_.callOnTimeout([this] { flush(); });
}

void OutputMirror::schedule(office::Program writer, std::function<QByteArray()> content) {
    if (writer == office::Program::Word && writer_ != writer)
        return;
    writer_ = writer;
    pending_ = std::move(content);
    // A running timer is not restarted, so steady changes cannot put off the write: requests at 0,
    // 100 and 190 ms lead to one write, about 200 ms after the first.
    if (!timer_.isActive())
        timer_.start();
}

void OutputMirror::flush() {
    // Taking the content out first makes the destructor's flush do nothing unless something new
    // was scheduled.
    const auto content = std::exchange(pending_, {});
    if (content && isOn() && !attempt([&] { store::writeFile(path_, content()); }))
        qWarning("Cannot write %s", qUtf8Printable(path_));
}

} // namespace velquin::standin
