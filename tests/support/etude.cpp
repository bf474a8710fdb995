/*
 * Drives the application's windows as a user would, and sets its global study state directly, so
 * that tests can create, open, save, print, superpose and leave studies. A dialog is handled from
 * inside the call that opens it, so a helper first queues an answer or an action, then makes the
 * click or call that brings the dialog up, then drops what was not used with OublierReponses. The
 * study itself lives in globals such as nomPoste, codeErreur and donneesModifiees, which carry
 * over from one study to the next unless a helper resets them. Other helpers write line data
 * straight into those globals without any window, or run a second process on the same data folder.
 */
#include "support/etude.h"
#include "support/zones.h"
#include "data/chargement.h"
#include "data/etat.h"
#include "data/ini.h"
#include "data/base.h"
#include "data/sauvegarde.h"
#include "data/stockage.h"
#include "data/suppression.h"
#include "etude/etat_ligne.h"
#include "line/frmreportcharge.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "line/frmtroisbouts.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "print/frmprint.h"
#include "print/pdf.h"
#include "plateforme/vb.h"
#include "relays/7sa511/etat.h"
#include "relays/commun/feuille.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "data/frmchoixprotection.h"
#include "shell/frmdemarre.h"
#include "data/frmnumero.h"
#include "shell/frmtitre.h"
#include "superposition/frmsuperposer.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QPointer>
#include <QDir>
#include <QProcess>
#include <QLineEdit>
#include <cmath>
#include <QPushButton>
#include <QTest>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace support {

// Fills the globals that name a link and lets ChargerDonnees run with "&Creer" waiting for its
// question, without going through the opening form. Nothing is asserted here: the caller has to
// look at codeErreur before it goes on.
void CreerLiaison(const QString& modele, int16_t type, const QString& poste, const QString& depart)
{
    modeSuperposition = 0;
    nomPoste = poste;
    nomDepart = depart;
    nomPiquage.clear();
    nomProtection = modele;
    // The type's entry in the names table is made to agree with nomProtection. It stays so after
    // the study, until ModelesCommeAuDemarrage writes the table again.
    nomsProtections[type] = modele;
    typeProtectionChoisi = type;
    idNumero = 0;
    codeErreur = 0; // as "&Ouvrir" starts: an error of the last study is not this link's
    RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    OublierReponses();
}

// Goes through the line dialog and the main window, where EnregistrerProtection only writes
// globals. An ASSERT that fails leaves this function alone, so the calling test carries on unless
// it checks for it.
void EnregistrerEtudeSaisie(const QString& modele, int16_t type, const QString& poste, const QString& depart)
{
    CreerLiaison(modele, type, poste, depart);
    ASSERT_EQ(codeErreur, 0);
    SaisirLigne();
    frmDemarre* f = OuvrirEtude();
    // Queued before the save, since SauverDonnees asks for the number while it runs and returns
    // only once it has been answered.
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    OublierReponses();
    f->hide();
    changerPoste = -1;
    plateforme::Decharger<frmDemarre>();
    DechargerFormulairesReglages();
    // Called only to empty the list of messages seen, so that the next check does not count those
    // of this study.
    BoitesMessagesVues();
}

// Returns true when the "&Creer" answer was used, that is when the program asked to create the
// study because it did not find it stored. False means it was opened without that question.
bool OuvrirProtection(const QString& poste, const QString& depart, const QString& protection, int16_t numero)
{
    nomPoste = poste;
    nomDepart = depart;
    nomPiquage.clear();
    nomProtection = protection;
    idNumero = numero;
    codeErreur = 0;
    RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    // Read before OublierReponses, which drops the queue this result is taken from.
    const bool demande = ReponsesEpuisees();
    OublierReponses();
    return demande;
}

// Gives eight kinds of curve a colour each, no two alike, so that a check on a drawing can tell
// which curve it is looking at.
void CouleursDistinctes()
{
    const std::pair<const char*, int32_t> couleurs[] = {
        {"Transit 1", 0x808080}, {"Transit 2", 0x800000}, {"Transit 3", 0xC0C0C0}, {"Antipompage", 0x0000FF},
        {"Monophase", 0x00C000}, {"Triphase", 0xC00000},  {"Zones", 0x008000},     {"Directionnel", 0x800080}};
    for (const auto& [cle, couleur] : couleurs) EcrireIni("Couleurs", cle, couleur);
}

// Starts from a known state: distinct colours, not a new link, everything to be set. MontrerEtude
// opens the same window but leaves those globals as the loading left them.
frmDemarre* OuvrirEtude()
{
    CouleursDistinctes();
    nouvelleLiaison = 0;
    reglerTout = -1;
    PreparerEtude();
    frmDemarre* principale = plateforme::Charger<frmDemarre>();
    principale->show();
    QApplication::processEvents();
    return principale;
}

// Queues no answer itself: a caller that expects a question from the OK click must queue its
// answer before calling. An empty piquage leaves its box untouched.
void OuvrirDepuisLeDepart(const QString& poste, const QString& depart, const QString& protection,
                          const QString& numero, const QString& piquage)
{
    frmtitre* titre = plateforme::Charger<frmtitre>();
    titre->show();
    Taper(titre->txtposte, poste);
    Taper(titre->txtDepart, depart);
    if (!piquage.isEmpty()) Taper(titre->txtPiquage, piquage);
    Choisir(titre->txtProtection, protection);
    Choisir(titre->txtnumero, numero);
    Cliquer(titre->cmdOK);
}

// The queued "&Annuler" is a probe: if it is still waiting after the click, no question came up
// and the result is true. Had one come up, it would have been cancelled and the result would be
// false.
bool OuvrirSansQuestion(frmtitre* titre)
{
    RepondreAuProchainModal("&Annuler");
    Focaliser(titre->cmdOK);
    Cliquer(titre->cmdOK);
    const bool aucune = !ReponsesEpuisees();
    OublierReponses();
    return aucune;
}

// The two ends of one line: the first protection is at Avoine towards Chinon, the second at Chinon
// towards Avoine. Studies must have been stored under these names, in this direction, to be found.
frmsuperposer* SuperposerDepuisLeDepart(const QString& protection1, const QString& protection2)
{
    return SuperposerDepuisLeDepart("Avoine", "Chinon", protection1, "Chinon", "Avoine", protection2);
}

// Both studies are opened under number 1, so each must have been saved with it. avantOK, when
// given, runs once both tabs are filled and just before the click, to change or check the form.
frmsuperposer* SuperposerDepuisLeDepart(const QString& poste1, const QString& depart1, const QString& protection1,
                                        const QString& poste2, const QString& depart2, const QString& protection2,
                                        const std::function<void()>& avantOK)
{
    frmtitre* titre = plateforme::Charger<frmtitre>();
    titre->show();
    Cliquer(titre->chksuperposer);
    Taper(titre->txtposte, poste1);
    Taper(titre->txtDepart, depart1);
    Choisir(titre->txtProtection, protection1);
    Choisir(titre->txtnumero, "1");
    // The second study's boxes are on the other tab, which has to be in front before they are
    // typed into.
    Cliquer(titre->TitreOnglet[1]);
    Taper(titre->txtposte2, poste2);
    Taper(titre->txtdepart2, depart2);
    Choisir(titre->txtprotection2, protection2);
    Choisir(titre->txtnumero2, "1");
    if (avantOK) avantOK();
    Focaliser(titre->cmdOK);
    Cliquer(titre->cmdOK);
    // The form reports through globals: an error, or a superposition mode that was not set, gives
    // nullptr, and the superposition window is then not loaded. Callers must test the result.
    if (codeErreur != 0 || modeSuperposition != -1) return nullptr;
    PreparerSuperposition();
    frmsuperposer* s = plateforme::Charger<frmsuperposer>();
    s->show();
    QApplication::processEvents();
    return s;
}

// Creates the link from the opening form, then types its options, its line values and, for brenox,
// its three-ended currents. vu collects the dialogs met on the way. The main window is returned
// still open, for the caller to close with Changer, or nullptr if the creation failed.
frmDemarre* EntrerLien(int16_t type, const Lien& l, QStringList& vu)
{
    BoitesMessagesVues();
    CreerDepuisLeDepart(l.poste, l.depart, type, l.piquage ? QString(l.piquage) : QString());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(typeProtection, type);
    if (codeErreur != 0 || typeProtection != type) return nullptr;
    frmDemarre* f = MontrerEtude();
    MenuPuisSuite(
        f->mnuOptionsReseau,
        [&l](QWidget* w) {
            auto* o = qobject_cast<frmReseauOptions*>(w);
            ASSERT_NE(o, nullptr) << w->metaObject()->className();
            // It may open on another page (a CT secondary to confirm first): the first one clicked.
            Cliquer(o->onglets[0].titre);
            // A three-ended line is an interconnection, its choice already made and not shown.
            QAbstractButton* liaison = l.client ? o->chkliaisonclient : l.centrale ? o->chkliaisoncentrale : o->chkinterconnexion;
            if (!liaison->isChecked()) CliquerOption(liaison);
            if (l.terne) CliquerOption(o->chktypeligne[l.terne]);
            if (l.longue) CliquerOption(o->chklignelongue);
            if (l.courte) CliquerOption(o->chklignecourte);
            Cliquer(o->onglets[1].titre);
            CliquerOption(o->Option3d4[l.tension]);
            CliquerOption(o->Option3D1[l.primaireTC]);
            CliquerOption(o->Option3d2[l.secondaireTC]);
            Cliquer(o->onglets[2].titre);
            // Which boxes are shown depends on the options clicked before, so a value whose box is
            // hidden is passed over.
            if (o->txtxam->isVisible()) Taper(o->txtxam, l.xam);
            Taper(o->txtxav, l.xav);
            if (o->txtpmax->isVisible()) Taper(o->txtpmax, l.pmax);
            if (o->txtsmax->isVisible()) Taper(o->txtsmax, l.smax);
            Cliquer(o->onglets[3].titre);
            // l.client serves twice: being set, it chose the customer link above, and its text is
            // the current typed here.
            const std::pair<QWidget*, const char*> courants[] = {
                {o->txtittri, l.itri}, {o->txtitmono, l.imono}, {o->txtitmax, l.imax}, {o->txtitclient, l.client}};
            for (const auto& [zone, courant] : courants)
                if (zone->isVisible()) Taper(zone, courant);
            Cliquer(o->Command1);
        },
        vu);
    MenuPuisSuite(
        f->mnuValeursReseau,
        [&l](QWidget* w) {
            auto* v = qobject_cast<frmreseauvaleurs*>(w);
            ASSERT_NE(v, nullptr) << w->metaObject()->className();
            FenetreSuivie suivie(v);
            RemplirValeursLigne(v, {l.longueur, l.r, l.x, l.r0, l.x0});
            // Sections after the first get the same values: 2 and 3 with a piquage, 2 alone when
            // terne is 2, and none otherwise, as the loop then starts past its end. It also stops
            // once the dialog has gone, since its boxes could no longer be used.
            for (int i = 2; i <= (l.piquage ? 3 : l.terne == 2 ? 2 : 1) && suivie.Ouverte("la saisie de la ligne"); ++i) {
                Cliquer(v->onglets[i].titre);
                RemplirValeursLigne(v, {l.longueur, l.r, l.x, l.r0, l.x0}, true, i);
            }
            if (suivie.Ouverte("la saisie de la ligne")) Cliquer(v->Command1);
        },
        vu);
    // A plant link's load comes from its group's power, a customer feeder has no transfer: no
    // coefficient to confirm.
    EXPECT_EQ(vu.filter("boite : frmReportCharge").isEmpty(), l.centrale || l.client) << vu.join(" | ").toStdString();
    if (l.brenox)
        MenuPuisSuite(
            f->mnutroisbouts,
            [](QWidget* w) {
                auto* t = qobject_cast<frmtroisbouts*>(w);
                ASSERT_NE(t, nullptr) << w->metaObject()->className();
                Cliquer(t->chkbrenox);
                const std::pair<int, std::vector<QWidget*>> pages[] = {
                    {2, {t->txticcacm, t->txticcbcm, t->txticcabm, t->txticccbm, t->txticcact, t->txticcbct,
                         t->txticcabt, t->txticccbt}},
                    {3, {t->txtipcacm, t->txtipcbcm, t->txtipcbam, t->txtipccam, t->txtipccbm, t->txtipcabm,
                         t->txtipcact, t->txtipcbct, t->txtipcbat, t->txtipccat, t->txtipccbt, t->txtipcabt}}};
                for (const auto& [page, zones] : pages) {
                    Cliquer(t->onglets[page].titre);
                    // Each box gets a number of its own, so that two boxes swapped on saving or
                    // reading show up: page 2 runs from 2000 to 2070 for its eight boxes, page 3
                    // from 3000 to 3110 for its twelve.
                    for (size_t k = 0; k < zones.size(); ++k) Taper(zones[k], QString::number(page * 1000 + 10 * int(k)));
                }
                Cliquer(t->Command1);
            },
            vu);
    return f;
}

void Etudier(int16_t type, const Lien& l)
{
    QStringList vu;
    frmDemarre* f = EntrerLien(type, l, vu);
    ASSERT_NE(f, nullptr);
    NumeroPuisOK("1");
    Cliquer(f->cmdsave);
    OublierReponses();
    // The save is judged by the flag it clears; if the flag is still set, the dialogs met are
    // printed to show where things stopped.
    EXPECT_EQ(donneesModifiees, 0) << vu.join(" | ").toStdString();
    Changer(f);
    BoitesMessagesVues();
}

QString ImprimerParLeBouton(frmDemarre* f) { return ImprimerPar(f->cmdprint); }

// Ticks every part the print window shows, prints, and returns the text of the PDF written.
QString ImprimerPar(QWidget* bouton)
{
    const qsizetype avant = plateforme::Printer().FichiersEcrits().size();
    AgirSurProchainModal([](QWidget* w) {
        auto* p = qobject_cast<frmPrint*>(w);
        ASSERT_NE(p, nullptr) << w->metaObject()->className();
        for (QCheckBox* c : p->chkpart)
            if (c->isVisible() && !c->isChecked()) Cliquer(c);
        Cliquer(p->cmd[0]);
    });
    Cliquer(bouton);
    OublierReponses();
    const QStringList& fichiers = plateforme::Printer().FichiersEcrits();
    // The count of files, taken before the click, tells whether anything was printed. Without this
    // test the last file of an earlier print would be returned as if it were new.
    if (fichiers.size() == avant) return QStringLiteral("rien d'imprime");
    return pdf::Texte(fichiers.last());
}

void ModelesCommeAuDemarrage()
{
    for (int t = 1; t <= 12; ++t) {
        for (int cas = 0; cas <= 2; ++cas) reportsAutorises[cas][t] = -1;
        nomsProtections[t] = LegendeModele(t);
    }
    // Comes after the loop that allows everything, and takes back case 1 for these types only: for
    // type 2, [1][2] becomes 0 while [0][2] and [2][2] stay at -1.
    for (int t : {1, 2, 6, 7, 11}) reportsAutorises[1][t] = 0;
    CouleursDistinctes();
}

void QuitterSuperposition(frmsuperposer* s)
{
    // Both marks of unsaved changes are cleared first, so that leaving does not stop on a question
    // about saving.
    s->posteModifie = {};
    donneesModifiees = 0;
    ChoisirAuMenu(s->mnuchangerposte);
    OublierReponses();
    QApplication::processEvents();
    EXPECT_FALSE(plateforme::EstChargee<frmsuperposer>());
    DechargerFormulairesReglages();
    // These globals outlive the window: left set, they would make the next study opened start in
    // superposition mode.
    modeSuperposition = 0;
    reglerTout = 0;
}

// Both the choice of the type and the "&Creer" answer are queued before the OK click, because both
// dialogs come up inside it. The link is checked afterwards by the caller, through codeErreur and
// typeProtection.
void CreerDepuisLeDepart(const QString& poste, const QString& depart, int16_t type, const QString& piquage)
{
    frmtitre* titre = plateforme::Charger<frmtitre>();
    titre->show();
    Taper(titre->txtposte, poste);
    Taper(titre->txtDepart, depart);
    if (!piquage.isEmpty()) Taper(titre->txtPiquage, piquage);
    Choisir(titre->txtProtection, "(Nouvelle Protection)");
    AgirSurProchainModal([type](QWidget* w) {
        auto* c = qobject_cast<frmChoixProtection*>(w);
        ASSERT_NE(c, nullptr);
        c->Option3D1[type]->click();
        c->Command1->click();
    });
    RepondreAuProchainModal("&Creer");
    Cliquer(titre->cmdOK);
    EXPECT_TRUE(ReponsesEpuisees());
    OublierReponses();
}

void MenuPuisSuite(QAction* menu, const std::function<void(QWidget*)>& premiere, QStringList& vu,
                   const std::function<void(frmReportCharge*)>& saisir)
{
    ActionPuisSuite([menu] { ChoisirAuMenu(menu); }, premiere, vu, saisir);
}

// premiere, when given, handles the first dialog; suite handles those that follow, noting each in
// vu and queueing itself again until a settings form ends the chain. saisir, when given, may type
// into a load transfer box before it is confirmed.
void ActionPuisSuite(const std::function<void()>& action, const std::function<void(QWidget*)>& premiere,
                     QStringList& vu, const std::function<void(frmReportCharge*)>& saisir)
{
    if (premiere) AgirSurProchainModal(premiere);
    std::function<void(QWidget*)> suite = [&](QWidget* w) {
        QString quoi = w->metaObject()->className();
        if (auto* r = qobject_cast<frmReportCharge*>(w)) {
            quoi += " CRt " + r->txtcrt->text();
            // saisir may close the dialog, and closing may destroy it; the guarded pointer becomes
            // null then, where w would dangle.
            const QPointer<QWidget> garde(w);
            if (saisir) saisir(r);
            // What was typed may have confirmed the dialog already.
            if (!garde || !garde->isVisible()) {
                vu << "boite : " + quoi + " (fermee en saisissant)";
                AgirSurProchainModal(suite);
                return;
            }
        }
        vu << "boite : " + quoi;
        // The settings form is the end of the chain: its OK is clicked and suite is not queued
        // again.
        if (auto* p = qobject_cast<FeuilleReglages*>(w)) {
            Cliquer(p->Command1);
            return;
        }
        // The next box may come up inside this click (a question on closing).
        AgirSurProchainModal(suite);
        EXPECT_TRUE(Continuer(w)) << quoi.toStdString();
    };
    AgirSurProchainModal(suite);
    action();
    // suite captures itself and the parameters by reference, so a copy still queued must be
    // dropped before this function returns.
    OublierReponses();
}

// With retour, chkreglertout is clicked first. Nothing here clicks it back, so a second call
// starts from the box as this one left it.
void Regler(frmDemarre* f, QStringList& vu, bool retour, const std::function<void(FeuilleReglages*)>& voir)
{
    if (retour) Cliquer(f->chkreglertout);
    ReglerPar(f->cmdextra, vu, voir);
}

// Messages are sorted by when they came: "dit en ouvrant" for those shown before a window,
// "message" for those that followed the last one. voir gets the settings form while it is still
// open, before its OK.
void ReglerPar(QWidget* bouton, QStringList& vu, const std::function<void(FeuilleReglages*)>& voir)
{
    // A box before the form is gone on with, the form that follows still looked at.
    std::function<void(QWidget*)> regler = [&](QWidget* w) {
        vu << QString("forme ") + w->metaObject()->className();
        for (const QString& b : BoitesMessagesVues()) vu << "dit en ouvrant : " + b;
        if (auto* p = qobject_cast<FeuilleReglages*>(w)) {
            if (voir) voir(p);
            Cliquer(p->Command1);
            return;
        }
        // Queued before the box is dismissed, as the next window may open inside that very click.
        AgirSurProchainModal(regler);
        EXPECT_TRUE(Continuer(w)) << w->metaObject()->className();
    };
    AgirSurProchainModal(regler);
    Cliquer(bouton);
    OublierReponses();
    for (const QString& b : BoitesMessagesVues()) vu << "message : " + b;
}

frmDemarre* MontrerEtude()
{
    PreparerEtude();
    frmDemarre* principale = plateforme::Charger<frmDemarre>();
    principale->show();
    QApplication::processEvents();
    return principale;
}

// Leaves by the menu and answers "&Non", so changes not saved are given up. Returns whether the
// question was asked, which tells a test if the program held the study as modified.
bool Changer(frmDemarre* principale)
{
    RepondreAuProchainModal("&Non");
    ChoisirAuMenu(principale->mnuChangerPoste);
    QApplication::processEvents();
    const bool demandee = ReponsesEpuisees();
    OublierReponses();
    EXPECT_FALSE(plateforme::EstChargee<frmDemarre>());
    return demandee;
}

// Closes without going through the menu, so no question is expected. The flags must be set before
// the unload, and changerPoste is put back to 0 afterwards so that it does not affect the next
// window.
void FermerEtude(frmDemarre* principale)
{
    principale->hide();
    donneesModifiees = 0;
    changerPoste = -1;
    plateforme::Decharger<frmDemarre>();
    changerPoste = 0;
    DechargerFormulairesReglages();
}

// The reference line of the studies that are typed in: the network goes straight into the globals,
// the line values through their dialog.
void SaisirLigne()
{
    typeLigne = 0;
    typeLiaison = 0;
    ligneLongue = 0;
    tensionPrimaire = 225;
    courantCourtCircuit = 31.5;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    Ittri = 800;
    Itmono = 800;
    Itmax = 1000;
    CRt = 1.2;
    CRm = 1.5;
    xTransfoAval = 60;
    xTransfoAmont = 60;
    X1PB = 16;
    rapportTT = 2200;
    rapportTC = 1000;
    rapportImpedance = rapportTT / rapportTC;

    // The line values typed in their dialog, as the user does, so that
    // the dialog works out Z, its angle and k0 from what was typed.
    TaperValeursLigne("50", "4,25", "20", "15", "60");
    EXPECT_EQ(codeErreur, 0);
    // From R 4.25 and X 20: Z is the root of 418.0625, about 20.4466, kept as 20.447, and the
    // angle is 78.003 degrees. With R0 15 and X0 60, k0 is |Z0 - Z| / 3Z = 41.42 / 61.34, kept as
    // 0.675. The comparisons are exact, so they also hold the dialog to three decimals.
    EXPECT_DOUBLE_EQ(ZL[1], 20.447);
    EXPECT_DOUBLE_EQ(PHI[1], vb::DegresEnRadians(78.003));
    EXPECT_DOUBLE_EQ(ko[1], 0.675);
    EXPECT_DOUBLE_EQ(ako[1], -3.045);
    EXPECT_DOUBLE_EQ(phio[1], 75.964);
}

// touche chooses how the dialog is confirmed: 0 clicks OK, another value is the key pressed in the
// X0 box. The handler is queued first because AfficherModal returns only when the dialog is
// closed.
void TaperValeursLigne(const QString& longueur, const QString& r, const QString& x, const QString& r0,
                       const QString& x0, int touche)
{
    AgirSurProchainModal([=](QWidget* w) {
        auto* f = qobject_cast<frmreseauvaleurs*>(w);
        ASSERT_NE(f, nullptr);
        FenetreSuivie suivie(f);
        RemplirValeursLigne(f, {longueur, r, x, r0, x0}, false);
        if (!suivie.Ouverte("la saisie de la ligne")) return;
        // OK straight from X0: the click takes the focus, so X0 is converted before the store.
        if (touche == 0) QTest::mouseClick(f->Command1, Qt::LeftButton);
        else Touche(f->txtxo[1], touche, touche == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, "\r");
    });
    codeErreur = 0;
    plateforme::AfficherModal<frmreseauvaleurs>();
}

// valeurs are in the order length, R, X, R0, X0; a shorter list fills only the first boxes and
// anything past the fifth is ignored. The dialog is checked around each step, since a keystroke
// may close it.
void RemplirValeursLigne(frmreseauvaleurs* v, const QStringList& valeurs, bool quitterDerniere, int troncon)
{
    const int i = troncon;
    FenetreSuivie suivie(v);
    // Built with the section number before the loop, whose own i hides it and counts the boxes.
    // The pointers are guarded, so a box destroyed while typing reads as null.
    const QPointer<QLineEdit> zones[] = {v->txtlongueur[i], v->txtrl[i], v->txtxl[i], v->txtro[i], v->txtxo[i]};
    for (int i = 0; i < valeurs.size() && i < 5; ++i) {
        const QString saisie = "la saisie de « " + valeurs[i] + " »";
        if (!suivie.Ouverte(saisie, zones[i])) return;
        Taper(zones[i], valeurs[i]);
        if (!suivie.Ouverte(saisie, zones[i])) return;
        // Tab makes the box lose the focus and so convert its text. With five values and
        // quitterDerniere false, Tab follows the first four and X0 keeps the focus for the
        // caller's click or key.
        if (quitterDerniere || i + 1 < valeurs.size()) QTest::keyClick(zones[i], Qt::Key_Tab);
        if (!suivie.Ouverte("la sortie par Tab de « " + valeurs[i] + " »")) return;
    }
}

// A 63 kV customer feeder with a primary current typed by hand. Only the options dialog itself is
// handled: a test that expects another one after its OK must queue for it.
void OptionsDepartClient(frmDemarre* f)
{
    AgirSurProchainModal([](QWidget* w) {
        auto* o = qobject_cast<frmReseauOptions*>(w);
        ASSERT_NE(o, nullptr);
        Cliquer(o->onglets[0].titre);
        CliquerOption(o->chkliaisonclient);
        Cliquer(o->onglets[1].titre);
        CliquerOption(o->Option3d4[63]);
        CliquerOption(o->Option3D1[0]);
        Taper(o->txtcustomip, "600");
        CliquerOption(o->Option3d2[5]);
        Cliquer(o->onglets[3].titre);
        Taper(o->txtitclient, "400");
        Cliquer(o->Command1);
    });
    ChoisirAuMenu(f->mnuOptionsReseau);
}

void Regler7SA511()
{
    Reglages7SA511 r;
    r.ra1BT = 8, r.ra2BT = 12, r.ra1eBT = 9, r.ra2eBT = 14;
    r.phia = r.phiae = vb::DegresEnRadians(60);
    r.xMiseEnRouteAvalBT = 20, r.xMiseEnRouteAmontBT = 8;
    r.bandeAntipompageBT = 2, r.bandeAntipompageHT = 4.4;
    r.xZones[1] = 6, r.xZones[2] = 14;
    // The record is replaced whole, so no setting of an earlier study is left among these.
    reglages7SA511 = r;
    modeReport = 0;
}

// Only queues: it must be called before the save that opens the number dialog. numero is captured
// by copy because the handler runs after this function has returned.
void NumeroPuisOK(const QString& numero)
{
    RepondreAuProchainModal("OK");
    AgirSurProchainModal([numero](QWidget* w) {
        auto* f = qobject_cast<frmnumero*>(w);
        ASSERT_NE(f, nullptr);
        f->txtnumero->setText(numero);
        f->Command1->click();
        f->Command3->click();
    });
}

// Index 1 is the single section, the others being zero. The values are written and not worked out,
// so they must be kept consistent by hand: R 1.02 and X 4.8 give Z 4.907 at 78 degrees.
void LigneDesDialogues()
{
    Longueur = {0, 12, 0, 0};
    XL = {0, 4.8, 0, 0};
    RL = {0, 1.02, 0, 0};
    ZL = {0, 4.907, 0, 0};
    PHI = {0, vb::DegresEnRadians(78), 0, 0};
    Ro = {0, 3, 0, 0};
    Xo = {0, 14, 0, 0};
}

void ReseauDesDialogues()
{
    tensionPrimaire = 225;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    courantCourtCircuit = 31.5;
    Itmono = 400;
    Ittri = 500;
    Itmax = 600;
    itclient = 100;
    XAM = 12.5f;
    XAV = 20;
}

// Sets the whole-line values, not the arrays by section. 63 kV gives phase voltages from 31.2 to
// 41.9 kV (54 and 72.5 over root 3); any other voltage takes the 225 kV range, 115.5 to 141.5 kV.
void LigneDeLaZoneTransit(double kV, double r, double x)
{
    tensionPrimaire = static_cast<int32_t>(kV);
    tensionSimpleMin = (kV == 63 ? 54 : 200) / std::sqrt(3.0);
    tensionSimpleMax = (kV == 63 ? 72.5 : 245) / std::sqrt(3.0);
    rLigne = r;
    xLigne = x;
    zLigne = std::hypot(r, x);
    phiLigne = std::atan2(x, r);
    typeLigne = 0;
    typeLiaison = 0;
}

// The resistance is a fifth of the reactance, so the angle is the same for any positive x, about
// 78.7 degrees: x = 22 gives R 4.4 and Z about 22.44.
void LigneExtremite(double x, int16_t longue)
{
    typeLigne = 0;
    typeLiaison = 0;
    ligneLongue = longue;
    tensionPrimaire = 225;
    courantCourtCircuit = 31.5;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    XL[1] = x;
    RL[1] = x / 5;
    ZL[1] = std::hypot(x, x / 5);
    PHI[1] = std::atan2(x, x / 5);
    Longueur[1] = 50;
    Ittri = Itmono = 800;
    Itmax = 1000;
}

void EnregistrerProtection(const QString& poste, const QString& depart, const QString& modele, double x,
                           int16_t longue, const std::function<void()>& regler)
{
    modeSuperposition = 0;
    nomPoste = poste;
    nomDepart = depart;
    nomPiquage.clear();
    nomProtection = modele;
    idNumero = 0;
    codeErreur = 0; // as "&Ouvrir" starts: an error of the last study is not this link's
    RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    OublierReponses();
    ASSERT_EQ(codeErreur, 0);
    LigneExtremite(x, longue);
    // Saved as a computed study is: every zone set, then what the test puts.
    ReglerLesZonesDeChaqueModele();
    // Called without a test, so regler must hold a function. It comes after the zones are filled,
    // so that its settings are the ones saved.
    regler();
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    OublierReponses();
}

// Reads the stored settings as "position=value", in order of position, so that two readings
// compare directly. A query that fails gives an empty list, just as an id without rows does: check
// that the list is not empty before comparing.
QStringList LignesTR(int32_t id)
{
    OuvrirBase();
    QStringList l;
    QSqlQuery q(stockage::Connexion());
    q.prepare("SELECT id_pos, valeur FROM TR WHERE id_key = ? ORDER BY id_pos");
    q.addBindValue(id);
    q.exec();
    while (q.next()) l << q.value(0).toString() + "=" + q.value(1).toString();
    FermerBase();
    return l;
}

namespace {
// These names are the agreement between LancerAutreProgramme, which sets them for the child
// process, and FaireCommeAutreProgramme, which reads them there.
const char* const variableDossierAutre = "MORVELINE_DOSSIER_AUTRE_PROGRAMME";
const char* const variableEtudeAutre = "MORVELINE_ETUDE_AUTRE_PROGRAMME";
const char* const variableActionAutre = "MORVELINE_ACTION_AUTRE_PROGRAMME";

// The study travels as one text, its four parts joined by '|', so none of the names may contain
// that character. The call waits for the child, whose work is done when it returns.
void LancerAutreProgramme(const QString& poste, const QString& depart, const QString& protection, int16_t numero,
                          const QString& action)
{
    QProcess enfant;
    DemarrerTestEnfant(enfant, "DeuxProgrammes.Enfant",
                       {{variableDossierAutre, DossierTest()},
                        {variableEtudeAutre, QStringList{poste, depart, protection, QString::number(numero)}.join('|')},
                        {variableActionAutre, action}});
    ASSERT_TRUE(enfant.waitForFinished(60000));
    EXPECT_EQ(enfant.exitCode(), 0) << enfant.readAllStandardOutput().toStdString();
}
} // namespace

void AutreProgrammeSauve(const QString& poste, const QString& depart, const QString& protection, int16_t numero,
                         int tension)
{
    LancerAutreProgramme(poste, depart, protection, numero, QString::number(tension));
}

void AutreProgrammeSupprime(const QString& poste, const QString& depart, const QString& protection, int16_t numero,
                            const QString& suppression)
{
    LancerAutreProgramme(poste, depart, protection, numero, suppression);
}

// The child's side. Without the folder variable the process is not such a child, and false is
// returned with nothing done. Otherwise the result is true even when a step failed, the failure
// being recorded in the child's own test result.
bool FaireCommeAutreProgramme()
{
    const QString dossier = qEnvironmentVariable(variableDossierAutre);
    if (dossier.isEmpty()) return false;
    // Both the current directory and the data folder become the parent's, so that the two
    // processes work on the same stored studies.
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    const QStringList etude = qEnvironmentVariable(variableEtudeAutre).split('|');
    const QString action = qEnvironmentVariable(variableActionAutre);
    if (etude.size() != 4) {
        ADD_FAILURE() << "no study named";
        return true;
    }
    EXPECT_FALSE(OuvrirProtection(etude[0], etude[1], etude[2], int16_t(etude[3].toInt()))) << "not stored";
    EXPECT_EQ(codeErreur, 0);
    bool tension = false;
    // A number is a voltage to save: "90" sets tensionPrimaire to 90 and saves. Text that is no
    // number names what to delete.
    const int up = action.toInt(&tension);
    if (tension) {
        tensionPrimaire = int16_t(up);
        donneesModifiees = -1;
        EXPECT_TRUE(SauverDonnees());
    } else if (action == "protection") {
        SupprimerProtection();
    } else if (action == "liaison") {
        SupprimerDepart();
    } else if (action == "poste") {
        SupprimerPoste();
    } else {
        ADD_FAILURE() << action.toStdString();
    }
    EXPECT_TRUE(BoitesMessagesVues().isEmpty()) << BoitesMessagesVues().join(" | ").toStdString();
    return true;
}

// The child reports by printing lines that begin with "VU|": "VU|abc" comes back as "abc", and the
// rest of its output is used only to explain a failing exit code.
QStringList VuDansUnNouveauProgramme(const QString& test, const QList<QPair<QString, QString>>& variables)
{
    QProcess enfant;
    DemarrerTestEnfant(enfant, test, variables);
    EXPECT_TRUE(enfant.waitForFinished(180000));
    const QString sortie = QString::fromUtf8(enfant.readAllStandardOutput());
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    QStringList vu;
    for (const QString& l : sortie.split('\n'))
        if (l.startsWith("VU|")) vu << l.mid(3);
    return vu;
}

void CommeUnNouveauProgramme(const QString& dossier)
{
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    ModelesCommeAuDemarrage();
    FermerLesModauxImprevus();
    BoitesMessagesVues();
}

// Line breaks inside a message become " / ", so that the result fits on one line for a reader that
// splits output by line, as VuDansUnNouveauProgramme does.
QString MessagesEnUneLigne()
{
    QStringList boites = BoitesMessagesVues();
    for (QString& b : boites) b.replace('\n', " / ");
    return boites.join(" | ");
}

} // namespace support
