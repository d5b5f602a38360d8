#include "richtext/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <optional>

namespace velquin::richtext {
namespace {

QByteArray encodingName(int codePage) {
    constexpr int utf8CodePage = 65001;
    return codePage == utf8CodePage ? "UTF-8" : "CP" + QByteArray::number(codePage);
}

/// Each byte that cannot be converted gives `replacement`. Nothing if an encoding is unknown.
std::optional<QByteArray> convert(QByteArray input, const QByteArray& from, const QByteArray& to,
                                  const char* replacement) {
    iconv_t converter = iconv_open(to.constData(), from.constData());
    if (reinterpret_cast<intptr_t>(converter) == -1)
        return std::nullopt;

    constexpr qsizetype mostBytesPerByte = 4;
    QByteArray output(input.size() * mostBytesPerByte, Qt::Uninitialized);
    char* in = input.data();
    char* out = output.data();
    auto inLeft = size_t(input.size());
    auto outLeft = size_t(output.size());
    while (iconv(converter, &in, &inLeft, &out, &outLeft) == size_t(-1) && inLeft > 0) {
        ++in;
        --inLeft;
        const size_t length = std::min(qstrlen(replacement), outLeft);
        out = std::copy_n(replacement, length, out);
        outLeft -= length;
    }
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    iconv_close(converter);
    return output.chopped(qsizetype(outLeft));
}

} // namespace

QString fromCodePage(const QByteArray& bytes, int codePage) {
    if (std::ranges::all_of(bytes, [](uchar byte) { return byte < 0x80; }))
        return QString::fromLatin1(bytes);
    const auto utf8 = convert(bytes, encodingName(codePage), "UTF-8", "\ufffd");
    return utf8 ? QString::fromUtf8(*utf8) : QString::fromLatin1(bytes);
}

QByteArray toCodePage(const QString& text, int codePage) {
    return convert(text.toUtf8(), "UTF-8", encodingName(codePage), "?").value_or(text.toLatin1());
}

} // namespace velquin::richtext
