/*
 * Draws the icons of the document edition's tool buttons from path strings and pairs each with its
 * tool tip and hint. Base drawings are shared: loading and unloading the template use the same
 * page, told apart by a blue badge with an arrow and a red one with a minus.
 */
#include "app/tools.h"

#include "widgets/common_icons.h"
#include "widgets/icon.h"

namespace velquin::app {

using namespace widgets;
using namespace widgets::colors;

namespace {

/// The drawing with a round badge in its lower right corner.
QIcon badged(Drawing drawing, const QColor& color, std::string_view sign) {
    // The badge is centred on 17.5, 17.5 with a radius of 5.5, so it spans 12 to 23 both ways, and
    // a sign must fit inside it; the plus, for one, runs from 15 to 20. The drawing is taken by
    // value, so the caller's page or card stays without a badge and can be used again.
    drawing.push_back(shape("O17.5 17.5 5.5", color, paper));
    drawing.push_back(line(sign, paper, 1.7));
    return makeIcon(std::move(drawing));
}

} // namespace

ToolTable standardTools() {
    const Drawing page{shape("M4.5 2.5 H14 L18.5 7 V21 H4.5 Z"),
                       line("M8 9 H14 M8 12.5 H14 M8 16 H11", blue)};
    const Drawing card{shape("R2.5 4.5 18 13", paleBlue, blue), line("M6 9 H17 M6 13 H11", blue)};
    const QIcon toolbox = makeIcon({line("M8.5 8 V4.5 H15.5 V8"), shape("R2.5 8 19 12", paleAmber),
                                    line("M2.5 13 H21.5"), shape("R10 11.3 4 4", amber)});
    const QIcon book = makeIcon(
        {shape("M12 6.5 Q8 3.5 2.5 5 V19 Q8 17.5 12 20.5 Q16 17.5 21.5 19 V5 Q16 3.5 12 6.5 Z",
               paleGreen),
         line("M12 6.5 V20.5"), line("M5.5 9 H9 M5.5 13 H9 M15 9 H18.5 M15 13 H18.5", green)});
    const QIcon globe = makeIcon({shape("O12 12 9", paleBlue, blue),
                                  line("E12 12 4 9 M3.8 9 H20.2 M3.8 15 H20.2", blue, 1.2)});
    const QIcon star = makeIcon({shape(
        "M12 3 L14.8 9 21.3 9.8 16.5 14.3 17.8 20.8 12 17.6 6.2 20.8 7.5 14.3 2.7 9.8 9.2 9 Z",
        paleAmber, amber)});
    const QIcon info = makeIcon({shape("O12 12 9.5", paleBlue, blue), solid("O12 7.5 1.3", blue),
                                 line("M12 11 V17", blue, 2)});
    const std::string_view plus = "M17.5 15 V20 M15 17.5 H20";

    // The order written here has no effect, since the map sorts by the tool's number. The number 5
    // has no entry, as the enumeration skips it.
    return {
        {Tool::LoadTemplate,
         {badged(page, blue, "M17.5 20 V15 M15.3 17 L17.5 14.8 19.7 17"), "加载默认word模板",
          "加载默认模板 即软件安装目录下的tbrl.dot文件"}},
        {Tool::Toolbox, {toolbox, "超级工具箱", "超级工具箱"}},
        {Tool::Materials, {commonIcon(CommonIcon::Picture), "超级素材库", "超级素材库"}},
        {Tool::AddTerm, {badged(card, green, plus), "添加到学科词条库", "保存当前词条"}},
        {Tool::Terms, {book, "编辑学科词条", "编辑词条库"}},
        {Tool::LatestVersion, {globe, "最新版本", "查看软件最新版本"}},
        {Tool::Bookmarks, {star, "网址收藏记录", "常用网址收藏"}},
        {Tool::About, {info, "关于...", "关于本软件"}},
        {Tool::Help, {commonIcon(CommonIcon::Help), "使用帮助", "使用帮助"}},
        {Tool::UnloadTemplate,
         {badged(page, red, "M15 17.5 H20"), "卸载默认word模板", "卸载默认模板"}},
    };
}

} // namespace velquin::app
