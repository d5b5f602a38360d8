#include "office/com/apartment.h"

#include "office/com/com_error.h"

#include <QDeadlineTimer>
#include <QScopedValueRollback>

namespace velquin::office::com {
namespace {

constexpr DWORD retryMilliseconds = 100;

bool isTurnedAway(HRESULT result) {
    return reasonOf(result) == Error::Reason::Busy;
}

/// What the user pressed while nothing moved would dismiss the message that says why, or start the
/// same wait again.
void discardQueuedInput() {
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return PostQuitMessage(int(message.wParam));
    }
}

} // namespace

class Apartment::MessageFilter : public ComObject<IMessageFilter> {
public:
    explicit MessageFilter(std::chrono::milliseconds patience) : patience_(patience) {}

    /// Whether a call that has just been turned away is to be tried again. The patience runs from
    /// the first of a series of refusals, so the steps that clean up after a failure do not each
    /// wait as long again.
    bool isWorthRetrying() {
        if (!isRetrying_ && seriesEnd_.hasExpired())
            deadline_.setRemainingTime(patience_);
        seriesEnd_.setRemainingTime(patience_);
        isRetrying_ = !deadline_.hasExpired();
        return isRetrying_;
    }

    void endSeries() {
        isRetrying_ = false;
        seriesEnd_ = QDeadlineTimer();
    }

    STDMETHODIMP_(DWORD) HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
        return SERVERCALL_ISHANDLED;
    }

    STDMETHODIMP_(DWORD) RetryRejectedCall(HTASK, DWORD, DWORD) override {
        constexpr auto giveUp = DWORD(-1);
        return isWorthRetrying() ? retryMilliseconds : giveUp;
    }

    STDMETHODIMP_(DWORD) MessagePending(HTASK, DWORD, DWORD) override {
        return PENDINGMSG_WAITDEFPROCESS;
    }

private:
    std::chrono::milliseconds patience_;
    QDeadlineTimer deadline_;
    QDeadlineTimer seriesEnd_;
    bool isRetrying_ = false;
};

Apartment::Apartment(std::chrono::milliseconds patience) : filter_(new MessageFilter(patience)) {
    require(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    CoRegisterMessageFilter(filter_.Get(), &previousFilter_);
}

Apartment::~Apartment() {
    ComPtr<IMessageFilter> ours;
    CoRegisterMessageFilter(previousFilter_.Get(), &ours);
    CoUninitialize();
}

HRESULT Apartment::call(const std::function<HRESULT()>& send) {
    if (isCalling_)
        return RPC_E_CALL_REJECTED;
    const QScopedValueRollback calling(isCalling_, true);

    // A refusal that comes as the call's own result has not passed the filter.
    HRESULT result = send();
    while (isTurnedAway(result) && filter_->isWorthRetrying()) {
        Sleep(retryMilliseconds);
        result = send();
    }
    if (isTurnedAway(result))
        discardQueuedInput();
    else
        filter_->endSeries();
    return result;
}

} // namespace velquin::office::com
