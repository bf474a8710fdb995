// The benchmarks under bench/ are run by the tests: one that meets a box must fail with the box's
// text at once, never wait for an answer nobody gives.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Mesures, UneBoitePendantUneMesureLaFaitEchouerAvecSonTexteSansAttendre)
{
#ifndef MORVELINE_BENCH_TRACE
    GTEST_SKIP() << "Google Benchmark absent : mesures non construites";
#else
    QProcess mesure;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    mesure.setProcessEnvironment(env);
    QElapsedTimer duree;
    duree.start();
    mesure.start(QStringLiteral(MORVELINE_BENCH_TRACE), {"--planter-boites", "--benchmark_filter=BoitePlantee"});
    const bool finie = mesure.waitForFinished(60000);
    if (!finie) {
        mesure.kill();
        mesure.waitForFinished(5000);
    }
    ASSERT_TRUE(finie) << "la mesure attend une boîte";
    EXPECT_LT(duree.elapsed(), 30000);
    EXPECT_EQ(mesure.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(mesure.exitCode(), 1);
    const QString sortie = QString::fromUtf8(mesure.readAllStandardOutput() + mesure.readAllStandardError());
    // Each kind of box: the platform's message, the program's message box, its question.
    for (const char* attendu : {"BM_BoitePlantee/BoiteMessage +ERROR OCCURRED: 'boîte : Boîte plantée : message'",
                                "BM_BoitePlantee/frmMessage +ERROR OCCURRED: 'boîte : Boîte plantée : avertissement'",
                                "BM_BoitePlantee/frmQuery +ERROR OCCURRED: 'boîte : Boîte plantée : question'"})
        EXPECT_TRUE(sortie.contains(QRegularExpression(QString::fromUtf8(attendu)))) << attendu << "\n"
                                                                                    << sortie.toStdString();
#endif
}
