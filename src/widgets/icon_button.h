#pragma once

#include <QToolButton>

namespace velquin::widgets {

/// The flat button of all tool bars. It takes no focus, so the caret stays where the user types.
class tcButton : public QToolButton {
    Q_OBJECT

public:
    /// `name` becomes the object name. A caption set with `setText` stands beside the icon.
    tcButton(const QString& name, const QIcon& icon, const QString& toolTip,
             QWidget* parent = nullptr);
    /// A button with a caption, and with a frame that shows it to be one.
    tcButton(const QString& name, const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override;

signals:
    void hoverIn();
    void hoverOut();

protected:
    bool event(QEvent* event) override;
    void initStyleOption(QStyleOptionToolButton* option) const override;
    void paintEvent(QPaintEvent* event) override;
};

/// The object name of one of a row of controls: "cmdTool_3" for the `cmdTool` of index 3.
QString indexedName(const char* name, int index);

} // namespace velquin::widgets
