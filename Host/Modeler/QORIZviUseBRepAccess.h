#pragma once
// The public faces of the B-rep accesses by kind. The edge's answers a status for each of its queries and
// hands the result back in an argument.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// The public face that every B-rep access shows, whatever its kind.
class QORIZviUseBRepAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseBRepAccess);
};
using QORIZviUseBRepAccess_var = QORHandle<QORIZviUseBRepAccess>;
using QORListValQORIZviUseBRepAccess_var = QORList<QORIZviUseBRepAccess_var>;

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
