#pragma once
// The live modeler's set services: what kind of set (a solid body, a hybrid body, a geometrical set, ordered
// or not, public or private) an object is, and the sets above and below it. Tests answer S_OK for yes and
// S_FALSE for no. A set status of 0 takes any set, 1 public sets only, 2 private sets only.
//
// Solid bodies are features of late type "MechanicalTool", hybrid bodies of "HybridBody" (never a kind of
// the former), geometrical sets of "WFSTool" with the integer "_Type" (0 unordered, else ordered) and
// "_PrivateTool" (0 public, else private); the part is "MechanicalPart". A hybrid body counts as ordered, and
// as a solid set as well as a surface set: it holds solids and surfaces alike.

#include "Host/Features/QORISpecObject.h"

class QORZvlSetServices {
 public:
  static HRESULT IsABody(const QORBaseUnknown_var& object);
  static HRESULT IsASolidBody(const QORBaseUnknown_var& object);
  static HRESULT IsASolidSet(const QORBaseUnknown_var& object);
  static HRESULT IsAGS(const QORBaseUnknown_var& object, int status);
  static HRESULT IsAnOGS(const QORBaseUnknown_var& object, int status);
  static HRESULT IsAGSOrAnOGS(const QORBaseUnknown_var& object, int status);
  static HRESULT IsAnOrderedSet(const QORBaseUnknown_var& object, int status);
  static HRESULT IsASurfaceSet(const QORBaseUnknown_var& object, int status);
  static HRESULT IsASet(const QORBaseUnknown_var& object);
  static HRESULT IsAPrivateSet(const QORBaseUnknown_var& object);
  /// A set directly under the part, or under nothing.
  static HRESULT IsARootSet(const QORBaseUnknown_var& object);
  /// A feature that gathers others in the user's view: a set or the part.
  static HRESULT IsAFederator(const QORBaseUnknown_var& object);
  static HRESULT IsAggregatedUnderMechanicalPart(const QORBaseUnknown_var& object);
  static HRESULT IsInsideAPrivateSet(const QORBaseUnknown_var& object);
  /// Lies in an ordered set (a hybrid body or an ordered geometrical set) reached from its father without
  /// crossing a solid body, the part or an unordered geometrical set.
  static HRESULT IsInsideOrderedRoot(const QORBaseUnknown_var& object);
  /// The main body the part designates, a solid or a hybrid body; the first body under a part that
  /// designates none.
  static HRESULT IsThePartBody(const QORBaseUnknown_var& object);
  static HRESULT IsUnderSet(const QORBaseUnknown_var& object, const QORBaseUnknown_var& set);

  /// The children of a set (every level with `flag` not 0), appended; E_INVALIDARG for what is no set.
  static HRESULT GetComponents(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& components, int flag);
  /// The same without private sets, and only those answering `iid` when one is given.
  static HRESULT GetPublicComponents(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& components,
                                     const QORIID* iid, int flag);
  /// The nearest set above the object: S_OK with it, S_FALSE when none.
  static HRESULT GetDirectSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& set);
  /// The outermost set below the part that holds the object (the object itself when it is one), or, given
  /// a reference, the outermost one at or below the reference: S_OK with it, S_FALSE when none.
  static HRESULT GetRootSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& root,
                            const QORBaseUnknown_var& reference);
  /// The body of either kind that holds the object (the object itself when it is one), empty when none.
  static QORBaseUnknown_var GetSolidRoot(const QORBaseUnknown_var& object);
};
