#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "relays/rxap/etat.h"
#include "relays/rxap/frmrxap.h"
#include "relays/rxap/rapport_rxap.h"
#include "print/impression_test.h"
#include "relays/rxap/etude_rxap.h"
#include "etude/etat.h"
#include "dialogues/frmmessage.h"
#include "saisie/saisie.h"
#include "support/support.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

using support::Cliquer;
using support::Touche;

// Focus on the box, its text typed key by key, then Tab to the next control.
void Taper(plateforme::ZoneNumerique* z, const QString& texte)
{
    z->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    z->selectAll();
    for (QChar c : texte) Touche(z, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    Touche(z, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::processEvents();
}

class FormulaireRXAP : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreparerEtudeRXAP();
        support::BoitesMessagesVues();
    }
    void TearDown() override
    {
        if (EstChargee<frmRXAP>()) plateforme::Decharger<frmRXAP>();
        QApplication::processEvents();
        support::OublierReponses();
        reglerTout = 0;
        modeSuperposition = 0;
        zoneTrace = nullptr;
        codeErreur = 0;
    }
    frmRXAP* Ouvrir(bool montrer = false)
    {
        frmRXAP* f = Charger<frmRXAP>();
        if (montrer) {
            support::Montrer(f);
            QApplication::processEvents();
        }
        support::BoitesMessagesVues();
        return f;
    }
};

} // namespace

TEST_F(FormulaireRXAP, PropositionEnModeRecalculTotal)
{
    drapeauxDiagnostic.fill(7);
    valeursDiagnostic[76] = 9;
    frmRXAP* f = Ouvrir();
    const auto& r = reglagesRXAP;
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_TRUE(f->options[0]->isEnabled());
    EXPECT_FALSE(f->options[1]->isEnabled());
    // Defaults of the mode: 5 A, image, power-swing blocking, circular; In is not 5 A.
    EXPECT_TRUE(f->chktype5->isChecked());
    EXPECT_TRUE(f->chkimag[0]->isChecked());
    EXPECT_TRUE(f->chkPompage->isChecked());
    EXPECT_TRUE(f->chkmrc->isChecked());
    EXPECT_FALSE(f->txtInerr->isHidden());
    // Zones from the guide: 2 and 3 ohm BT, both in parallel.
    EXPECT_EQ(f->txtX1_bt->text(), QStringLiteral("2,00"));
    EXPECT_EQ(f->zone1.desireeHT->text(), QStringLiteral("4,00"));
    EXPECT_EQ(f->txtx1->text(), QStringLiteral("3,9"));
    EXPECT_EQ(f->zone1.regleeBT->text(), QStringLiteral("1,95"));
    EXPECT_EQ(f->zone1.regleeHT->text(), QStringLiteral("3,90"));
    EXPECT_EQ(f->txtx2->text(), QStringLiteral("6,1"));
    EXPECT_EQ(f->zone2.regleeBT->text(), QStringLiteral("3,05"));
    EXPECT_TRUE(f->Label12[1]->isHidden());
    EXPECT_FALSE(f->Label12[2]->isHidden());
    // Start-up: circular with image, in the 5 A ranges, angle 85.
    EXPECT_EQ(r.caracteristiqueCirculaire, -1);
    EXPECT_GE(r.reglageMiseEnRoute, 2);
    EXPECT_LE(r.reglageMiseEnRoute, 6);
    EXPECT_GE(r.reglageAntipompage, 4);
    EXPECT_LE(r.reglageAntipompage, 8);
    EXPECT_NEAR(r.reglageImage, (std::floor(20.7 / 0.6) + 1 - 1) * 0.15, 1e-12);
    EXPECT_EQ(f->txtmr->text(), plateforme::FormaterNombre(r.reglageMiseEnRoute, "##0.00"));
    EXPECT_EQ(f->txteta->text(), QStringLiteral("85")); // no separator left behind
    EXPECT_EQ(f->txtkoprot->text(), QStringLiteral("0,8"));
    // Long line with image, 5 A: the 6205, no first stage.
    EXPECT_FALSE(f->Label7[4]->isHidden());
    EXPECT_TRUE(f->Label7[1]->isHidden());
    EXPECT_TRUE(f->Frame3D10->isHidden());
    EXPECT_FALSE(f->Frame3D1[2]->isHidden());
    EXPECT_TRUE(f->Frame3D1[0]->isHidden());
    for (int i = 71; i <= 75; ++i) EXPECT_NE(drapeauxDiagnostic[i], 7) << i;
    EXPECT_EQ(drapeauxDiagnostic[76], 0); // not checked on a long line: cleared
    EXPECT_EQ(valeursDiagnostic[76], 0);
}

TEST_F(FormulaireRXAP, PropositionHorsDesPlagesDiteEnRougeValeurGardee)
{
    // A 20,7 ohm HT line with ratio 2: the image proposed is 5,10 ohm BT, above "de 0 à 3".
    frmRXAP* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[1]);
    const auto& r = reglagesRXAP;
    EXPECT_NEAR(r.reglageImage, 5.1, 1e-9);
    EXPECT_EQ(f->txtimag->text(), QStringLiteral("5,10"));
    EXPECT_FALSE(f->lblImageHorsPlage->isHidden());
    EXPECT_TRUE(f->lblImageHorsPlage->text().contains(QStringLiteral("hors de la plage")));
    EXPECT_TRUE(f->lblImageHorsPlage->styleSheet().contains(QStringLiteral("red")));
    EXPECT_GT(r.reglageAntipompage, 4); // clears the load area by itself
    EXPECT_TRUE(f->lblAntipompageEnglobe->isHidden());
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) f->grab().save(dossier + QStringLiteral("/rxap_miseenroute.png"));
    plateforme::Decharger<frmRXAP>();
    QApplication::processEvents();

    // A heavy load: the clearance is below the range minimum 4, which the setting is held at.
    PreparerEtudeRXAP();
    Ittri = Itmax = Itmono = 20000;
    zLigne = 5;
    f = Ouvrir(true);
    Cliquer(f->TitreOnglet[1]);
    EXPECT_EQ(r.reglageAntipompage, 4);
    EXPECT_EQ(f->txtmrap->text(), QStringLiteral("4,00"));
    EXPECT_FALSE(f->lblAntipompageEnglobe->isHidden());
    EXPECT_TRUE(f->lblAntipompageEnglobe->text().contains(QStringLiteral("englobe")));
    EXPECT_TRUE(f->lblImageHorsPlage->isHidden());
}

// Stored or proposed settings with more decimals than their boxes show: once opened, the settings
// are the boxes' values, and the HT labels, the builder and the report are computed from those.
TEST_F(FormulaireRXAP, ReglagesCalculesDesValeursDesBoites)
{
    for (int16_t mode : {0, -1}) {
        SCOPED_TRACE(mode);
        PreparerEtudeRXAP();
        reglerTout = mode;
        auto& r = reglagesRXAP;
        r.facteurType = 1;
        r.caracteristiqueCirculaire = -1;
        r.protectionAntipompee = -1;
        r.image = -1;
        r.reglageMiseEnRoute = 4.0049;
        r.reglageAntipompage = 6.0049;
        r.reglageImage = 1.2049;
        r.koReglage = 0.8;
        r.reactancesZones[1].desireeBT = 3.0049;
        r.reactancesZones[2].desireeBT = 6.0049;
        frmRXAP* f = Ouvrir();
        ASSERT_EQ(codeErreur, 0);
        const PaireReglage* paires[3] = {nullptr, &f->zone1, &f->zone2};
        for (int n = 1; n <= 2; ++n) {
            const double boite = vb::CDbl(paires[n]->desiree->text());
            EXPECT_EQ(r.reactancesZones[n].desireeBT, boite) << n;
            EXPECT_EQ(paires[n]->desireeHT->text(), plateforme::FormaterNombre(boite * 2, "#0.00")) << n;
        }
        EXPECT_EQ(r.reglageMiseEnRoute, vb::CDbl(f->txtmr->text()));
        EXPECT_EQ(r.reglageAntipompage, vb::CDbl(f->txtmrap->text()));
        EXPECT_EQ(r.reglageImage, vb::CDbl(f->txtimag->text()));
        if (mode == 0) {
            EXPECT_EQ(r.reglageMiseEnRoute, 4);
            ImpressionSeule impression;
            const QString t = impression.ImprimerRapport(&ImprimerReglagesRXAP);
            const QString o = QStringLiteral(" \u2126/ph");
            EXPECT_EQ(impression.Ligne(t, "rayon du cercle de mise en route"),
                      QStringLiteral("rayon du cercle de mise en route (MR) = 4 4,62") + o + " 9,24" + o);
            EXPECT_EQ(impression.Ligne(t, "(Image)"), QStringLiteral("image (Image) = 1,20 1,39 2,77"));
        }
        plateforme::Decharger<frmRXAP>();
    }
}

TEST_F(FormulaireRXAP, UnRelais33AEnregistreSOuvreEn33ASansPasserEnRecalcul)
{
    reglerTout = 0;
    auto& r = reglagesRXAP;
    r.facteurType = 1.5f;
    r.caracteristiqueCirculaire = 0;
    r.protectionAntipompee = 0;
    r.image = 0;
    r.distanceFocale = 7;
    r.excentriciteMiseEnRoute = 0.87;
    r.excentriciteAntipompage = 0.71;
    r.angleCaracteristique = 78;
    r.koReglage = 0.6;
    r.t2Desire = 250;
    r.reactancesZones[1].desireeBT = 6;
    r.reactancesZones[2].desireeBT = 6;
    frmRXAP* f = Ouvrir(true);
    EXPECT_EQ(reglerTout, 0);
    EXPECT_EQ(r.facteurType, 1.5f);
    EXPECT_TRUE(f->chktype3->isChecked());
    EXPECT_TRUE(f->chkmrl->isChecked());
    EXPECT_TRUE(f->chkimag[1]->isChecked());
    EXPECT_FALSE(f->chkPompage->isChecked());
    EXPECT_TRUE(f->fraType->isHidden());
    // 6 / 1.5 = 4: series, zone 1 on 3.9 (5.85), zone 2 on 4.1 (6.15).
    EXPECT_EQ(f->zone1.regleeBT->text(), QStringLiteral("5,85"));
    EXPECT_EQ(f->zone2.regleeBT->text(), QStringLiteral("6,15"));
    EXPECT_EQ(f->txtfocale->text(), QStringLiteral("7,0"));
    EXPECT_EQ(f->txtexcmr->text(), QStringLiteral("0,87"));
    EXPECT_TRUE(f->txtexcap->isHidden());
    EXPECT_EQ(f->txteta->text(), QStringLiteral("78"));
    EXPECT_EQ(f->txtt[2]->text(), QStringLiteral("250"));
    EXPECT_FALSE(f->Label7[10]->isHidden()); // elliptic 3,3 A: incompatible
    EXPECT_FALSE(f->Frame3D1[0]->isHidden());
    EXPECT_EQ(r.distanceFocale, 7);
    EXPECT_EQ(r.angleCaracteristique, 78);
}

TEST_F(FormulaireRXAP, TouchesDePageEtChangementDePage)
{
    reglerTout = 0;
    reglagesRXAP.facteurType = 1;
    reglagesRXAP.caracteristiqueCirculaire = -1;
    reglagesRXAP.reglageMiseEnRoute = 4;
    frmRXAP* f = Ouvrir(true);
    f->Command1->setFocus();
    Touche(f->Command1, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
    EXPECT_EQ(f->ongletCourant, 0);
    Touche(f->Command1, Qt::Key_D, Qt::ShiftModifier, QStringLiteral("D"));
    EXPECT_EQ(f->ongletCourant, 1);
    EXPECT_TRUE(f->options[1]->isEnabled());
    EXPECT_FALSE(f->options[0]->isEnabled());
    Touche(f->Command1, Qt::Key_P, Qt::ShiftModifier, QStringLiteral("P"));
    EXPECT_EQ(f->ongletCourant, 3);
    // Going left outside recalculate-all mode asks nothing.
    Cliquer(f->TitreOnglet[0]);
    EXPECT_EQ(f->ongletCourant, 0);

    // In recalculate-all mode going left asks; "Annuler" keeps the page.
    reglerTout = -1;
    Cliquer(f->TitreOnglet[2]);
    EXPECT_EQ(f->ongletCourant, 2);
    support::RepondreAuProchainModal("&Annuler");
    Cliquer(f->TitreOnglet[1]);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(f->ongletCourant, 2);
    support::RepondreAuProchainModal("&Continuer");
    Cliquer(f->Onglet[0]);
    EXPECT_EQ(f->ongletCourant, 0);
}

TEST_F(FormulaireRXAP, OKRecadreDansLesOhmsDuTrace)
{
    plateforme::ZoneImage image;
    image.resize(500, 500);
    zoneTrace = &image;
    image.DefinirEchelle(-100, 100, 200, -200);
    rapportImpedance = std::sqrt(3.0) / 2; // the circles' factor 2 x ratio / sqrt 3 is then 1
    frmRXAP* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[3]);
    auto& r = reglagesRXAP;
    r.reglageImage = 0.5;
    r.reglageAntipompage = 5;
    r.reglageMiseEnRoute = 3.33;
    donneesModifiees = 0;
    Cliquer(f->Command1); // from the last page: the checks alone
    EXPECT_EQ(r.reglageAntipompage, 5);
    EXPECT_NEAR(image.ScaleLeft(), -6, 1e-9);
    EXPECT_NEAR(image.ScaleWidth(), 12.6, 1e-9);
    EXPECT_NEAR(image.ScaleTop(), 6.3, 1e-9);
    EXPECT_NEAR(image.ScaleHeight(), -12.6, 1e-9);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(f->ongletCourant, 4);

    // Reopened: page 0 alone; a bound past 1000 is cut.
    f = Ouvrir(true);
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_FALSE(f->options[3]->isEnabled());
    Cliquer(f->TitreOnglet[3]);
    r.reglageAntipompage = 2000;
    Cliquer(f->Command1);
    EXPECT_NEAR(image.ScaleLeft(), -1000, 1e-9);
    EXPECT_NEAR(image.ScaleTop(), 1000, 1e-9);

    // The elliptic shape is framed from its drawn extent.
    f = Ouvrir(true);
    Cliquer(f->TitreOnglet[3]);
    r.caracteristiqueCirculaire = 0;
    r.distanceFocale = 10;
    r.excentriciteMiseEnRoute = 0.8;
    r.protectionAntipompee = 0;
    r.angleCaracteristique = 30; // along the R axis
    rapportImpedance = 1;
    Cliquer(f->Command1);
    // Half circles of radius 5.204 about 2.987 and 7.013: R from -2.217 to 12.217.
    EXPECT_NEAR(image.ScaleLeft(), 1.2 * (2.98728 - 5.20416), 1e-4);
    EXPECT_NEAR(image.ScaleLeft() + image.ScaleWidth(), 1.2 * (7.01272 + 5.20416), 1e-4);
    EXPECT_NEAR(image.ScaleTop(), 1.2 * 5.2042, 1e-3);

    // Outside recalculate-all mode the view stays and nothing is marked modified.
    reglerTout = 0;
    donneesModifiees = 0;
    f = Ouvrir(true);
    const double gauche = image.ScaleLeft();
    Cliquer(f->Command1);
    EXPECT_EQ(image.ScaleLeft(), gauche);
    EXPECT_EQ(donneesModifiees, 0);
}

TEST_F(FormulaireRXAP, BoitesEtTemporisations)
{
    reglerTout = 0;
    auto& r = reglagesRXAP;
    r.facteurType = 1;
    r.caracteristiqueCirculaire = -1;
    r.reglageMiseEnRoute = 4;
    r.reglageAntipompage = 6;
    r.protectionAntipompee = -1;
    r.image = -1;
    r.t2Desire = 250;
    r.t1Desire = 30;
    frmRXAP* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[0]);
    Taper(f->txtX2_bt, QStringLiteral("5"));
    EXPECT_EQ(r.reactancesZones[2].desireeBT, 5);
    EXPECT_EQ(f->zone2.regleeBT->text(), QStringLiteral("5,00"));
    Cliquer(f->TitreOnglet[1]);
    Taper(f->txtkoprot, QStringLiteral("0,3"));
    EXPECT_EQ(r.koReglage, 0.4);
    EXPECT_EQ(f->txtkoprot->text(), QStringLiteral("0,4"));
    Taper(f->txtmr, QStringLiteral("4,5"));
    EXPECT_EQ(r.reglageMiseEnRoute, 4.5); // outside recalculate-all mode it stays as typed

    Cliquer(f->TitreOnglet[3]);
    // Beyond an Integer: refused in words naming the box.
    Taper(f->txtt[2], QStringLiteral("40000"));
    EXPECT_TRUE(support::BoitesMessagesVues().contains(saisie::NomDomaine(f->txtt[2]) + QString::fromUtf8(" : valeur supérieure à 32767 (40000)")));
    EXPECT_EQ(r.t2Desire, 250);
    EXPECT_EQ(f->txtt[2]->text(), QStringLiteral("250"));
    Taper(f->txtt[3], QStringLiteral("600"));
    EXPECT_EQ(r.t3Desire, 600);
    // A long line has no first stage: T1 is 0 whatever is typed.
    f->txtt[1]->setText(QStringLiteral("80"));
    f->txtt_LostFocus(1);
    EXPECT_EQ(r.t1Desire, 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(reglerTout, 0);
}

TEST_F(FormulaireRXAP, OptionsEtModeRecalcul)
{
    reglerTout = 0;
    auto& r = reglagesRXAP;
    r.facteurType = 1;
    r.caracteristiqueCirculaire = -1;
    r.image = -1;
    r.protectionAntipompee = -1;
    r.reglageMiseEnRoute = 4;
    r.reglageAntipompage = 6;
    frmRXAP* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[1]);
    // The same type again changes nothing; the other type switches to recalculate-all mode.
    Cliquer(f->chktype3);
    EXPECT_EQ(reglerTout, -1);
    EXPECT_EQ(r.facteurType, 1.5f);
    EXPECT_GE(r.reglageMiseEnRoute, 3); // the 3,3 A ranges
    EXPECT_GE(r.reglageAntipompage, 6);
    reglerTout = 0;
    Cliquer(f->chkimag[1]);
    EXPECT_EQ(r.image, 0);
    EXPECT_EQ(reglerTout, -1);
    EXPECT_EQ(r.reglageImage, 0);
    EXPECT_TRUE(f->txtimag->isHidden());
    reglerTout = 0;
    Cliquer(f->chkPompage);
    EXPECT_EQ(r.protectionAntipompee, 0);
    EXPECT_EQ(reglerTout, -1);
    EXPECT_TRUE(f->txtmrap->isHidden());
    EXPECT_LE(r.reglageMiseEnRoute, 9);
    EXPECT_LE(r.reglageAntipompage, 12);

    // Elliptic on an interconnection: a focal distance of the ladder, eccentricities of one row.
    Cliquer(f->chkmrl);
    EXPECT_EQ(r.caracteristiqueCirculaire, 0);
    EXPECT_TRUE(f->fraType->isHidden());
    EXPECT_FALSE(f->Frame3D1[0]->isHidden());
    EXPECT_GE(r.distanceFocale, 3);
    const float mr[6] = {0, 0.8f, 0.83f, 0.87f, 0.88f, 0.9f};
    const float ap[6] = {0, 0.65f, 0.68f, 0.71f, 0.72f, 0.73f};
    int ligne = 0;
    for (int k = 1; k <= 5; ++k)
        if (float(r.excentriciteMiseEnRoute) == mr[k]) ligne = k;
    ASSERT_GT(ligne, 0);
    EXPECT_EQ(float(r.excentriciteAntipompage), ap[ligne]);
    EXPECT_EQ(r.angleCaracteristique, 75);
    EXPECT_EQ(codeErreur, 0);
}

TEST_F(FormulaireRXAP, EllipseRefuseeSurUnDepartClientEstDiteAChaquePassage)
{
    typeLiaison = 3;
    frmRXAP* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[1]);
    // A box with a title and no icon of its own before: the refusal shows its own.
    titreMessage = QStringLiteral("MORVELINE : Fermeture");
    iconeMessage = 0;
    QString titre;
    bool icone = false;
    support::AgirSurProchainModal([&](QWidget* w) {
        titre = w->windowTitle();
        if (auto* m = qobject_cast<frmMessage*>(w)) {
            icone = !m->imgIcon[0]->pixmap().isNull();
            m->lblMessage->click();
        }
    });
    Cliquer(f->chkmrl);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(titre, QStringLiteral("MORVELINE : Attention"));
    EXPECT_TRUE(icone);
    EXPECT_TRUE(texteMessage.startsWith("l'utilisation d'une caracteristique elliptique sur la ligne d'alimentation"));
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(reglagesRXAP.distanceFocale, 0);
    EXPECT_TRUE(f->isVisible());
    // The same refusal met again through the chain is said again, once.
    support::RepondreAuxProchainsModaux({"OK", "OK"});
    Cliquer(f->TitreOnglet[2]);
    EXPECT_FALSE(support::ReponsesEpuisees());
    support::OublierReponses();
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_TRUE(f->isVisible());
}

// Superposed too: a poste's form does what its study's does.
TEST_F(FormulaireRXAP, ErreurALOuvertureCacheLaFeuilleMemeSuperposee)
{
    rapportImpedance = 0; // the guide's reaches cannot be brought to BT
    frmRXAP* f = Charger<frmRXAP>();
    EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur438"));
    EXPECT_EQ(codeErreur, 11); // still reported to the caller
    EXPECT_TRUE(f->isHidden());
    plateforme::Decharger<frmRXAP>();
    QApplication::processEvents();

    modeSuperposition = -1;
    codeErreur = 0;
    f = Ouvrir(true);
    EXPECT_EQ(codeErreur, 11);
    EXPECT_TRUE(f->isHidden());
}

TEST_F(FormulaireRXAP, LiaisonCentralePosteAvertitSansBoucler)
{
    reglerTout = 0;
    typeLiaison = 2;
    reglagesRXAP.facteurType = 1;
    reglagesRXAP.caracteristiqueCirculaire = -1;
    reglagesRXAP.reglageMiseEnRoute = 4;
    support::RepondreAuProchainModal("OK");
    frmRXAP* f = Charger<frmRXAP>();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(texteMessage,
              QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la RXAP."));
    support::RepondreAuProchainModal("OK");
    f->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    plateforme::PileModale().push_back(f);
    support::RepondreAuxProchainsModaux({"OK", "OK"});
    f->ChangerOnglet(2);
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_FALSE(support::ReponsesEpuisees()); // one warning only
    plateforme::PileModale().clear();
    support::OublierReponses();
}

TEST_F(FormulaireRXAP, EllipseSansFocaleReglableErreur439)
{
    rapportImpedance = 400; // every admitted focal distance below 3 ohm BT
    frmRXAP* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[1]);
    drapeauxDiagnostic.fill(7);
    Cliquer(f->chkmrl);
    EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur439"));
    EXPECT_EQ(codeErreur, 9);
    EXPECT_EQ(reglagesRXAP.distanceFocale, 3);
    EXPECT_EQ(drapeauxDiagnostic[71], 7); // the later steps are not run
    EXPECT_TRUE(f->isVisible());
}

// A short line's proposal is the 6755, which has no image: the "Mise en route" page's option says
// "non" as "choix" does, while the working flag (stored and drawn) and the image reach stay as the
// proposal left them; on a long line the option still says "oui".
TEST_F(FormulaireRXAP, UneLigneCourteMontreSansImage)
{
    for (const int16_t longue : {int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(longue ? "ligne longue" : "ligne courte");
        PreparerEtudeRXAP();
        ligneLongue = longue;
        reglerTout = -1;
        frmRXAP* f = Ouvrir(true);
        const auto& r = reglagesRXAP;
        EXPECT_EQ(r.image, -1);
        EXPECT_NEAR(r.reglageImage, (std::floor(20.7 / 0.6) + 1 - 1) * 0.15, 1e-12);
        EXPECT_EQ(f->Label7[1]->isHidden(), longue != 0);
        EXPECT_EQ(f->chkimag[0]->isChecked(), longue != 0);
        EXPECT_EQ(f->chkimag[1]->isChecked(), longue == 0);
        EXPECT_EQ(f->txteta->text(), QStringLiteral("85"));
        plateforme::Decharger<frmRXAP>();
        QApplication::processEvents();
    }
}

// A short line's delays (page "temporisations", T1 shown). T1 -20 left by Tab is refused in words,
// the message closed by a click on its OK: T1 has the focus back, its text selected, and the 20
// typed next lands there. 300 typed in T2, then a click into T1: T2's exit leaves T1 in place and
// the focus in it, so that the 77 typed next is T1's. Each time OK stores what the same values
// typed with no refusal, each in its own box, store.
TEST_F(FormulaireRXAP, LaCorrectionTapeeVaDansLaTemporisationQuittee)
{
    const auto interception = plateforme::interceptionBoiteMessage;
    ligneLongue = 0;
    reglerTout = 0;
    auto& r = reglagesRXAP;
    struct Stockees {
        double t1, t2;
        bool operator==(const Stockees&) const = default;
    };
    const auto saisir = [&](const std::function<void(frmRXAP*)>& taper) {
        PreparerEtudeRXAP();
        ligneLongue = 0;
        reglerTout = 0;
        r.facteurType = 1;
        r.caracteristiqueCirculaire = -1;
        r.reglageMiseEnRoute = 4;
        r.reglageAntipompage = 6;
        r.t1Desire = 30;
        r.t2Desire = 250;
        frmRXAP* f = Ouvrir(true);
        EXPECT_TRUE(QTest::qWaitForWindowActive(f)); // a window manager gives it the keyboard
        Cliquer(f->TitreOnglet[3]);
        EXPECT_TRUE(f->txtt[1]->isVisible());
        taper(f);
        Cliquer(f->Command1);
        EXPECT_FALSE(f->isVisible());
        const Stockees s{double(r.t1Desire), double(r.t2Desire)};
        if (EstChargee<frmRXAP>()) plateforme::Decharger<frmRXAP>();
        QApplication::processEvents();
        return s;
    };
    // T1 refused, then 20 typed.
    const Stockees sans = saisir([](frmRXAP* f) { support::Taper(f->txtt[1], "20"); });
    EXPECT_EQ(sans.t1, 20);
    EXPECT_EQ(sans.t2, 250);
    for (bool onglet : {false, true}) {
    SCOPED_TRACE(onglet ? "clic sur un onglet" : "Tab");
    const Stockees apres = saisir([&](frmRXAP* f) {
        support::Taper(f->txtt[1], "-20");
        support::BoitesMessagesVues();
        plateforme::interceptionBoiteMessage = nullptr; // the real box, closed by a click
        support::CliquerAuProchainModal("OK");
        if (onglet) Cliquer(f->TitreOnglet[0]);
        else QTest::keyClick(f->txtt[1], Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(f->ongletCourant, 3);
        plateforme::interceptionBoiteMessage = interception;
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        EXPECT_EQ(support::BoitesMessagesVues(),
                  QStringList{QString::fromUtf8("Temporisation de premier stade : valeur négative (-20)")});
        EXPECT_TRUE(support::AttendreActivation(f)); // in front again once the box has gone
        EXPECT_EQ(QApplication::focusWidget(), f->txtt[1]);
        EXPECT_EQ(f->txtt[1]->selectedText(), f->txtt[1]->text());
        QTest::keyClicks(support::Focalise(), "20");
    });
    EXPECT_TRUE(apres == sans) << apres.t1 << " " << apres.t2;
    }
    // T2 typed, then a click into T1.
    const Stockees chacune = saisir([](frmRXAP* f) {
        support::Taper(f->txtt[2], "300");
        support::Taper(f->txtt[1], "77");
    });
    EXPECT_EQ(chacune.t1, 77);
    EXPECT_EQ(chacune.t2, 300);
    const Stockees clic = saisir([](frmRXAP* f) {
        support::Taper(f->txtt[2], "300");
        Cliquer(f->txtt[1]);
        EXPECT_EQ(QApplication::focusWidget(), f->txtt[1]);
        QTest::keyClick(support::Focalise(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(support::Focalise(), "77");
    });
    EXPECT_TRUE(clic == chacune) << clic.t1 << " " << clic.t2;
}

// The elliptic start-up with power swing, its eccentricities those of the table (the power-swing
// one its Single 0,65): each shown to the table's two digits, the Single kept. Typed by the keys,
// 0 and 1,2 (no ellipse beyond 2/sqrt(3)) are refused in words and the box takes back its value;
// 0,9 is taken.
TEST_F(FormulaireRXAP, LesExcentricitesSontMontreesCommeLaTableEtBornees)
{
    reglerTout = 0;
    auto& r = reglagesRXAP;
    r.facteurType = 1;
    r.caracteristiqueCirculaire = 0;
    r.protectionAntipompee = -1;
    r.distanceFocale = 7;
    r.excentriciteMiseEnRoute = double(0.8f);
    r.excentriciteAntipompage = double(0.65f);
    r.angleCaracteristique = 78;
    r.reactancesZones[1].desireeBT = 6;
    r.reactancesZones[2].desireeBT = 6;
    frmRXAP* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[1]);
    ASSERT_TRUE(f->txtexcap->isVisible());
    EXPECT_EQ(f->txtexcap->text(), QStringLiteral("0,65"));
    EXPECT_EQ(f->txtexcmr->text(), QStringLiteral("0,80"));
    EXPECT_EQ(r.excentriciteAntipompage, double(0.65f));
    struct Cas {
        plateforme::ZoneNumerique* zone;
        const char* tape;
        const char* dit; // empty: taken
        const char* montre;
    };
    const QString ap = QString::fromUtf8("Excentricité de l'antipompage : "),
                  mr = QString::fromUtf8("Excentricité de la mise en route : ");
    const Cas cas[] = {
        {f->txtexcap, "0", "valeur nulle (0)", "0,65"},
        {f->txtexcap, "1,2", "valeur supérieure à 1,155 (1,2)", "0,65"},
        {f->txtexcmr, "0", "valeur nulle (0)", "0,80"},
        {f->txtexcmr, "1,2", "valeur supérieure à 1,155 (1,2)", "0,80"},
        {f->txtexcmr, "0,9", "", "0,90"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        support::BoitesMessagesVues();
        Taper(c.zone, c.tape);
        const QStringList vues = support::BoitesMessagesVues();
        if (*c.dit)
            EXPECT_EQ(vues, QStringList{(c.zone == f->txtexcap ? ap : mr) + QString::fromUtf8(c.dit)});
        else
            EXPECT_EQ(vues, QStringList{});
        EXPECT_EQ(c.zone->text(), QString::fromUtf8(c.montre));
        EXPECT_EQ(vues.filter(" erreur").size(), 0);
    }
    EXPECT_EQ(r.excentriciteAntipompage, double(0.65f));
    EXPECT_EQ(r.excentriciteMiseEnRoute, 0.9);
}

// The start-up and power-swing settings are judged by the type the relay is set as: beyond 9 and 12
// ohm for the 3,3 A type (6 and 8 for the 5 A), and the focal distance beyond 12, refused in words
// naming the box; the bounds themselves are taken.
TEST_F(FormulaireRXAP, AuDelaDeSaPlageUnReglageEstRefuseSelonLeType)
{
    frmRXAP* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[1]);
    support::CliquerOption(f->chktype3);
    ASSERT_EQ(reglagesRXAP.facteurType, 1.5f);
    const auto saisir = [](plateforme::ZoneNumerique* z, const char* texte) {
        support::BoitesMessagesVues();
        Taper(z, QString::fromLatin1(texte));
        return support::BoitesMessagesVues();
    };
    EXPECT_EQ(saisir(f->txtmr, "10"), QStringList{QStringLiteral("Mise en route : valeur supérieure à 9 (10)")});
    EXPECT_EQ(saisir(f->txtmrap, "13"), QStringList{QStringLiteral("Antipompage : valeur supérieure à 12 (13)")});
    EXPECT_EQ(saisir(f->txtmr, "9"), QStringList());
    EXPECT_EQ(saisir(f->txtmrap, "12"), QStringList());
    support::CliquerOption(f->chkmrl);
    support::BoitesMessagesVues();
    ASSERT_TRUE(f->txtfocale->isVisible());
    EXPECT_EQ(saisir(f->txtfocale, "13"), QStringList{QStringLiteral("Distance focale : valeur supérieure à 12 (13)")});
    EXPECT_EQ(saisir(f->txtfocale, "12"), QStringList());
    EXPECT_TRUE(f->isVisible());
}
