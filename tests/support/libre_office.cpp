#include "support/libre_office.h"

#include "store/program_folder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace velquin::test {

QByteArray convertWithLibreOffice(const QString& path, const QString& format) {
    constexpr int patienceInMilliseconds = 240'000;
    // A first start on a busy machine now and then ends at once with an internal error and makes
    // nothing; a new start with a new profile converts. A file it cannot convert fails each time.
    constexpr int starts = 3;
    QString errors;
    for (int start = 0; start < starts; ++start) {
        const QTemporaryDir scratch;
        const QString profile = QUrl::fromLocalFile(scratch.filePath("profile")).toString();
        QProcess process;
        process.start("soffice", {"-env:UserInstallation=" + profile, "--headless", "--convert-to",
                                  format, "--outdir", scratch.path(), path});
        const bool finished = process.waitForFinished(patienceInMilliseconds);
        const QFileInfoList made = QDir(scratch.path()).entryInfoList(QDir::Files);
        if (finished && !made.isEmpty())
            return store::readFile(made.first().filePath());
        errors += process.readAllStandardError();
        if (!finished)
            break;
    }
    throw Failure("LibreOffice did not convert " + path + ": " + errors);
}

} // namespace velquin::test
