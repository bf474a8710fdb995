/*
 * Lets code that knows only the FenetresEtude interface read and drive controls of the study and
 * title windows, through the pointer set by InscrireFenetresEtude. Each method tests EstChargee
 * before Charger, which would otherwise load the window just to answer. With the window not
 * loaded, queries give false and commands do nothing.
 */
#include "shell/fenetresetude.h"
#include "etude/fenetres.h"
#include "shell/frmdemarre.h"
#include "shell/frmtitre.h"
#include <QAction>
#include <QPushButton>
#include <QRadioButton>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

class FenetresDuShell : public FenetresEtude {
public:
    bool Cercles() const override
    {
        if (!EstChargee<frmDemarre>()) return false;
        QPushButton* bouton = Charger<frmDemarre>()->chkcercles;
        // A null button also reads as false.
        return bouton && bouton->isChecked();
    }
    bool Points() const override { return EstChargee<frmDemarre>() && Charger<frmDemarre>()->chkpoints->isChecked(); }
    bool Noms() const override { return EstChargee<frmDemarre>() && Charger<frmDemarre>()->chklabels->isChecked(); }
    void RelacherDiagnostics() override
    {
        if (!EstChargee<frmDemarre>()) return;
        if (QPushButton* b = Charger<frmDemarre>()->cmdDiagnostics) {
            b->setDown(false);
            if (b->isCheckable()) b->setChecked(false);
        }
    }
    void ActiverReports(bool monophase, bool triphase) override
    {
        if (!EstChargee<frmDemarre>()) return;
        frmDemarre* f = Charger<frmDemarre>();
        // Both start disabled, so a case not allowed ends disabled whatever the last study left;
        // the checked states and chkmaximal are untouched.
        f->chkmonophase->setEnabled(false);
        f->chktriphase->setEnabled(false);
        if (monophase) f->chkmonophase->setEnabled(true);
        if (triphase) f->chktriphase->setEnabled(true);
    }
    void MontrerMenusLigne(bool troisBouts, bool deuxBouts) override
    {
        if (!EstChargee<frmDemarre>()) return;
        frmDemarre* f = Charger<frmDemarre>();
        f->mnutroisbouts->setVisible(troisBouts);
        f->mnudeuxbouts->setVisible(deuxBouts);
    }
    void InterdireSuppression() override
    {
        if (EstChargee<frmtitre>()) Charger<frmtitre>()->cmdSupprimer->setEnabled(false);
    }
};

} // namespace

void InscrireFenetresEtude()
{
    // Static, so the pointer stays valid after the return and a second call registers the same
    // object.
    static FenetresDuShell fenetres;
    fenetresEtude = &fenetres;
}
