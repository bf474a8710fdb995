#include "data/base.h"
#include "data/etat.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/fichiers.h"
#include "etude/etat.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>
#include <cmath>

namespace {

const QString nomConnexion = QStringLiteral("morveline");
int profondeurTransaction = 0;
bool echecTransaction = false;
bool baseOuverte = false;
bool baseOccupee = false;       // another program holds the file
bool occupationSignalee = false;
QString baseInutilisable;       // why the file that is there cannot be used, as the user is told
bool inutilisableSignalee = false;
bool nonInstalleeSignalee = false; // said once while no base is found
QString causeEchec;             // what made the running transaction fail, as the save says it

// SQLITE_BUSY and SQLITE_LOCKED: the file is locked by another connection.
bool ErreurOccupation(const QSqlError& e)
{
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6") || code.startsWith(QLatin1String("5 ")) ||
           e.text().contains(QLatin1String("locked"), Qt::CaseInsensitive);
}

// SQLite's primary result code of the error (the driver gives the extended one: SQLITE_IOERR_WRITE
// is 778), 0 when there is none.
int CodeSqlite(const QSqlError& e) { return e.nativeErrorCode().section(' ', 0, 0).toInt() & 0xFF; }

// SQLITE_READONLY, SQLITE_IOERR, SQLITE_FULL, SQLITE_CANTOPEN: the file or its folder refused the write.
bool ErreurEcriture(const QSqlError& e)
{
    const int code = CodeSqlite(e);
    return code == 8 || code == 10 || code == 13 || code == 14;
}

// bd1.db of the folder, matched without regard to case.
QString CheminBase()
{
    const QDir dossier(repertoireDonnees.isEmpty() ? QDir::currentPath() : repertoireDonnees);
    for (const QString& nom : dossier.entryList(QDir::Files))
        if (nom.compare(QStringLiteral("bd1.db"), Qt::CaseInsensitive) == 0) return dossier.filePath(nom);
    return dossier.filePath(QStringLiteral("bd1.db"));
}

// Each table with its columns, in the order the file gives them.
using Structure = std::vector<std::pair<QString, QStringList>>;

bool LireStructure(QSqlQuery& q, Structure& structure)
{
    if (!q.exec(QStringLiteral("SELECT m.name, p.name FROM sqlite_master m JOIN pragma_table_info(m.name) p "
                               "WHERE m.type = 'table' ORDER BY m.rowid, p.cid")))
        return false;
    while (q.next()) {
        const QString table = q.value(0).toString();
        if (structure.empty() || structure.back().first != table) structure.push_back({table, {}});
        structure.back().second << q.value(1).toString();
    }
    return true;
}

// The tables and columns of the project's schema, built once in a base of its own in memory.
const Structure& StructureAttendue()
{
    static const Structure attendue = [] {
        Structure s;
        const QString nom = QStringLiteral("morveline_schema");
        {
            QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
            bd.setDatabaseName(QStringLiteral(":memory:"));
            QFile fichier(QStringLiteral(":/schema.sql"));
            if (bd.open() && fichier.open(QIODevice::ReadOnly)) {
                QSqlQuery q(bd);
                for (const QString& instruction : QString::fromUtf8(fichier.readAll()).split(';'))
                    if (instruction.contains(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive)) q.exec(instruction);
                LireStructure(q, s);
            }
            bd.close();
        }
        QSqlDatabase::removeDatabase(nom);
        return s;
    }();
    return attendue;
}

// What the base lacks of the schema, as the user is told it; empty when nothing.
QString StructureManquante(const Structure& base)
{
    auto chercher = [](const QStringList& noms, const QString& nom) {
        return std::any_of(noms.begin(), noms.end(), [&](const QString& n) { return n.compare(nom, Qt::CaseInsensitive) == 0; });
    };
    QStringList manques;
    for (const auto& [table, colonnes] : StructureAttendue()) {
        const auto t = std::find_if(base.begin(), base.end(),
                                    [&](const auto& b) { return b.first.compare(table, Qt::CaseInsensitive) == 0; });
        if (t == base.end()) {
            manques << QStringLiteral("la table ") + table;
            continue;
        }
        for (const QString& colonne : colonnes)
            if (!chercher(t->second, colonne)) manques << QStringLiteral("la colonne ") + colonne + QStringLiteral(" de la table ") + table;
    }
    if (manques.isEmpty()) return QString();
    const QString dernier = manques.takeLast();
    return QStringLiteral("La base de données n'est pas celle de cette version de MORVELINE : il y manque ") +
           (manques.isEmpty() ? dernier : manques.join(QStringLiteral(", ")) + QStringLiteral(" et ") + dernier) +
           QStringLiteral(".");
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
    // Held by another program is this opening's finding, never an earlier one's.
    baseOccupee = false;
    baseOuverte = QFileInfo::exists(chemin) && bd.open();
    QString inutilisable;
    if (baseOuverte) {
        // A file that is no database, or without any of the tables, counts as not installed; one
        // that lacks some of them, or some columns, is of another version and is not written.
        QSqlQuery q(bd);
        Structure structure;
        const bool lue = LireStructure(q, structure);
        baseOccupee = !lue && ErreurOccupation(q.lastError());
        if (!lue) {
            // The first read rolls back what a stopped program left in the journal: it needs to write.
            const QFileInfo journal(chemin + QStringLiteral("-journal"));
            if (!baseOccupee && ErreurEcriture(q.lastError()) && journal.exists() && journal.size() > 0) {
                const QString cause = plateforme::CauseEcritureImpossible(chemin);
                inutilisable = QStringLiteral("La base de données ne peut pas être ouverte : une sauvegarde interrompue "
                                              "n'a pas pu y être annulée") +
                               (cause.isEmpty() ? QString() : QStringLiteral(" (") + cause + QStringLiteral(")")) +
                               QStringLiteral(".");
            }
        } else if (!structure.empty()) {
            inutilisable = StructureManquante(structure);
        }
        if (!lue || structure.empty() || !inutilisable.isEmpty()) {
            q.finish();
            bd.close();
            baseOuverte = false;
        } else {
            occupationSignalee = false;
        }
    }
    if (inutilisable != baseInutilisable) inutilisableSignalee = false;
    if (baseOuverte || baseOccupee || !inutilisable.isEmpty()) nonInstalleeSignalee = false;
    baseInutilisable = inutilisable;
    profondeurTransaction = 0;
    echecTransaction = false;
    causeEchec.clear();
}

void FermerBase() {}

namespace {
// A row that cannot be added, as the failure names it.
QString AjoutImpossible(const QString& table)
{
    static const std::pair<const char*, const char*> rangees[] = {
        {"Poste", "le poste ne peut pas être ajouté"},
        {"Depart", "le départ ne peut pas être ajouté"},
        {"Piquage", "le piquage ne peut pas être ajouté"},
        {"Ligne", "l'enregistrement de la ligne ne peut pas être ajouté"},
        {"Reglage", "l'enregistrement des réglages ne peut pas être ajouté"},
        {"Morveline", "l'association de la protection ne peut pas être ajoutée"}};
    for (const auto& [nom, texte] : rangees)
        if (table == QLatin1String(nom)) return QString::fromUtf8(texte);
    return QStringLiteral("une ligne de la table ") + table + QStringLiteral(" ne peut pas être ajoutée");
}
} // namespace

int32_t ProchainIdentifiant(const QString& table)
{
    if (!baseOuverte) return 0;
    QSqlQuery q(stockage::Connexion());
    if (!stockage::Executer(q, QStringLiteral("SELECT max(id) FROM ") + table) || !q.next()) return 0;
    const QVariant plusGrand = q.value(0);
    if (plusGrand.isNull()) return 1;
    // Read as a Double: a REAL or an integer past a Long is never cut down to a Long that names
    // another row.
    const double n = std::max(1.0, plusGrand.toDouble());
    if (n < INT32_MAX) return static_cast<int32_t>(std::floor(n)) + 1;
    // No id is left: the operation running fails as a whole, saying which row it could not add,
    // rather than go on with an id of 0 that names no row.
    if (profondeurTransaction > 0) {
        stockage::NoterCauseEchec(AjoutImpossible(table) + QStringLiteral(" : le plus grand identifiant de la table ") +
                                  table + QStringLiteral(", ") + plusGrand.toString() +
                                  QStringLiteral(", ne laisse aucun identifiant libre (limite 2147483647)."));
        echecTransaction = true;
        q.finish();
        stockage::Connexion().rollback();
    }
    return 0;
}

namespace stockage {

QString TexteBaseNonEcrite(const QSqlError& erreur)
{
    QString cause = plateforme::CauseEcritureImpossible(CheminBase());
    if (cause.isEmpty() && CodeSqlite(erreur) == 13)
        cause = QStringLiteral("le disque est plein");
    return QStringLiteral("la base de données ne peut pas être écrite") +
           (cause.isEmpty() ? QStringLiteral(".") : QStringLiteral(" (") + cause + QStringLiteral(")."));
}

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
        } else if (ErreurEcriture(requete.lastError())) {
            NoterCauseEchec(TexteBaseNonEcrite(requete.lastError()));
        }
        echecTransaction = true;
        requete.finish();
        Connexion().rollback();
    }
    return ok;
}

bool Existe(const QString& table, int32_t id)
{
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    return id > 0 && Executer(q, QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE id = ?"), {id}) && q.next();
}

int32_t IdentifiantLu(const QVariant& valeur)
{
    bool ok = false;
    const double id = valeur.toDouble(&ok);
    if (valeur.isNull() || !ok || !(id >= 1 && id <= INT32_MAX) || id != std::trunc(id)) return 0;
    return static_cast<int32_t>(id);
}

int32_t IdentifiantDeRangee(const QVariant& valeur)
{
    bool ok = false;
    const qlonglong id = valeur.toLongLong(&ok);
    return ok && id >= INT32_MIN && id <= INT32_MAX ? static_cast<int32_t>(id) : 0;
}

QString Enumerer(const QStringList& noms)
{
    constexpr int plusieurs = 5, premiers = 4;
    if (noms.size() <= plusieurs) return noms.join(QStringLiteral(", "));
    return noms.mid(0, premiers).join(QStringLiteral(", ")) + QStringLiteral(" et %1 autres").arg(noms.size() - premiers);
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
    if (ErreurOccupation(bd.lastError())) {
        baseOccupee = true;
    } else if (!echecTransaction) {
        // The driver gives no code for a failed commit (a full disk's last pages): what the system
        // says of the folder tells why.
        NoterCauseEchec(TexteBaseNonEcrite(bd.lastError()));
    }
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

QString TexteBaseInutilisable() { return baseOuverte ? QString() : baseInutilisable; }

void SignalerBaseIndisponible()
{
    if (!baseInutilisable.isEmpty()) {
        if (!inutilisableSignalee) plateforme::BoiteMessage(baseInutilisable, QStringLiteral("MORVELINE : attention !"));
        inutilisableSignalee = true;
    } else if (!baseOccupee) {
        // Each list the start window fills would say it again.
        if (!nonInstalleeSignalee) plateforme::BoiteMessage(QStringLiteral("base de données non installée"));
        nonInstalleeSignalee = true;
    } else if (SignalerOccupationUneFois()) {
        plateforme::BoiteMessage(TexteBaseOccupee());
    }
}

QString TexteBaseOccupee() { return QStringLiteral("La base de données est utilisée par un autre programme."); }

QString TexteEtudeNonOuverte() { return TexteBaseOccupee() + QStringLiteral("\nL'étude n'a pas été ouverte."); }

namespace {
bool EchecParOccupation() { return causeEchec == TexteBaseOccupee() || (causeEchec.isEmpty() && baseOccupee); }

// Why the operation wrote nothing, as its message ends.
QString CauseNonEcrite()
{
    if (EchecParOccupation())
        return QStringLiteral("la base de données est utilisée par un autre programme.");
    return causeEchec.isEmpty() ? QStringLiteral("la base de données ne peut pas être écrite.") : causeEchec;
}
} // namespace

QString TexteLiaisonNonCreee() { return QStringLiteral("La liaison n'a pas été créée : ") + CauseNonEcrite(); }

QString TexteProtectionNonCreee() { return QStringLiteral("La protection n'a pas été créée : ") + CauseNonEcrite(); }

QString TexteReglageNonRetabli()
{
    return QStringLiteral("L'enregistrement des réglages n'a pas été rétabli : ") + CauseNonEcrite();
}

QString TexteLigneNonRetablie()
{
    return QStringLiteral("L'enregistrement de la ligne n'a pas été rétabli : ") + CauseNonEcrite();
}

QString TexteSuppressionNonFaite() { return QStringLiteral("La suppression n'a pas été faite : ") + CauseNonEcrite(); }

bool TransactionEchouee() { return echecTransaction; }

void NoterCauseEchec(const QString& cause)
{
    if (causeEchec.isEmpty()) causeEchec = cause;
}

QString TexteEchecSauvegarde()
{
    const QString nonSauvees = QStringLiteral("Les valeurs n'ont pas été sauvegardées");
    if (EchecParOccupation()) return TexteBaseOccupee() + '\n' + nonSauvees + '.';
    return nonSauvees + QStringLiteral(" : ") + CauseNonEcrite();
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
