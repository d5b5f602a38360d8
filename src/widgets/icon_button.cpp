#include "widgets/icon_button.h"

#include "widgets/look.h"

#include <QEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace velquin::widgets {
namespace {

constexpr int iconSide = 20;
constexpr QSize iconPadding(4, 4);
constexpr QSize captionPadding(8, 0);
constexpr double cornerRadius = 3;

} // namespace

tcButton::tcButton(const QString& name, const QIcon& icon, const QString& toolTip, QWidget* parent)
    : QToolButton(parent) {
    setObjectName(name);
    setIcon(icon);
    setIconSize({iconSide, iconSide});
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

tcButton::tcButton(const QString& name, const QString& caption, QWidget* parent)
    : tcButton(name, QIcon(), {}, parent) {
    setText(caption);
    setAutoRaise(false);
}

QSize tcButton::sizeHint() const {
    return text().isEmpty() ? iconSize() + iconPadding : QToolButton::sizeHint() + captionPadding;
}

bool tcButton::event(QEvent* event) {
    if (event->type() == QEvent::Enter)
        emit hoverIn();
    else if (event->type() == QEvent::Leave)
        emit hoverOut();
    return QToolButton::event(event);
}

void tcButton::initStyleOption(QStyleOptionToolButton* option) const {
    QToolButton::initStyleOption(option);
    if (text().isEmpty())
        option->toolButtonStyle = Qt::ToolButtonIconOnly;
    else if (icon().isNull())
        option->toolButtonStyle = Qt::ToolButtonTextOnly;
}

void tcButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const bool down = isDown() || isChecked();
    const bool lit = down || (isEnabled() && underMouse());
    if (lit || !autoRaise()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(down ? colors::blue : colors::border);
        painter.setBrush(lit ? colors::paleBlue : colors::paper);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius,
                                cornerRadius);
    }
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (option.toolButtonStyle == Qt::ToolButtonTextBesideIcon)
        option.rect.adjust(captionPadding.width() / 2, 0, 0, 0);
    painter.drawControl(QStyle::CE_ToolButtonLabel, option);
}

QString indexedName(const char* name, int index) {
    return QString("%1_%2").arg(name).arg(index);
}

} // namespace velquin::widgets
