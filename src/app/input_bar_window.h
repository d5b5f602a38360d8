#pragma once

#include "app/bar_menus.h"
#include "store/settings.h"

#include <QWidget>

class QBoxLayout;

namespace velquin::inputbar {
class Connectors;
class InputLine;
} // namespace velquin::inputbar

namespace velquin::app {

struct Edition;
class ToolStrip;

/// The input bar: the line, its hints, the tool buttons and the menus. What the buttons and menu
/// items do outside the bar is connected by others.
class frmGSh : public QWidget {
    Q_OBJECT

public:
    /// Takes `line` over.
    frmGSh(const Edition& edition, inputbar::InputLine* line, inputbar::Connectors& connectors,
           store::Settings settings);

    inputbar::InputLine& line() const { return *txtInput; }
    ToolStrip& tools() const { return *tools_; }
    const BarMenus& menus() const { return menus_; }
    /// As the user has left them on the settings tabs.
    const store::Settings& settings() const { return settings_; }

    /// Shows the bar top-most at the bottom centre of the screen.
    void present();
    /// Gives the line the keyboard, also while another window or program has it.
    void focusLine();

signals:
    void minimizedChanged(bool minimized);
    /// A receiver that ignores the event keeps the bar open.
    void closing(QCloseEvent* event);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLayout* makeLineRow();
    QLayout* makeHintRow(const Edition& edition);
    QWidget* makeSettingsTabs();
    void showSettings(bool shown);

    inputbar::InputLine* txtInput; ///< The input line.
    ToolStrip* tools_;
    BarMenus menus_;
    inputbar::Connectors& connectors_;
    store::Settings settings_;
    QBoxLayout* rows_;
    QWidget* sTab = nullptr; ///< The settings tabs, made when they are first shown.
};

} // namespace velquin::app
