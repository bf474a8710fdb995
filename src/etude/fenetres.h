// What the floors below the shell ask of its study and title windows, without including them: the
// shell puts its own answers here when it builds one of those windows. Each answer is that of a
// window not loaded while it is not; before the shell has built one, nothing is loaded.
#pragma once

class FenetresEtude {
public:
    virtual ~FenetresEtude() = default;
    // The study window's plot toggles: whole circles, points, point names (pressed or not).
    virtual bool Cercles() const { return false; }
    virtual bool Points() const { return false; }
    virtual bool Noms() const { return false; }
    // The study window's diagnostics button comes back up.
    virtual void RelacherDiagnostics() {}
    // The study window's load-case options go off, then on as asked.
    virtual void ActiverReports(bool monophase, bool triphase) {}
    // The study window's two- and three-ended line menus shown or hidden.
    virtual void MontrerMenusLigne(bool troisBouts, bool deuxBouts) {}
    // The title window's delete button goes off.
    virtual void InterdireSuppression() {}
};

inline FenetresEtude fenetresAbsentes;
inline FenetresEtude* fenetresEtude = &fenetresAbsentes;
