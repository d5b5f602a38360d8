#pragma once

#include "materials/material_target.h"
#include "store/materials.h"
#include "widgets/drag_ghost.h"

#include <variant>

namespace velquin::materials {

class ItemEntries;

/// Carries an item or a picture file from the library to its target, by two clicks or by a drag.
/// Positions are global.
class PickUp : public QObject {
public:
    struct Options {
        bool autoHide = true;  ///< The library hides while something is carried.
        bool dragMode = false; ///< The button is held all the way.
    };

    PickUp(QWidget& library, MaterialTarget& target, const ItemEntries& entries);

    Options options;

    /// False if nothing can be picked up, which the user has then been told.
    bool prepare();
    void takeItem(const store::Material& item, QPoint position);
    void takeFile(const QString& path, QPoint position);
    /// The left button is still held.
    void moveTo(QPoint position);
    /// The left button is let go.
    void release(QPoint position);
    /// Ends what is under way, without a drop.
    void putBack();

    bool isCarrying() const { return frmInPic.isVisible(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Step>
    bool tryStep(Step step);
    QSize largestGhost() const;
    void carry(const QImage& picture, QSizeF twips, QPoint position);
    void insertPic(const widgets::Drop& drop);
    AfterDrop place(const widgets::Drop& drop);

    QWidget& library_;
    MaterialTarget& target_;
    const ItemEntries& entries_;
    std::optional<widgets::GhostDrag> drag_;
    widgets::PictureGhost frmInPic;                  ///< Shows what is carried.
    std::variant<store::Material, QString> carried_; ///< An item, or a file's path.
};

} // namespace velquin::materials
