#pragma once

// The `\pict` group of RTF, in both directions.

#include "richtext/rich_text.h"
#include "richtext/rtf_tokenizer.h"

namespace velquin::richtext {

/// Collects the tokens of a `\pict` group.
class RtfPictureReader {
public:
    void take(const RtfToken& token);
    /// Nothing if the group held no picture of a known kind.
    std::optional<Picture> picture() const;

private:
    QByteArray file() const;

    QByteArray hexDigits_;
    QByteArray binary_;
    bool isDib_ = false;
    QSizeF extent_{0, 0};
    QSizeF goalInTwips_{0, 0};
    QSizeF scaleInPercent_{100, 100};
};

/// The whole group; empty for a picture that cannot be decoded.
QByteArray rtfPictureGroup(const Picture& picture);

} // namespace velquin::richtext
