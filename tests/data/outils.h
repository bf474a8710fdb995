// Looks at bd1.db of the test folder through a connection of its own.
#pragma once
#include "support/support.h"
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>
#include <gtest/gtest.h>

namespace verif {

inline QSqlDatabase Base()
{
    const QString nom = QStringLiteral("verification");
    if (!QSqlDatabase::contains(nom)) {
        QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        bd.setDatabaseName(QDir(support::DossierTest()).filePath(QStringLiteral("bd1.db")));
        bd.open();
    }
    return QSqlDatabase::database(nom);
}

inline QVariant Valeur(const QString& sql, const QVariantList& valeurs = {})
{
    QSqlQuery q(Base());
    q.prepare(sql);
    for (const QVariant& v : valeurs) q.addBindValue(v);
    if (!q.exec() || !q.next()) return {};
    return q.value(0);
}

inline int Nombre(const QString& sql, const QVariantList& valeurs = {}) { return Valeur(sql, valeurs).toInt(); }

inline bool Executer(const QString& sql, const QVariantList& valeurs = {})
{
    QSqlQuery q(Base());
    q.prepare(sql);
    for (const QVariant& v : valeurs) q.addBindValue(v);
    return q.exec();
}

// One statement through a connection closed at once (the file can then be copied or replaced):
// its first value.
inline QVariant ValeurPuisFermer(const QString& sql)
{
    QVariant v;
    {
        QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ponctuelle"));
        bd.setDatabaseName(QDir(support::DossierTest()).filePath(QStringLiteral("bd1.db")));
        EXPECT_TRUE(bd.open());
        QSqlQuery q(bd);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        if (q.next()) v = q.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ponctuelle"));
    return v;
}

} // namespace verif
