/*
 * Starts, drives and ends the program under test, reaching its bar by object name for each key,
 * click and hint, so that those helpers throw when the bar is not shown.
 */
#include "app/running_program.h"

#include "inputbar/input_line.h"
#include "support/key_sequence.h"
#include "support/word_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace velquin::test {

bool ProgramTest::start() {
    // Assigning alone would destroy the old program only after the new one had been built on the
    // same folder and backend.
    program.reset();
    program = std::make_unique<app::Program>(edition, backend, folder);
    return program->start([](const QString&) { return QString(); }) &&
           QTest::qWaitForWindowActive(&bar());
}

bool ProgramTest::quit() {
    click("Imclose");
    // A bar that is still up means that the program runs on, so it is kept.
    if (shownWindow("frmGSh"))
        return false;
    program.reset();
    return true;
}

app::frmGSh& ProgramTest::bar() const {
    if (auto* window = qobject_cast<app::frmGSh*>(shownWindow("frmGSh")))
        return *window;
    throw std::logic_error("The bar is not shown");
}

void ProgramTest::type(QStringView keys) const {
    pressKeys(bar().line(), keys);
}

void ProgramTest::click(const QString& name) const {
    if (auto* item = bar().findChild<QAction*>(name))
        item->trigger();
    else
        child<QAbstractButton>(bar(), name).click();
}

QString ProgramTest::hint() const {
    return child<QLabel>(bar(), "lblTSh").text();
}

QString ProgramTest::body(std::size_t word) const {
    return describe(standinOffice.words().at(word)->activeDocument().body()->text());
}

} // namespace velquin::test
