#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

namespace velquin::widgets {

/// Where a picture stands in a box: in its middle, and shrunk in proportion if it is too large.
QRectF FitPicture(QSizeF picture, const QRectF& box);

/// Shows a picture file, fitted. It is decoded only when it is seen, and only as large as needed.
/// A cell without a picture leaves the mouse to its parent, after it has told of it.
class PictureCell : public QWidget {
    Q_OBJECT

public:
    /// `name` becomes the object name.
    explicit PictureCell(const QString& name, QWidget* parent = nullptr);

    /// No bytes, and bytes that are no picture, show the placeholder.
    void setPicture(const QByteArray& bytes);
    /// Shows nothing at all.
    void clear();

    const QByteArray& bytes() const { return bytes_; }
    bool hasPicture() const { return !bytes_.isEmpty(); }
    bool showsPlaceholder() const;

signals:
    // Positions are global. The second press of a double click counts as a press.
    void pressed(Qt::MouseButton button, QPoint position);
    void moved(Qt::MouseButtons held, QPoint position);
    void released(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF pictureArea() const;
    const QImage& image() const;

    QByteArray bytes_;
    bool blank_ = true;
    mutable QImage image_;
    mutable std::optional<QSize> decodedFor_;
};

} // namespace velquin::widgets
