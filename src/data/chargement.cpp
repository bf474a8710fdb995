#include "data/chargement.h"
#include "data/base.h"
#include "data/copiesligne.h"
#include "data/etat.h"
#include "data/liaisons.h"
#include "data/listetr.h"
#include "data/sauvegarde.h"
#include "data/reglagesmodeles.h"
#include "data/secondairetc.h"
#include "data/tableligne.h"
#include "line/calcul.h"
#include "line/ordreextremites.h"
#include "etude/etat_ligne.h"
#include "plot/etat.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include "data/frmchoixprotection.h"
#include "dialogues/frmquery.h"
#include <cmath>

using plateforme::PatienterEvenements;
using stockage::Connexion;
using stockage::Executer;

namespace {

const QString nouvelleProtection = QStringLiteral("(Nouvelle Protection)");

// The settings record was made by this load: it holds nothing because nothing was saved in it yet.
bool reglageNeuf = false;

// What the load found of a numbered protection's settings record that is gone from the base.
enum class ReglagePerdu { Non, ValeursGardees, SansValeur };
ReglagePerdu reglagePerdu = ReglagePerdu::Non;

QString TexteReglagePerdu()
{
    switch (reglagePerdu) {
    case ReglagePerdu::ValeursGardees:
        return QStringLiteral("Enregistrement des réglages manquant : choix du report de charge et vue du tracé "
                              "perdus ; valeurs par défaut proposées.");
    case ReglagePerdu::SansValeur:
        return QStringLiteral("Réglages manquants : aucun réglage de la protection n'est enregistré ; elle est "
                              "ouverte comme une nouvelle protection.") +
               QStringLiteral("\nLe courant secondaire des TC, enregistré avec ses réglages, est perdu avec eux : "
                              "rien n'est proposé ni sauvegardé avant qu'il soit confirmé par les Options Réseau "
                              "(onglet TC et TT).");
    default: return QString();
    }
}

// The association's line record was gone: the link was given a new one.
bool ligneRecreee = false;
// Superposing, the association's line record was gone.
bool ligneManquante = false;
// The three-ended line read last breaks AP < BP < CP, and what its opening says of it.
bool ligneHorsOrdre = false;
QString texteHorsOrdre;

QString TexteLigneRecreee()
{
    return ligneRecreee ? QStringLiteral("Enregistrement de la ligne manquant : une nouvelle ligne de 63 kV / 500 A est "
                                         "proposée, à confirmer par les Options Réseau et les Valeurs Réseau.")
                        : QString();
}

// A saved protection's line record holds no line, though the protection was set on one.
bool ligneNonSaisie = false;

QString TexteLigneNonSaisie()
{
    return ligneNonSaisie ? QStringLiteral("Ligne de la liaison à confirmer : la protection a été réglée sur une ligne "
                                           "que l'enregistrement de la liaison n'a pas (") +
                                QString::number(tensionPrimaire) + QStringLiteral(" kV / ") +
                                QString::number(courantPrimaireTC) +
                                QStringLiteral(" A, sans longueur ni impédance de tronçon) ; à confirmer par les "
                                               "Options Réseau et les Valeurs Réseau.")
                          : QString();
}

QString TexteCasReportIllisible()
{
    return casReportIllisible ? QStringLiteral("Choix du report de charge illisible : le report triphasé est proposé ; "
                                               "la valeur enregistrée est gardée tant qu'aucun cas n'est choisi.")
                              : QString();
}

QString TexteVueIllisible()
{
    return vueIllisible ? QString::fromUtf8("Vue du tracé illisible : la vue d'une nouvelle protection est proposée ; "
                                            "la valeur enregistrée est gardée tant que la vue n'est pas changée.")
                        : QString();
}

bool CreerLiaison();

// The association of the selection: id, id_reglage, id_ligne of its first row.
bool ChercherAssociation(int32_t& id, int32_t& reglage, int32_t& ligne)
{
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (!Executer(q,
                  QStringLiteral("SELECT id, id_reglage, id_ligne FROM Morveline WHERE id_poste = ? AND id_depart = ? "
                                 "AND id_piquage = ? AND id_protection = ? AND id_numero = ? ORDER BY id LIMIT 1"),
                  {idPoste, idDepart, stockage::PiquageDeLaLiaison(), typeProtection, int(idNumero)}) ||
        !q.next())
        return false;
    id = stockage::IdentifiantDeRangee(q.value(0));
    // A record id that no row can have names none, as 0 does.
    reglage = stockage::IdentifiantLu(q.value(1));
    ligne = stockage::IdentifiantLu(q.value(2));
    return true;
}

// A stored link whose settings record is being put back: a failure then names that record, not the link.
bool reglageRetabli = false;
// The link's ends are all in the base: a failure to create names the protection, not the link.
bool extremitesConnues = false;

// The study cannot be opened on rows that were not written.
void SignalerCreationImpossible()
{
    idPoste = idDepart = idPiquage = idAssociation = idReglage = idLigne = 0;
    stockage::RemettrePointeur();
    // A stored link's own record that could not be put back is said as such, not as a link to create.
    const QString texte = ligneRecreee     ? stockage::TexteLigneNonRetablie()
                          : reglageRetabli    ? stockage::TexteReglageNonRetabli()
                          : extremitesConnues ? stockage::TexteProtectionNonCreee()
                                              : stockage::TexteLiaisonNonCreee();
    plateforme::BoiteMessage(NommerPoste(texte),
                             QStringLiteral("MORVELINE : attention !"));
    stockage::MontrerSablier();
    codeErreur = -1;
}

bool ValeursStockees(int32_t reglage)
{
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    return Executer(q, QStringLiteral("SELECT 1 FROM TR WHERE id_key = ? LIMIT 1"), {reglage}) && q.next();
}

// Another program holds the base: what could not be read is neither said missing nor created, and
// the opening stops, said in front of the start window (a superposed poste's window says it of its
// poste).
bool BaseTenue()
{
    if (!stockage::BaseOccupee()) return false;
    codeErreur = -1;
    if (modeSuperposition != 0 && posteSuperpose != 0) return true;
    stockage::RemettrePointeur();
    plateforme::BoiteMessage(NommerPoste(stockage::TexteEtudeNonOuverte()), QStringLiteral("MORVELINE : attention !"));
    stockage::MontrerSablier();
    return true;
}

bool DemanderCreation()
{
    return PoserQuestionEtude(NomProtectionDeLaLiaison() + QStringLiteral(" n'existe pas.") + QStringLiteral("\r\n\r\n") +
                                  QStringLiteral("Creer ?"),
                              QStringLiteral("&Creer"));
}

} // namespace

QString NommerPoste(const QString& texte)
{
    if (modeSuperposition == 0) return texte;
    return QStringLiteral("Poste ") + QString::number(posteSuperpose == 2 ? 2 : 1) + QStringLiteral(" : ") + texte;
}

QString TextePosteNonCharge(int16_t poste)
{
    const QString n = QString::number(poste);
    const QString sansTrace = QStringLiteral(" : sa protection ne sera ni tracee ni sauvegardee.");
    // Another program held the base: nothing of the poste could be read.
    if (stockage::BaseOccupee())
        return QStringLiteral("Poste ") + n + QStringLiteral(" : ") + stockage::TexteBaseOccupee() +
               QString::fromUtf8("\nSa protection ne sera ni tracée ni sauvegardée.");
    if (ligneNonLue && !colonnesLigneNulles.isEmpty()) {
        QStringList libelles;
        for (const QString& nom : colonnesLigneNulles)
            libelles << (nom == QLatin1String("Up") ? QStringLiteral("tension du primaire") : QStringLiteral("intensite du primaire"));
        return QStringLiteral("La ligne du poste ") + n + QStringLiteral(" a des valeurs nulles (") +
               libelles.join(QStringLiteral(", ")) + ')' + sansTrace;
    }
    if (ligneNonLue && ligneNonSaisie)
        return QStringLiteral("La ligne du poste ") + n + QStringLiteral(" n'a pas ete saisie") + sansTrace;
    // As the single study names what it could not read, with the words of the program's other messages.
    const QString neSeraPas = QString::fromUtf8(" ; sa protection ne sera ni tracée ni sauvegardée.");
    if (ligneNonLue && ligneHorsOrdre)
        return QStringLiteral("Poste ") + n + QStringLiteral(" : ") + texteHorsOrdre + neSeraPas;
    if (ligneNonLue && !colonnesLigneIllisibles.isEmpty())
        return QStringLiteral("Poste ") + n + QStringLiteral(" : ") + ValeursLigneIllisibles() + neSeraPas;
    if (ligneNonLue && ligneManquante)
        return QStringLiteral("Poste ") + n + QStringLiteral(" : Enregistrement de la ligne manquant") + neSeraPas;
    if (ligneNonLue)
        return QStringLiteral("La ligne du poste ") + n + QString::fromUtf8(" n'a pas pu être lue : sa protection ne sera ni "
                                                                           "tracée ni sauvegardée.");
    if (reglagesNonEnregistres && secondaireTCIntrouvable) return TextePosteSansSecondaire(poste);
    if (reglagesNonEnregistres)
        return QStringLiteral("Aucun reglage de la protection du poste ") + n +
               QStringLiteral(" n'est enregistre : elle ne sera ni tracee ni sauvegardee.");
    if (reglagesNonCalcules)
        return QStringLiteral("Les reglages de la protection du poste ") + n +
               QStringLiteral(" n'ont pas ete calcules : elle ne sera ni tracee ni sauvegardee.");
    return QStringLiteral("La protection du poste ") + n +
           QStringLiteral(" n'a pas pu etre chargee : elle ne sera ni tracee ni sauvegardee.");
}

QString NomProtectionDeLaLiaison()
{
    QString texte = QStringLiteral("la protection  ") + nomProtection + QStringLiteral("  ") + QStringLiteral("numero ") +
                    QString::number(idNumero) + QStringLiteral("  ") + QStringLiteral("de la liaison ") + nomPoste +
                    QStringLiteral("  ") + nomDepart + QStringLiteral("  ");
    if (!nomPiquage.isEmpty()) texte += nomPiquage + QStringLiteral("  ");
    return texte;
}

bool PoserQuestionEtude(const QString& texte, const QString& bouton)
{
    titreMessage = QStringLiteral("MORVELINE") + QStringLiteral(" : attention !");
    texteMessage = texte;
    boutonsQuestion = {bouton, QStringLiteral("&Annuler"), QString()};
    stockage::RemettrePointeur();
    PatienterEvenements();
    plateforme::AfficherModal<frmQuery>();
    stockage::MontrerSablier();
    PatienterEvenements();
    return reponseQuestion != 1;
}

void ChargerDonnees(bool seulementProtection)
{
    // What a poste's line or settings were found to be is this load's finding, never an earlier one's.
    ligneNonLue = 0;
    reglagesNonEnregistres = 0;
    stockage::GarderPointeur();
    stockage::MontrerSablier();
    PatienterEvenements();
    OuvrirBase();
    // A base of another structure is neither asked about nor written.
    if (!stockage::TexteBaseInutilisable().isEmpty()) {
        stockage::RemettrePointeur();
        stockage::SignalerBaseIndisponible();
        stockage::MontrerSablier();
        codeErreur = -1;
    }
    if (codeErreur != -1) BaseTenue();
    if (codeErreur != -1 && stockage::MemeNom(nomProtection, nouvelleProtection)) {
        stockage::RemettrePointeur();
        PatienterEvenements();
        if (modeSuperposition == 0) plateforme::AfficherModal<frmChoixProtection>();
        stockage::MontrerSablier();
        PatienterEvenements();
        if (codeErreur != -1) {
            ChercherNomProtection();
            BaseTenue();
        }
    }
    if (codeErreur != -1 && !seulementProtection) {
        // A study starts from nothing of the one before, as the first of the run does; each poste
        // superposed keeps its own line values.
        if (modeSuperposition == 0) OublierLigneCalculee();
        ChargerAssociation();
        if (codeErreur != -1) LireReglage();
        if (codeErreur != -1) donneesModifiees = 0;
        empreinteEtude = codeErreur != -1 ? EmpreinteEtude() : QByteArray();
    }
    FermerBase();
    stockage::RemettrePointeur();
    PatienterEvenements();
}

void ChercherNomProtection()
{
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (!Executer(q, QStringLiteral("SELECT nom FROM Protection WHERE id = ?"), {typeProtectionChoisi})) {
        nomProtection.clear();
        typeProtection = 0;
        codeErreur = -1;
        return;
    }
    if (q.next()) {
        nomProtection = q.value(0).toString();
    } else if (typeProtectionChoisi >= 1 && typeProtectionChoisi <= 12 && !nomsProtections[typeProtectionChoisi].isEmpty()) {
        // The model's row is missing: it will be added under the model's caption.
        nomProtection = nomsProtections[typeProtectionChoisi];
    }
    typeProtection = typeProtectionChoisi;
}

void ChargerAssociation()
{
    idLigne = 0;
    ligneNonLue = 0;
    reglagesNonEnregistres = 0;
    colonnesLigneIllisibles.clear();
    colonnesLigneNulles.clear();
    ligneRecreee = false;
    ligneManquante = false;
    ligneNonSaisie = false;
    ligneHorsOrdre = false;
    ligneAConfirmer = 0;
    reglageNeuf = false;
    reglagePerdu = ReglagePerdu::Non;
    ChercherLiaison();
    int32_t id = 0, reglage = 0, ligne = 0;
    // Superposing too: no row is created without the question.
    {
        const bool trouvee = ChercherAssociation(id, reglage, ligne);
        if (!trouvee && BaseTenue()) return;
        if (!trouvee || idNumero == 0) {
            if (!DemanderCreation()) {
                codeErreur = -1;
                return;
            }
        }
        ChercherLiaison();
    }
    extremitesConnues = idPoste != 0 && idDepart != 0 && (nomPiquage.isEmpty() || idPiquage != 0);
    // The rows of a new link are written as one whole, or not at all.
    reglageRetabli = false;
    if (!stockage::DebuterTransaction()) {
        SignalerCreationImpossible();
        return;
    }
    // A refused protection keeps the ends written before the refusal.
    const bool creee = CreerLiaison();
    if (!stockage::TerminerTransaction()) {
        SignalerCreationImpossible();
        return;
    }
    if (!creee) return;
    const bool lue = LireLigne();
    if (!lue && BaseTenue()) return;
    // Values that could not be read, and a VT or CT primary of 0 (the network options dialog takes
    // 63 kV and 500 A for them), are the user's to enter again: nothing is computed or proposed from
    // the line before its network dialogs are confirmed, as for a new link.
    const bool illisible = !colonnesLigneIllisibles.isEmpty() || !colonnesLigneNulles.isEmpty();
    if (modeSuperposition != 0 && (!lue || illisible)) {
        ligneNonLue = -1;
        codeErreur = -1;
    } else if (illisible) {
        nouvelleLiaison = -1;
    }
}

namespace {
bool CreerLiaison()
{
    int32_t id = 0, reglage = 0, ligne = 0;
    bool extremiteCreee = false;
    if (idPoste == 0) {
        AjouterPoste();
        extremiteCreee = true;
    }
    if (idDepart == 0) {
        AjouterDepart();
        extremiteCreee = true;
    }
    if (!nomPiquage.isEmpty() && idPiquage == 0) {
        AjouterPiquage();
        extremiteCreee = true;
    }
    if (typeProtection == 0) {
        AjouterProtection();
        if (codeErreur == -1) return false;
    }
    // A row of a model code the program does not have is refused as an unknown name is.
    if (typeProtection < 1 || typeProtection > 12) {
        RefuserProtection();
        return false;
    }
    if (ChercherAssociation(id, reglage, ligne)) {
        idAssociation = id;
        idReglage = reglage;
        idLigne = ligne;
        if (idReglage == 0) {
            // An association that names no settings record gets none by an opening: its save adds
            // the one it names, so that no opening leaves a record that nothing names. This program
            // never writes a numbered one so: its values, and the CT secondary kept with them, are
            // lost, as from an emptied record.
            if (idNumero >= 1) reglagePerdu = ReglagePerdu::SansValeur;
            else reglageNeuf = true;
        } else if (!stockage::Existe(QStringLiteral("Reglage"), idReglage)) {
            // A record gone from the base (damaged, edited elsewhere) is put back under its id: the
            // values stored under it are read, and saved there again, never left named by nothing.
            const bool valeurs = ValeursStockees(idReglage);
            reglageRetabli = true;
            RetablirReglage(idReglage);
            reglageNeuf = !valeurs;
            if (idNumero >= 1) reglagePerdu = valeurs ? ReglagePerdu::ValeursGardees : ReglagePerdu::SansValeur;
        }
        // A record that could not be written is what failed: nothing read after it says otherwise.
        if (stockage::TransactionEchouee()) return false;
        if (!stockage::Existe(QStringLiteral("Ligne"), idLigne)) {
            if (modeSuperposition != 0) {
                // Superposing, a poste is drawn and saved only over the line it read: none is made for it.
                ligneNonLue = -1;
                ligneManquante = true;
                codeErreur = -1;
                return false;
            }
            // A line record that is gone: the link gets a new one, as a new link does, so that it can be saved.
            const int32_t perdue = idLigne;
            AjouterLigne();
            ligneRecreee = true;
            QSqlQuery m(Connexion());
            Executer(m,
                     QStringLiteral("UPDATE Morveline SET id_ligne = ? WHERE id_poste = ? AND id_depart = ? "
                                    "AND id_piquage = ? AND (id_ligne = ? OR id = ?)"),
                     {idLigne, idPoste, idDepart, stockage::PiquageDeLaLiaison(), perdue, idAssociation});
        }
    } else {
        if (extremiteCreee) {
            AjouterLigne();
            nouvelleLiaison = -1;
        }
        if (!ExisteAssociation()) {
            // Every protection of a link shares the link's line record.
            QSqlQuery q(Connexion());
            q.setForwardOnly(true);
            if (Executer(q,
                         QStringLiteral("SELECT m.id_ligne FROM Morveline m WHERE m.id_poste = ? AND m.id_depart = ? "
                                        "AND m.id_piquage = ? AND EXISTS (SELECT 1 FROM Ligne l WHERE l.id = m.id_ligne) "
                                        "ORDER BY m.id LIMIT 1"),
                         {idPoste, idDepart, stockage::PiquageDeLaLiaison()}) &&
                q.next()) {
                idLigne = stockage::IdentifiantDeRangee(q.value(0));
            } else if (idLigne == 0) {
                AjouterLigne();
            }
        }
        // The lookups above see the new rows: the link still counts as new.
        if (extremiteCreee) nouvelleLiaison = -1;
        AjouterReglage();
        reglageNeuf = true;
        AjouterAssociation();
    }
    return true;
}
} // namespace

void LireReglage()
{
    auto lire = [] {
        QSqlQuery q(Connexion());
        q.setForwardOnly(true);
        if (!Executer(q,
                      QStringLiteral("SELECT TypeReportCharge, \"Left\", \"Width\", \"Top\", \"Height\" FROM Reglage WHERE id = ?"),
                      {idReglage}) ||
            !q.next())
            return false;
        // A stored case or view that the study cannot use (edited, damaged) gives the new record's,
        // so that the study can be drawn and saved again.
        bool ok = false;
        const double report = q.value(0).toDouble(&ok);
        const bool casLu = ok && !q.value(0).isNull() && (report == 0 || report == 1 || report == 2);
        modeReport = casLu ? int16_t(report) : int16_t(0);
        casReportIllisible = casLu ? 0 : -1;
        std::array<double, 4> vue{};
        bool utilisable = true;
        for (int i = 0; i < 4; ++i) {
            const QVariant v = q.value(i + 1);
            vue[i] = v.toDouble(&ok);
            // Saved as Singles: a value past a Single's range could never be written back.
            utilisable = utilisable && ok && !v.isNull() && std::isfinite(float(vue[i]));
        }
        vueIllisible = !utilisable || float(vue[1]) == 0 || float(vue[3]) == 0 ? -1 : 0;
        if (vueIllisible) vue = vueParDefaut;
        vueGauche = vue[0], vueLargeur = vue[1], vueHaut = vue[2], vueHauteur = vue[3];
        return true;
    };
    casReportIllisible = 0;
    vueIllisible = 0;
    if (idReglage == 0) {
        // No record yet: the case and view of a new one.
        modeReport = 0;
        vueGauche = vueParDefaut[0], vueLargeur = vueParDefaut[1], vueHaut = vueParDefaut[2], vueHauteur = vueParDefaut[3];
    } else if (!lire()) {
        if (BaseTenue()) return;
        AjouterReglage();
        reglageNeuf = true;
        lire();
    }
    lectureEchouee = 0;
    PatienterEvenements();
    positionsIllisibles.clear();
    positionsManquantes.clear();
    positionsEnDouble = PositionsEnDouble();
    valeursLuesTR = 0;
    reglagesAProposer = 0;
    secondaireTCPerdu = 0;
    secondaireTCIntrouvable = 0;
    origineSecondaireTC.clear();
    NoterLigneDeLaLiaison();
    // What the list does not hold, or holds unreadable, is a new run's: never the last study's.
    OublierReglagesModele(typeProtection);
    LireReglagesModele(typeProtection);
    if (BaseTenue()) return;
    reglagesEnregistres = valeursLuesTR > 0 ? -1 : 0;
    const QString copies = NoterCopiesDeLEtude();
    // A list without any value is a new study's; one that lacks some (said below) is the stored
    // study with default values in their places, as one with unreadable values. A new study of a
    // known link whose line is entered is proposed from it, never loaded as default reaches; on a
    // line never entered it starts as a new link does. A numbered protection's record was written
    // by its save: without any value it is said, and superposed it is neither drawn nor saved; nor
    // is a superposed poste with nothing to propose from.
    if (lectureEchouee && valeursLuesTR == 0) {
        if (idNumero >= 1 && !reglageNeuf) reglagePerdu = ReglagePerdu::SansValeur;
        const bool proposable = nouvelleLiaison == 0 && LigneSaisie();
        if (modeSuperposition != 0 && (reglagePerdu == ReglagePerdu::SansValeur || !proposable)) {
            reglagesNonEnregistres = -1;
            codeErreur = -1;
        } else if (proposable) {
            reglagesAProposer = -1;
        } else {
            nouvelleLiaison = -1;
        }
    }
    // The values lost, the CT secondary kept with them is lost too: nothing is proposed from a
    // default one before the user confirms it in the network options (the line stays the link's).
    if (reglagePerdu == ReglagePerdu::SansValeur && modeSuperposition == 0) {
        secondaireTCPerdu = -1;
        nouvelleLiaison = -1;
    }
    // A new list takes the secondary its link's protections were saved with, never a default one:
    // where they give none, it waits for the network options as a lost one does.
    QString secondaire;
    if (codeErreur != -1) {
        secondaire = JugerSecondaireTC(valeursLuesTR == 0 && reglagePerdu != ReglagePerdu::SansValeur,
                                       reglagesAProposer != 0);
        if (secondaireTCIntrouvable && modeSuperposition != 0) {
            reglagesNonEnregistres = -1;
            codeErreur = -1;
        } else if (secondaireTCIntrouvable) {
            secondaireTCPerdu = -1;
            nouvelleLiaison = -1;
        }
    }
    // A three-ended line stored against AP < BP < CP: its settings were proposed from the leg its
    // relay-end index names in the stored order. They are kept and nothing is computed from the
    // line; superposed, the poste is neither drawn nor saved.
    ligneHorsOrdre = codeErreur != -1 && ExtremitesHorsOrdre();
    texteHorsOrdre = ligneHorsOrdre ? TexteEtudeHorsOrdre(positionProtection) : QString();
    if (ligneHorsOrdre && modeSuperposition != 0) {
        ligneNonLue = -1;
        codeErreur = -1;
    } else if (ligneHorsOrdre) {
        nouvelleLiaison = -1;
    }
    // A study set on a line (its list keeps the line as the relay saw it) whose link's record holds
    // none (made new for it when its own was gone, never confirmed since) is computed from nothing
    // of it: it opens as a new link, said at each opening until the network dialogs confirm a line.
    // Superposed, the poste is neither drawn nor saved.
    ligneNonSaisie = codeErreur != -1 && valeursLuesTR > 0 && !ligneRecreee && !LigneSaisie() &&
                     (rLigne != 0 || xLigne != 0);
    if (ligneNonSaisie && modeSuperposition != 0) {
        ligneNonLue = -1;
        codeErreur = -1;
    } else if (ligneNonSaisie) {
        nouvelleLiaison = -1;
    }
    ligneAConfirmer = modeSuperposition == 0 && codeErreur != -1 &&
                              (ligneRecreee || ligneNonSaisie || !colonnesLigneIllisibles.isEmpty() ||
                               !colonnesLigneNulles.isEmpty())
                          ? -1
                          : 0;
    lectureEchouee = 0;
    FermerBase();
    // Said once, before the user can save over them; a poste not loaded is said by its window.
    // A line that holds none has nothing to compare the study's copies with.
    QStringList textes{TexteLigneRecreee(), TexteLigneNonSaisie(), TexteLigneIllisible(), TexteLigneNulle(),
                       TexteLigneRelevee(), texteHorsOrdre, TexteReglagePerdu(), secondaire, TexteReglagesIllisibles(),
                       TexteReglagesManquants(),
                       TexteReglagesEnDouble(), TexteCasReportIllisible(), TexteVueIllisible(),
                       ligneRecreee || ligneNonSaisie ? QString() : copies};
    textes.removeAll(QString());
    if (modeSuperposition != 0 && (posteSuperpose == 0 || codeErreur == -1)) textes.clear();
    for (QString& t : textes) t = NommerPoste(t);
    if (!textes.isEmpty()) {
        stockage::RemettrePointeur();
        plateforme::BoiteMessage(textes.join('\n'), QStringLiteral("MORVELINE : attention !"));
        stockage::MontrerSablier();
    }
}

void AppliquerVueEnregistree()
{
    if (changerPoste) vueAppliquee = vueAppliqueeEtude;
    if (vueAppliquee) return;
    vueAppliqueeEtude = -1;
    // zoneTrace is bound by the study window as it loads.
    // A view of no size (no study read yet) leaves the plot's own.
    if (zoneTrace && vueLargeur != 0 && vueHauteur != 0) {
        zoneTrace->DefinirScaleLeft(vueGauche);
        zoneTrace->DefinirScaleWidth(vueLargeur);
        zoneTrace->DefinirScaleTop(vueHaut);
        zoneTrace->DefinirScaleHeight(vueHauteur);
    }
    vueAppliquee = -1;
    PatienterEvenements();
}
