#pragma once

#include "inputbar/connectors.h"
#include "inputbar/document_target.h"
#include "inputbar/input_line.h"
#include "support/key_sequence.h"
#include "support/pictured_line.h"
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
        line.setContent(test::picturedLine(notation));
        type(u"«Return»");
    }

    test::ScriptedDialogs dialogs;
    Connectors connectors{session};
    DocumentTarget target{session, connectors};
    InputLine line{target, documentDialect, {}};
    QString hint;
};

} // namespace velquin::inputbar
