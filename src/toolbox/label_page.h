#pragma once

#include "toolbox/character_sets.h"
#include "widgets/label_placement.h"

class QGridLayout;

namespace velquin::toolbox {

/// The page "极速标注": the palette, the dynamic labels, and the expression and coordinate labels.
class LabelPage : public QWidget {
    Q_OBJECT

public:
    /// The tips name `place` as where labels are placed.
    LabelPage(widgets::DropTarget& target, PaletteVariant variant, const QString& place,
              QWidget* cmdhelp, QWidget& window);

signals:
    /// The user has been told of a failure.
    void failed();

private:
    QLayout* makeDynamicLabels();
    void addTypedLabel(QGridLayout& grid, int index, const QString& caption, const QString& sample,
                       const QString& place);

    widgets::LabelPlacement frmInTxt; ///< The label on its way.
};

} // namespace velquin::toolbox
