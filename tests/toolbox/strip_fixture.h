/*
 * Sets up a strip on a Word session for the toolbox tests and gives them short ways to press its
 * buttons by index, choose its menu items by name and repeat an action with each backend call
 * failing.
 */
#pragma once

#include "support/scripted_dialogs.h"
#include "support/window_input.h"
#include "support/word_fixture.h"
#include "toolbox/strip/document_strip_target.h"
#include "toolbox/strip/strip_band.h"
#include "widgets/icon_button.h"

#include <QAction>

namespace velquin::toolbox {

class StripTest : public test::WordTest {
protected:
    QAbstractButton& button(int index) const {
        return test::child<QAbstractButton>(strip, widgets::indexedName("cmdPicTools", index));
    }
    void click(int index) const { button(index).click(); }
    void choose(const QString& item) const { test::child<QAction>(strip, item).trigger(); }

    /// Runs `act` with each of its Office calls failing in turn, between `prepare` and `check`.
    void failEachCall(const std::function<void()>& prepare, const std::function<void()>& act,
                      const std::function<void()>& check) {
        test::forEachFailingCall(backend, prepare, act, check);
    }

    test::ScriptedDialogs dialogs;
    DocumentStripTarget target{session};
    // Has to follow `target`, which its constructor takes, because members are built in the order
    // of declaration.
    StripBand strip{session, target};
};

} // namespace velquin::toolbox
