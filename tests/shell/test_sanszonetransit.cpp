// A stored study whose load current gives its line no load area, opened in a new run of the program
// from the start window: its stored list read as its model reads it, its characteristic drawn and
// its settings printed as the same study in the sound base gives them, page 1 saying in words that
// the load area is not computed; no load area drawn, no check declared passed; a save writes nothing
// computed from the area. The same for a superposed poste, named.
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "line/frmreportcharge.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "line/frmvaleurs.h"
#include "plateforme/fenetres.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/frmdiagnostics.h"
#include "etude/etat.h"
#include "data/frmchoixprotection.h"
#include "data/tableligne.h"
#include "dialogues/frmmessage.h"
#include "relays/commun/feuille.h"
#include "shell/frmdemarre.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include "../data/outils.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>
#include <gtest/gtest.h>

namespace {

const char* const variableDossier = "MORVELINE_SANS_ZONE_DOSSIER";
const char* const variableEtapes = "MORVELINE_SANS_ZONE_ETAPES";

// Each model on its own 63 kV link of OMEGA (30 km, 3 + j12 / 9 + j36 ohm, CT 1000/1 A), load
// currents 400 / 350 / 500 A: with 5 000 A the line has no load area in any case.
struct Modele {
    int16_t type;
    const char* depart;
};
const Modele modeles[] = {{1, "RHO1"}, {2, "RHO2"}, {3, "RHO3"},   {4, "RHO4"},   {5, "RHO5"},   {6, "RHO6"},
                          {7, "RHO7"}, {8, "RHO8"}, {9, "RHO9"}, {10, "RHO10"}, {11, "RHO11"}, {12, "RHO12"}};

support::Lien LienDe(const char* depart)
{
    return {"OMEGA", depart, 63, 10, "30", "35", "400", "350", "500", "30", "3", "12", "9", "36"};
}

QVariant Sql(const QString& sql) { return verif::ValeurPuisFermer(sql); }

QString IdLigne(const char* depart)
{
    return QString("(SELECT m.id_ligne FROM Morveline m JOIN Depart d ON d.id = m.id_depart WHERE d.nom = '%1')")
        .arg(depart);
}
QString IdReglage(const char* depart) { return QString(IdLigne(depart)).replace("m.id_ligne", "m.id_reglage"); }

// The stored list of the study's settings, position by position.
QString ListeStockee(const char* depart)
{
    return Sql("SELECT group_concat(id_pos || '=' || Valeur, ' ') FROM (SELECT id_pos, Valeur FROM TR WHERE id_key = " +
               IdReglage(depart) + " ORDER BY id_pos)")
        .toString();
}

// The positions of `liste` at 0 that `sain` holds another value at: a setting lost, stored as 0 (the
// copies of the line's values a list holds follow its line).
QStringList ZerosStockes(const QString& liste, const QString& sain)
{
    QMap<QString, QString> valeurs;
    for (const QString& p : sain.split(' ', Qt::SkipEmptyParts)) valeurs.insert(p.section('=', 0, 0), p.section('=', 1));
    QStringList perdus;
    for (const QString& p : liste.split(' ', Qt::SkipEmptyParts)) {
        const QString v = valeurs.value(p.section('=', 0, 0));
        if (p.section('=', 1).toDouble() == 0 && !v.isEmpty() && v.toDouble() != 0) perdus << p + " (" + v + ")";
    }
    return perdus;
}

// What a save may not change: the stored list and what the line record holds of the load area.
QString Stocke(const char* depart)
{
    return ListeStockee(depart) + " | " +
           Sql("SELECT quote(XS) || ' ' || quote(n1) || ' ' || quote(CRt) FROM Ligne WHERE id = " + IdLigne(depart)).toString();
}

// The steps run by a new run of the program on the test's base, what it showed.
QStringList Derouler(const QString& etapes)
{
    return support::VuDansUnNouveauProgramme("SansZoneTransitEnfant.EtapesDansUnNouveauProgramme",
                                             {{variableDossier, support::DossierTest()}, {variableEtapes, etapes}});
}

QStringList Filtrer(const QStringList& vu, const QString& debut)
{
    QStringList l;
    for (const QString& v : vu)
        if (v.startsWith(debut + " : ")) l << v.mid(debut.size() + 3);
    return l;
}

// The characteristic as the window drew it: every segment and arc but the line's image and the
// load area's, their ends to the milliohm. A directional line through the origin is as long as the
// load impedance of the study's current: left out.
QString Caracteristique()
{
    auto c = [](const Complexe& z) { return QString::number(z.re, 'f', 3) + ";" + QString::number(z.im, 'f', 3); };
    QStringList l;
    for (int i = 1; i <= nbSegmentsTraces; ++i) {
        const Segment& s = segmentsTraces[i];
        if (s.couleur == couleurTransit || s.couleur == couleurImageLigne) continue;
        if (std::fabs(s.debut.re + s.fin.re) < 1e-6 && std::fabs(s.debut.im + s.fin.im) < 1e-6 && s.couleur == couleurDirectionnel)
            continue;
        l << "S " + c(s.debut) + " " + c(s.fin);
    }
    for (int i = 1; i <= nbArcsTraces; ++i) {
        const Arc& a = arcsTraces[i];
        if (a.couleur == couleurTransit) continue;
        l << "A " + c(a.centre) + " " + c(a.debut) + " " + c(a.fin);
    }
    return l.join(", ");
}

// The half-lengths of the directional lines drawn, to the milliohm.
QString Directionnels()
{
    QStringList l;
    for (int i = 1; i <= nbSegmentsTraces; ++i) {
        const Segment& s = segmentsTraces[i];
        if (s.couleur == couleurDirectionnel)
            l << QString::number(std::hypot(s.fin.re - s.debut.re, s.fin.im - s.debut.im) / 2, 'f', 3);
    }
    return l.join(' ');
}

int ArcsDeTransit()
{
    int n = 0;
    for (int i = 1; i <= nbArcsTraces; ++i) n += arcsTraces[i].couleur == couleurTransit;
    return n;
}

} // namespace

// Run by the SansZoneTransit tests as a new process on their base: the steps, separated by ';':
//   ouvrir:poste|depart|protection   the study opened from the start window, its window shown;
//   diagnostics                      the diagnostics button: the texts its panel shows;
//   imprimer                         the print button, every part ticked, OK: the text printed;
//   sauver                           Ctrl+S;
//   cas:0|1|2                        that load-transfer case clicked, then "Régler", the network
//                                    options it shows left by "Annuler";
//   valeurs:longueur|R|X|R0|X0       "Valeurs Réseau..." typed, each box after it gone on with, the
//                                    network options shown for a current left by "Annuler"; the
//                                    drawing then;
//   superposer:poste|depart|protection|poste|depart|protection   the two superposed from the start
//                                    window, printed, then each poste's save menu;
//   regler                           "Régler", every box on the way noted (a message by its text)
//                                    and gone on with, the form shown accepted by its OK.
TEST(SansZoneTransitEnfant, EtapesDansUnNouveauProgramme)
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by the SansZoneTransit tests";
    support::CommeUnNouveauProgramme(dossier);
    QStringList vu;
    frmDemarre* f = nullptr;
    auto dit = [&](const QString& quand) { vu << quand + " : " + support::MessagesEnUneLigne(); };
    auto imprime = [&](const QString& texte) {
        for (QString l : texte.split('\n')) {
            l = l.simplified();
            if (!l.isEmpty()) vu << "imprime : " + l;
        }
    };
    auto dessin = [&] {
        vu << QString("trace : %1").arg(reglageTrace);
        vu << "caracteristique : " + Caracteristique();
        vu << QString("arcs de transit : %1").arg(ArcsDeTransit());
        vu << "directionnel : " + Directionnels();
    };
    for (const QString& etape : qEnvironmentVariable(variableEtapes).split(';')) {
        const QString verbe = etape.section(':', 0, 0);
        const QStringList a = etape.section(':', 1).split('|', Qt::SkipEmptyParts);
        if (verbe == "ouvrir") {
            support::OuvrirDepuisLeDepart(a[0], a[1], a[2]);
            f = support::MontrerEtude();
            dit("dit");
            dessin();
        } else if (verbe == "cas") {
            // The load-transfer case clicked, then "Régler" and the network options it shows left
            // by "Annuler": each says what it does, the drawing after each.
            QRadioButton* const options[] = {f->chktriphase, f->chkmonophase, f->chkmaximal};
            support::CliquerOption(options[a[0].toInt()]);
            dit("cas");
            dessin();
            QStringList boites;
            support::AgirSurProchainModal([&](QWidget* w) {
                for (const QString& b : support::BoitesMessagesVues()) boites << "message : " + b;
                boites << w->metaObject()->className();
                if (auto* o = qobject_cast<frmReseauOptions*>(w)) support::Cliquer(o->Command2);
            });
            support::Cliquer(f->cmdextra);
            support::OublierReponses();
            for (const QString& b : support::BoitesMessagesVues()) boites << "message : " + b;
            vu << "regler : " + boites.join(" | ");
            dessin();
        } else if (verbe == "diagnostics") {
            // The window's panel as the user reads it: its visible texts.
            support::AgirSurProchainModal([&](QWidget* w) {
                auto* d = qobject_cast<frmDiagnostics*>(w);
                ASSERT_NE(d, nullptr) << w->metaObject()->className();
                QStringList textes;
                for (QLabel* l : d->Panel3D1[typeProtection]->findChildren<QLabel*>())
                    if (l->isVisible() && l != d->Label4[typeProtection]) textes << l->text();
                vu << "diagnostics : " + textes.join(" | ");
                support::Cliquer(d->Command1);
            });
            support::Cliquer(f->cmdDiagnostics);
            support::OublierReponses();
        } else if (verbe == "imprimer") {
            imprime(support::ImprimerParLeBouton(f));
            support::BoitesMessagesVues();
        } else if (verbe == "sauver") {
            QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
            QApplication::processEvents();
            vu << QString("sauvee : %1").arg(donneesModifiees == 0);
            dit("sauvegarde");
        } else if (verbe == "valeurs") {
            QStringList boites;
            std::function<void(QWidget*)> suite = [&](QWidget* w) {
                for (const QString& b : support::BoitesMessagesVues()) boites << "message : " + b;
                boites << w->metaObject()->className();
                support::AgirSurProchainModal(suite);
                if (auto* o = qobject_cast<frmReseauOptions*>(w)) support::Cliquer(o->Command2);
                else EXPECT_TRUE(support::Continuer(w)) << w->metaObject()->className();
            };
            support::AgirSurProchainModal([&](QWidget* w) {
                auto* v = qobject_cast<frmreseauvaleurs*>(w);
                ASSERT_NE(v, nullptr) << w->metaObject()->className();
                support::AgirSurProchainModal(suite);
                support::RemplirValeursLigne(v, a);
                support::Cliquer(v->Command1);
            });
            support::ChoisirAuMenu(f->mnuValeursReseau);
            support::OublierReponses();
            for (const QString& b : support::BoitesMessagesVues()) boites << "message : " + b;
            vu << "valeurs : " + boites.join(" | ");
            dessin();
        } else if (verbe == "regler") {
            QStringList regle;
            std::function<void(QWidget*)> suite = [&](QWidget* w) {
                for (const QString& b : support::BoitesMessagesVues()) regle << "message : " + b;
                regle << (qobject_cast<frmMessage*>(w) ? "frmMessage : " + texteMessage : w->metaObject()->className());
                if (auto* p = qobject_cast<FeuilleReglages*>(w)) {
                    support::Cliquer(p->Command1);
                    return;
                }
                support::AgirSurProchainModal(suite);
                EXPECT_TRUE(support::Continuer(w)) << w->metaObject()->className();
            };
            support::AgirSurProchainModal(suite);
            support::Cliquer(f->cmdextra);
            support::OublierReponses();
            for (const QString& b : support::BoitesMessagesVues()) regle << "message : " + b;
            vu << "regler : " + regle.join(" | ");
            dessin();
        } else if (verbe == "superposer") {
            frmsuperposer* s = support::SuperposerDepuisLeDepart(a[0], a[1], a[2], a[3], a[4], a[5]);
            ASSERT_NE(s, nullptr);
            dit("dit");
            imprime(support::ImprimerPar(s->cmdprint));
            support::BoitesMessagesVues();
            s->mnusauve1->trigger();
            s->mnusauve2->trigger();
            dit("sauvegardes");
            support::QuitterSuperposition(s);
        }
    }
    for (const QString& v : vu) printf("VU|%s\n", v.toUtf8().constData());
    fflush(stdout);
}

namespace {

// The twelve studies saved by this run (or the one of the case's model), the file kept to start each
// case from it.
class SansZoneTransit : public ::testing::Test {
protected:
    void SetUp() override
    {
        support::ModelesCommeAuDemarrage();
        for (const Modele& m : modeles)
            if (!seul || seul == &m) support::Etudier(m.type, LienDe(m.depart));
        support::BoitesMessagesVues();
        base = QDir(support::DossierTest()).filePath("bd1.db");
        QFile::remove(base + ".garde");
        ASSERT_TRUE(QFile::copy(base, base + ".garde"));
    }
    void Remettre()
    {
        QFile::remove(base);
        ASSERT_TRUE(QFile::copy(base + ".garde", base));
    }
    QString base;
    const Modele* seul = nullptr;
};

// One model's case, each in its own process well within its time limit.
class SansZoneTransitEnregistreeParModele : public SansZoneTransit, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        seul = &modeles[GetParam()];
        SansZoneTransit::SetUp();
    }
};

QString Ouvrir(const Modele& m) { return QString("ouvrir:OMEGA|%1|%2").arg(m.depart, nomsProtections[m.type]); }

// The print's lines that give the settings: every line with a value but the diagnostics box's (up to
// the next page's header).
QStringList Reglages(const QStringList& vu)
{
    QStringList l = Filtrer(vu, "imprime");
    const qsizetype debut = l.indexOf("Diagnostics");
    if (debut >= 0) {
        qsizetype fin = debut + 1;
        while (fin < l.size() && !l[fin].startsWith("MORVELINE")) ++fin;
        l.remove(debut, fin - debut);
    }
    // The date of the print, and the three-phase current the base was given.
    l.removeIf([](const QString& s) {
        return s.contains(QRegularExpression("^[0-9/]+ - [0-9:]+$")) || s.startsWith("Intensite admise avant report triphase");
    });
    return l.filter(QRegularExpression("[0-9]"));
}

// The lines of `imprime` that print 0 where the same line of `sain` (the same words) prints another
// number: a setting lost, printed as 0.
QStringList ZerosEnPlaceDeValeurs(const QStringList& imprime, const QStringList& sain)
{
    const QRegularExpression nombre("^-?[0-9]+(,[0-9]+)?$");
    auto decouper = [&](const QString& l, QString& mots) {
        QStringList nombres, autres;
        for (const QString& t : l.split(' '))
            (nombre.match(t).hasMatch() ? nombres : autres) << t;
        mots = autres.join(' ');
        return nombres;
    };
    QMap<QString, QStringList> valeurs;
    for (const QString& l : sain) {
        QString mots;
        const QStringList n = decouper(l, mots);
        valeurs.insert(mots, n);
    }
    QStringList perdus;
    for (const QString& l : imprime) {
        QString mots;
        const QStringList n = decouper(l, mots);
        const QStringList s = valeurs.value(mots);
        for (qsizetype i = 0; i < n.size() && i < s.size(); ++i)
            if (n[i] == "0" && s[i] != "0") {
                perdus << l + "   (" + s.join(' ') + ")";
                break;
            }
    }
    return perdus;
}

const QString sansZone = QString::fromUtf8("Admettant un cycle de réenclenchement triphasé (Intensités Transit) : la "
                                           "zone de transit de la ligne ne peut pas être calculée (5000)");

} // namespace

// Item by item for each model: the sound study, then its three-phase current made 5 000 A by another
// tool. The opening says it; the characteristic is the sound one, with no load area; the diagnostics
// window and the print's page 1 give the words in the place of the checks, the print the same
// settings; Ctrl+S changes nothing stored.
TEST_P(SansZoneTransitEnregistreeParModele, UneEtudeEnregistreeSeLitTracePuisSImprimeCommeEnregistree)
{
    {
        const Modele& m = *seul;
        SCOPED_TRACE(nomsProtections[m.type].toStdString());
        Remettre();
        const QStringList sain = Derouler(Ouvrir(m) + ";imprimer");
        ASSERT_EQ(Filtrer(sain, "trace"), QStringList{"-1"}) << sain.join('\n').toStdString();
        ASSERT_NE(Filtrer(sain, "arcs de transit"), QStringList{"0"});
        const QString stocke = Stocke(m.depart);
        Sql("UPDATE Ligne SET Ittri = 5000 WHERE id = " + IdLigne(m.depart));
        const QStringList vu = Derouler(Ouvrir(m) + ";diagnostics;imprimer;sauver");
        EXPECT_EQ(Filtrer(vu, "dit"), QStringList{sansZone}) << vu.join('\n').toStdString();
        EXPECT_EQ(Filtrer(vu, "trace"), QStringList{"-1"});
        EXPECT_EQ(Filtrer(vu, "caracteristique").join('\n').toStdString(), Filtrer(sain, "caracteristique").join('\n').toStdString());
        EXPECT_EQ(Filtrer(vu, "arcs de transit"), QStringList{"0"});
        // Beside what a CT the relay is not made for makes of it (the RXAP's).
        EXPECT_TRUE(Filtrer(vu, "diagnostics").value(0).contains(sansZone + " ; les contrôles de la zone de transit ne sont pas faits"))
            << Filtrer(vu, "diagnostics").join('\n').toStdString();
        EXPECT_EQ(Filtrer(vu, "diagnostics").filter("Aucune non"), QStringList{});
        const QStringList imprime = Filtrer(vu, "imprime");
        EXPECT_TRUE(imprime.join(' ').contains(sansZone + " ; les contrôles de la zone de transit ne sont pas faits"))
            << imprime.join('\n').toStdString();
        EXPECT_EQ(imprime.filter(QRegularExpression("non.conformite|pas ete calcules")), QStringList{});
        EXPECT_EQ(Reglages(vu).join('\n').toStdString(), Reglages(sain).join('\n').toStdString());
        // Settings in ohms, as stored: none left at 0.
        EXPECT_GT(Reglages(sain).filter(QChar(0x2126)).size(), 5);
        EXPECT_EQ(Filtrer(vu, "sauvegarde"), QStringList{""});
        EXPECT_EQ(Stocke(m.depart), stocke);
    }
}

INSTANTIATE_TEST_SUITE_P(Modeles, SansZoneTransitEnregistreeParModele, ::testing::Range(0, int(std::size(modeles))),
                         [](const auto& info) { return std::to_string(modeles[info.param].type); });

// The models whose directional line crosses the origin as long as the load impedance of the case:
// with 5 000 A for the sound 400 A, it is drawn 400 / 5 000 as long, from the stored settings and
// the current of the case, though the load area is not computed.
TEST_F(SansZoneTransit, LaDroiteDirectionnelleSuitLeCourantDuCas)
{
    for (const Modele& m : {modeles[1], modeles[5], modeles[6]}) {
        SCOPED_TRACE(nomsProtections[m.type].toStdString());
        Remettre();
        const QStringList sain = Derouler(Ouvrir(m));
        const QStringList demi = Filtrer(sain, "directionnel").value(0).split(' ', Qt::SkipEmptyParts);
        ASSERT_EQ(demi.size(), 1) << sain.join('\n').toStdString();
        ASSERT_GT(demi[0].toDouble(), 1);
        Sql("UPDATE Ligne SET Ittri = 5000 WHERE id = " + IdLigne(m.depart));
        const QStringList vu = Derouler(Ouvrir(m));
        EXPECT_EQ(Filtrer(vu, "dit"), QStringList{sansZone}) << vu.join('\n').toStdString();
        const QStringList demiVu = Filtrer(vu, "directionnel").value(0).split(' ', Qt::SkipEmptyParts);
        ASSERT_EQ(demiVu.size(), 1) << vu.join('\n').toStdString();
        EXPECT_NEAR(demiVu[0].toDouble(), demi[0].toDouble() * 400 / 5000, 0.002) << vu.join('\n').toStdString();
        EXPECT_EQ(Filtrer(vu, "arcs de transit"), QStringList{"0"});
    }
}

// A current of a case the model never takes (the 7SA511 has no single-phase case): said nowhere, it
// blocks nothing; the study opens, draws and prints as the sound one, its checks judged.
TEST_F(SansZoneTransit, UnCasQueLeModeleNePrendPasNeBloqueRien)
{
    const Modele& m = modeles[0];
    const QStringList sain = Derouler(Ouvrir(m) + ";imprimer");
    Sql("UPDATE Ligne SET Itmono = 30000 WHERE id = " + IdLigne(m.depart));
    const QStringList vu = Derouler(Ouvrir(m) + ";imprimer");
    EXPECT_EQ(Filtrer(vu, "dit"), QStringList{""}) << vu.join('\n').toStdString();
    for (const char* quoi : {"trace", "caracteristique", "arcs de transit"})
        EXPECT_EQ(Filtrer(vu, quoi).join('\n').toStdString(), Filtrer(sain, quoi).join('\n').toStdString()) << quoi;
    auto page = [](const QStringList& v) {
        QStringList l = Filtrer(v, "imprime");
        l.removeIf([](const QString& s) {
            return s.contains(QRegularExpression("^[0-9/]+ - [0-9:]+$")) || s.startsWith("Intensite admise avant report monophase");
        });
        return l.join('\n').toStdString();
    };
    EXPECT_EQ(page(vu), page(sain));
    EXPECT_TRUE(Filtrer(vu, "imprime").contains("Aucune non conformite avec le guide de reglages."));
}

namespace {

// One model's study alone, each in its own run of the test program: twelve of them played in one
// would outlast its time on a loaded X server.
class SansZoneTransitParModele : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        support::ModelesCommeAuDemarrage();
        support::Etudier(modeles[GetParam()].type, LienDe(modeles[GetParam()].depart));
        support::BoitesMessagesVues();
    }
};

const char* const nomsDesCas[] = {"SA511", "EPAC", "PD3A", "PDS", "PXLC", "PXLP",
                                  "PXLN",  "RAZOA", "REL100", "REZ1", "RXAP", "S321"};

} // namespace

// Each model's sound study, its line made 10 + j120 ohm in "Valeurs Réseau...": the 400 A then give
// it no load area, said; the network options shown for it left by "Annuler": the window draws no
// area and no zone computed from the line before; then Ctrl+S, which stores none of the sound
// study's settings as 0. A new run says the words and nothing else (no bare
// error number), draws and prints the stored settings (the words on page 1), none of them as 0;
// its own Ctrl+S then changes nothing stored.
TEST_P(SansZoneTransitParModele, UneEtudeSauveeParLesDialoguesSeRouvreCommeEnregistree)
{
    const Modele& m = modeles[GetParam()];
    const QString mots = QString::fromUtf8("Admettant un cycle de réenclenchement triphasé (Intensités Transit) : la "
                                           "zone de transit de la ligne ne peut pas être calculée (400)");
    // The settings lines (their values in ohms) as the sound study prints them.
    auto reglages = [](const QStringList& v) {
        return Reglages(v).filter(QRegularExpression("\\([0-9]+\\)|=")).join('\n').toStdString();
    };
    const QStringList sain = Derouler(Ouvrir(m) + ";imprimer");
    const QString listeSaine = ListeStockee(m.depart);
    ASSERT_FALSE(listeSaine.isEmpty());
    const QStringList saisie = Derouler(Ouvrir(m) + ";valeurs:30|10|120|9|36;sauver");
    EXPECT_TRUE(Filtrer(saisie, "valeurs").join(' ').contains("message : " + mots + " | frmReseauOptions"))
        << saisie.join('\n').toStdString();
    EXPECT_EQ(saisie.filter(" erreur"), QStringList{}) << saisie.join('\n').toStdString();
    EXPECT_EQ(Filtrer(saisie, "sauvee"), QStringList{"1"}) << saisie.join('\n').toStdString();
    EXPECT_EQ(Sql("SELECT XL0 || ' ' || RL0 FROM Ligne WHERE id = " + IdLigne(m.depart)).toString(), "120.0 10.0");
    EXPECT_EQ(ZerosStockes(ListeStockee(m.depart), listeSaine), QStringList{});
    const QString stocke = Stocke(m.depart);
    const QStringList vu = Derouler(Ouvrir(m) + ";imprimer;sauver");
    EXPECT_EQ(Filtrer(vu, "dit"), QStringList{mots}) << vu.join('\n').toStdString();
    EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join('\n').toStdString();
    // Its characteristic drawn (its shape follows the line for most models: the PXLP's is the
    // sound one), and the settings as the sound study prints them, none as 0 (those of the PXLP,
    // in ohms, all as they were: no figure of them reads the line).
    EXPECT_EQ(Filtrer(vu, "trace"), QStringList{"-1"});
    EXPECT_NE(Filtrer(vu, "caracteristique").value(0), "");
    EXPECT_EQ(Filtrer(vu, "arcs de transit"), QStringList{"0"});
    // The window, once the line is typed, draws no area and no zone computed before it: the
    // characteristic the new run draws from the stored settings. Not yet so for the PXLN (its
    // zones on the line typed before) and the PXLC (its last arc).
    EXPECT_EQ(Filtrer(saisie, "arcs de transit").value(1), "0") << saisie.join('\n').toStdString();
    if (m.type != 5 && m.type != 7)
        EXPECT_EQ(Filtrer(saisie, "caracteristique").value(1).toStdString(),
                  Filtrer(vu, "caracteristique").value(0).toStdString());
    if (m.type == 6) {
        EXPECT_EQ(Filtrer(vu, "caracteristique").join('\n').toStdString(),
                  Filtrer(sain, "caracteristique").join('\n').toStdString());
        EXPECT_EQ(reglages(vu), reglages(sain));
    }
    EXPECT_EQ(ZerosEnPlaceDeValeurs(Reglages(vu), Reglages(sain)), QStringList{});
    EXPECT_TRUE(Filtrer(vu, "imprime").join(' ').contains(mots + " ; les contrôles de la zone de transit ne sont pas faits"));
    EXPECT_EQ(Filtrer(vu, "sauvegarde"), QStringList{""});
    EXPECT_EQ(Stocke(m.depart), stocke);
}

INSTANTIATE_TEST_SUITE_P(Modeles, SansZoneTransitParModele, ::testing::Range(0, 12),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(nomsDesCas[i.param]); });

// Two postes of OMEGA superposed, the PXLC's three-phase current made 5 000 A: the opening names its
// poste, the print says it under that poste, and that poste's save says why it writes nothing while
// the other poste's is written; the stored list and line stay.
TEST_F(SansZoneTransit, UnPosteSuperposeLeDitSousSonNomEtNeSauveRien)
{
    Sql("UPDATE Ligne SET Ittri = 5000 WHERE id = " + IdLigne("RHO5"));
    const QString stocke = Stocke("RHO5");
    const QStringList vu = Derouler("superposer:OMEGA|RHO5|PXLC|OMEGA|RHO6|PXLP");
    EXPECT_EQ(Filtrer(vu, "dit"), QStringList{"Poste 1 : " + sansZone}) << vu.join('\n').toStdString();
    EXPECT_TRUE(Filtrer(vu, "imprime").join(' ').contains("Poste 1 : " + sansZone +
                                                          " ; les contrôles de la zone de transit ne sont pas faits"))
        << vu.join('\n').toStdString();
    EXPECT_FALSE(Filtrer(vu, "imprime").join(' ').contains("Poste 2 : Admettant"));
    EXPECT_EQ(Filtrer(vu, "sauvegardes"), QStringList{"Les reglages du poste 1 ne sont pas sauvegardes : " + sansZone})
        << vu.join('\n').toStdString();
    EXPECT_EQ(Stocke("RHO5"), stocke);
    EXPECT_EQ(vu.filter(" erreur"), QStringList{});
}

// A PD3A (which takes the three cases) in that state: the no-reclosing case clicked draws the stored
// characteristic still, with no area and no word; "Régler" says the words, shows the network options
// on that box, and left by "Annuler" computes nothing: the drawing stays.
TEST_F(SansZoneTransit, LeChoixDuReportEtReglerNeCalculentRienDeLaZone)
{
    const Modele& m = modeles[2];
    const QStringList sain = Derouler(Ouvrir(m));
    Sql("UPDATE Ligne SET Ittri = 5000 WHERE id = " + IdLigne(m.depart));
    const QStringList vu = Derouler(Ouvrir(m) + ";cas:2");
    EXPECT_EQ(Filtrer(vu, "cas"), QStringList{""}) << vu.join('\n').toStdString();
    EXPECT_EQ(Filtrer(vu, "regler"), QStringList{"message : " + sansZone + " | frmReseauOptions"});
    EXPECT_EQ(Filtrer(vu, "trace"), (QStringList{"-1", "-1", "-1"}));
    EXPECT_EQ(Filtrer(vu, "arcs de transit"), (QStringList{"0", "0", "0"}));
    for (const QString& c : Filtrer(vu, "caracteristique"))
        EXPECT_EQ(c.toStdString(), Filtrer(sain, "caracteristique").value(0).toStdString());
    EXPECT_EQ(vu.filter(" erreur"), QStringList{});
}

// A sound PD3A study whose line "Valeurs Réseau..." makes 10 + j120 ohm: its 400 A then give it no
// load area. The words name the current's box, then the network options open on that box, on its
// page, the focus in it; the user types 100 A there and confirms: the area is computed again, the
// state is gone (no words left, the area drawn), and what follows (the coefficient, the computed
// values, the proposal) goes on as for a sound line.
TEST(SansZoneTransitCorrigee, LeCourantNommeSeCorrigeDansSaCase)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    frmDemarre* f = support::EntrerLien(3, LienDe("RHO3"), vu);
    ASSERT_NE(f, nullptr);
    support::BoitesMessagesVues();
    const QString mots = QString::fromUtf8("Admettant un cycle de réenclenchement triphasé (Intensités Transit) : la "
                                           "zone de transit de la ligne ne peut pas être calculée (400)");
    QStringList boites;
    std::function<void(QWidget*)> suite = [&](QWidget* w) {
        for (const QString& b : support::BoitesMessagesVues()) boites << "message : " + b;
        boites << w->metaObject()->className();
        if (auto* p = qobject_cast<FeuilleReglages*>(w)) {
            support::Cliquer(p->Command1);
            return;
        }
        support::AgirSurProchainModal(suite);
        if (auto* o = qobject_cast<frmReseauOptions*>(w)) {
            boites << QString("page %1 focus %2").arg(o->ongletCourant).arg(support::Focalise() == o->txtittri);
            support::Taper(o->txtittri, "100");
            support::Cliquer(o->Command1);
        } else {
            EXPECT_TRUE(support::Continuer(w)) << w->metaObject()->className();
        }
    };
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* v = qobject_cast<frmreseauvaleurs*>(w);
        ASSERT_NE(v, nullptr) << w->metaObject()->className();
        support::AgirSurProchainModal(suite);
        support::RemplirValeursLigne(v, {"30", "10", "120", "9", "36"});
        support::Cliquer(v->Command1);
    });
    support::ChoisirAuMenu(f->mnuValeursReseau);
    support::OublierReponses();
    for (const QString& b : support::BoitesMessagesVues()) boites << "message : " + b;
    // After the computed values and the coefficient confirmed.
    const qsizetype dit = boites.indexOf("message : " + mots);
    ASSERT_GE(dit, 0) << boites.join(" | ").toStdString();
    EXPECT_EQ(boites.mid(0, dit).join(" | ").toStdString(), "frmValeurs | frmReportCharge");
    EXPECT_EQ(boites.mid(dit, 3).join(" | ").toStdString(),
              ("message : " + mots + " | frmReseauOptions | page 3 focus 1").toStdString())
        << boites.join(" | ").toStdString();
    EXPECT_EQ(boites.filter("ne peut pas être calculée").size(), 1) << boites.join(" | ").toStdString();
    EXPECT_EQ(boites.filter(" erreur"), QStringList{});
    EXPECT_EQ(Ittri, 100);
    EXPECT_EQ(casSansZoneTransit, -1);
    EXPECT_EQ(TexteSansZoneTransit(), QString());
    EXPECT_EQ(reglageTrace, -1);
    EXPECT_GT(ArcsDeTransit(), 0);
    donneesModifiees = 0;
    support::Changer(f);
}
