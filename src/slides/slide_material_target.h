#pragma once

#include "materials/material_target.h"

#include <functional>

namespace velquin::office {
class WordSession;
}
namespace velquin::ppt {
class Shapes;
}

namespace velquin::slides {

class PowerPointSession;

/// Drops the material library's items onto the current slide.
class SlideMaterialTarget final : public materials::MaterialTarget {
public:
    SlideMaterialTarget(PowerPointSession& powerPoint, office::WordSession& word)
        : powerPoint_(powerPoint), word_(word) {}

    void prepare() override;
    int zoom() override;
    QSizeF shownSize(const materials::PictureFile& file) override;
    QString pickUpFailureText() const override;

    bool isMinimized() override;
    void placeEntry(const QString& name, const widgets::Drop& drop) override;
    materials::AfterDrop placePreview(const QByteArray& preview,
                                      const widgets::Drop& drop) override;
    void placeFile(const QString& path, const widgets::Drop& drop) override;

private:
    using Place = std::function<void(const ppt::Shapes& slide, QPointF corner)>;

    /// Calls `place`, unless the drop was beside PowerPoint's window or beside the slide.
    void atDropPoint(const widgets::Drop& drop, const Place& place);

    PowerPointSession& powerPoint_;
    office::WordSession& word_;
};

} // namespace velquin::slides
