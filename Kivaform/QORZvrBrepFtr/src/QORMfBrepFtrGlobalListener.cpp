// The listener that makes a B-rep feature with contract hear the modification warnings of the global
// dispatchers and pass them to its own listeners.

#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtrGlobalListener.h"

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrClassicPrivate.h"

QOR_REGISTER(QORMfBrepFtrGlobalListener)
    .Kind(3)
    .Component("Kivaform")
    .Extends("BRepFtrWithContract")
    .Answers<QORIZviGlobalListener>();

namespace {

/// The warning that a feature this one listens to was modified.
constexpr QORZvrWarningType kModifyWarning = 3;

}  // namespace

HRESULT QORMfBrepFtrGlobalListener::Warn(QORZvrWarning* warning) {
  const auto feature = As<QORIZvrBrepFtrClassicPrivate>(Identity());
  if (!feature || !warning) return S_OK;
  QORZvrWarningType type = 0;
  warning->GetWarningType(type);
  if (type == kModifyWarning) feature->NotifyListenersOnModify();
  return S_OK;
}
