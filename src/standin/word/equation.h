#pragma once

#include "standin/word/box.h"
#include "standin/word/field.h"

namespace velquin::standin {

/// What an EQ field shows: its formula or, as in Word, "错误!" for a code that makes no sense.
Box equationBox(const Fragment& text, const Field& field);

} // namespace velquin::standin
