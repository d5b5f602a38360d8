#include "app/help_guide.h"

#include "richtext/notation.h"
#include "richtext/rtf.h"
#include "widgets/look.h"
#include "widgets/messages.h"

#include <QFileInfo>
#include <QUrl>

namespace velquin::app {
namespace {

using richtext::fromNotation;
using richtext::RichText;

RichText paragraph(const QString& line) {
    const richtext::Format body{.pointSize = 10.5};
    if (line.startsWith("# "))
        return fromNotation(line.mid(2), {.pointSize = 18, .bold = true});
    if (line.startsWith("## "))
        return fromNotation('\n' + line.mid(3),
                            {.pointSize = 14, .bold = true, .color = widgets::colors::blue});
    if (line.startsWith("- "))
        return fromNotation("● " + line.mid(2), body);
    return fromNotation(line, body);
}

} // namespace

RichText helpGuide() {
    RichText guide;
    for (const QFileInfo& section : QDir(":/help").entryInfoList(QDir::Files, QDir::Name)) {
        const QString source = QString::fromUtf8(store::readFile(section.filePath()));
        for (const QString& line : source.split('\n', Qt::SkipEmptyParts))
            guide += paragraph(line.trimmed() + '\n');
    }
    return guide;
}

void writeHelpIfMissing(const store::ProgramFolder& folder) {
    if (!QFileInfo::exists(folder.helpDocument()))
        store::writeFile(folder.helpDocument(), richtext::writeRtf(helpGuide()));
}

bool openHelp(const store::ProgramFolder& folder) {
    writeHelpIfMissing(folder);
    return widgets::openWithShell(QUrl::fromLocalFile(folder.helpDocument()));
}

void showHelp(const store::ProgramFolder& folder) {
    if (!openHelp(folder))
        widgets::showWarning("无法打开帮助文档，请手动打开：\n" + folder.helpDocument(), "提示");
}

} // namespace velquin::app
