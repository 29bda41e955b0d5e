#pragma once
// The public face shared by B-rep accesses and B-rep features: the support of the designated element, its
// comparisons and the accesses of its sub-elements.

#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Limitation types: what an element is limited by. A vertex is functional, an edge or a face relimited.
inline constexpr int ZviFunctionalLimitation = 1;
inline constexpr int ZviRelimitedLimitation = 0;
inline constexpr int ZviUndeterminedLimitation = 2;

/// The integer `mode` of the operations is the access's public mode; a B-rep feature reads it as a
/// requested limitation type (2 for any). Declaration order is the interface order.
class QORIZviUseBRep : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseBRep);

 public:
  virtual HRESULT GetBRepLimitationType(int& type) = 0;
  virtual HRESULT IsSameBRep(const QORBaseUnknown_var& other, bool& same) = 0;
  /// The feature whose result holds the element; with `master`, its master feature. S_OK with a null
  /// feature when there is none.
  virtual HRESULT GetBRepSupport(QORIZviMechanicalFeature_var& support, bool master) = 0;
  virtual HRESULT GetBrepNecessaryFeatures(QORListValQORIZviMechanicalFeature_var& features, int mode) = 0;
  /// The accesses of the element's sub-elements of that dimension in the feature's result.
  virtual HRESULT GetBreps(QORListValQORIZviUseBRepAccess_var& accesses, int dimension, int mode,
                           const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetBreps(QORListValQORIZviUseBRepAccess_var& accesses, int mode,
                           const QORIZviMechanicalFeature_var& feature) = 0;
  /// Whether the designation is impacted by the feature.
  virtual HRESULT IsImpactedBy(const QORIZviMechanicalFeature_var& feature, bool& impacted, int mode) = 0;
  virtual HRESULT IsBRepSolvable(const QORIZviMechanicalFeature_var& feature, bool& solvable, int mode) = 0;
};
using QORIZviUseBRep_var = QORHandle<QORIZviUseBRep>;
