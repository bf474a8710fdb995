/*
 * Shows the results of a three-ended line and keeps track of whether the displayed values have
 * changed since they were last loaded or stored. AfficherValeurs sends the reactances and load
 * currents through ChangerLegende, which raises valeursModifiees and makes the button store
 * instead of close. EnregistrerValeurs reads the captions back into the shared study values and
 * lowers both flags. Form_QueryUnload asks what to do if the form is closed while valeursModifiees
 * is still raised.
 */
#include "line/frmvaleurtroisbouts.h"
#include "data/etat.h"
#include "line/controles.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "etude/etat.h"
#include "dialogues/frmquery.h"
#include "dialogues/routines.h"
#include <QKeyEvent>

using namespace ligne;
using plateforme::FormaterNombre;
using plateforme::Pieger;
using plateforme::Placer;

frmvaleurtroisbouts::frmvaleurtroisbouts()
{
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    Placer(this, 0, 0, 6600, 6120);
    setFixedSize(size());

    QGroupBox* reglages = CreerCadre(this, QString::fromUtf8("Réglages"), 120, 120, 6360, 2100);
    CreerEtiquette(reglages, QString::fromUtf8("réglage de première zone"), 120, 270, 3000, 285);
    txtxprim1 = CreerValeur(reglages, 3360, 270);
    CreerSymbole(reglages, "W", 4440, 270);
    CreerEtiquette(reglages, QString::fromUtf8("réglage de deuxième zone"), 120, 600, 3000, 285);
    txtxprim2 = CreerValeur(reglages, 3360, 600);
    CreerSymbole(reglages, "W", 4440, 600);
    txttroisexactives = CreerEtiquette(reglages, QString::fromUtf8("Les trois extrémités sont actives"), 120, 990,
                                       5000, 255);
    txtapassive = CreerEtiquette(reglages, QString::fromUtf8("l'extrémité A est passive"), 120, 1260, 5000, 255);
    txtbpassive = CreerEtiquette(reglages, QString::fromUtf8("l'extrémité B est passive"), 120, 1530, 5000, 255);
    txtcpassive = CreerEtiquette(reglages, QString::fromUtf8("l'extrémité C est passive"), 120, 1800, 5000, 255);

    QGroupBox* intensites = CreerCadre(this, QString::fromUtf8("intensités maximales"), 120, 2280, 6360, 1200);
    const char* libelles[] = {QT_TR_NOOP("intensité maximale transitée en A"),
                              QT_TR_NOOP("intensité maximale transitée en B"),
                              QT_TR_NOOP("intensité maximale transitée en C")};
    // Addresses of the member pointers, so the loop fills txtita, txtitb and txtitc in the order
    // of the captions above.
    std::array<QLabel**, 3> it = {&txtita, &txtitb, &txtitc};
    for (int i = 0; i < 3; ++i) {
        const double y = 270 + 300 * i;
        CreerEtiquette(intensites, QString::fromUtf8(libelles[i]), 120, y, 3000, 285);
        *it[i] = CreerValeur(intensites, 3360, y);
        CreerEtiquette(intensites, "A", 4440, y, 400, 285);
    }
    fraresults = CreerCadre(this, QString::fromUtf8("Résultats du calcul des courants de court circuit"), 120, 3540,
                            6360, 900);
    lblresultmono = CreerEtiquette(fraresults, QString(), 120, 270, 6000, 255);
    lblresulttri = CreerEtiquette(fraresults, QString(), 120, 540, 6000, 255);

    QGroupBox* extremites = CreerCadre(this, QString::fromUtf8("extrémités"), 120, 4500, 6360, 900);
    // The empty first entry lets the same index 1 to 3 serve noms, label3 and ordreExtremites. The
    // panels start at 120, 2190 and 4260 twips.
    const char* noms[] = {"", "A", "B", "C"};
    for (int i = 1; i <= 3; ++i) {
        QGroupBox* panneau = CreerCadre(extremites, noms[i], 120 + (i - 1) * 2070, 240, 1980, 560);
        label3[i] = CreerEtiquette(panneau, QString(), 120, 240, 1740, 255);
    }
    QLabel* verifie = CreerEtiquette(this, QString::fromUtf8("Vérifie STP"), 120, 5580, 2400, 285);
    verifie->setStyleSheet("color: rgb(255, 0, 0);");
    Command2 = CreerBouton(this, "OK", 4980, 5520, 1500, 435);
    boutonAnnulation = Command2; // Escape presses it
    Command2->setDefault(true);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}


void frmvaleurtroisbouts::ChangerLegende(QLabel* etiquette, const QString& texte)
{
    // An identical caption is not a change: redisplaying the same value must leave the flags and
    // the button alone.
    if (!etiquette || etiquette->text() == texte) return;
    etiquette->setText(texte);
    // Only these five labels count as stored values; another label passed here gets its new
    // caption and nothing more. Each number is the one handed to Pieger for that label's change
    // handling.
    const std::array<std::pair<QLabel*, int32_t>, 5> valeurs = {
        {{txtita, 96}, {txtitb, 97}, {txtitc, 98}, {txtxprim1, 99}, {txtxprim2, 100}}};
    for (const auto& [l, numero] : valeurs) {
        if (l != etiquette) continue;
        Pieger(numero, [&] {
            valeursModifiees = -1;
            ProposerEnregistrement();
        });
    }
}

void frmvaleurtroisbouts::Form_Load()
{
    Pieger(90, [&] {
        setWindowTitle(QStringLiteral("MORVELINE") + " [" + nomPoste + "]");
        CentrerFeuille(this);
        lblresultmono->setText(resultatMonophase);
        lblresulttri->setText(resultatTriphase);
        // Disabling the frame also disables the two result labels inside it, as Qt passes the
        // state on to child widgets.
        fraresults->setEnabled(iccDisponibles != 0);
        for (int i = 1; i <= 3; ++i) label3[i]->setText(NomExtremite(ordreExtremites[i]));
        AfficherValeurs();
    });
}

void frmvaleurtroisbouts::AfficherValeurs()
{
    Pieger(92, [&] {
        // These five calls go through ChangerLegende, so a caption that differs raises
        // valeursModifiees and switches the button, although the change comes from the program.
        // The end of this method undoes both.
        ChangerLegende(txtxprim1, FormaterNombre(Xprim1, "##0.##"));
        ChangerLegende(txtxprim2, FormaterNombre(Xprim2, "##0.##"));
        ChangerLegende(txtita, FormaterNombre(ItA, "###0"));
        ChangerLegende(txtitb, FormaterNombre(ItB, "###0"));
        ChangerLegende(txtitc, FormaterNombre(ItC, "###0"));
        lblresultmono->setText(resultatMonophase);
        lblresulttri->setText(resultatTriphase);
        const bool icc = iccDisponibles != 0;
        // The four state lines need short-circuit results: without them all are hidden, whatever
        // the end flags hold.
        txttroisexactives->setVisible(icc && troisExtremitesActives != 0);
        txtapassive->setVisible(icc && extremiteAPassive != 0);
        txtbpassive->setVisible(icc && extremiteBPassive != 0);
        txtcpassive->setVisible(icc && extremiteCPassive != 0);
        // Position 0, 1 or 2 marks end label 1, 2 or 3. Anything else raises an error before
        // label3 is indexed, element 0 being null and 3 the last one.
        const int relais = positionProtection + 1;
        if (relais < 1 || relais > 3) vb::Lever(9);
        QFont f = label3[relais]->font();
        f.setBold(true);
        label3[relais]->setFont(f);
        // Must come after the captions are filled. Done earlier, the fill itself would count as a
        // change, and the first click would store instead of closing.
        valeursModifiees = 0;
        ProposerFermeture();
    });
}

void frmvaleurtroisbouts::ProposerFermeture()
{
    Pieger(94, [&] {
        Command2->setText("&Continuer");
        // Command2_Click decides on this flag, not on the caption, so the two are set together
        // here and in ProposerEnregistrement.
        enregistrementPropose = 0;
    });
}

void frmvaleurtroisbouts::ProposerEnregistrement()
{
    Pieger(93, [&] {
        Command2->setText("&continuer");
        enregistrementPropose = 1;
    });
}

void frmvaleurtroisbouts::EnregistrerValeurs()
{
    Pieger(95, [&] {
        // All five captions are converted before the first assignment, so a conversion that raises
        // leaves the shared values untouched rather than half replaced. What is stored is the text
        // as displayed, with the decimals its format kept.
        const double x1 = vb::CDbl(txtxprim1->text()), x2 = vb::CDbl(txtxprim2->text());
        const double a = vb::CDbl(txtita->text()), b = vb::CDbl(txtitb->text()), c = vb::CDbl(txtitc->text());
        Xprim1 = x1;
        Xprim2 = x2;
        // A load current is never stored as 0 here. With the whole-number format, a current of 0.4
        // is displayed as 0 and therefore stored as 1.
        ItA = a == 0 ? 1 : a;
        ItB = b == 0 ? 1 : b;
        ItC = c == 0 ? 1 : c;
        valeursModifiees = 0;
        ProposerFermeture();
    });
}

void frmvaleurtroisbouts::Command2_Click()
{
    // Storing does not close the form: EnregistrerValeurs goes through ProposerFermeture, which
    // clears enregistrementPropose, so it takes a second click to unload.
    if (enregistrementPropose != 1) Decharger();
    else if (valeursModifiees != 0) EnregistrerValeurs();
}

void frmvaleurtroisbouts::Form_QueryUnload(int16_t& annuler, int16_t modeFermeture)
{
    Pieger(91, [&] {
        // Leaving annuler as it came lets the closing go ahead without a question.
        if (valeursModifiees == 0) return;
        // Asked afresh: the answer of an earlier question never decides here.
        titreMessage = QStringLiteral("MORVELINE") + " : continuer";
        texteMessage = "Les valeurs affichees ont change. Les enregistrer ?";
        iconeMessage = 3;
        boutonsQuestion = {"&Enregistrer", "&Fermer", "&Annuler"};
        // Preset to the index of the cancel button, so the form stays open unless the question
        // dialog writes another answer.
        reponseQuestion = 2;
        plateforme::AfficherModal<frmQuery>();
        // The answers are indexes into boutonsQuestion: 0 stores and lets the form close, 2
        // cancels the closing, and 1 falls through both tests, so the form closes with nothing
        // stored.
        if (reponseQuestion == 0) EnregistrerValeurs();
        else if (reponseQuestion == 2) annuler = -1;
    });
}
