#include "widgets/look.h"

#include "widgets/common_icons.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>

namespace velquin::widgets {
namespace {

/// Fusion with two mends for scaled screens.
///
/// Fusion draws the frame of a panel as a pen line one pixel wide. At 125, 150 or 175 % that line
/// lies partly under the panel's inside (an edit box's viewport), which paints over it, so that
/// boxes lose sides depending on where they stand. Whole pixels along the edges border exactly on
/// the inside at any scale.
class Look : public QProxyStyle {
public:
    Look() : QProxyStyle("Fusion") {}

    // Without a desktop theme, Qt gives the buttons of its dialogs 16-pixel pictures, which are
    // blurred above 100 %; the desktop's own dialogs show none either.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_Frame || (widget && widget->inherits("QComboBoxPrivateContainer")))
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion's own colour for a panel's frame.
        const QColor line = option->palette.window().color().darker(140).lighter(108);
        const QRect& place = option->rect;
        painter->fillRect(place.x(), place.y(), place.width(), 1, line);
        painter->fillRect(place.x(), place.bottom(), place.width(), 1, line);
        painter->fillRect(place.x(), place.y(), 1, place.height(), line);
        painter->fillRect(place.right(), place.y(), 1, place.height(), line);
    }
};

QPalette lightPalette() {
    QPalette palette(colors::window, colors::window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colors::ink);
        palette.setColor(QPalette::Disabled, role, colors::border.darker(120));
    }
    palette.setColor(QPalette::Base, colors::paper);
    palette.setColor(QPalette::Disabled, QPalette::Base, colors::window);
    palette.setColor(QPalette::AlternateBase, colors::window);
    palette.setColor(QPalette::PlaceholderText, colors::muted);
    palette.setColor(QPalette::Mid, colors::border);
    palette.setColor(QPalette::Highlight, colors::blue);
    palette.setColor(QPalette::HighlightedText, colors::paper);
    palette.setColor(QPalette::Link, colors::blue);
    palette.setColor(QPalette::ToolTipBase, colors::paper);
    palette.setColor(QPalette::ToolTipText, colors::ink);
    return palette;
}

QFont interfaceFont() {
    QFont font({"Microsoft YaHei UI", "Microsoft YaHei", "Noto Sans CJK SC", "WenQuanYi Zen Hei"});
    font.setPointSize(9);
    return font;
}

} // namespace

void applyLook() {
    QApplication::setStyle(new Look);
    QApplication::setPalette(lightPalette());
    QToolTip::setPalette(lightPalette());
    QApplication::setFont(interfaceFont());
    QApplication::setWindowIcon(commonIcon(CommonIcon::Program));

    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(":/translations/qtbase_zh_CN.qm"))
        QCoreApplication::installTranslator(translator);
}

void setColors(QWidget& widget, const QColor& background, const QColor& text) {
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, background);
    for (const auto role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace velquin::widgets
