// The card of a vertex B-rep feature: how many groups of faces meet at the vertex it names, counted in its
// support's own naming scope.

#include "Kivaform/QORZvrBrepAccess/QORMfFvertex.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

/// The source path that the raises of the card report, whatever the build's file names.
constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfFvertex";

}  // namespace

int QORMfFvertex::GetCard() {
  const QORISpecObject_var support = GetSupport();
  if (!support) QORMfRaiseInternal(kSource, L"attribute Support not associated to a scope");
  QORBrpScope* scope = QORMfGNServices::GetScope(support, nullptr, 0);
  if (!scope) QORMfRaiseInternal(kSource, L"scope not found");
  QORZvrHandedSelector selector(*this, GetSelector(scope));
  try {
    const int card = QORMfBRepResolve::GetCard(selector, scope);
    selector.GiveBack();
    return card;
  } catch (const QORThrown&) {
    selector.GiveBack();
    throw;
  }
}
