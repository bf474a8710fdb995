// Display patterns of the numeric boxes ("##0.00", "#0.###", "0.0#", "####" ...) and the box
// that carries its own pattern.
#pragma once
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace plateforme {

// The locale's decimal separator (the original obtained it by formatting 0 with "#.").
QChar SeparateurDecimal();

// Formats a number with a pattern: 0 a digit always shown, # a digit shown when significant,
// the point the locale's separator. A text that is no number comes back unchanged; an empty
// pattern gives the general form.
QString FormaterNombre(const QVariant& valeur, const QString& motif);
QString FormaterNombre(double valeur, const QString& motif);

// A text box that carries its display pattern (the original's data-field property) and tells
// when it gets and loses the focus: only when the focus moves between the controls of its window,
// not when a message box or another window comes to the front and back.
class ZoneNumerique : public QLineEdit {
    Q_OBJECT
public:
    explicit ZoneNumerique(QWidget* parent = nullptr, const QString& motif = QString());
    QString motif() const { return motif_; }
    void definirMotif(const QString& m) { motif_ = m; }
    // The last number the program put in the box or a reading accepted (the text before the
    // user's typing).
    QString textePrecedent() const { return textePrecedent_; }
    void retenirTexte() { textePrecedent_ = text(); }
    // What the box holds is refused: it takes back its previous text (or the one given, which
    // becomes its previous text) and, shown, the focus with its text selected, whatever left it
    // (Tab, a click elsewhere, a button, a page change) and whoever put the text there: the
    // correction typed next is for it. Refusals are counted, so that a confirmation that ran a
    // box's exit knows whether the exit took what the box held.
    void Refuser() { Refuser(textePrecedent_); }
    void Refuser(const QString& repris);
    static uint64_t NombreRefus() { return refus_; }
    // The box whose exit the mouse press being delivered ran, when that exit refused what the box
    // held (refus) or stopped on its own message: the press is then to press nothing, as the
    // message took the click. Taken once; it lapses as soon as events run again.
    struct SortieInterrompue {
        QPointer<ZoneNumerique> zone;
        bool refus = false;
    };
    static SortieInterrompue PrendreSortieInterrompueParClic();
    // True while a key the user pressed changes the text (its Change handlers run then).
    bool saisieEnCours() const { return saisieEnCours_; }

signals:
    void priseFocus();
    // Leaving the box: jugement first, where what it holds is judged; perteFocus, the box's exit,
    // only when that judgement refused nothing, since a refusal computes nothing.
    void jugement();
    void perteFocus();

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString motif_;
    QString textePrecedent_;
    bool aLeFocus_ = false;
    bool saisieEnCours_ = false;
    static inline uint64_t refus_ = 0;
    static inline ZoneNumerique* sortieEnCours_ = nullptr; // the box whose exit runs
};

} // namespace plateforme
