/*
 * Puts a layout into a titled group box, which then owns the layout and its widgets.
 */
#include "inputbar/page_parts.h"

#include "widgets/look.h"

#include <QGroupBox>
#include <QLayout>

namespace velquin::inputbar {

QWidget* framed(const QString& caption, QLayout* content) {
    constexpr int margin = 6;
    auto* frame = new QGroupBox(caption);
    // The selector names the title alone, so the colour does not spread to the contents.
    frame->setStyleSheet(
        QString("QGroupBox::title { color: %1; }").arg(widgets::colors::blue.name()));
    content->setContentsMargins(margin, margin, margin, margin);
    frame->setLayout(content);
    return frame;
}

} // namespace velquin::inputbar
