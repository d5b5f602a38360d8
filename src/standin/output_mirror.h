#pragma once

#include <QString>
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
    /// the application has ended.
    void schedule(std::function<QByteArray()> content);

private:
    void flush();

    QString path_ = qEnvironmentVariable("VELQUIN_STANDIN_OUT");
    QTimer timer_;
    std::function<QByteArray()> pending_;
};

} // namespace velquin::standin
