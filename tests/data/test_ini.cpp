#include "etude/etat_demarre.h"
#include "data/etat.h"
#include "data/ini.h"
#include "data/listes.h"
#include "plateforme/fichiers.h"
#include "plateforme/profil.h"
#include "plateforme/surface.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "etude/etat.h"
#include "support/support.h"
#include <QDir>
#include <QColor>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {
void EcrireFichier(const QString& nom, const QByteArray& texte)
{
    QFile f(QDir(support::DossierTest()).filePath(nom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte);
}
QString LireFichier(const QString& nom)
{
    QFile f(QDir(support::DossierTest()).filePath(nom));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}
} // namespace

TEST(Ini, SectionsEtClesSansEgardALaCasseEtValeursParDefaut)
{
    EcrireFichier("morv.ini", "[COULEURS]\nposteaval=255\nTRANSIT 1 = 65280\nZones=bleu\n[trace]\nrouge=12\n"
                              "Epaisseur=epais\n[Postes]\nPoste=(DEFAULT)\n");
    couleurPoste1 = 77;
    largeurStylo = 4;
    impressionNoir = -1;
    LireOptionsIni();
    EXPECT_EQ(couleurPosteAval, 255);
    EXPECT_EQ(couleurTransit, 65280);
    EXPECT_EQ(couleurZones, 0);   // not a number
    EXPECT_EQ(couleurPoste1, 0);  // missing
    EXPECT_EQ(couleurStylo[0], 12);
    EXPECT_EQ(largeurStylo, 4);   // present but not a number: kept
    EXPECT_EQ(impressionNoir, -1); // missing: kept
    lectureEchouee = 0;
    EXPECT_EQ(LireIni("postes", "POSTE"), QString());
    EXPECT_EQ(lectureEchouee, -1);
}

TEST(Ini, SansFichierLesCouleursSontNoiresEtLePinceauDeLargeurUn)
{
    couleurTransit = 5;
    largeurStylo = 3;
    nombreCopies = 2;
    LireOptionsIni();
    EXPECT_EQ(couleurTransit, 0);
    EXPECT_EQ(largeurStylo, 1);
    EXPECT_EQ(nombreCopies, 2);
}

TEST(Ini, UneEcritureRemplaceLaCleSurPlaceEtGardeLeReste)
{
    EcrireFichier("Morv.Ini", "; notes\n[Postes]\nposte=Ancien\nDepart=B\n\n[Autre]\nx=1\n");
    nomPoste = QString::fromUtf8("Saint-Jean-d'Angély");
    nomDepart = "B2";
    nomPiquage.clear();
    indexProtection = 2;
    typeProtection = 11;
    idNumero = 3;
    MemoriserSelection();
    const QString texte = LireFichier("Morv.Ini");
    EXPECT_TRUE(texte.startsWith("; notes\n[Postes]\nPoste=Saint-Jean-d'Angély\nDepart=B2\n")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("[Autre]\nx=1\n"));
    EXPECT_EQ(LireIni("Postes", "Poste"), QString::fromUtf8("Saint-Jean-d'Angély"));
    EXPECT_EQ(LireIni("Postes", "id_Protection"), "11");
    EXPECT_EQ(LireIni("Postes", "id_numero"), "3");
    lectureEchouee = 0;
    EXPECT_EQ(LireIni("Postes", "Piquage"), QString());
    EXPECT_EQ(lectureEchouee, 0); // present, empty
    EXPECT_EQ(QDir(support::DossierTest()).entryList(QDir::Files).filter(".ini", Qt::CaseInsensitive).size(), 1);
}

TEST(Ini, LesOptionsEcritesSeRelisent)
{
    couleurTransit = vb::RGB(1, 2, 3);
    couleurPosteAval = vb::RGB(255, 255, 255);
    impressionNoir = -1;
    nombreCopies = 3;
    partiesImpression = {-1, 0, -1};
    couleurStylo = {10, 20, 30};
    largeurStylo = 2;
    styleStylo = 4;
    EcrireOptionsIni();
    couleurTransit = couleurPosteAval = 0;
    impressionNoir = nombreCopies = 0;
    partiesImpression = {};
    couleurStylo = {};
    largeurStylo = styleStylo = 0;
    LireOptionsIni();
    EXPECT_EQ(couleurTransit, vb::RGB(1, 2, 3));
    EXPECT_EQ(couleurPosteAval, vb::RGB(255, 255, 255));
    EXPECT_EQ(impressionNoir, -1);
    EXPECT_EQ(nombreCopies, 3);
    EXPECT_EQ(partiesImpression[2], -1);
    EXPECT_EQ(couleurStylo[2], 30);
    EXPECT_EQ(largeurStylo, 2);
    EXPECT_EQ(styleStylo, 4);
    EXPECT_TRUE(LireFichier("MORV.INI").contains("[Couleurs]\nTransit 1=197121\n"));
}

// A file system that fills up in the middle of a write (nothing written, or half of the file):
// every key written then is lost, and the file keeps every byte it had.
TEST(Ini, UneEcritureQuiEchoueEnCoursLaisseLeFichierIntact)
{
    couleurTransit = vb::RGB(1, 2, 3);
    nombreCopies = 3;
    styleStylo = 4;
    EcrireOptionsIni();
    nomPoste = "Avoine";
    nomDepart = "Chinon";
    idNumero = 2;
    MemoriserSelection();
    QFile f(QDir(support::DossierTest()).filePath("MORV.INI"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray avant = f.readAll();
    f.close();
    ASSERT_TRUE(avant.contains("Transit 1=197121"));
    for (const qint64 place : {qint64(0), qint64(1), qint64(avant.size() / 2)}) {
        struct Remettre { ~Remettre() { plateforme::placeLibreFichier = -1; } } remettre;
        plateforme::placeLibreFichier = place;
        nomPoste = "Bourgueil";
        idNumero = 1;
        MemoriserSelection();
        couleurTransit = 0;
        EcrireOptionsIni();
        plateforme::placeLibreFichier = -1;
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), avant) << "place " << place;
        f.close();
        EXPECT_EQ(QDir(support::DossierTest()).entryList(QDir::Files).filter("MORV", Qt::CaseInsensitive),
                  QStringList{"MORV.INI"});
    }
    // Room again: the next write goes through.
    MemoriserSelection();
    EXPECT_EQ(LireIni("Postes", "Poste"), "Bourgueil");
    EXPECT_EQ(LireIni("Couleurs", "Transit 1"), "197121");
}

TEST(Ini, UneValeurTropLongueRevientCoupeeA255)
{
    EcrireIni("Postes", "Poste", QString(300, 'x'));
    EXPECT_EQ(LireIni("Postes", "Poste"), QString(255, 'x'));
}

// The colours scripts/run puts in a folder that has none: every key the program reads is there,
// the legend's categories and the two postes can be told apart, and the poste buttons' black
// captions stay readable on their poste's colour.
TEST(Ini, LesCouleursLivreesSontDistinctesEtLisibles)
{
    ASSERT_TRUE(QFile::copy(MORVELINE_INI_DEFAUT, QDir(support::DossierTest()).filePath("MORV.INI")));
    const std::pair<const char*, int32_t*> couleurs[] = {
        {"Transit 1", &couleurTransit},   {"Transit 2", &couleurImageLigne}, {"Antipompage", &couleurAntipompage},
        {"Monophase", &couleurMonophase}, {"Transit 3", &couleurDroites30},  {"Triphase", &couleurTriphase},
        {"Zones", &couleurZones},         {"Directionnel", &couleurDirectionnel}, {"Poste1", &couleurPoste1},
        {"Poste2", &couleurPoste2},       {"Ligne", &couleurLigne},          {"PosteAval", &couleurPosteAval}};
    LireOptionsIni();
    QSet<int32_t> vues;
    for (const auto& [cle, variable] : couleurs) {
        EXPECT_NE(*variable, 0) << cle;
        EXPECT_FALSE(vues.contains(*variable)) << cle;
        vues.insert(*variable);
    }
    for (int32_t poste : {couleurPoste1, couleurPoste2}) {
        const QColor c = plateforme::CouleurVB(poste);
        EXPECT_GT(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(), 80) << c.name().toStdString();
    }
}

// A file an editor saved in UTF-16 (with its byte-order mark) or with lone CR line ends keeps
// every setting: each is read, and a write keeps the others.
TEST(Ini, UnFichierEnUtf16OuAFinsDeLigneCRGardeSesReglages)
{
    const QString texte = "[Couleurs]\r\nTransit 1=197121\r\nZones=255\r\n[Postes]\r\nPoste=Avoine\r\nDepart=Chinon\r\n";
    auto seize = [](const QString& t, bool grosBout) {
        QByteArray o = grosBout ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
        for (const QChar c : t) {
            const char fort = char(c.unicode() >> 8), faible = char(c.unicode() & 0xFF);
            o += grosBout ? QByteArray(1, fort) + QByteArray(1, faible) : QByteArray(1, faible) + QByteArray(1, fort);
        }
        return o;
    };
    QString cr = texte;
    cr.replace("\r\n", "\r");
    const std::pair<const char*, QByteArray> cas[] = {
        {"UTF-16LE", seize(texte, false)}, {"UTF-16BE", seize(texte, true)}, {"CR", cr.toUtf8()}};
    for (const auto& [nom, octets] : cas) {
        EcrireFichier("MORV.INI", octets);
        EXPECT_EQ(LireIni("Couleurs", "Transit 1"), "197121") << nom;
        EXPECT_EQ(LireIni("Postes", "Depart"), "Chinon") << nom;
        EcrireIni("Postes", "Poste", "Bourgueil");
        EXPECT_EQ(LireIni("Postes", "Poste"), "Bourgueil") << nom;
        EXPECT_EQ(LireIni("Postes", "Depart"), "Chinon") << nom;
        EXPECT_EQ(LireIni("Couleurs", "Zones"), "255") << nom;
        EXPECT_EQ(LireIni("Couleurs", "Transit 1"), "197121") << nom;
    }
}

// A file whose settings cannot be read at all (here UTF-32) is kept as MORV.INI.bak before the first write
// replaces it; a readable one leaves no copy.
TEST(Ini, UnFichierIlisibleEstGardeACoteAvantDEtreRemplace)
{
    EcrireIni("Postes", "Poste", "Avoine");
    EXPECT_FALSE(QFile::exists(QDir(support::DossierTest()).filePath("MORV.INI.bak")));
    QByteArray illisible("\xFF\xFE\x00\x00", 4);
    for (const char c : QByteArray("[Postes]\r\nPoste=Avoine\r\n")) illisible += QByteArray(1, c) + QByteArray(3, '\0');
    EcrireFichier("MORV.INI", illisible);
    EcrireIni("Postes", "Poste", "Bourgueil");
    EXPECT_EQ(LireIni("Postes", "Poste"), "Bourgueil");
    QFile bak(QDir(support::DossierTest()).filePath("MORV.INI.bak"));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), illisible);
}

// The last selection of names that the base holds with line breaks (edited elsewhere): each name
// stays on its key's line, its breaks written as spaces; no line, key or section of it gets into
// the file, whose other keys read as they were.
TEST(Ini, UnNomSurPlusieursLignesResteSurLaLigneDeSaCle)
{
    EcrireFichier("MORV.INI", "[Couleurs]\nZones=32768\n");
    nomPoste = QStringLiteral("Nîmes\r\n[Couleurs]\nZones=255\rid_numero=6");
    nomDepart = QStringLiteral("Tavel\n");
    nomPiquage.clear();
    indexProtection = 1;
    typeProtection = 3;
    idNumero = 1;
    modeSuperposition = 0;
    MemoriserSelection();
    EXPECT_EQ(LireFichier("MORV.INI"), "[Couleurs]\nZones=32768\n\n[Postes]\nPoste=Nîmes  [Couleurs] Zones=255 "
                                       "id_numero=6\nDepart=Tavel \nPiquage=\nidxProtection=1\nid_Protection=3\n"
                                       "id_numero=1\n");
    EXPECT_EQ(LireCouleur("Zones"), 32768);
    EXPECT_EQ(LireIni("Postes", "id_numero"), "1");
    EXPECT_EQ(LireIni("Postes", "Poste"), "Nîmes  [Couleurs] Zones=255 id_numero=6");
}
