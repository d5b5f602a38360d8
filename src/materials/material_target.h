#pragma once

#include "materials/picture_files.h"
#include "widgets/drop.h"

namespace velquin::materials {

/// What becomes of the ghost when an item has been dropped.
enum class AfterDrop { GhostGoes, GhostStays };

/// The page or slide on which the library's items are dropped. A drop beside it places nothing and
/// is no failure. Every member may throw Failure; that of a drop is passed over in silence.
class MaterialTarget {
public:
    virtual ~MaterialTarget() = default;

    /// Gets ready for an item, before its cell is selected.
    virtual void prepare() = 0;
    /// In percent.
    virtual int zoom() = 0;
    /// How large the file's picture is shown on its way, in twips.
    virtual QSizeF shownSize(const PictureFile& file) = 0;
    /// What the user is told when one of the three above fails, which then ends the pick-up. If it
    /// is empty, the pick-up goes on without that step.
    virtual QString pickUpFailureText() const = 0;

    /// Whether the application's window is.
    virtual bool isMinimized() = 0;
    /// Places the content of an AutoText entry of "user.dot".
    virtual void placeEntry(const QString& name, const widgets::Drop& drop) = 0;
    /// Places a whole picture file, for an item that has no entry.
    virtual AfterDrop placePreview(const QByteArray& preview, const widgets::Drop& drop) = 0;
    virtual void placeFile(const QString& path, const widgets::Drop& drop) = 0;
};

} // namespace velquin::materials
