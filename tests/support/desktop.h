#pragma once

// For tests that run a whole program and work it from outside, as a user does. Needs X11.

#include <QProcess>
#include <QRect>

#include <functional>
#include <memory>

namespace velquin::test {

/// Asks again and again until the condition holds, and says whether it did so within a limit that
/// is generous even for an overloaded machine.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// A child process that is ended with this object.
class Child : public QProcess {
public:
    ~Child() override;
};

/// An X server with a window manager, of the test's own. What fails here throws.
class Desktop {
public:
    explicit Desktop(QSize screen = {1600, 1000});

    QString displayName() const { return environment_.value("DISPLAY"); }
    /// Adds to the environment of what is started from now on.
    void setVariable(const QString& name, const QString& value);
    std::unique_ptr<Child> start(const QString& program, const QStringList& arguments = {}) const;
    /// Runs a program to its end and returns its output.
    QByteArray run(const QString& program, const QStringList& arguments) const;

    /// The id of a shown window whose title matches the regular expression, among those of `owner`
    /// if one is given; empty if none does.
    QString findWindow(const QString& title, const QProcess* owner = nullptr) const;
    QString waitForWindow(const QString& title, const QProcess* owner = nullptr) const;
    /// Those of all shown windows.
    QStringList shownTitles() const;
    QRect geometry(const QString& window) const;
    /// Returns once the window has the keyboard.
    void activate(const QString& window) const;

    void type(const QString& text) const;
    /// A key as xdotool names it: "Return", "ctrl+f".
    void press(const QString& key) const;
    void click(QPoint position) const;
    /// Clicks, and returns once a window has come up that was not shown before, such as the menu
    /// that the click opens: keys pressed before it is there would go to the window below. Tooltips
    /// do not count.
    void clickToOpen(QPoint position) const;

private:
    QStringList shownWindows(const QProcess* owner = nullptr) const;
    QString titleOf(const QString& window) const;
    /// Whether the window is of a kind that a click opens, as a menu or a dialog.
    bool isOpenedByClick(const QString& window) const;

    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    std::unique_ptr<Child> server_;
    std::unique_ptr<Child> windowManager_;
};

} // namespace velquin::test
