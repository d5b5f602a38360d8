/*
 * Draws each kind of figure with its initial parameters, and holds two costs against goals: the
 * calls that reach Office, and the time to work the figures out. The first needs a fresh rig for
 * each figure, as it counts the calls recorded by the backend; the second leaves Office out and
 * calls just the kinds' draw functions.
 */
#include "bench/goals.h"
#include "graphs/figure_kinds.h"
#include "graphs/graph_target.h"
#include "support/word_fixture.h"

namespace velquin::graphs {
namespace {

Parameters initialParameters(const FigureKind& kind) {
    Parameters parameters{.option = kind.options.initial};
    for (const ParameterBox& box : kind.boxes)
        parameters.texts.append(box.initial);
    return parameters;
}

/// On real Word each call takes about a millisecond, so their number is what the teacher waits for.
void officeCalls(benchmark::State& state) {
    // Both are maxima over the figures, so that one costly kind cannot hide behind cheap ones.
    double besidesNodes = 0;
    double forAnyFigure = 0;
    for ([[maybe_unused]] auto round : state) {
        for (const FigureKind& kind : figureKinds()) {
            test::WordRig rig;
            const Figure figure = kind.draw(initialParameters(kind));
            DocumentGraphTarget(rig.session).draw(figure);
            const auto calls = static_cast<double>(rig.backend.calls().size());
            forAnyFigure = std::max(forAnyFigure, calls);
            const auto* curve = std::get_if<Curve>(&figure.elements().front());
            // Nodes can be set off against calls only where one curve is the whole figure. A curve
            // of 200 nodes drawn in 212 calls would count as 12.
            if (curve && figure.elements().size() == 1)
                besidesNodes = std::max(besidesNodes, calls - double(curve->nodes.size()));
        }
    }
    bench::expectAtMost("graphs: a curve, besides one call a node", besidesNodes, 15, "calls");
    bench::expectAtMost("graphs: the costliest figure as it comes", forAnyFigure, 1000, "calls");
}
BENCHMARK(officeCalls)->Iterations(1)->Unit(benchmark::kMillisecond);

void sampling(benchmark::State& state) {
    bench::Timings timings;
    for ([[maybe_unused]] auto round : state) {
        // One sample is the whole set of figures, not a single one.
        timings.measure([] {
            for (const FigureKind& kind : figureKinds())
                benchmark::DoNotOptimize(kind.draw(initialParameters(kind)));
        });
    }
    bench::expectAtMost("graphs: working out all eighteen figures", timings.median(), 20, "ms");
}
BENCHMARK(sampling)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velquin::graphs
