#pragma once

// Shapes and their text in the XML of a PPTX file.

#include "standin/drawing/shape.h"

namespace velquin::standin {

/// Stores a picture, and returns the attributes that refer to it.
using PictureStore = std::function<QString(const ShapePicture&)>;

QString shapesXml(const ShapeList& shapes, const PictureStore& store);
/// The placeholder of a notes page.
QString notesXml(const Fragment& notes);
/// Points in the unit of the file.
QString emu(double points);

} // namespace velquin::standin
