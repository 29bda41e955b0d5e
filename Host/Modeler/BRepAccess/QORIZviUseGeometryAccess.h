#pragma once
// The public questions on the B-rep accesses and topological cells of a geometrical element's result.

#include <cstdint>

#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIZviUseGeometricalElement.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

/// A dimension of cells; all bits set accepts every dimension.
using QORZviDimension = std::int32_t;
inline constexpr QORZviDimension ZviAnyDimension = -1;

/// 0 lists an access per node; any other value lists once an access that covers several nodes.
using QORZvrBRepFilterType = std::int32_t;
inline constexpr QORZvrBRepFilterType ZvrNoBRepFilter = 0;
inline constexpr QORZvrBRepFilterType ZvrCoveringBRepFilter = 1;

class QORIZviUseGeometryAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseGeometryAccess);

 public:
  virtual HRESULT GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                           const QORBaseUnknown_var& third, QORListValQORIZviUseBRepAccess_var& accesses,
                           const QORIZviUseGeometricalElement_var& element) = 0;
  virtual HRESULT GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                           QORListValQORIZviUseBRepAccess_var& accesses,
                           const QORIZviUseGeometricalElement_var& element) = 0;
  virtual HRESULT GetBReps(const QORUnicodeString& keyword, QORListValQORIZviUseBRepAccess_var& accesses,
                           const QORIZviUseGeometricalElement_var& element) = 0;
  virtual HRESULT GetBReps(QORListValQORIZviUseBRepAccess_var& accesses,
                           const QORIZviUseGeometricalElement_var& element) = 0;
  virtual HRESULT GetTopoCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                               const QORBaseUnknown_var& third, QORListValQORBaseUnknown_var& cells,
                               const QORIZviUseGeometricalElement_var& element) = 0;
  virtual HRESULT GetTopoCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                               QORListValQORBaseUnknown_var& cells,
                               const QORIZviUseGeometricalElement_var& element) = 0;
  virtual HRESULT GetTopoCells(const QORUnicodeString& keyword, QORListValQORBaseUnknown_var& cells,
                               const QORIZviUseGeometricalElement_var& element) = 0;
  virtual HRESULT GetTopoCells(QORListValQORBaseUnknown_var& cells,
                               const QORIZviUseGeometricalElement_var& element) = 0;
  /// The accesses of the cells of a dimension, an access covering several nodes listed once when filtered.
  virtual HRESULT GetFilteredBReps(QORListValQORIZviUseBRepAccess_var& accesses, QORZviDimension dimension,
                                   QORZvrBRepFilterType filter, const QORIZviUseGeometricalElement_var& element) = 0;
};
using QORIZviUseGeometryAccess_var = QORHandle<QORIZviUseGeometryAccess>;
