/*
 * Builds the application object that the tests share, on systems other than Windows with settings,
 * runtime files and a screen from a temporary folder.
 */
#include "support/test_application.h"

#include "store/program_folder.h"

namespace velquin::test {

TestApplication::TestApplication(int& argc, char** argv) {
#ifndef Q_OS_WIN
    // The environment has to be ready before the QApplication below, whose constructor picks and
    // loads the platform plugin.
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home_.path().toLocal8Bit());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        const QString screens = home_.filePath("screens.json");
        store::writeFile(screens, R"({"windowFrameMargins": false, "screens": [{"name": "test",
            "x": 0, "y": 0, "width": 1600, "height": 1000,
            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    }
#endif
    application_ = std::make_unique<QApplication>(argc, argv);
}

} // namespace velquin::test
