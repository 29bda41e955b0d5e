// The geometry and B-rep containers that complete the feature container of a part document.

#include "Kivaform/QORZvrPrtCont/QORPrtContAccess.h"

#include <cstring>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"

QOR_REGISTER(QORPrtContAccess).Kind(3).Extends("QORPrtCont").Answers<QORITriContAccess>();

namespace {
const char* ClassOf(const QORBaseUnknown_var& container) { return container->GetImpl(0)->IsA(); }
}  // namespace

HRESULT QORPrtContAccess::GetTriConts(QORIContainer_var& specification, QORIContainer_var& geometry,
                                      QORIContainer_var& brep) {
  const auto self = As<QORIContainer>(Identity());
  if (!self) return E_FAIL;
  // Containers that the specification container knows come first; the document completes what is missing.
  QORIContainer_var knownSpecification = self, knownGeometry, knownBRep;
  for (const auto& known : self->ListMembers(QORIContainer::InterfaceName())) {
    const char* kind = ClassOf(known);
    if (std::strcmp(kind, "QORMFBRP") == 0) knownBRep = As<QORIContainer>(known);
    if (std::strcmp(kind, "RZLGeom") == 0) knownGeometry = As<QORIContainer>(known);
    if (std::strcmp(kind, "QORPrtCont") == 0) knownSpecification = As<QORIContainer>(known);
  }
  if (!knownGeometry || !knownBRep) {
    const auto linkable = As<QORILinkableObject>(Identity());
    const auto document = linkable ? linkable->GetDocument() : QORDocument_var();
    if (!document) return E_FAIL;
    knownSpecification = self;
    knownGeometry = As<QORIContainer>(document->Container("RZLGeom"));
    knownBRep = As<QORIContainer>(document->Container("QORMFBRP"));
    if (!knownGeometry || !knownBRep) return E_FAIL;
  }
  specification = knownSpecification;
  geometry = knownGeometry;
  brep = knownBRep;
  return S_OK;
}
