// The PDS characteristic in the R-X plane, in primary ohms: elements 1 to 25 of `segments`.
#pragma once

void TracerCaracteristiquePDS();
