#pragma once

#include "richtext/failure.h"
#include "richtext/rich_text.h"

#include <QByteArrayView>

namespace velquin::richtext {

/// The bytes are not RTF, or are nested beyond reason.
class RtfError : public Failure {
public:
    using Failure::Failure;
};

bool isRtf(QByteArrayView bytes);

/// The body of an RTF document without its last paragraph mark. Fields give their results, and a
/// damaged document what can be read of it. Throws `RtfError`.
RichText readRtf(QByteArrayView bytes);

/// A whole RTF document, in ASCII, that ends in one paragraph mark of its own.
QByteArray writeRtf(const RichText& text);

/// The same without that mark, so that a paste does not break the paragraph that it goes into.
QByteArray writeRtfForPasting(const RichText& text);

} // namespace velquin::richtext
