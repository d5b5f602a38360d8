/*
 * Reads chemical meaning out of formatted text. `formulaBefore` cuts out the formula that ends at
 * a position; the other two functions judge a formula handed to them, one by its last digit and
 * one by its letters. The subscript format separates atom counts from ordinary digits.
 */
#include "inputbar/chemistry.h"

#include "inputbar/characters.h"

#include <QStringList>

namespace velquin::inputbar {
namespace {

using richtext::Character;
using richtext::RichText;
using richtext::Script;

bool isElement(QStringView symbol) {
    static const QStringList elements =
        QString("H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn "
                "Ga Ge As Se Br Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La "
                "Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po "
                "At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr Rf Db Sg Bh Hs Mt Ds Rg "
                "Cn Nh Fl Mc Lv Ts Og")
            .split(' ');
    return elements.contains(symbol);
}

bool opens(QChar code) {
    return code == '(' || code == '[';
}

bool closes(QChar code) {
    return code == ')' || code == ']';
}

// A digit counts only as a subscript, so an ordinary 2 in front of H₂O ends the run.
bool belongsToFormula(const Character& character) {
    return isLetter(character.code) || opens(character.code) || closes(character.code) ||
           character.format.script == Script::Subscript;
}

} // namespace

RichText formulaBefore(const RichText& text, qsizetype end) {
    qsizetype start = end;
    bool hasLetter = false;
    while (start > 0 && belongsToFormula(text[start - 1]))
        hasLetter |= isLetter(text[--start].code);
    // When nothing was collected, `hasLetter` is false and `text[end - 1]` is not read, which
    // matters for an `end` of zero.
    if (!hasLetter || opens(text[end - 1].code))
        return {};
    return text.mid(start, end - start);
}

bool endsInChargeNumber(const RichText& formula) {
    QString rest = formula.plainText();
    if (rest.size() < 2 || rest.back() < '2' || rest.back() > '7')
        return false;
    rest.chop(1);
    if (isDigit(rest.back()) || rest.back() == ']')
        return true;
    // In a concentration such as c(Fe3+), the ion begins behind the bracket.
    const auto ion = std::find_if(rest.crbegin(), rest.crend(), opens).base();
    // What is left must be a single symbol: Fe3 leaves Fe and passes, NO3 leaves NO and fails.
    // Without a bracket the search yields the start of `rest`.
    return isElement(QStringView(ion, rest.cend()));
}

bool isSubstance(const RichText& formula) {
    const QString whole = formula.plainText();
    if (whole == u"B" || whole == u"C")
        return false;

    QStringList symbols;
    bool inSymbol = false;
    for (const Character& character : formula) {
        const bool spells =
            isLetter(character.code) && character.format.script != Script::Subscript;
        // CaCO₃ gives Ca, C and O. A lowercase letter with no symbol open becomes an entry of its
        // own, which no element matches.
        if (spells && inSymbol && !isCapital(character.code))
            symbols.last() += character.code;
        else if (spells)
            symbols.append(character.code);
        inSymbol = spells;
    }
    return !symbols.isEmpty() && std::all_of(symbols.cbegin(), symbols.cend(), isElement);
}

} // namespace velquin::inputbar
