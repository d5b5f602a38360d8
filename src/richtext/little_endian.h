#pragma once

#include <QByteArrayView>
#include <QtEndian>

namespace velquin::richtext {

/// The little-endian number at `offset` of a file's bytes; 0 if they end too soon.
template <class Number>
Number numberAt(QByteArrayView bytes, qsizetype offset) {
    const bool inside = offset >= 0 && offset + qsizetype(sizeof(Number)) <= bytes.size();
    return inside ? qFromLittleEndian<Number>(bytes.data() + offset) : 0;
}

/// The numbers one after another, each as a little-endian `Number`.
template <class Number>
QByteArray packed(auto... numbers) {
    const Number values[] = {qToLittleEndian(Number(numbers))...};
    return {reinterpret_cast<const char*>(values), sizeof values};
}

} // namespace velquin::richtext
