/*
 * Declares the one call that makes a `Value` from a document.
 */
#pragma once

#include "standin/served_object.h"

namespace velquin::standin {

class Document;

Value serveWindow(Document& document);

} // namespace velquin::standin
