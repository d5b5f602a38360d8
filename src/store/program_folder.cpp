#include "store/program_folder.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>

namespace velquin::store {
namespace {

QString nameOf(Scratch scratch) {
    switch (scratch) {
    case Scratch::RichText: return "r";
    case Scratch::Picture: return "t";
    case Scratch::Metafile: return "a.wmf";
    case Scratch::Bitmap: return "b.bmp";
    }
    Q_UNREACHABLE();
}

} // namespace

void writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Qt 6.4 commits even if it cannot write out its buffer, which on a full disk empties the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit())
        throw UnwritableFile(path);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QString("无法读取文件 %1：%2").arg(path, file.errorString()));
    return bytes;
}

bool moveIntoPlace(const QString& draft, const QString& path) {
    // A rename that fails may fall back on copying over whatever has come meanwhile, so the other
    // edition waits while the name is looked at and taken.
    constexpr int staleLockMs = 10'000;
    QLockFile lock(path + ".lock");
    lock.setStaleLockTime(staleLockMs);
    if (!lock.tryLock(2 * staleLockMs))
        throw FileError(QString("无法写入文件 %1").arg(path));
    if (QFile::exists(path))
        return false;
    if (!QFile::rename(draft, path))
        throw FileError(QString("无法写入文件 %1").arg(path));
    return true;
}

QString ProgramFolder::path() const {
    return QDir::toNativeSeparators(folder_.absolutePath());
}

QString ProgramFolder::file(const QString& name) const {
    return QDir::toNativeSeparators(folder_.absoluteFilePath(name));
}

QString ProgramFolder::writeScratch(Scratch scratch, const QByteArray& bytes) const {
    QString path = file(nameOf(scratch));
    writeFile(path, bytes);
    return path;
}

} // namespace velquin::store
