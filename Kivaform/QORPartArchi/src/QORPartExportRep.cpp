// What exporters of a part document get from it: its visu-body iterator and its colour attribute.

#include "Kivaform/QORPartArchi/QORPartExportRep.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"

QOR_REGISTER(QORPartExportRep).Kind(2).Extends("QORPart", "QORShape").Answers<QORIExportRepresentation>();

namespace {
constexpr const char* kVisuBodyContainer = "QORSeeBodyCont";
}  // namespace

HRESULT QORPartExportRep::GetVisuBodyIterator(std::unique_ptr<QORVisuBodyIteratorBase>& iterator, int mode) {
  auto* document = dynamic_cast<QORDocument*>(Identity());
  const auto compound =
      document ? As<QORICompoundContainer>(document->GetCompoundContainer()) : QORICompoundContainer_var();
  const QORBaseUnknown_var member = compound ? compound->FindMember(kVisuBodyContainer) : QORBaseUnknown_var();
  const auto container = member ? As<QORContainer>(member) : QORContainer_var();
  if (!container || container->GetLoadState() == 0) return E_FAIL;
  const auto bodies = As<QORIVisuBodyContainer>(member);
  std::unique_ptr<QORVisuBodyIteratorBase> made;
  if (!bodies || FAILED(bodies->GetIterator(made, mode)) || !made) return E_FAIL;
  iterator = std::move(made);
  return S_OK;
}

HRESULT QORPartExportRep::GetColorAttributeId(const char*& identifier) {
  identifier = kColorAttributeId;
  return S_OK;
}
