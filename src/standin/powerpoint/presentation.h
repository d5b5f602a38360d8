#pragma once

#include "standin/powerpoint/editor.h"
#include "standin/powerpoint/pptx_output.h"
#include "standin/powerpoint/slide.h"

namespace velquin::standin {

class PowerPointApplication;

/// An open presentation with its one window. Its application owns it, and closing destroys it.
class Presentation : public std::enable_shared_from_this<Presentation> {
public:
    static constexpr QSizeF slideSize{720, 540};

    Presentation(PowerPointApplication& application, QString fullName)
        : application_(application), fullName_(std::move(fullName)) {}
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    PowerPointApplication& application() const { return application_; }
    /// The file's path or, before the first saving, a name such as "演示文稿1".
    const QString& fullName() const { return fullName_; }
    Editor& editor() { return editor_; }

    const std::vector<std::shared_ptr<Slide>>& slides() const { return slides_; }
    /// A blank one at an index that counts from 0. The window stays on the slide that it shows.
    void addSlide(int index);
    PresentationContent content() const;

    void markChanged();
    bool isSaved() const { return saved_; }
    /// Writes PPTX, and takes the file's name. Throws a Failure.
    void saveAs(const QString& path);

    /// Only remembered: nothing snaps here.
    bool snapsToGrid = true;

private:
    PowerPointApplication& application_;
    QString fullName_;
    std::vector<std::shared_ptr<Slide>> slides_;
    Editor editor_{*this};
    bool saved_ = true;
};

} // namespace velquin::standin
