#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "relays/commun/valeurs.h"
#include "dialogues/routines.h"
#include "support/support.h"
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A box "Seuil" of pattern "#0.00" showing 5, with a neighbour to take the focus.
struct Fenetre {
    QWidget w;
    plateforme::ZoneNumerique* zone = new plateforme::ZoneNumerique(&w, QStringLiteral("#0.00"));
    plateforme::ZoneNumerique* voisine = new plateforme::ZoneNumerique(&w, QStringLiteral("#0.00"));
    double lu = 0;
    int lectures = 0;
    explicit Fenetre(const ligne::Limites& domaine = ligne::domaine::Reel)
    {
        DefinirDomaine(zone, QStringLiteral("Seuil"), domaine);
        AfficherValeur(zone, 5);
        support::Montrer(&w);
        support::BoitesMessagesVues();
    }
    void Taper(const QString& texte)
    {
        zone->setFocus(Qt::TabFocusReason);
        QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(zone, texte);
    }
};

} // namespace

// A range its label states is the box's domain: a number typed beyond it is refused at the
// reading, in words naming the box, and the box takes back its value.
TEST(DomaineBorne, RefuseALaLectureCeQuiEstTapeHorsLimites)
{
    struct Cas {
        QString tape;
        double lu;
        QString texte, message;
    };
    const Cas cas[] = {
        {"7,5", 7.5, "7,5", ""},
        {"10", 10, "10", ""},
        {"10,01", 5, "5,00", QString::fromUtf8("Seuil : valeur supérieure à 10 (10,01)")},
        {"0,4", 5, "5,00", QString::fromUtf8("Seuil : valeur inférieure à 0,5 (0,4)")},
        {"abc", 5, "5,00", QString::fromUtf8("Seuil : valeur non numérique (abc)")}, // said once, in words
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        Fenetre f(ligne::domaine::Entre(0.5, 10));
        f.Taper(c.tape);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
        EXPECT_EQ(LireNombre(f.zone), c.lu);
        EXPECT_EQ(f.zone->text(), c.texte);
        EXPECT_EQ(support::BoitesMessagesVues(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // Read again: nothing more is said.
        EXPECT_EQ(LireNombre(f.zone), c.lu);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
    }
}

TEST(DomaineBorne, SilencieuxPendantLaFrappeEtPourCeQueLeProgrammeAffiche)
{
    Fenetre f(ligne::domaine::Entre(0.5, 10));
    // A handler reading the box while a key is typed gets the previous value, and nothing is said.
    QObject::connect(f.zone, &QLineEdit::textChanged, [&] {
        f.lu = LireNombre(f.zone);
        ++f.lectures;
    });
    f.Taper(QStringLiteral("12"));
    EXPECT_GT(f.lectures, 0);
    EXPECT_EQ(f.lu, 5);
    EXPECT_EQ(f.zone->text(), QStringLiteral("12"));
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
    // A value the program shows (a proposal) is its own business.
    AfficherValeur(f.zone, 40);
    EXPECT_EQ(LireNombre(f.zone), 40);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
}

// A number typed whose derived values (HT twin, primary current, share of the line) would not be
// finite is a typing mistake: said once, the box takes back its value, which is returned.
TEST(LireNombre, ValeurTapeeDontLesDeriveesDebordentRefusee)
{
    rapportImpedance = 2.25;
    rapportTC = 1000;
    rapportTT = 2200;
    xLigne = 20;
    struct Cas {
        QString tape;
        double lu;
        QString texte, message;
    };
    const Cas cas[] = {
        {"1e308", 5, "5,00", "Seuil : valeur hors limites (1e308)"},
        {"1e37", 5, "5,00", "Seuil : valeur hors limites (1e37)"}, // x 2200 is past a Single
        {"99999999999", 99999999999, "99999999999", ""},
        {"7,5", 7.5, "7,5", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        Fenetre f;
        f.Taper(c.tape);
        EXPECT_EQ(LireNombre(f.zone), c.lu);
        EXPECT_EQ(f.zone->text(), c.texte);
        EXPECT_EQ(support::BoitesMessagesVues(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(LireNombre(f.zone), c.lu);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
    }
    EXPECT_FALSE(DeriveesFinies(std::nan("")));
    EXPECT_TRUE(DeriveesFinies(1e30));
    rapportImpedance = rapportTC = rapportTT = xLigne = 0;
}
