#include "plateforme/erreurs.h"
#include <QApplication>
#include <QMessageBox>

namespace plateforme {

void BoiteMessage(const QString& texte, const QString& titre)
{
    if (interceptionBoiteMessage) {
        interceptionBoiteMessage(texte, titre);
        return;
    }
    QMessageBox boite(QMessageBox::NoIcon, titre.isEmpty() ? QStringLiteral("MORVELINE") : titre, texte,
                      QMessageBox::Ok, QApplication::activeWindow());
    boite.exec();
}

void SignalerErreurNonPiegee(int32_t numero, const QString& texte)
{
    codeErreur = numero;
    BoiteMessage(QStringLiteral("Erreur d'exécution '") + QString::number(numero) + QStringLiteral("' :\n\n") + texte);
}

} // namespace plateforme
