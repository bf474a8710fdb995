// The original toolkit's combo box: editable or list-only, optionally sorted (its entries kept in
// alphabetical order whatever the order they are added in, so that an index names a sorted entry),
// telling when it gets and loses the focus.
#pragma once
#include <QComboBox>

namespace plateforme {

class ZoneListe : public QComboBox {
    Q_OBJECT
public:
    ZoneListe(QWidget* parent, bool modifiable, bool triee);
    bool estTriee() const { return triee_; }

signals:
    // Not sent when the box's own list drops down or closes, nor when another window comes to the
    // front and back: only when the focus moves between the controls of the window.
    void priseFocus();
    void perteFocus();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void Trier();
    bool triee_;
    bool enTri_ = false;
    bool aLeFocus_ = false;
};

// Sort key of the sorted boxes: letters compared without regard to case or accents.
QString CleTri(const QString& texte);

} // namespace plateforme
