// The body that an object's naming scope follows.

#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

QORBody_var QORMfBRepUtils::GetBody(const QORBaseUnknown_var& object) {
  QORMfAssume(static_cast<bool>(object), "!!ScopeAccess");
  QORBrpScope* scope = QORMfGNServices::GetScope(As<QORISpecObject>(object), nullptr, 0);
  // An object without a scope gives an empty body handle, so callers have to test the result
  // before they use it.
  return scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
}
