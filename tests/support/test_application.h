#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace velquin::test {

/// The application object of a test or benchmark. Unless QT_QPA_PLATFORM says otherwise it has a
/// screen (1600 × 1000, 96 dpi), a clipboard and per-user settings of its own, so that tests can
/// run side by side.
class TestApplication {
public:
    TestApplication(int& argc, char** argv);

private:
    QTemporaryDir home_;
    std::unique_ptr<QApplication> application_;
};

} // namespace velquin::test
