/*
 * Turns the names of the current selection into row ids and inserts the rows that are missing,
 * passing everything through global variables. The lookups depend on order: a Depart is searched
 * under idPoste, a Piquage under both ids. The inserts follow the same order, since each new id is
 * written into the rows below it, and the association, which holds them all, comes last.
 * nouvelleLiaison gathers the result of the first three lookups.
 */
#include "data/liaisons.h"
#include "data/base.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "etude/etat.h"
#include "data/frmchoixprotection.h"
#include "dialogues/frmmessage.h"

using stockage::Connexion;
using stockage::Executer;
using stockage::MemeNom;

namespace {

// The first row whose name matches, among the rows the query returned (id, nom).
int32_t PremierDeNom(QSqlQuery& q, const QString& nom)
{
    // Names are compared here by MemeNom and not by the query. The callers sort by id, so the
    // lowest id wins when several rows match; 0 means none.
    while (q.next())
        if (MemeNom(q.value(1).toString(), nom)) return stockage::IdentifiantDeRangee(q.value(0));
    return 0;
}

} // namespace

namespace stockage {

QString NomModele(int32_t type)
{
    // The range test must come before the array is indexed. A name in nomsProtections wins over
    // the dialog's caption.
    if (type < 1 || type > 12) return QString();
    if (!nomsProtections[type].isEmpty()) return nomsProtections[type];
    return LegendeModele(type);
}

int32_t PiquageDeLaLiaison()
{
    // An id of 0 also stands for a link without a tap. Searching with it for a tap that is named
    // but not stored would find the protections of the link without one.
    if (idPiquage == 0 && !nomPiquage.isEmpty()) return -1;
    return idPiquage;
}

} // namespace stockage

void ChercherIdPoste()
{
    // Cleared first, so that a failed query ends like a name not found.
    idPoste = 0;
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    // nom_cle is null only for a row written by other means: compared here all the same.
    if (Executer(q, QStringLiteral("SELECT id, nom FROM Poste WHERE nom_cle = ? OR nom_cle IS NULL ORDER BY id"),
                 {stockage::CleNom(nomPoste)}))
        idPoste = PremierDeNom(q, nomPoste);
    // This lookup sets the flag both ways, while the next two can only raise it. It must therefore
    // run first, or a -1 from an earlier selection would remain.
    nouvelleLiaison = idPoste == 0 ? -1 : 0;
}

void ChercherIdDepart()
{
    idDepart = 0;
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (Executer(q, QStringLiteral("SELECT id, nom FROM Depart WHERE id_poste = ? ORDER BY id"), {idPoste}))
        idDepart = PremierDeNom(q, nomDepart);
    if (idDepart == 0) nouvelleLiaison = -1;
}

void ChercherIdPiquage()
{
    idPiquage = 0;
    // Without a tap name, 0 is the right answer and the link is not new on that account. On a link
    // already known to be new the query is skipped.
    if (nomPiquage.isEmpty() || nouvelleLiaison != 0) {
        if (!nomPiquage.isEmpty()) nouvelleLiaison = -1;
        return;
    }
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (Executer(q, QStringLiteral("SELECT id, nom FROM Piquage WHERE id_depart = ? AND id_poste = ? ORDER BY id"),
                 {idDepart, idPoste}))
        idPiquage = PremierDeNom(q, nomPiquage);
    if (idPiquage == 0) nouvelleLiaison = -1;
}

// Independent of the link, so it has a flag of its own. The row id found is also the model's type
// code.
void ChercherIdProtection()
{
    typeProtection = 0;
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (Executer(q, QStringLiteral("SELECT id, nom FROM Protection ORDER BY id"))) typeProtection = PremierDeNom(q, nomProtection);
    protectionInconnue = typeProtection == 0 ? -1 : 0;
}

void ChercherLiaison()
{
    ChercherIdPoste();
    ChercherIdDepart();
    ChercherIdPiquage();
    ChercherIdProtection();
}

int16_t ExisteAssociation()
{
    // Refreshes the ids from the names first, so the call changes the global ids and flags as well
    // as answering. idNumero is used as it stands.
    ChercherLiaison();
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    const bool trouvee =
        Executer(q,
                 QStringLiteral("SELECT id FROM Morveline WHERE id_poste = ? AND id_depart = ? AND id_piquage = ? "
                                "AND id_protection = ? AND id_numero = ? LIMIT 1"),
                 {idPoste, idDepart, stockage::PiquageDeLaLiaison(), typeProtection, idNumero}) &&
        q.next();
    return trouvee ? -1 : 0;
}

void AjouterPoste()
{
    if (nomPoste.isEmpty()) return;
    idPoste = ProchainIdentifiant(QStringLiteral("Poste"));
    // The id goes into the global before this test, so on failure nothing is inserted and idPoste
    // keeps the value that was not positive.
    if (idPoste <= 0) return;
    QSqlQuery q(Connexion());
    Executer(q, QStringLiteral("INSERT INTO Poste (id, nom, nom_cle) VALUES (?, ?, ?)"),
             {idPoste, nomPoste, stockage::CleNom(nomPoste)});
}

void AjouterDepart()
{
    if (nomDepart.isEmpty()) return;
    idDepart = ProchainIdentifiant(QStringLiteral("Depart"));
    if (idDepart <= 0) return;
    QSqlQuery q(Connexion());
    // The row stores idPoste, which must already be that of the parent, found or just added.
    Executer(q, QStringLiteral("INSERT INTO Depart (id, id_poste, nom) VALUES (?, ?, ?)"), {idDepart, idPoste, nomDepart});
}

void AjouterPiquage()
{
    if (nomPiquage.isEmpty()) return;
    idPiquage = ProchainIdentifiant(QStringLiteral("Piquage"));
    if (idPiquage <= 0) return;
    QSqlQuery q(Connexion());
    Executer(q, QStringLiteral("INSERT INTO Piquage (id, id_depart, id_poste, nom) VALUES (?, ?, ?, ?)"),
             {idPiquage, idDepart, idPoste, nomPiquage});
}

// Unlike the other inserts here, this one opens the base itself.
void AjouterReglage()
{
    OuvrirBase();
    idReglage = ProchainIdentifiant(QStringLiteral("Reglage"));
    if (idReglage <= 0) return;
    RetablirReglage(idReglage);
}

void RetablirReglage(int32_t id)
{
    if (id <= 0) return;
    // Saved, the record takes the study's case; opened, a new record starts on the case of a
    // process start, never on the one the last study left: the opening turns it into the link's.
    const int16_t cas = sauvegardeEnCours != 0 ? modeReport : int16_t(0);
    QSqlQuery q(Connexion());
    Executer(q,
             QStringLiteral("INSERT INTO Reglage (id, TypeReportCharge, \"Left\", \"Width\", \"Top\", \"Height\") "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {id, int(cas), vueParDefaut[0], vueParDefaut[1], vueParDefaut[2], vueParDefaut[3]});
}

// Needs the ids of the link, protection, line and settings record already in place. idPiquage is
// written as it is: the -1 of PiquageDeLaLiaison serves searches only.
void AjouterAssociation()
{
    idAssociation = ProchainIdentifiant(QStringLiteral("Morveline"));
    if (idAssociation <= 0) return;
    QSqlQuery q(Connexion());
    Executer(q,
             QStringLiteral("INSERT INTO Morveline (id, id_poste, id_depart, id_piquage, id_protection, id_numero, "
                            "id_ligne, id_reglage) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {idAssociation, idPoste, idDepart, idPiquage, typeProtection, int(idNumero), idLigne, idReglage});
}

void AjouterProtection()
{
    // During a save the row is the model of the study being saved.
    const int32_t type = sauvegardeEnCours != 0 && typeProtection != 0 ? typeProtection : typeProtectionChoisi;
    // With typeProtection 4 and typeProtectionChoisi 7, a save adds row 4, and outside a save row
    // 7 is added. When no model is left, the protection is refused.
    if (type != 0) {
        if (nomProtection.isEmpty()) return;
        // The model's own caption, never the new-protection entry, names the row.
        const QString nom = MemeNom(nomProtection, QStringLiteral("(Nouvelle Protection)")) ? stockage::NomModele(type)
                                                                                           : nomProtection;
        QSqlQuery q(Connexion());
        // The id is the model code itself, not a number drawn from ProchainIdentifiant.
        Executer(q, QStringLiteral("INSERT INTO Protection (id, nom) VALUES (?, ?)"), {type, nom});
        if (sauvegardeEnCours == 0) typeProtection = typeProtectionChoisi;
        return;
    }
    RefuserProtection();
}

void RefuserProtection()
{
    stockage::RemettrePointeur();
    plateforme::PatienterEvenements();
    AfficherMessage(QStringLiteral("La protection") + '"' + nomProtection + '"' + QStringLiteral(" n'est pas geree par ") +
                        QStringLiteral("MORVELINE") + '.',
                    QStringLiteral("MORVELINE") + QStringLiteral(" : protection inconnue"));
    // AjouterProtection returns nothing, so this code is how its caller can tell that the
    // protection was refused.
    codeErreur = -1;
}
