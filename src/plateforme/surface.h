// The one drawing surface the screen picture and the printer both draw through, with the
// picture box's behaviour: a user scale (the height negative for the R-X plot), lines and boxes,
// circles and arcs counter-clockwise as seen, points, text at CurrentX/CurrentY, fore colour,
// draw modes copy and XOR, pen styles 0 to 6 and widths, fonts.
#pragma once
#include <cmath>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class QPainter;
class QPaintDevice;

namespace plateforme {

QColor CouleurVB(int32_t couleur);
int32_t CouleurDepuisQt(const QColor& c);

constexpr int ModeCopie = 13; // vbCopyPen
constexpr int ModeXor = 7;    // vbXorPen

class SurfaceDessin {
public:
    virtual ~SurfaceDessin() = default;

    // User scale: left edge, top edge, width, height (user units across the drawable area).
    void DefinirEchelle(double gauche, double haut, double largeur, double hauteur);
    double ScaleLeft() const { return gauche_; }
    double ScaleTop() const { return haut_; }
    double ScaleWidth() const { return largeur_; }
    double ScaleHeight() const { return hauteur_; }
    void DefinirScaleLeft(double v) { gauche_ = v; }
    void DefinirScaleTop(double v) { haut_ = v; }
    void DefinirScaleWidth(double v) { if (v != 0) largeur_ = v; }
    void DefinirScaleHeight(double v) { if (v != 0) hauteur_ = v; }

    virtual void Cls();                                     // clears with BackColor, pen to the origin
    void Ligne(double x1, double y1, double x2, double y2, int32_t couleur);
    void Ligne(double x1, double y1, double x2, double y2) { Ligne(x1, y1, x2, y2, ForeColor); }
    void Boite(double x1, double y1, double x2, double y2, int32_t couleur, bool pleine = false);
    void Cercle(double x, double y, double rayon, int32_t couleur);
    // Arc from angle debut to angle fin (radians, counter-clockwise as seen).
    void Arc(double x, double y, double rayon, int32_t couleur, double debut, double fin);
    void PSet(double x, double y, int32_t couleur);
    // Limits the following lines, circles and arcs to a box in user units, until AnnulerDecoupe.
    void DefinirDecoupe(double x1, double y1, double x2, double y2);
    void AnnulerDecoupe();
    // Prints at CurrentX/CurrentY (top-left of the text); with a line end the pen goes back to the
    // left edge one text height lower, otherwise it moves right by the text's width.
    void Imprimer(const QString& texte, bool finDeLigne = true);
    virtual double TextWidth(const QString& texte);
    virtual double TextHeight(const QString& texte); // always positive, in user units

    void DefinirPolice(const QFont& f) { police = f; policeSymbole_ = false; }
    void DefinirNomPolice(const QString& nom);
    void DefinirTaillePolice(double points) { if (points > 0) police.setPointSizeF(points); }
    void DefinirGras(bool g) { police.setBold(g); }
    void DefinirItalique(bool i) { police.setItalic(i); }

    // Conversions between user units and device pixels.
    double VersPixelX(double x) const;
    double VersPixelY(double y) const;
    double DepuisPixelX(double px) const;
    double DepuisPixelY(double py) const;
    virtual int LargeurPixels() const = 0;
    virtual int HauteurPixels() const = 0;

    double CurrentX = 0;
    double CurrentY = 0;
    // Where the last text printed without a line end ended, and the line it stands on.
    double FinTexteX = 0;
    double FinTexteY = -HUGE_VAL;
    int32_t ForeColor = 0;
    int32_t BackColor = 0xFFFFFF;
    int DrawMode = ModeCopie;
    int DrawStyle = 0;
    int DrawWidth = 1;
    int FillStyle = 1; // 1 transparent, 0 solid
    int32_t FillColor = 0;
    QFont police;

protected:
    // A painter on the device, ready to draw in pixels; FinPeinture() after each primitive.
    virtual QPainter* DebutPeinture() = 0;
    virtual void FinPeinture() = 0;
    virtual double EpaisseurParPixel() const { return 1.0; }

private:
    void PreparerPinceau(QPainter& p, int32_t couleur);
    double gauche_ = 0, haut_ = 0, largeur_ = 1000, hauteur_ = 1000;
protected:
    bool policeSymbole_ = false; // texts in the Symbol font are shown as their Unicode signs
    bool decoupeActive_ = false;
    double decoupe_[4] = {0, 0, 0, 0};
};

// The screen side: a widget over a persistent image, so what is drawn stays until cleared.
class ZoneImage : public QWidget, public SurfaceDessin {
    Q_OBJECT
public:
    explicit ZoneImage(QWidget* parent = nullptr);
    ~ZoneImage() override;
    int LargeurPixels() const override { return image_.width(); }
    int HauteurPixels() const override { return image_.height(); }
    const QImage& image() const { return image_; }
    void Cls() override;

signals:
    void sourisEnfoncee(int bouton, int majuscule, double x, double y);
    void sourisDeplacee(int bouton, int majuscule, double x, double y);
    void sourisRelachee(int bouton, int majuscule, double x, double y);
    void clic();

protected:
    QPainter* DebutPeinture() override;
    void FinPeinture() override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage image_;
    std::unique_ptr<QPainter> peintre_;
};

} // namespace plateforme
