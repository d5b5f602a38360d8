#pragma once

#include "inputbar/connector_template.h"

#include <QObject>

namespace velquin::inputbar {

/// What the connector designer sets. It lasts for one run of the program.
struct ConnectorSettings {
    bool bApplyConnector = false; ///< An "=" in the line stands for the designed connector.
    bool bConnectorAsPic = false; ///< Pictures come from the template; otherwise they are drawn.
    /// The font name, size, weight and colour of the upper and of the lower text.
    std::array<richtext::Format, 2> fonts{
        {{.pointSize = 9, .color = Qt::black}, {.pointSize = 9, .color = Qt::black}}};
    QColor lineColor = Qt::black;
};

/// Renders reaction conditions, for the designer's preview and for the line's output alike, and
/// remembers the last picture of each mode for the designed "=". Rendering throws Failure.
class Connectors : public QObject {
    Q_OBJECT

public:
    explicit Connectors(office::WordSession& session);

    ConnectorSettings settings;

    /// A picture file, made in the mode that is set; from now on it is the designed connector.
    QByteArray renderConditionPicture(const InlineCondition& condition);
    /// The style of the connector that was rendered last.
    ConnectorStyle style() const { return style_; }
    /// The picture last rendered in the mode that is set; empty if there was none.
    const QByteArray& designedPicture() const;
    /// Whether an "=" stands for that picture.
    bool appliesDesigned() const {
        return settings.bApplyConnector && !designedPicture().isEmpty();
    }

    // The two ways of rendering, for an edition that has measures of its own.
    QByteArray drawBitmap(const InlineCondition& condition, const DrawnMetrics& metrics);
    void copyFromTemplate(const InlineCondition& condition, const TemplateMetrics& metrics);

    /// Writes a metafile or a bitmap to the scratch file of its kind, and gives the path.
    QString saveForOffice(const QByteArray& picture) const;
    /// Closes the template's document. To be called before the session ends.
    void close() { template_.close(); }

signals:
    void rendered();

private:
    /// Leaves the connector on the clipboard, and tells nobody yet.
    void fillTemplate(const InlineCondition& condition, const TemplateMetrics& metrics);
    Connector dressed(const InlineCondition& condition) const;

    const store::ProgramFolder& folder_;
    ConnectorTemplate template_;
    ConnectorStyle style_ = ConnectorStyle::Line;
    QByteArray lastBitmap_;
    QByteArray lastMetafile_;
};

} // namespace velquin::inputbar
