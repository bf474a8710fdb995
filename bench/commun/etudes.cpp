/*
 * Builds the base the benchmarks read: an empty bd1.db from the schema, one study created and
 * saved through the program's own code, then SQL copies of that study. Each step works on what the
 * one before left in the file, so their order is fixed. The middle step passes its values through
 * the program's global variables and meets its dialogs with actions prepared beforehand; the other
 * two each open and remove a connection of their own.
 */
#include "commun/etudes.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauvaleurs.h"
#include "plateforme/fenetres.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "data/frmnumero.h"
#include "support/modaux.h"
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#ifndef MORVELINE_SCHEMA
#define MORVELINE_SCHEMA "src/data/schema.sql"
#endif

namespace mesures {

QVariantList valeursEtude;

int NombrePostes(int parDefaut)
{
    // An unset or non-numeric variable leaves ok false: "12" gives 12, while "abc", "0" and "-3"
    // give parDefaut.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("MORVELINE_POSTES_MESURES", &ok);
    return ok && n > 0 ? n : parDefaut;
}

namespace {

bool CreerBaseVide(const QString& dossier)
{
    QFile schema(QStringLiteral(MORVELINE_SCHEMA));
    if (!schema.open(QIODevice::ReadOnly)) return false;
    bool ok = true;
    {
        // The inner block destroys bd and q before removeDatabase, as Qt requires: a connection
        // still held is reported as in use.
        QSqlDatabase bd = QSqlDatabase::addDatabase("QSQLITE", "creation");
        bd.setDatabaseName(QDir(dossier).filePath("bd1.db"));
        ok = bd.open();
        QSqlQuery q(bd);
        // A plain split, so the schema may hold no semicolon inside a string, a comment or a
        // trigger body. After the first statement that fails, the rest are skipped.
        for (const QString& instruction : QString::fromUtf8(schema.readAll()).split(';'))
            if (ok && !instruction.trimmed().isEmpty()) ok = q.exec(instruction);
        bd.close();
    }
    QSqlDatabase::removeDatabase("creation");
    return ok;
}

// The first study, Poste 1 - Depart 1, as the user makes it: "&Creer", the network values, the
// line values typed in their dialog, the settings proposed, the first save under number 1.
bool EnregistrerPremiereEtude()
{
    modeSuperposition = 0;
    nomPoste = "Poste 1";
    nomDepart = "Depart 1";
    nomPiquage.clear();
    nomsProtections[1] = nomProtection = "7 SA 511";
    typeProtectionChoisi = 1;
    idNumero = 0;
    codeErreur = 0;
    support::RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    if (codeErreur != 0 || !support::ReponsesEpuisees()) return false;

    typeLigne = 0;
    typeLiaison = 0;
    ligneLongue = -1;
    tensionPrimaire = 225;
    courantCourtCircuit = 31.5;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    rapportTT = 2250;
    rapportTC = 1000;
    rapportImpedance = rapportTT / rapportTC;
    Ittri = Itmono = 800;
    Itmax = 1000;
    XAM = XAV = 60;
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmreseauvaleurs*>(w);
        if (!f) return;
        f->txtlongueur[1]->setText("50");
        f->txtrl[1]->setText("4,25");
        // setText moves no focus, so the handler that leaving the field would run is called by
        // hand.
        f->txtrl_LostFocus(1);
        f->txtxl[1]->setText("20");
        f->txtxl_LostFocus(1);
        f->txtro[1]->setText("15");
        f->txtro_LostFocus(1);
        f->txtxo[1]->setText("60");
        f->txtxo_LostFocus(1);
        f->Command1->click();
    });
    plateforme::AfficherModal<frmreseauvaleurs>();
    if (codeErreur != 0 || !support::ReponsesEpuisees()) return false;

    nouvelleLiaison = 0;
    reglerTout = -1;
    PreparerEtude();
    // Both boxes are met inside SauverDonnees, so both answers must be ready before that call.
    support::RepondreAuProchainModal("OK"); // "choisis un numero de 1 a 6 ..."
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmnumero*>(w);
        if (!f) return;
        f->txtnumero->setText("1");
        f->Command1->click();
        f->Command3->click();
    });
    const bool sauvee = SauverDonnees();
    DechargerFormulairesReglages();
    valeursEtude = ValeursAEnregistrer();
    return sauvee && support::ReponsesEpuisees() && idNumero == 1;
}

// Copies row `source` of the table under a new id, every other column as it is.
QSqlQuery CopieDeRangee(QSqlDatabase& bd, const QString& table)
{
    const QSqlRecord colonnes = bd.record(table);
    QStringList autres;
    for (int i = 0; i < colonnes.count(); ++i)
        if (colonnes.fieldName(i) != "id") autres << '"' + colonnes.fieldName(i) + '"';
    QSqlQuery q(bd);
    // With columns id, a and b, Ligne gives INSERT INTO Ligne (id, "a", "b") SELECT ?, "a", "b"
    // FROM Ligne WHERE id = ?. The new id is bound first, the source second.
    q.prepare(QString("INSERT INTO %1 (id, %2) SELECT ?, %2 FROM %1 WHERE id = ?").arg(table, autres.join(", ")));
    return q;
}

bool Copier(QSqlQuery& copie, int source, int id)
{
    copie.addBindValue(id);
    copie.addBindValue(source);
    // An INSERT ... SELECT whose source row is missing succeeds and adds nothing, hence the count.
    // exec also restarts the positional binds, so one prepared query serves every copy.
    return copie.exec() && copie.numRowsAffected() == 1;
}

// The first study copied to every other feeder Depart 1 to 10 of every substation: its line
// record, its settings record and their value list.
bool CopierEtude(const QString& dossier, int nombrePostes)
{
    bool ok = true;
    {
        QSqlDatabase bd = QSqlDatabase::addDatabase("QSQLITE", "copies");
        bd.setDatabaseName(QDir(dossier).filePath("bd1.db"));
        ok = bd.open();
        QSqlQuery etude(bd);
        ok = ok && etude.exec("SELECT id_ligne, id_reglage FROM Morveline WHERE id_numero = 1") && etude.next();
        const int ligne = ok ? etude.value(0).toInt() : 0, reglage = ok ? etude.value(1).toInt() : 0;
        etude.finish();
        QSqlQuery maxi(bd);
        // New ids count up from these maxima in memory, which spares a query per row; the null
        // maximum of an empty table reads as 0.
        ok = ok && maxi.exec("SELECT (SELECT max(id) FROM Morveline), (SELECT max(id) FROM Ligne), "
                             "(SELECT max(id) FROM Reglage), (SELECT max(id) FROM Depart)") && maxi.next();
        int idAsso = maxi.value(0).toInt(), idLigne = maxi.value(1).toInt(), idReglage = maxi.value(2).toInt(),
            idDepart = maxi.value(3).toInt();
        maxi.finish();
        // Without one transaction around all the copies, SQLite would commit each insert to disk
        // separately.
        bd.transaction();
        QSqlQuery poste(bd), depart(bd), asso(bd), tr(bd);
        QSqlQuery copieLigne = CopieDeRangee(bd, "Ligne"), copieReglage = CopieDeRangee(bd, "Reglage");
        poste.prepare("INSERT INTO Poste (id, nom, nom_cle) VALUES (?, ?, ?)");
        depart.prepare("INSERT INTO Depart (id, id_poste, nom) VALUES (?, ?, ?)");
        // The last value bound is the source's settings id; the copies have ids of their own, so
        // they never match.
        asso.prepare("INSERT INTO Morveline (id, id_poste, id_depart, id_piquage, id_protection, id_numero, id_ligne, "
                     "id_reglage) SELECT ?, ?, ?, id_piquage, id_protection, id_numero, ?, ? FROM Morveline "
                     "WHERE id_reglage = ?");
        tr.prepare("INSERT INTO TR (id_key, id_pos, Valeur, genre) SELECT ?, id_pos, Valeur, genre FROM TR WHERE id_key = ?");
        // p is also the substation's id, which relies on the first save having given Poste 1 the
        // id 1. With nombrePostes at 1000, 999 substations and 9999 feeders are added.
        for (int p = 1; ok && p <= nombrePostes; ++p) {
            if (p > 1) {
                const QString nom = QString("Poste %1").arg(p);
                poste.addBindValue(p);
                poste.addBindValue(nom);
                poste.addBindValue(stockage::CleNom(nom));
                ok = poste.exec();
            }
            for (int d = 1; ok && d <= departsParPoste; ++d) {
                if (p == 1 && d == 1) continue;
                depart.addBindValue(++idDepart);
                depart.addBindValue(p);
                depart.addBindValue(QString("Depart %1").arg(d));
                ok = depart.exec() && Copier(copieLigne, ligne, ++idLigne) && Copier(copieReglage, reglage, ++idReglage);
                // The copies above have already advanced idLigne and idReglage; only idAsso moves
                // here.
                for (QVariant v : {QVariant(++idAsso), QVariant(p), QVariant(idDepart), QVariant(idLigne),
                                   QVariant(idReglage), QVariant(reglage)})
                    asso.addBindValue(v);
                tr.addBindValue(idReglage);
                tr.addBindValue(reglage);
                ok = ok && asso.exec() && tr.exec();
            }
        }
        // commit comes first so that it runs even after a failure and ends the transaction; ok
        // still carries that failure to the caller.
        ok = bd.commit() && ok;
        bd.close();
    }
    QSqlDatabase::removeDatabase("copies");
    return ok;
}

} // namespace

// repertoireDonnees must already name this same folder, because the study is saved through the
// program's storage code, which is given no path here.
bool RemplirBase(const QString& dossier, int nombrePostes)
{
    return CreerBaseVide(dossier) && EnregistrerPremiereEtude() && CopierEtude(dossier, nombrePostes);
}

} // namespace mesures
