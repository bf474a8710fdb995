/*
 * Manages the text labels laid over the R-X plot: widgets placed in plot units, numbered arrays
 * that create and unload them, and the operations that add, edit and finish a text. New labels
 * take the next compteurTextes number in the array that TableauEtiquettesCourant finds for the
 * current window. A text typed by the user stays in texteEnCours from CreerTexteUtilisateur until
 * TerminerTexte or a cancel, and TaperDansTexte feeds it key by key. Labels added by the program
 * pass through texteEnCours only while they are being built.
 */
#include "plot/etiquettes.h"
#include "plot/etat.h"
#include "plot/trace.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/surface.h"
#include "etude/etat.h"
#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t FOND_MODELE = 192 + 256 * 255 + 65536 * 255; // the template's RGB(192, 255, 255)

std::vector<TableauEtiquettes*>& TableauxOuverts()
{
    // Holds pointers without owning them: each array enters itself in its constructor and leaves
    // in its destructor, so the search by container meets only live arrays.
    static std::vector<TableauEtiquettes*> tableaux;
    return tableaux;
}

QString PoliceTrace() { return policeTrace.isEmpty() ? QStringLiteral("Arial") : policeTrace; }

// The system's conversion of a value to text ("50", "-100", "2,5").
QString EnTexte(const QVariant& v)
{
    const int type = v.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double d = v.toDouble();
        // Whole values skip the locale, which could add group separators. Below 1e15 the
        // conversion to a 64-bit integer is exact.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(static_cast<qint64>(d));
        return QLocale().toString(d, 'g', 15);
    }
    return v.toString();
}

// Label at index compteurTextes + 1 of the current window, or nullptr (the counter grows all the same).
Etiquette* ChargerSuivante()
{
    compteurTextes = static_cast<int16_t>(compteurTextes + 1);
    TableauEtiquettes* t = TableauEtiquettesCourant();
    return t ? t->Charger(compteurTextes) : nullptr;
}

void Finir(Etiquette* e)
{
    // Last step for labels the program adds; e must not be null.
    e->setCursor(Qt::IBeamCursor);
    e->AuPremierPlan();
    e->DefinirOpaque(false);
    e->DefinirForeColor(zoneTrace ? zoneTrace->ForeColor : 0);
    e->show();
}

} // namespace

// ---- one label ----

Etiquette::Etiquette(plateforme::ZoneImage* conteneur, int16_t index)
    : QLabel(conteneur), Index(index), conteneur_(conteneur)
{
    // With no margin or indent, the size computed in Appliquer from the text alone fits it
    // exactly.
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    hide();
    Appliquer();
}

void Etiquette::DefinirCaption(const QString& texte)
{
    legende_ = texte;
    Appliquer();
}

void Etiquette::DefinirLeft(double x)
{
    // A position that cannot be used is ignored and the label keeps its last one.
    if (!std::isfinite(x)) return;
    gauche_ = x;
    Replacer();
}

void Etiquette::DefinirTop(double y)
{
    if (!std::isfinite(y)) return;
    haut_ = y;
    Replacer();
}

double Etiquette::Width() const
{
    if (!conteneur_ || conteneur_->LargeurPixels() <= 0) return 0;
    // Pixels to plot units: a label 40 pixels wide in a picture 400 pixels wide that spans 200
    // ohms measures 20. The guard above avoids dividing by a zero width.
    return width() * std::fabs(conteneur_->ScaleWidth()) / conteneur_->LargeurPixels();
}

double Etiquette::Height() const
{
    if (!conteneur_ || conteneur_->HauteurPixels() <= 0) return 0;
    return height() * std::fabs(conteneur_->ScaleHeight()) / conteneur_->HauteurPixels();
}

void Etiquette::DefinirFontName(const QString& nom)
{
    nomPolice_ = nom;
    Appliquer();
}

void Etiquette::DefinirFontSize(double points)
{
    if (points <= 0) return;
    taillePolice_ = points;
    Appliquer();
}

void Etiquette::DefinirFontBold(bool gras)
{
    gras_ = gras;
    Appliquer();
}

void Etiquette::DefinirOpaque(bool opaque)
{
    opaque_ = opaque;
    Appliquer();
}

void Etiquette::DefinirBackColor(int32_t couleur)
{
    fond_ = couleur;
    Appliquer();
}

void Etiquette::DefinirForeColor(int32_t couleur)
{
    texte_ = couleur;
    Appliquer();
}

void Etiquette::DefinirCentre(bool centre)
{
    centre_ = centre;
    // Alignment changes neither text nor size, so Appliquer is not needed.
    setAlignment(centre ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
}

void Etiquette::AuPremierPlan() { raise(); }
void Etiquette::AuDernierPlan() { lower(); }

void Etiquette::Replacer()
{
    if (!conteneur_) return;
    // Pixels are computed afresh from the stored plot position, so repeated calls do not pile up
    // rounding errors.
    const double px = conteneur_->VersPixelX(gauche_), py = conteneur_->VersPixelY(haut_);
    // At extreme scales the pixel position may not fit an int; past a million the label stays
    // where it was.
    if (std::isfinite(px) && std::isfinite(py) && std::fabs(px) < 1e6 && std::fabs(py) < 1e6)
        move(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
}

void Etiquette::CopierModele(const Etiquette& modele)
{
    // Fields are copied directly so that Appliquer runs once at the end instead of once per
    // setter. Index and position are not copied.
    legende_ = modele.legende_;
    nomPolice_ = modele.nomPolice_;
    taillePolice_ = modele.taillePolice_;
    gras_ = modele.gras_;
    opaque_ = modele.opaque_;
    fond_ = modele.fond_;
    texte_ = modele.texte_;
    DefinirCentre(modele.centre_);
    Appliquer();
}

// Sized to its text, like an auto-size label.
void Etiquette::Appliquer()
{
    const QFont f = plateforme::Police(nomPolice_, taillePolice_, gras_);
    setFont(f);
    const bool symbole = nomPolice_.trimmed().compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0;
    // legende_ keeps the text as given; only the displayed form is converted. The size below must
    // be measured on that displayed form, since its glyphs differ in width.
    const QString affiche = symbole ? plateforme::TexteSymbole(legende_) : legende_;
    setText(affiche);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, plateforme::CouleurVB(fond_));
    pal.setColor(QPalette::WindowText, plateforme::CouleurVB(texte_));
    setPalette(pal);
    setAutoFillBackground(opaque_);
    const QFontMetricsF fm(f);
    resize(static_cast<int>(std::ceil(fm.horizontalAdvance(affiche))), static_cast<int>(std::ceil(fm.height())));
}

void Etiquette::mousePressEvent(QMouseEvent* e)
{
    // The label takes its own press and release: the plot under it never sees the click (no new
    // text, no drawing tool started).
    e->accept();
}

void Etiquette::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    // Emitted last because the receiver may unload this very label; other buttons are swallowed
    // without a signal.
    if (e->button() == Qt::LeftButton) emit clic(Index);
}

// ---- the label array ----

TableauEtiquettes::TableauEtiquettes(plateforme::ZoneImage* conteneur)
{
    TableauxOuverts().push_back(this);
    DefinirConteneur(conteneur);
}

TableauEtiquettes::~TableauEtiquettes()
{
    for (auto& e : elements_)
        if (e) delete e.data();
    auto& t = TableauxOuverts();
    t.erase(std::remove(t.begin(), t.end(), this), t.end());
    // The two window pointers are cleared if they designate this array, otherwise
    // TableauEtiquettesCourant would return a destroyed object.
    if (etiquettesDemarre == this) etiquettesDemarre = nullptr;
    if (etiquettesSuperposition == this) etiquettesSuperposition = nullptr;
}

void TableauEtiquettes::DefinirConteneur(plateforme::ZoneImage* conteneur)
{
    // The labels are children of the old picture, so a change of container discards them all and
    // starts again from a new template.
    for (auto& e : elements_)
        if (e) delete e.data();
    elements_.clear();
    conteneur_ = conteneur;
    if (conteneur_) elements_.push_back(new Etiquette(conteneur_, 0)); // the hidden template
}

Etiquette* TableauEtiquettes::Charger(int16_t index)
{
    if (!conteneur_ || index <= 0) return nullptr;
    // Indexes may arrive with gaps: loading 3 into an array holding only the template grows it to
    // 4 slots, with 1 and 2 left null.
    if (static_cast<size_t>(index) >= elements_.size()) elements_.resize(static_cast<size_t>(index) + 1);
    // An index already in use returns its label unchanged, text and style included.
    if (elements_[index]) return elements_[index];
    auto* e = new Etiquette(conteneur_, index);
    if (elements_[0]) e->CopierModele(*elements_[0]);
    // surClic is read at the moment of the click, so it can be set or replaced after the labels
    // exist.
    QObject::connect(e, &Etiquette::clic, e, [this](int16_t i) {
        if (surClic) surClic(i);
    });
    elements_[index] = e;
    return e;
}

void TableauEtiquettes::Decharger(int16_t index)
{
    // Index 0 is refused, which protects the template that Charger copies from.
    if (index <= 0 || static_cast<size_t>(index) >= elements_.size() || !elements_[index]) return;
    Etiquette* e = elements_[index];
    // The slot and texteEnCours are emptied at once, while the widget itself lives until the event
    // loop returns; nothing can find it in between.
    elements_[index] = nullptr;
    if (texteEnCours == e) texteEnCours = nullptr;
    e->hide();
    e->deleteLater(); // it may be the label whose own event is running
}

Etiquette* TableauEtiquettes::operator[](int16_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= elements_.size()) return nullptr;
    return elements_[index];
}

TableauEtiquettes* TableauEtiquettesCourant()
{
    if (TableauEtiquettes* t = modeSuperposition ? etiquettesSuperposition : etiquettesDemarre) return t;
    // When the window's own pointer is not set, the array is recognised by its container being the
    // picture now drawn into.
    for (TableauEtiquettes* t : TableauxOuverts())
        if (zoneTrace && t->Conteneur() == zoneTrace) return t;
    return nullptr;
}

// ---- the five operations ----

void CreerTexteUtilisateur(double x, double y)
{
    Etiquette* e = ChargerSuivante();
    // Stored even when null, so that a failed creation makes TaperDansTexte decline the keys
    // instead of sending them to the previous label.
    texteEnCours = e;
    if (!e) return;
    e->DefinirFontName(PoliceTrace());
    e->show();
    e->DefinirCaption(QString());
    // Centred on the click to the nearest whole ohm (heights counted upwards).
    plateforme::Essayer([&] { e->DefinirTop(y + vb::CInt(e->Height()) / 2); });
    plateforme::Essayer([&] { e->DefinirLeft(x - vb::CInt(e->Width()) / 2); });
    e->DefinirCentre(true);
    e->setCursor(Qt::IBeamCursor);
    e->AuPremierPlan();
}

void TerminerTexte()
{
    Etiquette* e = texteEnCours;
    if (!e) return;
    e->DefinirOpaque(false);
    e->DefinirForeColor(zoneTrace ? zoneTrace->ForeColor : 0);
    e->AuDernierPlan();
    if (e->Caption().isEmpty()) {
        // The identity check matters because the current array may belong to the other window and
        // hold a different label at the same index. compteurTextes is not lowered, so the number
        // is not reused.
        if (TableauEtiquettes* t = TableauEtiquettesCourant(); t && (*t)[e->Index] == e) t->Decharger(e->Index);
    }
    texteEnCours = nullptr;
}

void AjouterEtiquetteCentree(const QVariant& texte)
{
    Etiquette* e = ChargerSuivante();
    texteEnCours = e;
    if (e) {
        e->DefinirFontName(PoliceTrace());
        e->DefinirCentre(true);
        if (zoneTrace) {
            // The label goes where the last drawing left the pen, so the caller must position it,
            // for instance with TracerCroix, just before.
            e->DefinirLeft(zoneTrace->CurrentX);
            e->DefinirTop(zoneTrace->CurrentY);
        }
        e->DefinirCaption(EnTexte(texte));
        Finir(e);
    }
    texteEnCours = nullptr;
}

void AjouterEtiquette(const QVariant& texte)
{
    Etiquette* e = ChargerSuivante();
    texteEnCours = e;
    if (e) {
        e->DefinirFontName(PoliceTrace());
        e->DefinirCaption(EnTexte(texte));
        if (zoneTrace) {
            e->DefinirLeft(zoneTrace->CurrentX);
            e->DefinirTop(zoneTrace->CurrentY);
        }
        Finir(e);
    }
    // Cleared so that later keystrokes cannot alter a label the program wrote.
    texteEnCours = nullptr;
}

void SelectionnerTexte(Etiquette* etiquette)
{
    if (!etiquette) return;
    // The opaque background and black text mark the selected label; TerminerTexte takes both away.
    // texteEnCours is not set here.
    etiquette->DefinirOpaque(true);
    etiquette->DefinirBackColor(FOND_MODELE);
    etiquette->DefinirForeColor(0);
    if (TableauEtiquettes* t = TableauEtiquettesCourant(); t && t->choisirOutilTexte) t->choisirOutilTexte();
}

bool TaperDansTexte(TableauEtiquettes* textes, int code)
{
    // False tells the caller that the key was not used: there must be a text in progress and the
    // text tool must be active.
    if (!texteEnCours || outilTrace != 1) return false;
    Etiquette* e = texteEnCours;
    if (code == 13) {
        TerminerTexte();
        ChoisirPointeurSouris();
    } else if (code == 8) {
        const QString t = e->Caption();
        if (!t.isEmpty()) e->DefinirCaption(t.left(t.size() - 1));
    } else if (code == 27) {
        // Cancelling removes the whole label, not just the last characters typed.
        if (textes) textes->Decharger(e->Index);
        texteEnCours = nullptr;
        ChoisirPointeurSouris();
    } else if (code >= 32) {
        e->DefinirCaption(e->Caption() + QChar(code));
    }
    // Control codes other than the three above change nothing but still count as handled.
    return true;
}
