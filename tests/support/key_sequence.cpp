/*
 * Turns a typed sequence such as "x«Up»" into key strokes and sends each to a widget as a press
 * and a release.
 */
#include "support/key_sequence.h"

#include <QKeySequence>
#include <QTest>
#include <QWidget>

namespace velquin::test {

QList<KeyStroke> parseKeys(QStringView sequence) {
    QList<KeyStroke> strokes;
    while (!sequence.isEmpty()) {
        const QChar first = sequence.front();
        // Index of the closing guillemet: 3 in "«Up»2", so "Up" is read and four characters are
        // dropped. It is 0 for a plain character and -1 for an unclosed guillemet; both then count
        // as one character standing for itself.
        const qsizetype last = first == u'«' ? sequence.indexOf(u'»') : 0;
        if (last > 0)
            strokes.append({QKeySequence(sequence.sliced(1, last - 1).toString())[0], {}});
        else
            strokes.append({Qt::Key(first.toUpper().unicode()), first});
        sequence = sequence.sliced(std::max(last, qsizetype(0)) + 1);
    }
    return strokes;
}

void pressKeys(QWidget& widget, QStringView sequence) {
    for (const auto& [chord, text] : parseKeys(sequence)) {
        for (const bool press : {true, false})
            QTest::simulateEvent(&widget, press, chord.key(), chord.keyboardModifiers(), text,
                                 false);
    }
}

} // namespace velquin::test
