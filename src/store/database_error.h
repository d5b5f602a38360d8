#pragma once

#include "richtext/failure.h"

namespace velquin::store {

/// A reading or a change failed. What was to be changed is as it was before.
class DatabaseError : public Failure {
public:
    using Failure::Failure;
};

/// The file is missing, damaged, no database, or of another layout.
class UnusableDatabase : public DatabaseError {
public:
    explicit UnusableDatabase(const QString& path)
        : DatabaseError(QString("无法使用数据库文件 %1：文件不存在、已损坏或不是本软件的数据库。"
                                "该文件未被改动。")
                            .arg(path)) {}
};

/// The journal beside the file damaged it when it was played back, as one that another database
/// has left there would. The file has been put back as it was, and the journal set aside.
class JournalSetAside : public DatabaseError {
public:
    JournalSetAside(const QString& path, const QString& journal)
        : DatabaseError(
              QString("数据库文件 %1 旁边有一个未完成写入的日志文件，按它恢复后数据库已损坏，"
                      "该日志可能来自别的数据库。数据库文件已还原为打开前的原样，"
                      "该日志文件已移到 %2。请重新启动本软件。")
                  .arg(path, journal)) {}
};

/// As JournalSetAside, but the file could not be put back; the copy of it has been kept.
class DamagedByJournal : public DatabaseError {
public:
    DamagedByJournal(const QString& path, const QString& copy, const QString& journal)
        : DatabaseError(
              QString("数据库文件 %1 旁边有一个未完成写入的日志文件，按它恢复后数据库已损坏，"
                      "且未能还原。打开前的数据库文件保存在 %2，该日志文件已移到 %3。"
                      "请用 %2 替换数据库文件后重新启动本软件。")
                  .arg(path, copy, journal)) {}
};

/// The disk is full, or the file or its folder cannot be written.
class UnwritableDatabase : public DatabaseError {
public:
    explicit UnwritableDatabase(const QString& path)
        : DatabaseError(
              QString("无法写入数据库文件 %1：磁盘已满，或没有写入该文件夹的权限。").arg(path)) {}
};

/// Another program has kept the file to itself for too long.
class BusyDatabase : public DatabaseError {
public:
    explicit BusyDatabase(const QString& path)
        : DatabaseError(QString("数据库文件 %1 正被其它程序使用，请稍后再试。").arg(path)) {}
};

/// The row is not there any more, as when the other edition has deleted it.
class MissingRow : public DatabaseError {
public:
    MissingRow() : DatabaseError("该记录已不存在，可能已被删除。") {}
};

} // namespace velquin::store
