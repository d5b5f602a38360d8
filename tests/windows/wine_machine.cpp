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

WineMachine::WineMachine(int scaling) : Desktop(QSize(1280, 800) * (scaling / 100.0)) {
    // Without it, this would be the user's own Wine.
    required("WINEPREFIX");
    unzipInto(teachersFolder);

    const QString settings = directory_.filePath("machine.reg");
    store::writeFile(settings, QString(R"(REGEDIT4
[-HKEY_CLASSES_ROOT\Word.Application]
[-HKEY_CLASSES_ROOT\PowerPoint.Application]
[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:%1
)")
                                   .arg(96 * scaling / 100, 8, 16, QChar('0'))
                                   .toLatin1());
    run(required("WINELOADER"), {"reg", "import", settings});
    stopWine();
}

WineMachine::~WineMachine() {
    stopWine();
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

void WineMachine::stopWine() const {
    run("wineserver", {"--kill"});
    run("wineserver", {"--wait"});
}

} // namespace velquin::test
