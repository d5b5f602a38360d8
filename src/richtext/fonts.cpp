#include "richtext/fonts.h"

#include <algorithm>

namespace velquin::richtext {
namespace {

const QStringList songFamilies{"宋体", "SimSun", "Noto Serif CJK SC"};
const QStringList heiFamilies{"黑体", "SimHei", "Noto Sans CJK SC", "WenQuanYi Zen Hei"};

/// Families that look alike, the best known first.
const QList<QStringList> lookalikes{
    songFamilies,
    heiFamilies,
    {"微软雅黑", "Microsoft YaHei", "Noto Sans CJK SC"},
    {"等线", "DengXian", "Noto Sans CJK SC"},
    {"楷体", "楷体_GB2312", "KaiTi"},
    {"仿宋", "仿宋_GB2312", "FangSong"},
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

} // namespace

QStringList fontFamilies(const QString& name) {
    QStringList families{name};
    const auto found = std::ranges::find_if(lookalikes, [&](const QStringList& group) {
        return group.contains(name, Qt::CaseInsensitive);
    });
    if (found != lookalikes.end())
        families += *found;
    families += songFamilies;
    families.removeDuplicates();
    return families;
}

QFont fontOf(const Format& format) {
    QFont font;
    font.setFamilies(fontFamilies(format.fontName));
    font.setPointSizeF(format.pointSize);
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    return font;
}

bool isChineseFont(const QString& name) {
    static const QStringList marks{"SimSun",   "SimHei",   "YaHei", "KaiTi",
                                   "FangSong", "DengXian", "CJK",   "WenQuanYi"};
    return std::ranges::any_of(name, [](QChar c) { return c.script() == QChar::Script_Han; }) ||
           std::ranges::any_of(marks, [&](const QString& mark) { return name.contains(mark); });
}

} // namespace velquin::richtext
