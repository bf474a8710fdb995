// An S321-5 set end to end: a new link, its line data, the proposal through "Régler", the
// characteristic on the main window, a setting changed by hand, the save, the reopening and the
// report; then the same relay superposed with a 7SA511, as poste 1 and as poste 2.
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/7sa511/etat.h"
#include "relays/commun/poste.h"
#include "relays/s321/etat.h"
#include "relays/s321/frms321.h"
#include "relays/s321/superposition_s321.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "etude/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <cmath>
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

void Nouvelle(const QString& poste, const QString& depart, const QString& protection)
{
    modeSuperposition = 0;
    nomPoste = poste;
    nomDepart = depart;
    nomPiquage.clear();
    nomProtection = protection;
    nomsProtections[1] = "7 SA 511";
    nomsProtections[12] = "S321-5";
    idNumero = 0;
    support::RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    support::OublierReponses();
}

} // namespace

TEST(EtudeS321, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    Couleurs();
    Nouvelle("Avoine", "Chinon", "S321-5");
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 12);
    SaisirLigne();
    // The section's impedance as the line dialog derives it: the directional settings follow it.
    ZL[1] = std::hypot(XL[1], RL[1]);
    PHI[1] = std::atan2(XL[1], RL[1]);
    frmDemarre* principale = support::OuvrirEtude();
    ASSERT_TRUE(EstChargee<frmS321>());
    const int16_t casEtude = modeReport;

    // "Régler": the proposal accepted with OK.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmS321*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->chkPompage->isChecked());
        f->Command1->click();
    });
    reglerTout = -1;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(modeReport, casEtude);
    const ReglagesS321 proposes = reglagesS321;
    EXPECT_EQ(proposes.protectionAntipompee, -1);
    // The settings are their boxes' values (two decimals in ohm BT) times the ratio.
    EXPECT_NEAR(proposes.xHT[1], Xprim1, 0.005 * rapportImpedance);
    EXPECT_GT(proposes.Z4, proposes.Z3);
    EXPECT_GT(proposes.R1R6, 0);
    EXPECT_GT(proposes.r1HT, 0.05 * rapportImpedance);
    EXPECT_LT(proposes.Z3, proposes.Z4); // the downstream reach less the line, both within the range
    EXPECT_NEAR(proposes.Zam, vb::CSng(0.75 * zLigne), 0.005 * rapportImpedance);
    for (int i = 79; i <= 87; ++i) EXPECT_TRUE(drapeauxDiagnostic[i] == 0 || drapeauxDiagnostic[i] == -1);
    // The circles and the power-swing rectangles are on the plot, over the load area.
    int segmentsAntipompage = 0, cercles = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurAntipompage) ++segmentsAntipompage;
    for (int i = 1; i <= nbArcsTraces; ++i)
        if (arcsTraces[i].couleur == couleurTriphase || arcsTraces[i].couleur == couleurZones) ++cercles;
    EXPECT_GE(segmentsAntipompage, 8);
    EXPECT_EQ(cercles, 4);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_s321.png"));

    // A setting changed by hand outside recalculate-all mode: XG2 typed, then OK.
    reglerTout = 0;
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmS321*>(w);
        ASSERT_NE(f, nullptr);
        // The box entered, typed into and left with the Tab key.
        QFocusEvent entree(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(f->txtX[2], &entree);
        f->txtX[2]->setText("12,5");
        QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f->txtX[2], &sortie);
        f->ChangerOnglet(1);
        f->Command1->click();
    });
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_NEAR(reglagesS321.xHT[2], 12.5 * rapportImpedance, 1e-9);
    EXPECT_EQ(reglagesS321.Z4, proposes.Z4);
    principale->hide();

    // Saved under number 1, then reopened with the same settings.
    const ReglagesS321 regles = reglagesS321;
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglagesS321 = {};
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(nouvelleLiaison, 0);
    EXPECT_TRUE(reglagesS321 == regles);

    // The report of the reopened study shows the set values.
    PreparerEtude();
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 3);
    QString ligneXG2;
    for (const QString& l : texte.split('\n'))
        if (l.contains("XG2")) ligneXG2 = l.simplified();
    EXPECT_TRUE(ligneXG2.contains(" 12,50 ")) << ligneXG2.toStdString();
    EXPECT_TRUE(texte.contains("reglage de la caracteristique d'antipompage"));
    EXPECT_TRUE(texte.simplified().contains("nom de la protection RELID S 321-5"));
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("rapport_s321.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("rapport_s321.pdf"));
    }
    DechargerFormulairesReglages();
}

namespace {

// A protection saved as number 1 of its link, its settings proposed as a study opening does.
void Creer(const QString& poste, const QString& depart, const QString& protection, ReglagesS321* proposes = nullptr)
{
    Nouvelle(poste, depart, protection);
    ASSERT_EQ(codeErreur, 0);
    SaisirLigne();
    nouvelleLiaison = 0;
    reglerTout = -1;
    PreparerEtude();
    reglerTout = 0;
    if (proposes) *proposes = reglagesS321;
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    DechargerFormulairesReglages();
}

void Superposer(const QString& protection1, const QString& protection2)
{
    modeSuperposition = -1;
    nomPoste1 = nomPoste = "Avoine", nomDepart1 = "Chinon", nomPiquage1.clear(), nomProtection1 = protection1;
    nomPoste2 = "Chinon", nomDepart2 = "Avoine", nomPiquage2.clear(), nomProtection2 = protection2;
    idNumero1 = idNumero2 = 1;
}

int EnCouleur(int32_t couleur)
{
    int n = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleur) ++n;
    for (int i = 1; i <= nbArcsTraces; ++i)
        if (arcsTraces[i].couleur == couleur) ++n;
    return n;
}

} // namespace

TEST(EtudeS321, SuperposeeAvecUn7SA511CommePoste1PuisPoste2)
{
    Couleurs();
    ReglagesS321 s321;
    Creer("Avoine", "Chinon", "S321-5", &s321);
    ASSERT_GT(s321.Z4, 0);
    Creer("Chinon", "Avoine", "7 SA 511");
    Creer("Chinon", "Avoine", "S321-5");
    Creer("Avoine", "Chinon", "7 SA 511");

    Superposer("S321-5", "7 SA 511");
    frmsuperposer* f = Charger<frmsuperposer>();
    EXPECT_EQ(typeProtectionPoste1, 12);
    EXPECT_EQ(typeProtectionPoste2, 1);
    EXPECT_EQ(reglagesS321Postes[1].Z4, s321.Z4);
    EXPECT_GE(EnCouleur(couleurPoste1), 20);
    EXPECT_GE(EnCouleur(couleurPoste2), 5);
    f->show();
    QApplication::processEvents();
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) f->grab().save(QDir(dossier).filePath("superposition_s321.png"));
    f->posteModifie = {};
    changerPoste = -1;
    Decharger<frmsuperposer>();
    QApplication::processEvents();

    Superposer("7 SA 511", "S321-5");
    f = Charger<frmsuperposer>();
    EXPECT_EQ(typeProtectionPoste1, 1);
    EXPECT_EQ(typeProtectionPoste2, 12);
    EXPECT_GT(reglagesS321Postes[2].Z4, 0);
    EXPECT_GE(EnCouleur(couleurPoste2), 20);
    EXPECT_GE(EnCouleur(couleurPoste1), 5);
    f->posteModifie = {};
    changerPoste = -1;
    Decharger<frmsuperposer>();
    modeSuperposition = 0;
}

// Through "Régler": a delay beyond its Integer is refused in words naming it, the form stays and
// OK stores the list as it was; a reach (640 for 6,40 among them), a power-swing limit, a threshold
// and an earth factor typed beyond the relay's ranges are brought back to their bound, said at the
// box's exit with the value typed and the value set, a delay at its bound is taken without a word,
// and the study reopened stores and prints those bounds.
TEST(EtudeS321, AuDelaDeSesPlagesUnReglageEstRameneEtUnDelaiTropGrandRefuse)
{
    Couleurs();
    support::CreerLiaison("S321-5", 12, "Borne", "Plage");
    ASSERT_EQ(codeErreur, 0);
    SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    const QStringList stockes = support::LignesTR(idReglage);
    const auto tab = [](QWidget* z) { support::Touche(z, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); };

    QStringList vu;
    support::Regler(principale, vu, false, [&](FeuilleReglages* feuille) {
        auto* f = static_cast<frmS321*>(feuille);
        support::Cliquer(f->TitreOnglet[2]);
        const QString montre = f->txtt2m->text();
        support::BoitesMessagesVues();
        support::Taper(f->txtt2m, QStringLiteral("9999999999"));
        tab(f->txtt2m);
        EXPECT_EQ(support::BoitesMessagesVues(),
                  QStringList{QStringLiteral("deuxième stade monophasé (Z2GD) : valeur supérieure à 32767 (9999999999)")});
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->txtt2m->text(), montre);
    });
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    EXPECT_EQ(support::LignesTR(idReglage), stockes);

    struct Saisie {
        int page;
        plateforme::ZoneNumerique* frmS321::*zone;
        const char* texte;
        const char* montre;
        const char* dit; // what its exit says, nothing when null
    };
    const Saisie saisies[] = {
        // Z1MG, 0,05 to 64 ohm BT
        {0, nullptr, "640", "64,00", "impédance biphasée première zone (Z1MG) : valeur ramenée à 64 (640)"},
        {0, nullptr, "9999999999", "64,00", "impédance biphasée première zone (Z1MG) : valeur ramenée à 64 (9999999999)"},
        // R1R6, at most 70
        {1, &frmS321::txtr1r6_bt, "9999999999", "70,00", "Résistance extérieure aval (R1R6) : valeur ramenée à 70 (9999999999)"},
        // X1T6, at most 96
        {1, &frmS321::txtx1t6_bt, "97", "96,00", "Réactance extérieure aval (X1T6) : valeur ramenée à 96 (97)"},
        // 50QF, 0,5 to 5 A
        {3, &frmS321::txtiav_bt, "9999999999", "5,0", "Elément directionnel aval (50QF) : valeur ramenée à 5 (9999999999)"},
        // KO1M, at most 4
        {4, &frmS321::txtko1, "9999999999", "4,000", "Module du ko de première zone (KO1M) : valeur ramenée à 4 (9999999999)"},
        {2, &frmS321::txtt2m, "32767", "32767", nullptr}, // the Integer's largest delay
    };
    support::Regler(principale, vu, false, [&](FeuilleReglages* feuille) {
        auto* f = static_cast<frmS321*>(feuille);
        for (const Saisie& s : saisies) {
            SCOPED_TRACE(s.texte);
            plateforme::ZoneNumerique* z = s.zone ? f->*s.zone : f->txtz[1];
            if (f->ongletCourant != s.page) support::Cliquer(f->TitreOnglet[s.page]);
            support::BoitesMessagesVues();
            support::Taper(z, QString::fromLatin1(s.texte));
            tab(z);
            EXPECT_EQ(support::BoitesMessagesVues(), s.dit ? QStringList{QString::fromUtf8(s.dit)} : QStringList());
            EXPECT_EQ(z->text(), QString::fromLatin1(s.montre));
        }
    });
    const double ri = rapportImpedance;
    const auto& r = reglagesS321;
    EXPECT_FLOAT_EQ(r.Z1, float(64 * ri));
    EXPECT_FLOAT_EQ(r.R1R6, float(70 * ri));
    EXPECT_FLOAT_EQ(r.X1T6, float(96 * ri));
    EXPECT_FLOAT_EQ(r.Iav, 5);
    EXPECT_EQ(r.ko1, 4);
    EXPECT_EQ(r.T2m, 32767);
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    const ReglagesS321 regles = reglagesS321;
    support::FermerEtude(principale);

    reglagesS321 = {};
    support::OuvrirProtection("Borne", "Plage", "S321-5", 1);
    ASSERT_EQ(codeErreur, 0);
    EXPECT_TRUE(reglagesS321 == regles);
    principale = support::MontrerEtude();
    const QString texte = support::ImprimerParLeBouton(principale);
    const auto ligne = [&](const QString& nom) {
        for (const QString& l : texte.split('\n'))
            if (l.contains(nom)) return l.simplified();
        return QString();
    };
    // ri = 2,2: BT then HT.
    EXPECT_EQ(ligne("Z1MG"), QStringLiteral("impedance zone 1 Z1MG 64 140,80"));
    EXPECT_EQ(ligne("R1R6"), QStringLiteral("resistance aval zone 6 R1R6 70 154"));
    EXPECT_EQ(ligne("X1T6"), QStringLiteral("reactance aval zone 6 X1T6 96 211,20"));
    EXPECT_EQ(ligne("50QF"), QStringLiteral("courant aval 50QF 5 5000")); // CT 1000/1
    EXPECT_EQ(ligne("KO1M"), QStringLiteral("ko de la zone 1 KO1M 4"));
    EXPECT_EQ(ligne("Z2GD"), QStringLiteral("deuxieme zone des boucles phase-terre Z2GD 1638 cycles"));
    EXPECT_FALSE(texte.contains("9999999999"));
    support::FermerEtude(principale);
}
