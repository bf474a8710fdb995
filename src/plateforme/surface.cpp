#include "plateforme/surface.h"
#include "plateforme/ecran.h"
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace plateforme {

QColor CouleurVB(int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }
int32_t CouleurDepuisQt(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

void SurfaceDessin::DefinirEchelle(double gauche, double haut, double largeur, double hauteur)
{
    gauche_ = gauche;
    haut_ = haut;
    if (largeur != 0) largeur_ = largeur;
    if (hauteur != 0) hauteur_ = hauteur;
}

double SurfaceDessin::VersPixelX(double x) const { return (x - gauche_) * LargeurPixels() / largeur_; }
double SurfaceDessin::VersPixelY(double y) const { return (y - haut_) * HauteurPixels() / hauteur_; }
double SurfaceDessin::DepuisPixelX(double px) const { return gauche_ + px * largeur_ / LargeurPixels(); }
double SurfaceDessin::DepuisPixelY(double py) const { return haut_ + py * hauteur_ / HauteurPixels(); }

void SurfaceDessin::DefinirNomPolice(const QString& nom)
{
    const double taille = police.pointSizeF() > 0 ? police.pointSizeF() : 8.25;
    const bool g = police.bold(), i = police.italic();
    police = Police(nom, taille, g, i);
    policeSymbole_ = nom.trimmed().compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0;
}

static Qt::PenStyle StyleQt(int style, int largeur)
{
    if (largeur > 1 && style >= 1 && style <= 4) return Qt::SolidLine; // as the original: wide pens are solid
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

void SurfaceDessin::PreparerPinceau(QPainter& p, int32_t couleur)
{
    QPen pen(CouleurVB(couleur));
    pen.setWidthF(std::max(1, DrawWidth) * EpaisseurParPixel());
    pen.setStyle(StyleQt(DrawStyle, DrawWidth));
    // Wide pens have round ends, so that strokes drawn piece by piece (the eraser) join up.
    pen.setCapStyle(DrawWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (decoupeActive_) {
        p.setClipRect(QRectF(QPointF(VersPixelX(decoupe_[0]), VersPixelY(decoupe_[1])),
                             QPointF(VersPixelX(decoupe_[2]), VersPixelY(decoupe_[3])))
                          .normalized());
    } else {
        p.setClipping(false);
    }
    if (DrawMode == ModeXor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    else p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void SurfaceDessin::Cls()
{
    if (QPainter* p = DebutPeinture()) {
        p->setCompositionMode(QPainter::CompositionMode_Source);
        p->fillRect(QRectF(0, 0, LargeurPixels(), HauteurPixels()), CouleurVB(BackColor));
        FinPeinture();
    }
    CurrentX = gauche_;
    CurrentY = haut_;
}

void SurfaceDessin::Ligne(double x1, double y1, double x2, double y2, int32_t couleur)
{
    if (QPainter* p = DebutPeinture()) {
        PreparerPinceau(*p, couleur);
        p->drawLine(QPointF(VersPixelX(x1), VersPixelY(y1)), QPointF(VersPixelX(x2), VersPixelY(y2)));
        FinPeinture();
    }
    CurrentX = x2;
    CurrentY = y2;
}

void SurfaceDessin::Boite(double x1, double y1, double x2, double y2, int32_t couleur, bool pleine)
{
    if (QPainter* p = DebutPeinture()) {
        PreparerPinceau(*p, couleur);
        QRectF r(QPointF(VersPixelX(x1), VersPixelY(y1)), QPointF(VersPixelX(x2), VersPixelY(y2)));
        r = r.normalized();
        if (pleine) p->fillRect(r, CouleurVB(couleur));
        else {
            if (FillStyle == 0) p->fillRect(r, CouleurVB(FillColor));
            p->drawRect(r);
        }
        FinPeinture();
    }
    CurrentX = x2;
    CurrentY = y2;
}

void SurfaceDessin::Cercle(double x, double y, double rayon, int32_t couleur)
{
    if (QPainter* p = DebutPeinture()) {
        PreparerPinceau(*p, couleur);
        if (FillStyle == 0) p->setBrush(CouleurVB(FillColor));
        const double r = std::fabs(rayon * LargeurPixels() / largeur_);
        p->drawEllipse(QPointF(VersPixelX(x), VersPixelY(y)), r, r);
        FinPeinture();
    }
    CurrentX = x;
    CurrentY = y;
}

void SurfaceDessin::Arc(double x, double y, double rayon, int32_t couleur, double debut, double fin)
{
    if (QPainter* p = DebutPeinture()) {
        PreparerPinceau(*p, couleur);
        const double r = std::fabs(rayon * LargeurPixels() / largeur_);
        const double deuxPi = 2 * 3.14159265358979;
        double a0 = std::fmod(std::fabs(debut), deuxPi);
        double a1 = std::fmod(std::fabs(fin), deuxPi);
        double etendue = a1 - a0;
        if (etendue <= 0) etendue += deuxPi;
        const QRectF boite(VersPixelX(x) - r, VersPixelY(y) - r, 2 * r, 2 * r);
        const double versQt = 180.0 / 3.14159265358979 * 16.0;
        p->drawArc(boite, static_cast<int>(std::lround(a0 * versQt)), static_cast<int>(std::lround(etendue * versQt)));
        FinPeinture();
    }
    CurrentX = x;
    CurrentY = y;
}

void SurfaceDessin::DefinirDecoupe(double x1, double y1, double x2, double y2)
{
    decoupe_[0] = x1;
    decoupe_[1] = y1;
    decoupe_[2] = x2;
    decoupe_[3] = y2;
    decoupeActive_ = true;
}

void SurfaceDessin::AnnulerDecoupe()
{
    decoupeActive_ = false;
    if (QPainter* p = DebutPeinture()) {
        p->setClipping(false);
        FinPeinture();
    }
}

void SurfaceDessin::PSet(double x, double y, int32_t couleur)
{
    if (QPainter* p = DebutPeinture()) {
        PreparerPinceau(*p, couleur);
        const double w = std::max(1, DrawWidth) * EpaisseurParPixel();
        p->fillRect(QRectF(VersPixelX(x) - w / 2, VersPixelY(y) - w / 2, w, w), CouleurVB(couleur));
        FinPeinture();
    }
    CurrentX = x;
    CurrentY = y;
}

double SurfaceDessin::TextWidth(const QString& texteBrut)
{
    const QString texte = policeSymbole_ ? plateforme::TexteSymbole(texteBrut) : texteBrut;
    double px = 0;
    if (QPainter* p = DebutPeinture()) {
        p->setFont(police);
        px = p->fontMetrics().horizontalAdvance(texte);
        FinPeinture();
    }
    return std::fabs(px * largeur_ / LargeurPixels());
}

double SurfaceDessin::TextHeight(const QString&)
{
    double px = 0;
    if (QPainter* p = DebutPeinture()) {
        p->setFont(police);
        px = p->fontMetrics().height();
        FinPeinture();
    }
    return std::fabs(px * hauteur_ / HauteurPixels());
}

void SurfaceDessin::Imprimer(const QString& texteBrut, bool finDeLigne)
{
    const QString texte = policeSymbole_ ? TexteSymbole(texteBrut) : texteBrut;
    double largeurTexte = 0, hauteurTexte = 0;
    if (QPainter* p = DebutPeinture()) {
        p->setFont(police);
        p->setPen(CouleurVB(ForeColor));
        p->setCompositionMode(DrawMode == ModeXor ? QPainter::RasterOp_SourceXorDestination
                                                  : QPainter::CompositionMode_SourceOver);
        const QFontMetricsF fm = p->fontMetrics();
        p->drawText(QPointF(VersPixelX(CurrentX), VersPixelY(CurrentY) + fm.ascent()), texte);
        largeurTexte = fm.horizontalAdvance(texte) * std::fabs(largeur_) / LargeurPixels();
        hauteurTexte = fm.height() * std::fabs(hauteur_) / HauteurPixels();
        FinPeinture();
    }
    if (finDeLigne) {
        CurrentX = gauche_;
        CurrentY += hauteur_ < 0 ? -hauteurTexte : hauteurTexte;
    } else {
        CurrentX += largeur_ < 0 ? -largeurTexte : largeurTexte;
        if (!texte.isEmpty()) {
            FinTexteX = CurrentX;
            FinTexteY = CurrentY;
        }
    }
}

// ---- screen side ----

ZoneImage::ZoneImage(QWidget* parent) : QWidget(parent)
{
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(Qt::white);
    police = Police("MS Sans Serif", 8.25);
    setMouseTracking(true);
}

ZoneImage::~ZoneImage() = default;

void ZoneImage::resizeEvent(QResizeEvent*)
{
    if (width() <= 0 || height() <= 0 || (image_.width() == width() && image_.height() == height())) return;
    QImage nouvelle(width(), height(), QImage::Format_RGB32);
    nouvelle.setDotsPerMeterX(3780);
    nouvelle.setDotsPerMeterY(3780);
    nouvelle.fill(CouleurVB(BackColor));
    {
        QPainter p(&nouvelle);
        p.drawImage(0, 0, image_);
    }
    image_ = nouvelle;
}

void ZoneImage::Cls()
{
    if (image_.width() != std::max(1, width()) || image_.height() != std::max(1, height())) {
        image_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        image_.setDotsPerMeterX(3780);
        image_.setDotsPerMeterY(3780);
    }
    SurfaceDessin::Cls();
}

QPainter* ZoneImage::DebutPeinture()
{
    peintre_ = std::make_unique<QPainter>(&image_);
    peintre_->setRenderHint(QPainter::Antialiasing, false);
    return peintre_.get();
}

void ZoneImage::FinPeinture()
{
    peintre_.reset();
    update();
}

void ZoneImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

static int BoutonVB(Qt::MouseButtons b)
{
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

static int MajusculeVB(Qt::KeyboardModifiers m)
{
    int r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}

void ZoneImage::mousePressEvent(QMouseEvent* e)
{
    emit sourisEnfoncee(BoutonVB(e->button()), MajusculeVB(e->modifiers()),
                        DepuisPixelX(e->position().x()), DepuisPixelY(e->position().y()));
}

void ZoneImage::mouseMoveEvent(QMouseEvent* e)
{
    emit sourisDeplacee(BoutonVB(e->buttons()), MajusculeVB(e->modifiers()),
                        DepuisPixelX(e->position().x()), DepuisPixelY(e->position().y()));
}

void ZoneImage::mouseReleaseEvent(QMouseEvent* e)
{
    emit sourisRelachee(BoutonVB(e->button()), MajusculeVB(e->modifiers()),
                        DepuisPixelX(e->position().x()), DepuisPixelY(e->position().y()));
    emit clic();
}

} // namespace plateforme
