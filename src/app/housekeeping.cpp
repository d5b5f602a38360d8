#include "app/housekeeping.h"

#include "app/help_guide.h"
#include "richtext/numbers.h"
#include "store/user_settings.h"

#include <QFileInfo>

namespace velquin::app {

QString programVersion() {
    return VELQUIN_VERSION;
}

void recordEdition(const QString& code) {
    attempt([&] { store::UserSetting{"syscmd", "Ut", "Uinfo"}.write(code); });
    attempt([&] { store::UserSetting{"syscmd", "Ut", "ver"}.write(programVersion()); });
}

void refreshUpdater(const store::ProgramFolder& folder, const FileVersion& fileVersion) {
    const QString updater = folder.file("update.exe");
    const auto copyFrom = [&](const QString& source) {
        attempt([&] { store::writeFile(updater, store::readFile(source)); });
    };
    const auto versionOf = [&](const QString& path) {
        return richtext::leadingNumber(fileVersion(path));
    };

    const QString update = folder.file("updateFile/update.exe");
    if (!QFileInfo(folder.file("updateFile")).isDir())
        copyFrom(folder.file("backup/update.exe"));
    else if (versionOf(update) > versionOf(updater))
        copyFrom(update);
}

void furnishFolder(const store::ProgramFolder& folder) {
    attempt([&] { writeHelpIfMissing(folder); });
    QDir().mkdir(folder.pictureFolder());
}

} // namespace velquin::app
