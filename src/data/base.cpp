#include "data/base.h"
#include "data/etat.h"
#include "plateforme/ecran.h"
#include "shell/etat.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <algorithm>
#include <cmath>

namespace {

const QString nomConnexion = QStringLiteral("morveline");
int profondeurTransaction = 0;
bool echecTransaction = false;
bool baseOuverte = false;
bool baseOccupee = false;       // another program holds the file
bool occupationSignalee = false;
QString causeEchec;             // what made the running transaction fail, as the save says it

// SQLITE_BUSY and SQLITE_LOCKED: the file is locked by another connection.
bool ErreurOccupation(const QSqlError& e)
{
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6") || code.startsWith(QLatin1String("5 ")) ||
           e.text().contains(QLatin1String("locked"), Qt::CaseInsensitive);
}

// bd1.db of the folder, matched without regard to case.
QString CheminBase()
{
    const QDir dossier(repertoireDonnees.isEmpty() ? QDir::currentPath() : repertoireDonnees);
    for (const QString& nom : dossier.entryList(QDir::Files))
        if (nom.compare(QStringLiteral("bd1.db"), Qt::CaseInsensitive) == 0) return dossier.filePath(nom);
    return dossier.filePath(QStringLiteral("bd1.db"));
}

} // namespace

void OuvrirBase()
{
    if (profondeurTransaction > 0 && baseOuverte) return;
    {
        QSqlDatabase ancienne = QSqlDatabase::database(nomConnexion, false);
        if (ancienne.isValid()) ancienne.close();
    }
    QSqlDatabase::removeDatabase(nomConnexion);
    QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomConnexion);
    const QString chemin = CheminBase();
    // mode=rw: a missing file is an error, never an empty new database.
    bd.setDatabaseName(QStringLiteral("file:") + QFileInfo(chemin).absoluteFilePath() + QStringLiteral("?mode=rw"));
    // A file held by another program is waited for once, briefly: the window must not freeze
    // for each statement, and the user is told rather than kept waiting.
    bd.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=300"));
    baseOuverte = QFileInfo::exists(chemin) && bd.open();
    if (baseOuverte) {
        // A file that is no database, or without the tables, counts as not installed.
        QSqlQuery q(bd);
        if (!q.exec(QStringLiteral("SELECT 1 FROM Poste LIMIT 1"))) {
            baseOccupee = ErreurOccupation(q.lastError());
            q.finish();
            bd.close();
            baseOuverte = false;
        } else {
            baseOccupee = false;
            occupationSignalee = false;
        }
    }
    profondeurTransaction = 0;
    echecTransaction = false;
    causeEchec.clear();
}

void FermerBase() {}

int32_t ProchainIdentifiant(const QString& table)
{
    if (!baseOuverte) return 0;
    QSqlQuery q(stockage::Connexion());
    if (!stockage::Executer(q, QStringLiteral("SELECT max(id) FROM ") + table) || !q.next()) return 0;
    const QVariant plusGrand = q.value(0);
    if (plusGrand.isNull()) return 1;
    const qlonglong n = std::max<qlonglong>(1, plusGrand.toLongLong());
    if (n >= INT32_MAX) return 0;
    return static_cast<int32_t>(n + 1);
}

namespace stockage {

bool BaseOuverte() { return baseOuverte; }

QSqlDatabase Connexion() { return QSqlDatabase::database(nomConnexion, false); }

// A Double that is infinite or NaN is never written: SQLite would keep the one and turn the other
// into a missing value.
static bool ValeurEnregistrable(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return std::isfinite(v.toDouble());
    return true;
}

bool Executer(QSqlQuery& requete, const QString& sql, const QVariantList& valeurs)
{
    // Once a statement of a transaction failed, nothing more runs: SQLite may have rolled the
    // transaction back already (a full disk does so), and what followed would be written on its own.
    if (profondeurTransaction > 0 && echecTransaction) return false;
    const bool enregistrables = std::all_of(valeurs.begin(), valeurs.end(), ValeurEnregistrable);
    bool ok = baseOuverte && enregistrables && requete.prepare(sql);
    if (ok) {
        for (const QVariant& v : valeurs) requete.addBindValue(v);
        ok = requete.exec();
    }
    const bool occupee = !ok && ErreurOccupation(requete.lastError());
    if (occupee) baseOccupee = true;
    if (!ok && profondeurTransaction > 0) {
        if (!enregistrables) {
            static const QRegularExpression table(QStringLiteral("^\\s*(?:UPDATE|INSERT INTO)\\s+(\\w+)"),
                                                  QRegularExpression::CaseInsensitiveOption);
            const QString nom = table.match(sql).captured(1);
            causeEchec = QStringLiteral("une valeur ") + (nom.isEmpty() ? QString() : QStringLiteral("de la table ") + nom +
                                                                                          QStringLiteral(" "))
                         + QStringLiteral("n'est pas un nombre fini.");
        } else if (occupee) {
            causeEchec = TexteBaseOccupee();
        }
        echecTransaction = true;
        requete.finish();
        Connexion().rollback();
    }
    return ok;
}

QString CleNom(const QString& nom) { return nom.toCaseFolded(); }

bool MemeNom(const QString& a, const QString& b) { return a.toCaseFolded() == b.toCaseFolded(); }

bool DebuterTransaction()
{
    if (!baseOuverte) return false;
    if (profondeurTransaction == 0) {
        echecTransaction = false;
        causeEchec.clear();
        if (!Connexion().transaction()) return false;
    }
    ++profondeurTransaction;
    return true;
}

bool TerminerTransaction()
{
    if (profondeurTransaction <= 0) return false;
    if (--profondeurTransaction > 0) return !echecTransaction;
    QSqlDatabase bd = Connexion();
    if (!echecTransaction && bd.commit()) return true;
    if (ErreurOccupation(bd.lastError())) baseOccupee = true;
    bd.rollback();
    echecTransaction = false;
    return false;
}

void AnnulerTransaction()
{
    if (profondeurTransaction <= 0) return;
    echecTransaction = true;
    TerminerTransaction();
}

bool TransactionEnCours() { return profondeurTransaction > 0; }

bool BaseOccupee() { return baseOccupee; }

bool SignalerOccupationUneFois()
{
    if (!baseOccupee || occupationSignalee) return false;
    occupationSignalee = true;
    return true;
}

QString TexteBaseOccupee() { return QStringLiteral("La base de données est utilisée par un autre programme."); }

QString TexteLiaisonNonCreee()
{
    return QStringLiteral("La liaison n'a pas été créée : ") +
           (baseOccupee ? QStringLiteral("la base de données est utilisée par un autre programme.")
                        : QStringLiteral("la base de données ne peut pas être écrite."));
}
bool TransactionEchouee() { return echecTransaction; }

void NoterCauseEchec(const QString& cause)
{
    if (causeEchec.isEmpty()) causeEchec = cause;
}

QString TexteEchecSauvegarde()
{
    const QString nonSauvees = QStringLiteral("Les valeurs n'ont pas été sauvegardées");
    if (causeEchec == TexteBaseOccupee() || (causeEchec.isEmpty() && baseOccupee))
        return TexteBaseOccupee() + '\n' + nonSauvees + '.';
    return nonSauvees + QStringLiteral(" : ") +
           (causeEchec.isEmpty() ? QStringLiteral("la base de données ne peut pas être écrite.") : causeEchec);
}

void GarderPointeur() { pointeurSauve = plateforme::SablierAffiche() ? 11 : 0; }

void MontrerSablier()
{
    if (!plateforme::SablierAffiche()) plateforme::AfficherSablier();
}

void RemettrePointeur()
{
    if (pointeurSauve == 11) {
        MontrerSablier();
    } else {
        while (plateforme::SablierAffiche()) plateforme::RestaurerPointeur();
    }
}

} // namespace stockage
