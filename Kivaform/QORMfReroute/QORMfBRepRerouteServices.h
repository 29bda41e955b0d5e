#pragma once
// The reroute services that B-rep features of other modules ask for.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"

/// Static reroute services over the B-rep features of a part.
class QORMfBRepRerouteServices {
 public:
  QORMfBRepRerouteServices() = delete;

  /// Allows the geometric reroute on every B-rep feature that the feature's result impacts.
  static HRESULT AllowGeomRerouteOnFeatureBrepImpactedByFeature(const QORISpecObject_var& feature, int option);
  /// The same, for the candidates only that the feature impacts, each once.
  static HRESULT AllowGeomRerouteOnListOfFeatureBrepImpactedByFeature(const QORISpecObject_var& feature,
                                                                      QORListValQORBaseUnknown_var& candidates);
  /// Moves the B-rep features that the feature impacts onto the new support; mode 1 leaves those whose
  /// support is connected to the result the shape body takes in.
  static HRESULT ChangeSupportOnFeatureBrepImpactedByFeature(int mode, const QORISpecObject_var& feature,
                                                             const QORBaseUnknown_var& newSupport);
  /// The features that the reroute of the B-rep feature needs, in `features` (emptied first); mode 0 adds
  /// its support when that is no input or output of its shape body.
  static HRESULT GetNecessaryFeaturesForReroute(QORIMfBRep_var brep, QORISpecObject_var feature,
                                                QORSysSimpleHashTable* features, int mode);
  /// The B-rep features that the given B-rep feature impacts (through its support, axis system or father),
  /// among the features of the three lists; S_OK when `impacted` is not empty, E_FAIL otherwise. The list
  /// is made when null.
  static HRESULT GetFeatureBrepImpactedByFeatureBrep(const QORISpecObject_var& brepFeature,
                                                     const QORListValQORISpecObject_var* duplicates,
                                                     const QORListValQORISpecObject_var* brepFeatures,
                                                     const QORListValQORISpecObject_var* roots,
                                                     std::unique_ptr<QORListValQORBaseUnknown_var>& impacted);

  /// How the second access runs along the first (1 the same way, -1 the other, 0 undetermined); without a
  /// second access, against the cell of the reference feature's result that the first designates. The
  /// reference feature is `feature`, else the first access's selecting feature.
  static HRESULT CompareOrientationBA(const QORIBRepAccess_var& first, const QORIBRepAccess_var& second,
                                      const QORISpecObject_var& feature, int& orientation);
  /// The orientation of an intersection edge on the supports' edge that carries its first cell; 0 for an
  /// access that is no intersection edge.
  static HRESULT CompareOrientationSemanticBA(const QORIBRepAccess_var& access, int& orientation);
  /// The one access that stands for a whole feature used as a selection; true when it answers as a point,
  /// a curve or a surface. `access` is left as it was when the feature is no B-rep feature or geometrical
  /// element with a scope.
  static unsigned char EquivalentObjSel(const QORISpecObject_var& feature, QORIBRepAccess_var& access);

  /// The names of the attributes of the B-rep feature's owner that point at it, in `names` (emptied first).
  static void GetPointingAttrsOnBRepFeature(const QORISpecObject_var& brepFeature, QORListValQORUnicodeString& names);
  /// True for a feature of an axis, an extremity or a planar sub-element.
  static unsigned char IsAMfSubElem(const QORISpecObject_var& feature);
  /// Whether the element can carry the characteristic sub-element that the feature names.
  static unsigned char IsSubElemSupportValidForReplace(const QORIMfBRep_var& subElement,
                                                       const QORBaseUnknown_var& element);
  /// The access on the feature's result that the cell maps onto geometrically.
  static HRESULT GetBRepAccessOnFeatureFromCellByMapping(const QORCell_var& cell, QORISpecObject_var feature,
                                                         QORIBRepAccess_var& access);

  /// Hands the accesses of the list to the factory of the feature's B-rep container, and empties the list.
  static void ClearBRepListP(const QORISpecObject_var& feature, QORListPtrQORIBRepAccess* list);
  /// Hands the accesses of the list to the factory of the feature's B-rep container.
  static void ClearBRepListV(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& list);
  /// Releases every access of the list and empties it.
  static void ReleaseBRepListP(QORListPtrQORIBRepAccess* list);
};
