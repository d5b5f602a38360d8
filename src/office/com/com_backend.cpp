#include "office/com/com_backend.h"

#include "office/com/com_error.h"
#include "office/com/dispatch_object.h"
#include "office/com/processes.h"
#include "office/com/word_window.h"
#include "office/handle.h"

#include <optional>

namespace velquin::office::com {
namespace {

QString nameOf(Program program) {
    return program == Program::Word ? "Word" : "PowerPoint";
}

QString classNameOf(Program program) {
    return nameOf(program) + ".Application";
}

std::optional<CLSID> registeredClass(const QString& className) {
    CLSID id;
    if (FAILED(CLSIDFromProgID(className.toStdWString().c_str(), &id)))
        return std::nullopt;
    return id;
}

} // namespace

ComBackend::ComBackend(std::chrono::milliseconds patience)
    : apartment_(std::make_shared<Apartment>(patience)) {}

ObjectPtr ComBackend::attach(Program program) {
    // Of several Words only the first is registered, which may be some program's hidden one; and a
    // Word that has just been started registers only when it first loses the focus.
    const ObjectPtr shown = program == Program::Word ? shownWord() : nullptr;
    return shown ? shown : registeredApplication(program);
}

ObjectPtr ComBackend::shownWord() {
    ComPtr<IDispatch> window;
    if (FAILED(apartment_->call([&] { return findShownWordWindow(window); })))
        return nullptr;
    const Request application{.member = "Application", .access = Access::Get};
    return ifThere([&] { return connect(apartment_, window)->invoke(application).toObject(); })
        .value_or(nullptr);
}

ObjectPtr ComBackend::registeredApplication(Program program) {
    const std::optional<CLSID> id = registeredClass(classNameOf(program));
    if (!id)
        return nullptr;
    ComPtr<IDispatch> application;
    const HRESULT result = apartment_->call([&] {
        ComPtr<IUnknown> running;
        const HRESULT found = GetActiveObject(*id, nullptr, &running);
        return FAILED(found) ? found : running.As(&application);
    });
    if (reasonOf(result) == Error::Reason::Busy)
        throw errorOf(result);
    return SUCCEEDED(result) ? connect(apartment_, application) : nullptr;
}

ObjectPtr ComBackend::create(Program program) {
    try {
        return createObject(classNameOf(program));
    } catch (const Error& error) {
        const QString name = "Microsoft " + nameOf(program);
        throw Error(error.reason() == Error::Reason::NotInstalled
                        ? QString("没有找到 %1。请先安装 %1，再运行本程序。").arg(name)
                        : QString("无法启动 %1：%2").arg(name, error.description()),
                    error.reason());
    }
}

void ComBackend::closeAllWord() {
    terminateProcesses("winword.exe");
}

ObjectPtr ComBackend::createObject(const QString& className) {
    const std::optional<CLSID> id = registeredClass(className);
    ComPtr<IDispatch> object;
    const auto start = [&] {
        return CoCreateInstance(*id, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                IID_PPV_ARGS(object.GetAddressOf()));
    };
    const HRESULT result = id ? apartment_->call(start) : REGDB_E_CLASSNOTREG;
    if (result == REGDB_E_CLASSNOTREG)
        throw Error("没有安装 " + className, Error::Reason::NotInstalled);
    require(result);
    return connect(apartment_, object);
}

} // namespace velquin::office::com
