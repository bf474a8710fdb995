// Everything the other subsystems call in the storage.
#pragma once
#include "data/base.h"
#include "data/chargement.h"
#include "data/etat.h"
#include "data/ini.h"
#include "data/liaisons.h"
#include "data/listes.h"
#include "data/listetr.h"
#include "data/sauvegarde.h"
#include "data/suppression.h"
#include "data/tableligne.h"
