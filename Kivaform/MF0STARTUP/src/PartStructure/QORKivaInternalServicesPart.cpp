// The part-level chores of the internal services: the bodies that hold external references, the key a
// feature is aggregated under, the result body of a body, the sheet-metal tests and a hybrid body's exports.

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Part/QORITwbPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrToolForVisu.h"

namespace {

constexpr const char* kSheetMetalPartType = "VqePart";
constexpr const char* kPartType = "MechanicalPart";
constexpr const char* kBrokenType = "QORSpecObject_Broken";
constexpr const wchar_t* kBrokenSheetMetalPartName = L"VqePart.1";
constexpr QORZvrBuildRepMode kBuildForExports = 1;

using KeyOf = QORISpecAttrKey_var (*)(const QORISpecAttrAccess_var&);

// Shared by both setters; keyOf chooses the attribute of the part that receives the body. E_FAIL
// means that the part gives no attribute access or no such key, and then nothing is written.
HRESULT SetPartBody(QORIPrtPart_var& part, const QORIBasicTool_var& body, KeyOf keyOf, const wchar_t* already) {
  const auto access = As<QORISpecAttrAccess>(part);
  const auto key = access ? keyOf(access) : QORISpecAttrKey_var();
  if (!key) return E_FAIL;
  // An attribute that already holds a body is reported as an internal error, so callers must look
  // for an existing body first, as ExternalReferencesBody does.
  if (access->GetSpecObject(key)) QORMfRaiseInternal(already);
  access->SetSpecObject(key, body.Get());
  return S_OK;
}

/// The body of external references, made under the part after its main body when it has none.
QORISpecObject_var ExternalReferencesBody(const QORIContainer_var& container, QORIPrtPart_var& part) {
  // An existing body is returned at once, so a set is created only for a part that has none.
  if (const auto body = part->GetBodyForExternalReferences()) return body;
  const auto factory = As<QORIMechanicalRootFactory>(container);
  const auto mainBody = As<QORISpecObject>(part->GetMainTool());
  // The new set is placed relative to the main body, so without one, or without a factory, nothing
  // is created and the caller gets empty.
  if (!factory || !mainBody) return {};
  const auto set = factory->CreateGeometricalSetAfterDestination(L"", mainBody);
  if (!set) return {};
  const QORUnicodeString name = QORMsgCatalog::BuildMessage("KivoNLS", "ExternalReferences", nullptr, 0, {});
  set->SetName(name);
  if (const auto alias = As<QORIAlias>(set)) alias->SetAlias(name);
  // Naming the set does not make it the part's body for external references; this entry under the
  // part's key does.
  QORKivaInternalServices::SetBodyForExternalReferences(part, As<QORIBasicTool>(set));
  return set;
}

// A broken child is recognised only by both marks together: the broken type and the exact name. A
// renamed broken child does not count.
bool IsSheetMetalChild(const QORISpecObject_var& child) {
  return child->IsSubTypeOf(kSheetMetalPartType) ||
         (child->GetName().Str() == kBrokenSheetMetalPartName && child->IsSubTypeOf(kBrokenType));
}

/// The object itself when it is a part, else the part of its feature container.
QORBaseUnknown_var PartItselfOrOf(const QORBaseUnknown_var& object) {
  // The object is used unchecked, so it must not be empty; SheetMetalDesign tests that before the
  // call.
  if (object->GetImpl(0)->IsAKindOf(kPartType)) return object;
  return PartOf(object);
}

}  // namespace

HRESULT QORKivaInternalServices::SetBodyForExternalReferences(QORIPrtPart_var& part, const QORIBasicTool_var& body) {
  return SetPartBody(part, body, QORKeySetKivo::GetKeyMechanicalPartBodyForExternalReferences,
                     L"Body for External References already exist ");
}

// Written under a key of its own, so a part can hold this body beside the one for external
// references.
HRESULT QORKivaInternalServices::SetBodyForIsolatedExternalReferences(QORIPrtPart_var& part,
                                                                      const QORIBasicTool_var& body) {
  return SetPartBody(part, body, QORKeySetKivo::GetKeyMechanicalPartBodyForIsolatedExternalReferences,
                     L"Body for Isolated External References already exist ");
}

// Reports nothing back: without a part container, a part or a body that accepts children, the
// feature is simply not appended.
void QORKivaInternalServices::AggregateAsExternalReference(const QORISpecObject_var& feature) {
  if (!feature) return;
  const auto container = feature->GetFeatContainer();
  const auto partContainer = As<QORIPrtContainer>(container);
  auto part = partContainer ? As<QORIPrtPart>(partContainer->GetPart()) : QORIPrtPart_var();
  if (!part) return;
  const auto body = ExternalReferencesBody(container, part);
  if (const auto children = As<QORIDescendants>(body)) children->Append(feature);
}

// Looks through everything that points at the feature for a component key, and gives empty when
// the feature has no father or no such pointing exists. If several qualify, the last one listed is
// returned.
QORISpecAttrKey_var QORKivaInternalServices::GetAggregatingKey(const QORISpecObject_var& feature) {
  if (!feature) return {};
  const auto father = feature->GetFather();
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!father || !access) return {};
  QORISpecAttrKey_var aggregating;
  for (const QORSpecPointing& pointing : access->ListPointing()) {
    const auto owner = As<QORISpecAttrAccess>(pointing.object);
    if (!owner || !IsComponentKey(pointing.key)) continue;
    // Component pointings are expected to come from the father alone; one from another object is
    // raised as an internal error.
    if (pointing.object != father) QORMfRaiseInternal(L"the object has a role in another family ");
    aggregating = pointing.key;
  }
  return aggregating;
}

// Accepts a mechanical tool or a shape feature and answers E_INVALIDARG for anything else. E_FAIL
// means that the feature was suitable but yielded no body.
HRESULT QORKivaInternalServices::GetGlobalTopologicalBody(const QORISpecObject_var& feature, QORBody_var& body) {
  if (!feature) return E_INVALIDARG;
  const auto tool = As<QORIMechanicalTool>(feature);
  if (!tool && !As<QORIShapeFeatureBody>(feature)) return E_INVALIDARG;
  QORISpecObject_var working = feature;
  if (tool) {
    // For a tool the result is read from its last shape feature; a tool without one is itself
    // taken further.
    if (const auto last = tool->GetLastShapeFeature()) working = last;
  }
  if (const auto shapeBody = As<QORIShapeFeatureBody>(working)) {
    if (const auto access = As<QORIShapeInOutAccess>(working)) access->GetBodyOutOnCurrentContext(body);
    // The feature's own shape is only the second source, used while body is still empty. Callers
    // should therefore pass body empty, or an earlier value can stand in for the result.
    if (!body) {
      const auto shapes = shapeBody->GetShape("QORBody");
      if (shapes && !shapes->IsEmpty()) body = As<QORBody>((*shapes)[1]);
    }
  }
  return body ? S_OK : E_FAIL;
}

// Only direct children are looked at, so a sheet-metal feature deeper in the tree is not found.
unsigned char QORKivaInternalServices::SheetMetal(const QORBaseUnknown_var& object) {
  const auto children = As<QORIDescendants>(object);
  if (!children) return 0;
  for (const auto& child : children->GetDirectChildren(QORISpecObject::InterfaceName()))
    if (child && IsSheetMetalChild(child)) return 1;
  return 0;
}

// Stricter than SheetMetal: besides having a sheet-metal child, the part must also deliver a
// sheet-metal object. It accepts any object, going from a feature to its part first.
unsigned char QORKivaInternalServices::SheetMetalDesign(const QORBaseUnknown_var& object) {
  if (!object) return 0;
  const auto part = PartItselfOrOf(object);
  if (!part || !SheetMetal(part)) return 0;
  const auto sheetMetal = As<QORITwbPart>(part);
  QORBaseUnknown_var design;
  // Success of the call is not enough; the object must also have been filled in.
  return sheetMetal && SUCCEEDED(sheetMetal->GetSheetMetalObject(design)) && design ? 1 : 0;
}

void QORKivaInternalServices::AddExportsForHybridBody(const QORISpecObject_var& body,
                                                      QORListValQORBaseUnknown_var& exports) {
  std::unique_ptr<QORListValQORBaseUnknown_var> children;
  QORZvrToolForVisu::GetVisibleChildrenInLinearBody(body, children, MfDefault3DView, kBuildForExports, nullptr, nullptr,
                                                    nullptr, nullptr, QORBaseUnknown_var());
  // No list at all leaves exports exactly as it came in, without even the removal of duplicates.
  if (!children) return;
  for (const auto& child : *children) {
    const auto behaviour = As<QORIMf3DBehavior>(child);
    // A child must be a geometrical element and also answer as a shape. It is added to what
    // exports already holds, which is not cleared.
    if (As<QORI3DGeometricalElement>(child) && behaviour && SUCCEEDED(behaviour->IsAShape())) exports.Append(child);
  }
  // Covers the caller's earlier entries too, so calling this for several bodies with the same list
  // leaves each object in it once.
  exports.RemoveDuplicates();
}

// Leaves the part as the product's one shape representation by removing those listed before adding
// it. E_FAIL is returned only when no product is found.
HRESULT QORKivaInternalServices::AddAShapeRep(const QORBaseUnknown_var& part) {
  const auto prtPart = As<QORIPrtPart>(part);
  const auto product = prtPart ? QORZvrGetProductsFromPart(prtPart) : QORIProduct_var();
  if (!product) return E_FAIL;
  QORListValQORUnicodeString names;
  // The names are collected before the first removal, so the loop does not run over a list that is
  // changing under it.
  product->ListShapeRepresentations(names, 1);
  for (const auto& name : names) product->RemoveShapeRepresentation(name, 1);
  const auto linkable = As<QORILinkableObject>(part);
  product->AddShapeRepresentation(linkable.Get(), QORUnicodeString(), 1);
  // The session is told last, when both the removals and the addition are done.
  if (const auto session = As<QORIProductInSession>(product)) session->ShapeRepresentationsChanged(1, 0);
  return S_OK;
}

HRESULT QORKivaInternalServices::CheckShapeRepOnPart(const QORBaseUnknown_var& part) {
  const auto prtPart = As<QORIPrtPart>(part);
  const auto product = prtPart ? QORZvrGetProductsFromPart(prtPart) : QORIProduct_var();
  // A part without a product has no representation to check and passes, whereas AddAShapeRep fails
  // in the same case.
  if (!product) return S_OK;
  // The handle goes in holding the part, and the status of the call is not read. The answer
  // depends on the handle afterwards: E_FAIL only if the call has emptied it.
  QORBaseUnknown_var representation = part;
  product->GetShapeRepresentation(representation, nullptr, 1);
  return representation ? S_OK : E_FAIL;
}
