#pragma once

class QKeyEvent;
class QString;

namespace velquin::standin {

class Editor;

/// Does what the key does in PowerPoint, and says whether it means anything there. Throws a Failure
/// if the clipboard does not serve.
bool pressKey(Editor& editor, const QKeyEvent& key);
/// Replaces the selected text, if there is any, and puts the caret behind the new.
void typeText(Editor& editor, const QString& text);

} // namespace velquin::standin
