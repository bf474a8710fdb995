// Until the main window lands with its menus and load-transfer options.
#include "line/frmreseauoptions.h"

void MettreAJourMenusReseau() {}
void ActiverTransitsPrincipale() {}
