#include "office/word_session.h"
#include "support/word_fixture.h"

#include <QFileInfo>

namespace velquin::office {
namespace {

using Session = test::WordTest;

// The text is captured by value because the function runs after entry() has returned, when the
// reference is no longer valid. It replaces the whole content of the document it is given and
// returns the range that now holds the text.
TemplateEntry entry(const QString& name, const QString& text) {
    return {name, [text](const word::Document& document) {
                const word::Range range = document.content();
                range.setText(text);
                return range;
            }};
}

TEST_F(Session, StartsWordWithADocumentAndMakesTheTemplates) {
    EXPECT_TRUE(standinWord().appearance().visible);
    EXPECT_EQ(standinWord().documents().size(), 1);
    EXPECT_EQ(standinDocument().attachedTemplate()->fullName(), folder.userTemplate());
    EXPECT_TRUE(QFileInfo::exists(folder.addInTemplate()));
}

TEST_F(Session, JoinsTheUsersWordAndLeavesItsDocumentOpen) {
    setBody("试卷");
    WordSession second(backend, folder);
    second.start();
    second.end();
    // Both checks come after end(), so they would catch a session that takes down a Word it merely
    // joined.
    EXPECT_EQ(standinOffice.words().size(), 1);
    EXPECT_EQ(body(), "试卷");
}

TEST_F(Session, OnlyAddsTheEntriesThatTheUserTemplateLacks) {
    session.completeUserTemplate({entry("甲", "老师的")});
    // Ending Word between the two calls makes the second one meet 甲 as it was saved, not as it
    // stood in a template still open.
    session.closeAllWord();
    session.start();
    session.completeUserTemplate({entry("甲", "新的"), entry("乙", "也是新的")});

    const standin::Template saved(folder.userTemplate());
    EXPECT_EQ(test::describe(saved.entries().at("甲")), "老师的");
    EXPECT_EQ(test::describe(saved.entries().at("乙")), "也是新的");
    // Composing entries needs a document to write in; none may stay open beside the user's.
    EXPECT_EQ(standinWord().documents().size(), 1);
    EXPECT_FALSE(session.findAutoTextEntry("丙"));
}

// Two editions that start for the first time at once: the other makes "user.dot" and fills it
// while this one is still making its own empty one.
TEST_F(Session, KeepsTheUserTemplateThatTheOtherEditionMadeMeanwhile) {
    session.completeUserTemplate({entry("甲", "老师的")});
    const QByteArray filled = store::readFile(folder.userTemplate());
    QTemporaryDir newDirectory;
    const store::ProgramFolder newFolder(newDirectory.path());
    backend.beforeMember("Document.SaveAs", [&] {
        // The hook may run at more than one save. It writes while user.dot is still absent, so it
        // never replaces a file that is already there.
        if (!QFileInfo::exists(newFolder.userTemplate()))
            store::writeFile(newFolder.userTemplate(), filled);
    });

    WordSession late(backend, newFolder);
    late.start();
    EXPECT_TRUE(late.findAutoTextEntry("甲"));
    // Besides the two templates nothing may remain, such as an own empty template that lost the
    // race.
    EXPECT_EQ(QDir(newFolder.path()).entryList(QDir::Files), QStringList({"tbrl.dot", "user.dot"}));
}

TEST_F(Session, FindsWordAndTheTemplateAgainAfterTheUserClosedThem) {
    session.completeUserTemplate({entry("甲", "内容")});
    closeDocuments();
    EXPECT_THROW(session.activeDocument(), Error);
    standinWord().quit();
    EXPECT_THROW(session.activeDocument(), Error);

    const word::Application reopened(standinOffice.create(Program::Word));
    reopened.documents().add();
    // A running Word with an open document is not enough: as long as the application is invisible
    // it does not count as the user's.
    EXPECT_THROW(session.activeDocument(), Error);
    reopened.setVisible(true);
    EXPECT_TRUE(session.findAutoTextEntry("甲"));
}

TEST_F(Session, NeverTakesAHiddenDocumentForTheUsers) {
    const word::Document users = session.activeDocument();
    // The application stays visible here, so once the user's document is closed, only the hidden
    // state of the document itself can rule it out.
    users.application().documents().addHidden();
    users.closeUnsaved();
    EXPECT_THROW(session.activeDocument(), Error);
}

TEST(DrawingSurface, IsNeverShownComesBackAfterWordEndedAndGoesWithTheSession) {
    test::WordRig rig(WordSession::Target::DrawingSurface);
    rig.standinOffice.closeAllWord();
    // The Word that the rig started is gone, so targetDocument() has to start another hidden one
    // before the text can be written.
    rig.session.targetDocument().content().setText("图");
    EXPECT_EQ(rig.body(), "图");
    EXPECT_FALSE(rig.standinWord().appearance().visible);
    rig.session.end();
    EXPECT_TRUE(rig.standinOffice.words().empty());
}

TEST(DrawingSurface, IsLeftToTheUserOnceItsWordHasComeIntoView) {
    test::WordRig rig(WordSession::Target::DrawingSurface);
    const word::Document shown = rig.session.targetDocument();
    shown.application().setVisible(true);
    shown.content().setText("教案");

    // Clearing the target must hit another document than the shown one, and end() must leave the
    // shown one open; otherwise 教案 could not be read below.
    rig.session.targetDocument().content().remove();
    rig.session.end();
    EXPECT_EQ(shown.content().text().trimmed(), "教案");
}

} // namespace
} // namespace velquin::office
