// The load mode of a part document: setting it, its listeners and the load state of its containers.

#include "Host/Modeler/Part/QORMfLoadModeExt.h"

#include <cstring>

#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORMfLoadModeExt).Kind(2).Extends("QORPart").Answers<QORIMfLoadMode, QORILoadMode>();

HRESULT QORMfLoadModeExt::GetContainerLoadState(const char* containerName, int& state) {
  state = QORNotLoaded;
  if (!containerName) return E_INVALIDARG;
  auto* document = dynamic_cast<QORDocument*>(Identity());
  const QORContainer_var container = document && document->IsOpen() ? document->Container(containerName) : nullptr;
  if (!container) return S_OK;
  state = container->GetLoadState();
  // A part loaded lighter than Design has not its features at hand, however far its container was read.
  if (std::strcmp(containerName, "QORPrtCont") == 0 && mode_ != Design && state == QORLoadedFull)
    state = QORLoadedLight;
  return S_OK;
}

QORUnicodeString QORMfLoadModeExt::ModeName(int mode) {
  switch (mode) {
    case Visualization:
      return QORUnicodeString(L"VisualizationMode");
    case Geometry:
      return QORUnicodeString(L"GeometryMode");
    default:
      return QORUnicodeString(L"EditMode");
  }
}

void QORMfLoadModeExt::SetLoadMode(int mode) {
  const int old = mode_;
  mode_ = mode;
  if (old != mode)
    QORLoadModeEvents::ModeChanged(dynamic_cast<QORDocument*>(Identity()), ModeName(old), ModeName(mode));
}

HRESULT QORMfLoadModeExt::AddLoadModeListener(QORILoadModeListener* listener) {
  return QORLoadModeEvents::AddListener(dynamic_cast<QORDocument*>(Identity()), listener);
}

HRESULT QORMfLoadModeExt::RemoveLoadModeListener(QORILoadModeListener* listener) {
  return QORLoadModeEvents::RemoveListener(dynamic_cast<QORDocument*>(Identity()), listener);
}
