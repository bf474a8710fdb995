/*
 * Draws the program's small pictures with QPainter at run time and dresses windows with them.
 * There are two numbered sets, 32 by 32 pixels for message boxes and 24 by 24 for buttons, both on
 * a transparent background. Shapes are painted back to front, so a later one covers an earlier
 * one, and a pen or brush stays in force until it is replaced. The button builder draws on both
 * sets, borrowing the diskette from the message set.
 */
#include "dialogues/icones.h"
#include "plateforme/ecran.h"
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPushButton>
#include <cmath>

QPixmap IconeMessage(int16_t numero)
{
    if (numero < 1 || numero > 7) return QPixmap();
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (numero) {
    case 1: { // stop sign: red octagon
        QPolygonF octogone;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 degrees gives flat sides at the top, bottom, left and right: corner
            // 0 lies near (29.9, 21.7) and corner 7 near (29.9, 10.3), which makes the right side
            // vertical.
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
        // Painted over the palm, whose right edge is at 20, so the finger reaches out to x = 30
        // without the palm's outline crossing it.
        p.drawRoundedRect(QRectF(12, 13, 18, 5), 2.5, 2.5); // the index finger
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
        p.drawLine(QPointF(21, 2), QPointF(21, 8));
        p.drawLine(QPointF(21, 8), QPointF(27, 8));
        p.setPen(QPen(QColor(0, 0, 160), 1));
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(9, 12 + 4 * i), QPointF(24, 12 + 4 * i));
        break;
    }
    return image;
}

// Coordinates are fractions of the side, so the drawing scales with cote: at 160 the axes cross at
// (48, 120).
QPixmap LogoMorveline(int cote)
{
    QPixmap image(cote, cote);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = cote;
    // An R-X plane with a relay polygon and the line image.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(c * 0.1, c * 0.75), QPointF(c * 0.95, c * 0.75));
    p.drawLine(QPointF(c * 0.3, c * 0.95), QPointF(c * 0.3, c * 0.05));
    p.setPen(QPen(QColor(0, 0, 192), 2));
    // The fill's alpha of 40 out of 255 lets the axes drawn before it show through.
    p.setBrush(QColor(0, 0, 192, 40));
    p.drawPolygon(QPolygonF{QPointF(c * 0.18, c * 0.85), QPointF(c * 0.8, c * 0.85), QPointF(c * 0.88, c * 0.3),
                            QPointF(c * 0.45, c * 0.15), QPointF(c * 0.12, c * 0.55)});
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawLine(QPointF(c * 0.3, c * 0.75), QPointF(c * 0.65, c * 0.2));
    p.setPen(Qt::black);
    // One sixteenth of the side, but not under 6: a side of 160 gives 10, while a side of 64 would
    // give 4 and is raised to 6.
    p.setFont(plateforme::Police("Arial", std::max(6.0, c / 16), true));
    p.drawText(QRectF(0, c * 0.86, c, c * 0.14), Qt::AlignCenter, "R-X");
    return image;
}

// The three widgets are children of feuille, which deletes them with itself. Call this once per
// window and before the window is shown: a second call would lay a second set on top, and Qt does
// not by itself show children added to a visible parent.
void PoserMarqueFabricant(QWidget* feuille)
{
    auto* forme = new QFrame(feuille);
    forme->setObjectName("Forme1");
    forme->setStyleSheet("background-color: rgb(0, 0, 192);");
    plateforme::Placer(forme, 0, 0, 720, 360);
    auto* etiquette = new QLabel("VDN", feuille);
    etiquette->setObjectName("Label1");
    etiquette->setFont(plateforme::Police("MS Sans Serif", 8.25, true, true));
    etiquette->setStyleSheet("color: white; background: transparent;");
    etiquette->setAlignment(Qt::AlignCenter);
    // Same rectangle as the blue block and created after it, so the text lies on top and its
    // transparent background lets the blue through.
    plateforme::Placer(etiquette, 0, 0, 720, 360);
    auto* ligne = new QFrame(feuille);
    ligne->setObjectName("Ligne1");
    ligne->setStyleSheet("background-color: rgb(255, 0, 0);");
    // The parent clips what sticks out, so the line need not follow a resize up to 2000 pixels.
    ligne->setGeometry(0, plateforme::Pixels(360), 2000, 1);
}

// A number without a case gives a transparent but non-null pixmap, unlike IconeMessage, so a
// button built from it looks blank.
QPixmap Icone(int numero)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 1.6);
    p.setPen(pen);
    switch (numero) {
    case 0: { // pointer
        QPainterPath f;
        f.moveTo(6, 3); f.lineTo(6, 19); f.lineTo(10, 15); f.lineTo(13, 21); f.lineTo(15, 20);
        f.lineTo(12, 14); f.lineTo(18, 14); f.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(f);
        break;
    }
    case 1: // text
        p.setFont(QFont(QStringLiteral("Liberation Serif"), 15, QFont::Bold));
        p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("T"));
        break;
    case 2: { // free hand
        QPainterPath c;
        c.moveTo(3, 17); c.cubicTo(7, 4, 11, 22, 15, 10); c.cubicTo(17, 5, 20, 8, 21, 6);
        p.setPen(QPen(Qt::darkBlue, 2));
        p.drawPath(c);
        break;
    }
    case 3: // eraser
        p.setBrush(QColor(230, 120, 150));
        p.drawRect(5, 8, 14, 9);
        break;
    case 4: p.drawEllipse(QPointF(12, 12), 8, 8); break;
    case 5: p.drawLine(4, 20, 20, 4); break;
    case 6: { // points
        p.setPen(QPen(Qt::red, 1.6));
        for (QPointF c : {QPointF(7, 16), QPointF(16, 8)}) {
            p.drawLine(c - QPointF(3, 0), c + QPointF(3, 0));
            p.drawLine(c - QPointF(0, 3), c + QPointF(0, 3));
        }
        break;
    }
    case 7: // named points
        p.setPen(QPen(Qt::red, 1.6));
        p.drawLine(4, 16, 10, 16);
        p.drawLine(7, 13, 7, 19);
        p.setPen(Qt::black);
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 7, QFont::Bold));
        p.drawText(QRect(10, 2, 14, 12), Qt::AlignCenter, QStringLiteral("N1"));
        break;
    case 8: // dotted circles
        p.setPen(QPen(Qt::black, 1.4, Qt::DotLine));
        p.drawEllipse(QPointF(12, 12), 8, 8);
        p.setPen(QPen(Qt::black, 1.6));
        // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock, so this
        // is a solid arc of 120 degrees; its rectangle is the box around the dotted circle of
        // centre 12 and radius 8.
        p.drawArc(QRectF(4, 4, 16, 16), 0, 120 * 16);
        break;
    case 9: // print
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(4, 10, 16, 8);
        p.setBrush(Qt::white);
        p.drawRect(7, 4, 10, 6);
        p.drawRect(7, 15, 10, 6);
        break;
    case 10: // diagnostics
        p.setBrush(QColor(255, 250, 200));
        p.drawRect(5, 3, 14, 18);
        p.setPen(QPen(Qt::darkGreen, 2));
        p.drawLine(8, 12, 11, 16);
        p.drawLine(11, 16, 17, 7);
        break;
    default: break;
    }
    return pm;
}

QPushButton* BoutonIcone(QWidget* parent, int icone, bool bascule)
{
    auto* b = new QPushButton(parent);
    // Number 11 has no drawing in Icone; it takes the 32 pixel diskette, which QIcon scales down
    // to the 22 pixel icon size.
    b->setIcon(icone == 11 ? QIcon(IconeMessage(5)) : QIcon(Icone(icone)));
    b->setIconSize(QSize(22, 22));
    b->setCheckable(bascule);
    // Without focus, a click leaves the keyboard where it was, for instance in a text being typed.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

