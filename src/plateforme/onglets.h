// The tab strip of the settings forms: each page is a tab (a picture box holding its title label)
// and a content frame. A page brought to the front is shown and enabled; a page sent to the back is
// hidden and disabled. Clicking a tab or its title (SortieParOnglet) tells the form, which decides
// whether to change.
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace plateforme {

// A tab's caption as its label draws it (rich text): the access key underlined, and the caption on
// two lines broken at its blank nearest the middle (the later of two as near), since the blanks of the forms' captions mark
// where a narrow tab breaks them ("Temporisa tions", "Autres para mètres").
QString TexteOnglet(const QString& titre);

// A tab drawn as a picture (its title label on it) is a way of leaving the box being edited, as Tab
// is: the tab takes the focus as it is pressed, so that the box's exit runs while its page is still
// in front; a release whose press the window held back (that exit refused, or stopped on its
// message, and the box kept the focus) changes no page. Follows the tab and its title; clic comes
// at the release of a press it saw, with the part pressed. Once clic is handled the focus goes where
// the dialog's page rule puts it (none given: the tab keeps it). A double click is one click: its
// second press, which the tab takes the focus on, changes no page again, and its release gives the
// focus back by the same rule; after a first click held back it is the click.
class SortieParOnglet : public QObject {
    Q_OBJECT
public:
    explicit SortieParOnglet(QWidget* onglet, QWidget* titre = nullptr);
    // The page in front after a click, whose first control then gets the focus.
    void DefinirPageDevant(std::function<QWidget*()> page) { pageDevant_ = std::move(page); }

signals:
    void clic(QWidget* partie);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void FocaliserApresClic();
    QWidget* onglet_;
    QWidget* titre_;
    std::function<QWidget*()> pageDevant_;
    bool appuiVu_ = false;    // a part pressed: only its release changes the page
    bool clicFait_ = false;   // the last press's release was a click
    bool secondAppui_ = false; // the second press of a double click whose first was a click
};

// Once a page has come to the front by the user's choice: the focus goes to the page's first
// control in Tab order that is shown and enabled (none: it stays where it is). False when none.
bool FocaliserPremierControle(QWidget* page);

class BandeOnglets : public QObject {
    Q_OBJECT
public:
    explicit BandeOnglets(QWidget* feuille);

    // Adds a page: its tab placed in twips, its title (with its '&' access key) and its frame caption.
    // The frame takes the place given to every frame by PlacerCadres; it starts at the back.
    int Ajouter(const QString& titre, const QString& legendeCadre, double gaucheOnglet, double hautOnglet,
                double largeurOnglet, double hauteurOnglet);
    void PlacerCadres(double gauche, double haut, double largeur, double hauteur);

    void AmenerDevant(int page);
    void RenvoyerDerriere(int page);
    int PageDevant() const; // the last page brought to the front, -1 when none
    int NombrePages() const { return static_cast<int>(options.size()); }

    std::vector<QLabel*> Onglet;      // the tab picture boxes
    std::vector<QLabel*> TitreOnglet; // their title labels
    std::vector<QGroupBox*> options;  // the page frames

signals:
    void clicOnglet(int page);

private:
    void Habiller(int page, bool devant);
    QWidget* feuille_;
    int devant_ = -1;
};

} // namespace plateforme
