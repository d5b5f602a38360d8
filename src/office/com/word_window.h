#pragma once

#include "office/com/com_object.h"

#include <oaidl.h>

namespace velquin::office::com {

/// Fetches the `Window` object of the foremost Word that is on the screen. Fails if there is none.
HRESULT findShownWordWindow(ComPtr<IDispatch>& window);

} // namespace velquin::office::com
