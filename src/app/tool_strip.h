#pragma once

#include "app/tools.h"

#include <QWidget>

class QAbstractButton;

namespace velquin::app {

/// The bar's row of tool buttons.
class ToolStrip : public QWidget {
    Q_OBJECT

public:
    explicit ToolStrip(const ToolTable& tools, QWidget* parent = nullptr);

    QAbstractButton* cmdTool(Tool tool) const { return buttons_.at(tool); }
    /// Hides one button and shows the other in its place.
    void replace(Tool hidden, Tool shown);

signals:
    void hoverIn(const QString& hint);
    void hoverOut();

private:
    std::map<Tool, QAbstractButton*> buttons_;
};

} // namespace velquin::app
