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
