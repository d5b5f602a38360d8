#include "store/program_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <vector>

namespace velquin::store {
namespace {

constexpr Scratch scratchFiles[] = {Scratch::RichText, Scratch::Picture, Scratch::Metafile,
                                    Scratch::Bitmap};

QString nameOf(Scratch scratch) {
    switch (scratch) {
    case Scratch::RichText: return "r";
    case Scratch::Picture: return "t";
    case Scratch::Metafile: return "a.wmf";
    case Scratch::Bitmap: return "b.bmp";
    }
    Q_UNREACHABLE();
}

/// A folder of scratch files is named for the process, with a number after it for any but the
/// first in one process. Its lock holds the name while the program runs.
const QString scratchPrefix = "scratch-";
constexpr auto lockName = "lock";

bool isScratchFolderName(const QString& name) {
    static const QRegularExpression pattern(R"(^scratch-\d+(-\d+)?$)");
    return pattern.match(name).hasMatch();
}

/// A symbolic link, or on Windows also a junction, which may lead out of the program folder.
bool isLink(const QFileInfo& entry) {
    return entry.isSymLink() || entry.isJunction();
}

/// A folder itself, not a link to one.
bool isRealFolder(const QString& path) {
    const QFileInfo entry(path);
    return entry.isDir() && !isLink(entry);
}

std::unique_ptr<QLockFile> lockOf(const QDir& area) {
    auto lock = std::make_unique<QLockFile>(area.filePath(lockName));
    // A lock of a program still running, on this machine or another, is never taken over.
    lock->setStaleLockTime(0);
    return lock;
}

/// Holds a lock until the process ends. Unlocking removes the lock by its path, which is not to be
/// done once the path leads elsewhere.
void keepUntilExit(std::unique_ptr<QLockFile> lock) {
    static auto* const kept = new std::vector<std::unique_ptr<QLockFile>>;
    kept->push_back(std::move(lock));
}

/// Removes the scratch files under a lock that is held, and then the folder, unless something
/// else has come into it. Where a link has taken the folder's place, nothing is removed.
void removeScratchFolder(const QDir& area, std::unique_ptr<QLockFile> lock) {
    if (!isRealFolder(area.path())) {
        keepUntilExit(std::move(lock));
        return;
    }
    // A link among them goes itself, and what it leads to stays.
    for (const Scratch scratch : scratchFiles)
        QFile::remove(area.filePath(nameOf(scratch)));
    lock.reset();
    QDir().rmdir(area.path());
}

/// Removes the scratch folders of programs that ended without tidying, as by a crash or a power
/// cut. Only real folders in the program folder are cleared, never one that a link leads to, nor
/// one whose lock is a link.
void removeLeftScratchFolders(const QDir& folder) {
    for (const QFileInfo& entry :
         folder.entryInfoList({scratchPrefix + '*'}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir area(entry.filePath());
        const QFileInfo lockFile(area.filePath(lockName));
        // One without a lock is being made just now, or is not ours.
        if (!isScratchFolderName(entry.fileName()) || isLink(entry) || !lockFile.isFile() ||
            isLink(lockFile))
            continue;
        if (auto lock = lockOf(area); lock->tryLock(0))
            removeScratchFolder(area, std::move(lock));
    }
}

} // namespace

class ScratchFolder {
public:
    explicit ScratchFolder(const QDir& programFolder) : programFolder_(programFolder) {}
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    ~ScratchFolder() {
        if (lock_)
            removeScratchFolder(area_, std::move(lock_));
    }

    /// Throws UnwritableFile.
    QString file(Scratch scratch) {
        if (!lock_)
            claim();
        const QString path = QDir::toNativeSeparators(area_.filePath(nameOf(scratch)));
        // Someone may have removed the folder meanwhile, or put a link in its place, which is
        // never written through.
        const QFileInfo area(area_.path());
        if (!lock_ || isLink(area) || !(area.isDir() || QDir().mkdir(area_.path())))
            throw UnwritableFile(path);
        // A link under the file's name would be written through, so the file replaces it.
        if (const QFileInfo file(path); isLink(file) && !QFile::remove(path))
            throw UnwritableFile(path);
        return path;
    }

private:
    /// Takes a folder of its own, at first sight of which it clears away those that are left.
    void claim() {
        removeLeftScratchFolders(programFolder_);
        const QString process = scratchPrefix + QString::number(QCoreApplication::applicationPid());
        constexpr int tries = 100;
        for (int number = 1; number <= tries; ++number) {
            area_ = QDir(programFolder_.filePath(
                number == 1 ? process : QString("%1-%2").arg(process).arg(number)));
            // Only a folder made just now is ours. Whatever has the name already, even a link, is
            // another folder of this process, was left by a process that had this number before,
            // or is not ours at all.
            if (!QDir().mkdir(area_.path())) {
                if (const QFileInfo taken(area_.path()); taken.exists() || isLink(taken))
                    continue;
                return; // The program folder cannot be written.
            }
            auto lock = lockOf(area_);
            if (lock->tryLock(0)) {
                lock_ = std::move(lock);
                return;
            }
            // Someone may have put a lock into it at once.
            QDir().rmdir(area_.path());
            if (lock->error() != QLockFile::LockFailedError)
                return;
        }
    }

    const QDir programFolder_;
    QDir area_;
    std::unique_ptr<QLockFile> lock_;
};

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

ProgramFolder::ProgramFolder(const QString& path)
    : folder_(path), scratch_(std::make_shared<ScratchFolder>(folder_)) {}

QString ProgramFolder::path() const {
    return QDir::toNativeSeparators(folder_.absolutePath());
}

QString ProgramFolder::file(const QString& name) const {
    return QDir::toNativeSeparators(folder_.absoluteFilePath(name));
}

QString ProgramFolder::writeScratch(Scratch scratch, const QByteArray& bytes) const {
    QString path = scratch_->file(scratch);
    writeFile(path, bytes);
    return path;
}

} // namespace velquin::store
