// The removal of a 3D geometrical element: its naming scope, notifier and update error dealt with first, and
// the knowledge layer told afterwards.

#include "Kivaform/MF0GEOM/QORMfLifeCycleObjectAdapter.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

QOR_REGISTER(QORMfLifeCycleObjectAdapter)
    .Kind(2)
    .Base("QORSpecLifeCycleObjectExt")
    .Extends("GeometricalElement3D")
    .Answers<LifeCycleObject>();

namespace {

/// The completed mode of an element whose result goes with it.
constexpr int kCompletedOnRemoval = 3;

}  // namespace

void QORMfLifeCycleObjectAdapter::remove(int mode) {
  if (mode == 0) {
    ReleaseScope();
    NotifyDeletion();
    UnreferenceError();
  }
  QORSpecLifeCycleObjectExt::remove(mode);
  if (mode == 0) AdviseInstanceRemoved();
}

void QORMfLifeCycleObjectAdapter::ReleaseScope() {
  const auto scopeAccess = As<QORIMfScopeAccess>(Identity());
  if (!scopeAccess) return;
  scopeAccess->DeleteScope();
  QORMfBRepServices::Completed(QORBaseUnknown_var(this), kCompletedOnRemoval);
}

void QORMfLifeCycleObjectAdapter::NotifyDeletion() {
  const auto feature = As<QORISpecObject>(Identity());
  if (!feature) return;
  const QORIContainer_var container = feature->GetFeatContainer();
  if (!container || QORSpecIsClipSource(container.Get()) != 0) return;
  if (const auto notifier = As<QORIZVNotifier>(Identity())) notifier->IAmDeleted();
}

void QORMfLifeCycleObjectAdapter::UnreferenceError() {
  if (const auto error = As<QORIUpdateError>(Identity())) error->UnreferenceErrorRep();
}

void QORMfLifeCycleObjectAdapter::AdviseInstanceRemoved() {
  if (const auto instance = As<QORIInstance>(Identity())) instance->AdviseRemoved();
}
