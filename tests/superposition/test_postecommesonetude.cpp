// Each poste of a superposition is set from its own study: its "poste" and "retour" buttons, then
// its F1 / F2 save, give the form, the stored list, the drawing and the printed page that the
// poste's own study gives with "Régler" (then "Retour" and "Régler") in a new run of the program,
// whatever the other poste's model and link and whatever study came before, the superposition as
// the first study of a run included; where the poste's proposal fails (no form opens, the settings
// stay). Where its association names no settings record (its values lost, and the CT secondary kept
// with them) the superposed poste is said and neither drawn nor saved, and its study alone says so,
// then, its network options confirmed, gives what the sound study gives.
#include "data/etat.h"
#include "data/sauvegarde.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/commun/feuille.h"
#include "relays/commun/poste.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "data/frmchoixprotection.h"
#include "shell/frmdemarre.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

using namespace plateforme;

namespace {

using support::Lien;

const Lien gammaDelta{"GAMMA", "DELTA", 90, 15, "30", "35", "800", "700", "900", "12", "1,44", "4,8", "4,8", "14,4"};
const Lien thetaIota{"THETA", "IOTA", 225, 5, "150", "160", "1200", "1000", "1400", "60", "1,8", "24", "9", "72"};
const Lien epsilonZeta{"EPSILON", "ZETA", 400, 20, "50", "60", "2500", "2200", "3000", "100", "2,8", "32", "20", "100"};
const Lien phiChi{"PHI", "CHI", 225, 10, "60", "70", "900", "800", "1100", "40", "2", "16", "8", "48"};
// Links on which a model's proposal fails: a long 225 kV line with a CT of 3000/1 (the RAZOA's
// zones cannot be set), a plant link (PD3A, PXLC, RAZOA and REL 100 propose nothing for it).
const Lien vesoulGray{"VESOUL", "GRAY", 225, 30, "70", "85", "1500", "1300", "1750", "85", "4,25", "34", "17", "110", 1, true};
const Lien mouthePontarlier{"MOUTHE", "PONTARLIER", 63, 10, "20", "25", "400", "350", "500", "15", "1,8", "6", "5,4", "18"};
const Lien bugeyLoyettes{"BUGEY", "LOYETTES", 225, 10, "", "40", "", "", "", "20", "1", "8", "3", "24", 1, false, false, true, "300", "350"};

// The other poste of the matrix: an EPAC, a PXLC or a PXLP, each on its own link.
const Lien& LienPartenaire(int16_t type) { return type == 2 ? thetaIota : type == 5 ? epsilonZeta : phiChi; }

struct Cas {
    int16_t type1;
    const Lien* lien1;
    int16_t type2;
    const Lien* lien2;
    int poste;     // the poste set through its buttons and saved (1 or 2)
    bool premiere; // the superposition is the first study of the run
    // Poste n's association then names no settings record, its record and values gone (a damaged
    // base): superposed it is said, neither drawn nor saved; its study alone says its values and CT
    // secondary lost, saves nothing before its network options are confirmed, then is the sound one.
    bool sansReglage = false;
    // Poste n's study, its proposal failed, saved settings that leave a zone at 0: never computed,
    // superposed it is said, neither drawn nor saved.
    bool nonCalcule = false;
};

// Whether the superposition leaves poste n out, saying why.
bool Laisse(const Cas& c) { return c.sansReglage || c.nonCalcule; }

const char* const NomsTypes[13] = {"",     "SA511", "EPAC",  "PD3A", "PDS",  "PXLC", "PXLP",
                                   "PXLN", "RAZOA", "REL100", "REZ1", "RXAP", "S321"};

std::vector<Cas> TousLesCas()
{
    std::vector<Cas> cas;
    for (int16_t type = 1; type <= 12; ++type)
        for (int16_t autre : {int16_t(2), int16_t(5), int16_t(6)}) {
            cas.push_back({type, &gammaDelta, autre, &LienPartenaire(autre), 1, false});
            cas.push_back({autre, &LienPartenaire(autre), type, &gammaDelta, 2, false});
        }
    // Two postes of one model on two links (the EPAC, PXLC and PXLP pairs are above).
    for (int16_t type : {1, 3, 4, 7, 8, 9, 10, 11, 12})
        cas.push_back({type, &thetaIota, type, &gammaDelta, 2, false});
    // A poste whose proposal fails, against a PXLN on another link, each way.
    const std::pair<int16_t, const Lien*> echecs[] = {
        {8, &vesoulGray}, {3, &bugeyLoyettes}, {5, &bugeyLoyettes}, {8, &bugeyLoyettes}, {9, &bugeyLoyettes}};
    for (const auto& [type, lien] : echecs) {
        // The new RAZOA of VESOUL - GRAY keeps zones 2 and 3 at 0, the REL 100 of a plant link all; the
        // PD3A and the RAZOA of a plant link have nothing computed there either.
        const bool nonCalcule = (type == 8 && lien == &vesoulGray) || type == 9 || ((type == 3 || type == 8) && lien == &bugeyLoyettes);
        cas.push_back({type, lien, 7, &gammaDelta, 1, false, false, nonCalcule});
        cas.push_back({7, &gammaDelta, type, lien, 2, false, false, nonCalcule});
    }
    // A PXLC, a 7SA511 and a REL 100 whose association names no settings record, against an EPAC.
    for (int16_t type : {5, 1, 9}) cas.push_back({type, &gammaDelta, 2, &thetaIota, 1, false, true});
    cas.push_back({5, &mouthePontarlier, 2, &thetaIota, 1, false, true});
    // The program just started: a REL 100 and an EPAC on two links, a 7SA511 and a REL 100 on one.
    for (int poste : {1, 2}) {
        cas.push_back({9, &gammaDelta, 2, &thetaIota, poste, true});
        cas.push_back({1, &gammaDelta, 9, &gammaDelta, poste, true});
    }
    return cas;
}

const std::vector<Cas>& Table()
{
    static const std::vector<Cas> t = TousLesCas();
    return t;
}

const char* const variableDossier = "MORVELINE_DOSSIER_POSTE_SEUL";
const char* const variableCas = "MORVELINE_CAS_POSTE_SEUL";
const char* const variableAction = "MORVELINE_ACTION_POSTE_SEUL";

// What the start procedure sets before the start window shows.
void CommeAuDemarrage()
{
    reportsAutorises = ReportsDesModeles();
    for (int t = 1; t <= 12; ++t) nomsProtections[t] = LegendeModele(t);
    support::CouleursDistinctes();
    // A warning no step answers (a plant link's at each page of some forms) is noted and closed.
    support::FermerLesModauxImprevus();
}

// The link's line as stored once its dialogs were typed with real keys: the zero-sequence impedance,
// its angle and k0 those that leaving X0 works out from the R, X, R0 and X0 typed, each operand read
// back from its box (three decimals); not Z0 = R0 at 0 degrees, as an X0 left unconverted gives.
void LigneCommeTapee(const Lien& l)
{
    SCOPED_TRACE(std::string(l.poste) + " - " + l.depart);
    auto nombre = [](const char* t) { return QString(t).replace(',', '.').toDouble(); };
    auto boite = [](double v) { return std::round(v * 1000) / 1000; };
    auto degres = [](double radians) { return radians * 180 / 3.14159265358979; };
    const double r = nombre(l.r), x = nombre(l.x), r0 = nombre(l.r0), x0 = nombre(l.x0);
    const double z1 = boite(std::sqrt(r * r + x * x)), phi1 = boite(degres(std::atan(x / r)));
    const double z0 = boite(std::sqrt(x0 * x0 + r0 * r0)), phi0 = boite(degres(std::atan(x0 / r0)));
    const double k = boite((z0 - z1) / (3 * z1));
    const double a = boite(degres(std::atan(std::sin((phi0 - phi1) * 3.14159265358979 / 180) /
                                            (std::cos((phi0 - phi1) * 3.14159265358979 / 180) - 1 / (3 * k + 1)))));
    const QString ligne = "SELECT %1 FROM Ligne WHERE id = (SELECT m.id_ligne FROM Morveline m JOIN Poste p ON p.id = "
                          "m.id_poste JOIN Depart d ON d.id = m.id_depart WHERE p.nom = ? AND d.nom = ? LIMIT 1)";
    auto stockee = [&](const char* colonne) { return verif::Valeur(ligne.arg(colonne), {l.poste, l.depart}).toDouble(); };
    EXPECT_NEAR(stockee("zo0"), z0, 1e-9);
    EXPECT_NEAR(stockee("phio0"), phi0, 1e-9);
    EXPECT_NEAR(stockee("ko0"), k, 1e-9);
    EXPECT_NEAR(stockee("ako0"), a, 1e-9);
    QSqlDatabase::database("verification").close();
}

// The two studies of the case, the one of the poste checked first: the other one is the last
// computed in the run.
// The study of that model on that link, saved as number 1. The REL 100 of a plant link, whose save
// now stores nothing, is stored as a program that saved its settings never computed left it: its
// list all at 0.
void EnregistrerEtude(int16_t type, const Lien& l)
{
    // The PD3A, the RAZOA and the REL 100 compute nothing on a plant link, and their study does not
    // save there: saved as an interconnection, then made a plant link, as the last version stored them.
    if ((type != 3 && type != 8 && type != 9) || !l.centrale) {
        support::Etudier(type, l);
        return;
    }
    QStringList vu;
    frmDemarre* f = support::EntrerLien(type, l, vu);
    ASSERT_NE(f, nullptr);
    support::NumeroPuisOK("1");
    typeLiaison = 0;
    EXPECT_TRUE(SauverDonnees());
    typeLiaison = 1;
    support::OublierReponses();
    EXPECT_TRUE(verif::Executer("UPDATE Ligne SET alim = 1 WHERE id = ?", {idLigne}));
    support::Changer(f);
    support::BoitesMessagesVues();
}

void EnregistrerLesEtudes(const Cas& c)
{
    const bool premierAbord = c.poste == 1;
    EnregistrerEtude(premierAbord ? c.type1 : c.type2, premierAbord ? *c.lien1 : *c.lien2);
    EnregistrerEtude(premierAbord ? c.type2 : c.type1, premierAbord ? *c.lien2 : *c.lien1);
}

// The form as it opens: its caption, then each control in order, its text or its state.
QStringList Formulaire(FeuilleReglages* f)
{
    QStringList l{"legende : " + f->windowTitle()};
    int i = 0;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        ++i;
        QString valeur;
        if (auto* z = qobject_cast<QLineEdit*>(w)) valeur = "zone " + z->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            valeur = QString("option ") + (b->isChecked() ? "x" : "-");
        else if (auto* liste = qobject_cast<QComboBox*>(w)) valeur = "liste " + liste->currentText();
        else if (auto* e = qobject_cast<QLabel*>(w); e && !e->text().isEmpty()) valeur = "texte " + e->text();
        else continue;
        l << QString("%1 %2%3%4").arg(i).arg(valeur, w->isEnabled() ? "" : " (grise)", w->isVisibleTo(f) ? "" : " (cache)");
    }
    return l;
}

// The form opened by the button, looked at, then accepted; every box on the way noted.
QStringList OuvrirFormulaire(const std::function<void(QStringList&, const std::function<void(FeuilleReglages*)>&)>& ouvrir)
{
    QStringList vu;
    support::BoitesMessagesVues();
    ouvrir(vu, [&vu](FeuilleReglages* f) { vu << Formulaire(f); });
    return vu;
}

// Poste n's block of the superposition's printed page, line by line (the date left out).
QStringList PageDuPoste(int poste)
{
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    impressionAnnulee = 0;
    const qsizetype avant = Printer().FichiersEcrits().size();
    ImprimerEtudeSuperposition();
    support::BoitesMessagesVues();
    if (Printer().FichiersEcrits().size() == avant) return {"rien d'imprime"};
    const QString texte = pdf::Texte(Printer().FichiersEcrits().last());
    const qsizetype debut = texte.indexOf(QStringLiteral("REGLAGES DU POSTE %1:").arg(poste));
    if (debut < 0) return {"pas de bloc du poste"};
    const qsizetype fin = poste == 1 ? texte.indexOf(QStringLiteral("REGLAGES DU POSTE 2:"), debut) : -1;
    static const QRegularExpression date(QStringLiteral("\\d\\d/\\d\\d/\\d{2,4} - \\d\\d:\\d\\d"));
    QStringList l;
    for (QString ligne : texte.mid(debut, fin < 0 ? -1 : fin - debut).split('\n')) {
        ligne = ligne.simplified().replace(date, "<date>");
        if (!ligne.isEmpty()) l << ligne;
    }
    return l;
}

// The poste as drawn: its box, then each element built, to the ten-thousandth.
QStringList Trace(int poste)
{
    auto nombres = [](std::initializer_list<double> v) {
        QStringList l;
        for (double x : v) l << QString::number(x, 'f', 4);
        return l.join(' ');
    };
    const TracePoste& t = TracePosteNumero(poste);
    QStringList l{"cadre " + nombres({t.cadre.xmin, t.cadre.xmax, t.cadre.ymin, t.cadre.ymax})};
    for (size_t i = 0; i < t.segments.size(); ++i) {
        const Segment& s = t.segments[i];
        const QString points = nombres({s.debut.re, s.debut.im, s.fin.re, s.fin.im});
        if (points != nombres({0, 0, 0, 0})) l << QString("segment %1 ").arg(i) + points;
    }
    for (size_t i = 0; i < t.arcs.size(); ++i) {
        const Arc& a = t.arcs[i];
        const QString points = nombres({a.centre.re, a.centre.im, a.debut.re, a.debut.im, a.fin.re, a.fin.im});
        if (points != nombres({0, 0, 0, 0, 0, 0})) l << QString("arc %1 ").arg(i) + points;
    }
    return l;
}

// What each step showed, as "step|line" lines.
using Vu = QList<std::pair<QString, QStringList>>;

void MontrerVu(const Vu& vu)
{
    for (const auto& [etape, lignes] : vu)
        for (const QString& l : lignes) std::printf("VU|%s|%s\n", etape.toUtf8().constData(), l.toUtf8().constData());
    std::fflush(stdout);
}

Vu LireVu(const QByteArray& sortie)
{
    Vu vu;
    for (const QString& l : QString::fromUtf8(sortie).split('\n')) {
        if (!l.startsWith("VU|")) continue;
        const QString etape = l.section('|', 1, 1), texte = l.section('|', 2);
        if (vu.isEmpty() || vu.last().first != etape) vu.append({etape, {}});
        vu.last().second << texte;
    }
    return vu;
}

// The superposition of the case from the start window.
frmsuperposer* Superposer(const Cas& c)
{
    return support::SuperposerDepuisLeDepart(c.lien1->poste, c.lien1->depart, nomsProtections[c.type1],
                                             c.lien2->poste, c.lien2->depart, nomsProtections[c.type2]);
}

// The boxes said since the last look, each as one line.
QStringList Dit()
{
    QStringList l;
    for (QString b : support::BoitesMessagesVues()) l << "dit : " + b.replace('\n', " / ");
    return l;
}

// Poste n's own study in this run (a new one): opened from the start window, "Régler", its OK and
// "Sauvegarde"; then "Retour", "Régler", OK and "Sauvegarde"; "Régler", OK and "Sauvegarde" again;
// then the pair superposed again, its drawing and page of poste n. With its values lost, what the
// opening says and a save at once, then "Options Réseau..." confirmed with the link's values first.
Vu EtudeDuPoste(const Cas& c, bool perdus)
{
    const Lien& l = c.poste == 1 ? *c.lien1 : *c.lien2;
    const int16_t type = c.poste == 1 ? c.type1 : c.type2;
    Vu vu;
    support::OuvrirDepuisLeDepart(l.poste, l.depart, nomsProtections[type]);
    EXPECT_EQ(codeErreur, 0);
    const int16_t nouvelle = nouvelleLiaison;
    frmDemarre* f = support::MontrerEtude();
    auto sauver = [&](const QString& etape) {
        support::RepondreAuProchainModal("OK");
        support::Cliquer(f->cmdsave);
        support::OublierReponses();
        vu.append({etape, support::LignesTR(idReglage)});
    };
    // A "poste" button opens the form on the poste's settings: "Modifier" (a study whose opening
    // failed shows "Retour"), then "Régler".
    auto modifier = [f](QStringList& v, const auto& voir) {
        support::Cliquer(f->chkpanneauprotection);
        support::Regler(f, v, false, voir);
    };
    if (perdus) {
        vu.append({"ouverture", QStringList{QString("nouvelle %1 ligne calculee %2 trace %3")
                                                .arg(nouvelle)
                                                .arg(ligneCalculee)
                                                .arg(reglageTrace)}
                                    << Dit()});
        support::Cliquer(f->cmdsave);
        vu.append({"enregistre a l'ouverture", support::LignesTR(idReglage) << Dit()});
        QStringList options;
        support::MenuPuisSuite(
            f->mnuOptionsReseau,
            [&](QWidget* w) {
                auto* o = qobject_cast<frmReseauOptions*>(w);
                ASSERT_NE(o, nullptr) << w->metaObject()->className();
                options << QString("page %1").arg(o->ongletCourant);
                support::Cliquer(o->onglets[1].titre);
                support::CliquerOption(o->Option3d4[l.tension]);
                support::CliquerOption(o->Option3D1[l.primaireTC]);
                support::CliquerOption(o->Option3d2[l.secondaireTC]);
                support::Cliquer(o->Command1);
            },
            options);
        options << QString("ligne calculee %1 trace %2 In %3")
                       .arg(ligneCalculee)
                       .arg(reglageTrace)
                       .arg(courantSecondaireTC);
        vu.append({"options", options << Dit()});
    }
    vu.append({"poste", OuvrirFormulaire(modifier)});
    sauver("enregistre apres poste");
    vu.append({"retour", OuvrirFormulaire([f](QStringList& v, const auto& voir) { support::Regler(f, v, true, voir); })});
    sauver("enregistre apres retour");
    vu.append({"poste apres retour", OuvrirFormulaire(modifier)});
    sauver("enregistre apres poste apres retour");
    donneesModifiees = 0;
    support::Changer(f);
    frmsuperposer* s = Superposer(c);
    if (!s) return vu << std::pair{QString("superposition"), QStringList{"non ouverte"}};
    vu.append({"trace", Trace(c.poste)});
    vu.append({"page", PageDuPoste(c.poste)});
    return vu;
}

// Poste n's own study in a new run, "Retour" first: opened from the start window, "Retour",
// "Régler" (every box on the way noted), then its save.
Vu RetourDAbord(const Cas& c)
{
    const Lien& l = c.poste == 1 ? *c.lien1 : *c.lien2;
    const int16_t type = c.poste == 1 ? c.type1 : c.type2;
    support::OuvrirDepuisLeDepart(l.poste, l.depart, nomsProtections[type]);
    EXPECT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    Vu vu;
    QStringList retour;
    support::Regler(f, retour, true);
    vu.append({"retour", retour});
    support::RepondreAuProchainModal("OK");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    vu.append({"enregistre apres retour", support::LignesTR(idReglage)});
    donneesModifiees = 0;
    support::Changer(f);
    return vu;
}

// The same steps through the superposition window's buttons and F1 / F2.
Vu ReglerDansLaSuperposition(const Cas& c)
{
    Vu vu;
    frmsuperposer* s = Superposer(c);
    if (!s) return {{"superposition", {"non ouverte"}}};
    const int n = c.poste;
    if (Laisse(c))
        vu.append({"ouverture", QStringList{QString("postes charges : %1 %2")
                                                .arg(int(s->posteCharge[1]))
                                                .arg(int(s->posteCharge[2]))}
                                    << Dit()});
    else
        EXPECT_TRUE(s->posteCharge[1] && s->posteCharge[2]);
    auto sauver = [&](const QString& etape) {
        (n == 1 ? s->mnusauve1 : s->mnusauve2)->trigger();
        support::OublierReponses();
        vu.append({etape, support::LignesTR(s->idsPoste(int16_t(n))[2])});
        if (Laisse(c)) vu.last().second << Dit();
    };
    QPushButton* poste = n == 1 ? s->cmdregposte1 : s->cmdregposte2;
    QPushButton* retour = n == 1 ? s->cmdretour1 : s->cmdretour2;
    if (Laisse(c)) sauver("enregistre a l'ouverture");
    vu.append({"poste", OuvrirFormulaire([poste](QStringList& v, const auto& voir) { support::ReglerPar(poste, v, voir); })});
    sauver("enregistre apres poste");
    vu.append({"retour", OuvrirFormulaire([retour](QStringList& v, const auto& voir) { support::ReglerPar(retour, v, voir); })});
    sauver("enregistre apres retour");
    vu.append({"poste apres retour", OuvrirFormulaire([poste](QStringList& v, const auto& voir) { support::ReglerPar(poste, v, voir); })});
    sauver("enregistre apres poste apres retour");
    vu.append({"trace", Trace(n)});
    vu.append({"page", PageDuPoste(n)});
    // Nothing of poste n is said again by a redraw, nor by the other poste's button.
    support::BoitesMessagesVues();
    s->mnuclearscreen->trigger();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList()) << "Redessiner";
    QStringList autre;
    support::ReglerPar(n == 1 ? s->cmdregposte2 : s->cmdregposte1, autre);
    EXPECT_EQ(autre.filter(" erreur"), QStringList()) << "the other poste's button";
    s->posteModifie = {};
    donneesModifiees = 0;
    changerPoste = -1;
    Decharger<frmsuperposer>();
    return vu;
}

// The first lines that differ, each with its number.
std::string Differences(const QStringList& ici, const QStringList& seule)
{
    std::string d;
    int n = 0;
    for (qsizetype i = 0; i < std::max(ici.size(), seule.size()) && n < 12; ++i) {
        const QString a = ici.value(i, "(rien)"), b = seule.value(i, "(rien)");
        if (a == b) continue;
        ++n;
        d += "  ligne " + std::to_string(i) + " : superposition \"" + a.toStdString() + "\", etude du poste \"" +
             b.toStdString() + "\"\n";
    }
    return d;
}

void CopierBase(const QString& dossier)
{
    QDir().mkpath(dossier);
    for (const char* fichier : {"bd1.db", "MORV.INI"}) {
        const QString source = QDir(support::DossierTest()).filePath(fichier);
        QFile::remove(QDir(dossier).filePath(fichier));
        if (QFile::exists(source)) ASSERT_TRUE(QFile::copy(source, QDir(dossier).filePath(fichier)));
    }
}

// The settings record of the link's protection number 1 of that model.
int IdReglage(const Lien& l, int16_t type)
{
    const int reglage = verif::Nombre("SELECT m.id_reglage FROM Morveline m JOIN Poste p ON p.id = m.id_poste JOIN "
                                      "Depart d ON d.id = m.id_depart WHERE p.nom = ? AND d.nom = ? AND "
                                      "m.id_protection = ? AND m.id_numero = 1",
                                      {l.poste, l.depart, int(type)});
    QSqlDatabase::database("verification").close();
    return reglage;
}

// The protection's association made to name no settings record, its record and values deleted.
void OterReglage(const Lien& l, int16_t type)
{
    const int reglage = IdReglage(l, type);
    ASSERT_GT(reglage, 0);
    ASSERT_TRUE(verif::Executer("UPDATE Morveline SET id_reglage = 0 WHERE id_reglage = ?", {reglage}));
    ASSERT_TRUE(verif::Executer("DELETE FROM Reglage WHERE id = ?", {reglage}));
    ASSERT_TRUE(verif::Executer("DELETE FROM TR WHERE id_key = ?", {reglage}));
    QSqlDatabase::database("verification").close();
}

void Demarrer(QProcess& enfant, size_t cas, const QString& dossier, const char* action)
{
    support::DemarrerTestEnfant(enfant, "PosteCommeSonEtude.Enfant",
                                {{variableDossier, dossier}, {variableCas, QString::number(cas)}, {variableAction, action}});
}

class PostesSuperposes : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override { CommeAuDemarrage(); }
};

} // namespace

// Run by the tests below as a new process of the program on a copy of their base: the case's
// studies entered ("etudes"), or poste n's own study ("poste").
TEST(PosteCommeSonEtude, Enfant)
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by PostesSuperposes";
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    const Cas& c = Table().at(size_t(qEnvironmentVariableIntValue(variableCas)));
    CommeAuDemarrage();
    const QString action = qEnvironmentVariable(variableAction);
    if (action == "etudes") EnregistrerLesEtudes(c);
    else if (action == "retour d'abord") MontrerVu(RetourDAbord(c));
    else MontrerVu(EtudeDuPoste(c, c.sansReglage && action == "poste"));
}

// Each step `reference` shows, shown alike by `vu`.
void Comparer(const Vu& vu, const Vu& reference)
{
    for (const auto& [etape, lignes] : reference) {
        SCOPED_TRACE(etape.toStdString());
        QStringList lignesVues;
        for (const auto& [e, l] : vu)
            if (e == etape) lignesVues = l;
        EXPECT_TRUE(lignesVues == lignes) << Differences(lignesVues, lignes);
    }
}

// The steps of poste n's study that a child process showed.
Vu VuParLEnfant(QProcess& enfant)
{
    // The window's event loops may have seen it end already.
    EXPECT_TRUE(enfant.state() == QProcess::NotRunning || enfant.waitForFinished(120000));
    const QByteArray sortie = enfant.readAllStandardOutput();
    EXPECT_EQ(enfant.exitStatus(), QProcess::NormalExit) << sortie.toStdString();
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    const Vu vu = LireVu(sortie);
    EXPECT_FALSE(vu.isEmpty()) << sortie.toStdString();
    return vu;
}

// Poste n set through its "poste" button (OK, F n), its "retour" button (OK, F n), then its "poste"
// button again (OK, F n): each time
// the form opens with the boxes and options its own study's "Régler" shows in a new run, F n stores
// the list that study's save stores, and the poste is drawn and printed as its study's values give.
// A poste whose association names no settings record (once proposed from its line here as at its
// study's opening) is now said and neither drawn nor saved, F n storing nothing and adding no
// record; its study alone says its values and CT secondary lost, refuses a save at once and opens
// "Options Réseau..." on its "TC et TT" page; confirmed with the link's values, its steps are the
// sound study's (before the damage) in a new run.
TEST_P(PostesSuperposes, CommeLEtudeDuPosteDansUnNouveauProgramme)
{
    const Cas& c = Table().at(GetParam());
    const QString dossierPropre = QDir(support::DossierTest()).filePath("propre");
    const QString dossierSain = QDir(support::DossierTest()).filePath("sain");
    if (c.premiere) {
        // The studies entered by another run: this one starts with the superposition.
        QProcess etudes;
        Demarrer(etudes, GetParam(), support::DossierTest(), "etudes");
        ASSERT_TRUE(etudes.waitForFinished(120000));
        ASSERT_EQ(etudes.exitCode(), 0) << etudes.readAllStandardOutput().toStdString();
    } else {
        EnregistrerLesEtudes(c);
        ASSERT_FALSE(HasFailure());
    }
    // Both postes' lines are the ones the user's keys make.
    LigneCommeTapee(*c.lien1);
    LigneCommeTapee(*c.lien2);
    QProcess sain;
    if (c.sansReglage) {
        CopierBase(dossierSain);
        Demarrer(sain, GetParam(), dossierSain, "poste sain");
        OterReglage(c.poste == 1 ? *c.lien1 : *c.lien2, c.poste == 1 ? c.type1 : c.type2);
    }
    CopierBase(dossierPropre);
    QProcess enfant;
    Demarrer(enfant, GetParam(), dossierPropre, "poste");

    const int reglages = verif::Nombre("SELECT count(*) FROM Reglage");
    const QStringList stockee = c.nonCalcule ? support::LignesTR(IdReglage(c.poste == 1 ? *c.lien1 : *c.lien2,
                                                                           c.poste == 1 ? c.type1 : c.type2))
                                             : QStringList();
    const Vu ici = ReglerDansLaSuperposition(c);
    const Vu seule = VuParLEnfant(enfant);
    ASSERT_FALSE(HasFailure());
    if (!Laisse(c)) {
        Comparer(ici, seule);
        return;
    }
    ASSERT_FALSE(c.nonCalcule && stockee.isEmpty());
    const QString n = QString::number(c.poste);
    // Nothing is written: a list stays as its study saved it.
    const QStringList refusee = QStringList(stockee) << "dit : Les reglages du poste " + n + " ne peuvent pas etre sauvegardes.";
    const Vu superposee{
        {"ouverture", {QString("postes charges : %1 %2").arg(c.poste == 1 ? 0 : 1).arg(c.poste == 1 ? 1 : 0),
                       c.nonCalcule ? "dit : Les reglages de la protection du poste " + n +
                                          " n'ont pas ete calcules : elle ne sera ni tracee ni sauvegardee."
                                    : "dit : Aucun reglage de la protection du poste " + n +
                                          " n'est enregistre : elle ne sera ni tracee ni sauvegardee."}},
        {"enregistre a l'ouverture", refusee},
        {"poste", {}},
        {"enregistre apres poste", refusee},
        {"retour", {}},
        {"enregistre apres retour", refusee},
        {"poste apres retour", {}},
        {"enregistre apres poste apres retour", refusee},
        {"trace", {"cadre 0.0000 0.0000 0.0000 0.0000"}},
        // Its block of the page holds nothing but its heading.
        {"page", {"REGLAGES DU POSTE " + n + ":"}},
    };
    {
        SCOPED_TRACE("superposee");
        Comparer(ici, superposee);
        EXPECT_EQ(ici.size(), superposee.size());
        EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Reglage"), reglages);
        EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Reglage WHERE id NOT IN (SELECT id_reglage FROM Morveline)"), 0);
    }
    if (c.nonCalcule) return;
    const Vu perdue{
        {"ouverture", {"nouvelle -1 ligne calculee 0 trace 0",
                       "dit : Réglages manquants : aucun réglage de la protection n'est enregistré ; elle est "
                       "ouverte comme une nouvelle protection. / Le courant secondaire des TC, enregistré avec ses "
                       "réglages, est perdu avec eux : rien n'est proposé ni sauvegardé avant qu'il soit confirmé par "
                       "les Options Réseau (onglet TC et TT)."}},
        {"enregistre a l'ouverture", {"dit : Les valeurs n'ont pas été sauvegardées : le courant secondaire des TC, "
                                      "perdu avec les réglages de la protection, n'est pas encore confirmé par les "
                                      "Options Réseau."}},
    };
    {
        SCOPED_TRACE("etude seule");
        Comparer(seule, perdue);
        QStringList options;
        for (const auto& [e, l] : seule)
            if (e == "options") options = l;
        ASSERT_GE(options.size(), 2) << options.join('\n').toStdString();
        EXPECT_EQ(options.first().toStdString(), "page 1");
        EXPECT_EQ(options.last().toStdString(), "ligne calculee -1 trace -1 In 1");
        EXPECT_EQ(options.filter(" erreur"), QStringList());
        // Then the sound study's steps.
        Comparer(seule, VuParLEnfant(sain));
    }
}

INSTANTIATE_TEST_SUITE_P(Matrice, PostesSuperposes, ::testing::Range(size_t(0), Table().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             const Cas& c = Table()[i.param];
                             return std::string(c.premiere ? "Premiere_" : "") + (c.sansReglage ? "SansReglage_" : "") +
                                    NomsTypes[c.type1] + "_" +
                                    c.lien1->poste + "_" + NomsTypes[c.type2] + "_" + c.lien2->poste + "_retour" +
                                    std::to_string(c.poste);
                         });

// Each poste whose proposal fails (the RAZOA whose zones cannot be set, whose new study kept what
// the zone search found; the PD3A, PXLC, RAZOA and REL 100 of a plant link), superposed against a
// PXLN, "retour" first: the superposition's opening, a position button and a redraw say nothing of
// it, its "retour" button says no error number its study's "Retour" and "Régler" do not say (never
// one of the superposed drawing); F n then stores what its study's save stores after that "Retour"
// in a new run. One whose study saved a zone at 0 (the RAZOA of VESOUL - GRAY, the REL 100 of the
// plant link), or a plant link's PD3A or RAZOA, was never computed: the opening says so and nothing else, the poste is not drawn, a
// position button, a redraw and its "retour" say nothing, and F n refuses, its list as it was.
class EchecSuperpose : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override { CommeAuDemarrage(); }
};

std::vector<size_t> CasEnEchec()
{
    std::vector<size_t> l;
    for (size_t i = 0; i < Table().size(); ++i) {
        const Cas& c = Table()[i];
        const Lien* lien = c.poste == 1 ? c.lien1 : c.lien2;
        if ((lien == &vesoulGray || lien == &bugeyLoyettes) && (c.poste == 1 ? c.type2 : c.type1) == 7) l.push_back(i);
    }
    return l;
}

TEST_P(EchecSuperpose, RetourDAbordCommeLEtudeDuPoste)
{
    const size_t indice = GetParam();
    const Cas& c = Table().at(indice);
    const int poste = c.poste;
    EnregistrerLesEtudes(c);
    ASSERT_FALSE(HasFailure());
    const QString dossier = QDir(support::DossierTest()).filePath("retour");
    CopierBase(dossier);
    QProcess enfant;
    Demarrer(enfant, indice, dossier, "retour d'abord");

    const QStringList stockee = support::LignesTR(IdReglage(poste == 1 ? *c.lien1 : *c.lien2, poste == 1 ? c.type1 : c.type2));
    support::BoitesMessagesVues();
    frmsuperposer* s = Superposer(c);
    ASSERT_NE(s, nullptr);
    const QString n = QString::number(poste);
    EXPECT_EQ(Dit(), c.nonCalcule ? QStringList{"dit : Les reglages de la protection du poste " + n +
                                               " n'ont pas ete calcules : elle ne sera ni tracee ni sauvegardee."}
                                  : QStringList())
        << "opening";
    EXPECT_EQ(s->posteCharge[poste], !c.nonCalcule);
    if (c.nonCalcule) EXPECT_EQ(Trace(poste), QStringList{"cadre 0.0000 0.0000 0.0000 0.0000"});
    for (int k = 1; k <= 7; ++k)
        if (s->cmdPlace[k][0]->isVisible()) {
            support::Cliquer(s->cmdPlace[k][0]);
            break;
        }
    s->mnuclearscreen->trigger();
    EXPECT_EQ(Dit(), QStringList()) << "position and redraw";
    Vu ici;
    QStringList retour;
    support::ReglerPar(poste == 1 ? s->cmdretour1 : s->cmdretour2, retour);
    ici.append({"retour", retour});
    (poste == 1 ? s->mnusauve1 : s->mnusauve2)->trigger();
    support::OublierReponses();
    ici.append({"enregistre apres retour", support::LignesTR(s->idsPoste(int16_t(poste))[2])});
    EXPECT_EQ(Dit(), c.nonCalcule ? QStringList{"dit : Les reglages du poste " + n + " ne peuvent pas etre sauvegardes."}
                                  : QStringList())
        << "F" << poste;
    s->posteModifie = {};
    donneesModifiees = 0;
    changerPoste = -1;
    Decharger<frmsuperposer>();

    const Vu seule = VuParLEnfant(enfant);
    ASSERT_FALSE(HasFailure());
    if (c.nonCalcule) {
        EXPECT_EQ(retour, QStringList());
        Comparer(ici, {{"enregistre apres retour", stockee}});
        return;
    }
    // The study's own "Retour" failed: it said so, by an error number or in words (a link kind the
    // model has no proposal for); the button says no failure it does not say.
    auto echecs = [](const QStringList& l) {
        return l.filter(" erreur") + l.filter(QString::fromUtf8("aucun réglage n'est proposé"));
    };
    const QStringList& retourSeule = seule.value(0).second;
    EXPECT_FALSE(echecs(retourSeule).isEmpty()) << retourSeule.join('\n').toStdString();
    for (const QString& l : echecs(retour))
        EXPECT_TRUE(retourSeule.contains(l)) << l.toStdString() << "\n" << retourSeule.join('\n').toStdString();
    Comparer(ici, {seule.value(1)});
}

INSTANTIATE_TEST_SUITE_P(Postes, EchecSuperpose, ::testing::ValuesIn(CasEnEchec()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             const Cas& c = Table()[i.param];
                             return std::string(NomsTypes[c.poste == 1 ? c.type1 : c.type2]) + "_" +
                                    (c.poste == 1 ? c.lien1 : c.lien2)->poste + "_poste" + std::to_string(c.poste);
                         });
