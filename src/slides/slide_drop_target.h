/*
 * Declares the drop target for slides, which holds only references, so the PowerPoint session and
 * the program folder must both outlive it.
 */
#pragma once

#include "widgets/drop_target.h"

namespace velquin::store {
class ProgramFolder;
}

namespace velquin::slides {

class PowerPointSession;

/// Drops term pictures and labels onto the current slide.
class SlideDropTarget final : public widgets::DropTarget {
public:
    SlideDropTarget(PowerPointSession& powerPoint, const store::ProgramFolder& folder)
        : powerPoint_(powerPoint), folder_(folder) {}

    int zoom() override;
    void placeTermPicture(const QByteArray& picture, const widgets::Drop& drop) override;
    widgets::DragFailureTexts failureTexts(widgets::PictureSource source) const override;
    // Returns nothing if the active presentation cannot be had.
    std::optional<widgets::LabelLook> prepareForLabel(widgets::LabelKind kind) override;
    void placeLabel(const widgets::Label& label, const widgets::Drop& drop) override;

private:
    PowerPointSession& powerPoint_;
    // Takes the scratch file of a term picture, since pictures are added to the slide by path.
    const store::ProgramFolder& folder_;
};

} // namespace velquin::slides
