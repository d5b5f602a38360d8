#include "windows/wine_machine.h"

#include "store/program_folder.h"

namespace velquin::test {
namespace {

constexpr auto teachersFolder = "王老师 的 资料";
constexpr auto officeFolder = "office";

QString required(const char* variable) {
    if (qEnvironmentVariableIsEmpty(variable))
        throw Failure(QString("%1 is not set; run ./check windows").arg(variable));
    return qEnvironmentVariable(variable);
}

} // namespace

WineMachine::WineMachine() {
    // Without it, this would be the user's own Wine.
    required("WINEPREFIX");
    // Left to itself, Wine starts to shut down whenever no program has run for a few seconds.
    run("wineserver", {"--persistent"});
    unzipInto(teachersFolder);

    const QString uninstall = directory_.filePath("uninstall_office.reg");
    store::writeFile(uninstall, "REGEDIT4\n"
                                "[-HKEY_CLASSES_ROOT\\Word.Application]\n"
                                "[-HKEY_CLASSES_ROOT\\PowerPoint.Application]\n");
    run(required("WINELOADER"), {"reg", "import", uninstall});
}

WineMachine::~WineMachine() {
    run("wineserver", {"--kill"});
    run("wineserver", {"--wait"});
}

void WineMachine::installOffice() {
    // The server borrows the package's libraries, so that nothing else is on any search path.
    unzipInto(officeFolder);
    const QByteArray server = store::readFile(required("VELQUIN_OFFICE_SERVER"));
    for (const char* name : {"WINWORD.EXE", "POWERPNT.EXE"}) {
        store::writeFile(officeFile(name), server);
        run(required("WINELOADER"), {officeFile(name), "/RegServer"});
    }
}

void WineMachine::startWindowsProgram(const QString& path) {
    programs_.push_back(start(required("WINELOADER"), {path}));
}

QString WineMachine::programFile(const QString& name) const {
    return directory_.filePath(teachersFolder) + "/Velquin/" + name;
}

QString WineMachine::officeFile(const QString& name) const {
    return directory_.filePath(officeFolder) + "/Velquin/" + name;
}

void WineMachine::unzipInto(const QString& folder) const {
    run("unzip", {"-q", required("VELQUIN_ZIP"), "-d", directory_.filePath(folder)});
}

} // namespace velquin::test
