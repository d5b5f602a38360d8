#pragma once

#include "office/automation.h"

#include <QTimer>

#include <functional>

namespace velquin::standin {

/// Keeps the file that VELQUIN_STANDIN_OUT names up to date, for whoever watches from outside.
class OutputMirror {
public:
    OutputMirror();
    ~OutputMirror() { flush(); }

    bool isOn() const { return !path_.isEmpty(); }
    /// Within a second the file holds what the latest `content` gives. That may be called after
    /// the application has ended. Once PowerPoint has written, Word no longer does.
    void schedule(office::Program writer, std::function<QByteArray()> content);

private:
    void flush();

    QString path_ = qEnvironmentVariable("VELQUIN_STANDIN_OUT");
    office::Program writer_ = office::Program::Word;
    QTimer timer_;
    std::function<QByteArray()> pending_;
};

} // namespace velquin::standin
