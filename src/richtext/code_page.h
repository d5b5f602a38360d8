#pragma once

#include <QByteArray>
#include <QString>

namespace velquin::richtext {

constexpr int chineseCodePage = 936;
constexpr int westernCodePage = 1252;

/// Text in a Windows code page. An unknown code page is read as Latin-1.
QString fromCodePage(const QByteArray& bytes, int codePage);

/// A character that the code page lacks becomes '?'.
QByteArray toCodePage(const QString& text, int codePage);

} // namespace velquin::richtext
