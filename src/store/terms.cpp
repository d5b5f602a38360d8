#include "store/terms.h"

#include "richtext/rtf.h"
#include "store/connection.h"
#include "store/database.h"

namespace velquin::store {
namespace {

using richtext::RichText;

constexpr qsizetype longestKey = 199;

QString cutToKey(const QString& text) {
    const bool splitsPair = text.size() > longestKey && text[longestKey].isLowSurrogate();
    return text.left(splitsPair ? longestKey - 1 : longestKey);
}

QString toColumn(const RichText& text) {
    return QString::fromUtf8(richtext::writeRtf(text));
}

RichText fromColumn(const QVariant& column) {
    RichText text;
    attempt([&] { text = richtext::readRtf(column.toByteArray()); });
    return text;
}

Term readTerm(Connection& connection, qint64 ysID) {
    const Row row = connection.row(
        {"SELECT txtFind, txtVisible, JGSPic FROM v_yuansu_displayView WHERE ysID = ?", {ysID}});
    return {ysID, row[0].toString(), fromColumn(row[1]), row[2].toByteArray()};
}

Sql keysIn(TermOrder order) {
    return {order == TermOrder::Content
                ? "SELECT ysID FROM v_yuansu_displayView ORDER BY txtFind, ysID"
                : "SELECT ysID FROM v_yuansu_displayView ORDER BY ysID"};
}

/// The source and the filter of a search. One character matches far too many terms to sort them
/// at every key, so it has an index of its own, which holds them in the order of time.
Sql matchesOf(const QString& prefix) {
    const QString source = " FROM v_yuansu_displayView";
    if (prefix.count('%') == prefix.size())
        return {source};
    if (prefix.size() == 1 && prefix != "_")
        return {source + " WHERE substr(txtFind, 1, 1) COLLATE NOCASE = ?", {prefix}};
    return {source + " WHERE txtFind LIKE ?", {prefix + '%'}};
}

} // namespace

QString withoutBlanks(QString text) {
    text.removeIf([](QChar c) { return QStringView(u" \u3000\t\r").contains(c); });
    return text;
}

QString makeFindKey(const QString& plainText) {
    return cutToKey(withoutBlanks(plainText));
}

int Terms::count() const {
    return static_cast<int>(cnDB_.current().keys(keysIn(TermOrder::Time)).size());
}

Page<Term> Terms::page(TermOrder order, PageQuery query) const {
    Connection& connection = cnDB_.current();
    return readPage(connection, keysIn(order), query,
                    [&](qint64 ysID) { return readTerm(connection, ysID); });
}

QList<Term> Terms::slice(TermOrder order, int offset, int rows) const {
    Connection& connection = cnDB_.current();
    const Transaction snapshot(connection, Transaction::Kind::Snapshot);
    QList<Term> terms;
    for (const qint64 ysID : connection.keys(keysIn(order)).mid(offset, rows))
        terms.append(readTerm(connection, ysID));
    return terms;
}

Page<Term> Terms::search(const QString& typed, PageQuery query) const {
    Connection& connection = cnDB_.current();
    const Transaction snapshot(connection, Transaction::Kind::Snapshot);
    const Sql matches = matchesOf(withoutBlanks(typed));
    const int count = connection.value({"SELECT count(*)" + matches.text, matches.values}).toInt();
    Page<Term> page{query.recounted(count)};
    if (count == 0)
        return page;
    const Sql keys{"SELECT ysID" + matches.text + " ORDER BY ysID LIMIT ? OFFSET ?",
                   matches.values + Row{query.pageSize, page.query.offset()}};
    for (const Row& row : connection.rows(keys))
        page.rows.append(readTerm(connection, row[0].toLongLong()));
    return page;
}

std::optional<RichText> Terms::expandShortcut(const QString& abbreviation) const {
    if (abbreviation.isEmpty())
        return std::nullopt;
    const QVariant text = cnDB_.own().value(
        {"SELECT txtVisible FROM v_yuansu_display WHERE txt = ? ORDER BY txtFind, ysID LIMIT 1",
         {abbreviation}});
    return text.isValid() ? std::optional(fromColumn(text)) : std::nullopt;
}

qint64 Terms::add(const NewTerm& term) {
    return insertTerm(cnDB_.current(), term);
}

void Terms::update(const QList<TermEdit>& edits) {
    Transaction transaction(cnDB_.current());
    for (const TermEdit& edit : edits) {
        cnDB_.current().changeRow({"UPDATE yuansu SET txtVisible = ?, txtFind = ? WHERE ysID = ?",
                                   {toColumn(edit.txtVisible), cutToKey(edit.txtFind), edit.ysID}});
    }
    transaction.commit();
}

void Terms::setPicture(qint64 ysID, const QByteArray& picture) {
    cnDB_.current().changeRow({"UPDATE yuansu SET JGSPic = ? WHERE ysID = ?", {picture, ysID}});
}

void Terms::remove(qint64 ysID) {
    cnDB_.current().execute({"DELETE FROM yuansu WHERE ysID = ?", {ysID}});
}

qint64 Terms::copyToOwnFile(qint64 ysID) {
    const QString columns = "txt, JGSPic, txtVisible, sLenth, sDisplay, txtFind";
    const Row row =
        cnDB_.current().row({"SELECT " + columns + " FROM yuansu WHERE ysID = ?", {ysID}});
    return cnDB_.own().insert(
        {"INSERT INTO yuansu (" + columns + ") VALUES (?, ?, ?, ?, ?, ?)", row});
}

qint64 insertTerm(Connection& connection, const NewTerm& term) {
    return connection.insert(
        {"INSERT INTO yuansu (txtFind, txt, txtVisible, JGSPic) VALUES (?, nullif(?, ''), ?, ?)",
         {makeFindKey(term.txtVisible.plainText()), term.txt, toColumn(term.txtVisible),
          term.JGSPic}});
}

} // namespace velquin::store
