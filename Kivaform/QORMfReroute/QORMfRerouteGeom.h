#pragma once
// The geometric reroute of a feature B-rep whose naming fails: the sub-element it designated is found again
// in a new result by mapping its old geometry (the internal cells of its last good resolution) onto it.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Math/QORMathVector.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORList.h"

class QORBrpScope;
class QORReportSelect;

class QORMfRerouteGeom {
 public:
  QORMfRerouteGeom() = delete;

  /// The driver: cell by cell and method by method, the cell of the support's current result that maps onto
  /// one of the internal cells. Mode 0 finds the cells to search in itself; mode 1 takes the given cells
  /// with their orientations and components (each may be null). S_OK with the access, else E_FAIL.
  static HRESULT FindBRepAccessFromFtrBRepByMapping(QORIMfBRep_var featureBRep, int mode,
                                                    const QORListPtrQORCell& cellsToSearchIn,
                                                    QORRawCollint* orientations, QORRawCollint* components,
                                                    QORIBRepAccess_var& access);

  /// @name The access in the scope that stands for the feature B-rep's internal cells, during an update
  /// error; E_FAIL and an empty access when none is found. The last integer is not read.
  ///@{
  static HRESULT GetBRepAccessFromFtrBRepByMapping(const QORIMfBRep_var& feature, const QORGeoFactory_var& factory,
                                                   QORBrpScope* scope, QORIBRepAccess_var& access, int unused);
  static HRESULT GetBRepAccessFromFtrBRepByMapping_Automatic(const QORIMfBRep_var& feature,
                                                             const QORGeoFactory_var& factory, QORBrpScope* scope,
                                                             QORIBRepAccess_var& access, int unused);
  /// The same for data upgraded with the direction the feature recorded; S_OK with no access when no
  /// candidate resolves into as many cells as the feature held.
  static HRESULT GetBRepAccessFromFtrBRepByMapping_Upgrade(const QORIMfBRep_var& feature,
                                                           const QORGeoFactory_var& factory, QORBrpScope* scope,
                                                           const QORMathVector& direction, QORIBRepAccess_var& access,
                                                           int unused);
  ///@}
  /// The access on the feature's result that the access's representative cell maps onto; mode 1 also
  /// tests the vivicity of edges. Callers test the out access: the result may be S_OK without one.
  static HRESULT GetBRepAccessOnFeatureFromBRepAccessByMapping(const QORIBRepAccess_var& access,
                                                               const QORISpecObject_var& feature,
                                                               QORIBRepAccess_var& found, int mode);

 private:
  /// 1 when the new edge, which the selector names in the scope, runs against the old edge of the body;
  /// else 0, also on any failure.
  static int NeedToSwappEdgeSupports(const QORGeoFactory_var& factory, QORBrpScope* scope, QORCell* oldEdge,
                                     QORBody_var& body, QORCell* newEdge, QORReportSelect* selector);
};
