// The REL 100's design rules on the working settings: the proposal from the line data and the load
// area, the phase selector, and the six setting checks (slots 57 to 62).
#pragma once

// Proposes every setting from the line data (recalculate-all mode). False, with nothing proposed,
// for a plant-substation link, which the REL 100 does not treat. Throws the run-time error of a
// failing computation; the study's load case comes back in every case.
bool ProposerReglagesREL100();

// The phase selector's limits from the downstream start-up reactance (ohm BT) and polyphase
// resistance (ohm HT), each kept within 0.1 to 300 ohm BT.
void CalculerSelecteurPhaseREL100(double x3BT, double r3HT);

// Records checks 57 to 62 from the working settings and the line values.
void DiagnostiquerREL100();
