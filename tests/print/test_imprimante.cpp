#include "plateforme/imprimante.h"
#include "plateforme/ecran.h"
#include "pdf.h"
#include "support/support.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <gtest/gtest.h>

using plateforme::Printer;

TEST(Imprimante, SansImprimanteChaqueDocumentDevientUnFichierPdf)
{
    auto& p = Printer();
    ASSERT_TRUE(p.VersFichierPdf());
    p.EchelleMillimetres();
    EXPECT_GT(p.ScaleWidth(), 150);
    EXPECT_GT(p.ScaleHeight(), 250);
    EXPECT_FALSE(p.DocumentOuvert());

    p.DefinirNomPolice("Arial");
    p.DefinirTaillePolice(10);
    const double hauteur = p.TextHeight(" ");
    EXPECT_NEAR(hauteur, 4.0, 1.5); // a 10-point line is about 4 mm
    EXPECT_FALSE(p.DocumentOuvert()); // measuring opens no document

    p.CurrentX = 20;
    p.CurrentY = 30;
    p.Imprimer("Premiere ligne");
    EXPECT_EQ(p.CurrentX, 0);
    EXPECT_NEAR(p.CurrentY, 30 + hauteur, 0.01);
    p.CurrentX = 20;
    p.Imprimer("Zd : 12 ", false);
    const double x = p.CurrentX;
    EXPECT_NEAR(x, 20 + p.TextWidth("Zd : 12 "), 0.01);
    p.DefinirNomPolice("Symbol");
    p.Imprimer(plateforme::TexteSymbole("W"));
    p.Boite(10, 10, 100, 50, 0);
    p.NouvellePage();
    p.DefinirNomPolice("Arial");
    p.Imprimer("Seconde page");
    p.FinDocument();
    p.Imprimer("Autre document");
    p.FinDocument();

    ASSERT_EQ(p.FichiersEcrits().size(), 2);
    const QString f = p.FichiersEcrits().at(0);
    EXPECT_TRUE(f.endsWith(".pdf"));
    EXPECT_EQ(pdf::NombrePages(f), 2);
    const QString t = pdf::Texte(f);
    EXPECT_TRUE(t.contains("Premiere ligne"));
    EXPECT_TRUE(t.contains(QString("Zd : 12 ") + QChar(0x2126)) || t.contains(QChar(0x2126))) << t.toStdString();
    EXPECT_TRUE(t.contains("Seconde page"));
    EXPECT_TRUE(pdf::Texte(p.FichiersEcrits().at(1)).contains("Autre document"));
}

TEST(Imprimante, DocumentAbandonneNeLaisseAucunFichier)
{
    auto& p = Printer();
    p.Imprimer("a jeter");
    EXPECT_TRUE(p.DocumentOuvert());
    p.AbandonnerDocument();
    p.FinDocument(); // ending after the abort changes nothing
    EXPECT_FALSE(p.DocumentOuvert());
    EXPECT_TRUE(p.FichiersEcrits().isEmpty());
    EXPECT_TRUE(QDir(QDir::currentPath()).entryList({"*.pdf"}).isEmpty());
}

namespace {
const char* const variableDossierImpression = "MORVELINE_DOSSIER_IMPRESSION";
}

// Run by the test below as a child process, in its folder: prints documents of many pages one
// after the other until it is killed.
TEST(ImpressionInterrompue, Enfant)
{
    const QString dossier = qEnvironmentVariable(variableDossierImpression);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by ImpressionInterrompue.AucunFichierPdfCoupeNiVide";
    QDir::setCurrent(dossier);
    auto& p = Printer();
    for (int document = 1;; ++document) {
        for (int page = 1; page <= 30; ++page) {
            if (page > 1) p.NouvellePage();
            for (int ligne = 0; ligne < 40; ++ligne) {
                p.CurrentX = 10;
                p.CurrentY = 10 + 6 * ligne;
                p.Imprimer(QStringLiteral("document %1 page %2 ligne %3").arg(document).arg(page).arg(ligne));
            }
            p.Boite(10, 10, 150, 250, 0);
        }
        p.FinDocument();
        if (document == 1) {
            std::fputs("pret\n", stdout);
            std::fflush(stdout);
        }
    }
}

// A program killed while printing leaves, under the documents' names, only whole PDF files.
TEST(ImpressionInterrompue, AucunFichierPdfCoupeNiVide)
{
    QRandomGenerator alea(20261215);
    const QString dossier = QDir::currentPath();
    int documents = 0;
    for (int essai = 0; essai < 10; ++essai) {
        QProcess enfant;
        support::DemarrerTestEnfant(enfant, "ImpressionInterrompue.Enfant", {{variableDossierImpression, dossier}});
        ASSERT_TRUE(enfant.waitForStarted(5000));
        ASSERT_TRUE(support::AttendreLigneEnfant(enfant, "pret")) << "the child printed no document";
        QThread::msleep(alea.bounded(150));
        enfant.kill();
        enfant.waitForFinished(5000);
        const QStringList pdfs = QDir(dossier).entryList({"MORVELINE_*.pdf"}, QDir::Files);
        for (const QString& nom : pdfs) {
            QFile f(QDir(dossier).filePath(nom));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray octets = f.readAll();
            EXPECT_TRUE(octets.trimmed().endsWith("%%EOF")) << "kill " << essai << ": " << nom.toStdString() << ", "
                                                            << octets.size() << " bytes";
        }
        documents = pdfs.size();
    }
    EXPECT_GE(documents, 10) << QDir(dossier).entryList(QDir::Files).join(' ').toStdString();
}

namespace {
QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    f.write(octets);
}
} // namespace

// What programs stopped while printing leave in the folder: the next print removes the temporary
// files of this machine's stopped programs, and gives the one complete beside its document's name,
// left empty, that name (the last way of renaming stopped between taking the name and renaming
// over it). A file of another machine, of a program still running, or of another form (no machine
// named) may be a running program's: it is left as it is.
TEST(ImpressionInterrompue, UneImpressionSuivanteOteOuFinitLesRestesDesProgrammesArretes)
{
    const QDir dossier(QDir::currentPath());
    auto& p = Printer();
    // While it prints, this program's document is written under "<document>.<machine>.<pid>.part".
    p.Imprimer("document entier");
    const QStringList enCours = dossier.entryList({"*.part"}, QDir::Files);
    ASSERT_EQ(enCours.size(), 1) << enCours.join(' ').toStdString();
    const QRegularExpression forme(R"(^MORVELINE_\d{8}_\d{6}(?:_\d+)?\.pdf\.([A-Za-z0-9_-]+)\.(\d+)\.part$)");
    const QRegularExpressionMatch m = forme.match(enCours.first());
    ASSERT_TRUE(m.hasMatch()) << enCours.first().toStdString();
    EXPECT_EQ(m.captured(2).toLongLong(), QCoreApplication::applicationPid());
    const QString machine = m.captured(1);
    if (QRegularExpression("^[A-Za-z0-9-]+$").match(QSysInfo::machineHostName()).hasMatch())
        EXPECT_EQ(machine, QSysInfo::machineHostName());
    p.FinDocument();
    ASSERT_FALSE(p.FichiersEcrits().isEmpty());
    const QByteArray entier = Contenu(p.FichiersEcrits().last());
    ASSERT_TRUE(entier.trimmed().endsWith("%%EOF"));

    // A program killed while printing: its process no longer runs.
    QProcess enfant;
    support::DemarrerTestEnfant(enfant, "ImpressionInterrompue.Enfant", {{variableDossierImpression, dossier.path()}});
    ASSERT_TRUE(enfant.waitForStarted(5000));
    ASSERT_TRUE(support::AttendreLigneEnfant(enfant, "pret")) << "the child printed no document";
    const QString arrete = QString::number(enfant.processId());
    enfant.kill();
    ASSERT_TRUE(enfant.waitForFinished(5000));
    const QString enMarche = QString::number(::getppid());

    struct Reste {
        const char* quoi;
        QString document, enCours;           // names in the folder; document empty: none
        QByteArray avantDocument, avantEnCours;
        QByteArray apresDocument, apresEnCours; // "(absent)": gone
    };
    const QByteArray absent("(absent)");
    auto nom = [](int n) { return QStringLiteral("MORVELINE_20200101_00000%1.pdf").arg(n); };
    auto part = [&](int n, const QString& qui, const QString& pid) { return nom(n) + "." + qui + "." + pid + ".part"; };
    const Reste restes[] = {
        {"empty, stopped", "", part(0, machine, arrete), "", "", "", absent},
        {"cut, stopped", "", part(1, machine, arrete), "", entier.left(entier.size() / 2), "", absent},
        {"whole beside its empty name", nom(2), part(2, machine, arrete), "", entier, entier, absent},
        {"whole beside its written name", nom(3), part(3, machine, arrete), "autre", entier, "autre", absent},
        {"other machine", nom(4), part(4, "autre-machine", arrete), "", entier, "", entier},
        {"running program", "", part(5, machine, enMarche), "", "", "", ""},
        {"no machine named", "", nom(6) + "." + arrete + ".part", "", "", "", ""},
    };
    for (const Reste& r : restes) {
        if (!r.document.isEmpty()) Ecrire(dossier.filePath(r.document), r.avantDocument);
        Ecrire(dossier.filePath(r.enCours), r.avantEnCours);
    }

    p.Imprimer("document suivant");
    p.FinDocument();
    EXPECT_TRUE(pdf::Texte(p.FichiersEcrits().last()).contains("document suivant"));
    for (const Reste& r : restes) {
        if (!r.document.isEmpty()) EXPECT_EQ(Contenu(dossier.filePath(r.document)), r.apresDocument) << r.quoi;
        EXPECT_EQ(Contenu(dossier.filePath(r.enCours)), r.apresEnCours) << r.quoi;
    }
    // Nothing else of the program killed stays: what it left as it was stopped went too.
    EXPECT_EQ(dossier.entryList({"*." + machine + "." + arrete + ".part"}, QDir::Files), QStringList{});
}

namespace {
const char* const variableDossierSimultane = "MORVELINE_DOSSIER_SIMULTANE";
const char* const variableDepartSimultane = "MORVELINE_DEPART_SIMULTANE";
constexpr int documentsSimultanes = 12;
} // namespace

// Run by the test below as two child processes, in one folder: from the same instant, each prints
// short documents one after the other, each naming its program and its number.
TEST(ImpressionsSimultanees, Enfant)
{
    const QString dossier = qEnvironmentVariable(variableDossierSimultane);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by ImpressionsSimultanees.DeuxProgrammesNeSeCoupentJamais";
    QDir::setCurrent(dossier);
    auto& p = Printer();
    p.EchelleMillimetres();
    const qint64 depart = qEnvironmentVariable(variableDepartSimultane).toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < depart) QThread::msleep(1);
    for (int document = 1; document <= documentsSimultanes; ++document) {
        for (int page = 1; page <= 3; ++page) {
            if (page > 1) p.NouvellePage();
            p.CurrentX = 10;
            p.CurrentY = 10;
            p.Imprimer(QStringLiteral("programme %1 document %2").arg(QCoreApplication::applicationPid()).arg(document));
        }
        p.FinDocument();
    }
    EXPECT_EQ(p.FichiersEcrits().size(), documentsSimultanes);
    EXPECT_TRUE(p.FichiersEnEchec().isEmpty()) << p.FichiersEnEchec().join(' ').toStdString();
}

// Two programs printing in one folder in the same second: each document is a whole file of its
// own, none cut, replaced or lost by the other's, and no temporary file is left.
TEST(ImpressionsSimultanees, DeuxProgrammesNeSeCoupentJamais)
{
    const QString dossier = QDir::currentPath();
    // Both start at the beginning of one second, once both are running.
    const qint64 depart = (QDateTime::currentMSecsSinceEpoch() / 1000 + 3) * 1000;
    QProcess enfants[2];
    for (QProcess& enfant : enfants) {
        support::DemarrerTestEnfant(enfant, "ImpressionsSimultanees.Enfant",
                                    {{variableDossierSimultane, dossier}, {variableDepartSimultane, QString::number(depart)}});
        ASSERT_TRUE(enfant.waitForStarted(5000));
    }
    QStringList programmes;
    for (QProcess& enfant : enfants) {
        programmes << QString::number(enfant.processId());
        ASSERT_TRUE(enfant.waitForFinished(60000));
        EXPECT_EQ(enfant.exitCode(), 0) << enfant.readAllStandardOutput().toStdString();
    }
    const QStringList pdfs = QDir(dossier).entryList({"MORVELINE_*.pdf"}, QDir::Files);
    EXPECT_EQ(pdfs.size(), 2 * documentsSimultanes) << pdfs.join(' ').toStdString();
    QStringList imprimes;
    for (const QString& nom : pdfs) {
        const QString chemin = QDir(dossier).filePath(nom);
        EXPECT_EQ(pdf::NombrePages(chemin), 3) << nom.toStdString();
        imprimes << pdf::Texte(chemin).simplified();
    }
    for (const QString& programme : programmes)
        for (int document = 1; document <= documentsSimultanes; ++document) {
            const QString texte = QStringLiteral("programme %1 document %2").arg(programme).arg(document);
            // Three pages of one document in one file: its text thrice, no other document's.
            const auto dans = std::count_if(imprimes.begin(), imprimes.end(), [&](const QString& t) {
                return t == QStringList{texte, texte, texte}.join(' ');
            });
            EXPECT_EQ(dans, 1) << texte.toStdString();
        }
    EXPECT_EQ(QDir(dossier).entryList({"*.part"}, QDir::Files | QDir::Hidden), QStringList{});
}
