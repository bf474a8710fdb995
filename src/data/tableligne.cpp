#include "data/tableligne.h"
#include "data/base.h"
#include "data/copiesligne.h"
#include "data/etat.h"
#include "line/calcul.h"
#include "line/controles.h"
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "plot/zonetransit.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <variant>
#include <vector>

namespace {

// The dialog whose "&OK" confirms a column: the network options, the line values, the three-ended
// line's, or the first two together for the values the study computes once both are confirmed.
enum class Dialogue { Options, Valeurs, TroisBouts, Etude };

// One column of Ligne and the line-record variable it holds. lc is stored negated. The label
// names the value as the dialogs do (the box's label and its tab or section), or by what it holds
// when no dialog shows it.
struct Colonne {
    QString nom;
    std::variant<int16_t*, int32_t*, float*, double*> variable;
    QVariant nouvelleValeur;
    bool inverse = false;
    QString libelle;
    Dialogue dialogue = Dialogue::Etude;
    // The domain of the box that shows the value (none: not judged by one), and the section it
    // belongs to (0: none).
    const ligne::Limites* domaine = nullptr;
    int troncon = 0;
};

const std::vector<Colonne>& Colonnes()
{
    static const std::vector<Colonne> colonnes = [] {
        std::vector<Colonne> c;
        using Variable = std::variant<int16_t*, int32_t*, float*, double*>;
        auto colonne = [&](const QString& nom, Variable v, const QVariant& neuf, const char* libelle,
                           bool inverse = false) { c.push_back({nom, v, neuf, inverse, QString::fromUtf8(libelle)}); };
        auto entier = [&](const char* nom, int16_t* v, const char* libelle, int16_t neuf = 0) {
            colonne(nom, v, neuf, libelle);
        };
        auto reel = [&](const char* nom, double* v, const char* libelle, double neuf = 0) {
            colonne(nom, v, neuf, libelle);
        };
        auto simple = [&](const char* nom, float* v, const char* libelle, float neuf = 0) {
            colonne(nom, v, double(neuf), libelle);
        };
        entier("Tl", &typeLigne, "Type de ligne");
        colonne("lc", &ligneLongue, 0, "ligne courte ou longue (Type de ligne)", true);
        entier("cdg", &cableDeGarde, "cables de garde (Type de ligne)");
        entier("alim", &typeLiaison, "type de liaison (Type de ligne)");
        colonne("Up", &tensionPrimaire, 63, "tension du primaire (TC et TT)");
        colonne("Ip", &courantPrimaireTC, 500, "intensité du primaire (TC et TT)");
        reel("Icc", &courantCourtCircuit, "courant de court-circuit du réseau", 20);
        simple("XAM", &XAM, "impedance des transformateurs au poste A (Impédances Puissance)", 1000);
        simple("XAV", &XAV, "impedance des transformateurs au poste B (Impédances Puissance)", 1000);
        simple("XAZ", &XAZ, "impedance des transformateurs au poste C (Impédances Puissance)", 1000);
        simple("X1PB", &X1PB, "Impédance de première zone vue à l'autre extrémité (Impédances Puissance)");
        simple("Pmax", &Pmax, "Puissance maximale du groupe (Impédances Puissance)");
        simple("Smax", &Smax, "Puissance maximale apparente du groupe (Impédances Puissance)");
        reel("Itmono", &Itmono, "Admettant un cycle de réenclenchement monophasé (Intensités Transit)", 1);
        reel("Ittri", &Ittri, "Admettant un cycle de réenclenchement triphasé (Intensités Transit)", 1);
        reel("Itmax", &Itmax, "Sans cycle de réenclenchement (Intensités Transit)", 1);
        // The values of a section are named by the line values dialog's boxes and the section.
        auto troncon = [&](const char* famille, TableTroncons* table, int i, const char* libelle) {
            c.push_back({QString::fromLatin1(famille) + QString::number(i - 1), &(*table)[i], 0.0, false,
                         QString::fromUtf8(libelle) + QString::fromUtf8(" (tronçon %1)").arg(i), Dialogue::Valeurs,
                         nullptr, i});
        };
        const std::tuple<const char*, TableTroncons*, const char*> troncons[] = {
            {"XL", &XL, "Réactance directe"},
            {"RL", &RL, "Résistance directe"},
            {"ko", &ko, "module de k0"},
            {"ZL", &ZL, "Module impédance directe"},
            {"Longueur", &Longueur, "Longueur de la ligne"},
            {"PHI", &PHI, "Argument impédance directe"},
            {"Xd", &Xd, "réactance directe par km"},
            {"Rd", &Rd, "résistance directe par km"},
            {"Xo", &Xo, "Réactance homopolaire"},
            {"Ro", &Ro, "Résistance homopolaire"}};
        for (int i = 1; i <= 3; ++i)
            for (const auto& [famille, table, libelle] : troncons) troncon(famille, table, i, libelle);
        reel("kom", &kom, "kom");
        entier("pp", &positionProtection, "Position protection");
        entier("cc", &iccDisponibles, "tu disposes de Brenox (Position protection)");
        // ICC + end seen + leg + M or T, as the three-ended dialog's frames and rows name them.
        const std::pair<const char*, double*> courants[] = {
            {"ICCACM", &ICCACM}, {"ICCACT", &ICCACT}, {"ICCBCM", &ICCBCM}, {"ICCBCT", &ICCBCT},
            {"ICCABM", &ICCABM}, {"ICCABT", &ICCABT}, {"ICCCBM", &ICCCBM}, {"ICCCBT", &ICCCBT},
            {"IPCACM", &IPCACM}, {"IPCACT", &IPCACT}, {"IPCBCM", &IPCBCM}, {"IPCBCT", &IPCBCT},
            {"IPCBAM", &IPCBAM}, {"IPCBAT", &IPCBAT}, {"IPCCAM", &IPCCAM}, {"IPCCAT", &IPCCAT},
            {"IPCCBM", &IPCCBM}, {"IPCCBT", &IPCCBT}, {"IPCABM", &IPCABM}, {"IPCABT", &IPCABT}};
        for (const auto& [nom, v] : courants) {
            const QString n = QString::fromLatin1(nom);
            const bool icc = n.startsWith(QLatin1String("ICC")), mono = n.endsWith('M');
            const QString cadre = icc ? (mono ? "Icc mono" : "Icctri") : (mono ? "IPC mono" : "IPC tri");
            // Named as the engineer finds it: the dialog, its tab, the box's frame and row.
            const QString page = icc ? "Brenox  Icc" : "Brenox Ipc";
            c.push_back({n, v, 0.0, false,
                         QString::fromUtf8("Ligne à trois extrémités, ") + page + " : " + cadre + ' ' + n[3] + " - " + n[4],
                         Dialogue::TroisBouts});
        }
        reel("Xprim1", &Xprim1, "Réactance de première zone");
        reel("Xprim2", &Xprim2, "Réactance de deuxième zone");
        reel("Xprim3", &Xprim3, "Réactance de troisième zone");
        reel("CRm", &CRm, "coefficient de report de charge monophasé");
        reel("CRt", &CRt, "coefficient de report de charge triphasé");
        reel("XLA", &XLA, "Réactance directe de la liaison adjacente");
        reel("XSmini", &XSmini, "réactance de source minimale");
        reel("XS", &XS, "réactance de source");
        reel("XLD", &XLD, "réactance de la liaison adjacente ramenée à la tension de la ligne");
        colonne("UnA", &UnA, 0, "Tension de la liaison adjacente");
        reel("ItA", &ItA, "intensité maximale transitée en A (Intensités Transit)", 1);
        reel("ItB", &ItB, "intensité maximale transitée en B (Intensités Transit)", 1);
        reel("ItC", &ItC, "intensité maximale transitée en C (Intensités Transit)", 1);
        for (int i = 1; i <= 3; ++i)
            c.push_back({QStringLiteral("Ex%1").arg(i), &ordreExtremites[i], int16_t(i), false,
                         QString::fromUtf8("extrémité atteinte par le tronçon %1").arg(i)});
        reel("n1", &pointsTransit[1].module, "premier point de la zone de transit");
        reel("itclient", &itclient, "Courant total transitant sur les deux lignes (Intensités Transit)", 1);
        const std::tuple<const char*, TableTroncons*, const char*> homopolaires[] = {
            {"ako", &ako, "argument de k0"},
            {"zo", &zo, "Module impédance homopolaire"},
            {"phio", &phio, "Argument impédance homopolaire"}};
        for (int i = 1; i <= 3; ++i)
            for (const auto& [famille, table, libelle] : homopolaires) troncon(famille, table, i, libelle);
        // What the network options dialog stores.
        const QStringList options{"Tl",   "lc",     "cdg",   "alim", "Up",  "Ip",  "Icc",
                                  "XAM",  "XAV",    "XAZ",   "X1PB", "Pmax", "Smax", "Itmono",
                                  "Ittri", "Itmax", "ItA",   "ItB",  "ItC", "itclient"};
        // The columns a box shows, under that box's domain.
        const std::pair<QStringList, const ligne::Limites*> domaines[] = {
            {{"Itmono", "Ittri", "Itmax", "ItA", "ItB", "ItC", "itclient"}, &ligne::domaine::CourantTransit},
            {{"XAM", "XAV", "XAZ"}, &ligne::domaine::ReactanceReseau},
            {{"X1PB"}, &ligne::domaine::PorteeAutreExtremite},
            {{"Longueur"}, &ligne::domaine::LongueurTroncon},
            {{"RL", "XL", "ZL", "Ro", "Xo", "zo"}, &ligne::domaine::GrandeurTroncon},
            {{"ko"}, &ligne::domaine::ModuleK0},
            {{"CRt", "CRm"}, &ligne::domaine::CoefficientReport},
            {{"XLA"}, &ligne::domaine::ReactanceAdjacente},
        };
        for (Colonne& colonne : c) {
            if (options.contains(colonne.nom)) colonne.dialogue = Dialogue::Options;
            if (colonne.nom == QLatin1String("kom")) colonne.dialogue = Dialogue::Valeurs;
            const QString famille = colonne.troncon > 0 ? colonne.nom.chopped(1) : colonne.nom;
            for (const auto& [noms, limites] : domaines)
                if (noms.contains(famille)) colonne.domaine = limites;
            if (colonne.dialogue == Dialogue::TroisBouts) colonne.domaine = &ligne::domaine::CourantTroisBouts;
        }
        return c;
    }();
    return colonnes;
}

QString ListeNoms()
{
    QStringList noms;
    for (const Colonne& c : Colonnes()) noms << c.nom;
    return noms.join(QStringLiteral(", "));
}

QVariant Valeur(const Colonne& c)
{
    return std::visit(
        [&](auto* v) -> QVariant {
            using T = std::remove_pointer_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int16_t>) return c.inverse ? int(~*v) : int(*v);
            else if constexpr (std::is_same_v<T, float>) return double(*v);
            else return *v;
        },
        c.variable);
}

// Stores a read value in its variable when it fits the variable's type; false, the variable kept,
// otherwise.
bool Affecter(const Colonne& c, const QVariant& lu)
{
    if (lu.isNull() || !lu.isValid()) return false;
    bool ok = false;
    const double x = lu.toDouble(&ok);
    if (!ok || !std::isfinite(x)) return false;
    return std::visit(
        [&](auto* v) {
            using T = std::remove_pointer_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int16_t>) {
                if (x < -32768 || x > 32767 || x != std::trunc(x)) return false;
                *v = c.inverse ? int16_t(~int16_t(x)) : int16_t(x);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                if (x < INT32_MIN || x > INT32_MAX || x != std::trunc(x)) return false;
                *v = int32_t(x);
            } else if constexpr (std::is_same_v<T, float>) {
                if (std::fabs(x) > 3.4028234663852886e38) return false;
                *v = float(x);
            } else {
                *v = x;
            }
            return true;
        },
        c.variable);
}

// A value no line can have, stored by another tool: past any line's magnitude, a negative voltage,
// CT primary, short-circuit current, section length or impedance modulus, a k0 below the line
// values dialog's -1/3. It is read as an unreadable one. The values the study computes are not
// judged here; a negative section R or X is raised by the computation and said apart.
bool HorsDomaine(const Colonne& c, const QVariant& lu)
{
    if (c.dialogue == Dialogue::Etude) return false;
    const double x = lu.toDouble();
    if (std::fabs(x) > ligne::domaine::valeurLigneMax) return true;
    const QString famille = c.dialogue == Dialogue::Valeurs && c.nom != QLatin1String("kom") ? c.nom.chopped(1) : c.nom;
    static const QStringList positives{"Up", "Ip", "Icc", "Longueur", "ZL", "zo"};
    if (positives.contains(famille)) return x < 0;
    if (famille == QLatin1String("ko")) return x < -1.0 / 3;
    return false;
}

// A value read, once the whole record is, outside the domain of the box that shows it, as that box
// would refuse it typed. What the program writes itself is not judged: a new record's zeros, the
// sections the line type does not have, a modulus or a zero-sequence R or X left at 0 (the
// computation derives its own then), the three-ended currents a line without Brenox never had
// typed. A negative section R or X is raised by the computation and said apart.
bool HorsDeSaBoite(const Colonne& c)
{
    if (!c.domaine) return false;
    const double x = Valeur(c).toDouble();
    if (c.troncon > 0) {
        if (c.troncon > NombreTroncons()) return false;
        static const QStringList sansZero{"Longueur", "RL", "XL"};
        if (x == 0) return LigneSaisie() && sansZero.contains(c.nom.chopped(1));
        if (x < 0 && (c.nom.startsWith(QLatin1String("RL")) || c.nom.startsWith(QLatin1String("XL")))) return false;
    } else if (x == 0 && c.nouvelleValeur.toDouble() == 0) {
        return false;
    }
    if (c.domaine == &ligne::domaine::CourantTroisBouts && (typeLigne != 3 || iccDisponibles == 0)) return false;
    return !ligne::MotifRefus(x, *c.domaine).isEmpty();
}

// A code no choice of the network options stands for: a link kind other than the four it selects,
// a line type other than its three and the three-ended one, this one on a link without a tap, an
// end other than A, B or C. The flags (lc, cdg) read every value.
bool HorsDesChoix(const Colonne& c)
{
    const int code = Valeur(c).toInt();
    if (c.nom == QLatin1String("alim")) return code < 0 || code > 3;
    if (c.nom == QLatin1String("Tl")) return code < 0 || code > 3 || (code == 3 && nomPiquage.isEmpty());
    if (c.nom.startsWith(QLatin1String("Ex"))) return code < 1 || code > 3;
    return false;
}

// Unreadable columns of the line record read last that no window of the study shows: never written.
QStringList colonnesSansFenetre;

bool EstColonneTroisBouts(const QString& nom)
{
    for (const Colonne& c : Colonnes())
        if (c.nom == nom) return c.dialogue == Dialogue::TroisBouts;
    return false;
}

bool TroisBoutsIllisible()
{
    return std::any_of(colonnesLigneIllisibles.begin(), colonnesLigneIllisibles.end(), EstColonneTroisBouts);
}

// A three-ended current found unreadable on a link with a tap waits for the three-ended line's
// dialog; on one without, no dialog shows it: it stays as stored.
bool TroisBoutsAConfirmer() { return troisBoutsValide != -1 && !nomPiquage.isEmpty() && TroisBoutsIllisible(); }

} // namespace

void AjouterLigne()
{
    idLigne = ProchainIdentifiant(QStringLiteral("Ligne"));
    nouvelleLiaison = -1;
    if (idLigne <= 0) return;
    QStringList marques;
    for (size_t i = 0; i < Colonnes().size(); ++i) marques << QStringLiteral("?");
    QVariantList valeurs{idLigne};
    for (const Colonne& c : Colonnes()) valeurs << c.nouvelleValeur;
    QSqlQuery q(stockage::Connexion());
    stockage::Executer(q,
                       QStringLiteral("INSERT INTO Ligne (id, ") + ListeNoms() + QStringLiteral(") VALUES (?, ") +
                           marques.join(QStringLiteral(", ")) + ')',
                       valeurs);
}

bool LireLigne()
{
    QSqlQuery q(stockage::Connexion());
    q.setForwardOnly(true);
    const bool lu = stockage::Executer(q, QStringLiteral("SELECT ") + ListeNoms() + QStringLiteral(" FROM Ligne WHERE id = ?"),
                                       {idLigne}) && q.next();
    const auto& colonnes = Colonnes();
    colonnesLigneIllisibles.clear();
    std::vector<bool> illisibles(colonnes.size(), false);
    for (size_t i = 0; i < colonnes.size(); ++i) {
        // What the variable holds belongs to the study before, maybe of another link.
        if (lu && (!Affecter(colonnes[i], q.value(int(i))) || HorsDomaine(colonnes[i], q.value(int(i))))) {
            Affecter(colonnes[i], colonnes[i].nouvelleValeur);
            illisibles[i] = true;
        }
    }
    // The codes first: the boxes judged next follow the line type.
    for (size_t i = 0; i < colonnes.size(); ++i) {
        if (!lu || illisibles[i] || !HorsDesChoix(colonnes[i])) continue;
        Affecter(colonnes[i], colonnes[i].nouvelleValeur);
        illisibles[i] = true;
    }
    // Judged on the whole record: the line type, the sections entered, the three-ended choice.
    for (size_t i = 0; i < colonnes.size(); ++i)
        if (lu && !illisibles[i] && HorsDeSaBoite(colonnes[i])) illisibles[i] = true;
    colonnesSansFenetre.clear();
    for (size_t i = 0; i < colonnes.size(); ++i) {
        if (!illisibles[i]) continue;
        Affecter(colonnes[i], colonnes[i].nouvelleValeur);
        // A three-ended current on a link without a tap: no window of its study shows it, nothing
        // computes from it; it stays as stored and is not the user's to confirm.
        if (colonnes[i].dialogue == Dialogue::TroisBouts && nomPiquage.isEmpty()) colonnesSansFenetre << colonnes[i].nom;
        else colonnesLigneIllisibles << colonnes[i].nom;
    }
    rapportTT = double(tensionPrimaire) * 10;
    colonnesLigneNulles.clear();
    if (lu && tensionPrimaire == 0) colonnesLigneNulles << QStringLiteral("Up");
    if (lu && courantPrimaireTC == 0) colonnesLigneNulles << QStringLiteral("Ip");
    return lu;
}

QString TexteLigneNulle()
{
    if (colonnesLigneNulles.isEmpty()) return QString();
    QStringList libelles, proposes;
    for (const QString& nom : colonnesLigneNulles) {
        for (const Colonne& c : Colonnes())
            if (c.nom == nom) libelles << c.libelle;
        proposes << (nom == QLatin1String("Up") ? QStringLiteral("63 kV") : QStringLiteral("500 A"));
    }
    return QStringLiteral("Valeurs de la ligne nulles : ") + libelles.join(QStringLiteral(", ")) + QStringLiteral(" ; ") +
           proposes.join(QStringLiteral(" / ")) + QStringLiteral(" proposés, à confirmer par les Options Réseau.");
}

QString LibelleLigne(const QString& colonne)
{
    for (const Colonne& c : Colonnes())
        if (c.nom == colonne) return c.libelle;
    return colonne;
}

QString TextePuissancesGroupeNulles()
{
    if (typeLiaison != 1 && typeLiaison != 2) return {};
    QStringList textes;
    if (Pmax == 0) textes << LibelleLigne(QStringLiteral("Pmax")) + QString::fromUtf8(" nulle : la zone de transit est calculée pour 1 MW, 0 gardé");
    if (Smax == 0) textes << LibelleLigne(QStringLiteral("Smax")) + QString::fromUtf8(" nulle : la zone de transit est calculée pour 2 MVA, 0 gardé");
    return textes.join(QStringLiteral(" ; "));
}

QString TexteSansZoneTransit()
{
    if (casSansZoneTransit < 0 || casSansZoneTransit > 2) return QString();
    const QString motif = QStringLiteral(" : ") + ligne::motifSansZoneTransit + QStringLiteral(" (");
    // Named by what makes the area fail, with the value the user would mend.
    switch (CauseSansZoneTransit(casSansZoneTransit)) {
    case CauseSansZone::Tension:
        return LibelleLigne(QStringLiteral("Up")) + motif + QString::number(tensionPrimaire) + QStringLiteral(" kV)");
    case CauseSansZone::K0EtKom:
        return QString::fromUtf8("module de k0 (%1) et kom (%2) de la ligne")
                   .arg(plateforme::FormaterNombre(koLigne, QStringLiteral("0.###")),
                        plateforme::FormaterNombre(kmLigne, QStringLiteral("0.###"))) +
               motif + QStringLiteral("k0 - kom + 1 = 0)");
    case CauseSansZone::Coefficient: {
        const bool triphase = casSansZoneTransit == 0;
        return LibelleLigne(triphase ? QStringLiteral("CRt") : QStringLiteral("CRm")) + motif +
               plateforme::FormaterNombre(triphase ? CRt : CRm, QStringLiteral("0.###")) + QStringLiteral(")");
    }
    case CauseSansZone::Courant: break;
    }
    // A three-ended line's case is its path's current, named by its end's box.
    const CourantDeZone courant = CourantDeLaZoneTransit(casSansZoneTransit);
    return LibelleLigne(courant.colonne) + motif + plateforme::FormaterNombre(courant.valeur, QStringLiteral("###0")) +
           QStringLiteral(")");
}

QString TexteCentraleSansZoneTransit(float pmax, float smax)
{
    const QString motif = QStringLiteral(" : ") + ligne::motifSansZoneTransit + QStringLiteral(" (");
    if (!(tensionSimpleMax > tensionSimpleMin))
        return LibelleLigne(QStringLiteral("Up")) + motif + QString::number(tensionPrimaire) + QStringLiteral(" kV)");
    return LibelleLigne(QStringLiteral("Pmax")) + QStringLiteral(" et ") + LibelleLigne(QStringLiteral("Smax")) + motif +
           plateforme::FormaterNombre(pmax, QStringLiteral("###0.##")) + QStringLiteral(" MW / ") +
           plateforme::FormaterNombre(smax, QStringLiteral("###0.##")) + QStringLiteral(" MVA)");
}

QString ValeursLigneIllisibles()
{
    QStringList libelles;
    for (const QString& nom : colonnesLigneIllisibles) libelles << LibelleLigne(nom);
    return QStringLiteral("Valeurs de la ligne illisibles : ") + stockage::Enumerer(libelles);
}

QString TexteLigneIllisible()
{
    if (colonnesLigneIllisibles.isEmpty()) return QString();
    const bool troisBouts = !nomPiquage.isEmpty() && TroisBoutsIllisible();
    return ValeursLigneIllisibles() + QStringLiteral(" ; valeurs par défaut proposées, à confirmer par ") +
           (troisBouts ? QStringLiteral("les Options Réseau, les Valeurs Réseau et la Ligne à trois extrémités.")
                       : QStringLiteral("les Options Réseau et les Valeurs Réseau."));
}

QString TexteLigneRelevee()
{
    // The line values dialog never writes a negative R or X: one stored elsewhere is raised by the
    // computation, and the user is told before anything is computed from it.
    QStringList relevees;
    for (int i = 1; i <= 3; ++i) {
        const std::tuple<const char*, double, double> valeurs[] = {{"Résistance directe", RL[i], resistanceMinimale},
                                                                   {"Réactance directe", XL[i], reactanceMinimale}};
        for (const auto& [libelle, valeur, minimale] : valeurs)
            if (valeur < 0)
                relevees << QString::fromUtf8(libelle) + QString::fromUtf8(" (tronçon %1) ").arg(i) +
                                plateforme::FormaterNombre(valeur, QStringLiteral("0.###")) +
                                QString::fromUtf8(" relevée à ") + plateforme::FormaterNombre(minimale, QStringLiteral("0.000"));
    }
    if (relevees.isEmpty()) return QString();
    return QString::fromUtf8("Valeurs de la ligne négatives : ") + relevees.join(QStringLiteral(", ")) +
           QString::fromUtf8(" ; à corriger par les Valeurs Réseau.");
}

bool LigneSaisie()
{
    for (int i = 1; i <= 3; ++i)
        if (Longueur[i] != 0 || XL[i] != 0 || RL[i] != 0 || ZL[i] != 0) return true;
    return false;
}

bool EstVariableLigne(const void* variable)
{
    for (const Colonne& c : Colonnes())
        if (std::visit([&](auto* v) { return static_cast<const void*>(v) == variable; }, c.variable)) return true;
    return false;
}

QVariantList ValeursLigne()
{
    QVariantList valeurs;
    for (const Colonne& c : Colonnes()) valeurs << Valeur(c);
    return valeurs;
}

bool LigneConfirmee()
{
    return ligneAConfirmer == 0 ||
           (optionsReseauValidees == -1 && valeursReseauValidees == -1 && !TroisBoutsAConfirmer());
}

QString DialoguesLigneAConfirmer()
{
    QStringList dialogues;
    if (LigneConfirmee()) return QString();
    if (optionsReseauValidees != -1) dialogues << QStringLiteral("les Options Réseau");
    if (valeursReseauValidees != -1) dialogues << QStringLiteral("les Valeurs Réseau");
    if (TroisBoutsAConfirmer()) dialogues << QString::fromUtf8("la Ligne à trois extrémités");
    const QString dernier = dialogues.takeLast();
    return dialogues.isEmpty() ? dernier : dialogues.join(QStringLiteral(", ")) + QStringLiteral(" et ") + dernier;
}

namespace {
// A column read unreadable holds a new record's value until the dialog that shows it is confirmed:
// a save before then leaves it as stored. What the study computes from its line (source reactance,
// load area, guide reaches) is the default line's until the line is confirmed, and computed from
// load-transfer copies the link does not have until their dialog confirms them: left as stored too.
// The values the settings lists keep copies of follow their own rule (CopiesPourLaLigne).
bool Confirmee(const Colonne& c)
{
    if (colonnesSansFenetre.contains(c.nom)) return false;
    static const QStringList copies{"CRt", "CRm", "XLA", "UnA", "pp"};
    // The three-ended currents: raised by the computation of a line that may not be the link's.
    const bool calculee = c.dialogue == Dialogue::Etude || c.dialogue == Dialogue::TroisBouts;
    if (calculee && !copies.contains(c.nom) && (!LigneConfirmee() || ReportEnAttente())) return false;
    // What the load area gives is not computed from a current with which the line has none.
    static const QStringList zone{"XS", "n1"};
    if (casSansZoneTransit >= 0 && zone.contains(c.nom)) return false;
    // Nor from the powers a group of none is computed with.
    if (!TextePuissancesGroupeNulles().isEmpty() && zone.contains(c.nom)) return false;
    if (!colonnesLigneIllisibles.contains(c.nom)) return true;
    const bool options = optionsReseauValidees == -1, valeurs = valeursReseauValidees == -1;
    switch (c.dialogue) {
    case Dialogue::Options: return options;
    case Dialogue::Valeurs: return valeurs;
    // Only a box shown and confirmed writes an input over the stored one.
    case Dialogue::TroisBouts: return troisBoutsValide == -1;
    default: return options && valeurs;
    }
}
} // namespace

bool EcrireLigne()
{
    QStringList affectations;
    QVariantList valeurs;
    const QVariantList toutes = ValeursLigne();
    for (size_t i = 0; i < Colonnes().size(); ++i) {
        if (!Confirmee(Colonnes()[i])) continue;
        affectations << Colonnes()[i].nom + QStringLiteral(" = ?");
        valeurs << toutes[qsizetype(i)];
    }
    // Nothing to write (every value unreadable, none confirmed): the row is left as stored.
    if (affectations.isEmpty()) {
        if (!stockage::Existe(QStringLiteral("Ligne"), idLigne)) return false;
        donneesModifiees = 0;
        return true;
    }
    valeurs << idLigne;
    QSqlQuery q(stockage::Connexion());
    const bool ok = stockage::Executer(
        q, QStringLiteral("UPDATE Ligne SET ") + affectations.join(QStringLiteral(", ")) + QStringLiteral(" WHERE id = ?"),
        valeurs);
    // A record that is not there takes nothing: the save must not count it as written.
    if (!ok || q.numRowsAffected() < 1) return false;
    donneesModifiees = 0;
    return true;
}
