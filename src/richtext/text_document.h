#pragma once

// Rich text in and out of Qt's text documents. Positions are the same on both sides.

#include "richtext/rich_text.h"

#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

namespace velquin::richtext {

QTextCharFormat charFormatOf(const Format& format);
/// What `charFormat` leaves unsaid is as in the default `Format`.
Format formatOf(const QTextCharFormat& charFormat);

/// The format of an object replacement character that shows `picture` in `document`.
QTextImageFormat imageFormatOf(const Picture& picture, QTextDocument& document,
                               const Format& format = {});
/// The picture of such a format, at the size it has now; null for any other format.
std::shared_ptr<const Picture> pictureOf(const QTextCharFormat& charFormat);

/// Replaces the cursor's selection, as one step to undo, and leaves the cursor after the text.
void insertRichText(QTextCursor& cursor, const RichText& text);

RichText richTextOf(const QTextDocument& document);
/// The characters from position `start` up to `end`.
RichText richTextOf(const QTextDocument& document, int start, int end);
RichText selectedRichText(const QTextCursor& cursor);

} // namespace velquin::richtext
