// The tab strip of the settings forms: each page is a tab (a picture box holding its title label)
// and a content frame. A page brought to the front is shown and enabled; a page sent to the back is
// hidden and disabled. Clicking a tab or its title tells the form, which decides whether to change.
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QString>
#include <vector>

namespace plateforme {

// A tab's caption as its label draws it (rich text): the access key underlined, and the caption on
// two lines broken at its blank nearest the middle (the later of two as near), since the blanks of the forms' captions mark
// where a narrow tab breaks them ("Temporisa tions", "Autres para mètres").
QString TexteOnglet(const QString& titre);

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

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Habiller(int page, bool devant);
    QWidget* feuille_;
    int devant_ = -1;
    bool appuiVu_ = false; // a tab pressed: only its release changes the page
};

} // namespace plateforme
