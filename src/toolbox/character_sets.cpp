/*
 * Supplies the palette's tabs and characters, built anew at each call and adjusted for the variant
 * before they are returned.
 */
#include "toolbox/character_sets.h"

namespace velquin::toolbox {

QList<CharacterSet> characterSets(PaletteVariant variant) {
    // The order is that of the tabs, and the palette opens with the first. It has 52 cells, so
    // further characters of a set would not show. Among the letters, "A" to "Z" take cells 0 to 25
    // and "a" to "z" 26 to 51.
    QList<CharacterSet> sets{
        {"英文字母", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                     "abcdefghijklmnopqrstuvwxyz"},
        {"希腊字母", "αβγδεζηθικλμνξοπρστυφχψωΑΒ"
                     "ΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"},
        {"数学", "≈≡≠＝≤≥＜＞≮≯∷±＋－×·÷／∫∮∝∞∧∨∑∏"
                 "∪∩∈∵∴⊥∥∠⌒⊿△⊙≌∽√㏒㏑"},
        {"单位", "°'\"＄￥€〒￠￡％℃℉﹩﹪‰﹫㏕㎜㎝㎞＠Ω㎡㎎㎏㏄"
                 "○¤"},
        {"拼音", "āáǎàōóǒòêēéěèīíǐìūúǔùǖǘǚǜü"},
        // Windows' Chinese fonts have further radicals at these private code points.
        {"偏旁", "冫氵亻彳刂忄扌讠艹冖宀卩阝辶廴丬冂孑巜"
                 "\uE82C\uE848\uE81C\uE832\uE836\uE823\uE82B\uE81E\uE826\uE822"
                 "爫纟灬勹匚饣钅礻衤疒犭攵"},
        {"标点", "。，、；：？！…—·．ˉ¨‘’“”々～‖∶\"＇｀｜〃"
                 "〔〕〈〉《》「」『』．〖〗【】（）［］｛｝"},
        {"数字", "①②③④⑤⑥⑦⑧⑨⑩⑴⑵⑶⑷⑸⑹⑺⑻⑼⑽㈠㈡㈢㈣㈤㈥"
                 "㈦㈧㈨㈩ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩⅪⅫ零壹贰叁肆伍陆柒捌玖"},
        {"特殊", "§№☆★○●◎◇◆□℃‰€■△▲※→←↑↓〓¤°＃＆"
                 "＠＼︿＿￣―♂♀"},
    };
    if (variant == PaletteVariant::Slides) {
        // Swaps one unit for one, so the other characters keep their cells. Just the set "标点"
        // contains the sign.
        for (CharacterSet& set : sets)
            set.characters.replace(u'『', u'\\');
    }
    return sets;
}

} // namespace velquin::toolbox
