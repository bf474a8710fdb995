// Every window and settings form shown with the packaged fonts: each label, check box, option
// button and frame caption shows its whole text inside its box, and no frame runs over a button.
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "line/frmdeuxbouts.h"
#include "line/frmreportcharge.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "line/frmtroisbouts.h"
#include "line/frmvaleurs.h"
#include "line/frmvaleurtroisbouts.h"
#include "plateforme/fenetres.h"
#include "plateforme/onglets.h"
#include "print/diagnostics.h"
#include "print/etat.h"
#include "print/frmdiagnostics.h"
#include "print/frmprint.h"
#include "plateforme/vb.h"
#include "relays/7sa511/etat.h"
#include "etude/etat_superposition.h"
#include "relays/commun/feuille.h"
#include "relays/modeles.h"
#include "relays/pxln/frmpxln_p.h"
#include "etude/etat.h"
#include "shell/frmapropos.h"
#include "data/frmchoixprotection.h"
#include "shell/frmdemarre.h"
#include "dialogues/frmmessage.h"
#include "data/frmnumero.h"
#include "dialogues/frmquery.h"
#include "shell/frmsupprimerposte.h"
#include "shell/frmtitre.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <map>
#include <algorithm>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

QString Defaut(const QWidget* w, const QString& texte, QSize besoin)
{
    return QStringLiteral("%1 \"%2\": %3x%4 pour %5x%6")
        .arg(QString::fromLatin1(w->metaObject()->className()), texte)
        .arg(besoin.width())
        .arg(besoin.height())
        .arg(w->width())
        .arg(w->height());
}

// The width of the blanks that end the text's longest line: a box may hide them, nobody sees it.
int BlancsDeFin(const QString& texte, const QFont& police)
{
    const QFontMetrics mesure(police);
    int avec = 0, sans = 0;
    for (const QString& ligne : texte.split('\n')) {
        QString fin = ligne;
        while (fin.endsWith(' ')) fin.chop(1);
        avec = std::max(avec, mesure.horizontalAdvance(ligne));
        sans = std::max(sans, mesure.horizontalAdvance(fin));
    }
    return avec - sans;
}

// The lines a label draws: its text laid out in its box as the label lays it out.
QStringList LignesDessinees(const QLabel* l)
{
    QTextDocument document;
    document.setDefaultFont(l->font());
    document.setDocumentMargin(0);
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        document.setHtml(l->text());
    else
        document.setPlainText(l->text());
    if (l->wordWrap()) document.setTextWidth(l->contentsRect().width());
    document.size(); // lays the text out
    QStringList lignes;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        const QTextLayout* mise = bloc.layout();
        for (int i = 0; i < mise->lineCount(); ++i)
            lignes << bloc.text().mid(mise->lineAt(i).textStart(), mise->lineAt(i).textLength()).trimmed();
    }
    return lignes;
}

// A tab caption's blank marks where a narrow tab breaks it: the caption is drawn on two lines,
// broken at a blank, never on one line as words cut in two.
QStringList OngletsSurUneLigne(QWidget* fenetre)
{
    // Captions whose blank cuts a word, with the lines they must show.
    static const std::map<QString, QStringList> coupures{
        {QStringLiteral("Temporisa tions"), {"Temporisa", "tions"}},
        {QStringLiteral("Autres para mètres"), {"Autres para", "mètres"}},
        {QStringLiteral("antipom   page"), {"antipom", "page"}},
        {QStringLiteral("tempori sations"), {"tempori", "sations"}},
        {QStringLiteral("Tempo- risations"), {"Tempo-", "risations"}},
    };
    QStringList defauts;
    for (auto* bande : fenetre->findChildren<BandeOnglets*>()) {
        for (QLabel* l : bande->TitreOnglet) {
            const QString titre = l->property("titre").toString().remove('&');
            const QStringList lignes = LignesDessinees(l);
            const auto coupure = coupures.find(titre);
            const bool attendu = coupure != coupures.end() ? lignes == coupure->second
                                 : titre.trimmed().contains(' ')
                                     ? lignes.size() == 2 && lignes.join(' ') == titre.simplified()
                                     : lignes == QStringList{titre};
            if (!attendu)
                defauts << QStringLiteral("onglet \"%1\" dessine en %2 ligne(s) : %3")
                               .arg(titre)
                               .arg(lignes.size())
                               .arg(lignes.join(" / "));
        }
    }
    return defauts;
}

// What of the window does not show whole: the texts wider than their box (or, word-wrapped,
// taller), the tab captions on one line, and the frames that run over a button beside them.
QStringList TextesCoupes(QWidget* fenetre)
{
    QStringList defauts = OngletsSurUneLigne(fenetre);
    for (QLabel* l : fenetre->findChildren<QLabel*>()) {
        if (l->text().trimmed().isEmpty()) continue;
        l->ensurePolished();
        if (l->wordWrap()) {
            const QSize besoin(l->sizeHint().width(), l->heightForWidth(l->width()));
            // One word wider than the box is cut even when wrapped.
            const int mot = l->minimumSizeHint().width();
            if (besoin.height() > l->height() || mot > l->width())
                defauts << Defaut(l, l->text(), QSize(mot, besoin.height()));
        } else {
            QSize besoin = l->sizeHint();
            besoin.rwidth() -= BlancsDeFin(l->text(), l->font());
            const bool plusieursLignes = l->text().contains('\n');
            if (besoin.width() > l->width() || (plusieursLignes && besoin.height() > l->height()))
                defauts << Defaut(l, l->text(), besoin);
        }
    }
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
        if (b->text().trimmed().isEmpty()) continue;
        b->ensurePolished();
        QSize besoin = b->sizeHint();
        besoin.rwidth() -= BlancsDeFin(b->text(), b->font());
        if (besoin.width() > b->width()) defauts << Defaut(b, b->text(), besoin);
    }
    for (QGroupBox* g : fenetre->findChildren<QGroupBox*>()) {
        if (g->title().trimmed().isEmpty()) continue;
        g->ensurePolished();
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = g->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
        if (titre.right() > g->width()) defauts << Defaut(g, g->title(), titre.size());
        // Nothing inside the frame lies over its caption.
        for (QObject* o : g->children()) {
            auto* dedans = qobject_cast<QWidget*>(o);
            if (dedans && !dedans->isHidden() && !dedans->isWindow() && dedans->geometry().intersects(titre))
                defauts << QStringLiteral("%1 \"%2\" sur le titre \"%3\"")
                               .arg(QString::fromLatin1(dedans->metaObject()->className()),
                                    qobject_cast<QGroupBox*>(dedans) ? qobject_cast<QGroupBox*>(dedans)->title()
                                    : qobject_cast<QLabel*>(dedans)   ? qobject_cast<QLabel*>(dedans)->text()
                                                                       : dedans->objectName(),
                                    g->title());
        }
    }
    for (QPushButton* b : fenetre->findChildren<QPushButton*>()) {
        if (b->isHidden() || !b->parentWidget()) continue;
        for (QObject* o : b->parentWidget()->children()) {
            auto* cadre = qobject_cast<QFrame*>(o);
            if (!cadre || qobject_cast<QLabel*>(o) || cadre->isHidden() || cadre->frameShape() == QFrame::NoFrame) continue;
            if (cadre->geometry().intersects(b->geometry()) && !cadre->isAncestorOf(b))
                defauts << QStringLiteral("cadre %1 sur le bouton \"%2\"").arg(cadre->objectName(), b->text());
        }
    }
    return defauts;
}

// Renders the window to a picture when the environment asks for pictures (MORVELINE_APERCUS).
void Apercu(QWidget* w, const QString& nom)
{
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) w->grab().save(QDir(dossier).filePath(nom + ".png"));
}

QStringList Verifier(QWidget* w, const QString& nom)
{
    w->show();
    QApplication::processEvents();
    Apercu(w, nom);
    QStringList d = TextesCoupes(w);
    for (QString& t : d) t.prepend(nom + ": ");
    return d;
}

template <class F> QStringList VerifierFenetre(const QString& nom)
{
    F* f = Charger<F>();
    QStringList d = Verifier(f, nom);
    f->hide();
    return d;
}

QString NomModele(int type) { return LegendeModele(type); }

FeuilleReglages* FormulaireOuvert()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FeuilleReglages*>(w)) return f;
    return nullptr;
}

} // namespace

class TextesEntiersModele : public ::testing::TestWithParam<int> {};

// The model's settings form page by page, its diagnostics window with every check failed, and the
// main window of its study.
TEST_P(TextesEntiersModele, FormulaireDiagnosticsEtFenetrePrincipale)
{
    const int type = GetParam();
    const QString modele = NomModele(type);
    support::CreerLiaison(modele, int16_t(type));
    ASSERT_EQ(codeErreur, 0);
    support::SaisirLigne();
    if (type == 8) { // the RAZOA's reaches need a smaller CT ratio to be settable
        courantPrimaireTC = 250;
        rapportTC = 250;
        rapportImpedance = rapportTT / rapportTC;
    }
    frmDemarre* principale = support::OuvrirEtude();
    QStringList defauts = Verifier(principale, QStringLiteral("principale_%1").arg(type));

    AppelerModele(Modele(type).chargerFormulaire);
    FeuilleReglages* f = FormulaireOuvert();
    ASSERT_NE(f, nullptr);
    // Every page's controls are there whichever page is in front: one look checks them all.
    defauts << Verifier(f, QStringLiteral("reglages_%1").arg(type));
    for (int page = 1; page < f->bandeOnglets->NombrePages(); ++page) {
        f->bandeOnglets->RenvoyerDerriere(page - 1);
        f->bandeOnglets->AmenerDevant(page);
        Apercu(f, QStringLiteral("reglages_%1_page%2").arg(type).arg(page));
    }
    if (type == 7) defauts << VerifierFenetre<frmPXLN_p>(QStringLiteral("parametres_pxln"));
    f->hide();

    for (int i : SlotsDiagnosticsModele(type)) drapeauxDiagnostic[i] = -1;
    defauts << VerifierFenetre<frmDiagnostics>(QStringLiteral("diagnostics_%1").arg(type));
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(DouzeModeles, TextesEntiersModele, ::testing::Range(1, 13));

// The start window, the line and network dialogs, the boxes and the print options.
TEST(TextesEntiers, FenetresCommunes)
{
    QStringList defauts;
    defauts << VerifierFenetre<frmtitre>("titre");
    defauts << VerifierFenetre<frmChoixProtection>("choixprotection");
    defauts << VerifierFenetre<frmSupprimerPoste>("supprimerposte");
    defauts << VerifierFenetre<frmnumero>("numero");
    defauts << VerifierFenetre<frmAPropos>("apropos");
    defauts << VerifierFenetre<frmPrint>("print");
    support::CreerLiaison(NomModele(1), 1);
    support::SaisirLigne();
    defauts << VerifierFenetre<frmReseauOptions>("reseauoptions");
    defauts << VerifierFenetre<frmreseauvaleurs>("reseauvaleurs");
    defauts << VerifierFenetre<frmReportCharge>("reportcharge");
    defauts << VerifierFenetre<frmValeurs>("valeurs");
    defauts << VerifierFenetre<frmdeuxbouts>("deuxbouts");
    defauts << VerifierFenetre<frmtroisbouts>("troisbouts");
    defauts << VerifierFenetre<frmvaleurtroisbouts>("valeurtroisbouts");
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
}

// The superposition window of two 7SA511 at the two ends of a link, in the colours a first run
// gets (the poste buttons take their poste's colour).
TEST(TextesEntiers, FenetreDeSuperposition)
{
    ASSERT_TRUE(QFile::copy(MORVELINE_INI_DEFAUT, QDir(support::DossierTest()).filePath("MORV.INI")));
    const QString modele = NomModele(1);
    const auto regler = [] {
        auto& r = reglages7SA511;
        r = {};
        r.ra1BT = 8, r.ra2BT = 12, r.ra1eBT = 9, r.ra2eBT = 14;
        r.phia = r.phiae = vb::DegresEnRadians(60);
        r.xMiseEnRouteAvalBT = 20, r.xMiseEnRouteAmontBT = 8;
        r.bandeAntipompageBT = 2, r.bandeAntipompageHT = 4.4;
        r.xZones[1] = 6, r.xZones[2] = 14;
        r.temporisations = {0, 400, 800, 0, 0, 0, 0, 0, 0};
    };
    support::EnregistrerProtection("Avoine", "Chinon", modele, 20, 0, regler);
    support::EnregistrerProtection("Chinon", "Avoine", modele, 22, 0, regler);
    modeSuperposition = -1;
    nomPoste1 = nomPoste = "Avoine", nomDepart1 = "Chinon", nomPiquage1.clear(), nomProtection1 = modele;
    nomPoste2 = "Chinon", nomDepart2 = "Avoine", nomPiquage2.clear(), nomProtection2 = modele;
    idNumero1 = idNumero2 = 1;
    frmsuperposer* f = Charger<frmsuperposer>();
    QStringList defauts = Verifier(f, "superposition");
    f->cmdaffiche->click();
    Apercu(f, "superposition_affichage");
    f->posteModifie = {};
    changerPoste = -1;
    Decharger<frmsuperposer>();
    modeSuperposition = 0;
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
}
