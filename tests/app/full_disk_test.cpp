#include "app/running_program.h"
#include "support/full_disk.h"
#include "support/printers.h"

namespace velquin::app {
namespace {

class OnAFullDisk : public test::ProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> contents;
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            contents[name] = store::readFile(folder.file(name));
        return contents;
    }

    /// Returns what the user was told.
    QString leavesEveryFileAsItWas(const std::function<void()>& step) {
        const auto before = files();
        {
            const test::FullDisk full;
            step();
        }
        EXPECT_TRUE(files() == before);
        return dialogs.takeTexts().join('\n');
    }
};

TEST_F(OnAFullDisk, AFileIsNotReplacedHoweverLittleIsToBeWritten) {
    for (const int size : {1, 100'000}) {
        bool written = true;
        leavesEveryFileAsItWas([&] {
            written =
                attempt([&] { store::writeFile(folder.userTemplate(), QByteArray(size, 'x')); });
        });
        EXPECT_FALSE(written) << size;
    }
}

TEST_F(OnAFullDisk, ALineThatCannotBeWrittenStaysUntilThereIsRoom) {
    type(u"H2O«Return»O2");
    EXPECT_NE(leavesEveryFileAsItWas([this] { type(u"«Return»"); }), "");
    EXPECT_EQ(body(), "H_{2}O");
    type(u"«Return»");
    EXPECT_EQ(body(), "H_{2}OO_{2}");
}

TEST_F(OnAFullDisk, ATermIsRefusedAndCanBeAddedLater) {
    type(u"XeF6");
    const QString told = leavesEveryFileAsItWas([this] { click("m_addIME"); });
    EXPECT_TRUE(told.contains("磁盘已满")) << qPrintable(told);
    click("m_addIME");
    type(u"«Return»'xef6'«Return»");
    EXPECT_EQ(body(), "XeF_{6}XeF_{6}");
}

} // namespace
} // namespace velquin::app
