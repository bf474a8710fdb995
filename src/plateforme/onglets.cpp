#include "plateforme/onglets.h"
#include "plateforme/ecran.h"
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <cmath>
#include <utility>

namespace plateforme {

QString TexteOnglet(const QString& titre)
{
    // The '&' marks the access key: shown underlined, as on the original tabs.
    const qsizetype k = titre.indexOf('&');
    const bool touche = k >= 0 && k + 1 < titre.size();
    const QString texte = touche ? titre.left(k) + titre.mid(k + 1) : titre;
    // The blank (or run of blanks) nearest the middle, between two words.
    qsizetype debut = -1, fin = -1;
    double ecartRetenu = 0;
    for (qsizetype i = 0; i < texte.size();) {
        if (texte[i] != ' ') {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < texte.size() && texte[j] == ' ') ++j;
        const double ecart = std::abs((i + j) / 2.0 - texte.size() / 2.0);
        // Of two as near, the later: "Autres para" / "mètres".
        if (i > 0 && j < texte.size() && (debut < 0 || ecart <= ecartRetenu)) {
            debut = i;
            fin = j;
            ecartRetenu = ecart;
        }
        i = j;
    }
    auto html = [&](qsizetype de, qsizetype a) {
        QString r;
        for (qsizetype i = de; i < a; ++i) {
            const QString c = QString(texte[i]).toHtmlEscaped();
            r += touche && i == k ? "<u>" + c + "</u>" : c;
        }
        return r;
    };
    if (debut < 0) return html(0, texte.size());
    return html(0, debut) + "<br>" + html(fin, texte.size());
}

SortieParOnglet::SortieParOnglet(QWidget* onglet, QWidget* titre) : QObject(onglet), onglet_(onglet), titre_(titre)
{
    // Taken as the press is delivered, before the tab sees it: the window can hold the press back.
    onglet->setFocusPolicy(Qt::ClickFocus);
    onglet->installEventFilter(this);
    if (titre) titre->installEventFilter(this);
}

bool SortieParOnglet::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet != onglet_ && objet != titre_) return false;
    auto* partie = static_cast<QWidget*>(objet);
    const QEvent::Type type = evenement->type();
    if (type == QEvent::MouseButtonDblClick && clicFait_) {
        // The page came to the front at the first click: this press only took the focus to the tab.
        secondAppui_ = true;
        return false;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // The box being left hears of it now, while its page is still in front: what its
        // LostFocus shows or asks belongs to that page, and may disable the tabs.
        appuiVu_ = true;
        clicFait_ = false;
        if (onglet_->isEnabled()) onglet_->setFocus(Qt::MouseFocusReason);
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(evenement);
        if (e->button() != Qt::LeftButton) return false;
        if (std::exchange(secondAppui_, false)) {
            clicFait_ = false;
            FocaliserApresClic();
            return true;
        }
        // A press the window held back (the box left refused, its message took the click) changes
        // no page; nor does a disabled tab.
        if (!std::exchange(appuiVu_, false) || !partie->isEnabled()) return true;
        const QPointer<SortieParOnglet> moi(this);
        emit clic(partie);
        if (!moi) return true;
        clicFait_ = true;
        FocaliserApresClic();
        return true;
    }
    return false;
}

void SortieParOnglet::FocaliserApresClic()
{
    if (pageDevant_) FocaliserPremierControle(pageDevant_());
}

bool FocaliserPremierControle(QWidget* page)
{
    if (!page || !page->isVisible() || !page->isEnabled()) return false;
    QWidget* fenetre = page->window();
    for (QWidget* w = fenetre->nextInFocusChain(); w && w != fenetre; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (!w->isVisible() || !w->isEnabled()) continue;
        w->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

BandeOnglets::BandeOnglets(QWidget* feuille) : QObject(feuille), feuille_(feuille) {}

int BandeOnglets::Ajouter(const QString& titre, const QString& legendeCadre, double gaucheOnglet,
                          double hautOnglet, double largeurOnglet, double hauteurOnglet)
{
    const int page = NombrePages();
    auto* onglet = new QLabel(feuille_);
    onglet->setObjectName(QStringLiteral("Onglet%1").arg(page));
    onglet->setFrameShape(QFrame::Panel);
    onglet->setAutoFillBackground(true);
    Placer(onglet, gaucheOnglet, hautOnglet, largeurOnglet, hauteurOnglet);
    auto* libelle = new QLabel(onglet);
    libelle->setObjectName(QStringLiteral("TitreOnglet%1").arg(page));
    libelle->setTextFormat(Qt::RichText);
    libelle->setText(TexteOnglet(titre));
    libelle->setWordWrap(true);
    libelle->setAlignment(Qt::AlignCenter);
    // Inside the tab's one-pixel border: two lines fit the lowest tabs.
    libelle->setGeometry(1, 1, onglet->width() - 2, onglet->height() - 2);
    libelle->setProperty("titre", titre);
    auto* cadre = new QGroupBox(legendeCadre, feuille_);
    cadre->setObjectName(QStringLiteral("options%1").arg(page));
    cadre->setAutoFillBackground(true);
    // A tab takes the focus as it is pressed, as the original's tabs did.
    connect(new SortieParOnglet(onglet, libelle), &SortieParOnglet::clic, this, [this, page] { emit clicOnglet(page); });
    Onglet.push_back(onglet);
    TitreOnglet.push_back(libelle);
    options.push_back(cadre);
    if (!options.empty() && options.front() != cadre) cadre->setGeometry(options.front()->geometry());
    Habiller(page, false);
    return page;
}

void BandeOnglets::PlacerCadres(double gauche, double haut, double largeur, double hauteur)
{
    for (auto* c : options) Placer(c, gauche, haut, largeur, hauteur);
}

void BandeOnglets::Habiller(int page, bool devant)
{
    QLabel* onglet = Onglet[page];
    QGroupBox* cadre = options[page];
    QPalette p = onglet->palette();
    p.setColor(QPalette::Window, devant ? feuille_->palette().color(QPalette::Window) : QColor(192, 192, 192));
    onglet->setPalette(p);
    onglet->setFrameShadow(devant ? QFrame::Raised : QFrame::Sunken);
    QFont f = TitreOnglet[page]->font();
    f.setBold(devant);
    TitreOnglet[page]->setFont(f);
    cadre->setEnabled(devant);
    cadre->setVisible(devant);
    if (devant) {
        cadre->raise();
        onglet->raise();
    } else {
        cadre->lower();
    }
}

void BandeOnglets::AmenerDevant(int page)
{
    if (page < 0 || page >= NombrePages()) return;
    Habiller(page, true);
    devant_ = page;
}

void BandeOnglets::RenvoyerDerriere(int page)
{
    if (page < 0 || page >= NombrePages()) return;
    Habiller(page, false);
    if (devant_ == page) devant_ = -1;
}

int BandeOnglets::PageDevant() const { return devant_; }

} // namespace plateforme
