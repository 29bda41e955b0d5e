#pragma once
// What a workbench shape feature tells whoever shows the part. The library expects a shape feature to have a
// notifier (it tells it of each change of activity); the workbench has no viewer of its own, so a change
// that alters what is shown (its activity, its error status) goes out as a modification of the feature
// through its model events, to whatever listens there, and the other messages need no answer.

#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbNotifier : public QORIZVNotifier {
  QOR_CLASS(WbNotifier);

 public:
  HRESULT IChangeErrorStatus(int status) override;
  HRESULT IRemove(QORBaseUnknown*) override { return S_OK; }
  HRESULT IAmDeleted() override { return S_OK; }
  HRESULT IAppend(QORBaseUnknown*) override { return S_OK; }
  HRESULT IAmUnderConstruction() override { return S_OK; }
  HRESULT IAmModified(int) override { return S_OK; }
  HRESULT IAmCreated() override { return S_OK; }
  HRESULT IChangeCurrent(QORBaseUnknown*, QORBaseUnknown*) override { return S_OK; }
  HRESULT IChangeComponent(QORBaseUnknown*) override { return S_OK; }
  HRESULT IChangeBodyStatus(int) override { return S_OK; }
  HRESULT IChangeActivity(int* active) override;
  HRESULT IHaveADestroyedTopologicalBody(QORBaseUnknown*) override { return S_OK; }

 private:
  /// Tells the feature's listeners that it changed.
  HRESULT Modified();
};

}  // namespace Workbench
