/*
 * Drives the question, message and about boxes and checks what they show and which actions close
 * them. The modal tests queue an action with support::AgirSurProchainModal and then call
 * AfficherModal, which returns once that action has closed the box. The question box takes its
 * caption, text, icon and labels from globals and leaves the index of the pressed button in
 * reponseQuestion. Those globals keep their values from one box to the next, so a test sets the
 * ones it judges.
 */
#include "etude/etat.h"
#include "shell/frmapropos.h"
#include "dialogues/frmmessage.h"
#include "dialogues/frmquery.h"
#include "support/support.h"
#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {
void Touche(QWidget* fenetre, int touche)
{
    // sendEvent delivers straight to the object it is given, without the focus routing of a real
    // key press, so the focused child has to be picked here.
    QWidget* cible = fenetre->focusWidget() ? fenetre->focusWidget() : fenetre;
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, touche == Qt::Key_Return ? "\r" : "");
    QApplication::sendEvent(cible, &appui);
}

// Copied out while the box is open, because the box is already unloaded when PoserQuestion
// returns.
struct Vu {
    QStringList visibles;   // captions of the visible buttons, left to right
    QString titre, texte;
    bool icone = false;
};

// Shows the question box, records what it shows, then runs the action on it.
Vu PoserQuestion(std::function<void(frmQuery*)> action)
{
    Vu vu;
    // Must be queued before AfficherModal, which blocks. Capturing vu by reference is sound
    // because the action runs before that call returns.
    support::AgirSurProchainModal([&vu, action](QWidget* w) {
        auto* q = qobject_cast<frmQuery*>(w);
        // Inside the lambda a failed ASSERT leaves only the lambda: the action is then not run and
        // vu stays empty.
        ASSERT_NE(q, nullptr);
        std::vector<QPushButton*> boutons;
        for (QPushButton* b : q->Command1)
            if (b->isVisible()) boutons.push_back(b);
        // The index in Command1 is not the order on screen, so the buttons are sorted by their x
        // position.
        std::sort(boutons.begin(), boutons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (QPushButton* b : boutons) vu.visibles << b->text();
        vu.titre = q->windowTitle();
        vu.texte = q->lblMessage->toPlainText();
        vu.icone = !q->imgIcon->pixmap().isNull();
        action(q);
    });
    AfficherModal<frmQuery>();
    return vu;
}
} // namespace

TEST(BoiteQuestion, BoutonsDansLOrdre0_2_1)
{
    titreMessage = "MORVELINE : confirmer";
    texteMessage = "Continuer ?";
    iconeMessage = 3;
    boutonsQuestion = {"Con&firmer", "&Continuer", "&Annuler"};
    // Index 1 is "&Continuer", the rightmost button on screen, yet the answer is 1: the answer
    // follows the index, not the position.
    Vu vu = PoserQuestion([](frmQuery* q) { q->Command1[1]->click(); });
    EXPECT_EQ(vu.visibles, (QStringList{"Con&firmer", "&Annuler", "&Continuer"}));
    EXPECT_EQ(reponseQuestion, 1);
    EXPECT_EQ(vu.titre, "MORVELINE : confirmer");
    EXPECT_EQ(vu.texte, "Continuer ?");
    EXPECT_TRUE(vu.icone);
    EXPECT_FALSE(EstChargee<frmQuery>());
}

TEST(BoiteQuestion, UnSeulBoutonEtEntreeLePresse)
{
    // Starts at 2 so that the 0 expected below can only come from the key press.
    reponseQuestion = 2;
    // An empty label hides its button, which leaves index 0 alone on screen.
    boutonsQuestion = {"&Oui", "", ""};
    Vu vu = PoserQuestion([](frmQuery* q) { Touche(q, Qt::Key_Return); });
    EXPECT_EQ(vu.visibles, QStringList{"&Oui"});
    EXPECT_EQ(reponseQuestion, 0);
}

// Enter presses the button that has the focus (Tab moves it from the first); the first button when
// no button has it.
TEST(BoiteQuestion, EntreePresseLeBoutonQuiALeFocus)
{
    titreMessage = "MORVELINE : suppression";
    texteMessage = "Supprimer ?";
    iconeMessage = 3;
    boutonsQuestion = {"&Oui", "&Annuler", "&Non"};
    // Tab follows the index, not the screen: one Tab gives answer 1, "&Annuler", although "&Non"
    // stands next to "&Oui". Three Tabs give 0 again.
    struct Cas {
        int tabulations;
        int16_t reponse;
    } cas[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}};
    for (const Cas& c : cas) {
        // No button has index -1, so an answer left by the previous case cannot pass for this one.
        reponseQuestion = -1;
        PoserQuestion([&c](frmQuery* q) {
            support::AttendreActivation(q);
            // The focus is read again on each turn because the previous Tab has moved it.
            for (int i = 0; i < c.tabulations; ++i) QTest::keyClick(q->focusWidget() ? q->focusWidget() : q, Qt::Key_Tab);
            QTest::keyClick(q->focusWidget() ? q->focusWidget() : q, Qt::Key_Return);
        });
        EXPECT_EQ(reponseQuestion, c.reponse) << c.tabulations;
    }
}

TEST(BoiteQuestion, NeSeFermeQueParUnBouton)
{
    boutonsQuestion = {"&Oui", "&Annuler", "&Non"};
    bool resteOuverte = false;
    PoserQuestion([&resteOuverte](frmQuery* q) {
        q->close(); // the close box, Alt+F4 or the session's end
        resteOuverte = EstChargee<frmQuery>() && q->isVisible();
        // close() was refused, so a button still has to be pressed for the modal call to return.
        q->Command1[2]->click();
    });
    EXPECT_TRUE(resteOuverte);
    EXPECT_EQ(reponseQuestion, 2);
    // Nor by the session ending.
    Charger<frmQuery>();
    EXPECT_FALSE(Decharger<frmQuery>(FermetureWindows));
    // An unload asked for by the code is accepted where the session's end was refused; it also
    // leaves no box loaded for the next test.
    EXPECT_TRUE(Decharger<frmQuery>(FermetureCode));
}

TEST(BoiteQuestion, LeCanalNEstJamaisRemisAZero)
{
    titreMessage = "MORVELINE : Attention !";
    iconeMessage = 3;
    boutonsQuestion = {"&Oui", "&Annuler", "&Non"};
    PoserQuestion([](frmQuery* q) { q->Command1[0]->click(); });
    // Only the text changes before the second box; caption, labels and icon must carry over from
    // the first. Code that shows a question therefore has to set each global whose old value would
    // not suit it.
    texteMessage = "Seul le texte change";
    Vu vu = PoserQuestion([](frmQuery* q) { q->Command1[0]->click(); });
    EXPECT_EQ(vu.titre, "MORVELINE : Attention !");
    EXPECT_EQ(vu.texte, "Seul le texte change");
    EXPECT_EQ(vu.visibles, (QStringList{"&Oui", "&Non", "&Annuler"}));
    EXPECT_TRUE(vu.icone);
    iconeMessage = 0;
    vu = PoserQuestion([](frmQuery* q) { q->Command1[0]->click(); });
    EXPECT_FALSE(vu.icone);
}

TEST(BoiteMessage, EntreeFermeEtLesAutresTouchesSontIgnorees)
{
    titreMessage = "MORVELINE : Attention !";
    texteMessage = "Choisis de nouveau la protection";
    iconeMessage = 0;
    QString texteVu;
    bool ouverteApresEchap = false;
    bool iconeVide = false;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* m = qobject_cast<frmMessage*>(w);
        texteVu = m->lbmMessage->toPlainText();
        iconeVide = m->imgIcon[0]->pixmap().isNull();
        Touche(m, Qt::Key_Escape);
        Touche(m, Qt::Key_A);
        // Has to be read before Return is sent, since Return closes the box.
        ouverteApresEchap = m->isVisible() && m->lbmMessage->toPlainText() == texteVu;
        Touche(m, Qt::Key_Return);
    });
    AfficherModal<frmMessage>();
    EXPECT_EQ(texteVu, "Choisis de nouveau la protection");
    EXPECT_TRUE(iconeVide);
    EXPECT_TRUE(ouverteApresEchap);
    EXPECT_FALSE(EstChargee<frmMessage>());
}

TEST(BoiteAPropos, TitreNomLongEtFermetureParClic)
{
    QString titre, nom;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* a = qobject_cast<frmAPropos*>(w);
        titre = a->windowTitle();
        nom = a->lblAPropos->text();
        // A release reports the left button as its cause and no button as still held. It is sent
        // without a press before it, so the release alone must close the box.
        QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(a->picLogo, &relache);
    });
    AfficherModal<frmAPropos>();
    EXPECT_EQ(titre, "MORVELINE : A propos ...");
    QString initiales;
    // Words of more than three letters give their capitalised first letter, and shorter linking
    // words are dropped; the letters left must spell the program's name.
    for (const QString& mot : nom.split(QRegularExpression("[ :]+"), Qt::SkipEmptyParts))
        if (mot.size() > 3 || mot == "Nœuds") initiales += mot.at(0).toUpper();
    initiales.replace(QChar(0xC9), 'E'); // É
    EXPECT_EQ(initiales, "MORVELINE");
    EXPECT_FALSE(EstChargee<frmAPropos>());
}

TEST(BoitesFixes, ToutesLesCommandesTiennentDansLaFenetre)
{
    auto dedans = [](QWidget* f) {
        for (QWidget* w : f->findChildren<QWidget*>()) {
            // findChildren also returns nested widgets, whose geometry is relative to their own
            // parent, so only direct children can be compared with the window's size.
            if (w->parentWidget() != f || w->objectName() == "Ligne1") continue;
            // QRect::bottom() is top + height - 1. In a window 100 high, a widget at y 80 with
            // height 20 ends at 99 and fits; with height 21 it ends at 100 and fails.
            if (w->geometry().bottom() >= f->height() || w->geometry().right() >= f->width()) return false;
        }
        return true;
    };
    EXPECT_TRUE(dedans(Charger<frmMessage>()));
    EXPECT_TRUE(dedans(Charger<frmQuery>()));
    EXPECT_TRUE(dedans(Charger<frmAPropos>()));
}
