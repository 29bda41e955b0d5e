// The publications of a part, resolved to the objects they point at and the features that own them.

#include "Kivaform/QORMfAnalyse/QORMfPubliAnalyse.h"

#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"

namespace {

/// What one publication resolves to; both null when it resolves to nothing.
struct Resolved {
  QORBaseUnknown_var pointed;
  QORBaseUnknown_var feature;
};

/// The element that an access's path names above it: the second father from the leaf.
QORBaseUnknown_var FeatureOfPath(const QORBaseUnknown_var& pointed) {
  const auto path = As<QORIPathAccess>(pointed);
  const QORPathElement_var element = path ? path->GetPathElement() : QORPathElement_var();
  if (!element) return {};
  element->InitToLeafElement();
  element->NextFatherElement();
  return element->NextFatherElement();
}

/// The master feature of the access's support; null when the support cannot be found.
QORBaseUnknown_var MasterOfSupport(const QORIBRepAccess_var& access) {
  try {
    const QORISpecObject_var support = QORMfSymbolicLinkServices::GetSupport(access);
    return QORMfBRepServices::GetMasterFeature(support);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return {};
  }
}

/// A connector points at the object behind it, which is its own owner unless it is a B-rep access, which
/// the feature of its path owns, or else the master feature of its support.
Resolved OfConnector(const QORIConnector_var& connector, int resolveBRep) {
  const QORBaseUnknown_var pointed = connector->GetConnectedObject();
  QORBaseUnknown_var feature = pointed;
  const auto access = As<QORIBRepAccess>(pointed);
  if (resolveBRep && access && As<QORIPathAccess>(pointed)) feature = FeatureOfPath(pointed);
  if (feature) return {pointed, feature};
  if (resolveBRep && access) feature = MasterOfSupport(access);
  if (feature) return {pointed, feature};
  return {};
}

Resolved Resolve(const QORBaseUnknown_var& object, int resolveBRep) {
  if (const auto connector = As<QORIConnector>(object)) return OfConnector(connector, resolveBRep);
  if (const auto parameter = As<QORIKnqParm>(object)) return {parameter, object};
  return {};
}

}  // namespace

void QORMfPubliAnalyse::ListPublications(QORIPrtPart_var& part, QORListValQORUnicodeString& names,
                                         QORListValQORBaseUnknown_var& pointed, QORListValQORBaseUnknown_var& features,
                                         int resolveBRep, int keepUnresolved) {
  const QORIProduct_var product = part ? QORZvrGetProductsFromPart(part) : QORIProduct_var();
  if (!product || PrdGetNumberOfPublications(product) == 0) return;
  QORListValQORUnicodeString published;
  QORListValQORBaseUnknown_var objects;
  PrdGetAllPublicationsPointed(product, published, objects);
  for (int position = 1; position <= published.Size() && position <= objects.Size(); ++position) {
    const Resolved resolved = Resolve(objects[position], resolveBRep);
    if (!resolved.feature && !keepUnresolved) continue;
    names.Append(published[position]);
    pointed.Append(resolved.pointed);
    features.Append(resolved.feature);
  }
}
