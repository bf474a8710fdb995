#include "data/tableligne.h"
#include "data/base.h"
#include "data/etat.h"
#include "line/etat.h"
#include "plot/zonetransit.h"
#include "shell/etat.h"
#include <QStringList>
#include <cmath>
#include <variant>
#include <vector>

namespace {

// One column of Ligne and the line-record variable it holds. lc is stored negated.
struct Colonne {
    QString nom;
    std::variant<int16_t*, int32_t*, float*, double*> variable;
    QVariant nouvelleValeur;
    bool inverse = false;
};

const std::vector<Colonne>& Colonnes()
{
    static const std::vector<Colonne> colonnes = [] {
        std::vector<Colonne> c;
        auto entier = [&](const char* nom, int16_t* v, int16_t neuf = 0) { c.push_back({nom, v, neuf}); };
        auto reel = [&](const char* nom, double* v, double neuf = 0) { c.push_back({nom, v, neuf}); };
        auto simple = [&](const char* nom, float* v, float neuf = 0) { c.push_back({nom, v, double(neuf)}); };
        entier("Tl", &typeLigne);
        c.push_back({"lc", &ligneLongue, 0, true});
        entier("cdg", &cableDeGarde);
        entier("alim", &typeLiaison);
        c.push_back({"Up", &tensionPrimaire, 63});
        c.push_back({"Ip", &courantPrimaireTC, 500});
        reel("Icc", &courantCourtCircuit, 20);
        simple("XAM", &XAM, 1000);
        simple("XAV", &XAV, 1000);
        simple("XAZ", &XAZ, 1000);
        simple("X1PB", &X1PB);
        simple("Pmax", &Pmax);
        simple("Smax", &Smax);
        reel("Itmono", &Itmono, 1);
        reel("Ittri", &Ittri, 1);
        reel("Itmax", &Itmax, 1);
        const std::pair<const char*, TableTroncons*> troncons[] = {
            {"XL", &XL}, {"RL", &RL}, {"ko", &ko}, {"ZL", &ZL}, {"Longueur", &Longueur},
            {"PHI", &PHI}, {"Xd", &Xd}, {"Rd", &Rd}, {"Xo", &Xo}, {"Ro", &Ro}};
        for (int i = 1; i <= 3; ++i)
            for (const auto& [famille, table] : troncons)
                c.push_back({QString::fromLatin1(famille) + QString::number(i - 1), &(*table)[i], 0.0});
        reel("kom", &kom);
        entier("pp", &positionProtection);
        entier("cc", &iccDisponibles);
        const std::pair<const char*, double*> courants[] = {
            {"ICCACM", &ICCACM}, {"ICCACT", &ICCACT}, {"ICCBCM", &ICCBCM}, {"ICCBCT", &ICCBCT},
            {"ICCABM", &ICCABM}, {"ICCABT", &ICCABT}, {"ICCCBM", &ICCCBM}, {"ICCCBT", &ICCCBT},
            {"IPCACM", &IPCACM}, {"IPCACT", &IPCACT}, {"IPCBCM", &IPCBCM}, {"IPCBCT", &IPCBCT},
            {"IPCBAM", &IPCBAM}, {"IPCBAT", &IPCBAT}, {"IPCCAM", &IPCCAM}, {"IPCCAT", &IPCCAT},
            {"IPCCBM", &IPCCBM}, {"IPCCBT", &IPCCBT}, {"IPCABM", &IPCABM}, {"IPCABT", &IPCABT}};
        for (const auto& [nom, v] : courants) reel(nom, v);
        reel("Xprim1", &Xprim1);
        reel("Xprim2", &Xprim2);
        reel("Xprim3", &Xprim3);
        reel("CRm", &CRm);
        reel("CRt", &CRt);
        reel("XLA", &XLA);
        reel("XSmini", &XSmini);
        reel("XS", &XS);
        reel("XLD", &XLD);
        c.push_back({"UnA", &UnA, 0});
        reel("ItA", &ItA, 1);
        reel("ItB", &ItB, 1);
        reel("ItC", &ItC, 1);
        for (int i = 1; i <= 3; ++i) entier(i == 1 ? "Ex1" : i == 2 ? "Ex2" : "Ex3", &ordreExtremites[i], int16_t(i));
        reel("n1", &pointsTransit[1].module);
        reel("itclient", &itclient, 1);
        const std::pair<const char*, TableTroncons*> homopolaires[] = {{"ako", &ako}, {"zo", &zo}, {"phio", &phio}};
        for (int i = 1; i <= 3; ++i)
            for (const auto& [famille, table] : homopolaires)
                c.push_back({QString::fromLatin1(famille) + QString::number(i - 1), &(*table)[i], 0.0});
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
    for (size_t i = 0; i < colonnes.size(); ++i) {
        // What the variable holds belongs to the study before, maybe of another link.
        if (lu && !Affecter(colonnes[i], q.value(int(i)))) {
            Affecter(colonnes[i], colonnes[i].nouvelleValeur);
            colonnesLigneIllisibles << colonnes[i].nom;
        }
        if (colonnes[i].nom == QLatin1String("Icc")) rapportTT = double(tensionPrimaire) * 10;
    }
    return lu;
}

QString TexteLigneIllisible()
{
    if (colonnesLigneIllisibles.isEmpty()) return QString();
    return QStringLiteral("Valeurs de la ligne illisibles : ") + colonnesLigneIllisibles.join(QStringLiteral(", ")) +
           QStringLiteral(" ; valeurs par défaut proposées, à confirmer par les Options Réseau et les Valeurs Réseau.");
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

bool EcrireLigne()
{
    QStringList affectations;
    for (const Colonne& c : Colonnes()) affectations << c.nom + QStringLiteral(" = ?");
    QVariantList valeurs = ValeursLigne();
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
