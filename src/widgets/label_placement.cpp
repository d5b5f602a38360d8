#include "widgets/label_placement.h"

#include "richtext/fonts.h"
#include "widgets/guarded.h"
#include "widgets/messages.h"
#include "widgets/outcome.h"

#include <QPainter>

namespace velquin::widgets {
namespace {

/// The label after this one in a run such as A', B', C' or 0, 1, 2; nothing after Z, z and 9.
std::optional<QString> nextDynamicLabel(QString label) {
    if (label.isEmpty() || QStringView(u"Zz9").contains(label.front()))
        return std::nullopt;
    ++label.front().unicode();
    return label;
}

} // namespace

LabelPlacement::LabelPlacement(DropTarget& target)
    : DragGhost("frmInTxt", Anchor::BottomRight, Trigger::Press), target_(target) {
    connect(this, &DragGhost::clicked, this,
            guarded([this](const Drop& drop) { insertPic(drop); }));
}

void LabelPlacement::showDragGhost(LabelKind kind, const QString& text, Qt::MouseButton button) {
    hide();
    if (button != Qt::LeftButton)
        return;
    if (const std::optional<LabelLook> look = target_.prepareForLabel(kind)) {
        kind_ = kind;
        look_ = *look;
        carry(text);
    }
}

QFont LabelPlacement::labelFont() const {
    return richtext::fontOf({.fontName = look_.fontName, .pointSize = look_.pointSize});
}

void LabelPlacement::carry(const QString& text) {
    const QSizeF pixels = QFontMetricsF(labelFont(), this).size(Qt::TextSingleLine, text);
    lblInTxt = {text, pixelsToPoints(pixels.width()) * look_.labelScale};
    prepare((pixels * twipsPerPixel * look_.ghostScale).toSize() +
            QSize(look_.ghostMargin, look_.ghostMargin));
    followCursor();
}

void LabelPlacement::insertPic(const Drop& drop) {
    hide();
    if (explain(outcomeOf([&] { target_.placeLabel(lblInTxt, drop); }), noDocumentText)) {
        emit failed();
    } else if (kind_ == LabelKind::Dynamic) {
        if (const std::optional<QString> next = nextDynamicLabel(lblInTxt.text))
            carry(*next);
    }
}

void LabelPlacement::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.scale(look_.ghostScale, look_.ghostScale);
    painter.setFont(labelFont());
    painter.drawText(QRect(), Qt::TextSingleLine | Qt::TextDontClip, lblInTxt.text);
}

} // namespace velquin::widgets
