/*
 * Passes each address, local file or not, to Qt's desktop services.
 */
#include "widgets/shell.h"

#include <QDesktopServices>

namespace velquin::widgets {

bool startProgramFor(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

} // namespace velquin::widgets
