#pragma once

#include "materials/material_target.h"
#include "office/word_session.h"

namespace velquin::materials {

/// Drops into the user's Word document, on the caret's page.
class DocumentMaterialTarget final : public MaterialTarget {
public:
    explicit DocumentMaterialTarget(office::WordSession& session) : session_(session) {}

    void prepare() override;
    int zoom() override;
    QSizeF shownSize(const PictureFile& file) override;
    QString pickUpFailureText() const override { return {}; }

    bool isMinimized() override;
    void placeEntry(const QString& name, const widgets::Drop& drop) override;
    AfterDrop placePreview(const QByteArray& preview, const widgets::Drop& drop) override;
    void placeFile(const QString& path, const widgets::Drop& drop) override;

private:
    /// What `insert` leaves selected: the caret is put back unless it is the item.
    enum class Selected { Caret, Item };

    /// If the drop lands on a page, calls `insert(caret, at, corner)` with `at` where the item is
    /// to go in: at the caret, made an insertion point, or, while the caret is out of view, at what
    /// lies under the drop. Then puts the view back if the drop moved it, and the caret too unless
    /// `insert` returns that it has left the item selected.
    template <class Insert>
    void atDropPoint(const widgets::Drop& drop, Insert insert);

    office::WordSession& session_;
};

/// The size in twips that Word gives a picture file in this document. The picture is put in before
/// the selection and taken out again. Throws Failure.
QSizeF measurePicture(const word::Document& document, const QString& path);

} // namespace velquin::materials
