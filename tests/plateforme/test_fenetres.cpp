#include "plateforme/fenetres.h"
#include "support/support.h"
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {
struct Journal { QStringList evenements; };
Journal journal;

class FeuilleEssai : public Feuille {
public:
    int16_t refuserFermeture = 0;
    QPushButton* bouton = new QPushButton("&Fermer", this);
    FeuilleEssai() { connect(bouton, &QPushButton::clicked, this, [this] { Decharger(); }); }
    void Form_Load() override { journal.evenements << "Load"; }
    void Form_Activate() override { journal.evenements << "Activate"; }
    void Form_QueryUnload(int16_t& annuler, int16_t mode) override
    {
        journal.evenements << "QueryUnload " + TexteModeFermeture(mode);
        annuler = refuserFermeture;
    }
    void Form_Unload(int16_t&) override { journal.evenements << "Unload"; }
};
} // namespace

TEST(CycleDeVie, ChargerUneFoisPuisDecharger)
{
    journal = {};
    FeuilleEssai* f = Charger<FeuilleEssai>();
    EXPECT_TRUE(EstChargee<FeuilleEssai>());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Charger<FeuilleEssai>(), f); // a loaded window is not loaded again
    EXPECT_EQ(journal.evenements, QStringList{"Load"});
    f->refuserFermeture = -1;
    EXPECT_FALSE(Decharger<FeuilleEssai>());
    EXPECT_TRUE(EstChargee<FeuilleEssai>());
    f->refuserFermeture = 0;
    EXPECT_TRUE(Decharger<FeuilleEssai>());
    EXPECT_FALSE(EstChargee<FeuilleEssai>());
    EXPECT_EQ(journal.evenements, (QStringList{"Load", "QueryUnload Quitter", "QueryUnload Quitter", "Unload"}));
}

TEST(CycleDeVie, AffichageModalActiveEtSeTermineAuDechargement)
{
    journal = {};
    support::RepondreAuProchainModal("&Fermer");
    AfficherModal<FeuilleEssai>();
    EXPECT_FALSE(EstChargee<FeuilleEssai>());
    EXPECT_EQ(journal.evenements, (QStringList{"Load", "Activate", "QueryUnload Quitter", "Unload"}));
}

TEST(CycleDeVie, CaseDeFermetureDonneLeModeFermeture)
{
    journal = {};
    support::AgirSurProchainModal([](QWidget* w) { w->close(); });
    AfficherModal<FeuilleEssai>();
    EXPECT_FALSE(EstChargee<FeuilleEssai>());
    EXPECT_TRUE(journal.evenements.contains("QueryUnload Fermeture"));
}
