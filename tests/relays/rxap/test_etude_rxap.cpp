// An RXAP set end to end in a single-relay study: a new link, its line data, the proposal through
// "Régler", the characteristic on the main window, a setting changed by hand, the save, the
// reopening and the report.
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/zonetransit.h"
#include "relays/commun/transit.h"
#include "plateforme/vb.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/rxap/etat.h"
#include "relays/rxap/frmrxap.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "data/frmnumero.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace plateforme;

TEST(EtudeRXAP, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    support::CreerLiaison("RXAP", 11);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 11);

    support::SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    ASSERT_TRUE(EstChargee<frmRXAP>());
    EXPECT_EQ(codeErreur, 0);

    // "Régler": the proposal accepted as it stands; OK rescales and hides the form.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmRXAP*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->chkmrc->isChecked());
        f->Command1->click();
    });
    reglerTout = -1;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(donneesModifiees, -1);
    const ReglagesRXAP proposes = reglagesRXAP;
    EXPECT_EQ(proposes.caracteristiqueCirculaire, -1);
    EXPECT_EQ(proposes.facteurType, 1.0f);
    EXPECT_GT(proposes.reglageMiseEnRoute, 0);
    EXPECT_GE(proposes.reactancesZones[2].regleeHT, proposes.reactancesZones[1].regleeHT);
    for (int i = 71; i <= 76; ++i) EXPECT_TRUE(drapeauxDiagnostic[i] == 0 || drapeauxDiagnostic[i] == -1);
    // The characteristic is on the plot, over the load area: its circles and its lines.
    int cercles = 0, lignes = 0;
    for (int i = 1; i <= nbArcsTraces; ++i)
        if (arcsTraces[i].couleur == couleurTriphase || arcsTraces[i].couleur == couleurAntipompage) ++cercles;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurZones || segmentsTraces[i].couleur == couleurDirectionnel) ++lignes;
    EXPECT_EQ(cercles, 2);
    EXPECT_GE(lignes, 3);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_rxap.png"));

    // A setting changed by hand: the second stage typed on its page, then OK outside
    // recalculate-all mode.
    reglerTout = 0;
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmRXAP*>(w);
        ASSERT_NE(f, nullptr);
        f->ChangerOnglet(3);
        support::Focaliser(f->txtt[2]);
        f->txtt[2]->setText("350");
        support::Focaliser(f->txtt[3]);
        f->Command1->click();
    });
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_EQ(reglagesRXAP.t2Desire, 350);
    EXPECT_EQ(reglagesRXAP.reglageMiseEnRoute, proposes.reglageMiseEnRoute);
    principale->hide();

    // Saved under number 1, then reopened with the same settings.
    const ReglagesRXAP regles = reglagesRXAP;
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglagesRXAP = {};
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    const auto& r = reglagesRXAP;
    EXPECT_EQ(r.t2Desire, 350);
    EXPECT_EQ(r.reglageMiseEnRoute, regles.reglageMiseEnRoute);
    EXPECT_EQ(r.reglageAntipompage, regles.reglageAntipompage);
    EXPECT_EQ(r.reactancesZones[1].regleeHT, regles.reactancesZones[1].regleeHT);
    EXPECT_EQ(r.facteurType, 1.0f);
    EXPECT_EQ(r.angleCaracteristique, 85);

    // The report of the reopened study shows the set values.
    PreparerEtude();
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 2);
    QString ligneMR, ligneT2;
    for (const QString& l : texte.split('\n')) {
        if (l.contains("rayon du cercle de mise en route")) ligneMR = l.simplified();
        if (l.contains("Temporisation 2e stade")) ligneT2 = l.simplified();
    }
    EXPECT_EQ(ligneT2, QStringLiteral("Temporisation 2e stade 350 ms"));
    EXPECT_TRUE(ligneMR.contains(" " + FormaterNombre(2 * r.reglageMiseEnRoute / std::sqrt(3.0), "##0.00") + " "))
        << ligneMR.toStdString();
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("rapport_rxap.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("rapport_rxap.pdf"));
    }
}

TEST(EtudeRXAP, AntipompageDitEnglobantSeulementQuandSonCercleEntreDansLaZoneDeTransit)
{
    // CT 1000/5, three-phase load transfer: the power-swing setting is held at 4, the minimum of its
    // range, above the clearance the proposal wants with its margin; the circle it draws stays inside
    // the load limit all the same. A heavier load brings the limit within the circle.
    struct Cas {
        double transit;
        bool englobe;
    };
    for (const Cas& c : {Cas{1500, false}, Cas{3000, true}}) {
        SCOPED_TRACE(c.transit);
        DechargerFormulairesReglages();
        support::CreerLiaison("RXAP", 11);
        support::SaisirLigne();
        support::TaperValeursLigne("30", "1,8", "12", "6", "36");
        courantSecondaireTC = 5;
        rapportTC = 200;
        rapportImpedance = rapportTT / rapportTC;
        Ittri = Itmax = Itmono = c.transit;
        frmDemarre* principale = support::OuvrirEtude();
        frmRXAP* f = InstanceFeuille<frmRXAP>();
        ASSERT_NE(f, nullptr);
        reglerTout = -1; // "Régler" on a new study
        support::Montrer(f);
        support::Cliquer(f->TitreOnglet[1]);
        const auto& r = reglagesRXAP;
        EXPECT_EQ(r.reglageAntipompage, 4);
        // The circle as the plot draws it, about the image point, against the load area's corners.
        const double k = 2 * rapportImpedance / std::sqrt(3.0);
        const double theta = vb::DegresEnRadians(r.angleCaracteristique - 30);
        const double cx = k * r.reglageImage * std::cos(theta), cy = k * r.reglageImage * std::sin(theta);
        const double rayon = k * r.reglageAntipompage;
        // The corners as the guide takes them, brought into their sectors.
        double plusProche = 1e300;
        for (int16_t cas : {0, 2}) {
            modeReport = cas;
            CalculerZoneTransit();
            RamenerCoinsTransit();
            for (int i = 1; i <= 6; ++i) {
                const Complexe& p = pointsTransit[i];
                plusProche = std::min(plusProche, std::hypot(p.module * std::cos(p.argument) - cx,
                                                             p.module * std::sin(p.argument) - cy));
            }
        }
        modeReport = 0;
        EXPECT_EQ(rayon > plusProche, c.englobe) << rayon << " / " << plusProche;
        EXPECT_EQ(f->lblAntipompageEnglobe->isVisible(), c.englobe);
        f->hide();
        principale->hide();
        QApplication::processEvents();
    }
    DechargerFormulairesReglages();
    reglerTout = 0;
}

// Through "Régler": a start-up or power-swing setting beyond what the 5 A relay sets is refused in
// words naming it, the form stays and OK stores the list as it was; the same settings at their
// bounds are taken, desired reaches beyond the largest step set the zones on it (6,4), which their
// exit says, and the study reopened stores and prints them so.
TEST(EtudeRXAP, AuDelaDeSaPlageUnReglageEstRefuseEtLesZonesSurLeDernierEchelon)
{
    support::CreerLiaison("RXAP", 11, "Borne", "Plage");
    ASSERT_EQ(codeErreur, 0);
    support::SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    const QStringList stockes = support::LignesTR(idReglage);
    const auto taper = [](ZoneNumerique* z, const char* texte) {
        support::BoitesMessagesVues();
        support::Taper(z, QString::fromLatin1(texte));
        support::Touche(z, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        return support::BoitesMessagesVues();
    };

    QStringList vu;
    support::Regler(principale, vu, false, [&](FeuilleReglages* feuille) {
        auto* f = static_cast<frmRXAP*>(feuille);
        support::Cliquer(f->TitreOnglet[1]);
        const struct {
            ZoneNumerique* zone;
            const char* texte;
            const char* refus;
        } cas[] = {{f->txtmr, "9999999999", "Mise en route : valeur supérieure à 6 (9999999999)"},
                   {f->txtmrap, "9", "Antipompage : valeur supérieure à 8 (9)"}};
        for (const auto& c : cas) {
            const QString montre = c.zone->text();
            EXPECT_EQ(taper(c.zone, c.texte), QStringList{QString::fromUtf8(c.refus)});
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(c.zone->text(), montre);
        }
    });
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    EXPECT_EQ(support::LignesTR(idReglage), stockes);

    support::Regler(principale, vu, false, [&](FeuilleReglages* feuille) {
        auto* f = static_cast<frmRXAP*>(feuille);
        EXPECT_EQ(taper(f->txtX1_bt, "32767"),
                  QStringList{QString::fromUtf8("Réactance de première zone : valeur réglée au dernier cran, 6,4 (32767)")});
        EXPECT_EQ(taper(f->txtX2_bt, "32767"),
                  QStringList{QString::fromUtf8("Réactance de deuxième zone : valeur réglée au dernier cran, 6,4 (32767)")});
        EXPECT_EQ(f->zone1.regleeBT->text(), QStringLiteral("6,40"));
        EXPECT_EQ(f->zone2.regleeBT->text(), QStringLiteral("6,40"));
        support::Cliquer(f->TitreOnglet[1]);
        EXPECT_EQ(taper(f->txtmr, "6"), QStringList());
        EXPECT_EQ(taper(f->txtmrap, "8"), QStringList());
    });
    const auto& r = reglagesRXAP;
    EXPECT_EQ(r.reglageMiseEnRoute, 6);
    EXPECT_EQ(r.reglageAntipompage, 8);
    EXPECT_FLOAT_EQ(r.reglageN1, 6.4f);
    EXPECT_FLOAT_EQ(r.reglageN2, 6.4f);
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    support::FermerEtude(principale);

    reglagesRXAP = {};
    support::OuvrirProtection("Borne", "Plage", "RXAP", 1);
    ASSERT_EQ(codeErreur, 0);
    EXPECT_EQ(r.reglageMiseEnRoute, 6);
    EXPECT_EQ(r.reglageAntipompage, 8);
    principale = support::MontrerEtude();
    EXPECT_DOUBLE_EQ(r.reactancesZones[1].regleeBT, double(6.4f));
    EXPECT_DOUBLE_EQ(r.reactancesZones[2].regleeBT, double(6.4f));
    const QString texte = support::ImprimerParLeBouton(principale);
    const auto ligne = [&](const QString& debut) {
        for (const QString& l : texte.split('\n'))
            if (l.contains(debut)) return l.simplified();
        return QString();
    };
    // The step, then BT and HT (ri = 2,2); the circles' radii are 2 / √3 of their settings.
    const QString o = QStringLiteral(" \u2126/ph");
    EXPECT_EQ(ligne("Reactance de premiere zone"), "Reactance de premiere zone : X1 N1 = 6,40 6,40" + o + " 14,08" + o);
    EXPECT_EQ(ligne("Reactance de deuxieme zone"), "Reactance de deuxieme zone : X2 N2 = 6,40 6,40" + o + " 14,08" + o);
    EXPECT_EQ(ligne("rayon du cercle de mise en route"),
              "rayon du cercle de mise en route (MR) = 6 6,93" + o + " 15,24" + o);
    EXPECT_EQ(ligne("rayon du cercle d'antipompage"), "rayon du cercle d'antipompage (MRAP) = 8 9,24" + o + " 20,32" + o);
    EXPECT_FALSE(texte.contains("9999999999"));
    support::FermerEtude(principale);
}
