#pragma once

class QKeyEvent;

namespace velquin::standin {

class Document;

/// Does to the document what the key does in Word, and says whether it means anything there.
/// Throws a Failure if the clipboard does not serve.
bool pressKey(Document& document, const QKeyEvent& key);

} // namespace velquin::standin
