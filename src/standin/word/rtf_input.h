#pragma once

#include "standin/word/document.h"
#include "standin/word/template.h"

namespace velquin::standin {

struct RtfContent {
    DocumentContent document; ///< Its body ends in a paragraph mark only if the RTF does.
    AutoTextEntries autoText;
};

/// Throws a Failure if the bytes are not RTF.
RtfContent readWordRtf(const QByteArray& rtf);

} // namespace velquin::standin
