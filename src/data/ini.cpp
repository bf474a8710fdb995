/*
 * Moves options between the settings file and global variables through tables that pair a key with
 * a variable's address. The same tables serve reading and writing, so an entry added to one is
 * handled both ways. Reads go through LireIni, which reports a missing key in the shared flag
 * lectureEchouee; it raises the flag but does not lower it, so callers clear it first.
 */
#include "data/ini.h"
#include "etude/etat_demarre.h"
#include "data/etat.h"
#include "plateforme/profil.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "etude/etat.h"
#include <QDir>
#include <utility>

namespace {

// Given as the default of each read, it marks a missing key. A key whose stored text is this word,
// in any letter case, also counts as missing.
const QString parDefaut = QStringLiteral("(default)");

// Worked out again at each access, so a change of repertoireDonnees counts from the next read or
// write.
QString CheminIni()
{
    const QString dossier = repertoireDonnees.isEmpty() ? QDir::currentPath() : repertoireDonnees;
    return QDir(dossier).filePath(QStringLiteral("MORV.INI"));
}

const std::pair<const char*, int32_t*> couleurs[] = {
    {"Transit 1", &couleurTransit},   {"Transit 2", &couleurImageLigne}, {"Antipompage", &couleurAntipompage},
    {"Monophase", &couleurMonophase}, {"Transit 3", &couleurDroites30},  {"Triphase", &couleurTriphase},
    {"Zones", &couleurZones},         {"Directionnel", &couleurDirectionnel}, {"Poste1", &couleurPoste1},
    {"Poste2", &couleurPoste2},       {"Ligne", &couleurLigne},          {"PosteAval", &couleurPosteAval}};

const std::pair<const char*, int16_t*> impression[] = {
    {"Noir", &impressionNoir},          {"NoDots", &impressionSansPointilles}, {"Copies", &nombreCopies},
    {"Trace", &partiesImpression[0]}, {"Diagnostics", &partiesImpression[1]}, {"Reglages", &partiesImpression[2]}};

const std::pair<const char*, int16_t*> stylo[] = {{"Rouge", &couleurStylo[0]}, {"Vert", &couleurStylo[1]},
                                                  {"Bleu", &couleurStylo[2]},  {"Epaisseur", &largeurStylo},
                                                  {"Style", &styleStylo}};

// A 16-bit value read from the file; the variable keeps its value when the text is not one.
void LireEntier(const QString& section, const char* cle, int16_t& variable)
{
    // Without this reset, a key missing earlier would make this one look missing too.
    lectureEchouee = 0;
    const QString texte = LireIni(section, QString::fromLatin1(cle));
    if (lectureEchouee) {
        // A missing pen width becomes 1, while other missing keys leave their variable alone. A
        // width that is present but unreadable also keeps the old value.
        if (qstrcmp(cle, "Epaisseur") == 0) variable = 1;
        return;
    }
    bool ok = false;
    const int n = texte.trimmed().toInt(&ok);
    // " 12 " gives 12; "40000" is a number but does not fit 16 bits, so the variable stays as it
    // was.
    if (ok && n >= -32768 && n <= 32767) variable = int16_t(n);
}

} // namespace

QString LireIni(const QString& section, const QString& cle)
{
    cheminIni = CheminIni();
    const QString lu = plateforme::LireProfil(section, cle, parDefaut, cheminIni).left(255);
    if (lu.compare(parDefaut, Qt::CaseInsensitive) == 0) {
        lectureEchouee = -1;
        return QString();
    }
    return lu;
}

void EcrireIni(const QString& section, const QString& cle, const QVariant& valeur)
{
    cheminIni = CheminIni();
    plateforme::EcrireProfil(section, cle, valeur.toString(), cheminIni);
}

// Unlike LireEntier, a missing, unreadable or too large value gives 0 and not the colour held
// before. After a missing key lectureEchouee stays at -1.
int32_t LireCouleur(const QString& cle)
{
    lectureEchouee = 0;
    QString texte = LireIni(QStringLiteral("Couleurs"), cle);
    if (lectureEchouee) texte = QStringLiteral("0");
    bool ok = false;
    const qlonglong n = texte.trimmed().toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX) return 0;
    return int32_t(n);
}

// Each read clears lectureEchouee, so on return it speaks only for the last key of the last table.
void LireOptionsIni()
{
    for (const auto& [cle, variable] : couleurs) *variable = LireCouleur(QString::fromLatin1(cle));
    for (const auto& [cle, variable] : impression) LireEntier(QStringLiteral("Impression"), cle, *variable);
    for (const auto& [cle, variable] : stylo) LireEntier(QStringLiteral("Trace"), cle, *variable);
}

void EcrireOptionsIni()
{
    for (const auto& [cle, variable] : couleurs) EcrireIni(QStringLiteral("Couleurs"), QString::fromLatin1(cle), *variable);
    for (const auto& [cle, variable] : impression) EcrireIni(QStringLiteral("Impression"), QString::fromLatin1(cle), int(*variable));
    for (const auto& [cle, variable] : stylo) EcrireIni(QStringLiteral("Trace"), QString::fromLatin1(cle), int(*variable));
}
