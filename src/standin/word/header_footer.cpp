/*
 * Places header and footer on the page and fills in their page numbers. Both are set in one column
 * of endless height, so neither breaks to a second page. bodyArea measures the same layouts to see
 * what they leave.
 */
#include "standin/word/header_footer.h"

#include "standin/word/field.h"

#include <ranges>

namespace velquin::standin {
namespace {

Layout layoutFrom(double top, const Fragment& text, const PageSetup& page) {
    const QRectF area = page.textArea();
    return {text, {area.left(), top, area.width(), Layout::endless}};
}

double footerTop(const Fragment& footer, const PageSetup& page) {
    // Set from 0, the footer's bottom is its height, so a taller footer starts higher and keeps
    // its distance from the page's edge.
    return page.size.height() - page.footerDistance - layoutFrom(0, footer, page).bottom();
}

} // namespace

Layout headerLayout(const Fragment& header, const PageSetup& page) {
    return layoutFrom(page.headerDistance, header, page);
}

Layout footerLayout(const Fragment& footer, const PageSetup& page) {
    return layoutFrom(footerTop(footer, page), footer, page);
}

QRectF bodyArea(const PageSetup& page, const Fragment& header, const Fragment& footer) {
    QRectF area = page.textArea();
    if (hasContent(header))
        area.setTop(std::max(area.top(), headerLayout(header, page).bottom()));
    if (hasContent(footer))
        area.setBottom(std::min(area.bottom(), footerTop(footer, page)));
    return area;
}

Fragment withPageNumbers(Fragment text, int page, int pages) {
    const QList<Field> fields = fieldsOf(text);
    // From last to first, so that a replacement moves no field still to come. A nested field goes
    // before the one around it, whose end then shifts; hence fieldFrom looks it up anew.
    for (const Field& listed : fields | std::views::reverse) {
        const Field field = fieldFrom(text, listed.begin);
        const QString kind = fieldKind(text, field);
        if (kind != "PAGE" && kind != "NUMPAGES")
            continue;
        const QString number = QString::number(kind == "PAGE" ? page : pages);
        text = text.first(field.begin) + toFragment(number, text[field.begin].format) +
               text.sliced(field.end + 1);
    }
    return text;
}

} // namespace velquin::standin
