/*
 * Builds and fills a display-only dialog of a two-ended line's reactances, nominal values and
 * ratios. The constructor creates the labels and stores them in the members; Form_Load then names
 * the two ends and calls AfficherValeurs, which formats the shared study values into those labels.
 * Data flows one way, from the shared state to the screen, and the single button unloads the form.
 */
#include "line/frmvaleurs.h"
#include "data/etat.h"
#include "line/controles.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "dialogues/routines.h"
#include <QKeyEvent>

using namespace ligne;
using plateforme::FormaterNombre;
using plateforme::Pieger;
using plateforme::Placer;

frmValeurs::frmValeurs()
{
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    Placer(this, 0, 0, 6000, 4860);
    setFixedSize(size());

    QGroupBox* verifier = CreerCadre(this, QString::fromUtf8("vérifier"), 120, 120, 5760, 1320);
    const char* zones[] = {QT_TR_NOOP("Réactance de première zone"), QT_TR_NOOP("Réactance de deuxième zone"),
                           QT_TR_NOOP("Réactance de troisième zone")};
    // Addresses of the member pointers, so that each pass of the loop stores its new label in the
    // named member that AfficherValeurs writes to.
    std::array<QLabel**, 3> prim = {&txtxprim1, &txtxprim2, &txtxprim3};
    for (int i = 0; i < 3; ++i) {
        const double y = 270 + 330 * i;
        CreerEtiquette(verifier, QString::fromUtf8(zones[i]), 120, y, 3000, 285);
        *prim[i] = CreerValeur(verifier, 3360, y);
        CreerSymbole(verifier, "W", 4440, y);
        CreerEtiquette(verifier, "HT", 4740, y, 400, 285);
    }
    QGroupBox* rappels = CreerCadre(this, "rappels", 120, 1560, 5760, 1860);
    const char* libelles[] = {"Tension nominale", QT_TR_NOOP("Intensité nominale"), "Rapport des tensions",
                              QT_TR_NOOP("Rapport des intensités"), QT_TR_NOOP("Rapport des impédances")};
    const char* unites[] = {"kV", "A", "", "", ""};
    std::array<QLabel**, 5> valeurs = {&txtUn, &txtIn, &txtkv, &txtki, &txtkz};
    for (int i = 0; i < 5; ++i) {
        const double y = 270 + 315 * i;
        CreerEtiquette(rappels, QString::fromUtf8(libelles[i]), 120, y, 3000, 285);
        *valeurs[i] = CreerValeur(rappels, 3360, y);
        CreerEtiquette(rappels, unites[i], 4440, y, 500, 285);
    }
    QGroupBox* extremites = CreerCadre(this, QString::fromUtf8("extrémités"), 120, 3540, 4080, 900);
    for (int i = 1; i <= 2; ++i) {
        // Panel A starts at 120 twips and panel B at 120 + 1980 = 2100. The index starts at 1 to
        // match ordreExtremites, so label3[0] stays null.
        QGroupBox* panneau = CreerCadre(extremites, i == 1 ? "A" : "B", 120 + (i - 1) * 1980, 240, 1860, 560);
        label3[i] = CreerEtiquette(panneau, QString(), 120, 240, 1620, 255);
    }
    Command2 = CreerBouton(this, "&Continuer", 4380, 3900, 1500, 435);
    boutonAnnulation = Command2; // Escape presses it
    Command2->setDefault(true);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}


void frmValeurs::Form_Load()
{
    Pieger(64, [&] {
        CentrerFeuille(this);
        setWindowTitle(QStringLiteral("MORVELINE") + " [" + nomPoste + "]");
        for (int i = 1; i <= 2; ++i) label3[i]->setText(NomExtremite(ordreExtremites[i]));
        AfficherValeurs();
    });
}

void frmValeurs::AfficherValeurs()
{
    Pieger(65, [&] {
        txtxprim1->setText(FormaterNombre(Xprim1, "##0.##"));
        txtxprim2->setText(FormaterNombre(Xprim2, "##0.##"));
        txtxprim3->setText(FormaterNombre(Xprim3, "##0.##"));
        txtUn->setText(FormaterNombre(static_cast<double>(tensionPrimaire), "##0"));
        txtIn->setText(FormaterNombre(static_cast<double>(courantPrimaireTC), "# ##0"));
        txtkv->setText(FormaterNombre(rapportTT, "# ##0"));
        txtki->setText(FormaterNombre(rapportTC, "# ##0"));
        txtkz->setText(FormaterNombre(rapportImpedance, "#0.0#"));
        // positionProtection counts from 0 and label3 from 1: position 0 marks label3[1], position
        // 1 marks label3[2]. Any other value raises an error before the array is used, since -1
        // would reach the null element 0 and 2 would run past the end.
        const int relais = positionProtection + 1;
        if (relais < 1 || relais > 2) vb::Lever(9);
        // The font is changed on a copy and set back, because a label's font cannot be edited in
        // place; family and size are kept.
        QFont f = label3[relais]->font();
        f.setBold(true);
        label3[relais]->setFont(f);
        ProposerFermeture();
    });
}

void frmValeurs::ProposerFermeture() { Command2->setText("&Continuer"); }

void frmValeurs::Command2_Click()
{
    Pieger(63, [&] { Decharger(); });
}
