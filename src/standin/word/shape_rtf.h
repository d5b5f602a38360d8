#pragma once

// RTF's `\shp` and `\shpgrp`, in both directions.

#include "richtext/rtf_reader.h"
#include "standin/word/shape_properties.h"

namespace velquin::richtext {
class RtfWriter;
}

namespace velquin::standin {

void writeShape(richtext::RtfWriter& rtf, const Shape& shape);

/// The side of a reader that knows shapes.
class ShapeRtfReader : public richtext::RtfReader {
protected:
    /// Says whether the word was one of a shape.
    bool takeShapeWord(const richtext::RtfWord& word);

    /// The rest of the current group as a text of its own.
    virtual Fragment readText() = 0;
    virtual void onShape(ShapePtr shape) = 0;

private:
    void readShape(bool isGroup);
    void readValue();
    bool takePlacement(const richtext::RtfWord& word);

    std::vector<ShapeRecord> open_;
    QString propertyName_;
};

} // namespace velquin::standin
