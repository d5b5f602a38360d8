// The least that a Qt program with Chinese text can cost.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QLabel label("理化输入助手");
    label.setWindowTitle("Empty");
    label.show();
    return QApplication::exec();
}
