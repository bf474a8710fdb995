/*
 * Checks the printed PDS settings report by comparing rows of its text with the global settings
 * that feed them. The fixture fills those globals and prints through ImprimerReglagesPDS, and the
 * tests pick rows out of the text with Ligne. They cover a full report, then the choice of parts
 * and the limit values. The last test opens a stored study in the frmPDS form first, which
 * rewrites the settings before they are printed. The globals are shared, so changing one fixture
 * value shifts several expected rows.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "plateforme/fenetres.h"
#include "relays/pds/etat.h"
#include "relays/pds/etude_pds.h"
#include "relays/pds/frmpds.h"
#include "relays/pds/rapport_pds.h"
#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class RapportPDS : public EtudeImprimee {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that the assignments below have the last word on the
        // shared globals.
        EtudeImprimee::SetUp();
        typeProtection = 4;
        nomsProtections[4] = "PDS";
        rapportImpedance = 2;
        xLigne = 20;
        longueurLigne = 50;
        phiLigne = vb::DegresEnRadians(75);
        // The figures agree with one another: X1 is 5 x 2.4 = 12 ohm BT, X2 is 1.5 x 12 = 18, X3
        // is 1.875 x 12 = 22.5, and each HT value is twice its BT one.
        auto& r = reglagesPDS;
        r = {};
        r.reactancesZonesBTHT[1] = {12, 24};
        r.reactancesZonesBTHT[2] = {18, 36};
        r.reactancesZonesBTHT[3] = {22.5, 45};
        r.reactancesZonesBTHT[4] = {12.996, 25.992};
        r.parametreX = 2.4;
        r.parametreC = 5;
        r.parametreK2 = 1.5;
        r.parametreK3 = 1.875;
        r.parametreAmont = 12.996;
        r.resistanceDesireeBT = 45.53;
        r.resistanceDesireeHT = 91.06;
        r.koReglage = 0.7;
        r.angleCaracteristique = 75;
        r.t1Desire = 0;
        r.t2rDesire = 250;
        r.t2nDesire = 400;
        r.t3Desire = 1500;
        r.teleactionPresente = -1;
        r.teleactionDoublee = -1;
        r.teleactionAcceleration = -1;
        r.teleactionVerrouillage = 0;
        drapeauxDiagnostic = {};
        valeursDiagnostic = {};
        // The flag is raised by hand. 43.2 is 1.2 x 36, yet X3 stands at 45 ohm HT, so the message
        // expected in the report shows that it prints the stored flag and value without judging
        // the zones again.
        drapeauxDiagnostic[22] = -1;
        valeursDiagnostic[22] = 43.2;
    }
    static QString Imprimer() { return ImprimerRapport(ImprimerReglagesPDS); }
};

} // namespace

TEST_F(RapportPDS, TableauDesReglages)
{
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 2);
    EXPECT_EQ(numeroPage, 2);
    EXPECT_TRUE(t.contains("la troisieme zone est inferieure a 1,2 fois la deuxieme zone, soit 43,2")) << t.toStdString();
    EXPECT_EQ(Ligne(t, "Reglages"), QStringLiteral("Reglages Potentiometres Valeurs BT Valeurs HT"));
    EXPECT_EQ(Ligne(t, "(Rd) ="), QStringLiteral("au poste (Rd) = 45,53 45,53 \u2126/b 91,06 \u2126/b"));
    EXPECT_EQ(Ligne(t, "en limite de premiere zone"), QStringLiteral("en limite de premiere zone 45,53 \u2126/b 91,06 \u2126/b"));
    EXPECT_EQ(Ligne(t, "premiere zone : X1"), QStringLiteral("Reactance de premiere zone : X1 (X) = 2,4 12 \u2126/ph 24 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "(C) ="), QStringLiteral("(C) = 5"));
    EXPECT_EQ(Ligne(t, "deuxieme zone : X2"), QStringLiteral("Reactance de deuxieme zone : X2 (K2) = 1,50 18 \u2126/ph 36 \u2126/ph"));
    // Reactances print with two decimals unless the rounded figure is whole: 22.5 gives 22,50 but
    // 45 stays 45.
    EXPECT_EQ(Ligne(t, "troisieme zone : X3"), QStringLiteral("Reactance de troisieme zone : X3 (K3) = 1,88 22,50 \u2126/ph 45 \u2126/ph"));
    // 12.996 prints as 13.
    EXPECT_EQ(Ligne(t, "(amont): X4"), QStringLiteral("Reactance de quatrieme zone (amont): X4 (X4) = 13,00 13 \u2126/ph 25,99 \u2126/ph"));
    // Computed from the BT values: 45.53 / 12 = 3.794.
    EXPECT_EQ(Ligne(t, "Rapport R / X1"), QStringLiteral("Rapport R / X1 3,79"));
    EXPECT_EQ(Ligne(t, "Coefficient de terre"), QStringLiteral("Coefficient de terre: ko (Ko) = 0,70"));
    EXPECT_EQ(Ligne(t, "Argument de la ligne"), QStringLiteral("Argument de la ligne: \u03b8 (\u03b8) = 75 75 °"));
    EXPECT_EQ(Ligne(t, "1er stade"), QStringLiteral("1er stade: TA (TA) = 0 0 ms"));
    EXPECT_EQ(Ligne(t, "2e stade rapide"), QStringLiteral("2e stade rapide: TB (TB) = 250 250 ms"));
    // [Td] as the settings form shows it beside "ms = 5 * [Td]".
    EXPECT_EQ(Ligne(t, "3e et 4e stade"), QStringLiteral("3e et 4e stade: TD (TD) = 300 1500 ms"));
    EXPECT_TRUE(t.contains("Teleaction doublee"));
    EXPECT_TRUE(t.contains("Acceleration"));
    EXPECT_FALSE(t.contains("Verrouillage"));
    EXPECT_FALSE(t.contains("Pas de teleaction"));
}

TEST_F(RapportPDS, PartiesChoisiesEtCasLimites)
{
    // The diagnostic flag raised by the fixture is still on, but its part is switched off here, so
    // it must not print.
    partiesImpression = {0, -1, 0};
    reglagesPDS.teleactionPresente = 0;
    // Blocking and acceleration are both on here, and neither may print while teleaction itself is
    // absent.
    reglagesPDS.teleactionVerrouillage = -1;
    // With X1 at zero in BT the ratio R / X1 has no value and its row keeps the label alone. The
    // HT column still prints 24, since it is read from its own field.
    reglagesPDS.reactancesZonesBTHT[1].bt = 0;
    reglagesPDS.t3Desire = 10;
    QString t = Imprimer();
    EXPECT_FALSE(t.contains("Diagnostics"));
    EXPECT_TRUE(t.contains("Pas de teleaction"));
    EXPECT_FALSE(t.contains("Verrouillage"));
    EXPECT_FALSE(t.contains("Acceleration"));
    EXPECT_EQ(Ligne(t, "Rapport R / X1"), QStringLiteral("Rapport R / X1"));
    EXPECT_EQ(Ligne(t, "premiere zone : X1"), QStringLiteral("Reactance de premiere zone : X1 (X) = 2,4 0 \u2126/ph 24 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "3e et 4e stade"), QStringLiteral("3e et 4e stade: TD (TD) = 2 10 ms"));

    // Without the line part, page 2 prints nothing at all.
    partiesImpression = {-1, 0, -1};
    t = Imprimer();
    EXPECT_TRUE(t.contains("Diagnostics"));
    EXPECT_FALSE(t.contains("Reglages"));
    EXPECT_FALSE(t.contains("Resistance maximale"));
}

// A stored study whose reaches and Rd hold more decimals than their boxes show, opened by the form:
// the settings are the boxes' values, and the HT labels and the report's rows are computed from those.
TEST_F(RapportPDS, RouverteLesValeursDesBoitesImprimees)
{
    etudepds::Preparer();
    reglerTout = 0;
    auto& r = reglagesPDS;
    auto& z = r.reactancesZonesBTHT;
    // Halved and rounded as the boxes show them, the stored reaches become 12.35, 18.52 and 13.01
    // ohm BT. Doubled again they give 24.70, 37.04 and 26.02, no longer the stored HT values. Rd
    // goes from 45.53 to 46, then to 92.
    z[1].ht = 24.6912; // 12,3456 BT
    z[2].ht = 37.0368; // 1,5 x X1
    z[3].ht = 50;
    z[4].ht = 26.0298;  // 13,0149 BT, above Rd / 4
    r.resistanceDesireeHT = 91.06; // 45,53 BT, whole ohms in its box
    r.koReglage = 0.7;
    r.angleCaracteristique = 75;
    auto* f = plateforme::Charger<frmPDS>();
    struct Cas { plateforme::ZoneNumerique* boite; QLabel* ht; double bt, htRegle; QString texte; };
    // bt and htRegle are copied after Charger has returned, so the table holds the settings as the
    // form left them.
    const Cas cas[] = {{f->txtX1_bt, f->txtX1_HT, z[1].bt, z[1].ht, "24,70"},
                       {f->txtX2_bt, f->txtX2_HT, z[2].bt, z[2].ht, "37,04"},
                       {f->txtX4_bt, f->txtX4_HT, z[4].bt, z[4].ht, "26,02"},
                       {f->txtRd_bt, f->txtRd_HT, r.resistanceDesireeBT, r.resistanceDesireeHT, "92,00"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        // Exact equality is meant: the setting has to be the number read back from the box, and an
        // unrounded 12.3456 would fail against 12.35.
        EXPECT_EQ(c.bt, vb::CDbl(c.boite->text()));
        EXPECT_DOUBLE_EQ(c.htRegle, c.bt * rapportImpedance);
        EXPECT_EQ(c.ht->text(), c.texte);
    }
    // The fixture gave parametreAmont 12.996, so this shows that it has been brought into step
    // with the new X4.
    EXPECT_EQ(r.parametreAmont, z[4].bt);
    // The form is unloaded before printing, so the figures of the report have to come from the
    // settings.
    plateforme::Decharger<frmPDS>();
    QApplication::processEvents();

    const QString t = Imprimer();
    EXPECT_EQ(Ligne(t, "(Rd) ="), QStringLiteral("au poste (Rd) = 46,00 46 \u2126/b 92 \u2126/b"));
    EXPECT_TRUE(Ligne(t, "premiere zone : X1").endsWith(QStringLiteral(" 12,35 \u2126/ph 24,70 \u2126/ph")))
        << Ligne(t, "premiere zone : X1").toStdString();
    EXPECT_TRUE(Ligne(t, "deuxieme zone : X2").endsWith(QStringLiteral(" 18,52 \u2126/ph 37,04 \u2126/ph")))
        << Ligne(t, "deuxieme zone : X2").toStdString();
    EXPECT_TRUE(Ligne(t, "(amont): X4").endsWith(QStringLiteral(" 13,01 \u2126/ph 26,02 \u2126/ph")))
        << Ligne(t, "(amont): X4").toStdString();
}
