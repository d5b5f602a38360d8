#pragma once

#include "inputbar/connectors.h"
#include "inputbar/document_target.h"
#include "inputbar/input_line.h"
#include "richtext/notation.h"
#include "richtext/picture.h"
#include "support/key_sequence.h"
#include "support/scripted_dialogs.h"
#include "support/word_fixture.h"

namespace velquin::inputbar {

/// The document edition's input line on a stand-in Word.
struct LineRig : test::WordRig {
    LineRig() {
        QObject::connect(&line, &InputLine::hintChanged,
                         [this](const QString& text) { hint = text; });
    }

    void type(QStringView keys) { test::pressKeys(line, keys); }
    QString lineText() const { return richtext::toNotation(line.content()); }

    /// Fills the line without the typing rules, "▣" standing for a picture, and presses Enter.
    void enter(const QString& notation) {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const richtext::RichText picture({richtext::encodePng(image), {20, 20}});
        richtext::RichText text = richtext::fromNotation(notation);
        for (richtext::Character& character : text) {
            if (character.code == u'▣')
                character = picture[0];
        }
        line.setContent(text);
        type(u"«Return»");
    }

    test::ScriptedDialogs dialogs;
    Connectors connectors{session};
    DocumentTarget target{session, connectors};
    InputLine line{target, documentDialect, {}};
    QString hint;
};

} // namespace velquin::inputbar
