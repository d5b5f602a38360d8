#pragma once

#include "widgets/drop.h"

#include <QString>

#include <optional>

namespace velquin::widgets {

/// The kind of window from which a term's picture is dragged.
enum class PictureSource { Toolbox, Library };

/// What the user is told when a step of a picture's drag fails. Where a text is empty, the failure
/// is passed over.
struct DragFailureTexts {
    QString atPress;
    QString atDrop;
};

enum class LabelKind {
    Palette,    ///< One character of the palette.
    Dynamic,    ///< The first of a run such as A, B, C.
    Expression, ///< A typed expression or coordinate pair.
};

/// How a label is shown on its way. The scales apply to the size that its text needs.
struct LabelLook {
    QString fontName = QStringLiteral("Times New Roman");
    double pointSize = 10.5;
    double labelScale = 1;
    double ghostScale = 1;
    int ghostMargin = 10; ///< In twips, added to width and height.
};

struct Label {
    QString text;
    double width = 0; ///< In points, scaled by `LabelLook::labelScale`.
};

/// The page or slide on which term pictures and labels are dropped. A drop beside it places
/// nothing and is no failure.
class DropTarget {
public:
    virtual ~DropTarget() = default;

    /// In percent. Throws Failure.
    virtual int zoom() = 0;
    /// `picture` is a whole picture file. Throws Failure.
    virtual void placeTermPicture(const QByteArray& picture, const Drop& drop) = 0;
    virtual DragFailureTexts failureTexts(PictureSource source) const = 0;

    /// Gets ready for a label. Gives nothing if none can be placed, having told the user why.
    virtual std::optional<LabelLook> prepareForLabel(LabelKind kind) = 0;
    /// Throws Failure for what the user is to be told of.
    virtual void placeLabel(const Label& label, const Drop& drop) = 0;
};

} // namespace velquin::widgets
