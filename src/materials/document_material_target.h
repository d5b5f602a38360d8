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

    /// Calls `insert(caret, at, position)` with the insertion point of the drop, if that is over
    /// Word.
    template <class Insert>
    void atDropPoint(const widgets::Drop& drop, Insert insert);

    office::WordSession& session_;
};

/// The size in twips that Word gives a picture file in this document. The picture is put in before
/// the selection and taken out again. Throws Failure.
QSizeF measurePicture(const word::Document& document, const QString& path);

} // namespace velquin::materials
