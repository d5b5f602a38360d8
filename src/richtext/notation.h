#pragma once

// Scripts in plain text, for data files and tables: "H_{2}O", "SO_{4}^{2-}".
//
// "_" and "^" are special only before "{". A backslash before one of _ ^ } \ makes that character
// stand for itself, and is an ordinary character anywhere else.

#include "richtext/rich_text.h"

namespace velquin::richtext {

/// The text in `format`, but for its scripts.
RichText fromNotation(QStringView notation, const Format& format = {});

/// Keeps the characters and their scripts only; a picture reads as a blank.
QString toNotation(const RichText& text);

} // namespace velquin::richtext
