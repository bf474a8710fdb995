/*
 * Keeps one copy of the RXAP settings for each of two postes, and draws and prints them for the
 * superposed study. A save copies the working settings and line data into the poste's store, and a
 * restore copies them back over the working ones. Building the characteristic and printing the
 * page both begin with such a restore, so they change the working state as a side effect. Drawing
 * restores nothing: it reads the shape from the store and uses the segments and arcs built
 * earlier, so the build must come first.
 */
#include "relays/rxap/superposition_rxap.h"
#include "relays/rxap/calculs_rxap.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/poste.h"
#include "relays/commun/rapport.h"
#include "relays/commun/trace.h"
#include "relays/rxap/caracteristique_rxap.h"
#include "relays/rxap/rapport_rxap.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

namespace {

// Any number other than 1 selects the second store, so the index stays within 1 and 2 whatever the
// caller passes.
int Indice(int poste) { return poste == 1 ? 1 : 2; }

} // namespace

void SauverSuperpositionRXAP(int poste)
{
    ReglagesRXAP& s = reglagesRXAPPostes[Indice(poste)];
    // Taken before the whole-structure copy, which would otherwise overwrite the poste's previous
    // angle, needed again if the conversion below fails.
    const float angle = s.angleCaracteristique;
    s = reglagesRXAP;
    // These six values are cut to single precision in the store, so they can differ from the
    // working ones in the last digits: 0.1 comes back as about 0.1000000015. Avoid testing the two
    // for equality.
    for (double* v : {&s.reglageMiseEnRoute, &s.reglageAntipompage, &s.reglageImage, &s.distanceFocale,
                      &s.excentriciteMiseEnRoute, &s.excentriciteAntipompage})
        *v = vb::CSng(*v);
    // An angle beyond the Integer range is not copied.
    s.angleCaracteristique = angle;
    // The stored angle is a whole number. For 40000 the conversion fails before the assignment,
    // and the angle put back just above remains.
    Essayer([&] { s.angleCaracteristique = vb::CInt(reglagesRXAP.angleCaracteristique); });
    SauverLignePoste(poste);
}

void RecupererSuperpositionRXAP(int poste)
{
    // The working settings are replaced without being kept, so a caller that still needs them must
    // save them first. The line data follow, so that settings and impedance ratio belong to the
    // same poste.
    reglagesRXAP = reglagesRXAPPostes[Indice(poste)];
    RecupererLignePoste(poste);
}

// ---- the superposed characteristic ----

void ConstruireSuperpositionRXAP(int poste)
{
    // Must come first: DonneesTraceCourantes takes no poste number and starts from the current
    // state. The ratio, angle, shape and power-swing flag are then set explicitly from the poste's
    // own stores.
    RecupererSuperpositionRXAP(poste);
    const ReglagesRXAP& r = reglagesRXAPPostes[Indice(poste)];
    TracePoste& t = TracePosteNumero(poste);
    const Complexe origine{};
    // The elements one shape only uses start empty.
    for (int i = 4; i <= 7; ++i) DefinirSegment(t.segments[i], origine, origine, couleurDirectionnel, 0, 1);
    // Arcs 3 and 4 serve the elliptic shape only. Without this reset, a circular build after an
    // elliptic one would leave the old arcs in place, and they would still be included when the
    // poste is placed and bounded below.
    for (int i = 3; i <= 4; ++i) DefinirArc(t.arcs[i], origine, origine, origine, couleurTriphase, 0, 1);

    DonneesTraceRXAP d = DonneesTraceCourantes();
    d.rapportImpedance = lignesPostes[Indice(poste)].rapportImpedance;
    d.angle = r.angleCaracteristique;
    d.circulaire = r.caracteristiqueCirculaire != 0;
    d.antipompee = r.protectionAntipompee == -1;
    // Both circles about the image point (the origin without image); the zone lines end on the
    // directional line and are solid.
    d.centreImage = true;
    d.zonesAuDirectionnel = true;
    d.styleZones = 0;
    ConstruireRXAP(d, t.segments.data(), t.arcs.data());

    // Both calls cover the full ranges, seven segments and four arcs, whichever shape was built.
    PlacerPoste(poste, {{1, 7}}, {{1, 4}});
    BornerPoste(poste, {{1, 7}}, {{1, 4}});
}

void DessinerSuperpositionRXAP(int poste)
{
    // The poste's own shape, not the one the last restore left in the working settings.
    const bool circulaire = reglagesRXAPPostes[Indice(poste)].caracteristiqueCirculaire != 0;
    PiegerPoste(poste == 1 ? 184 : 196, [&] {
        DistinguerCouleurs();
        // A circular shape draws arcs 1 and 2, an elliptic one arcs 1 to 4; the seven segments are
        // drawn for both.
        DessinerArcsPoste(poste, {{1, circulaire ? 2 : 4}});
        DessinerSegmentsPoste(poste, {{1, 7}});
    });
}

// ---- the superposed settings page ----

namespace {

const QString ParPhase = QStringLiteral("/ph");

template <class F> void Ligne(F corps)
{
    // Every row here counts as one step, made even when printing is cancelled.
    AvancerProgression(1);
    if (impressionAnnulee) return;
    Essayer(corps);
}

void LigneVide()
{
    if (!impressionAnnulee) Printer().Imprimer(QString(), true);
}

// A value BT and HT, with its unit or none.
void LigneBTHT(const QString& libelle, double bt, double ht, const QString& unite)
{
    // There is no switch column on this page; BT and HT keep the columns of the main table, 123
    // and 153. As there, the last piece printed ends the line.
    Ligne([&] {
        LibelleRXAP(libelle);
        NombreRXAP(123, bt);
        if (!unite.isEmpty()) UniteRXAP(133, unite, false);
        NombreRXAP(153, ht);
        if (unite.isEmpty()) Printer().Imprimer(QString(), true);
        else UniteRXAP(163, unite);
    });
}

// An eccentricity is a ratio: its value alone.
void LigneExcentricite(const QString& libelle, double e)
{
    Ligne([&] {
        LibelleRXAP(libelle);
        NombreRXAP(123, e);
        Printer().Imprimer(QString(), true);
    });
}

// With ligneVide set, a blank line follows the mention, but only when the mention itself is
// printed.
void LigneParallele(int16_t parallele, bool ligneVide)
{
    if (parallele != -1 || impressionAnnulee) return;
    AllerColonne(90);
    Printer().Imprimer(QStringLiteral("branchement parallele"), true);
    if (ligneVide) Printer().Imprimer(QString(), true);
}

} // namespace

void ImprimerSuperpositionRXAP(int poste)
{
    // The restore comes before the ratio is read, so that ri is this poste's and not that of the
    // study worked on last.
    RecupererSuperpositionRXAP(poste);
    const ReglagesRXAP& r = reglagesRXAP;
    const double ri = rapportImpedance;
    auto& p = Printer();
    DemarrerProgression(15, QStringLiteral("Page 1 : reglages superposes"));
    if (!impressionAnnulee) {
        p.Imprimer(QString(), true);
        p.DefinirTaillePolice(10);
        p.DefinirGras(true);
        AllerColonne(0);
        p.Imprimer(QStringLiteral("Protection RXAP"), true);
        p.Imprimer(QString(), true);
        p.DefinirGras(false);
        LibelleRXAP(QStringLiteral("Type de protection:"));
        AllerColonne(40);
        p.Imprimer(LegendeVarianteRXAP(), true);
        p.Imprimer(QString(), true);
        p.DefinirTaillePolice(10);
        p.DefinirGras(true);
        AllerColonne(0);
        p.Imprimer(QStringLiteral("Reglages"), false);
        AllerColonne(134);
        ImprimerNombreAligne(QStringLiteral("Valeurs BT"));
        AllerColonne(163);
        ImprimerNombreAligne(QStringLiteral("Valeurs HT"));
        p.DefinirGras(false);
        p.Imprimer(QString(), true);
        p.Imprimer(QString(), true);
    }

    Ligne([&] {
        // The poste's own values, from its store: the working ones may be another study's.
        const double rmax = ResistanceMaxPosteRXAP(r, ri).value_or(0);
        LibelleRXAP(QStringLiteral("Resistance maximale detectable au poste"));
        NombreRXAP(123, vb::Diviser(rmax, ri));
        UniteRXAP(133, QStringLiteral("/b"), false);
        NombreRXAP(153, rmax);
        UniteRXAP(163, QStringLiteral("/b"));
    });
    LigneVide();
    Ligne([&] {
        LibelleRXAP(QStringLiteral("Coefficient de terre : ko"));
        AllerColonne(123);
        p.DefinirGras(true);
        p.Imprimer(TexteNombre(r.koReglage), true);
        p.DefinirGras(false);
    });
    Ligne([&] {
        LibelleRXAP(QStringLiteral("Argument retenu :"));
        ImprimerSymbole(QStringLiteral("q"));
        AllerColonne(90);
        p.DefinirGras(true);
        p.Imprimer(QStringLiteral("("), false);
        ImprimerSymbole(QStringLiteral("q"));
        p.Imprimer(QStringLiteral(") = "), false);
        AllerColonne(123);
        p.Imprimer(TexteNombre(r.angleCaracteristique) + QStringLiteral("°"), true);
        p.DefinirGras(false);
    });
    LigneVide();

    // Same conversion of the circle settings to BT as in the main report; the focal distance and
    // the eccentricities are printed without it.
    const double c = 2 / std::sqrt(3.0);
    if (r.caracteristiqueCirculaire != 0) {
        LigneBTHT(QStringLiteral("image"), c * r.reglageImage, c * r.reglageImage * ri, QString());
        LigneBTHT(QStringLiteral("rayon du cercle de mise en route"), c * r.reglageMiseEnRoute,
                  c * r.reglageMiseEnRoute * ri, ParPhase);
        if (r.protectionAntipompee != 0)
            LigneBTHT(QStringLiteral("rayon du cercle d'antipompage"), c * r.reglageAntipompage,
                      c * r.reglageAntipompage * ri, ParPhase);
    } else {
        LigneBTHT(QStringLiteral("focale"), r.distanceFocale, r.distanceFocale * ri, QString());
        LigneExcentricite(QStringLiteral("excentricite de la mise en route"), r.excentriciteMiseEnRoute);
        if (r.protectionAntipompee != 0)
            LigneExcentricite(QStringLiteral("excentricite de l'antipompage"), r.excentriciteAntipompage);
    }
    // Stands in for the power-swing row skipped in either branch above, so the number of rows and
    // steps is the same with or without that protection.
    if (r.protectionAntipompee == 0)
        Ligne([&] {
            LibelleRXAP(QStringLiteral("pas d'antipompage"));
            p.Imprimer(QString(), true);
        });
    LigneVide();

    const auto &z1 = r.reactancesZones[1], &z2 = r.reactancesZones[2];
    // BT is worked back from the HT reactance instead of being read from regleeBT, which is not
    // among the values stored in table TR. For example, 12 HT with a ratio of 2.5 prints 4.8 BT.
    LigneBTHT(QStringLiteral("Reactance de premiere zone : X1"), vb::Diviser(z1.regleeHT, ri), z1.regleeHT, ParPhase);
    // The parallel state is recomputed from the desired reactance and the type factor, not taken
    // from paralleleZone1 or paralleleZone2. If the calculation fails, the initial 0 remains and
    // no mention is printed. The local p hides the printer of the same name inside this lambda.
    auto parallele = [&](int zone) {
        int16_t p = 0;
        Essayer([&] { p = ParalleleRXAP(r.reactancesZones[zone].desireeBT, r.facteurType); });
        return p;
    };
    LigneParallele(parallele(1), true);
    LigneBTHT(QStringLiteral("Reactance de deuxieme zone : X2"), vb::Diviser(z2.regleeHT, ri), z2.regleeHT, ParPhase);
    LigneParallele(parallele(2), false);
}
