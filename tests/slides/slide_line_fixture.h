#pragma once

#include "inputbar/connectors.h"
#include "inputbar/input_line.h"
#include "slides/powerpoint_session.h"
#include "slides/slide_line_target.h"
#include "support/key_sequence.h"
#include "support/pictured_line.h"
#include "support/scripted_dialogs.h"
#include "support/slide_fixture.h"

namespace velquin::slides {

/// The slide edition's input line on the stand-ins.
struct SlideLineRig : test::SlideRig {
    /// Fills the line without the typing rules, and presses Enter.
    void enter(const QString& notation) {
        line.setContent(test::picturedLine(notation));
        pressEnter();
    }
    void pressEnter() { test::pressKeys(line, u"«Return»"); }
    QString lineText() const { return richtext::toNotation(line.content()); }

    /// The shapes, back to front: a text box as its text, "▣" for an embedded picture, and a group
    /// as its texts in angle brackets.
    QStringList pieces() const {
        QStringList described;
        for (const standin::ShapePtr& shape : slideShapes()) {
            if (shape->type == office::ShapeType::Picture)
                described += "▣";
            else if (shape->type == office::ShapeType::Group)
                described += "〈" + test::textsOf(shape->members).join(' ').remove('\n') + "〉";
            else
                described += test::textOf(*shape);
        }
        return described;
    }
    QRectF box(std::size_t index) const { return slideShapes().at(index)->box; }

    test::ScriptedDialogs dialogs;
    PowerPointSession powerPoint{backend};
    inputbar::Connectors connectors{session};
    SlideLineTarget target{powerPoint, session, connectors};
    inputbar::InputLine line{target, inputbar::slideDialect, {}};
};

} // namespace velquin::slides
