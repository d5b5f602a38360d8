// confirming_writer FOLDER ROUNDS writes to that folder's database, and confirms each change with a
// line: "ready", "term <ysID>", "item <id>" or "moved <code>".

#include "store/categories.h"
#include "store/database.h"
#include "store/materials.h"
#include "store/program_folder.h"
#include "store/terms.h"

#include <QCoreApplication>

#include <iostream>

using namespace velquin;
using namespace velquin::store;

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    Database cnDB(ProgramFolder(QCoreApplication::arguments().at(1)));
    Categories categories(cnDB);
    std::cout << "ready\n" << std::flush;
    for (int left = QCoreApplication::arguments().at(2).toInt(); left > 0; --left) {
        const qint64 term = Terms(cnDB).add({richtext::RichText(u"H2O"), QByteArray(9000, 'p')});
        std::cout << "term " << term << '\n' << std::flush;
        const QString parent = categories.add(category::root).bh;
        const Material item = Materials(cnDB).add(categories.add(parent).bh, {});
        std::cout << "item " << item.id << '\n' << std::flush;
        const QString moved = categories.move(parent, category::marked);
        std::cout << "moved " << moved.toStdString() << '\n' << std::flush;
    }
}
