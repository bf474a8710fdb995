// The study's selection, record ids and relay type, owned by the storage.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

inline QString nomPoste, nomDepart, nomPiquage, nomProtection;
inline int16_t indexProtection = 0;
inline QString nomPoste1, nomDepart1, nomPiquage1, nomProtection1;
inline int16_t indexProtection1 = 0, idNumero1 = 0;
inline QString nomPoste2, nomDepart2, nomPiquage2, nomProtection2;
inline int16_t indexProtection2 = 0, idNumero2 = 0;
inline int16_t idNumero = 0;
inline int16_t numeroSaisi = 0;
inline int16_t numeroDejaUtilise = 0;
inline int32_t typeProtection = 0;
inline int16_t pointeurSauve = 0;
inline int16_t sauvegardeEnCours = 0;
inline double vueGauche = 0, vueLargeur = 0, vueHaut = 0, vueHauteur = 0;
// The view of a new settings record: left, width, top, height in ohms.
inline constexpr std::array<double, 4> vueParDefaut{-20, 40, 20, -40};
inline int32_t idPoste = 0, idDepart = 0, idPiquage = 0, idAssociation = 0, idLigne = 0, idReglage = 0;

// Storage state: value list position, failed-read flag, list fills, deletion and view flags.
inline int32_t positionTR = 0;
inline int16_t lectureEchouee = 0;
// Positions of the value list read last whose stored value could not be taken as a value of its
// kind (a text in a numeric position, a blob, an infinity, a number past its kind's range).
inline std::vector<int32_t> positionsIllisibles;
// Positions of the value list read last that hold no value though the list holds others (a short
// list, a hole, a null or empty number), and how many positions held one.
inline std::vector<int32_t> positionsManquantes;
inline int32_t valeursLuesTR = 0;
// -1 when the study's working settings are a stored list's: read with values at its opening, or
// written by a save since. A failed proposal puts such settings back; a new study has none to keep.
inline int16_t reglagesEnregistres = 0;
// Positions of the value list read last that hold more than one row.
inline std::vector<int32_t> positionsEnDouble;
inline std::array<int16_t, 5> listesInitialisees{}; // postes, departs, piquages, protections, numeros
inline int16_t suppressionDepart = 0;
inline int16_t vueAppliquee = 0;
// -1 when the study's settings record holds a load case that cannot be read (no number, not a
// case): the study takes case 0, and a save leaves the stored value until the user chooses a case.
inline int16_t casReportIllisible = 0;
// -1 when that record's plot view cannot be read (no number, past a Single, of no size): the study
// shows the new record's view, and a save leaves the stored one until the user moves the plot.
inline int16_t vueIllisible = 0;
// -1 when the single study's opening found its line record unreadable in part, null, gone or
// holding no line: until both network dialogs confirm the line, the study's values derived from the
// default one are neither printed nor saved, nor its load area drawn.
inline int16_t ligneAConfirmer = 0;
// -1 when the last loading found the link's line record missing or unreadable (superposing, the
// poste is then not loaded).
inline int16_t ligneNonLue = 0;
// Columns of the line record read last whose value could not be read (null, no number, past its
// variable's range, a value no line can have): their variables hold a new record's value, nothing
// of the study before.
inline QStringList colonnesLigneIllisibles;
// Columns of the line record read last holding 0 where the line needs a value (VT primary voltage,
// CT primary current): the network options dialog takes 63 kV and 500 A in their place.
inline QStringList colonnesLigneNulles;
// -1 when the last loading found the value list of a saved protection without any value (superposing,
// the poste is then not loaded).
inline int16_t reglagesNonEnregistres = 0;
// -1 when the superposed poste loaded last holds settings that leave a zone at 0, as a list saved
// after a failed proposal: never computed, its study says so in the place of its checks, and the
// poste is neither drawn nor saved.
inline int16_t reglagesNonCalcules = 0;
// While superposing: the poste (1 or 2) whose study the storage reads, named by what it says of it;
// 0 while the start window reads poste 1 only to check it, saying nothing of its values: the
// superposition window reads the poste again and says it then.
inline int16_t posteSuperpose = 0;
inline QString cheminIni;
// The stored rows of the open study as this program read them at opening or wrote them last
// (EmpreinteEtude): a save that finds them otherwise comes after another program's. Empty: unknown.
inline QByteArray empreinteEtude;

// The name of a line end: 1 the poste, 2 the feeder, 3 the tap; empty for any other.
inline QString NomExtremite(int16_t extremite)
{
    switch (extremite) {
    case 1: return nomPoste;
    case 2: return nomDepart;
    case 3: return nomPiquage;
    default: return QString();
    }
}
