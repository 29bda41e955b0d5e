// The visual-property federators of 3D geometrical elements and of tools: the elements that carry their
// colours.

#include "Kivaform/MF0ROOT/QORZvrVisPropertiesFederators.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Bodies/QORIZviNonOrderedGeometricalSet.h"
#include "Host/Modeler/Bodies/QORIZviOrderedGeometricalSet.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/UserFeatures/QORIMfAgregatedTool.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Answers which elements carry the colour of a geometrical element or of a tool. An element looks
// at its procedural master and, if it is an aggregated tool, at the features it aggregates; a tool
// looks at its direct children. Results are lists of objects, and the return code tells whether
// the list holds anything.
QOR_REGISTER(QORZvrVisPropertiesFederator3DGeomElem)
    .Kind(2)
    .Extends("GeometricalElement3D")
    .Answers<QORIZviVisPropertiesFederator>();
QOR_REGISTER(QORZvrVisPropertiesFederatorTool)
    .Kind(2)
    .Extends("MechanicalTool", "HybridBody", "WFSTool", "MechanicalSet")
    .Answers<QORIZviVisPropertiesFederator>();

namespace {

/// The procedural master of the element as a feature; null when it is no feature or has none.
QORISpecObject_var ProceduralMasterOf(QORBaseUnknown* element) {
  // Both steps can yield null, so callers test the master, or cast it and test the cast, before
  // using it.
  const auto feature = As<QORISpecObject>(element);
  return feature ? QORMfProceduralServices::GetMasterFeature(feature, 0) : QORISpecObject_var();
}

/// Appends the direct children of `tool` that answer `Interface`, unless `keep` refuses them.
template <class Interface, class Keep>
void AppendChildren(const QORIDescendants_var& tool, QORListValQORBaseUnknown_var& elements, Keep keep) {
  for (const auto& child : tool->GetDirectChildren(Interface::InterfaceName()))
    if (keep(child)) elements.Append(child);
}

bool Always(const QORISpecObject_var&) { return true; }

}  // namespace

HRESULT QORZvrVisPropertiesFederator3DGeomElem::GetGeometricalElementsToColor(QORListValQORBaseUnknown_var& elements) {
  const QORBaseUnknown_var self(Identity());
  if (const auto master = ProceduralMasterOf(Identity()); master && QORZviUdfServices::IsAUserFeature(master) == S_OK)
    elements.Append(self);
  HRESULT aggregated = E_FAIL;
  if (const auto tool = As<QORIMfAgregatedTool>(self)) {
    std::unique_ptr<QORListValQORISpecObject_var> features;
    aggregated = tool->ListAgregatedFeatures(features);
    // When the listing succeeds, only its 3D geometrical elements stand for the tool; when it
    // fails or gives no list, the element stands for itself.
    if (SUCCEEDED(aggregated) && features) {
      for (const auto& feature : *features)
        if (As<QORI3DGeometricalElement>(feature)) elements.Append(feature);
    } else {
      elements.Append(self);
    }
  } else {
    elements.Append(self);
  }
  // The list stays empty only if the listing succeeded without a single 3D geometrical element;
  // the success code of the listing is then passed on.
  return elements.IsEmpty() ? aggregated : S_OK;
}

HRESULT QORZvrVisPropertiesFederator3DGeomElem::GetFederatedElements(QORListValQORBaseUnknown_var& elements) {
  // Only an element whose master is a boolean operation with a body federates something, namely
  // that body. The list is appended to and not cleared, so S_OK also covers entries it already
  // held.
  if (const auto operation = As<QORIPrtBooleanOperation>(ProceduralMasterOf(Identity())))
    if (const auto body = operation->GetBody()) elements.Append(body);
  return elements.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT QORZvrVisPropertiesFederatorTool::GetFederatedElements(QORListValQORBaseUnknown_var& elements) {
  // The caller's list is emptied first, so the result describes this tool alone.
  elements = QORListValQORBaseUnknown_var();
  const QORBaseUnknown_var self(Identity());
  const auto tool = As<QORIDescendants>(self);
  if (!tool) return S_FALSE;
  // Sketches are left out although they answer the geometrical element interface.
  AppendChildren<QORI3DGeometricalElement>(
      tool, elements, [](const QORISpecObject_var& child) { return !child->IsSubTypeOf("PRTSketch"); });
  // Nested sets follow the kind of their parent: a non-ordered set adds its non-ordered child
  // sets, an ordered one its ordered child sets and the mechanical tools that are also WFS tools.
  // Entries are therefore grouped by kind and do not follow the order of the children. Only one
  // level is visited.
  if (As<QORIZviNonOrderedGeometricalSet>(self)) {
    AppendChildren<QORIZviNonOrderedGeometricalSet>(tool, elements, Always);
  } else if (QORZvrSetServices::IsAnOrderedSet(self, QORZviSetStatus(1)) == S_OK) {
    AppendChildren<QORIZviOrderedGeometricalSet>(tool, elements, Always);
    AppendChildren<QORIMechanicalTool>(
        tool, elements, [](const QORISpecObject_var& child) { return static_cast<bool>(As<QORIWFSTool>(child)); });
  }
  return elements.IsEmpty() ? S_FALSE : S_OK;
}
