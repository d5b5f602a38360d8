#include "support/libre_office.h"

#include "store/program_folder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace velquin::test {

QByteArray convertWithLibreOffice(const QString& path, const QString& format) {
    constexpr int patienceInMilliseconds = 240'000;
    const QTemporaryDir scratch;
    const QString profile = QUrl::fromLocalFile(scratch.filePath("profile")).toString();
    QProcess process;
    process.start("soffice", {"-env:UserInstallation=" + profile, "--headless", "--convert-to",
                              format, "--outdir", scratch.path(), path});
    const bool finished = process.waitForFinished(patienceInMilliseconds);
    const QFileInfoList made = QDir(scratch.path()).entryInfoList(QDir::Files);
    if (!finished || made.isEmpty())
        throw Failure("LibreOffice did not convert " + path + ": " +
                      process.readAllStandardError());
    return store::readFile(made.first().filePath());
}

} // namespace velquin::test
