#pragma once

#include "standin/word/layout.h"

#include <QMarginsF>

namespace velquin::standin {

/// In points. The default is A4 as a Chinese Word has it.
struct PageSetup {
    QSizeF size{595.3, 841.9};
    QMarginsF margins{90, 72, 90, 72};
    double headerDistance = 42.55;
    double footerDistance = 49.6;
    Layout::Columns columns{1, 21.25};
    bool hasHeaderRule = true; ///< The line under the header, which comes from its style.
    word::SectionStart start = word::SectionStart::NewPage; ///< Only remembered.
    int linesPerPage = 44; ///< Only remembered: lines keep to no grid here.

    bool isLandscape() const { return size.width() > size.height(); }
    QRectF textArea() const { return QRectF({}, size).marginsRemoved(margins); }
    double columnWidth() const { return columns.widthIn(textArea()); }
    bool leavesRoom() const { return textArea().isValid() && columnWidth() > 0; }
};

} // namespace velquin::standin
