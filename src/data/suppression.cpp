#include "data/suppression.h"
#include "data/base.h"
#include "data/etat.h"
#include "data/liaisons.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include <type_traits>

using stockage::Connexion;
using stockage::Executer;

namespace {

// The association rows of the selection's link; the tap is always compared, so that a two-ended
// link never reaches the rows of a three-ended one on the same feeder.
const QString conditionLiaison = QStringLiteral("id_poste = ? AND id_depart = ? AND id_piquage = ?");
QVariantList ValeursLiaison() { return {idPoste, idDepart, stockage::PiquageDeLaLiaison()}; }

int Compter(const QString& sql, const QVariantList& valeurs)
{
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (!Executer(q, sql, valeurs) || !q.next()) return -1;
    return q.value(0).toInt();
}

bool Supprimer(const QString& sql, const QVariantList& valeurs)
{
    QSqlQuery q(Connexion());
    return Executer(q, sql, valeurs);
}

void SignalerEchec() { plateforme::BoiteMessage(stockage::TexteSuppressionNonFaite()); }

// Why a deletion that would leave an association naming a deleted row is not made.
QString TexteAssociationIllisible()
{
    return QStringLiteral("une association de la table Morveline a un identifiant illisible.");
}

// Why the deletion of the selection's protection deleted nothing.
QString TexteProtectionAbsente()
{
    return QStringLiteral("la liaison ") + nomPoste + QStringLiteral(" - ") + nomDepart +
           (nomPiquage.isEmpty() ? QString() : QStringLiteral(" - ") + nomPiquage) +
           QString::fromUtf8(" n'a pas de protection ") + nomProtection + QString::fromUtf8(" numéro ") +
           QString::number(idNumero) + '.';
}

// Runs a deletion in its own transaction (or in the save's one); tells the user when it failed. A
// deletion that returns false could not delete all it was asked to: nothing of it is kept.
template <class F> bool EnTransaction(F&& suppression)
{
    const bool imbriquee = stockage::TransactionEnCours();
    if (!stockage::DebuterTransaction()) {
        SignalerEchec();
        return false;
    }
    bool faite = true;
    if constexpr (std::is_same_v<decltype(suppression()), bool>) faite = suppression();
    else suppression();
    if (!faite) {
        if (!stockage::TransactionEchouee()) stockage::NoterCauseEchec(TexteAssociationIllisible());
        stockage::AnnulerTransaction();
        if (!imbriquee) SignalerEchec();
        return false;
    }
    if (!stockage::TerminerTransaction() && !imbriquee) {
        SignalerEchec();
        return false;
    }
    return true;
}

// An association that names the link's feeder or tap (or is one of the link's) but cannot be read as
// an association of one of the feeder's links: its substation, feeder, tap or (for the link's own)
// model id names no row. Deleting the feeder or tap would leave it naming a deleted row.
bool AssociationIllisible()
{
    const int32_t piquage = stockage::PiquageDeLaLiaison();
    const QString lisible = QStringLiteral(
        "id_poste IS ? AND id_depart IS ? AND (id_piquage IS 0 OR id_piquage IN (SELECT id FROM Piquage WHERE id_poste = ? "
        "AND id_depart = ?)) AND (id_piquage IS NOT ? OR (typeof(id_protection) IN ('integer', 'real') AND id_protection "
        "BETWEEN 0 AND 2147483647 AND id_protection = round(id_protection)))");
    return Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE (id_depart IS ? OR (? > 0 AND id_piquage IS ?)) "
                                  "AND NOT coalesce(") + lisible + QStringLiteral(", 0)"),
                   {idDepart, piquage, piquage, idPoste, idDepart, idPoste, idDepart, piquage}) != 0;
}

// The protection typeProtection / idNumero of the link, whose ids are known; false when the link has
// no association of it.
bool SupprimerProtectionCourante()
{
    const int lignes = Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE ") + conditionLiaison, ValeursLiaison());
    if (lignes < 0) return false;
    const QString conditionProtection = conditionLiaison + QStringLiteral(" AND id_protection = ? AND id_numero = ?");
    QVariantList valeurs = ValeursLiaison();
    valeurs << typeProtection << int(idNumero);
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (!Executer(q, QStringLiteral("SELECT id_reglage FROM Morveline WHERE ") + conditionProtection + QStringLiteral(" ORDER BY id"),
                  valeurs) ||
        !q.next())
        return false;
    idReglage = stockage::IdentifiantLu(q.value(0));
    q.finish();
    if (lignes > 1 || suppressionDepart != 0) {
        Supprimer(QStringLiteral("DELETE FROM Morveline WHERE ") + conditionProtection, valeurs);
    } else {
        // The link's last association stays as the link's own row, without relay model or
        // settings, so that it keeps the line record and names no deleted settings record.
        QVariantList v{0, 0, 0};
        v << valeurs;
        Supprimer(QStringLiteral("UPDATE Morveline SET id_protection = ?, id_numero = ?, id_reglage = ? WHERE ") +
                      conditionProtection,
                  v);
    }
    // A record that another association still names (an edited or damaged base) keeps its values.
    if (idReglage <= 0 || Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE id_reglage = ?"), {idReglage}) != 0)
        return true;
    Supprimer(QStringLiteral("DELETE FROM TR WHERE id_key = ?"), {idReglage});
    Supprimer(QStringLiteral("DELETE FROM Reglage WHERE id = ?"), {idReglage});
    return true;
}

// The link idPoste / idDepart / idPiquage: its protections, then its rows nobody else uses. False,
// with nothing of its rows deleted, when one of its associations could not be deleted (an id that
// names no row): its feeder, tap and line stay named.
bool SupprimerLiaisonCourante()
{
    if (AssociationIllisible()) return false;
    int32_t ligne = 0;
    {
        QSqlQuery q(Connexion());
        q.setForwardOnly(true);
        if (Executer(q, QStringLiteral("SELECT id_ligne FROM Morveline WHERE ") + conditionLiaison + QStringLiteral(" ORDER BY id LIMIT 1"),
                     ValeursLiaison()) &&
            q.next())
            ligne = stockage::IdentifiantLu(q.value(0));
    }
    int restantes = Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE ") + conditionLiaison, ValeursLiaison());
    while (restantes > 0) {
        int32_t protection = 0;
        {
            QSqlQuery q(Connexion());
            q.setForwardOnly(true);
            if (!Executer(q,
                          QStringLiteral("SELECT id_protection, id_numero FROM Morveline WHERE ") + conditionLiaison +
                              QStringLiteral(" ORDER BY id LIMIT 1"),
                          ValeursLiaison()) ||
                !q.next())
                break;
            protection = stockage::IdentifiantLu(q.value(0));
            idNumero = int16_t(q.value(1).toInt());
        }
        if (protection > 0) {
            QSqlQuery q(Connexion());
            q.setForwardOnly(true);
            if (Executer(q, QStringLiteral("SELECT nom FROM Protection WHERE id = ?"), {protection}) && q.next())
                nomProtection = q.value(0).toString();
            typeProtection = protection;
            suppressionDepart = -1;
            SupprimerProtectionCourante();
            suppressionDepart = 0;
        } else {
            QVariantList v = ValeursLiaison();
            v << 0;
            Supprimer(QStringLiteral("DELETE FROM Morveline WHERE ") + conditionLiaison + QStringLiteral(" AND id_protection = ?"), v);
        }
        const int apres = Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE ") + conditionLiaison, ValeursLiaison());
        if (apres < 0 || apres >= restantes) break; // a pass that removed nothing ends the loop
        restantes = apres;
    }
    if (Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE ") + conditionLiaison, ValeursLiaison()) != 0)
        return false;
    if (Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE id_depart = ?"), {idDepart}) == 0)
        Supprimer(QStringLiteral("DELETE FROM Depart WHERE id = ?"), {idDepart});
    if (idPiquage != 0) Supprimer(QStringLiteral("DELETE FROM Piquage WHERE id = ?"), {idPiquage});
    if (ligne != 0 && Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE id_ligne = ?"), {ligne}) == 0)
        Supprimer(QStringLiteral("DELETE FROM Ligne WHERE id = ?"), {ligne});
    return true;
}

// The deletion on the start window's selection, its ids looked up first.
template <class F> bool SurLaSelection(F&& suppression)
{
    OuvrirBase();
    if (!stockage::BaseOuverte()) {
        SignalerEchec();
        return false;
    }
    ChercherLiaison();
    return EnTransaction(std::forward<F>(suppression));
}

} // namespace

bool SupprimerProtection() { return SurLaSelection([] { SupprimerProtectionCourante(); }); }

bool SupprimerProtectionChoisie()
{
    return SurLaSelection([] {
        if (SupprimerProtectionCourante()) return true;
        // Nothing deleted: the link has no such protection (another program deleted it, or changed
        // its row), which the user is told, as an unreadable association is.
        if (!stockage::TransactionEchouee() && !AssociationIllisible()) stockage::NoterCauseEchec(TexteProtectionAbsente());
        return false;
    });
}

bool SupprimerDepart() { return SurLaSelection([] { return SupprimerLiaisonCourante(); }); }

bool SupprimerPoste()
{
    return SurLaSelection([] {
        nomPiquage.clear();
        int restantes = Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE id_poste = ?"), {idPoste});
        while (restantes > 0) {
            {
                QSqlQuery q(Connexion());
                q.setForwardOnly(true);
                if (!Executer(q, QStringLiteral("SELECT id_depart, id_piquage FROM Morveline WHERE id_poste = ? ORDER BY id LIMIT 1"),
                              {idPoste}) ||
                    !q.next())
                    break;
                // An id that names no row (damaged, past a Long) is never taken for another one.
                idDepart = stockage::IdentifiantLu(q.value(0));
                idPiquage = stockage::IdentifiantLu(q.value(1));
                if (idDepart <= 0) return false;
            }
            QSqlQuery q(Connexion());
            q.setForwardOnly(true);
            if (Executer(q, QStringLiteral("SELECT nom FROM Depart WHERE id = ?"), {idDepart}) && q.next())
                nomDepart = q.value(0).toString();
            nomPiquage.clear();
            if (idPiquage != 0 && Executer(q, QStringLiteral("SELECT nom FROM Piquage WHERE id = ?"), {idPiquage}) && q.next())
                nomPiquage = q.value(0).toString();
            q.finish();
            if (!SupprimerLiaisonCourante()) return false;
            const int apres = Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE id_poste = ?"), {idPoste});
            if (apres < 0 || apres >= restantes) break;
            restantes = apres;
        }
        nomPiquage.clear();
        // An association left (an id that names no row) keeps its substation: nothing names a deleted row.
        if (Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE id_poste = ?"), {idPoste}) != 0) return false;
        // So does one that names a feeder or tap of the substation by another substation id.
        if (Compter(QStringLiteral("SELECT count(*) FROM Morveline WHERE id_depart IN (SELECT id FROM Depart WHERE id_poste = ?) "
                                   "OR id_piquage IN (SELECT id FROM Piquage WHERE id_poste = ?)"),
                    {idPoste, idPoste}) != 0)
            return false;
        // Feeders and taps without association go with their substation: a later substation that
        // got the same id must not inherit them.
        Supprimer(QStringLiteral("DELETE FROM Piquage WHERE id_poste = ?"), {idPoste});
        Supprimer(QStringLiteral("DELETE FROM Depart WHERE id_poste = ?"), {idPoste});
        Supprimer(QStringLiteral("DELETE FROM Poste WHERE id = ?"), {idPoste});
        return true;
    });
}
