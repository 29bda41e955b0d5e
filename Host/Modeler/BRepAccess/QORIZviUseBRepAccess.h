#pragma once
// The public faces of the B-rep accesses by kind. The edge's answers a status for each of its queries and
// hands the result back in an argument.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIZviUseBRepAccess;
using QORIZviUseBRepAccess_var = QORHandle<QORIZviUseBRepAccess>;
using QORListValQORIZviUseBRepAccess_var = QORList<QORIZviUseBRepAccess_var>;

/// The public face that every B-rep access shows, whatever its kind: its identity, the features it comes
/// from, its grouping and a body of its own. Out arguments are reset before any work. A mode 0 asks for
/// the relimited element, 1 for the functional one, any other value for the access's default. Declaration
/// order is the interface order.
class QORIZviUseBRepAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseBRepAccess);

 public:
  /// The element type of the access (12, undetermined, when it cannot be read).
  virtual HRESULT GetBRepElementType(int& type) = 0;
  virtual HRESULT IsSameBRepLabel(const QORBaseUnknown_var& other, bool& same, int mode) = 0;
  virtual HRESULT IsBRepValid(bool& valid) = 0;
  /// @name The features behind the access; with `master`, the master feature of each.
  ///@{
  virtual HRESULT GetBRepInitialFeature(QORIZviMechanicalFeature_var& feature, bool master) = 0;
  virtual HRESULT GetBRepBetterInitialFeature(QORIZviMechanicalFeature_var& feature, bool master) = 0;
  virtual HRESULT GetBRepLastFeature(QORIZviMechanicalFeature_var& feature, bool master) = 0;
  virtual HRESULT GetBRepSelectingFeature(QORIZviMechanicalFeature_var& feature, bool master) = 0;
  ///@}
  /// @name The accesses in the feature's result that descend from this one, or that it descends from,
  /// following nodes of the report type; appended.
  ///@{
  virtual HRESULT UnGroup(QORListValQORIZviUseBRepAccess_var& accesses, const QORIZviMechanicalFeature_var& feature,
                          int reportType) = 0;
  virtual HRESULT GetBRepAncestors(QORListValQORIZviUseBRepAccess_var& accesses,
                                   const QORIZviMechanicalFeature_var& feature, int reportType) = 0;
  ///@}
  /// A body made of the designated cells in the feature's result.
  virtual HRESULT CreateBody(const QORIZviMechanicalFeature_var& feature, QORBody_var& body, int mode) = 0;
  virtual HRESULT GetBRepTopology(QORTopology_var& topology) = 0;
  virtual HRESULT GetBRepSelectingTopology(QORTopology_var& topology) = 0;
};

class QORIZviUseRSur : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseRSur);
};
using QORIZviUseRSur_var = QORHandle<QORIZviUseRSur>;

class QORIZviUseREdge : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseREdge);

 public:
  /// The first (1) or second (2) face of the edge; S_OK, or E_FAIL with the face left empty.
  virtual HRESULT GetRSur(unsigned int index, QORIZviUseRSur_var& face) = 0;
  virtual HRESULT GetSharpness(int& sharpness, const QORISpecObject_var& feature) = 0;
  virtual HRESULT IsIntersectionEdge(bool& intersection, unsigned int mode) = 0;
};
using QORIZviUseREdge_var = QORHandle<QORIZviUseREdge>;

/// @name The public faces of the other kinds, which add nothing of their own.
///@{
class QORIZviUseREdgeAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseREdgeAccess);
};
class QORIZviUseFVertex : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseFVertex);
};
class QORIZviUseFVertexAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseFVertexAccess);
};
class QORIZviUseBorderREdge : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseBorderREdge);
};
class QORIZviUseBorderFVertex : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseBorderFVertex);
};
class QORIZviUseWireREdge : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseWireREdge);
};
class QORIZviUseWireFVertex : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseWireFVertex);
};
///@}
