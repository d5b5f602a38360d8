#pragma once

// What each platform supplies for clipboard.h.

#include "richtext/clipboard.h"

namespace velquin::richtext::system_clipboard {

/// As the members of `ClipboardContent`; empty if not offered or not to be had.
QString text();
QByteArray rtf();
QByteArray bitmap();
QByteArray metafile();

/// Whether nothing is offered, in any format at all.
bool isEmpty();

/// Replaces all that the clipboard holds, and says whether it could.
bool replace(const ClipboardContent& content);

} // namespace velquin::richtext::system_clipboard
