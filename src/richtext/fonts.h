#pragma once

#include "richtext/rich_text.h"

#include <QFont>
#include <QStringList>

namespace velquin::richtext {

/// `name`, followed by the families that stand in where it is missing or lacks a character.
QStringList fontFamilies(const QString& name);

/// The font that shows `format`, at full size whatever its script.
QFont fontOf(const Format& format);

/// Whether a font is made for Chinese text, to judge by its name.
bool isChineseFont(const QString& name);

} // namespace velquin::richtext
