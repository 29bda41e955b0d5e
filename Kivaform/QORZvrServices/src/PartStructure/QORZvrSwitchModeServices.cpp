// Whether a part document holds a sheet-metal part, answered from the part when its specification is loaded,
// else from the B-rep mode container.

#include "Kivaform/QORZvrServices/QORZvrSwitchModeServices.h"

#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORZvrBrepReport/QORBRepModeServices.h"

namespace {

constexpr const char* kSpecificationContainer = "QORPrtCont";

/// 0 when the document's specification container is loaded, as the document's load mode tells.
int SpecificationNotLoaded(const QORIMfLoadMode_var& loadMode) {
  return loadMode->GetLoadMode() == QORIMfLoadMode::Design ? 0 : 1;
}

HRESULT AnswerFromPart(QORDocument* document, int& answer) {
  const QORContainer_var container = document->Container(kSpecificationContainer);
  const auto partContainer = As<QORIPrtContainer>(container);
  const QORISpecObject_var part = partContainer ? partContainer->GetPart() : QORISpecObject_var();
  if (!part) return E_FAIL;
  answer = QORKivaInternalServices::SheetMetal(part) ? QORZvrSheetMetalAnswer::SheetMetal
                                                     : QORZvrSheetMetalAnswer::NotSheetMetal;
  return S_OK;
}

}  // namespace

HRESULT QORZvrSwitchModeServices::IsItASheetMetalPart(QORDocument* document, int& answer) {
  answer = QORZvrSheetMetalAnswer::None;
  if (!document) return E_FAIL;
  const auto loadMode = As<QORIMfLoadMode>(document);
  if (!loadMode) return E_FAIL;
  if (SpecificationNotLoaded(loadMode) == 0) return AnswerFromPart(document, answer);
  QORIBRepModeCont_var modeContainer;
  const HRESULT found = QORBRepModeServices::GetQORIBRepModeCont(document, modeContainer);
  if (!modeContainer) return FAILED(found) ? found : E_FAIL;
  return modeContainer->GetPartKind(answer);
}
