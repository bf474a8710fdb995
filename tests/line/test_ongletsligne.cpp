// The tabs of the line dialogs ("Options Réseau...", "Valeurs Réseau...", the three-ended dialog): a
// click on one leaves the box being edited as Tab does. The box's exit runs first; a refusal keeps
// the page and gives the box back the focus; otherwise the new page comes to the front with the focus
// in its first control. The cancelling buttons cancel at the first click after a refusal, and Tab in
// "Valeurs Réseau..." goes from box to box as the engineer types.
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "line/frmtroisbouts.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "etude/etat.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

using namespace plateforme;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(" | ").toStdString() << '}'; }

namespace {

// The action run with the platform's real message box, closed by a click on its OK once it comes;
// the texts of the boxes shown.
QStringList AvecLaVraieBoite(const std::function<void()>& action)
{
    const auto interception = interceptionBoiteMessage;
    support::BoitesMessagesVues();
    interceptionBoiteMessage = nullptr;
    support::CliquerAuProchainModal("OK");
    action();
    QApplication::processEvents();
    interceptionBoiteMessage = interception;
    support::OublierReponses(); // no box came: the answer is not for the next one
    return support::BoitesMessagesVues();
}

struct OngletsDesDialoguesDeLigne : ::testing::Test {
    void SetUp() override
    {
        nomPoste = "CHALON";
        nomDepart = "DIGOIN";
        nomPiquage.clear();
        typeLigne = 0;
        ligneLongue = 0;
        typeLiaison = 0;
        support::ReseauDesDialogues();
        X1PB = 16;
        support::LigneDesDialogues();
        ordreExtremites = {0, 1, 2, 3};
        positionProtection = 0;
        iccDisponibles = -1;
        for (double* i : {&ICCACM, &ICCBCM, &ICCABM, &ICCCBM, &ICCACT, &ICCBCT, &ICCABT, &ICCCBT, &IPCACM, &IPCBCM,
                          &IPCBAM, &IPCCAM, &IPCCBM, &IPCABM, &IPCACT, &IPCBCT, &IPCBAT, &IPCCAT, &IPCCBT, &IPCABT})
            *i = 1000;
    }
};

// GEX / HAUTEV / IZERNO: a line with three ends, each leg its page in "Valeurs Réseau...".
void LigneATroisExtremites()
{
    nomPoste = "GEX";
    nomDepart = "HAUTEV";
    nomPiquage = "IZERNO";
    typeLigne = 3;
    Longueur = {0, 2, 5, 8};
    RL = {0, 0.5, 1, 1.5};
    XL = {0, 2, 4, 6};
    ZL = {0, 2.062, 4.123, 6.185};
    PHI = {0, vb::DegresEnRadians(75.96), vb::DegresEnRadians(75.96), vb::DegresEnRadians(75.96)};
    Ro = {0, 1.5, 3, 4.5};
    Xo = {0, 6, 12, 18};
}

template <class F> F* Montrer()
{
    F* f = Charger<F>();
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f)); // a window manager gives it the keyboard
    return f;
}

frmReseauOptions* OptionsSurLaPage(int page)
{
    auto* f = Montrer<frmReseauOptions>();
    support::Cliquer(f->onglets[page].titre);
    return f;
}

frmtroisbouts* TroisBoutsSurLaPage(int page)
{
    nomPiquage = "VIENNE";
    auto* f = Montrer<frmtroisbouts>();
    support::Cliquer(f->onglets[page].titre);
    return f;
}

std::vector<double> CourantsTroisBouts()
{
    return {ICCACM, ICCBCM, ICCABM, ICCCBM, ICCACT, ICCBCT, ICCABT, ICCCBT, IPCACM, IPCBCM,
            IPCBAM, IPCCAM, IPCCBM, IPCABM, IPCACT, IPCBCT, IPCBAT, IPCCAT, IPCCBT, IPCABT};
}

// A dialog of the table below: its window (null once it is deleted) and what the cases reach in it.
struct Dialogue {
    QPointer<Feuille> f;
    std::function<ZoneNumerique*()> zone;   // the box typed into
    QWidget* onglet;                        // the tab then clicked
    std::function<ZoneNumerique*()> cible;  // the first box of that tab's page
    std::function<int()> page;              // the page in front
    QPushButton* ok;
};

Dialogue OptionsXAV()
{
    auto* f = OptionsSurLaPage(2);
    return {f, [f] { return f->txtxav; }, f->onglets[3].titre, [f] { return f->txtittri; },
            [f] { return int(f->ongletCourant); }, f->Command1};
}

Dialogue OptionsX1PB()
{
    auto* f = OptionsSurLaPage(2);
    return {f, [f] { return f->txtx1pb; }, f->onglets[3].titre, [f] { return f->txtittri; },
            [f] { return int(f->ongletCourant); }, f->Command1};
}

Dialogue OptionsXAM()
{
    auto* f = OptionsSurLaPage(2);
    return {f, [f] { return f->txtxam; }, f->onglets[3].image, [f] { return f->txtittri; },
            [f] { return int(f->ongletCourant); }, f->Command1};
}

Dialogue TroisBoutsIcc()
{
    auto* f = TroisBoutsSurLaPage(2);
    return {f, [f] { return f->txticcabm; }, f->onglets[3].titre, [f] { return f->txtipcacm; },
            [f] { return int(f->ongletCourant); }, f->Command1};
}

Dialogue ValeursLongueurMemeOnglet()
{
    auto* f = Montrer<frmreseauvaleurs>();
    return {f, [f] { return f->txtlongueur[1]; }, f->onglets[1].titre, [f] { return f->txtlongueur[1]; },
            [f] { return int(f->ongletCourant); }, f->Command1};
}

Dialogue ValeursTroisTroncons(std::function<ZoneNumerique*(frmreseauvaleurs*)> zone)
{
    LigneATroisExtremites();
    auto* f = Montrer<frmreseauvaleurs>();
    return {f, [f, zone] { return zone(f); }, f->onglets[2].titre, [f] { return f->txtlongueur[2]; },
            [f] { return int(f->ongletCourant); }, f->Command1};
}

} // namespace

// A value typed, then a click on another page's tab, then more typed: the value is the box's, taken
// at the click, and what is typed next goes into the first box of the page now in front. The line
// record is the one stored when that box is clicked before typing: "50" in XAV never becomes 509, a
// X1PB of 17 never 17800, an Icc of 800 never 8005.
TEST_F(OngletsDesDialoguesDeLigne, UnClicDOngletQuitteLaCaseEtLaSuiteVaDansLaNouvellePage)
{
    struct Cas {
        const char* nom;
        std::function<Dialogue()> ouvrir;
        const char* texte;
        const char* suite;
        std::function<std::vector<double>()> enregistre;
        double attendu; // the box's value stored
    };
    const Cas cas[] = {
        {"XAV", OptionsXAV, "50", "9", [] { return std::vector<double>{XAV, X1PB, Ittri, Itmono, Itmax}; }, 50},
        {"X1PB", OptionsX1PB, "17", "800", [] { return std::vector<double>{X1PB, XAV, Ittri, Itmono, Itmax}; }, 17},
        {"Icc mono A - B", TroisBoutsIcc, "800", "5",
         [] {
             std::vector<double> v = CourantsTroisBouts();
             v.insert(v.begin(), ICCABM);
             return v;
         },
         800},
        {"longueur GEX - Piquage",
         [] { return ValeursTroisTroncons([](frmreseauvaleurs* f) { return f->txtlongueur[1]; }); }, "3", "7",
         // OK orders the legs by length: the 3 km leg first.
         [] { return std::vector<double>{Longueur[1], Longueur[2], Longueur[3]}; }, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::vector<double>> enregistres;
        for (bool cibleCliquee : {true, false}) {
            SCOPED_TRACE(cibleCliquee ? "la case de la nouvelle page cliquee" : "tape a la suite");
            SetUp();
            const Dialogue d = c.ouvrir();
            const int avant = d.page();
            support::Taper(d.zone(), QString::fromUtf8(c.texte));
            EXPECT_EQ(AvecLaVraieBoite([&] { support::Cliquer(d.onglet); }), QStringList{});
            EXPECT_NE(d.page(), avant);
            EXPECT_EQ(support::Focalise(), d.cible());
            if (cibleCliquee) support::Taper(d.cible(), QString::fromUtf8(c.suite));
            else support::TaperALaSuite(QString::fromUtf8(c.suite));
            EXPECT_EQ(d.cible()->text(), QString::fromUtf8(c.suite));
            support::Cliquer(d.ok);
            EXPECT_TRUE(!d.f || !d.f->isVisible());
            enregistres.push_back(c.enregistre());
        }
        EXPECT_DOUBLE_EQ(enregistres[1][0], c.attendu);
        EXPECT_EQ(enregistres[1], enregistres[0]);
    }
}

// A value its box refuses, met by a click on a tab: the refusal is said (the real box, closed by a
// click), the page stays in front, the box keeps the focus with its text selected, and the
// correction typed at once goes into it. On the tab of the page in front too ("-535", "043" in the
// length); on a leg's tab of a three-ended line, whose page would be disabled.
TEST_F(OngletsDesDialoguesDeLigne, UnRefusAuClicDOngletGardeLaPageEtLaCase)
{
    struct Cas {
        const char* nom;
        std::function<Dialogue()> ouvrir;
        const char* texte;
        const char* correction;
        const char* message; // the whole text, when given
    };
    const Cas cas[] = {
        {"XAM 0", OptionsXAM, "0", "15", nullptr},
        {"XAV -50", OptionsXAV, "-50", "1200", nullptr},
        {"Icc mono A - B -1", TroisBoutsIcc, "-1", "700", nullptr},
        {"longueur -5, son propre onglet", ValeursLongueurMemeOnglet, "-5", "35", nullptr},
        {"longueur 0, son propre onglet", ValeursLongueurMemeOnglet, "0", "43", nullptr},
        {"X0 GEX - Piquage -18",
         [] { return ValeursTroisTroncons([](frmreseauvaleurs* f) { return f->txtxo[1]; }); }, "-18", "18",
         "Réactance homopolaire (GEX - Piquage) : valeur négative (-18)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();
        const Dialogue d = c.ouvrir();
        const int avant = d.page();
        ZoneNumerique* z = d.zone();
        const QString accepte = z->text();
        support::Taper(z, QString::fromUtf8(c.texte));
        const QStringList vues = AvecLaVraieBoite([&] { support::Cliquer(d.onglet); });
        ASSERT_EQ(vues.size(), 1);
        if (c.message) EXPECT_EQ(vues[0], QString::fromUtf8(c.message));
        else EXPECT_TRUE(vues[0].startsWith(ligne::NomDomaine(z) + " : ")) << vues[0].toStdString();
        EXPECT_TRUE(support::AttendreActivation(d.f)); // in front again once the box has gone
        EXPECT_EQ(d.page(), avant);
        EXPECT_EQ(support::Focalise(), z);
        EXPECT_EQ(z->text(), accepte);
        EXPECT_EQ(z->selectedText(), z->text());
        support::TaperALaSuite(QString::fromUtf8(c.correction));
        EXPECT_EQ(z->text(), QString::fromUtf8(c.correction));
        // Now taken, at the next click on the same tab.
        EXPECT_EQ(AvecLaVraieBoite([&] { support::Cliquer(d.onglet); }), QStringList{});
        EXPECT_TRUE(d.f->Decharger());
        QApplication::processEvents();
    }
}

// A stored value refused at "&OK" on the page of a leg behind ("Valeurs Réseau..." of a three-ended
// line): that leg's page comes to the front with the box the focus, to be mended there.
TEST_F(OngletsDesDialoguesDeLigne, UnRefusAuOKMontreLaPageDeLaCase)
{
    LigneATroisExtremites();
    Xo[3] = -5;
    auto* f = Montrer<frmreseauvaleurs>();
    ASSERT_EQ(f->ongletCourant, 1);
    const QStringList vues = AvecLaVraieBoite([&] { support::Cliquer(f->Command1); });
    EXPECT_EQ(vues, QStringList{QString::fromUtf8("Réactance homopolaire (IZERNO - Piquage) : valeur négative (-5,000)")});
    EXPECT_TRUE(support::AttendreActivation(f));
    ASSERT_TRUE(EstChargee<frmreseauvaleurs>());
    EXPECT_EQ(f->ongletCourant, 3);
    EXPECT_EQ(support::Focalise(), f->txtxo[3]);
    EXPECT_EQ(support::FocusHorsDeLaPage(f, f->fraoptions[3]), QString());
    support::TaperALaSuite("18");
    support::Cliquer(f->Command1);
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Xo[3], 18);
}

// A value refused when a click on the dialog's cancelling button leaves its box ("&Annuler" of
// "Valeurs Réseau...", "annuller" of the three-ended dialog): the refusal is said, and the same click
// cancels, nothing stored.
TEST_F(OngletsDesDialoguesDeLigne, AnnulerApresUnRefusAnnuleDUnSeulClic)
{
    struct Cas {
        const char* nom;
        std::function<Dialogue()> ouvrir;
        std::function<QPushButton*(Feuille*)> annuler;
        std::function<std::vector<double>()> enregistre;
    };
    const Cas cas[] = {
        {"Valeurs Réseau", ValeursLongueurMemeOnglet,
         [](Feuille* f) { return static_cast<frmreseauvaleurs*>(f)->Command2; },
         [] { return std::vector<double>{Longueur[1], RL[1], XL[1]}; }},
        {"trois extrémités", TroisBoutsIcc, [](Feuille* f) { return static_cast<frmtroisbouts*>(f)->Command2; },
         CourantsTroisBouts},
        {"Options Réseau", OptionsXAV, [](Feuille* f) { return static_cast<frmReseauOptions*>(f)->Command2; },
         [] { return std::vector<double>{XAV, XAM, Ittri}; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();
        const std::vector<double> avant = c.enregistre();
        codeErreur = 0;
        donneesModifiees = 0;
        const Dialogue d = c.ouvrir();
        support::Taper(d.zone(), "-5");
        EXPECT_EQ(AvecLaVraieBoite([&] { support::Cliquer(c.annuler(d.f)); }).size(), 1);
        EXPECT_TRUE(!d.f || !d.f->isVisible());
        EXPECT_EQ(codeErreur, -1);
        EXPECT_EQ(donneesModifiees, 0);
        EXPECT_EQ(c.enregistre(), avant);
        QApplication::processEvents();
    }
}

// Tab in "Valeurs Réseau..." goes as the engineer types: the length, then the boxes of the direct
// impedance's form, then those of the zero-sequence form; the options that choose a form come after
// the boxes, then "&OK". 62, Tab, 3,7, Tab, 24,8 is R 3,7 and X 24,8.
TEST_F(OngletsDesDialoguesDeLigne, TabSuitLaFeuilleDeLIngenieur)
{
    auto* f = Montrer<frmreseauvaleurs>();
    support::Taper(f->txtlongueur[1], "62");
    for (const char* texte : {"3,7", "24,8"}) {
        support::Touche(support::Focalise(), Qt::Key_Tab, Qt::NoModifier, QString());
        support::TaperALaSuite(texte);
    }
    support::Touche(support::Focalise(), Qt::Key_Tab, Qt::NoModifier, QString());
    EXPECT_EQ(f->txtlongueur[1]->text(), "62");
    EXPECT_EQ(f->txtrl[1]->text(), "3,7");
    EXPECT_EQ(f->txtxl[1]->text(), "24,8");
    EXPECT_EQ(support::Focalise(), f->txtro[1]);
    support::Touche(support::Focalise(), Qt::Key_Tab, Qt::NoModifier, QString());
    EXPECT_EQ(support::Focalise(), f->txtxo[1]);
    // From the last box: only options, then OK.
    std::vector<QWidget*> suite;
    for (int k = 0; k < 12 && support::Focalise() != f->Command1; ++k) {
        support::Touche(support::Focalise(), Qt::Key_Tab, Qt::NoModifier, QString());
        suite.push_back(support::Focalise());
    }
    ASSERT_FALSE(suite.empty());
    EXPECT_EQ(suite.back(), f->Command1);
    suite.pop_back();
    EXPECT_FALSE(suite.empty());
    for (QWidget* w : suite) EXPECT_NE(qobject_cast<QRadioButton*>(w), nullptr) << w->metaObject()->className();
    // The form chosen by an option: its boxes follow the length all the same.
    support::CliquerOption(f->chkpol[1]);
    support::Taper(f->txtlongueur[1], "62");
    support::Touche(support::Focalise(), Qt::Key_Tab, Qt::NoModifier, QString());
    EXPECT_EQ(support::Focalise(), f->txtzl[1]);
    support::Touche(support::Focalise(), Qt::Key_Tab, Qt::NoModifier, QString());
    EXPECT_EQ(support::Focalise(), f->txtphi[1]);
    f->Command2_Click();
}

namespace {

// Where a click brings a page to the front: on a tab or on its title.
struct Clic {
    QWidget* cible;
    QWidget* onglet; // the tab, which keeps the focus when its page has no control
    QWidget* page;
};

// A window with pages as the sweep goes through it: its tabs and the page in front.
struct FenetreAPages {
    const char* nom;
    std::function<void()> preparer;
    std::function<Feuille*()> ouvrir;
    std::function<std::vector<Clic>(Feuille*)> onglets;
    std::function<QWidget*(Feuille*)> pageDevant;
};

template <class F, class Pages> std::vector<Clic> OngletsDe(F* f, const Pages& pages, int premier, int dernier)
{
    std::vector<Clic> v;
    for (int i = premier; i <= dernier; ++i)
        if (f->onglets[i].image->isVisible()) {
            v.push_back({f->onglets[i].titre, f->onglets[i].image, pages[i]});
            v.push_back({f->onglets[i].image, f->onglets[i].image, pages[i]});
        }
    return v;
}

} // namespace

// Every line dialog with pages, one window each.
static std::vector<FenetreAPages> FenetresAPages()
{
    auto options = [](Feuille* f) {
        auto* o = static_cast<frmReseauOptions*>(f);
        return OngletsDe(o, o->fraOpt, 0, 3);
    };
    auto valeurs = [](Feuille* f) {
        auto* v = static_cast<frmreseauvaleurs*>(f);
        return OngletsDe(v, v->fraoptions, 1, v->nbTroncons);
    };
    auto troisBouts = [](Feuille* f) {
        auto* t = static_cast<frmtroisbouts*>(f);
        return OngletsDe(t, t->Fraoption, 1, 3);
    };
    return {
        {"Options Réseau", [] {}, [] { return static_cast<Feuille*>(Montrer<frmReseauOptions>()); }, options,
         [](Feuille* f) -> QWidget* { auto* o = static_cast<frmReseauOptions*>(f); return o->fraOpt[o->ongletCourant]; }},
        {"Options Réseau, trois extrémités", [] { nomPiquage = "VIENNE"; typeLigne = 3; },
         [] { return static_cast<Feuille*>(Montrer<frmReseauOptions>()); }, options,
         [](Feuille* f) -> QWidget* { auto* o = static_cast<frmReseauOptions*>(f); return o->fraOpt[o->ongletCourant]; }},
        {"Valeurs Réseau, simple terne", [] {}, [] { return static_cast<Feuille*>(Montrer<frmreseauvaleurs>()); },
         valeurs,
         [](Feuille* f) -> QWidget* { auto* v = static_cast<frmreseauvaleurs*>(f); return v->fraoptions[v->ongletCourant]; }},
        {"Valeurs Réseau, double terne sur une partie",
         [] {
             typeLigne = 2;
             Longueur = {0, 12, 4, 0};
             RL = {0, 1.02, 0.4, 0};
             XL = {0, 4.8, 1.6, 0};
             Ro = {0, 3, 1, 0};
             Xo = {0, 14, 5, 0};
         },
         [] { return static_cast<Feuille*>(Montrer<frmreseauvaleurs>()); }, valeurs,
         [](Feuille* f) -> QWidget* { auto* v = static_cast<frmreseauvaleurs*>(f); return v->fraoptions[v->ongletCourant]; }},
        {"Valeurs Réseau, trois extrémités", LigneATroisExtremites,
         [] { return static_cast<Feuille*>(Montrer<frmreseauvaleurs>()); }, valeurs,
         [](Feuille* f) -> QWidget* { auto* v = static_cast<frmreseauvaleurs*>(f); return v->fraoptions[v->ongletCourant]; }},
        {"Ligne à trois extrémités", [] { nomPiquage = "VIENNE"; },
         [] { return static_cast<Feuille*>(Montrer<frmtroisbouts>()); }, troisBouts,
         [](Feuille* f) -> QWidget* { auto* t = static_cast<frmtroisbouts*>(f); return t->Fraoption[t->ongletCourant]; }},
    };
}

struct PagesDesDialoguesDeLigne : OngletsDesDialoguesDeLigne, ::testing::WithParamInterface<int> {};

// After each page change by a click or a double click on a tab or on its title, and after each
// refusal (at Tab, at a click on another tab), what the user types goes into the page in front: the
// focus is on a control shown, enabled and not covered, of that page, the same after a double click
// as after a click.
TEST_P(PagesDesDialoguesDeLigne, LeFocusEstToujoursSurLaPageDevant)
{
    const std::vector<FenetreAPages> fenetres = FenetresAPages();
    ASSERT_LT(size_t(GetParam()), fenetres.size());
    {
        const FenetreAPages& w = fenetres[size_t(GetParam())];
        SCOPED_TRACE(w.nom);
        w.preparer();
        Feuille* f = w.ouvrir();
        const auto onglets = w.onglets(f);
        ASSERT_GE(onglets.size(), 2u);
        for (size_t i = 0; i < onglets.size(); ++i) {
            SCOPED_TRACE(i);
            // A double click brings the page to the front as a click does, the focus where a click
            // puts it.
            support::DoubleCliquer(onglets[i].cible);
            ASSERT_EQ(w.pageDevant(f), onglets[i].page);
            QWidget* apresDoubleClic = support::Focalise();
            support::Cliquer(onglets[i].cible);
            EXPECT_EQ(support::Focalise(), apresDoubleClic);
            QWidget* page = w.pageDevant(f);
            ASSERT_EQ(page, onglets[i].page);
            EXPECT_EQ(support::FocusHorsDeLaPage(f, page, onglets[i].onglet), QString());
            // Each box of the page refuses what no line can have, at Tab, then at a click on the
            // next tab: the page stays, the box has the focus.
            for (ZoneNumerique* z : page->findChildren<ZoneNumerique*>()) {
                if (!z->isVisible() || !z->isEnabled()) continue;
                SCOPED_TRACE(ligne::NomDomaine(z).toStdString());
                support::Taper(z, "1e308");
                EXPECT_EQ(AvecLaVraieBoite([&] { support::Touche(z, Qt::Key_Tab, Qt::NoModifier, QString()); }).size(), 1);
                EXPECT_TRUE(support::AttendreActivation(f));
                EXPECT_EQ(support::Focalise(), z);
                EXPECT_EQ(support::FocusHorsDeLaPage(f, w.pageDevant(f)), QString());
                support::Taper(z, "1e308");
                QWidget* suivant = onglets[(i + 2) % onglets.size()].cible;
                EXPECT_EQ(AvecLaVraieBoite([&] { support::Cliquer(suivant); }).size(), 1);
                EXPECT_TRUE(support::AttendreActivation(f));
                EXPECT_EQ(w.pageDevant(f), page);
                EXPECT_EQ(support::Focalise(), z);
                EXPECT_EQ(support::FocusHorsDeLaPage(f, w.pageDevant(f)), QString());
            }
        }
        EXPECT_TRUE(f->Decharger());
        QApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Fenetres, PagesDesDialoguesDeLigne, ::testing::Range(0, int(FenetresAPages().size())));
