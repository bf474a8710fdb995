#include "relays/commun/feuille.h"
#include "data/etat.h"
#include "plateforme/erreurs.h"
#include "plateforme/ecran.h"
#include "plot/caracteristique.h"
#include "plot/trace.h"
#include "relays/commun/onglets.h"
#include "relays/commun/transit.h"
#include "etude/etat_ligne.h"
#include "etude/etat.h"
#include "dialogues/frmmessage.h"
#include "dialogues/routines.h"
#include <QMouseEvent>
#include <cmath>
#include <utility>

using plateforme::Pieger;

namespace {

// The form's computations made as for a stored study, in whatever mode the form was opened.
class CommeEtudeEnregistree {
public:
    explicit CommeEtudeEnregistree(bool actif) : actif(actif), mode(reglerTout)
    {
        if (actif) reglerTout = 0;
    }
    ~CommeEtudeEnregistree()
    {
        if (actif) reglerTout = mode;
    }
    CommeEtudeEnregistree(const CommeEtudeEnregistree&) = delete;
    CommeEtudeEnregistree& operator=(const CommeEtudeEnregistree&) = delete;

private:
    const bool actif;
    const int16_t mode;
};

} // namespace

FeuilleReglages::FeuilleReglages(const ParametresFeuille& p)
    : bandeOnglets(new plateforme::BandeOnglets(this)), options(bandeOnglets->options),
      Onglet(bandeOnglets->Onglet), TitreOnglet(bandeOnglets->TitreOnglet), parametres(p)
{
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    apercuTouches = true;
    connect(bandeOnglets, &plateforme::BandeOnglets::clicOnglet, this,
            [this](int page) { ChangerOnglet(static_cast<int16_t>(page)); });
}

void FeuilleReglages::PlacerBoutonOK(const QString& legende, double gauche, double haut, double largeur,
                                     double hauteur)
{
    Command1 = new QPushButton(legende, this);
    plateforme::Placer(Command1, gauche, haut, largeur, hauteur);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FeuilleReglages::Reagir(ApresErreur reaction)
{
    switch (reaction) {
    case ApresErreur::Rien: break;
    case ApresErreur::Cacher: hide(); break;
    case ApresErreur::Decharger: Decharger(); break;
    }
}

void FeuilleReglages::AfficherMessage(const QString& texte, const QString& titre, int16_t icone)
{
    const Occupee occupee(*this);
    ::AfficherMessage(texte, titre, icone);
}

void FeuilleReglages::Form_Load()
{
    const Occupee occupee(*this);
    Pieger(parametres.erreurChargement, [&] {
        setWindowTitle(QStringLiteral("MORVELINE") + QStringLiteral(" [") + nomPoste + QStringLiteral("]"));
        CentrerFeuille(this);
        if (questionOuverte != -1) ditsAuChargement = InitialiserFeuille();
    });
}

void FeuilleReglages::Form_Activate()
{
    // A message of the form closing is no new showing of the form: initialising again would
    // bring the message back for ever.
    if (procedures > 0) return;
    const Occupee occupee(*this);
    // Right after a load made for this showing, the same computation runs again: what the load
    // said is not said a second time for one click. A later showing says it again.
    QSet<QString> dits = std::exchange(ditsAuChargement, {});
    if (!ActivationSuitLeChargement()) dits.clear();
    Pieger(parametres.erreurActivation, [&] {
        if (questionOuverte != -1) InitialiserFeuille(dits);
        if (codeErreur != 0 && !estDechargee()) Reagir(parametres.apresErreurActivation);
    });
}

void FeuilleReglages::mousePressEvent(QMouseEvent* e)
{
    // Only a press on the form's own surface, not on one of its controls.
    if (!childAt(e->position().toPoint())) Form_MouseDown(e->modifiers());
    plateforme::Feuille::mousePressEvent(e);
}

void FeuilleReglages::Form_MouseDown(Qt::KeyboardModifiers modificateurs) { clicAvecAlt = ClicAvecAlt(modificateurs); }

void FeuilleReglages::Form_KeyPress(int& codeAscii)
{
    if (clicAvecAlt != -1 || parametres.lettresOnglets.isEmpty()) return;
    const int touche = codeAscii;
    const Occupee occupee(*this);
    Pieger(parametres.erreurTouche, [&] {
        const int16_t page = OngletDeTouche(touche, parametres.lettresOnglets);
        if (page < 0) return;
        CalculerPages(ongletCourant);
        ChangerOnglet(page);
    });
}

void FeuilleReglages::CalculerPages(int16_t onglet)
{
    const GarderModeReport garde;
    const CommeEtudeEnregistree comme(reglagesDeLEtude);
    CalculerOnglet(onglet);
}

QSet<QString> FeuilleReglages::InitialiserFeuille(const QSet<QString>& ditsJuste)
{
    plateforme::MessagesDeLOuverture messages(ditsJuste);
    Pieger(parametres.erreurInitialisation, [&] {
        reglagesDeLEtude = false;
        {
            const GarderModeReport garde;
            ChargerReglages();
        }
        // A failure here stays reported to the caller: the page change below clears the code.
        const int32_t erreur = codeErreur;
        if (erreur != 0) Reagir(parametres.apresErreurInitialisation);
        // After a failed first computation what follows computes again from what it left, and
        // says only what it has new.
        messages.TaireLesRedites(erreur != 0);
        if (reglagesDeLEtude) {
            // The study's settings kept go into their boxes as a stored study's do.
            const GarderModeReport garde;
            const CommeEtudeEnregistree comme(true);
            ChargerReglages();
        }
        ongletCourant = 0;
        ChangerOnglet(0);
        messages.TaireLesRedites(false);
        if (erreur != 0 && codeErreur == 0) codeErreur = erreur;
        if (codeErreur != 0 && !estDechargee()) Reagir(parametres.apresErreurInitialisation);
    });
    return messages.Montres();
}

void FeuilleReglages::ChangerOnglet(int16_t onglet)
{
    const Occupee occupee(*this);
    Pieger(parametres.erreurChangement, [&] {
        if (codeErreur != -1 || parametres.calculerApresAnnulation) CalculerPages(ongletCourant);
        if (parametres.effacerErreurAuChangement) codeErreur = 0;
        if (!parametres.modeleSansCentralePoste.isEmpty() && (typeLiaison == 1 || typeLiaison == 2)) {
            AfficherMessage(QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la ") +
                            parametres.modeleSansCentralePoste + QStringLiteral("."));
        }
        AvantChangementOnglet(onglet);
        BasculerOnglet(*bandeOnglets, ongletCourant, onglet,
                       parametres.texteQuestionOnglet.isEmpty() ? TexteQuestionOnglet()
                                                                : parametres.texteQuestionOnglet);
        ApresChangementOnglet();
    });
}

void FeuilleReglages::RecadrerVue()
{
    double c = EtendueVue();
    if (parametres.plafondVue > 0 && c > parametres.plafondVue) c = parametres.plafondVue;
    // A zero (or absurd) extent keeps the view.
    if (std::isfinite(c) && c > 0) DefinirVue(-c, c, 2 * c, -2 * c);
}

void FeuilleReglages::Command1_Click()
{
    const Occupee occupee(*this);
    if (parametres.okDepuisPageSuivante) ++ongletCourant;
    CalculerPages(ongletCourant);
    if (reglerTout != 0) {
        RecadrerVue();
        RedessinerCaracteristique();
        donneesModifiees = -1;
    }
    // A builder may have unloaded the form while it redrew.
    if (estDechargee()) return;
    if (parametres.dechargerSurOK) Decharger();
    else hide();
}

void RefuserLiaisonCentralePoste(const QString& modele)
{
    plateforme::SignalerArret(QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la ") +
                              modele + QString::fromUtf8(" : aucun réglage n'est proposé."));
    throw vb::ErreurExecution{20, vb::TexteErreur(20), true};
}
