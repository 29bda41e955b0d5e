// The parent-child descriptor of B-rep features with contract, whose ignored attributes are the delegate's
// answer.

#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrParentChildDescriptor.h"

#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrClassicPrivate.h"

QOR_REGISTER(QORZvrBrepFtrParentChildDescriptor)
    .Kind(2)
    .Component("Kivaform")
    .Extends("BRepFtrWithContract")
    .Answers<QORIZvrParentChildDescriptor>();

int QORZvrBrepFtrParentChildDescriptor::IsAnIgnoredAttribute(QORISpecAttrKey_var& key) {
  const auto feature = As<QORIZvrBrepFtrClassicPrivate>(Identity());
  try {
    if (!feature) return 0;
    QORIZviGeometryAccess_var delegate;
    feature->GetDelegate(delegate);
    const auto descriptor = As<QORIZvrParentChildDescriptor>(delegate);
    return descriptor ? descriptor->IsAnIgnoredAttribute(key) : 0;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return 0;
  }
}
