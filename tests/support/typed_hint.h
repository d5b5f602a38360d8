#pragma once

#include "inputbar/input_line.h"
#include "inputbar/settings_tabs.h"
#include "richtext/notation.h"
#include "support/key_sequence.h"

#include <gtest/gtest.h>

namespace velquin::test {

/// Types the keys of a row of the usage hints into a line as it starts, with F3 first where the
/// tab says so, checks that the line holds what the row says, and enters it.
inline void typeHint(inputbar::InputLine& line, const inputbar::UsageHint& hint) {
    const QString keys = QString::fromUtf8(hint.keys);
    const bool wantsF3 =
        hint.kind == inputbar::UsageHint::Keys::TypedInChemMode && !line.dialect().startsInChemMode;
    pressKeys(line, (wantsF3 ? "«F3»" : "") + keys);
    if (hint.gives)
        EXPECT_EQ(richtext::toNotation(line.content()), QString::fromUtf8(hint.gives));
    else
        EXPECT_EQ(line.content().plainText(), keys);

    pressKeys(line, u"«Return»");
    EXPECT_EQ(line.content().plainText(), "");
}

} // namespace velquin::test
