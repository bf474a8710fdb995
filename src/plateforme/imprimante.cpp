#include "plateforme/imprimante.h"
#include "plateforme/ecran.h"
#include "plateforme/fichiers.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace plateforme {

namespace {

// The file ends with the PDF's end-of-file mark, past a size that a page at least takes.
bool PdfComplet(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 64) return false;
    f.seek(f.size() - 32);
    return f.read(32).trimmed().endsWith("%%EOF");
}

} // namespace

Imprimante::Imprimante()
{
    const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
    versPdf_ = defaut.isNull();
    if (versPdf_) {
        imprimante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        imprimante_->setOutputFormat(QPrinter::PdfFormat);
    } else {
        imprimante_ = std::make_unique<QPrinter>(defaut, QPrinter::HighResolution);
    }
    imprimante_->setDocName(QStringLiteral("MORVELINE"));
    police = Police("Arial", 10);
    EchelleMillimetres();
}

Imprimante::~Imprimante()
{
    if (peintre_) AbandonnerDocument();
}

double Imprimante::LargeurImprimableMm() const { return imprimante_->pageRect(QPrinter::Millimeter).width(); }
double Imprimante::HauteurImprimableMm() const { return imprimante_->pageRect(QPrinter::Millimeter).height(); }

void Imprimante::EchelleMillimetres() { DefinirEchelle(0, 0, LargeurImprimableMm(), HauteurImprimableMm()); }

int Imprimante::LargeurPixels() const { return std::max(1, imprimante_->width()); }
int Imprimante::HauteurPixels() const { return std::max(1, imprimante_->height()); }

// Pen widths are counted in the dots of a 300 dpi printer, so frames keep their weight.
double Imprimante::EpaisseurParPixel() const { return imprimante_->resolution() / 300.0; }

double Imprimante::TextWidth(const QString& texteBrut)
{
    const QString texte = policeSymbole_ ? plateforme::TexteSymbole(texteBrut) : texteBrut;
    QFontMetricsF fm(police, imprimante_.get());
    return std::fabs(fm.horizontalAdvance(texte) * ScaleWidth() / LargeurPixels());
}

double Imprimante::TextHeight(const QString&)
{
    QFontMetricsF fm(police, imprimante_.get());
    return std::fabs(fm.height() * ScaleHeight() / HauteurPixels());
}

QString Imprimante::NouveauNomFichier() const
{
    const QDir dossier(QDir::currentPath());
    const QString base = QStringLiteral("MORVELINE_") + QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss");
    QString nom = dossier.filePath(base + ".pdf");
    for (int n = 2; QFile::exists(nom) || fichiers_.contains(nom); ++n)
        nom = dossier.filePath(base + "_" + QString::number(n) + ".pdf");
    return nom;
}

void Imprimante::NoterEchec(const QString& chemin)
{
    echecs_ << chemin;
    causes_ << CauseEcritureImpossible(chemin);
}

QPainter* Imprimante::DebutPeinture()
{
    if (peintre_) return peintre_.get();
    if (documentEnEchec_) return nullptr;
    if (versPdf_) {
        fichierCourant_ = NouveauNomFichier();
        // Written under another name until complete: a program stopped while printing never leaves
        // a cut or empty file under the document's name. The name is this program's own: another
        // one printing in the folder in the same second never writes into it.
        fichierEnCours_ = fichierCourant_ + QStringLiteral(".") +
                          QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".part");
        imprimante_->setOutputFileName(fichierEnCours_);
    }
    auto p = std::make_unique<QPainter>();
    if (!p->begin(imprimante_.get())) {
        documentEnEchec_ = true;
        if (versPdf_) {
            QFile::remove(fichierEnCours_);
            NoterEchec(fichierCourant_);
        }
        fichierCourant_.clear();
        fichierEnCours_.clear();
        return nullptr;
    }
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    peintre_ = std::move(p);
    return peintre_.get();
}

void Imprimante::NouvellePage()
{
    FinTexteY = -HUGE_VAL; // no text stands on the next page's lines yet
    ++feuille_;
    if (DebutPeinture()) imprimante_->newPage();
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
}

void Imprimante::FinDocument()
{
    FinTexteY = -HUGE_VAL;
    ++feuille_;
    documentEnEchec_ = false;
    if (!peintre_) return;
    const bool fini = peintre_->end();
    peintre_.reset();
    if (versPdf_ && !fichierCourant_.isEmpty()) {
        LimiterAPlaceLibre(fichierEnCours_);
        // A full disk cuts the file without the engine saying so: only a file that holds the
        // document's end gets the document's name.
        const bool complet = fini && PdfComplet(fichierEnCours_);
        bool renomme = complet && RenommerSansRemplacer(fichierEnCours_, fichierCourant_);
        // Another program's document took the name meanwhile: the next free one.
        for (int essai = 0; complet && !renomme && QFile::exists(fichierCourant_) && essai < 100; ++essai) {
            fichierCourant_ = NouveauNomFichier();
            renomme = RenommerSansRemplacer(fichierEnCours_, fichierCourant_);
        }
        if (renomme) {
            fichiers_ << fichierCourant_;
        } else {
            QFile::remove(fichierEnCours_);
            NoterEchec(fichierCourant_);
        }
    }
    fichierCourant_.clear();
    fichierEnCours_.clear();
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
}

void Imprimante::AbandonnerDocument()
{
    FinTexteY = -HUGE_VAL;
    ++feuille_;
    documentEnEchec_ = false;
    if (!peintre_) return;
    if (!versPdf_) imprimante_->abort();
    peintre_->end();
    peintre_.reset();
    if (versPdf_ && !fichierEnCours_.isEmpty()) QFile::remove(fichierEnCours_);
    fichierCourant_.clear();
    fichierEnCours_.clear();
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
}

Imprimante& Printer()
{
    static Imprimante* instance = new Imprimante; // lives until the process ends, past the application
    return *instance;
}

} // namespace plateforme
