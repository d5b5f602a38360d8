#pragma once

// The clipboard. Reading gives an empty value when it holds nothing of the kind; whatever changes
// it throws `ClipboardError` if it cannot.

#include "richtext/failure.h"
#include "richtext/rich_text.h"

#include <functional>

namespace velquin::richtext {

class ClipboardError : public Failure {
public:
    using Failure::Failure;
};

/// One thing in the formats in which it is offered; those that are empty are not.
struct ClipboardContent {
    QString text; ///< Lines end in '\n'.
    QByteArray rtf;
    QByteArray bitmap;   ///< A BMP file.
    QByteArray metafile; ///< A placeable WMF file.
};

namespace clipboard {

QString text();
QByteArray rtf();
/// The RTF; failing that the plain text, set in `plainFormat`; failing that the picture.
RichText richText(const Format& plainFormat = {});
/// A whole picture file: the bitmap as BMP or, if there is none, the metafile.
QByteArray picture();
/// A placeable WMF file.
QByteArray metafile();

void put(const ClipboardContent& content);
/// As RTF and as plain text.
void putRichText(const RichText& text);
/// A picture file of any kind: a WMF as a metafile, the others as a bitmap.
void putPicture(const QByteArray& bytes);
void clear();

/// Empties the clipboard, runs `copy`, and throws unless that filled it again. What is read or
/// pasted next is therefore never something that was there before.
void refill(const std::function<void()>& copy);

} // namespace clipboard
} // namespace velquin::richtext
