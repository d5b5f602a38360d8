#include "inputbar/settings_tabs.h"
#include "slides/slide_line_fixture.h"
#include "support/typed_hint.h"

#include <map>

namespace velquin::slides {
namespace {

using inputbar::UsageHint;

struct UsageHints : testing::Test, SlideLineRig {};

TEST_F(UsageHints, EveryHintOfTextToTypeGivesWhatItSays) {
    // What each row's keys put on a slide of its own, as `pieces` spells it.
    const std::map<QString, QStringList> written{
        {"Fe3+l", {"Fe^{3+}"}},
        {"H2,  AgCl.", {"H_{2}↑  AgCl↓"}},
        {"CuSO4.5H2O", {"CuSO_{4}·5H_{2}O"}},
        {"<MnO2 1△>", {"〈MnO_{2} △〉", ""}},
        {"[1/2", {"▣"}},
        {"[3\\x", {"▣"}},
        {"[+3:Fe", {"▣"}},
        {"[235:92", {"▣"}},
        {"[5_", {"_____"}},
    };
    const inputbar::Dialect dialect = inputbar::slideDialect;
    for (const UsageHint& hint : inputbar::usageHints(dialect)) {
        if (!hint.isTyped())
            continue;
        const QString keys = QString::fromUtf8(hint.keys);
        SCOPED_TRACE(keys.toStdString());
        ASSERT_TRUE(written.contains(keys)) << "The row's keys have no expectation.";
        const int slide = int(standinPresentation().slides().size());
        standinPresentation().addSlide(slide);
        editor().goTo(slide);
        // As the program starts, in formula mode, where the tab tells to press F3 first.
        inputbar::InputLine started{target, dialect, {}};
        test::typeHint(started, hint);
        EXPECT_EQ(pieces(), written.at(keys));
    }
    // Nothing is left behind on the hidden Word's page.
    EXPECT_EQ(body(), "");
    EXPECT_EQ(dialogs.takeTexts(), QStringList());
}

} // namespace
} // namespace velquin::slides
