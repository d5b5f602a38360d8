#pragma once

#include "app/input_bar_window.h"
#include "app/program.h"
#include "standin/office.h"
#include "support/scripted_dialogs.h"
#include "support/watched_backend.h"
#include "support/window_input.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velquin::test {

/// An edition on a stand-in, without windows unless asked, in a program folder that is empty at
/// first.
class ProgramTest : public testing::Test {
protected:
    explicit ProgramTest(app::Edition tested = app::documentEdition(),
                         standin::Office::Windows windows = standin::Office::Windows::None)
        : edition(std::move(tested)), standinOffice(windows) {}

    [[nodiscard]] bool start();
    /// Closes the bar as the user does, and says whether that ended the program.
    bool quit();

    /// These throw unless the program runs.
    app::frmGSh& bar() const;
    void type(QStringView keys) const;
    /// A button or a menu item of the bar.
    void click(const QString& name) const;
    QString hint() const;
    /// The body of the active document of the Word with that index, as `describe` spells it.
    QString body(std::size_t word = 0) const;

    app::Edition edition;
    QTemporaryDir directory;
    store::ProgramFolder folder{directory.path()};
    ScriptedDialogs dialogs;
    standin::Office standinOffice;
    WatchedBackend backend{standinOffice};
    std::unique_ptr<app::Program> program;
};

} // namespace velquin::test
