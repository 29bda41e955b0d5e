// The part's answers read from its attributes and its children.

#include "Kivaform/MF0ROOT/QORMfPartManage.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

// Answers questions about a part by following the objects its attributes point to or by walking
// its children. Most attribute reads go through Attribute, which turns a missing interface, key or
// value into an empty handle, so the getters can be chained without raising errors. Body results
// start from the main tool or from the current tool, and the two can differ. The product alone is
// looked up once and then kept in the object.
QOR_REGISTER(QORMfPartManage)
    .Kind(2)
    .Extends("MechanicalPart")
    .Answers<QORIPrtPart, QORIPrtManagement, QORIPrtSolidManagement, QORIZviUsePrtPart, QORIZviPartUpdateRegister,
             QORIZviUsePartColorsTab, QORIZvi3DShapeGPAndVisuBehaviors>();

namespace {

/// The interface of imports, which this library's import features answer.
constexpr const char* kImportInterface = "QORIMechanicalImportInternal";

// An empty feature has no scope, so callers may pass a result they have not tested.
bool HasScope(const QORISpecObject_var& feature) { return feature && QORZvlGNServices::GetScope(feature, nullptr, 0); }

}  // namespace

QORISpecObject_var QORMfPartManage::Part() { return As<QORISpecObject>(Identity()); }

// Takes the function that finds the key rather than the key itself, so the access interface is
// obtained and tested in one place for all single-valued attributes.
QORISpecObject_var QORMfPartManage::Attribute(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&)) {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto found = access ? key(access) : QORISpecAttrKey_var();
  // Position 0 reads a single value; the members of a list attribute are read from position 1, as
  // in GetReferencePlanes.
  return found ? access->GetSpecObject(found, 0) : QORISpecObject_var();
}

QORBaseUnknown_var QORMfPartManage::GetMainBodyResult() {
  // Goes from the main tool to its last updated solid, then to the feature shown in the default
  // view, then to that feature's body. A missing link anywhere empties the rest of the chain and
  // the answer.
  const auto body = As<QORISpecObject>(GetMainTool());
  const auto solid = body ? QORKivaServices::GetLastUpdatedSolid(body, QORKivaServices::KeepDeactivatedWithResult)
                          : QORISpecObject_var();
  // The last updated solid is a shape feature: the feature that holds its result is the one it shows in the
  // default 3D view.
  const auto view = solid ? As<QORIMfViewResult>(solid) : QORIMfViewResult_var();
  const auto shown = view ? view->GetResultInView(MfDefault3DView) : QORISpecObject_var();
  const auto element = shown ? As<QORIGeometricalElement>(shown) : QORIGeometricalElement_var();
  const auto result = element ? element->GetBodyResult() : QORBody_var();
  return result;
}

QORISpecObject_var QORMfPartManage::GetCurrentFeature() {
  // Falls back on the main tool, so the answer is empty when neither attribute is set.
  // GetCurrentTool reads the attribute without this fallback.
  if (auto current = Attribute(&QORKeySetKivo::GetKeyMechanicalPartCurrentFeature)) return current;
  return Attribute(&QORKeySetKivo::GetKeyMechanicalPartMainTool);
}

QORISpecObject_var QORMfPartManage::GetElectedFeature() {
  return Attribute(&QORKeySetKivo::GetKeyMechanicalPartElectedFeature);
}

QORISpecObject_var QORMfPartManage::GetRelayToElectedFeature() {
  return Attribute(&QORKeySetKivo::GetKeyMechanicalPartRelayToElectedFeature);
}

QORIBasicTool_var QORMfPartManage::GetMainTool() {
  // Empty as well when the attribute holds an object that does not answer QORIBasicTool.
  return As<QORIBasicTool>(Attribute(&QORKeySetKivo::GetKeyMechanicalPartMainTool));
}

QORListValQORISpecObject_var QORMfPartManage::GetReferencePlanes() {
  QORListValQORISpecObject_var planes;
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = access ? QORKeySetKivo::GetKeyMechanicalPart_ReferencePlanes(access) : QORISpecAttrKey_var();
  if (!key) return planes;
  // Positions run from 1 to count inclusive, and empty entries are skipped. A list of three with
  // the second empty gives two planes, so an index in the result need not be the position in the
  // attribute.
  const int count = access->GetListSize(key);
  for (int position = 1; position <= count; ++position)
    if (const auto plane = access->GetSpecObject(key, position)) planes.Append(plane);
  return planes;
}

QORISpecObject_var QORMfPartManage::GetMainSolid() {
  // Starts from the main body whatever tool is current; GetResultOUT starts from the current tool
  // instead.
  const auto body = As<QORIMechanicalTool>(GetMainTool());
  const auto solid = body ? As<QORIPrtSolidManagement>(body) : QORIPrtSolidManagement_var();
  const auto result = solid ? solid->GetResultOUT() : QORISpecAttribute_var();
  return result ? As<QORISpecObject>(result->GetObject(0)) : QORISpecObject_var();
}

QORBaseUnknown_var QORMfPartManage::GetProduct() {
  // The search runs until it succeeds once. A failed search stores nothing, so a part asked before
  // its document has a suitable root finds it on a later call.
  if (!product_.Get()) {
    const auto linkable = As<QORILinkableObject>(Identity());
    const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
    const auto roots = document ? As<QORIDocRoots>(document) : QORIDocRoots_var();
    const auto list = roots ? roots->GiveDocRoots() : QORListValQORBaseUnknown_var();
    // Lists count from 1, and the empty test has to come before the access. Later roots of the
    // document are not looked at.
    const auto first = list.IsEmpty() ? QORBaseUnknown_var() : list[1];
    // The first root must be a product and also carry the property; any other root leaves the
    // answer empty.
    const auto properties = As<QORIProduct>(first) ? As<QORIProperty>(first) : QORIProperty_var();
    if (properties && properties->HasProperty("FromQORPart")) product_ = QORBaseUnknown_WR(first.Get());
  }
  return product_.Get();
}

QORListValQORISpecObject_var QORMfPartManage::GetFreeTools() {
  QORListValQORISpecObject_var free;
  const auto children = As<QORIDescendants>(Identity());
  if (!children) return free;
  // A body is free when it is a direct child of the part and takes part in no boolean operation.
  // Bodies consumed by an operation are left out.
  for (const auto& body : children->GetDirectChildren(QORIMechanicalTool::InterfaceName()))
    if (const auto tool = As<QORIMechanicalTool>(body); tool && !tool->GetBooleanOperation()) free.Append(body);
  return free;
}

QORListValQORISpecObject_var QORMfPartManage::GetImports() {
  const auto children = As<QORIDescendants>(Identity());
  // Uses GetAllChildren, where the bodies are taken from the direct children alone.
  return children ? children->GetAllChildren(kImportInterface) : QORListValQORISpecObject_var();
}

QORListValQORISpecObject_var QORMfPartManage::GetGeometricalResults() {
  QORListValQORISpecObject_var results;
  const auto children = As<QORIDescendants>(Identity());
  if (!children) return results;
  // The part's own geometrical elements come first in the list, then the results of the free
  // bodies. In both groups, elements without a scope are dropped.
  for (const auto& element : children->GetDirectChildren(QORIGeometricalElement::InterfaceName()))
    if (HasScope(element)) results.Append(element);
  for (const auto& body : GetFreeTools()) {
    const auto tool = As<QORIMechanicalTool>(body);
    // A body with no last shape feature, or with one that has no result, yields an empty handle
    // that HasScope then rejects.
    const auto last = tool ? As<QORIShapeFeatureBody>(tool->GetLastShapeFeature()) : QORIShapeFeatureBody_var();
    const auto result = last ? last->GetResultOUT() : QORISpecObject_var();
    if (HasScope(result)) results.Append(result);
  }
  return results;
}

QORBaseUnknown_var QORMfPartManage::GetDefaultValuesObject() {
  const auto bag = Attribute(&QORKeySetKivo::GetKeyMechanicalPart_DefaultValuesObject);
  return bag;
}

QORBaseUnknown_var QORMfPartManage::GetPartProperties() {
  const auto properties = Attribute(&QORKeySetKivo::GetKeyMechanicalPart_PartProperties);
  return properties;
}

QORISpecObject_var QORMfPartManage::GetBodyForExternalReferences() {
  return Attribute(&QORKeySetKivo::GetKeyMechanicalPartBodyForExternalReferences);
}

QORISpecObject_var QORMfPartManage::GetBodyForIsolatedExternalReferences() {
  return Attribute(&QORKeySetKivo::GetKeyMechanicalPartBodyForIsolatedExternalReferences);
}

QORISpecAttribute_var QORMfPartManage::GetResultOUT() {
  // Follows the current tool, so the answer changes with SetCurrentFeature. It is empty when no
  // current feature is set, even if the part has a main tool.
  const auto tool = GetCurrentTool();
  const auto solid = tool ? As<QORIPrtSolidManagement>(tool) : QORIPrtSolidManagement_var();
  return solid ? solid->GetResultOUT() : QORISpecAttribute_var();
}
