// What a pasted instance takes over from its source, and the father of its automatic names.

#include <initializer_list>
#include <memory>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/MF0CCP/MfCcpTrace.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"

namespace {

MfCcpTrace ZVccp("ZVccp");

/// The copy-paste context of a component that goes with the paste.
constexpr std::int32_t ZVCCPContext_ComponentToBeDeleted = 5;
constexpr const char* kFromPart = "FromQORPart";

/// The property types copied for one geometry type, in order.
struct GraphicRow {
  QORVisGeomType geometry;
  std::initializer_list<QORVisPropertyType> properties;
};

const GraphicRow kGraphicRows[] = {
    {QORVPGlobalType, {QORVPShow, QORVPPick}},
    {QORVPMesh, {QORVPColor, QORVPOpacity}},
    {QORVPEdge, {QORVPColor, QORVPWidth, QORVPLineType}},
    {QORVPLine, {QORVPColor, QORVPWidth, QORVPLineType}},
    {QORVPPoint, {QORVPColor, QORVPSymbol}},
    {QORVPAsm, {QORVPColor, QORVPInheritance, QORVPWidth, QORVPLineType}},
};

/// The inheritance of an assembly is copied whenever it is read, even when it is only inherited.
bool ReadLetsWrite(HRESULT read, QORVisGeomType geometry, QORVisPropertyType property) {
  if (geometry == QORVPAsm && property == QORVPInheritance) return SUCCEEDED(read);
  return read == S_OK;
}

/// The copy-paste context of an object, 0 when it has none.
std::int32_t ContextOf(const QORBaseUnknown_var& object) {
  std::int32_t context = 0;
  if (const auto identify = As<QORIIdentifyContext>(object)) identify->GetFirstValue(context);
  return context;
}

/// Gives the target every property of the source, with its value.
void CopyAllProperties(QORIProperty& from, QORIProperty& to) {
  for (const QORString& name : from.ListProperties()) {
    QORPropertyValue value;
    if (from.GetProperty(name.CastToCharPtr(), value) == S_OK) to.SetProperty(name.CastToCharPtr(), value);
  }
}

/// The part that a product made from a part holds, else the part of the product's own document.
QORISpecObject_var PartHeldBy(QORIProduct& product, QORDocument& document) {
  QORBaseUnknown_var held;
  if (SUCCEEDED(product.GetShapeRepresentation(held, nullptr, 0)) && held && As<QORIPrtPart>(held))
    return As<QORISpecObject>(held);
  const auto container = As<QORIPrtContainer>(document.Container("QORPrtCont"));
  return container ? container->GetPart() : QORISpecObject_var();
}

}  // namespace

void CopyProperties(const QORISpecObject_var& source, QORISpecObject_var& target) {
  const auto from = As<QORIProperty>(source);
  const auto to = As<QORIProperty>(target);
  if (from && to) CopyAllProperties(*from, *to);
  if (ContextOf(source) != ZVCCPContext_ComponentToBeDeleted) return;
  if (const auto identify = As<QORIIdentifyContext>(target)) {
    std::int32_t context = ZVCCPContext_ComponentToBeDeleted;
    identify->SetFirstValue(context);
  }
}

void CopyGraphicProperties(const QORISpecObject_var& source, QORISpecObject_var& target) {
  const auto from = As<QORIVisProperties>(source);
  const auto to = As<QORIVisProperties>(target);
  if (!from || !to) return;
  QORVisPropertiesValues values;
  for (const GraphicRow& row : kGraphicRows) {
    if (from->IsGeomTypeDefined(row.geometry) != S_OK) continue;
    for (const QORVisPropertyType property : row.properties) {
      const HRESULT read = from->GetPropertiesAtt(values, property, row.geometry, nullptr, 0);
      if (ReadLetsWrite(read, row.geometry, property)) to->SetPropertiesAtt(values, property, row.geometry, 0, 0);
    }
  }
}

QORISpecObject_var ComputeAutoNameFather(const QORISpecObject_var& feature) {
  const auto linkable = As<QORILinkableObject>(feature);
  const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  if (!document) return {};
  const auto products = QORZvrGetProductsFromPart(document.Get());
  if (!products || products->Size() == 0) return {};
  const QORBaseUnknown_var first = (*products)[1];
  const auto product = As<QORIProduct>(first);
  const auto properties = product ? As<QORIProperty>(first) : QORIProperty_var();
  if (properties && properties->HasProperty(kFromPart)) return PartHeldBy(*product, *document);
  return As<QORISpecObject>(first);
}
