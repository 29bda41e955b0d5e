#pragma once
// The graphic properties that the visualization tree of a feature records for the geometries it shows: one
// record per geometry, with its values and its priority.
// The legacy per-face colour operator asks a master feature for it.

#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/QORZvrBrepAttributes/QORZVGeometryWithProperties.h"

#include <memory>
#include <vector>

/// Records handed to a caller, which owns them.
using QORZVGeometriesWithProperties = std::vector<std::unique_ptr<QORZVGeometryWithProperties>>;

class QORIZVProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZVProperties);

 public:
  /// The records of the tree, as the first export mode gave them; S_FALSE when there is none.
  virtual HRESULT GetGeometriesWithProperties(QORZVGeometriesWithProperties& records, int withFaces, int withValues,
                                              int mode, QORBrpBucketTable* scratch) = 0;
  /// The same in the new export mode, for a master of that kind (4 solid, 5 shape, 6 volume, 0 other).
  virtual HRESULT GetGeometriesWithPropertiesOfKind(QORZVGeometriesWithProperties& records, int withFaces,
                                                    int withValues, int kind, QORBrpBucketTable* scratch) = 0;
};
using QORIZVProperties_var = QORHandle<QORIZVProperties>;
