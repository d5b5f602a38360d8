// The programs of the zip, given real keys, with the stand-in behind COM in another process.

#include "support/impress.h"
#include "support/word_fixture.h"
#include "windows/wine_machine.h"

#include <QFile>

namespace velquin::test {
namespace {

constexpr auto barTitle = "^Velquin 理化";
constexpr auto warningTitle = "^提示$";
// The end is anchored too, since the bar's title begins with the same word.
constexpr auto noDocumentTitle = "^Velquin$";

class Package : public testing::Test {
protected:
    /// The user's own start of Word. Returns once COM can find it.
    void openWord() {
        // Removes what an earlier Word has left, so that a readable page can come only from the
        // new one.
        QFile::remove(machine.officeFile("WINWORD.out"));
        machine.startWindowsProgram(machine.officeFile("WINWORD.EXE"));
        ASSERT_TRUE(eventually([this] { return page().has_value(); }));
    }

    void startVelquin() {
        machine.startWindowsProgram(machine.programFile("Velquin.exe"));
        machine.waitForWindow(barTitle);
    }

    // Types into the bar as a user would. An empty `line` sends just Return, which the tests below
    // use to have a kept line written.
    void enter(const QString& line, const QString& bar = barTitle) const {
        machine.activate(machine.waitForWindow(bar));
        machine.type(line);
        machine.press("Return");
    }

    void dismiss(const QString& title) const {
        machine.activate(machine.waitForWindow(title));
        machine.press("Escape");
        ASSERT_TRUE(eventually([&] { return machine.findWindow(title).isEmpty(); }));
    }

    /// The document that Word has saved, as `describe` spells it.
    std::optional<QString> page() const {
        // Word may not have written the file yet, or be in the middle of it. A failed attempt to
        // open it counts as no page, and callers try again.
        const QString path = machine.officeFile("WINWORD.out");
        if (!attempt([&] { reader.standinWord().openDocument(path, true); }))
            return std::nullopt;
        return reader.body();
    }

    testing::AssertionResult pageBecomes(const QString& expected) const {
        if (eventually([&] { return page() == expected; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is " << page().value_or("missing").toStdString();
    }

    WineMachine machine;
    WordRig reader;
};

TEST_F(Package, StartsWordAndWritesAnEquationAFractionAndACondition) {
    machine.installOffice();
    startVelquin();
    enter("2H2+O2=2H2O");
    // Waits for each line to arrive before the next is typed. The page grows, so each expected
    // text repeats the one before.
    ASSERT_TRUE(pageBecomes("2H_{2}+O_{2}=2H_{2}O"));
    enter("[a/b]");
    ASSERT_TRUE(pageBecomes(R"(2H_{2}+O_{2}=2H_{2}O{EQ \F(a,b)})"));
    enter("C<a 4b>D");
    EXPECT_TRUE(pageBecomes(R"(2H_{2}+O_{2}=2H_{2}O{EQ \F(a,b)}C▣D)"));
    EXPECT_TRUE(QFile::exists(machine.programFile("user.dot")));
    EXPECT_TRUE(QFile::exists(machine.programFile("使用说明.txt")));
}

TEST_F(Package, StartsPowerPointAndAHiddenWordThatEndsWithTheBar) {
    const auto runs = [this](const char* program) {
        // The list comes in UTF-16.
        return machine.run(qEnvironmentVariable("WINELOADER"), {"wmic", "process", "get", "name"})
            .replace('\0', "")
            .contains(program);
    };
    machine.installOffice();
    machine.startWindowsProgram(machine.programFile("Velquinshow.exe"));
    for (const char* line : {"x2=[1/2", "[+2:Fe", "C<a 4b>D"})
        enter(line, "^Velquinshow 理化");
    ASSERT_TRUE(
        slideBecomes(machine.officeFile("POWERPNT.out"), {"x^{2}=", "▣", "▣", "C", "a", "b", "D"}));
    // Word must be seen running first, or its absence after the bar is closed would prove nothing.
    // PowerPoint stays open.
    ASSERT_TRUE(runs("WINWORD"));

    machine.press("alt+F4");
    EXPECT_TRUE(eventually([&] { return !runs("Velquinshow") && !runs("WINWORD"); }));
    EXPECT_TRUE(runs("POWERPNT"));
}

TEST_F(Package, KeepsTheLineWhileWordIsBusy) {
    machine.installOffice();
    openWord();
    startVelquin();
    // While this file exists the server turns calls away, so the line cannot be written and a
    // warning appears.
    store::writeFile(machine.officeFile("busy"), {});
    enter("CO2");
    dismiss(warningTitle);

    QFile::remove(machine.officeFile("busy"));
    // The line is not typed again: Return alone must write the "CO2" that was kept.
    enter("");
    EXPECT_TRUE(pageBecomes("CO_{2}"));
}

TEST_F(Package, KeepsWhatADyingWordDidNotGetForTheNextOne) {
    machine.installOffice();
    openWord();
    startVelquin();
    // Word ends when its member `Run` is called. It deletes this file first, so the Word started
    // next survives the same call.
    store::writeFile(machine.officeFile("die"), "Run");
    enter("x[a/b]y");
    dismiss(noDocumentTitle);

    openWord();
    enter("");
    // The "x" had already reached the Word that died and is lost with it; the fraction and "y"
    // were still waiting and go to the new one.
    EXPECT_TRUE(pageBecomes(R"({EQ \F(a,b)}y)"));
}

// Office is not installed here. The warning must not keep the bar from staying open.
TEST_F(Package, SaysSoWithoutOfficeAndStillStarts) {
    startVelquin();
    dismiss(warningTitle);
    machine.waitForWindow(barTitle);
}

} // namespace
} // namespace velquin::test
