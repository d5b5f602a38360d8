#pragma once

#include "widgets/dialogs.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace velquin::test {

/// While it lives, it answers all message boxes and dialogs in the user's place and records them.
/// A question without a preset answer fails the test; a dialog without one is cancelled.
class ScriptedDialogs final : public widgets::Dialogs {
public:
    ScriptedDialogs() { widgets::replaceDialogs(this); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
    ~ScriptedDialogs() override { widgets::replaceDialogs(nullptr); }

    // What the user will do; each is used once, from the front.
    QList<widgets::Answer> answers;
    QStringList files;
    QList<widgets::ColoredFont> fonts;
    QList<QColor> colors;
    bool shellOpens = true;
    std::function<void()> whileShown; ///< Runs while a message box is up.

    // What the user saw.
    QList<widgets::Message> messages;
    QList<widgets::FileRequest> fileRequests;
    QList<QUrl> opened;

    /// The texts of the messages so far, which are then forgotten.
    QStringList takeTexts();

private:
    widgets::Answer show(const widgets::Message& message) override;
    std::optional<QString> chooseFile(const widgets::FileRequest& request) override;
    std::optional<widgets::ColoredFont> chooseFont(const widgets::ColoredFont&) override;
    std::optional<QColor> chooseColor(const QColor&) override;
    bool open(const QUrl& address) override;
};

} // namespace velquin::test
