/*
 * Settles the load-transfer coefficient of the case in modeReport (0 uses CRt, 1 uses CRm), either
 * typed or computed from the adjacent link's voltage and reactance. Form_Load fills the boxes from
 * the study's shared state, and the single button then follows etatBouton: 0 computes through
 * CalculerReport, 2 confirms and closes. Editing the reactance or choosing a voltage returns the
 * button to 0; a computation brings it back to 2. Because the text boxes signal changes made by
 * code too, remplissageEnCours must be -1 while the dialog fills them. A computed coefficient goes
 * straight into the shared variables, while a typed one waits for confirmation.
 */
#include "line/frmreportcharge.h"
#include "data/etat.h"
#include "line/calcul.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plot/zonetransit.h"
#include "etude/etat.h"
#include "dialogues/frmquery.h"
#include "dialogues/routines.h"
#include <QKeyEvent>
#include <cmath>

using namespace ligne;
using plateforme::Pieger;
using plateforme::Placer;
using vb::Diviser;

frmReportCharge::frmReportCharge()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    Placer(this, 0, 0, 6360, 4620);
    setFixedSize(size());
    setStyleSheet("frmReportCharge { border: 2px outset rgb(160, 160, 160); }");

    panel3d1 = CreerCadre(this, "Report de charge", 120, 120, 6120, 3780);
    chksaisie = CreerOption(panel3d1, QString::fromUtf8("saisie du coefficient de report de charge triphasé"), 120,
                            300, 5800);
    Label4 = CreerEtiquette(panel3d1, QString::fromUtf8("sur intensité admettant le report triphasé     "), 340, 600,
                            3980, 285);
    txtcrt = CreerZone(panel3d1, "0.000", 4440, 600, 1000);
    Frame2 = new QWidget(panel3d1);
    Placer(Frame2, 120, 930, 5880, 360);
    Label5 = CreerEtiquette(Frame2, QString::fromUtf8("sur intensité admettant le report monophasé                  "),
                            220, 30, 4080, 285);
    txtcrm = CreerZone(Frame2, "0.000", 4320, 30, 1000);
    chkcalcul = CreerOption(panel3d1, QString::fromUtf8("Calcul du coefficient de report de charge triphasé"), 120,
                            1380, 5800);
    Fracalcul = CreerCadre(panel3d1, " ", 120, 1680, 5880, 1980);
    Frame1 = CreerCadre(Fracalcul, "Tension de la liaison adjacente", 120, 240, 5640, 1020);
    chk400kv = CreerOption(Frame1, "      400kV", 60, 300, 1800);
    chk225kv = CreerOption(Frame1, "      225 kV", 1860, 300, 1800);
    chk90kv = CreerOption(Frame1, "      90 kV", 3660, 300, 1800);
    chk63kv = CreerOption(Frame1, "      63 kV", 60, 630, 1800);
    chkautre = CreerOption(Frame1, "  ", 1860, 630, 1800);
    // Checked before the toggled handlers are connected below, so building the dialog runs no
    // chkTension_Click and leaves UnA as the study has it.
    chk400kv->setChecked(true);
    Label1 = CreerEtiquette(Fracalcul, QString::fromUtf8("Réactance directe de la liaison adjacente  "), 120, 1440,
                            3900, 285);
    txtxla = CreerZone(Fracalcul, "##0.00", 4140, 1440, 1000);
    Label2 = CreerSymbole(Fracalcul, "W", 5200, 1440);

    Command2 = CreerBouton(this, "Calculer, etc.", 4560, 4050, 1680, 435);
    boutonAnnulation = Command2; // Escape presses it
    Command2->setDefault(true);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    const std::pair<QRadioButton*, int> tensions[] = {
        {chk400kv, 400}, {chk225kv, 225}, {chk90kv, 90}, {chk63kv, 63}, {chkautre, 0}};
    for (const auto& [option, tension] : tensions)
        connect(option, &QRadioButton::toggled, this, [this, t = tension](bool coche) {
            if (coche) chkTension_Click(t);
        });
    connect(chkcalcul, &QRadioButton::toggled, this, [this](bool coche) { if (coche) chkcalcul_Click(); });
    connect(chksaisie, &QRadioButton::toggled, this, [this](bool coche) { if (coche) chksaisie_Click(); });
    for (plateforme::ZoneNumerique* z : {txtcrt, txtcrm, txtxla}) DefinirDomaine(z, NomZone(z), LimitesZone(z));
    for (plateforme::ZoneNumerique* z : {txtcrt, txtcrm, txtxla})
        connect(z, &plateforme::ZoneNumerique::jugement, this, [this, z] {
            AccepterSaisie(NomZone(z), z, LimitesZone(z), [this, z] {
                // A coefficient with which the study's line has no load area is refused as well.
                return ligne::RefusSelon(MotifZoneTransit(z));
            });
        });
    // Connected once the boxes are built. textChanged fires for text set by code as well as for
    // typing, which is why the handlers test remplissageEnCours first.
    connect(txtcrt, &QLineEdit::textChanged, this, [this] { txtcrt_Change(); });
    connect(txtcrm, &QLineEdit::textChanged, this, [this] { txtcrm_Change(); });
    connect(txtxla, &QLineEdit::textChanged, this, [this] { txtxla_Change(); });
}


void frmReportCharge::Form_Load()
{
    Pieger(396, [&] {
        setWindowTitle(QStringLiteral("MORVELINE") + " [" + nomPoste + "]");
        CentrerFeuille(this);
        if (preparerReport != 0) PreparerFeuille();
        preparerReport = 0;
    });
}

// Fills the dialog for the current case, computing the coefficient at once when that case has not
// been confirmed yet, and ends in typing mode with the button in state 2.
void frmReportCharge::PreparerFeuille()
{
    Pieger(398, [&] {
        remplissageEnCours = -1;
        const int t = typeProtection;
        const bool monophase = t == 3 || t == 4 || t == 5 || t == 8 || t == 9 || t == 10 || t == 12;
        Label5->setVisible(monophase);
        Frame2->setVisible(monophase);
        txtcrm->setVisible(monophase);
        // The adjacent link stored with the study is shown; a study without one starts from the line itself.
        AfficherValeur(txtxla, XLA != 0 ? XLA : xLigne);
        if (modeReport == 0) AfficherValeur(txtcrt, CRt);
        else if (modeReport == 1) AfficherValeur(txtcrm, CRm);
        const int32_t u = UnA != 0 ? UnA : tensionPrimaire;
        // When u is one of the four listed levels, the free choice stands for the line's own
        // voltage; otherwise it stands for u. With UnA at 150 it becomes 150 and chkautre is
        // selected; with UnA at 225 on a 90 kV line it offers 90. It must be set before chkautre
        // is selected, since that handler copies it to UnA.
        tensionAutre = (u == 63 || u == 90 || u == 225 || u == 400) ? tensionPrimaire : u;
        if (u == 63) Selectionner(chk63kv);
        else if (u == 90) Selectionner(chk90kv);
        else if (u == 225) Selectionner(chk225kv);
        else if (u == 400) Selectionner(chk400kv);
        else Selectionner(chkautre);
        // A confirmed case goes through state 1, so TerminerCalcul below keeps its stored
        // coefficient. State 0 makes TerminerCalcul run CalculerReport.
        if (modeReport == 0) {
            if (reportTriConfirme != 0) etatBouton = 1;
            else ProposerCalcul();
        } else if (modeReport == 1) {
            if (reportMonoConfirme != 0) etatBouton = 1;
            else ProposerCalcul();
        } else {
            etatBouton = 1;
        }
        TerminerCalcul();
        ProposerContinuer();
        Selectionner(chksaisie);
        plateforme::PatienterEvenements();
        remplissageEnCours = 0;
        valeursNonConfirmees = 0;
    });
    // Repeated outside the guarded body: if an error cuts the body short, a flag left at -1 would
    // make the change handlers ignore what the user types.
    remplissageEnCours = 0;
}

// Computes the coefficient when typeLiaison is 0; for another link type it takes
// coefficientReportCalcule as it stands. It returns with remplissageEnCours at 0 whatever it was
// before, so a caller still filling boxes must set it again.
void frmReportCharge::CalculerReport()
{
    Pieger(388, [&] {
        if (typeLiaison == 0) {
            XLA = LireNombre(txtxla);
            // Reactance behind the short-circuit current: 225 kV and 31.5 give 225 / (31.5 ×
            // 1.732), about 4.12 ohm.
            XSmini = Diviser(tensionPrimaire, courantCourtCircuit * std::sqrt(3.0));
            // Brings the adjacent reactance to the line's voltage by the square of the voltage
            // ratio: 20 ohm at 400 kV seen from 225 kV is 20 × 0.3164, about 6.33 ohm.
            XLD = vb::Verifier(XLA * Carre(Diviser(tensionPrimaire, UnA)));
            const double courant = Diviser(transitCourant, 1000);
            // With xLigne 30, simple voltages 25 and 15 and courant 1, the root is sqrt(900 +
            // 1600) = 50. fabs keeps the argument from going negative when the minimum voltage
            // exceeds the maximum.
            const double racine = std::sqrt(std::fabs(
                xLigne * xLigne + Diviser(4 * (Carre(tensionSimpleMax) - Carre(tensionSimpleMin)), Carre(courant))));
            // Continuing with XLD 30 and XSmini 5: 30 / 60 × (50 - 30) + 10 gives XS = 20.
            XS = vb::Verifier(Diviser(XLD, xLigne + XLD) * (racine - xLigne) + 2 * XSmini);
            // Equals 1 + (xLigne / XLD) × XS / (xLigne + XS): with the values above, 1 + 1 - 30 /
            // 50 = 1.4. A small XLD therefore drives it up.
            const double coefficient =
                vb::Verifier(Diviser(xLigne, XLD) + 1 - Diviser(Diviser(xLigne * xLigne, XLD), xLigne + XS));
            if (CoefficientCalculeRefuse(coefficient)) return;
            coefficientReportCalcule = coefficient;
        }
        remplissageEnCours = -1;
        if (modeReport == 0) CRt = coefficientReportCalcule;
        else if (modeReport == 1) CRm = coefficientReportCalcule;
        // Both boxes are rewritten, not just the current case's, and one whose coefficient is 0 is
        // hidden, which also takes it out of ValeurRefusee.
        AfficherValeur(txtcrt, CRt);
        txtcrt->setVisible(CRt != 0);
        AfficherValeur(txtcrm, CRm);
        txtcrm->setVisible(CRm != 0);
        remplissageEnCours = 0;
    });
    remplissageEnCours = 0;
}

bool frmReportCharge::CoefficientCalculeRefuse(double coefficient) const
{
    if (modeReport != 0 && modeReport != 1) return false;
    plateforme::ZoneNumerique* zone = modeReport == 0 ? txtcrt : txtcrm;
    const ligne::Limites limites = LimitesZone(zone);
    // Below 0 it comes of a stored reactance below 0: shown, and refused at "&Continuer".
    if (!(coefficient > limites.maximum)) return false;
    // The coefficient is 1 plus xLigne / XLD times a factor below 1: beyond the bound, XLD is what is small.
    const QString nombre = QStringLiteral("#0.###");
    const QString texte =
        QStringLiteral("Calcul du ") + NomZone(zone) + QStringLiteral(" : ") + MotifRefus(coefficient, limites)
        + QStringLiteral(" (") + plateforme::FormaterNombre(coefficient, zone->motif())
        + QString::fromUtf8("). Aucun report de charge ne dépasse %1 fois le courant : la réactance de la liaison "
                            "adjacente ramenée à la tension de la ligne (%2 ohm) est trop faible devant celle de la "
                            "ligne (%3 ohm). Vérifier la tension et la réactance de la liaison adjacente, ou saisir "
                            "le coefficient. Le coefficient reste %4.")
              .arg(plateforme::FormaterNombre(limites.maximum, nombre), plateforme::FormaterNombre(XLD, nombre),
                   plateforme::FormaterNombre(xLigne, nombre),
                   plateforme::FormaterNombre(modeReport == 0 ? CRt : CRm, zone->motif()));
    plateforme::BoiteMessage(texte, QStringLiteral("MORVELINE : Attention !"));
    return true;
}

// State 0 means a computation is due. The next button press runs it, and so does choosing
// chksaisie or a call to TerminerCalcul, whichever comes first.
void frmReportCharge::ProposerCalcul()
{
    Pieger(399, [&] {
        Command2->setText("&Calculer");
        etatBouton = 0;
    });
}

void frmReportCharge::TerminerCalcul()
{
    Pieger(400, [&] {
        if (etatBouton == 0) CalculerReport();
        // Set before chksaisie is selected: with the state still 0, chksaisie_Click would run the
        // computation a second time.
        etatBouton = 2;
        Command2->setText("&Continuer");
        Selectionner(chksaisie);
        valeursNonConfirmees = 0;
    });
}

void frmReportCharge::ProposerContinuer()
{
    Pieger(401, [&] {
        Command2->setText("&Continuer");
        etatBouton = 2;
        Selectionner(chksaisie);
        valeursNonConfirmees = 0;
    });
}

void frmReportCharge::chkTension_Click(int tension)
{
    const int32_t numero = tension == 225 ? 389 : tension == 400 ? 390 : tension == 63 ? 391 : tension == 90 ? 392 : 393;
    Pieger(numero, [&] {
        if (tension == 0) {
            chkautre->setText("     " + QString::number(tensionAutre) + "  kV");
            UnA = tensionAutre;
        } else {
            UnA = tension;
        }
        // While the dialog fills itself, the selection only restores the stored voltage and must
        // not make a computation due.
        if (remplissageEnCours == 0) ProposerCalcul();
    });
}

void frmReportCharge::chkcalcul_Click()
{
    Pieger(394, [&] {
        txtcrt->setEnabled(false);
        txtcrm->setEnabled(false);
        Fracalcul->setEnabled(true);
        ProposerCalcul();
    });
}

void frmReportCharge::chksaisie_Click()
{
    Pieger(395, [&] {
        // A computation still due is done before typing is allowed, so the user starts from its
        // result rather than from the earlier coefficient, unless that result was refused.
        if (etatBouton == 0) {
            CalculerReport();
            ProposerContinuer();
        }
        txtcrt->setEnabled(true);
        txtcrm->setEnabled(true);
        Fracalcul->setEnabled(false);
    });
}

void frmReportCharge::txtcrt_Change()
{
    Pieger(403, [&] {
        // Text written by the dialog itself is no user change: it must neither alter the button
        // nor leave anything to confirm.
        if (remplissageEnCours != 0) {
            valeursNonConfirmees = 0;
            return;
        }
        valeursNonConfirmees = -1;
        TerminerCalcul();
    });
}

void frmReportCharge::txtcrm_Change()
{
    Pieger(402, [&] {
        if (remplissageEnCours != 0) {
            valeursNonConfirmees = 0;
            return;
        }
        valeursNonConfirmees = -1;
        TerminerCalcul();
    });
}

void frmReportCharge::txtxla_Change()
{
    Pieger(404, [&] {
        if (remplissageEnCours != 0) {
            valeursNonConfirmees = 0;
            return;
        }
        valeursNonConfirmees = -1;
        // A new reactance makes the shown coefficient stale, so the button returns to state 0.
        // valeursNonConfirmees stays at -1 until the computation, which lets Form_QueryUnload ask
        // before closing.
        ProposerCalcul();
    });
}

QString frmReportCharge::NomZone(plateforme::ZoneNumerique* zone) const
{
    if (zone == txtcrt) return QString::fromUtf8("coefficient de report de charge triphasé");
    if (zone == txtcrm) return QString::fromUtf8("coefficient de report de charge monophasé");
    return QString::fromUtf8("Réactance directe de la liaison adjacente");
}

ligne::Limites frmReportCharge::LimitesZone(plateforme::ZoneNumerique* zone) const
{
    if (zone == txtxla) return domaine::ReactanceAdjacente;
    return domaine::CoefficientReport;
}

QString frmReportCharge::MotifZoneTransit(plateforme::ZoneNumerique* zone) const
{
    double v = 0;
    if ((zone != txtcrt && zone != txtcrm) || zone->text() == zone->textePrecedent() || !NombreAffiche(zone, v))
        return QString();
    const bool triphase = zone == txtcrt;
    if (ZoneTransitCalculable(triphase ? 0 : 1, [&] { (triphase ? CRt : CRm) = v; })) return QString();
    return motifSansZoneTransit;
}

bool frmReportCharge::ValeurRefusee()
{
    for (plateforme::ZoneNumerique* z : {txtxla, txtcrt, txtcrm}) {
        // Both tests are relative to the dialog, so a box inside a disabled or hidden frame is
        // skipped: in typing mode that leaves out the reactance.
        if (!z->isVisibleTo(this) || !z->isEnabledTo(this)) continue;
        // Typed or shown by the dialog itself (the stored value, one computed from it), each is held
        // to the box's domain here.
        QString motif = MotifRefus(z, LimitesZone(z));
        if (motif.isEmpty()) motif = MotifZoneTransit(z);
        if (motif.isEmpty()) continue;
        RefuserALaConfirmation(NomZone(z), z, motif);
        return true;
    }
    return false;
}

void frmReportCharge::Command2_Click()
{
    // Comes first, so that neither the computation nor the confirmation runs on a refused box; the
    // button state is left as it was.
    if (ValeurRefusee()) return;
    if (etatBouton == 0) {
        CalculerReport();
        plateforme::PatienterEvenements();
        ProposerContinuer();
        return;
    }
    if (etatBouton != 2) return;
    if (chksaisie->isChecked()) {
        plateforme::ZoneNumerique* zone = modeReport == 0 ? txtcrt : modeReport == 1 ? txtcrm : nullptr;
        if (zone) {
            const QVariant v = LireValeur(zone);
            if (!vb::EstNumerique(v)) {
                // A coefficient that is no number cannot be confirmed: said, and the dialog stays with
                // the box's last accepted value, to be mended.
                plateforme::BoiteMessage(QString::fromUtf8("Valeur non numérique : ") + zone->text(),
                                         QStringLiteral("MORVELINE : Attention !"));
                zone->Refuser();
                zone->setFocus();
                return;
            }
            (modeReport == 0 ? CRt : CRm) = vb::CDbl(v);
        }
    }
    // Only the case just settled is confirmed: the other one is proposed in its own turn.
    if (modeReport == 0) reportTriConfirme = -1;
    else if (modeReport == 1) reportMonoConfirme = -1;
    // State 2 is set only where valeursNonConfirmees is cleared as well, so the closing question
    // has nothing to ask here.
    Decharger();
}

void frmReportCharge::Form_QueryUnload(int16_t& annuler, int16_t modeFermeture)
{
    Pieger(397, [&] {
        if (valeursNonConfirmees == 0) return;
        titreMessage = QStringLiteral("MORVELINE") + " : confirmer";
        texteMessage = "Valeurs non confirmees. Continuer avec les anciennes valeurs ?";
        iconeMessage = 1;
        boutonsQuestion = {"Con&firmer", "&Continuer", "&Annuler"};
        plateforme::AfficherModal<frmQuery>();
        // Answers number the buttons from 0. 0 takes the new values, 1 falls through and closes
        // without reading the boxes, 2 sets annuler, which keeps the dialog open, as does a
        // refused box.
        if (reponseQuestion == 0 && ValeurRefusee()) {
            annuler = -1;
        } else if (reponseQuestion == 0) {
            // With no computation due, the coefficients are read from both boxes; in state 0 they
            // are computed from the reactance and voltage shown.
            if (etatBouton != 0) {
                CRt = LireNombre(txtcrt);
                CRm = LireNombre(txtcrm);
                remplissageEnCours = -1;
                AfficherValeur(txtcrt, CRt);
                AfficherValeur(txtcrm, CRm);
                remplissageEnCours = 0;
            } else {
                CalculerReport();
            }
        } else if (reponseQuestion == 2) {
            annuler = -1;
        }
    });
}
