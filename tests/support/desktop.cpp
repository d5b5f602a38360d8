/*
 * Runs a private X server with a window manager and works programs on it through command-line
 * tools, whose printed output it parses. The constructor stores the server's display in
 * environment_, which start() hands to each child, so a variable set later reaches only children
 * started after that. Waiting means polling through eventually(); a wait that runs out, or a
 * program that does not start, becomes an exception through require(). Exit codes are not looked
 * at, so a tool that fails shows only in what it prints.
 */
#include "support/desktop.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace velquin::test {
namespace {

// Bounds each single wait, not a whole operation: a condition that itself runs programs can take
// this long for every one of them.
constexpr int limitMilliseconds = 120'000;

void require(bool condition, const QString& complaint) {
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    constexpr int pauseMilliseconds = 100;
    // The condition is tested before the clock, so it runs at least once, and one that comes true
    // during the last pause still counts.
    for (const QDeadlineTimer deadline(limitMilliseconds); !condition();) {
        if (deadline.hasExpired())
            return false;
        // qWait keeps the event loop going, without which output of a QProcess would not arrive
        // and canReadLine() would stay false.
        QTest::qWait(pauseMilliseconds);
    }
    return true;
}

Child::~Child() {
    // Unlike the kill with which QProcess ends, this lets an X server remove its socket.
    constexpr int graceMilliseconds = 5000;
    // A child that outlasts the grace period is killed by the QProcess destructor, which runs
    // after this one.
    terminate();
    waitForFinished(graceMilliseconds);
}

Desktop::Desktop(QSize screen) {
    // With these left in place, a Qt or Wayland-capable program could pass by the X server started
    // here.
    environment_.remove("QT_QPA_PLATFORM");
    environment_.remove("WAYLAND_DISPLAY");
    setVariable("LC_ALL", "C.UTF-8");

    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    // With -displayfd the server picks a free display number itself and writes it to its output
    // once it accepts clients. The line is thus both the number and the sign of readiness: "99\n"
    // becomes ":99". -noreset keeps the server from resetting whenever its last client leaves, as
    // short-lived tools do.
    server_ = start("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-dpi", "96", "-noreset"});
    require(eventually([this] { return server_->canReadLine(); }), "Xvfb did not come up");
    setVariable("DISPLAY", ':' + server_->readLine().trimmed());

    // A window that is shown before openbox has run its start-up command may stay unmanaged.
    windowManager_ = start("openbox", {"--sm-disable", "--startup", "echo ready"});
    // The output may come in pieces, such as "rea" and "dy", so it is gathered over the tries.
    QByteArray said;
    require(eventually([&] { return (said += windowManager_->readAll()).contains("ready"); }),
            "openbox did not come up");
}

void Desktop::setVariable(const QString& name, const QString& value) {
    environment_.insert(name, value);
}

std::unique_ptr<Child> Desktop::start(const QString& program, const QStringList& arguments) const {
    auto child = std::make_unique<Child>();
    child->setProcessEnvironment(environment_);
    // Error output goes to that of the test, so what run() returns and others parse is standard
    // output alone.
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(program, arguments);
    require(child->waitForStarted(limitMilliseconds), program + " could not be started");
    return child;
}

QByteArray Desktop::run(const QString& program, const QStringList& arguments) const {
    const auto child = start(program, arguments);
    require(child->waitForFinished(limitMilliseconds), program + " did not end");
    return child->readAll();
}

QStringList Desktop::shownWindows(const QProcess* owner) const {
    // xdotool joins its criteria with "or" unless told --all, which would let windows of other
    // processes in beside the owner's. The class pattern "." matches any window that has a class
    // name.
    QStringList search{"search", "--onlyvisible"};
    if (owner)
        search << "--all"
               << "--pid" << QString::number(owner->processId());
    return QString(run("xdotool", search << "--class"
                                         << "."))
        .split('\n', Qt::SkipEmptyParts);
}

QString Desktop::titleOf(const QString& window) const {
    // xdotool's own search knows only the Latin-1 form of a title.
    return QString(run("xdotool", {"getwindowname", window})).trimmed();
}

QString Desktop::findWindow(const QString& title, const QProcess* owner) const {
    // The match is not anchored: "Save" also finds "Save as". Use ^ and $ for a whole title.
    const QRegularExpression pattern(title);
    for (const QString& window : shownWindows(owner)) {
        if (titleOf(window).contains(pattern))
            return window;
    }
    return {};
}

QString Desktop::waitForWindow(const QString& title, const QProcess* owner) const {
    QString window;
    require(eventually([&] { return !(window = findWindow(title, owner)).isEmpty(); }),
            "no window is titled " + title);
    return window;
}

QStringList Desktop::shownTitles() const {
    QStringList titles;
    for (const QString& window : shownWindows())
        titles << titleOf(window);
    return titles;
}

QRect Desktop::geometry(const QString& window) const {
    const QString report = run("xwininfo", {"-id", window});
    // Takes the number after a label, as 640 from "Width: 640". A label that is not found gives 0,
    // so a report without these lines yields an empty rectangle and no exception.
    const auto number = [&](const QString& label) {
        return QRegularExpression(label + R"(: +(-?\d+))").match(report).captured(1).toInt();
    };
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
            number("Height")};
}

void Desktop::activate(const QString& window) const {
    // Activation is only a request to the window manager, so it is repeated until the focus is
    // seen to have moved. Ids are compared as text, so `window` must be the decimal form that
    // xdotool prints.
    require(eventually([&] {
                run("xdotool", {"windowactivate", window});
                return run("xdotool", {"getwindowfocus"}).trimmed() == window.toLatin1();
            }),
            "the window did not get the keyboard");
}

void Desktop::type(const QString& text) const {
    // The "--" lets a text that begins with a hyphen be typed instead of read as an option.
    run("xdotool", {"type", "--delay", "40", "--", text});
}

void Desktop::press(const QString& key) const {
    run("xdotool", {"key", key});
}

void Desktop::click(QPoint position) const {
    run("xdotool",
        {"mousemove", QString::number(position.x()), QString::number(position.y()), "click", "1"});
}

bool Desktop::isOpenedByClick(const QString& window) const {
    // A tooltip may come up as well while the pointer rests on what was clicked.
    const QByteArray kind = run("xprop", {"-id", window, "_NET_WM_WINDOW_TYPE"});
    // xprop prints "_NET_WM_WINDOW_TYPE(ATOM) = ..." for a window with a type and "not found" for
    // one without, which therefore does not count.
    return kind.contains("_NET_WM_WINDOW_TYPE(ATOM)") && !kind.contains("TOOLTIP");
}

void Desktop::clickToOpen(QPoint position) const {
    // Must be taken before the click, or a window that opens quickly would pass for an old one.
    const QStringList before = shownWindows();
    click(position);
    const bool opened = eventually([&] {
        return std::ranges::any_of(shownWindows(), [&](const QString& window) {
            return !before.contains(window) && isOpenedByClick(window);
        });
    });
    require(opened, "the click opened no window; shown are " + shownTitles().join(", "));
}

} // namespace velquin::test
