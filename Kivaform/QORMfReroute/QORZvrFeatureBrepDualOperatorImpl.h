#pragma once
// The dual operator of B-rep features: it takes the building elements of a B-rep feature's selector, finds
// the element that corresponds to each on the dual side, rewrites the selector with theirs, and stores the
// rewritten selector into the dual B-rep feature when there is one, or featurizes a new one on the target
// support.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIZviFeatureBrepDualOperator.h"
#include "Host/Naming/QORBrpLocation.h"

class QORBrpObject;
class QORBrpScope;

class QORZvrFeatureBrepDualOperatorImpl : public QORIZviFeatureBrepDualOperator {
  QOR_CLASS(QORZvrFeatureBrepDualOperatorImpl);

 public:
  HRESULT SetDualContext(const QORIZviMechanicalFeature_var& context) override;
  HRESULT SetFeatureBRep(const QORIZviMechanicalFeature_var& brepFeature) override;
  HRESULT SetTargetSupport(const QORBaseUnknown_var& support) override;
  HRESULT Run() override;
  HRESULT GetResult(QORIZviMechanicalFeature_var& result) override;

  /// The dual of each building element, in order; emptied on failure.
  HRESULT FindDualElements(const QORListValQORIBRepAccess_var& elements, QORListValQORIBRepAccess_var& duals);
  /// The element on the dual side that corresponds to one building element.
  HRESULT FindBEDualElements(const QORIBRepAccess_var& element, QORIBRepAccess_var& dual);
  /// The location on the dual side of a node of the scope, and the scope it lies in there (null when it
  /// cannot be told).
  HRESULT FindBEDualLocation(QORBrpScope* scope, QORBrpObject* node, QORBrpScope*& dualScope,
                             QORBrpLocation_var& dualLocation);
  /// The B-rep feature's selector rewritten with the duals' selectors, stored or featurized.
  HRESULT CreateModifyFB(const QORListValQORIBRepAccess_var& elements, const QORListValQORIBRepAccess_var& duals);

 private:
  /// The dual of a feature and whether it is a copy of it, as the context tells; 0 or the breadcrumb.
  int DualOf(const QORIZviMechanicalFeature_var& nodeFeature, const QORIZviMechanicalFeature_var& scopeFeature,
             QORIZviMechanicalFeature_var& dual, int& copy);
  /// The location built up from the node's parents when the dual is no copy; 0 or the breadcrumb.
  int DualLocationFromParents(QORBrpScope* scope, QORBrpObject* node, const QORIZviMechanicalFeature_var& dual,
                              QORBrpScope*& dualScope, QORBrpLocation_var& location);
  /// The feature a new dual B-rep feature is made on; null when none can be had.
  QORISpecObject_var TargetSupport(const QORIZviFeatureDualFinder_var& finder, const QORIMfBRep_var& brep);

  QORIZviMechanicalFeature_var brepFeature_;
  QORIZviMechanicalFeature_var context_;
  QORIZviMechanicalFeature_var result_;
  QORBaseUnknown_var targetSupport_;
};
