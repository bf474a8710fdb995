#include "impression_test.h"
#include "etude/etat_ligne.h"
#include "relays/modeles.h"

using plateforme::Printer;

namespace {
QString Simplifie(QString t) { return t.simplified(); }
} // namespace

class PagesCommunes : public EtudeImprimee {
protected:
    void SetUp() override
    {
        EtudeImprimee::SetUp();
        ReglerLesZonesDeChaqueModele();
        tensionPrimaire = 63;
        Longueur[1] = 12.5;
        RL[1] = 2.5; XL[1] = 14.2; Ro[1] = 8.1; Xo[1] = 44.75;
        Ittri = 600; Itmono = 750; Itmax = 900; CRt = 1.25; CRm = 1.5;
        courantPrimaireTC = 1000; courantSecondaireTC = 1;
        rapportTT = 600; rapportTC = 1000; rapportImpedance = 0.6;
        UnA = 225; XLA = 30;
        XAM = 60; XAV = 72.5; XAZ = 81;
        OuvrirPage1();
        DemarrerProgression(100, "Page 2 : Ligne");
    }
    int Etapes() const { return TexteBarreProgression().toInt() / 2; }
};

TEST_F(PagesCommunes, LigneSimpleTerneDInterconnexion)
{
    typeLigne = 0;
    typeLiaison = 0;
    ImprimerCaracteristiquesLigne();
    EXPECT_EQ(Etapes(), 10);
    EXPECT_FALSE(Printer().police.bold());
    EXPECT_EQ(qRound(Printer().police.pointSizeF()), 10);
    const QString t = Simplifie(Terminer());
    const QString ohm = QString(QChar(0x2126));
    const QStringList attendus = {
        "Caracteristiques de la ligne",
        "ligne 63 Kv simple terne a deux extremites liaison d'interconnexion",
        "Longueur : 12,5 km",
        "Zd : 2,50 + j 14,20 " + ohm,
        "Zo : 8,10 + j 44,75 " + ohm,
        "tension de la liaison adjacente: 225 kV sa reactance: 30 " + ohm,
        "Intensite admise avant report triphase : 600 A report de charge equilibre correspondant : 1,25",
        "Intensite admise avant report monophase : 750 A report de charge equilibre correspondant : 1,25", // CRt, not CRm
        "Intensite admise sans report permis : 900 A",
        "Caracteristiques de la cellule",
        "TC : 1000/1 Un : 63000 V ku : 600 ki : 1000",
        QString(QChar(0x21D2)) + " kz : 0,6",
        "Contraintes dues aux transformateurs",
        "Impedance des transformateurs au poste A : 60 " + ohm + " HT",
        "Impedance des transformateurs au poste B : 72,50 " + ohm + " HT",
    };
    for (const QString& a : attendus) EXPECT_TRUE(t.contains(a)) << a.toStdString() << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("poste C"));
}

TEST_F(PagesCommunes, TroisExtremitesCentraleEtTypesInconnus)
{
    struct Cas { int16_t ligne, liaison; int etapes; QStringList presents, absents; };
    const QString ohm = QString(QChar(0x2126));
    const Cas cas[] = {
        {3, 0, 15,
         {"ligne 63 Kv simple terne a trois extremites", QString::fromUtf8("Longueur du tronçon 3 : "),
          "Intensite maximale sur le depart B : 0 A report de charge equilibre correspondant : 1,25",
          "Impedance des transformateurs au poste C : 81 " + ohm + " HT"},
         {"depart A : 0 A report", "liaison d'"}},
        {1, 2, 10,
         {"avec support commun avec une autre ligne liaison poste-centrale", "kom : 0,4",
          "puissance apparente du groupe: 120 MVA", "puissance active du groupe: 100 MW"},
         {" MW puissance active"}},
        {2, 3, 10,
         {"Coefficient d'inductance mutuelle homopolaire global kom : 0,4",
          "Intensite maximale alimentant un client : 250 A"},
         {}},
        {7, 9, 8, {"tension de la liaison adjacente", "au poste B"}, {"Longueur", "au poste C"}},
    };
    for (const Cas& c : cas) {
        typeLigne = c.ligne;
        typeLiaison = c.liaison;
        positionProtection = 1;
        kmLigne = 0.4;
        Smax = 120; Pmax = 100; itclient = 250;
        OuvrirPage1();
        DemarrerProgression(100, "Page 2 : Ligne");
        ImprimerCaracteristiquesLigne();
        EXPECT_EQ(Etapes(), c.etapes) << c.ligne;
        const QString t = Simplifie(Terminer());
        for (const QString& a : c.presents) EXPECT_TRUE(t.contains(a)) << a.toStdString() << "\n" << t.toStdString();
        for (const QString& a : c.absents) EXPECT_FALSE(t.contains(a)) << a.toStdString();
    }
}

TEST_F(PagesCommunes, DiagnosticsAvecLeursLimites)
{
    typeProtection = 1;
    drapeauxDiagnostic[1] = -1;
    valeursDiagnostic[1] = 7;
    drapeauxDiagnostic[2] = -1;
    valeursDiagnostic[2] = 12.5;
    drapeauxDiagnostic[8] = -1; // EPAC's: not printed for a 7SA511
    DemarrerProgression(100, "Page 1 : diagnostics");
    ImprimerDiagnostics();
    EXPECT_EQ(Etapes(), 6);
    const QString t = Simplifie(Terminer());
    const QString ohm = QString(QChar(0x2126));
    EXPECT_TRUE(t.contains("Diagnostics"));
    EXPECT_TRUE(t.contains("La troisieme zone est inferieure a 1,2 fois la deuxieme zone, soit 7,0 " + ohm + " HT"));
    EXPECT_TRUE(t.contains("la mise en route aval risque de voir les defauts au-dela des transformateurs du poste "
                           "situe a l'autre extremite, Elle ne devrait pas depasser 12,5 " + ohm + " HT"))
        << t.toStdString();
    EXPECT_FALSE(t.contains("situe a l'autre extremite."));
    EXPECT_FALSE(t.contains("Aucune"));
}

TEST_F(PagesCommunes, DiagnosticsSansEchecOuModeleInconnu)
{
    const struct { int32_t type; const char* attendu; int etapes; } cas[] = {
        {12, "Aucune non-conformite avec le guide de reglage.", 11}, // its checks, its first zones beyond the second
        {3, "Aucune non conformite avec le guide de reglages.", 8}, // its checks and its fault resistance set to 0
        {0, nullptr, 0},
    };
    for (const auto& c : cas) {
        typeProtection = c.type;
        OuvrirPage1();
        DemarrerProgression(100, "Page 1 : diagnostics");
        ImprimerDiagnostics();
        EXPECT_EQ(Etapes(), c.etapes);
        const QString t = Simplifie(Terminer());
        EXPECT_TRUE(t.contains("Diagnostics"));
        if (c.attendu) EXPECT_TRUE(t.contains(c.attendu)) << t.toStdString();
        else EXPECT_FALSE(t.contains("Aucune"));
    }
}

TEST_F(PagesCommunes, DiagnosticsTropLongsContinuentSurLaFeuilleSuivante)
{
    typeProtection = 12;
    for (int i = 79; i <= 87; ++i) {
        drapeauxDiagnostic[i] = -1;
        valeursDiagnostic[i] = i;
    }
    ImprimerCadrePage();
    ImprimerDiagnostics();
    Printer().FinDocument();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 2);
    const QString t = Simplifie(TexteDernier());
    EXPECT_TRUE(t.contains("Diagnostics (suite)"));
    for (int i = 79; i <= 87; ++i) EXPECT_TRUE(t.contains(QString::number(i) + ",0 ")) << i;
    EXPECT_TRUE(t.contains("cette derniere devrait être au moins egale a: 87,0"));
}

// Before the relay's checks ran on a computed line, nothing counts as conform, and the arrays
// (another study's, or checks of a line that could not be computed) print nothing.
TEST_F(PagesCommunes, DiagnosticsDUneEtudeJamaisCalculee)
{
    for (int32_t type : {1, 12}) {
        typeProtection = type;
        reglagesVerifies = 0;
        drapeauxDiagnostic[type == 1 ? 2 : 80] = -1;
        OuvrirPage1();
        DemarrerProgression(100, "Page 1 : diagnostics");
        ImprimerDiagnostics();
        EXPECT_EQ(Etapes(), type == 1 ? 6 : 11);
        const QString t = Simplifie(Terminer());
        EXPECT_TRUE(t.contains("Les reglages n'ont pas ete calcules : pas de diagnostic.")) << t.toStdString();
        EXPECT_FALSE(t.contains("Aucune")) << t.toStdString();
        EXPECT_FALSE(t.contains("ne devrait pas depasser")) << t.toStdString();
        EXPECT_FALSE(t.contains("1,2 fois")) << t.toStdString();
    }
}

// Checks run on settings with a zone at 0 (never computed, saved after a failed proposal) stand for
// nothing: no model's page calls that relay conform.
TEST_F(PagesCommunes, DiagnosticsDUnRelaisAUneZoneNulle)
{
    drapeauxDiagnostic = {};
    for (int32_t type = 1; type <= 12; ++type) {
        typeProtection = type;
        ReglerLesZonesDeChaqueModele();
        AppelerModele(Modele(type).oublierReglages);
        OuvrirPage1();
        DemarrerProgression(100, "Page 1 : diagnostics");
        ImprimerDiagnostics();
        const QString t = Simplifie(Terminer());
        EXPECT_TRUE(t.contains("Les reglages n'ont pas ete calcules : pas de diagnostic.")) << type << t.toStdString();
        EXPECT_FALSE(t.contains("Aucune")) << type;
    }
}

// Numbers far larger than a line's are printed as they are, each in its place: never cut to what
// a Long holds, never over the text before them.
TEST_F(PagesCommunes, GrandsNombresDeLaLigneALeurPlace)
{
    typeLigne = 0;
    typeLiaison = 0;
    Longueur[1] = 99999999999;
    RL[1] = 123456;
    Xo[1] = 99999999999;
    XAV = 1234567;
    ImprimerCaracteristiquesLigne();
    const QString t = Simplifie(Terminer());
    const QString ohm = QString(QChar(0x2126));
    for (const QString& a : {QString("Longueur : 99999999999 km"), "Zd : 123456 + j 14,20 " + ohm,
                             "Zo : 8,10 + j 99999999999 " + ohm,
                             "Impedance des transformateurs au poste B : 1234567 " + ohm + " HT"})
        EXPECT_TRUE(t.contains(a)) << a.toStdString() << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("2147483647"));
}

TEST_F(PagesCommunes, RienQuandLImpressionEstAnnulee)
{
    impressionAnnulee = -1;
    ImprimerCaracteristiquesLigne();
    ImprimerDiagnostics();
    EXPECT_EQ(TexteBarreProgression(), "0");
    EXPECT_FALSE(Printer().DocumentOuvert());
}
