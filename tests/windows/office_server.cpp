// The stand-in as an automation server in a process of its own, for tests under Wine.
//
// A copy named WINWORD.EXE is "Word.Application", one named POWERPNT.EXE "PowerPoint.Application".
// `/RegServer` registers it. Started by hand, Word shows a new document. In its folder it keeps
// "WINWORD.out" or "POWERPNT.out" up to date with what it shows, and looks for two switches:
//
//     busy   While this file exists, every call is turned away.
//     die    The process ends abruptly when the member named in this file is called.

#include "office/word.h"
#include "standin/office.h"
#include "store/program_folder.h"
#include "windows/served_dispatch.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <QUuid>

#include <oleacc.h>

namespace velquin::test {
namespace {

using office::Program;
using office::com::ComObject;

struct Role {
    Program program;
    QString className;
    QUuid classId;
    /// Each creation of Word starts a process; PowerPoint has only one.
    REGCLS use;
};

Role roleOf(const QString& executable) {
    if (executable == "POWERPNT")
        return {Program::PowerPoint, "PowerPoint.Application",
                QUuid("7d1f0c52-3b6e-4f0a-9a57-56e1c0de0002"), REGCLS_MULTIPLEUSE};
    return {Program::Word, "Word.Application", QUuid("7d1f0c52-3b6e-4f0a-9a57-56e1c0de0001"),
            REGCLS_SINGLEUSE};
}

bool registerServer(const Role& role) {
    if (!isWine())
        return false;
    const QString id = role.classId.toString();
    const QString path = QDir::toNativeSeparators(QApplication::applicationFilePath());
    QSettings classes("HKEY_CLASSES_ROOT", QSettings::NativeFormat);
    classes.setValue(role.className + "/CLSID/.", id);
    classes.setValue("CLSID/" + id + "/LocalServer32/.", '"' + path + '"');
    classes.sync();
    return classes.status() == QSettings::NoError;
}

class Factory : public ComObject<IClassFactory> {
public:
    explicit Factory(ComPtr<IDispatch> application) : application_(std::move(application)) {}

    STDMETHODIMP CreateInstance(IUnknown*, REFIID id, void** object) override {
        return application_->QueryInterface(id, object);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    ComPtr<IDispatch> application_;
};

class BusyFilter : public ComObject<IMessageFilter> {
public:
    explicit BusyFilter(QString path) : path_(std::move(path)) {}

    STDMETHODIMP_(DWORD) HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO call) override {
        const bool isBusy = call->iid == IID_IDispatch && QFile::exists(path_);
        return isBusy ? SERVERCALL_REJECTED : SERVERCALL_ISHANDLED;
    }
    STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK, DWORD, DWORD) override { return DWORD(-1); }
    STDMETHODIMP_(DWORD) MessagePending(HTASK, DWORD, DWORD) override {
        return PENDINGMSG_WAITDEFPROCESS;
    }

private:
    QString path_;
};

void dieIfAsked(const QString& path, std::string_view member) {
    if (QFile::exists(path) && store::readFile(path).toStdString() == member && QFile::remove(path))
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

/// Answers for the active window's object, as Word's document pane does.
LRESULT CALLBACK paneProcedure(HWND pane, UINT message, WPARAM flags, LPARAM id) {
    auto* window = reinterpret_cast<IDispatch*>(GetWindowLongPtrW(pane, GWLP_USERDATA));
    if (window && message == WM_GETOBJECT && LONG(id) == OBJID_NATIVEOM)
        return LresultFromObject(IID_IDispatch, flags, window);
    return DefWindowProcW(pane, message, flags, id);
}

/// Windows of no size, nested and named like those of a Word that is on the screen.
void showWordFrame(ComPtr<IDispatch> documentWindow) {
    HWND parent = nullptr;
    for (const wchar_t* name : {L"OpusApp", L"_WwF", L"_WwB", L"_WwG"}) {
        const WNDCLASSW kind{.lpfnWndProc = paneProcedure, .lpszClassName = name};
        RegisterClassW(&kind);
        parent = CreateWindowExW(WS_EX_TOOLWINDOW, name, nullptr, parent ? WS_CHILD : WS_POPUP, 0,
                                 0, 0, 0, parent, nullptr, nullptr, nullptr);
        ShowWindow(parent, SW_SHOWNA);
    }
    SetWindowLongPtrW(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(documentWindow.Detach()));
}

[[noreturn]] void serve(const Role& role, const store::ProgramFolder& folder, bool startedByHand) {
    standin::Office office;
    const office::ObjectPtr root = office.create(role.program);
    DispatchServer server;
    if (startedByHand && role.program == Program::Word) {
        word::Application(root).setVisible(true);
        const office::Value window = word::Application(root).documents().add().activeWindow();
        showWordFrame(server.toDispatch(window.toObject()));
    }

    server.onInvoke = [&](std::string_view member) { dieIfAsked(folder.file("die"), member); };
    const ComPtr<IDispatch> application = server.toDispatch(root);
    const ComPtr<IMessageFilter> filter = new BusyFilter(folder.file("busy"));
    const ComPtr<IClassFactory> factory = new Factory(application);
    const CLSID id = role.classId;
    DWORD activeObject = 0;
    DWORD classObject = 0;
    CoRegisterMessageFilter(filter.Get(), nullptr);
    RegisterActiveObject(application.Get(), id, ACTIVEOBJECT_STRONG, &activeObject);
    if (!startedByHand || role.use == REGCLS_MULTIPLEUSE)
        CoRegisterClassObject(id, factory.Get(), CLSCTX_LOCAL_SERVER, role.use, &classObject);

    QTimer watch;
    watch.callOnTimeout([&] {
        if (!office.attach(role.program))
            QApplication::exit();
    });
    watch.start(std::chrono::milliseconds(100));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::exec();

    CoRevokeClassObject(classObject);
    RevokeActiveObject(activeObject, nullptr);
    // COM would release what clients still hold only after the state behind it is gone.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace
} // namespace velquin::test

int main(int argc, char** argv) {
    using namespace velquin;
    const QApplication application(argc, argv);
    const QString name = QFileInfo(QApplication::applicationFilePath()).baseName();
    const test::Role role = test::roleOf(name);
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains("/RegServer"))
        return test::registerServer(role) ? EXIT_SUCCESS : EXIT_FAILURE;

    const store::ProgramFolder folder(QApplication::applicationDirPath());
    _wputenv_s(L"VELQUIN_STANDIN_OUT", folder.file(name + ".out").toStdWString().c_str());
    test::serve(role, folder, !arguments.contains("-Embedding"));
}
