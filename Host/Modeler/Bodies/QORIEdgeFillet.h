#pragma once
// The edge fillet as other libraries ask it: how its radius runs, where it stops, and its blend corners.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIEdgeFillet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIEdgeFillet);

 public:
  /// 0 for one radius all along, 1 for a radius that varies along the edges.
  virtual HRESULT GetRadiusType(int& type) = 0;
  /// The elements that stop the fillet before the end of its edges (points, planes), in order; none when it
  /// runs their whole length.
  virtual HRESULT GetRelimitingElements(QORListValQORBaseUnknown_var& elements) = 0;
  /// The number of blend corners the fillet is given, where its edges meet at a vertex.
  virtual HRESULT GetNbBlendCorners(int& count) = 0;
  /// The edges the fillet rounds, as the features that designate them, in order.
  virtual HRESULT GetObjectsToFillet(QORListValQORBaseUnknown_var& edges) = 0;
};
using QORIEdgeFillet_var = QORHandle<QORIEdgeFillet>;
