#include "inputbar/line_fixture.h"
#include "richtext/clipboard.h"
#include "store/starter_terms.h"

#include <QDir>
#include <QSignalSpy>

namespace velquin::inputbar {
namespace {

struct DocumentOutput : testing::TestWithParam<test::OfficeWay>, LineRig {
    DocumentOutput() { standinOffice.leeway() = GetParam().leeway; }

    // Gives empty bytes where there is no picture, so a comparison of two results says something
    // only once the body is known to hold pictures there.
    QByteArray pictureAt(qsizetype position) const {
        const auto picture = richBody()[position].picture;
        return picture ? picture->bytes : QByteArray();
    }
};

// Each case replaces the selected 旧 and must leave the neighbours alone, with the caret right
// behind the new text and the line empty.
TEST_P(DocumentOutput, PutsEachPieceInPlaceOfTheSelection) {
    const QList<std::pair<QString, QString>> cases{
        {"x=[[2\\b]/2a]", R"(x={EQ \F(\r(2,b),2a)})"},
        {"[H2/O]y", R"({EQ \F(H_{2},O)}y)"},
        {"[+3:Fe]", R"({EQ \* jc2 \* "Font:Times New Roman" \* hps20 \o\ad(\s\up 9(+3), Fe)})"},
        {"[235:92]U", "〔235  92〕U"},
        {"[3_]甲[2_]", "___甲__"},
        {"ab@PAGE}cd", "{PAGE=1}abcd"},
        {"2KClO3<MnO2 1△>2KCl+3O2,", "2KClO_{3}▣2KCl+3O_{2}↑"},
    };
    for (const auto& [keys, written] : cases) {
        setBody("前«旧»后");
        type(keys + "«Return»");
        EXPECT_EQ(bodyWithSelection(), "前" + written + "|后");
        EXPECT_EQ(lineText(), "");
    }
    EXPECT_EQ(dialogs.takeTexts(), QStringList());
}

// Reads the raw codes, since the notation of the body leaves out the outer blanks. There must be
// exactly one on each side, whether or not the code was typed with braces.
TEST_P(DocumentOutput, GivesEveryFieldCodeOneBlankOnEachSide) {
    const std::pair<QString, QString> cases[] = {
        {"@{PAGE}", " PAGE "},
        {"[1/2]", R"( EQ \F(1,2) )"},
        {"[+2:Fe]", R"( EQ \* jc2 \* "Font:Times New Roman" \* hps20 \o\ad(\s\up 9(+2), Fe) )"},
    };
    for (const auto& [keys, code] : cases) {
        setBody("");
        enter(keys);
        EXPECT_EQ(fieldCodes(), QStringList{code});
    }
}

TEST_P(DocumentOutput, UnderlinesABlankAndNothingAfterIt) {
    enter("[1_]");
    // Typed straight into the document and not through the line, so the letter takes whatever
    // format the caret was left with.
    session.activeDocument().application().selection().typeText("a");
    EXPECT_TRUE(richBody()[0].format.underline);
    EXPECT_FALSE(richBody()[1].format.underline);
}

// Writes pieces with different formats one after another. A format that leaked would show up as a
// further script or underscore in the body.
TEST_P(DocumentOutput, APieceDoesNotTakeOnTheFormatOfTheOneBeforeIt) {
    enter("O_{2}[2_]");
    session.activeDocument().application().selection().typeText("y");
    enter("x^{2}[a:b]");
    enter("H_{2}");
    enter("[+1:H]");
    // Cuts the equation off before its switches, which are checked elsewhere.
    EXPECT_EQ(body().section(" \\*", 0, 0), "O_{2}__yx^{2}〔a b〕H_{2}{EQ");
    EXPECT_EQ(body().count("_{"), 2);

    // Only inside such a range does the stand-in pass two lines in one on.
    setBody("");
    enter("[a:b]");
    // One step left passes the b: the brackets come from the format of the range and are not
    // characters in it. The blank therefore lands between "a " and "b", splits the range in two
    // and stays outside both.
    session.activeDocument().application().selection().moveLeft(1);
    enter("[1_]");
    EXPECT_EQ(body(), "〔a 〕_〔b〕");
}

// The terms go through the same parsing as typed text, so one that happened to contain the syntax
// of a piece would come out changed.
TEST_P(DocumentOutput, WritesEveryStarterTermAsItStands) {
    for (const store::NewTerm& term : store::starterTerms()) {
        setBody("");
        line.setContent(term.txtVisible);
        type(u"«Return»");
        EXPECT_EQ(body(), richtext::toNotation(term.txtVisible));
    }
}

// The picture is lowered by 5 points, and the b behind it must be back at 0.
TEST_P(DocumentOutput, CentresAPictureOfTheLine) {
    enter("a▣b");
    EXPECT_EQ(body(), "a▣b");
    EXPECT_EQ(session.activeDocument().range(1, 2).font().position(), -5);
    EXPECT_EQ(session.activeDocument().range(2, 3).font().position(), 0);
}

// The style is the number after the blank, as in "<b 1>". What comes before the faulty piece is
// written and leaves the line, and the rest stays to be corrected.
TEST_P(DocumentOutput, StopsAtAConditionWithoutAStyle) {
    enter("X<加热>Y");
    EXPECT_EQ(body(), "X");
    EXPECT_EQ(lineText(), "<加热>Y");
    EXPECT_EQ(dialogs.messages, (QList<widgets::Message>{{"没有指定反应线形！", "错误",
                                                          widgets::MessageIcon::Warning}}));
}

// The first "=" stays a plain sign, as nothing has been designed yet. After <点燃 3> it becomes that
// connector. In "A=B=<C 1>" only the first sign is replaced and the rest is written as it stands,
// so 点燃 remains the last connector.
TEST_P(DocumentOutput, TheDesignedEqualsSignIsTheLastConnectorOncePerLine) {
    connectors.settings.bApplyConnector = true;
    enter("=");
    enter("<点燃 3>");
    // Overwrites the scratch file to show that the later picture does not come from what happens
    // to lie there.
    folder.writeScratch(store::Scratch::Bitmap, "something else");
    enter("A=B=<C 1>");
    enter("=");
    EXPECT_EQ(body(), "=▣A▣B=<C 1>▣");
    EXPECT_EQ(pictureAt(3), pictureAt(1));
}

TEST_P(DocumentOutput, KeepsThePieceWhoseScratchFileCannotBeWrittenAndNamesTheFile) {
    const QString scratch = folder.writeScratch(store::Scratch::Bitmap, {});
    // A directory under the same name cannot be opened as a file, which makes writing fail on any
    // platform.
    ASSERT_TRUE(QFile::remove(scratch) && QDir().mkdir(scratch));
    enter("a<b 1>c");
    EXPECT_EQ(body(), "a");
    EXPECT_EQ(lineText(), "<b 1>c");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, store::UnwritableFile(scratch).description());
    EXPECT_EQ(dialogs.messages[0].title, "提示");
}

// None of the 10000 brackets is ever closed, so each could begin a piece and has to be given up as
// plain text.
TEST_P(DocumentOutput, WritesAHugeLineWhole) {
    const QString text(10000, '[');
    enter(text);
    EXPECT_EQ(body(), text);
}

// Counts changes instead of measuring time. With 2500 pieces, taking them away singly would give
// thousands of changes rather than three.
TEST_P(DocumentOutput, ALineOfManyPiecesLeavesTheLineAtOnce) {
    // Taken away piece by piece, a long line is laid out anew for each piece.
    int changes = 0;
    QObject::connect(&line, &QTextEdit::textChanged, [&] { ++changes; });
    enter(QString("[2_]").repeated(2500));
    EXPECT_EQ(body(), QString(5000, '_'));
    EXPECT_EQ(lineText(), "");
    EXPECT_LE(changes, 3);
}

// With bConnectorAsPic set, connectors are made in a second document of the same Word. That one
// must not be mistaken for the user's.
TEST_P(DocumentOutput, TheTemplateDocumentNeverTakesTheUsersText) {
    connectors.settings.bConnectorAsPic = true;
    // Each picture is shown once in the designer, and only once it has been read.
    const QSignalSpy shown(&connectors, &Connectors::rendered);
    enter("a<MnO_{2} 4△>b<c 3>");
    EXPECT_EQ(body(), "a▣b▣");
    EXPECT_EQ(shown.count(), 2);
    EXPECT_TRUE(richtext::isMetafile(pictureAt(3)));
    EXPECT_EQ(standinWord().documents().size(), 2);

    // Now only the template document is open, and it does not count as a place to write to, so the
    // d stays in the line. Closing the connectors closes that document too.
    session.activeDocument().closeUnsaved();
    enter("d");
    EXPECT_EQ(lineText(), "d");
    connectors.close();
    EXPECT_EQ(standinWord().documents().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Office, DocumentOutput, test::eachOfficeWay(), test::officeWayName);

// One line to run through all failures. The name becomes part of the test name, and fromTemplate
// selects connectors made in the template document.
struct Sweep {
    const char* name;
    const char* line;
    bool fromTemplate = false;
    standin::Leeway office{};
};

void PrintTo(const Sweep& sweep, std::ostream* out) {
    *out << sweep.line;
}

// Prepares the undisturbed rig and the failing ones in the same way, so that their bodies can be
// compared at the end.
class FailingWord : public testing::TestWithParam<Sweep> {
protected:
    static void prepare(LineRig& rig) {
        rig.standinOffice.leeway() = GetParam().office;
        rig.connectors.settings = {.bApplyConnector = true,
                                   .bConnectorAsPic = GetParam().fromTemplate};
        rig.setBody("前|后");
        richtext::clipboard::putRichText(richtext::RichText(u"the user's own"));
    }
};

/// Whichever call fails, what has left the line is in the document and what has not is not, so
/// that a second Enter completes the line.
TEST_P(FailingWord, LosesNothingAndLeavesNoDebris) {
    // The undisturbed run supplies the expected body, which keeps the sweep free of written-out
    // results.
    LineRig sound;
    prepare(sound);
    sound.enter(GetParam().line);
    ASSERT_EQ(sound.lineText(), "");

    std::optional<LineRig> rig;
    test::forEachFailingCall(
        rig, prepare, [&] { rig->enter(GetParam().line); },
        [&] {
            // Text left in the line is the sign of a failure that stopped the writing. Then there
            // must be exactly one message, and otherwise none, since a failure that was overcome
            // is not reported.
            const bool stopped = rig->line.length() > 0;
            EXPECT_EQ(rig->dialogs.takeTexts().size(), stopped ? 1 : 0);
            if (stopped)
                rig->type(u"«Return»");
            EXPECT_EQ(rig->bodyWithSelection(), sound.bodyWithSelection());
        });
}

INSTANTIATE_TEST_SUITE_P(
    Enter, FailingWord,
    testing::Values(Sweep{"FieldAndEquation", "H_{2}@{PAGE}[1/x^{2}]y"},
                    Sweep{"FieldAndEquationOtherwise", "H_{2}@{PAGE}[1/x^{2}]y", false,
                          standin::Leeway::otherwise()},
                    Sweep{"Mark", "a[+3:Fe]b"}, Sweep{"TwoLines", "a[235:92]U"},
                    Sweep{"BlankAndPicture", "a[3_]▣b"}, Sweep{"DrawnConnectors", "a<b 1>c=d"},
                    Sweep{"TemplateConnector", "a<O_{2} 4b>c", true}),
    [](const auto& sweep) { return sweep.param.name; });

} // namespace
} // namespace velquin::inputbar
