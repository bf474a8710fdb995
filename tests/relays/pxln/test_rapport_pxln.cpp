/*
 * Prints the PXLN report and compares lines of its text with expected rows written out in full, so
 * wording, units, decimal commas and blanks are all pinned. The fixture fills global settings and
 * line data, which the printing reads directly, so a test must change them before it prints.
 * Imprimer opens the first page, prints the settings and returns the text given by Terminer. The
 * superposition test saves two postes instead, then prints each block in its own sequence of open,
 * print and Terminer.
 */
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "print/impression_test.h"
#include "relays/pxln/etat.h"
#include "relays/pxln/frmpxln.h"
#include "relays/pxln/frmpxln_p.h"
#include "relays/pxln/rapport_pxln.h"
#include "relays/pxln/superposition_pxln.h"
#include <QDir>
#include <ostream>
#include <gtest/gtest.h>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the global
// namespace beside QString. It makes a failed comparison show readable text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The paired values follow rapportImpedance = 2: an HT value is twice its BT value, as with rmocBT
// 20 and rmocHT 40. Changing one side alone makes the fixture inconsistent.
class RapportPXLN : public EtudeImprimee {
protected:
    void SetUp() override
    {
        EtudeImprimee::SetUp();
        typeProtection = 7;
        nomsProtections[7] = "PXLN";
        rapportImpedance = 2;
        xLigne = 10;
        rLigne = 2;
        xoLigne = 40;
        roLigne = 12;
        longueurLigne = 20;
        courantSecondaireTC = 1;
        typeLigne = 1;
        auto& r = reglagesPXLN;
        // The settings are global and outlive a test, so they are cleared before being filled.
        r = {};
        r.rmocBT = 20;
        r.rmocHT = 40;
        r.rbicBT = 21;
        r.rbicHT = 42;
        r.rmorBT = 40;
        r.rmorHT = 80;
        r.rbirBT = 22;
        r.rbirHT = 44;
        // Slot 0 is filler and zones count from 1. The values are percentages of the line
        // reactance; the zero in slot 5 feeds the blank-cell check.
        r.xZones = {0, 80, 120, 160, 400, 0};
        for (int i = 1; i <= 5; ++i) {
            // With xLigne at 10, a percentage over 10 gives HT ohms, and the ratio of 2 turns that
            // into over 20 for BT. Zone 2 at 120 % gives 12 and 6.
            r.xZonesHT[i] = r.xZones[i] / 10;
            r.xZonesBTCalculees[i] = r.xZones[i] / 20;
        }
        r.bandeAntipompageBT = 1.5;
        r.bandeAntipompageHT = 3;
        r.temporisations = {0, 0, 350, 700, 1200};
        r.tempoMaintienDirectionnel = 50;
        r.teleactionPresente = -1;
        r.ligneDoubleMaitre = 0;
        r.porteeReduite = -1;
        r.declenchementMonophase = 1;
        r.zonesVerrouillees = 4;
        r.verrouillageEmission = -1;
        r.deverrouillageIo = -1;
        r.seuilIo = 20;
        r.deverrouillageIi = 0;
        r.seuilIi = 2;
        r.reducteurCapacitif = 0;
        auto& e = r.parametresPXLN;
        for (int k = 1; k <= 22; ++k) e[k] = QVariant::fromValue<short>(-1);
        e[1] = QVariant::fromValue<short>(0);
        e[2] = QVariant::fromValue<short>(100);
        e[3] = QVariant::fromValue<short>(1);
        e[5] = QVariant::fromValue<short>(5); // past the end of its list
        e[13] = QVariant::fromValue<short>(2);
        e[15] = QStringLiteral("0,5");
        for (int k = 16; k <= 21; ++k) e[k] = QString();
    }
    QString Imprimer()
    {
        OuvrirPage1();
        ImprimerReglagesPXLN();
        const QString t = Terminer();
        // An unset variable reads as empty, and then no preview is copied.
        const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
        if (!dossier.isEmpty()) {
            // QFile::copy does not overwrite, so an earlier preview has to go first. Tests that
            // call Imprimer share this file name, and the last one to run leaves its report there.
            QFile::remove(QDir(dossier).filePath("rapport_pxln.pdf"));
            QFile::copy(Dernier(), QDir(dossier).filePath("rapport_pxln.pdf"));
        }
        return t;
    }
};

} // namespace

TEST_F(RapportPXLN, TableauDesReglagesEtListeDesParametres)
{
    // The copy is taken before printing because the printing works on the same global that is
    // compared afterwards.
    const ReglagesPXLN avant = reglagesPXLN;
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 4);
    EXPECT_EQ(numeroPage, 4);
    // Printing loads no settings window and changes nothing.
    EXPECT_FALSE(plateforme::EstChargee<frmPXLN>());
    EXPECT_FALSE(plateforme::EstChargee<frmPXLN_p>());
    EXPECT_EQ(reglagesPXLN.zonesVerrouillees, avant.zonesVerrouillees);
    EXPECT_EQ(reglagesPXLN.rmocBT, avant.rmocBT);

    EXPECT_EQ(Ligne(t, "Reactance de deuxieme zone"), QStringLiteral("Reactance de deuxieme zone 6 \u2126/ph. 12 \u2126/ph. 120,00 % XL"));
    // A zero setting leaves its cells blank.
    EXPECT_EQ(Ligne(t, "Reactance de mise en route amont"), QStringLiteral("Reactance de mise en route amont \u2126/ph. \u2126/ph."));
    EXPECT_EQ(Ligne(t, "Rapport R/X"), QStringLiteral("Rapport R/X en premiere zone sur mesure rapide 10"));
    // A delay of zero is printed as 0, unlike a zero reactance.
    EXPECT_EQ(Ligne(t, "Temporisation 1er stade"), QStringLiteral("Temporisation 1er stade 0 ms"));
    EXPECT_EQ(Ligne(t, "Temporisation 4eme stade"), QStringLiteral("Temporisation 4eme stade 1200 ms"));

    EXPECT_TRUE(t.contains("parametres de la PXLN"));
    EXPECT_EQ(Ligne(t, "**FN"), QStringLiteral("**FN 50 frequence du reseau en Hz"));
    // Per kilometre on the BT side: 2 ohms over 20 km is 0,1, and the ratio of 2 brings it to
    // 0,050.
    EXPECT_EQ(Ligne(t, "**RD"), QStringLiteral("**RD 0,050 resistance directe lineique en \u2126/km"));
    // A third of xoLigne minus xLigne: (40 - 10) / 3 = 10 ohms, over 20 km and then over the ratio
    // of 2, gives 0,250.
    EXPECT_EQ(Ligne(t, "**REAM"), QStringLiteral("**REAM 0,250 reactance lineïque mutuelle en \u2126/km"));
    // A double-circuit line (type 1) as the forms tell it.
    EXPECT_EQ(Ligne(t, "PXLN (esclave)"), QStringLiteral("**TYPE 3 ligne double avec transmission entre les PXLN (esclave)"));
    // Several rows start with **TYPE, so the search uses words from further along the row.
    EXPECT_EQ(Ligne(t, "acceleration de stade"), QStringLiteral("**TYPE PRS acceleration de stade"));
    EXPECT_EQ(Ligne(t, "**DEVER"), QStringLiteral("**DEVER DE deverrouillage"));
    // An index past its list: the threshold and its comment only, in Un.
    EXPECT_EQ(Ligne(t, "***CONFU"), QStringLiteral("***CONFU 0,5 Un"));
    EXPECT_EQ(Ligne(t, "BAN2"), QStringLiteral("*DECL BAN2 banalisation triphasee en zones 2, 3 et 4"));
    EXPECT_EQ(Ligne(t, "**VERPOMP"), QStringLiteral("**VERPOMP 1 verrouillage general"));
    EXPECT_EQ(Ligne(t, "**VERETEL"), QStringLiteral("**VERETEL 1 verrouillage emission teleaction sur pompage"));
    EXPECT_EQ(Ligne(t, "**SPIR"), QStringLiteral("**SPIR 1 oui 20 en % In"));
    // The threshold is printed even when its switch is off. A switch at -1 prints as "1 oui", one
    // at 0 as "0 non".
    EXPECT_EQ(Ligne(t, "**SPII"), QStringLiteral("**SPII 0 non 2 en % In"));
    EXPECT_EQ(Ligne(t, "**BDPOMP"), QStringLiteral("**BDPOMP 1,5 bande de pompage en \u2126"));
    EXPECT_EQ(Ligne(t, "*REDUC"), QStringLiteral("*REDUC 0 reducteur de type inductif"));
    EXPECT_EQ(Ligne(t, "**X4"), QStringLiteral("**X4 400 en %"));
    // The list takes the BT side: 40 here, while the HT setting is 80.
    EXPECT_EQ(Ligne(t, "**RMOR"), QStringLiteral("**RMOR 40 en \u2126/b."));
    EXPECT_EQ(Ligne(t, "*VERRENC"), QStringLiteral("*VERRENC 3 verrouillage pour t3"));
    EXPECT_EQ(Ligne(t, "**UN"), QStringLiteral("**UN 100 tension nominale secondaire TT en V"));
}

TEST_F(RapportPXLN, CasParticuliersDeLaListe)
{
    auto& r = reglagesPXLN;
    typeLigne = 2;
    r.declenchementMonophase = 5;
    r.reducteurCapacitif = -1;
    // An empty text in this slot keeps the **UN row but leaves out its number.
    r.parametresPXLN[2] = QString();
    r.xZonesHT[1] = 0;
    // The length is the divisor of the per-kilometre values, as in 2 / 20 for **RD, so this covers
    // the case where they have no result.
    longueurLigne = 0;
    partiesImpression = {0, -1, -1};
    const QString t = Imprimer();
    EXPECT_EQ(Ligne(t, "ligne simple"), QStringLiteral("**TYPE 0 ligne simple"));
    EXPECT_FALSE(t.contains("*DECL BAN"));
    EXPECT_FALSE(t.contains("Rapport R/X"));
    // The trailing space keeps a longer name that starts with the same letters from matching.
    EXPECT_FALSE(t.contains("**RO "));
    EXPECT_EQ(Ligne(t, "**UN"), QStringLiteral("**UN tension nominale secondaire TT en V"));
    EXPECT_EQ(Ligne(t, "*REDUC"), QStringLiteral("*REDUC 1 reducteur de type capacitif"));
    EXPECT_TRUE(t.contains("*POMP"));
}

// Each poste's block: the zone reaches from its own line reactance, the poste's settings left in place.
TEST_F(RapportPXLN, PagesSuperposeesDeChaquePoste)
{
    auto& r = reglagesPXLN;
    xLigne = 10;
    SauverSuperpositionPXLN(1);
    // Poste 1 is already saved, so from here on the changes belong to poste 2.
    r.rmocBT = 30;
    r.rmocHT = 60;
    r.xZones[1] = 0;
    xLigne = 40;
    SauverSuperpositionPXLN(2);
    OuvrirPage1();
    ImprimerSuperpositionPXLN(1);
    const QString p1 = Terminer();
    EXPECT_TRUE(p1.contains("Protection PXLN"));
    EXPECT_EQ(Ligne(p1, "Reactance de deuxieme zone"), QStringLiteral("Reactance de deuxieme zone 6 \u2126/ph. 12 \u2126/ph. 120,00 % XL"));
    EXPECT_EQ(Ligne(p1, "en monophase"), QStringLiteral("en monophase 20 \u2126/b. 40 \u2126/b."));
    EXPECT_FALSE(p1.contains("Rapport R/X"));
    EXPECT_FALSE(p1.contains("Temporisation"));
    OuvrirPage1();
    ImprimerSuperpositionPXLN(2);
    const QString p2 = Terminer();
    // 120 % of this poste's 40 ohms is 48 HT and 24 BT. The fixture's stored reach of 12 belongs
    // to a 10 ohm line, so the reach has to be worked out again from the percentage.
    EXPECT_EQ(Ligne(p2, "Reactance de deuxieme zone"), QStringLiteral("Reactance de deuxieme zone 24 \u2126/ph. 48 \u2126/ph. 120,00 % XL"));
    EXPECT_EQ(Ligne(p2, "Reactance de premiere zone"), QStringLiteral("Reactance de premiere zone \u2126/ph. \u2126/ph."));
    // A table cell shows two decimals unless the number is whole, hence 1,50 beside 3. The
    // parameter list writes the same setting as 1,5.
    EXPECT_EQ(Ligne(p2, "Largeur de bande"), QStringLiteral("Largeur de bande d'antipompage 1,50 \u2126/ph. 3 \u2126/ph."));
    // The live globals must hold poste 2's values, not the 20 and 10 of poste 1, whose block was
    // printed before.
    EXPECT_EQ(reglagesPXLN.rmocBT, 30);
    EXPECT_EQ(xLigne, 40);
}

// The longest delay the relay takes keeps the space before its unit, as the short ones do.
TEST_F(RapportPXLN, UneLongueTemporisationGardeSonEspaceAvantMs)
{
    reglagesPXLN.temporisations = {0, 10000, 350, 700, 1200};
    const QString t = Imprimer();
    EXPECT_EQ(Ligne(t, "Temporisation 1er stade"), QStringLiteral("Temporisation 1er stade 10000 ms"));
    EXPECT_EQ(Ligne(t, "Temporisation 4eme stade"), QStringLiteral("Temporisation 4eme stade 1200 ms"));
}
