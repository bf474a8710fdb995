/*
 * Reads, from the open base, the CT secondary current stored with the other protections of the
 * study's link, and judges the study's own against it. The judging starts from a fresh reading
 * each time, then either fills courantSecondaireTC, marks it as not found, or only lists the
 * differences. Its outcome stays in shared variables that the two refusal texts and other windows
 * read later, so it must run before them. The study's ids must already be set, since they select
 * the rows.
 */
#include "data/secondairetc.h"
#include "data/base.h"
#include "data/etat.h"
#include "data/liaisons.h"
#include "data/reglagesmodeles.h"
#include "etude/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "saisie/domaines.h"
#include "saisie/saisie.h"
#include <QStringList>
#include <cmath>

namespace {

QString Ampere(float courant) { return plateforme::FormaterNombre(double(courant), QString()) + QStringLiteral(" A"); }

QString Protection(const SecondaireStocke& s)
{
    return QStringLiteral("protection n° ") + QString::number(s.numero) + QStringLiteral(" de la liaison (") + s.modele +
           ')';
}

// Why the link gives none: said at the opening and by the poste left out.
QString MotifSansSecondaire(const std::vector<SecondaireStocke>& autres)
{
    if (autres.empty()) return QStringLiteral("aucune protection de la liaison n'en a d'enregistré");
    QStringList valeurs;
    for (const SecondaireStocke& s : autres)
        valeurs << Ampere(s.courant) + QStringLiteral(" pour la ") + Protection(s);
    return QStringLiteral("les protections de la liaison en ont de différents (") + valeurs.join(QStringLiteral(", ")) +
           ')';
}

// Written only by JugerSecondaireTC and quoted by both texts at the end, which have a reason to
// give only after a judgement that left secondaireTCIntrouvable at -1.
QString motifSansSecondaire;

} // namespace

std::vector<SecondaireStocke> SecondairesDeLaLiaison()
{
    std::vector<SecondaireStocke> autres;
    QSqlQuery q(stockage::Connexion());
    q.setForwardOnly(true);
    // The left join keeps an association whose model has no Protection row; its name is then
    // settled below. The order fixes the sequence in which the messages name the protections.
    if (!stockage::Executer(q,
                            QStringLiteral("SELECT m.id_numero, m.id_protection, m.id_reglage, p.nom FROM Morveline m "
                                           "LEFT JOIN Protection p ON p.id = m.id_protection WHERE m.id_poste = ? AND "
                                           "m.id_depart = ? AND m.id_piquage = ? AND m.id <> ? AND m.id_numero >= 1 "
                                           "ORDER BY m.id_numero, m.id_protection, m.id"),
                            {idPoste, idDepart, stockage::PiquageDeLaLiaison(), idAssociation}))
        return autres;
    while (q.next()) {
        bool ok = false;
        const int type = q.value(1).toInt(&ok);
        const int32_t reglage = stockage::IdentifiantLu(q.value(2));
        const int32_t position = ok ? PositionSecondaireTCModele(type) : -1;
        // A settings record shared with the study would only compare the study's value with
        // itself.
        if (position < 0 || reglage == 0 || reglage == idReglage) continue;
        QSqlQuery v(stockage::Connexion());
        v.setForwardOnly(true);
        // A missing or null value leaves the protection out instead of counting as 0 A, which
        // would break the agreement of the others.
        if (!stockage::Executer(v, QStringLiteral("SELECT Valeur FROM TR WHERE id_key = ? AND id_pos = ? LIMIT 1"),
                                {reglage, position}) ||
            !v.next() || v.value(0).isNull())
            continue;
        const double courant = v.value(0).toDouble(&ok);
        // A value no CT can have (another tool's) is no secondary to take.
        if (!ok || !std::isfinite(courant) || !saisie::MotifRefus(courant, saisie::domaine::SecondaireTC).isEmpty())
            continue;
        const QString nom = q.value(3).toString();
        // The built-in name table is read only for types 1 to 12; any other nameless type keeps an
        // empty name.
        autres.push_back({int16_t(q.value(0).toInt()),
                          nom.isEmpty() && type >= 1 && type <= 12 ? nomsProtections[type] : nom, float(courant)});
    }
    return autres;
}

QString JugerSecondaireTC(bool nouvelleListe, bool aProposer)
{
    // Cleared first, so that nothing said of an earlier study or poste survives the early returns
    // below.
    origineSecondaireTC.clear();
    motifSansSecondaire.clear();
    secondaireTCIntrouvable = 0;
    const std::vector<SecondaireStocke> autres = SecondairesDeLaLiaison();
    if (nouvelleListe) {
        // Starting from false on an empty list also keeps front() from being read there. With 5 A
        // and 5 A the new list takes 5 A; with 1 A and 5 A it takes neither.
        bool accord = !autres.empty();
        for (const SecondaireStocke& s : autres) accord = accord && s.courant == autres.front().courant;
        if (accord) {
            courantSecondaireTC = autres.front().courant;
            QStringList sources;
            for (const SecondaireStocke& s : autres) sources << Protection(s);
            origineSecondaireTC = QStringLiteral("Courant secondaire des TC : ") + Ampere(courantSecondaireTC) +
                                  QStringLiteral(", repris de la ") + sources.join(QStringLiteral(" et de la "));
            return QString();
        }
        // A study not proposed at its opening confirms its network dialogs anyway.
        if (!aProposer) return QString();
        secondaireTCIntrouvable = -1;
        motifSansSecondaire = MotifSansSecondaire(autres);
        // The flag and reason are already set: when superposing, TextePosteSansSecondaire carries
        // the message, so nothing is returned here.
        if (modeSuperposition != 0) return QString();
        return QStringLiteral("Courant secondaire des TC de la nouvelle protection : ") + motifSansSecondaire +
               QStringLiteral(" ; rien n'est proposé ni sauvegardé avant qu'il soit confirmé par les Options Réseau "
                              "(onglet TC et TT).");
    }
    QStringList ecarts;
    // Exact comparison of floats: with 5 A in the study and 5 A and 1 A on the link, only the 1 A
    // protection is listed. courantSecondaireTC itself is left unchanged.
    for (const SecondaireStocke& s : autres)
        if (s.courant != courantSecondaireTC)
            ecarts << Ampere(courantSecondaireTC) + QStringLiteral(" pour la protection, ") + Ampere(s.courant) +
                          QStringLiteral(" pour la ") + Protection(s);
    if (ecarts.isEmpty()) return QString();
    return QStringLiteral("Courant secondaire des TC : ") + ecarts.join(QStringLiteral(" ; ")) +
           QStringLiteral(". Elle garde le sien, qui ne change que par les Options Réseau.");
}

QString TexteSauvegardeSansSecondaire()
{
    return QStringLiteral("Les valeurs n'ont pas été sauvegardées : le courant secondaire des TC de la nouvelle "
                          "protection n'est pas encore confirmé par les Options Réseau (") +
           motifSansSecondaire + QStringLiteral(").");
}

QString TextePosteSansSecondaire(int16_t poste)
{
    return QStringLiteral("Le courant secondaire des TC de la nouvelle protection du poste ") + QString::number(poste) +
           QStringLiteral(" n'est pas connu : ") + motifSansSecondaire +
           QStringLiteral(" ; elle ne sera ni tracée ni sauvegardée.");
}
