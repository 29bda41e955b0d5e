// The registration of the per-view answers as an extension of every geometrical element.

#include "Kivaform/MfViews/QORMfGeomViewResultAdhesion.h"

QOR_REGISTER(QORMfGeomViewResultAdhesion).Kind(3).Extends("GeometricalElement").Answers<QORIMfViewResult>();
