/*
 * Kills a separate process in the middle of its template saves, over and over on one growing file,
 * and then reads that file back from the disk.
 */
#include "support/word_fixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace velquin::materials {
namespace {

using TemplateDurability = test::WordTest;

TEST_F(TemplateDurability, AKillAtAnyMomentOfASavingLosesNoConfirmedEntry) {
    QRandomGenerator random(1);
    for (int round = 0; round < 200; ++round) {
        QProcess writer;
        writer.start(TEMPLATE_WRITER, {folder.userTemplate()});
        ASSERT_TRUE(writer.waitForReadyRead());
        QThread::usleep(random.bounded(3000));
        writer.kill();
        writer.waitForFinished();

        const standin::Template saved(folder.userTemplate());
        // The writer prints a name after save() has returned, so a printed name must be there.
        for (const QString& name : QString(writer.readAll()).simplified().split(' '))
            ASSERT_TRUE(saved.entries().contains(name)) << "round " << round;
    }
}

} // namespace
} // namespace velquin::materials
