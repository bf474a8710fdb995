// The study database bd1.db: the shared connection, the id rule, and what every storage
// operation needs to run its statements with bound values inside a transaction.
#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

// Opens bd1.db of repertoireDonnees (never creating it). Inside a running transaction the open
// connection is kept, so that a check made in the middle of a save sees what the save wrote.
void OuvrirBase();
// Ends a storage operation; the connection stays open for the operation that goes on after it.
void FermerBase();
// Id for the row about to be added to the table: 1 + the larger of 1 and the largest id; 0 when
// the table cannot be read, or when that id would be past a Long: inside a transaction, that fails
// it, saying which row could not be added. The caller then adds no row.
int32_t ProchainIdentifiant(const QString& table);

namespace stockage {

bool BaseOuverte();
QSqlDatabase Connexion();
// A statement run with its values bound in order. False when it failed; inside a transaction a
// failure marks the transaction to be rolled back.
bool Executer(QSqlQuery& requete, const QString& sql, const QVariantList& valeurs = {});
// A row of that table (one of the program's own) holds that id, 1 or more.
bool Existe(const QString& table, int32_t id);
// An id column's value as read: a whole number from 1 to the largest Long, 0 for any other (null,
// a text, 0 or below, a fraction, past a Long), which names no row.
int32_t IdentifiantLu(const QVariant& valeur);
// A row's own id as read: the Long it holds, whatever its sign; 0 past a Long (another tool's), never
// cut down to a Long that names another row.
int32_t IdentifiantDeRangee(const QVariant& valeur);
// Names listed in a message: all of them up to five, else the first four and " et N autres".
QString Enumerer(const QStringList& noms);
// Name folded for comparison without regard to case, accented letters included.
QString CleNom(const QString& nom);
bool MemeNom(const QString& a, const QString& b);

// Transactions nest: only the outermost one commits (or rolls back when any statement failed).
bool DebuterTransaction();
bool TerminerTransaction(); // true when committed
void AnnulerTransaction();
bool TransactionEnCours();

// Why the base that is there cannot be used (a base of another structure, naming what it lacks; a
// journal that could not be rolled back), as the user is told it; empty otherwise.
QString TexteBaseInutilisable();
// Says why the base could not be read: its reason above once, the other program holding it once,
// else "base de données non installée" (once, until a base is found).
void SignalerBaseIndisponible();
// The file held by another program (found at the last opening or statement).
bool BaseOccupee();
// True the first time only, while the file stays held: it is said once.
bool SignalerOccupationUneFois();
QString TexteBaseOccupee();
// Why a study (or a poste of it) was not opened: the other program holding the base, nothing read.
QString TexteEtudeNonOuverte();
// Why a new link could not be written.
QString TexteLiaisonNonCreee();
// Why a new protection of a link already in the base could not be written.
QString TexteProtectionNonCreee();
// Why a stored link's settings record, gone from the base, could not be put back.
QString TexteReglageNonRetabli();
// Why a stored link's line record, gone from the base, could not be put back.
QString TexteLigneNonRetablie();
// Why a deletion was not made (the other program holding the base, what failed...).
QString TexteSuppressionNonFaite();
bool TransactionEchouee();
// Keeps what failed first in the running save (a statement's own failure is noted by Executer).
void NoterCauseEchec(const QString& cause);
// "la base de données ne peut pas être écrite (le disque est plein)." with the system's reason
// when it gives one.
QString TexteBaseNonEcrite(const QSqlError& erreur);
// The message of a save that did not go through, naming what failed.
QString TexteEchecSauvegarde();

// The mouse pointer around a storage operation: kept in pointeurSauve, hourglass, put back.
void GarderPointeur();
void MontrerSablier();
void RemettrePointeur();

} // namespace stockage
