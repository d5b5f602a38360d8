#pragma once

#include <QByteArray>
#include <QList>

namespace velquin::standin {

struct ZipEntry {
    QByteArray path;
    QByteArray bytes;
};

/// An archive that holds the entries as they are, without compression.
QByteArray writeZip(const QList<ZipEntry>& entries);

} // namespace velquin::standin
