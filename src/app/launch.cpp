#include "app/launch.h"

#include "app/platform.h"
#include "app/program.h"
#include "widgets/look.h"

#include <QApplication>
#include <QWidget>

namespace velquin::app {

int launch(int argc, char** argv, Edition (*makeEdition)()) {
    const QApplication application(argc, argv);
    const Edition edition = makeEdition();
    QApplication::setApplicationName(edition.name);
    QApplication::setQuitOnLastWindowClosed(false);
    widgets::applyLook();

    const auto backend = makeBackend();
    {
        Program program(edition, *backend,
                        store::ProgramFolder(QApplication::applicationDirPath()));
        QObject::connect(&program, &Program::closed, [] { QApplication::exit(); });
        if (!program.start(fileVersion))
            return EXIT_FAILURE;
        QApplication::exec();
    }

    // Office outlives the bar. The stand-in lives in this process, which stays for its windows.
    if (std::ranges::any_of(QApplication::topLevelWidgets(), &QWidget::isVisible)) {
        QApplication::setQuitOnLastWindowClosed(true);
        QApplication::exec();
    }
    return EXIT_SUCCESS;
}

} // namespace velquin::app
