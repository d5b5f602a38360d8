#include "richtext/code_page.h"

#include <windows.h>

namespace velquin::richtext {

QString fromCodePage(const QByteArray& bytes, int codePage) {
    std::wstring text(size_t(bytes.size()), L'\0');
    const int length = MultiByteToWideChar(UINT(codePage), 0, bytes.constData(), int(bytes.size()),
                                           text.data(), int(text.size()));
    return length > 0 ? QString::fromWCharArray(text.data(), length) : QString::fromLatin1(bytes);
}

QByteArray toCodePage(const QString& text, int codePage) {
    constexpr qsizetype mostBytesPerUnit = 4;
    const std::wstring wide = text.toStdWString();
    QByteArray bytes(text.size() * mostBytesPerUnit, Qt::Uninitialized);
    const int length = WideCharToMultiByte(UINT(codePage), 0, wide.data(), int(wide.size()),
                                           bytes.data(), int(bytes.size()), nullptr, nullptr);
    return length > 0 ? bytes.first(length) : text.toLatin1();
}

} // namespace velquin::richtext
