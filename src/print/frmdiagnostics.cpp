#include "print/frmdiagnostics.h"
#include "data/tableligne.h"
#include "data/etat.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "print/diagnostics.h"
#include "print/etat.h"
#include "print/textesdiagnostics.h"
#include "etude/fenetres.h"
#include "dialogues/routines.h"
#include <QFontMetrics>
#include <cmath>

using namespace plateforme;

namespace {
// The main window's diagnostics button comes back up when the window closes.
void RelacherBoutonDiagnostics()
{
    fenetresEtude->RelacherDiagnostics();
}

const char* const titres[13] = {"",
                                "Diagnostics concernant la 7 SA 511",
                                "Diagnostics concernant l'EPAC",
                                "Diagnostics concernant la PD3A",
                                "Diagnostics concernant la PDS",
                                "Diagnostics concernant la PXLC",
                                "Diagnostics concernant la PXLP",
                                "Diagnostics concernant la PXLN",
                                "Diagnostics concernant la RAZOA",
                                "Diagnostics concernant la REL100",
                                "Diagnostics concernant la REZ1",
                                "Diagnostics concernant la RXAP",
                                "Diagnostics concernant la S 321-5"};

const LibelleDiagnostic* LibelleFenetre(int slot)
{
    static const LibelleDiagnostic vide{};
    for (const LibelleDiagnostic& l : libellesDiagnosticFenetre)
        if (l.slot == slot) return &l;
    return &vide;
}
} // namespace

frmDiagnostics::frmDiagnostics()
{
    setFixedSize(Pixels(10485), Pixels(8085));
    setFont(Police("MS Sans Serif", 8.25));
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Placer(Command1, 9000, 6600, 1335, 495);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    const QFontMetrics mesure(Police("MS Sans Serif", 8.25));
    for (int t = 1; t <= 12; ++t) {
        auto* panneau = new QFrame(this);
        panneau->setFrameShape(QFrame::Panel);
        panneau->setFrameShadow(QFrame::Raised);
        // The PXLC's and RAZOA's panels, the tallest, stop short of the OK button beside their foot;
        // the PXLC's eleven rows stand closer and take the window's whole height.
        const bool serre = t == 5;
        const double largeur = t == 5 || t == 8 ? 8640 : 9075;
        Placer(panneau, 240, 120, largeur, serre ? 7815 : t == 8 ? 7335 : 6375);
        panneau->hide();
        Panel3D1[t] = panneau;
        Label4[t] = new QLabel(QString::fromUtf8(titres[t]), panneau);
        Label4[t]->setAlignment(Qt::AlignCenter);
        Label4[t]->setStyleSheet("color: rgb(0, 0, 255);");
        Label4[t]->setFont(Police("MS Sans Serif", 8.25, true));
        Placer(Label4[t], (largeur - 4935) / 2, 120, 4935, 255);
        aucun[t] = new QLabel(QStringLiteral("Aucune non conformité avec le guide de réglage"), panneau);
        Placer(aucun[t], 240, t == 12 ? 5940 : 480, 6000, 255);
        nonCalcules[t] = new QLabel(panneau);
        nonCalcules[t]->setWordWrap(true);
        Placer(nonCalcules[t], 240, t == 12 ? 5940 : 480, 6000, 255);
        nonCalcules[t]->hide();
        // In the place of "Aucune non conformité", which it replaces.
        erreurTC[t] = new QLabel(panneau);
        erreurTC[t]->setStyleSheet("color: rgb(255, 0, 0);");
        Placer(erreurTC[t], 240, t == 12 ? 5940 : 480, 8500, 255);
        erreurTC[t]->hide();
        // Rows one under the other; a hidden row keeps its place.
        double haut = t == 12 ? 480 : serre ? 760 : 840;
        for (int i : SlotsDiagnosticsModele(t)) {
            const LibelleDiagnostic* libelle = LibelleFenetre(i);
            const QString& texte = libelle->texte;
            // As many lines as the text takes wrapped at its words, not its length over the width.
            const QRect place = mesure.boundingRect(QRect(0, 0, Pixels(5800), 10000), Qt::TextWordWrap, texte);
            const int lignes = std::clamp(static_cast<int>(std::ceil(place.height() / double(mesure.lineSpacing()))), 1, 4);
            const double hauteur = 195.0 * lignes;
            Label1[i] = new QLabel(texte, panneau);
            Label1[i]->setWordWrap(true);
            Placer(Label1[i], 240, haut, 5800, hauteur);
            const double bas = haut + hauteur - 195;
            txtD1[i] = new QLabel(QStringLiteral("0"), panneau);
            txtD1[i]->setStyleSheet("color: rgb(255, 0, 0);");
            txtD1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Placer(txtD1[i], 6240, bas, 735, 195);
            Label3[i] = new QLabel(libelle->unite, panneau);
            Placer(Label3[i], 7200, bas, 795, 195);
            Label1[i]->hide();
            txtD1[i]->hide();
            Label3[i]->hide();
            haut += hauteur + (t == 12 || serre ? 60 : 150);
        }
        // A panel whose rows reach below it grows to hold them all, narrowed beside the OK button
        // once it reaches down to it.
        const double hauteurPanneau = serre ? 7815 : t == 8 ? 7335 : 6375;
        if (haut > hauteurPanneau) {
            const double etroite = 120 + haut > 6600 ? 8640 : largeur;
            Placer(panneau, 240, 120, etroite, haut);
            Placer(Label4[t], (etroite - 4935) / 2, 120, 4935, 255);
        }
    }
}

void frmDiagnostics::Form_Load()
{
    Pieger(265, [&] {
        CentrerFeuille(this);
        setWindowTitle(QStringLiteral("MORVELINE") + " [" + nomPoste + "]");
        AfficherDiagnostics();
        diagnosticsAffiches = -1;
    });
}

void frmDiagnostics::AfficherDiagnostics()
{
    Pieger(267, [&] {
        const int32_t t = typeProtection;
        if (t < 1 || t > 12) vb::Lever(9); // no panel for this model
        Panel3D1[t]->setVisible(true);
        const QString erreur = ErreurCourantSecondaire();
        erreurTC[t]->setText(erreur);
        erreurTC[t]->setVisible(!erreur.isEmpty());
        const bool verifies = ReglagesVerifies();
        aucun[t]->setVisible(erreur.isEmpty() && verifies);
        // Without a load area, the words that say why in the place of the checks (under the CT's).
        const QString sansZone = TexteSansZoneTransit();
        nonCalcules[t]->setVisible((erreur.isEmpty() || !sansZone.isEmpty()) && !verifies);
        nonCalcules[t]->setText(sansZone.isEmpty() ? QString::fromUtf8("Les réglages n'ont pas été calculés : pas de diagnostic")
                                                   : sansZone + suiteSansZoneTransit);
        const double haut = (t == 12 ? 5940 : 480) + (erreur.isEmpty() ? 0 : 300);
        Placer(nonCalcules[t], 240, haut, sansZone.isEmpty() ? 6000 : 8000, sansZone.isEmpty() ? 255 : 600);
        for (int i : SlotsDiagnosticsModele(t)) {
            const bool echoue = verifies && drapeauxDiagnostic[i] == -1;
            if (echoue) aucun[t]->setVisible(false);
            // A limit in ms is a whole number of them; an ohm value is written as the print writes
            // it (0,0, never 0,).
            txtD1[i]->setText(plateforme::FormaterNombre(valeursDiagnostic[i],
                                                         LibelleFenetre(i)->unite == QStringLiteral("ms") ? "##0" : "##0.0#"));
            Label1[i]->setVisible(echoue);
            txtD1[i]->setVisible(echoue);
            Label3[i]->setVisible(echoue);
        }
    });
}

void frmDiagnostics::Command1_Click() { Decharger(); }

void frmDiagnostics::Form_Unload(int16_t&)
{
    Pieger(266, [&] {
        diagnosticsAffiches = 0;
        RelacherBoutonDiagnostics();
    });
}
