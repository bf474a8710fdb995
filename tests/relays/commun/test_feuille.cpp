#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "relays/commun/feuille.h"
#include "relays/commun/lignes.h"
#include "relays/commun/valeurs.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include "support/support.h"
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <vector>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

// A model of three pages: page 0 holds one setting, each page's computation notes itself.
ParametresFeuille parametresEssai;
double reglageEssai = 0;
bool chargementEchoue = false;
double etendueEssai = 0;

class frmEssai : public FeuilleReglages {
public:
    frmEssai() : FeuilleReglages(parametresEssai)
    {
        for (int i = 0; i < 3; ++i)
            bandeOnglets->Ajouter(QString("Page %1").arg(i), QString(), 240 + i * 1500, 600, 1500, 540);
        bandeOnglets->PlacerCadres(120, 1140, 6000, 3000);
        txtReglage = ZoneValeur(options[0], "##0.00", 1500, 400);
        DefinirDomaine(txtReglage, QStringLiteral("Réglage"), ligne::domaine::Reel);
        chkMode = new QCheckBox("mode", options[0]);
        connect(chkMode, &QCheckBox::toggled, this, [] { reglerTout = -1; }); // a Click that switches mode
        PlacerBoutonOK("&OK", 5000, 4400, 1200, 420);
    }
    void CalculerOnglet(int16_t onglet) override
    {
        plateforme::Pieger(901, [&] {
            if (onglet == 0) reglageEssai = LireNombre(txtReglage);
            calculs.push_back(onglet);
        });
    }
    void ChargerReglages() override
    {
        plateforme::Pieger(902, [&] {
            if (chargementEchoue) vb::Lever(11);
            AfficherValeur(txtReglage, reglageEssai);
            ChargerCase(chkMode, true);
        });
    }
    double EtendueVue() override { return etendueEssai; }

    plateforme::ZoneNumerique* txtReglage;
    QCheckBox* chkMode;
    std::vector<int16_t> calculs;
};

void Taper(QWidget* cible, const QString& texte)
{
    for (QChar c : texte) {
        const int touche = c == ',' ? Qt::Key_Comma : c.toUpper().unicode();
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &appui);
    }
}

void Cliquer(QWidget* cible)
{
    const QPointF p(cible->width() / 2.0, cible->height() / 2.0);
    QMouseEvent appui(QEvent::MouseButtonPress, p, cible->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent relache(QEvent::MouseButtonRelease, p, cible->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(cible, &appui);
    QApplication::sendEvent(cible, &relache);
}

class FeuilleDeReglages : public ::testing::Test {
protected:
    void SetUp() override
    {
        parametresEssai = {};
        parametresEssai.erreurInitialisation = 903;
        parametresEssai.erreurChangement = 904;
        reglageEssai = 5;
        chargementEchoue = false;
        etendueEssai = 0;
        reglerTout = 0;
        modeSuperposition = 0;
        codeErreur = 0;
        donneesModifiees = 0;
        image.resize(400, 400);
        image.DefinirEchelle(-100, 100, 200, -200);
        zoneTrace = &image;
    }
    void TearDown() override
    {
        if (EstChargee<frmEssai>()) plateforme::Decharger<frmEssai>();
        QApplication::processEvents();
        zoneTrace = nullptr;
        typeLiaison = 0;
        reglerTout = 0;
        modeSuperposition = 0;
        codeErreur = 0;
    }
    plateforme::ZoneImage image;
};

} // namespace

TEST_F(FeuilleDeReglages, InitialisationEchoueeSignaleeAuxAppelants)
{
    chargementEchoue = true;
    frmEssai* f = Charger<frmEssai>();
    EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur902"));
    EXPECT_EQ(codeErreur, 11); // the page change that followed did not clear it
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(f->ongletCourant, 0);
    // An ordinary page change still clears a pending code.
    chargementEchoue = false;
    codeErreur = 5;
    f->ChangerOnglet(2);
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(f->ongletCourant, 2);
}

TEST_F(FeuilleDeReglages, ApresUneErreurSelonLeModeleEtLaSuperposition)
{
    struct Cas {
        ApresErreur reaction;
        int16_t superposition;
        bool cachee, dechargee;
    };
    const Cas cas[] = {
        // A superposed poste's form does what its study's does.
        {ApresErreur::Cacher, 0, true, false},
        {ApresErreur::Cacher, -1, true, false},
        {ApresErreur::Decharger, -1, true, true},
        {ApresErreur::Decharger, 0, true, true},
        {ApresErreur::Rien, 0, false, false},
        {ApresErreur::Rien, -1, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.reaction));
        parametresEssai.apresErreurActivation = c.reaction;
        parametresEssai.apresErreurInitialisation = ApresErreur::Rien;
        modeSuperposition = c.superposition;
        frmEssai* f = Charger<frmEssai>();
        f->show();
        support::BoitesMessagesVues();
        chargementEchoue = true;
        f->Form_Activate();
        EXPECT_EQ(f->isHidden(), c.cachee);
        EXPECT_EQ(f->estDechargee(), c.dechargee);
        EXPECT_EQ(codeErreur, 11);
        chargementEchoue = false;
        codeErreur = 0;
        if (EstChargee<frmEssai>()) plateforme::Decharger<frmEssai>();
        QApplication::processEvents();
    }
}

// A typing mistake is the user's to correct: the box gets its value back, the settings and the
// mode stay, and OK closes the form as if nothing had been typed.
TEST_F(FeuilleDeReglages, ErreurDeSaisieNAbandonnePasLesReglages)
{
    frmEssai* f = Charger<frmEssai>();
    f->show();
    ASSERT_EQ(f->txtReglage->text(), QStringLiteral("5,00"));
    support::BoitesMessagesVues();
    f->txtReglage->selectAll();
    Taper(f->txtReglage, "12a");
    ASSERT_EQ(f->txtReglage->text(), QStringLiteral("12a"));
    Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("Réglage : valeur non numérique (12a)")});
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(reglageEssai, 5);
    EXPECT_EQ(f->txtReglage->text(), QStringLiteral("5,00"));
    EXPECT_EQ(reglerTout, 0);
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_TRUE(f->isHidden());
    EXPECT_FALSE(f->estDechargee());
    // A number typed afterwards is taken.
    f->show();
    f->txtReglage->selectAll();
    Taper(f->txtReglage, "7,456");
    f->ChangerOnglet(1);
    EXPECT_EQ(reglageEssai, 7.46);
    // A mistake after it goes back to that last value taken, not to the one first shown.
    f->ChangerOnglet(0);
    f->txtReglage->selectAll();
    Taper(f->txtReglage, "x");
    f->CalculerOnglet(0);
    EXPECT_EQ(reglageEssai, 7.46);
    EXPECT_EQ(f->txtReglage->text(), QStringLiteral("7,456"));
    EXPECT_EQ(codeErreur, 0);
}

TEST_F(FeuilleDeReglages, OKRecadreAvecLePlafondDuModele)
{
    struct Cas {
        double etendue, plafond;
        int16_t recalcul;
        double gauche; // the view's left edge afterwards
    };
    const Cas cas[] = {
        {1500, 1000, -1, -1000},                      // capped
        {1500, 0, -1, -1500},                         // no cap
        {60, 1000, -1, -60},     {0, 1000, -1, -100}, // a zero extent keeps the view
        {60, 1000, 0, -100},                          // outside recalculate-all mode nothing moves
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.etendue);
        image.DefinirEchelle(-100, 100, 200, -200);
        parametresEssai.plafondVue = c.plafond;
        etendueEssai = c.etendue;
        reglerTout = c.recalcul;
        donneesModifiees = 0;
        frmEssai* f = Charger<frmEssai>();
        f->ChangerOnglet(1);
        f->calculs.clear();
        f->Command1_Click();
        EXPECT_EQ(f->calculs, std::vector<int16_t>{1}); // the current page
        EXPECT_DOUBLE_EQ(image.ScaleLeft(), c.gauche);
        EXPECT_DOUBLE_EQ(image.ScaleTop(), -c.gauche);
        EXPECT_EQ(donneesModifiees, c.recalcul);
        EXPECT_TRUE(EstChargee<frmEssai>()); // hidden, not unloaded
        plateforme::Decharger<frmEssai>();
        QApplication::processEvents();
    }
    // The models that unload on OK, and those that compute from the next page.
    parametresEssai.dechargerSurOK = true;
    parametresEssai.okDepuisPageSuivante = true;
    frmEssai* f = Charger<frmEssai>();
    f->calculs.clear();
    f->Command1_Click();
    EXPECT_EQ(f->calculs, std::vector<int16_t>{1});
    EXPECT_EQ(f->ongletCourant, 1);
    EXPECT_FALSE(EstChargee<frmEssai>());
}

TEST_F(FeuilleDeReglages, ReglagesEnregistresSansLeursClics)
{
    frmEssai* f = Charger<frmEssai>();
    EXPECT_TRUE(f->chkMode->isChecked());
    EXPECT_EQ(reglerTout, 0); // its Click would have switched the mode
    // Options: neither the button selected nor the one it replaces hears of it.
    QWidget groupe;
    auto* a = new QRadioButton("a", &groupe);
    auto* b = new QRadioButton("b", &groupe);
    a->setChecked(true);
    int clics = 0;
    for (auto* o : {a, b}) QObject::connect(o, &QRadioButton::toggled, [&] { ++clics; });
    ChargerOption(b, true);
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
    ChargerOption(b, false);
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(clics, 0);
}

TEST_F(FeuilleDeReglages, TouchesDesPagesApresUnClicAvecAlt)
{
    parametresEssai.lettresOnglets = "ABC";
    frmEssai* f = Charger<frmEssai>();
    f->calculs.clear();
    int touche = 'C';
    f->Form_KeyPress(touche);
    EXPECT_EQ(f->ongletCourant, 0);
    f->Form_MouseDown(Qt::AltModifier);
    f->Form_KeyPress(touche);
    EXPECT_EQ(f->ongletCourant, 2);
    // The current page is computed, then again by the page change.
    EXPECT_EQ(f->calculs, (std::vector<int16_t>{0, 0}));
}

// Models that do not treat plant-substation links say so at every page change, the opening's
// included, before their question; a form may word its question its own way.
TEST_F(FeuilleDeReglages, AvertissementCentralePosteEtQuestionDuModele)
{
    parametresEssai.modeleSansCentralePoste = "PXLC";
    parametresEssai.texteQuestionOnglet = "Attention, en mode \"Retour\"";
    typeLiaison = 2;
    support::RepondreAuProchainModal("OK");
    frmEssai* f = Charger<frmEssai>();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(texteMessage,
              QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la PXLC."));
    reglerTout = -1;
    support::RepondreAuxProchainsModaux({"OK", "OK", "&Annuler"});
    f->ChangerOnglet(2);
    f->ChangerOnglet(1);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(texteMessage, QStringLiteral("Attention, en mode \"Retour\""));
    EXPECT_EQ(f->ongletCourant, 2);
    // Other links: no warning.
    typeLiaison = 0;
    reglerTout = 0;
    f->ChangerOnglet(0);
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_TRUE(support::ReponsesEpuisees());
}

// Some forms compute the page left whatever happened before, and leave the code to the caller.
TEST_F(FeuilleDeReglages, ChangementQuiCalculeToujoursEtGardeLeCode)
{
    frmEssai* f = Charger<frmEssai>();
    f->calculs.clear();
    codeErreur = -1;
    f->ChangerOnglet(1);
    EXPECT_TRUE(f->calculs.empty()); // the usual form: a cancelled operation is not computed
    EXPECT_EQ(codeErreur, 0);
    plateforme::Decharger<frmEssai>();
    QApplication::processEvents();

    parametresEssai.calculerApresAnnulation = true;
    parametresEssai.effacerErreurAuChangement = false;
    f = Charger<frmEssai>();
    f->calculs.clear();
    codeErreur = -1;
    f->ChangerOnglet(1);
    EXPECT_EQ(f->calculs, std::vector<int16_t>{0});
    EXPECT_EQ(codeErreur, -1);
    EXPECT_EQ(f->ongletCourant, 1);
}
