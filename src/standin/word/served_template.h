/*
 * Turns a loaded template into a served object, as a Value.
 */
#pragma once

#include "standin/served_object.h"

namespace velquin::standin {

class Template;

Value serveTemplate(Template& loaded);

} // namespace velquin::standin
