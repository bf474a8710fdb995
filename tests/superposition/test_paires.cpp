// Pairs of postes driven through the superposition window: two relays of one model, and mixed pairs
// without a 7SA511. Each poste keeps its own settings, frame and printed values whatever the other
// poste or an earlier study left in the working variables or the forms.
#include "data/chargement.h"
#include "data/etat.h"
#include "data/ini.h"
#include "data/sauvegarde.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/commun/feuille.h"
#include "relays/commun/poste.h"
#include "relays/modeles.h"
#include "relays/pd3a/etat.h"
#include "relays/pxln/etat.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/superposition_pxlc.h"
#include "relays/pxln/superposition_pxln.h"
#include "relays/rez1/etat.h"
#include "relays/rez1/superposition_rez1.h"
#include "relays/rxap/calculs_rxap.h"
#include "relays/rxap/etat.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "etude/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimer>
#include <gtest/gtest.h>
#include <cmath>

using namespace plateforme;

namespace {

const char* const NomsModeles[13] = {"",     "7 SA 511", "EPAC",    "PD3A", "PDS",  "PXLC",  "PXLP",
                                     "PXLN", "RAZOA",    "REL 100", "REZ1", "RXAP", "S321-5"};

// Every settings form that comes up is accepted with its OK, every other box with its "OK", as long
// as this lives; the captions of the forms are noted.
class ValiderLesFormes {
public:
    ValiderLesFormes()
    {
        minuterie.setInterval(10);
        QObject::connect(&minuterie, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == dernier) return;
            if (auto* f = qobject_cast<FeuilleReglages*>(modal)) {
                dernier = modal;
                legendes << f->windowTitle();
                f->Command1->click();
                return;
            }
            for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text().remove('&') == "OK") {
                    dernier = modal;
                    b->click();
                    return;
                }
        });
        minuterie.start();
    }
    QStringList legendes;

private:
    QTimer minuterie;
    QPointer<QWidget> dernier;
};

// A protection of that model at poste - depart on a line of reactance x, proposed through its form
// in recalculate-all mode as "Régler" does, adjusted by `ajuster`, then saved as number 1.
void ProposerEtEnregistrer(int16_t type, const QString& poste, const QString& depart, double x, int16_t longue,
                           const std::function<void()>& ajuster = {})
{
    codeErreur = 0;
    support::CreerLiaison(NomsModeles[type], type, poste, depart);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, type);
    // The study line of the line dialogs, at that end's reactance.
    support::SaisirLigne();
    ligneLongue = longue;
    XL[1] = x;
    RL[1] = x / 5;
    ZL[1] = std::hypot(x, x / 5);
    PHI[1] = std::atan2(x, x / 5);
    conserverGuide = 0; // a new line: its guide reactances computed again
    nouvelleLiaison = 0;
    reglerTout = -1;
    PreparerEtude();
    {
        ValiderLesFormes valider;
        int16_t montrer = 0;
        ChargerProtection(montrer);
        QApplication::processEvents();
    }
    if (ajuster) ajuster();
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    DechargerFormulairesReglages();
    reglerTout = 0;
}

void Couleurs()
{
    const std::pair<const char*, int32_t> couleurs[] = {
        {"Antipompage", 0x0000FF}, {"Monophase", 0x00C000}, {"Triphase", 0xC00000}, {"Zones", 0x008000},
        {"Directionnel", 0x800080}, {"Poste1", 0x0000C0},  {"Poste2", 0xC00000},   {"Ligne", 0x000000},
        {"PosteAval", 0x808080}};
    for (const auto& [cle, couleur] : couleurs) EcrireIni("Couleurs", cle, couleur);
}

// The start window's choice: poste 1 the protection at Avoine, poste 2 the one at Chinon.
frmsuperposer* Ouvrir(int16_t type1, int16_t type2)
{
    modeSuperposition = -1;
    nomPoste1 = "Avoine", nomDepart1 = "Chinon", nomPiquage1.clear(), nomProtection1 = NomsModeles[type1];
    nomPoste2 = nomPoste = "Chinon", nomDepart2 = "Avoine", nomPiquage2.clear(), nomProtection2 = NomsModeles[type2];
    idNumero1 = idNumero2 = 1;
    return Charger<frmsuperposer>();
}

void Fermer()
{
    if (!EstChargee<frmsuperposer>()) return;
    frmsuperposer* f = Charger<frmsuperposer>();
    f->posteModifie = {};
    changerPoste = -1;
    Decharger<frmsuperposer>();
    // The next study unloads the forms of this one.
    DechargerFormulairesReglages();
    modeSuperposition = 0;
}

// The settings of poste n edited through its button and accepted, then saved with its menu.
void ReglerEtSauver(frmsuperposer* f, int n, QStringList* legendes = nullptr)
{
    {
        ValiderLesFormes valider;
        support::Cliquer(n == 1 ? f->cmdregposte1 : f->cmdregposte2);
        QApplication::processEvents();
        if (legendes) *legendes << valider.legendes;
    }
    (n == 1 ? f->mnusauve1 : f->mnusauve2)->trigger();
}

QString Imprimer()
{
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    impressionAnnulee = 0;
    ImprimerEtudeSuperposition();
    const QStringList& fichiers = Printer().FichiersEcrits();
    if (fichiers.isEmpty()) return {};
    return pdf::Texte(fichiers.last());
}

QString Apercus() { return QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS")); }

class PaireDUnModele : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { Couleurs(); }
    void TearDown() override { Fermer(); }
};

} // namespace

// Two relays of one model with different settings: each poste's form is loaded for that poste
// (its caption names its substation), and accepting both forms in turn leaves each poste's stored
// list as its own form alone gives it back.
TEST_P(PaireDUnModele, ChaquePosteGardeSesReglages)
{
    const int16_t type = static_cast<int16_t>(GetParam());
    ProposerEtEnregistrer(type, "Avoine", "Chinon", 20, -1);
    // The far end: another line, and the PXLN's fast tripping switched off.
    ProposerEtEnregistrer(type, "Chinon", "Avoine", 22, -1, [type] {
        if (type == 7) reglagesPXLN.declenchementRapide = 0;
    });

    // Each poste alone in a window of its own: what its form gives back (the second pass, once the
    // values went through the boxes).
    std::array<QStringList, 3> propres;
    for (int n : {1, 2, 1, 2}) {
        frmsuperposer* f = Ouvrir(type, type);
        ASSERT_EQ(typeProtectionPoste1, type);
        ASSERT_EQ(typeProtectionPoste2, type);
        ReglerEtSauver(f, n);
        propres[n] = support::LignesTR(f->idsPoste(n)[2]);
        Fermer();
    }
    ASSERT_FALSE(propres[1].isEmpty());
    ASSERT_NE(propres[1], propres[2]);
    if (type == 7) ASSERT_NE(propres[1].filter(QRegularExpression("=-1$")), propres[2].filter(QRegularExpression("=-1$")));

    // Both in one window, poste 1 first, then poste 2.
    frmsuperposer* f = Ouvrir(type, type);
    QStringList legendes;
    ReglerEtSauver(f, 1, &legendes);
    ReglerEtSauver(f, 2, &legendes);
    EXPECT_EQ(support::LignesTR(f->idsPoste1[2]), propres[1]);
    EXPECT_EQ(support::LignesTR(f->idsPoste2[2]), propres[2]);
    ASSERT_EQ(legendes.size(), 2);
    EXPECT_EQ(legendes[0], "MORVELINE [Avoine]");
    EXPECT_EQ(legendes[1], "MORVELINE [Chinon]");
    // The current selection stays poste 2's.
    EXPECT_EQ(nomPoste, "Chinon");
    if (type == 7) {
        EXPECT_EQ(reglagesPXLNPoste[1].declenchementRapide, -1);
        EXPECT_EQ(reglagesPXLNPoste[2].declenchementRapide, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modeles, PaireDUnModele, ::testing::Range(1, 13),
                         [](const ::testing::TestParamInfo<int>& i) { return "Type" + std::to_string(i.param); });

// The frame of two 7SA511 does not depend on an earlier single-relay study of another model.
TEST(PaireCadre, DeuxSA511ApresUneEtudePD3A)
{
    Couleurs();
    ProposerEtEnregistrer(1, "Avoine", "Chinon", 20, -1);
    ProposerEtEnregistrer(1, "Chinon", "Avoine", 22, -1);
    Ouvrir(1, 1);
    const frmsuperposer::CadreTrace neuf = Charger<frmsuperposer>()->cadreTrace;
    Fermer();

    // A PD3A study drawn on the main window.
    support::CreerLiaison("PD3A", 3, "Blois", "Tours");
    ASSERT_EQ(codeErreur, 0);
    support::SaisirLigne();
    {
        ValiderLesFormes valider;
        support::OuvrirEtude();
        QApplication::processEvents();
    }
    ASSERT_GT(nbSegmentsTraces, 0);
    DechargerFormulairesReglages();

    frmsuperposer* f = Ouvrir(1, 1);
    EXPECT_EQ(f->cadreTrace.gauche, neuf.gauche);
    EXPECT_EQ(f->cadreTrace.droite, neuf.droite);
    EXPECT_EQ(f->cadreTrace.haut, neuf.haut);
    EXPECT_EQ(f->cadreTrace.bas, neuf.bas);
    Fermer();
}

// A PD3A poste's categories are told by the five category colours only: with the line-image colour
// equal to the directional one, hiding "directionnel" hides its directional line.
TEST(PaireCouleurs, LeDirectionnelDuPD3ASuitSaCase)
{
    Couleurs();
    ProposerEtEnregistrer(3, "Avoine", "Chinon", 20, -1);
    ProposerEtEnregistrer(7, "Chinon", "Avoine", 22, 0);
    frmsuperposer* f = Ouvrir(3, 7);
    couleurImageLigne = couleurDirectionnel;
    auto traces = [] {
        int n = 0;
        for (int i = 1; i <= nbSegmentsTraces; ++i)
            if (segmentsTraces[i].couleur == couleurPoste1) ++n;
        return n;
    };
    f->RedessinerSuperposition();
    const int avant = traces();
    int directionnels = 0;
    for (int i = 1; i <= 25; ++i)
        if (TracePosteNumero(1).segments[i].couleur == couleurDirectionnel) ++directionnels;
    ASSERT_GT(directionnels, 0);
    f->BasculerCategoriePoste(1, 6);
    ASSERT_EQ(TracePosteNumero(1).afficher[6], 0);
    EXPECT_EQ(traces(), avant - directionnels);
    Fermer();
}

namespace {

// "Resistance maximale detectable au poste" as printed in each RXAP block, HT column.
QList<std::pair<double, double>> ResistancesImprimees(const QString& texte)
{
    QList<std::pair<double, double>> l;
    const QRegularExpression re("Resistance maximale detectable au poste\\s+(-?[0-9 ]+,?[0-9]*)\\s*\\S*\\s+(-?[0-9 ]+,?[0-9]*)");
    auto it = re.globalMatch(texte);
    auto nombre = [](QString v) { return v.remove(' ').replace(',', '.').toDouble(); };
    while (it.hasNext()) {
        const auto m = it.next();
        l << std::pair{nombre(m.captured(1)), nombre(m.captured(2))};
    }
    return l;
}

class PaireMixte : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override { Couleurs(); }
    void TearDown() override { Fermer(); }
};

} // namespace

// Mixed pairs without a 7SA511: loaded, placed every way, one poste edited and saved, printed and
// reopened; the other poste's list stays as it was and each printed block is its own poste's.
TEST_P(PaireMixte, ChargeePlaceeRegleeImprimeeRouverte)
{
    const auto [type1, type2] = GetParam();
    ProposerEtEnregistrer(type1, "Avoine", "Chinon", 20, -1);
    ProposerEtEnregistrer(type2, "Chinon", "Avoine", 24, -1);
    // The RXAP poste's own value: its study opened alone from the base and computed (ohm BT).
    double rmaxRXAP = 0;
    if (type1 == 11 || type2 == 11) {
        modeSuperposition = 0;
        nomPoste = type1 == 11 ? "Avoine" : "Chinon", nomDepart = type1 == 11 ? "Chinon" : "Avoine";
        nomPiquage.clear(), nomProtection = "RXAP", idNumero = 1, reglerTout = 0;
        reglagesRXAP = {};
        ChargerDonnees();
        ASSERT_EQ(codeErreur, 0);
        int16_t charger = -1;
        ChargerProtection(charger);
        rmaxRXAP = reglagesRXAP.resistanceMaxPoste / rapportImpedance;
        ASSERT_GT(rmaxRXAP, 0);
        DechargerFormulairesReglages();
    }
    // Another RXAP study computed last: its working values are not the poste's.
    if (type1 == 11 || type2 == 11) {
        ProposerEtEnregistrer(11, "Blois", "Tours", 40, -1, [] {
            // Its start-up circle widened and computed again.
            reglagesRXAP.reglageMiseEnRoute *= 3;
            reglerTout = 0;
            CalculerReglagesCommunsRXAP();
        });
        ASSERT_GT(std::abs(reglagesRXAP.resistanceMaxPoste - rmaxRXAP), 1);
    }

    frmsuperposer* f = Ouvrir(type1, type2);
    ASSERT_EQ(typeProtectionPoste1, type1);
    ASSERT_EQ(typeProtectionPoste2, type2);
    const int32_t reglage1 = f->idsPoste1[2], reglage2 = f->idsPoste2[2];
    const QStringList avant2 = support::LignesTR(reglage2);
    ASSERT_FALSE(avant2.isEmpty());
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        support::Cliquer(f->cmdPlace[d][0]);
        const TracePoste &t1 = TracePosteNumero(1), &t2 = TracePosteNumero(2);
        EXPECT_LE(zoneTrace->ScaleLeft(), std::min(t1.cadre.xmin, t2.cadre.xmin) + 1);
        EXPECT_GE(zoneTrace->ScaleLeft() + zoneTrace->ScaleWidth(), std::max(t1.cadre.xmax, t2.cadre.xmax) - 1);
    }
    support::Cliquer(f->cmdPlace[2][0]);
    if (!Apercus().isEmpty()) {
        f->show();
        QApplication::processEvents();
        f->grab().save(QDir(Apercus()).filePath(QStringLiteral("paire_%1_%2.png").arg(type1).arg(type2)));
    }

    ReglerEtSauver(f, 1);
    EXPECT_FALSE(f->posteModifie[1]);
    EXPECT_EQ(support::LignesTR(reglage2), avant2);
    const QStringList apres1 = support::LignesTR(reglage1);

    const QString texte = Imprimer();
    const QString titres[13] = {"", "7SA511", "EPAC", "PD3A", "PDS", "PXLC", "PXLP", "PXLN", "RAZOA", "REL 100",
                                "REZ1", "RXAP", "S 321-5"};
    const int bloc1 = texte.indexOf("Protection " + titres[type1]);
    const int bloc2 = texte.indexOf("Protection " + titres[type2], bloc1 + 1);
    EXPECT_GE(bloc1, 0) << texte.toStdString();
    EXPECT_GT(bloc2, bloc1) << texte.toStdString();
    if (type1 == 11 || type2 == 11) {
        const auto r = ResistancesImprimees(texte.mid(texte.indexOf("Protection RXAP")));
        ASSERT_EQ(r.size(), 1) << texte.toStdString();
        // In ohm BT, and in ohm HT through the poste's own ratio.
        EXPECT_NEAR(r[0].first, rmaxRXAP, 0.01);
        EXPECT_NEAR(r[0].second, rmaxRXAP * lignesPostes[type1 == 11 ? 1 : 2].rapportImpedance, 0.01);
    }
    Fermer();

    // Reopened: both postes' lists as saved, and the same pages printed.
    f = Ouvrir(type1, type2);
    EXPECT_EQ(support::LignesTR(f->idsPoste1[2]), apres1);
    EXPECT_EQ(support::LignesTR(f->idsPoste2[2]), avant2);
    const QString encore = Imprimer();
    EXPECT_EQ(encore.mid(encore.indexOf("Protection " + titres[type1])),
              texte.mid(texte.indexOf("Protection " + titres[type1])));
    Fermer();
}

INSTANTIATE_TEST_SUITE_P(SansSA511, PaireMixte,
                         ::testing::Values(std::pair{7, 3}, std::pair{10, 12}, std::pair{8, 11}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& i) {
                             return "Types" + std::to_string(i.param.first) + "_" + std::to_string(i.param.second);
                         });


namespace {

// A superposed page row whose value the model's form derives from what the base keeps: the PXLC's
// angle wheel, the REZ1's set earth coefficients (zones 1, 2, 3 and E).
struct ValeurDerivee {
    int16_t type;
    const char* titre;   // the poste's block
    const char* libelle; // its rows, in order
    std::function<void(int)> regler;                 // the stored value of end 1 or 2
    std::function<std::vector<double>()> derivees;   // what the working settings hold
    std::array<std::vector<double>, 3> attendues;    // what ends 1 and 2 derive
};

void PrintTo(const ValeurDerivee& m, std::ostream* os) { *os << m.titre; }

const ValeurDerivee ValeursDerivees[] = {
    {5, "Protection PXLC", "Argument de la ligne",
     [](int bout) { reglagesPXLC.angleCaracteristique = bout == 1 ? 70 : 84; },
     [] { return std::vector<double>{double(reglagesPXLC.tetaRegle)}; },
     {{{}, {69}, {83}}}},
    {10, "Protection REZ1", "Coefficient de terre",
     [](int bout) {
         auto& r = reglagesREZ1;
         const std::array<float, 4> kn = bout == 1 ? std::array{0.8f, 1.2f, 0.35f, 2.4f}
                                                   : std::array{0.55f, 1.0f, 1.5f, 3.0f};
         r.kn1Desire = kn[0], r.kn2Desire = kn[1], r.kn3Desire = kn[2], r.knEDesire = kn[3];
     },
     [] {
         const auto& r = reglagesREZ1;
         return std::vector<double>{r.kn1Regle, r.kn2Regle, r.kn3Regle, r.knERegle};
     },
     // On the switch's tenths, half up on the decimal as typed; d = 2 from 1.6.
     {{{}, {0.8, 1.2, 0.4, 2.4}, {0.6, 1.0, 1.5, 3.0}}}},
};

// The poste's own values: its study opened alone from the base and computed, as a single study is.
std::vector<double> ValeursDuPoste(const ValeurDerivee& m, const QString& poste, const QString& depart)
{
    modeSuperposition = 0;
    nomPoste = poste, nomDepart = depart, nomPiquage.clear(), nomProtection = NomsModeles[m.type];
    idNumero = 1, reglerTout = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    // As the start window goes on to it: the line computed, the form loaded hidden.
    PreparerEtude();
    const std::vector<double> v = m.derivees();
    DechargerFormulairesReglages();
    return v;
}

// The values of the model's rows in poste n's block, in order (NaN for a row printed blank).
std::vector<double> ValeursImprimees(const QString& texte, const ValeurDerivee& m, int n)
{
    const qsizetype bloc1 = texte.indexOf(m.titre), bloc2 = texte.indexOf(m.titre, bloc1 + 1);
    if (bloc1 < 0 || bloc2 < 0) return {};
    const QString bloc = n == 1 ? texte.mid(bloc1, bloc2 - bloc1) : texte.mid(bloc2);
    const QString libelle = QString::fromLatin1(m.libelle);
    const qsizetype lignes = qsizetype(m.attendues[1].size());
    std::vector<double> v;
    for (const QString& l : bloc.split('\n')) {
        if (!l.contains(libelle)) continue;
        const QString reste = l.mid(l.indexOf(libelle) + libelle.size()).simplified();
        bool ok = false;
        const double x = reste.section(' ', 0, 0).replace(',', '.').toDouble(&ok);
        v.push_back(ok ? x : std::nan(""));
        if (qsizetype(v.size()) == lignes) break;
    }
    return v;
}

// Row by row, to the printed hundredth.
void Comparer(const std::vector<double>& valeurs, const std::vector<double>& attendues)
{
    ASSERT_EQ(valeurs.size(), attendues.size());
    for (size_t i = 0; i < attendues.size(); ++i) EXPECT_NEAR(valeurs[i], attendues[i], 0.005) << "row " << i;
}

class PageDuPosteDepuisLaBase : public ::testing::TestWithParam<ValeurDerivee> {
protected:
    void SetUp() override { Couleurs(); }
    void TearDown() override { Fermer(); }
};

} // namespace

// Two postes of one model with different stored values: each page prints what its own study gives,
// in a new run (nothing in memory but the base) and after another study of the model was computed.
TEST_P(PageDuPosteDepuisLaBase, ChaquePosteImprimeSesValeursDerivees)
{
    const ValeurDerivee& m = GetParam();
    ProposerEtEnregistrer(m.type, "Avoine", "Chinon", 20, -1, [&] { m.regler(1); });
    ProposerEtEnregistrer(m.type, "Chinon", "Avoine", 22, -1, [&] { m.regler(2); });
    const std::vector<double> propres1 = ValeursDuPoste(m, "Avoine", "Chinon");
    const std::vector<double> propres2 = ValeursDuPoste(m, "Chinon", "Avoine");
    Comparer(propres1, m.attendues[1]);
    Comparer(propres2, m.attendues[2]);
    if (HasFailure()) return;

    auto verifier = [&] {
        Ouvrir(m.type, m.type);
        ASSERT_EQ(typeProtectionPoste1, m.type);
        ASSERT_EQ(typeProtectionPoste2, m.type);
        const QString texte = Imprimer();
        {
            SCOPED_TRACE("poste 1");
            Comparer(ValeursImprimees(texte, m, 1), propres1);
        }
        {
            SCOPED_TRACE("poste 2");
            Comparer(ValeursImprimees(texte, m, 2), propres2);
        }
        if (HasFailure()) ADD_FAILURE() << texte.toStdString();
        Fermer();
    };

    // A new run: the settings forms never loaded, no working value left.
    DechargerFormulairesReglages();
    reglagesPXLC = {};
    reglagesPXLCPoste = {};
    calculPXLC = {};
    reglagesREZ1 = {};
    reglagesREZ1Postes = {};
    lignesPostes = {};
    DefinirLigneCourante(LignePoste{});
    tracesPostes = {};
    {
        SCOPED_TRACE("nouvelle execution");
        verifier();
    }

    // Another study of the model computed last, its derived values neither poste's.
    ProposerEtEnregistrer(m.type, "Blois", "Tours", 40, -1);
    const std::vector<double> autre = m.derivees();
    ASSERT_NE(autre, propres1);
    ASSERT_NE(autre, propres2);
    {
        SCOPED_TRACE("apres une autre etude");
        verifier();
    }
}

INSTANTIATE_TEST_SUITE_P(Modeles, PageDuPosteDepuisLaBase, ::testing::ValuesIn(ValeursDerivees),
                         [](const ::testing::TestParamInfo<ValeurDerivee>& i) {
                             return "Type" + std::to_string(i.param.type);
                         });
