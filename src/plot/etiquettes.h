// The plot's text labels: the label array picText of each plot window (axis names, tick values,
// point names, the user's texts), with their edges in the plot picture's user scale (ohms).
#pragma once
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

namespace plateforme { class ZoneImage; }

// One label placed on a plot picture; element 0 of an array is the hidden template.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    Etiquette(plateforme::ZoneImage* conteneur, int16_t index);

    const int16_t Index;
    QString Caption() const { return legende_; }
    void DefinirCaption(const QString& texte);
    // Edges in the container's user scale; Width/Height positive, in the same scale.
    double Left() const { return gauche_; }
    double Top() const { return haut_; }
    void DefinirLeft(double x);
    void DefinirTop(double y);
    double Width() const;
    double Height() const;
    QString FontName() const { return nomPolice_; }
    double FontSize() const { return taillePolice_; }
    bool FontBold() const { return gras_; }
    void DefinirFontName(const QString& nom);
    void DefinirFontSize(double points);
    void DefinirFontBold(bool gras);
    bool Opaque() const { return opaque_; }
    void DefinirOpaque(bool opaque); // BackStyle: opaque in BackColor, or transparent
    int32_t BackColor() const { return fond_; }
    int32_t ForeColor() const { return texte_; }
    void DefinirBackColor(int32_t couleur);
    void DefinirForeColor(int32_t couleur);
    void DefinirCentre(bool centre); // Alignment: centred or left
    void AuPremierPlan();            // ZOrder 0
    void AuDernierPlan();            // ZOrder 1
    // Places the label again from its edges (after a change of the container's view).
    void Replacer();
    // Takes every property of the template but its index and place.
    void CopierModele(const Etiquette& modele);

signals:
    void clic(int16_t index);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Appliquer();
    plateforme::ZoneImage* conteneur_;
    QString legende_ = QStringLiteral("Lg");
    double gauche_ = 0, haut_ = 0;
    QString nomPolice_ = QStringLiteral("MS Sans Serif");
    double taillePolice_ = 8.25;
    bool gras_ = true;
    bool opaque_ = true;
    int32_t fond_ = 192 + 256 * 255 + 65536 * 255; // RGB(192, 255, 255)
    int32_t texte_ = 0;
    bool centre_ = false;
};

// A window's label array (picText) on its plot picture. Elements are loaded and unloaded one by
// one; an unloaded index stays empty.
class TableauEtiquettes {
public:
    explicit TableauEtiquettes(plateforme::ZoneImage* conteneur = nullptr);
    ~TableauEtiquettes();
    TableauEtiquettes(const TableauEtiquettes&) = delete;
    TableauEtiquettes& operator=(const TableauEtiquettes&) = delete;

    void DefinirConteneur(plateforme::ZoneImage* conteneur);
    plateforme::ZoneImage* Conteneur() const { return conteneur_; }
    // Loads element index as a copy of the template (the loaded one when it is there already).
    Etiquette* Charger(int16_t index);
    void Decharger(int16_t index);
    // The loaded element, or nullptr; 0 is the template.
    Etiquette* operator[](int16_t index) const;
    int16_t Borne() const { return static_cast<int16_t>(elements_.size()) - 1; } // UBound

    // The window's handlers: a click on a label (picText_Click), and pressing its text tool
    // button (cmdoption(1)) for SelectionnerTexte.
    std::function<void(int16_t index)> surClic;
    std::function<void()> choisirOutilTexte;

private:
    plateforme::ZoneImage* conteneur_ = nullptr;
    std::vector<QPointer<Etiquette>> elements_;
};

// The label that the user is typing or editing, or none.
inline QPointer<Etiquette> texteEnCours;

// picText of frmDemarre and of frmsuperposer: each window points these at its own array.
inline TableauEtiquettes* etiquettesDemarre = nullptr;
inline TableauEtiquettes* etiquettesSuperposition = nullptr;
// The array of the current window (frmsuperposer while superposing, else frmDemarre); failing
// that, the array on zoneTrace.
TableauEtiquettes* TableauEtiquettesCourant();

void CreerTexteUtilisateur(double x, double y);
void TerminerTexte();
// A key typed while a text is being written with the text tool: Enter ends the text, Backspace
// takes off its last character, Escape removes it, any other printable key is appended. False
// (the key left to the window) when no text is being written.
bool TaperDansTexte(TableauEtiquettes* textes, int code);
void AjouterEtiquetteCentree(const QVariant& texte);
void AjouterEtiquette(const QVariant& texte);
void SelectionnerTexte(Etiquette* etiquette);
