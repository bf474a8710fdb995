// PXLN computations on the working settings: the load-area clearance, the proposal of the band, the
// fault resistances and the zones, and the setting checks. Resistances are whole ohms BT, zones
// percentages of xLigne.
#pragma once
#include <QString>
#include <QStringList>

// The extra settings' drop-down lists, in the order the window and the listing use them.
enum class ListePXLN { Frequence, HF, Mode_WI, confu, DECL_WI, SEUIL_WI, EMISSIO_WI, TypeDecl, VerrWI, Verr1,
                       SEALIN, VERRENC, EMISSIO, ENCMONO };
const QStringList& TextesListePXLN(ListePXLN liste);

// The relay's ranges, as its parameter listing states them: the zones in percent of xLigne (first,
// second, third, downstream and upstream start-up limits), the fault resistances in ohm BT; and the
// band's widest proposal, ohm BT. The proposal keeps within them.
inline constexpr double ZoneMaxPXLN[6] = {0, 200, 500, 1000, 1000, 200};
inline constexpr double ResistanceMaxPXLN = 200;
inline constexpr double BandeMaxPXLN = 25;

// Resistive distance of load corner k to the line at the line angle, with the margin (ohm HT).
double DistanceTransitPXLN(int k);
// Fills distancesTransitTriphase / distancesTransitMaximal by typeLiaison, modeReport left as found:
// for the proposal, or (proposition false) for a change of the band. The proposal returns false
// when the load circle of a customer feeder stays below the third zone.
bool CalculerDistancesTransitPXLN(bool proposition);
// The smallest clearance over the load cases of the link (ohm HT).
double TransitMinimalPXLN();

// The band from a 2 Hz swing and the unblocking defaults.
void ProposerAntipompagePXLN();
// The four fault resistances from a clearance in ohm BT less the band. Returns false when the band
// leaves no room (the resistances are then 0).
bool ProposerResistancesPXLN(double transitBT);
// The HT values of the four resistances.
void CalculerResistancesHTPXLN();
// The five zones from the guide reaches, the upstream one widened for the fault resistance.
void ProposerZonesPXLN();
// rmocHT over the first zone's reactance; 0 while the first zone is 0.
double RapportRXPXLN();
// The zones in ohm, the power-swing reaches and checks 44 to 49.
void DiagnostiquerPXLN();
