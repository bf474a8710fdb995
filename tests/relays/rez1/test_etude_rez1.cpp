// A REZ1 set end to end: a new link, its line data, the proposal through "Régler", the
// characteristic on the main window, a setting changed by hand, the save, the reopening and the
// report; then the same REZ1 superposed with a 7SA511, as poste 1 and as poste 2.
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/superposition_7sa511.h"
#include "relays/commun/poste.h"
#include "relays/rez1/etat.h"
#include "relays/rez1/frmrez1.h"
#include "relays/rez1/superposition_rez1.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "data/frmnumero.h"
#include "dialogues/routines.h"
#include "etude/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

void Couleurs()
{
    const std::pair<const char*, int32_t> couleurs[] = {
        {"Transit 1", 0x808080}, {"Transit 2", 0x800000}, {"Transit 3", 0xC0C0C0}, {"Antipompage", 0x0000FF},
        {"Monophase", 0x00C000}, {"Triphase", 0xC00000},  {"Zones", 0x008000},     {"Directionnel", 0x800080},
        {"Poste1", 0x0000C0},    {"Poste2", 0xC00000},    {"Ligne", 0x000000},     {"PosteAval", 0x808080}};
    for (const auto& [cle, couleur] : couleurs) EcrireIni("Couleurs", cle, couleur);
}

// A new protection of the link, created as the start window's "&Ouvrir" does.
void Creer(const QString& poste, const QString& depart, const QString& protection)
{
    modeSuperposition = 0;
    nomPoste = poste;
    nomDepart = depart;
    nomPiquage.clear();
    nomProtection = protection;
    nomsProtections[1] = "7 SA 511";
    nomsProtections[10] = "REZ1";
    idNumero = 0;
    support::RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    support::OublierReponses();
    ASSERT_EQ(codeErreur, 0);
}

QString LigneContenant(const QString& texte, const QString& debut, int rang = 0)
{
    for (const QString& l : texte.split('\n'))
        if (l.contains(debut) && rang-- == 0) return l.simplified();
    return QString();
}

} // namespace

TEST(EtudeREZ1, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    Creer("Avoine", "Chinon", "REZ1");
    ASSERT_EQ(typeProtection, 10);
    support::SaisirLigne();
    Couleurs();
    frmDemarre* principale = support::OuvrirEtude();
    ASSERT_TRUE(EstChargee<frmREZ1>());
    EXPECT_EQ(reglageTrace, -1);

    // "Régler": the proposal accepted; OK rescales and hides the form.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmREZ1*>(w);
        ASSERT_NE(f, nullptr);
        f->Command1->click();
    });
    reglerTout = -1;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(donneesModifiees, -1);
    const ReglagesREZ1 proposes = reglagesREZ1;
    EXPECT_NEAR(proposes.x1Desire, Xprim1 / rapportImpedance, 0.0005);
    EXPECT_GT(proposes.r1HT, 0);
    EXPECT_GT(proposes.xpHT, 0);
    for (int i = 64; i <= 70; ++i) EXPECT_TRUE(drapeauxDiagnostic[i] == 0 || drapeauxDiagnostic[i] == -1);
    // The characteristic over the load area: both quadrilaterals, the zones and their arcs.
    int antipompage = 0, zones = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i) {
        if (segmentsTraces[i].couleur == couleurAntipompage) ++antipompage;
        if (segmentsTraces[i].couleur == couleurZones) ++zones;
    }
    EXPECT_EQ(antipompage, 8);
    EXPECT_GE(zones, 12);
    EXPECT_GE(nbArcsTraces, 4);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_rez1.png"));

    // A setting changed by hand: R2 typed, then OK outside recalculate-all mode.
    reglerTout = 0;
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmREZ1*>(w);
        ASSERT_NE(f, nullptr);
        f->ChangerOnglet(1);
        f->zones[2].txt_r_des->setText("7,25");
        f->txt_r_LostFocus(2);
        f->Command1->click();
    });
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_EQ(reglagesREZ1.r2Desire, 7.25);
    EXPECT_EQ(reglagesREZ1.r2BT, 7);
    EXPECT_EQ(reglagesREZ1.r1BT, proposes.r1BT);
    principale->hide();

    // Saved under number 1, then reopened with the same settings.
    const ReglagesREZ1 regles = reglagesREZ1;
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglagesREZ1 = {};
    // What another study's proposal would have left: R/X must not rest on it.
    reglagesREZ1.resistanceMaxBT = 49.5;
    reglagesREZ1.resistanceMaxHT = 99;
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(nouvelleLiaison, 0);
    const auto& r = reglagesREZ1;
    EXPECT_EQ(r.r2Desire, 7.25);
    EXPECT_EQ(r.r2HT, regles.r2HT);
    EXPECT_EQ(r.x1Desire, regles.x1Desire);
    EXPECT_EQ(r.xpHT, regles.xpHT);
    EXPECT_EQ(r.facteurA3, regles.facteurA3);
    EXPECT_EQ(r.rez1ModeBCC, regles.rez1ModeBCC);
    EXPECT_EQ(r.teleactionAcceleration, regles.teleactionAcceleration);

    // The report of the reopened study shows the set values, and R/X as it was proposed.
    PreparerEtude();
    EXPECT_EQ(reglagesREZ1.r2BT, 7);
    // The resistive reach is the proposed one; R/X rests on it and on the zone-1 reactance as set
    // (the proposal's own chain measured it on the step below).
    ASSERT_GT(proposes.rapportRX, 0);
    EXPECT_EQ(reglagesREZ1.resistanceMaxHT, proposes.resistanceMaxHT);
    EXPECT_NEAR(reglagesREZ1.rapportRX, proposes.rapportRX, 0.5);
    const double rapportRouvert = reglagesREZ1.rapportRX;
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 3);
    const QString o = QStringLiteral(" \u2126/b.");
    const QString r2 = LigneContenant(texte, "Limite resistive", 1);
    EXPECT_TRUE(r2.startsWith("Limite resistive 7" + o)) << r2.toStdString();
    EXPECT_TRUE(texte.contains("Temporisation de blocage"));
    const QString rx = LigneContenant(texte, "Rapport R/X");
    EXPECT_EQ(rx, "Rapport R/X " + FormaterNombre(rapportRouvert, "0.00") + " %") << rx.toStdString();
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("rapport_rez1_etude.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("rapport_rez1_etude.pdf"));
    }
}

namespace {

// The REZ1 proposed and saved at Avoine, a 7SA511 saved at Chinon, both number 1.
void CreerLesDeuxProtections()
{
    Couleurs();
    DechargerFormulairesReglages(); // the forms of an earlier study
    Creer("Bourges", "Vierzon", "REZ1");
    support::SaisirLigne();
    reglerTout = -1;
    nouvelleLiaison = 0;
    conserverGuide = 0; // the guide reactances of this new line
    PreparerEtude();
    ASSERT_EQ(reglageTrace, -1);
    DechargerFormulairesReglages();
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();

    Creer("Vierzon", "Bourges", "7 SA 511");
    support::SaisirLigne();
    XL[1] = 22;
    Reglages7SA511& s = reglages7SA511;
    s = {};
    s.ra1BT = 8, s.ra2BT = 12, s.ra1eBT = 9, s.ra2eBT = 14;
    s.phia = s.phiae = vb::DegresEnRadians(60);
    s.xMiseEnRouteAvalBT = 20, s.xMiseEnRouteAmontBT = 8;
    s.xZones[1] = 7, s.xZones[2] = 14;
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
}

void Choisir(const QString& p1, const QString& d1, const QString& prot1, const QString& p2, const QString& d2,
             const QString& prot2)
{
    modeSuperposition = -1;
    nomPoste1 = nomPoste = p1, nomDepart1 = d1, nomPiquage1.clear(), nomProtection1 = prot1;
    nomPoste2 = p2, nomDepart2 = d2, nomPiquage2.clear(), nomProtection2 = prot2;
    idNumero1 = idNumero2 = 1;
}

void Fermer()
{
    if (EstChargee<frmsuperposer>()) {
        Charger<frmsuperposer>()->posteModifie = {};
        changerPoste = -1;
        Decharger<frmsuperposer>();
    }
    modeSuperposition = 0;
}

} // namespace

TEST(EtudeREZ1, SuperposeeAvecUn7SA511CommePoste1PuisPoste2)
{
    CreerLesDeuxProtections();

    for (int posteREZ1 : {1, 2}) {
        SCOPED_TRACE(posteREZ1);
        if (posteREZ1 == 1) Choisir("Bourges", "Vierzon", "REZ1", "Vierzon", "Bourges", "7 SA 511");
        else Choisir("Vierzon", "Bourges", "7 SA 511", "Bourges", "Vierzon", "REZ1");
        codeErreurSuperposition = 0;
        frmsuperposer* f = Charger<frmsuperposer>();
        f->show();
        QApplication::processEvents();
        EXPECT_EQ(TypeProtectionPoste(posteREZ1), 10);
        EXPECT_EQ(TypeProtectionPoste(3 - posteREZ1), 1);
        EXPECT_EQ(codeErreurSuperposition, 0);
        const TracePoste& t = TracePosteNumero(posteREZ1);
        EXPECT_GE(t.nbSegments, 20);
        EXPECT_GE(t.nbArcs, 4);
        EXPECT_GT(reglagesREZ1Postes[posteREZ1].xpHT, 0);
        EXPECT_NE(reglages7SA511Poste[3 - posteREZ1].xZones[1], 0);
        // Both postes reached the display lists, each in its own colour.
        int p1 = 0, p2 = 0;
        for (int i = 1; i <= nbSegmentsTraces; ++i) {
            if (segmentsTraces[i].couleur == couleurPoste1) ++p1;
            if (segmentsTraces[i].couleur == couleurPoste2) ++p2;
        }
        EXPECT_GT(p1, 0);
        EXPECT_GT(p2, 0);
        const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
        if (!dossier.isEmpty())
            f->grab().save(QDir(dossier).filePath(QStringLiteral("superposition_rez1_%1.png").arg(posteREZ1)));

        partiesImpression = {-1, -1, -1};
        nombreCopies = 1;
        impressionAnnulee = 0;
        ImprimerEtudeSuperposition();
        const QString texte = pdf::Texte(Printer().FichiersEcrits().last());
        EXPECT_TRUE(texte.contains("Protection REZ1"));
        EXPECT_TRUE(texte.contains("Protection 7SA511"));
        const qsizetype poste2 = texte.indexOf("REGLAGES DU POSTE 2:");
        ASSERT_GT(poste2, 0);
        EXPECT_EQ(texte.indexOf("Protection REZ1") > poste2, posteREZ1 == 2);
        f->hide();
        Fermer();
    }
}
