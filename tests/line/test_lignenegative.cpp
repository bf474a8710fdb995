// A line record whose section R or X was stored below zero (edited elsewhere: the line values
// dialog refuses them): the opening says the value the computation raises it to.
#include "etude/etat_ligne.h"
#include "line/frmreseauvaleurs.h"
#include "plateforme/fenetres.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

TEST(LigneNegative, LOuvertureDitLaValeurRelevee)
{
    struct Cas {
        const char* colonne;
        const char* dit;
        const char* r;
        const char* x;
    };
    const Cas cas[] = {
        {"RL1", "Résistance directe (tronçon 1) -5 relevée à 0,010", "0,010", "20,000"},
        {"XL1", "Réactance directe (tronçon 1) -2,5 relevée à 0,100", "4,250", "0,100"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.colonne);
        const QString poste = QString("Avoine ") + c.colonne;
        support::EnregistrerEtudeSaisie("PD3A", 3, poste, "Chinon");
        ASSERT_TRUE(verif::Executer(QString("UPDATE Ligne SET %1 = ? WHERE id = (SELECT m.id_ligne FROM Morveline m "
                                            "JOIN Poste p ON p.id = m.id_poste WHERE p.nom = ?)")
                                        .arg(QString(c.colonne).replace("1", "0")),
                                    {c.colonne[0] == 'R' ? -5.0 : -2.5, poste}));
        support::BoitesMessagesVues();
        support::OuvrirDepuisLeDepart(poste, "Chinon", "PD3A");
        ASSERT_EQ(codeErreur, 0);
        EXPECT_EQ(support::BoitesMessagesVues(),
                  QStringList{QString::fromUtf8("Valeurs de la ligne négatives : ") + QString::fromUtf8(c.dit) +
                              QString::fromUtf8(" ; à corriger par les Valeurs Réseau.")});
        frmDemarre* f = support::MontrerEtude();
        // The dialog shows the value the study was computed on; what its OK then brings is closed.
        QStringList vus;
        support::AgirSurProchainModal([&vus](QWidget* w) {
            auto* v = qobject_cast<frmreseauvaleurs*>(w);
            ASSERT_NE(v, nullptr);
            vus << v->txtrl[1]->text() << v->txtxl[1]->text();
            support::Cliquer(v->Command1);
        });
        support::FermerLesModauxImprevus();
        f->mnuValeursReseau->trigger();
        support::OublierReponses();
        EXPECT_EQ(vus, (QStringList{c.r, c.x}));
        support::FermerEtude(f);
    }
}
