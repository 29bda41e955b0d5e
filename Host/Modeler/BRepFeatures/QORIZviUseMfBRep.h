#pragma once
// The public face of a B-rep feature: the element of a result (face, edge, vertex) that a feature holds,
// its build flags and internal body, and, on edge features, its edges and sharpness.

#include "Host/Kernel/QORBody.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Each operation presets its out argument and answers S_OK, or E_FAIL when the feature cannot tell.
/// Declaration order is the interface order.
class QORIZviUseMfBRep : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseMfBRep);

 public:
  /// True for a feature whose designation is semantic: it answers only its default limitation.
  virtual HRESULT GetBRepFlag(bool& flag) = 0;
  /// 0 temporary body, 1 permanent body, 2 without body.
  virtual HRESULT GetBRepBuildType(int& type) = 0;
  /// The body of the feature's internal scope, when that scope holds exactly one object.
  virtual HRESULT GetBRepInternalBody(QORBody_var& body) = 0;
};
using QORIZviUseMfBRep_var = QORHandle<QORIZviUseMfBRep>;
using QORListValQORIZviUseMfBRep_var = QORList<QORIZviUseMfBRep_var>;

/// An edge feature, relimited or functional.
class QORIZviUseMfEdge : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseMfEdge);

 public:
  /// The edges in the element's result, with an orientation per edge.
  virtual HRESULT GetEdges(QORListValQORBaseUnknown_var& edges, QORRawCollint& orientations,
                           const QORBaseUnknown_var& element) = 0;
  /// 0 smooth, 1 sharp, 2 undetermined.
  virtual HRESULT GetSharpness(int& sharpness, const QORBaseUnknown_var& element) = 0;
};
using QORIZviUseMfEdge_var = QORHandle<QORIZviUseMfEdge>;
