// Every model's settings form: a number typed whose derived values cannot be held is refused as
// soon as its box is confirmed, by Tab or by Enter, before anything reads it; Enter leaves the box
// as Tab does before it presses OK.
#include "data/etat.h"
#include "line/controles.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "saisie/saisie.h"
#include "relays/commun/feuille.h"
#include "relays/modeles.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/frmsa511.h"
#include "relays/epac/etat.h"
#include "relays/epac/frmepac.h"
#include "relays/pd3a/etat.h"
#include "relays/pd3a/frmpd3a.h"
#include "relays/pds/etat.h"
#include "relays/pds/frmpds.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/frmpxlc.h"
#include "relays/pxlp/etat.h"
#include "relays/pxlp/frmpxlp.h"
#include "relays/razoa/etat.h"
#include "relays/razoa/frmrazoa.h"
#include "relays/pxln/etat.h"
#include "relays/pxln/frmpxln.h"
#include "relays/rel100/etat.h"
#include "relays/rel100/frmrel100.h"
#include "relays/rez1/etat.h"
#include "relays/rez1/frmrez1.h"
#include "relays/rxap/etat.h"
#include "relays/rxap/frmrxap.h"
#include "relays/s321/etat.h"
#include "relays/s321/frms321.h"
#include "data/sauvegarde.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "saisie/saisie.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <iostream>
#include <map>
#include <cctype>
#include <gtest/gtest.h>

namespace {

// The study's form as "Régler" finds it: the one the study's builder drew with and unloaded is
// deleted once events run again, so the form is loaded again as the program loads it.
FeuilleReglages* FormulaireCharge()
{
    AppelerModele(Modele(typeProtection).chargerFormulaire);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FeuilleReglages*>(w); f && !f->estDechargee()) return f;
    return nullptr;
}

// The first box of the page shown that the user can type into.
plateforme::ZoneNumerique* PremiereBoite(FeuilleReglages* f)
{
    for (auto* z : f->options[f->ongletCourant]->findChildren<plateforme::ZoneNumerique*>())
        if (z->isVisible() && z->isEnabled() && !z->isReadOnly()) return z;
    return nullptr;
}

// A label showing a number that no box of the form can hold (a value times a ratio, cut).
QString LibelleDemesure(FeuilleReglages* f)
{
    static const QRegularExpression chiffres(QStringLiteral("[0-9]{20}"));
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->text().contains(chiffres)) return l->text();
    return {};
}

// The box being edited confirmed as the user does: Tab then a click on OK, or Return.
void ConfirmerLaCase(FeuilleReglages* f, plateforme::ZoneNumerique* z, int touche)
{
    if (touche == Qt::Key_Tab) {
        support::Touche(z, Qt::Key_Tab, {}, QString());
        support::Cliquer(f->Command1);
    } else {
        support::Touche(z, Qt::Key_Return, {}, "\r");
    }
    QApplication::processEvents();
}

} // namespace

TEST(ConfirmationDesModeles, ValeurAuxDeriveesInfiniesRefuseeDesLaConfirmation)
{
    const std::pair<int16_t, const char*> modeles[] = {
        {1, "7 SA 511"}, {2, "EPAC"}, {3, "PD3A"}, {4, "PDS"},     {5, "PXLC"},  {6, "PXLP"},
        {7, "PXLN"},     {8, "RAZOA"}, {9, "REL 100"}, {10, "REZ1"}, {11, "RXAP"}, {12, "S321-5"},
    };
    support::Utilisateur utilisateur; // closes the messages of an opening
    for (const auto& [type, nom] : modeles) {
        SCOPED_TRACE(nom);
        DechargerFormulairesReglages();
        support::CreerLiaison(QString::fromLatin1(nom), type);
        ASSERT_EQ(typeProtection, type);
        support::SaisirLigne();
        frmDemarre* principale = support::OuvrirEtude(); // the form loads hidden and proposes
        FeuilleReglages* f = FormulaireCharge();
        ASSERT_NE(f, nullptr);
        reglerTout = 0;
        support::Montrer(f);
        support::BoitesMessagesVues();
        plateforme::ZoneNumerique* z = PremiereBoite(f);
        ASSERT_NE(z, nullptr);
        const QString avant = z->text();
        // Tab, then Enter (which may also press the form's OK, unloading it).
        QPointer<FeuilleReglages> feuille(f);
        // The labels as they stand while the message is up: the huge number typed is no label's.
        QStringList pendantLeMessage;
        const auto boites = plateforme::interceptionBoiteMessage;
        plateforme::interceptionBoiteMessage = [&](const QString& t, const QString& titre) {
            if (feuille) pendantLeMessage << LibelleDemesure(feuille);
            boites(t, titre);
        };
        const std::pair<int, QString> confirmations[] = {{Qt::Key_Tab, QString()}, {Qt::Key_Return, QStringLiteral("\r")}};
        for (const auto& [touche, texte] : confirmations) {
            SCOPED_TRACE(touche);
            support::Taper(z, QStringLiteral("1e308"));
            support::Touche(z, touche, Qt::NoModifier, texte);
            QApplication::processEvents();
            const QStringList vues = support::BoitesMessagesVues();
            // Said in words under the setting's name, as a negative is.
            const QString refus = ligne::NomDomaine(z) + QStringLiteral(" : valeur hors limites (1e308)");
            if (touche == Qt::Key_Tab) EXPECT_EQ(vues, QStringList{refus}) << vues.join('|').toStdString();
            else EXPECT_EQ(vues.count(refus), 1) << vues.join('|').toStdString();
            if (!feuille || !feuille->isVisible()) break;
            EXPECT_EQ(z->text(), avant);
            EXPECT_EQ(LibelleDemesure(f), QString());
            EXPECT_EQ(pendantLeMessage.join(QString()), QString());
            pendantLeMessage.clear();
        }
        plateforme::interceptionBoiteMessage = boites;
        EXPECT_EQ(codeErreur, 0);
        if (feuille) f->hide();
        principale->hide();
        QApplication::processEvents();
    }
    DechargerFormulairesReglages();
    reglerTout = 0;
}

// Return in a settings form's box leaves the box before it presses OK: what the box's exit does
// (ΔR of the 7SA511 back to its proposal in recalculate-all mode, the PXLC's delta taken into its
// settings before its page is computed again) is stored as after Tab then a click on OK.
TEST(ConfirmationDesModeles, EntreeDansUneCaseEnregistreCommeTabPuisOK)
{
    struct Cas {
        const char* nom;
        int16_t type;
        int16_t mode; // reglerTout while the user types
        int16_t page;
        std::function<plateforme::ZoneNumerique*(FeuilleReglages*)> zone;
        const char* texte;
        std::function<double()> reglage;
        double attendu; // what the box's exit makes of the text
    };
    const Cas cas[] = {
        {"7 SA 511", 1, -1, 0, [](FeuilleReglages* f) { return static_cast<frmsa511*>(f)->txtdeltar; }, "5",
         [] { return reglages7SA511.bandeAntipompageBT; }, 3},
        {"PXLC", 5, 0, 1, [](FeuilleReglages* f) { return static_cast<frmPXLC*>(f)->txtdelta; }, "1",
         [] { return reglagesPXLC.deltaAntipompage; }, 1},
    };
    support::FermerLesModauxImprevus(); // the messages of an opening, once the save is answered
    int liaison = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<QStringList> enregistres;
        for (int touche : {int(Qt::Key_Tab), int(Qt::Key_Return)}) {
            SCOPED_TRACE(touche);
            DechargerFormulairesReglages();
            support::CreerLiaison(QString::fromLatin1(c.nom), c.type, QStringLiteral("Poste%1").arg(++liaison));
            ASSERT_EQ(typeProtection, c.type);
            support::SaisirLigne();
            frmDemarre* principale = support::OuvrirEtude();
            FeuilleReglages* f = FormulaireCharge();
            ASSERT_NE(f, nullptr);
            reglerTout = c.mode;
            support::Montrer(f);
            if (c.page != f->ongletCourant) f->ChangerOnglet(c.page);
            plateforme::ZoneNumerique* z = c.zone(f);
            const QPointer<FeuilleReglages> feuille(f);
            support::Taper(z, c.texte);
            ASSERT_EQ(QApplication::focusWidget(), z);
            support::BoitesMessagesVues();
            ConfirmerLaCase(f, z, touche);
            // OK hides the form, or unloads it (the 7SA511's): it is read only while it lives.
            EXPECT_TRUE(!feuille || !feuille->isVisible());
            EXPECT_DOUBLE_EQ(c.reglage(), c.attendu);
            support::NumeroPuisOK("1");
            ASSERT_TRUE(SauverDonnees());
            support::OublierReponses();
            enregistres.push_back(support::LignesTR(idReglage));
            principale->hide();
            support::FermerEtude(principale);
        }
        EXPECT_FALSE(enregistres[0].isEmpty());
        EXPECT_EQ(enregistres[1], enregistres[0]);
    }
    DechargerFormulairesReglages();
    reglerTout = 0;
}

namespace {

// The page that holds the box.
int16_t PageDe(FeuilleReglages* f, QWidget* zone)
{
    for (size_t i = 0; i < f->options.size(); ++i)
        if (f->options[i]->isAncestorOf(zone)) return static_cast<int16_t>(i);
    return 0;
}

// A study of that model on the test line, its form shown outside recalculate-all mode on the page
// that holds the box, or on that page.
FeuilleReglages* FormulaireSurLaPage(const char* nom, int16_t type, const QString& poste,
                                     const std::function<QWidget*(FeuilleReglages*)>& zone, int16_t page = 0,
                                     double courant = 0)
{
    DechargerFormulairesReglages();
    support::CreerLiaison(QString::fromUtf8(nom), type, poste);
    EXPECT_EQ(typeProtection, type);
    support::SaisirLigne();
    if (courant != 0) Ittri = Itmono = Itmax = courant;
    support::OuvrirEtude()->hide();
    FeuilleReglages* f = FormulaireCharge();
    if (!f) return nullptr;
    reglerTout = 0;
    support::Montrer(f);
    if (zone) page = PageDe(f, zone(f));
    if (page != f->ongletCourant) support::Cliquer(f->TitreOnglet[page]);
    support::BoitesMessagesVues();
    return f;
}

template <class F> std::function<plateforme::ZoneNumerique*(FeuilleReglages*)> Boite(plateforme::ZoneNumerique* F::*z)
{
    return [z](FeuilleReglages* f) { return static_cast<F*>(f)->*z; };
}

struct CasNegatif {
    const char* modele;
    int16_t type;
    int16_t page;
    std::function<plateforme::ZoneNumerique*(FeuilleReglages*)> zone;
    const char* texte;
    const char* message; // empty: the value is taken
    std::function<double()> reglage;
};

const QString terreNegative = QString::fromUtf8(" : donne une impédance homopolaire négative (");

// Each case typed in its form's box on its page of a study of its own and confirmed by Tab then by
// Return: refused in the case's words, the box back to what it showed, the setting as it was; "&OK"
// then takes the value the box shows, with no word.
template <size_t N> void RefusesParLeurNom(const CasNegatif (&cas)[N], const QString& liaisons)
{
    support::Utilisateur utilisateur; // closes the messages of an opening
    int liaison = 0;
    for (const CasNegatif& c : cas) {
        SCOPED_TRACE(c.message);
        // A page of -1: the box's own.
        FeuilleReglages* f = FormulaireSurLaPage(c.modele, c.type, liaisons + QString::number(++liaison),
                                                 c.page < 0 ? c.zone : decltype(c.zone){}, c.page);
        ASSERT_NE(f, nullptr);
        if (c.page >= 0) ASSERT_EQ(f->ongletCourant, c.page);
        plateforme::ZoneNumerique* z = c.zone(f);
        const QString montre = z->text();
        const double avant = c.reglage();
        const std::pair<int, QString> confirmations[] = {{Qt::Key_Tab, QString()}, {Qt::Key_Return, QStringLiteral("\r")}};
        for (const auto& [touche, texte] : confirmations) {
            SCOPED_TRACE(touche);
            support::Taper(z, QString::fromUtf8(c.texte));
            support::BoitesMessagesVues();
            support::Touche(z, touche, Qt::NoModifier, texte);
            QApplication::processEvents();
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8(c.message)});
            ASSERT_TRUE(f->isVisible());
            EXPECT_EQ(z->text(), montre);
            EXPECT_EQ(c.reglage(), avant);
        }
        support::Cliquer(f->Command1);
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
        EXPECT_EQ(c.reglage(), avant);
        EXPECT_EQ(codeErreur, 0);
        support::FermerEtude(plateforme::Charger<frmDemarre>());
    }
    reglerTout = 0;
}

} // namespace

// A number below 0 typed in a box whose setting has no such value is refused in words that name
// the setting, by Tab as by Return: the box takes back its value, the form stays open and the
// setting keeps its value. An earth factor is refused below -1/3 only, in the words of the line's
// own k0.
TEST(ConfirmationDesModeles, UnReglageNegatifTapeEstRefuseParSonNom)
{
    const CasNegatif cas[] = {
        {"7 SA 511", 1, 2, Boite(&frmsa511::txtx1), "-4", "Réactance de première zone : valeur négative (-4)",
         [] { return reglages7SA511.xZones[1]; }},
        {"7 SA 511", 1, 1, Boite(&frmsa511::txtra1), "-2", "RA1 : valeur négative (-2)",
         [] { return reglages7SA511.ra1BT; }},
        {"EPAC", 2, 1, [](FeuilleReglages* f) { return static_cast<frmEpac*>(f)->txtX[1]; }, "-4",
         "Impédance zone 1 : valeur négative (-4)", [] { return reglagesEPAC.xZones[1]; }},
        {"PXLN", 7, 2, [](FeuilleReglages* f) { return static_cast<frmPXLN*>(f)->txtX[1]; }, "-80",
         "Première zone : valeur négative (-80)", [] { return reglagesPXLN.xZones[1]; }},
        {"PXLN", 7, 1, Boite(&frmPXLN::txt_rmoc_bt), "-3", "Résistance monophasée classique : valeur négative (-3)",
         [] { return reglagesPXLN.rmocBT; }},
        {"REL 100", 9, 1, Boite(&frmREL100::txtx1), "-4", "Réactance de première zone (X1) : valeur négative (-4)",
         [] { return reglagesREL100.xZones[1]; }},
        {"REL 100", 9, 0, Boite(&frmREL100::txtkn4), "-0,68",
         "Coefficient de terre de quatrième zone (KN4) : donne une impédance homopolaire négative (-0,68)",
         [] { return reglagesREL100.kn4; }},
        {"REL 100", 9, 0, Boite(&frmREL100::txtio3), "-20", "Relais de courant de terre : valeur négative (-20)",
         [] { return reglagesREL100.io3; }},
        {"REZ1", 10, 1, [](FeuilleReglages* f) { return static_cast<frmREZ1*>(f)->zones[1].txt_kn_des; }, "-0,5",
         "kn1 désiré : donne une impédance homopolaire négative (-0,5)",
         [] { return double(reglagesREZ1.kn1Desire); }},
        {"RXAP", 11, 1, Boite(&frmRXAP::txtmr), "-4", "Mise en route : valeur négative (-4)",
         [] { return reglagesRXAP.reglageMiseEnRoute; }},
        {"RXAP", 11, 3, [](FeuilleReglages* f) { return static_cast<frmRXAP*>(f)->txtt[2]; }, "-5",
         "Temporisation de deuxième stade : valeur négative (-5)", [] { return double(reglagesRXAP.t2Desire); }},
        {"S321-5", 12, 4, Boite(&frmS321::txtko1), "-0,667",
         "Module du ko de première zone (KO1M) : donne une impédance homopolaire négative (-0,667)",
         [] { return reglagesS321.ko1; }},
    };
    RefusesParLeurNom(cas, QStringLiteral("Neg"));
}

// A setting beyond the model's range (its proposal's range, a range its label states), or beyond
// what its variable holds, is refused in words naming the box before anything is computed, by Tab
// as by Return; OK then stores the value the box showed.
TEST(ConfirmationDesModeles, UnReglageHorsDeSaGammeEstRefuseParSonNom)
{
    const CasNegatif cas[] = {
        {"7 SA 511", 1, 1, Boite(&frmsa511::txtra1), "9999999999", "RA1 : valeur supérieure à 200 (9999999999)",
         [] { return reglages7SA511.ra1BT; }},
        {"7 SA 511", 1, 2, Boite(&frmsa511::txtr1), "66", "Résistance phase-terre de première zone : valeur supérieure à 65 (66)",
         [] { return reglages7SA511.r1PhaseTerreBT; }},
        // The zones' reactances up to their proposal's 130.
        {"7 SA 511", 1, 2, Boite(&frmsa511::txtx2), "131", "Réactance de deuxième zone : valeur supérieure à 130 (131)",
         [] { return reglages7SA511.xZones[2]; }},
        {"7 SA 511", 1, 0, Boite(&frmsa511::txtderivr), "250", "dR/dt : valeur supérieure à 200 (250)",
         [] { return reglages7SA511.vitesseAntipompageBT; }},
        {"7 SA 511", 1, 1, Boite(&frmsa511::txtiph), "9999999999", "Courant minimal de phase : valeur supérieure à 4 (9999999999)",
         [] { return reglages7SA511.courantMinimalPhase; }},
        {"EPAC", 2, 3, Boite(&frmEpac::txt_deltar), "30", "Impédance de la bande de pompage : valeur supérieure à 25 (30)",
         [] { return reglagesEPAC.deltaF; }},
        {"EPAC", 2, 4, [](FeuilleReglages* f) { return static_cast<frmEpac*>(f)->txtt[1]; }, "9999999999",
         "Temporisation de premier stade : valeur supérieure à 2147483647 (9999999999)",
         [] { return double(reglagesEPAC.temporisations[1]); }},
        {"REL 100", 9, 1, Boite(&frmREL100::txtx1), "9999999999",
         "Réactance de première zone (X1) : valeur supérieure à 150 (9999999999)", [] { return reglagesREL100.xZones[1]; }},
        {"REL 100", 9, 1, Boite(&frmREL100::txtkn1), "9999999999",
         "Coefficient de terre de première zone (KN1) : valeur supérieure à 10 (9999999999)",
         [] { return reglagesREL100.kn1; }},
        {"REL 100", 9, 0, Boite(&frmREL100::txtkn4), "10,001",
         "Coefficient de terre de quatrième zone (KN4) : valeur supérieure à 10 (10,001)", [] { return reglagesREL100.kn4; }},
        {"REL 100", 9, 0, Boite(&frmREL100::txtio3), "9999999999",
         "Relais de courant de terre : valeur supérieure à 100 (9999999999)", [] { return reglagesREL100.io3; }},
        {"PD3A", 3, 2, Boite(&frmPD3A::txtt1), "9999999999",
         "Temporisation de premier stade sur ligne courte : valeur supérieure à 32767 (9999999999)",
         [] { return double(reglagesPD3A.t1Desire); }},
        {"PXLC", 5, 3, [](FeuilleReglages* f) { return static_cast<frmPXLC*>(f)->txttdes[1]; }, "9999999999",
         "Temporisation de premier stade : valeur supérieure à 32767 (9999999999)",
         [] { return double(reglagesPXLC.t1Desire); }},
        {"PXLP", 6, 4, [](FeuilleReglages* f) { return static_cast<frmPXLP*>(f)->txttdes[2]; }, "9999999999",
         "Temporisation de deuxième stade : valeur supérieure à 32767 (9999999999)",
         [] { return double(reglagesPXLP.t2Desire); }},
        {"RAZOA", 8, 4, [](FeuilleReglages* f) { return static_cast<frmRAZOA*>(f)->txttdes[2]; }, "9999999999",
         "Temporisation de deuxième stade : valeur supérieure à 32767 (9999999999)",
         [] { return double(reglagesRAZOA.t2Desire); }},
        {"RXAP", 11, 3, [](FeuilleReglages* f) { return static_cast<frmRXAP*>(f)->txtt[2]; }, "9999999999",
         "Temporisation de deuxième stade : valeur supérieure à 32767 (9999999999)",
         [] { return double(reglagesRXAP.t2Desire); }},
        {"S321-5", 12, 2, Boite(&frmS321::txtdviv), "9999999999",
         "déverrouillage antipompage par courant inverse (UBD) : valeur supérieure à 32767 (9999999999)",
         [] { return double(reglagesS321.Dviv); }},
        // Beyond the circular start-up the 5 A relay sets.
        {"RXAP", 11, 1, Boite(&frmRXAP::txtmr), "9999999999", "Mise en route : valeur supérieure à 6 (9999999999)",
         [] { return reglagesRXAP.reglageMiseEnRoute; }},
        // Beyond what a wheel, a step or a code holds, once a bare error number.
        {"PXLP", 6, 0, Boite(&frmPXLP::txtko), "9999999999", "ko désiré : valeur supérieure à 32767 (9999999999)",
         [] { return reglagesPXLP.koReglage; }},
        {"PXLP", 6, 0, Boite(&frmPXLP::txtir), "9999999999", "ir désiré : valeur supérieure à 32767 (9999999999)",
         [] { return reglagesPXLP.irDesire; }},
        {"PXLP", 6, 1, Boite(&frmPXLP::txtX2_bt), "9999999999",
         "Réactance de la deuxième zone (X2) : valeur supérieure à 1000 (9999999999)",
         [] { return reglagesPXLP.reactancesZones[2].desireeBT; }},
        {"PXLP", 6, 1, Boite(&frmPXLP::txtx3_bt), "1001",
         "Réactance de la troisième zone (X3) : valeur supérieure à 1000 (1001)",
         [] { return reglagesPXLP.reactancesZones[3].desireeBT; }},
        {"RAZOA", 8, 1, Boite(&frmRAZOA::txtz2_bt), "9999999999", "Largeur désirée : valeur supérieure à 1000 (9999999999)",
         [] { return reglagesRAZOA.impedanceZ2BT; }},
        {"RAZOA", 8, 2, Boite(&frmRAZOA::txtdmini), "9999999999", "Dmini : valeur supérieure à 1 (9999999999)",
         [] { return double(reglagesRAZOA.razoaDmini); }},
        // Beyond the zones the relay sets at In = 1 A, once a bare error number.
        {"RAZOA", 8, 0, Boite(&frmRAZOA::txtX1_bt), "9999999999",
         "Réactance de première zone : valeur supérieure à 52,53 (9999999999)",
         [] { return reglagesRAZOA.reactancesZones[1].desireeBT; }},
        // Zone 1's search ends at p1 = 4 whatever zones 2 and 3 are: once a bare " erreur362".
        {"RAZOA", 8, 0, Boite(&frmRAZOA::txtX1_bt), "60", "Réactance de première zone : valeur supérieure à 52,53 (60)",
         [] { return reglagesRAZOA.reactancesZones[1].desireeBT; }},
        {"RAZOA", 8, 0, Boite(&frmRAZOA::txtx3_bt), "64", "Réactance de troisième zone : valeur supérieure à 63,36 (64)",
         [] { return reglagesRAZOA.reactancesZones[3].desireeBT; }},
        {"RAZOA", 8, 0, Boite(&frmRAZOA::txtr1_bt), "9999999999",
         "Résistance de première zone : valeur supérieure à 63,36 (9999999999)", [] { return reglagesRAZOA.razoaR1Desire; }},
        {"REZ1", 10, 0, Boite(&frmREZ1::txt_r_apdes), "9999999999",
         "Rp désiré : valeur supérieure à 1073741823,5 (9999999999)", [] { return reglagesREZ1.rpDesire; }},
        {"REZ1", 10, -1, [](FeuilleReglages* f) { return static_cast<frmREZ1*>(f)->zones[1].txt_r_des; }, "9999999999",
         "R1 désiré : valeur supérieure à 16383,5 (9999999999)", [] { return reglagesREZ1.r1Desire; }},
        {"REZ1", 10, -1, [](FeuilleReglages* f) { return static_cast<frmREZ1*>(f)->zones[4].txt_r_des; }, "16384",
         "RE désiré : valeur supérieure à 16383,5 (16384)", [] { return reglagesREZ1.rEDesire; }},
        // Beyond the widest reach the wheels set at In = 1 A, or beyond what a wheel's position
        // counts, once taken as a setting.
        {"PXLC", 5, 0, Boite(&frmPXLC::txtX1_bt), "9999999999", "X1 désiré : valeur supérieure à 2000 (9999999999)",
         [] { return reglagesPXLC.reactancesZones[1].desireeBT; }},
        {"PXLC", 5, 0, Boite(&frmPXLC::txtX2_bt), "2001", "X2 désiré : valeur supérieure à 2000 (2001)",
         [] { return reglagesPXLC.reactancesZones[2].desireeBT; }},
        // X4 and the PSEL's X1 beyond their wheels are set at their last step, as their proposal is,
        // up to what an Integer counts.
        {"PXLC", 5, 0, Boite(&frmPXLC::txtX4_bt), "32768", "X4 désiré : valeur supérieure à 32767 (32768)",
         [] { return reglagesPXLC.reactancesZones[4].desireeBT; }},
        {"PXLC", 5, 1, Boite(&frmPXLC::txtir), "9999999999", "ir désiré : valeur supérieure à 32767 (9999999999)",
         [] { return reglagesPXLC.irDesire; }},
        {"PXLC", 5, 4, Boite(&frmPXLC::txtpselxavaldesbt), "32768", "Portée aval X1 : valeur supérieure à 32767 (32768)",
         [] { return reglagesPXLC.pselXAvalDesireBT; }},
        {"PXLC", 5, 4, Boite(&frmPXLC::txtpselrdesbt), "9999999999",
         "Résistance R : valeur supérieure à 32767 (9999999999)", [] { return reglagesPXLC.pselRDesireBT; }},
        {"PXLP", 6, 2, Boite(&frmPXLP::txtX4_bt), "9999999999",
         "Réactance de la mise en route aval (X4) : valeur supérieure à 32767 (9999999999)",
         [] { return reglagesPXLP.reactancesZones[4].desireeBT; }},
        {"PXLP", 6, 2, Boite(&frmPXLP::txtX5_bT), "501",
         "Réactance de la mise en route amont (X5) : valeur supérieure à 500 (501)",
         [] { return reglagesPXLP.reactancesZones[5].desireeBT; }},
        // Beyond the relay's range, and the band beyond the proposal's widest.
        {"PXLN", 7, 2, [](FeuilleReglages* f) { return static_cast<frmPXLN*>(f)->txtX[3]; }, "9999999999",
         "Troisième zone : valeur supérieure à 1000 (9999999999)", [] { return reglagesPXLN.xZones[3]; }},
        {"PXLN", 7, 1, Boite(&frmPXLN::txt_rmor_bt), "201", "Résistance monophasée rapide : valeur supérieure à 200 (201)",
         [] { return reglagesPXLN.rmorBT; }},
        {"PXLN", 7, 0, Boite(&frmPXLN::txt_deltar), "9999999999", "ΔR : valeur supérieure à 25 (9999999999)",
         [] { return reglagesPXLN.bandeAntipompageBT; }},
        {"PXLN", 7, 0, Boite(&frmPXLN::txt_Io), "60", "Déverrouillage par Io : valeur supérieure à 50 (60)",
         [] { return reglagesPXLN.seuilIo; }},
        // Above its label's maximum a delay was made 0, an instantaneous trip nobody typed.
        {"PXLN", 7, 3, Boite(&frmPXLN::txtT3), "12000", "Temporisation de troisième stade : valeur supérieure à 10000 (12000)",
         [] { return double(reglagesPXLN.temporisations[3]); }},
    };
    RefusesParLeurNom(cas, QStringLiteral("Gamme"));
}

// Ten digits in a box that had no bound above, once stored and printed as typed or a bare error
// number: refused in words naming the box, by Tab as by Return. An angle has a turn either way, a
// desired earth factor the largest k0 a line has (what the form proposes there), X - A the start-up
// reaches' 200 ohm BT (X+A less the line), the RXAP's image its caption's 3. A reach the box's two decimals
// make 0, where the PXLC's wheels have no position, is said the same way.
TEST(ConfirmationDesModeles, DixChiffresSontRefusesParLeNomDeLaCase)
{
    const auto rez1 = [](int z) {
        return [z](FeuilleReglages* f) { return static_cast<frmREZ1*>(f)->zones[z].txt_kn_des; };
    };
    const CasNegatif cas[] = {
        {"7 SA 511", 1, -1, Boite(&frmsa511::txtxm), "9999999999", "X - A : valeur supérieure à 200 (9999999999)",
         [] { return reglages7SA511.xMiseEnRouteAmontBT; }},
        {"7 SA 511", 1, -1, Boite(&frmsa511::txtphia), "9999999999", "ΦA : valeur supérieure à 360 (9999999999)",
         [] { return reglages7SA511.phia; }},
        {"PXLC", 5, -1, Boite(&frmPXLC::txtko), "9999999999", "ko désiré : valeur supérieure à 3333333 (9999999999)",
         [] { return reglagesPXLC.koReglage; }},
        {"PXLC", 5, -1, Boite(&frmPXLC::txtteta), "9999999999", "teta désiré : valeur supérieure à 360 (9999999999)",
         [] { return double(reglagesPXLC.angleCaracteristique); }},
        {"PXLC", 5, -1, Boite(&frmPXLC::txtpseltetades), "40000", "Angle Teta : valeur supérieure à 360 (40000)",
         [] { return double(reglagesPXLC.pselTetaDesire); }},
        {"PXLC", 5, -1, Boite(&frmPXLC::txtpseltetades), "9999999999", "Angle Teta : valeur supérieure à 360 (9999999999)",
         [] { return double(reglagesPXLC.pselTetaDesire); }},
        {"PXLC", 5, -1, Boite(&frmPXLC::txtX4_bt), "0,0001",
         "X4 désiré : aucune position des roues N4 ne règle une portée nulle (0,0001)",
         [] { return reglagesPXLC.reactancesZones[4].desireeBT; }},
        {"PXLP", 6, -1, Boite(&frmPXLP::txtteta), "9999999999", "θ désiré : valeur supérieure à 360 (9999999999)",
         [] { return double(reglagesPXLP.angleCaracteristique); }},
        {"PDS", 4, -1, Boite(&frmPDS::txtteta), "9999999999",
         "argument de l'image de la ligne : valeur supérieure à 360 (9999999999)",
         [] { return double(reglagesPDS.angleCaracteristique); }},
        {"S321-5", 12, -1, Boite(&frmS321::txtako1), "9999999999",
         "Argument du ko de première zone (KO1A) : valeur supérieure à 360 (9999999999)",
         [] { return double(reglagesS321.Ako1); }},
        {"REZ1", 10, -1, rez1(1), "9999999999", "kn1 désiré : valeur supérieure à 3333333 (9999999999)",
         [] { return double(reglagesREZ1.kn1Desire); }},
        {"REZ1", 10, -1, rez1(4), "9999999999", "knE désiré : valeur supérieure à 3333333 (9999999999)",
         [] { return double(reglagesREZ1.knEDesire); }},
        {"RXAP", 11, -1, Boite(&frmRXAP::txtimag), "9999999999", "Image : valeur supérieure à 3 (9999999999)",
         [] { return reglagesRXAP.reglageImage; }},
    };
    RefusesParLeurNom(cas, QStringLiteral("Dix"));
}

// What the REZ1 keeps as desired above its last step is set there, never a bare error number: a kn
// of 40000 (its wheel's 3,5), an Xp of 32767, what an Integer counts (310 ohm BT), once " erreur419"
// and " erreur431" (an Xp of 10^13 is now refused in words).
TEST(ConfirmationDesModeles, AuDelaDuDernierCranLeREZ1SeRegleSurLuiSansNumeroDErreur)
{
    support::Utilisateur utilisateur; // closes the messages of an opening
    FeuilleReglages* f = FormulaireSurLaPage("REZ1", 10, QStringLiteral("Cran1"),
                                             [](FeuilleReglages* f) { return static_cast<frmREZ1*>(f)->zones[1].txt_kn_des; });
    ASSERT_NE(f, nullptr);
    auto* rez1 = static_cast<frmREZ1*>(f);
    const auto sansNumero = [](const QStringList& messages) {
        for (const QString& m : messages)
            EXPECT_FALSE(m.contains(QRegularExpression(QStringLiteral("^\\s*erreur\\d+$")))) << m.toStdString();
    };
    support::Taper(rez1->zones[1].txt_kn_des, QStringLiteral("40000"));
    support::Touche(rez1->zones[1].txt_kn_des, Qt::Key_Tab, {}, QString());
    QApplication::processEvents();
    sansNumero(support::BoitesMessagesVues());
    EXPECT_FLOAT_EQ(reglagesREZ1.kn1Desire, 40000);
    EXPECT_FLOAT_EQ(reglagesREZ1.kn1Regle, 3.5f);
    support::Cliquer(f->TitreOnglet[PageDe(f, rez1->txt_x_apdes)]);
    support::BoitesMessagesVues();
    support::Taper(rez1->txt_x_apdes, QStringLiteral("32767"));
    support::Touche(rez1->txt_x_apdes, Qt::Key_Tab, {}, QString());
    QApplication::processEvents();
    sansNumero(support::BoitesMessagesVues());
    EXPECT_EQ(reglagesREZ1.xpBT, 310);
    support::Cliquer(f->Command1);
    QApplication::processEvents();
    sansNumero(support::BoitesMessagesVues());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_FLOAT_EQ(reglagesREZ1.kn1Regle, 3.5f);
    EXPECT_EQ(reglagesREZ1.xpBT, 310);
    support::FermerEtude(plateforme::Charger<frmDemarre>());
    reglerTout = 0;
}

// OK as by Return.
TEST(ConfirmationDesModeles, UnFacteurDeTerreEntreMoinsUnTiersEtZeroEstPris)
{
    const CasNegatif cas[] = {
        {"REL 100", 9, 0, Boite(&frmREL100::txtkn3), "-0,2", "", [] { return reglagesREL100.kn3; }},
        {"REZ1", 10, 1, [](FeuilleReglages* f) { return static_cast<frmREZ1*>(f)->zones[1].txt_kn_des; }, "-0,2",
         "", [] { return double(reglagesREZ1.kn1Desire); }},
        {"S321-5", 12, 4, Boite(&frmS321::txtko2), "-0,333", "", [] { return reglagesS321.ko2; }},
    };
    support::Utilisateur utilisateur;
    int liaison = 0;
    for (const CasNegatif& c : cas) {
        for (int touche : {int(Qt::Key_Tab), int(Qt::Key_Return)}) {
            SCOPED_TRACE(std::string(c.modele) + " " + std::to_string(touche));
            FeuilleReglages* f =
                FormulaireSurLaPage(c.modele, c.type, QStringLiteral("Terre%1").arg(++liaison), {}, c.page);
            ASSERT_NE(f, nullptr);
            plateforme::ZoneNumerique* z = c.zone(f);
            support::Taper(z, QString::fromUtf8(c.texte));
            support::BoitesMessagesVues();
            ConfirmerLaCase(f, z, touche);
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
            EXPECT_NEAR(c.reglage(), QLocale().toDouble(QString::fromUtf8(c.texte)), 1e-6);
            support::FermerEtude(plateforme::Charger<frmDemarre>());
        }
    }
    reglerTout = 0;
}

// A value typed and taken by Tab, then a text typed over it and refused: the box gives back the value
// taken, not the one the form opened with, and OK stores it. The 7SA511's zone reactances and the
// REL 100's are read by the page chain only, never at their exit.
TEST(ConfirmationDesModeles, UnRefusRendLaValeurPriseAvantLui)
{
    const CasNegatif cas[] = {
        {"7 SA 511", 1, 2, Boite(&frmsa511::txtx2), "21", "Réactance de deuxième zone : valeur non numérique (abc)",
         [] { return reglages7SA511.xZones[2]; }},
        {"REL 100", 9, 1, Boite(&frmREL100::txtx1), "5", "Réactance de première zone (X1) : valeur non numérique (abc)",
         [] { return reglagesREL100.xZones[1]; }},
    };
    support::Utilisateur utilisateur;
    int liaison = 0;
    for (const CasNegatif& c : cas) {
        SCOPED_TRACE(c.message);
        // Null once OK has unloaded the form.
        const QPointer<FeuilleReglages> f =
            FormulaireSurLaPage(c.modele, c.type, QStringLiteral("Reprise%1").arg(++liaison), {}, c.page);
        ASSERT_NE(f.data(), nullptr);
        plateforme::ZoneNumerique* z = c.zone(f);
        ASSERT_NE(z->text(), QString::fromUtf8(c.texte) + QStringLiteral(",00"));
        support::Taper(z, QString::fromUtf8(c.texte));
        support::BoitesMessagesVues();
        support::Touche(z, Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        const QString pris = z->text();
        EXPECT_EQ(QLocale().toDouble(pris), QLocale().toDouble(QString::fromUtf8(c.texte)));
        support::Taper(z, QStringLiteral("abc"));
        support::Touche(z, Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(z->text(), pris);
        support::Cliquer(f->Command1);
        QApplication::processEvents();
        EXPECT_TRUE(!f || !f->isVisible());
        EXPECT_DOUBLE_EQ(c.reglage(), QLocale().toDouble(QString::fromUtf8(c.texte)));
        support::FermerEtude(plateforme::Charger<frmDemarre>());
    }
    reglerTout = 0;
}

namespace {

// What the form shows: every box's text and every label's.
QStringList TextesDuFormulaire(FeuilleReglages* f)
{
    QStringList t;
    for (auto* z : f->findChildren<plateforme::ZoneNumerique*>()) t << z->text();
    for (auto* l : f->findChildren<QLabel*>()) t << l->text();
    return t;
}

} // namespace

// A refusal computes nothing: a number typed beyond its box's domain, or a text that is no number,
// left by Tab, is refused in words naming the box and no other box nor label of the form changes
// (the PXLP's X5 once followed a refused X4, the RAZOA's Zr a refused Zf).
TEST(ConfirmationDesModeles, UnRefusNeChangeAucuneAutreCase)
{
    // Each case after values typed and taken in other boxes of the page, in that order, which the
    // page's own computation would not give (X5 apart from k5 x X4, Zr apart from D x Zf, after a Zf
    // within its range for the Zr it bounds).
    using ZoneDe = std::function<plateforme::ZoneNumerique*(FeuilleReglages*)>;
    struct Cas {
        CasNegatif refus;
        std::vector<std::pair<ZoneDe, const char*>> autres;
    };
    const Cas cas[] = {
        {{"PXLP", 6, 2, Boite(&frmPXLP::txtX4_bt), "9999999999",
          "Réactance de la mise en route aval (X4) : valeur supérieure à 32767 (9999999999)", {}},
         {{Boite(&frmPXLP::txtX5_bT), "13,16"}}},
        {{"PXLP", 6, 2, Boite(&frmPXLP::txtX4_bt), "abc", "Réactance de la mise en route aval (X4) : valeur non numérique (abc)", {}},
         {{Boite(&frmPXLP::txtX5_bT), "13,16"}}},
        {{"RAZOA", 8, 2, Boite(&frmRAZOA::txtZf_bt), "1", "Impédance aval Zf : valeur inférieure à 2,39 (1)", {}},
         {{Boite(&frmRAZOA::txtZf_bt), "8,5"}, {Boite(&frmRAZOA::txtZr_bt), "4,12"}}},
        {{"RAZOA", 8, 2, Boite(&frmRAZOA::txtZf_bt), "abc", "Impédance aval Zf : valeur non numérique (abc)", {}},
         {{Boite(&frmRAZOA::txtZf_bt), "8,5"}, {Boite(&frmRAZOA::txtZr_bt), "4,12"}}},
        {{"RAZOA", 8, 2, Boite(&frmRAZOA::txtZr_bt), "abc", "Impédance amont Zr : valeur non numérique (abc)", {}},
         {{Boite(&frmRAZOA::txtZf_bt), "8,5"}}},
    };
    support::Utilisateur utilisateur;
    int liaison = 0;
    for (const Cas& k : cas) {
        const CasNegatif& c = k.refus;
        SCOPED_TRACE(c.message);
        FeuilleReglages* f = FormulaireSurLaPage(c.modele, c.type, QStringLiteral("Rien%1").arg(++liaison), {}, c.page);
        ASSERT_NE(f, nullptr);
        plateforme::ZoneNumerique* z = c.zone(f);
        for (const auto& [autre, texte] : k.autres) {
            support::Taper(autre(f), QString::fromUtf8(texte));
            support::Touche(autre(f), Qt::Key_Tab, {}, QString());
            QApplication::processEvents();
        }
        support::Focaliser(z);
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), "");
        const QStringList avant = TextesDuFormulaire(f);
        support::Taper(z, QString::fromUtf8(c.texte));
        support::BoitesMessagesVues();
        support::Touche(z, Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), c.message);
        EXPECT_EQ(TextesDuFormulaire(f), avant);
        support::FermerEtude(plateforme::Charger<frmDemarre>());
    }
    reglerTout = 0;
}

namespace {

// A number of the box's domain that it does not show: a tenth below or above what it shows, one more
// or less, its least value; the text typed for it, in the box's pattern.
QStringList AutresValeursDuDomaine(plateforme::ZoneNumerique* z)
{
    saisie::Limites l;
    double v = 0;
    if (!saisie::DomaineDe(z, l) || !saisie::NombreTape(z, v)) return {};
    QStringList textes;
    for (double x : {v * 0.9, v * 1.1, v + 1, v - 1, l.minimum, 1.0, 0.5}) {
        const QString t = plateforme::FormaterNombre(x, z->motif().isEmpty() ? QStringLiteral("0.##") : z->motif());
        double lu = 0;
        if (!std::isfinite(x) || t == z->text() || textes.contains(t) || !plateforme::Essayer([&] { lu = vb::CDbl(t); }) ||
            !saisie::MotifRefus(lu, l).isEmpty() || lu == v)
            continue;
        textes << t;
    }
    return textes;
}

} // namespace

// Every box of every model's form, page by page: a number of its domain typed and taken by Tab, then a
// text that is no number typed and refused by Tab, in words naming the box: the box gives back the
// number it took (as its exit showed it), whatever reads the box later.
TEST(ConfirmationDesModeles, ChaqueCaseRendSaDerniereValeurPrise)
{
    const std::pair<int16_t, const char*> modeles[] = {
        {1, "7 SA 511"}, {2, "EPAC"}, {3, "PD3A"}, {4, "PDS"},     {5, "PXLC"},  {6, "PXLP"},
        {7, "PXLN"},     {8, "RAZOA"}, {9, "REL 100"}, {10, "REZ1"}, {11, "RXAP"}, {12, "S321-5"},
    };
    support::Utilisateur utilisateur;
    int total = 0;
    for (const auto& [type, nom] : modeles) {
        SCOPED_TRACE(nom);
        FeuilleReglages* f = FormulaireSurLaPage(nom, type, QStringLiteral("Prise%1").arg(type), {}, 0);
        ASSERT_NE(f, nullptr);
        int prises = 0;
        for (int16_t page = 0; page < int16_t(f->options.size()) && f->isVisible(); ++page) {
            if (!f->TitreOnglet[page]->isVisible()) continue;
            if (page != f->ongletCourant) support::Cliquer(f->TitreOnglet[page]);
            QApplication::processEvents();
            if (f->ongletCourant != page) continue;
            for (plateforme::ZoneNumerique* z : f->options[page]->findChildren<plateforme::ZoneNumerique*>()) {
                if (!z->isVisible() || !z->isEnabled() || z->isReadOnly() || saisie::NomDomaine(z).isEmpty()) continue;
                const QString caseNom = saisie::NomDomaine(z);
                SCOPED_TRACE(caseNom.toStdString());
                QString pris;
                for (const QString& t : AutresValeursDuDomaine(z)) {
                    support::Taper(z, t);
                    support::BoitesMessagesVues();
                    support::Touche(z, Qt::Key_Tab, {}, QString());
                    QApplication::processEvents();
                    bool refuse = false;
                    for (const QString& m : support::BoitesMessagesVues())
                        refuse = refuse || m.startsWith(caseNom + QStringLiteral(" : "));
                    if (!refuse && z->isVisible()) {
                        pris = z->text();
                        break;
                    }
                }
                if (pris.isEmpty() || !z->isVisible()) continue;
                // Back in the box, the one left exits: what it computes may show this box again
                // (the PXLP's X5 shows k5 as the relay keeps it), which is then its value.
                support::Focaliser(z);
                if (QApplication::focusWidget() != z) {
                    std::cout << caseNom.toStdString() << ": no focus" << std::endl;
                    continue;
                }
                pris = z->text();
                ++prises;
                support::Taper(z, QStringLiteral("abc"));
                support::Touche(z, Qt::Key_Tab, {}, QString());
                QApplication::processEvents();
                EXPECT_TRUE(support::BoitesMessagesVues().contains(caseNom + QString::fromUtf8(" : valeur non numérique (abc)")));
                EXPECT_EQ(z->text(), pris);
            }
        }
        EXPECT_GT(prises, 3);
        EXPECT_TRUE(f->isVisible());
        total += prises;
        if (f->isVisible()) support::Cliquer(f->Command1);
        QApplication::processEvents();
        support::FermerEtude(plateforme::Charger<frmDemarre>());
    }
    std::cout << total << " boxes" << std::endl;
    reglerTout = 0;
}

// Each model's form: a reach or a resistance typed 0 or -5, a delay typed -100, and the boxes whose
// rules once took a number below 0 as their least value (a delay, a band, a ratio, a current), are
// refused by Tab in words that name the box; the box takes back its value, and OK stores the same
// list as the form left untouched.
TEST(ConfirmationDesModeles, ChaqueModeleRefuseCeQuAucunReglageNePeutEtre)
{
    struct Saisie {
        std::function<plateforme::ZoneNumerique*(FeuilleReglages*)> zone;
        const char* texte;
        const char* nom;
        const char* motif;
    };
    struct Cas {
        const char* modele;
        int16_t type;
        std::vector<Saisie> saisies;
    };
    auto portee = [](std::function<plateforme::ZoneNumerique*(FeuilleReglages*)> zone, const char* nom) {
        return std::vector<Saisie>{{zone, "0", nom, "valeur nulle"}, {zone, "-5", nom, "valeur négative"}};
    };
    auto delai = [](std::function<plateforme::ZoneNumerique*(FeuilleReglages*)> zone, const char* nom) {
        return Saisie{zone, "-100", nom, "valeur négative"};
    };
    auto avec = [](std::vector<Saisie> v, std::initializer_list<Saisie> autres) {
        v.insert(v.end(), autres);
        return v;
    };
    const Cas cas[] = {
        {"7 SA 511", 1,
         avec(portee(Boite(&frmsa511::txtx1), "Réactance de première zone"),
              {delai([](FeuilleReglages* f) { return static_cast<frmsa511*>(f)->txttempo[2]; },
                     "Deuxième zone, défaut monophasé")})},
        {"EPAC", 2,
         avec(portee([](FeuilleReglages* f) { return static_cast<frmEpac*>(f)->txtX[1]; }, "Impédance zone 1"),
              {delai([](FeuilleReglages* f) { return static_cast<frmEpac*>(f)->txtt[2]; },
                     "Temporisation de deuxième stade")})},
        {"PD3A", 3,
         avec(portee(Boite(&frmPD3A::txtX1_bt), "Réactance de première zone"),
              {delai(Boite(&frmPD3A::txtt1), "Temporisation de premier stade sur ligne courte")})},
        {"PDS", 4,
         avec(portee(Boite(&frmPDS::txtX1_bt), "Réactance de la première zone (X1)"),
              {delai(Boite(&frmPDS::txtt1), "Temporisation de premier stade")})},
        {"PXLC", 5,
         avec(portee([](FeuilleReglages* f) { return static_cast<frmPXLC*>(f)->txtX1_bt; }, "X1 désiré"),
              {delai([](FeuilleReglages* f) { return static_cast<frmPXLC*>(f)->txttdes[1]; },
                     "Temporisation de premier stade"),
               {Boite(&frmPXLC::txtdelta), "-1", "Δ", "valeur négative"}})},
        {"PXLP", 6,
         avec(portee([](FeuilleReglages* f) { return static_cast<frmPXLP*>(f)->txtX1_bt; },
                     "Réactance de la première zone (X1)"),
              {delai([](FeuilleReglages* f) { return static_cast<frmPXLP*>(f)->txttdes[2]; },
                     "Temporisation de deuxième stade"),
               {Boite(&frmPXLP::txtab), "-1", "Rapport a/b", "valeur négative"},
               {Boite(&frmPXLP::txtko), "-0,5", "ko désiré", "donne une impédance homopolaire négative"}})},
        {"PXLN", 7,
         avec(portee([](FeuilleReglages* f) { return static_cast<frmPXLN*>(f)->txtX[1]; }, "Première zone"),
              {delai(Boite(&frmPXLN::txtT1), "Temporisation de premier stade")})},
        {"RAZOA", 8,
         avec(portee(Boite(&frmRAZOA::txtX1_bt), "Réactance de première zone"),
              {delai([](FeuilleReglages* f) { return static_cast<frmRAZOA*>(f)->txttdes[2]; },
                     "Temporisation de deuxième stade"),
               {Boite(&frmRAZOA::txtX2_bt), "-4", "Réactance de deuxième zone", "valeur négative"}})},
        {"REL 100", 9,
         avec(portee(Boite(&frmREL100::txtx1), "Réactance de première zone (X1)"),
              {delai([](FeuilleReglages* f) { return static_cast<frmREL100*>(f)->txtt[2]; },
                     "Temporisation de second stade (T2)")})},
        {"REZ1", 10,
         avec(portee([](FeuilleReglages* f) { return static_cast<frmREZ1*>(f)->zones[1].txt_x_des; }, "X1 désiré"),
              {delai(Boite(&frmREZ1::txtt2), "Temporisation de deuxième stade")})},
        {"RXAP", 11,
         avec(portee([](FeuilleReglages* f) { return static_cast<frmRXAP*>(f)->txtX1_bt; },
                     "Réactance de première zone"),
              {delai([](FeuilleReglages* f) { return static_cast<frmRXAP*>(f)->txtt[2]; },
                     "Temporisation de deuxième stade")})},
        {"S321-5", 12,
         avec(portee([](FeuilleReglages* f) { return static_cast<frmS321*>(f)->txtX[1]; },
                     "Réactance monophasée première zone (XG1)"),
              {delai(Boite(&frmS321::txtt2m), "deuxième stade monophasé (Z2GD)"),
               {[](FeuilleReglages* f) { return static_cast<frmS321*>(f)->txtir_bt[1]; }, "-5", "Ir zone 1 (50G1)",
                "valeur négative"}})},
    };
    support::FermerLesModauxImprevus(); // the messages of an opening, once the save is answered
    int liaison = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.modele);
        std::vector<QStringList> enregistres;
        for (bool saisir : {false, true}) {
            FeuilleReglages* f = FormulaireSurLaPage(c.modele, c.type, QStringLiteral("Domaine%1").arg(++liaison), {});
            ASSERT_NE(f, nullptr);
            for (const Saisie& e : c.saisies) {
                SCOPED_TRACE(e.texte);
                plateforme::ZoneNumerique* z = e.zone(f);
                const int16_t page = PageDe(f, z);
                if (page != f->ongletCourant) support::Cliquer(f->TitreOnglet[page]);
                ASSERT_EQ(f->ongletCourant, page);
                if (!saisir) {
                    // Left by Tab as it stands: its exit runs on the value it shows.
                    support::Focaliser(z);
                    support::Touche(z, Qt::Key_Tab, {}, QString());
                    QApplication::processEvents();
                    continue;
                }
                const QString montre = z->text();
                support::Taper(z, QString::fromUtf8(e.texte));
                support::BoitesMessagesVues();
                support::Touche(z, Qt::Key_Tab, {}, QString());
                QApplication::processEvents();
                EXPECT_EQ(support::BoitesMessagesVues(),
                          QStringList{QString::fromUtf8(e.nom) + " : " + QString::fromUtf8(e.motif) + " (" +
                                      QString::fromUtf8(e.texte) + ")"});
                EXPECT_EQ(z->text(), montre);
            }
            support::BoitesMessagesVues();
            support::Cliquer(f->Command1);
            support::NumeroPuisOK("1");
            ASSERT_TRUE(SauverDonnees());
            support::OublierReponses();
            enregistres.push_back(support::LignesTR(idReglage));
            support::FermerEtude(plateforme::Charger<frmDemarre>());
        }
        EXPECT_FALSE(enregistres[0].isEmpty());
        EXPECT_EQ(enregistres[1], enregistres[0]);
    }
    reglerTout = 0;
}

// What the domains take is taken as before, by Tab: a small positive reach goes to the smallest step
// the relay sets (the same for 0,001 as for 0,002, and above both), the zeros that mean something
// stay (the RXAP's image, the PXLP's g), a signed value keeps its sign (the 7SA511's X - A, the
// S321-5's power-swing bound) and an angle is brought within what the relay sets (the S321-5's KOA
// -50 becomes -45); a reach at the top of the relay's range is taken as typed. A box the relay
// brings back to its bound says so, naming the value it shows; the others say nothing.
TEST(ConfirmationDesModeles, UneValeurDeSonDomaineEstPriseCommeAvant)
{
    struct Cas {
        const char* modele;
        int16_t type;
        std::function<plateforme::ZoneNumerique*(FeuilleReglages*)> zone;
        const char* texte;
        double montre;                    // the number the box shows once left (NaN: as the form has it)
        std::function<double()> reglee;   // for a reach, the one set (empty: none)
        const char* ramenee = nullptr;    // the bound its exit says it is brought back to (null: no word)
    };
    const Cas cas[] = {
        {"PD3A", 3, Boite(&frmPD3A::txtX1_bt), "0,001", NAN, [] { return reglagesPD3A.reactancesZones[1].regleeBT; }, "0,51"},
        {"PD3A", 3, Boite(&frmPD3A::txtX1_bt), "0,002", NAN, [] { return reglagesPD3A.reactancesZones[1].regleeBT; }, "0,51"},
        {"PXLC", 5, [](FeuilleReglages* f) { return static_cast<frmPXLC*>(f)->txtX1_bt; }, "0,001", NAN,
         [] { return reglagesPXLC.reactancesZones[1].regleeBT; }},
        {"PXLC", 5, [](FeuilleReglages* f) { return static_cast<frmPXLC*>(f)->txtX1_bt; }, "0,002", NAN,
         [] { return reglagesPXLC.reactancesZones[1].regleeBT; }},
        {"RXAP", 11, [](FeuilleReglages* f) { return static_cast<frmRXAP*>(f)->txtX1_bt; }, "0,001", NAN,
         [] { return reglagesRXAP.reactancesZones[1].regleeBT; }},
        {"RXAP", 11, [](FeuilleReglages* f) { return static_cast<frmRXAP*>(f)->txtX1_bt; }, "0,002", NAN,
         [] { return reglagesRXAP.reactancesZones[1].regleeBT; }},
        {"RXAP", 11, Boite(&frmRXAP::txtimag), "0", 0, {}},
        {"PXLP", 6, Boite(&frmPXLP::txtg), "0", 0, {}},
        {"7 SA 511", 1, Boite(&frmsa511::txtxm), "-5", -5, {}},
        {"S321-5", 12, Boite(&frmS321::txtr1r6_bt), "-5", -5, {}},
        {"S321-5", 12, Boite(&frmS321::txtako2), "-50", -45, {}, "-45"},
        // A reach at the top of what the relay sets.
        {"REZ1", 10, [](FeuilleReglages* f) { return static_cast<frmREZ1*>(f)->zones[2].txt_x_des; }, "250", 250, {}},
        {"REZ1", 10, [](FeuilleReglages* f) { return static_cast<frmREZ1*>(f)->zones[4].txt_x_des; }, "263,157",
         263.157, {}},
        {"PXLN", 7, [](FeuilleReglages* f) { return static_cast<frmPXLN*>(f)->txtX[2]; }, "500", 500, {}},
        // At their bounds.
        {"REL 100", 9, Boite(&frmREL100::txtkn2), "10", 10, {}},
        {"REL 100", 9, Boite(&frmREL100::txtio3), "100", 100, {}},
    };
    support::Utilisateur utilisateur; // closes the messages of an opening
    int liaison = 0;
    std::map<std::string, double> plusPetite;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.modele) + " " + c.texte);
        FeuilleReglages* f = FormulaireSurLaPage(c.modele, c.type, QStringLiteral("Pris%1").arg(++liaison), c.zone);
        ASSERT_NE(f, nullptr);
        plateforme::ZoneNumerique* z = c.zone(f);
        ASSERT_TRUE(z->isVisible());
        support::Taper(z, QString::fromUtf8(c.texte));
        support::BoitesMessagesVues();
        support::Touche(z, Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(),
                  c.ramenee ? QStringList{saisie::NomDomaine(z) + QString::fromUtf8(" : valeur ramenée à ") + c.ramenee +
                                          " (" + QString::fromUtf8(c.texte) + ")"}
                            : QStringList{});
        if (!std::isnan(c.montre)) EXPECT_DOUBLE_EQ(QLocale().toDouble(z->text()), c.montre) << z->text().toStdString();
        if (c.reglee) {
            const double reglee = c.reglee();
            EXPECT_GT(reglee, 0.002);
            // The smallest step, whichever small reach is typed.
            const auto [it, premier] = plusPetite.try_emplace(c.modele, reglee);
            if (!premier) EXPECT_DOUBLE_EQ(reglee, it->second);
        }
        support::FermerEtude(plateforme::Charger<frmDemarre>());
    }
    reglerTout = 0;
}

// A setting typed at the widest reach its wheels set (the PXLC's, the PXLP's at In = 1 A), above the
// last position of a wheel that stays there (the PSEL's R), or beyond what the relay sets where the
// model brings it back to its bound (every PDS box; the PD3A's zones at In = 1 A, its Rd and its
// delays below what their Integer holds; the PXLC's and PXLP's Δ and a/b), is taken by Tab and
// shown as the relay keeps it, said when brought back or set on the wheel's last position, with
// the value typed and the value set; OK takes it with no other word, and the study saved then
// opened again ("Modifier") shows it in the box.
TEST(ConfirmationDesModeles, UnReglageAuDelaDeSaGammeEstRameneASaBorne)
{
    struct Cas {
        const char* modele;
        int16_t type;
        std::function<plateforme::ZoneNumerique*(FeuilleReglages*)> zone;
        const char* texte;
        double montre;
        std::function<double()> reglage;
        const char* dit = nullptr; // what the exit says after the box's name, before the text typed (null: no word)
    };
        const Cas cas[] = {
        {"PDS", 4, Boite(&frmPDS::txtX1_bt), "9999999999", 50, [] { return reglagesPDS.reactancesZonesBTHT[1].bt; }, "valeur ramenée à 50"},
        {"PDS", 4, Boite(&frmPDS::txtX4_bt), "9999999999", 30, [] { return reglagesPDS.reactancesZonesBTHT[4].bt; }, "valeur ramenée à 30"},
        {"PDS", 4, Boite(&frmPDS::txtRd_bt), "9999999999", 80, [] { return reglagesPDS.resistanceDesireeBT; }, "valeur ramenée à 80"},
        {"PDS", 4, Boite(&frmPDS::txtko), "9999999999", 1.5, [] { return reglagesPDS.koReglage; }, "valeur ramenée à 1,5"},
        {"PDS", 4, Boite(&frmPDS::txtt1), "9999999999", 999, [] { return double(reglagesPDS.t1Desire); }, "valeur ramenée à 999"},
        {"PDS", 4, Boite(&frmPDS::txtt3), "9999999999", 9990, [] { return double(reglagesPDS.t3Desire); }, "valeur ramenée à 9990"},
        // 257,9 / 5,12 at In = 1 A.
        {"PD3A", 3, Boite(&frmPD3A::txtX1_bt), "9999999999", 50.37, [] { return reglagesPD3A.reactancesZones[1].desireeBT; },
         "valeur ramenée à 50,37"},
        {"PD3A", 3, Boite(&frmPD3A::txtX4_bt), "9999999999", 24.9, [] { return reglagesPD3A.reactancesZones[4].desireeBT; },
         "valeur ramenée à 24,9"},
        {"PD3A", 3, Boite(&frmPD3A::txtRd_bt), "9999999999", 80, [] { return reglagesPD3A.resistanceDesireeBT; }, "valeur ramenée à 80"},
        {"PD3A", 3, Boite(&frmPD3A::txtt2), "5000", 990, [] { return double(reglagesPD3A.t2Desire); }, "valeur ramenée à 990"},
        {"PD3A", 3, Boite(&frmPD3A::txtt4), "20000", 9900, [] { return double(reglagesPD3A.t4Desire); }, "valeur ramenée à 9900"},
        {"PXLC", 5, Boite(&frmPXLC::txtX1_bt), "2000", 2000, [] { return reglagesPXLC.reactancesZones[1].desireeBT; }},
        {"PXLC", 5, Boite(&frmPXLC::txtX4_bt), "125", 125, [] { return reglagesPXLC.reactancesZones[4].desireeBT; }},
        {"PXLC", 5, Boite(&frmPXLC::txtpselxavaldesbt), "51,2", 51.2, [] { return reglagesPXLC.pselXAvalDesireBT; }},
        // R set at its wheel's last position, 32 ohm.
        {"PXLC", 5, Boite(&frmPXLC::txtpselrdesbt), "40", 40, [] { return reglagesPXLC.pselRDesireBT; },
         "valeur réglée au dernier cran, 32"},
        {"PXLC", 5, Boite(&frmPXLC::txtdelta), "9999999999", 1, [] { return reglagesPXLC.deltaAntipompage; }, "valeur ramenée à 1"},
        {"PXLP", 6, Boite(&frmPXLP::txtX4_bt), "500", 500, [] { return reglagesPXLP.reactancesZones[4].desireeBT; }},
        {"PXLP", 6, Boite(&frmPXLP::txtab), "9999999999", 1, [] { return reglagesPXLP.rapportAB; }, "valeur ramenée à 1"},
    };
    support::Utilisateur utilisateur; // closes the messages of an opening
    int liaison = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.modele) + " " + c.texte);
        const QString poste = QStringLiteral("Borne%1").arg(++liaison);
        FeuilleReglages* f = FormulaireSurLaPage(c.modele, c.type, poste, c.zone);
        ASSERT_NE(f, nullptr);
        plateforme::ZoneNumerique* z = c.zone(f);
        support::Taper(z, QString::fromUtf8(c.texte));
        support::BoitesMessagesVues();
        support::Touche(z, Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
        const QString dit =
            c.dit ? saisie::NomDomaine(z) + " : " + QString::fromUtf8(c.dit) + " (" + c.texte + ")" : QString();
        EXPECT_EQ(support::BoitesMessagesVues(), dit.isEmpty() ? QStringList{} : QStringList{dit});
        EXPECT_DOUBLE_EQ(QLocale().toDouble(z->text()), c.montre) << z->text().toStdString();
        support::Cliquer(f->Command1);
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        EXPECT_EQ(codeErreur, 0);
        EXPECT_DOUBLE_EQ(c.reglage(), c.montre);
        support::NumeroPuisOK("1");
        ASSERT_TRUE(SauverDonnees());
        support::OublierReponses();
        support::FermerEtude(plateforme::Charger<frmDemarre>());

        // Stored at its bound: opened again, the form shows it.
        DechargerFormulairesReglages();
        support::OuvrirProtection(poste, QStringLiteral("Chinon"), QString::fromUtf8(c.modele), 1);
        ASSERT_EQ(codeErreur, 0);
        reglerTout = 0;
        frmDemarre* principale = support::MontrerEtude();
        f = FormulaireCharge();
        ASSERT_NE(f, nullptr);
        support::Montrer(f);
        z = c.zone(f);
        if (const int16_t page = PageDe(f, z); page != f->ongletCourant) support::Cliquer(f->TitreOnglet[page]);
        EXPECT_DOUBLE_EQ(QLocale().toDouble(z->text()), c.montre) << z->text().toStdString();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        f->hide();
        support::FermerEtude(principale);
    }
    reglerTout = 0;
}

// A resistance the EPAC's proposal makes negative (a power-swing band wider than the load area
// leaves), shown by the form, is the form's: left with Tab it is taken with no message, and OK keeps
// it.
TEST(ConfirmationDesModeles, UneValeurNegativeProposeeEstPrise)
{
    support::Utilisateur utilisateur;
    // A load of 3000 A leaves little room beside the line.
    auto* f = static_cast<frmEpac*>(
        FormulaireSurLaPage("EPAC", 2, QStringLiteral("Propose"), Boite(&frmEpac::txt_deltar), 0, 3000));
    ASSERT_NE(f, nullptr);
    // The band typed wider than the clearance: the resistances are computed again from it, and reach
    // their boxes when the first page is computed again.
    support::Taper(f->txt_deltar, QStringLiteral("25"));
    support::Touche(f->txt_deltar, Qt::Key_Tab, {}, QString());
    QApplication::processEvents();
    support::Cliquer(f->TitreOnglet[0]);
    support::Cliquer(f->TitreOnglet[PageDe(f, f->txt_rmoc_bt)]);
    const double propose = reglagesEPAC.rmocBT;
    ASSERT_LT(propose, 0);
    const QString montre = f->txt_rmoc_bt->text();
    EXPECT_EQ(montre, plateforme::FormaterNombre(propose, f->txt_rmoc_bt->motif()));
    support::BoitesMessagesVues();
    support::Focaliser(f->txt_rmoc_bt);
    support::Touche(f->txt_rmoc_bt, Qt::Key_Tab, {}, QString());
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(f->txt_rmoc_bt->text(), montre);
    support::Cliquer(f->Command1);
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(reglagesEPAC.rmocBT, propose);
    support::FermerEtude(plateforme::Charger<frmDemarre>());
    reglerTout = 0;
}

// A setting below 0 that the form shows itself (a study stored before such values were refused) is
// the form's: left with Tab, or typed again as it stands, it is taken with no message, and OK keeps
// it. Another number below 0 typed there is refused.
TEST(ConfirmationDesModeles, UnReglageNegatifQueLaFormeMontreEstPris)
{
    support::Utilisateur utilisateur;
    auto* f = static_cast<frmsa511*>(FormulaireSurLaPage("7 SA 511", 1, QStringLiteral("Montre"), Boite(&frmsa511::txtx1)));
    ASSERT_NE(f, nullptr);
    f->hide();
    reglages7SA511.xZones[1] = -4;
    support::Montrer(f); // shown again, the form shows the study's settings
    support::Cliquer(f->TitreOnglet[PageDe(f, f->txtx1)]);
    ASSERT_EQ(f->txtx1->text(), QStringLiteral("-4,00"));
    support::BoitesMessagesVues();
    support::Focaliser(f->txtx1);
    support::Touche(f->txtx1, Qt::Key_Tab, {}, QString());
    support::Taper(f->txtx1, QStringLiteral("-4"));
    support::Touche(f->txtx1, Qt::Key_Tab, {}, QString());
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    support::Taper(f->txtx1, QStringLiteral("-5"));
    support::Touche(f->txtx1, Qt::Key_Tab, {}, QString());
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Réactance de première zone : valeur négative (-5)")});
    // Back to the value last taken: -4 as it was typed again.
    EXPECT_EQ(f->txtx1->text(), QStringLiteral("-4"));
    support::Cliquer(f->Command1);
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(reglages7SA511.xZones[1], -4);
    support::FermerEtude(plateforme::Charger<frmDemarre>());
    reglerTout = 0;
}

namespace {

// What the form shows: every box's text and every label's, so that a value derived in silence shows.
QStringList Photo(FeuilleReglages* f)
{
    QStringList t;
    for (auto* z : f->findChildren<plateforme::ZoneNumerique*>()) t << z->objectName() + '=' + z->text();
    for (auto* l : f->findChildren<QLabel*>()) t << l->text();
    return t;
}

// The boxes of the page in front the user can type into.
std::vector<plateforme::ZoneNumerique*> BoitesDeLaPage(FeuilleReglages* f)
{
    std::vector<plateforme::ZoneNumerique*> b;
    for (auto* z : f->options[f->ongletCourant]->findChildren<plateforme::ZoneNumerique*>())
        if (z->isVisible() && z->isEnabled() && !z->isReadOnly()) b.push_back(z);
    return b;
}

// The study confirmed by the form's OK, saved as number 1: the value list it stores.
QStringList ConfirmeEtSauve(FeuilleReglages* f)
{
    support::Cliquer(f->Command1);
    QApplication::processEvents();
    support::NumeroPuisOK("1");
    EXPECT_TRUE(SauverDonnees());
    support::OublierReponses();
    const QStringList liste = support::LignesTR(idReglage);
    support::FermerEtude(plateforme::Charger<frmDemarre>());
    return liste;
}

const std::pair<int16_t, const char*> lesDouzeModeles[] = {
    {1, "7 SA 511"}, {2, "EPAC"}, {3, "PD3A"}, {4, "PDS"},     {5, "PXLC"},  {6, "PXLP"},
    {7, "PXLN"},     {8, "RAZOA"}, {9, "REL 100"}, {10, "REZ1"}, {11, "RXAP"}, {12, "S321-5"},
};

} // namespace

// In every model, each box of the page the form opens on, its reaches among them whose exits derive
// the other boxes: a text that is no number, and below 0 where the setting has no such value, is
// refused in words under the setting's name; the box keeps the focus and nothing is computed: every
// box and label as before, and the value list stored the one the same form stores untouched, every
// box left by Tab as it stood.
TEST(RefusSansCalcul, UnRefusNeCalculeRienDansAucunModele)
{
    support::FermerLesModauxImprevus(); // the messages of an opening, once the save is answered
    int liaison = 0;
    for (const auto& [type, nom] : lesDouzeModeles) {
        SCOPED_TRACE(nom);
        std::vector<QStringList> enregistres;
        for (bool refus : {false, true}) {
            SCOPED_TRACE(refus ? "refus" : "sans refus");
            FeuilleReglages* f = FormulaireSurLaPage(nom, type, QStringLiteral("Refus%1").arg(++liaison), {});
            ASSERT_NE(f, nullptr);
            const auto boites = BoitesDeLaPage(f);
            ASSERT_FALSE(boites.empty());
            // Every box of the form, on every page, is named for its refusals.
            for (auto* z : f->findChildren<plateforme::ZoneNumerique*>())
                EXPECT_FALSE(ligne::NomDomaine(z).isEmpty()) << z->objectName().toStdString();
            for (plateforme::ZoneNumerique* z : boites) {
                SCOPED_TRACE(ligne::NomDomaine(z).toStdString());
                ligne::Limites domaine;
                ligne::DomaineDe(z, domaine);
                QStringList textes{QString()};
                if (refus) {
                    textes = {QStringLiteral("abc")};
                    if (domaine.positive) textes << QStringLiteral("-1");
                }
                for (const QString& texte : textes) {
                    support::Focaliser(z);
                    const QStringList avant = Photo(f);
                    if (!texte.isEmpty()) support::Taper(z, texte);
                    support::BoitesMessagesVues();
                    support::Touche(z, Qt::Key_Tab, {}, QString());
                    QApplication::processEvents();
                    if (texte.isEmpty()) continue;
                    const QString motif = texte == QStringLiteral("abc") ? QString::fromUtf8("valeur non numérique")
                                                                         : QString::fromUtf8("valeur négative");
                    EXPECT_EQ(support::BoitesMessagesVues(),
                              QStringList{ligne::NomDomaine(z) + " : " + motif + " (" + texte + ")"});
                    EXPECT_EQ(QApplication::focusWidget(), z);
                    EXPECT_EQ(Photo(f), avant);
                    support::Touche(z, Qt::Key_Tab, {}, QString()); // as it stood
                    QApplication::processEvents();
                }
            }
            enregistres.push_back(ConfirmeEtSauve(f));
        }
        EXPECT_FALSE(enregistres[0].isEmpty());
        EXPECT_EQ(enregistres[1], enregistres[0]);
    }
    DechargerFormulairesReglages();
    reglerTout = 0;
}

// A PDS: X4 typed 0 and taken (below the Rd / 4 floor, as a typed X4 may be), then Rd typed -1 or
// "abc" on its page: refused in words, the real box closed by a click; Rd takes back its value and
// the focus, X4 stays 0, and the 30 typed at once is Rd's: the list stored is the one X4 0 and Rd 30
// typed with no refusal store.
TEST(RefusSansCalcul, UnRdRefuseNeRecalculePasX4)
{
    support::FermerLesModauxImprevus();
    int liaison = 0;
    std::vector<QStringList> enregistres;
    for (const char* refuse : {"", "-1", "abc"}) {
        SCOPED_TRACE(refuse);
        FeuilleReglages* f = FormulaireSurLaPage("PDS", 4, QStringLiteral("Rd%1").arg(++liaison), Boite(&frmPDS::txtX4_bt));
        ASSERT_NE(f, nullptr);
        auto* pds = static_cast<frmPDS*>(f);
        support::Taper(pds->txtX4_bt, "0");
        support::Touche(pds->txtX4_bt, Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
        EXPECT_EQ(reglagesPDS.reactancesZonesBTHT[4].bt, 0);
        const QString x4 = pds->txtX4_bt->text();
        support::Cliquer(f->TitreOnglet[1]);
        ASSERT_EQ(f->ongletCourant, 1);
        const QString rd = pds->txtRd_bt->text();
        support::Taper(pds->txtRd_bt, QString::fromUtf8(refuse));
        if (*refuse) {
            support::BoitesMessagesVues();
            const auto interception = plateforme::interceptionBoiteMessage;
            plateforme::interceptionBoiteMessage = nullptr; // the real box, closed by a click
            support::CliquerAuProchainModal("OK");
            support::Touche(pds->txtRd_bt, Qt::Key_Tab, {}, QString());
            QApplication::processEvents();
            plateforme::interceptionBoiteMessage = interception;
            EXPECT_TRUE(support::ReponsesEpuisees());
            support::OublierReponses();
            const QString motif = *refuse == '-' ? QString::fromUtf8("valeur négative") : QString::fromUtf8("valeur non numérique");
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{QString::fromUtf8("Résistance du défaut (Rd) : ") + motif + " (" + refuse + ")"});
            EXPECT_TRUE(support::AttendreActivation(f));
            ASSERT_EQ(QApplication::focusWidget(), pds->txtRd_bt);
            EXPECT_EQ(pds->txtRd_bt->selectedText(), rd);
            EXPECT_EQ(reglagesPDS.reactancesZonesBTHT[4].bt, 0);
            EXPECT_EQ(pds->txtX4_bt->text(), x4);
        }
        support::TaperALaSuite("30");
        support::Touche(support::Focalise(), Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
        EXPECT_EQ(pds->txtRd_bt->text(), "30");
        enregistres.push_back(ConfirmeEtSauve(f));
    }
    EXPECT_EQ(enregistres[1], enregistres[0]);
    EXPECT_EQ(enregistres[2], enregistres[0]);
    reglerTout = 0;
}

namespace {
struct ModeleAPages {
    const char* modele;
    int16_t type;
};
void PrintTo(const ModeleAPages& m, std::ostream* os) { *os << m.modele; }
const ModeleAPages modelesAPages[] = {{"7 SA 511", 1}, {"EPAC", 2},  {"PD3A", 3},  {"PDS", 4},  {"PXLC", 5},   {"PXLP", 6},
                                      {"PXLN", 7},     {"RAZOA", 8}, {"REL 100", 9}, {"REZ1", 10}, {"RXAP", 11}, {"S321-5", 12}};
struct PagesDesFormulaires : ::testing::TestWithParam<ModeleAPages> {};
} // namespace

// Every model's form (one process each, well within its time limit), outside recalculate-all mode:
// after each page change by a click (or a double click, which leaves the focus where a click does)
// on a tab, and after each refusal met by a click on another tab (the real box, closed by a click),
// what the user types goes into the page in front: the focus is on a control shown, enabled and not
// covered, of that page or its tab. The refusal keeps the page and the box keeps the focus.
TEST_P(PagesDesFormulaires, LeFocusEstToujoursSurLaPageDevant)
{
    support::FermerLesModauxImprevus(); // the messages of a page change, once the real box is answered
    const auto interception = plateforme::interceptionBoiteMessage;
    {
        const auto [modele, type] = GetParam();
        FeuilleReglages* f = FormulaireSurLaPage(modele, type, QStringLiteral("Focus%1").arg(type), {}, 0);
        ASSERT_NE(f, nullptr);
        auto horsDeLaPage = [f] {
            return support::FocusHorsDeLaPage(f, f->options[f->ongletCourant], f->Onglet[f->ongletCourant]);
        };
        int refus = 0;
        for (size_t i = 0; i < f->Onglet.size(); ++i) {
            if (!f->Onglet[i]->isVisible() || !f->Onglet[i]->isEnabled()) continue;
            SCOPED_TRACE(i);
            // A double click brings the page to the front as a click does, the focus where a click
            // puts it.
            support::DoubleCliquer(f->TitreOnglet[i]);
            ASSERT_EQ(f->ongletCourant, static_cast<int16_t>(i));
            QWidget* apresDoubleClic = QApplication::focusWidget();
            support::Cliquer(f->TitreOnglet[i]);
            EXPECT_EQ(QApplication::focusWidget(), apresDoubleClic);
            EXPECT_EQ(horsDeLaPage(), QString());
            plateforme::ZoneNumerique* z = PremiereBoite(f);
            if (!z) continue;
            const int16_t page = f->ongletCourant;
            support::Taper(z, "1e308");
            QLabel* autre = f->TitreOnglet[(i + 1) % f->Onglet.size()];
            support::BoitesMessagesVues();
            plateforme::interceptionBoiteMessage = nullptr;
            support::CliquerAuProchainModal("OK");
            support::Cliquer(autre);
            QApplication::processEvents();
            plateforme::interceptionBoiteMessage = interception;
            const bool refuse = support::ReponsesEpuisees();
            support::OublierReponses();
            support::BoitesMessagesVues();
            EXPECT_TRUE(support::AttendreActivation(f));
            if (refuse) {
                ++refus;
                EXPECT_EQ(f->ongletCourant, page);
                EXPECT_EQ(QApplication::focusWidget(), z);
            }
            EXPECT_EQ(horsDeLaPage(), QString());
        }
        EXPECT_GE(refus, 1);
        support::FermerEtude(plateforme::Charger<frmDemarre>());
    }
    reglerTout = 0;
}

INSTANTIATE_TEST_SUITE_P(Modeles, PagesDesFormulaires, ::testing::ValuesIn(modelesAPages), [](const auto& info) {
    std::string nom = info.param.modele;
    std::erase_if(nom, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return nom;
});
