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

bool askYesNo(const QString& text, Answer defaultAnswer, const QString& title, MessageIcon icon) {
    return dialogs().show({text, orProgramName(title), icon, defaultAnswer}) == Answer::Yes;
}

bool askToDeletePicture() {
    return askYesNo("确实要删除该图形吗？删除后无法恢复！", Answer::No);
}

bool askToCloseWindowsForImport() {
    return askYesNo("导入前将关闭本软件中除本窗口和输入窗口外的其它窗口，继续吗？", Answer::Yes,
                    "提示：");
}

void showImportFailure() {
    showWarning("无法导入数据！请检查你的待导入的数据是否与本软件具有相同的题库格式。", "提示");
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
