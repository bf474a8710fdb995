#include "impression_test.h"
#include "plateforme/surface.h"
#include "plot/complexe.h"
#include "plot/etiquettes.h"

using plateforme::Printer;

namespace {
// Cancels the print (as Escape does) once the figure reaches a value.
struct EchapA : AffichageProgression {
    int seuil;
    QString barre;
    explicit EchapA(int s) : seuil(s) {}
    QString TexteBarre() const override { return barre; }
    void DefinirBarre(const QString& t) override
    {
        barre = t;
        if (t.toInt() >= seuil && progressionActive) impressionAnnulee = -1;
    }
    void DefinirEtape(const QString&) override {}
};
} // namespace

class ReprisesTrace : public EtudeImprimee {
protected:
    plateforme::ZoneImage image;
    TableauEtiquettes etiquettes{&image};

    void SetUp() override
    {
        EtudeImprimee::SetUp();
        image.resize(400, 400);
        image.DefinirEchelle(-50, 50, 100, -100);
        zoneTrace = &image;
        etiquettesDemarre = &etiquettes;
        Segment s;
        s.debut = {-40, -40};
        s.fin = {40, 40};
        s.couleur = 255;
        for (int i = 0; i < 3; ++i) {
            segmentsTraces.push_back(s);
            ++nbSegmentsTraces;
        }
        pointsTraces.push_back({10, 10});
        nbPointsTraces = 1;
        auto etiquette = [&](int16_t i, const QString& texte, double x, double y) {
            Etiquette* e = etiquettes.Charger(i);
            e->DefinirCaption(texte);
            e->DefinirLeft(x);
            e->DefinirTop(y);
        };
        etiquette(1, "Dedans", -20, 20);
        etiquette(3, "Traverse le bord droit", 45, 0); // element 2 was removed by the user
        compteurTextes = 3;
        nomPiquage.clear();
    }
};

TEST_F(ReprisesTrace, EtiquettesEntieresSeulementEtBarreJusquA100)
{
    EchapA affichage(1000);
    affichageProgression = &affichage;
    ImprimerEtude();
    affichageProgression = nullptr;
    EXPECT_EQ(affichage.barre, "100");
    const QString t = TexteDernier(false);
    EXPECT_TRUE(t.contains("Dedans"));
    EXPECT_FALSE(t.contains("Traverse"));
    EXPECT_EQ(qRound(Printer().police.pointSizeF()), 10); // the font before the labels came back, then the job's

    const QImage page(pdf::Image(Dernier(), 1, 72));
    ASSERT_FALSE(page.isNull());
    // The red diagonal is printed, cut to the window.
    int rouges = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 100 && c.blue() < 100) ++rouges;
        }
    EXPECT_GT(rouges, 100);
}

TEST_F(ReprisesTrace, EchapPendantLesSegmentsNImprimeRien)
{
    EchapA affichage(65);
    affichageProgression = &affichage;
    nombreCopies = 3;
    ImprimerEtude();
    affichageProgression = nullptr;
    EXPECT_EQ(impressionAnnulee, -1);
    EXPECT_EQ(progressionActive, 0);
    EXPECT_TRUE(Printer().FichiersEcrits().isEmpty());
    EXPECT_TRUE(QDir(QDir::currentPath()).entryList({"*.pdf"}).isEmpty());
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}
