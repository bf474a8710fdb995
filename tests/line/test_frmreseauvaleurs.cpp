#include "line/frmreseauvaleurs.h"
#include "line/controles.h"
#include "data/base.h"
#include "data/etat.h"
#include "data/tableligne.h"
#include "etude/etat_demarre.h"
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "etude/etat.h"
#include "support/etude.h"
#include "support/support.h"
#include "plateforme/erreurs.h"
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace plateforme;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(" | ").toStdString() << '}'; }

namespace {

struct SaisieValeursReseau : ::testing::Test {
    void SetUp() override
    {
        nomPoste = "LYON";
        nomDepart = "GRENOBLE";
        nomPiquage = "VIENNE";
        typeLigne = 0;
        support::LigneDesDialogues();
    }
    frmreseauvaleurs* Ouvrir() { return Charger<frmreseauvaleurs>(); }
    // The dialog on screen, as the user meets it: a box typed, then Tab.
    frmreseauvaleurs* Montrer()
    {
        frmreseauvaleurs* f = Ouvrir();
        f->show();
        // A window manager gives it the keyboard (at once offscreen).
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }
    static void TaperPuisTab(plateforme::ZoneNumerique* zone, const QString& texte)
    {
        support::Taper(zone, texte);
        if (texte.isEmpty()) support::Touche(zone, Qt::Key_Delete, {}, QString());
        support::Touche(zone, Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
    }
    // Return, or Enter of the keypad, pressed in the box being edited.
    static void Valider(plateforme::ZoneNumerique* zone, int touche)
    {
        support::Touche(zone, touche, touche == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, "\r");
        QApplication::processEvents();
    }
    // The line as the user types it: 30 km, R 1,8, X 12, R0 6 and X0 36, each box left by Tab, then
    // "&OK" clicked (k0 0,669 at -1,395°).
    void TaperLigneSaine()
    {
        frmreseauvaleurs* f = Montrer();
        for (auto [zone, texte] : {std::pair{f->txtlongueur[1], "30"}, {f->txtrl[1], "1,8"}, {f->txtxl[1], "12"},
                                   {f->txtro[1], "6"}, {f->txtxo[1], "36"}})
            TaperPuisTab(zone, texte);
        support::Cliquer(f->Command1);
        ASSERT_FALSE(EstChargee<frmreseauvaleurs>());
        ASSERT_DOUBLE_EQ(ko[1], 0.669);
        ASSERT_DOUBLE_EQ(ako[1], -1.395);
    }
    static QStringList Textes(frmreseauvaleurs* f)
    {
        QStringList t;
        for (auto* z : f->findChildren<plateforme::ZoneNumerique*>()) t << z->text();
        return t;
    }
};

} // namespace

TEST_F(SaisieValeursReseau, OngletsSelonLeTypeDeLigne)
{
    struct Cas { int16_t type; int16_t nb; const char* titres[3]; bool kom; };
    const Cas cas[] = {
        {0, 1, {"LYON - GRENOBLE", "", ""}, false},
        {1, 1, {"LYON - GRENOBLE", "", ""}, true},
        {2, 2, {"LYON - GRENOBLE (1)", "LYON - GRENOBLE (2)", ""}, true},
        {3, 3, {"LYON - Piquage", "GRENOBLE - Piquage", "VIENNE - Piquage"}, false},
    };
    for (const Cas& c : cas) {
        typeLigne = c.type;
        frmreseauvaleurs* f = Ouvrir();
        EXPECT_EQ(f->nbTroncons, c.nb);
        for (int i = 1; i <= 3; ++i) {
            if (i <= c.nb) EXPECT_EQ(f->onglets[i].titre->text(), c.titres[i - 1]) << c.type;
            EXPECT_EQ(f->onglets[i].image->isVisibleTo(f), i <= c.nb) << c.type << " " << i;
        }
        EXPECT_EQ(f->txtkom->isVisibleTo(f), c.kom);
        EXPECT_EQ(f->ongletCourant, 1);
        EXPECT_EQ(f->fraoptions[1]->title(), c.titres[0]);
        // Every section opens with R and X entry for both impedances.
        for (int i = 1; i <= c.nb; ++i) {
            EXPECT_TRUE(f->chkcart[i]->isChecked()) << c.type << " " << i;
            EXPECT_TRUE(f->chkhcart[i]->isChecked()) << c.type << " " << i;
            EXPECT_TRUE(f->txtrl[i]->isEnabledTo(f->fraoptions[i]));
            EXPECT_FALSE(f->txtzl[i]->isEnabledTo(f->fraoptions[i]));
            EXPECT_FALSE(f->txtkto[i]->isEnabledTo(f->fraoptions[i]));
            EXPECT_EQ(f->fraoptions[i]->isEnabled(), i == 1); // only the page in front
        }
        f->Command2_Click();
    }
}

TEST_F(SaisieValeursReseau, ImpedanceDirecteDansLesDeuxSens)
{
    frmreseauvaleurs* f = Ouvrir();
    EXPECT_EQ(f->txtphi[1]->text(), "78,000");
    f->chkpol[1]->setChecked(true);
    EXPECT_TRUE(f->txtzl[1]->isEnabled());
    EXPECT_FALSE(f->txtrl[1]->isEnabled());
    f->txtzl[1]->setText("10");
    f->txtphi[1]->setText("90");
    f->txtphi_LostFocus(1);
    EXPECT_EQ(f->txtrl[1]->text(), "0,000");
    EXPECT_EQ(f->txtxl[1]->text(), "10,000");

    f->chkcart[1]->setChecked(true);
    f->txtrl[1]->setText("3");
    f->txtxl[1]->setText("4");
    f->txtxl_LostFocus(1);
    EXPECT_EQ(f->txtzl[1]->text(), "5,000");
    EXPECT_EQ(f->txtphi[1]->text(), "53,130");

    // R = 0: a pure reactance, at 90°; only a zero impedance has no angle and keeps its content.
    support::BoitesMessagesVues();
    f->txtrl[1]->setText("0");
    f->txtrl_LostFocus(1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(f->txtzl[1]->text(), "4,000");
    EXPECT_EQ(f->txtphi[1]->text(), "90,000");
    f->txtxl[1]->setText("0");
    f->txtxl_LostFocus(1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur86"});
    EXPECT_EQ(f->txtzl[1]->text(), "0,000");
    EXPECT_EQ(f->txtphi[1]->text(), "90,000");
    f->Command2_Click();
}

// The modulus and argument of R + jX, each in its own quadrant. A negative R or X comes from a stored
// record: left as it stands it is never refused at its box's exit (that is for "&OK"), and the exits
// convert the pair as it stands.
TEST_F(SaisieValeursReseau, ArgumentDansSonQuadrant)
{
    struct Cas { double r; double x; const char* z; const char* phi; };
    const Cas cas[] = {{-5, 0, "5,000", "180,000"},   {-5, 12, "13,000", "112,620"},
                       {-5, -12, "13,000", "-112,620"}, {5, -12, "13,000", "-67,380"},
                       {0, -3, "3,000", "-90,000"},    {3, 4, "5,000", "53,130"}};
    auto quitter = [](plateforme::ZoneNumerique* zone) {
        support::Focaliser(zone);
        support::Touche(zone, Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.r) + " " + std::to_string(c.x));
        RL[1] = Ro[1] = c.r;
        XL[1] = Xo[1] = c.x;
        frmreseauvaleurs* f = Montrer();
        support::BoitesMessagesVues();
        quitter(f->txtrl[1]);
        quitter(f->txtxl[1]);
        EXPECT_EQ(f->txtzl[1]->text(), c.z);
        EXPECT_EQ(f->txtphi[1]->text(), c.phi);
        // The same for the zero-sequence impedance.
        quitter(f->txtro[1]);
        quitter(f->txtxo[1]);
        EXPECT_EQ(f->txtzo[1]->text(), c.z);
        EXPECT_EQ(f->txtphio[1]->text(), c.phi);
        // (The k0 of a stored argument may stop its conversion on its own message.)
        const QStringList messages = support::BoitesMessagesVues();
        EXPECT_FALSE(messages.join('|').contains(QStringLiteral("valeur"))) << messages.join('|').toStdString();
        support::Cliquer(f->Command2);
    }
}

// A number whose derived values would not be finite is refused as soon as its box is left, in
// words that name the box; the box takes back its value and the line record keeps its own.
TEST_F(SaisieValeursReseau, UneValeurSansGrandeursDeriveesFiniesEstRefusee)
{
    rapportTT = 2250;
    rapportTC = 1000;
    rapportImpedance = 2.25;
    typeLigne = 2;
    frmreseauvaleurs* f = Montrer();
    const std::pair<plateforme::ZoneNumerique*, QString> cas[] = {
        {f->txtlongueur[1], "Longueur de la ligne (LYON - GRENOBLE (1)) : valeur hors limites (1e308)"},
        {f->txtxl[1], QString::fromUtf8("Réactance directe (LYON - GRENOBLE (1)) : valeur hors limites (1e36)")},
        {f->txtxo[1], QString::fromUtf8("Réactance homopolaire (LYON - GRENOBLE (1)) : valeur hors limites (-1e36)")},
        {f->txtkom, "kom : valeur hors limites (2e35)"},
    };
    const char* textes[] = {"1e308", "1e36", "-1e36", "2e35"};
    for (size_t k = 0; k < std::size(cas); ++k) {
        plateforme::ZoneNumerique* z = cas[k].first;
        const QString avant = z->text();
        support::BoitesMessagesVues();
        TaperPuisTab(z, textes[k]);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{cas[k].second}) << textes[k];
        EXPECT_EQ(z->text(), avant) << textes[k];
    }
    // The largest value its domain takes is taken.
    TaperPuisTab(f->txtxo[1], "10000");
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(f->txtxo[1]->text(), "10000");
    support::Cliquer(f->Command1);
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Longueur[1], 12);
    EXPECT_DOUBLE_EQ(XL[1], 4.8);
    EXPECT_DOUBLE_EQ(Xo[1], 10000);

    // A value the record brought (a damaged base) is pointed out at OK, and nothing is stored.
    typeLigne = 0;
    Ro[1] = 1e37;
    f = Montrer();
    support::Taper(f->txtlongueur[1], "30");
    support::BoitesMessagesVues();
    support::Cliquer(f->Command1);
    const QStringList messages = support::BoitesMessagesVues();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("Résistance homopolaire : valeur hors limites (9999"))) << messages[0].toStdString();
    EXPECT_TRUE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Longueur[1], 12);
    support::Cliquer(f->Command2);
}

// A length, an R, an X or a k0 beyond what any line has (the bounds of the domain table) is refused
// in words naming the box and nothing is stored, as is an R or a k0 whose modulus would be beyond
// its bound; a
// line at those bounds (its moduli within them too) is taken, saved and read back with no word, its
// values as typed: the k0 a line of the least Z1 and the largest Z0 gives, derived or typed, too.
TEST_F(SaisieValeursReseau, UneLigneAuDelaDesBornesEstRefuseeUneLigneALaBornePrise)
{
    frmreseauvaleurs* f = Montrer();
    // The label of a k0 box selects the k0 form, as a user enters it.
    plateforme::EtiquetteCliquable* formeK0 = f->etiquettes[1][8];
    const struct {
        plateforme::EtiquetteCliquable* forme;
        plateforme::ZoneNumerique* zone;
        const char* texte;
        const char* message;
    } refus[] = {
        {nullptr, f->txtlongueur[1], "9999999999", "Longueur de la ligne : valeur supérieure à 5000 (9999999999)"},
        {nullptr, f->txtxl[1], "10001", "Réactance directe : valeur supérieure à 10000 (10001)"},
        // Within its own bound, an R whose modulus would pass it is refused in its own box, under
        // its own name, the number typed: 10000 + j4,8 and 10000 + j14 ohm.
        {nullptr, f->txtrl[1], "10000", "Résistance directe : donne une impédance directe supérieure à 10000 (10000)"},
        {nullptr, f->txtro[1], "10000",
         "Résistance homopolaire : donne une impédance homopolaire supérieure à 10000 (10000)"},
        {formeK0, f->txtkto[1], "9999999999", "module de k0 : valeur supérieure à 3333333 (9999999999)"},
        // (3 x 1000 + 1) x 4,907 ohm.
        {formeK0, f->txtkto[1], "1000", "module de k0 : donne une impédance homopolaire supérieure à 10000 (1000)"},
        // An angle: a turn either way, once taken and read back 0,000 with the Z0 derived from it.
        {formeK0, f->txtkao[1], "9999999999", "argument de k0 : valeur supérieure à 360 (9999999999)"},
        {formeK0, f->txtkao[1], "-361", "argument de k0 : valeur inférieure à -360 (-361)"},
    };
    for (const auto& r : refus) {
        if (r.forme) support::Cliquer(r.forme);
        // The box left for it converts first, as the dialog does.
        support::Focaliser(r.zone);
        QApplication::processEvents();
        const QStringList avant = Textes(f);
        support::BoitesMessagesVues();
        TaperPuisTab(r.zone, r.texte);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8(r.message)}) << r.texte;
        EXPECT_EQ(Textes(f), avant) << r.texte;
    }
    support::Cliquer(f->Command2);
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Longueur[1], 12);
    EXPECT_DOUBLE_EQ(ko[1], 0);
    EXPECT_DOUBLE_EQ(zo[1], 0);

    OuvrirBase();
    AjouterLigne();
    // Each line typed box after box, then its OK; what the record holds of it once saved and read
    // back, and the k0 shown.
    struct Ligne {
        std::vector<QString> longueurRX;  // length, R, X
        std::vector<QString> homopolaire; // R0, X0; or the k0 alone, typed in its form
        double xl, xo, ko, zo;
        const char* k0Montre; // once stored
    };
    // The least Z1 a box shows (0,001 ohm, R = X = 0,0007) with the largest Z0 gives the largest k0.
    const Ligne bornes[] = {
        {{"5000", "100", "9999"}, {"300", "9995"}, 9999, 9995, 0, 9999.501, "0,000"},
        {{"5000", "0,0007", "0,0007"}, {"7071,067", "7071,068"}, 0.001, 7071.068, 3333333, 10000, "3333333,000"},
        {{"5000", "0,0007", "0,0007"}, {"3333333"}, 0.001, 7071.068, 3333333, 10000, "3333333,000"},
    };
    for (const Ligne& l : bornes) {
        SCOPED_TRACE(l.homopolaire.front().toStdString());
        f = Montrer();
        for (size_t k = 0; k < l.longueurRX.size(); ++k)
            TaperPuisTab(std::array{f->txtlongueur[1], f->txtrl[1], f->txtxl[1]}[k], l.longueurRX[k]);
        if (l.homopolaire.size() == 1) {
            support::Cliquer(f->etiquettes[1][8]);
            TaperPuisTab(f->txtkto[1], l.homopolaire[0]);
        } else {
            // X0 first: R0 7071,067 beside the last line's X0 of 9995 would give a Z0 beyond 10000.
            TaperPuisTab(f->txtxo[1], l.homopolaire[1]);
            TaperPuisTab(f->txtro[1], l.homopolaire[0]);
        }
        EXPECT_EQ(f->txtkto[1]->text(), l.homopolaire.size() == 1 ? l.homopolaire[0] : QString(l.k0Montre));
        support::Cliquer(f->Command1);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        ASSERT_FALSE(EstChargee<frmreseauvaleurs>());
        // The network options as a study has them: each transformer a reactance.
        XAM = XAV = XAZ = 100;
        ASSERT_TRUE(EcrireLigne());
        Longueur = {};
        XL = {};
        Xo = {};
        ko = {};
        zo = {};
        ASSERT_TRUE(LireLigne());
        EXPECT_EQ(TexteLigneIllisible(), QString());
        EXPECT_DOUBLE_EQ(Longueur[1], 5000);
        EXPECT_NEAR(XL[1], l.xl, 1e-9);
        EXPECT_NEAR(Xo[1], l.xo, 1e-9);
        EXPECT_NEAR(ko[1], l.ko, 1e-9);
        EXPECT_NEAR(zo[1], l.zo, 1e-9);
        f = Montrer();
        EXPECT_EQ(f->txtlongueur[1]->text(), "5000,000");
        EXPECT_EQ(f->txtkto[1]->text(), l.k0Montre);
        support::Cliquer(f->Command1);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    }
}

// A negative length, which the computation gives no meaning, is refused when its box is left and
// at OK, in words that name the box; so is a length, an R or an X of 0 typed, which no line has (the
// computation's floors of 1 km and 0,1 ohm are for stored values); a small X is taken.
TEST_F(SaisieValeursReseau, UneLongueurNegativeEstRefusee)
{
    frmreseauvaleurs* f = Montrer();
    support::BoitesMessagesVues();
    TaperPuisTab(f->txtlongueur[1], "-5");
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("Longueur de la ligne : valeur négative (-5)")});
    EXPECT_EQ(f->txtlongueur[1]->text(), "12,000");
    const struct {
        ZoneNumerique* zone;
        const char* texte;
        const char* message; // empty: taken
        const char* montre;
    } cas[] = {{f->txtlongueur[1], "0", "Longueur de la ligne : valeur nulle (0)", "12,000"},
               {f->txtrl[1], "0", "Résistance directe : valeur nulle (0)", "1,020"},
               {f->txtxl[1], "0,05", "", "0,05"}};
    for (const auto& c : cas) {
        TaperPuisTab(c.zone, c.texte);
        EXPECT_EQ(support::BoitesMessagesVues(),
                  *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{}) << c.texte;
        EXPECT_EQ(c.zone->text(), c.montre);
    }
    // Confirmed by Enter without leaving the box: said, the dialog stays, nothing is stored.
    support::Taper(f->txtlongueur[1], "-0,5");
    support::Touche(f->txtlongueur[1], Qt::Key_Return, {}, QString());
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("Longueur de la ligne : valeur négative (-0,5)")});
    ASSERT_TRUE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Longueur[1], 12);
    EXPECT_DOUBLE_EQ(RL[1], 1.02);
    TaperPuisTab(f->txtlongueur[1], "0,5");
    support::Cliquer(f->Command1);
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Longueur[1], 0.5);
    EXPECT_DOUBLE_EQ(RL[1], 1.02);
    EXPECT_DOUBLE_EQ(XL[1], 0.05);
}

// A refused box takes back what the user last had there, not the text the program last set.
TEST_F(SaisieValeursReseau, UnRefusRendLaDerniereValeurDeLUtilisateur)
{
    frmreseauvaleurs* f = Montrer();
    struct Cas { plateforme::ZoneNumerique* zone; const char* accepte; const char* refuse; };
    const Cas cas[] = {{f->txtrl[1], "1,8", "1e308"}, {f->txtlongueur[1], "30", "-4"}, {f->txtxo[1], "16", "-1e39"}};
    for (const Cas& c : cas) {
        TaperPuisTab(c.zone, c.accepte);
        support::BoitesMessagesVues();
        TaperPuisTab(c.zone, c.refuse);
        EXPECT_EQ(support::BoitesMessagesVues().size(), 1) << c.refuse;
        EXPECT_EQ(c.zone->text(), c.accepte) << c.refuse;
        // Refused a second time, it still comes back to the user's value.
        TaperPuisTab(c.zone, c.refuse);
        EXPECT_EQ(c.zone->text(), c.accepte) << c.refuse;
    }
    support::BoitesMessagesVues();
    support::Cliquer(f->Command1);
    EXPECT_DOUBLE_EQ(RL[1], 1.8);
    EXPECT_DOUBLE_EQ(Longueur[1], 30);
    EXPECT_DOUBLE_EQ(Xo[1], 16);
}

// The zero-sequence impedance given by k0 and back: the forms agree with one another.
TEST_F(SaisieValeursReseau, ImpedanceHomopolaireParK0EtRetour)
{
    struct Cas { const char* k; const char* a; const char* z0; const char* phi0; const char* r0; const char* x0; };
    const Cas cas[] = {
        {"0,5", "0", "25,000", "80,000", "4,341", "24,620"},
        {"0,5", "10", "25,000", "86,017", "1,737", "24,940"},
        {"1", "-5", "40,000", "76,249", "9,508", "38,854"},
    };
    for (const Cas& c : cas) {
        frmreseauvaleurs* f = Ouvrir();
        f->chkpol[1]->setChecked(true);
        f->txtzl[1]->setText("10");
        f->txtphi[1]->setText("80");
        f->chkko[1]->setChecked(true);
        EXPECT_TRUE(f->txtkto[1]->isEnabled());
        EXPECT_FALSE(f->txtro[1]->isEnabled());
        f->txtkto[1]->setText(c.k);
        f->txtkao[1]->setText(c.a);
        f->txtkao_LostFocus(1);
        EXPECT_EQ(f->txtzo[1]->text(), c.z0) << c.k << " " << c.a;
        EXPECT_EQ(f->txtphio[1]->text(), c.phi0) << c.a;
        EXPECT_EQ(f->txtro[1]->text(), c.r0) << c.a;
        EXPECT_EQ(f->txtxo[1]->text(), c.x0) << c.a;
        EXPECT_DOUBLE_EQ(zo[1], 0); // shown, not stored before "&OK"

        // R0 and X0 give back k0.
        f->chkhcart[1]->setChecked(true);
        f->txtxo_LostFocus(1);
        EXPECT_NEAR(vb::CDbl(f->txtkto[1]->text()), vb::CDbl(QString(c.k)), 0.002) << c.a;
        EXPECT_NEAR(vb::CDbl(f->txtkao[1]->text()), vb::CDbl(QString(c.a)), 0.01) << c.a;

        // Modulus and angle give back k0 and R0, X0.
        f->chkhpol[1]->setChecked(true);
        f->txtphio_LostFocus(1);
        EXPECT_NEAR(vb::CDbl(f->txtkto[1]->text()), vb::CDbl(QString(c.k)), 0.002) << c.a;
        EXPECT_EQ(f->txtro[1]->text(), c.r0) << c.a;
        f->Command2_Click();
    }
}

TEST_F(SaisieValeursReseau, CasParticuliersDeLaFormeCartesienne)
{
    frmreseauvaleurs* f = Ouvrir();
    f->chkpol[1]->setChecked(true);
    f->txtzl[1]->setText("0");
    f->chkhcart[1]->setChecked(true);
    f->txtphio[1]->setText("70");
    f->txtkto[1]->setText("0,25");
    f->txtro[1]->setText("0");
    f->txtxo_LostFocus(1);
    EXPECT_EQ(f->txtzo[1]->text(), "14,000");
    EXPECT_EQ(f->txtphio[1]->text(), "90,000"); // R0 = 0: a pure reactance
    EXPECT_EQ(f->txtkto[1]->text(), "0,25");  // Z1 = 0: k0 keeps its content
    EXPECT_EQ(f->txtkao[1]->text(), "27,076"); // computed from the k0 shown
    // A zero impedance has no angle: the box keeps its content.
    f->txtphio[1]->setText("70");
    f->txtxo[1]->setText("0");
    f->txtxo_LostFocus(1);
    EXPECT_EQ(f->txtzo[1]->text(), "0,000");
    EXPECT_EQ(f->txtphio[1]->text(), "70");
    // The polar form has no such test: with Z1 = 0 as the program showed it, nothing is computed
    // and no step's number is said.
    support::BoitesMessagesVues();
    f->chkhpol[1]->setChecked(true);
    const QString k0 = f->txtkto[1]->text();
    f->txtzo_LostFocus(1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(f->txtkto[1]->text(), k0);
    f->Command2_Click();
}

TEST_F(SaisieValeursReseau, OkEnregistreChaqueTroncon)
{
    typeLigne = 2;
    kom = 0;
    frmreseauvaleurs* f = Ouvrir();
    f->txtlongueur[2]->setText("7,5");
    f->txtrl[2]->setText("0,6");
    f->txtxl[2]->setText("3,2");
    f->txtxl_LostFocus(2);
    f->txtkom->setText("0,6");
    codeErreur = 0;
    f->Command1_Click();
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(valeursReseauValidees, -1);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_DOUBLE_EQ(kom, 0.6);
    EXPECT_DOUBLE_EQ(Longueur[2], 7.5);
    EXPECT_DOUBLE_EQ(XL[2], 3.2);
    EXPECT_DOUBLE_EQ(ZL[2], 3.256);
    EXPECT_NEAR(PHI[2], vb::DegresEnRadians(79.38), 1e-5);
    EXPECT_DOUBLE_EQ(XL[1], 4.8);
    EXPECT_DOUBLE_EQ(Xo[1], 14);
    EXPECT_DOUBLE_EQ(XL[3], 0); // beyond the sections shown

    // kom is stored from its box even when the line type hides it.
    typeLigne = 0;
    f = Ouvrir();
    f->txtkom->setText("0,3");
    f->Command1_Click();
    EXPECT_DOUBLE_EQ(kom, 0.3);
}

// A box that holds no number is pointed out; the dialog stays open and the record unchanged.
TEST_F(SaisieValeursReseau, UneValeurNonNumeriqueNestPasEnregistree)
{
    frmreseauvaleurs* f = Ouvrir();
    f->txtlongueur[1]->setText("30");
    f->txtxo[1]->setText("abc");
    support::BoitesMessagesVues();
    f->Command1_Click();
    EXPECT_EQ(support::BoitesMessagesVues().size(), 1);
    EXPECT_TRUE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Longueur[1], 12);
    EXPECT_EQ(valeursReseauValidees, 0);
    f->txtxo[1]->setText("15");
    f->Command1_Click();
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Longueur[1], 30);
    EXPECT_DOUBLE_EQ(Xo[1], 15);
}

TEST_F(SaisieValeursReseau, TroisExtremitesOrdreEtAnnulation)
{
    typeLigne = 3;
    Longueur = {0, 8, 2, 5};
    XL = {0, 3.2, 0.8, 2};
    // Values computed for each leg, which move with it when the legs are put in end order.
    zo = {0, 11, 12, 13};
    Xd = {0, 21, 22, 23};
    Rd = {0, 31, 32, 33};
    ordreExtremites = {0, 3, 1, 2};
    for (int fermeture = 0; fermeture < 2; ++fermeture) {
        codeErreur = 0;
        frmreseauvaleurs* f = Ouvrir();
        // End order while open: the page of end A shows the leg that reaches A.
        EXPECT_EQ(f->txtlongueur[1]->text(), "2,000");
        EXPECT_EQ(f->txtlongueur[3]->text(), "8,00");
        f->chkpol[2]->setChecked(true);
        f->txtkto[2]->setText("0,5");
        f->chkko[2]->setChecked(true);
        f->txtkao_LostFocus(2);
        f->txtlongueur[1]->setText("40");
        if (fermeture == 0) f->Command2_Click();
        else f->close();
        EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
        EXPECT_EQ(codeErreur, -1);
        EXPECT_EQ(valeursReseauValidees, 0);
        EXPECT_EQ(Longueur, (TableTroncons{0, 8, 2, 5}));
        EXPECT_EQ(ordreExtremites, (std::array<int16_t, 4>{0, 3, 1, 2}));
        EXPECT_EQ(zo, (TableTroncons{0, 11, 12, 13}));
        EXPECT_EQ(Xd, (TableTroncons{0, 21, 22, 23}));
        EXPECT_EQ(Rd, (TableTroncons{0, 31, 32, 33}));
    }
    frmreseauvaleurs* f = Ouvrir();
    // B at 9 km past C at 8 breaks AP < BP < CP: refused in words, the dialog open, nothing stored.
    f->txtlongueur[2]->setText("9");
    support::BoitesMessagesVues();
    f->Command1_Click();
    const QStringList dit = support::BoitesMessagesVues();
    ASSERT_EQ(dit.size(), 1);
    EXPECT_TRUE(dit[0].contains("(AP = 2 km ") && dit[0].contains("BP = 9 km ") && dit[0].contains("CP = 8 km "))
        << dit[0].toStdString();
    EXPECT_TRUE(EstChargee<frmreseauvaleurs>());
    EXPECT_EQ(Longueur, (TableTroncons{0, 2, 5, 8})); // in end order while open, as loaded
    EXPECT_EQ(valeursReseauValidees, 0);
    // At 7 km it holds: stored, each leg on its end.
    f->txtlongueur[2]->setText("7");
    f->Command1_Click();
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_EQ(Longueur, (TableTroncons{0, 2, 7, 8}));
    EXPECT_EQ(ordreExtremites, (std::array<int16_t, 4>{0, 1, 2, 3}));
}

TEST_F(SaisieValeursReseau, ChangerDOngletGardeLesFormesDeSaisie)
{
    typeLigne = 3;
    Longueur = {0, 2, 5, 8};
    Ro = {0, 3, 2, 0};
    ordreExtremites = {0, 1, 2, 3};
    frmreseauvaleurs* f = Ouvrir();
    f->chkpol[1]->setChecked(true);
    f->chkhpol[1]->setChecked(true);
    f->TitreOnglet_Click(2);
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_TRUE(f->chkpol[2]->isChecked());
    EXPECT_TRUE(f->chkhpol[2]->isChecked());
    EXPECT_TRUE(f->fraoptions[2]->isEnabled());
    EXPECT_FALSE(f->fraoptions[1]->isEnabled());
    f->Onglet_Click(3); // R0 of section 3 reads 0: R0 and X0 entry
    EXPECT_TRUE(f->chkpol[3]->isChecked());
    EXPECT_TRUE(f->chkhcart[3]->isChecked());
    // A click on a k0 label selects that section's k0 option.
    f->etiquettes[3][9]->clic();
    EXPECT_TRUE(f->chkko[3]->isChecked());
    f->etiquettes[3][2]->clic();
    EXPECT_TRUE(f->chkpol[3]->isChecked());
    f->etiquettes[3][0]->clic();
    EXPECT_TRUE(f->chkcart[3]->isChecked());
    f->Command2_Click();

    // A tab beyond the sections only beeps.
    typeLigne = 0;
    f = Ouvrir();
    f->TitreOnglet_Click(3);
    EXPECT_EQ(f->ongletCourant, 1);
    f->Command2_Click();
}

TEST_F(SaisieValeursReseau, AfficheeModalement)
{
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmreseauvaleurs*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "MORVELINE [LYON]");
        f->txtxl[1]->setText("5");
        support::Cliquer(f->Command1);
    });
    codeErreur = 0;
    AfficherModal<frmreseauvaleurs>();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_DOUBLE_EQ(XL[1], 5);
}

// A box whose number makes its section's R, X, R0 or X0 negative, typed or through the polar or the
// k0 form, is refused when it is left, in words that name it: it takes back the user's value and
// no other box is computed from it. R and X from 0 are the computation's to raise.
TEST_F(SaisieValeursReseau, UneValeurQuiRendLImpedanceNegativeEstRefusee)
{
    ko = {0, 0.5, 0, 0};
    ako = {0, 0, 0, 0};
    zo = {0, 14.3, 0, 0};
    phio = {0, 78, 0, 0};
    using F = frmreseauvaleurs;
    struct Cas { F::Options F::*forme; F::Zones F::*zone; const char* texte; const char* message; };
    const Cas cas[] = {
        {&F::chkcart, &F::txtrl, "-5", "Résistance directe : valeur négative (-5)"},
        {&F::chkcart, &F::txtxl, "-12", "Réactance directe : valeur négative (-12)"},
        {&F::chkpol, &F::txtzl, "-5", "Module impédance directe : valeur négative (-5)"},
        {&F::chkpol, &F::txtphi, "100", "Argument impédance directe : donne une résistance directe négative (100)"},
        {&F::chkpol, &F::txtphi, "-10", "Argument impédance directe : donne une réactance directe négative (-10)"},
        {&F::chkpol, &F::txtphi, "90", ""}, // R shown 0,000
        {&F::chkhcart, &F::txtro, "-3", "Résistance homopolaire : valeur négative (-3)"},
        {&F::chkhcart, &F::txtxo, "-14", "Réactance homopolaire : valeur négative (-14)"},
        {&F::chkhpol, &F::txtzo, "-2", "Module impédance homopolaire : valeur négative (-2)"},
        {&F::chkhpol, &F::txtphio, "95",
         "Argument impédance homopolaire : donne une résistance homopolaire négative (95)"},
        {&F::chkko, &F::txtkto, "-0,5", "module de k0 : donne une impédance homopolaire négative (-0,5)"},
        {&F::chkko, &F::txtkto, "-0,2", ""}, // Z0 = 0,4 Z1
        {&F::chkko, &F::txtkao, "150", "argument de k0 : donne une résistance homopolaire négative (150)"},
    };
    for (const Cas& c : cas) {
        frmreseauvaleurs* f = Montrer();
        support::CliquerOption((f->*c.forme)[1]);
        plateforme::ZoneNumerique* zone = (f->*c.zone)[1];
        QStringList avant;
        for (auto* z : f->findChildren<plateforme::ZoneNumerique*>()) avant << z->text();
        support::BoitesMessagesVues();
        TaperPuisTab(zone, c.texte);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(support::BoitesMessagesVues(), message.isEmpty() ? QStringList{} : QStringList{message}) << c.texte;
        if (message.isEmpty()) {
            EXPECT_EQ(zone->text(), c.texte);
        } else {
            QStringList apres;
            for (auto* z : f->findChildren<plateforme::ZoneNumerique*>()) apres << z->text();
            EXPECT_EQ(apres, avant) << c.texte;
        }
        support::Cliquer(f->Command2);
    }
}

// A stored record that holds a negative R, X, R0 or X0 opens as it is; "&OK" asks for a sound value
// in the same words, and stores nothing before it is given.
TEST_F(SaisieValeursReseau, OkDemandeUneValeurSaineAUnEnregistrementNegatif)
{
    using F = frmreseauvaleurs;
    struct Cas { TableTroncons* champ; F::Zones F::*zone; const char* message; const char* saine; double valeur; };
    const Cas cas[] = {
        {&RL, &F::txtrl, "Résistance directe : valeur négative (-5,000)", "1,8", 1.8},
        {&XL, &F::txtxl, "Réactance directe : valeur négative (-5,000)", "12", 12},
        {&Ro, &F::txtro, "Résistance homopolaire : valeur négative (-5,000)", "6", 6},
        {&Xo, &F::txtxo, "Réactance homopolaire : valeur négative (-5,000)", "36", 36},
    };
    for (const Cas& c : cas) {
        (*c.champ)[1] = -5;
        support::BoitesMessagesVues();
        frmreseauvaleurs* f = Montrer();
        plateforme::ZoneNumerique* zone = (f->*c.zone)[1];
        EXPECT_EQ(zone->text(), "-5,000");
        TaperPuisTab(f->txtlongueur[1], "30");
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        support::Cliquer(f->Command1);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8(c.message)});
        ASSERT_TRUE(EstChargee<frmreseauvaleurs>());
        EXPECT_DOUBLE_EQ(Longueur[1], 12);
        EXPECT_DOUBLE_EQ((*c.champ)[1], -5);
        TaperPuisTab(zone, c.saine);
        support::Cliquer(f->Command1);
        EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
        EXPECT_DOUBLE_EQ((*c.champ)[1], c.valeur);
        EXPECT_DOUBLE_EQ(Longueur[1], 30);
        Longueur[1] = 12;
    }
}

// Return or Enter in a box confirms the dialog as a click on "&OK" does: the box is left first,
// judged and converted as by Tab. A box that refuses what it holds keeps the dialog open, takes
// back its value, and nothing is stored.
TEST_F(SaisieValeursReseau, EntreeQuitteLaCaseAvantDeConfirmer)
{
    TaperLigneSaine();
    const auto ligne = ligne::SauverTroncons().tables;
    using F = frmreseauvaleurs;
    struct Cas { F::Options F::*forme; F::Zones F::*zone; const char* texte; const char* message; };
    const Cas cas[] = {
        {&F::chkko, &F::txtkto, "-0,5", "module de k0 : donne une impédance homopolaire négative (-0,5)"},
        {&F::chkko, &F::txtkao, "120", "argument de k0 : donne une résistance homopolaire négative (120)"},
        {&F::chkpol, &F::txtphi, "100", "Argument impédance directe : donne une résistance directe négative (100)"},
        {&F::chkpol, &F::txtzl, "-12", "Module impédance directe : valeur négative (-12)"},
        {&F::chkcart, &F::txtxl, "-7", "Réactance directe : valeur négative (-7)"},
    };
    for (int touche : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.texte);
            valeursReseauValidees = 0;
            frmreseauvaleurs* f = Montrer();
            support::CliquerOption((f->*c.forme)[1]);
            plateforme::ZoneNumerique* zone = (f->*c.zone)[1];
            const QStringList avant = Textes(f);
            support::Taper(zone, c.texte);
            ASSERT_EQ(QApplication::activeWindow(), f);
            ASSERT_EQ(QApplication::focusWidget(), zone);
            support::BoitesMessagesVues();
            Valider(zone, touche);
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8(c.message)});
            ASSERT_TRUE(EstChargee<frmreseauvaleurs>());
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(Textes(f), avant);
            EXPECT_EQ(QApplication::focusWidget(), zone); // to be mended
            EXPECT_EQ(ligne::SauverTroncons().tables, ligne);
            EXPECT_EQ(valeursReseauValidees, 0);
            support::Cliquer(f->Command2);
        }
    }
}

// A value Return or Enter confirms is stored as after Tab then a click on "&OK": the conversion of
// the box being edited has run.
TEST_F(SaisieValeursReseau, EntreeEnregistreCommeTabPuisOK)
{
    using F = frmreseauvaleurs;
    struct Cas {
        const char* nom;
        F::Options F::*forme;
        std::vector<std::pair<F::Zones F::*, const char*>> saisies; // the last one is confirmed
    };
    const Cas cas[] = {
        {"ligne", &F::chkhcart,
         {{&F::txtlongueur, "30"}, {&F::txtrl, "1,8"}, {&F::txtxl, "12"}, {&F::txtro, "6"}, {&F::txtxo, "36"}}},
        {"module de k0", &F::chkko, {{&F::txtkto, "0,8"}}},
        {"argument de k0", &F::chkko, {{&F::txtkao, "10"}}},
        {"polaire", &F::chkpol, {{&F::txtzl, "15"}, {&F::txtphi, "75"}}},
    };
    const auto depart = ligne::SauverTroncons();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::array<TableTroncons, 13>> enregistres;
        for (int confirmation : {int(Qt::Key_Tab), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            ligne::RestaurerTroncons(depart);
            frmreseauvaleurs* f = Montrer();
            support::CliquerOption((f->*c.forme)[1]);
            for (size_t k = 0; k + 1 < c.saisies.size(); ++k)
                TaperPuisTab((f->*c.saisies[k].first)[1], c.saisies[k].second);
            plateforme::ZoneNumerique* derniere = (f->*c.saisies.back().first)[1];
            support::Taper(derniere, c.saisies.back().second);
            support::BoitesMessagesVues();
            if (confirmation == Qt::Key_Tab) {
                support::Touche(derniere, Qt::Key_Tab, {}, QString());
                support::Cliquer(f->Command1);
            } else {
                Valider(derniere, confirmation);
            }
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{}) << confirmation;
            EXPECT_FALSE(EstChargee<frmreseauvaleurs>()) << confirmation;
            enregistres.push_back(ligne::SauverTroncons().tables);
        }
        EXPECT_NE(enregistres[0], depart.tables);
        EXPECT_EQ(enregistres[1], enregistres[0]);
        EXPECT_EQ(enregistres[2], enregistres[0]);
        if (std::string(c.nom) == "ligne") {
            // k0 and Z0 from the X0 typed last, not those the boxes held before it.
            EXPECT_DOUBLE_EQ(ko[1], 0.669);
            EXPECT_DOUBLE_EQ(ako[1], -1.395);
            EXPECT_DOUBLE_EQ(zo[1], 36.497);
        }
    }
}

// A box refused at "&OK" takes back its last accepted value, as one refused at its exit: the next
// OK stores that value.
TEST_F(SaisieValeursReseau, UnRefusAuOKRendLaDerniereValeurAcceptee)
{
    // X -7 confirmed by Return: refused, the box shows X again.
    frmreseauvaleurs* f = Montrer();
    support::Taper(f->txtxl[1], "-7");
    support::BoitesMessagesVues();
    Valider(f->txtxl[1], Qt::Key_Return);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("Réactance directe : valeur négative (-7)")});
    EXPECT_EQ(f->txtxl[1]->text(), "4,800");
    Valider(f->txtxl[1], Qt::Key_Return);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(XL[1], 4.8);

    // A text that is no number is refused as its box is left, in words, before any conversion reads
    // it: the box takes back its value and the focus, and OK stores the line it shows.
    f = Montrer();
    TaperPuisTab(f->txtxo[1], "abc");
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Réactance homopolaire : valeur non numérique (abc)")});
    EXPECT_EQ(f->txtxo[1]->text(), "14,000");
    EXPECT_EQ(QApplication::focusWidget(), f->txtxo[1]);
    // Left by the click on OK: Tab would go on to R, whose exit converts the line again.
    support::Taper(f->txtlongueur[1], "30");
    support::Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Longueur[1], 30);
    EXPECT_DOUBLE_EQ(Xo[1], 14);
}

// A length the program put in its box (a stored one below 0, a text set there) is never refused as
// the box is left, however often; "&OK" refuses it in words each time, the focus in the box, and
// the length typed then is stored.
TEST_F(SaisieValeursReseau, LaLongueurEstJugeeAChaqueSortie)
{
    Longueur[1] = -3;
    frmreseauvaleurs* f = Montrer();
    support::BoitesMessagesVues();
    for (const char* texte : {"", "1e308"}) {
        if (*texte) f->txtlongueur[1]->setText(texte);
        const QString montre = f->txtlongueur[1]->text();
        for (int fois = 0; fois < 2; ++fois) {
            support::Focaliser(f->txtlongueur[1]);
            support::Touche(f->txtlongueur[1], Qt::Key_Tab, {}, QString());
            QApplication::processEvents();
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        }
        for (int fois = 0; fois < 2; ++fois) {
            support::Cliquer(f->Command1);
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{QString::fromUtf8("Longueur de la ligne : ") +
                                  (*texte ? QStringLiteral("valeur hors limites") : QString::fromUtf8("valeur négative")) +
                                  " (" + montre + ")"});
            ASSERT_TRUE(EstChargee<frmreseauvaleurs>());
            EXPECT_EQ(QApplication::focusWidget(), f->txtlongueur[1]);
        }
    }
    TaperPuisTab(f->txtlongueur[1], "30");
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    support::Cliquer(f->Command1);
    EXPECT_DOUBLE_EQ(Longueur[1], 30);
}

// A k0 whose Z0 would be below 0 is refused in words, with no " erreur75" of the conversion first;
// a k0 the conversion cannot follow (its argument beyond what 1 + 3k allows) but whose Z0 is not
// below 0 is refused in words naming its box too, never as the step's number, and the box takes back
// its value: no Z0, R0, X0 of another k0 stay.
TEST_F(SaisieValeursReseau, K0RefuseSansErreurDeConversion)
{
    TaperLigneSaine();
    struct Cas { const char* argument; const char* module; QStringList messages; };
    const Cas cas[] = {
        {nullptr, "-0,34", {QString::fromUtf8("module de k0 : donne une impédance homopolaire négative (-0,34)")}},
        {nullptr, "-1", {QString::fromUtf8("module de k0 : donne une impédance homopolaire négative (-1)")}},
        {"-30", "-0,34", {QString::fromUtf8("module de k0 : donne une impédance homopolaire négative (-0,34)")}},
        {"-30", "-0,3", {QString::fromUtf8("module de k0 : la conversion entre impédance homopolaire et k0 est impossible avec ces valeurs (-0,3)")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.module);
        frmreseauvaleurs* f = Montrer();
        support::CliquerOption(f->chkko[1]);
        if (c.argument) TaperPuisTab(f->txtkao[1], c.argument);
        support::BoitesMessagesVues();
        TaperPuisTab(f->txtkto[1], c.module);
        EXPECT_EQ(support::BoitesMessagesVues(), c.messages);
        EXPECT_EQ(f->txtkto[1]->text(), "0,669");
        support::Cliquer(f->Command2);
    }
}

// R0 and X0 typed equal to R and X give k0 = 0, whose argument no step computes: refused in words
// naming the box just left, never as the step's number; the box takes back its value and the other
// boxes keep what they showed.
TEST_F(SaisieValeursReseau, UnZ0EgalAZ1EstRefuseEnMots)
{
    TaperLigneSaine();
    frmreseauvaleurs* f = Montrer();
    TaperPuisTab(f->txtxo[1], "12");
    const QString avant = f->txtro[1]->text();
    const QStringList formes = Textes(f);
    support::BoitesMessagesVues();
    TaperPuisTab(f->txtro[1], "1,8");
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Résistance homopolaire : la conversion entre impédance homopolaire et k0 est "
                                            "impossible avec ces valeurs (1,8)")});
    EXPECT_EQ(f->txtro[1]->text(), avant);
    EXPECT_EQ(Textes(f), formes);
    support::Cliquer(f->Command2);
}

// A stored k0 whose Z0 would be below 0 (a record written before it was refused) opens as it is;
// "&OK" refuses it in the words its box uses, and stores nothing before it is mended.
TEST_F(SaisieValeursReseau, OkRefuseUnK0EnregistreQuiDonneZ0Negatif)
{
    ko[1] = -0.5;
    frmreseauvaleurs* f = Montrer();
    EXPECT_EQ(f->txtkto[1]->text(), "-0,500");
    // Left by the click on OK: Tab would go on to R, whose exit gives k0 again.
    support::Taper(f->txtlongueur[1], "30");
    support::BoitesMessagesVues();
    support::Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("module de k0 : donne une impédance homopolaire négative (-0,500)")});
    ASSERT_TRUE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Longueur[1], 12);
    EXPECT_DOUBLE_EQ(ko[1], -0.5);
    // R0 and X0 left give k0 again.
    TaperPuisTab(f->txtxo[1], "14");
    support::Cliquer(f->Command1);
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Longueur[1], 30);
    EXPECT_DOUBLE_EQ(ko[1], 0.639);
}

// A value refused at its exit (1e308 left by Return, Alt+O, Tab or a click into "Longueur", its
// message box closed by a click on its OK) leaves the dialog the active window and the box the
// focus, its text selected: the X0 typed
// next, left by Return, Tab (then a click on "&OK") or Alt+O, is converted as a first one is, and
// the line record holds the Z0 and k0 of that X0, as the same dialog filled with no refusal before
// stores them. On a two-ended line and on a leg of a three-ended one.
TEST_F(SaisieValeursReseau, ApresUnRefusLaValeurSuivanteEstConvertie)
{
    enum class Sortie { Retour, Tab, AltO, TabSeul, ClicLongueur };
    const auto sortir = [](frmreseauvaleurs* f, plateforme::ZoneNumerique* z, Sortie s) {
        switch (s) {
        case Sortie::Retour: support::Touche(z, Qt::Key_Return, Qt::NoModifier, QString()); break;
        case Sortie::TabSeul: support::Touche(z, Qt::Key_Tab, Qt::NoModifier, QString()); break;
        case Sortie::ClicLongueur: support::Cliquer(f->txtlongueur[f->ongletCourant]); break;
        case Sortie::Tab:
            support::Touche(z, Qt::Key_Tab, Qt::NoModifier, QString());
            if (EstChargee<frmreseauvaleurs>()) support::Cliquer(f->Command1);
            break;
        case Sortie::AltO:
            support::Touche(z, Qt::Key_O, Qt::AltModifier, QString());
            support::AttendreClicsDesRaccourcis();
            break;
        }
        QApplication::processEvents();
    };
    struct Liaison { const char* nom; int16_t type; int troncon; };
    const Liaison liaisons[] = {{"deux extremites", 0, 1}, {"trois extremites, deuxieme branche", 3, 2}};
    const auto interception = interceptionBoiteMessage;
    for (const Liaison& l : liaisons) {
        typeLigne = l.type;
        // A three-ended line's legs in the order AP < BP < CP, which alone is computed.
        Longueur = l.type == 3 ? TableTroncons{0, 5, 8, 12} : TableTroncons{0, 12, 8, 5};
        XL = {0, 4.8, 3.2, 2};
        RL = {0, 1.02, 0.7, 0.4};
        Ro = {0, 3, 2, 1};
        Xo = {0, 14, 10, 6};
        ordreExtremites = {0, 1, 2, 3};
        const auto depart = ligne::SauverTroncons();
        const int t = l.troncon;
        for (Sortie seconde : {Sortie::Retour, Sortie::Tab, Sortie::AltO}) {
            SCOPED_TRACE(std::string(l.nom) + ", seconde sortie " + std::to_string(int(seconde)));
            // X0 43 typed with no refusal before.
            ligne::RestaurerTroncons(depart);
            frmreseauvaleurs* f = Montrer();
            if (t != 1) support::Cliquer(f->onglets[t].titre);
            support::Taper(f->txtxo[t], "43");
            sortir(f, f->txtxo[t], seconde);
            ASSERT_FALSE(EstChargee<frmreseauvaleurs>());
            const auto attendu = ligne::SauverTroncons().tables;
            ASSERT_DOUBLE_EQ(Xo[t], 43);
            ASSERT_GT(zo[t], 43); // converted from R0 and X0
            const double zoAttendu = zo[t], koAttendu = ko[t];
            for (Sortie premiere : {Sortie::Retour, Sortie::AltO, Sortie::TabSeul, Sortie::ClicLongueur}) {
                SCOPED_TRACE("premiere sortie " + std::to_string(int(premiere)));
                ligne::RestaurerTroncons(depart);
                f = Montrer();
                if (t != 1) support::Cliquer(f->onglets[t].titre);
                plateforme::ZoneNumerique* z = f->txtxo[t];
                const QString avant = z->text();
                support::Taper(z, "1e308");
                support::BoitesMessagesVues();
                interceptionBoiteMessage = nullptr; // the real box, which takes the activation
                support::CliquerAuProchainModal("OK");
                sortir(f, z, premiere);
                interceptionBoiteMessage = interception;
                EXPECT_TRUE(support::ReponsesEpuisees());
                support::OublierReponses();
                const QStringList vues = support::BoitesMessagesVues();
                ASSERT_EQ(vues.size(), 1);
                EXPECT_TRUE(vues.front().startsWith(QString::fromUtf8("Réactance homopolaire")) &&
                            vues.front().endsWith("valeur hors limites (1e308)"))
                    << vues.front().toStdString();
                ASSERT_TRUE(EstChargee<frmreseauvaleurs>());
                EXPECT_TRUE(support::AttendreActivation(f)); // in front again once the box has gone
                EXPECT_EQ(QApplication::focusWidget(), z);
                EXPECT_EQ(z->text(), avant);
                EXPECT_EQ(z->selectedText(), avant);
                support::TaperALaSuite("43");
                EXPECT_EQ(z->text(), "43");
                sortir(f, z, seconde);
                ASSERT_FALSE(EstChargee<frmreseauvaleurs>());
                EXPECT_EQ(ligne::SauverTroncons().tables, attendu);
                EXPECT_DOUBLE_EQ(zo[t], zoAttendu);
                EXPECT_DOUBLE_EQ(ko[t], koAttendu);
            }
        }
    }
}

// The k0 form: module -0,2 left by Tab, then an argument of 30 that the conversion cannot follow
// (arcsin 1,25), left by Return: refused in words naming the box (no " erreur75"), the message box
// closed by a click; the argument takes
// back its value (-1,395), the focus and its selection, and the Z0, R0, X0 shown are those of that
// argument. A second Return stores the line that -0,2 typed alone stores: never an argument of 30
// with the Z0 of another one.
TEST_F(SaisieValeursReseau, UnK0QueLaConversionNeSuitPasEstRefuse)
{
    TaperLigneSaine();
    const auto depart = ligne::SauverTroncons();
    const auto interception = interceptionBoiteMessage;
    std::vector<decltype(depart.tables)> stockees;
    for (bool argument : {false, true}) {
        SCOPED_TRACE(argument ? "argument 30" : "module seul");
        ligne::RestaurerTroncons(depart);
        frmreseauvaleurs* f = Montrer();
        support::CliquerOption(f->chkko[1]);
        support::Taper(f->txtkto[1], "-0,2");
        support::Touche(f->txtkto[1], Qt::Key_Tab, Qt::NoModifier, QString());
        QApplication::processEvents();
        plateforme::ZoneNumerique* a = f->txtkao[1];
        if (argument) {
            const QString avant = a->text();
            const QStringList formes = Textes(f);
            support::Taper(a, "30");
            support::BoitesMessagesVues();
            interceptionBoiteMessage = nullptr; // the real box, closed by a click
            support::CliquerAuProchainModal("OK");
            support::Touche(a, Qt::Key_Return, Qt::NoModifier, QString());
            QApplication::processEvents();
            interceptionBoiteMessage = interception;
            EXPECT_TRUE(support::ReponsesEpuisees());
            support::OublierReponses();
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{QString::fromUtf8("argument de k0 : la conversion entre impédance homopolaire et k0 est "
                                                    "impossible avec ces valeurs (30)")});
            ASSERT_TRUE(EstChargee<frmreseauvaleurs>());
            EXPECT_EQ(a->text(), avant);
            EXPECT_EQ(Textes(f), formes);
            EXPECT_EQ(QApplication::focusWidget(), a);
            EXPECT_EQ(a->selectedText(), avant);
        }
        support::Touche(support::Focalise(), Qt::Key_Return, Qt::NoModifier, QString());
        QApplication::processEvents();
        ASSERT_FALSE(EstChargee<frmreseauvaleurs>());
        EXPECT_DOUBLE_EQ(ko[1], -0.2);
        stockees.push_back(ligne::SauverTroncons().tables);
    }
    EXPECT_DOUBLE_EQ(ako[1], -1.395);
    EXPECT_EQ(stockees[1], stockees[0]);
}

namespace {

// The dialog closed under the test support while it fills it in, as another action of the program
// would close it: the test fails in words naming the dialog and the step, at that step, never a crash
// in the boxes freed, never the values left unsaid.
struct FermetureSousLeSupport {
    const char* nom;
    std::function<void(frmreseauvaleurs*)> armer;
    const char* dit;
};
void PrintTo(const FermetureSousLeSupport& c, std::ostream* os) { *os << c.nom; }

// Closes the window when the control gets that event.
// Closes the window when the control gets that event, at once or queued after the events running.
class FermerSur : public QObject {
public:
    FermerSur(QWidget* controle, QEvent::Type type, bool differe = false) : QObject(controle), type(type), differe(differe)
    {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != type) return false;
        QWidget* fenetre = static_cast<QWidget*>(objet)->window();
        if (differe) QTimer::singleShot(0, fenetre, [fenetre] { fenetre->close(); });
        else fenetre->close();
        return false;
    }

private:
    QEvent::Type type;
    bool differe;
};

struct SaisieFermee : SaisieValeursReseau, ::testing::WithParamInterface<FermetureSousLeSupport> {};

} // namespace

TEST_P(SaisieFermee, EchoueEnDisantLaFenetreEtLEtape)
{
    frmreseauvaleurs* f = Montrer();
    GetParam().armer(f);
    EXPECT_NONFATAL_FAILURE(support::RemplirValeursLigne(f, {"50", "15", "60", "45", "180"}), GetParam().dit);
    // Its destruction waits for the end of the test: what the test does next meets no freed window.
    QApplication::processEvents();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Fermetures, SaisieFermee,
    ::testing::Values(
        // At the second key typed into R.
        FermetureSousLeSupport{"PendantUneSaisie",
                               [](frmreseauvaleurs* f) {
                                   QObject::connect(f->txtrl[1], &QLineEdit::textChanged, f, [f](const QString& t) {
                                       if (t == "1") f->close();
                                   });
                               },
                               "« Valeurs Réseau » fermée pendant la saisie de « 15 »"},
        // Queued once Tab has left R for X: closed when the next events run, before X is typed.
        FermetureSousLeSupport{"EntreDeuxZones",
                               [](frmreseauvaleurs* f) { new FermerSur(f->txtxl[1], QEvent::FocusIn, true); },
                               "« Valeurs Réseau » fermée pendant la saisie de « 60 »"},
        // At the exit of the last box: nothing more to type, the values would be lost unsaid.
        FermetureSousLeSupport{"ALaSortieDeLaDerniere",
                               [](frmreseauvaleurs* f) { new FermerSur(f->txtxo[1], QEvent::FocusOut); },
                               "« Valeurs Réseau » fermée pendant la sortie par Tab de « 180 »"}),
    [](const auto& info) { return std::string(info.param.nom); });
