#include "plateforme/fenetres.h"
#include "support/support.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QColor>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace plateforme;

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(" | ").toStdString() << '}'; }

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

namespace {
// A window whose handlers let run-time errors through, as a handler without its own trap would.
class FeuilleFautive : public Feuille {
public:
    QPushButton* bouton = new QPushButton("&OK", this);
    QCheckBox* option = new QCheckBox("option", this);
    ZoneNumerique* zone = new ZoneNumerique(this, "##0.00");
    ZoneNumerique* suivante = new ZoneNumerique(this, "##0.00");
    int clics = 0, sorties = 0, options = 0;
    FeuilleFautive()
    {
        bouton->setDefault(true);
        bouton->move(0, 0);
        option->move(0, 40);
        zone->move(0, 80);
        suivante->move(0, 120);
        connect(bouton, &QPushButton::clicked, this, [this] { ++clics; vb::Lever(6); });
        connect(option, &QCheckBox::toggled, this, [this] { ++options; vb::Lever(11); });
        connect(zone, &ZoneNumerique::perteFocus, this, [this] { ++sorties; vb::Lever(13); });
    }
};
} // namespace

TEST(ErreursDesGestionnaires, MontreesParLaFenetreQuiContinue)
{
    support::BoitesMessagesVues();
    auto* f = Charger<FeuilleFautive>();
    support::Montrer(f);
    // A click whose handler fails: the error is shown, the window goes on and takes the next click.
    support::Cliquer(f->bouton);
    support::Cliquer(f->bouton);
    EXPECT_EQ(f->clics, 2);
    QStringList vues = support::BoitesMessagesVues();
    ASSERT_EQ(vues.size(), 2);
    EXPECT_TRUE(vues.at(0).contains(vb::TexteErreur(6))) << vues.at(0).toStdString();
    // Space on a check box, Tab out of a box whose lost-focus fails, Enter on the default button
    // (which leaves the box first).
    support::Focaliser(f->option);
    support::Touche(f->option, Qt::Key_Space, {}, " ");
    EXPECT_EQ(f->options, 1);
    support::Focaliser(f->zone);
    support::Touche(f->zone, Qt::Key_Tab, {}, QString());
    EXPECT_EQ(f->sorties, 1);
    EXPECT_TRUE(f->suivante->hasFocus());
    support::Focaliser(f->zone);
    support::Touche(f->zone, Qt::Key_Return, {}, "\r");
    EXPECT_EQ(f->clics, 3);
    vues = support::BoitesMessagesVues();
    ASSERT_GE(vues.size(), 4);
    EXPECT_TRUE(vues.at(0).contains(vb::TexteErreur(11)));
    EXPECT_TRUE(vues.at(1).contains(vb::TexteErreur(13)));
    EXPECT_TRUE(vues.at(2).contains(vb::TexteErreur(13)));
    EXPECT_TRUE(vues.at(3).contains(vb::TexteErreur(6)));
    EXPECT_EQ(f->sorties, 2);
    EXPECT_TRUE(Decharger<FeuilleFautive>());
}

namespace {
class FeuilleDeuxZones : public Feuille {
public:
    ZoneNumerique* premiere = new ZoneNumerique(this, "##0.00");
    ZoneNumerique* seconde = new ZoneNumerique(this, "##0.00");
    QPushButton* bouton = new QPushButton("&OK", this);
    QStringList sorties;
    FeuilleDeuxZones()
    {
        seconde->move(0, 40);
        bouton->move(0, 80);
        connect(premiere, &ZoneNumerique::perteFocus, this, [this] {
            sorties << "premiere";
            BoiteMessage(" erreur86");
        });
        connect(seconde, &ZoneNumerique::perteFocus, this, [this] { sorties << "seconde"; });
    }
};
} // namespace

// A message box that takes the focus is not the user leaving the box: one wrong entry, one message.
TEST(ZonesEtFocus, UneBoiteDeMessageNeFaitPasQuitterLaZone)
{
    const auto interception = interceptionBoiteMessage;
    interceptionBoiteMessage = nullptr; // a real message box, taking the focus
    auto* f = Charger<FeuilleDeuxZones>();
    support::Montrer(f);
    support::Focaliser(f->premiere);
    support::RepondreAuProchainModal("OK");
    support::Touche(f->premiere, Qt::Key_Tab, {}, QString());
    EXPECT_TRUE(support::ReponsesEpuisees());
    QApplication::processEvents();
    EXPECT_EQ(f->sorties, QStringList{"premiere"});
    // Back in the window, leaving the second box is a real leaving.
    EXPECT_TRUE(support::AttendreActivation(f));
    support::Focaliser(f->seconde);
    support::Touche(f->seconde, Qt::Key_Tab, {}, QString());
    EXPECT_EQ(f->sorties, (QStringList{"premiere", "seconde"}));
    interceptionBoiteMessage = interception;
    EXPECT_TRUE(Decharger<FeuilleDeuxZones>());
}

namespace {
// A box whose exit converts what it holds into the label, or refuses a number below 0 (saying so
// when told how); an OK that notes what it finds, pressed by Escape too.
class FeuilleConfirmee : public Feuille {
public:
    ZoneNumerique* zone = new ZoneNumerique(this, "##0.00");
    QLabel* converti = new QLabel(this);
    QPushButton* ok = new QPushButton("&OK", this);
    QStringList journal;
    std::function<void()> direRefus;
    FeuilleConfirmee()
    {
        ok->setDefault(true);
        ok->move(0, 40);
        boutonAnnulation = ok;
        connect(zone, &ZoneNumerique::priseFocus, this, [this] { zone->selectAll(); });
        connect(zone, &ZoneNumerique::perteFocus, this, [this] {
            journal << "sortie " + zone->text();
            if (zone->text().startsWith('-')) {
                if (direRefus) direRefus();
                zone->Refuser();
            } else {
                zone->retenirTexte();
                converti->setText(zone->text());
            }
        });
        connect(ok, &QPushButton::clicked, this, [this] { journal << "OK " + converti->text(); });
    }
};
} // namespace

// Return, Enter (Shift held too), the OK's shortcut and Escape when it presses OK press OK as a click
// does: the box being edited is left first, its exit run; a refusal there leaves OK unpressed, the
// box keeping the focus.
TEST(ConfirmationParLeClavier, LaCaseEstQuitteeAvantLeBouton)
{
    struct Cas { int touche; Qt::KeyboardModifiers modificateurs; QString texte; };
    const Cas cas[] = {{Qt::Key_Return, Qt::NoModifier, "\r"},
                       {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
                       {Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, "\r"},
                       {Qt::Key_Escape, Qt::NoModifier, QString()}, // Escape presses a confirming OK
                       {Qt::Key_O, Qt::AltModifier, QString()}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.touche);
        auto* f = Charger<FeuilleConfirmee>();
        f->show();
        QApplication::processEvents();
        support::Taper(f->zone, "12");
        ASSERT_EQ(QApplication::activeWindow(), f);
        support::Touche(f->zone, c.touche, c.modificateurs, c.texte);
        support::AttendreClicsDesRaccourcis();
        EXPECT_EQ(f->journal, (QStringList{"sortie 12", "OK 12"}));
        support::Taper(f->zone, "-3");
        f->journal.clear();
        support::Touche(f->zone, c.touche, c.modificateurs, c.texte);
        support::AttendreClicsDesRaccourcis();
        EXPECT_EQ(f->journal, QStringList{"sortie -3"});
        EXPECT_EQ(f->zone->text(), "12");
        EXPECT_EQ(QApplication::focusWidget(), f->zone);
        EXPECT_TRUE(Decharger<FeuilleConfirmee>());
    }
}

// The platform's boxes (the message box, the colour chooser) come up modal and centred over the
// window in front, and belong to no window: that window deleted while the box is open (a form
// unloaded just before, its deletion posted) leaves the box open and answered.
TEST(BoitesDevantLaFenetre, CentreesSurElleSansLuiAppartenir)
{
    const auto interception = interceptionBoiteMessage;
    interceptionBoiteMessage = nullptr;
    struct Cas {
        const char* nom;
        std::function<void()> montrer;
        const char* reponse;
    };
    const Cas boites[] = {
        {"message", [] { BoiteMessage("texte"); }, "OK"},
        {"couleur", [] { EXPECT_FALSE(ChoisirCouleur(Qt::red).isValid()); }, "Cancel"},
    };
    for (const auto& [nom, montrer, reponse] : boites) {
        SCOPED_TRACE(nom);
        QPointer<FeuilleEssai> f = Charger<FeuilleEssai>();
        // Off the screen's middle, where a box that belongs to no window would come up, with room
        // around it for the colour chooser.
        const QPoint milieu = QGuiApplication::primaryScreen()->availableGeometry().center();
        f->setGeometry(QRect(0, 0, 300, 200).translated(milieu - QPoint(250, 160)));
        f->show();
        support::Focaliser(f->bouton);
        ASSERT_EQ(QApplication::activeWindow(), f.data());
        const QPoint centre = f->geometry().center();
        bool repondue = false;
        support::AgirSurProchainModal([&](QWidget* boite) {
            EXPECT_EQ(boite->parent(), nullptr);
            EXPECT_EQ(boite->windowModality(), Qt::ApplicationModal);
            // Within the frame's allowance that Qt's own centring makes. The box's own geometry: on a
            // server its frame's is known only once the manager has told its extents.
            EXPECT_LE((boite->geometry().center() - centre).manhattanLength(), 60)
                << boite->geometry().center().x() << "," << boite->geometry().center().y();
            Decharger<FeuilleEssai>();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(f.isNull());
            EXPECT_TRUE(boite->isVisible());
            for (QPushButton* b : boite->findChildren<QPushButton*>())
                if (b->isVisible() && b->text() == reponse) {
                    repondue = true;
                    support::Cliquer(b);
                    break;
                }
        });
        montrer();
        EXPECT_TRUE(repondue);
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        QApplication::processEvents();
    }
    interceptionBoiteMessage = interception;
}


namespace {
enum class Sortie { Retour, Entree, MajEntree, AltO, Echap, Tab, ClicOK };

const char* NomSortie(Sortie s)
{
    static const char* noms[] = {"Retour", "Entree", "Maj+Entree", "Alt+O", "Echap", "Tab", "clic sur OK"};
    return noms[int(s)];
}

// The box left as the user leaves it, by the keyboard or the mouse.
void Sortir(FeuilleConfirmee* f, Sortie s)
{
    switch (s) {
    case Sortie::Retour: support::Touche(f->zone, Qt::Key_Return, {}, "\r"); break;
    case Sortie::Entree: support::Touche(f->zone, Qt::Key_Enter, Qt::KeypadModifier, "\r"); break;
    case Sortie::MajEntree: support::Touche(f->zone, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, "\r"); break;
    case Sortie::AltO: support::Touche(f->zone, Qt::Key_O, Qt::AltModifier, QString()); break;
    case Sortie::Echap: support::Touche(f->zone, Qt::Key_Escape, {}, QString()); break;
    case Sortie::Tab: support::Touche(f->zone, Qt::Key_Tab, {}, QString()); break;
    case Sortie::ClicOK: support::Cliquer(f->ok); break; // the press moves the focus
    }
    support::AttendreClicsDesRaccourcis();
}
} // namespace

// A refusal's message box (the platform's, or a window of the program) closed by a click on its
// button: the window that showed it is the active one again, the refused box has the focus with its
// text selected, so that what is typed replaces it, and the box's next exit, whatever it is, judges
// and converts what it holds as a first exit does. Alt and a letter that no button has types nothing.
TEST(ConfirmationParLeClavier, ApresUnRefusLaSortieSuivanteConvertitCommeLaPremiere)
{
    const auto interception = interceptionBoiteMessage;
    interceptionBoiteMessage = nullptr; // the real boxes, which take the activation
    struct Message { const char* nom; std::function<void()> montrer; const char* bouton; };
    const Message messages[] = {
        {"boite de la plateforme", [] { BoiteMessage("valeur négative"); }, "OK"},
        {"fenetre du programme", [] { AfficherModal<FeuilleEssai>(); }, "&Fermer"},
    };
    for (const Message& m : messages)
        for (Sortie premiere : {Sortie::Retour, Sortie::AltO, Sortie::ClicOK})
            for (Sortie seconde : {Sortie::Retour, Sortie::Entree, Sortie::MajEntree, Sortie::AltO, Sortie::Echap,
                                   Sortie::Tab, Sortie::ClicOK}) {
                SCOPED_TRACE(std::string(m.nom) + ", " + NomSortie(premiere) + " puis " + NomSortie(seconde));
                auto* f = Charger<FeuilleConfirmee>();
                f->direRefus = m.montrer;
                f->zone->setText("5,00");
                f->show();
                QApplication::processEvents();
                support::Taper(f->zone, "-3"); // the user clicks in the box and types
                support::CliquerAuProchainModal(m.bouton);
                Sortir(f, premiere);
                EXPECT_TRUE(support::ReponsesEpuisees());
                support::OublierReponses();
                EXPECT_EQ(f->journal, QStringList{"sortie -3"});
                EXPECT_TRUE(support::AttendreActivation(f)); // in front again once the box has gone
                EXPECT_EQ(QApplication::focusWidget(), f->zone);
                EXPECT_EQ(f->zone->text(), "5,00");
                EXPECT_EQ(f->zone->selectedText(), "5,00");
                support::Touche(f->zone, Qt::Key_Z, Qt::AltModifier, QString());
                support::TaperALaSuite("12", f->zone);
                EXPECT_EQ(f->zone->text(), "12");
                Sortir(f, seconde);
                if (seconde == Sortie::Tab) {
                    EXPECT_EQ(f->journal, (QStringList{"sortie -3", "sortie 12"}));
                    EXPECT_EQ(f->converti->text(), "12");
                } else {
                    EXPECT_EQ(f->journal, (QStringList{"sortie -3", "sortie 12", "OK 12"}));
                }
                EXPECT_TRUE(Decharger<FeuilleConfirmee>());
                QApplication::processEvents();
            }
    interceptionBoiteMessage = interception;
}

namespace {
// Two boxes, a confirming and a cancelling button: each box's entry and exit noted, the first box
// refusing a number below 0 after its message.
QStringList journalRefus;
class FeuilleRefusEtAnnulation : public Feuille {
public:
    ZoneNumerique* zone = new ZoneNumerique(this, "##0.00");
    ZoneNumerique* autre = new ZoneNumerique(this, "##0.00");
    QPushButton* ok = new QPushButton("&OK", this);
    QPushButton* annuler = new QPushButton("&Annuler", this);
    QStringList& journal = journalRefus; // kept once the window is deleted
    FeuilleRefusEtAnnulation()
    {
        autre->move(0, 30);
        ok->move(0, 60);
        annuler->move(100, 60);
        ok->setDefault(true);
        DefinirAnnulation(annuler);
        connect(autre, &ZoneNumerique::priseFocus, this, [this] { journal << "entree autre"; });
        connect(autre, &ZoneNumerique::perteFocus, this, [this] { journal << "sortie autre " + autre->text(); });
        connect(zone, &ZoneNumerique::perteFocus, this, [this] {
            journal << "sortie " + zone->text();
            if (zone->text().startsWith('-')) {
                BoiteMessage("valeur négative");
                zone->Refuser();
            } else {
                zone->retenirTexte();
            }
        });
        connect(ok, &QPushButton::clicked, this, [this] { journal << "OK " + zone->text(); });
        connect(annuler, &QPushButton::clicked, this, [this] {
            journal << "Annuler";
            Decharger();
        });
    }
};
} // namespace

// Whatever way left a box whose exit refuses (Tab, Shift+Tab, a click into another box, onto a
// button that takes the focus, Return), once the refusal's box is closed by a click the refused box
// has the focus, its text selected: the correction typed goes there, never into the box the focus
// was going to, whose entry and exit do not run. A click on a cancelling button after the refusal
// cancels at once.
TEST(ConfirmationParLeClavier, UnRefusRendLeFocusALaCaseQuelleQueSoitLaSortie)
{
    const auto interception = interceptionBoiteMessage;
    interceptionBoiteMessage = nullptr; // the real box, which takes the activation
    enum class Voie { Tab, MajTab, ClicAutre, ClicOK, Retour, ClicAnnuler };
    const std::pair<Voie, const char*> voies[] = {{Voie::Tab, "Tab"},           {Voie::MajTab, "Maj+Tab"},
                                                  {Voie::ClicAutre, "clic dans l'autre case"},
                                                  {Voie::ClicOK, "clic sur OK"}, {Voie::Retour, "Retour"},
                                                  {Voie::ClicAnnuler, "clic sur Annuler"}};
    for (const auto& [voie, nom] : voies) {
        SCOPED_TRACE(nom);
        auto* f = Charger<FeuilleRefusEtAnnulation>();
        f->zone->setText("5,00");
        f->autre->setText("7,00");
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f)); // a window manager gives it the keyboard
        support::Cliquer(f->zone);
        support::Touche(f->zone, Qt::Key_A, Qt::ControlModifier, QString());
        support::TaperALaSuite("-3", f->zone);
        f->journal.clear();
        support::BoitesMessagesVues();
        support::CliquerAuProchainModal("OK");
        switch (voie) {
        case Voie::Tab: support::Touche(f->zone, Qt::Key_Tab, {}, QString()); break;
        case Voie::MajTab: support::Touche(f->zone, Qt::Key_Backtab, Qt::ShiftModifier, QString()); break;
        case Voie::ClicAutre: support::Cliquer(f->autre); break;
        case Voie::ClicOK: support::Cliquer(f->ok); break;
        case Voie::Retour: support::Touche(f->zone, Qt::Key_Return, {}, "\r"); break;
        case Voie::ClicAnnuler: support::Cliquer(f->annuler); break;
        }
        QApplication::processEvents();
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("valeur négative")}) << f->journal.join("/").toStdString();
        if (voie == Voie::ClicAnnuler) {
            EXPECT_EQ(journalRefus.mid(0, 2), (QStringList{"sortie -3", "Annuler"}));
            EXPECT_FALSE(EstChargee<FeuilleRefusEtAnnulation>());
            QApplication::processEvents();
            continue;
        }
        EXPECT_EQ(f->journal, QStringList{"sortie -3"});
        EXPECT_TRUE(support::AttendreActivation(f)); // in front again once the box has gone
        EXPECT_EQ(QApplication::focusWidget(), f->zone);
        EXPECT_EQ(f->zone->selectedText(), "5,00");
        support::TaperALaSuite("12", f->zone);
        EXPECT_EQ(f->zone->text(), "12");
        EXPECT_EQ(f->autre->text(), "7,00");
        support::Touche(f->zone, Qt::Key_Return, {}, "\r");
        EXPECT_EQ(f->journal, (QStringList{"sortie -3", "sortie 12", "OK 12"}));
        EXPECT_TRUE(Decharger<FeuilleRefusEtAnnulation>());
        QApplication::processEvents();
    }
    interceptionBoiteMessage = interception;
}

namespace {
// A form that previews the keys and notes what it saw, the focus on a button inside a frame: the
// button and the frame pass the letters on to the form.
class FeuilleApercu : public Feuille {
public:
    QFrame* cadre = new QFrame(this);
    QPushButton* bouton = new QPushButton("OK", cadre);
    QStringList vues;
    FeuilleApercu() { apercuTouches = true; }
    void Form_KeyDown(int& code, int majuscule) override { vues << QString("bas %1 %2").arg(code).arg(majuscule); }
    void Form_KeyPress(int& ascii) override { vues << "frappe " + QString(QChar(ascii)); }
};
} // namespace

// Each press the keyboard gives is previewed once, whether the control gives it to the window (Qt's
// key clicks) or the window system gives it to the window: the Shift press before its letter, a key
// held, a key pressed before the last one is released. Each is built where the last one was. The
// presses are Qt's own, given to the control or the window on purpose (a held key's repeats, Caps
// Lock, a press before a release: no user's path gives them one by one), and offscreen only.
TEST(ApercuDesTouches, ChaqueAppuiVuUneFois)
{
    struct Frappe {
        bool appui;
        int touche;
        Qt::KeyboardModifiers modificateurs;
        QString texte;
        bool repetee = false;
    };
    const Qt::KeyboardModifiers rien = Qt::NoModifier, maj = Qt::ShiftModifier;
    const struct {
        const char* nom;
        std::vector<Frappe> frappes;
        QStringList vues;
    } cas[] = {
        {"Maj tenue puis T",
         {{true, Qt::Key_Shift, rien, ""}, {true, Qt::Key_T, maj, "T"}, {false, Qt::Key_T, maj, "T"},
          {false, Qt::Key_Shift, maj, ""}},
         {"bas 16 1", "bas 84 1", "frappe T"}},
        {"T en majuscules verrouillées", {{true, Qt::Key_T, rien, "T"}, {false, Qt::Key_T, rien, "T"}}, {"bas 84 0", "frappe T"}},
        {"touche tenue",
         {{true, Qt::Key_A, rien, "a"}, {true, Qt::Key_A, rien, "a", true}, {true, Qt::Key_A, rien, "a", true},
          {false, Qt::Key_A, rien, "a"}},
         {"bas 65 0", "frappe a", "bas 65 0", "frappe a", "bas 65 0", "frappe a"}},
        {"B avant que A soit relâchée",
         {{true, Qt::Key_A, rien, "a"}, {true, Qt::Key_B, rien, "b"}, {false, Qt::Key_A, rien, "a"},
          {false, Qt::Key_B, rien, "b"}},
         {"bas 65 0", "frappe a", "bas 66 0", "frappe b"}},
    };
    for (const bool parLaFenetre : {false, true})
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (parLaFenetre ? " (par la fenêtre)" : " (au contrôle)"));
            auto* f = Charger<FeuilleApercu>();
            support::Montrer(f);
            f->bouton->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), f->bouton);
            for (const Frappe& k : c.frappes) {
                if (parLaFenetre)
                    QTest::simulateEvent(f->windowHandle(), k.appui, k.touche, k.modificateurs, k.texte, k.repetee);
                else
                    QTest::simulateEvent(f->bouton, k.appui, k.touche, k.modificateurs, k.texte, k.repetee);
            }
            EXPECT_EQ(f->vues.join(" | "), c.vues.join(" | "));
            EXPECT_TRUE(Decharger<FeuilleApercu>());
        }
}
