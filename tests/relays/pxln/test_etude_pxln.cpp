// A PXLN set end to end in a single-relay study (a new link, its line data, the proposal through
// "Régler", the characteristic over the load area, a setting changed by hand, the save, the
// reopening and the report), then superposed with a 7SA511 as poste 1 and as poste 2.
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
#include "relays/commun/poste.h"
#include "relays/pxln/etat.h"
#include "relays/pxln/frmpxln.h"
#include "relays/pxln/superposition_pxln.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "etude/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QTest>
#include <QDir>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

using support::NumeroPuisOK;
using support::SaisirLigne;

void Couleurs()
{
    const std::pair<const char*, int32_t> couleurs[] = {
        {"Transit 1", 0x808080}, {"Transit 2", 0x800000}, {"Transit 3", 0xC0C0C0}, {"Antipompage", 0x0000FF},
        {"Monophase", 0x00C000}, {"Triphase", 0xC00000},  {"Zones", 0x008000},     {"Directionnel", 0x800080},
        {"Poste1", 0x0000C0},    {"Poste2", 0xC00000},    {"Ligne", 0x000000},     {"PosteAval", 0x808080}};
    for (const auto& [cle, couleur] : couleurs) EcrireIni("Couleurs", cle, couleur);
}

int Compter(int32_t couleur)
{
    int n = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleur) ++n;
    return n;
}

// A new protection of a link, with the line of support::SaisirLigne.
void NouvelleProtection(const QString& poste, const QString& depart, int16_t type, const QString& nom)
{
    support::CreerLiaison(nom, type, poste, depart);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, type);
    SaisirLigne();
}

// The study computed once its line is confirmed.
void Preparer()
{
    nouvelleLiaison = 0;
    reglerTout = -1;
    PreparerEtude();
}

// The proposal through the main window's "Régler", accepted with OK.
void Proposer()
{
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmPXLN*>(w);
        ASSERT_NE(f, nullptr);
        f->Command1->click();
    });
    reglerTout = -1;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
}

} // namespace

TEST(EtudePXLN, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    Couleurs();
    NouvelleProtection("Avoine", "Chinon", 7, "PXLN");
    Preparer();
    frmDemarre* principale = Charger<frmDemarre>();
    principale->show();
    QApplication::processEvents();
    Proposer();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(reglageTrace, -1);
    // The builder unloads the form after every drawing.
    EXPECT_FALSE(EstChargee<frmPXLN>());
    const ReglagesPXLN regles = reglagesPXLN;
    EXPECT_GT(regles.rmocBT, 0);
    EXPECT_EQ(regles.rmorBT, std::min(2 * regles.rmocBT, 200.0));
    EXPECT_GT(regles.xZones[2], regles.xZones[1]);
    EXPECT_EQ(regles.zonesVerrouillees, 2);
    EXPECT_EQ(Compter(couleurZones), 3);
    EXPECT_EQ(Compter(couleurTriphase), 4);
    EXPECT_EQ(Compter(couleurAntipompage), 4);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_pxln.png"));

    // A setting changed by hand: T2 typed on its page, kept through OK.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmPXLN*>(w);
        ASSERT_NE(f, nullptr);
        support::Cliquer(f->TitreOnglet[3]);
        support::Taper(f->txtT2, "450");
        QTest::keyClick(f->txtT2, Qt::Key_Tab);
        support::Cliquer(f->Command1);
    });
    reglerTout = 0;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(reglagesPXLN.temporisations[2], 450);
    EXPECT_EQ(reglagesPXLN.rmocBT, regles.rmocBT);
    principale->hide();

    // Saved under number 1, then reopened with the same settings.
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglagesPXLN = {};
    idReglage = 0;
    lectureEchouee = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(nouvelleLiaison, 0);
    const auto& r = reglagesPXLN;
    EXPECT_EQ(r.rmocBT, regles.rmocBT);
    EXPECT_EQ(r.xZones, regles.xZones);
    EXPECT_EQ(r.bandeAntipompageBT, regles.bandeAntipompageBT);
    EXPECT_EQ(r.temporisations[2], 450);
    EXPECT_EQ(r.parametresPXLN[2].toInt(), 100);

    // The report's settings pages show the set values, once the study is opened as the start
    // window goes on to it: the line computed, the form loaded hidden.
    reglerTout = 0;
    PreparerEtude();
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 4);
    EXPECT_TRUE(texte.contains("Temporisation 2eme stade")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("**RMOC"));
    EXPECT_TRUE(texte.contains(QString::number(regles.rmocBT)));
    // The parameter listing of this new study: the list's defaults and the line per km in ohm BT,
    // with the ratio 2200 / 1000 = 2.2 over 50 km: R 4.25 / 2.2 / 50 = 0.039, X 20 / 2.2 / 50 =
    // 0.182, R0 15 / 110 = 0.136, X0 60 / 110 = 0.545, loop (2 x 20 + 60) / 50 / 6.6 = 0.303.
    auto parametre = [&](const QString& cle) {
        for (const QString& l : texte.split('\n'))
            if (l.simplified().startsWith(cle + " ")) return l.simplified();
        return QString();
    };
    const QString o = QStringLiteral("\u2126/km");
    EXPECT_EQ(parametre("**FN"), QStringLiteral("**FN 50 frequence du reseau en Hz"));
    EXPECT_EQ(parametre("**UN"), QStringLiteral("**UN 100 tension nominale secondaire TT en V"));
    EXPECT_EQ(parametre("**RD"), "**RD 0,039 resistance directe lineique en " + o);
    EXPECT_EQ(parametre("**XD"), "**XD 0,182 reactance directe lineique en " + o);
    EXPECT_EQ(parametre("**RO"), "**RO 0,136 resistance homopolaire lineique en " + o);
    EXPECT_EQ(parametre("**XO"), "**XO 0,545 reactance homopolaire lineique en " + o);
    EXPECT_EQ(parametre("**REAL"), QStringLiteral("**REAL 0,303 reactance lineïque de boucle monophasee en ") + o);
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("etude_pxln.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("etude_pxln.pdf"));
    }
    DechargerFormulairesReglages();
}

// A new study's parameter listing: a threshold not yet given leaves its box empty and its unit a
// comment beside it.
TEST(EtudePXLN, ListeDesParametresDUneNouvelleEtude)
{
    NouvelleProtection("Avoine", "Chinon", 7, "PXLN");
    Preparer();
    Proposer();
    partiesImpression = {0, 0, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QString texte = pdf::Texte(Printer().FichiersEcrits().last());
    QString ligne;
    for (const QString& l : texte.split('\n'))
        if (l.contains("*SEALIN")) ligne = l.simplified();
    ASSERT_FALSE(ligne.isEmpty()) << texte.toStdString();
    EXPECT_FALSE(ligne.contains('\\')) << ligne.toStdString();
    EXPECT_TRUE(ligne.endsWith(" In")) << ligne.toStdString();
}

TEST(EtudePXLN, SuperposeeAUn7SA511CommePoste1EtCommePoste2)
{
    Couleurs();
    // A PXLN at Avoine, proposed and saved; a 7SA511 at the far end, saved with its own settings.
    NouvelleProtection("Avoine", "Chinon", 7, "PXLN");
    Preparer();
    Proposer();
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    const ReglagesPXLN pxln = reglagesPXLN;
    DechargerFormulairesReglages();
    NouvelleProtection("Chinon", "Avoine", 1, "7 SA 511");
    reglages7SA511 = {};
    reglages7SA511.xZones[1] = 6;
    reglages7SA511.xZones[2] = 14;
    reglages7SA511.xMiseEnRouteAvalBT = 20;
    reglages7SA511.xMiseEnRouteAmontBT = 8;
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();

    for (int posteDuPXLN : {1, 2}) {
        SCOPED_TRACE(posteDuPXLN);
        const QString a = posteDuPXLN == 1 ? "Avoine" : "Chinon", b = posteDuPXLN == 1 ? "Chinon" : "Avoine";
        modeSuperposition = -1;
        nomPoste1 = nomPoste = a, nomDepart1 = b, nomPiquage1.clear();
        nomProtection1 = posteDuPXLN == 1 ? "PXLN" : "7 SA 511";
        nomPoste2 = b, nomDepart2 = a, nomPiquage2.clear();
        nomProtection2 = posteDuPXLN == 1 ? "7 SA 511" : "PXLN";
        idNumero1 = idNumero2 = 1;
        reglagesPXLN = {};
        frmsuperposer* f = Charger<frmsuperposer>();
        EXPECT_EQ(posteDuPXLN == 1 ? typeProtectionPoste1 : typeProtectionPoste2, 7);
        const ReglagesPXLN& stocke = reglagesPXLNPoste[posteDuPXLN];
        EXPECT_EQ(stocke.rmocBT, pxln.rmocBT);
        EXPECT_EQ(stocke.xZones, pxln.xZones);
        // Twelve elements built from the poste's store, placed, and drawn in its colour.
        const TracePoste& t = TracePosteNumero(posteDuPXLN);
        EXPECT_EQ(t.segments[12].styleTrait, 2);
        EXPECT_LT(t.cadre.xmin, t.cadre.xmax);
        EXPECT_GE(Compter(posteDuPXLN == 1 ? couleurPoste1 : couleurPoste2), 12);
        const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
        if (!dossier.isEmpty()) {
            f->show();
            QApplication::processEvents();
            f->grab().save(QDir(dossier).filePath(QStringLiteral("superposition_pxln_%1.png").arg(posteDuPXLN)));
        }
        f->posteModifie = {};
        changerPoste = -1;
        Decharger<frmsuperposer>();
        modeSuperposition = 0;
    }
}
