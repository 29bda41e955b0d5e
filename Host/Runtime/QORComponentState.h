#pragma once
// Component states: where the component of an object stands in its life. When a component passes to
// another state, the object model tells each extension already made on its object, so that an extension
// can let go of what it keeps before the component goes.

#include "Host/Runtime/QORBaseUnknown.h"

/// The states of a component: live, deleted (its object is being freed), removed (its document closes).
namespace QORComponentState {
constexpr int Live = 0;
constexpr int Deleted = 1;
constexpr int Removed = 2;
}  // namespace QORComponentState

/// Mixed into an extension that reacts to the state changes of its object's component. The default lets the
/// change pass.
class QORComponentStateHandler {
 public:
  virtual ~QORComponentStateHandler() = default;
  virtual HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context);
};

/// Tells every extension made on the object that answers as a handler, in the order they were made; the
/// first failure's status, S_OK when all let the change pass.
HRESULT QORChangeComponentState(QORBaseUnknown* object, int fromState, int toState, QORBaseUnknown* context);
