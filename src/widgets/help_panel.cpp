#include "widgets/help_panel.h"

#include "richtext/picture.h"
#include "widgets/icon.h"
#include "widgets/icon_button.h"
#include "widgets/look.h"

#include <QStyle>

namespace velquin::widgets {
namespace {

constexpr int bulbSide = 14; ///< No higher than a line of text.
constexpr int pictureSide = 18;

QString htmlOf(const QList<QIcon>& pictures, int side) {
    QString html;
    for (const QIcon& picture : pictures) {
        const QByteArray png = richtext::encodePng(picture.pixmap(side).toImage());
        html += QString(" <img src='data:image/png;base64,%1' width='%2' height='%2' "
                        "style='vertical-align: middle'>")
                    .arg(QString(png.toBase64()), QString::number(side));
    }
    return html;
}

QIcon lightBulb() {
    return makeIcon({shape("M9 17 V15 A7 7 0 1 1 15 15 V17 Z", colors::paleAmber, colors::amber),
                     line("M9.5 20 H14.5 M11 22.5 H13")});
}

QString htmlOf(const QString& title, const QList<Tip>& tips) {
    QString html = "<table cellspacing='0'>";
    if (!title.isEmpty())
        html += "<tr><th colspan='2'>" + htmlOf({lightBulb()}, bulbSide) + title.toHtmlEscaped() +
                "</th></tr>";
    for (const Tip& tip : tips)
        html += QString("<tr><td style='color: %1; white-space: nowrap'>%2</td><td>%3</td></tr>")
                    .arg(colors::red.darker(120).name(), tip.heading.toHtmlEscaped(),
                         tip.text.toHtmlEscaped().replace('\n', "<br>") +
                             htmlOf(tip.pictures, pictureSide));
    return html + "</table>";
}

} // namespace

HelpPanel::HelpPanel(const QString& name, const QString& title, const QList<Tip>& tips,
                     tcButton& button, QWidget& parent)
    : QLabel(htmlOf(title, tips), &parent) {
    setObjectName(name);
    setWordWrap(true);
    setMargin(4);
    setFrameShape(StyledPanel);
    setColors(*this, colors::paleGreen);
    // Where it covers the button, the mouse must not count as having left that.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    connect(&button, &tcButton::hoverIn, this, &HelpPanel::showOverParent);
    connect(&button, &tcButton::hoverOut, this, &HelpPanel::hide);
}

void HelpPanel::showOverParent() {
    const QRect room = parentWidget()->rect();
    const int width = std::min(room.width(), maximumWidth());
    const int height = fillsParent_ ? room.height() : heightForWidth(width);
    const QSize size = QSize(width, height).boundedTo(room.size());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, room));
    raise();
    show();
}

} // namespace velquin::widgets
