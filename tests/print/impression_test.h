// A study ready to print: spacing unit, fonts, names, and the text of the documents printed.
#pragma once
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "pdf.h"
#include "plateforme/imprimante.h"
#include "print/etat.h"
#include "print/impression.h"
#include "etude/etat.h"
#include "support/zones.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "plot/etat.h"
#include "support/support.h"
#include <QDir>
#include <QFile>

class EtudeImprimee : public ::testing::Test {
protected:
    void SetUp() override
    {
        uniteImpression = 1.0;
        policeTrace = "Arial";
        nomsProtections[1] = "7 SA 511";
        nomsProtections[12] = "S321-5";
        nomPoste = "Avoine";
        nomDepart = "Chinon";
        typeProtection = 1;
        idNumero = 3;
        partiesImpression = {-1, -1, -1};
        // The line as the study computed it: the checks a test runs or sets are the study's own.
        ligneCalculee = -1;
        reglagesVerifies = -1;
        plateforme::Printer().EchelleMillimetres();
    }
    // Opens a document on page 1 of the study layout, as the study job does before the pages.
    static void OuvrirPage1()
    {
        auto& p = plateforme::Printer();
        p.DefinirNomPolice(policeTrace);
        numeroPage = 1;
        pageUtilisee = false;
        CalculerMiseEnPageEtude();
    }
    static QString Dernier()
    {
        const QStringList& f = plateforme::Printer().FichiersEcrits();
        return f.isEmpty() ? QString() : f.last();
    }
    static QString TexteDernier(bool disposition = true) { return pdf::Texte(Dernier(), disposition); }
    static QString Terminer()
    {
        plateforme::Printer().FinDocument();
        return TexteDernier();
    }
    // A settings report printed alone from page 1; its text, and with MORVELINE_RAPPORT set a copy
    // of the text and of the PDF there, to be looked at.
    static QString ImprimerRapport(void (*imprimer)())
    {
        OuvrirPage1();
        imprimer();
        const QString t = Terminer();
        QFile f(QString::fromLocal8Bit(qgetenv("MORVELINE_RAPPORT")));
        if (!f.fileName().isEmpty() && f.open(QIODevice::WriteOnly)) {
            f.write(t.toUtf8());
            QFile::remove(f.fileName() + ".pdf");
            QFile::copy(Dernier(), f.fileName() + ".pdf");
        }
        return t;
    }
    // The first line of a text holding that fragment, its spacing simplified.
    static QString Ligne(const QString& texte, const QString& debut)
    {
        for (const QString& l : texte.split('\n'))
            if (l.contains(debut)) return l.simplified();
        return QString();
    }
    // Every line holding that fragment, in order, their spacing simplified.
    static QStringList Lignes(const QString& texte, const QString& debut)
    {
        QStringList l;
        for (const QString& s : texte.split('\n'))
            if (s.contains(debut)) l << s.simplified();
        return l;
    }
};

// A settings report printed alone from a test that is no EtudeImprimee (a form's test printing what
// the form left): `ImpressionSeule().ImprimerRapport(...)` and `Ligne` as above.
struct ImpressionSeule : EtudeImprimee {
    ImpressionSeule() { SetUp(); }
    void TestBody() override {}
    using EtudeImprimee::ImprimerRapport;
    using EtudeImprimee::Ligne;
};
