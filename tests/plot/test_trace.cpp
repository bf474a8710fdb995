// The plot area: tick steps, axes and their labels, zooms, the zoom box and the pointer.
#include "papier.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "etude/etat.h"
#include <set>

#include "plot/zonetransit.h"

namespace {

struct Vue {
    double gauche, haut, largeur, hauteur;
};

Vue VueCourante()
{
    return {zoneTrace->ScaleLeft(), zoneTrace->ScaleTop(), zoneTrace->ScaleWidth(), zoneTrace->ScaleHeight()};
}

int EtiquettesChargees(const TableauEtiquettes& t)
{
    int n = 0;
    for (int16_t i = 1; i <= t.Borne(); ++i)
        if (t[i]) ++n;
    return n;
}

Etiquette* ParLegende(const TableauEtiquettes& t, const QString& texte)
{
    for (int16_t i = 1; i <= t.Borne(); ++i)
        if (t[i] && t[i]->Caption() == texte) return t[i];
    return nullptr;
}

} // namespace

TEST_F(PlotTest, PasDeGraduationSelonLaLargeurDeLaVue)
{
    struct Cas {
        double largeur, hauteur;
        int16_t pas;
    } cas[] = {
        {15, -15, 1},    {30, -30, 5},     {60, -60, 5},     {140, -140, 10},   {150, -150, 20},
        {300, -300, 30}, {600, -600, 50},  {1000, -1000, 100}, {2000, -2000, 200}, {6000, -6000, 500},
        {600, -300, 30}, {300, -600, 30}, // a rectangular view: its smaller extent
        {8, -8, 1},
    };
    for (const Cas& c : cas) {
        DefinirVue(-c.largeur / 2, -c.hauteur / 2, c.largeur, c.hauteur);
        TracerAxes();
        EXPECT_EQ(pasGraduation, c.pas) << c.largeur << " x " << c.hauteur;
    }
}

TEST_F(PlotTest, PasTropGrandPourSeizeBitsGardeLePrecedent)
{
    TracerAxes();
    ASSERT_EQ(pasGraduation, 50);
    DefinirVue(-5e5, 5e5, 1e6, -1e6);
    TracerAxes();
    EXPECT_EQ(pasGraduation, 50);
    EXPECT_LT(compteurTextes, 4 + 4 * 1001); // every run stays bounded
}

TEST_F(PlotTest, AxesGraduesAvecLeursEtiquettes)
{
    CreerTexteUtilisateur(10, 10); // gone at the redraw
    TracerAxes();
    // 4 axis names, 6 values on each of the four half-axes; the origin has a cross per run, no label.
    EXPECT_EQ(compteurTextes, 28);
    EXPECT_EQ(EtiquettesChargees(picText), 28);
    EXPECT_EQ(nbPointsTraces, 28);
    EXPECT_EQ(nbSegmentsTraces, 2);
    EXPECT_EQ(segmentsTraces[1].debut.re, -300);
    EXPECT_EQ(segmentsTraces[1].fin.re, 300);
    EXPECT_EQ(segmentsTraces[2].debut.im, 300);
    EXPECT_EQ(segmentsTraces[2].fin.im, -300);
    EXPECT_EQ(ParLegende(picText, "0"), nullptr);
    int origines = 0;
    for (int i = 1; i <= nbPointsTraces; ++i)
        if (pointsTraces[i].re == 0 && pointsTraces[i].im == 0) ++origines;
    EXPECT_EQ(origines, 4);
    for (const char* nom : {"W", " HT", "R ", "X "}) EXPECT_NE(ParLegende(picText, nom), nullptr) << nom;

    // A tick value stands at the right end of its cross, on the axis.
    Etiquette* cinquante = ParLegende(picText, "50");
    ASSERT_NE(cinquante, nullptr);
    const double u = 600.0 / 400;
    EXPECT_NEAR(cinquante->Left(), 50 + 4 * u, 1e-9);
    EXPECT_NEAR(cinquante->Top(), 0, 1e-9);
    ASSERT_NE(ParLegende(picText, "-300"), nullptr);
    EXPECT_EQ(cinquante->FontName(), "Arial");

    // The ohm sign and " HT" side by side in the top right corner.
    Etiquette* ohm = ParLegende(picText, "W");
    Etiquette* ht = ParLegende(picText, " HT");
    EXPECT_NEAR(ht->Left() + ht->Width(), 300 - 5, 1e-9);
    EXPECT_NEAR(ohm->Left() + ohm->Width(), ht->Left(), 1e-9);
    EXPECT_EQ(ohm->FontName(), "Symbol");
    EXPECT_EQ(ohm->FontSize(), 9);
    EXPECT_EQ(ht->FontSize(), 10);
    // "R " just above the R axis, "X " ending on the X axis.
    Etiquette* r = ParLegende(picText, "R ");
    EXPECT_GT(r->Top(), 0);
    Etiquette* x = ParLegende(picText, "X ");
    EXPECT_NEAR(x->Left() + x->Width(), 0, 1e-9);
    EXPECT_EQ(x->Top(), 298);
}

TEST_F(PlotTest, GraduationsSeulementDansLaVue)
{
    // A wide view: the R ticks beyond +-1000 stand where they belong, never stacked at 1000.
    DefinirVue(-3000, 3000, 6000, -6000);
    TracerAxes();
    ASSERT_EQ(pasGraduation, 500);
    std::set<double> surR;
    for (int i = 1; i <= nbPointsTraces; ++i)
        if (pointsTraces[i].im == 0 && pointsTraces[i].re != 0) {
            EXPECT_TRUE(surR.insert(pointsTraces[i].re).second) << pointsTraces[i].re;
        }
    EXPECT_EQ(surR.size(), 12u);
    EXPECT_TRUE(surR.count(2500));
    EXPECT_NE(ParLegende(picText, "-3000"), nullptr);
    EXPECT_EQ(segmentsTraces[1].fin.re, 3000);

    // A small view far from the origin: no ticks of axes it does not show.
    DefinirVue(5000, 20, 10, -10);
    TracerAxes();
    EXPECT_EQ(compteurTextes, 4);
    EXPECT_EQ(nbPointsTraces, 0);
    // Across the R axis only: the R ticks inside the view.
    DefinirVue(5000, 5, 10, -10);
    TracerAxes();
    EXPECT_EQ(compteurTextes, 4 + 11);
    for (int i = 1; i <= nbPointsTraces; ++i) {
        EXPECT_GE(pointsTraces[i].re, 5000);
        EXPECT_LE(pointsTraces[i].re, 5010);
    }
}

TEST_F(PlotTest, EchelleInitialeSelonLaZoneDeTransit)
{
    struct Cas {
        double module, demi;
        int16_t pas;
    } cas[] = {{250, 300, 50}, {200, 300, 50}, {100, 150, 30}};
    for (const Cas& c : cas) {
        pointsTransit[1].module = c.module;
        AjusterEchelleInitiale();
        const Vue v = VueCourante();
        EXPECT_EQ(v.gauche, -c.demi);
        EXPECT_EQ(v.haut, c.demi);
        EXPECT_EQ(v.largeur, 2 * c.demi);
        EXPECT_EQ(v.hauteur, -2 * c.demi);
        EXPECT_EQ(pasGraduation, c.pas);
    }
    // A modulus of 0: the picture refuses the zero extents and keeps its view otherwise.
    pointsTransit[1].module = 0;
    AjusterEchelleInitiale();
    EXPECT_EQ(VueCourante().largeur, 300);
    EXPECT_EQ(VueCourante().gauche, 0);
}

TEST_F(PlotTest, ZoomsAutourDeLOrigine)
{
    ZoomerAvant();
    Vue v = VueCourante();
    EXPECT_EQ(v.gauche, -150);
    EXPECT_EQ(v.largeur, 300);
    EXPECT_EQ(v.haut, 150);
    EXPECT_EQ(v.hauteur, -300);
    EXPECT_EQ(pasGraduation, 30);
    DefinirVue(-300, 300, 600, -600);
    ZoomerArriere();
    v = VueCourante();
    EXPECT_EQ(v.gauche, -600);
    EXPECT_EQ(v.largeur, 1200);
    EXPECT_EQ(v.haut, 600);
    EXPECT_EQ(v.hauteur, -1200);

    // Zoom in after a zoom square centred at (100, 50): centred on the origin again.
    origineTraceX = 100;
    origineTraceY = 50;
    ZoomerCarre(130, 60);
    ZoomerAvant();
    v = VueCourante();
    EXPECT_EQ(v.gauche + v.largeur / 2, 0);
    EXPECT_EQ(v.haut + v.hauteur / 2, 0);
}

TEST_F(PlotTest, ZoomCarreDepuisLeGeste)
{
    origineTraceX = 10;
    origineTraceY = 10;
    ZoomerCarre(40, 20);
    const Vue v = VueCourante();
    EXPECT_EQ(v.gauche, -20);
    EXPECT_EQ(v.haut, 40);
    EXPECT_EQ(v.gauche + v.largeur, 40);
    EXPECT_EQ(v.haut + v.hauteur, -20);
    EXPECT_GT(compteurTextes, 4); // redrawn with its axes
}

TEST_F(PlotTest, CadreDeZoomEnXorSEffaceEnLeRetracant)
{
    TracerAxes();
    const QImage avant = image.image().copy();
    origineTraceX = 0;
    origineTraceY = 0;
    zoomRectangle = -1;
    image.DrawMode = plateforme::ModeXor;
    TracerCadreZoom(100, 40, 255);
    EXPECT_NE(image.image(), avant);
    // Armed: a square of the larger extent.
    const QPoint bord(static_cast<int>(image.VersPixelX(100)), static_cast<int>(image.VersPixelY(50)));
    EXPECT_NE(image.image().pixel(bord), avant.pixel(bord));
    TracerCadreZoom(100, 40, 255);
    EXPECT_EQ(image.image(), avant);
    EXPECT_EQ(nbSegmentsTraces, 2); // not recorded
}

TEST_F(PlotTest, PointeurSelonLOutil)
{
    struct Cas {
        int16_t zoom, outil;
        Qt::CursorShape forme;
    } cas[] = {
        {0, 0, Qt::ArrowCursor}, {0, 1, Qt::IBeamCursor}, {0, 2, Qt::CrossCursor}, {0, 3, Qt::BitmapCursor},
        {0, 4, Qt::CrossCursor}, {0, 5, Qt::CrossCursor}, {0, 6, Qt::CrossCursor}, {-1, 1, Qt::CrossCursor},
    };
    for (const Cas& c : cas) {
        zoomRectangle = c.zoom;
        outilTrace = c.outil;
        ChoisirPointeurSouris();
        EXPECT_EQ(image.cursor().shape(), c.forme) << c.outil;
    }
}

TEST_F(PlotTest, InitialiserTraceUneFoisParEtude)
{
    traceInitialiseEtude = 0;
    InitialiserTrace();
    EXPECT_EQ(traceInitialise, -1);
    EXPECT_EQ(traceInitialiseEtude, -1);
    EXPECT_EQ(uniteImpression, 1.0);
    // Another study through "Changer...": the set-up runs again.
    uniteImpression = 0;
    traceInitialiseEtude = 0;
    changerPoste = -1;
    InitialiserTrace();
    EXPECT_EQ(uniteImpression, 1.0);
    changerPoste = 0;
}

TEST(Plot, SansImageLaMiseEnPlaceEchoueEtReprendraPlusTard)
{
    zoneTrace = nullptr;
    EXPECT_THROW(InitialiserTrace(), vb::ErreurExecution);
    EXPECT_EQ(traceInitialise, 0);
    EXPECT_NO_THROW(TracerAxes());
    EXPECT_NO_THROW(ZoomerAvant());
    EXPECT_NO_THROW(RedessinerCaracteristique());
}

TEST_F(PlotTest, EffacerElementsTracesVideToutesLesListes)
{
    TracerAxes();
    Complexe a;
    AjouterArc(a, a, a, 0, 0, 1);
    EffacerElementsTraces();
    EXPECT_EQ(nbPointsTraces, 0);
    EXPECT_EQ(nbSegmentsTraces, 0);
    EXPECT_EQ(nbArcsTraces, 0);
    EXPECT_EQ(pointsTraces.size(), 1u);
    EXPECT_EQ(segmentsTraces.size(), 1u);
    EXPECT_EQ(arcsTraces.size(), 1u);
    EXPECT_EQ(compteurTextes, 0);
    EXPECT_EQ(EtiquettesChargees(picText), 0);
    EXPECT_NE(picText[0], nullptr); // the template stays
}

TEST_F(PlotTest, TracesALEcranRemettentLeCrayon)
{
    Complexe a, b;
    DefinirComplexe(b, 100, 50);
    AjouterSegment(a, b, 255, 2, 3);
    image.DrawMode = plateforme::ModeXor;
    TracerSegment(dernierSegment, false);
    EXPECT_EQ(image.DrawWidth, 1);
    EXPECT_EQ(image.DrawStyle, 0);
    AjouterArc(a, b, b, 255, 1, 2);
    TracerArc(dernierArc, true, false);
    EXPECT_EQ(image.DrawMode, plateforme::ModeCopie); // arcs always draw in copy mode
    EXPECT_EQ(image.DrawWidth, 1);
    EXPECT_EQ(image.DrawStyle, 0);
    // The pen is left at the end of a cross's horizontal bar, where tick values are placed.
    AjouterPointTrace(-40, 20);
    TracerCroix(dernierPoint, 0, false);
    EXPECT_DOUBLE_EQ(image.CurrentX, -40 + 4 * 600.0 / 400);
    EXPECT_DOUBLE_EQ(image.CurrentY, 20);
}
