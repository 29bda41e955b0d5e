// The geometry of a stored target with side.

#include "Kivaform/SymbolicGroups/QOREZvrSymbolicGroupTargetWitSideGeometry.h"

#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QOREZvrSymbolicGroupTargetWitSideGeometry)
    .Kind(4)
    .Component("Kivaform")
    .Extends("SymbolicGroupTargetWithSide")
    .Answers<QORIZviSymbolicGroupTargetGeometry>();

HRESULT QOREZvrSymbolicGroupTargetWitSideGeometry::GetGeometry(QORListPtrQORGeometry& geometry) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroupTargetWitSideGeometry::GetGeometry"};
  const QORIZviSymbolicGroupTargetWithSide_var withSide = As<QORIZviSymbolicGroupTargetWithSide>(Identity());
  QORIZviSymbolicGroupTarget_var element;
  QORIZviSymbolicGroupTargetGeometry_var elementGeometry;
  if (withSide && SUCCEEDED(withSide->GetTargetElement(element)) && element)
    elementGeometry = As<QORIZviSymbolicGroupTargetGeometry>(element);
  if (elementGeometry && SUCCEEDED(elementGeometry->GetGeometry(geometry))) return S_OK;
  geometry.RemoveAll();
  return trail.Fail(1001);
}
