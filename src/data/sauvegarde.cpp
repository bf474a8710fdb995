#include "data/sauvegarde.h"
#include "data/secondairetc.h"
#include "data/base.h"
#include "data/chargement.h"
#include "data/copiesligne.h"
#include "data/etat.h"
#include "data/ini.h"
#include "data/liaisons.h"
#include "data/listes.h"
#include "data/listetr.h"
#include "data/reglagesmodeles.h"
#include "data/suppression.h"
#include "data/tableligne.h"
#include "etude/etat_ligne.h"
#include "plot/etat.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "dialogues/frmmessage.h"
#include "data/frmnumero.h"
#include <QCryptographicHash>
#include <QDataStream>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>

using plateforme::PatienterEvenements;
using stockage::Connexion;
using stockage::Executer;

namespace {

// The ids of the selection, put back when a save is rolled back: rows added inside it are gone.
struct Identifiants {
    int32_t poste = idPoste, depart = idDepart, piquage = idPiquage, protection = typeProtection;
    int32_t association = idAssociation, reglage = idReglage, ligne = idLigne;
    int16_t numero = idNumero;
    void Remettre() const
    {
        idPoste = poste;
        idDepart = depart;
        idPiquage = piquage;
        typeProtection = protection;
        idAssociation = association;
        idReglage = reglage;
        idLigne = ligne;
        idNumero = numero;
    }
};

void SignalerEchec() { plateforme::BoiteMessage(NommerPoste(stockage::TexteEchecSauvegarde())); }

// Rewrites the row of that id; false only when there is none to rewrite. A statement that failed
// has failed the save's transaction: no row is added after it.
bool Reecrire(const QString& sql, const QVariantList& valeurs)
{
    QSqlQuery q(Connexion());
    if (!Executer(q, sql, valeurs)) return true;
    return q.numRowsAffected() > 0;
}

using stockage::Existe;

bool ReglageExiste(int32_t id) { return Existe(QStringLiteral("Reglage"), id); }

// The association still names this protection (a deletion removes it, or blanks the link's last one).
bool AssociationDeLaProtection()
{
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    return Executer(q, QStringLiteral("SELECT 1 FROM Morveline WHERE id = ? AND id_protection = ?"),
                    {idAssociation, typeProtection}) &&
           q.next();
}

// A record that another association names too (its values would be written over).
bool ReglageNommeAilleurs(int32_t reglage)
{
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    return Executer(q, QStringLiteral("SELECT 1 FROM Morveline WHERE id_reglage = ? AND id <> ? LIMIT 1"),
                    {reglage, idAssociation}) &&
           q.next();
}

// The values go to the record the association names, the one the next opening reads; a record
// gone from the base is written again under its id, so that the values stored under it stay
// named. An association that names none names, in the same transaction, the study's own record
// `reglageEtude` (the one its opening made) when no other association names it, else a new one:
// no record is left that nothing names.
void NommerReglageDansAssociation(int32_t reglageEtude)
{
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (!Executer(q, QStringLiteral("SELECT id_reglage FROM Morveline WHERE id = ?"), {idAssociation}) || !q.next())
        return;
    const int32_t nomme = stockage::IdentifiantLu(q.value(0));
    q.finish();
    idReglage = nomme;
    if (ReglageExiste(nomme)) return;
    if (nomme > 0) {
        RetablirReglage(nomme);
        return;
    }
    idReglage = reglageEtude;
    if (!ReglageExiste(idReglage) || ReglageNommeAilleurs(idReglage)) AjouterReglage();
    QSqlQuery m(Connexion());
    Executer(m, QStringLiteral("UPDATE Morveline SET id_reglage = ? WHERE id = ?"), {idReglage, idAssociation});
}

} // namespace

namespace {

// What another program made of the study since it was read or written here.
enum class Changement { Modifiee, ProtectionSupprimee, LiaisonSupprimee, PosteSupprime };

Changement ChangementTrouve()
{
    if (!Existe(QStringLiteral("Poste"), idPoste)) return Changement::PosteSupprime;
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    // A deleted protection leaves the link at least one association row; a deleted link none.
    const bool liaison = Existe(QStringLiteral("Depart"), idDepart) &&
                         (idPiquage == 0 || Existe(QStringLiteral("Piquage"), idPiquage)) &&
                         Executer(q,
                                  QStringLiteral("SELECT 1 FROM Morveline WHERE id_poste = ? AND id_depart = ? AND "
                                                 "id_piquage = ? LIMIT 1"),
                                  {idPoste, idDepart, stockage::PiquageDeLaLiaison()}) &&
                         q.next();
    if (!liaison) return Changement::LiaisonSupprimee;
    if (!AssociationDeLaProtection() || !ReglageExiste(idReglage)) return Changement::ProtectionSupprimee;
    return Changement::Modifiee;
}

// The user chooses to write the study over what another program made of it; a study whose link or
// substation is gone cannot be written there: the user is told.
bool DemanderRemplacement(Changement changement)
{
    const QString depuis = QStringLiteral(" par un autre programme depuis son ouverture.");
    if (changement == Changement::LiaisonSupprimee || changement == Changement::PosteSupprime) {
        stockage::RemettrePointeur();
        plateforme::BoiteMessage(NomProtectionDeLaLiaison() + QStringLiteral(" ne peut plus y être sauvegardée : ") +
                                     (changement == Changement::PosteSupprime
                                          ? QStringLiteral("le poste ") + nomPoste + QStringLiteral(" a été supprimé")
                                          : QStringLiteral("la liaison a été supprimée")) +
                                     depuis,
                                 QStringLiteral("MORVELINE : attention !"));
        stockage::MontrerSablier();
        return false;
    }
    return PoserQuestionEtude(NomProtectionDeLaLiaison() +
                                  (changement == Changement::ProtectionSupprimee ? QStringLiteral(" a été supprimée")
                                                                                 : QStringLiteral(" a été modifiée")) +
                                  depuis + QStringLiteral("\r\n\r\n") + QStringLiteral("Remplacer ?"),
                              QStringLiteral("&Remplacer"));
}

// Ends the writing of the study: committed when every statement went through (ok), and the rows
// as written become the ones the next save compares with.
bool TerminerEcriture(bool ok)
{
    const QByteArray ecrite = EmpreinteEtude();
    if (!ok || stockage::TransactionEchouee()) {
        stockage::AnnulerTransaction();
        return false;
    }
    if (!stockage::TerminerTransaction()) return false;
    empreinteEtude = ecrite;
    return true;
}

// Writes the study with `ecrire` in one transaction once its stored rows are found as this program
// read or wrote them, or the user chose to replace what another program made of them.
template <class F> bool EcrireSansRemplacerEnSilence(F&& ecrire, bool& annulee)
{
    QByteArray remplacee;
    while (!annulee && stockage::DebuterTransaction()) {
        // Compared inside the transaction that writes: no other program's save comes in between.
        const QByteArray trouvee = EmpreinteEtude();
        if (empreinteEtude.isEmpty() || trouvee.isEmpty() || trouvee == empreinteEtude || trouvee == remplacee)
            return ecrire(annulee);
        const Changement changement = ChangementTrouve();
        // Nothing of the base is held while the user answers.
        stockage::AnnulerTransaction();
        if (!DemanderRemplacement(changement)) annulee = true;
        remplacee = trouvee;
    }
    return false;
}

// The study's rows written inside the running transaction; false when it did not commit.
bool EcrireEtude(bool& annulee)
{
    // The line record keeps the link's values: the study's own copies go to its value list only.
    const CopiesLigne copies = CopiesEnCours(), ligne = CopiesPourLaLigne(), liste = CopiesPourLaListe();
    RemettreCopies(ligne);
    bool ok = EcrireLigne();
    RemettreCopies(copies);
    // A statement that failed names its own cause: the line is then not said to be gone.
    if (!ok && !stockage::TransactionEchouee())
        stockage::NoterCauseEchec(QStringLiteral("la ligne de l'étude n'est plus dans la base."));
    EnregistrerPoste();
    EnregistrerDepart();
    EnregistrerPiquage();
    EnregistrerProtection();
    if (!EnregistrerAssociation()) {
        annulee = true;
        stockage::AnnulerTransaction();
        return false;
    }
    RemettreCopies(liste);
    EcrireReglage();
    RemettreCopies(copies);
    // The provisional number-0 association of this model goes; the confirmed number stays.
    const Identifiants etude;
    idNumero = 0;
    SupprimerProtection();
    etude.Remettre();
    if (!TerminerEcriture(ok)) return false;
    copiesLiaison = ligne;
    copiesEtude = liste;
    return true;
}

// One station's settings while superposing; a protection another program deleted is written again
// under its number.
bool EcrireReglageSeul(bool& annulee)
{
    if (AssociationDeLaProtection()) {
        NommerReglageDansAssociation(idReglage);
    } else if (!EnregistrerAssociation()) {
        annulee = true;
        stockage::AnnulerTransaction();
        return false;
    }
    EcrireReglage();
    return TerminerEcriture(true);
}

} // namespace

QByteArray EmpreinteEtude()
{
    QByteArray octets;
    QDataStream flux(&octets, QIODevice::WriteOnly);
    flux << idPoste << idDepart << idPiquage << idAssociation << idLigne << idReglage;
    const std::pair<const char*, int32_t> requetes[] = {
        {"SELECT * FROM Poste WHERE id = ?", idPoste},
        {"SELECT * FROM Depart WHERE id = ?", idDepart},
        {"SELECT * FROM Piquage WHERE id = ?", idPiquage},
        {"SELECT * FROM Morveline WHERE id = ?", idAssociation},
        {"SELECT * FROM Ligne WHERE id = ?", idLigne},
        {"SELECT * FROM Reglage WHERE id = ?", idReglage},
        {"SELECT id_pos, Valeur, genre FROM TR WHERE id_key = ? ORDER BY id_pos", idReglage},
    };
    for (const auto& [sql, id] : requetes) {
        QSqlQuery q(Connexion());
        q.setForwardOnly(true);
        if (!Executer(q, QString::fromLatin1(sql), {id})) return {};
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i) flux << q.value(i);
        flux << QStringLiteral("|");
    }
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha256);
}

namespace {
// Set while a save runs; whatever way the save ends, the next study finds it as after no save.
struct SauvegardeEnCours {
    SauvegardeEnCours() { sauvegardeEnCours = -1; }
    ~SauvegardeEnCours() { sauvegardeEnCours = 0; }
    SauvegardeEnCours(const SauvegardeEnCours&) = delete;
    SauvegardeEnCours& operator=(const SauvegardeEnCours&) = delete;
};
} // namespace

bool SauverDonnees()
{
    const SauvegardeEnCours enCours;
    // A list written before the CT secondary is confirmed would store a default one as the relay's.
    if (secondaireTCPerdu != 0 && optionsReseauValidees != -1) {
        plateforme::BoiteMessage(secondaireTCIntrouvable
                                     ? TexteSauvegardeSansSecondaire()
                                     : QStringLiteral("Les valeurs n'ont pas été sauvegardées : le courant secondaire "
                                                      "des TC, perdu avec les réglages de la protection, n'est pas "
                                                      "encore confirmé par les Options Réseau."));
        donneesModifiees = -1;
        return false;
    }
    // Settings never computed are no settings: nothing is stored in their place.
    if (const QString motif = MotifSansReglagesModele(typeProtection); !motif.isEmpty()) {
        plateforme::BoiteMessage(QString::fromUtf8("Les valeurs n'ont pas été sauvegardées : ") + motif);
        donneesModifiees = -1;
        return false;
    }
    stockage::GarderPointeur();
    stockage::MontrerSablier();
    PatienterEvenements();
    OuvrirBase();
    const Identifiants avant;
    bool annulee = false;
    const bool ecrite = EcrireSansRemplacerEnSilence(EcrireEtude, annulee);
    if (ecrite) {
        // The next start window opens on the protection just saved, not on the new-protection entry.
        if (modeSuperposition == 0) indexProtection = PositionDansListeProtections(nomProtection);
        MemoriserSelection();
        donneesModifiees = 0;
    } else {
        avant.Remettre();
        donneesModifiees = -1;
        if (!annulee) SignalerEchec();
    }
    FermerBase();
    stockage::RemettrePointeur();
    PatienterEvenements();
    return ecrite;
}

bool SauverReglage()
{
    stockage::GarderPointeur();
    stockage::MontrerSablier();
    PatienterEvenements();
    OuvrirBase();
    bool annulee = false;
    const bool ecrite = EcrireSansRemplacerEnSilence(EcrireReglageSeul, annulee);
    if (ecrite) {
        donneesModifiees = 0;
        reglagesEnregistres = -1;
    } else if (!annulee) {
        SignalerEchec();
    }
    FermerBase();
    stockage::RemettrePointeur();
    PatienterEvenements();
    return ecrite;
}

void EnregistrerPoste()
{
    if (!Reecrire(QStringLiteral("UPDATE Poste SET nom = ?, nom_cle = ? WHERE id = ?"),
                  {nomPoste, stockage::CleNom(nomPoste), idPoste}))
        AjouterPoste();
}

void EnregistrerDepart()
{
    if (nomDepart.isEmpty()) return;
    if (!Reecrire(QStringLiteral("UPDATE Depart SET nom = ?, id_poste = ? WHERE id = ?"), {nomDepart, idPoste, idDepart}))
        AjouterDepart();
}

void EnregistrerPiquage()
{
    if (nomPiquage.isEmpty()) return;
    if (!Reecrire(QStringLiteral("UPDATE Piquage SET nom = ?, id_depart = ?, id_poste = ? WHERE id = ?"),
                  {nomPiquage, idDepart, idPoste, idPiquage}))
        AjouterPiquage();
}

void EnregistrerProtection()
{
    if (typeProtection == 0) return;
    if (!Reecrire(QStringLiteral("UPDATE Protection SET nom = ? WHERE id = ?"), {nomProtection, typeProtection}))
        AjouterProtection();
}

bool EnregistrerAssociation()
{
    if (idNumero < 1 || idNumero > 6) {
        PatienterEvenements();
        stockage::RemettrePointeur();
        AfficherMessage(QStringLiteral("choisis un numero de 1 a 6 dans la table suivante"));
        stockage::MontrerSablier();
        plateforme::Charger<frmnumero>();
        stockage::RemettrePointeur();
        plateforme::AfficherModal<frmnumero>();
        stockage::MontrerSablier();
        // Cancelled, or a number the link cannot have: nothing is saved.
        if (idNumero < 1 || idNumero > 6) return false;
    }
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (Executer(q,
                 QStringLiteral("SELECT id, id_reglage FROM Morveline WHERE id_poste = ? AND id_depart = ? AND id_piquage = ? "
                                "AND id_protection = ? AND id_numero = ? ORDER BY id LIMIT 1"),
                 {idPoste, idDepart, stockage::PiquageDeLaLiaison(), typeProtection, int(idNumero)}) &&
        q.next()) {
        idAssociation = stockage::IdentifiantDeRangee(q.value(0));
        q.finish();
        NommerReglageDansAssociation(idReglage);
    } else {
        AjouterReglage();
        AjouterAssociation();
    }
    return true;
}

namespace {
// The load case and the view of the Reglage row, the view kept as Singles.
QVariantList ValeursReglage()
{
    double gauche = vueGauche, largeur = vueLargeur, haut = vueHaut, hauteur = vueHauteur;
    if (zoneTrace) {
        gauche = zoneTrace->ScaleLeft();
        largeur = zoneTrace->ScaleWidth();
        haut = zoneTrace->ScaleTop();
        hauteur = zoneTrace->ScaleHeight();
    }
    return {int(modeReport), double(float(gauche)), double(float(largeur)), double(float(haut)), double(float(hauteur))};
}
} // namespace

void EcrireReglage()
{
    if (modeSuperposition != -1) {
        const QVariantList lues = ValeursReglage();
        QStringList colonnes;
        QVariantList valeurs;
        // A stored case that could not be read stays as stored until the user chooses one.
        if (!casReportIllisible) {
            colonnes << QStringLiteral("TypeReportCharge");
            valeurs << lues[0];
        }
        // A stored view that could not be read stays as stored while the plot shows the one proposed.
        QVariantList proposee;
        for (double v : vueParDefaut) proposee << double(float(v));
        if (!vueIllisible || lues.mid(1) != proposee) {
            colonnes << QStringLiteral("\"Left\"") << QStringLiteral("\"Width\"") << QStringLiteral("\"Top\"")
                     << QStringLiteral("\"Height\"");
            valeurs << lues.mid(1);
        }
        if (!colonnes.isEmpty()) {
            QSqlQuery q(Connexion());
            Executer(q,
                     QStringLiteral("UPDATE Reglage SET ") + colonnes.join(QStringLiteral(" = ?, ")) +
                         QStringLiteral(" = ? WHERE id = ?"),
                     valeurs << idReglage);
        }
    }
    GarderValeursLuesTR();
    EcrireReglagesModele(typeProtection);
}

QVariantList ValeursAEnregistrer()
{
    QVariantList valeurs;
    // Values that cannot be noted are an empty list: nothing then compares equal to it.
    if (!plateforme::Essayer([&] {
            valeurs = ValeursLigne();
            valeurs << ValeursReglage();
            valeurs << ReleverValeursTR([] { EcrireReglagesModele(typeProtection); });
        }))
        valeurs.clear();
    return valeurs;
}

bool RienANouveau(const QVariantList& avant)
{
    const QVariantList maintenant = ValeursAEnregistrer();
    if (avant.isEmpty() || maintenant.size() != avant.size()) return false;
    for (qsizetype i = 0; i < avant.size(); ++i) {
        const QVariant &a = avant[i], &b = maintenant[i];
        if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) {
            const double x = a.toDouble(), y = b.toDouble();
            // NaN differs from everything: it is then said to be new.
            if (!(std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)}))) return false;
        } else if (a != b) {
            return false;
        }
    }
    return true;
}

void VerifierNumeroUtilise()
{
    numeroDejaUtilise = 0;
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (!Executer(q,
                  QStringLiteral("SELECT 1 FROM Morveline WHERE id_poste = ? AND id_depart = ? AND id_piquage = ? "
                                 "AND id_protection = ? AND id_numero = ? LIMIT 1"),
                  {idPoste, idDepart, stockage::PiquageDeLaLiaison(), typeProtection, int(numeroSaisi)}))
        return;
    if (q.next()) numeroDejaUtilise = 1;
}
