// The visualizations of mechanical features.

#include "Host/Modeler/Visualization/QORMuiGeomVisu.h"

#include <algorithm>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORIZviVisualization.h"
#include "Host/Visualization/QORViews.h"

QOR_REGISTER(QORMuiGeomVisuAbstract)
    .Kind(2)
    .Base("QORExtIVisu")
    .Extends(MfShapeFeature, MfGeom3D)
    .Answers<QORI3DGeoVisu>();
QOR_REGISTER(QORMuiGeomVisu).Kind(2).Base("QORMuiGeomVisuAbstract").Answers<QORI3DGeoVisu>();
QOR_REGISTER(QORMuiToolVisu).Kind(2).Base("QORExtIVisu").Extends(MfPart, "MechanicalSet").Answers<QORI3DGeoVisu>();

namespace {

/// The kernel geometry a feature shows: what its build left as values, or else its scope's body.
QORListValQORBaseUnknown_var ShownGeometryOf(QORBaseUnknown* object) {
  QORListValQORBaseUnknown_var geometry;
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return geometry;
  if (const auto values = feature->GetImplementationValue("QORGeometry"))
    for (const QORBaseUnknown_var& value : *values)
      if (value) geometry.Append(value);
  if (geometry.Size() > 0) return geometry;
  const QORBaseUnknown_var unknown(object);
  if (const QORBody_var body = QORZvlGNServices::GetBody(QORZvlGNServices::GetScope(unknown, nullptr, 0)))
    geometry.Append(body);
  return geometry;
}

/// The representation of an object shown below another: its own visualization's, built afresh so that it
/// shows the object as it stands, or one node.
QORRep_var RepOfShown(QORBaseUnknown* object, bool buildAgain) {
  const auto visu = As<QORI3DGeoVisu>(object);
  if (!visu) return QORExtIVisu::MakeNode(object);
  if (buildAgain) visu->SetRepNotUpToDate();
  return visu->GetRep();
}

/// What a tool shows in the view, in order.
QORListValQORBaseUnknown_var ShownBy(QORBaseUnknown* tool, const QORUnicodeString& view) {
  QORListValQORBaseUnknown_var shown;
  if (const auto visualization = As<QORIZviVisualization>(tool))
    if (visualization->GetVisualizedChildren(shown, view) == S_OK) return shown;
  shown.RemoveAll();
  if (const auto children = As<QORIVisuChildren>(tool)) {
    QORListValQORBaseUnknown_var after;
    if (SUCCEEDED(children->GetChildrenToVisualizeBeforeAndAfterMyRep(view, shown, after))) {
      shown.Append(after);
      return shown;
    }
    shown.RemoveAll();
  }
  if (const auto descendants = As<QORIDescendants>(tool))
    for (const QORISpecObject_var& child : descendants->GetDirectChildren("QORISpecObject"))
      if (child) shown.Append(child);
  return shown;
}

}  // namespace

QORRep_var QORMuiGeomVisuAbstract::BuildRep() {
  QORBaseUnknown* object = GetImpl(0);
  QORRep_var node = MakeNode(object);
  for (const QORBaseUnknown_var& geometry : ShownGeometryOf(object))
    if (const QORRep_var rep = RepOfShown(geometry.Get(), false)) node->AddChild(rep.Get());
  return node;
}

QORRep_var QORMuiToolVisu::BuildRep() {
  QORBaseUnknown* object = GetImpl(0);
  QORRep_var node = MakeNode(object);
  // A tool that shows one of the tools being built above it would build without end: it shows it as a
  // plain node.
  static std::vector<const QORBaseUnknown*> building;
  building.push_back(object->Identity());
  struct Done {
    ~Done() { building.pop_back(); }
  } done;
  for (const QORBaseUnknown_var& child : ShownBy(object, QORGetCurrentViewName())) {
    if (!child || child->Identity() == object->Identity()) continue;
    const bool above = std::find(building.begin(), building.end(), child->Identity()) != building.end();
    const QORRep_var rep = above ? MakeNode(child.Get()) : RepOfShown(child.Get(), true);
    if (rep) node->AddChild(rep.Get());
  }
  return node;
}
