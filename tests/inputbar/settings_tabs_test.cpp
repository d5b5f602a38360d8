/*
 * Works the settings tabs through the object names of their child widgets and checks what reaches
 * the connectors, the input line and the document. The tabs and the rig's document target share
 * one `Connectors`, so a choice made in the tabs governs the next line entered. Typing options
 * travel another way, through the `optionsChanged` signal. The last test types the program's own
 * usage hints and checks what they write.
 */
#include "inputbar/line_fixture.h"
#include "inputbar/settings_tabs.h"
#include "support/typed_hint.h"
#include "support/window_input.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>
#include <span>

namespace velquin::inputbar {
namespace {

// `LineRig` is a base, so its connectors exist before `tabs` takes them and outlive it.
struct SettingsTabsTest : testing::Test, LineRig {
    SettingsTabsTest() { tabs.show(); }

    QAbstractButton& button(const QString& name) {
        return test::child<QAbstractButton>(tabs, name);
    }
    QLineEdit& box(const QString& name) { return test::child<QLineEdit>(tabs, name); }

    // Looks for at least one pixel of exactly this colour; blended edge pixels don't count. RGB32
    // uses four bytes a pixel, so rows have no padding and the image can be read as one span.
    bool designedPictureHas(const QColor& color) const {
        const QImage image = richtext::decodePicture(connectors.designedPicture())
                                 .convertToFormat(QImage::Format_RGB32);
        const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                               std::size_t(image.width() * image.height()));
        return std::ranges::count(pixels, color.rgb()) > 0;
    }

    SettingsTabs tabs{connectors, {.imgFuHao = false}, new QWidget, documentDialect};
};

TEST_F(SettingsTabsTest, ACandidateWordGoesToTheEndOfTheChosenBox) {
    button("lblHXZ_0").click();
    // The click on the box makes it the chosen one; until then a word goes to `txtTJ_0`. The word
    // replaces the selected "ab" and lands after the "c" that is left.
    box("txtTJ_1").setText("abc");
    QTest::mouseClick(&box("txtTJ_1"), Qt::LeftButton);
    box("txtTJ_1").setSelection(0, 2);
    button("lblHXZ_6").click();
    EXPECT_EQ(box("txtTJ_0").text(), "△");
    EXPECT_EQ(box("txtTJ_1").text(), "c催化剂");
    EXPECT_FALSE(test::child<QLabel>(tabs, "picReview").pixmap().isNull());
}

TEST_F(SettingsTabsTest, TheDesignedConnectorHasTheChosenColoursAndReplacesTheEqualsSign) {
    button("lblHXZ_2").click();
    // The dialogs answer from these lists, so they must be filled before the buttons are clicked.
    dialogs.fonts = {{QFont("黑体", 20, QFont::Bold), Qt::red}};
    dialogs.colors = {Qt::blue};
    button("lblFont_0").click();
    button("picColor").click();
    EXPECT_TRUE(designedPictureHas(Qt::red));
    EXPECT_TRUE(designedPictureHas(Qt::blue));
    // The 20 points picked in the dialog are kept as 9, while the font name, bold and colour pass
    // through.
    EXPECT_EQ(
        connectors.settings.fonts[0],
        (richtext::Format{.fontName = "黑体", .pointSize = 9, .bold = true, .color = Qt::red}));

    button("chkApply").click();
    enter("A=B");
    EXPECT_EQ(body(), "A▣B");
}

TEST_F(SettingsTabsTest, AnInlineConditionLeavesItsStyleChosen) {
    enter("<a 4b>");
    // The buttons count from zero, so style 4 checks `optLJFH_3`. The condition's own text doesn't
    // reach the boxes.
    EXPECT_TRUE(button("optLJFH_3").isChecked());
    EXPECT_EQ(box("txtTJ_0").text(), "");

    // Tabs opened after the line was entered take the style from the shared connectors.
    SettingsTabs openedLater{connectors, {}, new QWidget, documentDialect};
    openedLater.show();
    EXPECT_TRUE(test::child<QAbstractButton>(openedLater, "optLJFH_3").isChecked());
    EXPECT_FALSE(test::child<QLabel>(openedLater, "picReview").pixmap().isNull());
}

TEST_F(SettingsTabsTest, TheOptionsGovernTypingAtOnce) {
    // The line learns of the options only through this signal, so the connection must come before
    // the clicks.
    QObject::connect(&tabs, &SettingsTabs::optionsChanged, &line, &InputLine::setOptions);
    EXPECT_TRUE(button("imgFuHao_1").isChecked());
    button("imgSel_1").click();
    button("imgFuHao_0").click();
    button("imgTHuan_2").click();
    box("txtKJ_3").setText("m/s");
    // In formula mode `imgSel_1` lowers the 0, `imgTHuan_2` turns * into ×, Ctrl+3 types the text
    // of `txtKJ_3`, and `imgFuHao_0` lets the minus stay in the superscript.
    type(u"«F3»v0*«Ctrl+3»«Up»-1");
    EXPECT_EQ(lineText(), "v_{0}×m/s^{-1}");
}

TEST_F(SettingsTabsTest, EveryHintOfTextToTypeGivesWhatItSays) {
    // What each row's keys write into the document, as `body` spells it.
    const std::map<QString, QString> written{
        {"Fe3+l", "Fe^{3+}"},
        {"H2,  AgCl.", "H_{2}↑  AgCl↓"},
        {"CuSO4.5H2O", "CuSO_{4}·5H_{2}O"},
        {"<MnO2 1△>", "▣"},
        {"[1/2]  [3\\x]", R"({EQ \F(1,2)  \r(3,x)})"},
        {"[+3:Fe]", R"({EQ \* jc2 \* "Font:Times New Roman" \* hps20 \o\ad(\s\up 9(+3), Fe)})"},
        {"[235:92]", "〔235  92〕"},
        {"[5_]", "_____"},
        {"@PAGE", "{PAGE=1}"},
    };
    for (const UsageHint& hint : usageHints(documentDialect)) {
        if (!hint.isTyped())
            continue;
        const QString keys = QString::fromUtf8(hint.keys);
        SCOPED_TRACE(keys.toStdString());
        // A new typed row in `usageHints` needs an entry in the map above. The check comes first
        // because `at` throws on a missing key.
        ASSERT_TRUE(written.contains(keys)) << "The row's keys have no expectation.";
        // As the program starts, in chemical-equation mode.
        InputLine started{target, documentDialect, {}};
        setBody("");
        test::typeHint(started, hint);
        EXPECT_EQ(body(), written.at(keys));
    }
    EXPECT_EQ(dialogs.takeTexts(), QStringList());
}

} // namespace
} // namespace velquin::inputbar
