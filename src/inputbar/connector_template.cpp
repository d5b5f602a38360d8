/*
 * Turns a connector into a picture on the clipboard by filling the ready-made Word group of its
 * style. copyToClipboard finds the group by name, has fillBox set both texts, fits the group's
 * width to them and copies it. Scripted texts themselves travel through the clipboard, so the
 * final copy has to come after both boxes are filled. The group is reused from one call to the
 * next, which is why text, formats and width are set anew each time.
 */
#include "inputbar/connector_template.h"

#include "inputbar/connector_drawing.h"
#include "inputbar/connector_groups.h"
#include "richtext/clipboard.h"
#include "richtext/numbers.h"
#include "richtext/units.h"

#include <cmath>

namespace velquin::inputbar {
namespace {

using richtext::Format;
using richtext::RichText;

constexpr double bandWidth = 30;
constexpr double lineHeight = 14;
constexpr double plainTextSize = 9;
constexpr double scriptedTextSize = 11;

void tighten(const word::Shape& box, const word::TextFrame& frame) {
    box.setHeight(lineHeight);
    frame.setMarginLeft(0);
    frame.setMarginRight(0);
}

void pasteScripted(const word::Range& range, RichText text) {
    // Only the script survives from the text's own formats; font name and weight are set by
    // fillBox after the paste.
    for (richtext::Character& character : text)
        character.format = {.script = character.format.script, .pointSize = scriptedTextSize};
    richtext::clipboard::putRichText(text);
    range.setText({});
    range.paste();
}

void fillBox(const word::Shape& box, const RichText& text, const Format& font,
             const TemplateMetrics& metrics) {
    const word::TextFrame frame = box.textFrame();
    if (metrics.tightBoxes)
        tighten(box, frame);
    if (text.hasScripts())
        pasteScripted(frame.textRange(), text);
    else
        frame.textRange().setText(text.plainText());

    // The formats come after the text, since a paste brings its own.
    const word::Range range = frame.textRange();
    const word::ParagraphFormat paragraph = range.paragraphFormat();
    paragraph.setAlignment(word::Alignment::Center);
    paragraph.setLineSpacingRule(word::LineSpacing::Exactly);
    paragraph.setLineSpacing(lineHeight);
    const word::Font shown = range.font();
    shown.setBold(font.bold);
    shown.setName(font.fontName);
    // A scripted text keeps the size and scripts it was pasted with.
    if (!text.hasScripts()) {
        // Plain text would inherit these from a scripted one before it.
        shown.setSize(plainTextSize);
        shown.setSuperscript(false);
        shown.setSubscript(false);
    }
}

double widthInPoints(const RichText& text, const Format& font) {
    return measureText(text.plainText(), font).width() / richtext::twipsPerPoint;
}

/// The narrowest group whose text box, without margins, holds the text on one line.
double leastGroupWidth(const RichText& text, Format font) {
    constexpr double scriptShare = 0.7;
    constexpr double slack = 2;
    const double size = text.hasScripts() ? scriptedTextSize : plainTextSize;
    double width = slack + connectorLetterSpacing * double(text.size());
    // Adds up the runs at the sizes the box will show, not the designer's: 9 points for plain
    // text, 11 for scripted text and 7.7 for its scripts.
    for (const richtext::Run& run : text.runs()) {
        font.pointSize = run.format.script == richtext::Script::Normal ? size : size * scriptShare;
        width += widthInPoints(RichText(run.text), font);
    }
    // The text box has 135 of the group's 153 parts, so a text that needs 90 points asks for a
    // group of 102.
    return width / connectorTextShare;
}

double groupWidthFor(const Connector& connector, const TemplateMetrics& metrics) {
    const auto& [upper, style, lower] = connector.condition;
    // The least widths are compared after the edition's width factor has been applied, so that
    // factor cannot make the group too narrow for its text.
    return std::max({connectorGroupWidth(widthInPoints(upper, connector.upperFont),
                                         widthInPoints(lower, connector.lowerFont), metrics),
                     leastGroupWidth(upper, connector.upperFont),
                     leastGroupWidth(lower, connector.lowerFont)});
}

} // namespace

double connectorGroupWidth(double upperWidth, double lowerWidth, const TemplateMetrics& metrics) {
    const auto padded = [&](double width, double band) {
        // The clamp catches both ends: an empty lower text gives band -1 and takes the first
        // allowance, and a text of 200 points gives band 6 and takes the last.
        const double last = double(metrics.allowances.size() - 1);
        return richtext::roundHalfEven(
            width + metrics.allowances[std::size_t(std::clamp(band, 0.0, last))]);
    };
    // On a band's bound, the upper text belongs to the wider band and the lower to the narrower.
    return metrics.widthFactor *
           std::max(padded(upperWidth, std::floor(upperWidth / bandWidth)),
                    padded(lowerWidth, std::ceil(lowerWidth / bandWidth) - 1));
}

ConnectorTemplate::ConnectorTemplate(office::WordSession& session)
    : OLE1(session, buildConnectorGroups) {}

void ConnectorTemplate::copyToClipboard(const Connector& connector,
                                        const TemplateMetrics& metrics) {
    OLE1.use([&](const word::Document& document) {
        const auto& [upper, style, lower] = connector.condition;
        const word::Shape group = document.shapes().item(connectorGroupName(style));
        const word::GroupShapes members = group.groupItems();
        fillBox(members.item(upperTextMember), upper, connector.upperFont, metrics);
        fillBox(members.item(lowerTextMember), lower, connector.lowerFont, metrics);
        group.setWidth(groupWidthFor(connector, metrics));
        // The copy below takes whatever is selected, so the group must be selected first.
        group.select();
        richtext::clipboard::refill([&] { document.activeWindow().selection().copy(); });
    });
}

} // namespace velquin::inputbar
