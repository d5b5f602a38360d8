#include "app/edition.h"
#include "app/session.h"
#include "app/tool_strip.h"
#include "slides/flash_movie.h"
#include "slides/powerpoint_session.h"
#include "slides/slide_builder_target.h"
#include "slides/slide_drop_target.h"
#include "slides/slide_graph_target.h"
#include "slides/slide_line_target.h"
#include "slides/slide_material_target.h"
#include "slides/slide_strip_target.h"
#include "slides/slide_term_target.h"
#include "widgets/guarded.h"
#include "widgets/icon.h"
#include "widgets/look.h"
#include "widgets/messages.h"

namespace velquin::app {
namespace {

constexpr Tool flashTool = Tool::LoadTemplate;

class PowerPointLink final : public OfficeLink {
public:
    explicit PowerPointLink(Session& session)
        : word_(session.word), powerPoint_(session.backend),
          line_(powerPoint_, word_, session.connectors) {}

    void start() override {
        powerPoint_.start();
        word_.start();
    }

    /// The Flash button says nothing when it fails.
    void connectTools(ToolStrip& tools) override {
        widgets::onClick(tools.cmdTool(flashTool),
                         [this] { attempt([this] { slides::insertFlashMovie(powerPoint_); }); });
    }

    Targets targets() override { return {line_, drop_, builder_, strip_, graph_, material_}; }
    std::unique_ptr<terms::TermTarget> makeTermTarget(widgets::RichBox& txtInput) override {
        return std::make_unique<slides::SlideTermTarget>(txtInput);
    }

private:
    office::WordSession& word_;
    slides::PowerPointSession powerPoint_;
    slides::SlideLineTarget line_;
    slides::SlideDropTarget drop_{powerPoint_, word_.folder()};
    slides::SlideBuilderTarget builder_{powerPoint_, word_};
    slides::SlideStripTarget strip_{powerPoint_};
    slides::SlideGraphTarget graph_{powerPoint_, word_};
    slides::SlideMaterialTarget material_{powerPoint_, word_};
};

ToolTable slideTools() {
    using namespace widgets;
    const QIcon movie = makeIcon(
        {shape("R2.5 4.5 19 15", colors::paleAmber), solid("M9.5 8 L16 12 9.5 16 Z", colors::red)});
    ToolTable tools = standardTools();
    tools[flashTool] = {movie, "插入flash动画", "插入flash动画"};
    return tools;
}

} // namespace

Edition slideEdition() {
    return {
        .name = "Velquinshow",
        .caption = "Velquinshow 理化输入助手",
        .code = "0",
        .dialect = inputbar::slideDialect,
        .firstHint = " ；按回车键自动输出到幻灯片！",
        .idleHint = "按回车键输出到幻灯片",
        .outputPlace = "幻灯片",
        .labelPlace = "幻灯片",
        .termLibraryTip = "要把当前内容放入输入窗口，请在相应词条中用鼠标双击",
        .tools = slideTools(),
        .palette = toolbox::PaletteVariant::Slides,
        .wordTarget = office::WordSession::Target::DrawingSurface,
        .makeLink = [](Session& session) { return std::make_unique<PowerPointLink>(session); },
    };
}

} // namespace velquin::app
