#include "Kivaform/QORZvrBrepReport/QORBRepModeServices.h"

#include "Host/Documents/QORICompoundContainer.h"
#include "Host/Modeler/QORIMfLoadMode.h"

namespace {

constexpr const char* kPartContainer = "QORPrtCont";
constexpr const char* kModeContainer = "QORBRepModeContainer";

/// What the two-argument lookup requires of the part container; nothing changes it.
int partContainerRequired = 1;

/// 1 when the document's load mode loads its part container: the document is loaded for design and the
/// container is there and loaded.
int PartContainerLoaded(QORDocument* document, const QORIMfLoadMode_var& loadMode) {
  if (loadMode->GetLoadMode() != QORIMfLoadMode::Design) return 0;
  const QORContainer_var container = document->Container(kPartContainer);
  return container && container->GetLoadState() != 0 ? 1 : 0;
}

/// The member container of that name in the document's compound container.
QORBaseUnknown_var FindModeContainer(QORDocument* document) {
  const auto compound = As<QORICompoundContainer>(document->GetCompoundContainer());
  if (!compound) return {};
  return compound->FindMember(kModeContainer);
}

}  // namespace

HRESULT QORBRepModeServices::GetQORIBRepModeCont(QORDocument* document, QORIBRepModeCont_var& container, int required,
                                                 int& partContainerMissing) {
  container = {};
  partContainerMissing = 0;
  if (!document) return E_FAIL;
  QORIMfLoadMode_var loadMode = As<QORIMfLoadMode>(document);
  if (!loadMode) return E_FAIL;
  const int loaded = PartContainerLoaded(document, loadMode);
  loadMode = {};
  if (!loaded) {
    partContainerMissing = 1;
    if (required) return E_FAIL;
  }
  const QORBaseUnknown_var found = FindModeContainer(document);
  if (!found) return E_FAIL;
  void* answer = nullptr;
  const HRESULT status = found->QueryInterface(QORIBRepModeCont::IID(), &answer);
  container = QORIBRepModeCont_var::Adopt(static_cast<QORIBRepModeCont*>(answer));
  return status;
}

HRESULT QORBRepModeServices::GetQORIBRepModeCont(QORDocument* document, QORIBRepModeCont_var& container) {
  int missing = 0;
  return GetQORIBRepModeCont(document, container, partContainerRequired, missing);
}

HRESULT QORBRepModeServices::GetQORIBRepModeCont(QORDocument* document, QORBaseUnknown_var& container) {
  container = {};
  QORIBRepModeCont_var modeContainer;
  const HRESULT status = GetQORIBRepModeCont(document, modeContainer);
  if (modeContainer) container = QORBaseUnknown_var(static_cast<QORBaseUnknown*>(modeContainer.Get()));
  return status;
}
