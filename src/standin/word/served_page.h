#pragma once

#include "standin/served_object.h"

namespace velquin::standin {

class Document;

Value servePageSetup(Document& document);
/// Word's Styles, of which there is only that of the header.
Value serveStyles(Document& document);

} // namespace velquin::standin
