/*
 * Stands in for the user: records what is asked and replies from preset lists, each used up from
 * the front.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <utility>

namespace velquin::test {
namespace {

template <typename T>
std::optional<T> takeNext(QList<T>& presets) {
    // An empty list gives no value, which the choosers pass on as a cancelled dialog.
    return presets.isEmpty() ? std::nullopt : std::optional(presets.takeFirst());
}

} // namespace

QStringList ScriptedDialogs::takeTexts() {
    QStringList texts;
    for (const widgets::Message& message : std::exchange(messages, {}))
        texts += message.text;
    return texts;
}

widgets::Answer ScriptedDialogs::show(const widgets::Message& message) {
    // The order matters: whileShown can already see the message in `messages`, and can still add
    // the answer that is taken below.
    messages += message;
    if (whileShown)
        whileShown();
    // A message without a default answer is no question and uses up no preset.
    if (!message.defaultAnswer)
        return widgets::Answer::Yes;
    // EXPECT_FALSE marks the test as failed but does not stop it, so a No is still returned.
    EXPECT_FALSE(answers.isEmpty()) << "Unexpected question: " << message.text.toStdString();
    return takeNext(answers).value_or(widgets::Answer::No);
}

std::optional<QString> ScriptedDialogs::chooseFile(const widgets::FileRequest& request) {
    fileRequests += request;
    return takeNext(files);
}

std::optional<widgets::ColoredFont> ScriptedDialogs::chooseFont(const widgets::ColoredFont&) {
    return takeNext(fonts);
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor&) {
    return takeNext(colors);
}

bool ScriptedDialogs::open(const QUrl& address) {
    opened += address;
    return shellOpens;
}

} // namespace velquin::test
