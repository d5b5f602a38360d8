/*
 * Builds the bytes of a PPTX package in memory: XML parts, a relationship part beside each, PNG
 * images and a table of content types, zipped at the end. writePptx adds the fixed master, layout
 * and theme, then the slides with their notes, and last the presentation part that lists the
 * slides. A part names another only by an id from its own Relations object, so its ids must be
 * taken before Package::addPart, which writes the relations out at once. Package::finish has to
 * come last, because the content types are gathered while parts are added.
 */
#include "standin/powerpoint/pptx_output.h"

#include "richtext/picture.h"
#include "standin/powerpoint/pptx_shapes.h"
#include "standin/powerpoint/zip.h"

#include <QUrl>

namespace velquin::standin {
namespace {

// Must stand before relationTypes, which is built from it: objects of one source file are
// initialized in the order of their definition.
const QString schemas = "http://schemas.openxmlformats.org/";
const QString relationTypes = schemas + "officeDocument/2006/relationships";
constexpr char layoutPath[] = "ppt/slideLayouts/slideLayout1.xml";
constexpr char masterPath[] = "ppt/slideMasters/slideMaster1.xml";
constexpr char themePath[] = "ppt/theme/theme1.xml";

/// What one part of the package refers to.
class Relations {
public:
    /// Returns the name by which the part knows another.
    QString add(const QString& type, const QString& path) {
        // The leading slash makes the target absolute within the package, so one path serves
        // whatever folder the referring part lies in.
        return append(type, QString(R"(Target="/%1")").arg(path));
    }
    QString addOutside(const QString& type, const QString& file) {
        // Percent encoding leaves an "&" in the path as it is, so the URL must still be escaped
        // for the XML attribute.
        const QString url = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
        return append(type, R"(TargetMode="External" Target=")" + url.toHtmlEscaped() + '"');
    }
    QString xml() const {
        return QString(R"(<Relationships xmlns="%1package/2006/relationships">%2</Relationships>)")
            .arg(schemas, entries_.join(""));
    }

private:
    QString append(const QString& type, const QString& target) {
        // Entries are only ever appended, so ids are unique within a part: the first is rId1, the
        // third rId3. Another part starts again at rId1.
        const QString id = QString("rId%1").arg(entries_.size() + 1);
        // One arg() call replaces all four in a single pass. Chained calls would take the "%20" of
        // an encoded file URL for another placeholder.
        entries_ << QString(R"(<Relationship Id="%1" Type="%2/%3" %4/>)")
                        .arg(id, relationTypes, type, target);
        return id;
    }

    QStringList entries_;
};

// Collects the files of the package in the order in which they are added. Nothing is compared or
// replaced, so each path must be added once.
class Package {
public:
    /// `type` is the end of the part's content type, and `root` its outermost element.
    void addPart(const QString& path, const QString& type, const QString& root, const QString& body,
                 const Relations& relations) {
        // Each XML part needs its own entry here, since the defaults in finish() cover only the
        // extensions png and rels.
        types_ += QString(R"(<Override PartName="/%1" )"
                          R"(ContentType="application/vnd.openxmlformats-officedocument.%2+xml"/>)")
                      .arg(path, type);
        addXml(path, QString(R"(<%1 xmlns:a="%2drawingml/2006/main" )"
                             R"(xmlns:p="%2presentationml/2006/main" xmlns:r="%3">%4</%1>)")
                         .arg(root, schemas, relationTypes, body));
        // The relations of "ppt/slides/slide1.xml" go to "ppt/slides/_rels/slide1.xml.rels", where
        // the format looks for them. The part is written even if there are none, as for the theme.
        addXml(path.section('/', 0, -2) + "/_rels/" + path.section('/', -1) + ".rels",
               relations.xml());
    }

    /// Returns its path.
    QString addPng(const QByteArray& png) {
        // Counts all entries, not just images, so the numbers have gaps but never repeat. Master,
        // layout and theme with their relations make six entries: a first picture on a first slide
        // without notes becomes image6.png.
        const QString path = QString("ppt/media/image%1.png").arg(entries_.size());
        entries_.append({path.toUtf8(), png});
        return path;
    }

    // Takes the relations of the package itself, which lead a reader to the main part. To be
    // called once, as it appends two more entries.
    QByteArray finish(const Relations& relations) {
        addXml("_rels/.rels", relations.xml());
        addXml("[Content_Types].xml",
               QString(
                   R"(<Types xmlns="%1package/2006/content-types">)"
                   R"(<Default Extension="png" ContentType="image/png"/><Default Extension="rels" )"
                   R"(ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
                   "%2</Types>")
                   .arg(schemas, types_));
        return writeZip(entries_);
    }

private:
    void addXml(const QString& path, const QString& xml) {
        entries_.append(
            {path.toUtf8(), R"(<?xml version="1.0" encoding="UTF-8"?>)" + xml.toUtf8()});
    }

    QList<ZipEntry> entries_;
    QString types_;
};

// The outermost group takes id 1, and the shape of notesXml() follows with 2.
QString pageXml(const QString& shapes = {}) {
    return R"(<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/>)"
           "</p:nvGrpSpPr><p:grpSpPr/>" +
           shapes + "</p:spTree></p:cSld>";
}

/// The least that a theme must hold. No shape refers to it.
QString themeXml() {
    QString colors;
    for (const QString& name :
         QString("dk1 lt1 dk2 lt2 accent1 accent2 accent3 accent4 accent5 accent6 hlink folHlink")
             .split(' '))
        colors += QString(R"(<a:%1><a:srgbClr val="%2"/></a:%1>)")
                      .arg(name, name.startsWith("lt") ? "FFFFFF" : "000000");
    const QString fonts =
        R"(<a:latin typeface="Arial"/><a:ea typeface="宋体"/><a:cs typeface=""/>)";
    // The schema wants at least three entries in each style list, hence the repeats. One font set
    // serves headings and body, and one fill list serves shapes and backgrounds.
    return QString(R"(<a:themeElements><a:clrScheme name="Plain">%1</a:clrScheme>)"
                   R"(<a:fontScheme name="Plain"><a:majorFont>%2</a:majorFont>)"
                   R"(<a:minorFont>%2</a:minorFont></a:fontScheme><a:fmtScheme name="Plain">)"
                   "<a:fillStyleLst>%3</a:fillStyleLst><a:lnStyleLst>%4</a:lnStyleLst>"
                   "<a:effectStyleLst>%5</a:effectStyleLst><a:bgFillStyleLst>%3</a:bgFillStyleLst>"
                   "</a:fmtScheme></a:themeElements>")
        .arg(colors, fonts, QString("<a:noFill/>").repeated(3), QString("<a:ln/>").repeated(3),
             QString("<a:effectStyle><a:effectLst/></a:effectStyle>").repeated(3));
}

// Master and layout refer to each other. That works in any order of writing, because a relation
// needs only the path, but the layout's id must be taken before the master is written.
void addMaster(Package& package) {
    Relations ofMaster, ofLayout;
    ofMaster.add("theme", themePath);
    ofLayout.add("slideMaster", masterPath);
    // Ids of masters and layouts share one range that starts at 2147483648. writePptx gives that
    // number to the master, so the layout takes the next.
    const QString master =
        QString(R"(<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" )"
                R"(accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" )"
                R"(accent6="accent6" hlink="hlink" folHlink="folHlink"/><p:sldLayoutIdLst>)"
                R"(<p:sldLayoutId id="2147483649" r:id="%1"/></p:sldLayoutIdLst>)")
            .arg(ofMaster.add("slideLayout", layoutPath));
    package.addPart(masterPath, "presentationml.slideMaster", "p:sldMaster", pageXml() + master,
                    ofMaster);
    package.addPart(layoutPath, "presentationml.slideLayout", "p:sldLayout", pageXml(), ofLayout);
    package.addPart(themePath, "theme", "a:theme", themeXml(), {});
}

/// Returns its path.
QString addSlide(Package& package, const SlideContent& slide, int number) {
    const QString path = QString("ppt/slides/slide%1.xml").arg(number);
    Relations relations;
    relations.add("slideLayout", layoutPath);
    // Notes of a single character, such as a lone paragraph mark, get no page. Otherwise slide and
    // page refer to each other.
    if (slide.notes.size() > 1) {
        const QString notesPath = QString("ppt/notesSlides/notesSlide%1.xml").arg(number);
        Relations ofNotes;
        ofNotes.add("slide", path);
        relations.add("notesSlide", notesPath);
        package.addPart(notesPath, "presentationml.notesSlide", "p:notes",
                        pageXml(notesXml(slide.notes)), ofNotes);
    }
    // Runs once for each picture, also inside groups, while the XML is being built. It adds to
    // `relations`, so the slide can be written only afterwards.
    const QString shapes = shapesXml(slide.shapes, [&](const ShapePicture& picture) {
        const QString image = package.addPng(richtext::encodePng(picture.image()));
        // On a slide without notes the layout is rId1, so a first picture embeds rId2 and, if it
        // is linked to a file, also names that file as rId3.
        QString source = QString(R"(r:embed="%1")").arg(relations.add("image", image));
        if (!picture.linkedFile.isEmpty())
            source +=
                QString(R"( r:link="%1")").arg(relations.addOutside("image", picture.linkedFile));
        return source;
    });
    package.addPart(path, "presentationml.slide", "p:sld", pageXml(shapes), relations);
    return path;
}

} // namespace

QByteArray writePptx(const PresentationContent& presentation) {
    // The format allows no slide id below 256.
    constexpr int firstSlideId = 256;
    constexpr char path[] = "ppt/presentation.xml";
    Package package;
    addMaster(package);
    Relations relations;
    const QString master = relations.add("slideMaster", masterPath);
    QString slides;
    for (int index = 0; const SlideContent& slide : presentation.slides) {
        // The master holds rId1, so the first slide is listed with id 256 and rId2, and stored as
        // slide1.xml.
        slides += QString(R"(<p:sldId id="%1" r:id="%2"/>)")
                      .arg(firstSlideId + index)
                      .arg(relations.add("slide", addSlide(package, slide, index + 1)));
        ++index;
    }
    // The notes page is the slide turned upright: a slide of 720 by 540 points gives a page of 540
    // by 720.
    const QString body =
        QString(
            R"(<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="%1"/></p:sldMasterIdLst>)"
            R"(<p:sldIdLst>%2</p:sldIdLst><p:sldSz cx="%3" cy="%4"/><p:notesSz cx="%4" cy="%3"/>)")
            .arg(master, slides, emu(presentation.slideSize.width()),
                 emu(presentation.slideSize.height()));
    package.addPart(path, "presentationml.presentation.main", "p:presentation", body, relations);

    Relations ofPackage;
    ofPackage.add("officeDocument", path);
    return package.finish(ofPackage);
}

} // namespace velquin::standin
