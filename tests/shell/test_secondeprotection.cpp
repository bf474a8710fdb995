// A second protection of each model on a link whose first protection, of another model, is stored:
// created from the start window's "(Nouvelle Protection)", it takes what the "&Réseau" menu holds for
// the link without a dialog, is saved, reopened in a new run of the program and printed.
#include "data/etat.h"
#include "data/frmchoixprotection.h"
#include "data/reglagesmodeles.h"
#include "etude/etat.h"
#include "etude/etat_ligne.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/trace.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QRegularExpression>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

const char* const variableDossier = "MORVELINE_SECONDE_PROTECTION";
const char* const variableEtapes = "MORVELINE_ETAPES_SECONDE_PROTECTION";

QVariant Sql(const QString& sql) { return verif::ValeurPuisFermer(sql); }

// What the "&Réseau" menu holds for the study, as its two dialogs (and the three-ended line's) show
// it, one line each: the network, the legs, the three-ended currents.
QStringList Reseau()
{
    QStringList l;
    l << QString("reseau : Up %1 Ip %2 In %3 Tl %4 alim %5 lc %6 cdg %7 XAM %8 XAV %9")
             .arg(tensionPrimaire)
             .arg(courantPrimaireTC)
             .arg(courantSecondaireTC)
             .arg(typeLigne)
             .arg(typeLiaison)
             .arg(ligneLongue)
             .arg(cableDeGarde)
             .arg(XAM)
             .arg(XAV)
      << QString("courants : Ittri %1 Itmono %2 Itmax %3 client %4 Pmax %5 Smax %6 CRt %7 kom %8")
             .arg(Ittri)
             .arg(Itmono)
             .arg(Itmax)
             .arg(itclient)
             .arg(Pmax)
             .arg(Smax)
             .arg(CRt)
             .arg(kom);
    for (int i = 1; i <= 3; ++i)
        l << QString("troncon %1 : %2 km %3 + j%4 / %5 + j%6 vers %7")
                 .arg(i)
                 .arg(Longueur[i])
                 .arg(RL[i])
                 .arg(XL[i])
                 .arg(Ro[i])
                 .arg(Xo[i])
                 .arg(ordreExtremites[i]);
    l << QString("extremites : pp %1 cc %2 Icc %3 %4 %5 %6 Ipc %7 %8 %9")
             .arg(positionProtection)
             .arg(iccDisponibles)
             .arg(ICCACM)
             .arg(ICCACT)
             .arg(ICCBCM)
             .arg(ICCBCT)
             .arg(IPCACM)
             .arg(IPCACT)
             .arg(IPCBCT);
    return l;
}

// The load area as drawn (its arcs, and the heights of the transformer limits, drawn across the
// view), and the plot's scale.
QStringList Trace()
{
    QStringList arcs;
    for (int i = 1; i <= nbArcsTraces; ++i) {
        const Arc& a = arcsTraces[i];
        if (a.couleur == couleurTransit)
            arcs << QString("(%1;%2) (%3;%4) (%5;%6)")
                        .arg(a.centre.re, 0, 'f', 3)
                        .arg(a.centre.im, 0, 'f', 3)
                        .arg(a.debut.re, 0, 'f', 3)
                        .arg(a.debut.im, 0, 'f', 3)
                        .arg(a.fin.re, 0, 'f', 3)
                        .arg(a.fin.im, 0, 'f', 3);
    }
    QStringList limites;
    for (int i = 1; i <= nbSegmentsTraces; ++i) {
        const Segment& s = segmentsTraces[i];
        if (s.couleur == couleurTransit && s.styleTrait == 2)
            limites << QString("%1 %2").arg(s.debut.im, 0, 'f', 3).arg(s.fin.im, 0, 'f', 3);
    }
    return {"zone de transit : " + arcs.join(' '), "limites : " + limites.join(' '),
            QString("vue : %1 %2 %3 %4")
                .arg(zoneTrace->ScaleLeft())
                .arg(zoneTrace->ScaleWidth())
                .arg(zoneTrace->ScaleTop())
                .arg(zoneTrace->ScaleHeight())};
}

// The printed line page ("Caracteristiques de la ligne"): the relay named in its header, then its
// substations and what it says of the line, the cell and the transformers, its lines simplified (the
// page number, the date and the relay's own settings after them left out).
QStringList PageDeLaLigne(const QString& imprime)
{
    for (const QString& page : imprime.split('\f')) {
        if (!page.contains("Caracteristiques de la ligne")) continue;
        QStringList l, releve;
        for (const QString& ligne : page.split('\n')) {
            const QString t = QString(ligne).remove(QRegularExpression("\\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d")).simplified();
            if (t.isEmpty() || t.contains(QRegularExpression("^\\d+$"))) continue;
            if (t.contains(QRegularExpression(" n° \\d+$"))) releve << "releve : " + t;
            else l << "page : " + t;
        }
        int fin = -1;
        for (int i = 0; i < l.size(); ++i)
            if (l[i].startsWith("page : Impedance des transformateurs au poste")) fin = i;
        return releve + l.mid(0, fin + 1);
    }
    return {"page : aucune"};
}

QStringList Derouler(const QString& etapes)
{
    return support::VuDansUnNouveauProgramme("SecondeProtectionEnfant.EtapesDansUnNouveauProgramme",
                                             {{variableDossier, support::DossierTest()}, {variableEtapes, etapes}});
}

QStringList Filtrer(const QStringList& vu, const QString& debut) { return vu.filter(QRegularExpression("^" + debut)); }

} // namespace

// Run by the SecondeProtection tests as a new process on their base: the steps, separated by ';',
// each a verb and its arguments after ':' separated by '|':
//   nouvelle:type|poste|depart[|piquage]   "(Nouvelle Protection)" of that model on the link from the
//                                          start window, "&Creer", its study window shown;
//   ouvrir:protection|numero|poste|depart[|piquage]   that numbered protection opened from it;
//   reseau                                 what the "&Réseau" menu holds, the load area and the scale;
//   imprimer                               the whole study printed by its button: its line page;
//   sauver[:numero]                        the save button, the number dialog answered with that number.
TEST(SecondeProtectionEnfant, EtapesDansUnNouveauProgramme)
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty() || qEnvironmentVariable(variableEtapes).isEmpty()) GTEST_SKIP() << "run by SecondeProtection";
    support::CommeUnNouveauProgramme(dossier);
    QStringList vu;
    frmDemarre* f = nullptr;
    for (const QString& etape : qEnvironmentVariable(variableEtapes).split(';')) {
        const QString verbe = etape.section(':', 0, 0);
        const QStringList a = etape.section(':', 1).split('|', Qt::SkipEmptyParts);
        if (verbe == "nouvelle" || verbe == "ouvrir") {
            if (verbe == "nouvelle") support::CreerDepuisLeDepart(a[1], a[2], int16_t(a[0].toInt()), a.value(3));
            else support::OuvrirDepuisLeDepart(a[2], a[3], a[0], a[1], a.value(4));
            vu << QString("ouverte : code %1 nouvelle %2 : %3")
                      .arg(codeErreur)
                      .arg(nouvelleLiaison)
                      .arg(support::MessagesEnUneLigne());
            if (codeErreur != 0) break;
            f = support::MontrerEtude();
            vu << QString("etude : ligne calculee %1 trace %2 titre %3").arg(ligneCalculee).arg(reglageTrace).arg(f->windowTitle());
            vu << "dit : " + support::MessagesEnUneLigne();
        } else if (verbe == "reseau") {
            vu << Reseau() << Trace();
        } else if (verbe == "imprimer") {
            vu << PageDeLaLigne(support::ImprimerParLeBouton(f));
            vu << "impression : " + support::MessagesEnUneLigne();
        } else if (verbe == "sauver") {
            donneesModifiees = -1;
            if (!a.isEmpty()) support::NumeroPuisOK(a[0]);
            support::Cliquer(f->cmdsave);
            support::OublierReponses();
            vu << QString("sauvee %1 : %2").arg(donneesModifiees == 0).arg(support::MessagesEnUneLigne());
        } else {
            ADD_FAILURE() << etape.toStdString();
        }
    }
    if (f) support::FermerEtude(f);
    for (const QString& l : vu) std::printf("VU|%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

namespace {

struct Liaison {
    const char* nom;
    support::Lien lien;
    int16_t premiere;        // the model of the stored protection n° 1
    int16_t premiereSiMeme;  // the same when the second is of that model
};

support::Lien TroisBouts()
{
    support::Lien l{"BETA", "DELTA", 225, 10, "60", "70", "900", "800", "1100", "20", "1,2", "8", "3,6", "24"};
    l.piquage = "GAMMA";
    l.brenox = true;
    return l;
}
support::Lien Centrale()
{
    support::Lien l{"ALPHA", "BETA", 225, 10, "60", "70", "900", "800", "1100", "40", "2", "16", "8", "48"};
    l.centrale = true;
    l.pmax = "250";
    l.smax = "300";
    return l;
}

// CESTAS - BRUGES at 500/5 A; the three-ended BETA - DELTA - GAMMA with Brenox and the plant link at
// 1000/1 A.
const Liaison liaisons[] = {
    {"DeuxExtremites",
     {"CESTAS", "BRUGES", 90, 5, "45", "40", "400", "450", "500", "20", "2", "8", "6", "24", 5},
     1,
     4},
    {"TroisExtremites", TroisBouts(), 5, 1},
    {"Centrale", Centrale(), 1, 4},
};

// The six models that do not treat a plant link: four say so at the proposal and draw nothing
// (PD3A, PXLC, RAZOA, REL 100), each one's form when it is loaded.
bool SansCentralePoste(int16_t type) { return type == 3 || type == 5 || type == 8 || type == 9 || type == 11 || type == 12; }
bool RefusAlaProposition(int16_t type) { return type == 3 || type == 5 || type == 8 || type == 9; }
// Those whose study made there is not saved; the PXLC keeps the zones computed before its proposal
// stopped, as its first study on the link does.
bool NonSauveeSurCentrale(int16_t type) { return SansCentralePoste(type) && type != 5; }

// What the second protection's study says once shown, beside what a plant link makes the six say:
// on CESTAS - BRUGES, the PDS's fault resistance the load area leaves no room for.
QString DitALaProposition(const Liaison& l, int16_t type)
{
    if (l.lien.centrale && SansCentralePoste(type)) {
        const QString attention =
            QString("Attention, le cas des liaisons centrale-poste n'est pas traite pour la %1").arg(LegendeModele(type));
        return RefusAlaProposition(type) ? attention + " : aucun réglage n'est proposé. | " + attention + "."
                                         : attention + ".";
    }
    if (QString(l.nom) == "DeuxExtremites" && type == 4)
        return "Admettant un cycle de réenclenchement triphasé (Intensités Transit) : la zone de transit de la ligne ne "
               "laisse aucune place à la résistance de défaut, proposée nulle (400)";
    return {};
}

struct Cas {
    const Liaison* liaison;
    int16_t type;
};

std::vector<Cas> TousLesCas()
{
    std::vector<Cas> cas;
    for (const Liaison& l : liaisons)
        for (int16_t t = 1; t <= 12; ++t) cas.push_back({&l, t});
    return cas;
}

class SecondeProtection : public ::testing::TestWithParam<Cas> {};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.liaison->nom << " " << LegendeModele(c.type).toStdString(); }

// The link's line record, every column.
QString LigneStockee(const support::Lien& l)
{
    const QString colonnes =
        Sql("SELECT group_concat('quote(' || name || ')', ' || '' '' || ') FROM pragma_table_info('Ligne')").toString();
    return Sql(QString("SELECT %1 FROM Ligne WHERE id = (SELECT m.id_ligne FROM Morveline m JOIN Poste p ON p.id = "
                       "m.id_poste JOIN Depart d ON d.id = m.id_depart WHERE p.nom = '%2' AND d.nom = '%3' AND "
                       "m.id_numero = 1)")
                   .arg(colonnes, l.poste, l.depart))
        .toString();
}

// The CT secondary stored in the value list of that numbered protection of the model on the link.
QString SecondaireStocke(const support::Lien& l, int16_t type, int numero)
{
    return Sql(QString("SELECT quote(t.Valeur) FROM TR t JOIN Morveline m ON m.id_reglage = t.id_key JOIN Poste p ON "
                       "p.id = m.id_poste JOIN Depart d ON d.id = m.id_depart WHERE p.nom = '%1' AND d.nom = '%2' AND "
                       "m.id_protection = %3 AND m.id_numero = %4 AND t.id_pos = %5")
                   .arg(l.poste, l.depart)
                   .arg(type)
                   .arg(numero)
                   .arg(PositionSecondaireTCModele(type)))
        .toString();
}

int ProtectionsDeLaLiaison(const support::Lien& l)
{
    return Sql(QString("SELECT count(*) FROM Morveline m JOIN Poste p ON p.id = m.id_poste JOIN Depart d ON d.id = "
                       "m.id_depart WHERE p.nom = '%1' AND d.nom = '%2'")
                   .arg(l.poste, l.depart))
        .toInt();
}

std::string Joindre(const QStringList& l) { return l.join('\n').toStdString(); }

} // namespace

// A second protection of each model, from the start window's "(Nouvelle Protection)" on a link whose
// n° 1 is of another model, takes every value the "&Réseau" menu holds for the link (the CT and VT,
// the CT secondary n° 1 was confirmed with, the legs and their ends, the transformers, the currents,
// the link kind, the three-ended currents), draws the load area as n° 1 does, at a new study's
// scale (-20 to 20 ohm), and prints n° 1's line page. Saved as n° 2 it stores that secondary and
// leaves the link's line record as it was; reopened in a new run it is the same study and prints
// the same page. On a plant link the six models that do not treat one say so in words, and the save
// of those whose study made there has no settings is refused in words.
TEST_P(SecondeProtection, PrendLeReseauDeLaLiaison)
{
    const Liaison& l = *GetParam().liaison;
    const int16_t type = GetParam().type;
    const int16_t premiere = type == l.premiere ? l.premiereSiMeme : l.premiere;
    const bool refusee = l.lien.centrale && NonSauveeSurCentrale(type);
    support::ModelesCommeAuDemarrage();
    support::Etudier(premiere, l.lien);
    const QString lien = QString("%1|%2%3").arg(l.lien.poste, l.lien.depart, l.lien.piquage ? QString("|") + l.lien.piquage : QString());
    const QString ligne = LigneStockee(l.lien);
    const QString secondaire = SecondaireStocke(l.lien, premiere, 1);
    ASSERT_EQ(secondaire.toStdString(), l.lien.secondaireTC == 5 ? "5.0" : "1.0");
    const QString reseau = "(reseau|courants|troncon|extremites|zone|limites)";

    const QStringList un = Derouler(QString("ouvrir:%1|1|%2;reseau;imprimer").arg(LegendeModele(premiere), lien));
    ASSERT_GE(un.size(), 3) << Joindre(un);
    ASSERT_EQ(un[0].toStdString(), "ouverte : code 0 nouvelle 0 : ");
    ASSERT_EQ(un[2].toStdString(), "dit : ");
    ASSERT_EQ(Filtrer(un, "releve").join('\n').toStdString(),
              QString("releve : %1 n° 1").arg(LegendeModele(premiere)).toStdString());

    const QString sansCentrale =
        QString("le cas des liaisons centrale-poste n'est pas traite pour la %1").arg(LegendeModele(type));
    const QStringList deux = Derouler(QString("nouvelle:%1|%2;reseau;imprimer;sauver:2").arg(type).arg(lien));
    ASSERT_GE(deux.size(), 3) << Joindre(deux);
    EXPECT_EQ(Joindre(deux.mid(0, 3)),
              QString("ouverte : code 0 nouvelle 0 : \netude : ligne calculee -1 trace %1 titre MORVELINE [%2] - Courant "
                      "secondaire des TC : %3 A, repris de la protection n° 1 de la liaison (%4)\ndit : %5")
                  .arg(l.lien.centrale && SansCentralePoste(type) ? 0 : -1)
                  .arg(l.lien.poste)
                  .arg(l.lien.secondaireTC)
                  .arg(LegendeModele(premiere), DitALaProposition(l, type))
                  .toStdString());
    EXPECT_EQ(Joindre(Filtrer(deux, reseau)), Joindre(Filtrer(un, reseau)));
    EXPECT_EQ(Joindre(Filtrer(deux, "vue")), "vue : -20 40 20 -40");
    EXPECT_EQ(Joindre(Filtrer(deux, "page")), Joindre(Filtrer(un, "page")));
    EXPECT_EQ(Joindre(Filtrer(deux, "releve")), QString("releve : %1 n° 0").arg(LegendeModele(type)).toStdString());
    EXPECT_EQ(LigneStockee(l.lien).toStdString(), ligne.toStdString());
    if (refusee) {
        EXPECT_EQ(Joindre(Filtrer(deux, "sauvee")),
                  "sauvee 0 : Les valeurs n'ont pas été sauvegardées : " + sansCentrale.toStdString() +
                      ", aucun réglage n'a été calculé.");
        EXPECT_EQ(ProtectionsDeLaLiaison(l.lien), 1);
        return;
    }
    EXPECT_EQ(Joindre(Filtrer(deux, "sauvee")), "sauvee 1 : ");
    EXPECT_EQ(SecondaireStocke(l.lien, type, 2).toStdString(), secondaire.toStdString());

    const QStringList trois = Derouler(QString("ouvrir:%1|2|%2;reseau;imprimer").arg(LegendeModele(type), lien));
    ASSERT_GE(trois.size(), 3) << Joindre(trois);
    EXPECT_EQ(Joindre(trois.mid(0, 3)),
              QString("ouverte : code 0 nouvelle 0 : \netude : ligne calculee -1 trace -1 titre MORVELINE [%1]\ndit : %2")
                  .arg(l.lien.poste, l.lien.centrale && SansCentralePoste(type) ? "Attention, " + sansCentrale + "." : QString())
                  .toStdString());
    EXPECT_EQ(Joindre(Filtrer(trois, reseau)), Joindre(Filtrer(un, reseau)));
    EXPECT_EQ(Joindre(Filtrer(trois, "vue")), Joindre(Filtrer(deux, "vue")));
    EXPECT_EQ(Joindre(Filtrer(trois, "page")), Joindre(Filtrer(un, "page")));
    EXPECT_EQ(Joindre(Filtrer(trois, "releve")), QString("releve : %1 n° 2").arg(LegendeModele(type)).toStdString());
    EXPECT_EQ(LigneStockee(l.lien).toStdString(), ligne.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Liaisons, SecondeProtection, ::testing::ValuesIn(TousLesCas()), [](const auto& info) {
    return std::string(info.param.liaison->nom) + "_" +
           QString(LegendeModele(info.param.type)).remove(QRegularExpression("[^A-Za-z0-9]")).toStdString();
});
