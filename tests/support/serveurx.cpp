#include "support/serveurx.h"
#include "support/modaux.h"
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace support::serveur {

namespace {
xcb_connection_t* Connexion()
{
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

xcb_screen_t* Ecran(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data; }

bool AvecExtension(xcb_connection_t* c)
{
    xcb_test_get_version_reply_t* r = xcb_test_get_version_reply(c, xcb_test_get_version(c, 2, 2), nullptr);
    const bool oui = r != nullptr;
    std::free(r);
    return oui;
}

// The server's keyboard: the symbols of each key, by level.
struct Clavier {
    xcb_keycode_t premiere = 0;
    int parTouche = 0;
    std::vector<xcb_keysym_t> symboles;

    explicit Clavier(xcb_connection_t* c)
    {
        const xcb_setup_t* s = xcb_get_setup(c);
        premiere = s->min_keycode;
        xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, s->min_keycode, s->max_keycode - s->min_keycode + 1), nullptr);
        if (!r) return;
        parTouche = r->keysyms_per_keycode;
        const xcb_keysym_t* k = xcb_get_keyboard_mapping_keysyms(r);
        symboles.assign(k, k + xcb_get_keyboard_mapping_keysyms_length(r));
        std::free(r);
    }
    // The key giving that symbol at its first level, else at its second (Shift); 0 for none.
    xcb_keycode_t Touche(xcb_keysym_t symbole, bool& majuscule) const
    {
        for (int niveau = 0; niveau < 2 && niveau < parTouche; ++niveau)
            for (size_t i = niveau; i < symboles.size(); i += parTouche)
                if (symboles[i] == symbole) {
                    majuscule = niveau == 1;
                    return static_cast<xcb_keycode_t>(premiere + i / parTouche);
                }
        return 0;
    }
};

const Clavier& LeClavier(xcb_connection_t* c)
{
    static const Clavier clavier(c);
    return clavier;
}

// Qt's key as the symbol of the key that gives it unshifted.
xcb_keysym_t Symbole(int touche)
{
    switch (touche) {
    case Qt::Key_Shift: return 0xffe1;
    case Qt::Key_Control: return 0xffe3;
    case Qt::Key_Alt: return 0xffe9;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0xff09;
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    default: break;
    }
    if (touche >= Qt::Key_F1 && touche <= Qt::Key_F12) return 0xffbe + (touche - Qt::Key_F1);
    if (touche >= Qt::Key_A && touche <= Qt::Key_Z) return 'a' + (touche - Qt::Key_A);
    if (touche >= 0x20 && touche <= 0xff) return static_cast<xcb_keysym_t>(touche);
    return 0;
}

void Envoyer(uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0, xcb_window_t racine = XCB_NONE)
{
    xcb_connection_t* c = Connexion();
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, racine, x, y, 0);
    xcb_flush(c);
}

// An event of the input extension (its code given) that is a release of the pointer's button: the
// event's device is the master pointer, the device it comes from another (xcb's layout of it: the
// device at byte 10, the source at byte 56).
bool RelachementDuPointeurX(const xcb_generic_event_t* e, uint8_t extension)
{
    const auto* g = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
    if (extension == 0 || g->extension != extension || g->event_type != 5 /* XI_ButtonRelease */) return false;
    uint16_t appareil = 0, source = 0;
    std::memcpy(&appareil, reinterpret_cast<const char*>(e) + 10, sizeof appareil);
    std::memcpy(&source, reinterpret_cast<const char*>(e) + 56, sizeof source);
    return appareil != source;
}

// The window an event of the input extension (its code given) that is a press of the pointer's
// button was given to (its event window at byte 24), or none.
xcb_window_t AppuiDuPointeurX(const xcb_generic_event_t* e, uint8_t extension)
{
    const auto* g = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
    if (extension == 0 || g->extension != extension || g->event_type != 4 /* XI_ButtonPress */) return XCB_NONE;
    uint16_t appareil = 0, source = 0;
    std::memcpy(&appareil, reinterpret_cast<const char*>(e) + 10, sizeof appareil);
    std::memcpy(&source, reinterpret_cast<const char*>(e) + 56, sizeof source);
    if (appareil == source) return XCB_NONE;
    xcb_window_t w = XCB_NONE;
    std::memcpy(&w, reinterpret_cast<const char*>(e) + 24, sizeof w);
    return w;
}

// A window of this program's connection that nobody sees: a message sent to it comes back after all
// the server sent before it.
class Temoin : public QAbstractNativeEventFilter {
public:
    explicit Temoin(xcb_connection_t* c) : connexion(c)
    {
        fenetre = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, fenetre, Ecran(c)->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        static const char nom[] = "MORVELINE_TEMOIN_DES_TESTS";
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nom - 1, nom), nullptr);
        type = r ? r->atom : XCB_ATOM_NONE;
        std::free(r);
        static const char xi[] = "XInputExtension";
        xcb_query_extension_reply_t* x = xcb_query_extension_reply(c, xcb_query_extension(c, sizeof xi - 1, xi), nullptr);
        entreesX = x && x->present ? x->major_opcode : 0;
        std::free(x);
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }
    uint32_t Envoyer()
    {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = fenetre;
        m.type = type;
        m.data.data32[0] = ++envoyes;
        xcb_send_event(connexion, 0, fenetre, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
        xcb_flush(connexion);
        return envoyes;
    }
    uint32_t recus = 0;
    // The releases of a mouse button the program has had: the manager holds a click until it has
    // seen it (a click gives the window the focus), so they may come after the message.
    int relachements = 0;
    int relachementsEnvoyes = 0;
    // The windows of the program the last presses of the pointer's button went to, by their rank.
    std::array<xcb_window_t, 64> fenetresDesAppuis{};
    uint32_t appuis = 0;
    void Appui(xcb_window_t w) { fenetresDesAppuis[++appuis % fenetresDesAppuis.size()] = w; }

private:
    bool nativeEventFilter(const QByteArray& quoi, void* message, qintptr*) override
    {
        if (quoi != "xcb_generic_event_t") return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        // A button's release to a window of the program, whatever Qt does with it then (a modal
        // window opened by the press blocks it): the pointer's own (the master device's), which the
        // manager lets go once it has seen the click, not the release of the test's device.
        const uint8_t genre = e->response_type & 0x7f;
        if (genre == XCB_BUTTON_RELEASE || (genre == XCB_GE_GENERIC && RelachementDuPointeur(e))) ++relachements;
        if (genre == XCB_BUTTON_PRESS) Appui(reinterpret_cast<xcb_button_press_event_t*>(e)->event);
        if (genre == XCB_GE_GENERIC)
            if (const xcb_window_t w = AppuiDuPointeurX(e, entreesX); w != XCB_NONE) Appui(w);
        if (genre != XCB_CLIENT_MESSAGE) return false;
        auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
        if (m->window != fenetre || m->type != type) return false;
        recus = m->data.data32[0];
        return true;
    }
    bool RelachementDuPointeur(const xcb_generic_event_t* e) const { return RelachementDuPointeurX(e, entreesX); }
    xcb_connection_t* connexion;
    xcb_window_t fenetre = 0;
    xcb_atom_t type = XCB_ATOM_NONE;
    uint32_t envoyes = 0;
    uint8_t entreesX = 0; // the input extension's code
};

Temoin& LeTemoin()
{
    static Temoin* temoin = new Temoin(Connexion());
    return *temoin;
}
} // namespace

bool Actif()
{
    static const bool actif = [] {
        xcb_connection_t* c = Connexion();
        return c && AvecExtension(c);
    }();
    return actif;
}

bool Touche(int touche, bool appui)
{
    xcb_connection_t* c = Connexion();
    const xcb_keysym_t symbole = Symbole(touche);
    bool majuscule = false;
    const xcb_keycode_t code = symbole ? LeClavier(c).Touche(symbole, majuscule) : 0;
    if (code == 0 || majuscule) return false;
    Envoyer(appui ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code);
    return true;
}

bool Texte(const QString& texte)
{
    const Clavier& clavier = LeClavier(Connexion());
    std::vector<std::pair<xcb_keycode_t, bool>> touches;
    for (QChar ch : texte) {
        const char16_t u = ch.unicode();
        bool majuscule = false;
        const xcb_keycode_t code = u >= 0x20 && u <= 0xff ? clavier.Touche(u, majuscule) : 0;
        if (code == 0) return false;
        touches.emplace_back(code, majuscule);
    }
    for (const auto& [code, majuscule] : touches) {
        if (majuscule) Touche(Qt::Key_Shift, true);
        Envoyer(XCB_KEY_PRESS, code);
        Envoyer(XCB_KEY_RELEASE, code);
        if (majuscule) Touche(Qt::Key_Shift, false);
    }
    return true;
}

QPoint Position(QWidget* fenetre, QPoint point)
{
    xcb_connection_t* c = Connexion();
    QPoint global = fenetre->mapToGlobal(point);
    xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(fenetre->winId()), Ecran(c)->root, point.x(), point.y()), nullptr);
    if (r) global = QPoint(r->dst_x, r->dst_y);
    std::free(r);
    return global;
}

namespace {
// True when the server shows the window: mapped, and its ancestors with it.
bool Visible(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool oui = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return oui;
}

// The deepest window the server has under that point of the screen (the one a click there goes to).
xcb_window_t SousLePoint(xcb_connection_t* c, QPoint global)
{
    const xcb_window_t racine = Ecran(c)->root;
    xcb_window_t w = racine;
    for (int profondeur = 0; profondeur < 64; ++profondeur) {
        xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, racine, w, static_cast<int16_t>(global.x()), static_cast<int16_t>(global.y())), nullptr);
        const xcb_window_t enfant = r ? r->child : XCB_NONE;
        std::free(r);
        if (enfant == XCB_NONE) break;
        w = enfant;
    }
    return w;
}

// True when w is that window or one inside it.
bool Dans(xcb_connection_t* c, xcb_window_t w, xcb_window_t fenetre)
{
    const xcb_window_t racine = Ecran(c)->root;
    for (int profondeur = 0; profondeur < 64 && w != XCB_NONE && w != racine; ++profondeur) {
        if (w == fenetre) return true;
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        w = r ? r->parent : XCB_NONE;
        std::free(r);
    }
    return false;
}

QString NomDeFenetre(QWidget* f)
{
    return QString("%1%2").arg(f->metaObject()->className(), f->windowTitle().isEmpty() ? "" : " « " + f->windowTitle() + " »");
}
} // namespace

bool Viser(QWidget* fenetre, QPoint point, QPoint& global)
{
    xcb_connection_t* c = Connexion();
    const QPointer<QWidget> f(fenetre);
    const xcb_window_t w = static_cast<xcb_window_t>(fenetre->winId());
    // Read again at each try: the manager may place or move the window meanwhile.
    auto placee = [&] {
        if (!f || !Visible(c, w)) return false;
        global = Position(f, point);
        const xcb_window_t dessous = SousLePoint(c, global);
        if (Dans(c, dessous, w)) return true;
        // A help text of the program's over the point goes as the pointer comes, as for a user.
        if (QWidget* bulle = QWidget::find(dessous); bulle && bulle->windowType() == Qt::ToolTip) QToolTip::hideText();
        return false;
    };
    if (placee() || QTest::qWaitFor(placee, 5000)) return true;
    if (!f) return false;
    const xcb_window_t dessous = SousLePoint(c, global);
    AttenteExpiree(QString("le point (%1, %2) de la fenêtre %3 n'est pas à découvert sur l'écran du serveur X en 5 s (%4)")
                       .arg(point.x()).arg(point.y()).arg(NomDeFenetre(fenetre),
                            !Visible(c, w) ? QString("fenêtre non montrée")
                            : dessous == Ecran(c)->root ? QString("le fond de l'écran en (%1, %2)").arg(global.x()).arg(global.y())
                                                        : QString("une autre fenêtre en (%1, %2)").arg(global.x()).arg(global.y())));
    return false;
}

void Pointer(QPoint global)
{
    xcb_connection_t* c = Connexion();
    Envoyer(XCB_MOTION_NOTIFY, 0, static_cast<int16_t>(global.x()), static_cast<int16_t>(global.y()), Ecran(c)->root);
}

void Bouton(bool appui, int bouton)
{
    Envoyer(appui ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, static_cast<uint8_t>(bouton));
    if (!appui) LeTemoin().relachementsEnvoyes++;
}

uint32_t Appuis() { return LeTemoin().appuis; }

QWidget* FenetreDeLAppui(uint32_t rang)
{
    const Temoin& t = LeTemoin();
    if (rang == 0 || rang > t.appuis || t.appuis - rang >= t.fenetresDesAppuis.size()) return nullptr;
    QWidget* w = QWidget::find(static_cast<WId>(t.fenetresDesAppuis[rang % t.fenetresDesAppuis.size()]));
    return w ? w->window() : nullptr;
}

bool Attendre()
{
    Temoin& temoin = LeTemoin();
    const uint32_t attendu = temoin.Envoyer();
    if (QTest::qWaitFor([&] { return temoin.recus >= attendu && temoin.relachements >= temoin.relachementsEnvoyes; }, 5000)) {
        // What the server sent before is queued as the platform's events once its message came.
        QApplication::processEvents();
        return true;
    }
    AttenteExpiree(temoin.recus < attendu ? "ce que le serveur X a envoyé n'est pas arrivé en 5 s"
                                          : "le clic n'est arrivé à aucune fenêtre du programme en 5 s");
    temoin.relachements = temoin.relachementsEnvoyes;
    return false;
}

} // namespace support::serveur
