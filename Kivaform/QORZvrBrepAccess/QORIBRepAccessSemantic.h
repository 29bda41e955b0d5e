#pragma once
// What an edge access tells of itself as an edge of an intersection.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"

class QORIBRepAccessSemantic : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBRepAccessSemantic);

 public:
  /// The branch-edge status of the edge (1 a branch edge); the optional lists receive the operand features,
  /// the intersection cells and data. A detection mode of 0 is automatic.
  virtual HRESULT IsBranchEdge(int& status, const QORISpecObject_var& feature, std::uint32_t& mode, int& version,
                               std::uint32_t detectionMode, QORListValQORISpecObject_var* operands,
                               QORListValQORBaseUnknown_var* cells, QORRawCollint* data) = 0;
  /// Forgets the status and what was kept with it.
  virtual void Reset() = 0;
};
using QORIBRepAccessSemantic_var = QORHandle<QORIBRepAccessSemantic>;
