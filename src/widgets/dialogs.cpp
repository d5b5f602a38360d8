#include "widgets/dialogs.h"

#include "widgets/icon.h"
#include "widgets/shell.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QtMath>

#include <algorithm>

namespace velquin::widgets {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QStyle::StandardPixmap standardPixmapOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case MessageIcon::Warning:
    case MessageIcon::None: break;
    }
    return QStyle::SP_MessageBoxWarning;
}

Drawing drawingOf(MessageIcon icon) {
    using namespace colors;
    switch (icon) {
    case MessageIcon::Information:
        return {solid("O12 12 10.5", blue), line("M12 10.5 V17.5", paper, 2.4),
                solid("O12 6.8 1.5", paper)};
    case MessageIcon::Question:
        return {solid("O12 12 10.5", blue),
                line("M8.8 9.3 A3.2 3.2 0 1 1 13.6 12 Q12 12.8 12 14.4", paper, 2.2),
                solid("O12 17.8 1.4", paper)};
    case MessageIcon::Warning:
    case MessageIcon::None: break;
    }
    return {shape("M12 2.5 L22.5 21 H1.5 Z", amber, ink), line("M12 8.5 V15", ink, 2.2),
            solid("O12 18 1.3", ink)};
}

/// Our windows stay on top, and would otherwise cover the dialog that blocks them. The system's own
/// dialogs, for files and colours, ignore the flag: they need an owner to stay above.
int execOnTop(QDialog& dialog) {
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Qt would take it for the last window when only tool windows are open.
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    return dialog.exec();
}

/// A short text makes a box too narrow for its title, which the title bar then cuts off.
void fitTitle(QMessageBox& box) {
    constexpr int titleBarControls = 150; // The icon and the buttons of a title bar.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + titleBarControls;
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
    }
}

/// For a family or style that it does not list, the font dialog would offer the first that it does.
QFont asInstalled(QFont font) {
    const QFontInfo installed(font);
    font.setFamilies({installed.family()});
    font.setStyleName(installed.styleName());
    return font;
}

QIcon swatch(const QColor& color) {
    return makeIcon({shape("R3 3 18 18", color)});
}

/// Whether each filter's name, such as "文档(*.doc;*.rtf)" in "文档(*.doc;*.rtf) (*.doc *.rtf)",
/// ends in its patterns already, which the dialog would show a second time.
bool namesShowPatterns(const QString& filters) {
    return std::ranges::all_of(filters.split(";;"), [](const QString& filter) {
        return filter.left(filter.lastIndexOf('(')).trimmed().endsWith(')');
    });
}

/// The dialog has no option for this. The size has its last list, and its only box for a number.
void lockSize(const QFontDialog& dialog) {
    if (const auto lists = dialog.findChildren<QListView*>(Qt::FindDirectChildrenOnly);
        !lists.isEmpty())
        lists.last()->setEnabled(false);
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
        box->setEnabled(!box->validator());
}

class DesktopDialogs final : public Dialogs {
public:
    Answer show(const Message& message) override {
        QMessageBox box(boxIcon(message.icon), message.title, message.text);
        box.setTextFormat(Qt::PlainText);
        if (message.icon != MessageIcon::None)
            box.setIconPixmap(messagePixmap(message.icon, box.devicePixelRatio()));
        fitTitle(box);
        if (!message.defaultAnswer) {
            box.addButton("确定", QMessageBox::AcceptRole);
            execOnTop(box);
            return Answer::Yes;
        }
        QPushButton* yes = box.addButton("是(&Y)", QMessageBox::YesRole);
        QPushButton* no = box.addButton("否(&N)", QMessageBox::NoRole);
        box.setDefaultButton(message.defaultAnswer == Answer::Yes ? yes : no);
        execOnTop(box);
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }

    std::optional<QString> chooseFile(const FileRequest& request) override {
        // Given no caption, the system's dialog would have none at all.
        const QString title = request.title.isEmpty() ? "打开" : request.title;
        QFileDialog dialog(QApplication::activeWindow(), title, request.folder, request.filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::HideNameFilterDetails, namesShowPatterns(request.filter));
        if (execOnTop(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.selectedFiles().value(0);
    }

    std::optional<ColoredFont> chooseFont(const ColoredFont& initial) override {
        QFontDialog dialog;
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        dialog.setCurrentFont(asInstalled(initial.font));
        lockSize(dialog);
        const QString offeredFamily = dialog.currentFont().family();
        QColor color = initial.color;
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
            QPushButton* button = buttons->addButton("颜色…", QDialogButtonBox::ResetRole);
            button->setIcon(swatch(color));
            QObject::connect(button, &QPushButton::clicked, [this, button, &color] {
                color = chooseColor(color).value_or(color);
                button->setIcon(swatch(color));
            });
        }
        if (execOnTop(dialog) != QDialog::Accepted)
            return std::nullopt;
        QFont font = dialog.selectedFont();
        font.setStyleName({});
        if (font.family() == offeredFamily)
            font.setFamilies(initial.font.families());
        return ColoredFont{font, color};
    }

    std::optional<QColor> chooseColor(const QColor& initial) override {
        QColorDialog dialog(initial, QApplication::activeWindow());
        if (execOnTop(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.selectedColor();
    }

    bool open(const QUrl& address) override { return startProgramFor(address); }
};

Dialogs* replacedDialogs = nullptr;

} // namespace

QPixmap messagePixmap(MessageIcon icon, qreal pixelRatio) {
    const QStyle* style = QApplication::style();
    const int side = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    const QIcon desktops = style->standardIcon(standardPixmapOf(icon));
    const bool sharp =
        desktops.actualSize(QSize(side, side) * pixelRatio).width() >= qCeil(side * pixelRatio);
    return (sharp ? desktops : makeIcon(drawingOf(icon))).pixmap(QSize(side, side), pixelRatio);
}

Dialogs& dialogs() {
    static DesktopDialogs desktop;
    return replacedDialogs ? *replacedDialogs : desktop;
}

void replaceDialogs(Dialogs* replacement) {
    replacedDialogs = replacement;
}

} // namespace velquin::widgets
