#pragma once
// The operands of a workbench shape feature as the library's semantic edges read them: the feature itself,
// met by the result of the shape before it, or, for a boolean, the two solids it combines. The library's
// adapter gives them; this binds it to the workbench's shapes.

#include "Kivaform/QORZvrBrepAccess/QORZvrApplicativeOperandsAdap.h"

namespace Workbench {

class WbShapeOperands : public QORZvrApplicativeOperandsAdap {
  QOR_CLASS(WbShapeOperands);
};

}  // namespace Workbench
