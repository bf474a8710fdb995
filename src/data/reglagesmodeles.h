// Each relay model's loader and saver of its stored value list, chosen by type code.
#pragma once
#include <QString>
#include <cstdint>

void LireReglagesModele(int32_t type);
// The model's working settings as a new run of the program has them.
void OublierReglagesModele(int32_t type);
void EcrireReglagesModele(int32_t type);
// Why the model has no settings of the study to store; empty when it has.
QString MotifSansReglagesModele(int32_t type);
// The position of the model's value list that keeps the CT secondary current; -1 for no model.
int32_t PositionSecondaireTCModele(int32_t type);
