#include "impression_test.h"
#include "etude/etat_ligne.h"
#include "plateforme/fichiers.h"
#include "plateforme/ecran.h"
#include <QLocale>
#include "support/support.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

using plateforme::Printer;

class TravauxImpression : public EtudeImprimee {};

TEST_F(TravauxImpression, PageUnAvecEnTeteTitreEtCasDeReport)
{
    nomPiquage.clear();
    positionProtection = 1;
    modeReport = 1;
    nombreCopies = 0;
    ImprimerEtude();
    EXPECT_EQ(nombreCopies, 1);
    EXPECT_EQ(progressionActive, 0);
    ASSERT_EQ(Printer().FichiersEcrits().size(), 1);
    const QString t = TexteDernier();
    EXPECT_TRUE(t.contains("MORVELINE"));
    EXPECT_TRUE(t.contains("Poste A :"));
    EXPECT_TRUE(t.contains("AVOINE"));
    EXPECT_TRUE(t.contains("Poste B:"));
    EXPECT_TRUE(t.contains("CHINON"));
    EXPECT_FALSE(t.contains("Poste C:"));
    EXPECT_TRUE(t.contains(QRegularExpression(QString("7 SA 511\\s+n°\\s+3")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("\\b1\\s*\\n"))); // the page number
    EXPECT_TRUE(t.contains(QDate::currentDate().toString("dd/MM/yyyy")));
    // The study's load-transfer case, though none was clicked.
    EXPECT_TRUE(t.contains("report de charge monophase"));
    EXPECT_EQ(pdf::NombrePages(Dernier()), 3); // with the relay model's pages
    const QStringList boites = support::BoitesMessagesVues();
    ASSERT_EQ(boites.size(), 1);
    EXPECT_TRUE(boites.first().contains(QFileInfo(Dernier()).fileName()));

    // The picture shows the frames, the header and the plot window.
    const QImage image(pdf::Image(Dernier(), 1));
    ASSERT_FALSE(image.isNull());
    const double parMm = image.width() / 210.0;
    const QPoint coinFenetre(qRound((fenetreTraceImprimee[1] + fenetreTraceImprimee[3] / 2) * parMm),
                             qRound(fenetreTraceImprimee[2] * parMm));
    bool traitTrouve = false;
    for (int dy = -6; dy <= 6 && !traitTrouve; ++dy)
        traitTrouve = qGray(image.pixel(coinFenetre + QPoint(0, dy))) < 128;
    EXPECT_TRUE(traitTrouve);
}

TEST_F(TravauxImpression, CopiesEnDocumentsSeparesEtPagesChoisies)
{
    nombreCopies = 2;
    ImprimerEtude();
    ASSERT_EQ(Printer().FichiersEcrits().size(), 2);
    for (const QString& f : Printer().FichiersEcrits()) EXPECT_TRUE(pdf::Texte(f).contains("MORVELINE"));
    support::BoitesMessagesVues();

    // Page 1 not ticked and a code of no model, which prints no pages: nothing at all is printed.
    typeProtection = 0;
    partiesImpression = {0, -1, -1};
    ImprimerEtude();
    EXPECT_EQ(Printer().FichiersEcrits().size(), 2);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());

    // Already cancelled: the job touches neither the printer nor the progress.
    partiesImpression = {-1, -1, -1};
    impressionAnnulee = -1;
    progressionActive = -1;
    ImprimerEtude();
    EXPECT_EQ(Printer().FichiersEcrits().size(), 2);
    EXPECT_EQ(progressionActive, -1);
}

TEST_F(TravauxImpression, PassageDePageSansFeuilleBlanche)
{
    struct Cas { std::array<int16_t, 3> parties; int pages; QStringList numeros; };
    const Cas cas[] = {
        {{-1, 0, -1}, 2, {"1", "3"}},
        {{0, 0, -1}, 1, {"3"}},
        {{0, -1, 0}, 1, {"2"}},
    };
    for (const Cas& c : cas) {
        partiesImpression = c.parties;
        OuvrirPage1();
        if (PageAImprimer()) ImprimerCadrePage();
        PasserPageSuivante();
        PasserPageSuivante();
        EXPECT_EQ(numeroPage, 3);
        const QString t = Terminer();
        EXPECT_EQ(pdf::NombrePages(Dernier()), c.pages);
        const QStringList pages = t.split('\f', Qt::SkipEmptyParts);
        for (int i = 0; i < c.numeros.size() && i < pages.size(); ++i)
            EXPECT_TRUE(pages[i].contains(QRegularExpression("\\b" + c.numeros[i] + "\\s*\\n"))) << pages[i].toStdString();
    }
}

TEST_F(TravauxImpression, SuperpositionIdentitesEtDeuxCadres)
{
    nomPoste1 = "Avoine"; nomDepart1 = "Chinon"; nomProtection1 = "7 SA 511";
    nomPoste2 = "Chinon"; nomDepart2 = "Avoine"; nomProtection2 = "EPAC";
    nombreCopies = 1;
    ImprimerEtudeSuperposition();
    QString t = TexteDernier();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 2);
    EXPECT_TRUE(t.contains("Superposition de deux reglages"));
    EXPECT_TRUE(t.contains("la protection se trouve placee au poste indique en caracteres gras:"));
    EXPECT_TRUE(t.contains("Protection :"));
    EXPECT_TRUE(t.contains("EPAC"));
    EXPECT_FALSE(t.contains("poste C :"));
    EXPECT_TRUE(t.contains("REGLAGES DU POSTE 1:"));
    EXPECT_TRUE(t.contains("REGLAGES DU POSTE 2:"));

    partiesImpression = {0, 0, 0}; // page 2 comes out alone, on the first sheet, numbered 2
    ImprimerEtudeSuperposition();
    t = TexteDernier();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 1);
    EXPECT_TRUE(t.contains("REGLAGES DU POSTE 2:"));
    EXPECT_TRUE(t.contains(QRegularExpression("\\b2\\s*\\n")));
}

TEST_F(TravauxImpression, MiseEnPageDeLEtude)
{
    OuvrirPage1();
    const int16_t marge = MargeGauche();
    EXPECT_EQ(MargeHaute(), marge / 2);
    EXPECT_DOUBLE_EQ(cadrePage[3], Printer().ScaleWidth() - 1.5 * marge);
    EXPECT_DOUBLE_EQ(fenetreTraceImprimee[3], fenetreTraceImprimee[4]);
    EXPECT_DOUBLE_EQ(fenetreTraceImprimee[1], cadreEnTete[1] + 25);
    // Frames end 1 mm above the bottom of the page frame (2 mm for the full-page frame).
    const double basPage = cadrePage[2] + cadrePage[4];
    EXPECT_NEAR(cadreDiagnostics[2] + cadreDiagnostics[4], basPage - 1, 1e-9);
    EXPECT_NEAR(cadreReglages[2] + cadreReglages[4], basPage - 1, 1e-9);
    EXPECT_NEAR(cadreReglagesPleinePage[2] + cadreReglagesPleinePage[4], basPage - 2, 1e-9);
    // The margin is kept for the study, whatever the font when asked again.
    Printer().DefinirTaillePolice(30);
    EXPECT_EQ(MargeGauche(), marge);
}

TEST_F(TravauxImpression, EtudeCompleteAvecLesPagesDuModele)
{
    ReglerLesZonesDeChaqueModele();
    typeLigne = 0;
    tensionPrimaire = 225;
    drapeauxDiagnostic[3] = -1;
    valeursDiagnostic[3] = 40;
    nombreCopies = 1;
    ImprimerEtude();
    const QString t = TexteDernier().simplified();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 3);
    EXPECT_TRUE(t.contains("Z2 ne devrait pas depasser 40,0"));
    EXPECT_TRUE(t.contains("ligne 225 Kv simple terne a deux extremites"));
    EXPECT_EQ(progressionActive, 0);

    // Only the line page: one sheet, numbered 2, without a blank sheet before it.
    partiesImpression = {0, -1, 0};
    ImprimerEtude();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 1);
    const QString seule = TexteDernier();
    EXPECT_TRUE(seule.contains("Caracteristiques de la ligne"));
    EXPECT_FALSE(seule.contains("Diagnostics"));
    EXPECT_TRUE(seule.contains(QRegularExpression("\\b2\\s*\\n")));
}

TEST_F(TravauxImpression, ExtremiteDuRelaisEnRougeMemeEnNoir)
{
    impressionNoir = -1;
    auto rougesEnTete = [&](int16_t position) {
        positionProtection = position;
        OuvrirPage1();
        ImprimerCadrePage();
        Printer().FinDocument();
        const QImage page(pdf::Image(Dernier(), 1, 72));
        int rouges = 0;
        for (int y = 0; y < page.height() / 6; ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 100 && c.blue() < 100) ++rouges;
            }
        return rouges;
    };
    EXPECT_GT(rougesEnTete(1), 10);
    EXPECT_EQ(rougesEnTete(7), 0);
    EXPECT_TRUE(TexteDernier().contains("CHINON"));
}

// A PDF that cannot be written is said, with where it was to go; nothing is reported written.
TEST_F(TravauxImpression, UnFichierQuiNePeutEtreEcritEstSignale)
{
    const QString ici = QDir::currentPath();
    const QString perdu = ici + "/disparu";
    ASSERT_TRUE(QDir().mkpath(perdu));
    QDir::setCurrent(perdu);
    ASSERT_TRUE(QDir(perdu).removeRecursively()); // the working folder is gone: no file can go there
    nombreCopies = 1;
    support::BoitesMessagesVues();
    ImprimerEtude();
    QDir::setCurrent(ici);
    EXPECT_TRUE(Printer().FichiersEcrits().isEmpty());
    const QStringList vues = support::BoitesMessagesVues();
    ASSERT_EQ(vues.size(), 1);
    EXPECT_TRUE(vues.first().contains("n'a pas pu être enregistré")) << vues.first().toStdString();
    EXPECT_TRUE(vues.first().contains(QRegularExpression("MORVELINE_[0-9_]+\\.pdf$"))) << vues.first().toStdString();
}

// A full disk takes none or only the start of the PDF: the document is said not written, as in a
// folder that cannot be written, and no cut file is left.
TEST_F(TravauxImpression, UnDisquePleinEnCoursDeDocumentEstSignale)
{
    nombreCopies = 1;
    for (const qint64 place : {qint64(0), qint64(3000)}) {
        struct Remettre { ~Remettre() { plateforme::placeLibreFichier = -1; } } remettre;
        plateforme::placeLibreFichier = place;
        support::BoitesMessagesVues();
        ImprimerEtude();
        plateforme::placeLibreFichier = -1;
        EXPECT_TRUE(Printer().FichiersEcrits().isEmpty()) << "place " << place;
        const QStringList vues = support::BoitesMessagesVues();
        ASSERT_EQ(vues.size(), 1) << "place " << place;
        EXPECT_TRUE(vues.first().contains("n'a pas pu être enregistré")) << vues.first().toStdString();
        EXPECT_FALSE(vues.first().contains("a été enregistré dans")) << vues.first().toStdString();
        EXPECT_TRUE(QDir::current().entryList({"*.pdf"}).isEmpty());
    }
    ImprimerEtude(); // room again
    ASSERT_EQ(Printer().FichiersEcrits().size(), 1);
    EXPECT_TRUE(TexteDernier().contains("AVOINE"));
}

// A PDF that the system does not let be written is said with the system's reason: a folder nobody
// may write (the immutable attribute, which binds root too), a full disk (a file-size limit).
TEST_F(TravauxImpression, UnDocumentNonEnregistreDitPourquoi)
{
    nombreCopies = 1;
    const QString dossier = QDir::currentPath();
    const std::pair<const char*, QString> cas[] = {
        {"dossier", "Le dossier " + dossier + " est en lecture seule.\n"},
        {"disque plein", "Le disque est plein.\n"},
    };
    for (const auto& [nom, cause] : cas) {
        support::BoitesMessagesVues();
        {
            std::shared_ptr<void> empechement;
            if (QString(nom) == "dossier") {
                auto immuable = std::make_shared<support::Immuable>(dossier);
                ASSERT_TRUE(immuable->Posee());
                empechement = immuable;
            } else {
                empechement = std::make_shared<support::LimiteTailleFichiers>(2000);
            }
            ImprimerEtude();
        }
        EXPECT_TRUE(Printer().FichiersEcrits().isEmpty()) << nom;
        const QStringList vues = support::BoitesMessagesVues();
        ASSERT_EQ(vues.size(), 1) << nom;
        EXPECT_TRUE(vues.first().startsWith(cause + "Le document n'a pas pu être enregistré dans le fichier "))
            << vues.first().toStdString();
        EXPECT_TRUE(QDir::current().entryList({"MORVELINE*"}).isEmpty()) << nom;
    }
}

// The printed date is French whatever the machine's locale (C.UTF-8 would print "15 Dec 2026").
TEST_F(TravauxImpression, DateDeLEnTeteEnFrancaisQuelleQueSoitLaMachine)
{
    QLocale::setDefault(QLocale::c());
    plateforme::AdopterLocaleFrancaise();
    nombreCopies = 1;
    ImprimerEtude();
    support::BoitesMessagesVues();
    const QString t = TexteDernier();
    EXPECT_TRUE(t.contains(QDate::currentDate().toString("dd/MM/yyyy"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QLocale::c().toString(QDate::currentDate(), QLocale::ShortFormat)));
}
