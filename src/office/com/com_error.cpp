#include "office/com/com_error.h"

namespace velquin::office::com {
namespace {

/// Office's own way of turning a call away, while the user is in the middle of something.
constexpr auto officeIsEditing = static_cast<HRESULT>(0x800AC472);

bool isLostConnection(HRESULT result) {
    const int code = HRESULT_CODE(result);
    return HRESULT_FACILITY(result) == FACILITY_WIN32 &&
           (code == RPC_S_SERVER_UNAVAILABLE || code == RPC_S_CALL_FAILED ||
            code == RPC_S_CALL_FAILED_DNE || code == RPC_S_UNKNOWN_IF);
}

QString systemText(HRESULT result) {
    wchar_t text[512];
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       DWORD(result), 0, text, DWORD(std::size(text)), nullptr);
    const QString known = QString::fromWCharArray(text, length).trimmed();
    return QString("%1（0x%2）")
        .arg(known.isEmpty() ? "自动化错误" : known,
             QString::number(quint32(result), 16).toUpper());
}

} // namespace

Error::Reason reasonOf(HRESULT result) {
    switch (result) {
    case RPC_E_CALL_REJECTED:
    case RPC_E_SERVERCALL_REJECTED:
    case RPC_E_SERVERCALL_RETRYLATER:
    case officeIsEditing: return Error::Reason::Busy;
    case RPC_E_DISCONNECTED:
    case RPC_E_SERVER_DIED:
    case RPC_E_SERVER_DIED_DNE:
    case CO_E_OBJNOTCONNECTED: return Error::Reason::Gone;
    default: return isLostConnection(result) ? Error::Reason::Gone : Error::Reason::Refused;
    }
}

Error errorOf(HRESULT result, const QString& description) {
    const Error::Reason reason = reasonOf(result);
    if (reason == Error::Reason::Busy)
        return Error(busyText, reason);
    if (reason == Error::Reason::Gone)
        return Error("Office 或其中的文档已被关闭。", reason);
    return Error(description.isEmpty() ? systemText(result) : description);
}

void require(HRESULT result) {
    if (FAILED(result))
        throw errorOf(result);
}

} // namespace velquin::office::com
