/*
 * Serves the pictures that stand in the text of a range, and lets them be added, resized, cropped,
 * deleted or turned into floating shapes. The collection walks the range anew at each call, so its
 * count and numbering follow the text. A served picture shares ownership of its story and picture
 * and looks up its position when needed, so it can still be used after edits have moved it.
 */
#include "standin/word/served_pictures.h"

#include "standin/word/drawing_layer.h"
#include "standin/word/inline_picture.h"
#include "standin/word/served_range.h"
#include "store/program_folder.h"

namespace velquin::standin {
namespace {

constexpr double smallestSide = 0.05;
constexpr double largestSide = 1584;

using PicturePtr = std::shared_ptr<InlinePicture>;

/// A served object that fails once its picture has left the story.
class ServedPicturePart : public ServedPart<Document> {
public:
    ServedPicturePart(Document& document, std::shared_ptr<Story> story, PicturePtr picture)
        : ServedPart(document), story_(std::move(story)), picture_(std::move(picture)) {}

protected:
    // A picture takes up one position in its story. A negative position means that it is no longer
    // there.
    TextRange range() const {
        const int position = story_->positionOf(picture_.get());
        if (position < 0)
            throw office::Error("对象已被删除");
        return {owner(), story_, {position, position + 1}};
    }

    // One call covers both ways to be gone: range() throws if the picture has left the story, and
    // its use of owner() throws if the document is closed.
    void requireAlive() const override { range(); }

    std::shared_ptr<Story> story_;
    PicturePtr picture_;
};

class ServedPictureCrop : public ServedPicturePart {
public:
    ServedPictureCrop(Document& document, std::shared_ptr<Story> story, PicturePtr picture)
        : ServedPicturePart(document, std::move(story), std::move(picture)) {
        property("CropRight", {}, [this](const Value& width) {
            // At least smallestSide of the natural width has to remain: a picture 100 wide can be
            // cropped by up to 99.95. Negative values are accepted down to -largestSide.
            const double most = picture_->naturalSize.width() - smallestSide;
            picture_->cropRight = within(width.toDouble(), -largestSide, most);
            // The crop is written straight into the picture, so the document has to be told of the
            // change.
            owner().markChanged();
        });
    }
};

class ServedInlineShape : public ServedPicturePart {
public:
    ServedInlineShape(Document& document, std::shared_ptr<Story> story, PicturePtr picture)
        : ServedPicturePart(document, std::move(story), std::move(picture)) {
        sideProperty("Width", &QSizeF::rwidth);
        sideProperty("Height", &QSizeF::rheight);
        property("PictureFormat",
                 [this] { return std::make_shared<ServedPictureCrop>(owner(), story_, picture_); });
        procedure("Delete", [this] { range().clear(); });
        function("ConvertToShape", {}, [this](const Arguments&) {
            // Only a picture in the body can be floated, so one in another story is refused before
            // the drawing layer is asked.
            if (story_ != owner().body())
                throw office::Error("图形不能锁定在此位置");
            DrawingLayer& layer = owner().drawing();
            return layer.serve(layer.floatPicture(range().span().start));
        });
    }

private:
    // The accessor returns a reference, so the same pointer serves to read a side and to assign
    // it.
    void sideProperty(std::string_view name, qreal& (QSizeF::*side)()) {
        property(
            name, [this, side] { return Value((picture_->size().*side)()); },
            [this, side](const Value& length) {
                // Starting from the present size keeps the other side: setting Width to 50 on a
                // picture of 80 by 60 asks for 50 by 60.
                QSizeF size = picture_->size();
                (size.*side)() = within(length.toDouble(), smallestSide, largestSide);
                picture_->resize(size);
                owner().markChanged();
            });
    }
};

// The pictures come in text order, which gives Item its numbers: with pictures at 4 and 9, number
// 2 is the one at 9.
std::vector<PicturePtr> picturesIn(const TextRange& range) {
    std::vector<PicturePtr> pictures;
    for (int position = range.span().start; position < range.span().end; ++position) {
        if (auto picture = (*range.story())[position].attached<InlinePicture>())
            pictures.push_back(std::move(picture));
    }
    return pictures;
}

} // namespace

ServedInlineShapes::ServedInlineShapes(std::shared_ptr<TextRange> text)
    : ServedRangePart(std::move(text)) {
    // Members that use this helper capture a copy of it, since the local is gone once the
    // constructor returns.
    const auto serve = [this](PicturePtr picture) {
        return std::make_shared<ServedInlineShape>(owner(), range().story(), std::move(picture));
    };
    property("Count", [this] { return static_cast<int>(picturesIn(range()).size()); });
    function("Item", {"Index"}, [this, serve](const Arguments& arguments) {
        return serve(itemAt(picturesIn(range()), arguments["Index"]));
    });
    procedure("AddOLEObject", {"ClassType", "FileName", "LinkToFile", "DisplayAsIcon"},
              [](const Arguments&) { throw office::Error("未安装用于创建此对象的程序"); });
    function("AddPicture", {"FileName", "LinkToFile", "SaveWithDocument", "Range"},
             [this, serve](const Arguments& arguments) {
                 const QString path = arguments["FileName"].toString();
                 const PicturePtr picture = InlinePicture::fromFile(store::readFile(path));
                 // Word shrinks a picture to the column.
                 const double column = owner().page().columnWidth();
                 // A picture 800 wide in a column of 400 has its scale halved. For a narrower one
                 // the factor is 1, so it is never enlarged.
                 picture->scale *= std::min(1.0, column / picture->naturalSize.width());
                 // This is a copy, so the insertion is made through it and not through the range
                 // object that was passed in.
                 TextRange place = arguments.has("Range") ? rangeOf(arguments["Range"]) : range();
                 place.insert({pictureMark(picture, place.typingFormat())});
                 return serve(picture);
             });
}

} // namespace velquin::standin
