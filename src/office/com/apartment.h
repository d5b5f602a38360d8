#pragma once

#include "office/com/com_object.h"

#include <chrono>
#include <functional>

namespace velquin::office::com {

/// COM on the user-interface thread, and the rules for waiting on another program.
///
/// Windows are repainted while a call waits; keys and clicks stay in the queue until the operation
/// is over. A call that is turned away is tried again for as long as the patience lasts.
class Apartment {
public:
    /// Throws Error.
    explicit Apartment(std::chrono::milliseconds patience);
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    ~Apartment();

    /// Makes a call into another program. One that is begun while another waits is not made, and
    /// counts as turned away.
    HRESULT call(const std::function<HRESULT()>& send);

private:
    class MessageFilter;

    ComPtr<MessageFilter> filter_;
    ComPtr<IMessageFilter> previousFilter_;
    bool isCalling_ = false;
};

} // namespace velquin::office::com
