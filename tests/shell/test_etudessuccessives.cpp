// Studies done one after the other in one run of the program, as the user does them: each opened
// from the start window, its main window used, then left through "Changer...". What one study
// leaves in the process-wide state must not change how the next one computes or opens.
#include "data/base.h"
#include "data/etat.h"
#include "data/sauvegarde.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "line/frmdeuxbouts.h"
#include "line/frmreportcharge.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/7sa511/etat.h"
#include "relays/commun/feuille.h"
#include "relays/pd3a/frmpd3a.h"
#include "relays/pds/etat.h"
#include "relays/pds/frmpds.h"
#include "relays/pxln/etat.h"
#include "relays/pxln/frmpxln.h"
#include "relays/pxlc/etat.h"
#include "relays/rez1/etat.h"
#include "superposition/frmsuperposer.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "data/frmchoixprotection.h"
#include "shell/frmdemarre.h"
#include "etude/etat_demarre.h"
#include "shell/frmtitre.h"
#include "data/outils.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

using support::Choisir;
using support::CreerDepuisLeDepart;
using support::MenuPuisSuite;
using support::Regler;
using support::CliquerOption;
using support::Taper;

const char* const variableEtudeSeule = "MORVELINE_ETUDE_SEULE";
const char* const variableDossierLiaison = "MORVELINE_DOSSIER_LIAISON";

// The three load-transfer options as the main window shows them: x selected, (grise) greyed.
QString Options(frmDemarre* f)
{
    auto etat = [](QRadioButton* o) { return QString(o->isChecked() ? "x" : "-") + (o->isEnabled() ? "" : "(grise)"); };
    return "tri " + etat(f->chktriphase) + " mono " + etat(f->chkmonophase) + " max " + etat(f->chkmaximal);
}

// "Valeurs Réseau..." with that line typed, then the boxes that follow as MenuPuisSuite goes on with them.
void ValeursPuisSuite(frmDemarre* f, QStringList& vu, const QStringList& ligne,
                      const std::function<void(frmReportCharge*)>& saisir = {})
{
    MenuPuisSuite(
        f->mnuValeursReseau,
        [ligne](QWidget* w) {
            auto* v = qobject_cast<frmreseauvaleurs*>(w);
            ASSERT_NE(v, nullptr);
            support::RemplirValeursLigne(v, ligne);
            support::Cliquer(v->Command1);
        },
        vu, saisir);
}

// "Ligne à deux extrémités" with the relay put at that end (0 A, 1 B), then the boxes that follow.
void ExtremitePuisSuite(frmDemarre* f, QStringList& vu, int extremite)
{
    MenuPuisSuite(
        f->mnudeuxbouts,
        [extremite](QWidget* w) {
            auto* d = qobject_cast<frmdeuxbouts*>(w);
            ASSERT_NE(d, nullptr) << w->metaObject()->className();
            support::Cliquer(d->imgprotec[extremite]);
            support::Cliquer(d->Command1);
        },
        vu);
}

// A PDS on a new customer feeder of 63 kV, CT 600/5, 400 A and 12 km, studied until its proposal
// is accepted, then left through "Changer..." without saving.
void EtudierDepartClient(const QString& depart)
{
    CreerDepuisLeDepart("LILLE", depart, 4);
    ASSERT_EQ(typeProtection, 4);
    frmDemarre* f = support::MontrerEtude();
    support::OptionsDepartClient(f);
    support::OublierReponses();
    QStringList vu;
    ValeursPuisSuite(f, vu, {"12", "1,2", "4,8"});
    ASSERT_TRUE(vu.contains("boite : frmPDS")) << vu.join(" | ").toStdString();
    ASSERT_EQ(modeReport, 2);
    support::Changer(f);
}

// The line record's coefficients and the settings record's case of the study's association.
QString Enregistre()
{
    OuvrirBase();
    QSqlQuery q(stockage::Connexion());
    q.prepare("SELECT r.TypeReportCharge, l.CRt, l.CRm FROM Morveline m JOIN Reglage r ON r.id = m.id_reglage "
              "JOIN Ligne l ON l.id = m.id_ligne WHERE m.id = ?");
    q.addBindValue(idAssociation);
    QString t = "rien";
    if (q.exec() && q.next())
        t = QString("TypeReportCharge %1 CRt %2 CRm %3").arg(q.value(0).toInt()).arg(q.value(1).toDouble()).arg(q.value(2).toDouble());
    q.finish();
    FermerBase();
    return t;
}

// "Options Réseau..." of a 225 kV interconnection, short or long, CT 1000/1, each load current
// the link's kind shows at `courant` A, confirmed.
void OptionsInterconnexion225(QWidget* w, bool longue, const QString& courant)
{
    auto* o = qobject_cast<frmReseauOptions*>(w);
    ASSERT_NE(o, nullptr);
    // A three-ended line is an interconnection, its choice already made and not shown.
    if (!o->chkinterconnexion->isChecked()) CliquerOption(o->chkinterconnexion);
    if (longue) CliquerOption(o->chklignelongue);
    support::Cliquer(o->onglets[1].titre);
    CliquerOption(o->Option3d4[225]);
    CliquerOption(o->Option3D1[10]);
    CliquerOption(o->Option3d2[1]);
    support::Cliquer(o->onglets[3].titre);
    for (QWidget* z : {o->txtittri, o->txtitmono, o->txtitmax})
        if (z->isVisible()) Taper(z, courant);
    support::Cliquer(o->Command1);
}

// A new 225 kV interconnection link BETA - ALPHA<type>, 30 km, 1,8 + j12 / 6 + j36 ohm, CT 1000/1,
// 1000 A, with a protection of that model: from the start window through the two network dialogs
// and the boxes that follow to the proposal accepted, saved as number 1 and printed whole. What the
// user sees at each step, as lines; the study is left open.
QStringList EtudierInterconnexion(int16_t type, frmDemarre*& f, const std::function<void(frmReportCharge*)>& saisir = {})
{
    QStringList vu;
    support::BoitesMessagesVues();
    CreerDepuisLeDepart("BETA", "ALPHA" + QString::number(type), type);
    vu << QString("creee : type %1 code %2 nouvelle %3").arg(typeProtection).arg(codeErreur).arg(nouvelleLiaison);
    f = support::MontrerEtude();
    vu << "ouverte : " + Options(f);
    support::AgirSurProchainModal([](QWidget* w) { OptionsInterconnexion225(w, true, "1000"); });
    f->mnuOptionsReseau->trigger();
    support::OublierReponses();
    vu << "options : " + Options(f);
    ValeursPuisSuite(f, vu, {"30", "1,8", "12", "6", "36"}, saisir);
    vu << "calculee : " + Options(f);
    vu << QString("cas %1 coefficient %2 CRt %3 CRm %4")
              .arg(modeReport)
              .arg(coefficientReport, 0, 'g', 8)
              .arg(CRt, 0, 'g', 8)
              .arg(CRm, 0, 'g', 8);
    support::NumeroPuisOK("1");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    vu << "enregistree : " + Enregistre();
    for (const QString& b : support::BoitesMessagesVues()) vu << "message : " + b;
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    if (fichiers.isEmpty()) return vu << "rien d'imprime";
    static const QRegularExpression date(QStringLiteral("\\d\\d/\\d\\d/\\d{2,4} - \\d\\d:\\d\\d"));
    for (QString l : pdf::Texte(fichiers.last()).split('\n')) {
        l = l.simplified().replace(date, "<date>");
        if (!l.isEmpty()) vu << "imprime : " + l;
    }
    return vu;
}

// What the test of that name, run alone by a new process of this program with the variable set,
// showed on standard output ("VU|" lines).
QStringList VuDansUnNouveauProcessus(const char* test, const char* variable, const QString& valeur)
{
    QProcess enfant;
    support::DemarrerTestEnfant(enfant, QString("EtudesSuccessives.") + test, {{variable, valeur}});
    EXPECT_TRUE(enfant.waitForFinished(180000));
    QStringList vu;
    for (const QString& l : QString::fromUtf8(enfant.readAllStandardOutput()).split('\n'))
        if (l.startsWith("VU|")) vu << l.mid(3);
    return vu;
}

// What that test showed, run alone by new processes of this program, one for each value of the
// variable. They share nothing (each its own folder, base and, on xcb, server), so that three run at
// once, started before the studies of this run they are compared with.
class VusDansDeNouveauxProcessus {
public:
    VusDansDeNouveauxProcessus(const char* test, const char* variable, const QStringList& valeurs)
        : test_(test), variable_(variable), enAttente_(valeurs)
    {
        Lancer();
    }
    ~VusDansDeNouveauxProcessus()
    {
        // Those still running are ended with their process objects: none is started meanwhile.
        enAttente_.clear();
        for (auto& [v, e] : enfants_) e->disconnect();
    }
    QStringList Vu(const QString& valeur)
    {
        while (!enfants_.count(valeur) && !enAttente_.isEmpty()) LancerUn();
        QProcess& enfant = *enfants_.at(valeur);
        EXPECT_TRUE(enfant.state() == QProcess::NotRunning || enfant.waitForFinished(180000));
        QStringList vu;
        for (const QString& l : QString::fromUtf8(enfant.readAllStandardOutput()).split('\n'))
            if (l.startsWith("VU|")) vu << l.mid(3);
        enfants_.erase(valeur);
        Lancer();
        return vu;
    }

private:
    void Lancer()
    {
        int enCours = 0;
        for (const auto& [v, e] : enfants_) enCours += e->state() != QProcess::NotRunning;
        while (enCours++ < 3 && !enAttente_.isEmpty()) LancerUn();
    }
    void LancerUn()
    {
        const QString valeur = enAttente_.takeFirst();
        auto& enfant = enfants_[valeur] = std::make_unique<QProcess>();
        QObject::connect(enfant.get(), &QProcess::finished, [this] { Lancer(); });
        support::DemarrerTestEnfant(*enfant, QString("EtudesSuccessives.") + test_, {{variable_, valeur}});
    }
    const char* test_;
    const char* variable_;
    QStringList enAttente_;
    std::map<QString, std::unique_ptr<QProcess>> enfants_;
};

QStringList EnTextes(const QList<int16_t>& types)
{
    QStringList textes;
    for (int16_t t : types) textes << QString::number(t);
    return textes;
}

void MontrerVu(const QStringList& vu)
{
    for (const QString& l : vu) std::printf("VU|%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

// The same studies run alone by new processes of this program, as EtudesSuccessives.InterconnexionSeule,
// one for each model.
class InterconnexionsSeules : public VusDansDeNouveauxProcessus {
public:
    explicit InterconnexionsSeules(const QList<int16_t>& types)
        : VusDansDeNouveauxProcessus("InterconnexionSeule", variableEtudeSeule, EnTextes(types))
    {
    }
};

// The interconnection study of that model in this run, left through "Changer...", compared with the
// same study alone in a new run; what this run showed.
QStringList EtudierCommeDansUnNouveauProcessus(int16_t type, InterconnexionsSeules& seules)
{
    frmDemarre* f = nullptr;
    const QStringList ici = EtudierInterconnexion(type, f);
    support::Changer(f);
    const QStringList seule = seules.Vu(QString::number(type));
    EXPECT_GT(seule.size(), 20) << seule.join('\n').toStdString();
    EXPECT_EQ(ici.join('\n').toStdString(), seule.join('\n').toStdString());
    return ici;
}

const char* const variableDossierSansLigne = "MORVELINE_DOSSIER_SANS_LIGNE";

// A new PXLC on BETA - GAMMA from the start window, its main window shown, then left through
// "Changer...": what the user finds on opening, as lines.
QStringList NouvellePXLCSurBetaGamma()
{
    support::BoitesMessagesVues();
    CreerDepuisLeDepart("BETA", "GAMMA", 5);
    QStringList vu{QString("creee : type %1 code %2 nouvelle %3 a proposer %4")
                       .arg(typeProtection)
                       .arg(codeErreur)
                       .arg(nouvelleLiaison)
                       .arg(reglagesAProposer)};
    frmDemarre* f = support::MontrerEtude();
    vu << QString("ouverte : ligne calculee %1 diagnostics %2 options reseau %3 valeurs reseau %4 trace %5")
              .arg(ligneCalculee)
              .arg(reglagesVerifies)
              .arg(optionsReseauValidees)
              .arg(valeursReseauValidees)
              .arg(reglageTrace);
    vu << QString("X1 desire %1 X4 desire %2")
              .arg(reglagesPXLC.reactancesZones[1].desireeBT)
              .arg(reglagesPXLC.reactancesZones[4].desireeBT);
    for (const QString& b : support::BoitesMessagesVues()) vu << "message : " + b;
    support::Changer(f);
    return vu;
}

// Every row the query gives, its columns joined, one row a line.
QString Rangees(const QString& sql)
{
    QSqlQuery q(verif::Base());
    QStringList rangees;
    if (!q.exec(sql)) return "requete refusee : " + sql;
    while (q.next()) {
        QStringList colonnes;
        for (int i = 0; i < q.record().count(); ++i) colonnes << q.value(i).toString();
        rangees << colonnes.join(' ');
    }
    return rangees.join('\n');
}

// The rows a study of the link can leave: associations, settings records and their values, line records.
QString RangeesDesEtudes()
{
    return Rangees("SELECT * FROM Morveline ORDER BY id") + "\n|\n" + Rangees("SELECT * FROM Reglage ORDER BY id") +
           "\n|\n" + Rangees("SELECT count(*) FROM TR") + "\n|\n" + Rangees("SELECT * FROM Ligne ORDER BY id");
}

// The start window on poste - depart as the user goes through it: the protections it offers and the
// numbers of each; then each one opened under its first number from the start window, its
// coefficients and what it said noted (a message on one line), its main window shown and left
// through "Changer...".
QStringList CeQueMontreLaLiaison(const QString& poste, const QString& depart)
{
    QStringList vu, protections;
    frmtitre* titre = Charger<frmtitre>();
    titre->show();
    Taper(titre->txtposte, poste);
    Taper(titre->txtDepart, depart);
    support::Focaliser(titre->txtProtection);
    for (int i = 0; i < titre->txtProtection->count(); ++i) protections << titre->txtProtection->itemText(i);
    vu << "offre : " + protections.join(", ");
    protections.removeAll("(Nouvelle Protection)");
    QStringList premiers;
    for (const QString& p : protections) {
        Choisir(titre->txtProtection, p);
        support::Focaliser(titre->txtnumero);
        QStringList numeros;
        for (int i = 0; i < titre->txtnumero->count(); ++i) numeros << titre->txtnumero->itemText(i);
        vu << "numeros " + p + " : " + numeros.join(", ");
        premiers << numeros.value(0);
    }
    Decharger<frmtitre>();
    for (qsizetype i = 0; i < protections.size(); ++i) {
        support::BoitesMessagesVues();
        titre = Charger<frmtitre>();
        titre->show();
        Taper(titre->txtposte, poste);
        Taper(titre->txtDepart, depart);
        Choisir(titre->txtProtection, protections[i]);
        if (!premiers[i].isEmpty()) Choisir(titre->txtnumero, premiers[i]);
        const bool sansQuestion = support::OuvrirSansQuestion(titre);
        vu << QString("ouverte %1 : %2, CRt %3 CRm %4")
                  .arg(protections[i], sansQuestion ? "sans question" : "question")
                  .arg(CRt, 0, 'g', 8)
                  .arg(CRm, 0, 'g', 8);
        for (QString b : support::BoitesMessagesVues()) vu << "message : " + b.replace('\n', " / ");
        if (!sansQuestion || codeErreur != 0) {
            Decharger<frmtitre>();
            continue;
        }
        frmDemarre* f = support::MontrerEtude();
        for (QString b : support::BoitesMessagesVues()) vu << "message : " + b.replace('\n', " / ");
        vu << QString("quittee %1 : %2").arg(protections[i], support::Changer(f) ? "question" : "sans question");
    }
    return vu;
}

// What CeQueMontreLaLiaison sees of BETA - ALPHA3 in a new process of this program on this base
// (EtudesSuccessives.LiaisonDansUnNouveauProcessus).
QStringList LiaisonDansUnNouveauProcessus()
{
    QProcess enfant;
    support::DemarrerTestEnfant(enfant, "EtudesSuccessives.LiaisonDansUnNouveauProcessus",
                                {{variableDossierLiaison, support::DossierTest()}});
    EXPECT_TRUE(enfant.waitForFinished(180000));
    QStringList vu;
    for (const QString& l : QString::fromUtf8(enfant.readAllStandardOutput()).split('\n'))
        if (l.startsWith("VU|")) vu << l.mid(3);
    return vu;
}

// BETA - ALPHA3 as the user leaves it: a PD3A saved with 1,875 confirmed in the load-transfer
// dialog, then a new PXLC whose dialog is confirmed at 1,5, saved (the line record then 1,5). The
// PD3A's settings record.
int32_t PD3APuisPXLC()
{
    frmDemarre* f = nullptr;
    const QStringList premiere = EtudierInterconnexion(3, f, [](frmReportCharge* r) { Taper(r->txtcrt, "1,875"); });
    support::Changer(f);
    EXPECT_TRUE(premiere.contains("enregistree : TypeReportCharge 0 CRt 1.875 CRm 1")) << premiere.join('\n').toStdString();
    const int32_t reglagePD3A = idReglage;

    CreerDepuisLeDepart("BETA", "ALPHA3", 5);
    EXPECT_EQ(codeErreur, 0);
    f = support::MontrerEtude();
    QStringList vu;
    ValeursPuisSuite(f, vu, {"30", "1,8", "12", "6", "36"}, [](frmReportCharge* r) { Taper(r->txtcrt, "1,5"); });
    EXPECT_TRUE(vu.contains("boite : frmPXLC")) << vu.join(" | ").toStdString();
    support::NumeroPuisOK("1");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    EXPECT_EQ(Enregistre(), "TypeReportCharge 0 CRt 1.5 CRm 1");
    support::Changer(f);
    return reglagePD3A;
}

// What a study says, opening, of its three-phase coefficient against its link's line record.
QString Differe(const QString& etude, const QString& ligne)
{
    return "La protection a été enregistrée avec d'autres valeurs que la ligne de la liaison :\n"
           "- coefficient de report triphasé : " + etude + " pour la protection, " + ligne + " pour la ligne\n"
           "Elle garde les siennes ; la ligne ne change que si elles sont confirmées dans leur fenêtre.";
}

// What CeQueMontreLaLiaison sees of the PD3A and the PXLC of BETA - ALPHA3, each opened with the
// coefficient its own list holds, and what each says opening (nothing when empty).
QString DeuxProtectionsVues(const QString& ditPD3A, const QString& ditPXLC)
{
    QStringList l{"offre : (Nouvelle Protection), PD3A, PXLC", "numeros PD3A : 1", "numeros PXLC : 1",
                  "ouverte PD3A : sans question, CRt 1.875 CRm 1"};
    if (!ditPD3A.isEmpty()) l << "message : " + QString(ditPD3A).replace('\n', " / ");
    l << "quittee PD3A : sans question" << "ouverte PXLC : sans question, CRt 1.5 CRm 1";
    if (!ditPXLC.isEmpty()) l << "message : " + QString(ditPXLC).replace('\n', " / ");
    l << "quittee PXLC : sans question";
    return l.join('\n');
}

// The open PD3A changed as the user does it ("Régler", its zone 1 typed, OK), then saved.
void ChangerEtEnregistrerPD3A(frmDemarre* f)
{
    support::AgirSurProchainModal([](QWidget* w) {
        auto* p = qobject_cast<frmPD3A*>(w);
        ASSERT_NE(p, nullptr) << w->metaObject()->className();
        Taper(p->txtX1_bt, "6");
        support::Touche(p->txtX1_bt, Qt::Key_Tab, Qt::NoModifier, QString());
        support::Cliquer(p->Command1);
    });
    support::Cliquer(f->cmdextra);
    support::OublierReponses();
    ASSERT_NE(donneesModifiees, 0);
    EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), "");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    EXPECT_EQ(donneesModifiees, 0);
}

// The relay end the line record of the study's association holds (0 A, 1 B).
int ExtremiteEnregistree()
{
    return verif::Nombre("SELECT l.pp FROM Morveline m JOIN Ligne l ON l.id = m.id_ligne WHERE m.id = ?", {idAssociation});
}

class EtudesSuccessives : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int t = 1; t <= 12; ++t)
            for (int cas = 0; cas <= 2; ++cas)
                reportsAutorises[cas][t] = (cas == 1 && (t == 1 || t == 2 || t == 6 || t == 7 || t == 11)) ? 0 : -1;
        nomsProtections[1] = "7 SA 511";
        nomsProtections[3] = "PD3A";
        nomsProtections[4] = "PDS";
        nomsProtections[7] = "PXLN";
        support::CouleursDistinctes();
    }

    // A PDS of Avoine - Chinon on a long line of 20 ohm, saved as number 1 with settings typed by
    // hand: its line record holds no guide reaches, as one saved before they were ever computed.
    static void EnregistrerPDSSansGuide()
    {
        support::EnregistrerProtection("Avoine", "Chinon", "PDS", 20, -1, [] {
            Xprim1 = Xprim2 = Xprim3 = 0;
            ReglerPDS();
        });
    }

    // PDS settings typed by hand.
    static void ReglerPDS()
    {
        auto& r = reglagesPDS;
        const double ht[] = {0, 18, 27, 36, 9};
        for (int n = 1; n <= 4; ++n) r.reactancesZonesBTHT[n] = {ht[n] / 2.25, ht[n]};
        r.angleCaracteristique = 75;
        r.koReglage = 0.7;
        r.deltaAntipompage = 12;
        r.resistanceDesireeBT = 10;
        modeReport = 0;
    }


    // "Retour" then "Régler": the form proposes from the line; its proposal noted, then its OK.
    static double ProposerParRegler(frmDemarre* f)
    {
        double x1 = -1;
        support::AgirSurProchainModal([&x1](QWidget* w) {
            auto* p = qobject_cast<frmPDS*>(w);
            ASSERT_NE(p, nullptr);
            x1 = reglagesPDS.reactancesZonesBTHT[1].ht;
            support::Focaliser(p->Command1);
            support::Cliquer(p->Command1);
        });
        support::Cliquer(f->chkreglertout);
        support::Cliquer(f->cmdextra);
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        return x1;
    }
};

} // namespace

// The same stored study, opened twice in one run: the second time, after a settings form was shown
// in the first, its line still gives the guide reaches (16, 24, 30 ohm) and the proposal built on them.
TEST_F(EtudesSuccessives, LeGuideDeLaLigneEstCalculeDansChaqueEtude)
{
    EnregistrerPDSSansGuide();
    support::BoitesMessagesVues();
    for (int etude : {1, 2}) {
        SCOPED_TRACE(etude);
        support::OuvrirDepuisLeDepart("Avoine", "Chinon", "PDS");
        ASSERT_EQ(codeErreur, 0);
        ASSERT_EQ(typeProtection, 4);
        frmDemarre* f = support::MontrerEtude();
        EXPECT_DOUBLE_EQ(Xprim1, 16);
        EXPECT_DOUBLE_EQ(Xprim2, 24);
        EXPECT_DOUBLE_EQ(Xprim3, 30);
        const double x1 = ProposerParRegler(f);
        EXPECT_EQ(codeErreur, 0);
        EXPECT_NEAR(x1, 16, 0.5);
        EXPECT_EQ(reglageTrace, -1);
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), "");
        support::Changer(f);
    }
}

// A proposal that failed (a new link whose line was never entered: its X1 HT is 0) leaves its error
// behind; the next link is still created from the start window and reaches its main window.
TEST_F(EtudesSuccessives, UnePropositionEchoueeNEmpechePasLaLiaisonSuivante)
{
    struct Lien {
        const char* poste;
        const char* depart;
    };
    for (const Lien& l : {Lien{"Avoine", "Chinon"}, Lien{"Avoine", "Tours"}}) {
        SCOPED_TRACE(l.depart);
        frmtitre* titre = Charger<frmtitre>();
        titre->show();
        Taper(titre->txtposte, l.poste);
        Taper(titre->txtDepart, l.depart);
        Choisir(titre->txtProtection, "(Nouvelle Protection)");
        support::AgirSurProchainModal([](QWidget* w) {
            auto* c = qobject_cast<frmChoixProtection*>(w);
            ASSERT_NE(c, nullptr);
            c->Option3D1[4]->click();
            c->Command1->click();
        });
        support::RepondreAuProchainModal("&Creer");
        support::Cliquer(titre->cmdOK);
        ASSERT_TRUE(support::ReponsesEpuisees());
        ASSERT_EQ(codeErreur, 0);
        ASSERT_EQ(choixValide, -1);
        ASSERT_EQ(typeProtection, 4);
        ASSERT_EQ(nouvelleLiaison, -1);

        frmDemarre* f = support::MontrerEtude();
        support::AgirSurProchainModal([](QWidget* w) {
            auto* p = qobject_cast<frmPDS*>(w);
            ASSERT_NE(p, nullptr);
            support::Cliquer(p->Command1);
        });
        support::Cliquer(f->chkreglertout);
        support::Cliquer(f->cmdextra);
        support::OublierReponses();
        EXPECT_EQ(reglageTrace, 0);
        EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur301"));
        EXPECT_GT(codeErreur, 0); // left for the next study to meet
        support::Changer(f);
    }
}

// The superposition's "retour" proposes from each poste's guide as in the first study of the run,
// also after a single study whose settings form was shown; neither opening says a stored setting
// is missing.
TEST_F(EtudesSuccessives, LaSuperpositionProposeCommeEnPremiereEtude)
{
    nomsProtections[7] = "PXLN";
    // Two PXLN of one long line, their first zone typed at 70 % instead of the guide's 80 %.
    for (const auto& [poste, depart] : {std::pair{"Avoine", "Chinon"}, std::pair{"Chinon", "Avoine"}}) {
        support::CreerLiaison("PXLN", 7, poste, depart);
        ASSERT_EQ(codeErreur, 0);
        support::SaisirLigne();
        ligneLongue = -1;
        frmDemarre* f = support::OuvrirEtude();
        ASSERT_DOUBLE_EQ(reglagesPXLN.xZones[1], 80);
        reglagesPXLN.xZones[1] = 70;
        support::NumeroPuisOK("1");
        ASSERT_TRUE(SauverDonnees());
        support::OublierReponses();
        f->hide();
        changerPoste = -1;
        Decharger<frmDemarre>();
        DechargerFormulairesReglages();
    }
    // Their empty extra settings (seuilCONFU to Iseuil_divers) stored as null, as earlier saves did.
    OuvrirBase();
    QSqlQuery(stockage::Connexion()).exec("UPDATE TR SET Valeur = NULL WHERE genre = 8 AND Valeur = ''");
    FermerBase();
    support::BoitesMessagesVues();

    // A single study first: Avoine's PXLN opened, its form shown by "Régler" and accepted.
    support::OuvrirDepuisLeDepart("Avoine", "Chinon", "PXLN");
    ASSERT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), "");
    support::AgirSurProchainModal([](QWidget* w) {
        auto* p = qobject_cast<frmPXLN*>(w);
        ASSERT_NE(p, nullptr);
        support::Cliquer(p->Command1);
    });
    support::Cliquer(f->cmdextra);
    ASSERT_TRUE(support::ReponsesEpuisees());
    support::Changer(f);

    // Then the two superposed, poste 1 set again with "retour1".
    frmsuperposer* s = support::SuperposerDepuisLeDepart("PXLN", "PXLN");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->posteCharge[1]);
    EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), "");
    double propose = 0;
    support::AgirSurProchainModal([&propose](QWidget* w) {
        auto* p = qobject_cast<frmPXLN*>(w);
        ASSERT_NE(p, nullptr);
        propose = reglagesPXLN.xZones[1];
        support::Cliquer(p->Command1);
    });
    support::Cliquer(s->cmdretour1);
    ASSERT_TRUE(support::ReponsesEpuisees());
    EXPECT_DOUBLE_EQ(propose, 80);
    s->posteModifie = {};
    donneesModifiees = 0;
    changerPoste = -1;
    Decharger<frmsuperposer>();
}

// Run by the tests below as a new process: the interconnection study alone, what it showed on
// standard output.
TEST_F(EtudesSuccessives, InterconnexionSeule)
{
    const int16_t type = int16_t(qEnvironmentVariableIntValue(variableEtudeSeule));
    if (type == 0) GTEST_SKIP() << "run by the tests that compare a study with the same one in a new program";
    frmDemarre* f = nullptr;
    MontrerVu(EtudierInterconnexion(type, f));
    donneesModifiees = 0;
}

namespace {
// The twelve models studied one after the other in one run, three to a case: the three new
// processes each case compares with then run at once, beside its own studies.
class TroisModeles : public EtudesSuccessives, public ::testing::WithParamInterface<int16_t> {
protected:
    // The case's models, the first one given.
    static QList<int16_t> Types() { return {GetParam(), int16_t(GetParam() + 1), int16_t(GetParam() + 2)}; }
};
std::string NomTroisModeles(const ::testing::TestParamInfo<int16_t>& info)
{
    return "types_" + std::to_string(info.param) + "_a_" + std::to_string(info.param + 2);
}
class ApresUnDepartClient : public TroisModeles {};
class UneNouvelleLiaison : public TroisModeles {};
} // namespace

// After a customer-feeder study ("sans report de charge", coefficient 1), a new interconnection
// study of each model opens, asks, proposes, saves and prints as the same study does in a new
// run of the program: "avec report triphasé", the load-transfer dialog, the study's own coefficient.
TEST_P(ApresUnDepartClient, UneInterconnexionCommeDansUnNouveauProgramme)
{
    InterconnexionsSeules seules(Types());
    for (int16_t type : Types()) {
        SCOPED_TRACE(type);
        EtudierDepartClient("CLIENT" + QString::number(type));
        const QStringList apres = EtudierCommeDansUnNouveauProcessus(type, seules);
        EXPECT_TRUE(apres.contains("ouverte : tri x mono " + QString(reportsAutorises[1][type] == 0 ? "-(grise)" : "-") + " max -"))
            << apres.join('\n').toStdString();
        EXPECT_TRUE(apres.filter("boite : frmReportCharge").size() == 1);
        EXPECT_TRUE(apres.filter("enregistree : TypeReportCharge 0").size() == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Modeles, ApresUnDepartClient, ::testing::Values(1, 4, 7, 10), NomTroisModeles);

// The first zone's reach in ohm HT of the model's working settings.
double PremiereZoneHT(int16_t type)
{
    switch (type) {
    case 1: return reglages7SA511.xZones[1] * rapportImpedance;
    case 4: return reglagesPDS.reactancesZonesBTHT[1].ht;
    case 5: return reglagesPXLC.reactancesZones[1].desireeHT;
    case 10: return reglagesREZ1.reactancesZonesBTHT[2];
    default: return 0;
    }
}

// Two protections on one link: the second, of whichever model, starts from the load-transfer
// coefficients the link's line record holds (1,875 confirmed for the first) and its save leaves them.
// Its settings record holds nothing yet: "Régler" in "Modifier" mode shows its form with the settings
// proposed from the link's line, and no error.
TEST_F(EtudesSuccessives, UneSecondeProtectionGardeLesCoefficientsDeLaLiaison)
{
    frmDemarre* f = nullptr;
    const QStringList premiere = EtudierInterconnexion(3, f, [](frmReportCharge* r) { Taper(r->txtcrt, "1,875"); });
    support::Changer(f);
    ASSERT_TRUE(premiere.contains("enregistree : TypeReportCharge 0 CRt 1.875 CRm 1")) << premiere.join('\n').toStdString();

    for (int16_t type : {int16_t(5), int16_t(1), int16_t(10), int16_t(4)}) {
        SCOPED_TRACE(type);
        support::BoitesMessagesVues();
        CreerDepuisLeDepart("BETA", "ALPHA3", type);
        ASSERT_EQ(codeErreur, 0);
        ASSERT_EQ(typeProtection, type);
        f = support::MontrerEtude();
        EXPECT_DOUBLE_EQ(CRt, 1.875);
        EXPECT_DOUBLE_EQ(CRm, 1);
        EXPECT_TRUE(f->chkpanneauprotection->isChecked());
        QString forme = "aucune";
        double zone1 = 0;
        support::AgirSurProchainModal([&](QWidget* w) {
            forme = w->metaObject()->className();
            zone1 = PremiereZoneHT(type);
            if (auto* p = qobject_cast<FeuilleReglages*>(w)) support::Cliquer(p->Command1);
        });
        support::Cliquer(f->cmdextra);
        support::OublierReponses();
        EXPECT_EQ(forme, QString(type == 1 ? "frmsa511" : type == 4 ? "frmPDS" : type == 5 ? "frmPXLC" : "frmREZ1"));
        EXPECT_NEAR(zone1, 9.6, 0.2); // 80 % of the line's 12 ohm
        EXPECT_EQ(codeErreur, 0);
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), "");
        support::NumeroPuisOK("1");
        support::Cliquer(f->cmdsave);
        support::OublierReponses();
        EXPECT_EQ(Enregistre(), "TypeReportCharge 0 CRt 1.875 CRm 1");
        support::Changer(f);
    }
}

// Run by the test below as a new process on its folder: the new PXLC of BETA - GAMMA opened.
TEST_F(EtudesSuccessives, NouvellePXLCSeule)
{
    const QString dossier = qEnvironmentVariable(variableDossierSansLigne);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by EtudesSuccessives.UneLiaisonSansLigneSaisieSOuvreCommeUneNouvelle";
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    MontrerVu(NouvellePXLCSurBetaGamma());
}

// A link whose line was never entered (its first protection, a PD3A, left through "Changer..."
// unsaved: the link and its line record stay as created) gives nothing to propose from: a second
// protection on it opens as on a new link, network dialogs first, nothing computed, checked or
// proposed, in this run as in a new one.
TEST_F(EtudesSuccessives, UneLiaisonSansLigneSaisieSOuvreCommeUneNouvelle)
{
    CreerDepuisLeDepart("BETA", "GAMMA", 3);
    ASSERT_EQ(codeErreur, 0);
    support::Changer(support::MontrerEtude());
    const QStringList ici = NouvellePXLCSurBetaGamma();
    EXPECT_EQ(ici.join('\n').toStdString(),
              "creee : type 5 code 0 nouvelle -1 a proposer 0\n"
              "ouverte : ligne calculee 0 diagnostics 0 options reseau 0 valeurs reseau 0 trace 0\n"
              "X1 desire 0 X4 desire 0");
    const QStringList seule = VuDansUnNouveauProcessus("NouvellePXLCSeule", variableDossierSansLigne, support::DossierTest());
    EXPECT_EQ(seule.join('\n').toStdString(), ici.join('\n').toStdString());
}

namespace {

// The stored value of a column of a line record.
QVariant ValeurLigne(const char* colonne, int32_t ligne)
{
    OuvrirBase();
    QSqlQuery q(stockage::Connexion());
    q.prepare(QString("SELECT %1 FROM Ligne WHERE id = ?").arg(colonne));
    q.addBindValue(ligne);
    const QVariant v = q.exec() && q.next() ? q.value(0) : QVariant();
    q.finish();
    FermerBase();
    return v;
}

} // namespace

// The line record of Avoine - Tours (6 + j 30 ohm) holding a reactance that cannot be read, opened
// after a study of Avoine - Chinon (j 24 ohm): nothing of Chinon's line stands for it. The opening
// names the value; the line counts as not computed (network dialogs first, no check, no proposal);
// the report takes a new record's value, not Chinon's, and a save leaves the value as stored.
TEST_F(EtudesSuccessives, UneValeurIllisibleDeLaLigneNeVientPasDeLEtudePrecedente)
{
    support::EnregistrerProtection("Avoine", "Chinon", "PDS", 24, 0, ReglerPDS);
    support::EnregistrerProtection("Avoine", "Tours", "PDS", 30, 0, ReglerPDS);
    const int32_t ligneTours = idLigne;
    const std::pair<const char*, QVariant> cas[] = {
        {"nulle", QVariant()}, {"texte", "trente"}, {"infinie", std::numeric_limits<double>::infinity()}};
    for (const auto& [nom, valeur] : cas) {
        SCOPED_TRACE(nom);
        OuvrirBase();
        QSqlQuery q(stockage::Connexion());
        q.prepare("UPDATE Ligne SET XL0 = ? WHERE id = ?");
        q.addBindValue(valeur);
        q.addBindValue(ligneTours);
        ASSERT_TRUE(q.exec());
        q.finish();
        FermerBase();

        support::OuvrirDepuisLeDepart("Avoine", "Chinon", "PDS");
        ASSERT_EQ(codeErreur, 0);
        frmDemarre* f = support::MontrerEtude();
        ASSERT_DOUBLE_EQ(XL[1], 24);
        support::Changer(f);
        support::BoitesMessagesVues();

        support::OuvrirDepuisLeDepart("Avoine", "Tours", "PDS");
        ASSERT_EQ(codeErreur, 0);
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(),
                  "Valeurs de la ligne illisibles : Réactance directe (tronçon 1) ; valeurs par défaut proposées, à confirmer par les "
                  "Options Réseau et les Valeurs Réseau.");
        f = support::MontrerEtude();
        EXPECT_EQ(XL[1], 0);
        EXPECT_DOUBLE_EQ(RL[1], 6);
        EXPECT_EQ(ligneCalculee, 0);
        EXPECT_EQ(reglagesVerifies, 0);
        EXPECT_EQ(optionsReseauValidees, 0);
        EXPECT_EQ(valeursReseauValidees, 0);
        EXPECT_EQ(reglageTrace, 0);
        partiesImpression = {0, -1, 0};
        nombreCopies = 1;
        ImprimerEtude();
        const QStringList& fichiers = Printer().FichiersEcrits();
        ASSERT_FALSE(fichiers.isEmpty());
        const QStringList zd = pdf::Texte(fichiers.last()).split('\n').filter("Zd");
        ASSERT_FALSE(zd.isEmpty());
        EXPECT_FALSE(zd.first().contains("24")) << zd.first().toStdString();
        ASSERT_TRUE(SauverDonnees());
        support::OublierReponses();
        EXPECT_EQ(ValeurLigne("XL0", ligneTours).toString(), valeur.toString());
        EXPECT_EQ(ValeurLigne("RL0", ligneTours).toDouble(), 6);
        support::Changer(f);
    }
}

// An unreadable line record is named in the opening's message as the dialogs name its values: by
// the box and its tab or section, a value that no dialog shows by what it holds; many of them by
// the first few and their number.
TEST_F(EtudesSuccessives, UneLigneIllisibleEstNommeeCommeDansLesDialogues)
{
    support::EnregistrerProtection("Avoine", "Chinon", "PDS", 24, 0, ReglerPDS);
    const int32_t ligne = idLigne;
    QStringList toutes;
    {
        QSqlQuery q(verif::Base());
        ASSERT_TRUE(q.exec("SELECT name FROM pragma_table_info('Ligne') WHERE name <> 'id'"));
        while (q.next()) toutes << q.value(0).toString() + " = NULL";
    }
    const std::pair<QString, QString> cas[] = {
        // A three-ended current on a link without a tap is shown by no window: not named.
        {"Itmono = NULL, Ro1 = NULL, ICCABT = NULL, XS = 'x'",
         "Admettant un cycle de réenclenchement monophasé (Intensités Transit), Résistance homopolaire (tronçon 2), "
         "réactance de source"},
        {toutes.join(", "), "Type de ligne, ligne courte ou longue (Type de ligne), cables de garde (Type de ligne), "
                            "type de liaison (Type de ligne) et 72 autres"},
    };
    for (const auto& [colonnes, noms] : cas) {
        ASSERT_TRUE(verif::Executer("UPDATE Ligne SET " + colonnes + " WHERE id = ?", {ligne}));
        support::BoitesMessagesVues();
        support::OuvrirDepuisLeDepart("Avoine", "Chinon", "PDS");
        ASSERT_EQ(codeErreur, 0);
        EXPECT_EQ(support::BoitesMessagesVues(),
                  QStringList{"Valeurs de la ligne illisibles : " + noms +
                              QString::fromUtf8(" ; valeurs par défaut proposées, à confirmer par les Options Réseau "
                                                "et les Valeurs Réseau.")});
        support::Changer(support::MontrerEtude());
    }
    EXPECT_EQ(toutes.size(), 96);
}

// Run by the tests below as a new process on their base: the link BETA - ALPHA3 from the start window.
TEST_F(EtudesSuccessives, LiaisonDansUnNouveauProcessus)
{
    const QString dossier = qEnvironmentVariable(variableDossierLiaison);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by the tests of a link studied twice";
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    for (const QString& l : CeQueMontreLaLiaison("BETA", "ALPHA3")) std::printf("VU|%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

// A second protection created on a saved link and left through "Changer..." as it opened (nothing
// changed, so nothing asked) leaves nothing of it: the start window offers the first protection
// alone, which opens without a question; the link's rows and line record are as before, in this
// run and in a new one.
TEST_F(EtudesSuccessives, UneProtectionQuitteeSansEnregistrementNeLaisseRien)
{
    frmDemarre* f = nullptr;
    EtudierInterconnexion(3, f);
    support::Changer(f);
    const QString avant = RangeesDesEtudes();

    CreerDepuisLeDepart("BETA", "ALPHA3", 5);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 5);
    f = support::MontrerEtude();
    EXPECT_FALSE(support::Changer(f));
    EXPECT_EQ(RangeesDesEtudes().toStdString(), avant.toStdString());

    const QStringList vu = CeQueMontreLaLiaison("BETA", "ALPHA3");
    EXPECT_EQ(vu.mid(0, 3).join('\n').toStdString(),
              "offre : (Nouvelle Protection), PD3A\nnumeros PD3A : 1\nouverte PD3A : sans question, CRt 1.875 CRm 1")
        << vu.join('\n').toStdString();
    EXPECT_EQ(RangeesDesEtudes().toStdString(), avant.toStdString());
    EXPECT_EQ(LiaisonDansUnNouveauProcessus().join('\n').toStdString(), vu.join('\n').toStdString());
}

// Two protections of one link, each saved with its own load-transfer coefficient: a save writes
// into the link's line record only what the user confirmed in its dialogs. The PD3A saved with
// 1,875, then a PXLC confirmed at 1,5 (the line then 1,5); the PD3A reopened says that its 1,875
// differs from the line's 1,5 and keeps it; changed and saved, it leaves the line at 1,5 and its
// own list at 1,875; the PXLC reopens with 1,5 and says nothing; so again in a new run.
TEST_F(EtudesSuccessives, UneSauvegardeNEcritPasSesCopiesSurLaLigneDeLaLiaison)
{
    const int32_t reglagePD3A = PD3APuisPXLC();
    if (HasFatalFailure()) return;
    const QString differe = Differe("1,875", "1,5");
    support::BoitesMessagesVues();
    support::OuvrirDepuisLeDepart("BETA", "ALPHA3", "PD3A");
    ASSERT_EQ(codeErreur, 0);
    EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), differe.toStdString());
    EXPECT_DOUBLE_EQ(CRt, 1.875);
    frmDemarre* f = support::MontrerEtude();
    ChangerEtEnregistrerPD3A(f);
    EXPECT_EQ(Enregistre(), "TypeReportCharge 0 CRt 1.5 CRm 1");
    EXPECT_TRUE(support::LignesTR(reglagePD3A).contains("19=1.875")) << support::LignesTR(reglagePD3A).join(' ').toStdString();
    support::Changer(f);

    const QString attendu = DeuxProtectionsVues(differe, {});
    EXPECT_EQ(CeQueMontreLaLiaison("BETA", "ALPHA3").join('\n').toStdString(), attendu.toStdString());
    EXPECT_EQ(LiaisonDansUnNouveauProcessus().join('\n').toStdString(), attendu.toStdString());
}

// The same two protections: the PD3A reopened and its load-transfer dialog confirmed (at the
// 1,875 it computes) puts its coefficient into the link's line record; now the PXLC is the one
// whose 1,5 differs, and says so. So again in a new run.
TEST_F(EtudesSuccessives, UnCoefficientConfirmeDansSaFenetreVaDansLaLigne)
{
    PD3APuisPXLC();
    if (HasFatalFailure()) return;
    support::BoitesMessagesVues();
    support::OuvrirDepuisLeDepart("BETA", "ALPHA3", "PD3A");
    ASSERT_EQ(codeErreur, 0);
    EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), Differe("1,875", "1,5").toStdString());
    frmDemarre* f = support::MontrerEtude();
    QStringList vu;
    ValeursPuisSuite(f, vu, {"30", "1,8", "12", "6", "36"});
    ASSERT_TRUE(vu.contains("boite : frmReportCharge CRt 1,875")) << vu.join(" | ").toStdString();
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_EQ(Enregistre(), "TypeReportCharge 0 CRt 1.875 CRm 1");
    support::Changer(f);

    const QString attendu = DeuxProtectionsVues({}, Differe("1,5", "1,875"));
    EXPECT_EQ(CeQueMontreLaLiaison("BETA", "ALPHA3").join('\n').toStdString(), attendu.toStdString());
    EXPECT_EQ(LiaisonDansUnNouveauProcessus().join('\n').toStdString(), attendu.toStdString());
}

// The relay's end is one of the copies too. A PD3A saved at end A, then a PXLC put at end B in its
// relay end dialog and saved (the line then at B): the PD3A reopened says it sits at A against the
// line's B and keeps A; changed and saved, it leaves the line at B; its relay end dialog confirmed
// at A, saved, puts A into the line, and then the PXLC says it sits at B. So again in a new run.
TEST_F(EtudesSuccessives, LExtremiteDeLaLigneNeChangeQueParSaFenetre)
{
    frmDemarre* f = nullptr;
    EtudierInterconnexion(3, f);
    support::Changer(f);
    CreerDepuisLeDepart("BETA", "ALPHA3", 5);
    ASSERT_EQ(codeErreur, 0);
    f = support::MontrerEtude();
    QStringList vu;
    ExtremitePuisSuite(f, vu, 1);
    ASSERT_EQ(positionProtection, 1) << vu.join(" | ").toStdString();
    support::NumeroPuisOK("1");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    EXPECT_EQ(ExtremiteEnregistree(), 1);
    support::Changer(f);

    auto dit = [](const char* etude, const char* ligne) {
        return QString("La protection a été enregistrée avec d'autres valeurs que la ligne de la liaison :\n"
                       "- extrémité de la protection : %1 pour la protection, %2 pour la ligne\n"
                       "Elle garde les siennes ; la ligne ne change que si elles sont confirmées dans leur fenêtre.")
            .arg(etude, ligne);
    };
    support::BoitesMessagesVues();
    support::OuvrirDepuisLeDepart("BETA", "ALPHA3", "PD3A");
    ASSERT_EQ(codeErreur, 0);
    EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), dit("A", "B").toStdString());
    EXPECT_EQ(positionProtection, 0);
    f = support::MontrerEtude();
    ChangerEtEnregistrerPD3A(f);
    EXPECT_EQ(ExtremiteEnregistree(), 1);
    vu.clear();
    ExtremitePuisSuite(f, vu, 0);
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    EXPECT_EQ(ExtremiteEnregistree(), 0) << vu.join(" | ").toStdString();
    support::Changer(f);

    const QRegularExpression ouvertures("^(ouverte|message)");
    const QStringList vues = CeQueMontreLaLiaison("BETA", "ALPHA3").filter(ouvertures);
    EXPECT_EQ(vues.join('\n').toStdString(), ("ouverte PD3A : sans question, CRt 1.875 CRm 1\n"
                                              "ouverte PXLC : sans question, CRt 1.875 CRm 1\n"
                                              "message : " + dit("B", "A").replace('\n', " / ")).toStdString());
    EXPECT_EQ(LiaisonDansUnNouveauProcessus().filter(ouvertures).join('\n').toStdString(), vues.join('\n').toStdString());
}

// A new protection on a saved link, its main window closed as it opened: "&Annuler" at the quit
// question keeps the window and the study's records; "&Quitter" leaves nothing of it but the link's
// first protection.
TEST_F(EtudesSuccessives, UneProtectionJamaisEnregistreeResteTantQueSaFenetreResteOuverte)
{
    support::EnregistrerProtection("BETA", "ALPHA3", "PD3A", 12, 0, [] {});
    const QString avant = RangeesDesEtudes();

    // The run's first study window: its close box asks whether to quit.
    CreerDepuisLeDepart("BETA", "ALPHA3", 5);
    ASSERT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    const QString ouverte = RangeesDesEtudes();
    EXPECT_NE(ouverte.toStdString(), avant.toStdString());
    // The close box, the quit question answered: whether the window is still there.
    auto fermer = [f](const QString& reponse) {
        support::RepondreAuProchainModal(reponse);
        f->close();
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        return EstChargee<frmDemarre>();
    };
    ASSERT_TRUE(fermer("&Annuler"));
    EXPECT_EQ(RangeesDesEtudes().toStdString(), ouverte.toStdString());
    EXPECT_FALSE(fermer("&Quitter"));
    EXPECT_EQ(RangeesDesEtudes().toStdString(), avant.toStdString());
}

namespace {

const char* const variableNouvelleLiaisonReglee = "MORVELINE_NOUVELLE_LIAISON_REGLEE";

// A new link of that model on BETA - OMEGA, "Régler" pressed before any network dialog: what the
// settings form shows of its proposal, what is said, and what the main window then holds.
QStringList ReglerUneNouvelleLiaison(int16_t type)
{
    support::BoitesMessagesVues();
    CreerDepuisLeDepart("BETA", "OMEGA", type);
    frmDemarre* f = support::MontrerEtude();
    QStringList vu{QString("creee : code %1 nouvelle %2").arg(codeErreur).arg(nouvelleLiaison)};
    support::AgirSurProchainModal([&](QWidget* w) {
        vu << QString("forme %1 zone 1 HT %2 ligne %3 %4 ko %5")
                  .arg(w->metaObject()->className())
                  .arg(PremiereZoneHT(type), 0, 'g', 6)
                  .arg(xLigne, 0, 'g', 6)
                  .arg(longueurLigne, 0, 'g', 6)
                  .arg(koLigne, 0, 'g', 6);
        for (const QString& b : support::BoitesMessagesVues()) vu << "dit en ouvrant : " + b;
        if (auto* p = qobject_cast<FeuilleReglages*>(w)) support::Cliquer(p->Command1);
    });
    support::Cliquer(f->chkreglertout);
    support::Cliquer(f->cmdextra);
    support::OublierReponses();
    vu << QString("apres : code %1 trace %2 zone 1 HT %3").arg(codeErreur).arg(reglageTrace).arg(PremiereZoneHT(type), 0, 'g', 6);
    for (const QString& b : support::BoitesMessagesVues()) vu << "message : " + b;
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    const qsizetype avant = Printer().FichiersEcrits().size();
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    if (fichiers.size() == avant) vu << "rien d'imprime";
    static const QRegularExpression date(QStringLiteral("\\d\\d/\\d\\d/\\d{2,4} - \\d\\d:\\d\\d"));
    if (fichiers.size() > avant)
        for (QString l : pdf::Texte(fichiers.last()).split('\n')) {
            l = l.simplified().replace(date, "<date>");
            if (!l.isEmpty()) vu << "imprime : " + l;
        }
    donneesModifiees = 0;
    support::Changer(f);
    return vu;
}

} // namespace

// Run by the tests below as a new process: the new link's "Régler" as the first study of the run.
TEST_F(EtudesSuccessives, NouvelleLiaisonRegleeSeule)
{
    const int16_t type = int16_t(qEnvironmentVariableIntValue(variableNouvelleLiaisonReglee));
    if (type == 0) GTEST_SKIP() << "run by Modeles/UneNouvelleLiaison.NeProposeJamaisDeLaLigneDUneAutre";
    MontrerVu(ReglerUneNouvelleLiaison(type));
}

// A new link's line is not entered yet: "Régler" proposes from nothing of the link studied before
// (its 30 km, 12 ohm line), exactly as in a new run of the program. The form is loaded and shown
// by that one click: what it says before the user can act, it says once.
TEST_P(UneNouvelleLiaison, NeProposeJamaisDeLaLigneDUneAutre)
{
    VusDansDeNouveauxProcessus seules("NouvelleLiaisonRegleeSeule", variableNouvelleLiaisonReglee, EnTextes(Types()));
    for (int16_t type : Types()) {
        SCOPED_TRACE(type);
        frmDemarre* f = nullptr;
        EtudierInterconnexion(type, f);
        support::Changer(f);
        const QStringList apres = ReglerUneNouvelleLiaison(type);
        const QStringList seule = seules.Vu(QString::number(type));
        ASSERT_GE(seule.size(), 2) << seule.join('\n').toStdString();
        EXPECT_EQ(apres.join('\n').toStdString(), seule.join('\n').toStdString());
        // A form that opens shows the user what it said; one its failure unloads said it all opening.
        const bool montree = !apres.filter(QRegularExpression("^forme ")).isEmpty();
        QStringList dits = apres.filter(QRegularExpression(montree ? "^dit en ouvrant : " : "^message : "));
        EXPECT_EQ(dits.removeDuplicates(), 0) << apres.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Modeles, UneNouvelleLiaison, ::testing::Values(1, 4, 7, 10), NomTroisModeles);

// After a superposition of a PXLC and a REZ1 (each poste set again by its "retour"), left through
// "Changer de poste", a new interconnection study of each of those models, and of a third, opens,
// proposes, saves and prints as the same study does in a new run of the program.
TEST_F(EtudesSuccessives, ApresUneSuperpositionUneEtudeCommeDansUnNouveauProgramme)
{
    const QList<int16_t> types{5, 10, 4};
    InterconnexionsSeules seules(types);
    support::EnregistrerProtection("Avoine", "Chinon", "PXLC", 20, -1, [] {});
    support::EnregistrerProtection("Chinon", "Avoine", "REZ1", 16, -1, [] {});
    frmsuperposer* s = support::SuperposerDepuisLeDepart("PXLC", "REZ1");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->posteCharge[1] && s->posteCharge[2]);
    QStringList formes;
    for (QPushButton* retour : {s->cmdretour1, s->cmdretour2}) {
        support::AgirSurProchainModal([&formes](QWidget* w) {
            formes << w->metaObject()->className();
            if (auto* p = qobject_cast<FeuilleReglages*>(w)) support::Cliquer(p->Command1);
        });
        support::Cliquer(retour);
        support::OublierReponses();
    }
    EXPECT_EQ(formes, QStringList({"frmPXLC", "frmREZ1"}));
    support::RepondreAuxProchainsModaux({"&Non", "&Non"});
    s->mnuchangerposte->trigger();
    QApplication::processEvents();
    support::OublierReponses();
    ASSERT_FALSE(EstChargee<frmsuperposer>());
    modeSuperposition = 0;
    support::BoitesMessagesVues();
    for (int16_t type : types) {
        SCOPED_TRACE(type);
        EtudierCommeDansUnNouveauProcessus(type, seules);
    }
}

namespace {

// A three-ended 225 kV interconnection BETA - DELTA - GAMMA with a PXLC, from the start window
// through its network dialogs (sections of 20, 10 and 15 km) and every box that follows, to its
// proposal accepted; what it showed.
QStringList EtudierTroisExtremites()
{
    QStringList vu;
    CreerDepuisLeDepart("BETA", "DELTA", 5, "GAMMA");
    vu << QString("creee : code %1 trois bouts %2").arg(codeErreur).arg(ligneTroisBouts);
    frmDemarre* f = support::MontrerEtude();
    MenuPuisSuite(
        f->mnuOptionsReseau,
        [](QWidget* w) { OptionsInterconnexion225(w, false, "800"); },
        vu);
    MenuPuisSuite(
        f->mnuValeursReseau,
        [](QWidget* w) {
            auto* v = qobject_cast<frmreseauvaleurs*>(w);
            ASSERT_NE(v, nullptr);
            // AP < BP < CP, the only order a three-ended line is computed in.
            const char* longueurs[] = {nullptr, "10", "15", "20"};
            for (int i = 1; i <= 3; ++i) {
                support::Cliquer(v->onglets[i].titre);
                Taper(v->txtlongueur[i], longueurs[i]);
                Taper(v->txtrl[i], QString::number(i) + ",2");
                Taper(v->txtxl[i], QString::number(4 * i + 4));
                Taper(v->txtro[i], QString::number(3 * i) + ",6");
                Taper(v->txtxo[i], QString::number(12 * i + 12));
            }
            support::Cliquer(v->Command1);
        },
        vu);
    vu << QString("calculee : type ligne %1 sections %2 %3 %4 trace %5 code %6")
              .arg(typeLigne)
              .arg(XL[1])
              .arg(XL[2])
              .arg(XL[3])
              .arg(reglageTrace)
              .arg(codeErreur);
    for (const QString& b : support::BoitesMessagesVues()) vu << "message : " + b;
    donneesModifiees = 0;
    support::Changer(f);
    return vu;
}

} // namespace

// After a three-ended study, a new two-ended interconnection study of each model opens, proposes,
// saves and prints as in a new run of the program.
TEST_F(EtudesSuccessives, ApresUneLigneATroisExtremitesUneLigneADeuxCommeDansUnNouveauProgramme)
{
    const QList<int16_t> types{5, 6, 2};
    InterconnexionsSeules seules(types);
    const QStringList trois = EtudierTroisExtremites();
    EXPECT_TRUE(trois.contains("boite : frmPXLC")) << trois.join('\n').toStdString();
    EXPECT_EQ(trois.filter("calculee : ").join("").toStdString(), "calculee : type ligne 3 sections 8 12 16 trace -1 code 0");
    for (int16_t type : types) {
        SCOPED_TRACE(type);
        EtudierCommeDansUnNouveauProcessus(type, seules);
    }
}

namespace {

const char* const variableEtudePropre = "MORVELINE_ETUDE_PROPRE";

// The study's printed report, each line noted (its date left out).
void NoterImpression(QStringList& vu)
{
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    const qsizetype avant = Printer().FichiersEcrits().size();
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    if (fichiers.size() == avant) {
        vu << "rien d'imprime";
        return;
    }
    static const QRegularExpression date(QStringLiteral("\\d\\d/\\d\\d/\\d{2,4} - \\d\\d:\\d\\d"));
    for (QString l : pdf::Texte(fichiers.last()).split('\n')) {
        l = l.simplified().replace(date, "<date>");
        if (!l.isEmpty()) vu << "imprime : " + l;
    }
    // The file's name carries the second it was printed in.
    for (const QString& b : support::BoitesMessagesVues())
        vu << "message : " + (b.startsWith(QString::fromUtf8("Le document a été enregistré")) ? QString("document") : b);
}

// What the network options dialog shows: its caption, the line and link kinds, the CT and the
// voltage chosen, the transformer reactances, the load currents, the tap's currents.
QString MontreOptions(frmReseauOptions* o)
{
    auto coche = [](const std::map<int, QRadioButton*>& options) {
        for (const auto& [valeur, option] : options)
            if (option->isChecked()) return QString::number(valeur);
        return QString("aucun");
    };
    QStringList type;
    for (int i = 0; i < 3; ++i) type << (o->chktypeligne[i]->isChecked() ? "x" : "-");
    return QString("options %1 : ligne %2 trois bouts %3 interconnexion %4 TC %5 %6/%7 %8 TT %9 %10 ")
               .arg(o->windowTitle(), type.join(""), o->frmautre[1]->isVisibleTo(o) ? "oui" : "non",
                    o->chkinterconnexion->isChecked() ? "oui" : "non", coche(o->Option3D1), o->txtcustomip->text(),
                    coche(o->Option3d2), o->txtcustomis->text(), coche(o->Option3d4), o->txtcustomup->text()) +
           QString("XAM %1 XAV %2 Itri %3 Imono %4 Imax %5 IA %6")
               .arg(o->txtxam->text(), o->txtxav->text(), o->txtittri->text(), o->txtitmono->text(),
                    o->txtitmax->text(), o->txtita->text());
}

// "Options Réseau..." of the main window as it opens, noted, then left by `bouton` untouched.
void OptionsNoteesPuis(frmDemarre* f, QStringList& vu, bool confirmer)
{
    support::AgirSurProchainModal([&vu, confirmer](QWidget* w) {
        auto* o = qobject_cast<frmReseauOptions*>(w);
        ASSERT_NE(o, nullptr) << w->metaObject()->className();
        vu << MontreOptions(o);
        support::Cliquer(confirmer ? o->Command1 : o->Command2);
    });
    f->mnuOptionsReseau->trigger();
    support::OublierReponses();
}

// The ratios the study computes with, and the line its relay sees.
QString Rapports()
{
    return QString("rapports TT %1 TC %2 impedance %3 ligne %4 + j%5 type %6 trois bouts %7")
        .arg(rapportTT, 0, 'g', 8)
        .arg(rapportTC, 0, 'g', 8)
        .arg(rapportImpedance, 0, 'g', 8)
        .arg(rLigne, 0, 'g', 8)
        .arg(xLigne, 0, 'g', 8)
        .arg(typeLigne)
        .arg(ligneTroisBouts);
}

// The study's stored line record (every column but its id) and settings list.
void NoterEnregistrement(QStringList& vu)
{
    QSqlQuery q(verif::Base());
    q.prepare("SELECT * FROM Ligne WHERE id = ?");
    q.addBindValue(idLigne);
    QStringList colonnes;
    if (q.exec() && q.next())
        for (int i = 0; i < q.record().count(); ++i)
            if (q.record().fieldName(i) != "id") colonnes << q.record().fieldName(i) + "=" + q.value(i).toString();
    vu << "ligne enregistree : " + colonnes.join(' ');
    vu << "reglages enregistres : " + support::LignesTR(idReglage).join(' ');
}

// "Sauvegarde" of the main window (a number asked for a new protection), then what it stored.
void Sauver(frmDemarre* f, QStringList& vu)
{
    if (idNumero == 0) support::NumeroPuisOK("1");
    else support::RepondreAuProchainModal("OK");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    NoterEnregistrement(vu);
}

// Three stored studies, each saved from its own network values: GAMMA - DELTA, a REL 100 on a
// 90 kV line of 12 km (1,44 + j4,8 ohm), CT 1500/1; Avoine - Chinon, a PXLC at 225 kV, CT 1000/1;
// Chinon - Avoine, a REZ1 at 400 kV, CT 2000/1, other transformer reactances and load currents.
void EnregistrerTroisEtudes()
{
    // GAMMA - DELTA as the user enters it: its network dialogs, its proposal, its save.
    CreerDepuisLeDepart("GAMMA", "DELTA", 9);
    frmDemarre* f = support::MontrerEtude();
    support::AgirSurProchainModal([](QWidget* w) {
        auto* o = qobject_cast<frmReseauOptions*>(w);
        ASSERT_NE(o, nullptr);
        CliquerOption(o->chkinterconnexion);
        support::Cliquer(o->onglets[1].titre);
        CliquerOption(o->Option3d4[90]);
        CliquerOption(o->Option3D1[15]);
        CliquerOption(o->Option3d2[1]);
        support::Cliquer(o->onglets[3].titre);
        for (QWidget* z : {o->txtittri, o->txtitmono, o->txtitmax})
            if (z->isVisible()) Taper(z, "800");
        support::Cliquer(o->Command1);
    });
    f->mnuOptionsReseau->trigger();
    support::OublierReponses();
    QStringList vu;
    ValeursPuisSuite(f, vu, {"12", "1,44", "4,8", "4,8", "14,4"});
    EXPECT_TRUE(vu.contains("boite : frmREL100")) << vu.join('\n').toStdString();
    support::NumeroPuisOK("1");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    support::Changer(f);
    support::EnregistrerProtection("Avoine", "Chinon", "PXLC", 20, -1, [] {});
    support::EnregistrerProtection("Chinon", "Avoine", "REZ1", 18, -1, [] {
        tensionPrimaire = 400;
        courantPrimaireTC = 2000;
        XAM = 55;
        XAV = 65;
        Longueur[1] = 45;
        Ittri = 1500;
        Itmono = 1400;
        Itmax = 1800;
    });
    support::BoitesMessagesVues();
}

// What one study shows, from its opening in the start window to its save.
QStringList EtudePropre(const QString& etude)
{
    QStringList vu;
    frmDemarre* f = nullptr;
    if (etude == "rouverte") {
        support::OuvrirDepuisLeDepart("GAMMA", "DELTA", "REL 100");
        vu << "ouverte : code " + QString::number(codeErreur) + " " + Rapports();
        f = support::MontrerEtude();
        vu << "montree : " + Rapports();
        NoterImpression(vu);
        Regler(f, vu, true);
        NoterImpression(vu);
        Sauver(f, vu);
    } else if (etude == "nouvelle" || etude == "nouvelle annulee") {
        CreerDepuisLeDepart("AZ", "BZ", 9);
        f = support::MontrerEtude();
        if (etude == "nouvelle annulee") OptionsNoteesPuis(f, vu, false);
        OptionsNoteesPuis(f, vu, true);
        vu << "options confirmees : " + Rapports();
        MenuPuisSuite(
            f->mnuValeursReseau,
            [&vu](QWidget* w) {
                auto* v = qobject_cast<frmreseauvaleurs*>(w);
                ASSERT_NE(v, nullptr) << w->metaObject()->className();
                vu << "valeurs : " + v->txtlongueur[1]->text() + " km " + v->txtrl[1]->text() + " + j" +
                          v->txtxl[1]->text();
                support::Cliquer(v->Command1);
            },
            vu);
        vu << "calculee : " + Rapports();
        NoterImpression(vu);
        Sauver(f, vu);
    } else if (etude == "trois bouts") {
        CreerDepuisLeDepart("AZ", "BZ", 5, "CZ");
        f = support::MontrerEtude();
        OptionsNoteesPuis(f, vu, true);
        vu << "options confirmees : " + Rapports();
    } else if (etude == "seconde") {
        // A second protection of poste 1's link, its line known: "Régler" proposes.
        CreerDepuisLeDepart("Avoine", "Chinon", 5);
        vu << "ouverte : code " + QString::number(codeErreur) + " " + Rapports();
        f = support::MontrerEtude();
        Regler(f, vu, false);
        vu << "reglee : " + Rapports();
        NoterImpression(vu);
        Sauver(f, vu);
    }
    for (const QString& b : support::BoitesMessagesVues()) vu << "message : " + b;
    if (f) {
        donneesModifiees = 0;
        support::Changer(f);
    }
    return vu;
}

// A superposition of the PXLC and the REZ1 (poste 2 at 400 kV, CT 2000/1), left at once through
// "Changer de poste".
void SuperposerPuisChanger()
{
    frmsuperposer* s = support::SuperposerDepuisLeDepart("PXLC", "REZ1");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->posteCharge[1] && s->posteCharge[2]);
    support::RepondreAuxProchainsModaux({"&Non", "&Non"});
    s->mnuchangerposte->trigger();
    QApplication::processEvents();
    support::OublierReponses();
    ASSERT_FALSE(EstChargee<frmsuperposer>());
    support::BoitesMessagesVues();
}

// A new REL 100 link opened from the start window and left at once, its network dialogs never opened.
void NouvelleLiaisonQuittee()
{
    CreerDepuisLeDepart("OMEGA", "SIGMA", 9);
    frmDemarre* f = support::MontrerEtude();
    support::Changer(f);
    support::BoitesMessagesVues();
}

struct CasEtudePropre {
    const char* avant;
    const char* etude;
};

class EtudesPropres : public EtudesSuccessives, public ::testing::WithParamInterface<CasEtudePropre> {};

} // namespace

// Run by the tests below as a new process: the three studies stored, then that study.
TEST_F(EtudesSuccessives, EtudePropreSeule)
{
    const QString etude = qEnvironmentVariable(variableEtudePropre);
    if (etude.isEmpty()) GTEST_SKIP() << "run by EtudesPropres";
    EnregistrerTroisEtudes();
    MontrerVu(EtudePropre(etude));
}

// Each study computes, shows, prints and stores with its own link's VT, CT and impedance ratios
// and its own line, whatever study or superposition came before: as the same study in a new run.
TEST_P(EtudesPropres, CommeDansUnNouveauProgramme)
{
    const CasEtudePropre cas = GetParam();
    EnregistrerTroisEtudes();
    if (QString(cas.avant) == "superposition") SuperposerPuisChanger();
    else NouvelleLiaisonQuittee();
    const QStringList ici = EtudePropre(cas.etude);
    const QStringList seule = VuDansUnNouveauProcessus("EtudePropreSeule", variableEtudePropre, cas.etude);
    ASSERT_GE(seule.size(), 2) << seule.join('\n').toStdString();
    EXPECT_EQ(ici.join('\n').toStdString(), seule.join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Etudes, EtudesPropres,
                         ::testing::Values(CasEtudePropre{"superposition", "rouverte"},
                                           CasEtudePropre{"nouvelle liaison quittee", "rouverte"},
                                           CasEtudePropre{"superposition", "nouvelle"},
                                           CasEtudePropre{"superposition", "nouvelle annulee"},
                                           CasEtudePropre{"superposition", "trois bouts"},
                                           CasEtudePropre{"superposition", "seconde"}),
                         [](const ::testing::TestParamInfo<CasEtudePropre>& info) {
                             QString nom = QString(info.param.avant) + "_" + info.param.etude;
                             return nom.replace(' ', '_').toStdString();
                         });

// A new link's line typed in "Valeurs Réseau...", then "Options Réseau..." opened and cancelled:
// the line stays as typed, in the dialog, in the computation and in the stored record.
TEST_F(EtudesSuccessives, LAnnulationDesOptionsGardeLaLigneSaisie)
{
    CreerDepuisLeDepart("AZ", "BZ", 9);
    frmDemarre* f = support::MontrerEtude();
    QStringList vu;
    ValeursPuisSuite(f, vu, {"30", "1,8", "12", "6", "36"});
    OptionsNoteesPuis(f, vu, false);
    EXPECT_EQ(QString("%1 km %2 + j%3").arg(Longueur[1]).arg(RL[1]).arg(XL[1]).toStdString(), "30 km 1.8 + j12");
    MenuPuisSuite(
        f->mnuOptionsReseau, [](QWidget* w) { OptionsInterconnexion225(w, true, "1000"); }, vu);
    MenuPuisSuite(
        f->mnuValeursReseau,
        [&vu](QWidget* w) {
            auto* v = qobject_cast<frmreseauvaleurs*>(w);
            ASSERT_NE(v, nullptr) << w->metaObject()->className();
            vu << "valeurs : " + v->txtlongueur[1]->text() + " km " + v->txtrl[1]->text() + " + j" + v->txtxl[1]->text();
            support::Cliquer(v->Command1);
        },
        vu);
    EXPECT_TRUE(vu.contains("valeurs : 30,000 km 1,800 + j12,000")) << vu.join('\n').toStdString();
    EXPECT_NEAR(xLigne, 12, 1e-9);
    Sauver(f, vu);
    EXPECT_TRUE(vu.last(2).first().contains("Longueur0=30 ")) << vu.join('\n').toStdString();
}
