// The superposition window: two 7SA511 at the two ends of one link loaded, placed, scaled, drawn,
// edited, saved poste by poste and printed.
#include "data/base.h"
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/ecran.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/superposition_7sa511.h"
#include "relays/commun/feuille.h"
#include "relays/commun/poste.h"
#include "relays/pxln/superposition_pxln.h"
#include "relays/pxlp/superposition_pxlp.h"
#include "relays/modeles.h"
#include "etude/etat.h"
#include "dialogues/frmmessage.h"
#include "data/frmnumero.h"
#include "etude/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QAction>
#include <QPushButton>
#include <QSqlQuery>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

// A left click as the mouse gives it: press then release at the widget's centre.
void Cliquer(QWidget* w)
{
    const QPointF c(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent appui(QEvent::MouseButtonPress, c, w->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, c, w->mapToGlobal(c), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
}

Reglages7SA511 Reglages(double x1)
{
    Reglages7SA511 r;
    r.ra1BT = 8, r.ra2BT = 12, r.ra1eBT = 9, r.ra2eBT = 14;
    r.phia = r.phiae = vb::DegresEnRadians(60);
    r.xMiseEnRouteAvalBT = 20, r.xMiseEnRouteAmontBT = 8;
    r.bandeAntipompageBT = 2, r.bandeAntipompageHT = 4.4;
    r.xZones[1] = x1, r.xZones[2] = 14;
    r.r1PhaseTerreBT = 6, r.r2PhaseTerreBT = 9;
    r.x1bBT = 11, r.r1bPhaseTerreBT = 7;
    r.temporisations = {0, 400, 800, 0, 0, 0, 0, 0, 0};
    return r;
}

// One link's line, CT 1000/1 A at 225 kV, seen from one end.
void SaisirLigne(double x, double r)
{
    typeLigne = 0;
    typeLiaison = 0;
    tensionPrimaire = 225;
    courantCourtCircuit = 31.5;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    XL[1] = x;
    RL[1] = r;
    ZL[1] = std::hypot(x, r);
    PHI[1] = std::atan2(x, r);
    Longueur[1] = 50;
    Ittri = Itmono = 800;
    Itmax = 1000;
}

// A 7SA511 saved as protection number 1 of a link.
void CreerProtection(const QString& poste, const QString& depart, const Reglages7SA511& r, double x)
{
    modeSuperposition = 0;
    nomPoste = poste;
    nomDepart = depart;
    nomPiquage.clear();
    nomProtection = "7 SA 511";
    nomsProtections[1] = "7 SA 511";
    idNumero = 0;
    support::RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    support::OublierReponses();
    ASSERT_EQ(codeErreur, 0);
    SaisirLigne(x, x / 5);
    reglages7SA511 = r;
    support::RepondreAuProchainModal("OK");
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmnumero*>(w);
        ASSERT_NE(f, nullptr);
        f->txtnumero->setText("1");
        f->Command1->click();
        f->Command3->click();
    });
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
}

int CompterAssociations()
{
    OuvrirBase();
    QSqlQuery q(stockage::Connexion());
    q.exec("SELECT COUNT(*) FROM Morveline");
    const int n = q.next() ? q.value(0).toInt() : -1;
    FermerBase();
    return n;
}

class Superposition : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::pair<const char*, int32_t> couleurs[] = {
            {"Antipompage", 0x0000FF}, {"Monophase", 0x00C000}, {"Triphase", 0xC00000}, {"Zones", 0x008000},
            {"Directionnel", 0x800080}, {"Poste1", 0x0000C0},  {"Poste2", 0xC00000},   {"Ligne", 0x000000},
            {"PosteAval", 0x808080}};
        for (const auto& [cle, couleur] : couleurs) EcrireIni("Couleurs", cle, couleur);
        CreerProtection("Avoine", "Chinon", Reglages(6), 20);
        CreerProtection("Chinon", "Avoine", Reglages(7), 22);
        support::BoitesMessagesVues();
    }

    // The start window's choice of the two protections, as its OK leaves it.
    void Choisir(const QString& protection2 = "7 SA 511")
    {
        modeSuperposition = -1;
        nomPoste1 = nomPoste = "Avoine", nomDepart1 = "Chinon", nomPiquage1.clear(), nomProtection1 = "7 SA 511";
        nomPoste2 = "Chinon", nomDepart2 = "Avoine", nomPiquage2.clear(), nomProtection2 = protection2;
        idNumero1 = idNumero2 = 1;
        reglages7SA511 = {};
    }

    // The superposition opened on that choice with poste 2's line not read: said once, poste 1
    // loaded, poste 2 not.
    frmsuperposer* OuvrirSansLaLigneDuPoste2()
    {
        Choisir();
        frmsuperposer* f = Charger<frmsuperposer>();
        const QStringList vues = support::BoitesMessagesVues();
        EXPECT_EQ(vues.size(), 1) << vues.join(" | ").toStdString();
        const QString vue = vues.join(" | ");
        EXPECT_TRUE(vue.startsWith("Poste 2 : ")) << vue.toStdString();
        EXPECT_TRUE(vue.contains(QString::fromUtf8(" ; sa protection ne sera ni tracée ni sauvegardée."))) << vue.toStdString();
        EXPECT_TRUE(f->posteCharge[1]);
        EXPECT_FALSE(f->posteCharge[2]);
        return f;
    }

    void TearDown() override
    {
        if (EstChargee<frmsuperposer>()) {
            posteModifieGarde();
            Decharger<frmsuperposer>();
        }
        modeSuperposition = 0;
    }
    void posteModifieGarde()
    {
        frmsuperposer* f = Charger<frmsuperposer>();
        f->posteModifie = {};
        changerPoste = -1;
    }
};

} // namespace

// Codes go to the row of the code itself; an unknown code reaches no row and builds nothing.
TEST(DispatchSuperposition, ParLeCodeDuPoste)
{
    tracesPostes = {};
    // 6 reaches the PXLP store and 7 the PXLN store, each without touching the other's settings.
    reglagesPXLPPoste[1] = {};
    reglagesPXLPPoste[1].koReglage = 0.8;
    reglagesPXLNPoste[2] = {};
    reglagesPXLNPoste[2].deltaF = 2.5;
    reglagesPXLP = {};
    reglagesPXLN = {};
    Modele(6).recupererPoste[1]();
    EXPECT_EQ(reglagesPXLP.koReglage, 0.8);
    EXPECT_EQ(reglagesPXLN.deltaF, 0);
    Modele(7).recupererPoste[2]();
    EXPECT_EQ(reglagesPXLN.deltaF, 2.5);
    EXPECT_EQ(reglagesPXLP.koReglage, 0.8);
    EXPECT_NE(Modele(1).construireSuperposition[1], nullptr);
    EXPECT_NE(Modele(1).construireSuperposition[2], nullptr);
    for (int32_t code : {0, 13, -2}) {
        const ModeleRelais& m = Modele(code);
        for (int p : {1, 2}) {
            EXPECT_EQ(m.construireSuperposition[p], nullptr);
            EXPECT_EQ(m.dessinerSuperposition[p], nullptr);
            EXPECT_EQ(m.sauverPoste[p], nullptr);
        }
    }
}

TEST_F(Superposition, DeuxExtremitesChargeesPlaceesEtTracees)
{
    Choisir();
    frmsuperposer* f = Charger<frmsuperposer>();
    EXPECT_EQ(typeProtectionPoste1, 1);
    EXPECT_EQ(typeProtectionPoste2, 1);
    // Poste 2 at the far end of poste 1's feeder looking back: the second disposition.
    EXPECT_EQ(dispositionPoste1, 1);
    EXPECT_EQ(dispositionPoste2, 2);
    EXPECT_TRUE(f->cmdPlace[2][1]->isVisibleTo(f));
    // Each poste's line from its own line record, and each poste its own settings.
    EXPECT_DOUBLE_EQ(xLignePoste1, 20);
    EXPECT_DOUBLE_EQ(xLignePoste2, 22);
    EXPECT_DOUBLE_EQ(reglages7SA511Poste[1].xZones[1], 6);
    EXPECT_DOUBLE_EQ(reglages7SA511Poste[2].xZones[1], 7);
    EXPECT_DOUBLE_EQ(rapportImpedancePoste2, 2.25);
    // The current selection is poste 2's.
    EXPECT_EQ(nomPoste, "Chinon");
    EXPECT_EQ(f->idsPoste2[2], idReglage);

    // Poste 2's characteristic turned about the origin and shifted by poste 1's line.
    const TracePoste& t1 = TracePosteNumero(1);
    const TracePoste& t2 = TracePosteNumero(2);
    const double k2 = rapportImpedancePoste2;
    EXPECT_NEAR(t2.segments[1].debut.im, xLignePoste1 - 20 * k2, 1e-9); // X+A of poste 2, turned
    EXPECT_NEAR(t1.segments[1].debut.im, 20 * rapportImpedancePoste1, 1e-9);
    // Both drawn in their colours with both line images.
    int en1 = 0, en2 = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i) {
        if (segmentsTraces[i].couleur == couleurPoste1) ++en1;
        if (segmentsTraces[i].couleur == couleurPoste2) ++en2;
    }
    EXPECT_GE(en1, 15);
    EXPECT_GE(en2, 15);
    // The scale covers both boxes.
    EXPECT_LE(zoneTrace->ScaleLeft(), std::min(t1.cadre.xmin, t2.cadre.xmin));
    EXPECT_GE(zoneTrace->ScaleTop(), std::max(t1.cadre.ymax, t2.cadre.ymax));

    f->show();
    QApplication::processEvents();
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) f->grab().save(QDir(dossier).filePath("superposition.png"));

    // Hiding the zones of poste 1 from the legend panel draws fewer of its segments, rebuilds nothing.
    const CadrePoste avant = t1.cadre;
    f->cmdaffiche->click();
    ASSERT_TRUE(f->frmaffiche->isVisible());
    EXPECT_EQ(f->cmdaffiche->text(), "Position des postes");
    Cliquer(f->autL1[5]);
    int en1Apres = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurPoste1) ++en1Apres;
    EXPECT_LT(en1Apres, en1);
    EXPECT_EQ(t1.afficher[5], 0);
    EXPECT_EQ(t2.afficher[5], -1);
    EXPECT_EQ(t1.cadre.xmin, avant.xmin);

    // Every disposition rescales to both postes.
    f->cmdaffiche->click();
    ASSERT_TRUE(f->frmposition->isVisible());
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        Cliquer(f->cmdPlace[d][0]);
        EXPECT_TRUE(f->cmdPlace[d][1]->isVisibleTo(f));
        EXPECT_LE(zoneTrace->ScaleLeft(), std::min(t1.cadre.xmin, t2.cadre.xmin));
        EXPECT_GE(zoneTrace->ScaleLeft() + zoneTrace->ScaleWidth(), std::max(t1.cadre.xmax, t2.cadre.xmax) - 1);
    }
    // Clicking the chosen one un-highlights it and keeps its codes.
    Cliquer(f->cmdPlace[7][1]);
    EXPECT_TRUE(f->cmdPlace[7][0]->isVisibleTo(f));
    EXPECT_EQ(dispositionPoste1, 4);
}

// A poste-2 save writes poste 2's settings under its own record and leaves poste 1's rows as they were.
TEST_F(Superposition, SauvegardeDuPoste2LaissePoste1Intact)
{
    Choisir();
    frmsuperposer* f = Charger<frmsuperposer>();
    const int32_t reglage1 = f->idsPoste1[2], reglage2 = f->idsPoste2[2];
    ASSERT_NE(reglage1, reglage2);
    const QStringList avant1 = support::LignesTR(reglage1);
    ASSERT_FALSE(avant1.isEmpty());
    // Poste 2 edited, poste 1's settings then restored last into the working variables.
    reglages7SA511Poste[2].xZones[1] = 9.5;
    f->posteModifie[2] = true;
    RecupererSuperposition7SA511(1);
    f->mnusauve2->trigger(); // F2
    EXPECT_FALSE(f->posteModifie[2]);
    EXPECT_EQ(support::LignesTR(reglage1), avant1);

    // Opening each protection alone: poste 2's new settings, poste 1's old ones.
    modeSuperposition = 0;
    nomPoste = "Chinon", nomDepart = "Avoine", nomProtection = "7 SA 511", idNumero = 1;
    ChargerDonnees();
    EXPECT_DOUBLE_EQ(reglages7SA511.xZones[1], 9.5);
    EXPECT_DOUBLE_EQ(XL[1], 22);
    nomPoste = "Avoine", nomDepart = "Chinon";
    ChargerDonnees();
    EXPECT_DOUBLE_EQ(reglages7SA511.xZones[1], 6);
    EXPECT_DOUBLE_EQ(XL[1], 20);
    modeSuperposition = -1;
}

// Poste 2 names a protection that is not there: the creation is refused, the window says so and
// never builds, shows or saves poste 2 from poste 1's data; no row is created.
TEST_F(Superposition, ChargementDuPoste2Echoue)
{
    Choisir();
    nomDepart2 = "Bourgueil";
    const int associations = CompterAssociations();
    support::RepondreAuProchainModal("&Annuler");
    frmsuperposer* f = Charger<frmsuperposer>();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(CompterAssociations(), associations);
    EXPECT_FALSE(f->posteCharge[2]);
    EXPECT_EQ(typeProtectionPoste2, 0);
    const QStringList vues = support::BoitesMessagesVues();
    ASSERT_FALSE(vues.isEmpty());
    EXPECT_TRUE(vues.last().contains("poste 2")) << vues.last().toStdString();
    // Nothing of poste 2 is drawn; poste 1 is.
    int en1 = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i) {
        EXPECT_NE(segmentsTraces[i].couleur, couleurPoste2);
        if (segmentsTraces[i].couleur == couleurPoste1) ++en1;
    }
    EXPECT_GT(en1, 10);
    // Its settings button opens nothing, its save writes nothing.
    f->cmdregposte2->click();
    EXPECT_FALSE(f->posteModifie[2]);
    EXPECT_FALSE(f->SauverPoste(2));
    EXPECT_EQ(CompterAssociations(), associations);
}

// The superposition report: the plot page, then both postes' frames with their own values.
TEST_F(Superposition, RapportImprimeRelu)
{
    Choisir();
    Charger<frmsuperposer>();
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    impressionAnnulee = 0;
    ImprimerEtudeSuperposition();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 2);
    EXPECT_TRUE(texte.contains("REGLAGES DU POSTE 1:"));
    EXPECT_TRUE(texte.contains("REGLAGES DU POSTE 2:"));
    EXPECT_EQ(texte.count("Protection 7SA511"), 2);
    QStringList x1;
    for (const QString& l : texte.split('\n'))
        if (l.contains("Reactance de premiere zone") && !l.contains("allongee")) x1 << l.simplified();
    ASSERT_EQ(x1.size(), 2) << texte.toStdString();
    // Poste 1: 6 ohm BT, 13.5 HT, 67.5 % of its 20 ohm; poste 2: 7 BT, 15.75 HT, 71.59 % of its 22 ohm.
    EXPECT_TRUE(x1[0].contains(FormaterNombre(13.5, "##0.00") + " ")) << x1[0].toStdString();
    EXPECT_TRUE(x1[0].contains(FormaterNombre(67.5, "##0.00") + " % XL")) << x1[0].toStdString();
    EXPECT_TRUE(x1[1].contains(FormaterNombre(15.75, "##0.00") + " ")) << x1[1].toStdString();
    EXPECT_TRUE(x1[1].contains(FormaterNombre(71.59, "##0.00") + " % XL")) << x1[1].toStdString();
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("superposition.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("superposition.pdf"));
    }
}

// The print lets the user's events run: a quit keyed or clicked then closes the window, but the
// window must outlive the print that runs on it (the print's shortcut is no delivery to the window).
TEST_F(Superposition, QuitterPendantUneImpressionLaisseFinirLImpression)
{
    Choisir();
    frmsuperposer* f = Charger<frmsuperposer>();
    f->show();
    QApplication::processEvents();
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    f->posteModifie = {};
    donneesModifiees = 0;
    ASSERT_TRUE(support::AttendreActivation(f)); // the shortcuts are the active window's
    QPointer<frmsuperposer> garde(f);
    bool quitte = false, vivanteALaFin = false;
    // The quit comes while the print yields to events.
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (quitte || !garde || progressionActive == 0) return;
        quitte = true;
        support::Cliquer(garde->cmdQuitter);
    });
    guet.start(0);
    // "Imprimer..." asks the options, then the print asks them again before it runs.
    support::RepondreAuProchainModal("&OK");
    support::RepondreAuProchainModal("&OK");
    support::RepondreAuProchainModal("&Quitter");
    const auto intercepter = plateforme::interceptionBoiteMessage;
    plateforme::interceptionBoiteMessage = [&](const QString& texte, const QString& titre) {
        vivanteALaFin = garde;
        intercepter(texte, titre);
    };
    QTest::keyClick(f, Qt::Key_P, Qt::ControlModifier);
    plateforme::interceptionBoiteMessage = intercepter;
    guet.stop();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_TRUE(quitte);
    EXPECT_TRUE(vivanteALaFin);
    EXPECT_FALSE(EstChargee<frmsuperposer>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(garde.isNull());
    quitterProgramme = 0;
}

// The automatic scale from the two boxes, made square; zero bounds pushed out.
TEST(CadrageSuperposition, EchelleAutomatique)
{
    struct Cas {
        CadrePoste a, b;
        int32_t gauche, haut, droite, bas;
    };
    const Cas cas[] = {
        {{-10, 21, 30, -5}, {0, 0, 0, 0}, -13, 33, 25, -6},
        {{-10, 50, 10, -2}, {-1, 3, 2, -1}, -11, 37, 55, -29},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, -50, 50, 50, -50},
    };
    for (const Cas& c : cas) {
        frmsuperposer f;
        TracePosteNumero(1).cadre = c.a;
        TracePosteNumero(2).cadre = c.b;
        ASSERT_TRUE(f.CalculerCadre());
        EXPECT_EQ(f.cadreTrace.gauche, c.gauche);
        EXPECT_EQ(f.cadreTrace.haut, c.haut);
        EXPECT_EQ(f.cadreTrace.droite, c.droite);
        EXPECT_EQ(f.cadreTrace.bas, c.bas);
    }
    frmsuperposer f;
    TracePosteNumero(1).cadre = {-11.4, 10, 10, -10};
    TracePosteNumero(2).cadre = {};
    f.CalculerCadre();
    EXPECT_EQ(f.cadreTrace.gauche, -13);
}

// The line images of both postes in each disposition, with the origin lines through the moved origin.
TEST(ImagesLigne, ParDisposition)
{
    struct Cas {
        int16_t d1, d2;
        std::vector<std::array<double, 4>> images;
        int origines;
    };
    const Cas cas[] = {
        {1, 1, {{0, 0, 2, 20}, {0, 0, 3, 30}}, 0},
        {1, 2, {{0, 0, 2, 20}, {2, 20, -1, -10}}, 2},
        {1, 3, {{0, 0, 2, 20}, {5, 50, 2, 20}}, 2},
        {2, 1, {{3, 30, 1, 10}, {0, 0, 3, 30}}, 2},
        {4, 1, {{0, 0, -2, -20}, {0, 0, 3, 30}}, 0},
    };
    frmsuperposer f;
    zoneTrace = f.imgCaracteristique;
    f.posteCharge = {false, true, true};
    lignesPostes = {};
    rLignePoste1 = 2, xLignePoste1 = 20, rLignePoste2 = 3, xLignePoste2 = 30;
    for (int p : {1, 2}) TracePosteNumero(p).afficher = {0, -1, -1, -1, -1, -1, -1};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.d1 * 10 + c.d2);
        dispositionPoste1 = c.d1;
        dispositionPoste2 = c.d2;
        EffacerElementsTraces();
        f.DessinerImagesLigne();
        ASSERT_EQ(nbSegmentsTraces, 2 + c.origines);
        for (int i = 0; i < 2; ++i) {
            const Segment& s = segmentsTraces[i + 1];
            EXPECT_EQ(s.couleur, couleurLigne);
            EXPECT_DOUBLE_EQ(s.debut.re, c.images[i][0]);
            EXPECT_DOUBLE_EQ(s.debut.im, c.images[i][1]);
            EXPECT_DOUBLE_EQ(s.fin.re, c.images[i][2]);
            EXPECT_DOUBLE_EQ(s.fin.im, c.images[i][3]);
        }
    }
    // Hiding poste 1's line image takes its origin lines with it.
    dispositionPoste1 = 2, dispositionPoste2 = 1;
    TracePosteNumero(1).afficher[1] = 0;
    EffacerElementsTraces();
    f.DessinerImagesLigne();
    EXPECT_EQ(nbSegmentsTraces, 1);
    zoneTrace = nullptr;
}

// A three-ended line whose relays sit at ends B and C: sections 2 and 3, the zero-sequence angle too.
TEST(ImagesLigne, TroisExtremitesSelonLesDeuxRelais)
{
    frmsuperposer f;
    f.posteCharge = {false, true, true};
    lignesPostes = {};
    typeLigne = 3;
    XL = {0, 10, 20, 30};
    RL = {0, 1, 2, 3};
    Longueur = {0, 10, 10, 10};
    Xo = {0, 30, 60, 90};
    Ro = {0, 10, 10, 20};
    ko = {0, 1, 1, 1};
    ako = {0, 0, 0, 0};
    positionProtection = 1;
    SauverLignePoste(1);
    positionProtection = 2;
    SauverLignePoste(2);
    f.CalculerImageLigne(1);
    EXPECT_DOUBLE_EQ(xLignePoste1, 50);
    EXPECT_DOUBLE_EQ(rLignePoste1, 5);
    EXPECT_DOUBLE_EQ(lignesPostes[1].phioLigne, std::atan(1500.0 / 300.0));
    EXPECT_DOUBLE_EQ(koLignePoste1, 1);
}

// Cancelling the colour chooser leaves the poste its own colour; a choice is kept and redrawn.
TEST_F(Superposition, AnnulerLeChoixDeCouleurGardeLaCouleurDuPoste)
{
    Choisir();
    frmsuperposer* f = Charger<frmsuperposer>();
    const int32_t avant1 = couleurPoste1, avant2 = couleurPoste2;
    support::RepondreAuProchainModal("Cancel");
    f->mnucouleur[10]->trigger();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(couleurPoste2, avant2);
    EXPECT_EQ(couleurPoste1, avant1);
    EXPECT_NE(couleurPoste2, couleurPoste1);
}

// Poste 2's settings record is gone: the record made at loading is the one its save writes and
// its association names, so the values are read back and no further record is made.
TEST_F(Superposition, UnPosteSansSonEnregistrementDeReglagesSeSauveEtSeRelit)
{
    OuvrirBase();
    {
        QSqlQuery q(stockage::Connexion());
        ASSERT_TRUE(q.exec("DELETE FROM Reglage WHERE id = (SELECT m.id_reglage FROM Morveline m "
                           "JOIN Poste p ON p.id = m.id_poste WHERE p.nom = 'Chinon')"));
    }
    FermerBase();
    Choisir();
    frmsuperposer* f = Charger<frmsuperposer>();
    ASSERT_TRUE(f->posteCharge[2]);
    reglages7SA511Poste[2].xZones[1] = 9.5;
    f->posteModifie[2] = true;
    f->mnusauve2->trigger();
    EXPECT_FALSE(f->posteModifie[2]);
    posteModifieGarde();
    Decharger<frmsuperposer>();

    OuvrirBase();
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec("SELECT count(*) FROM Morveline m WHERE NOT EXISTS (SELECT 1 FROM Reglage r WHERE r.id = m.id_reglage)"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    ASSERT_TRUE(q.exec("SELECT count(*) FROM Reglage"));
    ASSERT_TRUE(q.next());
    const int reglages = q.value(0).toInt();
    q.finish();
    FermerBase();

    Choisir();
    f = Charger<frmsuperposer>();
    EXPECT_DOUBLE_EQ(reglages7SA511Poste[2].xZones[1], 9.5);
    OuvrirBase();
    QSqlQuery n(stockage::Connexion());
    ASSERT_TRUE(n.exec("SELECT count(*) FROM Reglage"));
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.value(0).toInt(), reglages);
    n.finish();
    FermerBase();
}

// Poste 2's settings record is gone from the base: the opening of the window says so, once, naming
// the poste: with its values still stored, they are read and the record put back under its id, and
// its save leaves no record or value list that no association names; with none, the poste is
// neither drawn nor saved, as one whose line cannot be read.
TEST_F(Superposition, UnPosteSansSonEnregistrementDeReglagesLeDit)
{
    const QString poste2 = "(SELECT m.id_reglage FROM Morveline m JOIN Poste p ON p.id = m.id_poste WHERE p.nom = 'Chinon')";
    struct Cas {
        const char* nom;
        QStringList damages;
        QString dit;
        bool charge;
    };
    const Cas cas[] = {
        {"values kept", {"DELETE FROM Reglage WHERE id = " + poste2},
         "Poste 2 : Enregistrement des réglages manquant : choix du report de charge et vue du tracé perdus ; valeurs "
         "par défaut proposées.",
         true},
        {"no value", {"DELETE FROM TR WHERE id_key = " + poste2, "DELETE FROM Reglage WHERE id = " + poste2},
         "Aucun reglage de la protection du poste 2 n'est enregistre : elle ne sera ni tracee ni sauvegardee.", false},
    };
    for (const Cas& c : cas) {
        const int32_t reglage = verif::Nombre(poste2.mid(1, poste2.size() - 2));
        ASSERT_GT(reglage, 0) << c.nom;
        for (const QString& d : c.damages) ASSERT_TRUE(verif::Executer(d)) << c.nom;
        support::BoitesMessagesVues();
        Choisir();
        frmsuperposer* f = Charger<frmsuperposer>();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{c.dit}) << c.nom;
        ASSERT_EQ(f->posteCharge[2], c.charge) << c.nom;
        EXPECT_DOUBLE_EQ(reglages7SA511Poste[1].xZones[1], 6) << c.nom;
        if (!c.charge) {
            f->mnusauve2->trigger();
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{"Les reglages du poste 2 ne peuvent pas etre sauvegardes."})
                << c.nom;
            EXPECT_EQ(verif::Nombre("SELECT count(*) FROM TR WHERE id_key = ?", {reglage}), 0) << c.nom;
            posteModifieGarde();
            Decharger<frmsuperposer>();
            continue;
        }
        EXPECT_EQ(f->idsPoste2[2], reglage) << c.nom;
        EXPECT_DOUBLE_EQ(reglages7SA511Poste[2].xZones[1], 7) << c.nom;

        reglages7SA511Poste[2].xZones[1] = 9.5;
        f->posteModifie[2] = true;
        f->mnusauve2->trigger();
        EXPECT_FALSE(f->posteModifie[2]) << c.nom;
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{}) << c.nom;
        EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Reglage r WHERE NOT EXISTS "
                                "(SELECT 1 FROM Morveline m WHERE m.id_reglage = r.id)"),
                  0)
            << c.nom;
        EXPECT_EQ(verif::Nombre("SELECT count(DISTINCT id_key) FROM TR t WHERE NOT EXISTS "
                                "(SELECT 1 FROM Morveline m WHERE m.id_reglage = t.id_key)"),
                  0)
            << c.nom;
        posteModifieGarde();
        Decharger<frmsuperposer>();

        // Opened again: the values saved, nothing said.
        Choisir();
        f = Charger<frmsuperposer>();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{}) << c.nom;
        EXPECT_DOUBLE_EQ(reglages7SA511Poste[2].xZones[1], 9.5) << c.nom;
        posteModifieGarde();
        Decharger<frmsuperposer>();
    }
}

// Poste 2's line record is gone: the window says that its line could not be read, makes no line
// for it, and never draws or saves it; its stored rows stay as they were.
TEST_F(Superposition, UnPosteSansSaLigneEstDitEtJamaisSauve)
{
    auto compter = [](const char* sql) {
        OuvrirBase();
        QSqlQuery q(stockage::Connexion());
        const int n = q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
        q.finish();
        FermerBase();
        return n;
    };
    OuvrirBase();
    {
        QSqlQuery q(stockage::Connexion());
        ASSERT_TRUE(q.exec("DELETE FROM Ligne WHERE id = (SELECT m.id_ligne FROM Morveline m "
                           "JOIN Poste p ON p.id = m.id_poste WHERE p.nom = 'Chinon')"));
    }
    FermerBase();
    const int lignes = compter("SELECT count(*) FROM Ligne");
    const int sansLigne = compter("SELECT count(*) FROM Morveline m WHERE NOT EXISTS (SELECT 1 FROM Ligne l WHERE l.id = m.id_ligne)");
    ASSERT_EQ(sansLigne, 1);
    frmsuperposer* f = OuvrirSansLaLigneDuPoste2();
    EXPECT_EQ(compter("SELECT count(*) FROM Ligne"), lignes);
    f->cmdregposte2->click();
    EXPECT_FALSE(f->posteModifie[2]);
    EXPECT_FALSE(f->SauverPoste(2));
    EXPECT_EQ(compter("SELECT count(*) FROM Ligne"), lignes);
    EXPECT_EQ(compter("SELECT count(*) FROM Morveline m WHERE NOT EXISTS (SELECT 1 FROM Ligne l WHERE l.id = m.id_ligne)"),
              sansLigne);
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_NE(segmentsTraces[i].couleur, couleurPoste2);
}

// Poste 2's line record holds a reactance that cannot be read: poste 1's value must not stand for
// it, nor a new record's; the poste is said not read and is neither drawn nor saved.
TEST_F(Superposition, UnPosteDontLaLigneAUneValeurIllisibleEstDitEtJamaisSauve)
{
    const char* const ligneChinon = "(SELECT m.id_ligne FROM Morveline m JOIN Poste p ON p.id = m.id_poste WHERE p.nom = 'Chinon')";
    OuvrirBase();
    {
        QSqlQuery q(stockage::Connexion());
        ASSERT_TRUE(q.exec(QString("UPDATE Ligne SET XL0 = NULL WHERE id = ") + ligneChinon));
    }
    FermerBase();
    frmsuperposer* f = OuvrirSansLaLigneDuPoste2();
    EXPECT_FALSE(f->SauverPoste(2));
    OuvrirBase();
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec(QString("SELECT XL0 IS NULL FROM Ligne WHERE id = ") + ligneChinon) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    q.finish();
    FermerBase();
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_NE(segmentsTraces[i].couleur, couleurPoste2);
}

namespace {
// Poste 1's settings saved as the user saves them, the save's question answered `reponse`: F1, or
// the closing with its question answered "&Oui".
void SauverPoste1ParF1(frmsuperposer* f, const QString& reponse)
{
    support::RepondreAuProchainModal(reponse);
    f->show();
    support::Focaliser(f->imgCaracteristique);
    QTest::keyClick(f, Qt::Key_F1);
    PatienterEvenements();
}
void SauverPoste1EnFermant(frmsuperposer* f, const QString& reponse)
{
    support::RepondreAuxProchainsModaux({"&Oui", reponse});
    f->mnuquitter->trigger();
    PatienterEvenements();
}
const QString etudePoste1 = "la protection  7 SA 511  numero 1  de la liaison Avoine  Chinon  ";
} // namespace

// Two programs on one base: the other program saves poste 1's study (its line) while this one shows
// it in the superposition window. Poste 1's save, by F1 or by the question at closing, asks as a
// study's save does; "&Annuler" leaves the other program's rows in the base and the window as it
// was; "&Remplacer" writes this window's values; nothing saved elsewhere since, nothing is asked.
TEST_F(Superposition, LaSauvegardeDUnPosteNeRemplaceJamaisSansLeDemanderCelleDUnAutre)
{
    const std::pair<const char*, void (*)(frmsuperposer*, const QString&)> facons[] = {{"F1", SauverPoste1ParF1},
                                                                        {"fermeture", SauverPoste1EnFermant}};
    int tension = 300;
    for (const auto& [nom, sauver] : facons) {
        Choisir();
        changerPoste = -1; // the closing asks no quit question
        frmsuperposer* f = Charger<frmsuperposer>();
        ASSERT_TRUE(f->posteCharge[1]);
        const auto ids = f->idsPoste1;
        reglages7SA511Poste[1].xZones[1] = 9.5;
        f->posteModifie[1] = true;
        donneesModifiees = -1;

        support::AutreProgrammeSauve("Avoine", "Chinon", "7 SA 511", 1, ++tension);
        const QStringList deLAutre = support::LignesTR(ids[2]);
        ASSERT_FALSE(deLAutre.isEmpty());
        texteMessage.clear();
        sauver(f, "&Annuler");
        EXPECT_TRUE(support::ReponsesEpuisees()) << nom;
        support::OublierReponses();
        EXPECT_EQ(texteMessage, etudePoste1 + " a été modifiée par un autre programme depuis son ouverture.\r\n\r\n"
                                              "Remplacer ?")
            << nom;
        EXPECT_EQ(boutonsQuestion[0], "&Remplacer") << nom;
        EXPECT_TRUE(support::BoitesMessagesVues().isEmpty()) << nom;
        // The other program's rows stay; the window stays open with its change to save.
        EXPECT_EQ(support::LignesTR(ids[2]), deLAutre) << nom;
        EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne WHERE id = " + QString::number(ids[1])), tension) << nom;
        ASSERT_TRUE(EstChargee<frmsuperposer>()) << nom;
        EXPECT_TRUE(f->posteModifie[1]) << nom;
        EXPECT_EQ(donneesModifiees, -1) << nom;
        EXPECT_DOUBLE_EQ(reglages7SA511Poste[1].xZones[1], 9.5) << nom;
        EXPECT_EQ(f->idsPoste1, ids) << nom;

        sauver(f, "&Remplacer");
        EXPECT_TRUE(support::ReponsesEpuisees()) << nom;
        EXPECT_NE(support::LignesTR(ids[2]), deLAutre) << nom;
        if (EstChargee<frmsuperposer>()) {
            EXPECT_FALSE(f->posteModifie[1]) << nom;
            // Nothing saved elsewhere since: written without a question.
            reglages7SA511Poste[1].xZones[1] = 9.25;
            sauver(f, "&Annuler");
            EXPECT_FALSE(support::ReponsesEpuisees()) << nom;
            support::OublierReponses();
            posteModifieGarde();
            Decharger<frmsuperposer>();
        }
        // Poste 1's study alone: this window's settings over the other program's line.
        modeSuperposition = 0;
        support::OuvrirProtection("Avoine", "Chinon", "7 SA 511", 1);
        EXPECT_DOUBLE_EQ(reglages7SA511.xZones[1], std::string(nom) == "F1" ? 9.25 : 9.5) << nom;
        EXPECT_EQ(tensionPrimaire, tension) << nom;
    }
}

// The other program deletes poste 1's protection, then its link, while this window shows it: F1
// says so. The deleted protection is written again under its number by "&Remplacer" and opens alone
// with this window's settings; a poste whose link is gone cannot be saved there: nothing is asked
// or written, and the window keeps its change.
TEST_F(Superposition, UnPosteSupprimeParUnAutreProgrammeLeDit)
{
    const std::pair<const char*, QString> cas[] = {
        {"protection", etudePoste1 + " a été supprimée par un autre programme depuis son ouverture.\r\n\r\nRemplacer ?"},
        {"liaison", etudePoste1 + " ne peut plus y être sauvegardée : la liaison a été supprimée par un autre "
                                  "programme depuis son ouverture."},
    };
    auto lignes = [] {
        QStringList n;
        for (const char* table : {"Poste", "Depart", "Ligne", "Morveline", "Reglage", "TR"})
            n << QString::number(verif::Nombre(QString("SELECT count(*) FROM ") + table));
        return n.join(' ');
    };
    for (const auto& [suppression, dit] : cas) {
        Choisir();
        frmsuperposer* f = Charger<frmsuperposer>();
        ASSERT_TRUE(f->posteCharge[1]) << suppression;
        reglages7SA511Poste[1].xZones[1] = 9.5;
        f->posteModifie[1] = true;
        support::AutreProgrammeSupprime("Avoine", "Chinon", "7 SA 511", 1, suppression);
        const QString restees = lignes();
        texteMessage.clear();
        support::BoitesMessagesVues();
        SauverPoste1ParF1(f, "&Remplacer");
        if (std::string(suppression) == "liaison") {
            EXPECT_FALSE(support::ReponsesEpuisees()) << "asked";
            support::OublierReponses();
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{dit});
            EXPECT_EQ(lignes(), restees);
            EXPECT_TRUE(f->posteModifie[1]);
            continue;
        }
        EXPECT_TRUE(support::ReponsesEpuisees());
        EXPECT_EQ(texteMessage, dit);
        EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
        EXPECT_FALSE(f->posteModifie[1]);
        posteModifieGarde();
        Decharger<frmsuperposer>();
        modeSuperposition = 0;
        EXPECT_FALSE(support::OuvrirProtection("Avoine", "Chinon", "7 SA 511", 1)) << "offered to be created";
        EXPECT_DOUBLE_EQ(reglages7SA511.xZones[1], 9.5);
        EXPECT_DOUBLE_EQ(XL[1], 20);
    }
}

namespace {

// What one click on a poste's "poste" or "retour" says, up to the form if it stays open; then what
// the user's page change in that form says again (empty when the form unloads itself).
struct Clic {
    const char* dit;
    const char* dansLeFormulaire;
};

// A protection whose settings the superposition cannot build or propose: a PDS or a PXLC whose
// stored values were all set to 0 (never computed: said at the opening, and left out), a REL 100
// whose settings record was deleted.
struct PosteEnEchec {
    const char* nom;
    const char* modele1;
    const char* modele2;
    int16_t numero;         // the failing poste
    const char* degat;      // the SQL that damages its rows, before the id of its settings record
    const char* construire; // what its build says at loading (empty: nothing)
    Clic regler, retour;    // its "poste", its "retour"
    bool laisse = false;    // left out at loading, as a poste whose settings were never computed
};
void PrintTo(const PosteEnEchec& c, std::ostream* os) { *os << c.nom; }

// The record of the substation's protection saved last: a base of the run may hold earlier ones.
const char* const reglageAvoine = "(SELECT m.id_reglage FROM Morveline m JOIN Poste p ON p.id = m.id_poste WHERE p.nom = "
                                  "'Avoine' ORDER BY m.rowid DESC LIMIT 1)";
const char* const reglageChinon = "(SELECT m.id_reglage FROM Morveline m JOIN Poste p ON p.id = m.id_poste WHERE p.nom = "
                                  "'Chinon' ORDER BY m.rowid DESC LIMIT 1)";

// Every box that comes answered as the user answers it, its text noted: a message box or a message
// window by its OK. A settings form left open gets its second page clicked, then its OK.
void RepondreAuxBoites(QStringList& vues)
{
    for (int i = 0; i < 20; ++i)
        support::AgirSurProchainModal([&vues](QWidget* w) {
            if (auto* b = qobject_cast<QMessageBox*>(w)) {
                vues << b->text();
                support::Cliquer(b->button(QMessageBox::Ok));
            } else if (auto* m = qobject_cast<frmMessage*>(w)) {
                vues << m->lbmMessage->toPlainText();
                support::Cliquer(m->lblMessage);
            } else if (auto* f = qobject_cast<FeuilleReglages*>(w)) {
                vues << "[onglet]";
                support::Cliquer(f->TitreOnglet[1]);
                vues << "[OK]";
                support::Focaliser(f->Command1);
                support::Cliquer(f->Command1);
            } else {
                ADD_FAILURE() << w->metaObject()->className();
            }
        });
}

class SuperpositionPosteEnEchec : public ::testing::TestWithParam<PosteEnEchec> {
protected:
    void SetUp() override
    {
        support::CouleursDistinctes();
        const PosteEnEchec& c = GetParam();
        auto regler = [](const char* modele) {
            return std::string(modele) == "7 SA 511" ? std::function<void()>([] { reglages7SA511 = Reglages(6); })
                                                     : std::function<void()>([] {});
        };
        support::EnregistrerProtection("Avoine", "Chinon", c.modele1, 20, 0, regler(c.modele1));
        support::EnregistrerProtection("Chinon", "Avoine", c.modele2, 22, 0, regler(c.modele2));
        OuvrirBase();
        QSqlQuery q(stockage::Connexion());
        const QString degat = QString(c.degat) + (c.numero == 1 ? reglageAvoine : reglageChinon);
        EXPECT_TRUE(q.exec(degat)) << degat.toStdString();
        q.finish();
        FermerBase();
        support::BoitesMessagesVues();
        interception = interceptionBoiteMessage;
        interceptionBoiteMessage = nullptr; // the real message boxes
    }
    void TearDown() override
    {
        support::OublierReponses();
        interceptionBoiteMessage = interception;
        if (EstChargee<frmsuperposer>()) {
            Charger<frmsuperposer>()->posteModifie = {};
            changerPoste = -1;
            Decharger<frmsuperposer>();
        }
        modeSuperposition = 0;
    }
    decltype(interceptionBoiteMessage) interception;
};

} // namespace

// "poste" and "retour" of a poste whose settings fail: the form's opening fails (and the form may
// unload itself), then the superposition may fail to build the poste. Every box comes up and is
// answered over windows that are being deleted; each click says each of its messages once, a
// second click says them again, and a page change of the user's in a form left open is its own
// click, which says its messages even when the opening said them.
TEST_P(SuperpositionPosteEnEchec, ChaqueClicDitChaqueMessageUneFois)
{
    const PosteEnEchec& c = GetParam();
    QStringList vues;
    RepondreAuxBoites(vues);
    frmsuperposer* s = support::SuperposerDepuisLeDepart(c.modele1, c.modele2);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->posteCharge[c.numero], !c.laisse);
    if (*c.construire) EXPECT_EQ(vues.count(c.construire), 1) << vues.join(" | ").toStdString();
    if (c.laisse) EXPECT_EQ(vues.filter(" erreur"), QStringList()) << vues.join(" | ").toStdString();
    const std::pair<QPushButton*, Clic> boutons[] = {{c.numero == 1 ? s->cmdregposte1 : s->cmdregposte2, c.regler},
                                                     {c.numero == 1 ? s->cmdretour1 : s->cmdretour2, c.retour}};
    for (const auto& [bouton, clic] : boutons) {
        for (int fois = 1; fois <= 2; ++fois) {
            SCOPED_TRACE(bouton->text().toStdString() + " " + std::to_string(fois));
            support::OublierReponses();
            vues.clear();
            RepondreAuxBoites(vues);
            support::Focaliser(bouton);
            support::Cliquer(bouton);
            PatienterEvenements();
            ASSERT_TRUE(EstChargee<frmsuperposer>());
            const int onglet = vues.indexOf("[onglet]");
            EXPECT_EQ(vues.mid(0, onglet).join(" | ").toStdString(), clic.dit);
            if (*clic.dansLeFormulaire) {
                ASSERT_GE(onglet, 0) << vues.join(" | ").toStdString();
                const QStringList page = vues.mid(onglet, vues.indexOf("[OK]") - onglet);
                EXPECT_TRUE(page.contains(clic.dansLeFormulaire)) << vues.join(" | ").toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SuperpositionPosteEnEchec,
    ::testing::Values(
        // A list all at 0 sets no zone: the poste is said, not drawn, and its buttons do nothing.
        PosteEnEchec{"PDSAZero", "PDS", "7 SA 511", 1, "UPDATE TR SET Valeur = 0 WHERE id_key = ",
                     "Les reglages de la protection du poste 1 n'ont pas ete calcules : elle ne sera ni tracee ni "
                     "sauvegardee.",
                     {"", ""}, {"", ""}, true},
        // Its values, set, are still there: the form opens on them and "retour" proposes.
        PosteEnEchec{"REL100SansEnregistrement", "7 SA 511", "REL 100", 2, "DELETE FROM Reglage WHERE id = ", "",
                     {"", ""}, {"", ""}},
        PosteEnEchec{"PXLCAZero", "PXLC", "7 SA 511", 1, "UPDATE TR SET Valeur = 0 WHERE id_key = ",
                     "Les reglages de la protection du poste 1 n'ont pas ete calcules : elle ne sera ni tracee ni "
                     "sauvegardee.",
                     {"", ""}, {"", ""}, true}),
    [](const ::testing::TestParamInfo<PosteEnEchec>& i) { return std::string(i.param.nom); });
