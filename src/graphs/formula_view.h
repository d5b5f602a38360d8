#pragma once

#include "graphs/formula.h"

#include <QWidget>

namespace velquin::graphs {

/// Shows a name and a formula as a textbook sets it: variables in italics, fractions stacked.
class FormulaView : public QWidget {
public:
    using QWidget::QWidget;

    void setFormula(const QString& name, const Formula& formula);

    /// High enough for a fraction, whatever is shown.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    Formula formula_;
};

} // namespace velquin::graphs
