// Every numeric box of every dialog, fed texts that are no number (or numbers at the edge of what a
// Double holds), each confirmed by Tab, by Enter and by the dialog's OK: the program goes on, a text
// that is no number is pointed out at OK, and nothing infinite or NaN reaches bd1.db. The boxes are
// found by their type, so a box added to a dialog is swept with the others.
#include "data/base.h"
#include "data/etat.h"
#include "data/sauvegarde.h"
#include "data/tableligne.h"
#include "etude/etat_ligne.h"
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
#include "relays/pxln/frmpxln_p.h"
#include "relays/razoa/frmrazoa.h"
#include "relays/rez1/frmrez1.h"
#include "relays/s321/frms321.h"
#include "relays/rxap/frmrxap.h"
#include "etude/etat.h"
#include "data/frmnumero.h"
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
#include <algorithm>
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

// A two-ended 225 kV study with a 7SA511.
void ValeursEtude()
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
    // Derived from R0 and X0 by the dialog: nothing a case before typed there is kept.
    zo = {};
    phio = {};
    ko = {};
    ako = {};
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
}

// The same, stored in bd1.db so that it can be saved again.
void PreparerEtude()
{
    ValeursEtude();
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
             // Every leg a line: a leg of zero impedance turns no angle into a negative R or X.
             for (int i = 2; i <= 3; ++i) {
                 XL[i] = 8.0 * i;
                 RL[i] = 1.7 * i;
                 ZL[i] = std::hypot(RL[i], XL[i]);
                 PHI[i] = std::atan2(XL[i], RL[i]);
                 Ro[i] = 5.0 * i;
                 Xo[i] = 24.0 * i;
             }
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
        // The PXLN's parameter listing, as its settings form opens it.
        {"ParametresPXLN", [] { typeProtection = 7; }, [] { AfficherModal<frmPXLN_p>(); },
         [](QWidget* f) { return static_cast<frmPXLN_p*>(f)->Command1; }, false},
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

// A procedure's bare number (" erreur419") where a typed value, or a computation from values each
// box takes, is to be said in words naming the box.
bool NombreNu(const QString& message)
{
    static const QRegularExpression nu(QStringLiteral("^\\s*erreur\\s*\\d+\\s*$"));
    return nu.match(message).hasMatch();
}
// No dialog or form lets one through, the line dialog's zero-sequence conversion included.
bool NombreNuRefuse(const char*, const QString& message) { return NombreNu(message); }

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
// labels that select them, until the box shows and takes input; where one click is not enough (an
// option on a page behind, whose controls take no click), a page, then one of its options, then
// another page. `chemin` is what reached the box last time (-1 for none; a way of several clicks
// as 1000000 * (page + 1) + 1000 * option + other page + 1, 0 for none), tried first.
Portee Atteindre(QWidget* f, ZoneNumerique* z, int& chemin)
{
    if (Accessible(z)) return Portee::Atteinte;
    std::vector<QWidget*> cliquables;
    for (auto* b : f->findChildren<plateforme::BandeOnglets*>())
        for (QLabel* o : b->Onglet) cliquables.push_back(o);
    for (auto* e : f->findChildren<plateforme::EtiquetteCliquable*>()) cliquables.push_back(e);
    const int pages = int(cliquables.size());
    for (auto* r : f->findChildren<QRadioButton*>()) cliquables.push_back(r);
    const int n = int(cliquables.size());
    // False when the control cannot be clicked now; Fermee when the click closed the dialog.
    const auto cliquer = [&](int i, Portee& p) {
        if (i < 0 || i >= n) return false;
        QWidget* c = cliquables[size_t(i)];
        if (!c->isVisible() || !c->isEnabled()) return false;
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QApplication::processEvents();
        if (!f->isVisible()) p = Portee::Fermee;
        return true;
    };
    Portee p = Portee::HorsDePortee;
    if (chemin >= 1000000) {
        const int page = chemin / 1000000 - 1, option = chemin / 1000 % 1000, autre = chemin % 1000 - 1;
        if (cliquer(page, p) && p != Portee::Fermee && cliquer(option, p) && p != Portee::Fermee &&
            (autre < 0 || cliquer(autre, p)) && p != Portee::Fermee && Accessible(z))
            return Portee::Atteinte;
        if (p == Portee::Fermee) return p;
    }
    std::vector<int> ordre;
    if (chemin >= 0 && chemin < n) ordre.push_back(chemin);
    for (int i = 0; i < n; ++i)
        if (i != chemin) ordre.push_back(i);
    for (int i : ordre) {
        if (!cliquer(i, p)) continue;
        if (p == Portee::Fermee) return p;
        if (Accessible(z)) {
            chemin = i;
            return Portee::Atteinte;
        }
    }
    for (int page = 0; page < pages; ++page)
        for (int option = pages; option < n; ++option) {
            if (!cliquer(page, p)) break;
            if (p == Portee::Fermee) return p;
            if (!cliquer(option, p)) continue;
            if (p == Portee::Fermee) return p;
            if (Accessible(z)) {
                chemin = 1000000 * (page + 1) + 1000 * option;
                return Portee::Atteinte;
            }
            for (int autre = 0; autre < pages; ++autre) {
                if (autre == page || !cliquer(autre, p)) continue;
                if (p == Portee::Fermee) return p;
                if (Accessible(z)) {
                    chemin = 1000000 * (page + 1) + 1000 * option + autre + 1;
                    return Portee::Atteinte;
                }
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

// The dialog's boxes in the order they were made (its focus chain's), whatever page was brought to
// the front last: raising a page reorders its parent's children, and a form kept loaded from one
// opening to the next would give its boxes other indices.
QList<ZoneNumerique*> ZonesDe(QWidget* w)
{
    const QList<ZoneNumerique*> toutes = w->findChildren<ZoneNumerique*>();
    QList<ZoneNumerique*> zones;
    for (QWidget* x = w->nextInFocusChain(); x && x != w; x = x->nextInFocusChain())
        if (auto* z = qobject_cast<ZoneNumerique*>(x); z && toutes.contains(z) && !zones.contains(z)) zones << z;
    for (ZoneNumerique* z : toutes)
        if (!zones.contains(z)) zones << z;
    return zones;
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
                // In the order the dialog holds them now: this sweep asks only that no text stops
                // the program, and in the order they were made the PXLP's sweep took twenty times
                // longer, through its page question.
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
                    for (const QString& m : messages) {
                        EXPECT_FALSE(m.startsWith(QStringLiteral("Erreur d'exécution")))
                            << d.nom << " box " << suivante << " '" << t.texte.left(20).toStdString() << "' "
                            << m.toStdString();
                        EXPECT_FALSE(NombreNuRefuse(d.nom, m)) << d.nom << " box " << suivante << " " << quoi << " '"
                                                  << t.texte.left(20).toStdString() << "': a bare number, " << m.toStdString();
                    }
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

// The domain of a quantity, as the line and the relays have it: the numbers between its two bounds,
// each bound taken or not.
struct Domaine {
    double bas = -std::numeric_limits<double>::infinity();
    bool basPris = false;
    double haut = std::numeric_limits<double>::infinity();
    bool hautPris = false;
};

constexpr double Infini = std::numeric_limits<double>::infinity();
constexpr Domaine Signe{};                       // a signed quantity the relay brings within its range
constexpr Domaine Positif{0, false};             // a reach, a resistance, a voltage: no zero
constexpr Domaine PositifOuNul{0, true};         // a delay: 0 is instantaneous
constexpr Domaine FacteurTerre{-1.0 / 3, true};  // below, the zero-sequence impedance is negative
constexpr Domaine Entre(double bas, double haut) { return {bas, true, haut, true}; }
// Bounded above: the model's settable range, what the setting's variable holds, or a line's bound.
constexpr Domaine PositifJusqua(double haut) { return {0, false, haut, true}; }
constexpr Domaine PositifOuNulJusqua(double haut) { return {0, true, haut, true}; }
// The bounds, as the Parts and the domain table state them.
constexpr double Entier = 32767, Long = 2147483647;   // a delay's Integer, a Long
constexpr double MiseEnRoute7SA511 = 200, Zone7SA511 = 65, REL100 = 150; // ohm BT
constexpr double Reactance7SA511 = 130; // ohm BT, the zones' reactances as their proposal is
constexpr double CourantMinimal7SA511 = 4; // A BT, 4 In
constexpr double TerreREL100 = 10, CourantTerreREL100 = 100; // the REL 100's earth factors, its earth current (%)
constexpr double LongueurMax = 5000, ImpedanceMax = 10000, ReactanceMax = 100000, CourantMax = 100000;
constexpr double PuissanceMax = 100000; // MW, MVA: above the largest plant in service
// An angle: a turn either way.
constexpr Domaine Angle = Entre(-360, 360);
// An earth factor kept as desired, set on the relay's last step above its range: at most the
// largest k0 of a line within its bounds, what the form proposes there.
constexpr Domaine FacteurTerreDesire = Entre(-1.0 / 3, 3333333);
// An R, X, R0 or X0 at 10000 gives, beside the other of its pair, a modulus beyond 10000: refused in its
// own box. What is taken near the bound: 9999.
constexpr double Rien = std::numeric_limits<double>::quiet_NaN(), Module = 9999;

// One box of the table, by the name its refusals give. `ramene`: a number the box takes is brought
// by the dialog or the relay within what it can hold (a range, a step, a zero current stored as
// 1 A), so what it stores may differ from what was typed.
struct Attendu {
    const char* nom;
    Domaine domaine;
    bool ramene = false;
    // A value above it that the box takes and brings back to it, as the relay's Part says (NaN: none).
    double plafond = std::numeric_limits<double>::quiet_NaN();
    // Taken in place of the bound nearer to it, where the bound is what the relay sets but a value
    // there can be set, or computed on, only with the other boxes or the line otherwise than the
    // study has them (NaN: the bounds).
    double dedans = std::numeric_limits<double>::quiet_NaN();
};

// Every box of every dialog and form, by dialog: a reach, a resistance, an impedance, a length, a
// reactance, a voltage, a CT current, a current threshold has neither zero nor negative; a delay no
// negative; an earth factor no value below -1/3; an angle or a signed quantity any value; the
// zeros that have a meaning are kept (the passive end's current, the group's powers, k5, g, the
// RXAP image, the PDS X4); the ranges their labels state are the 7SA511's band, dR/dt and
// blocking time and the EPAC's resistances, zones, band and unblocking delay; the PD3A's θ is
// held within 45..85°, the RAZOA's Y within -3..15.
const std::map<std::string, std::vector<Attendu>>& TableDesDomaines()
{
    static const std::map<std::string, std::vector<Attendu>> table = {
        {"OptionsReseau",
         {
          // A current of 0 is stored as 1 A.
          {"Courant total transitant sur les deux lignes (Intensités Transit)", Entre(0, 99999), true},
          // A single line's load currents: how high one may go is the line's load area's to say,
          // never 99999 A.
          // The 7SA511 takes no single-phase transfer: that current is judged by no load area.
          {"Admettant un cycle de réenclenchement monophasé (Intensités Transit)", Entre(0, 99999), true},
          {"Admettant un cycle de réenclenchement triphasé (Intensités Transit)", Domaine{0, true, 99999, false}, true},
          {"Sans cycle de réenclenchement (Intensités Transit)", Domaine{0, true, 99999, false}, true},
          // The far end's reach: 0 is a reach not given, as a new line has it.
          {"Impédance de première zone vue à l'autre extrémité (Impédances Puissance)", PositifOuNulJusqua(ReactanceMax)},
          {"Puissance maximale apparente du groupe (Impédances Puissance)", PositifOuNulJusqua(PuissanceMax)},
          {"Puissance maximale du groupe (Impédances Puissance)", PositifOuNulJusqua(PuissanceMax)},
          {"impedance des transformateurs au poste A (Impédances Puissance)", PositifJusqua(ReactanceMax)},
          {"impedance des transformateurs au poste B (Impédances Puissance)", PositifJusqua(ReactanceMax)},
          {"intensité du primaire (autre) (TC et TT)", Entre(1, 99999)},
          {"intensité du secondaire (autre) (TC et TT)", Entre(0.1, 10)},
          {"tension du primaire (autre) (TC et TT)", PositifJusqua(1500)}}},
        {"Reglages7SA511",
         {
          // At most 4 In, the study's CT secondary being 1 A.
          {"Courant minimal de phase", PositifJusqua(CourantMinimal7SA511)},
          {"Courant minimal de terre", PositifJusqua(CourantMinimal7SA511)},
          {"Deuxième zone, défaut monophasé", PositifOuNul, false, 32000},
          {"Deuxième zone, défaut polyphasé", PositifOuNul, false, 32000},
          {"Durée de blocage de la protection", Entre(0.01, 32)},
          {"Déclenchement sur mise en route amont", PositifOuNul, false, 32000},
          {"Première zone allongée, défaut monophasé", PositifOuNul, false, 32000},
          {"Première zone allongée, défaut polyphasé", PositifOuNul, false, 32000},
          {"Première zone, défaut monophasé", PositifOuNul, false, 32000},
          {"Première zone, défaut polyphasé", PositifOuNul, false, 32000},
          {"RA1", PositifJusqua(MiseEnRoute7SA511)},
          {"RA1E", PositifJusqua(MiseEnRoute7SA511)},
          {"RA2", PositifJusqua(MiseEnRoute7SA511)},
          {"RA2E", PositifJusqua(MiseEnRoute7SA511)},
          {"Réactance de deuxième zone", PositifJusqua(Reactance7SA511)},
          {"Réactance de première zone allongée", PositifJusqua(Reactance7SA511)},
          {"Réactance de première zone", PositifJusqua(Reactance7SA511)},
          {"Résistance de boucle phase-phase de deuxième zone", PositifJusqua(Zone7SA511)},
          {"Résistance phase-phase de première zone allongée", PositifJusqua(Zone7SA511)},
          {"Résistance phase-phase de première zone", PositifJusqua(Zone7SA511)},
          {"Résistance phase-terre de deuxième zone", PositifJusqua(Zone7SA511)},
          {"Résistance phase-terre de première zone allongée", PositifJusqua(Zone7SA511)},
          {"Résistance phase-terre de première zone", PositifJusqua(Zone7SA511)},
          {"X + A", PositifJusqua(MiseEnRoute7SA511)},
          // X+A less the line: at most the start-up reaches' bound.
          {"X - A", Domaine{-Infini, false, MiseEnRoute7SA511, true}},
          {"dR/dt", Entre(0, 200)},
          {"déclenchement sur mise en route aval", PositifOuNul, false, 32000},
          {"ΔR", Entre(0.1, 50)},
          {"ΦA", Angle, true},
          {"ΦAE", Angle, true}}},
        {"ReglagesEPAC",
         {
          // The thresholds and prolongations its Part clamps: any number above is brought back.
          {"Coefficient ki du seuil Ii", Positif, true, 100},
          {"Coefficient kr du seuil Ir", Positif, true, 100},
          {"Détection de seuil Io et Ii", Positif, true, 1},
          {"Impédance de la bande de pompage", Entre(0, 25)},
          {"Impédance zone 1", Entre(0.1, 200)},
          {"Impédance zone 2", Entre(0.1, 200)},
          {"Impédance zone 3", Entre(0.1, 200)},
          {"Impédance zone 4", Entre(0.1, 200)},
          {"Impédance zone 5", Entre(0.1, 200)},
          {"Prolongation du verrouillage amont", PositifOuNul, true, 150},
          {"Résistance limite des boucles phase-phase (résistances des boucles classiques)", Entre(0, 200)},
          {"Résistance limite des boucles phase-phase (résistances des boucles rapides)", Entre(0, 200)},
          {"Résistance limite des boucles phase-terre (résistances des boucles classiques)", Entre(0, 200)},
          {"Résistance limite des boucles phase-terre (résistances des boucles rapides)", Entre(0, 200)},
          {"Seuil Imax de déverrouillage", Positif, true, 20},
          {"Seuil d'enclenchement sur défaut", Positif, true, 9.9},
          {"Seuil de courant pour le maintien", Positif, true, 1},
          // The panel the relay leaves undefined: its three boxes are neither read nor stored.
          {"Seuil de détection phase ouverte", PositifJusqua(20)},
          {"Seuil manque de tension", Positif, true, 1},
          {"Temporisation de cinquième stade", PositifOuNulJusqua(Long), true, 10000},
          {"Temporisation de deuxième stade", PositifOuNulJusqua(Long), true, 10000},
          {"Temporisation de déclenchement", PositifOuNulJusqua(30000)},
          {"Temporisation de déverrouillage sur pompage", Entre(0, 30000)},
          // Brought within 1..20 s, up to what its Integer holds.
          {"Temporisation de l'alarme fusion fusible", PositifOuNulJusqua(Entier), true, 20},
          {"Temporisation de premier stade", PositifOuNulJusqua(Long), true, 10000},
          {"Temporisation de prolongation du verrouillage amont", PositifOuNul, true, 150},
          {"Temporisation de quatrième stade", PositifOuNulJusqua(Long), true, 10000},
          {"Temporisation de troisième stade", PositifOuNulJusqua(Long), true, 10000},
          {"Temporisation de verrouillage sur retombée de la mise en route", PositifOuNulJusqua(30000)}}},
        // The PD3A6562 at In = 1 A: its zones brought to the last steps its potentiometers set (the
        // aval to 2,49 times the second zone set, the 13,65 step the proposal's 13,33 takes), Rd to
        // 80, the delays to their last codes.
        {"ReglagesPD3A",
         {
          {"Rd désirée", Positif, false, 80},
          {"Réactance amont", Positif, false, 24.9},
          {"Réactance aval", Positif, false, 2.49 * 13.65},
          {"Réactance de deuxième zone", Positif, false, 257.9},
          {"Réactance de première zone", Positif, false, 257.9 / 5.12},
          {"Temporisation de deuxième stade naturel", PositifOuNulJusqua(Entier), true, 990},
          {"Temporisation de deuxième stade rapide", PositifOuNulJusqua(Entier), true, 990},
          {"Temporisation de premier stade sur ligne courte", PositifOuNulJusqua(Entier), true, 999},
          {"Temporisation de troisième et quatrième stade", PositifOuNulJusqua(Entier), true, 9900},
          {"θ", Entre(45, 85)}}},
        // Every PDS box brought within what the relay sets: X1 to 5 x 10, X2 and X3 to 5 and 10
        // times the first zone (7,11 as its box shows the proposal), X4 to 30, Rd to 80, ko to
        // 1,5, θ to 85°, TA, TB, TC to 999 and TD to 9990 ms.
        {"ReglagesPDS",
         {
          {"Coefficient de terre ko", FacteurTerre, true, 1.5},
          {"Réactance de la deuxième zone (X2)", Positif, false, 5 * 7.11},
          {"Réactance de la première zone (X1)", Positif, false, 50},
          {"Réactance de la troisième zone (X3)", Positif, false, 10 * 7.11},
          {"Réactance de la zone amont (X4)", PositifOuNul, false, 30},
          {"Résistance du défaut (Rd)", Positif, false, 80},
          {"Temporisation de deuxième stade naturel", PositifOuNul, false, 999},
          {"Temporisation de deuxième stade rapide", PositifOuNul, false, 999},
          {"Temporisation de premier stade", PositifOuNul, false, 999},
          {"Temporisation de troisième stade", PositifOuNul, false, 9990},
          {"argument de l'image de la ligne", Angle, true, 85}}},
        {"ReglagesPXLC",
         {
          {"Angle Teta", Angle, true},
          // The PSEL 3002's wheels: X1, X2 and R set at their wheel's last position above 51,2, 16
          // and 32, up to what an Integer counts.
          {"Portée amont X2", PositifJusqua(Entier)},
          {"Portée aval X1", PositifJusqua(Entier)},
          {"Résistance R", PositifJusqua(Entier)},
          // Brought within the wheels' range, shown so at once: T1 to 495 ms, the others to 9900.
          {"Temporisation de deuxième stade", PositifOuNulJusqua(Entier), true, 9900},
          {"Temporisation de mise en route amont", PositifOuNulJusqua(Entier), true, 9900},
          {"Temporisation de mise en route aval", PositifOuNulJusqua(Entier), true, 9900},
          {"Temporisation de premier stade", PositifOuNulJusqua(Entier), true, 495},
          {"Temporisation", PositifOuNulJusqua(Entier)},
          // The wheels' widest reaches at the study's 1 A: 20 x 100 / 1; X4 beyond 500 / (1 x 4) is
          // set with N4 at 3, up to what an Integer counts.
          {"X1 désiré", PositifJusqua(2000)},
          {"X2 désiré", PositifJusqua(2000)},
          {"X4 désiré", PositifJusqua(Entier)},
          // Above 3 In the wheel stays at its last position.
          {"ir désiré", PositifJusqua(Entier)},
          {"k5", PositifOuNul, true},
          {"ko désiré", FacteurTerreDesire, true},
          {"teta désiré", Angle, true},
          // Lowered to 1 at most.
          {"Δ", PositifOuNul, false, 1}}},
        {"ReglagesPXLN",
         {
          // The relay's ranges as its parameter listing states them: the zones in % of XL, the
          // resistances in ohm BT; the thresholds and the unblocking delay as their labels say.
          {"Deuxième zone", PositifJusqua(500)},
          {"Déverrouillage par I phase", Entre(1, 10)},
          {"Déverrouillage par Ii", Entre(10, 50)},
          {"Déverrouillage par Io", Entre(10, 50)},
          {"Limite de mise en route amont", PositifJusqua(200)},
          {"Limite de mise en route aval", PositifJusqua(1000)},
          {"Première zone", PositifJusqua(200)},
          {"Résistance biphasée classique", PositifJusqua(200)},
          {"Résistance biphasée rapide", PositifJusqua(200)},
          {"Résistance monophasée classique", PositifJusqua(200)},
          {"Résistance monophasée rapide", PositifJusqua(200)},
          {"Temporisation de deuxième stade", PositifOuNulJusqua(10000)},
          {"Temporisation de déverrouillage", PositifOuNulJusqua(30000)},
          {"Temporisation de premier stade", PositifOuNulJusqua(10000)},
          {"Temporisation de quatrième stade", PositifOuNulJusqua(10000)},
          {"Temporisation de troisième stade", PositifOuNulJusqua(10000)},
          {"Troisième zone", PositifJusqua(1000)},
          {"ΔR", PositifJusqua(25)} /* a band of 0 is no band; 25, the proposal's widest */}},
        // Each box brought within its caption's range when left, but the two thresholds with none,
        // held within what an Integer counts.
        {"ParametresPXLN",
         {
          {"Tension secondaire nominale", Positif, true, 120},
          {"Seuil de confirmation par manque de tension", Positif, true, 1},
          {"Temporisation déclenchement source faible", PositifOuNul, true, 1000},
          {"Temporisation d'inhibition source faible", PositifOuNul, true, 1000},
          {"Temporisation d'alarme", PositifOuNul, true, 20},
          {"Seuil de courant homopolaire et inverse", PositifJusqua(Entier)},
          {"Seuil de maintien du déclenchement", PositifJusqua(Entier)},
          {"Seuil ampèremétrique de défaut à l'enclenchement", Positif, true, 10}}},
        {"ReglagesPXLP",
         {
          // Lowered to 1 at most.
          {"Rapport a/b", Positif, false, 1},
          // Brought within the wheels' range, shown so at once: T1 to 495 ms, the others to 9900.
          {"Temporisation de deuxième stade", PositifOuNulJusqua(Entier), true, 9900},
          {"Temporisation de mise en route amont", PositifOuNulJusqua(Entier), true, 9900},
          {"Temporisation de mise en route aval", PositifOuNulJusqua(Entier), true, 9900},
          {"Temporisation de premier stade sur ligne courte", PositifOuNulJusqua(Entier), true, 495},
          {"Temporisation de troisième stade", PositifOuNulJusqua(Entier), true, 9900},
          {"Valeur de g", PositifOuNulJusqua(Entier), true},
          // The wheels' widest reach at the study's 1 A: 20 x 50 / 1; for the start-up 500 / 1
          // (N4 = 0, X5 at k5 = 1), X4 beyond it set at N4 = 0 up to what an Integer counts.
          {"Réactance de la première zone (X1)", PositifJusqua(1000)},
          {"Réactance de la deuxième zone (X2)", PositifJusqua(1000)},
          {"Réactance de la troisième zone (X3)", PositifJusqua(1000)},
          {"Réactance de la mise en route aval (X4)", PositifJusqua(Entier)},
          {"Réactance de la mise en route amont (X5)", PositifJusqua(500)},
          {"ir désiré", PositifJusqua(Entier)},
          {"k5", PositifOuNul, true},
          {"ko désiré", Entre(-1.0 / 3, Entier), true},
          {"Δ", PositifOuNul, true},
          {"θ désiré", Angle, true}}},
        {"ReglagesRAZOA",
         {
          // D is at most 1: above, no start-up is computed.
          {"Dmini", PositifJusqua(1)},
          // Brought to D = 1 or Dmini: at most the study's Zf, 21,60.
          {"Impédance amont Zr", Positif, true, 21.6},
          // What A and B set at the study's 1 A (25 / 10,5 to 400 / 4,5) at the box's two decimals;
          // a reach of 2,39 falls short of this line's end, where no start-up is computed.
          {.nom = "Impédance aval Zf", .domaine = Entre(2.39, 88.88), .dedans = 10},
          {"Jo", Positif, false, 8}, // brought within its label's 1 to 8
          {"Largeur désirée", PositifJusqua(1000)},
          // The widest zone a, b and p set at 1 A, 3,2 x 99 / 5; near it the search ends only with
          // the other zones and R1 wide enough: a value this study's search ends with is typed instead.
          {.nom = "Réactance de deuxième zone", .domaine = PositifJusqua(63.36), .dedans = 20},
          // Beyond 3,2 x 99 / (6 x 1,005), at two decimals, zone 1's search ends at p1 = 4.
          {"Réactance de première zone", PositifJusqua(52.53)},
          {.nom = "Réactance de troisième zone", .domaine = PositifJusqua(63.36), .dedans = 25},
          {.nom = "Résistance de première zone", .domaine = PositifJusqua(63.36), .dedans = 10},
          {"Temporisation de deuxième stade", PositifOuNulJusqua(Entier)},
          {"Temporisation de premier stade", PositifOuNulJusqua(Entier)},
          {"Temporisation de quatrième stade", PositifOuNulJusqua(Entier)},
          {"Temporisation de troisième stade", PositifOuNulJusqua(Entier)},
          {"Y", Entre(-3, 15), true}}},
        {"ReglagesREL100",
         {
          {"Coefficient de terre de deuxième zone (KN2)", Entre(-1.0 / 3, TerreREL100), true},
          {"Coefficient de terre de première zone (KN1)", Entre(-1.0 / 3, TerreREL100), true},
          {"Coefficient de terre de quatrième zone (KN4)", Entre(-1.0 / 3, TerreREL100), true},
          {"Coefficient de terre de troisième zone (KN3)", Entre(-1.0 / 3, TerreREL100), true},
          {"Limite réactive de mise en route amont (X4)", PositifJusqua(REL100)},
          {"Limite réactive de mise en route aval (X3)", PositifJusqua(REL100)},
          {"Limite résistive monophasée de deuxième zone (RN2)", PositifJusqua(REL100)},
          {"Limite résistive monophasée de mise en route amont (RN4)", PositifJusqua(REL100)},
          {"Limite résistive monophasée de mise en route aval (RN3)", PositifJusqua(REL100)},
          {"Limite résistive monophasée de première zone (RN1)", PositifJusqua(REL100)},
          {"Limite résistive polyphasée de deuxième zone (R2)", PositifJusqua(REL100)},
          {"Limite résistive polyphasée de mise en route amont (R4)", PositifJusqua(REL100)},
          {"Limite résistive polyphasée de mise en route aval (R3)", PositifJusqua(REL100)},
          {"Limite résistive polyphasée de première zone (R1)", PositifJusqua(REL100)},
          {"Relais de courant de terre", PositifJusqua(CourantTerreREL100)},
          {"Réactance de deuxième zone (X2)", PositifJusqua(REL100)},
          {"Réactance de première zone (X1)", PositifJusqua(REL100)},
          {"Temporisation de mise en route (T4)", PositifOuNul, false, 10000},
          {"Temporisation de premier stade (T1)", PositifOuNul, false, 10000},
          {"Temporisation de second stade (T2)", PositifOuNul, false, 10000},
          {"Temporisation de troisième stade (T3)", PositifOuNul, false, 10000}}},
        {"ReglagesREZ1",
         {
          {"R1 désiré", PositifJusqua(Entier / 2)},
          {"R2 désiré", PositifJusqua(Entier / 2)},
          {"R3 désiré", PositifJusqua(Entier / 2)},
          {"RE désiré", PositifJusqua(Entier / 2)},
          {"Rp désiré", PositifJusqua(Long / 2)},
          // Brought back to their last step.
          {"Temporisation de bloquage", PositifOuNul, false, 75},
          {"Temporisation de deuxième stade", PositifOuNul, false, 1195},
          {"Temporisation de troisième stade", PositifOuNul, false, 3585},
          {"Temporisation de zone amont", PositifOuNul, false, 4780},
          // Kept as typed: above the top step (250 ohm BT, Xp 310) the relay sets its top step, the
          // value printed; beyond what an Integer counts, refused.
          {"X1 désiré", PositifJusqua(Entier)},
          {"X2 désiré", PositifJusqua(Entier)},
          {"X3 désiré", PositifJusqua(Entier)},
          {"XE désiré", PositifJusqua(Entier)},
          {"Xp désiré", PositifJusqua(Entier)},
          {"kn1 désiré", FacteurTerreDesire, true},
          {"kn2 désiré", FacteurTerreDesire, true},
          {"kn3 désiré", FacteurTerreDesire, true},
          {"knE désiré", FacteurTerreDesire, true}}},
        {"ReglagesRXAP",
         {
          // The circular settings at the 5 A type the study is proposed with (2 to 6, 4 to 8).
          {"Antipompage", PositifJusqua(8)},
          // Brought within 0,4 to 1 when the page is computed.
          {"Coefficient de terre", FacteurTerre, true, 1},
          // An option clicked on the way sets the form to recalculate all: the image and the
          // ellipse it computes are proposed again.
          {"Image", PositifOuNulJusqua(3), true},
          // Part of the ellipse, which exists only for an eccentricity below 2/√3.
          {"Excentricité de la mise en route", Domaine{0, false, 2 / std::sqrt(3.0), false}, true},
          {"Excentricité de l'antipompage", Domaine{0, false, 2 / std::sqrt(3.0), false}, true},
          {"Distance focale", PositifJusqua(12)},
          {"Mise en route", PositifJusqua(6)},
          // The desired reach is kept as typed; the zone is set on the relay's largest step beyond
          // it (6,4 times the type factor), up to what an Integer counts.
          {"Réactance de deuxième zone", PositifJusqua(Entier), true},
          {"Réactance de première zone", PositifJusqua(Entier), true},
          {"Temporisation de deuxième stade", PositifOuNulJusqua(Entier)},
          {"Temporisation de premier stade", PositifOuNulJusqua(Entier)},
          {"Temporisation de quatrième stade", PositifOuNulJusqua(Entier)},
          {"Temporisation de troisième stade", PositifOuNulJusqua(Entier)}}},
        // The S321-5 brings every reach, threshold and factor within its range (ohm BT, A BT) without
        // a word; its delays are Integers.
        {"ReglagesS321",
         {
          {"Argument du ko de première zone (KO1A)", Angle, true, 45},
          {"Argument du ko des autres zones (KOA)", Angle, true, 45},
          {"Compensation amont (Z2R)", Signe, true, 64},
          {"Compensation aval (Z2F)", Signe, true, 64},
          {"Elément directionnel amont (50QR)", Positif, true, 5},
          {"Elément directionnel aval (50QF)", Positif, true, 5},
          {"Ia, ou Ib, ou Ic zone 1 (50L1)", Positif, true, 20},
          {"Ia, ou Ib, ou Ic zone 2 (50L2)", Positif, true, 20},
          {"Ia, ou Ib, ou Ic zone amont (50L3)", Positif, true, 20},
          {"Ia, ou Ib, ou Ic zone aval (50L4)", Positif, true, 20},
          {"Iab, ou Ibc, ou Ica zone 1 (50PP1)", Positif, true, 34},
          {"Iab, ou Ibc, ou Ica zone 2 (50PP2)", Positif, true, 34},
          {"Iab, ou Ibc, ou Ica zone amont (50PP3)", Positif, true, 34},
          {"Iab, ou Ibc, ou Ica zone aval (50PP4)", Positif, true, 34},
          {"Ir zone 1 (50G1)", Positif, true, 20},
          {"Ir zone 2 (50G2)", Positif, true, 20},
          {"Ir zone amont (50G3)", Positif, true, 20},
          {"Ir zone aval (50G4)", Positif, true, 20},
          {"Module du ko de première zone (KO1M)", FacteurTerre, true, 4},
          {"Module du ko des autres zones (KOM)", FacteurTerre, true, 4},
          {"Rapport minimal entre courant inverse et courant direct (A2)", PositifOuNul, true, 0.5},
          {"Réactance extérieure amont (X1B6)", Signe, true, 96},
          {"Réactance extérieure aval (X1T6)", Signe, true, 96},
          {"Réactance intérieure amont (X1B5)", Signe, true, 96},
          {"Réactance intérieure aval (X1T5)", Signe, true, 96},
          {"Réactance monophasée deuxième zone (XG2)", Positif, true, 64},
          {"Réactance monophasée première zone (XG1)", Positif, true, 64},
          {"Réactance monophasée zone amont (XG3)", Positif, true, 64},
          {"Réactance monophasée zone aval (XG4)", Positif, true, 64},
          {"Résistance extérieure amont (R1L6)", Signe, true, 70},
          {"Résistance extérieure aval (R1R6)", Signe, true, 70},
          {"Résistance intérieure amont (R1L5)", Signe, true, 70},
          {"Résistance intérieure aval (R1R5)", Signe, true, 70},
          {"Résistance monophasée deuxième zone (RG2)", Positif, true, 64},
          {"Résistance monophasée première zone (RG1)", Positif, true, 64},
          {"Résistance monophasée zone amont (RG3)", Positif, true, 64},
          {"Résistance monophasée zone aval (RG4)", Positif, true, 64},
          {"deuxième stade biphasé (Z2PD)", PositifOuNulJusqua(Entier)},
          {"deuxième stade monophasé (Z2GD)", PositifOuNulJusqua(Entier)},
          // Raised to 10 ms.
          {"détection d'antipompage (OSBD)", PositifOuNulJusqua(Entier), true},
          {"déverrouillage antipompage par courant inverse (UBD)", PositifOuNulJusqua(Entier), true, 2400},
          {"impédance biphasée deuxième zone (Z2MG)", Positif, true, 64},
          {"impédance biphasée première zone (Z1MG)", Positif, true, 64},
          {"impédance biphasée zone amont (Z3MG)", Positif, true, 64},
          {"impédance biphasée zone aval (Z4MG)", Positif, true, 64},
          {"stade amont biphasé (Z3PD)", PositifOuNulJusqua(Entier)},
          {"stade amont monophasé (Z3GD)", PositifOuNulJusqua(Entier)},
          {"stade aval biphasé (Z4PD)", PositifOuNulJusqua(Entier)},
          {"stade aval monophasé (Z4GD)", PositifOuNulJusqua(Entier)}}},
        {"ReportCharge",
         {
          {"Réactance directe de la liaison adjacente", PositifJusqua(ReactanceMax)},
          // From 0 to 1 the load area takes 1.
          {"coefficient de report de charge triphasé", Entre(0, 10)}}},
        {"TroisBouts",
         {
          // A passive end's current may be 0, stored as 1 A.
          {"IPC mono A - B", PositifOuNulJusqua(CourantMax), true},
          {"IPC mono A - C", PositifOuNulJusqua(CourantMax), true},
          {"IPC mono B - A", PositifOuNulJusqua(CourantMax), true},
          {"IPC mono B - C", PositifOuNulJusqua(CourantMax), true},
          {"IPC mono C - A", PositifOuNulJusqua(CourantMax), true},
          {"IPC mono C - B", PositifOuNulJusqua(CourantMax), true},
          {"IPC tri A - B", PositifOuNulJusqua(CourantMax), true},
          {"IPC tri A - C", PositifOuNulJusqua(CourantMax), true},
          {"IPC tri B - A", PositifOuNulJusqua(CourantMax), true},
          {"IPC tri B - C", PositifOuNulJusqua(CourantMax), true},
          {"IPC tri C - A", PositifOuNulJusqua(CourantMax), true},
          {"IPC tri C - B", PositifOuNulJusqua(CourantMax), true},
          {"Icc mono A - B", PositifOuNulJusqua(CourantMax), true},
          {"Icc mono A - C", PositifOuNulJusqua(CourantMax), true},
          {"Icc mono B - C", PositifOuNulJusqua(CourantMax), true},
          {"Icc mono C - B", PositifOuNulJusqua(CourantMax), true},
          {"Icctri A - B", PositifOuNulJusqua(CourantMax), true},
          {"Icctri A - C", PositifOuNulJusqua(CourantMax), true},
          {"Icctri B - C", PositifOuNulJusqua(CourantMax), true},
          {"Icctri C - B", PositifOuNulJusqua(CourantMax), true}}},
        {"ValeursReseau",
         {
          // An angle whose R and X are not negative.
          {"Argument impédance directe", Entre(0, 90)},
          {"Argument impédance homopolaire", Entre(0, 90)},
          {"Longueur de la ligne", PositifJusqua(LongueurMax)},
          {"Module impédance directe", PositifJusqua(ImpedanceMax)},
          {"Module impédance homopolaire", PositifJusqua(ImpedanceMax)},
          {"Réactance directe", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Réactance homopolaire", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Résistance directe", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Résistance homopolaire", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"argument de k0", Angle},
          // Typed, a k0 is held by the Z0 it gives, (3 k0 + 1) Z1: not below 0, at most 10000 on the
          // study's Z1 of 20,45 ohm (162,666); its own bound, 3333333, only on a Z1 of 0,001.
          {"module de k0", Domaine{-1.0 / 3, true, 162.665, true}}}},
        {"ValeursReseauTroisBouts",
         {
          {"Argument impédance directe (GRENOBLE - Piquage)", Entre(0, 90)},
          {"Argument impédance directe (LYON - Piquage)", Entre(0, 90)},
          {"Argument impédance directe (VIENNE - Piquage)", Entre(0, 90)},
          {"Argument impédance homopolaire (GRENOBLE - Piquage)", Entre(0, 90)},
          {"Argument impédance homopolaire (LYON - Piquage)", Entre(0, 90)},
          {"Argument impédance homopolaire (VIENNE - Piquage)", Entre(0, 90)},
          {"Longueur de la ligne (GRENOBLE - Piquage)", PositifJusqua(LongueurMax)},
          {"Longueur de la ligne (LYON - Piquage)", PositifJusqua(LongueurMax)},
          {"Longueur de la ligne (VIENNE - Piquage)", PositifJusqua(LongueurMax)},
          {"Module impédance directe (GRENOBLE - Piquage)", PositifJusqua(ImpedanceMax)},
          {"Module impédance directe (LYON - Piquage)", PositifJusqua(ImpedanceMax)},
          {"Module impédance directe (VIENNE - Piquage)", PositifJusqua(ImpedanceMax)},
          {"Module impédance homopolaire (GRENOBLE - Piquage)", PositifJusqua(ImpedanceMax)},
          {"Module impédance homopolaire (LYON - Piquage)", PositifJusqua(ImpedanceMax)},
          {"Module impédance homopolaire (VIENNE - Piquage)", PositifJusqua(ImpedanceMax)},
          {"Réactance directe (GRENOBLE - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Réactance directe (LYON - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Réactance directe (VIENNE - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Réactance homopolaire (GRENOBLE - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Réactance homopolaire (LYON - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Réactance homopolaire (VIENNE - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Résistance directe (GRENOBLE - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Résistance directe (LYON - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Résistance directe (VIENNE - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Résistance homopolaire (GRENOBLE - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Résistance homopolaire (LYON - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"Résistance homopolaire (VIENNE - Piquage)", PositifJusqua(ImpedanceMax), false, Rien, Module},
          {"argument de k0 (GRENOBLE - Piquage)", Angle},
          {"argument de k0 (LYON - Piquage)", Angle},
          {"argument de k0 (VIENNE - Piquage)", Angle},
          // As on the two-ended line, on each leg's Z1: 16,357, 20,45 and 24,536 ohm.
          {"module de k0 (GRENOBLE - Piquage)", Domaine{-1.0 / 3, true, 203.45, true}},
          {"module de k0 (LYON - Piquage)", Domaine{-1.0 / 3, true, 162.665, true}},
          {"module de k0 (VIENNE - Piquage)", Domaine{-1.0 / 3, true, 135.52, true}}}},
    };
    return table;
}

// A number as the user types it, with 4 decimals at most, rounded towards `vers`.
QString Ecrire(double v, double vers)
{
    double arrondi = std::round(v * 1e4) / 1e4;
    if (arrondi != v) arrondi = vers > v ? std::ceil(v * 1e4) / 1e4 : std::floor(v * 1e4) / 1e4;
    return QString::number(arrondi, 'g', 12).replace('.', ',');
}

struct Cas {
    QString texte;
    bool pris;
    double ramene = std::numeric_limits<double>::quiet_NaN(); // the bound a value taken is brought back to
};

// A number no relay and no line has: refused wherever a bound is, brought back where the box
// brings a value within what the relay sets.
const QString demesure = QStringLiteral("9999999999");

// The numbers at the edges of the domain: each bound, and a number just beyond it (a negative
// for a bound of 0); -5 where no lower bound is.
std::vector<Cas> CasDu(const Domaine& d)
{
    std::vector<Cas> cas;
    const auto ecart = [](double borne) { return borne == 0 ? 5.0 : std::abs(borne) < 1 ? 0.01 : 1.0; };
    if (std::isinf(d.bas)) cas.push_back({QStringLiteral("-5"), true});
    else {
        if (d.basPris) cas.push_back({Ecrire(d.bas, Infini), true});
        else if (d.bas != std::round(d.bas * 1e4) / 1e4) cas.push_back({Ecrire(d.bas, Infini), true});
        else cas.push_back({Ecrire(d.bas, d.bas), false});
        cas.push_back({Ecrire(d.bas - ecart(d.bas), -Infini), false});
    }
    if (!std::isinf(d.haut)) {
        if (d.hautPris) cas.push_back({Ecrire(d.haut, -Infini), true});
        else if (d.haut != std::round(d.haut * 1e4) / 1e4) {
            cas.push_back({Ecrire(d.haut, -Infini), true});
            cas.push_back({Ecrire(d.haut, Infini), false});
        } else cas.push_back({Ecrire(d.haut, d.haut), false});
        cas.push_back({Ecrire(d.haut + ecart(d.haut), Infini), false});
    }
    return cas;
}

// The number a box shows, as its pattern rounds it: the tolerance of its last decimal.
double Tolerance(const ZoneNumerique* z)
{
    const qsizetype point = z->motif().indexOf('.');
    const int decimales = point < 0 ? 0 : int(z->motif().size() - point - 1);
    return z->motif().isEmpty() ? 1e-6 : 0.5 * std::pow(10.0, -decimales) + 1e-9;
}

std::string Nom(const QString& s) { return s.toStdString(); }

// Each box of each dialog and form against the domain its quantity has, written above: a number
// outside it (9999999999 wherever a bound is), typed and left by Tab, is refused in words that name
// the box, and the box takes back its value; a number inside it (the bounds, a kept zero, a negative
// where the quantity is signed) is taken and shown, confirmed by the
// dialog's OK, and a line dialog opened anew shows it again. A settings form opened anew shows what
// the relay's reading makes of it (a step, a raised delay): that is only reported, but for a clamp
// its Part states, where a value above it is taken and shown again as the bound.
class DomainesDesZones : public ::testing::TestWithParam<Dialogue> {};

TEST_P(DomainesDesZones, ChaqueZoneSuitLeDomaineDeSaGrandeur)
{
    const Dialogue& d = GetParam();
    const bool formulaire = !d.signaleAuOK;
    const auto& table = TableDesDomaines();
    ASSERT_TRUE(table.count(d.nom)) << d.nom;
    std::map<QString, Attendu> lignes;
    for (const Attendu& a : table.at(d.nom)) lignes.emplace(QString::fromUtf8(a.nom), a);
    std::set<QString> vues, sansLigne;

    PreparerEtude();
    QPointer<QWidget> sousTest;
    QTimer reponses;
    reponses.setInterval(10);
    QObject::connect(&reponses, &QTimer::timeout, [&] { RepondreAuxAutres(sousTest); });
    reponses.start();
    std::map<size_t, int> chemins;
    std::set<size_t> horsDePortee;
    int refusVus = 0, prisVus = 0;
    // The box's row and its cases; none for a box no row names (a failure).
    const auto casDe = [&](ZoneNumerique* z) -> std::vector<Cas> {
        const QString nom = ligne::NomDomaine(z);
        const auto it = lignes.find(nom);
        if (it == lignes.end()) {
            if (sansLigne.insert(nom).second) ADD_FAILURE() << d.nom << ": no row for the box '" << Nom(nom) << "'";
            return {};
        }
        vues.insert(nom);
        std::vector<Cas> cas = CasDu(it->second.domaine);
        if (const Domaine& d = it->second.domaine; !std::isnan(it->second.dedans)) {
            const double dedans = it->second.dedans;
            const bool haut = !d.basPris || std::abs(d.haut - dedans) < std::abs(d.bas - dedans);
            const QString borne = haut ? Ecrire(d.haut, -Infini) : Ecrire(d.bas, Infini);
            for (Cas& c : cas)
                if (c.pris && c.texte == borne) c.texte = Ecrire(dedans, dedans);
        }
        // Ten digits in every box: refused beyond its finite bound, or brought back by the relay.
        if (!std::isinf(it->second.domaine.haut)) cas.push_back({demesure, false});
        else if (!std::isnan(it->second.plafond)) cas.push_back({demesure, true, it->second.plafond});
        else if (it->second.ramene && it->second.domaine.bas == 0)
            cas.push_back({demesure, true}); // a delay or threshold brought within what the relay sets
        else
            ADD_FAILURE() << d.nom << " '" << Nom(nom) << "': no finite bound, and nothing brings ten digits back";
        // A clamp its Part states: a value above it taken, and brought back to it.
        if (const double plafond = it->second.plafond; !std::isnan(plafond))
            cas.push_back({QString::number(std::round(plafond * 1.25)), true, plafond});
        return cas;
    };
    // Opens the dialog (on the study prepared, or `neuf` false, as it shows what it stored: the
    // settings in use, the line as it stands) and runs sur on each box within reach from the box
    // `suivante` on; opened again after sur returned false (the dialog closed), unless `une`.
    const auto parcourir = [&](bool neuf, bool une, size_t& suivante, const std::function<bool(QWidget*, ZoneNumerique*, size_t)>& sur) {
        bool fini = false;
        // A box no click reaches on one opening is out of reach on the others too: the search for
        // a way to it is not run again.
        for (int ouvertures = 0; ouvertures < 400 && !fini; ++ouvertures) {
            // Each opening on the same study: leaving some boxes stores the whole dialog, the options
            // clicked on the way to a box included.
            if (neuf) {
                ValeursEtude();
                d.preparer();
            } else {
                reglerTout = 0;
                preparerReport = -1;
            }
            support::AgirSurProchainModal([&](QWidget* w) {
                sousTest = w;
                const QList<ZoneNumerique*> zones = ZonesDe(w);
                QPointer<QWidget> f(w);
                for (; suivante < size_t(zones.size()); ++suivante) {
                    if (!f || !f->isVisible()) return;
                    if (horsDePortee.count(suivante)) continue;
                    ZoneNumerique* z = zones.at(int(suivante));
                    const Portee portee = Atteindre(w, z, chemins.try_emplace(suivante, -1).first->second);
                    if (portee == Portee::Fermee || !f || !f->isVisible()) {
                        ++suivante;
                        return;
                    }
                    if (portee == Portee::HorsDePortee) {
                        horsDePortee.insert(suivante);
                        continue;
                    }
                    if (!sur(w, z, suivante)) {
                        ++suivante;
                        return;
                    }
                }
                fini = true;
                if (f && f->isVisible())
                    if (auto* feuille = qobject_cast<Feuille*>(w)) feuille->Decharger(plateforme::FermetureCode);
            });
            d.afficher();
            QApplication::processEvents();
            sousTest = nullptr;
            // An action the opening did not take (a message came first, the dialog did not open)
            // holds this frame's `sur`: it must never act on a later window.
            if (une) {
                support::OublierReponses();
                return;
            }
        }
        EXPECT_TRUE(support::ReponsesEpuisees()) << d.nom;
        support::OublierReponses();
        support::BoitesMessagesVues();
    };

    // Outside: every box in one opening, case by case.
    for (size_t k = 0; k < 5; ++k) {
        size_t suivante = 0;
        parcourir(true, false, suivante, [&](QWidget* w, ZoneNumerique* z, size_t i) {
            const std::vector<Cas> cas = casDe(z);
            std::vector<Cas> refuses;
            for (const Cas& c : cas)
                if (!c.pris) refuses.push_back(c);
            if (k >= refuses.size()) return true;
            const Cas& c = refuses[k];
            const QString nom = ligne::NomDomaine(z);
            const std::string quoi = std::string(d.nom) + " '" + Nom(nom) + "' (box " + std::to_string(i) + ") '" + Nom(c.texte) + "'";
            double montre = 0, tape = 0;
            const bool montreNombre = ligne::NombreTape(z, montre);
            support::BoitesMessagesVues();
            Saisir(z, c.texte);
            ligne::NombreTape(z, tape);
            QPointer<ZoneNumerique> zp(z);
            QPointer<QWidget> f(w);
            Confirmer(w, z, Confirmation::Tab, d);
            const QStringList messages = support::BoitesMessagesVues();
            if (!f || !f->isVisible() || !zp) {
                ADD_FAILURE() << quoi << ": the dialog closed";
                return false;
            }
            for (const QString& m : messages) EXPECT_FALSE(NombreNuRefuse(d.nom, m)) << quoi << ": a bare number, " << Nom(m);
            // What the dialog showed itself, typed again, is its own and taken.
            if (montreNombre && montre == tape) return true;
            ++refusVus;
            // A number brought back or set on the last step is taken, not refused: its words are
            // no refusal.
            bool nomme = false;
            for (const QString& m : messages) {
                const bool borne = m.startsWith(nom + QString::fromUtf8(" : valeur ramenée à ")) ||
                                   m.startsWith(nom + QString::fromUtf8(" : valeur réglée au dernier cran, "));
                nomme = nomme || (!borne && m.startsWith(nom + QStringLiteral(" : ")) &&
                                  m.endsWith(QStringLiteral(" (") + c.texte + ")"));
            }
            EXPECT_TRUE(nomme) << quoi << " is not refused in words naming the box: " << Nom(messages.join(" | "));
            EXPECT_NE(zp->text(), c.texte) << quoi;
            // Nor kept as the box's pattern writes it.
            double garde = 0;
            EXPECT_FALSE(ligne::NombreTape(zp, garde) && garde == tape) << quoi << " is kept: " << Nom(zp->text());
            return true;
        });
    }

    // Inside: each case alone, typed, taken, confirmed by OK, and looked for when the dialog opens
    // again.
    std::map<size_t, std::pair<QString, std::vector<Cas>>> pris;
    {
        size_t suivante = 0;
        parcourir(true, false, suivante, [&](QWidget*, ZoneNumerique* z, size_t i) {
            std::vector<Cas> cas;
            for (const Cas& c : casDe(z))
                if (c.pris) cas.push_back(c);
            if (!cas.empty()) pris.emplace(i, std::make_pair(ligne::NomDomaine(z), cas));
            return true;
        });
    }
    for (const auto& [indice, zone] : pris) {
        const auto& [nom, cas] = zone;
        const Attendu& ligneTable = lignes.at(nom);
        for (const Cas& c : cas) {
            const std::string quoi = std::string(d.nom) + " '" + Nom(nom) + "' (box " + std::to_string(indice) + ") '" + Nom(c.texte) + "'";
            double montre = 0;
            bool confirme = false;
            // The boxes before it are reached on the way, as in the sweep that found it.
            size_t suivante = 0;
            bool tape = false;
            // A settings form keeps what is typed once its proposal is confirmed ("Modifier"):
            // the proposal is confirmed first, as a user does before correcting one value.
            if (formulaire) {
                ValeursEtude();
                d.preparer();
                support::AgirSurProchainModal([&](QWidget* w) {
                    sousTest = w;
                    Confirmer(w, nullptr, Confirmation::OK, d);
                });
                d.afficher();
                QApplication::processEvents();
                support::BoitesMessagesVues();
            }
            // The box is found by its name: a form hidden rather than unloaded keeps its pages in the
            // order it last showed them, and its boxes with them.
            parcourir(!formulaire, true, suivante, [&](QWidget* w, ZoneNumerique* z, size_t) {
                if (ligne::NomDomaine(z) != nom) return true;
                tape = true;
                support::BoitesMessagesVues();
                Saisir(z, c.texte);
                QPointer<ZoneNumerique> zp(z);
                QPointer<QWidget> f(w);
                Confirmer(w, z, Confirmation::Tab, d);
                QStringList messages = support::BoitesMessagesVues();
                // A number the relay brings back or sets on its last step is said, not refused, and
                // never as a bare number.
                bool dit = false;
                for (const QString& m : messages) {
                    const bool borne = m.startsWith(nom + QString::fromUtf8(" : valeur ramenée à ")) ||
                                       m.startsWith(nom + QString::fromUtf8(" : valeur réglée au dernier cran, "));
                    dit = dit || (borne && m.endsWith(QStringLiteral(" (") + c.texte + ")"));
                    EXPECT_TRUE(borne || !m.startsWith(nom + QStringLiteral(" : "))) << quoi << " refused: " << Nom(m);
                    EXPECT_FALSE(NombreNuRefuse(d.nom, m)) << quoi << ": a bare number, " << Nom(m);
                }
                if (!std::isnan(c.ramene) && QString(c.texte).replace(',', '.').toDouble() > c.ramene)
                    EXPECT_TRUE(dit) << quoi << " is brought back without a word: " << Nom(messages.join(" | "));
                if (!f || !f->isVisible() || !zp) {
                    ADD_FAILURE() << quoi << ": the dialog closed";
                    return false;
                }
                ++prisVus;
                EXPECT_TRUE(ligne::NombreTape(zp, montre)) << quoi;
                if (!ligneTable.ramene && std::isnan(c.ramene))
                    EXPECT_NEAR(montre, QString(c.texte).replace(',', '.').toDouble(), Tolerance(zp)) << quoi;
                Confirmer(w, zp, Confirmation::OK, d);
                messages = support::BoitesMessagesVues();
                for (const QString& m : messages) {
                    EXPECT_FALSE(m.startsWith(nom + QStringLiteral(" : "))) << quoi << " refused at OK: " << Nom(m);
                    EXPECT_FALSE(NombreNuRefuse(d.nom, m)) << quoi << " at OK: a bare number, " << Nom(m);
                }
                confirme = !f || !f->isVisible();
                // OK may stop on another box the way here left as no user would (an "autre" option
                // clicked with its box empty): then nothing is stored, and nothing is to see.
                if (!confirme) {
                    std::cout << quoi << ": not confirmed, " << Nom(messages.join(" | ")) << std::endl;
                    if (auto* feuille = qobject_cast<Feuille*>(w)) feuille->Decharger(plateforme::FermetureCode);
                }
                return false;
            });
            EXPECT_TRUE(tape) << quoi << " is out of reach";
            if (!confirme) continue;
            // Stored: the dialog opened again shows it.
            suivante = 0;
            bool revue = false;
            parcourir(false, true, suivante, [&](QWidget* w, ZoneNumerique* z, size_t) {
                if (ligne::NomDomaine(z) != nom) return true;
                revue = true;
                double v = 0;
                EXPECT_TRUE(ligne::NombreTape(z, v)) << quoi;
                if (!std::isnan(c.ramene))
                    EXPECT_NEAR(v, c.ramene, Tolerance(z)) << quoi << " is not brought back to its bound";
                else if (!ligneTable.ramene && !formulaire)
                    EXPECT_NEAR(v, montre, Tolerance(z)) << quoi << " is not what the dialog shows again";
                else if (std::abs(v - montre) > Tolerance(z))
                    std::cout << quoi << " shown again as " << v << std::endl;
                if (auto* feuille = qobject_cast<Feuille*>(w)) feuille->Decharger(plateforme::FermetureCode);
                return false;
            });
            EXPECT_TRUE(revue) << quoi << " is out of reach once stored";
        }
    }
    for (const Attendu& a : table.at(d.nom))
        EXPECT_TRUE(vues.count(QString::fromUtf8(a.nom))) << d.nom << ": no box '" << a.nom << "'";
    EXPECT_GT(refusVus, 0) << d.nom;
    EXPECT_GT(prisVus, 0) << d.nom;
    std::cout << d.nom << " " << vues.size() << " names, " << refusVus << " refusals, " << prisVus << " taken" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(ChaqueDialogue, DomainesDesZones, ::testing::ValuesIn(DialoguesDesGrandeurs()),
                         [](const ::testing::TestParamInfo<Dialogue>& i) { return std::string(i.param.nom); });

} // namespace
