// The REL 100 characteristic of the single-relay study: segments 1 to 38 of the builders' table.
#pragma once

void TracerCaracteristiqueREL100();
