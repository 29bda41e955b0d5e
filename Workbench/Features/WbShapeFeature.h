#pragma once
// The place of a workbench shape feature in its body's chain of shapes: it takes in the result of the
// shape before it through ResultIN and gives out its own solid through ResultOUT, as the library's shape
// adapters expect.

#include "Kivaform/QORMfShape/QORMfInOutAccessImpl.h"
#include "Kivaform/QORMfShape/QORMfInOutPlugsImpl.h"
#include "Kivaform/QORMfShape/QORMfShapeBodyImpl.h"

namespace Workbench {

class WbShapeFeature : public QORMfShapeBodyImpl, public QORMfInOutPlugsImpl, public QORMfInOutAccessImpl {
  QOR_CLASS(WbShapeFeature);

 public:
  QORISpecObject_var GetResultOUT() override;
  QORISpecAttrKey_var GetResultInKey() override;
  QORISpecAttrKey_var GetResultOutKey() override;
};

}  // namespace Workbench
