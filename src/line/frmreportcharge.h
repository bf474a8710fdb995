// Load-transfer coefficient dialog: the coefficient of the case being computed, typed or computed
// from the adjacent link, then confirmed.
#pragma once
#include "line/controles.h"
#include "plateforme/fenetres.h"

class frmReportCharge : public plateforme::Feuille {
    Q_OBJECT
public:
    frmReportCharge();

    void Form_Load() override;
    void Form_QueryUnload(int16_t& annuler, int16_t modeFermeture) override;

    void CalculerReport();
    void PreparerFeuille();
    void ProposerCalcul();
    void TerminerCalcul();
    void ProposerContinuer();

    void Command2_Click();
    void chkTension_Click(int tension); // 400, 225, 90, 63, or 0 for "autre"
    void chkcalcul_Click();
    void chksaisie_Click();
    void txtcrt_Change();
    void txtcrm_Change();
    void txtxla_Change();

    int16_t etatBouton = 0;          // 0 "&Calculer", 1 nothing due (passing), 2 "&Continuer"
    int16_t remplissageEnCours = 0;  // -1 while the dialog fills its own boxes
    int16_t valeursNonConfirmees = 0;

    QPushButton* Command2 = nullptr;
    QGroupBox* panel3d1 = nullptr;
    QRadioButton* chksaisie = nullptr;
    QLabel* Label4 = nullptr;
    plateforme::ZoneNumerique* txtcrt = nullptr;
    QWidget* Frame2 = nullptr;
    QLabel* Label5 = nullptr;
    plateforme::ZoneNumerique* txtcrm = nullptr;
    QRadioButton* chkcalcul = nullptr;
    QGroupBox* Fracalcul = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton *chk400kv = nullptr, *chk225kv = nullptr, *chk90kv = nullptr, *chk63kv = nullptr,
                 *chkautre = nullptr;
    QLabel* Label1 = nullptr;
    plateforme::ZoneNumerique* txtxla = nullptr;
    QLabel* Label2 = nullptr;

protected:

private:
    // A box the user can mend holding what it may not take (a number typed beyond its limits, or
    // one whose derived values would not be finite): said under its name, the box back to its last
    // accepted value and given the focus, so that nothing is computed or confirmed from it.
    bool ValeurRefusee();
    QString NomZone(plateforme::ZoneNumerique* zone) const;
    // Why the study's line has no load area with the coefficient typed in zone; empty when it has one.
    QString MotifZoneTransit(plateforme::ZoneNumerique* zone) const;
    // What the box may not take: a value below 0 (0 for the reactance), and for a coefficient a text
    // that is no number or a value beyond what a transfer can be.
    ligne::Limites LimitesZone(plateforme::ZoneNumerique* zone) const;
    // A coefficient computed for the case beyond what a transfer can be: said at the computation
    // with its cause, and not taken (the case keeps its coefficient).
    bool CoefficientCalculeRefuse(double coefficient) const;
    int32_t tensionAutre = 0; // the voltage "autre" stands for
};
