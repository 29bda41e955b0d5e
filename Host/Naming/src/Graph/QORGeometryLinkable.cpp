// A geometry lives in the geometric container of the part whose B-rep container owns its factory: that is
// where it is linked from, as every other object of a document is.

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Naming/QORBrpGraphContainerExt.h"
#include "Host/Runtime/QORMetaClass.h"

/// The document and container of a geometry, found through the factory that made it; empty for a geometry
/// of a factory that no part owns.
class QORGeometryLinkable : public QORILinkableObject {
  QOR_CLASS(QORGeometryLinkable);

 public:
  QORHandle<QORDocument> GetDocument() override {
    const auto* geometry = dynamic_cast<const QORGeometry*>(Identity());
    const QORBaseUnknown_var owner =
        geometry ? QORBrpGraphContainerExt::FindContainerOfFactory(geometry->GetFactory()) : QORBaseUnknown_var();
    auto* brep = dynamic_cast<QORContainer*>(owner ? owner->Identity() : nullptr);
    return brep ? QORHandle<QORDocument>(brep->Document()) : QORHandle<QORDocument>();
  }
  QORHandle<QORContainer> GetContainer() override {
    const QORHandle<QORDocument> document = GetDocument();
    return document ? document->Container("RZLGeom") : QORHandle<QORContainer>();
  }
};

QOR_REGISTER(QORGeometryLinkable).Kind(3).Extends("QORGeometry").Answers<QORILinkableObject>();
