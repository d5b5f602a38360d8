#include "office/automation.h"

#include <cmath>
#include <limits>

namespace velquin::office {
namespace {

[[noreturn]] void throwMismatch() {
    throw Error("类型不匹配");
}

} // namespace

bool Value::toBool() const {
    return toDouble() != 0;
}

int Value::toInt() const {
    const double rounded = std::nearbyint(toDouble());
    if (!(std::abs(rounded) <= std::numeric_limits<int>::max()))
        throw Error("溢出");
    return static_cast<int>(rounded);
}

double Value::toDouble() const {
    if (const auto* flag = getIf<bool>())
        return *flag ? -1 : 0;
    if (const auto* whole = getIf<int>())
        return *whole;
    if (const auto* number = getIf<double>())
        return *number;
    throwMismatch();
}

QString Value::toString() const {
    if (const auto* text = getIf<QString>())
        return *text;
    throwMismatch();
}

ObjectPtr Value::toObject() const {
    const auto* object = getIf<ObjectPtr>();
    if (!object || !*object)
        throw Error("需要对象");
    return *object;
}

} // namespace velquin::office
