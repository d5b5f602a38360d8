/*
 * Covers the stored terms: how search keys are made and matched, how pages follow changes, and how
 * edits and shortcuts behave. Each test starts with an empty file, adds terms whose ids count up
 * from 1, and compares the ids that searches and pages return. Search and the order by content
 * both go by the key in txtFind, not by the formatted text, so changing a key changes where a term
 * is found.
 */
#include "richtext/notation.h"
#include "store/connection.h"
#include "store/terms.h"
#include "support/printers.h"
#include "support/temporary_store.h"

#include <QImage>

#include <gmock/gmock.h>

namespace velquin::store {
namespace {

using richtext::fromNotation;
using Ids = QList<qint64>;

Ids idsOf(const QList<Term>& terms) {
    Ids ids;
    for (const Term& term : terms)
        ids.append(term.ysID);
    return ids;
}

// The store is a base class and so is ready before terms is built on its cnDB.
struct TermsTest : testing::Test, test::TemporaryStore {
    Terms terms{cnDB};

    Term first() const { return terms.slice(TermOrder::Time, 0, 1).value(0); }
};

TEST(FindKey, LosesItsBlanksKeepsLineFeedsAndEndsAtAWholeCharacter) {
    // The wide blank, the tab and the carriage return go, and the line feed stays.
    EXPECT_EQ(makeFindKey("H2 +　O\t2\r\nx"), "H2+O2\nx");
    EXPECT_EQ(makeFindKey(QString("a ").repeated(300)), QString(199, 'a'));
    // The last character takes two UTF-16 units, 199 and 200. A cut at 199 would split it, so it
    // is dropped whole and 198 are left.
    EXPECT_EQ(makeFindKey(QString(198, 'a') + "𝑥"), QString(198, 'a'));
}

TEST_F(TermsTest, SearchMatchesTheStartOfKeysInTheOrderOfTime) {
    for (const char* term : {"H_{2}SO_{4}", "HCl", "h=gt", "F'=ma", "[1/2]", "水 H_{2}O", "H_{2}O"})
        addTerm(term);
    const Ids all{1, 2, 3, 4, 5, 6, 7};
    const std::pair<QString, Ids> cases[] = {
        {"h", {1, 2, 3, 7}}, {"h2", {1, 7}}, {"H 2　O", {7}}, {"F'", {4}},       {"[", {5}},
        {"水", {6}},         {"水h", {6}},   {"%2O", {6, 7}}, {"H_l", {2}},      {" ", all},
        {"%", all},          {"_", all},     {"2", {}},       {"' OR ''='", {}},
    };
    for (const auto& [typed, expected] : cases) {
        const Page<Term> page = terms.search(typed, {.pageSize = 9});
        EXPECT_EQ(idsOf(page.rows), expected) << qPrintable(typed);
        EXPECT_EQ(page.query.count, expected.size()) << qPrintable(typed);
    }
}

TEST_F(TermsTest, PagingStaysWithinTheMatchesAlsoAfterASearchWithoutAny) {
    addTerms(14, [](int i) { return QString("Na%1").arg(20 - i); });
    // A search without matches has no pages, and the query it returns must still be usable for the
    // next search.
    PageQuery query = terms.search("K", {.pageSize = 6}).query.next();
    EXPECT_EQ(query.pageCount(), 0);
    query = terms.search("Na", query).query;
    // The page is brought back into range: 14 matches in pages of 6 give 3 pages, starting at page
    // 1.
    EXPECT_EQ(query, (PageQuery{6, 1, 14}));
    EXPECT_EQ(query.previous(), query);
    EXPECT_EQ(query.last().next().page, 3);
    // With 12 matches left, 12 / 6 makes page 2 the last.
    EXPECT_EQ(query.recounted(12).last().page, 2);
    EXPECT_EQ(idsOf(terms.search("Na", query.last()).rows), (Ids{13, 14}));
    EXPECT_EQ(idsOf(terms.search("n", query.next()).rows), (Ids{7, 8, 9, 10, 11, 12}));
}

TEST_F(TermsTest, PagesBreakTiesByIdAndFollowEveryChange) {
    for (const char* term : {"b", "A", "B", "a", "b"})
        addTerm(term);
    const auto page = [&](int number) { return terms.page(TermOrder::Content, {2, number}); };
    // Case is ignored, so A and a (2, 4) tie, as do b, B and b (1, 3, 5), and the ids decide
    // within each tie.
    EXPECT_EQ(idsOf(page(1).rows + page(2).rows + page(3).rows), (Ids{2, 4, 1, 3, 5}));
    EXPECT_EQ(idsOf(terms.slice(TermOrder::Time, 3, 5)), (Ids{4, 5}));

    terms.remove(5);
    // Four terms fill two pages of 2, so page 3 falls back to page 2.
    EXPECT_EQ(page(3).query, (PageQuery{2, 2, 4}));
    // The text stays A, but the key z moves the term to the end.
    terms.update({{2, fromNotation(u"A"), "z"}});
    EXPECT_EQ(idsOf(page(2).rows), (Ids{3, 2}));
    EXPECT_EQ(terms.add({fromNotation(u"0")}), 6) << "an id is never used again";
    EXPECT_EQ(idsOf(page(1).rows), (Ids{6, 4}));
    EXPECT_EQ(terms.count(), 5);
}

TEST_F(TermsTest, EditsAreStoredAsTypedAndAllOrNone) {
    const QByteArray picture("\0\xFF picture", 10);
    const qint64 id = addTerm("硫酸根 SO_{4}^{2-}", picture);
    // The second id does not exist, so the first edit must be undone with it.
    EXPECT_THROW(terms.update({{id, fromNotation(u"x"), "x"}, {id + 1, {}, "y"}}), MissingRow);
    EXPECT_EQ(first().txtVisible, fromNotation(u"硫酸根 SO_{4}^{2-}"));
    EXPECT_EQ(first().txtFind, "硫酸根SO42-");
    EXPECT_EQ(first().JGSPic, picture);

    terms.update({{id, fromNotation(u"x^{2}"), "a b" + QString(300, 'c')}});
    terms.setPicture(id, {});
    EXPECT_EQ(first().txtVisible, fromNotation(u"x^{2}"));
    // A key typed by hand keeps its blank but is still cut at 199: 3 + 196.
    EXPECT_EQ(first().txtFind, "a b" + QString(196, 'c'));
    EXPECT_TRUE(first().JGSPic.isEmpty());
}

TEST_F(TermsTest, AnUnreadableTextIsBlank) {
    // Inserted past Terms, as NULL, as an empty text and as bytes that are no valid text; reading
    // them must not throw.
    cnDB.own().execute({"INSERT INTO yuansu (txtVisible) VALUES (NULL), (''), (x'00FF')"});
    const QList<Term> rows = terms.page(TermOrder::Content, {.pageSize = 9}).rows;
    ASSERT_EQ(rows.size(), 3);
    for (const Term& term : rows)
        EXPECT_TRUE(term.txtVisible.isEmpty());
}

TEST_F(TermsTest, AShortcutIsItsOwnTextOrElseTheKeyInAnyCase) {
    terms.add({.txtVisible = fromNotation(u"H_{2}SO_{4}"), .txt = "ls"});
    addTerm("LS");
    addTerm("H_{2}O");
    addTerm("");
    // Both terms answer to LS, but the first has it as its own shortcut, which goes before a key.
    EXPECT_EQ(terms.expandShortcut("LS"), fromNotation(u"H_{2}SO_{4}"));
    EXPECT_EQ(terms.expandShortcut("h2o"), fromNotation(u"H_{2}O"));
    // A shortcut must match in full, without wildcards. H2SO4 is the key of a term with a shortcut
    // of its own, so it does not count, and the term with an empty key must not answer to empty
    // input.
    for (const char* unknown : {"H2", "H%", "H2SO4", ""})
        EXPECT_FALSE(terms.expandShortcut(unknown)) << unknown;
}

TEST(StarterTerms, AreInANewFileWithScriptsAndPictures) {
    test::TemporaryStore store(Database::FirstTerms::Starter);
    const Terms terms(store.cnDB);
    EXPECT_GE(terms.count(), 100);
    EXPECT_EQ(terms.expandShortcut("so42-"), fromNotation(u"SO_{4}^{2-}"));
    int pictures = 0;
    for (const Term& term : terms.slice(TermOrder::Time, 0, terms.count())) {
        // Keys must be free of the marks of the notation, or typing plain H2O would not find a
        // term.
        EXPECT_EQ(term.txtFind.toStdString().find_first_of("{}#|_"), std::string::npos);
        // Counts only the pictures that Qt can really decode.
        pictures += QImage::fromData(term.JGSPic).isNull() ? 0 : 1;
    }
    EXPECT_EQ(pictures, 10);
}

} // namespace
} // namespace velquin::store
