#pragma once
// The reroute of B-rep features through a replace: the boxes of the sub-elements of an element that other
// features point at, the selections on a replacing element that correspond to a sub-element, and the
// replace of a packet of (role, old, new) triples on one B-rep feature; and the entries by which other
// modules reach the reroute services by this class's name.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpScope;
class QORPathElement;

class QORMfBRepReroute {
 public:
  QORMfBRepReroute() = delete;

  /// Appends one pointed box per sub-element of the feature's result that other features point at.
  static void GetAggregatedBoxes(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& boxes,
                                 const int& flag);
  /// The same for the B-rep features of a solid, under the role "labelNsupport".
  static void GetAggregatedBoxesForSolid(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& boxes);
  /// The same for the B-rep features aggregated in a body or geometrical set.
  static void GetAggregatedBoxesInMechanicalTool(const QORIMechanicalTool_var& body,
                                                 QORListValQORBaseUnknown_var& boxes);
  /// The valid selections on `replacing` that correspond to `oldSelection`, a sub-element of `replaced`.
  static HRESULT FindValidSelectionForReplace(const QORISpecObject_var& replaced, const QORBaseUnknown_var& replacing,
                                              const QORBaseUnknown_var& oldSelection,
                                              QORListValQORBaseUnknown_var& selections);
  /// Replaces the triples on the B-rep feature; one result code per triple.
  static HRESULT ReplacePacket(QORIMfBRep_var brep, const QORListValQORUnicodeString& roles,
                               const QORListValQORBaseUnknown_var& olds, const QORListValQORBaseUnknown_var& news,
                               QORRawCollint& results, QORListValQORUnicodeString& messages);
  /// Reroutes the "label" role through a one-triple packet: its result code, 1 when the packet failed.
  static int RerouteLabel(const QORIMfBRep_var& brep, const QORBaseUnknown_var& oldElement,
                          const QORBaseUnknown_var& newElement);
  /// A copy of the feature that stands in for it during a reroute run, and the holder the copy lies in; the
  /// B-rep features that leaned on the feature now stand on the copy. 1 when made, 0 with both empty
  /// otherwise. `holderMade`, when given, tells whether the holder is a set made here (to be removed with
  /// the copy) rather than a father the copy was given.
  static unsigned char CreateSynchronizeClone(const QORBaseUnknown_var& feature, QORBaseUnknown_var& clone,
                                              QORBaseUnknown_var& holder, bool* holderMade = nullptr);
  /// Marks the clone as the feature's stand-in; nothing for no clone.
  static void InitializeSynchronizeReroute(const QORISpecObject_var& feature, const QORISpecObject_var& clone);
  /// Whether what leans on the feature must be rerouted after a synchronisation: true when the last
  /// synchronisation of the feature's naming graph replaced its result.
  static bool IsRerouteNecessary(QORISpecObject_var feature);
  /// Whether what leans on the feature must be rerouted before it is synchronised with `other`: always
  /// taken as necessary; E_FAIL.
  static HRESULT IsRerouteNecessaryBeforeSynchronization(QORISpecObject_var feature, QORISpecObject_var other,
                                                         unsigned char& necessary);
  /// Reroutes the label, then the support: the sum of both codes.
  static int Replace(const QORIMfBRep_var& brep, const QORBaseUnknown_var& oldElement,
                     const QORBaseUnknown_var& newElement);

  /// @name Entries that adapt their arguments to the reroute services and answer what those answer.
  ///@{
  static HRESULT AllowGeomRerouteOnFeatureBrepImpactedByFeature(const QORISpecObject_var& feature);
  static HRESULT AllowGeomRerouteOnListOfFeatureBrepImpactedByFeature(const QORISpecObject_var& feature,
                                                                      const QORListValQORISpecObject_var& features);
  /// Appends to `impacted` the features that the B-rep features leaning on `feature` are.
  static void BRepListAnalyseImpact(const QORISpecObject_var& feature, QORListValQORISpecObject_var& impacted);
  static unsigned char EquivalentObjSel(const QORISpecObject_var& feature, QORIBRepAccess_var& access);
  static HRESULT FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                            const QORBaseUnknown* element, QORListValQORBaseUnknown_var& found);
  static HRESULT GetBRepAccessOnFeatureFromBRepAccessByMapping(QORIBRepAccess_var access, QORISpecObject_var feature,
                                                               QORIBRepAccess_var& found, int mode);
  ///@}
  /// The access of the support's current result that the B-rep feature's last cells map onto. An
  /// intersection edge is searched with what it knows of its semantic definition, helped by the caller's
  /// bodies and their kinds (either may be null), or else through its initial edge. The scope is not read.
  static HRESULT GetBRepAccessFromFtrBRepByMapping(QORIMfBRep_var brep, QORBrpScope* scope, QORIBRepAccess_var& access,
                                                   QORListPtrQORBody* helpBodies, QORRawCollint* helpKinds);
};
