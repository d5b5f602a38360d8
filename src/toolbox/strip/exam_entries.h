#pragma once

// The stored parts of an exam paper.

#include "office/word_session.h"

namespace velquin::toolbox {

inline constexpr char twoColumnFooterEntry[] = "8kllyj";
inline constexpr char threeColumnFooterEntry[] = "8k3lyj";
inline constexpr char sealingLineEntry[] = "mfx";
inline constexpr char scoreTableEntry[] = "得 分";
inline constexpr char answerGridEntry[] = "dtz";

/// From the left edge of the page, in points.
inline constexpr double sealingLineLeft = 28;

/// The heading of a section of questions.
struct QuestionKind {
    const char* itemName; ///< Of its menu item.
    const char* name;     ///< The item's caption, and the name of the entry.
    const char* number;
    const char* instructions;
};

inline constexpr QuestionKind questionKinds[] = {
    {"m_shj_xzt", "选择题", "一", "每小题只有一个选项符合题意"},
    {"m_shj_tkt", "填空题", "二", "把答案填在题中的横线上"},
    {"m_shj_pdt", "判断题", "三", "正确的打“√”，错误的打“×”"},
    {"m_shj_jst", "计算题", "四", "写出必要的公式和演算步骤"},
    {"m_shj_jdt", "解答题", "五", "写出必要的文字说明和解答过程"},
    {"m_shj_syt", "实验题", "六", "按题目要求作答"},
};

/// What the page presets and the exam-paper menu need in "user.dot". They are built by way of a
/// scratch file in `folder`.
std::vector<office::TemplateEntry> examTemplateEntries(const store::ProgramFolder& folder);

} // namespace velquin::toolbox
