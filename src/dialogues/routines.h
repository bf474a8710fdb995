// The small routines every window shares (the number box itself: saisie/saisie.h).
#pragma once
#include "plateforme/format.h"
#include "saisie/saisie.h"
#include "plateforme/vb.h"
#include <QString>
#include <QVariant>

class QWidget;

void CentrerFeuille(QWidget* feuille);
QString Remplacer(const QString& texte, const QString& cherche, const QString& remplacement);

using vb::ArcCosinus;
using vb::ArcSinus;
using vb::Carre;
using vb::DegresEnRadians;
using vb::Echanger;
using vb::RadiansEnDegres;
