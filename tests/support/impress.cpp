/*
 * Has LibreOffice turn a presentation into flat XML, gathers the texts and pictures of its shapes
 * in one pass, and compares them from left to right with what a test expects. slideBecomes()
 * repeats the whole conversion until both agree or the wait runs out.
 */
#include "support/impress.h"

#include "richtext/failure.h"
#include "support/desktop.h"
#include "support/libre_office.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include <map>

namespace velquin::test {
namespace {

/// The text of the shape at whose start the reader stands. `scripts` has "^" or "_" by style.
QString contentOfShape(QXmlStreamReader& xml, const QMap<QString, QChar>& scripts) {
    // Reads up to the end tag of the shape, so the caller's loop goes on behind it and does not
    // list nested frames again. Only text inside spans is gathered.
    QString content;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"image") {
            // Replaces what was gathered so far, and the skip passes over any text inside the
            // image element.
            content = "▣";
            xml.skipCurrentElement();
        } else if (xml.name() == u"span") {
            const QChar sign = scripts.value(xml.attributes().value("text:style-name").toString());
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // With "T2" mapped to '_', a span "2" of that style becomes "_{2}"; an unmapped style
            // gives a null sign and plain text.
            content += sign.isNull() ? text : sign + ('{' + text + '}');
        } else {
            content += contentOfShape(xml, scripts);
        }
    }
    return content;
}

QStringList readWithImpress(const QString& path) {
    QByteArray flat;
    if (!QFile::exists(path) || !attempt([&] { flat = convertWithLibreOffice(path, "fodp"); }))
        return {};

    QMap<QString, QChar> scripts;
    QString style;
    // Shapes with the same left edge keep their order in the document.
    std::multimap<double, QString> byLeft;
    for (QXmlStreamReader xml(flat); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView rise = attributes.value("style:text-position");
        // Placeholders of the master and the notes page are not content of the slide.
        if (xml.name() == u"master-styles" || xml.name() == u"notes") {
            xml.skipCurrentElement();
        } else if (xml.name() == u"style") {
            // The text position stands in a child of the style element, so the name is kept until
            // that child is read.
            style = attributes.value("style:name").toString();
        } else if (!rise.isEmpty() && !rise.startsWith(u"0%")) {
            // "-33% 58%" and "sub 58%" give '_', "33% 58%" and "super 58%" give '^'; "0% 100%" is
            // no script and never gets here.
            scripts[style] = rise.startsWith('-') || rise.startsWith(u"sub") ? u'_' : u'^';
        } else if (xml.name() == u"frame" || xml.name() == u"custom-shape") {
            const double left = attributes.value("svg:x").toString().remove("cm").toDouble();
            if (const QString content = contentOfShape(xml, scripts); !content.isEmpty())
                byLeft.emplace(left, content);
        }
    }
    QStringList contents;
    for (const auto& [left, content] : byLeft)
        contents.append(content);
    return contents;
}

} // namespace

testing::AssertionResult slideBecomes(const QString& path, const QStringList& expected) {
    QStringList found;
    if (eventually([&] { return (found = readWithImpress(path)) == expected; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << found.join(" | ").toStdString();
}

} // namespace velquin::test
