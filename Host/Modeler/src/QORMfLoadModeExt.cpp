/*
 * Tells how far a container of the part's document is loaded, judged by the load mode: outside
 * Design the feature container counts as light, every other container found as full.
 */
#include "Host/Modeler/QORMfLoadModeExt.h"

#include <cstring>

#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORMfLoadModeExt).Kind(2).Extends("QORPart").Answers<QORIMfLoadMode, QORILoadMode>();

HRESULT QORMfLoadModeExt::GetContainerLoadState(const char* containerName, int& state) {
  state = QORNotLoaded;
  if (!containerName) return E_INVALIDARG;
  auto* document = dynamic_cast<QORDocument*>(Identity());
  // A closed document or an absent container is no error: the state stays QORNotLoaded.
  if (!document || !document->IsOpen() || !document->Container(containerName)) return S_OK;
  const bool features = std::strcmp(containerName, "QORPrtCont") == 0;
  state = features && mode_ != Design ? QORLoadedLight : QORLoadedFull;
  return S_OK;
}
