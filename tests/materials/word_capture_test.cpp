/*
 * Checks how shapes in Word become library items, by replacing one item's content or by importing
 * a whole document. An item lives in two places, a database row with its preview and an entry in
 * the user template, and the tests compare both after success and after failure. The fixture draws
 * two shapes, saves a copy as the import's source and then opens the window on one item, leaving
 * the second shape selected. Importing asks a question first, whose answer and file must be
 * scripted before the click.
 */
#include "materials/category_tree.h"
#include "materials/library_fixture.h"
#include "richtext/picture.h"

#include <QAbstractButton>

namespace velquin::materials {
namespace {

using widgets::Answer;

class Capture : public Library {
protected:
    Capture() : item(addItem("a")) {
        // 50 by 10 points, or 1000 by 200 twips, which tells this shape from the default one of 36
        // by 72 points.
        selectNewShape({100, 300, 50, 10});
        selectNewShape();
        source = saveCopy();
        open();
    }

    void import(const QString& path) {
        dialogs.answers = {Answer::Yes};
        dialogs.files = {path};
        click("addNewFromWord");
        // Drops the opening question, so that what remains are the messages of the import itself.
        dialogs.messages.removeFirst();
    }

    // Leaves out the fixture's own item, which comes first in the category.
    QList<store::Material> imported() const { return materials.page("1", {iPageSize}).rows.mid(1); }

    store::Material item;
    QString source;
};

TEST_F(Capture, TheSelectedShapeReplacesTheItemForGood) {
    typeName("b");
    click("cmdSave");
    const store::Material replaced = materials.item(item.id);
    EXPECT_EQ(replaced.name, "b");
    // 36 by 72 points, at 20 twips to the point.
    EXPECT_EQ(replaced.content.twips, QSizeF(720, 1440));
    EXPECT_GT(richtext::naturalSize(replaced.content.preview).height(), 70);
    EXPECT_EQ(savedEntries(), QStringList{"1"});

    // Selected text is no shape, so the command must refuse and keep the content taken before.
    setBody("a«b»c");
    click("m_addMBPic");
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"请选定图形！"});
    EXPECT_EQ(materials.item(item.id).content, replaced.content);

    dialogs.answers = {Answer::Yes};
    click("cmdDel");
    window->close();
    EXPECT_TRUE(savedEntries().isEmpty());
}

TEST_F(Capture, WhicheverCallFailsAReplacementIsWholeOrNotAtAll) {
    test::forEachFailingCall(
        backend,
        [&] {
            materials.setContent(item.id, item.content);
            // The entry exists only if the round before replaced the item, so a failing removal
            // must not end the preparation.
            attempt([&] { session.objTemplate().autoTextEntries().item("1").remove(); });
            session.objTemplate().save();
            open();
        },
        [&] {
            click("cmdSave");
            window->close();
        },
        [&] {
            // Silence has to mean success: without a message both the row and the entry are new,
            // with one neither is.
            const bool replaced = dialogs.takeTexts().isEmpty();
            EXPECT_EQ(materials.item(item.id).content != item.content, replaced);
            EXPECT_EQ(savedEntries().contains("1"), replaced);
            EXPECT_TRUE(std::ranges::all_of(shapes(), &standin::Shape::visible));
        });
}

TEST_F(Capture, AShapeIsTakenFromAnotherWordThanTheTemplateIsIn) {
    // The window gets this second session for its template, while the target still takes the shape
    // from the fixture's own session.
    office::WordSession slideEdition(backend, folder, office::WordSession::Target::DrawingSurface);
    slideEdition.start();
    frmPic library(store.cnDB, slideEdition, target, "word");
    test::child<QAbstractButton>(library, "cmdSave").click();
    EXPECT_EQ(dialogs.takeTexts(), QStringList());
    EXPECT_EQ(savedEntries(), QStringList{"1"});
    EXPECT_TRUE(std::ranges::all_of(shapes(), &standin::Shape::visible));

    const word::Document surface = slideEdition.targetDocument();
    EXPECT_EQ(surface.application().documents().count(), 1);
    // Inserting the entry proves that it carries the real shape, 72 points high, and not just a
    // name.
    slideEdition.findAutoTextEntry("1").value().insert(surface.range(0, 0));
    ASSERT_EQ(surface.shapes().count(), 1);
    EXPECT_NEAR(surface.shapes().item(1).height(), 72, 0.1);
}

TEST_F(Capture, AnImportMakesAnItemOfEachShapeAndStartsANewSession) {
    import(source);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_EQ(imported().size(), 2);
    EXPECT_EQ(imported()[0].name, "新名字");
    EXPECT_EQ(imported()[0].content.twips, QSizeF(1000, 200));
    EXPECT_NE(imported()[0].content.preview, imported()[1].content.preview);
    EXPECT_EQ(savedEntries(), (QStringList{"2", "3"}));
    EXPECT_EQ(shownCells(), 3);

    EXPECT_EQ(standinOffice.words().size(), 2U);
    // The two shapes were drawn in the former document, so an empty one shows that the session has
    // moved on.
    EXPECT_EQ(session.activeDocument().shapes().count(), 0);
    EXPECT_TRUE(session.findAutoTextEntry("3"));
}

TEST_F(Capture, WordIsEndedOnlyWhenNothingElseCanStopTheImport) {
    const word::Document users = session.activeDocument();
    // The first click is refused; the second is agreed to, but no file is scripted for it.
    dialogs.answers = {Answer::No, Answer::Yes};
    click("addNewFromWord");
    click("addNewFromWord");

    addItem("today", "2");
    tree().select("2");
    import(source);

    tree().select("1");
    backend.failMember("Template.Save");
    click("cmdSave");
    dialogs.messages.clear();
    import(source);
    EXPECT_EQ(dialogs.takeTexts().size(), 1);
    // The user's document still answers after a refusal, a missing choice, an import in category
    // "2" and a failed template save.
    EXPECT_NO_THROW(users.activate());

    backend.reset();
    import(folder.file("missing.doc"));
    EXPECT_EQ(dialogs.takeTexts().size(), 1);
    // A missing file is noticed only after Word has been ended, so the old document no longer
    // answers.
    EXPECT_THROW(users.activate(), Failure);
    EXPECT_EQ(savedEntries(), QStringList{"1"});
    EXPECT_TRUE(imported().isEmpty());
    EXPECT_EQ(standinOffice.words().size(), 1U);
}

TEST_F(Capture, WhicheverCallFailsAnImportLeavesWholeItemsAndAWorkingWord) {
    test::forEachFailingCall(
        backend, [] {}, [&] { import(source); },
        [&] {
            // A failure may leave one finished item behind, but it must then be reported; both
            // items without a message is the one silent outcome.
            EXPECT_EQ(dialogs.takeTexts().isEmpty(), imported().size() == 2);
            EXPECT_EQ(shownCells(), 1 + imported().size());
            for (const store::Material& made : imported()) {
                EXPECT_FALSE(made.content.preview.isEmpty());
                EXPECT_TRUE(savedEntries().contains(made.entryName()));
                // Takes the round's items out of the database again, so that the next round counts
                // from the fixture's item alone.
                materials.remove(made.id);
            }
            for (const auto& word : standinOffice.words())
                EXPECT_TRUE(word->appearance().visible);
            EXPECT_EQ(standinOffice.words().back()->activeDocument().attachedTemplate()->fullName(),
                      folder.userTemplate());
        });
}

} // namespace
} // namespace velquin::materials
