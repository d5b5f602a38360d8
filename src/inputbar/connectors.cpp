/*
 * Renders a condition either as a drawn bitmap or through the Word template, and keeps the last
 * picture of each mode. The public ways of rendering combine the condition with the current
 * settings, record its style and emit rendered once the new state is in place, so that listeners
 * read the new values.
 */
#include "inputbar/connectors.h"

#include "inputbar/connector_drawing.h"
#include "richtext/clipboard.h"
#include "richtext/picture.h"

namespace velquin::inputbar {

Connectors::Connectors(office::WordSession& session)
    : folder_(session.folder()), template_(session) {}

QByteArray Connectors::renderConditionPicture(const InlineCondition& condition) {
    if (!settings.bConnectorAsPic)
        return drawBitmap(condition, documentDrawnMetrics);

    fillTemplate(condition, documentTemplateMetrics);
    const QByteArray metafile = richtext::clipboard::metafile();
    if (metafile.isEmpty())
        throw Failure("Word has not copied the connector as a picture.");
    // Stored only after the check, so a failed copy leaves the earlier designed picture in place.
    lastMetafile_ = metafile;
    emit rendered();
    return metafile;
}

const QByteArray& Connectors::designedPicture() const {
    // Switching the mode switches to the other remembered picture without rendering anything.
    return settings.bConnectorAsPic ? lastMetafile_ : lastBitmap_;
}

QByteArray Connectors::drawBitmap(const InlineCondition& condition, const DrawnMetrics& metrics) {
    lastBitmap_ = richtext::encodeBmp(drawConnector(dressed(condition), metrics));
    style_ = condition.style;
    emit rendered();
    return lastBitmap_;
}

void Connectors::copyFromTemplate(const InlineCondition& condition,
                                  const TemplateMetrics& metrics) {
    // The result stays on the clipboard alone; the designed picture does not change.
    fillTemplate(condition, metrics);
    emit rendered();
}

void Connectors::fillTemplate(const InlineCondition& condition, const TemplateMetrics& metrics) {
    template_.copyToClipboard(dressed(condition), metrics);
    // Reached only if the copy succeeded; otherwise the previous style stands.
    style_ = condition.style;
}

QString Connectors::saveForOffice(const QByteArray& picture) const {
    using store::Scratch;
    // The kind is judged from the picture's bytes, so it holds whatever mode is set now.
    return folder_.writeScratch(richtext::isMetafile(picture) ? Scratch::Metafile : Scratch::Bitmap,
                                picture);
}

Connector Connectors::dressed(const InlineCondition& condition) const {
    return {condition, settings.fonts[0], settings.fonts[1], settings.lineColor};
}

} // namespace velquin::inputbar
