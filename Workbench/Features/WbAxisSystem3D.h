#pragma once
// The workbench's 3D axis system: an origin and two directions kept in its coordinates, the third one
// their cross product, and the kind of what made it. Its result is a vertex at its origin. The part
// container's factory makes it on a given axis, or on the absolute one.

#include "Host/Modeler/QORIMf3DAxisSystem.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbAxisSystem3D : public QORIMf3DAxisSystem {
  QOR_CLASS(WbAxisSystem3D);

 public:
  HRESULT GetMathAxis(QORMathAxis& axis) override;
  /// "Origin" for the vertex of its result; E_FAIL for any other cell.
  HRESULT GetCellName(const QORCell_var& cell, QORUnicodeString& name) override;
  HRESULT GetKind(int& kind) override;
  HRESULT SetKind(int kind) override;
};

/// Makes the axis systems of a part container; an extension of "QORPrtCont".
class WbAxisSystemFactory : public QORIMf3DAxisSystemFactory {
  QOR_CLASS(WbAxisSystemFactory);

 public:
  QORISpecObject_var CreateAxisSystem() override;
  QORISpecObject_var CreateAxisSystem(const QORMathAxis& axis) override;
};

}  // namespace Workbench
