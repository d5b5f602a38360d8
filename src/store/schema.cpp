#include "store/schema.h"

#include "store/connection.h"

#include <QSet>

#include <array>

namespace velquin::store {
namespace {

// A file is recognised by these very texts: to change one is to make a new file format.
// Large columns come last in their tables, so that the others are read without them.
constexpr std::array tablesAndViews{
    "CREATE TABLE kjfsh ("
    "kjTxt0 TEXT, kjTxt1 TEXT, kjTxt2 TEXT, kjTxt3 TEXT, kjTxt4 TEXT, "
    "kjTxt5 TEXT, kjTxt6 TEXT, kjTxt7 TEXT, kjTxt8 TEXT, kjTxt9 TEXT, "
    "imgSel INTEGER, imgfuhao INTEGER, "
    "imgTHuan0 INTEGER, imgTHuan1 INTEGER, imgTHuan2 INTEGER, imgTHuan3 INTEGER)",

    "CREATE TABLE Url ("
    "urlID INTEGER PRIMARY KEY AUTOINCREMENT, "
    "title TEXT COLLATE NOCASE, "
    "address TEXT COLLATE NOCASE)",

    "CREATE TABLE yuansu ("
    "ysID INTEGER PRIMARY KEY AUTOINCREMENT, "
    "txtFind TEXT COLLATE NOCASE, "
    "txt TEXT COLLATE NOCASE, "
    "sLenth INTEGER, "
    "sDisplay TEXT COLLATE NOCASE, "
    "txtVisible TEXT, "
    "JGSPic BLOB)",

    "CREATE VIEW v_yuansu_display AS "
    "SELECT ysID, txtFind, coalesce(nullif(txt, ''), txtFind) COLLATE NOCASE AS txt, "
    "sLenth, sDisplay, txtVisible, JGSPic FROM yuansu",

    "CREATE VIEW v_yuansu_displayView AS "
    "SELECT ysID, txtFind, txt, sLenth, sDisplay, txtVisible, JGSPic FROM yuansu",

    "CREATE TABLE Bk_bh ("
    "bh TEXT COLLATE NOCASE NOT NULL, "
    "CONTEXT TEXT COLLATE NOCASE, "
    "PARENTbh TEXT COLLATE NOCASE NOT NULL, "
    "CurBh INTEGER NOT NULL DEFAULT 0, "
    "DelBiaozhi INTEGER NOT NULL DEFAULT 0)",

    "CREATE TABLE 图形 ("
    "图形ID INTEGER PRIMARY KEY AUTOINCREMENT, "
    "bh TEXT COLLATE NOCASE NOT NULL, "
    "名字 TEXT COLLATE NOCASE, "
    "delBiaoZ INTEGER NOT NULL DEFAULT 0, "
    "高度 REAL, "
    "宽度 REAL, "
    "图形 BLOB)",
};

// A file that lacks one of these is still ours.
constexpr std::array indexes{
    "CREATE INDEX terms_by_key ON yuansu (txtFind)",
    "CREATE INDEX terms_by_initial ON yuansu (substr(txtFind, 1, 1) COLLATE NOCASE)",
    "CREATE INDEX terms_by_shortcut ON yuansu (coalesce(nullif(txt, ''), txtFind) COLLATE NOCASE)",
    "CREATE UNIQUE INDEX live_categories ON Bk_bh (bh) WHERE DelBiaozhi = 0",
    "CREATE INDEX items_by_name ON 图形 (delBiaoZ, 名字, 图形ID, bh)",
};

// What SQLite adds by itself.
constexpr std::array bookkeeping{
    "CREATE TABLE sqlite_sequence(name,seq)",
    "CREATE TABLE sqlite_stat1(tbl,idx,stat)",
};

bool hasOurSchema(Connection& connection) {
    QSet<QString> statements;
    for (const Row& row : connection.rows({"SELECT sql FROM sqlite_master"}))
        statements.insert(row[0].toString());
    for (const char* optional : indexes)
        statements.remove(optional);
    for (const char* optional : bookkeeping)
        statements.remove(optional);
    return statements == QSet<QString>(tablesAndViews.begin(), tablesAndViews.end());
}

} // namespace

void createSchema(Connection& connection) {
    for (const char* statement : tablesAndViews)
        connection.execute({statement});
    for (const char* statement : indexes)
        connection.execute({statement});
}

void verifySchema(Connection& connection, Check check) {
    const char* const pages =
        check == Check::Quick ? "PRAGMA quick_check(1)" : "PRAGMA integrity_check(1)";
    // In this order, since the check evaluates what the schema holds.
    if (!hasOurSchema(connection) || connection.value({pages}) != "ok")
        throw UnusableDatabase(connection.path());
}

} // namespace velquin::store
