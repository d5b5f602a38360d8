#include "toolbox/strip/field_builders.h"

#include "office/document_operations.h"
#include "widgets/messages.h"

namespace velquin::toolbox {

/// In its texts, "%bar" stands for a bar as long as the selected text, and "%label" for the number
/// of the equation that ends there.
struct FieldTool {
    StripButton button;
    QString opening;
    QString closing;
    QString withoutText = "请选定文本！";
    QString separator;
    QString replacement;
    QString withoutSeparator;
    bool keepsLastBlank = false;
};

namespace {

constexpr char messageTitle[] = "提示：";

std::vector<FieldTool> makeTools() {
    using enum StripButton;
    const auto system = [](StripButton button, const QString& replacement, const QString& closing) {
        return FieldTool{button,
                         R"(EQ \B\lc\{(\a\al\co2()",
                         closing,
                         "请选定文本！文本中用“/ ”分隔各个方程",
                         "/",
                         replacement,
                         "找不到方程的分隔标志“/”！请先把方程用“/”分隔开。"};
    };
    return {
        {Fraction, R"(EQ \F()", ")", "请选定文本！文本中用“/ ”表示分数线", "/", ",",
         "找不到分数标志“/”！"},
        {Radical, R"(EQ \R()", ")", R"(请选定文本！文本中用“\ ”表示根号)", "\\", ",",
         R"(找不到根式标志“\”！)"},
        {.button = Brackets, .opening = R"(EQ \B()", .closing = ")", .keepsLastBlank = true},
        system(NumberedSystem, ",   %label,", ",   %label))"),
        system(System, ",,", ",))"),
        {BarOver, R"(EQ \s\up6(\a\ac(%bar,)", "))"},
        {ArcOver, R"(EQ \o\ac(\s\up10(︵),)", ")"},
        {RightArrowOver, R"(EQ \s\up6(\a\ac(%bar→,)", "))"},
        {LeftArrowOver, R"(EQ \s\up6(\a\ac(←%bar,)", "))"},
    };
}

/// Chinese fonts have circled numbers up to ten.
QString labelled(QString text, std::size_t number) {
    constexpr std::size_t lastCircled = 10;
    return text.replace("%label", number <= lastCircled
                                      ? QString(QChar(char16_t(u'①' + number - 1)))
                                      : QString("（%1）").arg(number));
}

struct Edit {
    int position = 0;
    QString before;
    QString after;
};

/// What turns the text from `start` to `end` into the field's code, from the back to the front, so
/// that no edit moves the place of the next.
std::vector<Edit> editsFor(const FieldTool& tool, int start, int end, qsizetype characters,
                           const std::vector<int>& separators) {
    std::vector<Edit> edits{{end, {}, labelled(tool.closing, separators.size() + 1)}};
    for (std::size_t number = separators.size(); number > 0; --number)
        edits.push_back(
            {separators[number - 1], tool.separator, labelled(tool.replacement, number)});
    const QString bar((characters + 1) / 2, u'─');
    edits.push_back({start, {}, QString(tool.opening).replace("%bar", bar)});
    return edits;
}

/// Positions cannot be counted off the text, which leaves out anchors and the codes of fields.
std::vector<int> findAll(const word::Range& range, const QString& separator, int start, int end) {
    std::vector<int> positions;
    while (start < end) {
        range.setRange(start, end);
        const word::Find find = range.find();
        find.prepare(separator, word::FindWrap::Stop);
        if (!find.execute())
            break;
        const int found = range.start();
        if (found < start || found >= end)
            break;
        positions.push_back(found);
        start = found + 1;
    }
    return positions;
}

void overwrite(const word::Range& range, int position, const QString& old, const QString& text) {
    range.setRange(position, position + static_cast<int>(old.size()));
    range.setText(text);
}

void removeBlankAt(const word::Range& range, int position) {
    range.setRange(position, position + 1);
    if (range.text() == u" ")
        range.setText({});
}

/// Finishes the field that has just been put around the code from `start` to `end`. `following` is
/// how much of the story comes after it.
void finishField(const word::Selection& selection, const word::Range& range, const FieldTool& tool,
                 int start, int end, int following) {
    const Restore leave([&] {
        const int behind = selection.storyLength() - following;
        selection.setRange(behind, behind);
    });
    // From inside, so that fields within the code stay as they are.
    const Restore showResult([&] {
        selection.setRange(start + 2, start + 2);
        selection.fields().toggleShowCodes();
    });
    attempt([&] {
        constexpr int marksAndBlanks = 4;
        if (range.storyLength() - following - end < marksAndBlanks)
            return;
        if (!tool.keepsLastBlank)
            removeBlankAt(range, end + 2);
        removeBlankAt(range, start + 1);
    });
}

} // namespace

const FieldTool* fieldToolOf(StripButton button) {
    static const std::vector<FieldTool> tools = makeTools();
    const auto found = std::ranges::find(tools, button, &FieldTool::button);
    return found == tools.end() ? nullptr : &*found;
}

void askForText(const FieldTool& tool) {
    widgets::showWarning(tool.withoutText, messageTitle);
}

void wrapSelectionInField(const word::Selection& selection, const word::Application& application,
                          const FieldTool& tool) {
    const word::Range range = selection.range();
    const int start = range.start();
    int end = range.end();
    QString text = range.text();
    // A field takes in neither the end of its paragraph nor that of a cell.
    if (text.endsWith(u'\r') || text.endsWith(u"\r\a")) {
        text.truncate(text.lastIndexOf(u'\r'));
        --end;
    }
    if (end <= start || text.contains(u'\a') || selection.type() == word::SelectionType::Shape)
        return askForText(tool);

    std::vector<int> separators;
    if (!tool.separator.isEmpty()) {
        separators = findAll(range, tool.separator, start, end);
        if (separators.empty())
            return widgets::showWarning(tool.withoutSeparator, messageTitle);
    }

    const int following = range.storyLength() - end;
    std::vector<Edit> done;
    Restore undo([&] {
        for (; !done.empty(); done.pop_back())
            overwrite(range, done.back().position, done.back().after, done.back().before);
    });
    for (const Edit& edit : editsFor(tool, start, end, text.toUcs4().size(), separators)) {
        if (edit.position == start && edit.before.isEmpty()) {
            // The field is to look like its text, not like what stands before it.
            range.setRange(start, end);
            range.insertBefore(edit.after);
        } else {
            overwrite(range, edit.position, edit.before, edit.after);
        }
        done.push_back(edit);
        end += static_cast<int>(edit.after.size() - edit.before.size());
    }
    office::encloseInField(application, selection, start, end);
    undo.dismiss();
    finishField(selection, range, tool, start, end, following);
}

} // namespace velquin::toolbox
