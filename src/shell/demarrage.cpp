#include "shell/demarrage.h"
#include "data/chargement.h"
#include "data/etat.h"
#include "data/reglagesmodeles.h"
#include "data/tableligne.h"
#include "data/sauvegarde.h"
#include "data/suppression.h"
#include "line/calcul.h"
#include "line/controles.h"
#include "etude/etat_ligne.h"
#include "line/frmdeuxbouts.h"
#include "line/frmreportcharge.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "line/frmtroisbouts.h"
#include "line/frmvaleurs.h"
#include "line/frmvaleurtroisbouts.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plot/caracteristique.h"
#include "plot/etat.h"
#include "plot/transit.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "print/frmdiagnostics.h"
#include "relays/modeles.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "data/frmchoixprotection.h"
#include "shell/frmdemarre.h"
#include "dialogues/frmmessage.h"
#include "dialogues/frmquery.h"
#include "shell/frmtitre.h"
#include "superposition/frmsuperposer.h"

using namespace plateforme;

namespace {

// Loads (hidden) or shows the settings form of the current relay model; any other code does nothing.
void OuvrirFormulaireReglages(bool chargerSeulement)
{
    const ModeleRelais& modele = Modele(typeProtection);
    AppelerModele(chargerSeulement ? modele.chargerFormulaire : modele.afficherFormulaire);
}

} // namespace

int Main()
{
    quitterProgramme = 0;
    reportsAutorises = ReportsDesModeles();
    // The dialog's captions, without building a window the start window does not show.
    for (int t = 1; t <= 12; ++t) nomsProtections[t] = LegendeModele(t);

    do {
        do {
            choixValide = 0;
            AfficherModal<frmtitre>();
        } while (choixValide == 0 && quitterProgramme == 0);
        if (quitterProgramme != -1) {
            if (modeSuperposition != 0) {
                PreparerSuperposition();
                AfficherModal<frmsuperposer>();
            } else {
                PreparerEtude();
                AfficherModal<frmDemarre>();
            }
        }
        PatienterEvenements();
    } while (quitterProgramme == 0);
    return 0;
}

void PreparerEtude()
{
    ChoisirPolice();
    // Each study confirms its own network dialogs (the window's load counts them for a stored link).
    optionsReseauValidees = 0;
    valeursReseauValidees = 0;
    troisBoutsValide = 0;
    // A study whose values were lost on the link's own line: only the CT secondary is to confirm,
    // by the network options, before the proposal.
    if (nouvelleLiaison == -1 && reglagesAProposer != 0) valeursReseauValidees = -1;
    CalculerLigneDeLEtude();
    if (nouvelleLiaison != -1)
        if (const QString nulles = TextePuissancesGroupeNulles(); !nulles.isEmpty())
            BoiteMessage(nulles, QStringLiteral("MORVELINE : Attention !"));
    reglageTrace = 0;
    if (nouvelleLiaison != -1) {
        int16_t chargerSeulement = -1;
        const bool proposer = reglagesAProposer != 0;
        if (proposer) reglerTout = -1;
        ChargerProtection(chargerSeulement);
        RecalculerTransit();
        // The proposal made, the study opens as a stored one does, in "Modifier" mode.
        if (proposer && reglerTout == 0) Charger<frmDemarre>()->ChoisirModeModifier();
    }
    reglagesAProposer = 0;
    donneesModifiees = 0;
    protectionInconnue = 0;
}

void CalculerLigneDeLEtude()
{
    casSansZoneTransit = -1;
    reportTriConfirme = -1;
    reportMonoConfirme = -1;
    // The guide reaches are derived from this study's line, as in the first study of the run: a
    // settings form shown in the last study left them kept.
    conserverGuide = 0;
    // Nothing of this study is computed yet: the last study's checks are not its own.
    ligneCalculee = 0;
    reglagesVerifies = 0;
    // A case the link does not allow (left by the last study or stored so) is never computed.
    modeReport = CasDeReportAutorise(modeReport, static_cast<int16_t>(typeProtection));
    if (nouvelleLiaison != -1) {
        transitsCalcules = 0;
        const int16_t modeGarde = modeReport;
        // A three-ended line's guide reaches are those its line dialogs computed and the study was
        // set on (its currents typed after them compute nothing): the study opens on them as saved.
        const double guide[] = {Xprim1, Xprim2, Xprim3};
        const bool garderGuide = typeLigne == 3 && guide[0] > 0 && guide[1] > 0 && guide[2] > 0;
        calculInteractif = 0;
        for (int16_t cas : {0, 1, 2}) {
            modeReport = cas;
            transitCourant = cas == 0 ? Ittri : (cas == 1 ? Itmono : Itmax);
            CalculerLigne();
        }
        if (garderGuide) {
            Xprim1 = guide[0];
            Xprim2 = guide[1];
            Xprim3 = guide[2];
        }
        modeReport = modeGarde;
    }
    transitsCalcules = -1;
}

void PreparerSuperposition()
{
    ChoisirPolice();
    // Each poste keeps the guide flag of its loading: the one a first study of the run starts with.
    conserverGuide = 0;
    casSansZoneTransit = -1;
    reportMonoConfirme = -1;
    reportTriConfirme = -1;
    transitsCalcules = -1;
    reglageTrace = 0;
    donneesModifiees = 0;
    protectionInconnue = 0;
}

void ChargerProtection(int16_t& chargerSeulement)
{
    // A load current that gives the line no load area: nothing of the settings is computed from
    // it. Said by its box's name; the study's window, once shown, takes the user to that box. A
    // stored study's list is still read as its form reads it, the load area left out (the window's
    // load only: "Régler" would compute the settings again).
    if (casSansZoneTransit >= 0) {
        if (EstChargee<frmDemarre>() && Charger<frmDemarre>()->isVisible()) {
            Charger<frmDemarre>()->CorrigerCourantSansZoneTransit();
            return;
        }
        SignalerCourantSansZoneTransit();
        if (chargerSeulement != 0 && reglerTout == 0 && reglagesAProposer == 0) ChargerReglagesSansZoneTransit();
        return;
    }
    // A line found damaged at the opening is the default one until its dialogs confirm it: nothing
    // is proposed from it, and the stored settings stay as they are.
    if (chargerSeulement == 0 && reglerTout != 0 && PropositionRefusee()) return;
    AfficherSablier();
    PatienterEvenements();
    codeErreur = 0;
    reglageTrace = 0;
    caracteristiqueTracee = 0;
    if (diagnosticsAffiches != 0) Decharger<frmDiagnostics>();
    RestaurerPointeur();
    // The form's checks read the transformer reactances of this study, not those of the last redraw.
    DefinirReactancesTransfo();

    // A link kind the model proposes nothing for, with no settings of the study yet: whatever its
    // form left by its OK computed from its boxes is no proposal, and none stays.
    const bool sansReglages = !MotifSansReglagesModele(typeProtection).isEmpty();
    // A form only looked at (closed unchanged) leaves nothing new to save.
    const int16_t modifieesAvant = donneesModifiees;
    QVariantList valeursAvant;
    if (chargerSeulement == 0) valeursAvant = ValeursAEnregistrer();

    if (chargerSeulement != 0) {
        if (typeProtection == 0) {
            PatienterEvenements();
            AfficherMessage(QStringLiteral("Choisis de nouveau la protection"));
        }
        OuvrirFormulaireReglages(true);
    } else {
        conserverGuide = 0;
        OuvrirFormulaireReglages(false);
        conserverGuide = -1;
    }

    if (codeErreur != 0) {
        reglageTrace = 0;
        AfficherErreurCalcul();
        reglerTout = -1;
    } else {
        if (sansReglages) OublierReglagesModele(typeProtection);
        // A link kind the model proposes nothing for leaves the study without settings: none drawn.
        reglageTrace = MotifSansReglagesModele(typeProtection).isEmpty() ? -1 : 0;
        caracteristiqueTracee = 0;
        transitTrace = 0;
        if (EstChargee<frmReseauOptions>()) Decharger<frmReseauOptions>();
        Charger<frmDemarre>();
        RecalculerTransit();
        reglerTout = 0;
    }
    if (chargerSeulement != 0 || modifieesAvant != 0 || donneesModifiees != 0 || !RienANouveau(valeursAvant))
        donneesModifiees = -1;
}

bool PropositionRefusee()
{
    if (ligneAConfirmer == 0 || (optionsReseauValidees == -1 && valeursReseauValidees == -1)) return false;
    BoiteMessage(QStringLiteral("Les réglages ne sont pas proposés : la ligne de la liaison est à confirmer par ") +
                     DialoguesLigneAConfirmer() + QStringLiteral(" ; rien n'est calculé de la ligne proposée par défaut."),
                 QStringLiteral("MORVELINE : Attention !"));
    return true;
}

void SignalerCourantSansZoneTransit()
{
    const QString texte = TexteSansZoneTransit();
    if (!texte.isEmpty()) BoiteMessage(NommerPoste(texte), QStringLiteral("MORVELINE : Attention !"));
}

void ChargerReglagesSansZoneTransit()
{
    codeErreur = 0;
    caracteristiqueTracee = 0;
    if (diagnosticsAffiches != 0) Decharger<frmDiagnostics>();
    DefinirReactancesTransfo();
    // No area of another study stands for this one's.
    pointsTransit = {};
    OuvrirFormulaireReglages(true);
    const bool lus = codeErreur == 0 && ZonesToutesReglees(Modele(typeProtection));
    codeErreur = 0;
    reglageTrace = lus ? -1 : 0;
    reglerTout = 0;
}

void RecalculerTransit()
{
    ActiverChoixReport(typeProtection);
    frmDemarre* f = Charger<frmDemarre>();
    if (f->chktriphase->isChecked()) modeReport = 0;
    else if (f->chkmonophase->isChecked()) modeReport = 1;
    else if (f->chkmaximal->isChecked()) modeReport = 2;
    else modeReport = 0;
    CalculerZoneDuCas();
    TracerCaracteristiqueCourante();
    reportMonoConfirme = -1;
    reportTriConfirme = -1;
}

void CalculerZoneDuCas()
{
    switch (modeReport) {
    case 0: transitCourant = Ittri; break;
    case 1: transitCourant = Itmono; break;
    default:
        if (typeLiaison == 0) transitCourant = Itmax;
        else if (typeLiaison == 3) transitCourant = itclient;
        break;
    }
    // The area of a current that gives none is not computed (its reason said where it was found):
    // only the case's current and coefficient.
    CalculerZoneTransit();
}

bool DemanderSauvegarde()
{
    bool annuler = false;
    if (donneesModifiees != 0) {
        texteMessage = QStringLiteral("Sauvegarder les nouvelles valeurs ?");
        iconeMessage = 3;
        boutonsQuestion = {QStringLiteral("&Oui"), QStringLiteral("&Annuler"), QStringLiteral("&Non")};
        AfficherModal<frmQuery>();
        switch (reponseQuestion) {
        case 0:
            // A save that did not happen (number cancelled, base not written) keeps the window open.
            if (!SauverDonnees()) annuler = true;
            break;
        case 1: annuler = true; break;
        case 2:
            if (idNumero == 0) SupprimerProtection();
            break;
        default: break;
        }
    }
    return annuler;
}

void ChoisirPolice() { policeTrace = QStringLiteral("Arial"); }

void DechargerFormulairesReglages()
{
    for (int32_t type = 1; type <= 12; ++type) AppelerModele(Modele(type).dechargerFormulaire);
}

void DechargerFenetresDeLEtude()
{
    DechargerFormulairesReglages();
    // The network options dialog is loaded hidden for each study and each poste: its load derives
    // the study's VT, CT and impedance ratios and keeps the link's sections for its "Annuler".
    if (EstChargee<frmReseauOptions>()) Decharger<frmReseauOptions>();
    if (EstChargee<frmreseauvaleurs>()) Decharger<frmreseauvaleurs>();
    if (EstChargee<frmdeuxbouts>()) Decharger<frmdeuxbouts>();
    if (EstChargee<frmtroisbouts>()) Decharger<frmtroisbouts>();
    if (EstChargee<frmvaleurtroisbouts>()) Decharger<frmvaleurtroisbouts>();
    if (EstChargee<frmValeurs>()) Decharger<frmValeurs>();
    if (EstChargee<frmReportCharge>()) Decharger<frmReportCharge>();
    if (EstChargee<frmDiagnostics>()) Decharger<frmDiagnostics>();
}
