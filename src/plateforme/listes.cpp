#include "plateforme/listes.h"
#include <QAbstractItemView>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QValidator>

namespace plateforme {

namespace {
constexpr int RoleTri = Qt::UserRole + 77;

// A name typed, pasted or set in the box loses its control characters (line breaks, tabs): the
// names go into the settings file one per line.
class SansCaracteresDeControle : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texte, int& position) const override
    {
        for (qsizetype i = texte.size() - 1; i >= 0; --i) {
            if (texte.at(i).category() != QChar::Other_Control) continue;
            texte.remove(i, 1);
            if (i < position) --position;
        }
        return Acceptable;
    }
};
} // namespace

QString CleTri(const QString& texte)
{
    QString cle;
    const QString decompose = texte.normalized(QString::NormalizationForm_D);
    cle.reserve(decompose.size());
    for (QChar c : decompose) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        cle += c.toCaseFolded();
    }
    return cle;
}

ZoneListe::ZoneListe(QWidget* parent, bool modifiable, bool triee) : QComboBox(parent), triee_(triee)
{
    setEditable(modifiable);
    if (modifiable) {
        setInsertPolicy(QComboBox::NoInsert); // a typed name is not added to the list
        setCompleter(nullptr);
        setValidator(new SansCaracteresDeControle(this));
    }
    setMaxVisibleItems(12);
    if (triee_) {
        connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { Trier(); });
        connect(model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) Trier();
                });
    }
}

void ZoneListe::Trier()
{
    auto* m = qobject_cast<QStandardItemModel*>(model());
    if (!m || enTri_) return;
    enTri_ = true;
    for (int i = 0; i < m->rowCount(); ++i) {
        QStandardItem* e = m->item(i);
        if (e) e->setData(CleTri(e->text()), RoleTri);
    }
    m->setSortRole(RoleTri);
    // The entries keep their identity (the current one stays current); only their order changes.
    const QString texte = isEditable() ? currentText() : QString();
    m->sort(0);
    if (isEditable() && currentText() != texte) setEditText(texte);
    enTri_ = false;
}

void ZoneListe::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    if (aLeFocus_) return; // back from its own list or from another window
    aLeFocus_ = true;
    emit priseFocus();
}

void ZoneListe::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    if (view() && view()->window() != window() && view()->window()->isVisible()) return; // own list open
    if (!aLeFocus_) return;
    aLeFocus_ = false;
    emit perteFocus();
}

} // namespace plateforme
