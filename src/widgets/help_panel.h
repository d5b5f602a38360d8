#pragma once

#include <QIcon>
#include <QLabel>

namespace velquin::widgets {

class tcButton;

struct Tip {
    QString heading; ///< May be empty.
    QString text;
    QList<QIcon> pictures; ///< Of the buttons that the text speaks of; they follow it.
};

/// A panel of tips that lies over its parent while the mouse is on a help button. It is as wide as
/// the parent, or its maximum width, allows, and as high as its texts need.
class HelpPanel : public QLabel {
public:
    /// `name` becomes the object name. The parent must not put the panel into a layout.
    HelpPanel(const QString& name, const QString& title, const QList<Tip>& tips, tcButton& button,
              QWidget& parent);

    /// Makes it as high as the parent, however few its texts.
    void fillParent() { fillsParent_ = true; }

private:
    void showOverParent();

    bool fillsParent_ = false;
};

} // namespace velquin::widgets
