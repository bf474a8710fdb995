#include "data/listetr.h"
#include "data/base.h"
#include "data/etat.h"
#include "plateforme/ecran.h"
#include <QStringList>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Kinds of the stored values, numbered as the original's variant types.
enum Genre : int { GenreInteger = 2, GenreLong = 3, GenreSingle = 4, GenreDouble = 5, GenreTexte = 8, GenreBooleen = 11 };

QVariantList* releve = nullptr; // set while ReleverValeursTR runs
const QVariantList* source = nullptr; // set while RelireValeursTR runs

void Ecrire(const QVariant& valeur, int genre)
{
    if (releve) {
        *releve << valeur << genre;
        ++positionTR;
        return;
    }
    // The row of the position is updated, added when it has none: the table's key is not relied
    // on, so that a table rebuilt without it (another tool) is written all the same.
    QSqlQuery q(stockage::Connexion());
    if (stockage::Executer(q, QStringLiteral("UPDATE TR SET Valeur = ?, genre = ? WHERE id_key = ? AND id_pos = ?"),
                           {valeur, genre, idReglage, positionTR}) &&
        q.numRowsAffected() == 0)
        stockage::Executer(q, QStringLiteral("INSERT INTO TR (id_key, id_pos, Valeur, genre) VALUES (?, ?, ?, ?)"),
                           {idReglage, positionTR, valeur, genre});
    ++positionTR;
    plateforme::PatienterEvenements();
}

// A value that is there but is no value of the kind it was written as.
bool Illisible(const QVariant& v, int genre)
{
    if (genre == GenreTexte) return false;
    if (v.typeId() == QMetaType::QByteArray) return true;
    if (genre != GenreInteger && genre != GenreLong && genre != GenreSingle && genre != GenreDouble &&
        genre != GenreBooleen)
        return false;
    bool ok = false;
    const double d = v.toDouble(&ok); // stored numbers are never written with a decimal comma
    if (!ok || !std::isfinite(d)) return true;
    switch (genre) {
    case GenreInteger: return d < -32768 || d > 32767;
    case GenreLong: return d < INT32_MIN || d > INT32_MAX;
    // No setting is past a Single's range: such a value (1e308) would make every computation overflow.
    default: return std::fabs(d) > FLT_MAX;
    }
}

} // namespace

void DebuterListeTR() { positionTR = 0; }

void RelireValeursTR(const QVariantList& valeurs, const std::function<void()>& lire)
{
    struct Source {
        const int32_t position = positionTR;
        explicit Source(const QVariantList* v) { source = v; }
        ~Source()
        {
            source = nullptr;
            positionTR = position;
        }
    } garde(&valeurs);
    lire();
}

QVariantList ReleverValeursTR(const std::function<void()>& ecrire)
{
    QVariantList valeurs;
    // Whatever happens in `ecrire`, the next save writes to the base again.
    struct Releve {
        const int32_t position = positionTR;
        explicit Releve(QVariantList* v) { releve = v; }
        ~Releve()
        {
            releve = nullptr;
            positionTR = position;
        }
    } garde(&valeurs);
    ecrire();
    return valeurs;
}

void NoterPositionIllisible(int32_t position)
{
    if (std::find(positionsIllisibles.begin(), positionsIllisibles.end(), position) == positionsIllisibles.end())
        positionsIllisibles.push_back(position);
}

namespace {
QString TexteReglages(const QString& quoi, const std::vector<int32_t>& liste)
{
    if (liste.empty()) return QString();
    QStringList positions;
    for (const int32_t p : liste) positions << QString::number(p);
    return QStringLiteral("Réglages ") + quoi + QStringLiteral(" : ") +
           (positions.size() == 1 ? QStringLiteral("position ") : QStringLiteral("positions ")) +
           positions.join(QStringLiteral(", ")) + QStringLiteral(" ; valeurs par défaut proposées.");
}
} // namespace

QString TexteReglagesIllisibles() { return TexteReglages(QStringLiteral("illisibles"), positionsIllisibles); }

std::vector<int32_t> PositionsEnDouble()
{
    std::vector<int32_t> positions;
    QSqlQuery q(stockage::Connexion());
    q.setForwardOnly(true);
    if (stockage::Executer(q,
                           QStringLiteral("SELECT id_pos FROM TR WHERE id_key = ? GROUP BY id_pos HAVING count(*) > 1 "
                                          "ORDER BY id_pos"),
                           {idReglage}))
        while (q.next()) positions.push_back(q.value(0).toInt());
    return positions;
}

QString TexteReglagesEnDouble()
{
    if (positionsEnDouble.empty()) return QString();
    QStringList positions;
    for (const int32_t p : positionsEnDouble) positions << QString::number(p);
    return QStringLiteral("Réglages en double : ") +
           (positions.size() == 1 ? QStringLiteral("position ") : QStringLiteral("positions ")) +
           positions.join(QStringLiteral(", ")) +
           QStringLiteral(" ; la table TR y a plusieurs valeurs : la première, lue ici, est gardée, les autres "
                          "sont effacées à la sauvegarde.");
}

void GarderValeursLuesTR()
{
    // Only a table without its key can hold them, and only such a table has row numbers.
    if (PositionsEnDouble().empty()) return;
    QSqlQuery q(stockage::Connexion());
    stockage::Executer(q,
                       QStringLiteral("DELETE FROM TR WHERE id_key = ? AND rowid NOT IN (SELECT min(rowid) FROM TR "
                                      "WHERE id_key = ? GROUP BY id_pos)"),
                       {idReglage, idReglage});
}

QString TexteReglagesManquants()
{
    return valeursLuesTR > 0 ? TexteReglages(QStringLiteral("manquants"), positionsManquantes) : QString();
}

QVariant LireValeurTR()
{
    QVariant resultat;
    // An unreadable value gives the empty value, as a missing one does, but counts as no failed read:
    // the study is not taken for a new one.
    bool illisible = false;
    // A null written as the empty value (kind 0) or as a text, and an empty text, are values;
    // nothing else is. A text position holding null is the empty text as earlier saves stored it.
    bool manquante = true;
    QVariant v;
    int genre = 0;
    bool trouvee = false;
    if (source) {
        // A noted list: each value followed by its kind, as the writers give them.
        trouvee = 2 * qsizetype(positionTR) + 1 < source->size();
        if (trouvee) {
            v = source->at(2 * positionTR);
            genre = source->at(2 * positionTR + 1).toInt();
        }
    } else {
        QSqlQuery q(stockage::Connexion());
        q.setForwardOnly(true);
        trouvee = stockage::Executer(q, QStringLiteral("SELECT Valeur, genre FROM TR WHERE id_key = ? AND id_pos = ?"),
                                     {idReglage, positionTR}) &&
                  q.next();
        if (trouvee) {
            v = q.value(0);
            genre = q.value(1).toInt();
        }
    }
    if (trouvee) {
        manquante = v.isNull() ? genre != 0 && genre != GenreTexte : (genre != GenreTexte && v.toString().isEmpty());
        illisible = !v.isNull() && Illisible(v, genre);
        if (illisible) NoterPositionIllisible(positionTR);
        if (v.isNull() && genre == GenreTexte) resultat = QStringLiteral("");
        if (!v.isNull() && !illisible && !(v.typeId() == QMetaType::QString && v.toString().isEmpty() && genre != GenreTexte)) {
            switch (genre) {
            case GenreInteger: resultat = QVariant::fromValue<short>(static_cast<short>(v.toInt())); break;
            case GenreLong: resultat = QVariant::fromValue<int>(v.toInt()); break;
            case GenreSingle: resultat = QVariant::fromValue<float>(static_cast<float>(v.toDouble())); break;
            case GenreDouble: resultat = QVariant::fromValue<double>(v.toDouble()); break;
            case GenreTexte: resultat = v.toString(); break;
            case GenreBooleen: resultat = QVariant::fromValue<bool>(v.toLongLong() != 0); break;
            default: resultat = v; break;
            }
        }
    }
    if (!illisible && (!resultat.isValid() || (resultat.typeId() == QMetaType::QString && resultat.toString().isEmpty())))
        lectureEchouee = -1;
    if (manquante && !illisible) {
        positionsManquantes.push_back(positionTR);
    } else {
        ++valeursLuesTR;
    }
    ++positionTR;
    plateforme::PatienterEvenements();
    return resultat;
}

void EcrireValeurTR(int16_t valeur) { Ecrire(static_cast<int>(valeur), GenreInteger); }
void EcrireValeurTR(int32_t valeur) { Ecrire(valeur, GenreLong); }
void EcrireValeurTR(float valeur) { Ecrire(static_cast<double>(valeur), GenreSingle); }
void EcrireValeurTR(double valeur) { Ecrire(valeur, GenreDouble); }
void EcrireValeurTR(bool valeur) { Ecrire(valeur ? -1 : 0, GenreBooleen); }
// An empty text is stored as one, not as null.
void EcrireValeurTR(const QString& valeur) { Ecrire(valeur.isNull() ? QStringLiteral("") : valeur, GenreTexte); }
void EcrireValeurTR(const char* valeur) { EcrireValeurTR(QString::fromUtf8(valeur)); }

void EcrireValeurTR(const QVariant& valeur)
{
    switch (valeur.typeId()) {
    case QMetaType::Short: EcrireValeurTR(static_cast<int16_t>(valeur.value<short>())); break;
    case QMetaType::Int: EcrireValeurTR(static_cast<int32_t>(valeur.toInt())); break;
    case QMetaType::Float: EcrireValeurTR(valeur.toFloat()); break;
    case QMetaType::Double: EcrireValeurTR(valeur.toDouble()); break;
    case QMetaType::Bool: EcrireValeurTR(valeur.toBool()); break;
    case QMetaType::LongLong: EcrireValeurTR(valeur.toDouble()); break;
    case QMetaType::QString: EcrireValeurTR(valeur.toString()); break;
    default:
        // An empty value: stored as null, read back as missing.
        Ecrire(QVariant(), 0);
        break;
    }
}
