// A label or picture that answers the mouse: tab headers, pictures clicked to place something,
// labels that stand for the caption of an option beside them.
#pragma once
#include <QLabel>
#include <QMouseEvent>

namespace plateforme {

class EtiquetteCliquable : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetteCliquable(QWidget* parent = nullptr) : QLabel(parent) {}
    EtiquetteCliquable(const QString& texte, QWidget* parent) : QLabel(texte, parent) {}

signals:
    void clic();
    void doubleClic();

protected:
    // The label takes the click itself, so that the picture under a caption does not see it too.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        e->accept();
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clic();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        e->accept();
        if (e->button() == Qt::LeftButton) emit doubleClic();
    }
};

} // namespace plateforme
