// The real programs, on an X server with a window manager. Their figures include the stand-in for
// Office and its window, which here live in the same process.

#include "app/program.h"
#include "bench/app/quick_typist.h"
#include "bench/goals.h"
#include "standin/office.h"
#include "store/program_folder.h"
#include "support/desktop.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace velquin::app {
namespace {

/// For what follows a start or a key to be over.
constexpr int settlingMilliseconds = 1000;
constexpr int idleMilliseconds = 10'000;

/// The sum of a figure of Linux's over these status files.
double statusFigure(const QStringList& files, const QString& name) {
    const QRegularExpression line('\n' + name + R"(:\s+(\d+))");
    double sum = 0;
    for (const QString& file : files)
        sum += line.match(QString(store::readFile(file))).captured(1).toDouble();
    return sum;
}

double residentMegabytes(const QProcess& process) {
    return statusFigure({QString("/proc/%1/status").arg(process.processId())}, "VmRSS") / 1024;
}

/// How often its threads have gone to sleep.
double sleeps(const QProcess& process) {
    const QDir threads(QString("/proc/%1/task").arg(process.processId()));
    QStringList files;
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        files += threads.filePath(thread + "/status");
    return statusFigure(files, "voluntary_ctxt_switches");
}

/// A program and the figures of its starts.
struct Contender {
    QString program;
    std::string title; ///< How that of the window that takes the keys begins.
    bench::Timings starts;
    double megabytes = 0;
};

class Arena {
public:
    Arena() {
        desktop_.setVariable("TMPDIR", directory_.path());
        desktop_.setVariable("XDG_RUNTIME_DIR", directory_.path());
    }

    /// The program in a folder of its own, where it has made its very first start.
    Contender install(const QString& name) {
        Contender installed{directory_.filePath(name), name.toStdString() + " 理化"};
        QFile::copy(QDir(PROGRAM_FOLDER).filePath(name), installed.program);
        start(installed);
        installed.starts = {};
        return installed;
    }

    /// Timed from before the process exists until it has dealt with a key.
    std::unique_ptr<test::Child> start(Contender& contender) {
        std::unique_ptr<test::Child> process;
        contender.starts.measure([&] {
            process = desktop_.start(contender.program);
            typist_.typeInto(contender.title);
        });
        QTest::qWait(settlingMilliseconds);
        contender.megabytes = std::max(contender.megabytes, residentMegabytes(*process));
        return process;
    }

private:
    QTemporaryDir directory_;
    test::Desktop desktop_;
    bench::QuickTypist typist_{desktop_.displayName().toStdString()};
};

void startAndMemory(benchmark::State& state, const QString& name) {
    Arena arena;
    Contender ours = arena.install(name);
    Contender empty{EMPTY_WINDOW, "Empty"};
    for ([[maybe_unused]] auto round : state) {
        arena.start(empty);
        arena.start(ours);
    }
    const auto expectTwiceAtMost = [&](const char* what, double figure, double emptyFigure) {
        const QString text =
            name + ": " + QString(what).arg(qRound(figure)).arg(qRound(emptyFigure));
        bench::expectAtMost(text.toStdString(), figure / emptyFigure, 2, "times");
    };
    expectTwiceAtMost("median start to the first key, %1 ms against an empty window's %2",
                      ours.starts.median(), empty.starts.median());
    expectTwiceAtMost("resident memory, %1 MB against an empty window's %2", ours.megabytes,
                      empty.megabytes);
}

/// The caret blinks only while the bar has the keyboard, so another window takes that.
void idleBar(benchmark::State& state, const QString& name) {
    Arena arena;
    Contender ours = arena.install(name);
    Contender empty{EMPTY_WINDOW, "Empty"};
    const auto bar = arena.start(ours);
    const auto other = arena.start(empty);
    const double before = sleeps(*bar);
    for ([[maybe_unused]] auto round : state)
        QTest::qWait(idleMilliseconds);
    bench::expectAtMost(name.toStdString() + ": ten idle seconds in the background",
                        sleeps(*bar) - before, 0, "wake-ups");
}

struct TimerCount : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Timer ? 1 : 0;
        return false;
    }
    int count = 0;
};

/// Only from within the process can the caret be stilled while the bar keeps the keyboard.
void idleBarWithKeyboard(benchmark::State& state, Edition (*makeEdition)()) {
    QApplication::setCursorFlashTime(0);
    const QTemporaryDir directory;
    standin::Office office(standin::Office::Windows::None);
    Program program(makeEdition(), office, store::ProgramFolder(directory.path()));
    if (!program.start([](const QString&) { return QString(); }) ||
        !test::eventually(QApplication::focusWidget))
        throw std::runtime_error("the bar did not get the keyboard");
    QTest::keyClicks(QApplication::focusWidget(), "H2O");
    QTest::qWait(settlingMilliseconds);

    TimerCount timers;
    qApp->installEventFilter(&timers);
    for ([[maybe_unused]] auto round : state)
        QTest::qWait(idleMilliseconds);
    bench::expectAtMost(makeEdition().name.toStdString() + ": ten idle seconds, the caret stilled",
                        timers.count, 0, "timer events");
}

BENCHMARK_CAPTURE(startAndMemory, Velquin, "Velquin")->Iterations(15);
BENCHMARK_CAPTURE(startAndMemory, Velquinshow, "Velquinshow")->Iterations(15);
BENCHMARK_CAPTURE(idleBar, Velquin, "Velquin")->Iterations(1);
BENCHMARK_CAPTURE(idleBar, Velquinshow, "Velquinshow")->Iterations(1);
BENCHMARK_CAPTURE(idleBarWithKeyboard, Velquin, documentEdition)->Iterations(1);
BENCHMARK_CAPTURE(idleBarWithKeyboard, Velquinshow, slideEdition)->Iterations(1);

} // namespace
} // namespace velquin::app
