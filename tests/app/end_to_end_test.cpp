/*
 * Runs the real executables on a separate desktop, types into their bars as a user would, and
 * reads the results from the files they write. A fixture copies one program into a fresh folder
 * and passes it its output path through the environment, which therefore has to be set before the
 * program starts. The slide fixture reuses this with the other edition and a presentation as
 * output. Since the programs work on their own time, the tests poll with a time limit instead of
 * checking once, and wait for a window before sending it keys.
 */
#include "richtext/rtf.h"
#include "store/connection.h"
#include "store/database.h"
#include "store/program_folder.h"
#include "store/terms.h"
#include "support/desktop.h"
#include "support/impress.h"
#include "support/libre_office.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace velquin::app {
namespace {

using test::eventually;

// These are regular expressions anchored at the start. The space after the name keeps the document
// bar's pattern from matching the slide bar, and the further text keeps it from matching a message
// titled just "Velquin".
constexpr auto barTitle = "^Velquin 理化";
constexpr auto slideBarTitle = "^Velquinshow 理化";
constexpr auto documentTitle = "^文档1";
constexpr auto presentationTitle = "^演示文稿1";

/// The plain text of an RTF file that a program keeps up to date; empty until there is one.
QString plainTextOf(const QString& document) {
    return QFile::exists(document) ? richtext::readRtf(store::readFile(document)).plainText()
                                   : QString();
}

/// Waits until as many programs have started: each shows its bar and its document or presentation,
/// and nothing else is shown, neither a splash nor a message.
testing::AssertionResult haveStarted(const test::Desktop& desktop, int programs) {
    // Each alternative brings its own ^, so the joined pattern still matches at the start of a
    // title only.
    const QRegularExpression ours(
        QString("%1|%2|%3|%4").arg(barTitle, slideBarTitle, documentTitle, presentationTitle));
    // Declared outside the lambda so that the failure message can list the titles seen at the last
    // poll.
    QStringList titles;
    if (eventually([&] {
            titles = desktop.shownTitles();
            // The count must be exact: two programs need four titles, and a fifth window keeps the
            // wait going even if its title would match.
            return titles.size() == 2 * programs &&
                   std::ranges::all_of(titles,
                                       [&](const QString& title) { return title.contains(ours); });
        }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shown are " << titles.join(", ").toStdString();
}

/// The real program, copied alone into an empty folder, on a desktop of its own.
class EndToEnd : public testing::Test {
protected:
    // The program's folder has a space and Chinese characters in its name, so each start also
    // exercises such a path. The folder is made first because QFile::copy does not create
    // directories.
    explicit EndToEnd(const QString& name = "Velquin", const QString& output = "page.rtf")
        : program(directory.filePath("我的 软件/" + name)), page(directory.filePath(output)) {
        QDir().mkpath(QFileInfo(program).path());
        QFile::copy(QDir(VELQUIN_PROGRAMS).filePath(name), program);
        desktop.setVariable("VELQUIN_STANDIN_OUT", page);
        desktop.setVariable("TMPDIR", directory.path());
    }

    bool pageReads(const QString& text) const { return plainTextOf(page) == text; }

    // The two paths are built from the directory, so it has to be declared before them. The
    // desktop comes last and is thus destroyed first, while the folder still exists.
    QTemporaryDir directory;
    const QString program;
    const QString page;
    test::Desktop desktop;
};

TEST_F(EndToEnd, AnEquationReachesThePageWhichOutlivesTheBar) {
    const auto velquin = desktop.start(program);
    desktop.waitForWindow(documentTitle);
    desktop.activate(desktop.waitForWindow(barTitle));
    desktop.type("2H2+O2=2H2O");
    desktop.press("Return");
    ASSERT_TRUE(eventually([&] { return pageReads("2H2+O2=2H2O"); }));

    QString html = test::convertWithLibreOffice(page, "html");
    // Strips every tag except <sub> and </sub>, so that "<p>2H<sub>2</sub></p>" becomes
    // "2H<sub>2</sub>" and the subscripts can be compared without the converter's other markup.
    html.remove(QRegularExpression("<(?!/?sub>)[^>]*>"));
    EXPECT_TRUE(html.contains("2H<sub>2</sub>+O<sub>2</sub>=2H<sub>2</sub>O"))
        << html.toStdString();

    // The bar still has the keyboard from the typing above, so the shortcut closes the bar and not
    // the document.
    desktop.press("alt+F4");
    ASSERT_TRUE(eventually([&] { return desktop.findWindow(barTitle).isEmpty(); }));
    // While the document stays, the bar's scratch files go with it.
    EXPECT_TRUE(eventually([&] {
        return QDir(QFileInfo(program).path()).entryList({"scratch-*"}, QDir::Dirs).isEmpty();
    }));
    desktop.activate(desktop.waitForWindow(documentTitle));
    // The caret must still stand behind the equation, as the text has to grow at its end.
    desktop.type("!");
    EXPECT_TRUE(eventually([&] { return pageReads("2H2+O2=2H2O!"); }));
}

TEST_F(EndToEnd, ASecondInstanceIsRefusedUntilTheFirstHasCrashed) {
    const auto first = desktop.start(program);
    desktop.waitForWindow(barTitle);

    const auto second = desktop.start(program);
    // The $ tells the message of the refused instance from the first instance's bar, whose title
    // goes on after the name.
    desktop.activate(desktop.waitForWindow("^Velquin$"));
    desktop.press("Return");
    ASSERT_TRUE(eventually([&] { return second->state() == QProcess::NotRunning; }));
    // Refusal is an orderly end with a failure code, not a crash, so both the status and the code
    // are checked.
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), EXIT_FAILURE);

    // Killing leaves the process no chance to tidy up, so the third start must cope with whatever
    // the first left behind.
    first->kill();
    ASSERT_TRUE(eventually([&] {
        // The old bar must be gone as well; otherwise the last wait could find it and pass without
        // a third one.
        return first->state() == QProcess::NotRunning && desktop.findWindow(barTitle).isEmpty();
    }));
    const auto third = desktop.start(program);
    desktop.waitForWindow(barTitle);
}

class SlidesEndToEnd : public EndToEnd {
protected:
    SlidesEndToEnd() : EndToEnd("Velquinshow", "slides.pptx") {}

    void enter(const QString& line) const {
        desktop.type(line);
        desktop.press("Return");
    }
};

TEST_F(SlidesEndToEnd, ALineReachesTheSlideWhichOutlivesTheBar) {
    const auto velquinshow = desktop.start(program);
    desktop.waitForWindow(presentationTitle);
    desktop.activate(desktop.waitForWindow(slideBarTitle));
    // Before F3 the 2 of x2 is raised, after it the 2 of H2 is lowered. The two bracketed entries
    // come back as one ▣ each.
    enter("x2=[1/2");
    enter("[+2:Fe");
    desktop.press("F3");
    enter("H2<a 2b>H2O");
    ASSERT_TRUE(test::slideBecomes(page, {"x^{2}=", "▣", "▣", "H_{2}", "a", "b", "H_{2}O"}));

    desktop.press("alt+F4");
    ASSERT_TRUE(eventually([&] { return desktop.findWindow(slideBarTitle).isEmpty(); }));
    desktop.activate(desktop.waitForWindow(presentationTitle));
    desktop.type("!");
    EXPECT_TRUE(test::slideBecomes(page, {"x^{2}=", "▣", "▣", "H_{2}", "a", "b", "H_{2}O!"}));
}

TEST_F(SlidesEndToEnd, BothEditionsMakeTheirFirstStartAtOnceAndShareTheirTerms) {
    const store::ProgramFolder folder(QFileInfo(program).path());
    QFile::copy(QDir(VELQUIN_PROGRAMS).filePath("Velquin"), folder.file("Velquin"));
    const QString document = directory.filePath("page.rtf");
    const auto velquinshow = desktop.start(program);
    // Changed between the two starts, so that the slide edition keeps slides.pptx and the document
    // edition writes to page.rtf.
    desktop.setVariable("VELQUIN_STANDIN_OUT", document);
    const auto velquin = desktop.start(folder.file("Velquin"));
    // Until both have started, either may take the keyboard.
    ASSERT_TRUE(haveStarted(desktop, 2));
    const QString bar = desktop.findWindow(barTitle);
    const QString slideBar = desktop.findWindow(slideBarTitle);

    // The test opens the same database while both programs are running, and so sees their
    // additions as they are stored.
    store::Database cnDB(folder);
    for (const auto& [window, term] : {std::pair(bar, "Ab"), {slideBar, "Cd"}}) {
        const qint64 before = store::Terms(cnDB).count();
        desktop.activate(window);
        desktop.type(term);
        // A point just inside the bar's top left corner opens the menu, and four steps down reach
        // the entry that adds the term. The keys depend on the order of the menu.
        desktop.clickToOpen(desktop.geometry(window).topLeft() + QPoint(24, 24)); // The menu.
        for (const char* key : {"Down", "Down", "Down", "Down", "Return"}) // 添加到学科词条库
            desktop.press(key);
        ASSERT_TRUE(eventually([&] { return store::Terms(cnDB).count() == before + 1; }));
    }

    desktop.activate(slideBar);
    // Adding a term leaves it on the line, so "Cd" is still there and the other edition's term is
    // appended to it, giving "CdAb". The document bar mirrors this with "AbCd".
    enter("'ab'");
    EXPECT_TRUE(test::slideBecomes(page, {"CdAb"}));
    desktop.activate(bar);
    enter("'cd'");
    EXPECT_TRUE(eventually([&] { return plainTextOf(document) == "AbCd"; }));
    EXPECT_EQ(cnDB.own().value({"PRAGMA integrity_check"}).toString(), "ok");
    // The query yields a row only for a name stored twice, so an invalid value means that there is
    // no duplicate.
    EXPECT_FALSE(
        cnDB.own().value({"SELECT 1 FROM 图形 GROUP BY 名字 HAVING count(*) > 1"}).isValid())
        << "both have added the first materials";
}

TEST(ProgramsOnOneFolder, TwentyFirstStartsAtOnceWarnOfNothingAndEachWritesIntoItsOwnDocument) {
    // As many teachers, each with a temporary folder of their own, start from one shared folder.
    constexpr int count = 20;
    const QTemporaryDir directory;
    const store::ProgramFolder folder(directory.filePath("软件"));
    QDir().mkpath(folder.path());
    for (const char* name : {"Velquin", "Velquinshow"})
        QFile::copy(QDir(VELQUIN_PROGRAMS).filePath(name), folder.file(name));
    test::Desktop desktop;
    struct Running {
        bool slides;
        QString output;
        std::unique_ptr<test::Child> process;
    };
    std::vector<Running> programs;
    for (int i = 0; i < count; ++i) {
        // Even numbers run the document edition and odd ones the slide edition: program 0 writes
        // 0.rtf, program 1 writes 1.pptx, ten of each in all.
        const bool slides = i % 2 == 1;
        const QString temporary = directory.filePath(QString("temp %1").arg(i));
        QDir().mkpath(temporary);
        desktop.setVariable("TMPDIR", temporary);
        const QString output =
            directory.filePath(QString("%1.%2").arg(i).arg(slides ? "pptx" : "rtf"));
        desktop.setVariable("VELQUIN_STANDIN_OUT", output);
        programs.push_back(
            {slides, output, desktop.start(folder.file(slides ? "Velquinshow" : "Velquin"))});
    }

    ASSERT_TRUE(haveStarted(desktop, count));

    // Not before, as one that is still starting may take the keyboard.
    const auto lineOf = [](int i) { return QString("w%1%1").arg(QChar(u'a' + i)); };
    for (int i = 0; i < count; ++i) {
        const Running& program = programs[i];
        // Ten bars share each title, so the process is needed to pick the right one.
        desktop.activate(desktop.waitForWindow(program.slides ? slideBarTitle : barTitle,
                                               program.process.get()));
        desktop.type(lineOf(i));
        desktop.press("Return");
    }
    // Checked after all lines have been typed, so that a stray line from a later program is
    // noticed in an earlier one's output too.
    for (int i = 0; i < count; ++i) {
        const Running& program = programs[i];
        SCOPED_TRACE(program.output.toStdString());
        if (program.slides) {
            EXPECT_TRUE(test::slideBecomes(program.output, {lineOf(i)}));
        } else {
            QString found;
            EXPECT_TRUE(eventually([&] {
                return (found = plainTextOf(program.output)) == lineOf(i);
            })) << found.toStdString();
        }
    }
    // Still two windows for each program: none has closed and no message has come up in the
    // meantime.
    EXPECT_THAT(desktop.shownTitles(), testing::SizeIs(2 * count));
}

} // namespace
} // namespace velquin::app
