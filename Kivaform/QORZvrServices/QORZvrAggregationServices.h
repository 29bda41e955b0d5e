#pragma once
// Places features at a destination and keeps the chain of solids of a body consistent while doing so.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/TreeEditing/QORZviDestination.h"
#include "Host/Runtime/QORList.h"

/// Static services that aggregate objects at a destination: a solid placed in the middle of a body is
/// plugged to the solid before it and to the solid after it. They also say whether a solid may start a
/// set and whether the plugs of two consecutive solids fit.
class QORZvrAggregationServices {
 public:
  QORZvrAggregationServices() = delete;

  /// Places one object after, before or inside the destination's object and plugs it into the chain of
  /// solids: S_OK, or E_FAIL when a target or the object is no feature, or when the plugs do not fit (the
  /// object is then taken out of its father again).
  static HRESULT Aggregate(const QORBaseUnknown_var& object, const QORZviDestination& destination);
  /// Places the first object at the destination and each next one just after the one before it: E_FAIL when
  /// one failed (the others are still placed), E_INVALIDARG for an empty list.
  static HRESULT Aggregate(const QORListValQORBaseUnknown_var& objects, const QORZviDestination& destination);
  /// S_OK when the object may be the first solid of the set (none given: of any set), S_FALSE when it may
  /// not, E_INVALIDARG when it is no feature or says it is no solid.
  static HRESULT CanBeFirstSolidOfASet(const QORBaseUnknown_var& object, const QORBaseUnknown_var& set);
  /// Compares the output plugs of `earlier` with the input plugs of `later`: S_OK when they fit, S_FALSE
  /// when surplus input plugs of `later` were reset (mode 0 or 1) or would be (mode 2), E_FAIL when `later`
  /// has no input plug or a surplus plug may not be reset.
  static HRESULT EnsureInOutCompatibility(const QORISpecObject_var& earlier, const QORISpecObject_var& later,
                                          const QORISpecObject_var& father, int mode);
};
