#pragma once
// The workbench's edge fillet as other libraries ask it: one radius along whole edges, no blend corner.

#include "Host/Modeler/Bodies/QORIEdgeFillet.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbEdgeFillet : public QORIEdgeFillet {
  QOR_CLASS(WbEdgeFillet);

 public:
  HRESULT GetRadiusType(int& type) override;
  HRESULT GetRelimitingElements(QORListValQORBaseUnknown_var& elements) override;
  HRESULT GetNbBlendCorners(int& count) override;
  HRESULT GetObjectsToFillet(QORListValQORBaseUnknown_var& edges) override;
};

}  // namespace Workbench
