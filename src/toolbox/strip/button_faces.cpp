/*
 * Describes the faces of the toolbox's buttons as data: an entry joins a button, its caption and
 * the marks that make up its picture. Small helpers fix the colour and stroke for marks of one
 * sort, so that the faces match. One function builds each group, and the functions at the end
 * gather the groups into the bars. Outlines lie in a field of about 24 units with y running down;
 * capital letters take positions and small ones offsets from the last point. Marks are listed from
 * the bottom up, so a later one covers an earlier one.
 */
#include "toolbox/strip/button_faces.h"

namespace velquin::toolbox {
namespace {

using namespace widgets;
using namespace widgets::colors;
using enum StripButton;

// Not for arrows alone: the brace, the fraction bar and the root sign use this stroke too.
Mark arrow(std::string_view outline) {
    return line(outline, blue, 1.8);
}

// Thin and muted, so that text and base lines stay behind the thing a button acts on.
Mark textLines(std::string_view outline) {
    return line(outline, muted, 1.3);
}

// The usual fill for the object that a button changes; neighbours and former positions get other
// colours.
Mark figure(std::string_view outline) {
    return shape(outline, paleAmber);
}

Mark variable(const QString& text, double x, double y, double size, const QColor& color = ink) {
    return glyph(text, x, y, size, color, GlyphStyle::Italic);
}

Mark bold(const QString& text, double x, double y, double size, const QColor& color = ink) {
    return glyph(text, x, y, size, color, GlyphStyle::Bold);
}

/// A small red cross in the lower right corner.
Mark removal() {
    return line("M15.5 15.5 l6.5 6.5 M22 15.5 l-6.5 6.5", red, 2.2);
}

ButtonGroup arrangingFaces() {
    const Mark square = figure("R5 5 9 9");
    const Mark disc = shape("O14.5 14.5 4.5", paleBlue);
    const Mark others = shape("R2 2 9 9 R13 13 9 9");
    // Spans 6 to 18 both ways and so overlaps both `others`, at 2 to 11 and 13 to 22. Only the
    // order of the marks tells front from back below.
    const Mark chosen = shape("R6 6 12 12", amber);
    // The group's handles are centred on the corners of its frame: the right ones span 19.5 to
    // 23.5, with their middle at 21.5, which is 2.5 + 19.
    return {
        {Group,
         "组合",
         {line("R2.5 2.5 19 19", blue, 1), square, disc,
          solid("R.5 .5 4 4 R19.5 .5 4 4 R.5 19.5 4 4 R19.5 19.5 4 4", blue)}},
        {Ungroup,
         "拆分",
         {figure("R2 2 9 9"), shape("O17.5 17.5 4.7", paleBlue), line("M4 20 L20 4", red)}},
        {BringToFront, "置于顶层", {others, chosen}},
        {SendToBack, "置于底层", {chosen, others}},
    };
}

// The text lines show the wrapping. In the first face they break off at 5 and start again at 19,
// clear of the figure at 8 to 16. In the second the figure ends at 16.5, beside the line at 16,
// like a large character. In the third the lines run through and the figure lies over them.
ButtonGroup wrappingFaces() {
    return {
        {WrapSquare,
         "四周型",
         {textLines("M2 3 H22 M2 9 H5 M19 9 H22 M2 15 H5 M19 15 H22 M2 21 H22"),
          figure("R8 7.5 8 9")}},
        {WrapInline,
         "嵌入型",
         {textLines("M2 3 H22 M14 16 H22 M2 21 H22"), figure("R2.5 7.5 9 9")}},
        {WrapTopAndBottom,
         "浮于文字上方",
         {textLines("M2 3 H22 M2 9 H22 M2 15 H22 M2 21 H22"), figure("R7 6 10 12")}},
    };
}

// Opposite turns and the halves of a flip are mirrored about 12, so x becomes 24 - x: 9 pairs with
// 15 and 2 with 22. An arc must swap its sweep flag as well, as the one-degree turns do. Change
// both of a pair together. In the quarter turns the paper-coloured triangle is the position
// before, and the amber one that after.
ButtonGroup turningFaces() {
    const Mark degree = bold("1°", 12.5, 14, 11);
    return {
        {Rotate,
         "旋转",
         {arrow("M20.5 14 A9 9 0 1 1 19.5 7 M20.5 2.5 V7.5 H15.5"),
          figure("M12 7 l5 5-5 5-5-5 Z")}},
        {TurnClockwise,
         "顺时针旋转1度",
         {arrow("M3 12 A9.5 9.5 0 0 1 20 7 M21 2 V7.5 H15.5"), degree}},
        {TurnAnticlockwise,
         "逆时针旋转1度",
         {arrow("M21 12 A9.5 9.5 0 0 0 4 7 M3 2 V7.5 H8.5"), degree}},
        {TurnLeft,
         "向左旋转90度",
         {shape("M21 21 V4 L15 21 Z", paper, muted), figure("M13 21 H2 L13 15 Z"),
          arrow("M14 4 Q5 4 5 12 M2 9 l3 3.5 3-3.5")}},
        {TurnRight,
         "向右旋转90度",
         {shape("M3 21 V4 L9 21 Z", paper, muted), figure("M11 21 H22 L11 15 Z"),
          arrow("M10 4 Q19 4 19 12 M16 9 l3 3.5 3-3.5")}},
        {FlipHorizontally,
         "水平翻转",
         {figure("M9 5 V19 H2 Z"), shape("M15 5 V19 H22 Z", paper, muted), arrow("M12 2 V22")}},
        {FlipVertically,
         "垂直翻转",
         {figure("M5 9 H19 V2 Z"), shape("M5 15 H19 V22 Z", paper, muted), arrow("M2 12 H22")}},
        {CentreOnLine,
         "嵌入式图片垂直居中",
         {figure("R8 4 8 16"), line("M1.5 12 H22.5", red), textLines("M2 8 H5 M19 8 H22")}},
    };
}

// The figure stays the same within a pair of buttons, and the arrowheads tell the two apart. The
// upper left head has its corner at 2,2 to enlarge, pointing outwards, and at 7,7 to reduce,
// pointing inwards.
ButtonGroup scalingFaces() {
    const Mark small = figure("R9 9 6 6");
    // Centred on 12, as 9.5 + 5 / 2 is 12. It ends at 14.5, which leaves room for the side arrows
    // that come in as far as 17.
    const Mark upright = figure("R9.5 5 5 14");
    const Mark lying = figure("R5 9.5 14 5");
    return {
        {Enlarge,
         "整体放大",
         {small, arrow("M2 7 V2 H7 M2 2 l4 4 M17 2 H22 V7 M22 2 l-4 4 "
                       "M2 17 V22 H7 M2 22 l4-4 M17 22 H22 V17 M22 22 l-4-4")}},
        {Reduce,
         "整体缩小",
         {small, arrow("M2.5 7 H7 V2.5 M2 2 l5 5 M17 2.5 V7 H21.5 M22 2 l-5 5 "
                       "M2.5 17 H7 V21.5 M2 22 l5-5 M17 21.5 V17 H21.5 M22 22 l-5-5")}},
        {Widen,
         "水平伸展",
         {upright, arrow("M7 12 H1 l3-3 M1 12 l3 3 M17 12 H23 l-3-3 M23 12 l-3 3")}},
        {Narrow,
         "水平紧缩",
         {upright, arrow("M1 12 H7 l-3-3 M7 12 l-3 3 M23 12 H17 l3-3 M17 12 l3 3")}},
        {Heighten,
         "垂直伸展",
         {lying, arrow("M12 7 V1 l-3 3 M12 1 l3 3 M12 17 V23 l-3-3 M12 23 l3-3")}},
        {Flatten,
         "垂直紧缩",
         {lying, arrow("M12 1 V7 l-3-3 M12 7 l3-3 M12 23 V17 l-3 3 M12 17 l3 3")}},
    };
}

// The triangle points away from the figure, which makes room for it: the figure lies at 13 to 21
// for up and at 3 to 11 for down.
ButtonGroup nudgingFaces() {
    return {
        {NudgeUp, "向上微移", {figure("R7 13 10 8"), solid("M12 2 l6 8 h-12 Z", blue)}},
        {NudgeDown, "向下微移", {figure("R7 3 10 8"), solid("M12 22 l6-8 h-12 Z", blue)}},
        {NudgeLeft, "向左微移", {figure("R13 7 8 10"), solid("M2 12 l8 6 v-12 Z", blue)}},
        {NudgeRight, "向右微移", {figure("R3 7 8 10"), solid("M22 12 l-8 6 v-12 Z", blue)}},
    };
}

// Transparency is shown by a chequered ground. Five tiles of 6 by 5.3 fill alternate places of a
// three by three grid, so three columns make up the box's width of 18. The frame follows the tiles
// to cover their edges.
ButtonGroup textBoxFaces() {
    const Mark letter = bold("A", 11, 11, 14);
    return {
        {InsertTextBox,
         "插入无边框文本框",
         {dashed("R2 3 18 16"), letter, line("M19 14.5 v8 M15 18.5 h8", green, 2.4)}},
        {RemoveFill,
         "文本框透明",
         {solid("R2 3 6 5.3 R14 3 6 5.3 R8 8.3 6 5.3 R2 13.6 6 5.3 R14 13.6 6 5.3", border),
          line("R2 3 18 16"), bold("A", 11, 11, 14, blue)}},
        {RemoveBorder, "文本框去边框", {shape("R2 3 18 16", paleAmber, red), letter, removal()}},
        {ReverseText,
         "文字反向",
         {bold("ab", 12, 7, 13),
          arrow("M3 18 H21 M6.5 14.5 L3 18 6.5 21.5 M17.5 14.5 L21 18 17.5 21.5")}},
    };
}

// The muted line ends at 15 to leave the right side to the arrow. For a subscript the x moves up
// from 14 to 11, so that the lowered 2 still fits in the field.
ButtonGroup characterFaces() {
    const Mark baseLine = textLines("M1.5 19 H15");
    return {
        {Superscript, "上标", {bold("x", 8, 14, 20), bold("2", 19, 6.5, 12, blue)}},
        {Subscript, "下标", {bold("x", 8, 11, 20), bold("2", 19, 18, 12, blue)}},
        {GrowFont, "增大字体", {bold("A", 9, 13, 21), solid("M19 2 l4.5 6 h-9 Z", blue)}},
        {ShrinkFont, "减小字体", {bold("A", 9, 15, 15), solid("M18 10 l4.5-6 h-9 Z", blue)}},
        {RaiseText,
         "提升文字位置",
         {baseLine, bold("A", 8, 8, 14), arrow("M19.5 19 V5 l-3 3.5 M19.5 5 l3 3.5")}},
        {ResetTextPosition,
         "正常文字位置",
         {line("M2 19 H22", blue, 1.8), bold("A", 12, 11.5, 16)}},
        {LowerText,
         "下移文字位置",
         {textLines("M1.5 6 H15"), bold("A", 8, 16, 14),
          arrow("M19.5 6 V20 l-3-3.5 M19.5 20 l3-3.5")}},
    };
}

// The two systems share a caption, as do the two arrows over letters, so only the faces tell them
// apart. The control points of curves may lie outside the field: the left bracket's is at -1, yet
// the curve gets no further than 6 / 2 - 1 / 2 = 2.5.
ButtonGroup formulaFaces() {
    const Mark brace = arrow("M7 2 Q4 2 4 5 V9 Q4 12 1.5 12 Q4 12 4 15 V19 Q4 22 7 22");
    // Set low, at 16, to keep the space above free for the bars, arcs and arrows.
    const Mark letters = variable("AB", 12, 16, 14);
    return {
        {EquationObject,
         "公式编辑器",
         {shape("R2 2 20 20", paleBlue, blue),
          line("M16.5 6.5 H7.5 L13 12 7.5 17.5 H16.5", ink, 1.8)}},
        {Fraction,
         "分式",
         {variable("a", 12, 5, 14), arrow("M5 11 H19"), variable("b", 12, 18.5, 13)}},
        {Radical,
         "根式",
         {arrow("M1.5 14 L4 12.5 7 20 11 4 H22.5"), variable("x", 16.5, 13.5, 16)}},
        {Brackets,
         "为所选内容添加括号",
         {arrow("M6 3 Q-1 12 6 21 M18 3 Q25 12 18 21"), variable("x", 12, 12, 16)}},
        {NumberedSystem,
         "所选内容生成方程组",
         {brace, line("M8 7 H13 M8 17 H13"), bold("1", 19, 6.5, 11, red),
          bold("2", 19, 17.5, 11, red)}},
        {System, "所选内容生成方程组", {brace, line("M9 7 H22 M9 17 H22")}},
        {BarOver, "所选文字添加向量标记", {letters, arrow("M3 6 H21")}},
        {ArcOver, "所选文字添加弧标记", {letters, arrow("M3 8 Q12 0 21 8")}},
        {RightArrowOver, "所选文字添加矢量标记", {letters, arrow("M3 5 H21 l-4-3 M21 5 l-4 3")}},
        {LeftArrowOver, "所选文字添加矢量标记", {letters, arrow("M21 5 H3 l4-3 M3 5 l4 3")}},
        {Graphs,
         "绘制函数图像",
         {line("M1.5 14 H22.5 M6 22.5 V1.5", ink, 1.2),
          line("M2 20 Q9 -4 13 12 Q17 26 22 6", red, 1.8)}},
    };
}

// The cross comes last so that it lies over what is removed. In the first face the muted arrow is
// the line break and the blue one the paragraph mark that replaces it.
ButtonGroup cleaningFaces() {
    return {
        {LineBreaksToParagraphs,
         "文档中的手动换行符(↓)替换为回车符",
         {line("M5 2 V12 l-3-3.5 M5 12 l3-3.5", muted), arrow("M21 7 V17 H9 l4-4 M9 17 l4 4")}},
        {UnlinkFields,
         "清除超链接",
         {arrow("M10 5 H6 A4.5 4.5 0 0 0 6 14 H10 M14 5 H18 A4.5 4.5 0 0 1 19 13.5 M7.5 9.5 H16.5"),
          removal()}},
        {DeleteBlanks, "删除文档中的所有空格", {line("M3 7 V13 H19 V7", ink, 2), removal()}},
        {DeleteEmptyLines,
         "删除空行",
         {line("M2 3 H22 M2 20 H12", ink, 1.8), dashed("R2 7.5 20 6.5"), removal()}},
    };
}

// The red plus of the atom is centred on its nucleus at 6,12, so the two must move together.
ButtonGroup builderFaces() {
    return {
        {AtomStructure,
         "原子结构",
         {shape("O6 12 4.5", paleAmber), line("M4 12 h4 M6 10 v4", red, 1.2),
          arrow("M12.5 6 Q17 12 12.5 18 M17.5 3 Q25 12 17.5 21")}},
        {Isotope,
         "同位素",
         {bold("2", 4.5, 6.5, 11, blue), bold("1", 4.5, 18, 11, blue), bold("H", 16, 12, 18)}},
        {Valence, "化合价", {bold("+2", 12, 5, 11, blue), bold("Fe", 12, 17, 15)}},
    };
}

ButtonGroup paperFaces() {
    return {
        {PageLayouts,
         "版式",
         {shape("R1.5 4 21 16"),
          line("M5 8 H10 M5 12 H10 M5 16 H10 M14 8 H19 M14 12 H19 M14 16 H19", blue)}},
        {ExamParts,
         "试卷相关",
         {shape("R4 1.5 16 21"), textLines("M7.5 6 H16.5 M7.5 10 H13"),
          line("M8 15.5 l3.5 3.5 9-9", red, 2.2)}},
    };
}

} // namespace

// Builds the list anew at each call, with the groups in the order given here.
std::vector<ButtonGroup> pictureBarFaces() {
    return {arrangingFaces(), wrappingFaces(), turningFaces(),
            scalingFaces(),   nudgingFaces(),  textBoxFaces()};
}

std::vector<ButtonGroup> commonBarFaces() {
    return {characterFaces(), formulaFaces(), cleaningFaces(), builderFaces(), paperFaces()};
}

// Pairs after `l` each go on from the point before: `M6 12 l6-6 6 6` runs from 6,12 through 12,6
// to 18,12. Both chevrons point up for the compact view and down for the full one.
ButtonGroup windowFaces() {
    return {
        {CompactView, "简单", {arrow("M6 12 l6-6 6 6 M6 18 l6-6 6 6")}},
        {FullView, "完整", {arrow("M6 6 l6 6 6-6 M6 12 l6 6 6-6")}},
        {Close, "关闭", {line("M6 6 L18 18 M18 6 L6 18", ink, 1.8)}},
    };
}

// The green triangle is the same as in `commonBarDrawing`; the marks before it tell the bars
// apart, figures here and a character there.
Drawing pictureBarDrawing() {
    return {figure("R2 9 11 11"), shape("O12 8 5.5", paleBlue),
            solid("M18 11 l5.5 5-5.5 5 Z", green)};
}

Drawing commonBarDrawing() {
    return {bold("文", 9, 11, 16), solid("M18 11 l5.5 5-5.5 5 Z", green)};
}

} // namespace velquin::toolbox
