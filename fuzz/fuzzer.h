#pragma once

#include <QByteArray>

#include <source_location>

namespace velquin::fuzz {

/// Each fuzzer defines this: it tries one input, and requires what must hold for any.
void tryInput(const QByteArray& input);

/// Ends the run unless the property holds, upon which libFuzzer saves the input.
inline void require(bool holds, const char* property,
                    std::source_location where = std::source_location::current()) {
    if (!holds)
        qFatal("%s:%u: it is not true that %s", where.file_name(), where.line(), property);
}

} // namespace velquin::fuzz
