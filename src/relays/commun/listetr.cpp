/*
 * Moves a model's values between table TR and its variables, one position per list element. Loader
 * and saver both rewind with DebuterListeTR, then walk the list in order, so inserting or removing
 * an element in the middle shifts the position of each one after it. LireAjouteeTR does not
 * rewind: it reads on from the shared position, so it belongs right after LireListeTR.
 */
#include "relays/commun/listetr.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "data/tableligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"

namespace {

// A stored 0 is a value, not an empty one.
bool EstVide(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

void LireListeTR(const ListeTR& liste)
{
    DebuterListeTR();
    for (const VariableTR& variable : liste) {
        // Kept so that a QVariant position can undo what its read does to lectureEchouee; the
        // other kinds leave the flag as the read set it.
        const int16_t echoueAvant = lectureEchouee;
        const QVariant v = LireValeurTR();
        if (QVariant* const* brut = std::get_if<QVariant*>(&variable)) {
            **brut = v;
            lectureEchouee = echoueAvant;
            continue;
        }
        std::visit(
            [&](auto* cible) {
                using T = std::remove_pointer_t<decltype(cible)>;
                if constexpr (!std::is_same_v<T, QVariant>) {
                    if (EstVide(v)) {
                        // A record without it (a new protection of the link) keeps the link's own.
                        if (!EstVariableLigne(cible)) *cible = T{};
                        // Leaves the visitor only; the loop goes on to the next variable.
                        return;
                    }
                    const bool lu = plateforme::Essayer([&] {
                        if constexpr (std::is_same_v<T, double>) *cible = vb::CDbl(v);
                        else if constexpr (std::is_same_v<T, float>) *cible = vb::CSng(v);
                        else if constexpr (std::is_same_v<T, int32_t>) *cible = vb::CLng(v);
                        else *cible = vb::CInt(v);
                    });
                    // LireValeurTR has already moved positionTR on, hence the step back to the
                    // value just read.
                    if (!lu) NoterPositionIllisible(positionTR - 1);
                }
            },
            variable);
    }
}

void EcrireListeTR(const ListeTR& liste)
{
    DebuterListeTR();
    for (const VariableTR& variable : liste)
        std::visit([](auto* source) { EcrireValeurTR(*source); }, variable);
}

void LireAjouteeTR(int16_t& variable, int16_t defaut)
{
    const int16_t echecAvant = lectureEchouee;
    const QVariant v = LireValeurTR();
    // Restored before the conversion, so that whatever a conversion failure records below is not
    // wiped out.
    lectureEchouee = echecAvant;
    if (EstVide(v)) {
        variable = defaut;
        return;
    }
    if (!plateforme::Essayer([&] { variable = vb::CInt(v); })) NoterPositionIllisible(positionTR - 1);
}

int32_t PositionDansListeTR(const ListeTR& liste, const void* variable)
{
    // Compares addresses, not contents; a variable listed twice gives its first position.
    for (size_t i = 0; i < liste.size(); ++i)
        if (std::visit([variable](auto* v) { return static_cast<const void*>(v) == variable; }, liste[i]))
            return static_cast<int32_t>(i);
    return -1;
}
