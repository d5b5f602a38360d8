#include "store/settings.h"

#include "store/connection.h"
#include "store/database.h"

namespace velquin::store {

using richtext::Script;

// Reading and writing both follow the order of the table's columns.

Settings loadSettings(Database& cnDB) {
    Row row = cnDB.own().rows({"SELECT * FROM kjfsh LIMIT 1"}).value(0);
    Settings settings;
    if (row.isEmpty())
        return settings;
    for (QString& text : settings.kjTxt)
        text = row.takeFirst().toString();
    settings.imgSel = row.takeFirst().toBool() ? Script::Superscript : Script::Subscript;
    settings.imgFuHao = row.takeFirst().toBool();
    for (bool& replaced : settings.imgTHuan)
        replaced = row.takeFirst().toBool();
    return settings;
}

void saveSettings(Database& cnDB, const Settings& settings) {
    Transaction transaction(cnDB.own());
    writeSettingsRow(cnDB.own(), settings);
    transaction.commit();
}

void writeSettingsRow(Connection& connection, const Settings& settings) {
    Row row(settings.kjTxt.begin(), settings.kjTxt.end());
    row << (settings.imgSel == Script::Superscript) << settings.imgFuHao;
    row << Row(settings.imgTHuan.begin(), settings.imgTHuan.end());
    connection.execute({"DELETE FROM kjfsh"});
    connection.insert(
        {"INSERT INTO kjfsh VALUES (?" + QString(", ?").repeated(row.size() - 1) + ")", row});
}

} // namespace velquin::store
