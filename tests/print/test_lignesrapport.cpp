#include <cmath>
#include <limits>
#include <set>
#include "relays/commun/rapport.h"
#include "impression_test.h"

using plateforme::Printer;

class LignesRapport : public EtudeImprimee {};

TEST_F(LignesRapport, ColonnesAuMillimetreArrondiAuPair)
{
    cadreReglages[1] = 20;
    EXPECT_EQ(PositionColonne(0), 21);
    EXPECT_EQ(PositionColonne(95), 116);
    EXPECT_EQ(PositionColonne(158), 179);
    cadreReglages[1] = 12.5;
    EXPECT_EQ(PositionColonne(0), 14);
    EXPECT_EQ(PositionColonne(1), 14);
    AllerColonne(2);
    EXPECT_EQ(Printer().CurrentX, 16);
    impressionAnnulee = -1;
    AllerColonne(50);
    EXPECT_EQ(Printer().CurrentX, 16);
}

TEST_F(LignesRapport, NombresAlignesSurLeurVirgule)
{
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    cadreReglages[1] = 20;
    const double quatre = p.TextWidth("    ");
    struct Cas { double v; QString entier, decimales; };
    const Cas cas[] = {{12.5, "12", ",50"}, {2.996, "3", ""},     {0.004, "0", ""},
                       {-7.25, "-7", ",25"}, {-0.003, "-0", ""}, {1234, "1234", ""},
                       // 12,35 x 1,5: the Double just below 18,525 rounds as a box shows it.
                       {12.35 * 1.5, "18", ",53"}, {-12.35 * 1.5, "-18", ",53"}, {0.995, "1", ""}};
    p.CurrentY = 20;
    QStringList attendus;
    for (const Cas& c : cas) {
        AllerColonne(40);
        const double x0 = p.CurrentX;
        ImprimerNombreAligne(c.v);
        // The integer part ends four spaces' width after the entry, the decimals follow.
        EXPECT_NEAR(p.CurrentX, x0 + quatre + p.TextWidth(c.decimales), 1e-6) << c.v;
        p.Imprimer(QString(), true);
        attendus << c.entier + c.decimales;
    }
    AllerColonne(40);
    const double x0 = p.CurrentX;
    ImprimerNombreAligne(QString("Valeurs BT"));
    EXPECT_NEAR(p.CurrentX, x0 + quatre, 1e-6);
    p.Imprimer(QString(), true);
    AllerColonne(100);
    ImprimerPourcentageXL(37.456);
    EXPECT_FALSE(p.police.bold());
    p.Imprimer(QString(), true);
    AllerColonne(100);
    ImprimerPourcentageXL(-3.2);
    p.Imprimer(QString(), true);
    const QString t = Terminer();
    for (const QString& a : attendus) EXPECT_TRUE(t.contains(QRegularExpression("(^|\\s)" + QRegularExpression::escape(a) + "\\s"))) << a.toStdString();
    EXPECT_TRUE(t.contains("Valeurs BT"));
    EXPECT_TRUE(t.contains("37,46 % XL"));
    EXPECT_TRUE(t.contains("-3,20 % XL"));
}

TEST_F(LignesRapport, LigneDeReglageEtTexteBalise)
{
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    cadreReglages[1] = 20;
    p.CurrentY = 30;
    ImprimerLigneReglage(2, "Zone 1", 1.25, 0, 80.5, "W", "/ph.");
    EXPECT_FALSE(p.police.bold());
    EXPECT_FALSE(p.police.italic());
    EXPECT_EQ(p.CurrentX, 0);
    DemarrerProgression(10, "Page 2 : reglages");
    ImprimerLigneFormule(20, "**FN", QString("50\\    frequence du reseau en Hz"));
    EXPECT_EQ(TexteBarreProgression(), "10");
    ImprimerTexteBalise(QString("0,031\\    resistance directe lineique en #W/km"));
    ImprimerTexteBalise(QString(",5~12,\\a##b"));
    ImprimerTexteBalise(QString());
    EXPECT_EQ(TexteBarreProgression(), "40");
    EXPECT_FALSE(p.police.bold());
    EXPECT_FALSE(p.police.italic());
    EXPECT_EQ(qRound(p.police.pointSizeF()), 10);
    ImprimerSousTitre("Temporisations");
    ArreterProgression();
    const QString t = Terminer();
    EXPECT_TRUE(t.contains("Zone 1")) << t.toStdString();
    EXPECT_TRUE(t.contains("1,25"));
    EXPECT_TRUE(t.contains(QString(QChar(0x2126)) + "/ph."));
    EXPECT_TRUE(t.contains("80,50 % XL"));
    EXPECT_TRUE(t.contains("**FN"));
    EXPECT_TRUE(t.contains("frequence du reseau en Hz"));
    EXPECT_TRUE(t.contains(QString("resistance directe lineique en ") + QChar(0x2126) + "/km"));
    EXPECT_TRUE(t.contains("0,5")); // a leading comma gets its zero
    EXPECT_TRUE(t.contains(QRegularExpression("\\b12\\s"))); // the trailing comma goes
    EXPECT_TRUE(t.contains("a#b")); // two hashes in a small run print one
    EXPECT_TRUE(t.contains("Temporisations"));
}

TEST_F(LignesRapport, TabulationAuMultipleDeDouzeSuivant)
{
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    cadreReglages[1] = 20;
    p.CurrentY = 30;
    // A boxed run printed from column 60 and then a tab: the small run starts on column 72,
    // or on 84 when the boxed run reaches column 72 exactly.
    AllerColonne(60);
    ImprimerTexteBalise(QString("1\\x"));
    p.CurrentY = 40;
    p.CurrentX = PositionColonne(72) - p.TextWidth(" 7");
    ImprimerTexteBalise(QString("7\\y"));
    p.FinDocument();
    // Word positions in the PDF, in points from the page's left edge.
    QProcess q;
    q.start("pdftotext", {"-bbox", Dernier(), "-"});
    q.waitForFinished();
    const QString html = QString::fromUtf8(q.readAllStandardOutput());
    auto xMin = [&](const QString& mot) {
        QRegularExpression re("xMin=\"([0-9.]+)\"[^>]*>" + mot + "<");
        auto m = re.match(html);
        return m.hasMatch() ? m.captured(1).toDouble() * 25.4 / 72 : -1.0;
    };
    const double origine = xMin("1") - (PositionColonne(60) + p.TextWidth(" ") - 0.0);
    EXPECT_NEAR(xMin("x") - origine, PositionColonne(72), 0.6);
    EXPECT_NEAR(xMin("y") - origine, PositionColonne(84), 0.6);
}

TEST_F(LignesRapport, TexteTropLongRevientALaLigneDansLeCadre)
{
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    cadreReglages = {0, 20, 20, 100, 200}; // right edge at 120 mm
    p.CurrentY = 30;
    ImprimerTexteColonne(60, "l'antipompage verrouille toutes les zones sauf la zone 1");
    p.FinDocument();
    QProcess q;
    q.start("pdftotext", {"-bbox", Dernier(), "-"});
    q.waitForFinished();
    const QString html = QString::fromUtf8(q.readAllStandardOutput());
    QRegularExpression re("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]+)<");
    struct Mot { double xMin, yMin, xMax; QString texte; };
    std::vector<Mot> mots;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        const double mm = 25.4 / 72;
        mots.push_back({m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm, m.captured(3).toDouble() * mm,
                        m.captured(4)});
    }
    ASSERT_GE(mots.size(), 9u);
    const double origine = mots.front().xMin - PositionColonne(60);
    std::set<long> lignes;
    for (const Mot& m : mots) {
        lignes.insert(std::lround(m.yMin));
        EXPECT_LE(m.xMax - origine, 120.5) << m.texte.toStdString();
        EXPECT_GE(m.xMin - origine, PositionColonne(60) - 0.5) << m.texte.toStdString();
    }
    EXPECT_GE(lignes.size(), 2u);
    EXPECT_EQ(mots.back().texte, "1");
}

// The words of a PDF printed in a bold font (pdftohtml's font list).
static QStringList MotsGras(const QString& fichier)
{
    QProcess q;
    q.start("pdftohtml", {"-xml", "-i", "-stdout", fichier});
    q.waitForFinished(30000);
    const QString xml = QString::fromUtf8(q.readAllStandardOutput());
    QSet<QString> gras;
    QRegularExpression police("<fontspec id=\"(\\d+)\"[^>]*family=\"([^\"]*)\"");
    for (auto m = police.globalMatch(xml); m.hasNext();) {
        const auto p = m.next();
        if (p.captured(2).contains("Bold")) gras.insert(p.captured(1));
    }
    QStringList mots;
    QRegularExpression texte("<text [^>]*font=\"(\\d+)\"[^>]*>(.*)</text>");
    for (auto m = texte.globalMatch(xml); m.hasNext();) {
        const auto t = m.next();
        QString s = t.captured(2);
        s.remove(QRegularExpression("<[^>]*>"));
        if (gras.contains(t.captured(1)) || t.captured(2).contains("<b>")) mots << s.simplified();
    }
    return mots;
}

// A value run left empty ("~" right before "\"): the comment after it is a comment, never the value.
TEST_F(LignesRapport, ValeurVideSuivieDUnCommentaire)
{
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    cadreReglages[1] = 20;
    p.CurrentY = 30;
    ImprimerLigneFormule(10, "*SEALIN", QString("~\\   In"));
    ImprimerLigneFormule(10, "*AUTRE", QString("oui~\\   en A"));
    ImprimerLigneFormule(10, "*PLEIN", QString("~0,5\\   en s"));
    const QString t = Terminer();
    EXPECT_FALSE(t.contains('\\')) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("\\*SEALIN\\s+In\\b"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("oui\\s+en A"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("0,5\\s+en s"))) << t.toStdString();
    const QStringList gras = MotsGras(Dernier());
    for (const QString& m : gras) {
        EXPECT_FALSE(m.contains("In")) << m.toStdString();
        EXPECT_FALSE(m.contains("en A")) << m.toStdString();
        EXPECT_FALSE(m.contains("en s")) << m.toStdString();
    }
    EXPECT_TRUE(gras.contains("0,5")) << gras.join('|').toStdString();
}

// A value that could not be computed leaves its cell blank: never "inf" nor "nan" on paper.
TEST_F(LignesRapport, ValeurNonFinieImprimeeEnBlanc)
{
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    cadreReglages[1] = 20;
    p.CurrentY = 30;
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    ImprimerLigneReglage(0, "Zone infinie", inf, -inf, inf, "W", "/ph.");
    ImprimerLigneReglage(0, "Zone nan", 2.5, nan, nan, "W", "/ph.");
    ImprimerLigneDuree("Duree infinie", QVariant(inf), "ms");
    AllerColonne(0);
    ImprimerGras(QVariant(nan));
    p.Imprimer(QString(), true);
    EXPECT_EQ(TexteNombre(QVariant(inf)), QString());
    EXPECT_EQ(TexteNombre(QVariant(static_cast<float>(nan))), QString());
    const QString t = Terminer();
    EXPECT_FALSE(t.contains("inf", Qt::CaseInsensitive) && !t.contains("infinie")) << t.toStdString();
    for (const QString& l : t.split('\n')) {
        QString sans = l;
        sans.remove("infinie").remove("Zone nan");
        EXPECT_FALSE(sans.contains("inf", Qt::CaseInsensitive)) << l.toStdString();
        EXPECT_FALSE(sans.contains("nan", Qt::CaseInsensitive)) << l.toStdString();
    }
    EXPECT_TRUE(t.contains("2,50"));
    EXPECT_TRUE(t.contains("Zone infinie"));
}

// A number too wide for its column starts after the text before the column, and the next column
// starts after the number: a printed number never overlaps its label or its neighbour. A number
// that fits keeps its place.
TEST_F(LignesRapport, NombreTropLargeNeChevaucheNiSonLibelleNiSaVoisine)
{
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    cadreReglages[1] = 20;
    const double espace = p.TextWidth(" ");
    struct Cas { QString libelle; int16_t colonne; double valeur; QString texte; int16_t suivante; bool deplace; };
    const Cas cas[] = {
        {"module de l'impedance homopolaire de la ligne ZOMAG", 40, 103527618039.97, "103527618039,97", 60, true},
        {"Zone 1", 40, -9999999999.5, "-9999999999,50", 48, true},
        {"Zone 1", 40, -99.25, "-99,25", 42, true},
        {"Zone 1", 40, 12.5, "12,50", 60, false},
    };
    p.CurrentY = 20;
    for (const Cas& c : cas) {
        AllerColonne(0);
        p.Imprimer(c.libelle, false);
        const double finLibelle = p.CurrentX;
        AllerColonne(c.colonne);
        const double alignee = p.CurrentX + p.TextWidth("    ") - p.TextWidth(c.texte.section(',', 0, 0));
        ImprimerNombreAligne(c.valeur);
        const double finNombre = p.CurrentX;
        const double debut = finNombre - p.TextWidth(c.texte);
        EXPECT_GE(debut, finLibelle + espace - 1e-6) << c.texte.toStdString();
        if (!c.deplace) EXPECT_NEAR(debut, alignee, 1e-6) << c.texte.toStdString();
        AllerColonne(c.suivante);
        EXPECT_GE(p.CurrentX, finNombre + espace - 1e-6) << c.texte.toStdString();
        if (!c.deplace) EXPECT_EQ(p.CurrentX, PositionColonne(c.suivante));
        p.Imprimer("W", true);
    }
    // Through a settings row: the label, the value and its unit, the HT value, each apart.
    ImprimerLigneReglage(2, "reactance homopolaire de la ligne", 9999999999.5, 99999999999, 0, "W", "");
    const QString t = Terminer().simplified();
    EXPECT_TRUE(t.contains("ligne ZOMAG 103527618039,97 W")) << t.toStdString();
    EXPECT_TRUE(t.contains("reactance homopolaire de la ligne 9999999999,50 " + QString(QChar(0x2126)) + " 99999999999 " +
                           QString(QChar(0x2126))))
        << t.toStdString();
}

// A number printed last on one sheet moves nothing on the next: there, a column after a label
// keeps its place (as on the first sheet the program prints).
TEST_F(LignesRapport, UnNombreDeLaFeuillePrecedenteNeDeplacePasLaColonne)
{
    auto& p = Printer();
    p.DefinirTaillePolice(13);
    cadreReglages[1] = 20;
    for (const bool nouveauDocument : {false, true}) {
        SCOPED_TRACE(nouveauDocument);
        p.CurrentY = 20;
        AllerColonne(0);
        ImprimerNombreAligne(12.5);
        if (nouveauDocument) p.FinDocument();
        else p.NouvellePage();
        p.CurrentY = 20;
        p.CurrentX = PositionColonne(0);
        p.Imprimer("Poste A : la ligne la plus longue qui soit ici", false);
        AllerColonne(20);
        EXPECT_EQ(p.CurrentX, PositionColonne(20));
    }
}
