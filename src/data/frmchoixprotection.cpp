/*
 * Lets the user pick one of twelve relay models and hands the choice over through shared globals.
 * Loading preselects the current typeProtection; each selection then updates the pending
 * typeChoisi, the modified flag and nomProtection. "&OK" copies the pending type into the study,
 * while "&Annuler" restores the modified flag and reports -1 in codeErreur.
 */
#include "data/frmchoixprotection.h"
#include "data/etat.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plot/etat.h"
#include "etude/etat.h"
#include "etude/fenetres.h"
#include "dialogues/frmmessage.h"
#include "dialogues/routines.h"
#include <QKeyEvent>

using namespace plateforme;

void PreparerDialogueFixe(Feuille* f, double largeurTwips, double hauteurTwips)
{
    PreparerBoiteFixe(f, largeurTwips, hauteurTwips);
    f->setWindowFlags(f->windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

QString LegendeModele(int type)
{
    // Entry 0 is a blank so that type codes 1 to 12 index the table directly.
    static const char* const legendes[13] = {"",     "7 SA 511", "EPAC",  "PD3A",    "PDS",  "PXLC",
                                             "PXLP", "PXLN",     "RAZOA", "REL 100", "REZ1", "RXAP",
                                             "S321-5"};
    // A code outside 1 to 12, such as 0 or 13, gives a null string instead of reading past the
    // table.
    return type >= 1 && type <= 12 ? QString::fromLatin1(legendes[type]) : QString();
}

frmChoixProtection::frmChoixProtection()
{
    PreparerDialogueFixe(this, 4830, 4545);
    Frame1 = new QGroupBox("choisis une protection ...", this);
    Frame1->setObjectName("Frame1");
    Placer(Frame1, 240, 540, 4260, 2760);
    for (int16_t i = 1; i <= 12; ++i) {
        auto* o = new QRadioButton(LegendeModele(i), Frame1);
        o->setObjectName(QString("Option3D1_%1").arg(i));
        // Two columns of six, in type-code order.
        const int colonne = (i - 1) / 6, rang = (i - 1) % 6;
        // For i = 8, column 1 and row 1 give left 240 + 2040 = 2280 and top 300 + 390 = 690.
        Placer(o, 240 + colonne * 2040, 300 + rang * 390, 1800, 315);
        // toggled also fires for the button losing its check; only the one gaining it counts as a
        // choice.
        connect(o, &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche) Option3D1_Click(i);
        });
        Option3D1[i] = o;
    }
    Command1 = new QPushButton("&OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    Placer(Command1, 480, 3480, 1575, 435);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command2 = new QPushButton("&Annuler", this);
    boutonAnnulation = Command2; // Escape presses it
    DefinirAnnulation(Command2);
    Command2->setObjectName("Command2");
    Placer(Command2, 2700, 3480, 1575, 435);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmChoixProtection::Form_Load()
{
    Pieger(45, [&] {
        // Must be saved before setChecked below, whose toggled signal runs Option3D1_Click and
        // sets donneesModifiees to -1 without any user action.
        donneesModifieesAvant = donneesModifiees;
        setWindowTitle(QStringLiteral("MORVELINE") + " [" + nomPoste + "]");
        CentrerFeuille(this);
        typeChoisi = static_cast<int16_t>(typeProtection);
        if (typeChoisi > 0) {
            if (typeChoisi > 12) vb::Lever(340); // no such choice
            Option3D1[typeChoisi]->setChecked(true);
        }
        // Without a model the opening could only fail: "&OK" waits for one.
        Command1->setEnabled(typeChoisi > 0);
    });
}

void frmChoixProtection::Option3D1_Click(int16_t index)
{
    typeChoisi = index;
    donneesModifiees = -1;
    nomProtection = Option3D1[index]->text();
    Command1->setEnabled(true);
}

void frmChoixProtection::Command1_Click()
{
    if (typeChoisi <= 0) return; // no model chosen yet
    typeProtectionChoisi = typeChoisi;
    // typeProtection changes only here, so leaving with "&Annuler" keeps the study's previous
    // type.
    typeProtection = typeChoisi;
    caracteristiqueTracee = 0;
    transitTrace = 0;
    // The new protection has nothing stored yet that could be deleted.
    fenetresEtude->InterdireSuppression();
    Feuille::Decharger();
}

void frmChoixProtection::Command2_Click()
{
    donneesModifiees = donneesModifieesAvant;
    // -1 is the value that stands for cancelled after a loading.
    codeErreur = -1;
    Feuille::Decharger();
}

