/*
 * Shows one picture, fitted to the widget, and reports the mouse. Setting a picture only stores
 * its bytes and drops the old image; painting then asks image(), which decodes for the size in
 * device pixels and keeps the result until the bytes or that size change.
 */
#include "widgets/picture_cell.h"

#include "richtext/picture.h"
#include "richtext/units.h"
#include "widgets/look.h"

#include <QMouseEvent>
#include <QPainter>

namespace velquin::widgets {

QRectF FitPicture(QSizeF picture, const QRectF& box) {
    // A picture of 400 by 200 in a box of 100 by 100 becomes 100 by 50; a smaller one keeps its
    // size.
    if (picture.width() > box.width() || picture.height() > box.height())
        picture.scale(box.size(), Qt::KeepAspectRatio);
    QRectF area({}, picture);
    area.moveCenter(box.center());
    return area;
}

PictureCell::PictureCell(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

void PictureCell::setPicture(const QByteArray& bytes) {
    bytes_ = bytes;
    blank_ = false;
    image_ = {};
    // The new picture may need the same size as the old one, so the size alone would not cause a
    // decoding.
    decodedFor_.reset();
    update();
}

void PictureCell::clear() {
    setPicture({});
    // Must follow setPicture(), which resets the flag.
    blank_ = true;
}

bool PictureCell::showsPlaceholder() const {
    return !blank_ && image().isNull();
}

QRectF PictureCell::pictureArea() const {
    return FitPicture(richtext::naturalSize(bytes_) * richtext::pixelsPerPoint, contentsRect());
}

const QImage& PictureCell::image() const {
    const QSize pixels = (pictureArea().size() * devicePixelRatio()).toSize().expandedTo({1, 1});
    if (hasPicture() && decodedFor_ != pixels) {
        image_ = richtext::decodePicture(bytes_, pixels);
        // Noted even if decoding failed, so that bad bytes are not tried again at each repaint.
        decodedFor_ = pixels;
    }
    return image_;
}

void PictureCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (showsPlaceholder()) {
        painter.setPen(colors::blue);
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, "暂无图片");
    } else if (!blank_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pictureArea().toRect(), image());
    }
}

void PictureCell::mousePressEvent(QMouseEvent* event) {
    // An ignored event goes on to the parent. Bytes that cannot be decoded still count as a
    // picture here.
    event->setAccepted(hasPicture());
    emit pressed(event->button(), event->globalPosition().toPoint());
}

void PictureCell::mouseMoveEvent(QMouseEvent* event) {
    event->setAccepted(hasPicture());
    emit moved(event->buttons(), event->globalPosition().toPoint());
}

void PictureCell::mouseReleaseEvent(QMouseEvent* event) {
    event->setAccepted(hasPicture());
    emit released(event->button(), event->globalPosition().toPoint());
}

} // namespace velquin::widgets
