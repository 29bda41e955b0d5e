#pragma once
// What the modeller alone asks of the B-rep feature factory: an intersection edge made empty, to be filled
// by its caller, and a copy of a B-rep feature.

#include <cstdint>

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"

class QORIMfBRepInternalFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfBRepInternalFactory);

 public:
  virtual void CreateEmptyMfIntersectionEdge(QORIMfBRep_var& created, std::uint32_t mode,
                                             const QORBaseUnknown_var& support) = 0;
  virtual void CopyMfBRep(QORIMfBRep_var& created, const QORIMfBRep_var& brep) = 0;
};
using QORIMfBRepInternalFactory_var = QORHandle<QORIMfBRepInternalFactory>;
