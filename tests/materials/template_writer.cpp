// template_writer FILE saves that template again and again, each time with one more entry, and
// confirms each saving with the entry's name.

#include "standin/word/template.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    using namespace velquin::standin;
    const QCoreApplication application(argc, argv);
    Template user(QCoreApplication::arguments().at(1));
    for (int left = 100; left > 0; --left) {
        const QString name = QString::number(user.entries().size() + 1);
        user.store(name, toFragment("H2O"));
        user.save();
        std::cout << name.toStdString() << '\n' << std::flush;
    }
}
