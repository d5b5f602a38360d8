#pragma once

#include "office/word_session.h"
#include "widgets/drop_target.h"

namespace velquin::widgets {

/// Drops into the user's Word document, as shapes that float on a page.
class DocumentDropTarget final : public DropTarget {
public:
    explicit DocumentDropTarget(office::WordSession& session) : session_(session) {}

    int zoom() override;
    void placeTermPicture(const QByteArray& picture, const Drop& drop) override;
    DragFailureTexts failureTexts(PictureSource source) const override;
    std::optional<LabelLook> prepareForLabel(LabelKind kind) override;
    void placeLabel(const Label& label, const Drop& drop) override;

private:
    office::WordSession& session_;
};

/// The entry "文字" of "user.dot": the borderless text box of which every label is made.
office::TemplateEntry labelTemplateEntry();

} // namespace velquin::widgets
