#include "bench/goals.h"
#include "inputbar/line_fixture.h"

#include <QApplication>

namespace velquin::inputbar {
namespace {

/// From the key's press to its release, in the widget, with the line held at its length.
void keyOnALongLine(benchmark::State& state) {
    constexpr int lineLength = 200;
    const QString keys = "Mg2++2OH-=Mg(OH)2.+CuSO4.5H2O+";
    LineRig rig;
    rig.line.show();
    while (rig.line.length() < lineLength)
        rig.type(keys);

    bench::Timings timings;
    for ([[maybe_unused]] auto round : state) {
        for (const QChar& key : keys) {
            timings.measure([&] { rig.type({&key, 1}); });
            QApplication::processEvents();
        }
        rig.line.replace(0, rig.line.length() - lineLength, {});
        rig.line.select(lineLength);
    }
    bench::expectAtMost("a key on a line of 200 characters, 99th percentile",
                        timings.percentile(99), 1, "ms");
}
BENCHMARK(keyOnALongLine)->Iterations(100)->Unit(benchmark::kMillisecond);

QStringList callsFor(LineRig& rig, const QString& line) {
    rig.enter("x"); // So that the piece has no format of the one before it to take off.
    rig.backend.reset();
    rig.enter(line);
    return rig.backend.calls();
}

/// Such calls track what a piece has written, so that a failure can take back just that, or make
/// sure that the active document is not a hidden one.
bool isSafeguard(const QString& call) {
    return QStringList{"Start", "End", "StoryLength", "SetRange", "ActiveWindow", "Visible"}
        .contains(call.section('.', 1));
}

/// Every call to Office crosses a process, so their number is what the user waits for.
void officeCallsOfEnter(benchmark::State& state) {
    struct Budget {
        const char* piece;
        const char* line;
        int calls; ///< Of the piece's bare steps, with the four that lead to the selection.
    };
    static constexpr Budget budgets[]{
        {"a plain line", "H_{2}O", 8},
        {"a field", "@{PAGE}", 16},
        {"a fraction", "[1/2]", 14},
        {"a charge mark", "[+3:Fe]", 11},
        {"two lines in one", "[235:92]", 16},
        {"a blank", "[5_]", 9},
        {"a condition", "<点燃 1>", 14},
        {"a picture", "▣", 16},
        {"a subscript and a blank, which is put back on the base line", "O_{2}[5_]", 8 + 5 + 5}};

    for ([[maybe_unused]] auto round : state) {
        LineRig rig;
        for (const auto& [piece, line, budget] : budgets) {
            const QStringList calls = callsFor(rig, line);
            const qsizetype safeguards = std::ranges::count_if(calls, isSafeguard);
            bench::expectAtMost(
                QString("%1, beside %2 safeguards").arg(piece).arg(safeguards).toStdString(),
                double(calls.size() - safeguards), budget, "calls");
        }
        bench::expectAtMost("a plain line of 10,000 characters, against one of three",
                            double(callsFor(rig, QString("H_{2}O+").repeated(2500)).size()),
                            double(callsFor(rig, "H_{2}O").size()), "calls");
    }
}
BENCHMARK(officeCallsOfEnter)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velquin::inputbar
