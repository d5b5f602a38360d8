/*
 * Checks what the user is asked and told: the yes/no question, the icons of messages, and the
 * texts that follow a failure. The question is answered in a real modal box, while the failure
 * tests collect their messages through scripted dialogs. A failure becomes an outcome first, and
 * explain then decides whether a text is shown and which.
 */
#include "office/automation.h"
#include "store/program_folder.h"
#include "support/printers.h"
#include "support/scripted_dialogs.h"
#include "widgets/dialogs.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/messages.h"
#include "widgets/outcome.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace velquin::widgets {
namespace {

TEST(Question, EnterGivesTheDefaultAnswerAndEscapeNo) {
    const auto answerWith = [](Qt::Key key, Answer defaultAnswer) {
        // askYesNo blocks until it is answered, so the key press is queued beforehand and runs in
        // the box's own event loop.
        QTimer::singleShot(0, [key] {
            QWidget* box = QApplication::activeModalWidget();
            EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QTest::keyClick(box, key);
        });
        return askYesNo("删除？", defaultAnswer);
    };
    EXPECT_TRUE(answerWith(Qt::Key_Return, Answer::Yes));
    EXPECT_FALSE(answerWith(Qt::Key_Return, Answer::No));
    EXPECT_FALSE(answerWith(Qt::Key_Escape, Answer::Yes));
}

TEST(MessageIcon, IsSharpAtAnyScaling) {
    const int side = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        for (const MessageIcon icon :
             {MessageIcon::Information, MessageIcon::Question, MessageIcon::Warning}) {
            const QPixmap picture = messagePixmap(icon, ratio);
            // The pixmap has more pixels at a higher ratio but keeps its logical size, so it is
            // drawn at the same size without being stretched.
            EXPECT_EQ(picture.size(), QSize(side, side) * ratio) << ratio;
            EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(side, side)) << ratio;
            const QImage image = picture.toImage();
            EXPECT_GT(image.pixelColor(image.rect().center()).alpha(), 0) << ratio;
        }
    }
}

TEST(GuardedSlot, GetsItsArgumentsAndReportsWhatEscapesIt) {
    test::ScriptedDialogs dialogs;
    tcButton button("cmdSave", "保存");
    button.setCheckable(true);
    bool checked = false;
    QObject::connect(&button, &tcButton::toggled, &button, guarded([&](bool on) { checked = on; }));
    // One click both toggles the button and runs this handler. The exception has to be caught
    // before it reaches Qt's signal dispatch, which does not support exceptions passing through
    // it.
    onClick(&button, [] { throw Failure("磁盘已满"); });

    button.click();

    EXPECT_TRUE(checked);
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"操作未能完成。\n磁盘已满"});
}

TEST(FailedStep, ABusyOfficeOrAFileIsToldOfInPlaceOfTheUsualTextOrOfSilence) {
    using enum office::Error::Reason;
    test::ScriptedDialogs dialogs;
    // Returns the texts shown for a failure, and checks that explain's result agrees with whether
    // there were any.
    const auto told = [&](const Failure& failure, const QString& usualText) {
        const bool has = explain(outcomeOf(failure), usualText);
        const QStringList texts = dialogs.takeTexts();
        EXPECT_EQ(has, !texts.isEmpty());
        return texts.join('|');
    };
    // A busy Office overrides the usual text and also breaks the silence that an empty usual text
    // asks for. Other reasons give just the usual text, or nothing when it is empty.
    EXPECT_EQ(told(office::Error({}, Busy), noDocumentText), office::busyText);
    EXPECT_EQ(told(office::Error({}, Busy), {}), office::busyText);
    EXPECT_EQ(told(office::Error({}, Gone), noDocumentText), noDocumentText);
    EXPECT_EQ(told(office::Error({}, Refused), {}), "");

    const store::UnwritableFile unwritable("/full/r");
    EXPECT_TRUE(unwritable.description().contains("/full/r"));
    EXPECT_TRUE(explain(outcomeOf([&] { throw unwritable; }), noDocumentText));
    const Message warning{unwritable.description(), "提示", MessageIcon::Warning};
    EXPECT_EQ(dialogs.messages, QList{warning});
    // Cleared because told takes all texts collected so far and would otherwise return this
    // message twice.
    dialogs.messages.clear();
    EXPECT_EQ(told(unwritable, {}), unwritable.description());
}

} // namespace
} // namespace velquin::widgets
