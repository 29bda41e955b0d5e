#pragma once
// Questions on the part's sets and bodies, and the roads from a feature to the sets above it. Tests answer
// S_OK for yes and S_FALSE for no. A set status of 0 takes any set, 1 public sets only, 2 private sets only.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIZviSetServices.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrVirtualPositioning;

/// Static services on sets and bodies. Most answers are the live modeler's; the ordered root and the
/// federator of an object are computed here.
class QORZvrSetServices {
 public:
  QORZvrSetServices() = delete;

  /// The components of a set (every level with `flag` not 0), appended.
  static HRESULT GetComponents(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& components, int flag);
  /// The set that directly holds the object.
  static HRESULT GetDirectSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& set);
  /// The public components, only those answering `iid` when one is given.
  static HRESULT GetPublicComponents(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& components,
                                     const QORIID* iid, int flag);
  static HRESULT GetRootSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& root,
                            const QORBaseUnknown_var& reference = QORBaseUnknown_var());
  /// The solid body that holds the object, empty when none.
  static QORBaseUnknown_var GetSolidRoot(const QORBaseUnknown_var& object);

  /// A hybrid body.
  static HRESULT IsABody(const QORBaseUnknown_var& object);
  static HRESULT IsAFederator(const QORBaseUnknown_var& object);
  static HRESULT IsAGS(const QORBaseUnknown_var& object, QORZviSetStatus status);
  static HRESULT IsAGSOrAnOGS(const QORBaseUnknown_var& object, QORZviSetStatus status);
  static HRESULT IsAPrivateSet(const QORBaseUnknown_var& object);
  static HRESULT IsARootSet(const QORBaseUnknown_var& object);
  static HRESULT IsASet(const QORBaseUnknown_var& object);
  static HRESULT IsASolidBody(const QORBaseUnknown_var& object);
  static HRESULT IsASolidSet(const QORBaseUnknown_var& object);
  static HRESULT IsASurfaceSet(const QORBaseUnknown_var& object, QORZviSetStatus status);
  static HRESULT IsAggregatedUnderMechanicalPart(const QORBaseUnknown_var& object);
  static HRESULT IsAnOGS(const QORBaseUnknown_var& object, QORZviSetStatus status);
  static HRESULT IsAnOrderedSet(const QORBaseUnknown_var& object, QORZviSetStatus status);
  static HRESULT IsInsideAPrivateSet(const QORBaseUnknown_var& object);
  static HRESULT IsInsideOrderedRoot(const QORBaseUnknown_var& object);
  static HRESULT IsThePartBody(const QORBaseUnknown_var& object);
  static HRESULT IsUnderSet(const QORBaseUnknown_var& object, const QORBaseUnknown_var& set);

  /// The outermost hybrid body or ordered geometrical set above the object (or the object itself), reached
  /// without crossing a solid body, the part or an unordered geometrical set; empty when there is none.
  static QORBaseUnknown_var GetOrderedRoot(const QORBaseUnknown_var& object);
  /// The feature that aggregates the object in the user's view, under the planned moves of `positioning`
  /// when one is given; empty when the object is no feature.
  static QORBaseUnknown_var GetFederator(const QORBaseUnknown_var& object,
                                         const QORZvrVirtualPositioning* positioning = nullptr);
};

/// Whether the object is an ordered set (a body or an ordered geometrical set) of the status, any set for 0:
/// the set services' S_OK, where S_FALSE says no. False for no object.
inline bool IsOrderedSet(const QORBaseUnknown_var& object, QORZviSetStatus status = 0) {
  return QORZvrSetServices::IsAnOrderedSet(object, status) == S_OK;
}
inline bool IsOrderedSet(QORBaseUnknown* object, QORZviSetStatus status = 0) {
  return IsOrderedSet(QORBaseUnknown_var(object), status);
}

/// Whether the object is a geometrical set that is not ordered, of the status (any set for 0): the set
/// services' S_OK, where S_FALSE says no. False for no object.
inline bool IsGeometricalSet(const QORBaseUnknown_var& object, QORZviSetStatus status = 0) {
  return QORZvrSetServices::IsAGS(object, status) == S_OK;
}

/// Whether the object is a solid body: the set services' S_OK, where S_FALSE says no. False for no object.
inline bool IsSolidBody(const QORBaseUnknown_var& object) { return QORZvrSetServices::IsASolidBody(object) == S_OK; }

/// Whether the object is a solid set, a solid body or a body: the set services' S_OK, where S_FALSE says no.
/// False for no object.
inline bool IsSolidSet(const QORBaseUnknown_var& object) { return QORZvrSetServices::IsASolidSet(object) == S_OK; }

/// The root set that holds an object, below `reference` when one is given, as the set services find it;
/// empty when they find none.
inline QORBaseUnknown_var RootSetOf(const QORBaseUnknown_var& object, const QORBaseUnknown_var& reference = {}) {
  QORBaseUnknown_var root;
  QORZvrSetServices::GetRootSet(object, root, reference);
  return root;
}
