// The source folders stand on floors: a file includes only from its own floor or the floors under
// it, so that nothing below the shell reaches up into its windows.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Each folder of src/ and its floor, the lowest first.
const std::map<QString, int> etages = {
    {"plateforme", 0},
    {"etude", 1}, {"dialogues", 1}, {"saisie", 1},
    {"data", 2}, {"line", 2}, {"plot", 2}, {"print", 2},
    {"relays", 3},
    {"shell", 4}, {"superposition", 4},
};

// The relay models are reached from below through their table alone.
const QStringList portes = {"relays/modeles.h"};

QString RacineSources() { return QFileInfo(QStringLiteral(MORVELINE_SCHEMA)).absoluteDir().filePath(".."); }

// Every include of a file under src/ that reaches a higher floor, or a folder with no floor, as
// "file includes target".
QStringList IncludesMontants(const QString& racine)
{
    static const QRegularExpression inclusion(R"re(^\s*#\s*include\s*"([^"/]+)/([^"]+)")re");
    QStringList fautes;
    QDirIterator it(racine, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = QDir(racine).relativeFilePath(chemin);
        const QString dossier = relatif.section('/', 0, 0);
        if (!relatif.contains('/')) continue; // main.cpp stands above every floor
        const auto etage = etages.find(dossier);
        if (etage == etages.end()) {
            fautes << "src/" + relatif + " is in a folder with no floor";
            continue;
        }
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) {
            fautes << "src/" + relatif + " cannot be read";
            continue;
        }
        const QStringList lignes = QString::fromUtf8(f.readAll()).split('\n');
        for (int i = 0; i < lignes.size(); ++i) {
            const auto m = inclusion.match(lignes[i]);
            if (!m.hasMatch()) continue;
            const QString cible = m.captured(1) + "/" + m.captured(2);
            if (portes.contains(cible)) continue;
            const auto vise = etages.find(m.captured(1));
            if (vise == etages.end() || vise->second > etage->second)
                fautes << QString("src/%1:%2 includes \"%3\"").arg(relatif).arg(i + 1).arg(cible);
        }
    }
    fautes.sort();
    return fautes;
}

} // namespace

TEST(Etages, AucunFichierNIncludeUnEtageAuDessusDuSien)
{
    const QStringList fautes = IncludesMontants(RacineSources());
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join('\n').toStdString();
}

TEST(Etages, UnIncludeMontantEstNommeAvecSonFichier)
{
    // A copy of the layout with one data file reaching into the shell, one into a relay model and
    // one plot file into a folder the floors do not know.
    QTemporaryDir copie;
    ASSERT_TRUE(copie.isValid());
    const auto ecrire = [&](const QString& relatif, const QByteArray& texte) {
        QDir(copie.path()).mkpath(QFileInfo(relatif).path());
        QFile f(copie.filePath(relatif));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte);
    };
    ecrire("data/a.cpp", "#include \"data/a.h\"\n#include \"plateforme/vb.h\"\n#include \"relays/modeles.h\"\n"
                         "#include \"shell/frmdemarre.h\"\n#include \"relays/commun/poste.h\"\n");
    ecrire("plot/b.h", "#pragma once\n#include <QString>\n#include \"inconnu/c.h\"\n");
    ecrire("shell/c.cpp", "#include \"superposition/frmsuperposer.h\"\n#include \"data/a.h\"\n");
    ecrire("main.cpp", "#include \"shell/c.h\"\n");
    EXPECT_EQ(IncludesMontants(copie.path()),
              QStringList({"src/data/a.cpp:4 includes \"shell/frmdemarre.h\"",
                           "src/data/a.cpp:5 includes \"relays/commun/poste.h\"",
                           "src/plot/b.h:3 includes \"inconnu/c.h\""}));
}
