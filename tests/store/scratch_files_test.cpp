/*
 * Checks where a ProgramFolder puts its scratch files, when they are cleared away, and that links
 * and foreign files in the same folder stay untouched. Tests plant files, links or the remains of
 * a crashed child process, let a ProgramFolder write, and compare listings of the folders before
 * and after. Cleaning up is tied to the lifetime of the objects, so the inner blocks matter: the
 * comparison after a block also covers what destruction does. Child processes that exit abruptly
 * supply the locks of dead programs.
 */
#include "store/program_folder.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

namespace velquin::store {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Scratch allScratch[] = {Scratch::RichText, Scratch::Picture, Scratch::Metafile,
                                  Scratch::Bitmap};

// Hidden entries count as well, so a hidden lock or leftover would be noticed.
QStringList entriesOf(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

/// The folder that holds the scratch files.
QString holderOf(const QString& scratch) {
    return QFileInfo(scratch).dir().dirName();
}

/// What a folder holds, down to the bytes, without following a link.
QStringList treeOf(const QString& path) {
    QStringList tree;
    // Qt lists a link that leads nowhere only when System is among the filters.
    for (const QFileInfo& entry : QDir(path).entryInfoList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        // Links are asked for first, because isDir follows them and a linked folder would then be
        // entered.
        if (entry.isSymLink()) {
            tree << entry.fileName() + " -> " + entry.symLinkTarget();
        } else if (entry.isDir()) {
            // A file r in folder a appears as "a/r: " and its bytes. An empty folder adds no line
            // at all.
            for (const QString& inner : treeOf(entry.filePath()))
                tree << entry.fileName() + '/' + inner;
        } else {
            tree << entry.fileName() + ": " + readFile(entry.filePath());
        }
    }
    return tree;
}

/// Files under the scratch files' names, as a teacher may keep them in a folder of their own.
void writeTeachersFiles(const QString& folder) {
    for (const char* name : {"r", "t", "a.wmf", "b.bmp"})
        writeFile(QDir(folder).filePath(name), QByteArray("the teacher's ") + name);
}

/// Leaves at `path` the lock of a program that ended without unlocking it.
void leaveDeadLock(const QString& path) {
    // The statement runs in a child process, and _Exit skips destructors, so the lock file remains
    // and names a process that has ended. The exit code is 0 only if the lock was really taken.
    EXPECT_EXIT(
        {
            QLockFile lock(path);
            std::_Exit(lock.tryLock(0) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ScratchFiles, AreEachFoldersOwnSharedByItsCopiesAndGoWithTheLast) {
    const QTemporaryDir directory;
    {
        // Two objects for one folder in the same process must still get separate places for their
        // files.
        const ProgramFolder one(directory.path());
        const ProgramFolder other(directory.path());
        // Kept in an optional so that the copy can be destroyed while the original lives on.
        auto copy = std::make_optional(one);
        for (const Scratch scratch : allScratch) {
            const QString mine = one.writeScratch(scratch, "one");
            const QString theirs = other.writeScratch(scratch, "other");
            EXPECT_NE(mine, theirs);
            EXPECT_TRUE(mine.startsWith(one.path() + QDir::separator())) << mine.toStdString();
            // A copy writes to the same file as its original and replaces the content.
            EXPECT_EQ(copy->writeScratch(scratch, "copy"), mine);
            EXPECT_EQ(readFile(theirs), "other");
        }
        copy.reset();
        // One owner is left, so the scratch folder must still be there after the copy has gone.
        EXPECT_EQ(readFile(one.writeScratch(Scratch::RichText, "still")), "still");
    }
    EXPECT_THAT(entriesOf(directory.path()), IsEmpty());

    // Creating the object for a missing folder is no error; only the write fails.
    const ProgramFolder gone(directory.filePath("gone"));
    EXPECT_THROW(gone.writeScratch(Scratch::RichText, "x"), FileError);
}

TEST(ScratchFiles, ThoseOfCrashedProgramsAreClearedAwayAndNothingElse) {
    const QTemporaryDir directory;
    const ProgramFolder running(directory.path());
    const QString live = running.writeScratch(Scratch::RichText, "running");
    // The child leaves two scratch folders behind, as _Exit runs no destructor that could clear
    // them.
    EXPECT_EXIT(
        {
            const ProgramFolder crashing(directory.path());
            const ProgramFolder alongside(directory.path());
            crashing.writeScratch(Scratch::Picture, "crashed");
            alongside.writeScratch(Scratch::Picture, "crashed");
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    QStringList crashed = entriesOf(directory.path());
    // Sets aside the folder of the running object, which leaves the two of the crashed child.
    crashed.removeOne(holderOf(live));
    ASSERT_EQ(crashed.size(), 2);
    // A foreign file in one of the two: that folder must stay for its sake, but lose its scratch
    // files.
    writeFile(directory.filePath(crashed[0] + "/notes.txt"), "the teacher's");
    // These folders look like scratch folders by name and content but hold no lock, so nothing
    // shows that a program made them.
    for (const char* foreign : {"scratch-1", "scratch-old"}) {
        QDir(directory.path()).mkdir(foreign);
        writeFile(directory.filePath(QString(foreign) + "/r"), "not ours");
    }
    // A plain file under such a name, which must be passed over as well.
    writeFile(directory.filePath("scratch-2"), "not ours");

    const ProgramFolder next(directory.path());
    const QString own = next.writeScratch(Scratch::Bitmap, "next");

    // Only crashed[1] has disappeared. The folder of the running object stays because its lock
    // belongs to a live process.
    EXPECT_THAT(entriesOf(directory.path()),
                UnorderedElementsAre(holderOf(live), holderOf(own), crashed[0], "scratch-1",
                                     "scratch-2", "scratch-old"));
    EXPECT_THAT(entriesOf(directory.filePath(crashed[0])), ElementsAre("notes.txt"));
    EXPECT_EQ(readFile(live), "running");
    for (const char* foreign : {"scratch-1", "scratch-old"})
        EXPECT_EQ(readFile(directory.filePath(QString(foreign) + "/r")), "not ours");
}

TEST(ScratchFiles, AreWrittenOnlyInAFolderMadeForThemAndClearedOnlyThere) {
    // The scratch folder's name begins with the process id, so a process 4711 would find
    // scratch-4711 already taken in the cases below.
    const QString own = "scratch-" + QString::number(QCoreApplication::applicationPid());
    struct Case {
        const char* what;
        QString name;
        /// Plants something under the name, and may use a folder outside the program folder,
        /// which holds the teacher's files.
        std::function<void(const QString& planted, const QString& outside)> plant;
    };
    const auto linkOut = [](const QString& planted, const QString& outside) {
        QFile::link(outside, planted);
    };
    // The dead lock makes the linked folder look like the remains of a crash, so clearing it
    // through the link would delete the teacher's files.
    const auto linkOutToDeadLock = [](const QString& planted, const QString& outside) {
        leaveDeadLock(outside + "/lock");
        QFile::link(outside, planted);
    };
    const auto folderOfTheTeachers = [](const QString& planted, const QString&) {
        QDir().mkdir(planted);
        writeTeachersFiles(planted);
    };
    const Case cases[] = {
        {"a link under the program's own name", own, linkOut},
        {"a link under its own name to a dead program's lock", own, linkOutToDeadLock},
        {"a link under its own name that leads nowhere", own,
         [](const QString& planted, const QString& outside) {
             QFile::link(outside + "/gone", planted);
         }},
        {"a file under its own name", own,
         [](const QString& planted, const QString&) { writeFile(planted, "the teacher's"); }},
        {"a folder under its own name", own, folderOfTheTeachers},
        {"a link left to a dead program's lock", "scratch-99999", linkOutToDeadLock},
        {"a folder left whose lock is a link to a dead program's", "scratch-99999",
         [&](const QString& planted, const QString& outside) {
             folderOfTheTeachers(planted, outside);
             leaveDeadLock(outside + "/lock");
             QFile::link(outside + "/lock", planted + "/lock");
         }},
    };
    for (const auto& [what, name, plant] : cases) {
        SCOPED_TRACE(what);
        const QTemporaryDir directory;
        const QTemporaryDir outside;
        writeTeachersFiles(outside.path());
        plant(directory.filePath(name), outside.path());
        // Both listings are taken after planting and before the ProgramFolder exists, as that may
        // already clear things away.
        const QStringList planted = treeOf(directory.path());
        const QStringList teachers = treeOf(outside.path());

        {
            // The block ends the folder's life before the comparison, so its own scratch folder
            // must be gone by then too.
            const ProgramFolder folder(directory.path());
            QStringList holders;
            // A name already taken is no reason to fail: each write must find another place.
            EXPECT_NO_THROW(for (const Scratch scratch
                                 : allScratch) holders
                                << holderOf(folder.writeScratch(scratch, "ours")););
            for (const QString& holder : holders) {
                const QFileInfo area(directory.filePath(holder));
                // The holder must bear the process id yet differ from the planted name. isDir
                // alone would also accept a link to a folder.
                EXPECT_TRUE(holder.startsWith(own) && holder != name && area.isDir() &&
                            !area.isSymLink())
                    << holder.toStdString();
            }
        }

        EXPECT_EQ(treeOf(directory.path()), planted);
        EXPECT_EQ(treeOf(outside.path()), teachers);
    }
}

TEST(ScratchFiles, AreNeverWrittenThroughALinkPutInPlaceWhileTheProgramRuns) {
    const QTemporaryDir directory;
    const QTemporaryDir outside;
    writeTeachersFiles(outside.path());
    // With a lock in it, the outside folder resembles a scratch folder even more closely once it
    // is linked in.
    writeFile(outside.filePath("lock"), "the teacher's lock");
    const QStringList teachers = treeOf(outside.path());
    {
        const ProgramFolder folder(directory.path());
        const QString area = QFileInfo(folder.writeScratch(Scratch::RichText, "ours")).path();

        // The link stands where a scratch file is to be written; writing through it would
        // overwrite the teacher's t. It has to be replaced by a plain file.
        QFile::link(outside.filePath("t"), area + "/t");
        const QString picture = folder.writeScratch(Scratch::Picture, "ours");
        EXPECT_FALSE(QFileInfo(picture).isSymLink());
        EXPECT_EQ(readFile(picture), "ours");

        // Swaps the whole scratch folder for a link while the object still holds its path, so the
        // next write must be refused.
        QDir().rename(area, directory.filePath("moved"));
        QFile::link(outside.path(), area);
        EXPECT_THROW(folder.writeScratch(Scratch::RichText, "ours"), UnwritableFile);
    }
    // Compared after the block, so the clearing done on destruction must not follow the link
    // either.
    EXPECT_EQ(treeOf(outside.path()), teachers);
}

} // namespace
} // namespace velquin::store
