// Error trapping of the window procedures and the platform's own message box.
#pragma once
#include "plateforme/vb.h"
#include <QSet>
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <new>

// 0 no error, -1 cancelled / refused / already reported, any other value the number of a caught error.
inline int32_t codeErreur = 0;

namespace plateforme {

// The platform's plain message box (OK only). Tests may set the hook to see the texts instead.
inline std::function<void(const QString& texte, const QString& titre)> interceptionBoiteMessage;
void BoiteMessage(const QString& texte, const QString& titre = QString());

// The texts a settings form's opening has shown, while it runs. Once its first computation has
// failed, the computation that follows says only what is new: a message whose text the opening has
// already shown is left out. An opening that follows another with nothing of the user's in between
// (a form's activation right after its load) leaves out what that one said. Every kind of message
// box asks the openings under way. One that leaves out its repeats for its whole run (a click of
// the superposition, which opens a form then builds the poste) leaves them out of the openings it
// runs too, and notes what they show.
class MessagesDeLOuverture {
public:
    explicit MessagesDeLOuverture(const QSet<QString>& ditsJuste = {});
    ~MessagesDeLOuverture();
    MessagesDeLOuverture(const MessagesDeLOuverture&) = delete;
    MessagesDeLOuverture& operator=(const MessagesDeLOuverture&) = delete;
    void TaireLesRedites(bool taire) { redites = taire; }
    // Whether a box of that text is to be shown now; the text is noted as shown.
    static bool AMontrer(const QString& texte);
    // What this opening has shown (or left out as said just before).
    const QSet<QString>& Montres() const { return montres; }

private:
    MessagesDeLOuverture* englobante;
    QSet<QString> ditsJuste;
    QSet<QString> montres;
    bool redites = false;
};

// While it lives, no opening is under way: a modal window's own showing, where the user acts, is
// no part of the opening or the click that showed it.
class HorsDesOuvertures {
public:
    HorsDesOuvertures();
    ~HorsDesOuvertures();
    HorsDesOuvertures(const HorsDesOuvertures&) = delete;
    HorsDesOuvertures& operator=(const HorsDesOuvertures&) = delete;

private:
    MessagesDeLOuverture* enCours;
};

// A procedure stops on its own message: " erreur" + its number (or the words of its own trap).
// The stops are counted, so that a confirmation that ran a box's exit knows whether the exit went
// through or stopped there.
void SignalerArret(int32_t numeroProcedure);
void SignalerArret(const QString& texte, const QString& titre = QString());
uint64_t NombreArrets();

// Runs the body; on a run-time error stores its number in codeErreur, shows " erreur" + the
// procedure's number (unless the error was said in words already), and returns false.
template <class F> bool Pieger(int32_t numeroProcedure, F&& corps)
{
    try {
        corps();
        return true;
    } catch (const vb::ErreurExecution& e) {
        codeErreur = e.numero;
        if (!e.dite) SignalerArret(numeroProcedure);
        return false;
    }
}

// For the procedures that skip a failing statement and go on: runs one statement, swallows its error.
template <class F> bool Essayer(F&& instruction)
{
    try {
        instruction();
        return true;
    } catch (const vb::ErreurExecution&) {
        return false;
    }
}

// An error that a handler let through, shown the way the runtime reports one; the program goes on.
void SignalerErreurNonPiegee(int32_t numero, const QString& texte);

// Runs one event delivery of a window or a box: no error of a handler escapes into the event loop.
template <class F> bool PiegerEvenement(F&& livraison)
{
    try {
        return livraison();
    } catch (const vb::ErreurExecution& e) {
        SignalerErreurNonPiegee(e.numero, e.texte);
    } catch (const std::bad_alloc&) {
        SignalerErreurNonPiegee(7, vb::TexteErreur(7));
    } catch (const std::exception& e) {
        SignalerErreurNonPiegee(5, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        SignalerErreurNonPiegee(5, vb::TexteErreur(5));
    }
    return true;
}

} // namespace plateforme
