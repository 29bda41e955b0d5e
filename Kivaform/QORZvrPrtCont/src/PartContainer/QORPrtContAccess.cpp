// The geometry and B-rep containers that complete the feature container of a part document.

#include "Kivaform/QORZvrPrtCont/QORPrtContAccess.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Runtime/QORImplementationClass.h"

// Answers the container triple of a part's feature container. It first scans the container's own
// members, then turns to the document if geometry or B-rep is lacking, and writes the outputs only
// once the triple is complete.
QOR_REGISTER(QORPrtContAccess).Kind(3).Extends("QORPrtCont").Answers<QORITriContAccess>();

HRESULT QORPrtContAccess::GetTriConts(QORIContainer_var& specification, QORIContainer_var& geometry,
                                      QORIContainer_var& brep) {
  const auto self = As<QORIContainer>(Identity());
  if (!self) return E_FAIL;
  // Containers that the specification container knows come first; the document completes what is missing.
  QORIContainer_var knownSpecification = self, knownGeometry, knownBRep;
  // The scan does not stop at a match, so the last member of a kind wins.
  for (const auto& known : self->ListMembers(QORIContainer::InterfaceName())) {
    const std::string_view kind = ImplementationClass(known);
    if (kind == "QORMFBRP") knownBRep = As<QORIContainer>(known);
    if (kind == "RZLGeom") knownGeometry = As<QORIContainer>(known);
    if (kind == "QORPrtCont") knownSpecification = As<QORIContainer>(known);
  }
  if (!knownGeometry || !knownBRep) {
    const auto linkable = As<QORILinkableObject>(Identity());
    const auto document = linkable ? linkable->GetDocument() : QORDocument_var();
    if (!document) return E_FAIL;
    // The document's pair replaces both containers even when one was found among the members, and
    // the specification goes back to this container, so the two sources are not mixed in one
    // triple.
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
