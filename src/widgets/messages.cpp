#include "widgets/messages.h"

#include <QCoreApplication>

namespace velquin::widgets {
namespace {

QString orProgramName(const QString& title) {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

} // namespace

void showMessage(const QString& text, const QString& title, MessageIcon icon) {
    dialogs().show({text, orProgramName(title), icon});
}

void showWarning(const QString& text, const QString& title) {
    showMessage(text, title, MessageIcon::Warning);
}

void showNoDocumentMessage() {
    showMessage(noDocumentText);
}

bool askYesNo(const QString& text, Answer defaultAnswer, const QString& title, MessageIcon icon) {
    return dialogs().show({text, orProgramName(title), icon, defaultAnswer}) == Answer::Yes;
}

std::optional<QString> chooseFile(const FileRequest& request) {
    return dialogs().chooseFile(request);
}

std::optional<ColoredFont> chooseFont(const ColoredFont& initial) {
    return dialogs().chooseFont(initial);
}

std::optional<QColor> chooseColor(const QColor& initial) {
    return dialogs().chooseColor(initial);
}

bool openWithShell(const QUrl& address) {
    return dialogs().open(address);
}

} // namespace velquin::widgets
