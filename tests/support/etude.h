// What the end-to-end study tests share: a new link, the line it is given, the study opened on the
// main window, and the number dialog of a first save.
#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class FeuilleReglages;
class frmDemarre;
class frmReportCharge;
class frmtitre;
class frmreseauvaleurs;
class frmsuperposer;
class QAction;
class QWidget;

namespace support {

// A link (Avoine - Chinon unless named) with a new relay of that model, created as the start
// window's "Creer" does, outside any superposition; codeErreur and typeProtection tell how it went.
void CreerLiaison(const QString& modele, int16_t type, const QString& poste = "Avoine",
                  const QString& depart = "Chinon");

// The same link, its line entered in the line values dialog (SaisirLigne), the study computed and
// shown (OuvrirEtude), saved as number 1 through the number dialog, its windows closed.
void EnregistrerEtudeSaisie(const QString& modele, int16_t type, const QString& poste = "Avoine",
                            const QString& depart = "Chinon");

// The two-ended link's protection of that number loaded as the start window's "&Ouvrir" does,
// "&Creer" answered if asked: true when the question came.
bool OuvrirProtection(const QString& poste, const QString& depart, const QString& protection, int16_t numero);

// A 225 kV single-circuit interconnection line of 50 km, CT 1000/1 A, entered in the line values
// dialog: R 4.25 and X 20 ohm (Z 20.447 ohm at 78.003 degrees), R0 15 and X0 60 ohm (k0 0.675
// at -3.045 degrees).
void SaisirLigne();

// The line values dialog as the user fills it: section 1's length, R, X, R0 and X0 typed, each
// left with Tab but the last, then OK clicked (the network options as they stand); with a key
// (Qt::Key_Return, Qt::Key_Enter), the dialog confirmed by that key pressed in X0 instead.
void TaperValeursLigne(const QString& longueur, const QString& r, const QString& x, const QString& r0,
                       const QString& x0, int touche = 0);

// Section 1 (or the one given, its tab in front) of an open line values dialog as the user fills it:
// the boxes given of its length, R, X, R0 and X0, in that order, each typed then left with Tab (the
// last one too unless told), so that its exit computes what depends on it before the next one or
// the OK.
void RemplirValeursLigne(frmreseauvaleurs* v, const QStringList& valeurs, bool quitterDerniere = true,
                         int troncon = 1);

// The user's colours (MORV.INI), so that the categories can be told apart on a picture.
void CouleursDistinctes();

// The new link's study computed in recalculate-all mode and the main window shown, with the
// colours above.
frmDemarre* OuvrirEtude();

// The start window: a new protection of the model (its choice in the model dialog is its type
// code) on poste - depart (- piquage), "&Ouvrir" then "&Creer".
void CreerDepuisLeDepart(const QString& poste, const QString& depart, int16_t type, const QString& piquage = {});

// `menu` of the main window chosen as the user chooses it (ChoisirAuMenu), `premiere` acting on the
// box it opens, then every box that follows noted in `vu` and gone on with, `saisir` acting on the
// load-transfer dialog first; the settings form accepted as proposed.
void MenuPuisSuite(QAction* menu, const std::function<void(QWidget*)>& premiere, QStringList& vu,
                   const std::function<void(frmReportCharge*)>& saisir = {});
// The same after any action of the user on the main window (a double click on a load-transfer
// option), every box it brings gone on with; `premiere`, when given, acting on the first one.
void ActionPuisSuite(const std::function<void()>& action, const std::function<void(QWidget*)>& premiere,
                     QStringList& vu, const std::function<void(frmReportCharge*)>& saisir = {});

// "Régler" of the main window, in "Retour" mode when asked: the form's proposal accepted by its OK
// (`voir` looking at the form first), every box on the way noted.
void Regler(frmDemarre* f, QStringList& vu, bool retour, const std::function<void(FeuilleReglages*)>& voir = {});
// The same with the button that opens the form (a superposition's "poste" or "retour" button).
void ReglerPar(QWidget* bouton, QStringList& vu, const std::function<void(FeuilleReglages*)>& voir = {});

// The start window as the study loop shows it: the link typed (its tap too when given), its
// protection and number chosen from their lists, then "&Ouvrir".
void OuvrirDepuisLeDepart(const QString& poste, const QString& depart, const QString& protection,
                          const QString& numero = "1", const QString& piquage = {});

// "&Ouvrir" of that start window clicked as the mouse clicks it (the press takes the focus), a
// question or message it brings answered "&Annuler": true when none came.
bool OuvrirSansQuestion(frmtitre* titre);

// What the study loop does with the chosen study: prepared, its window shown.
frmDemarre* MontrerEtude();

// "Changer..." of the main window, a save question answered "&Non": true when it was asked.
bool Changer(frmDemarre* principale);

// The study left without a save: its main window closed as "Changer..." closes it (no quit
// question), its settings forms unloaded.
void FermerEtude(frmDemarre* principale);

// The start window with "superposer" ticked: each poste's link typed (the second poste's on its tab),
// its protection and number chosen, then OK; then what the study loop does with it: prepared and the
// superposition window shown.
frmsuperposer* SuperposerDepuisLeDepart(const QString& protection1, const QString& protection2);
// The same with each poste's link named: poste 1 at poste1 - depart1, poste 2 at poste2 - depart2;
// `avantOK` runs once the selection is made, before OK.
frmsuperposer* SuperposerDepuisLeDepart(const QString& poste1, const QString& depart1, const QString& protection1,
                                        const QString& poste2, const QString& depart2, const QString& protection2,
                                        const std::function<void()>& avantOK = {});

// A link as the user enters it in "Options Réseau..." (interconnection, short line, unless given) and
// "Valeurs Réseau...": its voltage and CT primary by their options (CT secondary 1 A unless given),
// its transformer reactances, its load currents, then its section's length, R, X, R0 and X0.
struct Lien {
    const char* poste;
    const char* depart;
    int tension;
    int primaireTC; // the option's code: hundreds of amperes
    const char *xam, *xav, *itri, *imono, *imax;
    const char *longueur, *r, *x, *r0, *x0;
    int secondaireTC = 1;
    bool longue = false;   // "ligne longue" chosen
    bool courte = false;   // "ligne courte" chosen
    bool centrale = false; // a plant link ("centrale coté A, poste coté B"), of that power (MW) and MVA
    const char *pmax = "", *smax = "";
    const char* client = nullptr;  // a customer feeder, of that total load current
    const char* piquage = nullptr; // a three-ended line to that tap, each section entered as the first
    int terne = 0;       // "ligne double terne" (1), or "... sur une partie" (2) with two sections entered alike
    bool brenox = false; // three-ended: "tu disposes de Brenox" ticked, each current typed (Icc 2000, 2010..., Ipc 3000...)
};

// A protection of that model on the link, from the start window through its two network dialogs
// and every box that follows (the load-transfer coefficient and the settings proposed accepted,
// each noted in `vu`): its main window, not saved yet; null when the link could not be created.
frmDemarre* EntrerLien(int16_t type, const Lien& l, QStringList& vu);
// The same, saved as number 1 and left through "Changer...".
void Etudier(int16_t type, const Lien& l);

// The study's report printed as the user prints it: the main window's print button, every part the
// print options offer ticked, their OK; the text of the file written (pdftotext), pages separated
// by form feeds, or "rien d'imprime".
QString ImprimerParLeBouton(frmDemarre* f);
// The same with that print button (a superposition's).
QString ImprimerPar(QWidget* bouton);

// The relay models' captions and load-transfer cases as the program's start sets them, and the
// user's colours (CouleursDistinctes).
void ModelesCommeAuDemarrage();

// The superposition left without a save through "changer de poste", its settings forms unloaded
// and the working mode back to a single study's.
void QuitterSuperposition(frmsuperposer* s);

// The line the line dialogs' tests open on: one section of 12 km, 1,02 + j4,8 ohms at 78 degrees,
// R0 3 and X0 14.
void LigneDesDialogues();
// The network those tests open on: 225 kV, CT 1000/1 A, load currents 400 / 500 / 600 A (100 A to a
// customer), transformer reactances 12,5 and 20 ohms.
void ReseauDesDialogues();

// The line as the load area reads it, a two-ended interconnection at kV (63 or 225, with that
// level's least and highest phase voltages) of r + jx ohm.
void LigneDeLaZoneTransit(double kV, double r, double x);

// One end of a link in a superposition: a 225 kV single-circuit line of reactance x (R = x / 5),
// 50 km, CT 1000/1 A; ligneLongue as given.
void LigneExtremite(double x, int16_t longue);

// A protection of that model on the link poste - depart, with that end's line, every zone set and
// the settings put by `regler`, saved as number 1 of the feeder.
void EnregistrerProtection(const QString& poste, const QString& depart, const QString& modele, double x,
                           int16_t longue, const std::function<void()>& regler);

// "Options Réseau..." of the main window confirmed for a customer feeder of 63 kV, CT 600/5 and
// 400 A, as the user clicks and types it.
void OptionsDepartClient(frmDemarre* f);

// 7SA511 settings typed by hand (zones, start-up, power swing), the three-phase load transfer.
void Regler7SA511();

// Answers the save's number dialog with that number, then its OK (and the message after it).
void NumeroPuisOK(const QString& numero);

// The rows of a settings record in the value table, in order, as "position=value".
QStringList LignesTR(int32_t id);

// Another program on the test's base: this test program run as a child process (DeuxProgrammes.Enfant)
// in the test's folder opens the two-ended link's protection of that number, stored already, then
// saves it with its line's voltage set to `tension`...
void AutreProgrammeSauve(const QString& poste, const QString& depart, const QString& protection, int16_t numero,
                         int tension);
// ... or deletes it ("protection"), its link ("liaison") or its substation ("poste").
void AutreProgrammeSupprime(const QString& poste, const QString& depart, const QString& protection, int16_t numero,
                            const QString& suppression);
// What that child process does; false in a process not started as one.
bool FaireCommeAutreProgramme();

// This test program run as a new process on the test's folder, `test` its only test, with those
// variables: the lines it printed after "VU|" once it ended, a failure when it did not end well.
QStringList VuDansUnNouveauProgramme(const QString& test, const QList<QPair<QString, QString>>& variables);
// What such a new process does first: that folder its working and data folder, the relay models as
// the program's start sets them, the boxes no step answers closed, nothing said yet.
void CommeUnNouveauProgramme(const QString& dossier);
// The messages said since the last look (BoitesMessagesVues), each on one line, joined by " | ".
QString MessagesEnUneLigne();

} // namespace support
