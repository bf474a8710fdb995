// The redraw entry, the dispatch flags and the category colours.
#include "papier.h"
#include "data/etat.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plateforme/ecran.h"
#include "etude/etat.h"
#include <QApplication>
#include <array>
#include <set>

namespace {

// The order matches DefinirCouleurs, and the expected arrays of the test depend on it.
std::array<int32_t, 5> Couleurs()
{
    return {couleurAntipompage, couleurMonophase, couleurTriphase, couleurZones, couleurDirectionnel};
}

void DefinirCouleurs(const std::array<int32_t, 5>& c)
{
    couleurAntipompage = c[0];
    couleurMonophase = c[1];
    couleurTriphase = c[2];
    couleurZones = c[3];
    couleurDirectionnel = c[4];
}

} // namespace

TEST(Couleurs, DistinctesApresUnSeulAppel)
{
    constexpr int32_t BLANC = 0xFFFFFF;
    struct Cas {
        std::array<int32_t, 5> avant, apres;
    } cas[] = {
        {{0, 0, 0, 0, 0}, {4, 3, 2, 1, 0}},
        {{5, 5, 6, 7, 8}, {9, 5, 6, 7, 8}},
        {{255, 65280, 16711680, 0, 128}, {255, 65280, 16711680, 0, 128}}, // already distinct
        {{BLANC, 0, 0, 0, BLANC}, {BLANC - 1, 2, 1, 0, BLANC}},           // white + 1 is no colour
        {{BLANC, BLANC, BLANC, BLANC, BLANC}, {BLANC - 4, BLANC - 3, BLANC - 2, BLANC - 1, BLANC}},
        {{BLANC + 1, 3, 4, 5, 6}, {BLANC, 3, 4, 5, 6}},
    };
    for (const Cas& c : cas) {
        DefinirCouleurs(c.avant);
        DistinguerCouleurs();
        EXPECT_EQ(Couleurs(), c.apres);
        DistinguerCouleurs(); // a second call changes nothing
        EXPECT_EQ(Couleurs(), c.apres);
    }
}

TEST_F(PlotTest, SansReglagesValidesSeulsLesAxes)
{
    // 7 is a marker: finding it again after the call shows that the flag was not written.
    caracteristiqueTracee = 7;
    reglageTrace = 0;
    typeProtection = 1;
    TracerCaracteristiqueCourante();
    EXPECT_EQ(caracteristiqueTracee, 7);
    EXPECT_EQ(nbSegmentsTraces, 2);
    EXPECT_GT(compteurTextes, 4);

    // Valid settings are not enough: protectionInconnue at -1 also leaves the marker in place.
    reglageTrace = -1;
    protectionInconnue = -1;
    TracerCaracteristiqueCourante();
    EXPECT_EQ(caracteristiqueTracee, 7);
}

TEST_F(PlotTest, SansModeleLePointeurRevientEtLaCaracteristiqueEstTracee)
{
    reglageTrace = -1;
    protectionInconnue = 0;
    typeProtection = 0;
    // Qt keeps override cursors on a stack, so two calls check that the redraw leaves no level
    // behind.
    plateforme::AfficherSablier();
    plateforme::AfficherSablier();
    RedessinerCaracteristique();
    EXPECT_FALSE(plateforme::SablierAffiche());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(caracteristiqueTracee, -1);
}

TEST_F(PlotTest, ChaqueRedessinRepartDUnTraceVide)
{
    CreerTexteUtilisateur(10, 10);
    texteEnCours->DefinirCaption("note");
    TerminerTexte();
    Complexe a, b;
    DefinirComplexe(b, 100, 100);
    // This segment must be gone after the redraw, whose own drawing accounts for the 2 counted
    // below.
    AjouterSegment(a, b, 255, 0, 1);
    RedessinerCaracteristique();
    EXPECT_EQ(nbSegmentsTraces, 2);
    // Indexes run from 1 to Borne() inclusive, and a slot may be empty, hence the test before
    // reading its caption.
    for (int16_t i = 1; i <= picText.Borne(); ++i)
        if (picText[i]) EXPECT_NE(picText[i]->Caption(), "note");
}
