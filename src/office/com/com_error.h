#pragma once

#include "office/automation.h"

#include <windows.h>

namespace velquin::office::com {

Error::Reason reasonOf(HRESULT result);

/// The error for a failed result. `description` is the application's own text, if it gave one.
Error errorOf(HRESULT result, const QString& description = {});

/// Throws Error if the result is a failure.
void require(HRESULT result);

} // namespace velquin::office::com
