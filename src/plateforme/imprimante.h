// The paper side of the drawing surface: the printer in a user scale in millimetres, with new
// page, end of document and abort. With no printer set up, each document is written as a PDF
// file in the working folder.
#pragma once
#include "plateforme/surface.h"
#include <QStringList>
#include <memory>

class QPrinter;

namespace plateforme {

class Imprimante : public SurfaceDessin {
public:
    Imprimante();
    ~Imprimante() override;

    // User scale in millimetres: x to the right, y downwards from the printable area's corner.
    void EchelleMillimetres();
    // The printable area in millimetres.
    double LargeurImprimableMm() const;
    double HauteurImprimableMm() const;

    void NouvellePage();
    void FinDocument();        // the document goes to the printer (or its PDF file is closed)
    void AbandonnerDocument(); // discards what the document has drawn
    bool DocumentOuvert() const { return peintre_ != nullptr; }
    // Counts the sheets begun (a new page, a document's end): what was printed on another sheet
    // never stands on this one's lines.
    qint64 NumeroFeuille() const { return feuille_; }

    bool VersFichierPdf() const { return versPdf_; }
    // PDF files written so far, in order (full paths).
    const QStringList& FichiersEcrits() const { return fichiers_; }
    // PDF files that could not be written (full paths, in order), and why, as the system said it
    // (empty when it did not).
    const QStringList& FichiersEnEchec() const { return echecs_; }
    const QStringList& CausesEchecs() const { return causes_; }

    int LargeurPixels() const override;
    int HauteurPixels() const override;
    double TextWidth(const QString& texte) override;
    double TextHeight(const QString& texte) override;

protected:
    QPainter* DebutPeinture() override;
    void FinPeinture() override {}
    double EpaisseurParPixel() const override;

private:
    QString NouveauNomFichier() const;
    void NoterEchec(const QString& chemin);
    std::unique_ptr<QPrinter> imprimante_;
    std::unique_ptr<QPainter> peintre_;
    bool versPdf_ = true;
    QString fichierCourant_;  // the name the document gets once complete
    QString fichierEnCours_;  // where it is written meanwhile
    QStringList fichiers_;
    QStringList echecs_;
    QStringList causes_;
    bool documentEnEchec_ = false; // tried once per document
    qint64 feuille_ = 0;
};

// The one printer of the program.
Imprimante& Printer();

} // namespace plateforme
