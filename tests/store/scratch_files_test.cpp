#include "store/program_folder.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstdlib>

namespace velquin::store {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Scratch allScratch[] = {Scratch::RichText, Scratch::Picture, Scratch::Metafile,
                                  Scratch::Bitmap};

QStringList entriesOf(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

/// The folder that holds the scratch files.
QString holderOf(const QString& scratch) {
    return QFileInfo(scratch).dir().dirName();
}

TEST(ScratchFiles, AreEachFoldersOwnSharedByItsCopiesAndGoWithTheLast) {
    const QTemporaryDir directory;
    {
        const ProgramFolder one(directory.path());
        const ProgramFolder other(directory.path());
        auto copy = std::make_optional(one);
        for (const Scratch scratch : allScratch) {
            const QString mine = one.writeScratch(scratch, "one");
            const QString theirs = other.writeScratch(scratch, "other");
            EXPECT_NE(mine, theirs);
            EXPECT_TRUE(mine.startsWith(one.path() + QDir::separator())) << mine.toStdString();
            EXPECT_EQ(copy->writeScratch(scratch, "copy"), mine);
            EXPECT_EQ(readFile(theirs), "other");
        }
        copy.reset();
        EXPECT_EQ(readFile(one.writeScratch(Scratch::RichText, "still")), "still");
    }
    EXPECT_THAT(entriesOf(directory.path()), IsEmpty());

    const ProgramFolder gone(directory.filePath("gone"));
    EXPECT_THROW(gone.writeScratch(Scratch::RichText, "x"), FileError);
}

TEST(ScratchFiles, ThoseOfCrashedProgramsAreClearedAwayAndNothingElse) {
    const QTemporaryDir directory;
    const ProgramFolder running(directory.path());
    const QString live = running.writeScratch(Scratch::RichText, "running");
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
    crashed.removeOne(holderOf(live));
    ASSERT_EQ(crashed.size(), 2);
    writeFile(directory.filePath(crashed[0] + "/notes.txt"), "the teacher's");
    for (const char* foreign : {"scratch-1", "scratch-old"}) {
        QDir(directory.path()).mkdir(foreign);
        writeFile(directory.filePath(QString(foreign) + "/r"), "not ours");
    }
    writeFile(directory.filePath("scratch-2"), "not ours");

    const ProgramFolder next(directory.path());
    const QString own = next.writeScratch(Scratch::Bitmap, "next");

    EXPECT_THAT(entriesOf(directory.path()),
                UnorderedElementsAre(holderOf(live), holderOf(own), crashed[0], "scratch-1",
                                     "scratch-2", "scratch-old"));
    EXPECT_THAT(entriesOf(directory.filePath(crashed[0])), ElementsAre("notes.txt"));
    EXPECT_EQ(readFile(live), "running");
    for (const char* foreign : {"scratch-1", "scratch-old"})
        EXPECT_EQ(readFile(directory.filePath(QString(foreign) + "/r")), "not ours");
}

} // namespace
} // namespace velquin::store
