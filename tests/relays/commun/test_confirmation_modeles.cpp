// Every model's settings form: a number typed whose derived values cannot be held is refused as
// soon as its box is confirmed, by Tab or by Enter, before anything reads it; Enter leaves the box
// as Tab does before it presses OK.
#include "data/etat.h"
#include "line/etat.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "relays/commun/feuille.h"
#include "relays/modeles.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/frmsa511.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/frmpxlc.h"
#include "data/sauvegarde.h"
#include "shell/demarrage.h"
#include "shell/etat.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

FeuilleReglages* FormulaireCharge()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FeuilleReglages*>(w)) return f;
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
        f->show();
        f->activateWindow();
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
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
            if (touche == Qt::Key_Tab) EXPECT_EQ(vues, QStringList{QStringLiteral(" erreur2")});
            else EXPECT_EQ(vues.count(QStringLiteral(" erreur2")), 1) << vues.join('|').toStdString();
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
            f->show();
            f->activateWindow();
            QApplication::setActiveWindow(f);
            QApplication::processEvents();
            if (c.page != f->ongletCourant) f->ChangerOnglet(c.page);
            plateforme::ZoneNumerique* z = c.zone(f);
            const QPointer<FeuilleReglages> feuille(f);
            support::Taper(z, c.texte);
            ASSERT_EQ(QApplication::focusWidget(), z);
            support::BoitesMessagesVues();
            if (touche == Qt::Key_Tab) {
                support::Touche(z, Qt::Key_Tab, {}, QString());
                support::Cliquer(f->Command1);
            } else {
                support::Touche(z, Qt::Key_Return, {}, "\r");
            }
            QApplication::processEvents();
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
