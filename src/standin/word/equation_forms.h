#pragma once

// How the switches of an EQ field set their arguments.

#include "standin/word/box.h"

#include <map>
#include <optional>

namespace velquin::standin {

/// A switch such as \a\al\co2(x,y), with its arguments already set.
struct EquationSwitch {
    QChar letter; ///< In lower case, like the names of the options.
    std::map<QString, QString> options;
    std::vector<Box> arguments;
    CharacterFormat format;
};

/// Nothing if the switch is unknown or has the wrong number of arguments.
std::optional<Box> setSwitch(const EquationSwitch& form);

} // namespace velquin::standin
