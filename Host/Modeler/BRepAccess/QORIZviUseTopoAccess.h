#pragma once
// The public face of what a B-rep access or a B-rep feature designates as topology: its cells, faces,
// geometries and topologies, its connexity and the body of its support.

#include <cstdint>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/BRepAccess/QORIZviUseGeometryAccess.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// How a dimension is to be read: 1 an ordinary cell (face, edge, vertex, wire vertex, volume, domain), 2 a
/// border cell, 3 a wire edge or a characteristic sub-element; 0 unknown.
using QORZviDimensionType = std::int32_t;
inline constexpr QORZviDimensionType ZviUnknownDimensionType = 0;
inline constexpr QORZviDimensionType ZviCellDimensionType = 1;
inline constexpr QORZviDimensionType ZviBorderDimensionType = 2;
inline constexpr QORZviDimensionType ZviWireDimensionType = 3;

/// The lists handed out hold their entries. A dimension of -1 means every dimension; `mode` is as for
/// QORIZviUseBRep. Declaration order is the interface order.
class QORIZviUseTopoAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseTopoAccess);

 public:
  virtual HRESULT GetBrepFtrGeometryType(QORZviDimension& dimension, QORZviDimensionType& type) = 0;
  virtual HRESULT GetBrepCells(QORListValQORCell_var& cells, int dimension, int mode,
                               const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetBrepCells(QORListValQORCell_var& cells, int mode, const QORIZviMechanicalFeature_var& feature) = 0;
  /// The faces of or around the designated elements, with a count of faces per element.
  virtual HRESULT GetBrepCells(QORListValQORFace_var& faces, QORRawCollint& counts, int mode,
                               const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetBrepGeometries(QORListValQORGeometry_var& geometries, int dimension, int mode,
                                    const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetBrepGeometries(QORListValQORGeometry_var& geometries, int mode,
                                    const QORIZviMechanicalFeature_var& feature) = 0;
  /// 0 not connex, 1 connex, 2 undetermined.
  virtual HRESULT GetConnexity(int& connexity, int mode, const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetBodySupport(QORBody_var& body) = 0;
  virtual HRESULT GetBrepTopologies(QORListValQORTopology_var& topologies, int dimension, int mode,
                                    const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetBrepTopologies(QORListValQORTopology_var& topologies, int mode,
                                    const QORIZviMechanicalFeature_var& feature) = 0;
};
using QORIZviUseTopoAccess_var = QORHandle<QORIZviUseTopoAccess>;
