/*
 * Paints the program's small pictures with QPainter instead of loading image files, and lays a
 * coloured mark on a sheet. IconeMessage and LogoMorveline each fill a local pixmap, paint it from
 * back to front and return it, so they share no state and may be called in any order.
 * PoserMarqueFabricant works differently: it creates child widgets, which the sheet then owns and
 * deletes as their Qt parent. In all three the order of the steps matters, because what is painted
 * or created later covers what came before.
 */
#include "shell/icones.h"
#include "plateforme/ecran.h"
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

// Coordinates are literal pixels of a 32 by 32 square, so a larger icon needs its figures changed,
// not just the pixmap's size.
QPixmap IconeMessage(int16_t numero)
{
    // Returns a null pixmap, which a caller can test with isNull(), before a painter is opened.
    // Since 0 and 8 stop here, the switch needs no default case.
    if (numero < 1 || numero > 7) return QPixmap();
    QPixmap image(32, 32);
    // A new QPixmap has undefined content; without this fill the area around the shape would show
    // garbage instead of the dialog behind it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (numero) {
    case 1: { // stop sign: red octagon
        QPolygonF octogone;
        for (int i = 0; i < 8; ++i) {
            // The half step of 22.5 degrees puts flat sides, not corners, at the top and sides: i
            // = 0 gives about (29.9, 21.7) and i = 7 about (29.9, 10.3), which makes a vertical
            // right edge.
            const double a = (22.5 + 45 * i) * 3.14159265358979 / 180;
            octogone << QPointF(16 + 15 * std::cos(a), 16 + 15 * std::sin(a));
        }
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(QColor(220, 0, 0));
        p.drawPolygon(octogone);
        QFont f = plateforme::Police("Arial", 6, true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, "STOP");
        break;
    }
    case 2: // no-entry sign: red disc, white bar
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 0, 0));
        p.drawEllipse(QRectF(1, 1, 30, 30));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 13, 20, 6));
        break;
    case 3: { // warning triangle with an exclamation mark
        QPolygonF triangle{QPointF(16, 2), QPointF(30, 29), QPointF(2, 29)};
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(255, 220, 0));
        p.drawPolygon(triangle);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(QRectF(14.5, 10, 3, 11));
        p.drawEllipse(QRectF(14.5, 23, 3, 3));
        break;
    }
    case 4: { // pointing hand
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(255, 224, 189));
        QPainterPath main;
        main.addRoundedRect(QRectF(4, 13, 16, 15), 4, 4);
        p.drawPath(main);
        // Painted after the palm, so its fill hides the palm's outline where they overlap, between
        // x = 12 and x = 20.
        p.drawRoundedRect(QRectF(12, 13, 18, 5), 2.5, 2.5); // the index finger
        // The folded fingers are separated at y = 19, 22 and 25, just below the index finger,
        // which ends at 18.
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(8, 19 + 3 * i), QPointF(19, 19 + 3 * i));
        p.setBrush(QColor(40, 60, 160));
        p.drawRect(QRectF(1, 14, 4, 13));
        break;
    }
    case 5: // diskette
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(30, 30, 120));
        p.drawRect(QRectF(3, 3, 26, 26));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(9, 3, 14, 9));
        p.setBrush(QColor(30, 30, 120));
        p.drawRect(QRectF(18, 4, 3, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 16, 18, 11));
        break;
    case 6: // key
        p.setPen(QPen(QColor(120, 90, 0), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 9, 12, 12));
        p.drawLine(QPointF(15, 15), QPointF(30, 15));
        p.drawLine(QPointF(25, 15), QPointF(25, 21));
        p.drawLine(QPointF(29, 15), QPointF(29, 20));
        break;
    case 7: // note sheet
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{QPointF(6, 2), QPointF(21, 2), QPointF(27, 8), QPointF(27, 30), QPointF(6, 30)});
        // With the cut edge from (21, 2) to (27, 8), these two strokes close the triangle of the
        // folded corner.
        p.drawLine(QPointF(21, 2), QPointF(21, 8));
        p.drawLine(QPointF(21, 8), QPointF(27, 8));
        p.setPen(QPen(QColor(0, 0, 160), 1));
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(9, 12 + 4 * i), QPointF(24, 12 + 4 * i));
        break;
    }
    return image;
}

QPixmap LogoMorveline(int cote)
{
    QPixmap image(cote, cote);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shapes are fractions of the side and scale with it, while pen widths stay at 1 to 3 pixels.
    const double c = cote;
    // An R-X plane with a relay polygon and the line image.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(c * 0.1, c * 0.75), QPointF(c * 0.95, c * 0.75));
    p.drawLine(QPointF(c * 0.3, c * 0.95), QPointF(c * 0.3, c * 0.05));
    p.setPen(QPen(QColor(0, 0, 192), 2));
    // An alpha of 40 out of 255 lets the axes drawn just before show through the polygon.
    p.setBrush(QColor(0, 0, 192, 40));
    p.drawPolygon(QPolygonF{QPointF(c * 0.18, c * 0.85), QPointF(c * 0.8, c * 0.85), QPointF(c * 0.88, c * 0.3),
                            QPointF(c * 0.45, c * 0.15), QPointF(c * 0.12, c * 0.55)});
    p.setPen(QPen(QColor(255, 0, 0), 3));
    // Starts where the two axes cross, at (0.3, 0.75) of the side.
    p.drawLine(QPointF(c * 0.3, c * 0.75), QPointF(c * 0.65, c * 0.2));
    p.setPen(Qt::black);
    // The text is held at 6 points or more: a side of 64 would give 4 and gets 6, a side of 160
    // gives 10.
    p.setFont(plateforme::Police("Arial", std::max(6.0, c / 16), true));
    p.drawText(QRectF(0, c * 0.86, c, c * 0.14), Qt::AlignCenter, "R-X");
    return image;
}

void PoserMarqueFabricant(QWidget* feuille)
{
    auto* forme = new QFrame(feuille);
    forme->setObjectName("Forme1");
    forme->setStyleSheet("background-color: rgb(0, 0, 192);");
    plateforme::Placer(forme, 0, 0, 720, 360);
    // Created after the blue frame and placed on the same rectangle, so it lies above it; its
    // transparent background lets the blue show.
    auto* etiquette = new QLabel("VDN", feuille);
    etiquette->setObjectName("Label1");
    etiquette->setFont(plateforme::Police("MS Sans Serif", 8.25, true, true));
    etiquette->setStyleSheet("color: white; background: transparent;");
    etiquette->setAlignment(Qt::AlignCenter);
    plateforme::Placer(etiquette, 0, 0, 720, 360);
    auto* ligne = new QFrame(feuille);
    ligne->setObjectName("Ligne1");
    ligne->setStyleSheet("background-color: rgb(255, 0, 0);");
    // setGeometry counts in pixels, so the band's height of 360 is converted first; the red line
    // then touches the band's lower edge. The parent clips the width of 2000.
    ligne->setGeometry(0, plateforme::Pixels(360), 2000, 1);
}
