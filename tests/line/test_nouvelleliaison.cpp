// A new link: its study becomes computable once the network options and the line values are
// confirmed through the main window's menus, and the load area is then drawn.
#include "data/etat.h"
#include "data/outils.h"
#include "etude/etat_ligne.h"
#include "line/controles.h"
#include "relays/pxlc/etat.h"
#include "relays/rel100/etat.h"
#include "data/sauvegarde.h"
#include "plot/etat.h"
#include "plot/zonetransit.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "shell/frmdemarre.h"
#include "line/frmreportcharge.h"
#include "line/frmreseauvaleurs.h"
#include "line/frmvaleurs.h"
#include "plateforme/imprimante.h"
#include "print/diagnostics.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include "print/frmdiagnostics.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

using namespace plateforme;

TEST(EtudeNouvelleLiaison, OptionsPuisValeursConfirmeesDessinentLaZoneDeTransit)
{
    nomPoste = "TAVEL";
    nomDepart = "REALTOR";
    typeProtection = 3;
    nouvelleLiaison = -1;
    typeLiaison = 0;
    tensionPrimaire = 225;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    Itmono = Ittri = Itmax = 800;
    transitsCalcules = -1; // the window's own load computes nothing of this new link
    frmDemarre* f = Charger<frmDemarre>();
    optionsReseauValidees = valeursReseauValidees = 0;
    transitsCalcules = 0;
    transitTrace = 0;

    support::RepondreAuProchainModal("&OK");
    f->mnuOptionsReseau_Click();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(optionsReseauValidees, -1);
    EXPECT_EQ(transitTrace, 0); // nothing computed while the line values are not confirmed

    // The line values, then the computed values and the load-transfer coefficient of the first pass.
    support::RepondreAuxProchainsModaux({"&OK", "&Continuer", "&Continuer"});
    // The relay's settings form then opens in recalculate-all mode: put it away.
    support::AgirSurProchainModal([](QWidget* w) { w->hide(); });
    Longueur[1] = 12;
    XL[1] = 4.8;
    RL[1] = 1;
    f->mnuValeursReseau_Click();
    EXPECT_EQ(valeursReseauValidees, -1);
    EXPECT_EQ(transitsCalcules, -1);
    EXPECT_NE(transitTrace, 0);
    EXPECT_GT(pointsTransit[1].module, 0);
    EXPECT_DOUBLE_EQ(xLigne, 4.8);
    EXPECT_EQ(reportTriConfirme, -1);
    support::OublierReponses();
}

// The flags of the study before (a stored link, both counted as confirmed) do not carry over to the
// new link of the next study: one confirmed dialog computes nothing.
TEST(EtudeNouvelleLiaison, LesValidationsDeLEtudePrecedenteNeComptentPas)
{
    nomPoste = "TAVEL";
    nomDepart = "REALTOR";
    typeProtection = 3;
    typeLiaison = 0;
    tensionPrimaire = 225;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    Itmono = Ittri = Itmax = 800;
    optionsReseauValidees = valeursReseauValidees = -1; // left by the last study
    nouvelleLiaison = -1;
    PreparerEtude();
    frmDemarre* f = Charger<frmDemarre>();
    EXPECT_EQ(optionsReseauValidees, 0);
    EXPECT_EQ(valeursReseauValidees, 0);
    transitTrace = 0;
    support::RepondreAuProchainModal("&OK");
    f->mnuOptionsReseau_Click();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(optionsReseauValidees, -1);
    EXPECT_EQ(transitTrace, 0);
    EXPECT_EQ(transitsCalcules, 0); // the three cases wait for the line values
}

namespace {

// Answers every window the study brings up, as a user going on would, and notes which came.
struct Suite {
    QStringList vues;
    std::function<void(QWidget*)> action = [this](QWidget* w) {
        vues << w->metaObject()->className();
        for (auto* b : w->findChildren<QPushButton*>()) {
            const QString t = b->text().remove('&');
            if (b->isVisible() && (t == "Continuer" || t == "OK" || t == "Oui")) {
                support::AgirSurProchainModal(action);
                b->click();
                return;
            }
        }
        w->hide();
    };
};

void TaperPuisTab(plateforme::ZoneNumerique* zone, const QString& texte)
{
    support::Taper(zone, texte);
    if (texte.isEmpty()) support::Touche(zone, Qt::Key_Delete, {}, QString());
    support::Touche(zone, Qt::Key_Tab, {}, QString());
    QApplication::processEvents();
}

frmDemarre* NouvelleEtudeOptionsConfirmees()
{
    support::CreerLiaison("7 SA 511", 1);
    PreparerEtude();
    frmDemarre* f = Charger<frmDemarre>();
    f->show();
    QApplication::processEvents();
    support::RepondreAuProchainModal("&OK");
    f->mnuOptionsReseau->trigger();
    support::OublierReponses();
    return f;
}

// What the diagnostics window says of the study.
QString Diagnostics(frmDemarre* f)
{
    QString texte;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* d = qobject_cast<frmDiagnostics*>(w);
        if (d && !d->aucun[1]->isHidden()) texte = d->aucun[1]->text();
        if (d && !d->nonCalcules[1]->isHidden()) texte = d->nonCalcules[1]->text();
        w->close();
    });
    support::Cliquer(f->cmdDiagnostics);
    support::OublierReponses();
    return texte;
}

// The line values dialog opened from the study window's menu and filled by `saisir`, which ends
// with its OK; the windows that follow answered by `suite`. What was said meanwhile in the dialog.
QStringList SaisirValeursLigne(frmDemarre* f, Suite& suite, const std::function<void(frmreseauvaleurs*)>& saisir)
{
    QStringList messages;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* v = qobject_cast<frmreseauvaleurs*>(w);
        ASSERT_NE(v, nullptr);
        support::BoitesMessagesVues();
        saisir(v);
        messages << support::BoitesMessagesVues();
    });
    support::AgirSurProchainModal(suite.action);
    f->mnuValeursReseau->trigger();
    support::OublierReponses();
    return messages;
}

} // namespace

// Nonsense typed in the line values of a new study is refused in words when its box is left; the
// values kept are computed, and the study goes on through its check summary, its load-transfer
// dialog and its settings form.
TEST(EtudeNouvelleLiaison, ValeursAberrantesRefuseesPuisEtudeCalculee)
{
    frmDemarre* f = NouvelleEtudeOptionsConfirmees();
    ASSERT_EQ(optionsReseauValidees, -1);
    Suite suite;
    const QStringList messages = SaisirValeursLigne(f, suite, [](frmreseauvaleurs* v) {
        TaperPuisTab(v->txtlongueur[1], "1e308");
        EXPECT_EQ(v->txtlongueur[1]->text(), "0,000");
        TaperPuisTab(v->txtrl[1], "-5");
        EXPECT_EQ(v->txtrl[1]->text(), "0,000");
        EXPECT_EQ(v->txtzl[1]->text(), "0,000");
        EXPECT_EQ(v->txtphi[1]->text(), "0,000");
        TaperPuisTab(v->txtxl[1], "12");
        EXPECT_EQ(v->txtzl[1]->text(), "12,000");
        EXPECT_EQ(v->txtphi[1]->text(), "90,000");
        TaperPuisTab(v->txtro[1], "");
        support::Taper(v->txtxo[1], "10000"); // the largest a section has
        support::Cliquer(v->Command1);
    });
    // R refused keeps the focus: left again for X, its 0 with an X of 0 has no angle. An emptied R0
    // box is a typed 0, which no line has.
    EXPECT_EQ(messages, (QStringList{"Longueur de la ligne : valeur hors limites (1e308)",
                                     QString::fromUtf8("Résistance directe : valeur négative (-5)"), " erreur84",
                                     QString::fromUtf8("Résistance homopolaire : valeur nulle ()")}))
        << messages.join(" | ").toStdString();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(suite.vues, (QStringList{"frmValeurs", "frmReportCharge", "frmsa511"}));
    EXPECT_EQ(valeursReseauValidees, -1);
    EXPECT_DOUBLE_EQ(Longueur[1], 1); // a section of 0 km counts as 1 km
    EXPECT_DOUBLE_EQ(Xo[1], 10000);
    EXPECT_DOUBLE_EQ(xLigne, 12);
    EXPECT_GT(Xprim1, 0);
    EXPECT_EQ(ligneCalculee, -1);
    EXPECT_EQ(Diagnostics(f), QString::fromUtf8("Aucune non conformité avec le guide de réglage"));

    // Its report prints the line as it stands, every number whole and in its place.
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    impressionAnnulee = 0;
    ImprimerEtude();
    ASSERT_FALSE(plateforme::Printer().FichiersEcrits().isEmpty());
    const QString fichier = plateforme::Printer().FichiersEcrits().last();
    const QString texte = pdf::Texte(fichier, false).simplified();
    const QString ohm = QString(QChar(0x2126));
    EXPECT_TRUE(texte.contains("Zd : 0,01 + j 12 " + ohm)) << texte.toStdString();
    EXPECT_TRUE(texte.contains("Zo : 0 + j 10000 " + ohm)) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QRegularExpression("2147483647|E\\+\\d")));
    EXPECT_TRUE(texte.contains("Aucune non conformite avec le guide de reglages."));
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) QFile::copy(fichier, QDir(dossier).filePath("etude_valeurs_aberrantes.pdf"));
    donneesModifiees = 0;
    f->hide();
}

// A line of zeros confirmed after values refused and conversions that failed while typing (each
// said when it came) is computed with the computation's floors: its check summary, its
// load-transfer dialog and its settings form follow, as for any confirmed line.
TEST(EtudeNouvelleLiaison, LigneDeZerosConfirmeeApresDesRefusEstCalculee)
{
    frmDemarre* f = NouvelleEtudeOptionsConfirmees();
    ASSERT_EQ(optionsReseauValidees, -1);
    Suite suite;
    const QStringList messages = SaisirValeursLigne(f, suite, [](frmreseauvaleurs* v) {
        // A typed 0 is refused as no line has it: the zeros are the new link's own, left as shown.
        TaperPuisTab(v->txtrl[1], "1e308");
        // R, given the focus back, is left again by the click: its 0 with an X of 0 has no angle
        // (" erreur84") and the dialog stays; the next click confirms what the boxes show.
        support::Cliquer(v->Command1);
        if (v->isVisible()) support::Cliquer(v->Command1);
    });
    // The refusal and the failed conversions were said while typing.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.front(), QString::fromUtf8("Résistance directe : valeur hors limites (1e308)"));
    EXPECT_EQ(suite.vues, (QStringList{"frmValeurs", "frmReportCharge", "frmsa511"}));
    EXPECT_EQ(valeursReseauValidees, -1);
    EXPECT_EQ(ligneCalculee, -1);
    EXPECT_DOUBLE_EQ(xLigne, 0.1);
    EXPECT_DOUBLE_EQ(rLigne, 0.01);
    EXPECT_DOUBLE_EQ(Longueur[1], 1);
    EXPECT_NEAR(Xprim1, 0.8 * xLigne, 1e-9); // the guide's first reach of this long line
    donneesModifiees = 0;
    f->hide();
}

// A line that cannot be computed (a double circuit without its zero-sequence resistance) says so,
// and the study's diagnostics do not call it conform.
TEST(EtudeNouvelleLiaison, CalculImpossibleDitEtJamaisConforme)
{
    frmDemarre* f = NouvelleEtudeOptionsConfirmees();
    EXPECT_EQ(Diagnostics(f), QString::fromUtf8("Les réglages n'ont pas été calculés : pas de diagnostic"));
    typeLigne = 1;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* v = qobject_cast<frmreseauvaleurs*>(w);
        ASSERT_NE(v, nullptr);
        const std::pair<plateforme::ZoneNumerique*, const char*> saisies[] = {
            {v->txtlongueur[1], "50"}, {v->txtrl[1], "4"}, {v->txtxl[1], "20"}};
        for (const auto& [zone, texte] : saisies) TaperPuisTab(zone, texte);
        support::Cliquer(v->Command1);
    });
    Suite suite;
    support::AgirSurProchainModal(suite.action);
    support::BoitesMessagesVues();
    f->mnuValeursReseau->trigger();
    support::OublierReponses();
    EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur1"));
    EXPECT_EQ(ligneCalculee, 0);
    EXPECT_FALSE(ReglagesVerifies());
    EXPECT_EQ(Diagnostics(f), QString::fromUtf8("Les réglages n'ont pas été calculés : pas de diagnostic"));
    partiesImpression = {-1, 0, 0};
    nombreCopies = 1;
    impressionAnnulee = 0;
    ImprimerEtude();
    ASSERT_FALSE(plateforme::Printer().FichiersEcrits().isEmpty());
    const QString texte = pdf::Texte(plateforme::Printer().FichiersEcrits().last(), false).simplified();
    EXPECT_TRUE(texte.contains("Les reglages n'ont pas ete calcules : pas de diagnostic.")) << texte.toStdString();
    EXPECT_FALSE(texte.contains("Aucune"));
    donneesModifiees = 0;
    f->hide();
}

// The line typed with R -5: refused at its box, the line computed is the one the dialog
// worked out k0 from (R 0, raised to 0,01), and the report prints that one line.
TEST(EtudeNouvelleLiaison, ResistanceNegativeRefuseeLaLigneCalculeeEstCelleDuDialogue)
{
    frmDemarre* f = NouvelleEtudeOptionsConfirmees();
    Suite suite;
    QString k0;
    const QStringList messages = SaisirValeursLigne(f, suite, [&](frmreseauvaleurs* v) {
        TaperPuisTab(v->txtlongueur[1], "30");
        TaperPuisTab(v->txtrl[1], "-5");
        TaperPuisTab(v->txtxl[1], "12");
        TaperPuisTab(v->txtro[1], "6");
        TaperPuisTab(v->txtxo[1], "36");
        k0 = v->txtkto[1]->text();
        support::Cliquer(v->Command1);
    });
    // R refused keeps the focus: left again for X, its 0 with an X of 0 has no angle.
    EXPECT_EQ(messages, (QStringList{QString::fromUtf8("Résistance directe : valeur négative (-5)"), " erreur84"}))
        << messages.join(" | ").toStdString();
    EXPECT_EQ(suite.vues, (QStringList{"frmValeurs", "frmReportCharge", "frmsa511"}));
    EXPECT_EQ(k0, "0,680");
    EXPECT_DOUBLE_EQ(RL[1], 0.01);
    EXPECT_DOUBLE_EQ(rLigne, 0.01);
    EXPECT_DOUBLE_EQ(xLigne, 12);
    EXPECT_DOUBLE_EQ(koLigne, 0.68);

    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    impressionAnnulee = 0;
    ImprimerEtude();
    ASSERT_FALSE(plateforme::Printer().FichiersEcrits().isEmpty());
    const QString texte = pdf::Texte(plateforme::Printer().FichiersEcrits().last(), false).simplified();
    const QString ohm = QString(QChar(0x2126));
    EXPECT_TRUE(texte.contains("Zd : 0,01 + j 12 " + ohm)) << texte.toStdString();
    EXPECT_TRUE(texte.contains("Zo : 6 + j 36 " + ohm)) << texte.toStdString();
    // The relay's Ro/Rd and Xo/Xd are the printed line's own, 6 / 0,01 and 36 / 12 to k0's three
    // decimals (the line of R -5 gave k0 0,602 at -47,254 degrees: 1593,75 and 2,22).
    EXPECT_TRUE(texte.contains("596,82 2,98")) << texte.toStdString();
    donneesModifiees = 0;
    f->hide();
}

// A stored line that holds a negative R and X0 (a record the program did not write so): the R is
// raised to the computation's floor and said so; the X0, which its box refuses, is unreadable, said
// in the same message, and the study opens as a new link's, nothing computed from the line.
TEST(EtudeNouvelleLiaison, LigneEnregistreeNegativeSOuvreCommeUneNouvelleLiaison)
{
    support::EnregistrerProtection("Avoine", "Chinon", "7 SA 511", 12, 0, [] { modeReport = 0; });
    ASSERT_TRUE(verif::Executer("UPDATE Ligne SET RL0 = -5, Xo0 = -36, Ro0 = 6 WHERE id = ?", {idLigne}));
    support::BoitesMessagesVues();
    support::OuvrirDepuisLeDepart("Avoine", "Chinon", "7 SA 511");
    ASSERT_EQ(codeErreur, 0);
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Valeurs de la ligne illisibles : Réactance homopolaire (tronçon 1) ; "
                                            "valeurs par défaut proposées, à confirmer par les Options Réseau et les "
                                            "Valeurs Réseau.\nValeurs de la ligne négatives : Résistance directe "
                                            "(tronçon 1) -5 relevée à 0,010 ; à corriger par les Valeurs Réseau.")});
    EXPECT_EQ(nouvelleLiaison, -1);
    EXPECT_EQ(ligneAConfirmer, -1);
    EXPECT_DOUBLE_EQ(Xo[1], 0);
    EXPECT_DOUBLE_EQ(Ro[1], 6);
}

// A new link's line confirmed by Return in its last box (X0) gives the record, the relay's proposal
// and the stored settings that Tab then a click on "&OK" give: the X0 typed is converted first
// (k0 0,669 at -1,395°, Z0 36,497), so the PXLC proposes ko 0,7 and the REL 100 KN1 0,669.
TEST(EtudeNouvelleLiaison, LigneConfirmeeParEntreeCommeParUnClic)
{
    struct Modele { const char* nom; int16_t type; };
    const Modele modeles[] = {{"PXLC", 5}, {"REL 100", 9}};
    int liaison = 0;
    for (const Modele& m : modeles) {
        SCOPED_TRACE(m.nom);
        struct Etude { std::array<TableTroncons, 13> ligne; QStringList reglages; double terre; };
        std::vector<Etude> etudes;
        for (int touche : {0, int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            SCOPED_TRACE(touche);
            DechargerFormulairesReglages();
            ++liaison;
            support::CreerLiaison(m.nom, m.type, QStringLiteral("Poste%1").arg(liaison), "Chinon");
            ASSERT_EQ(codeErreur, 0);
            support::SaisirLigne();
            support::TaperValeursLigne("30", "1,8", "12", "6", "36", touche);
            EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
            frmDemarre* principale = support::OuvrirEtude();
            support::NumeroPuisOK("1");
            ASSERT_TRUE(SauverDonnees());
            support::OublierReponses();
            const double terre = m.type == 5 ? reglagesPXLC.koReglage : reglagesREL100.kn1;
            etudes.push_back({ligne::SauverTroncons().tables, support::LignesTR(idReglage), terre});
            support::FermerEtude(principale);
        }
        EXPECT_DOUBLE_EQ(ko[1], 0.669);
        EXPECT_DOUBLE_EQ(ako[1], -1.395);
        EXPECT_DOUBLE_EQ(zo[1], 36.497);
        EXPECT_DOUBLE_EQ(etudes[0].terre, m.type == 5 ? 0.7 : 0.669);
        EXPECT_FALSE(etudes[0].reglages.isEmpty());
        for (size_t k = 1; k < etudes.size(); ++k) {
            EXPECT_EQ(etudes[k].ligne, etudes[0].ligne);
            EXPECT_EQ(etudes[k].reglages, etudes[0].reglages);
            EXPECT_DOUBLE_EQ(etudes[k].terre, etudes[0].terre);
        }
    }
    DechargerFormulairesReglages();
}
