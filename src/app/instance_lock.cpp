#include "app/instance_lock.h"

#include <QCryptographicHash>

namespace velquin::app {
namespace {

/// Not in the program folder, which may be write-protected or travel on a memory stick.
QString lockPath(const QString& programName, const store::ProgramFolder& folder) {
    const QByteArray place = QDir(folder.path()).canonicalPath().toUtf8();
    const QString digest = QCryptographicHash::hash(place, QCryptographicHash::Sha1).toHex();
    return QDir::temp().filePath(QString("%1-%2.lock").arg(programName, digest));
}

} // namespace

InstanceLock::InstanceLock(const QString& programName, const store::ProgramFolder& folder)
    : file_(lockPath(programName, folder)) {}

bool InstanceLock::acquire() {
    return file_.tryLock(0) || file_.error() != QLockFile::LockFailedError;
}

} // namespace velquin::app
