#include "app/running_program.h"
#include "app/template_entries.h"
#include "richtext/rtf.h"
#include "standin/word/application.h"
#include "store/database.h"
#include "store/user_settings.h"
#include "support/temporary_store.h"
#include "support/word_fixture.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace velquin::app {
namespace {

using store::readFile;
using store::writeFile;
using testing::ElementsAre;

// The empty description lets gMock word the failure from the matcher's name and argument.
MATCHER_P(Says, part, "") {
    return arg.contains(part);
}

class StartUp : public test::ProgramTest {};

/// Word may insert a file with or without its last paragraph mark, and the entries are built so.
class FirstStart : public test::ProgramTest, public testing::WithParamInterface<test::OfficeWay> {
protected:
    // Set before the start, so that the entries are already built under this behaviour.
    FirstStart() { standinOffice.leeway() = GetParam().leeway; }
};

TEST_P(FirstStart, FurnishesAnEmptyFolder) {
    ASSERT_TRUE(start());

    EXPECT_THAT(dialogs.takeTexts(), ElementsAre());
    // The running program's scratch files are in a folder of their own, which goes with it.
    const auto scratchFolder = testing::Truly([this](const QString& name) {
        return QFileInfo(folder.file(name)).isDir() && name.startsWith("scratch-");
    });
    // ElementsAre fixes both number and order, so a stray file left in the folder fails here.
    EXPECT_THAT(
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        ElementsAre("help.doc", scratchFolder, "tbrl.dot", "user.dot", "vdnkwd.mdb", "素材"));
    const standin::Template user(folder.userTemplate());
    for (const office::TemplateEntry& entry : templateEntries(folder))
        EXPECT_TRUE(user.entries().contains(entry.name)) << entry.name.toStdString();
    const richtext::RichText help = richtext::readRtf(readFile(folder.helpDocument()));
    EXPECT_THAT(help.plainText(), Says("得到 2H2+O2=2H2O"));
    EXPECT_THAT(help.plainText(), Says("[根指数\\被开方数]"));
    EXPECT_TRUE(help.hasScripts());
    EXPECT_EQ((store::UserSetting{"syscmd", "Ut", "ver"}.read()), "8.0");
    EXPECT_EQ(test::shownWindow("frmSplash"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Office, FirstStart, test::eachOfficeWay(), test::officeWayName);

TEST_F(StartUp, AgainKeepsTheFilesAndTheDocument) {
    ASSERT_TRUE(start());
    type(u"H2«Return»");
    ASSERT_TRUE(quit());
    // Marking the file shows whether the second start writes it again, and the reset drops the
    // first run's calls, so the two checks for saving concern the second start alone.
    writeFile(folder.helpDocument(), "my notes");
    backend.reset();

    ASSERT_TRUE(start());
    type(u"O2«Return»");

    EXPECT_EQ(body(), "H_{2}O_{2}");
    EXPECT_EQ(readFile(folder.helpDocument()), "my notes");
    EXPECT_FALSE(backend.calls().contains("Template.Save"));
    EXPECT_FALSE(backend.calls().contains("Document.SaveAs"));
}

TEST_F(StartUp, IsRefusedOnlyForTheSameEditionInTheSameFolder) {
    InstanceLock running(edition.name, folder);
    ASSERT_TRUE(running.acquire());

    EXPECT_FALSE(start());
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("程序正在运行！"));
    EXPECT_TRUE(standinOffice.words().empty());

    const QTemporaryDir elsewhere;
    EXPECT_TRUE(InstanceLock(edition.name, store::ProgramFolder(elsewhere.path())).acquire());
    EXPECT_TRUE(InstanceLock("Velquinshow", folder).acquire());
}

TEST(InstanceLockTest, OfAProgramThatHasCrashedCountsForNothing) {
    const QTemporaryDir directory;
    const store::ProgramFolder folder(directory.path());
    // The death test runs the block in a child process. std::_Exit skips destructors, so the lock
    // is left as a crash leaves it, and exit code 1 rather than 2 proves that the child really
    // held it.
    EXPECT_EXIT(
        {
            InstanceLock crashing("Velquin", folder);
            std::_Exit(crashing.acquire() ? 1 : 2);
        },
        testing::ExitedWithCode(1), "");
    EXPECT_TRUE(InstanceLock("Velquin", folder).acquire());
}

TEST_F(StartUp, LeavesADatabaseThatItCannotUseAsItWasAndSaysWhy) {
    const test::InterruptedChange journal = test::foreignJournal(
        "INSERT INTO yuansu (txtFind, JGSPic) SELECT txtFind || '′', JGSPic FROM yuansu");
    // The first byte of the foreign header is null, so its length must be given: 4 bytes and 15
    // characters make 19.
    const struct {
        const char* what;
        QByteArray database;
        QByteArray journal;
        const char* says;
    } cases[] = {
        {"another program's",
         QByteArray("\0\1\0\0Standard Jet DB", 19) + QByteArray(4096, 'x'),
         {},
         "不是本软件的数据库"},
        {"with another file's journal", journal.database, journal.journal, "已还原为打开前的原样"},
    };
    dialogs.whileShown = [] { EXPECT_EQ(test::shownWindow("frmSplash"), nullptr); };
    for (const auto& [what, database, journal, says] : cases) {
        SCOPED_TRACE(what);
        QDir(directory.path()).mkdir(what);
        folder = store::ProgramFolder(directory.filePath(what));
        const QString path = folder.file(store::sDbFile);
        writeFile(path, database);
        if (!journal.isEmpty())
            writeFile(path + "-journal", journal);

        EXPECT_FALSE(start());

        const QStringList told = dialogs.takeTexts();
        EXPECT_THAT(told, ElementsAre(Says(says)));
        // Comparing inside EXPECT_TRUE keeps the file's bytes, 19 + 4096 in the first case, out of
        // a failure report.
        EXPECT_TRUE(readFile(path) == database);
        // The journal has been set aside under the name that the message gives.
        const QStringList setAside = QDir(folder.path()).entryList({"vdnkwd.mdb-*"}, QDir::Files);
        EXPECT_EQ(setAside.size(), journal.isEmpty() ? 0 : 1);
        for (const QString& name : setAside) {
            // value(0) gives an empty string when no message came, so the check fails instead of
            // reading past the list.
            EXPECT_THAT(told.value(0), Says(folder.file(name)));
            EXPECT_TRUE(readFile(folder.file(name)) == journal);
        }
        EXPECT_TRUE(standinOffice.words().empty());
    }
}

TEST_F(StartUp, SaysThatTheFolderCannotBeWritten) {
    // Permissions would not stop the administrator.
    folder = store::ProgramFolder(directory.filePath("gone"));

    // The folder was never made, so writing into it fails for any user.
    EXPECT_FALSE(start());
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Says("无法写入")));
}

TEST_F(StartUp, GoesOnWithoutOfficeAndRecoversFromTheMenu) {
    backend.failMember("Documents.Add");
    ASSERT_TRUE(start());
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(Says("未能连接 Office")));

    backend.reset();
    click("m_reloadMB");
    type(u"H2«Return»");

    EXPECT_EQ(body(), "H_{2}");
    EXPECT_TRUE(standin::Template(folder.userTemplate()).entries().contains("文字"));
}

TEST(Updater, IsRenewedFromANewerUpdateOrElseFromTheBackup) {
    struct Case {
        const char* update; ///< Empty for a folder without the file, null for no folder.
        const char* backup;
        const char* expected;
    };
    for (const auto& [update, backup, expected] : {Case{"8.2.0.0", "7.0", "8.2.0.0"},
                                                   {"8.1.9.9", "7.0", "8.1.0.0"},
                                                   {"", "7.0", "8.1.0.0"},
                                                   {nullptr, "7.0", "7.0"},
                                                   {nullptr, nullptr, "8.1.0.0"}}) {
        const QTemporaryDir directory;
        const store::ProgramFolder folder(directory.path());
        writeFile(folder.file("update.exe"), "8.1.0.0");
        for (const auto& [name, content] : {std::pair("updateFile", update), {"backup", backup}}) {
            // The order matters: null makes no folder, and an empty string makes the folder but
            // stops before the file.
            if (content && QDir().mkdir(folder.file(name)) && *content)
                writeFile(folder.file(name) + "/update.exe", content);
        }

        // The file's content stands for its version, so no real executable is needed.
        refreshUpdater(folder, [](const QString& path) {
            return QFile::exists(path) ? QString(readFile(path)) : QString();
        });

        EXPECT_STREQ(readFile(folder.file("update.exe")), expected);
    }
}

} // namespace
} // namespace velquin::app
