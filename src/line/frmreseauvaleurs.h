// Line values dialog: length, direct and zero-sequence impedances of each section, in the form the
// engineer chooses (R and X, modulus and angle, or the earth-fault factor k0), and kom.
#pragma once
#include "line/controles.h"
#include "plateforme/fenetres.h"
#include <array>
#include <functional>

class frmreseauvaleurs : public plateforme::Feuille {
    Q_OBJECT
public:
    frmreseauvaleurs();

    void Form_Load() override;
    void Form_QueryUnload(int16_t& annuler, int16_t modeFermeture) override;

    void AfficherValeurs();
    void AfficherOnglet(int16_t onglet);
    void ActiverSaisie(int16_t section);
    // The zero-sequence forms of the section from the form in use; false when its values give none
    // (a Z0 equal to Z1 in modulus and angle leaves k0 no argument, a k0 whose argument passes what
    // 1 + 3 k0 allows no Z0): nothing is said, the box left is refused in words.
    bool ConvertirImpedances(int16_t section);
    // False when a box holds no number, or one whose derived values would not be finite: nothing
    // is stored then.
    bool EnregistrerValeurs();
    // The box's name in the messages: its label, its panel and, when there are several, its section.
    QString NomZone(plateforme::ZoneNumerique* zone) const;
    // A box left: a number whose derived values would not be finite, or a negative length, R, X,
    // modulus, R0 or X0, is refused (said, naming the box, which takes back the user's last value);
    // then the conversion it starts runs, and is undone and the box refused in the same way when it
    // would give its section a negative R, X, R0, X0 or modulus, or when it returns false (its values
    // give no conversion). False when the box was refused.
    bool AccepterSaisie(plateforme::ZoneNumerique* zone, const std::function<bool()>& conversion = {});

    void Command1_Click();
    void Command2_Click();
    void Onglet_Click(int index);
    void TitreOnglet_Click(int index);
    void chkcart_Click(int i);
    void chkpol_Click(int i);
    void chkko_Click(int i);
    void chkhcart_Click(int i);
    void chkhpol_Click(int i);
    void txtrl_LostFocus(int i);
    void txtxl_LostFocus(int i);
    void txtzl_LostFocus(int i);
    void txtphi_LostFocus(int i);
    void txtro_LostFocus(int i);
    void txtxo_LostFocus(int i);
    void txtzo_LostFocus(int i);
    void txtphio_LostFocus(int i);
    void txtkto_LostFocus(int i);
    void txtkao_LostFocus(int i);

    int16_t nbTroncons = 1;
    int16_t ongletCourant = 0;
    std::array<int16_t, 4> modeSaisieDirecte{};     // 0 R and X, 1 modulus and angle
    std::array<int16_t, 4> modeSaisieHomopolaire{}; // 0 by k0, 1 R0 and X0, 2 modulus and angle

    // Section pages 1 to 3 (element 0 unused).
    std::array<ligne::Onglet, 4> onglets{};
    std::array<QGroupBox*, 4> fraoptions{};
    using Zones = std::array<plateforme::ZoneNumerique*, 4>;
    using Options = std::array<QRadioButton*, 4>;
    Zones txtlongueur{}, txtrl{}, txtxl{}, txtzl{}, txtphi{};
    Zones txtro{}, txtxo{}, txtzo{}, txtphio{}, txtkto{}, txtkao{};
    Options chkcart{}, chkpol{}, chkhcart{}, chkhpol{}, chkko{};
    // The labels that stand for the options' captions: a click selects the option of their row.
    std::array<std::array<plateforme::EtiquetteCliquable*, 10>, 4> etiquettes{};
    plateforme::ZoneNumerique* txtkom = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void Annuler();
    ligne::Limites LimitesZone(plateforme::ZoneNumerique* zone) const;
    ligne::TronconsSauves tronconsAuChargement;
};
