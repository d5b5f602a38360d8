#pragma once

#include "richtext/failure.h"

#include <QDir>

#include <memory>

namespace velquin::store {

class FileError : public Failure {
public:
    using Failure::Failure;
};

/// The disk is full, or the file or its folder is not ours to write.
class UnwritableFile : public FileError {
public:
    explicit UnwritableFile(const QString& path)
        : FileError(QString("无法写入文件 %1，请检查磁盘空间和该文件夹的写入权限。").arg(path)) {}
};

/// Replaces the file as a whole or not at all. Throws UnwritableFile.
void writeFile(const QString& path, const QByteArray& bytes);
/// Throws FileError.
QByteArray readFile(const QString& path);
/// Gives the complete file `draft` the name `path`, unless a file has that name already, as when
/// another program has just made it. Returns whether it took the name. Throws FileError.
bool moveIntoPlace(const QString& draft, const QString& path);

/// The files through which content travels to Office. Each use overwrites them.
enum class Scratch {
    RichText, ///< "r"
    Picture,  ///< "t"
    Metafile, ///< "a.wmf"
    Bitmap,   ///< "b.bmp"
};

class ScratchFolder;

/// The executable's folder, which holds all data. Paths are absolute, with the platform's
/// separators, as Office wants them.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& path);

    QString path() const;
    QString file(const QString& name) const;

    QString userTemplate() const { return file("user.dot"); }
    QString addInTemplate() const { return file("tbrl.dot"); }
    QString helpDocument() const { return file("help.doc"); }
    QString pictureFolder() const { return file("素材"); }

    /// Fills a scratch file and returns its path. There is no other way to the path, so that what
    /// an earlier operation left there is never used. A folder made from a path has scratch files
    /// of its own, which its copies share and which go with the last of them: two programs that
    /// run from one folder never read what the other has written. Throws UnwritableFile.
    QString writeScratch(Scratch scratch, const QByteArray& bytes) const;

private:
    QDir folder_;
    std::shared_ptr<ScratchFolder> scratch_;
};

} // namespace velquin::store
