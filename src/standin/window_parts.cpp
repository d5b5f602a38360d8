/*
 * Sets up a Qt window, tells where it stands on the screen, and runs the dialogs around saving.
 * Qt's logical coordinates are turned into physical pixels here, with the device pixel ratio. The
 * dialog helpers fit together: offerToSave wants a bool from its save step, which is what
 * reportingFailure makes of a step that may throw.
 */
#include "standin/window_parts.h"

#include "richtext/failure.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

namespace velquin::standin {
namespace {

// Minimized is tested first because a Qt window can be minimized and maximized at once.
word::WindowState stateOf(const QWidget& window) {
    using enum word::WindowState;
    return window.isMinimized() ? Minimized : window.isMaximized() ? Maximized : Normal;
}

} // namespace

void setUpWindow(QMainWindow& window, const QString& name) {
    window.setObjectName(name);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setContextMenuPolicy(Qt::NoContextMenu);
    // With 1366 by 728 available, the limit is 1229 by 655 and the window becomes 1000 by 655.
    window.resize(QSize(1000, 760).boundedTo(window.screen()->availableSize() * 0.9));
}

ScreenPlace screenPlaceOf(const QWidget& view) {
    // A screen's corner is the same in logical and physical pixels; the way from there is scaled.
    const double ratio = view.devicePixelRatioF();
    const QPoint corner = view.screen()->geometry().topLeft();
    // With the corner at x = 1920 and a ratio of 1.5, a logical x of 2020 becomes 1920 + 100 * 1.5
    // = 2070.
    const auto physical = [&](const QRect& logical) {
        return QRect(corner + (logical.topLeft() - corner) * ratio, logical.size() * ratio);
    };
    return {physical(view.window()->frameGeometry()),
            physical({view.mapToGlobal(QPoint()), view.size()}), richtext::pixelsPerPoint * ratio,
            stateOf(*view.window())};
}

void setScrollBar(QScrollBar& bar, double extent, int view, double scrolled) {
    constexpr int step = 24;
    // An extent of 2000 in a view of 720 gives a maximum of 1280; one that fits gives 0. The range
    // comes before the value, which Qt clamps to it.
    bar.setRange(0, std::max(0, qRound(extent) - view));
    bar.setSingleStep(qRound(step * bar.devicePixelRatioF()));
    bar.setPageStep(view);
    bar.setValue(qRound(scrolled));
}

QSpinBox* newZoomBox(int least, int most) {
    auto* box = new QSpinBox;
    box->setObjectName("zoom");
    box->setRange(least, most);
    box->setSingleStep(10);
    box->setPrefix("显示比例 ");
    box->setSuffix("%");
    // Typing 150 reports one new value at the end, not 1 and 15 on the way.
    box->setKeyboardTracking(false);
    return box;
}

QWidget* addToolRow(QMainWindow& window, const QList<QAction*>& actions, QSpinBox* zoom) {
    // Not a QToolBar, which loads every picture plug-in for the icon of its overflow button.
    auto* tools = new QWidget;
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(4, 3, 4, 3);
    for (QAction* action : actions) {
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    }
    row->addWidget(zoom);
    row->addStretch();
    // The window takes ownership of the row, whose layout has already made the buttons and the
    // zoom box its children.
    window.setMenuWidget(tools);
    return tools;
}

void paintOwnBackground(QWidget& view) {
    view.setAutoFillBackground(false);
    // The view's paint event must then cover every pixel it is asked for, or stale ones stay
    // visible.
    view.setAttribute(Qt::WA_OpaquePaintEvent);
}

QString pathToSave(QWidget& window, const QString& fullName, const QString& suffix,
                   const QString& filter) {
    if (QFileInfo(fullName).isAbsolute())
        return fullName;
    // A document without a file has a relative name, so "文档1" with the suffix "rtf" is proposed as
    // "文档1.rtf".
    QFileDialog dialog(&window, "另存为", fullName + '.' + suffix, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().constFirst() : QString();
}

bool offerToSave(QWidget& window, const QString& title, const QString& name,
                 const std::function<bool()>& save) {
    QMessageBox question(QMessageBox::Warning, title, QString("是否保存对“%1”的更改？").arg(name),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window);
    question.button(QMessageBox::Save)->setText("保存");
    question.button(QMessageBox::Discard)->setText("不保存");
    question.button(QMessageBox::Cancel)->setText("取消");
    const int answer = question.exec();
    // Save runs on that answer alone, and its failure counts like Cancel, as does leaving the box
    // with Escape.
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
}

bool reportingFailure(QWidget& window, const QString& title, const std::function<void()>& step) {
    // Only a Failure is caught; other exceptions pass on to the caller.
    try {
        step();
        return true;
    } catch (const Failure& failure) {
        QMessageBox::warning(&window, title, failure.description());
        return false;
    }
}

} // namespace velquin::standin
