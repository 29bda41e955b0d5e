// The B-rep container extension: the naming graph it provides, taken from the container's graph access.

#include "Host/Modeler/Naming/QORIMfBrepContainer.h"

#include "Host/Naming/QORIBrpGraphAccess.h"

QOR_REGISTER(QORMfBrepContainerExt).Kind(2).Extends("QORMFBRP").Answers<QORIMfBrepContainer>();

QORBrpGraph* QORMfBrepContainerExt::GetNamingGraph() {
  const auto access = As<QORIBrpGraphAccess>(Identity());
  return access ? access->GetGraph() : nullptr;
}

HRESULT QORMfBrepContainerExt::ProvideNamingGraph() {
  const auto access = As<QORIBrpGraphAccess>(Identity());
  return access && access->GetGraph() ? S_OK : E_FAIL;
}
