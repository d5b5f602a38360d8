#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <optional>

class QUrl;

namespace velquin::widgets {

enum class MessageIcon { None, Information, Question, Warning };
enum class Answer { Yes, No };

struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    std::optional<Answer> defaultAnswer; ///< Set for a question with Yes and No; else there is OK.

    bool operator==(const Message&) const = default;
};

struct FileRequest {
    QString title;  ///< Empty for "打开".
    QString filter; ///< Such as "Word 文档 (*.doc *.rtf);;所有文件 (*)".
    QString folder; ///< Where the dialog starts.
};

struct ColoredFont {
    QFont font;
    QColor color;
};

/// All that waits for the user or leaves the program. Windows use the functions of messages.h,
/// which come here, so that tests can answer in the user's place.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// OK counts as Yes.
    virtual Answer show(const Message& message) = 0;
    virtual std::optional<QString> chooseFile(const FileRequest& request) = 0;
    virtual std::optional<ColoredFont> chooseFont(const ColoredFont& initial) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    virtual bool open(const QUrl& address) = 0;
};

/// The picture of a message's icon at `pixelRatio`: the desktop's, or where it has none that large
/// (Qt's own are 32 pixels, blurred above 100 %), one that is drawn.
QPixmap messagePixmap(MessageIcon icon, qreal pixelRatio);

/// The dialogs in use: the desktop's, unless they were replaced.
Dialogs& dialogs();
/// Puts `replacement` in the place of the desktop's dialogs; null brings these back.
void replaceDialogs(Dialogs* replacement);

} // namespace velquin::widgets
