#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>

class QWidget;

namespace velquin::test {

struct KeyStroke {
    QKeyCombination chord;
    QString text;
};

/// The text form of typing: a character stands for its key, and any other key is named in
/// guillemets, as in "x«Up»2«Ctrl+F»«Return»".
QList<KeyStroke> parseKeys(QStringView sequence);

/// Presses and releases these keys in the widget.
void pressKeys(QWidget& widget, QStringView sequence);

} // namespace velquin::test
