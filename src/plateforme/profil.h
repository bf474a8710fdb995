// Profile files (sections of "key=value" lines), as the Windows profile functions handle them:
// file, section and key names found without regard to case, a default for what is missing, one
// key replaced in place, and the file rewritten whole through a temporary file and a rename.
#pragma once
#include <QString>

namespace plateforme {

// The file of that name in its folder, matched without regard to case; the path as given when
// the folder holds none.
QString CheminProfil(const QString& chemin);
QString LireProfil(const QString& section, const QString& cle, const QString& defaut, const QString& chemin);
// Creates the file, the section or the key when needed; a line break in the value is written as a
// space. False when the file cannot be written.
bool EcrireProfil(const QString& section, const QString& cle, const QString& valeur, const QString& chemin);

} // namespace plateforme
