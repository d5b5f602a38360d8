/*
 * Checks that confirmed changes outlive a killed process and that two processes can share one new
 * folder. A Writer runs the helper program and gathers the lines it prints after each change, and
 * expectSoundWith then opens the database and looks for the row behind each line. The process must
 * have ended before its confirmations are complete, so they are read only after it was killed or
 * has finished by itself.
 */
#include "store/connection.h"
#include "support/printers.h"
#include "support/temporary_store.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

namespace velquin::store {
namespace {

// Runs one helper process and buffers its output, which awaitLines and confirmations both add to,
// so no line is lost between them.
class Writer {
public:
    Writer(const ProgramFolder& folder, int rounds) {
        process_.start(CONFIRMING_WRITER, {folder.path(), QString::number(rounds)});
    }

    bool awaitLines(int lines) {
        while (output_.count('\n') < lines) {
            // Fails when the process ends or stays silent for Qt's default of 30 seconds, so a
            // broken helper cannot hang the test.
            if (!process_.waitForReadyRead())
                return false;
            output_ += process_.readAll();
        }
        return true;
    }

    void kill() { process_.kill(); }

    /// Waits for its end, and returns all that it has confirmed.
    QStringList confirmations() {
        process_.waitForFinished();
        output_ += process_.readAll();
        // The carriage returns come from text output on Windows and would otherwise become part of
        // the ids.
        return QString(output_).remove('\r').split('\n', Qt::SkipEmptyParts);
    }

private:
    QProcess process_;
    QByteArray output_;
};

void expectSoundWith(const ProgramFolder& folder, const QStringList& confirmed) {
    Database cnDB(folder);
    Connection& file = cnDB.own();
    EXPECT_EQ(file.value({"PRAGMA integrity_check"}).toString(), "ok");
    // Finds codes that items or categories refer to but that no category row has; the top code 0
    // has no row of its own.
    const Sql orphans{"SELECT count(*) FROM (SELECT bh FROM 图形 UNION SELECT PARENTbh FROM Bk_bh) "
                      "WHERE bh <> '0' AND bh NOT IN (SELECT bh FROM Bk_bh)"};
    EXPECT_EQ(file.value(orphans).toInt(), 0);

    // An item is created in the first child of a new category, so after "moved X" it must be found
    // under X-1.
    const QHash<QString, QString> proofs{
        {"term", "SELECT 1 FROM yuansu WHERE ysID = ? AND length(JGSPic) = 9000"},
        {"item", "SELECT 1 FROM 图形 WHERE 图形ID = ?"},
        {"moved", "SELECT 1 FROM 图形 WHERE bh = ? || '-1'"},
    };
    // Each change has a blank in its line, so the filter drops only "ready".
    for (const QString& line : confirmed.filter(" ")) {
        const Sql proof{proofs[line.section(' ', 0, 0)], {line.section(' ', 1)}};
        EXPECT_TRUE(file.value(proof).isValid()) << qPrintable(line);
    }
}

TEST(Durability, AWriterKilledAtAnyMomentLosesNothingThatItConfirmed) {
    const QTemporaryDir directory;
    const ProgramFolder folder(directory.path());
    QRandomGenerator random(1);
    QStringList confirmed;
    int killedInMidWrite = 0;
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        Writer writer(folder, 1000);
        // Waits for 1 to 4 lines, which is anywhere from "ready" to the first "moved", before the
        // random delay.
        ASSERT_TRUE(writer.awaitLines(random.bounded(1, 5)));
        QThread::usleep(random.bounded(2000));
        writer.kill();
        const QStringList latest = writer.confirmations();
        // A journal still present shows that the kill struck during a write. It must be looked for
        // first, since opening the database below rolls it back.
        killedInMidWrite += QFile::exists(folder.file(sDbFile) + "-journal") ? 1 : 0;
        expectSoundWith(folder, latest);
        confirmed += latest;
    }
    // Checks all rounds again, as a later recovery could have undone an earlier change.
    expectSoundWith(folder, confirmed);
    // Without one kill in mid-write the test would have proved nothing about recovery.
    EXPECT_GT(killedInMidWrite, 0);
    RecordProperty("killedInMidWrite", killedInMidWrite);
}

TEST(Durability, TwoProgramsCanMakeTheirFirstStartAndWriteAtOnce) {
    const QTemporaryDir directory;
    const ProgramFolder folder(directory.path());
    constexpr int rounds = 5;
    Writer one(folder, rounds);
    Writer other(folder, rounds);
    QStringList changes = (one.confirmations() + other.confirmations()).filter(" ");
    changes.removeDuplicates();
    // Two programs, 5 rounds and 3 changes make 30 different lines; an id or code given to both
    // would lower the count.
    EXPECT_EQ(changes.size(), 2 * rounds * 3);
    expectSoundWith(folder, changes);
}

} // namespace
} // namespace velquin::store
