/*
 * Runs the store's database against real files in temporary folders, from refused and damaged
 * files to full disks, leftover journals and rival connections. Most tests bring a file into a
 * known state, act on it through Database, Terms, Settings or Bookmarks, and then compare counts
 * or the file's whole bytes with what was read beforehand. A failed operation has to leave those
 * bytes alone, so each snapshot must be taken before the step under test. Reopening the same
 * folder with a second Database stands for a restart or for another program at work.
 */
#include "store/bookmarks.h"
#include "store/connection.h"
#include "store/database.h"
#include "store/settings.h"
#include "store/user_settings.h"
#include "support/full_disk.h"
#include "support/printers.h"
#include "support/temporary_store.h"

#include <gtest/gtest.h>

namespace velquin::store {
namespace {

using richtext::RichText;
using test::TemporaryStore;

// Hidden files are listed too, so that no leftover beside the database goes unseen. QDir sorts by
// name, which the journal test relies on when it picks the second entry.
QStringList filesIn(const QString& path) {
    return QDir(path).entryList(QDir::Files | QDir::Hidden);
}

// Yields the bytes of a new file with the starter terms after the statements have run on it. With
// no statements it is a sound file, from which the cases below are cut or overwritten.
QByteArray ourFileAfter(const QStringList& statements) {
    TemporaryStore store(Database::FirstTerms::Starter);
    for (const QString& statement : statements)
        store.cnDB.own().execute({statement});
    return readFile(store.databaseFile());
}

TEST(Database, RefusesWhatIsDamagedOrNotOursAndLeavesItAsItIs) {
    const QByteArray sound = ourFileAfter({});
    // The explicit length 20 keeps the null bytes of the header, 4 + 15 + 1; without it the text
    // would end at its first byte. The overwritten file keeps its length, as only its last 16384
    // bytes are replaced. The later cases are readable SQLite files whose schema or journal mode
    // differs from ours.
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", ""},
        {"Access", QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(8192, '\0')},
        {"truncated", sound.left(sound.size() / 2)},
        {"overwritten", sound.chopped(16384) + QByteArray(16384, 'x')},
        {"lacks a view", ourFileAfter({"DROP VIEW v_yuansu_displayView"})},
        {"other columns", ourFileAfter({"ALTER TABLE Url DROP COLUMN title"})},
        {"endless view",
         ourFileAfter({"DROP VIEW v_yuansu_displayView",
                       "CREATE VIEW v_yuansu_displayView AS WITH RECURSIVE n(ysID) AS "
                       "(SELECT 1 UNION ALL SELECT ysID + 1 FROM n) SELECT * FROM n"})},
        {"trigger",
         ourFileAfter({"CREATE TRIGGER t AFTER UPDATE ON yuansu BEGIN DELETE FROM yuansu; END"})},
        {"write-ahead log", ourFileAfter({"DROP TABLE Url", "PRAGMA journal_mode = WAL"})},
    };
    // One store serves all the cases, so a refusal that left it in a bad state would show in the
    // next round.
    TemporaryStore ours;
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        const QTemporaryDir directory;
        const ProgramFolder folder(directory.path());
        const QString path = folder.file(sDbFile);
        writeFile(path, bytes);
        // The braces matter: with parentheses this statement would declare a variable named folder
        // and open nothing.
        EXPECT_THROW(Database{folder}, UnusableDatabase);
        EXPECT_THROW(ours.cnDB.browse(path), UnusableDatabase);
        EXPECT_THROW(Bookmarks(ours.cnDB).importFrom(path), UnusableDatabase);
        EXPECT_FALSE(ours.cnDB.isBrowsing());
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole databases.
        EXPECT_TRUE(readFile(path) == bytes);
        // Neither a journal nor the side files of a write-ahead log may remain after the three
        // attempts.
        EXPECT_EQ(filesIn(folder.path()), QStringList{sDbFile});
    }
    // SQLite by default creates a file that it cannot find, so the listing below checks that none
    // has appeared.
    EXPECT_THROW(ours.cnDB.browse(ours.folder.file("missing.mdb")), UnusableDatabase);
    EXPECT_EQ(filesIn(ours.folder.path()), QStringList{sDbFile});
}

TEST(Database, AJournalBesideTheFileRollsBackItsOwnChangeAndIsSetAsideIfItIsAnothers) {
    TemporaryStore store(Database::FirstTerms::Starter);
    const QByteArray sound = readFile(store.databaseFile());
    const int terms = Terms(store.cnDB).count();
    // Holds the file and its journal as they stood in the middle of the update, before any commit.
    const test::InterruptedChange own = store.interrupt("UPDATE yuansu SET JGSPic = zeroblob(500)");
    ASSERT_FALSE(own.database == sound); // The change had reached the file.
    // The file grows, and holds their terms, which none of its indexes knows.
    const test::InterruptedChange foreign = test::foreignJournal(
        "INSERT INTO yuansu (txtFind, JGSPic) SELECT txtFind || '′', JGSPic FROM yuansu");
    // Each case names the bytes expected after a start. The file's own journal leads back to the
    // sound bytes, while a foreign one must not be played back, so there the database stays
    // exactly as it was left.
    const struct {
        const char* what;
        test::InterruptedChange left;
        QByteArray afterwards;
        bool setAside;
    } cases[] = {
        {"its own", own, sound, false},
        {"another file's", foreign, foreign.database, true},
    };
    for (const auto& [what, left, afterwards, setAside] : cases) {
        SCOPED_TRACE(what);
        const QTemporaryDir directory;
        const ProgramFolder folder(directory.path());
        const QString path = folder.file(sDbFile);
        writeFile(path, left.database);
        // SQLite finds a journal by this name alone, so the suffix is what makes the start take
        // notice of it.
        writeFile(path + "-journal", left.journal);
        {
            // Room for the lock, but not for the copy.
            const test::FullDisk full(1024);
            EXPECT_THROW(Database{folder}, UnwritableDatabase);
        }
        // The failed start must leave both files whole, because the second start below works from
        // them. The count of two also rules out a half-written copy.
        EXPECT_TRUE(readFile(path) == left.database);
        EXPECT_TRUE(readFile(path + "-journal") == left.journal);
        EXPECT_EQ(filesIn(folder.path()).size(), 2);

        QString told;
        try {
            // With its own journal the start succeeds and told stays empty. With a foreign one the
            // constructor throws, so the count is checked further down on a new Database.
            Database cnDB(folder);
            EXPECT_EQ(Terms(cnDB).count(), terms);
        } catch (const JournalSetAside& failure) {
            told = failure.description();
        }
        EXPECT_TRUE(readFile(path) == afterwards);
        const QStringList files = filesIn(folder.path());
        if (!setAside) {
            EXPECT_EQ(told, "");
            EXPECT_EQ(files, QStringList{sDbFile});
            continue;
        }
        ASSERT_EQ(files.size(), 2);
        // The database's name is the beginning of the journal's new name and so sorts first, which
        // puts the journal at index 1.
        const QString journal = folder.file(files[1]);
        EXPECT_TRUE(journal.startsWith(path + "-journal.")) << journal.toStdString();
        EXPECT_TRUE(readFile(journal) == left.journal);
        EXPECT_EQ(told, JournalSetAside(path, journal).description());
        // The report comes once: with the journal out of the way, the next start opens the file
        // normally.
        Database restarted(folder);
        EXPECT_EQ(Terms(restarted).count(), terms);
    }
}

TEST(Database, BrowsingTurnsTermsToTheOtherFileWhileCopiesAndSettingsStayOurs) {
    TemporaryStore ours;
    TemporaryStore theirs;
    ours.addTerm("ours");
    theirs.addTerm("first");
    Terms(theirs.cnDB).add({RichText(u"second"), "picture", "2nd"});
    // Put into a URI unescaped, this name would be cut at the # and its %25 read as a plain %. The
    // apostrophe does the same harm to a path quoted in SQL.
    const QString path = theirs.folder.file("同事's #1 100%25; mode=rwc&.mdb");
    const QByteArray bytes = readFile(theirs.databaseFile());
    writeFile(path, bytes);

    // This one object is used before, during and after browsing, so it has to follow the switch of
    // files by itself.
    Terms terms(ours.cnDB);
    EXPECT_EQ(terms.count(), 1);
    ours.cnDB.browse(path);
    EXPECT_EQ(terms.count(), 2);
    // Copying the same term twice gives two rows; duplicates are not merged.
    terms.copyToOwnFile(2);
    terms.copyToOwnFile(2);
    saveSettings(ours.cnDB, {.imgFuHao = false});
    // Both copies and the settings went to our own file, so the browsed one is still unchanged.
    // The removal that follows does go to the browsed file.
    EXPECT_TRUE(readFile(path) == bytes);
    terms.remove(1);
    EXPECT_EQ(terms.count(), 1);

    ours.cnDB.stopBrowsing();
    // One term of our own and two copies make 3; the removal of id 1 did not touch our id 1.
    EXPECT_EQ(terms.count(), 3);
    EXPECT_EQ(terms.search("second", {}).rows.value(0).JGSPic, "picture");
    EXPECT_EQ(terms.expandShortcut("2nd"), RichText(u"second"));
    EXPECT_FALSE(loadSettings(ours.cnDB).imgFuHao);

    // Our own file may be browsed as well, and a copy then lands in the file it came from: 3 + 1 =
    // 4.
    ours.cnDB.browse(ours.databaseFile());
    terms.copyToOwnFile(1);
    EXPECT_EQ(terms.count(), 4);
}

TEST(Database, AFullDiskIsReportedAndLosesNothing) {
    TemporaryStore store;
    Terms terms(store.cnDB);
    const qint64 id = store.addTerm("kept", "picture");
    const QByteArray before = readFile(store.databaseFile());
    // SQLite raises this limit to the present page count, so 1 means that no page can be added.
    store.cnDB.own().execute({"PRAGMA max_page_count = 1"}); // It cannot grow from now on.

    const RichText large(QString(50'000, 'x'));
    EXPECT_THROW(terms.add({large}), UnwritableDatabase);
    // The first edit would fit and only the second fails, so the unchanged bytes below show that
    // the first was undone with it.
    EXPECT_THROW(terms.update({{id, {}, "small"}, {id, large, "large"}}), UnwritableDatabase);
    EXPECT_THROW(saveSettings(store.cnDB, {.kjTxt = {large.plainText()}}), UnwritableDatabase);
    EXPECT_TRUE(readFile(store.databaseFile()) == before);

    // The same connection goes on working once there is room, so the failures have left no
    // transaction open.
    store.cnDB.own().execute({"PRAGMA max_page_count = 100000"});
    terms.update({{id, large, "large"}});
    store.refuseWrites();
    EXPECT_THROW(terms.remove(id), UnwritableDatabase);
    EXPECT_EQ(terms.search("large", {}).query.count, 1);
}

TEST(Database, AFolderThatCannotBeWrittenIsReported) {
    const TemporaryStore store;
    // The path names a file where a folder is needed, so nothing can be created under it.
    EXPECT_THROW(Database{ProgramFolder(store.databaseFile())}, UnwritableDatabase);
}

TEST(Database, TwoConnectionsSeeEachOthersCommitsAndNothingElse) {
    TemporaryStore store;
    Database other(store.folder);
    // Waits 10 milliseconds for a lock, so that the refused write below is reported quickly.
    other.own().execute({"PRAGMA busy_timeout = 10"});
    Terms theirs(other);
    EXPECT_EQ(theirs.count(), 0);
    {
        // Never committed, so the end of the block rolls it back, and the term is gone from both
        // connections.
        const Transaction abandoned(store.cnDB.own());
        store.addTerm("never");
        EXPECT_EQ(Terms(store.cnDB).count(), 1);
        EXPECT_EQ(theirs.count(), 0);
        EXPECT_THROW(theirs.add({}), BusyDatabase);
    }
    EXPECT_EQ(Terms(store.cnDB).count(), 0);
    const qint64 id = store.addTerm("H_{2}O");
    EXPECT_EQ(theirs.count(), 1);
    theirs.remove(id);
    // The row was removed through the other connection. An UPDATE that meets no row is no error in
    // SQL, so the missing row has to be reported separately.
    EXPECT_THROW(Terms(store.cnDB).setPicture(id, "picture"), MissingRow);
}

TEST(Settings, StartAtTheirDefaultsAndOutliveTheProgram) {
    TemporaryStore store;
    Settings settings = loadSettings(store.cnDB);
    EXPECT_EQ(settings, Settings{});
    settings.kjTxt[0].clear();
    settings.kjTxt[9] = "it's ∞";
    settings.imgSel = richtext::Script::Subscript;
    settings.imgTHuan[2] = true;
    saveSettings(store.cnDB, settings);

    Database restarted(store.folder);
    EXPECT_EQ(loadSettings(restarted), settings);
    // Reads the raw columns to pin their layout: kjTxt[9] is stored in kjTxt9 and imgTHuan[2] in
    // imgTHuan2, so index and column number agree.
    EXPECT_EQ(restarted.own().row({"SELECT kjTxt9, imgfuhao, imgTHuan2 FROM kjfsh"}),
              (Row{"it's ∞", 1, 1}));
}

TEST(UserSetting, IsKeptByApplicationSectionAndKey) {
    const QString application = "store-test";
    UserSetting{application, "section", "key"}.write("1,5");
    EXPECT_EQ((UserSetting{application, "section", "key"}.read()), "1,5");
    // Only the section differs from the key written above, so the fallback is returned.
    EXPECT_EQ((UserSetting{application, "other", "key"}.read("none")), "none");
}

TEST(Bookmarks, AreEditedByIdAndImportedOnce) {
    TemporaryStore ours;
    TemporaryStore theirs;
    Bookmarks bookmarks(ours.cnDB);
    const qint64 gone = bookmarks.add("gone", "https://example.org/gone");
    const qint64 id = bookmarks.add("old", "https://example.org/old");
    bookmarks.change({id, "O'Neil", "https://example.org/a"});
    bookmarks.remove(gone);
    Bookmarks(theirs.cnDB).add("known", "https://example.org/a");
    Bookmarks(theirs.cnDB).add("", "https://example.org/A");

    // Addresses are compared with regard to case: /a is known already and keeps our title, while
    // /A is new. A second import therefore finds nothing to add.
    EXPECT_EQ(bookmarks.importFrom(theirs.databaseFile()), 1);
    EXPECT_EQ(bookmarks.importFrom(theirs.databaseFile()), 0);
    EXPECT_EQ(bookmarks.all(), (QList<Bookmark>{{id, "O'Neil", "https://example.org/a"},
                                                {id + 1, "", "https://example.org/A"}}));
}

} // namespace
} // namespace velquin::store
