#pragma once

#include "widgets/dialogs.h"

namespace velquin::widgets {

/// What the user is told when Office does not take what was to be written.
inline constexpr char noDocumentText[] = "无法输入，请打开要输入的文档！";

/// A box with an OK button. Here and below, an empty title stands for the program's name.
void showMessage(const QString& text, const QString& title = {},
                 MessageIcon icon = MessageIcon::None);
/// A box with the exclamation icon and an OK button.
void showWarning(const QString& text, const QString& title = {});

/// A box with Yes and No; true for Yes.
[[nodiscard]] bool askYesNo(const QString& text, Answer defaultAnswer = Answer::Yes,
                            const QString& title = {}, MessageIcon icon = MessageIcon::Warning);

/// What both libraries ask before a picture is deleted for good.
[[nodiscard]] bool askToDeletePicture();

// What every import from a colleague's database file asks and says.
inline constexpr char databaseFileFilter[] = "mdb Files (*.mdb)";
[[nodiscard]] bool askToCloseWindowsForImport();
void showImportFailure();

// These give nothing when the user cancels.
std::optional<QString> chooseFile(const FileRequest& request);
/// Offers no other size than the initial one.
std::optional<ColoredFont> chooseFont(const ColoredFont& initial);
std::optional<QColor> chooseColor(const QColor& initial);

/// Hands an address, or a `QUrl::fromLocalFile`, to the program that the desktop has for it.
[[nodiscard]] bool openWithShell(const QUrl& address);

} // namespace velquin::widgets
