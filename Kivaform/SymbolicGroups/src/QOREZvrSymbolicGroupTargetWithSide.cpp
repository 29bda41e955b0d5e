// A stored target with side: its element and side.

#include "Kivaform/SymbolicGroups/QOREZvrSymbolicGroupTargetWithSide.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"

QOR_REGISTER(QOREZvrSymbolicGroupTargetWithSide)
    .Kind(4)
    .Component("Kivaform")
    .Extends("SymbolicGroupTargetWithSide")
    .Answers<QORIZviSymbolicGroupTargetWithSide>();

using namespace SGAttributes;

HRESULT QOREZvrSymbolicGroupTargetWithSide::GetTargetElement(QORIZviSymbolicGroupTarget_var& element) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroupTargetWithSide::GetTargetElement"};
  const QORISpecAttrAccess_var access = Access(Identity());
  if (!access) return trail.Fail(1001);
  element = As<QORIZviSymbolicGroupTarget>(Feature(access, Keys::GetKeySymbolicGroupTargetWithSide_FtrTarget(access)));
  if (!element) return trail.Fail(1002);
  return S_OK;
}

HRESULT QOREZvrSymbolicGroupTargetWithSide::GetSide(QORIZviSymbolicGroupTarget_var& side) {
  const QORISpecAttrAccess_var access = Access(Identity());
  if (!access) return S_OK;
  if (QORIZviSymbolicGroupTarget_var stored =
          As<QORIZviSymbolicGroupTarget>(Feature(access, Keys::GetKeySymbolicGroupTargetWithSide_Side(access))))
    side = stored;
  return S_OK;
}
