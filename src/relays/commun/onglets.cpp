/*
 * Changes the page in front on a tab strip and reads the Alt-click and page keys. BasculerOnglet
 * first asks AccepterChangementOnglet, which may put a modal question through the shared message
 * variables; a refusal leaves both the strip and the caller's ongletCourant untouched.
 */
#include "relays/commun/onglets.h"
#include "plateforme/ecran.h"
#include "plateforme/fenetres.h"
#include "etude/etat.h"
#include "dialogues/frmquery.h"

QString TexteQuestionOnglet()
{
    return QStringLiteral("Attention, en mode ") + QChar('"') + QStringLiteral("retour") + QChar('"') +
           QStringLiteral("\r\n") +
           QStringLiteral(
               "la selection d'un onglet plus a gauche provoquera le recalcul de tous les onglets de droite.");
}

bool AccepterChangementOnglet(int16_t ongletCourant, int16_t onglet, const QString& texte)
{
    // With reglerTout nonzero, going from page 3 to 1 asks; going from 1 to 3, or staying on 1,
    // does not.
    if (!(onglet < ongletCourant && reglerTout != 0)) return true;
    titreMessage = QStringLiteral("MORVELINE") + QStringLiteral(" : Attention");
    iconeMessage = 3;
    texteMessage = texte;
    boutonsQuestion[0] = QStringLiteral("&Continuer");
    boutonsQuestion[1] = QStringLiteral("&Annuler");
    boutonsQuestion[2] = QString();
    // While this is -1, Form_Load and Form_Activate of a settings form skip InitialiserFeuille,
    // which would return it to page 0.
    questionOuverte = -1;
    plateforme::AfficherModal<frmQuery>();
    questionOuverte = 0;
    plateforme::PatienterEvenements();
    return reponseQuestion == 0;
}

bool BasculerOnglet(plateforme::BandeOnglets& bande, int16_t& ongletCourant, int16_t onglet, const QString& texte)
{
    if (!AccepterChangementOnglet(ongletCourant, onglet, texte)) return false;
    // A form shown again starts counting from its first page while the strip still shows the page
    // it was left on: that one goes back too, one page only in front.
    const int devant = bande.PageDevant();
    bande.AmenerDevant(onglet);
    if (onglet != ongletCourant) bande.RenvoyerDerriere(ongletCourant);
    // With ongletCourant 0, page 2 still in front and page 0 chosen, the line above does nothing
    // and this one sends page 2 back.
    if (devant >= 0 && devant != onglet && devant != ongletCourant) bande.RenvoyerDerriere(devant);
    ongletCourant = onglet;
    return true;
}

int16_t ClicAvecAlt(Qt::KeyboardModifiers modificateurs)
{
    // Alt must be the only one of the three held: Ctrl+Alt gives 0.
    const auto m = modificateurs & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return m == Qt::AltModifier ? -1 : 0;
}

int16_t OngletDeTouche(int codeAscii, const QString& lettres)
{
    // The match is exact: with "ABC", code 66 gives page 1 but 98, the lower-case b, gives -1.
    for (int i = 0; i < lettres.size(); ++i)
        if (lettres.at(i).unicode() == codeAscii) return static_cast<int16_t>(i);
    return -1;
}
