#include "plateforme/fichiers.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}
} // namespace

// A name another file holds is never taken from it: both files stay as they were. A free name is
// taken and the old one is gone.
TEST(RenommerSansRemplacer, UnNomPrisResteAuFichierQuiLePorte)
{
    QTemporaryDir dossier;
    const QString document = dossier.filePath("document.pdf");
    const QString enCours = dossier.filePath("document.pdf.1.part");
    Ecrire(document, "celui de l'autre programme");
    Ecrire(enCours, "le mien");
    EXPECT_FALSE(plateforme::RenommerSansRemplacer(enCours, document));
    EXPECT_EQ(Lire(document), "celui de l'autre programme");
    EXPECT_EQ(Lire(enCours), "le mien");

    const QString libre = dossier.filePath("document_2.pdf");
    EXPECT_TRUE(plateforme::RenommerSansRemplacer(enCours, libre));
    EXPECT_EQ(Lire(libre), "le mien");
    EXPECT_FALSE(QFile::exists(enCours));
    EXPECT_FALSE(plateforme::RenommerSansRemplacer(dossier.filePath("absent"), dossier.filePath("autre")));
    EXPECT_FALSE(QFile::exists(dossier.filePath("autre")));
}
