// The building of the 3D representation of a visu-body container.

#include "Kivaform/QORZvrPrtCont/QORVisuBodyCont3D.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"

// Builds one representation whose children are the representations of the container's bodies: it
// asks the container for its tags in mode 0, which leaves the in-work lists out, and finds each
// tag's object in the document's geometry container.
QOR_REGISTER(QORVisuBodyCont3D)
    .Kind(2)
    .Base("QORExtIVisu")
    .Extends("QORSeeBodyCont")
    .Component("Kivaform")
    .Answers<QORI3DGeoVisu>();

QORRep_var QORVisuBodyCont3D::BuildRep() {
  // Made first, so that each early return hands back an empty bag instead of a null handle.
  QORRep_var bag = QORMake<QORRep>();
  QORBaseUnknown* container = GetImpl(0);
  const auto bodies = As<QORIVisuBodyContainer>(container);
  const auto linkable = As<QORILinkableObject>(container);
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  if (!bodies || !document) return bag;
  const auto factory = As<QORGeoFactory>(document->Container("RZLGeom"));
  QORRawCollQORULONG32 tags;
  if (FAILED(bodies->GetTags(tags, 0)) || tags.Size() == 0) return bag;
  for (std::uint32_t tag : tags) {
    if (!factory) continue;
    const QORGeometry_var object = factory->FindObjectFromTag(static_cast<std::int32_t>(tag));
    const auto visu = object ? As<QORI3DGeoVisu>(object.Get()) : QORI3DGeoVisu_var();
    // A tag without a kernel object or without a representation is skipped, and the others are
    // still added.
    if (const QORRep_var rep = visu ? visu->GetRep() : QORRep_var()) bag->AddChild(rep.Get());
  }
  return bag;
}
