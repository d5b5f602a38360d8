#pragma once

#include "office/word_session.h"
#include "standin/office.h"
#include "standin/word/application.h"
#include "standin/word/viewport.h"
#include "support/printers.h"
#include "support/watched_backend.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velquin::test {

/// A text in one line, without its final paragraph mark:
///
///     H_{2}O  Fe^{3+}    scripts             {EQ \F(1,2)}  a field, its code trimmed
///     ▣                  a picture           {PAGE=1}      one with a result
///     ⚓                 a shape's anchor    {!PAGE}       one that shows its code
///     〔235  92〕        two lines in one    \n            a paragraph mark
///
/// With a `selection`, "|" marks an insertion point, and "«" and "»" selected text.
QString describe(const standin::Fragment& text, std::optional<standin::Span> selection = {});

/// Lines from "第1行" to that number, each a paragraph, without the last paragraph mark.
QString numberedLines(int count);

/// A document in which the caret is at the start and scrolled out of view.
struct CaretOutOfView {
    const char* name;
    QString text;
    double share;  ///< Of the pages, scrolled down.
    int shownPage; ///< The one under (700, 500) on the screen.
};

/// The caret on the page that is shown and on the one before it, at the start of a short paragraph
/// or of one that runs on over the shown page.
std::vector<CaretOutOfView> caretsOutOfView();

/// A started session on a stand-in without windows, in an empty program folder. What is read and
/// prepared here goes straight to the stand-in, so `backend` neither counts nor fails it.
class WordRig {
public:
    explicit WordRig(
        office::WordSession::Target target = office::WordSession::Target::ActiveDocument,
        standin::Office::Windows windows = standin::Office::Windows::None);

    /// The Word that was started first. Throws if none runs.
    standin::WordApplication& standinWord() const { return *standinOffice.words().at(0); }
    /// Its active document. Throws if it has none.
    standin::Document& standinDocument() const { return standinWord().activeDocument(); }

    /// That document's body, as `describe` spells it.
    QString body() const;
    QString bodyWithSelection() const;
    /// Its characters and pictures with their formats, of fields what they show.
    richtext::RichText richBody() const;
    /// The codes of its fields exactly as they are, blanks included.
    QStringList fieldCodes() const;

    /// Replaces the body by plain text, in which "|", or "«" and "»", place the selection.
    void setBody(QString text) const;
    void closeDocuments() const;
    /// Writes the document's text, puts the caret before it, as Ctrl+Home does, and scrolls down
    /// as far as needed to take the caret out of view.
    void scrollAwayFromTheCaret(const CaretOutOfView& document) const;
    /// Where a pixel of the screen is on the page that shows under `cursor`, as the window shows
    /// it.
    standin::Viewport::PagePoint pagePointAt(QPoint cursor, QPointF pixel) const;
    /// Writes the document as RTF into the program folder, and returns the file's path.
    QString saveCopy() const;

    QTemporaryDir directory;
    store::ProgramFolder folder{directory.path()};
    standin::Office standinOffice;
    WatchedBackend backend{standinOffice};
    office::WordSession session;
};

class WordTest : public testing::Test, public WordRig {
public:
    using WordRig::WordRig;
};

/// A parameter for tests that are run each way: a fixture takes it into its stand-in's leeway.
struct OfficeWay {
    const char* name;
    standin::Leeway leeway;
};

inline void PrintTo(const OfficeWay& way, std::ostream* out) {
    *out << way.name;
}

inline auto eachOfficeWay() {
    static const OfficeWay ways[]{{"Usual", {}}, {"Otherwise", standin::Leeway::otherwise()}};
    return testing::ValuesIn(ways);
}

inline std::string officeWayName(const testing::TestParamInfo<OfficeWay>& info) {
    return info.param.name;
}

} // namespace velquin::test
