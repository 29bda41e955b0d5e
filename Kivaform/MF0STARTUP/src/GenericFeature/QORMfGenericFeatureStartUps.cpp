// The instantiation of a feature from a start-up in the part container of a generic feature.

#include "Kivaform/MF0STARTUP/src/QORMfGenericFeatureStartUps.h"

#include "Host/Features/QOROsmSUHandler.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"

HRESULT QORMfGenericFeatureStartUps::InstanciateFeature(QORBaseUnknown* feature, const char* startUp,
                                                        const char* catalog, const QORTrail& trail,
                                                        QORISpecObject_var& made) {
  made = nullptr;
  const QOROsmSUHandler handler(startUp, "", catalog);
  const auto mechanical = As<QORIZviMechanicalFeature>(feature);
  if (!mechanical) return trail.Fail(100);
  QORIZviPrtContainer_var prtContainer;
  if (FAILED(mechanical->GetPrtContainer(prtContainer)) || !prtContainer) return trail.Fail(200);
  const auto container = As<QORIContainer>(prtContainer);
  if (!container) return trail.Fail(300);
  if (!handler.IsValid()) return trail.Fail(400);
  if (FAILED(handler.Instanciate(made, container, QORUnicodeString())) || !made) return trail.Fail(500);
  return S_OK;
}
