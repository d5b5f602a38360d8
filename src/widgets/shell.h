#pragma once

class QUrl;

namespace velquin::widgets {

/// Starts the program that the desktop has for the address. Where the desktop lets us choose, a
/// file's window is maximised.
bool startProgramFor(const QUrl& address);

} // namespace velquin::widgets
