/*
 * Checks that the legs of a three-ended line, taken by end A, B, C, run in increasing length, and
 * words the refusal when they do not. LongueursParExtremite turns the stored leg order into
 * lengths by end, which the order test and the message builders all work from. The shared line
 * data is only read here.
 */
#include "line/ordreextremites.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include <QStringList>
#include <algorithm>

bool LongueursParExtremite(std::array<double, 4>& longueurs)
{
    longueurs = {};
    std::array<bool, 4> vue{};
    for (int i = 1; i <= 3; ++i) {
        const int16_t e = ordreExtremites[i];
        // Three values within 1 to 3 and no repeat mean that each end has exactly one leg. On
        // false the array may be partly filled and must not be used.
        if (e < 1 || e > 3 || vue[e]) return false;
        vue[e] = true;
        // With ordreExtremites 2, 1, 3 and Longueur 5, 8, 12, the lengths by end are A = 8, B = 5,
        // C = 12, which is out of order.
        longueurs[e] = Longueur[i];
    }
    return true;
}

// Equal lengths pass, matching TrierTronconsParLongueur, which swaps only when a leg is strictly
// longer.
bool ExtremitesDansLOrdre(const std::array<double, 4>& l) { return l[1] <= l[2] && l[2] <= l[3]; }

bool ExtremitesHorsOrdre()
{
    std::array<double, 4> l{};
    // The order of the tests matters: l is filled by the second before the third compares it.
    return typeLigne == 3 && LongueursParExtremite(l) && !ExtremitesDansLOrdre(l);
}

namespace {

QString Troncons(const std::array<double, 4>& l)
{
    QStringList t;
    for (int16_t e = 1; e <= 3; ++e)
        t << QString(QChar('A' + e - 1)) + QStringLiteral("P = ") + plateforme::FormaterNombre(l[e], QString()) +
                 QStringLiteral(" km (") + NomExtremite(e) + ')';
    return t.join(QStringLiteral(", "));
}

// The substations in increasing length of their legs, as A, B and C are to be named.
QString OrdreANommer(const std::array<double, 4>& l)
{
    std::array<int16_t, 3> e{1, 2, 3};
    // Stable, so ends with equal legs stay in A, B, C order. Lengths 8, 5, 12 give the order 2, 1,
    // 3.
    std::stable_sort(e.begin(), e.end(), [&](int16_t a, int16_t b) { return l[a] < l[b]; });
    return NomExtremite(e[0]) + QStringLiteral(", ") + NomExtremite(e[1]) + QStringLiteral(", ") + NomExtremite(e[2]);
}

} // namespace

QString TexteExtremitesHorsOrdre(const std::array<double, 4>& l)
{
    return QStringLiteral("Les extrémités de la ligne ne vérifient pas AP < BP < CP (") + Troncons(l) +
           QStringLiteral(") : la ligne n'est pas calculée, le calcul placerait le relais à une autre extrémité que "
                          "la sienne. Les postes A, B et C de la liaison sont à nommer dans l'ordre des tronçons "
                          "croissants : ") +
           OrdreANommer(l) + '.';
}

QString TexteEtudeHorsOrdre(int16_t position)
{
    std::array<double, 4> l{};
    LongueursParExtremite(l);
    const int16_t troncon = int16_t(position + 1);
    // The same number is read two ways: as a stored leg, whose end comes from ordreExtremites, and
    // below as an end directly. With the order 2, 1, 3 and position 0, the settings came from end
    // 2 while the record names end 1. The extra sentence appears only when the two names differ.
    const QString propose = troncon >= 1 && troncon <= 3 ? NomExtremite(ordreExtremites[troncon]) : QString();
    const QString nomme = NomExtremite(troncon);
    QString texte = QStringLiteral("Ligne à trois extrémités enregistrée hors de l'ordre AP < BP < CP (") + Troncons(l) +
                    QStringLiteral(")");
    if (!propose.isEmpty() && propose != nomme)
        texte += QStringLiteral(" : les réglages de la protection ont été proposés depuis ") + propose +
                 QStringLiteral(", son enregistrement la place à ") + nomme;
    return texte + QStringLiteral(". Elle garde ses réglages ; rien n'est recalculé tant que les postes A, B et C de la "
                                  "liaison ne sont pas nommés dans l'ordre des tronçons croissants : ") +
           OrdreANommer(l) + '.';
}
