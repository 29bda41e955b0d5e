#pragma once
// The build of the workbench's edge fillet and chamfer: each rounds or bevels, in the body before it, the
// edges it holds by reference. Edges whose reference is gone are left out, and the feature keeps a warning that
// names those references and hands it to the session's reporter; with no edge left it fails its update,
// naming them.

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbDressUpBuild : public QORIBuild {
  QOR_CLASS(WbDressUpBuild);

 public:
  HRESULT Build() override;
};

}  // namespace Workbench
