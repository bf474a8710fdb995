#include "data/listes.h"
#include "data/base.h"
#include "data/etat.h"
#include "data/ini.h"
#include "data/liaisons.h"
#include "plateforme/erreurs.h"
#include "plateforme/listes.h"
#include "etude/etat.h"
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using stockage::Connexion;
using stockage::Executer;

namespace {

const QString nouvelleProtection = QStringLiteral("(Nouvelle Protection)");
enum Liste { ListePostes = 0, ListeDeparts = 1, ListePiquages = 2, ListeProtections = 3, ListeNumeros = 4 };

void Vider(QComboBox* liste)
{
    liste->clear();
    if (liste->isEditable()) liste->clearEditText();
}

void DefinirTexte(QComboBox* liste, const QString& texte)
{
    if (liste->isEditable()) liste->setEditText(texte);
}

// Another program holds the base: a list is not read again and keeps what it shows, so that the
// selection stays; its first fill shows the names the settings file keeps.
bool BaseTenue()
{
    OuvrirBase();
    return stockage::BaseOccupee();
}

// Steps shared by the three name lists: the box's text becomes the current name (preset from the
// settings file on the first fill), the box is emptied and shows that name again; a list filled
// already is kept as it is while the base is held (tenue).
void PreparerListeNoms(QComboBox* liste, Liste numero, QString& nomCourant, const QString& cle, bool tenue = false)
{
    nomCourant = liste->currentText();
    if (tenue && listesInitialisees[numero] == -1) return;
    Vider(liste);
    if (listesInitialisees[numero] != -1) {
        lectureEchouee = 0;
        nomCourant = LireIni(QStringLiteral("Postes"), cle);
        lectureEchouee = 0;
    }
    DefinirTexte(liste, nomCourant);
    listesInitialisees[numero] = -1;
}

void AjouterNoms(QComboBox* liste, QSqlQuery& q)
{
    QStringList noms;
    while (q.next()) noms << q.value(0).toString();
    const QString texte = liste->currentText();
    liste->addItems(noms);
    DefinirTexte(liste, texte);
}

// The protections of the link's associations, first occurrence of each name; with voisinsSeulement
// a name is dropped only when it repeats the one just before it. A number-0 association is no saved
// protection (a program's new one, not saved yet, or left by a program that was stopped): not listed.
QStringList NomsProtectionsLiaison(bool voisinsSeulement)
{
    QStringList gardes;
    if (idPoste <= 0 || idDepart <= 0) return gardes;
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (!Executer(q,
                  QStringLiteral("SELECT p.nom FROM Morveline m JOIN Protection p ON p.id = m.id_protection "
                                 "WHERE m.id_poste = ? AND m.id_depart = ? AND m.id_piquage = ? AND m.id_numero >= 1 "
                                 "ORDER BY m.id"),
                  {idPoste, idDepart, stockage::PiquageDeLaLiaison()}))
        return gardes;
    QString precedent;
    bool premier = true;
    while (q.next()) {
        const QString nom = q.value(0).toString();
        bool garder;
        if (voisinsSeulement) {
            garder = premier || !stockage::MemeNom(nom, precedent);
        } else {
            garder = gardes.size() < 12 &&
                     std::none_of(gardes.begin(), gardes.end(), [&](const QString& g) { return stockage::MemeNom(g, nom); });
        }
        if (garder) gardes << nom;
        precedent = nom;
        premier = false;
    }
    return gardes;
}

// What the start window says of saved protections it cannot list, each text once a run: their
// rows stay in the base as they are.
QStringList protectionsDites;

void DireUneFois(const QString& texte)
{
    if (texte.isEmpty() || protectionsDites.contains(texte)) return;
    protectionsDites << texte;
    plateforme::BoiteMessage(texte, QStringLiteral("MORVELINE : attention !"));
}

// The model code as stored: one no model has is named as it is, never cut to a Long.
QString NomModele(const QVariant& code, const QVariant& nom)
{
    if (!nom.isNull() && !nom.toString().isEmpty()) return nom.toString();
    const double type = code.toDouble();
    if (type >= 1 && type <= 12 && type == std::trunc(type) && !nomsProtections[int(type)].isEmpty())
        return nomsProtections[int(type)];
    return QStringLiteral("modèle ") + code.toString();
}

QString PhraseProtections(const QString& une, const QString& plusieurs, const QStringList& protections)
{
    if (protections.isEmpty()) return QString();
    return (protections.size() == 1 ? une : plusieurs) + stockage::Enumerer(protections) +
           (protections.size() == 1 ? QStringLiteral(" ; elle ne peut pas être ouverte, ses valeurs restent dans la base.")
                                    : QStringLiteral(" ; elles ne peuvent pas être ouvertes, leurs valeurs restent dans "
                                                     "la base."));
}

// The link's saved protections of a model the base has no row for: the list cannot name them.
void SignalerModelesInconnus()
{
    if (idPoste <= 0 || idDepart <= 0) return;
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (!Executer(q,
                  QStringLiteral("SELECT m.id_protection, m.id_numero FROM Morveline m WHERE m.id_poste = ? AND "
                                 "m.id_depart = ? AND m.id_piquage = ? AND m.id_numero >= 1 AND NOT EXISTS "
                                 "(SELECT 1 FROM Protection p WHERE p.id = m.id_protection) ORDER BY m.id"),
                  {idPoste, idDepart, stockage::PiquageDeLaLiaison()}))
        return;
    QStringList protections;
    while (q.next())
        protections << NomModele(q.value(0), QVariant()) + QStringLiteral(" n° ") + q.value(1).toString();
    const QString liaison = nomPoste + QStringLiteral(" - ") + nomDepart +
                            (nomPiquage.isEmpty() ? QString() : QStringLiteral(" - ") + nomPiquage);
    DireUneFois(PhraseProtections(QStringLiteral("Protection de la liaison ") + liaison +
                                      QStringLiteral(" dont le modèle n'est pas dans la base : "),
                                  QStringLiteral("Protections de la liaison ") + liaison +
                                      QStringLiteral(" dont le modèle n'est pas dans la base : "),
                                  protections));
}

// Looked for once a run: the search reads every saved protection, which no later showing should
// pay for.
bool liaisonsDisparuesCherchees = false;

// The start window's protection list: "(Nouvelle Protection)" (when asked for), then the link's protections.
void RemplirProtections(QComboBox* liste, bool avecNouvelle, bool voisinsSeulement)
{
    if (BaseTenue()) return;
    ChercherIdPoste();
    ChercherIdDepart();
    ChercherIdPiquage();
    if (!voisinsSeulement) {
        Vider(liste);
        if (listesInitialisees[ListeProtections] != -1) {
            nomProtection = liste->currentText();
            lectureEchouee = 0;
            const QString lu = LireIni(QStringLiteral("Postes"), QStringLiteral("id_Protection"));
            if (lectureEchouee) {
                typeProtectionChoisi = 0;
            } else {
                bool ok = false;
                const int n = lu.trimmed().toInt(&ok);
                if (ok && n >= -32768 && n <= 32767) typeProtectionChoisi = n;
            }
            lectureEchouee = 0;
            listesInitialisees[ListeProtections] = -1;
        }
    } else {
        nomProtection = liste->currentText();
        Vider(liste);
    }
    if (avecNouvelle && (modeSuperposition == 0 || retourParChanger == 1)) liste->addItem(nouvelleProtection);
    typeProtection = typeProtectionChoisi;
    liste->addItems(NomsProtectionsLiaison(voisinsSeulement));
    SignalerModelesInconnus();
    lectureEchouee = 0;
    const QString index = LireIni(QStringLiteral("Postes"), QStringLiteral("idxProtection"));
    if (lectureEchouee) {
        if (liste->count() > 0) liste->setCurrentIndex(0);
    } else {
        bool ok = false;
        const int i = index.trimmed().toInt(&ok);
        if (!ok) {
            if (liste->count() > 0) liste->setCurrentIndex(0);
        } else if (i >= 0 && i < liste->count()) {
            liste->setCurrentIndex(i);
        } else {
            liste->setCurrentIndex(-1);
        }
    }
    lectureEchouee = 0;
}

} // namespace

void RemplirListesSelection(QComboBox* postes, QComboBox* departs, QComboBox* piquages, QComboBox* protections,
                            QComboBox* numeros)
{
    OuvrirBase();
    listesInitialisees.fill(0);
    RemplirListePostes(postes);
    RemplirListeDeparts(departs);
    RemplirListePiquages(piquages);
    RemplirListeProtections(protections);
    RemplirListeNumeros(numeros);
}

namespace {

// The saved protections are looked at that many at a time: a slice takes a few milliseconds at most,
// and the events that came meanwhile (the user's first click) are handled before the next one.
constexpr int protectionsParTranche = 1000;

// The search under way: the last id looked at (none before the first slice), what was found.
struct RechercheLiaisons {
    bool enCours = false;
    std::optional<qlonglong> dernier;
    QStringList protections;
} recherche;

bool AbandonnerRecherche()
{
    recherche = {};
    return true;
}

} // namespace

bool SignalerLiaisonsDisparues(bool depuisLeDebut)
{
    if (liaisonsDisparuesCherchees) return true;
    if (depuisLeDebut || !recherche.enCours) recherche = {true, std::nullopt, {}};
    QVariantList apres;
    if (recherche.dernier) apres << *recherche.dernier;
    // The slice ends at the id of its last protection; the last slice has no end.
    QSqlQuery fin(Connexion());
    fin.setForwardOnly(true);
    if (!Executer(fin,
                  QStringLiteral("SELECT id FROM Morveline") + (recherche.dernier ? QStringLiteral(" WHERE id > ?") : QString()) +
                      QStringLiteral(" ORDER BY id LIMIT 1 OFFSET ") + QString::number(protectionsParTranche - 1),
                  apres))
        return AbandonnerRecherche();
    std::optional<qlonglong> borne;
    if (fin.next()) borne = fin.value(0).toLongLong();
    QVariantList bornes = apres;
    if (borne) bornes << *borne;
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (!Executer(q,
                  QStringLiteral("SELECT m.id_protection, p.nom, m.id_numero, po.id, po.nom, d.id, d.nom, m.id_piquage, "
                                 "pq.id, pq.nom FROM Morveline m LEFT JOIN Protection p ON p.id = m.id_protection "
                                 "LEFT JOIN Poste po ON po.id = m.id_poste LEFT JOIN Depart d ON d.id = m.id_depart "
                                 "LEFT JOIN Piquage pq ON pq.id = m.id_piquage WHERE m.id_numero >= 1 AND (po.id IS NULL "
                                 "OR d.id IS NULL OR (m.id_piquage <> 0 AND pq.id IS NULL))") +
                      (recherche.dernier ? QStringLiteral(" AND m.id > ?") : QString()) +
                      (borne ? QStringLiteral(" AND m.id <= ?") : QString()) + QStringLiteral(" ORDER BY m.id"),
                  bornes))
        return AbandonnerRecherche();
    while (q.next()) {
        auto extremite = [&](int id, int nom, const char* lettre) {
            return q.value(id).isNull() ? QStringLiteral("(poste ") + QLatin1String(lettre) + QStringLiteral(" supprimé)")
                                        : q.value(nom).toString();
        };
        QString liaison = extremite(3, 4, "A") + QStringLiteral(" - ") + extremite(5, 6, "B");
        if (q.value(7).toInt() != 0) liaison += QStringLiteral(" - ") + extremite(8, 9, "C");
        recherche.protections << NomModele(q.value(0), q.value(1)) + QStringLiteral(" n° ") +
                                     q.value(2).toString() + QStringLiteral(" de ") + liaison;
    }
    if (borne) {
        recherche.dernier = borne;
        return false;
    }
    liaisonsDisparuesCherchees = true;
    const QStringList protections = std::exchange(recherche, {}).protections;
    DireUneFois(PhraseProtections(QStringLiteral("Protection enregistrée dont la liaison n'est plus dans la base : "),
                                  QStringLiteral("Protections enregistrées dont la liaison n'est plus dans la base : "),
                                  protections));
    return true;
}

void RemplirListePostes(QComboBox* liste)
{
    if (!liste) return;
    if (BaseTenue()) {
        PreparerListeNoms(liste, ListePostes, nomPoste, QStringLiteral("Poste"), true);
        stockage::SignalerBaseIndisponible();
        return;
    }
    PreparerListeNoms(liste, ListePostes, nomPoste, QStringLiteral("Poste"));
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (!Executer(q, QStringLiteral("SELECT nom FROM Poste ORDER BY id"))) {
        stockage::SignalerBaseIndisponible();
        return;
    }
    AjouterNoms(liste, q);
}

void RemplirListeDeparts(QComboBox* liste)
{
    if (!liste) return;
    if (BaseTenue()) return PreparerListeNoms(liste, ListeDeparts, nomDepart, QStringLiteral("Depart"), true);
    ChercherIdPoste();
    PreparerListeNoms(liste, ListeDeparts, nomDepart, QStringLiteral("Depart"));
    idDepart = 0;
    if (idPoste == 0) return;
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (Executer(q, QStringLiteral("SELECT nom FROM Depart WHERE id_poste = ? ORDER BY id"), {idPoste})) AjouterNoms(liste, q);
}

void RemplirListePiquages(QComboBox* liste)
{
    if (!liste) return;
    if (BaseTenue()) return PreparerListeNoms(liste, ListePiquages, nomPiquage, QStringLiteral("Piquage"), true);
    ChercherIdPoste();
    ChercherIdDepart();
    PreparerListeNoms(liste, ListePiquages, nomPiquage, QStringLiteral("Piquage"));
    idPiquage = 0;
    if (idPoste == 0) return;
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (Executer(q, QStringLiteral("SELECT nom FROM Piquage WHERE id_poste = ? AND id_depart = ? ORDER BY id"),
                 {idPoste, idDepart}))
        AjouterNoms(liste, q);
}

void RemplirListeProtections(QComboBox* liste)
{
    if (liste) RemplirProtections(liste, true, false);
}

void ActualiserListeProtections(QComboBox* liste)
{
    if (liste) RemplirProtections(liste, false, true);
}

void RemplirListeNumeros(QComboBox* liste)
{
    if (!liste) return;
    if (BaseTenue()) return;
    ChercherLiaison();
    Vider(liste);
    if (listesInitialisees[ListeNumeros] != -1) {
        lectureEchouee = 0;
        const QString lu = LireIni(QStringLiteral("Postes"), QStringLiteral("id_numero"));
        bool ok = false;
        const int n = lu.trimmed().toInt(&ok);
        if (!lectureEchouee && ok && n >= -32768 && n <= 32767) idNumero = int16_t(n);
        lectureEchouee = 0;
        listesInitialisees[ListeNumeros] = -1;
    }
    QSqlQuery q(Connexion());
    q.setForwardOnly(true);
    if (!Executer(q,
                  QStringLiteral("SELECT id_numero FROM Morveline WHERE id_poste = ? AND id_depart = ? AND id_piquage = ? "
                                 "AND id_protection = ? ORDER BY id_numero"),
                  {idPoste, idDepart, stockage::PiquageDeLaLiaison(), typeProtection}))
        return;
    int precedent = 0;
    bool aucune = true;
    while (q.next()) {
        aucune = false;
        const int n = q.value(0).toInt();
        if (n > 0 && n != precedent) liste->addItem(QString::number(n));
        precedent = n;
    }
    if (aucune) idNumero = 0;
    if (nomProtection.isEmpty() || stockage::MemeNom(nomProtection, nouvelleProtection)) idNumero = 0;
}

int16_t PositionDansListeProtections(const QString& nom)
{
    // The start window's list is sorted, "(Nouvelle Protection)" first.
    QStringList noms = NomsProtectionsLiaison(false);
    noms << nouvelleProtection;
    std::stable_sort(noms.begin(), noms.end(),
                     [](const QString& a, const QString& b) { return plateforme::CleTri(a) < plateforme::CleTri(b); });
    for (int i = 0; i < noms.size(); ++i)
        if (noms[i] != nouvelleProtection && stockage::MemeNom(noms[i], nom)) return int16_t(i);
    return 0;
}

void MemoriserSelection()
{
    const QString s = QStringLiteral("Postes");
    EcrireIni(s, QStringLiteral("Poste"), nomPoste);
    EcrireIni(s, QStringLiteral("Depart"), nomDepart);
    EcrireIni(s, QStringLiteral("Piquage"), nomPiquage);
    // The place of the protection in the list the next start window fills ("(Nouvelle Protection)"
    // first), not in the superposition's list, which has no such entry.
    const int16_t index = modeSuperposition != 0 ? PositionDansListeProtections(nomProtection) : indexProtection;
    EcrireIni(s, QStringLiteral("idxProtection"), int(index));
    EcrireIni(s, QStringLiteral("id_Protection"), typeProtection);
    EcrireIni(s, QStringLiteral("id_numero"), int(idNumero));
}
