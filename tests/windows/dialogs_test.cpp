// The system's own dialogs, as the Windows programs show them.

#include "support/printers.h"
#include "widgets/messages.h"

#include <QTimer>

#include <windows.h>

#include <gtest/gtest.h>

namespace velquin::widgets {
namespace {

/// Watches for the system's dialog box in this thread, reads what it shows and cancels it.
class DialogWatch {
public:
    // The file dialog blocks its caller but goes on handling messages, so a timer in the same
    // thread still fires while it is open.
    DialogWatch() {
        constexpr int intervalMilliseconds = 100;
        timer_.callOnTimeout([this] {
            EnumThreadWindows(GetCurrentThreadId(), &DialogWatch::closeDialog,
                              reinterpret_cast<LPARAM>(this));
        });
        timer_.start(intervalMilliseconds);
    }

    const std::optional<QString>& caption() const { return caption_; }
    /// What its drop-down lists show.
    const QStringList& choices() const { return choices_; }

private:
    // Collects the text of each drop-down list that has one. Returning TRUE goes on to the next
    // child window.
    static BOOL CALLBACK readChoice(HWND window, LPARAM watch) {
        wchar_t className[16] = {};
        GetClassNameW(window, className, int(std::size(className)));
        wchar_t text[256] = {};
        if (std::wstring_view(className) == L"ComboBox" &&
            GetWindowTextW(window, text, int(std::size(text))) > 0)
            reinterpret_cast<DialogWatch*>(watch)->choices_.append(QString::fromWCharArray(text));
        return TRUE;
    }

    static BOOL CALLBACK closeDialog(HWND window, LPARAM watch) {
        wchar_t className[16] = {};
        GetClassNameW(window, className, int(std::size(className)));
        // "#32770" is the window class of the system's dialog boxes. Other windows and hidden ones
        // are passed over, and the timer tries again if the dialog is not up yet.
        if (!IsWindowVisible(window) || std::wstring_view(className) != L"#32770")
            return TRUE;
        wchar_t caption[256] = {};
        GetWindowTextW(window, caption, int(std::size(caption)));
        reinterpret_cast<DialogWatch*>(watch)->caption_ = QString::fromWCharArray(caption);
        // The lists are read before the dialog is told to close.
        EnumChildWindows(window, &DialogWatch::readChoice, watch);
        // Posted rather than sent, so the dialog closes after this callback has returned and not
        // in the middle of the enumeration.
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
        return FALSE;
    }

    QTimer timer_;
    // Stays empty if no dialog was found, which the test tells apart from a dialog with an empty
    // caption.
    std::optional<QString> caption_;
    QStringList choices_;
};

TEST(SystemDialogs, AFileDialogHasACaptionAndShowsTheFilterAsNamed) {
    // An empty title leaves the caption to the system, "打开". A filter is shown with its patterns,
    // but they are not repeated when the name already contains them: of "(*.doc;*.rtf) (*.doc
    // *.rtf)" only the first part is shown.
    const struct {
        const char* title;
        const char* filter;
        const char* caption;
        const char* shownFilter;
    } cases[]{
        {"导入词条", "mdb Files (*.mdb)", "导入词条", "mdb Files (*.mdb)"},
        // A name that shows its patterns already.
        {"", "所有Word文档(*.doc;*.rtf) (*.doc *.rtf)", "打开", "所有Word文档(*.doc;*.rtf)"},
    };
    for (const auto& example : cases) {
        // The watch must exist before `chooseFile`, which returns only when the dialog is closed.
        // Each case gets a new one, so nothing is left over from the case before.
        const DialogWatch watch;
        EXPECT_EQ(chooseFile({.title = example.title, .filter = example.filter}), std::nullopt);
        EXPECT_EQ(watch.caption().value_or("no dialog"), QString(example.caption));
        EXPECT_TRUE(watch.choices().contains(example.shownFilter))
            << watch.choices().join('|').toStdString();
    }
}

} // namespace
} // namespace velquin::widgets
