#include "app/program.h"

#include "app/about_window.h"
#include "app/bar_commands.h"
#include "app/feature_windows.h"
#include "app/input_bar_window.h"
#include "app/session.h"
#include "app/template_entries.h"
#include "inputbar/input_line.h"
#include "materials/starter_items.h"
#include "store/terms.h"
#include "widgets/guarded.h"
#include "widgets/messages.h"

#include <QCloseEvent>

namespace velquin::app {

Program::Program(Edition edition, office::Backend& backend, store::ProgramFolder folder)
    : edition_(std::move(edition)), backend_(backend), folder_(std::move(folder)),
      lock_(edition_.name, folder_) {}

Program::~Program() {
    windows_.reset();
    bar_.reset();
    link_.reset();
    if (session_) {
        attempt([this] { session_->connectors.close(); });
        session_->word.end();
    }
}

bool Program::start(const FileVersion& fileVersion) {
    recordEdition(edition_.code);
    refreshUpdater(folder_, fileVersion);
    if (!lock_.acquire()) {
        widgets::showMessage("程序正在运行！");
        return false;
    }
    try {
        load();
        return true;
    } catch (const Failure& failure) {
        widgets::showWarning("软件无法启动。\n" + failure.description(), "提示");
        return false;
    }
}

void Program::load() {
    std::optional<frmSplash> splash;
    if (edition_.showsSplash)
        splash.emplace(edition_.caption).showNow();

    // The database comes first, so that no Word is started for a program that cannot run.
    session_ = std::make_unique<Session>(backend_, folder_, edition_.wordTarget);
    storedSettings_ = store::loadSettings(session_->cnDB);
    furnishFolder(folder_);
    link_ = edition_.makeLink(*session_);
    const QString trouble = startOffice();

    showBar();
    splash.reset();
    if (!trouble.isEmpty())
        widgets::showWarning(trouble, "提示");
}

QString Program::startOffice() {
    try {
        link_->start();
        session_->word.completeUserTemplate(templateEntries(folder_));
        attempt([this] { materials::addStarterItems(session_->cnDB, session_->word); });
        return {};
    } catch (const Failure& failure) {
        return "未能连接 Office 或加载学科模板。\n" + failure.description();
    }
}

void Program::showBar() {
    const auto findTerm = [this](const QString& abbreviation) {
        return store::Terms(session_->cnDB).expandShortcut(abbreviation);
    };
    bar_ = std::make_unique<frmGSh>(
        edition_, new inputbar::InputLine(link_->targets().line, edition_.dialect, findTerm),
        session_->connectors, storedSettings_);
    link_->connectTools(bar_->tools());
    connectBarCommands(*bar_, *session_);
    windows_ = std::make_unique<FeatureWindows>(edition_, *session_, *link_, *bar_);
    connect(bar_.get(), &frmGSh::closing, this, &Program::close);
    bar_->present();
}

void Program::close(QCloseEvent* event) {
    if (!windows_->closeAll()) {
        event->ignore();
        return;
    }
    // Unchanged settings are not written: they might undo what the other edition has saved.
    if (bar_->settings() != storedSettings_)
        widgets::runGuarded([this] { store::saveSettings(session_->cnDB, bar_->settings()); });
    emit closed();
}

} // namespace velquin::app
