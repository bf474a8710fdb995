// The single redraw entry of a study and the dispatch of the current relay's characteristic to
// its model; the category colours kept distinct.
#pragma once

void TracerCaracteristiqueCourante();
void RedessinerCaracteristique(); // the same, letting no error through
void DistinguerCouleurs();
