// Opening and saving one study, and filling the substation list, in a bd1.db of 10 000 studies.
// Run by hand: build/bench_stockage (each must stay well under 50 ms, the list under 100 ms).
#include "data/stockage.h"
#include "shell/etat.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#ifndef MORVELINE_SCHEMA
#define MORVELINE_SCHEMA "src/data/schema.sql"
#endif

namespace {

constexpr int nombrePostes = 1000, departsParPoste = 10, valeursParListe = 50;

void CreerBaseRemplie(const QString& dossier)
{
    QFile schema(QStringLiteral(MORVELINE_SCHEMA));
    if (!schema.open(QIODevice::ReadOnly)) qFatal("schema.sql introuvable");
    {
        QSqlDatabase bd = QSqlDatabase::addDatabase("QSQLITE", "remplissage");
        bd.setDatabaseName(QDir(dossier).filePath("bd1.db"));
        bd.open();
        QSqlQuery q(bd);
        for (const QString& instruction : QString::fromUtf8(schema.readAll()).split(';'))
            if (!instruction.trimmed().isEmpty()) q.exec(instruction);
        bd.transaction();
        QSqlQuery poste(bd), depart(bd), ligne(bd), reglage(bd), asso(bd), tr(bd);
        poste.prepare("INSERT INTO Poste (id, nom, nom_cle) VALUES (?, ?, ?)");
        depart.prepare("INSERT INTO Depart (id, id_poste, nom) VALUES (?, ?, ?)");
        ligne.prepare("INSERT INTO Ligne (id, Up, Ip, Icc) VALUES (?, 225, 1000, 31.5)");
        reglage.prepare("INSERT INTO Reglage (id, TypeReportCharge, \"Left\", \"Width\", \"Top\", \"Height\") "
                        "VALUES (?, 0, -20, 40, 20, -40)");
        asso.prepare("INSERT INTO Morveline (id, id_poste, id_depart, id_piquage, id_protection, id_numero, id_ligne, "
                     "id_reglage) VALUES (?, ?, ?, 0, 1, 1, ?, ?)");
        tr.prepare("INSERT INTO TR (id_key, id_pos, Valeur, genre) VALUES (?, ?, ?, 5)");
        int id = 0;
        for (int p = 1; p <= nombrePostes; ++p) {
            const QString nom = QString("Poste %1").arg(p);
            poste.addBindValue(p);
            poste.addBindValue(nom);
            poste.addBindValue(nom.toCaseFolded());
            poste.exec();
            for (int d = 1; d <= departsParPoste; ++d) {
                ++id;
                depart.addBindValue(id);
                depart.addBindValue(p);
                depart.addBindValue(QString("Depart %1").arg(d));
                depart.exec();
                ligne.addBindValue(id);
                ligne.exec();
                reglage.addBindValue(id);
                reglage.exec();
                for (QVariant v : {QVariant(id), QVariant(p), QVariant(id), QVariant(id), QVariant(id)}) asso.addBindValue(v);
                asso.exec();
                for (int i = 0; i < valeursParListe; ++i) {
                    tr.addBindValue(id);
                    tr.addBindValue(i);
                    tr.addBindValue(i * 0.1);
                    tr.exec();
                }
            }
        }
        bd.commit();
        bd.close();
    }
    QSqlDatabase::removeDatabase("remplissage");
}

void Selectionner()
{
    nomPoste = "poste 517";
    nomDepart = "DEPART 4";
    nomPiquage.clear();
    nomProtection = "7 SA 511";
    idNumero = 1;
    codeErreur = 0;
}

void BM_ChargerDonnees(benchmark::State& etat)
{
    for (auto _ : etat) {
        Selectionner();
        ChargerDonnees();
        if (codeErreur != 0) etat.SkipWithError("chargement refusé");
        // The model's list, as any model loader reads it.
        DebuterListeTR();
        for (int i = 0; i < valeursParListe; ++i) benchmark::DoNotOptimize(LireValeurTR());
    }
}
BENCHMARK(BM_ChargerDonnees)->Unit(benchmark::kMillisecond);

void BM_SauverDonnees(benchmark::State& etat)
{
    Selectionner();
    ChargerDonnees();
    for (auto _ : etat) {
        donneesModifiees = -1;
        if (!SauverDonnees()) etat.SkipWithError("sauvegarde échouée");
    }
}
BENCHMARK(BM_SauverDonnees)->Unit(benchmark::kMillisecond);

void BM_RemplirListePostes(benchmark::State& etat)
{
    QComboBox liste;
    liste.setEditable(true);
    for (auto _ : etat) {
        RemplirListePostes(&liste);
        if (liste.count() != nombrePostes) etat.SkipWithError("liste incomplète");
    }
}
BENCHMARK(BM_RemplirListePostes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dossier;
    CreerBaseRemplie(dossier.path());
    QDir::setCurrent(dossier.path());
    repertoireDonnees = dossier.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir::setCurrent(QDir::tempPath());
    return 0;
}
