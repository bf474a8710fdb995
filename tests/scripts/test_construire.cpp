// The project's build script, run with a stand-in for cmake that notes how it is called: on a
// shared machine MORVELINE_COEURS limits the compilations run at once.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The arguments the script gives cmake, with that environment added.
QString AppelDeCmake(const QString& racine, const QProcessEnvironment& ajouts)
{
    QTemporaryDir faux;
    const QString journal = faux.filePath("appels");
    QFile script(faux.filePath("cmake"));
    if (!script.open(QIODevice::WriteOnly)) return {};
    script.write(("#!/bin/sh\necho \"$@\" >> '" + journal + "'\n").toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", faux.path() + ":" + env.value("PATH"));
    env.remove("MORVELINE_COEURS");
    for (const QString& cle : ajouts.keys()) env.insert(cle, ajouts.value(cle));
    p.setProcessEnvironment(env);
    p.start("bash", {QDir(racine).filePath("scripts/construire"), "morveline"});
    p.waitForFinished(60000);
    QFile f(journal);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

} // namespace

TEST(Construire, LeNombreDeCompilationsSeLimiteParUneVariable)
{
    const QString racine = QFileInfo(QStringLiteral(MORVELINE_SCHEMA)).absoluteDir().filePath("../..");
    const QFileInfo temoin(QDir(racine).filePath("build/.paquets-verifies"));
    const QFileInfo installeur(QDir(racine).filePath("scripts/installer"));
    // Only where the script goes straight to the build: it never installs anything here.
    if (!temoin.exists() || installeur.lastModified() > temoin.lastModified() ||
        !QFile::exists(QDir(racine).filePath("build/build.ninja")))
        GTEST_SKIP() << "build/ du projet non configure";
    const QString build = QDir::cleanPath(QDir(racine).filePath("build"));
    QProcessEnvironment deux;
    deux.insert("MORVELINE_COEURS", "2");
    EXPECT_EQ(AppelDeCmake(racine, deux), "--build " + build + " -j 2 --target morveline");
    QProcess nproc;
    nproc.start("nproc", {});
    nproc.waitForFinished();
    const QString coeurs = QString::fromUtf8(nproc.readAllStandardOutput()).trimmed();
    EXPECT_EQ(AppelDeCmake(racine, {}), "--build " + build + " -j " + coeurs + " --target morveline");
}
