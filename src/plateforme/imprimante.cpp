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
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <limits>
#include <sys/types.h>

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

// This machine's name as it stands in a temporary file's name (letters, digits and '-', the rest
// as '_'); empty when the system gives none.
QString NomMachine()
{
    QString nom = QSysInfo::machineHostName();
    for (QChar& c : nom)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-') c = u'_';
    return nom;
}

// Where a document is written until complete: its name followed by this program's machine and
// process, so that no other program, here or on another machine sharing the folder, writes into
// it, and a later print knows whose it is.
QString NomEnCours(const QString& fichier)
{
    return fichier + QStringLiteral(".") + NomMachine() + QStringLiteral(".") +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".part");
}

bool ProgrammeEnCours(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return true; // not a process of this system: kept
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// What stopped programs of this machine left in the folder while printing: their temporary files
// go; one complete beside its document's name left empty (the last way of renaming was stopped
// between taking the name and renaming over it) takes that name. A file of another machine, or
// of a name of another form, may be a running program's: it is left.
void FinirImpressionsArretees(const QDir& dossier)
{
    const QString machine = NomMachine();
    if (machine.isEmpty()) return;
    static const QRegularExpression forme(
        QStringLiteral("^(MORVELINE_[0-9]{8}_[0-9]{6}(?:_[0-9]+)?\\.pdf)\\.([A-Za-z0-9_-]+)\\.([0-9]+)\\.part$"));
    for (const QString& nom : dossier.entryList({QStringLiteral("MORVELINE_*.part")}, QDir::Files)) {
        const QRegularExpressionMatch m = forme.match(nom);
        if (!m.hasMatch() || m.captured(2).compare(machine, Qt::CaseInsensitive) != 0) continue;
        const qint64 pid = m.captured(3).toLongLong();
        if (pid == QCoreApplication::applicationPid() || ProgrammeEnCours(pid)) continue;
        const QString enCours = dossier.filePath(nom);
        const QFileInfo document(dossier.filePath(m.captured(1)));
        if (document.exists() && document.size() == 0 && PdfComplet(enCours)) {
            ::rename(QFile::encodeName(enCours).constData(), QFile::encodeName(document.filePath()).constData());
            continue;
        }
        QFile::remove(enCours);
    }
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
        FinirImpressionsArretees(QDir(QDir::currentPath()));
        fichierCourant_ = NouveauNomFichier();
        // Written under another name until complete: a program stopped while printing never leaves
        // a cut or empty file under the document's name.
        fichierEnCours_ = NomEnCours(fichierCourant_);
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
        // Another program's document took the name meanwhile: the next free one. The temporary
        // file is named after it first, so that a stop between the two steps of the last way of
        // renaming leaves a pair a later print can finish.
        for (int essai = 0; complet && !renomme && QFile::exists(fichierCourant_) && essai < 100; ++essai) {
            const QString nom = NouveauNomFichier();
            if (!QFile::rename(fichierEnCours_, NomEnCours(nom))) break;
            fichierCourant_ = nom;
            fichierEnCours_ = NomEnCours(nom);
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
