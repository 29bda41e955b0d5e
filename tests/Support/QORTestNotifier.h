#pragma once
// A notifier that hears every message and does nothing with it: a test derives from it and records only
// the messages it looks at.

#include <vector>

#include "Host/Modeler/Visualization/QORIZVNotifier.h"

namespace QORTestSupport {

class SilentNotifier : public QORIZVNotifier {
 public:
  HRESULT IChangeErrorStatus(int) override { return S_OK; }
  HRESULT IRemove(QORBaseUnknown*) override { return S_OK; }
  HRESULT IAmDeleted() override { return S_OK; }
  HRESULT IAppend(QORBaseUnknown*) override { return S_OK; }
  HRESULT IAmUnderConstruction() override { return S_OK; }
  HRESULT IAmModified(int) override { return S_OK; }
  HRESULT IAmCreated() override { return S_OK; }
  HRESULT IChangeCurrent(QORBaseUnknown*, QORBaseUnknown*) override { return S_OK; }
  HRESULT IChangeComponent(QORBaseUnknown*) override { return S_OK; }
  HRESULT IChangeBodyStatus(int) override { return S_OK; }
  HRESULT IChangeActivity(int*) override { return S_OK; }
  HRESULT IHaveADestroyedTopologicalBody(QORBaseUnknown*) override { return S_OK; }
  HRESULT IChangeHideStatus(int) override { return S_OK; }
  HRESULT IChangeVisuStatus(int) override { return S_OK; }
  HRESULT IChangeMainInput(QORISpecObject*, QORISpecObject*) override { return S_OK; }
  HRESULT IChangeDisplayStatus(QORBaseUnknown*, int) override { return S_OK; }
};

/// Records each change of activity that a feature announces, in order; one list per recording class.
template <class Self>
class ActivityRecorder : public SilentNotifier {
 public:
  static std::vector<int>& Changes() {
    static std::vector<int> changes;
    return changes;
  }
  HRESULT IChangeActivity(int* active) override {
    Changes().push_back(*active);
    return S_OK;
  }
};

}  // namespace QORTestSupport
