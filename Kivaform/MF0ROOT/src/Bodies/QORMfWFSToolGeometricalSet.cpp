// The registrations that make a geometrical set answer as ordered or non-ordered by its type.

#include "Kivaform/MF0ROOT/QORMfWFSToolGeometricalSet.h"

#include "Host/Modeler/Bodies/QORIWFSTool.h"

QOR_REGISTER(QORMfWFSToolGeometricalSet)
    .Kind(3)
    .Extends("WFSTool")
    .Answers<QORIZviGeometricalSet>()
    .AnswersWhen<QORIZviNonOrderedGeometricalSet>(QORZvrNonOrderedGeometricalSetPreCond)
    .AnswersWhen<QORIZviOrderedGeometricalSet>(QORZvrOrderedGeometricalSetPreCond);

namespace {

constexpr int Ordered = 1;

/// Whether the object's geometrical-set interface gives the ordered type.
bool HasOrderedType(QORBaseUnknown* object) {
  const auto set = object ? As<QORIWFSTool>(QORBaseUnknown_var(object)) : QORIWFSTool_var();
  int type = 0;
  return set && set->GetType(type) == S_OK && type == Ordered;
}

}  // namespace

int QORZvrNonOrderedGeometricalSetPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (!(iid == QORIZviNonOrderedGeometricalSet::IID())) return 0;
  return HasOrderedType(object) ? 0 : 1;
}

int QORZvrOrderedGeometricalSetPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (!(iid == QORIZviOrderedGeometricalSet::IID())) return 0;
  return HasOrderedType(object) ? 1 : 0;
}
