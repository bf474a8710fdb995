// The shell's answers to what the floors below ask of its windows.
#pragma once

// Puts them in fenetresEtude; called as the study or the title window is built.
void InscrireFenetresEtude();
