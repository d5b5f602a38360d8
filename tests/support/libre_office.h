#pragma once

#include <QString>

namespace velquin::test {

/// What LibreOffice, with a profile of its own, makes of a file in another format, such as "html",
/// "fodt" (flat XML), "fodp", "pdf" or "png". Takes seconds. Throws a Failure.
QByteArray convertWithLibreOffice(const QString& path, const QString& format);

} // namespace velquin::test
