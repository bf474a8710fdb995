/*
 * Asks for a protection number in two steps that share numeroSaisi. OK judges the text, keeps the
 * value in numeroSaisi and looks up whether that number is taken. Confirmer then copies
 * numeroSaisi into idNumero and unloads the form. Cancelling unloads the form without that copy.
 */
#include "data/frmnumero.h"
#include "data/stockage.h"
#include "data/etat.h"
#include "line/controles.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <cmath>

using namespace plateforme;

frmnumero::frmnumero()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(Pixels(4590 - 90), Pixels(2910 - 300));
    setFont(Police("MS Sans Serif", 8.25));
    Label1 = new QLabel(QStringLiteral("numéro de la protection"), this);
    Label1->setObjectName("Label1");
    Label1->setFont(Police("MS Sans Serif", 8.25, true));
    Placer(Label1, 240, 240, 3240, 255);
    txtnumero = new ZoneNumerique(this);
    txtnumero->setObjectName("txtnumero");
    Placer(txtnumero, 240, 720, 975, 315);
    connect(txtnumero, &ZoneNumerique::priseFocus, this, [this] { txtnumero_GotFocus(); });
    // What is not a whole number from 1 to 6 is refused as the box is left, and at "OK".
    ligne::DefinirDomaine(txtnumero, Label1->text(), ligne::domaine::Entre(1, 6));
    // The bounds 1 and 6 alone would let 2.5 through, so leaving the box also runs the
    // whole-number test that OK uses.
    connect(txtnumero, &ZoneNumerique::jugement, this,
            [this] { ligne::AccepterSaisie(txtnumero, [this] { return ligne::RefusSelon(MotifNonEntier()); }); });
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Placer(Command1, 2400, 660, 1335, 420);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Label2 = new QLabel(QStringLiteral("Attention, ce numéro est déjà utilisé. Si tu confirmes, tu effaces "
                                       "l'enregistrement précédent"),
                        this);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Label2->setStyleSheet("color: rgb(255, 0, 0);");
    Placer(Label2, 240, 1320, 4080, 630);
    // Form_Load does not touch this warning, so its hidden start is set here.
    Label2->hide();
    Command3 = new QPushButton("Confirmer", this);
    Command3->setObjectName("Command3");
    Placer(Command3, 480, 2040, 1335, 420);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    Command2 = new QPushButton("Annuller", this);
    DefinirAnnulation(Command2);
    Command2->setObjectName("Command2");
    Placer(Command2, 2400, 2040, 1335, 420);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    setWindowTitle("numero");
}

// Puts the buttons in the first step: OK alone. Command1_Click brings in the other two.
void frmnumero::Form_Load()
{
    CentrerFeuille(this);
    Command2->hide();
    Command3->hide();
    Command1->show();
}

void frmnumero::txtnumero_GotFocus() { SelectionnerContenu(txtnumero); }

QString frmnumero::MotifNonEntier() const
{
    double n = 0;
    // No number gives no reason here, as only fractions are judged: 3 equals its truncation and
    // passes, 2.5 differs from 2 and is refused.
    if (!ligne::NombreTape(txtnumero, n) || n == std::trunc(n)) return QString();
    return QString::fromUtf8("valeur non entière");
}

void frmnumero::Command1_Click()
{
    // Shown before the checks, so that a refused number still leaves a way to cancel.
    Command2->show();
    // Only 1 to 6 can be stored: 0 marks a protection kept without a number.
    QString motif = ligne::MotifRefus(txtnumero);
    if (motif.isEmpty()) motif = MotifNonEntier();
    if (!motif.isEmpty()) {
        // Withdraws what an earlier accepted number had shown; otherwise Confirmer would store the
        // numeroSaisi of that earlier OK.
        Label2->hide();
        Command3->hide();
        ligne::RefuserALaConfirmation(ligne::NomDomaine(txtnumero), txtnumero, motif);
        return;
    }
    double numero = 0;
    ligne::NombreTape(txtnumero, numero);
    numeroSaisi = static_cast<int16_t>(numero);
    OuvrirBase();
    VerifierNumeroUtilise();
    FermerBase();
    // A number in use brings a warning, not a refusal: Confirmer is offered in both cases.
    Label2->setVisible(numeroDejaUtilise != 0);
    Command3->show();
}

void frmnumero::Command3_Click()
{
    // Takes the number last accepted by OK, not what the box holds now.
    idNumero = numeroSaisi;
    Feuille::Decharger();
}

void frmnumero::Command2_Click() { Feuille::Decharger(); }
