#pragma once
// The geometry access of a result element: the object to which a feature that does not compute its own
// geometry delegates it, such as a B-rep feature built through a contract. Its first three operations are
// those of QORIZviDelegateAccess. Those that can describe themselves answer QORIDump as well.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Delegation/QORIZviDelegateAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORList.h"

class QORIZviGeometryAccess : public virtual QORIZviDelegateAccess {
  QOR_INTERFACE(QORIZviGeometryAccess);

 public:
  /// The B-rep type of the element (0 vertex, 1 edge, 2 face, 3 volume) and its category (0 a face,
  /// 1 an inner element, 2 a border element, 3 a wire or characteristic element).
  virtual HRESULT GetBRepType(int& type, int& category) = 0;
  /// The B-rep access of the element as it is resolved now.
  virtual HRESULT GetBRepAccess(QORIBRepAccess_var& access) = 0;
  /// The feature of the level the element is resolved at.
  virtual HRESULT GetResolutionFeature(QORISpecObject_var& feature) = 0;
  /// Appends the cells of the element in the result of the element given, or at its resolution level.
  virtual HRESULT GetCells(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells) = 0;
  virtual HRESULT GetCells(QORListValQORBaseUnknown_var& cells) = 0;
  /// The dimension of the element's cells.
  virtual HRESULT GetDimension(int& dimension) = 0;
  /// The update stamp of what the element is resolved at.
  virtual HRESULT GetUpdateStamp(int& stamp) = 0;
  /// Appends the topologies of the element (its cells as the kernel's topologies).
  virtual HRESULT GetTopologies(const QORIGeometricalElement_var& element,
                                QORListValQORBaseUnknown_var& topologies) = 0;
  virtual HRESULT GetTopologies(QORListValQORBaseUnknown_var& topologies) = 0;
};
using QORIZviGeometryAccess_var = QORHandle<QORIZviGeometryAccess>;
