#pragma once

#include "standin/word/fragment.h"

#include <QImage>

namespace velquin::standin {

/// A picture that stands in the text. Lengths are points.
struct InlinePicture : Attachment {
    QByteArray bytes; ///< A whole picture file.
    QSizeF naturalSize;
    double cropRight = 0; ///< Measured on the natural size.
    QSizeF scale{1, 1};

    explicit InlinePicture(const richtext::Picture& picture)
        : bytes(picture.bytes), naturalSize(picture.size) {}
    /// Throws a Failure if the bytes are no picture.
    static std::shared_ptr<InlinePicture> fromFile(const QByteArray& bytes);

    std::shared_ptr<Attachment> clone() const override {
        return std::make_shared<InlinePicture>(*this);
    }

    /// As shown.
    QSizeF size() const;
    void resize(QSizeF size);
    /// What the crop leaves. Null if the bytes cannot be decoded.
    QImage image() const;
    /// A file of what the crop leaves, at the size shown.
    richtext::Picture shown() const;

private:
    mutable QImage decoded_;
};

Character pictureMark(std::shared_ptr<InlinePicture> picture, const CharacterFormat& format);

} // namespace velquin::standin
