// Every numeric box of every dialog, fed texts that are no number (or numbers at the edge of what a
// Double holds), each confirmed by Tab, by Enter and by the dialog's OK: the program goes on, a text
// that is no number is pointed out at OK, and nothing infinite or NaN reaches bd1.db. The boxes are
// found by their type, so a box added to a dialog is swept with the others.
#include "data/base.h"
#include "data/etat.h"
#include "data/sauvegarde.h"
#include "data/tableligne.h"
#include "line/etat.h"
#include "line/frmreportcharge.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "line/frmtroisbouts.h"
#include "line/controles.h"
#include "plateforme/cliquable.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/onglets.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/zonetransit.h"
#include "plateforme/imprimante.h"
#include "print/frmprint.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/frmsa511.h"
#include "relays/epac/frmepac.h"
#include "relays/pd3a/frmpd3a.h"
#include "relays/pds/frmpds.h"
#include "relays/pxlc/frmpxlc.h"
#include "relays/pxlp/frmpxlp.h"
#include "relays/rel100/frmrel100.h"
#include "relays/pxln/frmpxln.h"
#include "relays/razoa/frmrazoa.h"
#include "relays/rez1/frmrez1.h"
#include "relays/s321/frms321.h"
#include "relays/rxap/frmrxap.h"
#include "shell/etat.h"
#include "shell/frmnumero.h"
#include "data/outils.h"
#include "support/support.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPointer>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <tuple>
#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using plateforme::Feuille;
using plateforme::ZoneNumerique;

namespace {

enum class Confirmation { Tab, Entree, OK };

const char* NomConfirmation(Confirmation c)
{
    switch (c) {
    case Confirmation::Tab: return "Tab";
    case Confirmation::Entree: return "Entree";
    case Confirmation::OK: return "OK";
    }
    return "";
}

void PrintTo(Confirmation c, std::ostream* os) { *os << NomConfirmation(c); }

struct Texte {
    QString texte;
    bool nombre; // a finite number once read (or the empty box, read as 0)
    bool hors = false; // a number whose derived values in the study below would not be finite
};

std::vector<Texte> TextesHostiles()
{
    return {{"", true},
            {"-", false},
            {",", true},
            {"1e309", false},
            {"1,5,5", false},
            {"NaN", false},
            {"inf", false},
            {"-inf", false},
            {"9999999999999", true},
            {"1e308", true, true},
            {"99999999999", true},
            {"-0", true},
            {"abc", false},
            {QString::fromUtf8("\uff11\uff12"), false},
            {QString(10000, '7'), false}};
}

struct Dialogue {
    const char* nom;
    std::function<void()> preparer;       // the study the dialog opens on
    std::function<void()> afficher;       // shows it modally, as its caller does
    std::function<QAbstractButton*(QWidget*)> boutonOK;
    // The dialog says so at OK when a box holds no number. The relay settings forms skip such a box
    // and keep its value, as their own Parts have it.
    bool signaleAuOK = true;
    // A number whose derived values would not be finite is refused, in words, however it is
    // confirmed; the box does not keep it.
    bool refuseHorsLimites = false;
};

void PrintTo(const Dialogue& d, std::ostream* os) { *os << d.nom; }

// A two-ended 225 kV study with a 7SA511, stored in bd1.db so that it can be saved again.
void PreparerEtude()
{
    nomPoste = "LYON";
    nomDepart = "GRENOBLE";
    nomPiquage.clear();
    nomProtection = "7 SA 511";
    typeProtection = 1;
    typeProtectionChoisi = 1;
    typeLigne = 0;
    typeLiaison = 0;
    tensionPrimaire = 225;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    courantCourtCircuit = 31.5;
    Longueur = {0, 50, 0, 0};
    XL = {0, 20, 0, 0};
    RL = {0, 4.25, 0, 0};
    ZL = {0, 20.45, 0, 0};
    PHI = {0, vb::DegresEnRadians(78), 0, 0};
    Ro = {0, 12, 0, 0};
    Xo = {0, 60, 0, 0};
    Ittri = 800;
    Itmono = 800;
    Itmax = 1000;
    itclient = 100;
    CRt = 1.2;
    CRm = 1.5;
    XAM = 60;
    XAV = 60;
    X1PB = 16;
    UnA = 400;
    XLA = 20;
    rapportTT = 2250;
    rapportTC = 1000;
    rapportImpedance = 2.25;
    phiLigne = vb::DegresEnRadians(78);
    xLigne = 20;
    rLigne = 4.25;
    zLigne = 20.45;
    Xprim1 = 16;
    Xprim2 = 30;
    Xprim3 = 50;
    xTransfoAval = 100;
    xTransfoAmont = 100;
    tensionSimpleMin = 120;
    tensionSimpleMax = 141;
    transitCourant = 1000;
    modeReport = 0;
    for (int j = 1; j <= 6; ++j) DefinirComplexePolaire(pointsTransit[j], 100, j * vb::PI / 3);
    reglages7SA511 = {};
    OuvrirBase();
    AjouterLigne();
    idNumero = 1;
    ASSERT_TRUE(SauverDonnees());
}

std::vector<Dialogue> Dialogues()
{
    using plateforme::AfficherModal;
    return {
        {"ValeursReseau", [] {}, [] { AfficherModal<frmreseauvaleurs>(); },
         [](QWidget* f) { return static_cast<frmreseauvaleurs*>(f)->Command1; }, true, true},
        {"ValeursReseauTroisBouts",
         [] {
             typeLigne = 3;
             nomPiquage = "VIENNE";
             Longueur = {0, 20, 30, 40};
         },
         [] { AfficherModal<frmreseauvaleurs>(); },
         [](QWidget* f) { return static_cast<frmreseauvaleurs*>(f)->Command1; }, true, true},
        {"OptionsReseau", [] {}, [] { AfficherModal<frmReseauOptions>(); },
         [](QWidget* f) { return static_cast<frmReseauOptions*>(f)->Command1; }, true, true},
        {"ReportCharge", [] { preparerReport = -1; }, [] { AfficherModal<frmReportCharge>(); },
         [](QWidget* f) { return static_cast<frmReportCharge*>(f)->Command2; }, true, true},
        {"TroisBouts",
         [] {
             typeLigne = 3;
             nomPiquage = "VIENNE";
             iccDisponibles = -1;
         },
         [] { AfficherModal<frmtroisbouts>(); },
         [](QWidget* f) { return static_cast<frmtroisbouts*>(f)->Command1; }},
        {"Impression", [] {}, [] { AfficherModal<frmPrint>(); },
         [](QWidget* f) { return static_cast<frmPrint*>(f)->cmd[0]; }},
        {"NumeroProtection", [] {}, [] { AfficherModal<frmnumero>(); },
         [](QWidget* f) { return static_cast<frmnumero*>(f)->Command1; }},
        {"Reglages7SA511", [] { reglerTout = -1; }, [] { AfficherModal<frmsa511>(); },
         [](QWidget* f) { return static_cast<frmsa511*>(f)->Command1; }, false},
        {"ReglagesEPAC",
         [] {
             reglerTout = -1;
             typeProtection = 2;
         },
         [] { AfficherModal<frmEpac>(); }, [](QWidget* f) { return static_cast<frmEpac*>(f)->Command1; }, false},
        {"ReglagesPD3A",
         [] {
             reglerTout = -1;
             typeProtection = 3;
         },
         [] { AfficherModal<frmPD3A>(); }, [](QWidget* f) { return static_cast<frmPD3A*>(f)->Command1; }, false},
        {"ReglagesPDS",
         [] {
             reglerTout = -1;
             typeProtection = 4;
         },
         [] { AfficherModal<frmPDS>(); }, [](QWidget* f) { return static_cast<frmPDS*>(f)->Command1; }, false},
        {"ReglagesPXLC",
         [] {
             reglerTout = -1;
             typeProtection = 5;
         },
         [] { AfficherModal<frmPXLC>(); }, [](QWidget* f) { return static_cast<frmPXLC*>(f)->Command1; }, false},
        {"ReglagesPXLP",
         [] {
             reglerTout = -1;
             typeProtection = 6;
         },
         [] { AfficherModal<frmPXLP>(); }, [](QWidget* f) { return static_cast<frmPXLP*>(f)->Command1; }, false},
        {"ReglagesREL100",
         [] {
             reglerTout = -1;
             typeProtection = 9;
         },
         [] { AfficherModal<frmREL100>(); }, [](QWidget* f) { return static_cast<frmREL100*>(f)->Command1; }, false},
        {"ReglagesPXLN",
         [] {
             reglerTout = -1;
             typeProtection = 7;
         },
         [] { AfficherModal<frmPXLN>(); }, [](QWidget* f) { return static_cast<frmPXLN*>(f)->Command1; }, false},
        {"ReglagesRAZOA",
         [] {
             reglerTout = -1;
             typeProtection = 8;
         },
         [] { AfficherModal<frmRAZOA>(); }, [](QWidget* f) { return static_cast<frmRAZOA*>(f)->Command1; }, false},
        {"ReglagesREZ1",
         [] {
             reglerTout = -1;
             typeProtection = 10;
         },
         [] { AfficherModal<frmREZ1>(); }, [](QWidget* f) { return static_cast<frmREZ1*>(f)->Command1; }, false},
        {"ReglagesS321",
         [] {
             reglerTout = -1;
             typeProtection = 12;
         },
         [] { AfficherModal<frmS321>(); }, [](QWidget* f) { return static_cast<frmS321*>(f)->Command1; }, false},
        {"ReglagesRXAP",
         [] {
             reglerTout = -1;
             typeProtection = 11;
         },
         [] { AfficherModal<frmRXAP>(); }, [](QWidget* f) { return static_cast<frmRXAP*>(f)->Command1; }, false},
    };
}

// Any other window that comes up on the way (a question, a message) is answered as a user
// would, so that nothing waits for ever.
int autresFenetres = 0;

void RepondreAuxAutres(QPointer<QWidget>& sousTest)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!sousTest || !modal || modal == sousTest || !modal->isVisible()) return;
    const QStringList preferes = {"Continuer", "OK", "Non", "Annuler", "Annuller"};
    const auto boutons = modal->findChildren<QAbstractButton*>();
    for (const QString& legende : preferes)
        for (QAbstractButton* b : boutons)
            if (b->isVisible() && b->isEnabled() && b->text().remove('&') == legende) {
                ++autresFenetres;
                b->click();
                return;
            }
    for (QAbstractButton* b : boutons)
        if (b->isVisible() && b->isEnabled() && qobject_cast<QPushButton*>(b)) {
            ++autresFenetres;
            b->click();
            return;
        }
}

// Shown, enabled and not covered by another page.
bool Accessible(ZoneNumerique* z)
{
    if (!z->isVisible() || !z->isEnabled()) return false;
    QWidget* f = z->window();
    QWidget* dessus = f->childAt(z->mapTo(f, z->rect().center()));
    return dessus == z || z->isAncestorOf(dessus);
}

enum class Portee { Atteinte, HorsDePortee, Fermee };

// Brings a box within reach the way a user does: clicking the tabs, the option buttons and the
// labels that select them, until the box shows and takes input. `chemin` is the control that
// reached the box last time (tried first, -1 for none), kept for the next case.
Portee Atteindre(QWidget* f, ZoneNumerique* z, int& chemin)
{
    if (Accessible(z)) return Portee::Atteinte;
    std::vector<QWidget*> cliquables;
    for (auto* b : f->findChildren<plateforme::BandeOnglets*>())
        for (QLabel* o : b->Onglet) cliquables.push_back(o);
    for (auto* e : f->findChildren<plateforme::EtiquetteCliquable*>()) cliquables.push_back(e);
    for (auto* r : f->findChildren<QRadioButton*>()) cliquables.push_back(r);
    std::vector<int> ordre;
    if (chemin >= 0 && chemin < int(cliquables.size())) ordre.push_back(chemin);
    for (int i = 0; i < int(cliquables.size()); ++i)
        if (i != chemin) ordre.push_back(i);
    for (int i : ordre) {
        QWidget* c = cliquables[size_t(i)];
        if (!c->isVisible() || !c->isEnabled()) continue;
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QApplication::processEvents();
        if (!f->isVisible()) return Portee::Fermee;
        if (Accessible(z)) {
            chemin = i;
            return Portee::Atteinte;
        }
    }
    return Portee::HorsDePortee;
}

// Typed as the user types: in the dialog made the active window, the box given the focus as a click
// gives it. Given to a window not active yet, the focus is only noted: no focus event comes, and
// neither the box's entry nor its exit (Tab) runs.
void Saisir(ZoneNumerique* z, const QString& texte)
{
    support::Focaliser(z);
    EXPECT_EQ(QApplication::activeWindow(), z->window());
    EXPECT_EQ(QApplication::focusWidget(), z);
    QTest::keyClick(z, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(z, Qt::Key_Delete);
    bool ascii = texte.size() < 100;
    for (QChar c : texte) ascii = ascii && c.unicode() < 128;
    if (ascii) {
        QTest::keyClicks(z, texte);
    } else {
        QApplication::clipboard()->setText(texte);
        QTest::keyClick(z, Qt::Key_V, Qt::ControlModifier);
    }
}

void Confirmer(QWidget* f, ZoneNumerique* z, Confirmation c, const Dialogue& d)
{
    switch (c) {
    case Confirmation::Tab: QTest::keyClick(z, Qt::Key_Tab); break;
    case Confirmation::Entree: QTest::keyClick(z, Qt::Key_Return); break;
    case Confirmation::OK:
        if (QAbstractButton* ok = d.boutonOK(f); ok && ok->isVisible() && ok->isEnabled())
            QTest::mouseClick(ok, Qt::LeftButton);
        break;
    }
    QApplication::processEvents();
}

// Values of the study rows that are not finite numbers: a NaN is stored as null.
QStringList ValeursNonFinies()
{
    QStringList fautes;
    QSqlQuery q(verif::Base());
    q.exec(QStringLiteral("SELECT * FROM Ligne"));
    while (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) {
            const QVariant v = r.value(i);
            if (v.isNull() || (v.typeId() == QMetaType::Double && !std::isfinite(v.toDouble())))
                fautes << QStringLiteral("Ligne.") + r.fieldName(i);
        }
    }
    q.exec(QStringLiteral("SELECT id_pos, Valeur, genre FROM TR"));
    while (q.next()) {
        const QVariant v = q.value(1);
        const int genre = q.value(2).toInt();
        if ((v.isNull() && (genre == 4 || genre == 5)) ||
            (v.typeId() == QMetaType::Double && !std::isfinite(v.toDouble())))
            fautes << QStringLiteral("TR.") + q.value(0).toString();
    }
    q.exec(QStringLiteral("SELECT \"Left\", \"Width\", \"Top\", \"Height\" FROM Reglage"));
    while (q.next())
        for (int i = 0; i < 4; ++i)
            if (!std::isfinite(q.value(i).toDouble())) fautes << QStringLiteral("Reglage");
    return fautes;
}

// One dialog, one way of confirming: each one alone stays well within its time limit.
class SaisiesHostiles : public ::testing::TestWithParam<std::tuple<Dialogue, Confirmation>> {};

TEST_P(SaisiesHostiles, AucuneSaisieNArreteLeProgrammeNiNAtteintLaBase)
{
    const Dialogue& d = std::get<0>(GetParam());
    const Confirmation c = std::get<1>(GetParam());
    PreparerEtude();
    QPointer<QWidget> sousTest;
    QTimer reponses;
    reponses.setInterval(10);
    QObject::connect(&reponses, &QTimer::timeout, [&] { RepondreAuxAutres(sousTest); });
    reponses.start();

    int zonesVues = 0, zonesTotal = 0, saisiesEntieres = 0;
    // What the cases share: the way to each box, and the boxes no click brings within reach (a
    // section or an option this study does not have), which the next cases skip.
    std::map<size_t, int> chemins;
    std::set<size_t> horsDePortee;
    const std::vector<Texte> textes = TextesHostiles();
    for (const Texte& t : textes) {
        // Each box in turn; the dialog is opened again when a confirmation closed it.
        size_t suivante = 0;
        for (int ouvertures = 0; ouvertures < 200; ++ouvertures) {
            d.preparer();
            bool fini = false;
            support::AgirSurProchainModal([&](QWidget* w) {
                sousTest = w;
                const QList<ZoneNumerique*> zones = w->findChildren<ZoneNumerique*>();
                zonesTotal = std::max<int>(zonesTotal, zones.size());
                QPointer<QWidget> f(w);
                for (; suivante < size_t(zones.size()); ++suivante) {
                    ZoneNumerique* z = zones.at(int(suivante));
                    if (!f || !f->isVisible()) return;
                    if (horsDePortee.count(suivante)) continue;
                    const Portee portee = Atteindre(w, z, chemins.try_emplace(suivante, -1).first->second);
                    if (portee == Portee::Fermee || !f || !f->isVisible()) {
                        ++suivante;
                        return;
                    }
                    if (portee == Portee::HorsDePortee) {
                        horsDePortee.insert(suivante);
                        continue;
                    }
                    if (t.texte == textes.front().texte) ++zonesVues;
                    support::BoitesMessagesVues();
                    autresFenetres = 0;
                    Saisir(z, t.texte);
                    // A box may refuse keys or take fewer characters than typed.
                    if (!t.texte.isEmpty() && z->text() == t.texte.left(z->maxLength())) ++saisiesEntieres;
                    const QString tape = z->text();
                    const std::string quoi = z->motif().toStdString() + " " + std::to_string(z->x()) + "," + std::to_string(z->y()) + " " + z->parentWidget()->metaObject()->className();
                    QPointer<ZoneNumerique> zp(z);
                    Confirmer(w, z, c, d);
                    const QStringList messages = support::BoitesMessagesVues();
                    const bool ferme = !f || !f->isVisible() || !zp;
                    // An error that got out of its handler is not the dialog's message.
                    for (const QString& m : messages)
                        EXPECT_FALSE(m.startsWith(QStringLiteral("Erreur d'exécution")))
                            << d.nom << " box " << suivante << " '" << t.texte.left(20).toStdString() << "' "
                            << m.toStdString();
                    if (d.refuseHorsLimites && t.hors) {
                        EXPECT_FALSE(messages.isEmpty()) << d.nom << " box " << suivante << " " << quoi;
                        // Left by Tab, the box takes back its value.
                        if (!ferme && c == Confirmation::Tab)
                            EXPECT_NE(zp->text(), tape) << d.nom << " box " << suivante << " " << quoi;
                    }
                    if (c == Confirmation::OK && !t.nombre && d.signaleAuOK) {
                        // Refused with a message, or brought back to a number by the box's own rule.
                        const bool corrige = !ferme && zp->text() != tape && vb::EstNumerique(zp->text());
                        EXPECT_TRUE(!messages.isEmpty() || autresFenetres > 0 || corrige)
                            << d.nom << " box " << suivante << " '" << t.texte.left(20).toStdString() << "' " << quoi << " ferme " << ferme;
                    }
                    if (ferme) {
                        ++suivante;
                        return;
                    }
                }
                fini = true;
                if (f && f->isVisible()) {
                    // Leaves the dialog the way that stores nothing more.
                    if (auto* feuille = qobject_cast<Feuille*>(w)) feuille->Decharger(plateforme::FermetureCode);
                }
            });
            d.afficher();
            QApplication::processEvents();
            sousTest = nullptr;
            if (fini || suivante >= size_t(zonesTotal)) break;
        }
        EXPECT_TRUE(support::ReponsesEpuisees()) << d.nom;
        support::OublierReponses();
        // Whatever was typed, the study can be saved and holds only finite numbers.
        idNumero = 1;
        EXPECT_TRUE(SauverDonnees()) << d.nom << " '" << t.texte.left(20).toStdString() << "'";
        EXPECT_EQ(ValeursNonFinies(), QStringList()) << d.nom << " '" << t.texte.left(20).toStdString() << "'";
        // Huge numbers typed into a relay's settings or the line never print as "inf" or "nan",
        // nor as another number than their own (clipped to what a Long holds).
        if ((!d.signaleAuOK || d.refuseHorsLimites) && (t.texte == "1e308" || t.texte == "99999999999")) {
            partiesImpression = {-1, -1, -1};
            nombreCopies = 1;
            impressionAnnulee = 0;
            ImprimerEtude();
            ASSERT_FALSE(plateforme::Printer().FichiersEcrits().isEmpty()) << d.nom;
            const QString pdfTexte = pdf::Texte(plateforme::Printer().FichiersEcrits().last(), false);
            for (const QString& mot : pdfTexte.split(QRegularExpression("\\s+"))) {
                EXPECT_NE(mot.toLower(), "inf") << d.nom << " '" << t.texte.toStdString() << "'";
                EXPECT_NE(mot.toLower(), "nan") << d.nom << " '" << t.texte.toStdString() << "'";
            }
            EXPECT_FALSE(pdfTexte.contains(QRegularExpression("\\binf\\b|\\bnan\\b|E\\+3\\d\\d|2147483647",
                                                              QRegularExpression::CaseInsensitiveOption)))
                << d.nom << " '" << t.texte.toStdString() << "'";
            support::BoitesMessagesVues();
        }
        support::BoitesMessagesVues();
    }
    // The boxes out of reach belong to sections or options this study does not have.
    EXPECT_GT(zonesVues, 0) << d.nom;
    EXPECT_GT(saisiesEntieres, 0) << d.nom; // the texts did reach the boxes
    std::cout << d.nom << " " << NomConfirmation(c) << " " << zonesVues << "/" << zonesTotal << std::endl;
    RecordProperty("zones", std::to_string(zonesVues) + "/" + std::to_string(zonesTotal));
}

INSTANTIATE_TEST_SUITE_P(ChaqueDialogue, SaisiesHostiles,
                         ::testing::Combine(::testing::ValuesIn(Dialogues()),
                                            ::testing::Values(Confirmation::Tab, Confirmation::Entree, Confirmation::OK)),
                         [](const ::testing::TestParamInfo<std::tuple<Dialogue, Confirmation>>& i) {
                             return std::string(std::get<0>(i.param).nom) + "_" + NomConfirmation(std::get<1>(i.param));
                         });


// The dialogs whose boxes hold quantities: the print dialog's count and the protection number have
// their own rules.
std::vector<Dialogue> DialoguesDesGrandeurs()
{
    std::vector<Dialogue> d;
    for (const Dialogue& x : Dialogues())
        if (std::string(x.nom) != "Impression" && std::string(x.nom) != "NumeroProtection") d.push_back(x);
    return d;
}

// Every box of every dialog and form states the domain of what it holds, under a name; -5, 0 and
// 1e308 typed in each and left by Tab are refused, in words that name the box, whenever its domain
// refuses them,
// and the box takes back its value. A number the box showed already, typed again, is not refused.
class DomainesDesZones : public ::testing::TestWithParam<Dialogue> {};

TEST_P(DomainesDesZones, ChaqueZoneRefuseCeQueSonDomaineRefuse)
{
    const Dialogue& d = GetParam();
    PreparerEtude();
    QPointer<QWidget> sousTest;
    QTimer reponses;
    reponses.setInterval(10);
    QObject::connect(&reponses, &QTimer::timeout, [&] { RepondreAuxAutres(sousTest); });
    reponses.start();
    std::map<size_t, int> chemins;
    std::set<size_t> horsDePortee;
    int refusVus = 0, zonesVues = 0;
    for (const QString texte : {QStringLiteral("-5"), QStringLiteral("0"), QStringLiteral("1e308")}) {
        size_t suivante = 0;
        for (int ouvertures = 0; ouvertures < 100; ++ouvertures) {
            d.preparer();
            bool fini = false;
            support::AgirSurProchainModal([&](QWidget* w) {
                sousTest = w;
                const QList<ZoneNumerique*> zones = w->findChildren<ZoneNumerique*>();
                QPointer<QWidget> f(w);
                for (; suivante < size_t(zones.size()); ++suivante) {
                    ZoneNumerique* z = zones.at(int(suivante));
                    if (!f || !f->isVisible()) return;
                    if (horsDePortee.count(suivante)) continue;
                    const Portee portee = Atteindre(w, z, chemins.try_emplace(suivante, -1).first->second);
                    if (portee == Portee::Fermee || !f || !f->isVisible()) {
                        ++suivante;
                        return;
                    }
                    if (portee == Portee::HorsDePortee) {
                        horsDePortee.insert(suivante);
                        continue;
                    }
                    const std::string quoi = std::string(d.nom) + " box " + std::to_string(suivante) + " '" +
                                             texte.toStdString() + "' " + ligne::NomDomaine(z).toStdString();
                    ligne::Limites domaine;
                    const bool declare = ligne::DomaineDe(z, domaine);
                    const QString nom = ligne::NomDomaine(z);
                    EXPECT_TRUE(declare && !nom.isEmpty()) << quoi << " " << z->parentWidget()->metaObject()->className();
                    if (texte == QStringLiteral("-5")) ++zonesVues;
                    double montre = 0;
                    const bool montreNombre = ligne::NombreTape(z, montre);
                    support::BoitesMessagesVues();
                    Saisir(z, texte);
                    double tape = 0;
                    ligne::NombreTape(z, tape);
                    QPointer<ZoneNumerique> zp(z);
                    Confirmer(w, z, Confirmation::Tab, d);
                    const QStringList messages = support::BoitesMessagesVues();
                    if (!f || !f->isVisible() || !zp) {
                        ++suivante;
                        return;
                    }
                    if (!declare || ligne::MotifRefus(tape, domaine).isEmpty() || (montreNombre && montre == tape))
                        continue;
                    ++refusVus;
                    bool nomme = false;
                    for (const QString& m : messages) nomme = nomme || m.startsWith(nom + QStringLiteral(" : "));
                    EXPECT_TRUE(nomme) << quoi << " " << messages.join(" | ").toStdString();
                    EXPECT_NE(zp->text(), texte) << quoi;
                }
                fini = true;
                if (f && f->isVisible())
                    if (auto* feuille = qobject_cast<Feuille*>(w)) feuille->Decharger(plateforme::FermetureCode);
            });
            d.afficher();
            QApplication::processEvents();
            sousTest = nullptr;
            if (fini) break;
        }
        EXPECT_TRUE(support::ReponsesEpuisees()) << d.nom;
        support::OublierReponses();
        support::BoitesMessagesVues();
    }
    EXPECT_GT(zonesVues, 0) << d.nom;
    EXPECT_GT(refusVus, 0) << d.nom;
    std::cout << d.nom << " " << zonesVues << " boxes, " << refusVus << " refusals" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(ChaqueDialogue, DomainesDesZones, ::testing::ValuesIn(DialoguesDesGrandeurs()),
                         [](const ::testing::TestParamInfo<Dialogue>& i) { return std::string(i.param.nom); });

} // namespace
