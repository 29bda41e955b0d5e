#include "Kivaform/MfViews/QORMfGeomViewResultAdhesion.h"

QOR_REGISTER(QORMfGeomViewResultAdhesion).Kind(3).Extends("GeometricalElement").Answers<QORIMfViewResult>();
