/*
 * Declares how a PowerPointApplication is wrapped as an object for automation callers.
 */
#pragma once

#include "office/automation.h"

namespace velquin::standin {

class PowerPointApplication;

office::ObjectPtr serveApplication(PowerPointApplication& application);

} // namespace velquin::standin
