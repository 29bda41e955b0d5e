// 3D visualizations.

#include "Host/Visualization/QORExtIVisu.h"

#include <algorithm>
#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORViews.h"

// Bound to late types by whoever declares them; derived classes bind themselves.
QOR_REGISTER(QORExtIVisu).Kind(2).Answers<QORI3DGeoVisu>();
QOR_REGISTER(QORMuiGeomVisuAbstract).Kind(2).Base("QORExtIVisu").Answers<QORI3DGeoVisu>();
QOR_REGISTER(QORMuiGeomVisu).Kind(2).Base("QORMuiGeomVisuAbstract").Answers<QORI3DGeoVisu>();
QOR_REGISTER(QORMuiToolVisu).Kind(2).Base("QORExtIVisu").Answers<QORI3DGeoVisu>();

QORRep_var QORExtIVisu::MakeNode(QORBaseUnknown* object) {
  QORRep_var node;
  if (auto* geometry = dynamic_cast<QORGeometry*>(object->Identity())) {
    node = QORMake<QORRep>(object, QORRepKind::Geometry, geometry->GetTag());
  } else {
    const auto feature = As<QORISpecObject>(object);
    node = QORMake<QORRep>(object, QORRepKind::Feature,
                           feature ? static_cast<std::uint32_t>(feature->GetUniqueIdentifier()) : 0u);
  }
  node->SetName(object->IsA());
  if (const auto properties = As<QORIVisProperties>(object)) {
    QORVisPropertiesValues values;
    QORShowAttribut show = QORShowAttr;
    if (properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType) == S_OK && values.GetShow(show) == 0)
      node->SetHidden(show != QORShowAttr);
  }
  return node;
}

QORRep_var QORExtIVisu::BuildRep() { return MakeNode(GetImpl(0)); }

QORRep_var QORExtIVisu::GetRep() {
  if (!rep_ || !upToDate_) {
    rep_ = BuildRep();
    upToDate_ = rep_ != nullptr;
    ++builds_;
  }
  return rep_;
}

void QORExtIVisu::ReceiveNotification(QORNotification& notification) {
  if (notification.IsAKindOf("QORDelete")) {
    rep_ = nullptr;
    upToDate_ = false;
  } else if (auto* show = dynamic_cast<QORModifyShowAttribut*>(&notification)) {
    if (rep_) rep_->SetHidden(show->GetShowAttribut() != QORShowAttr);
  } else if (auto* properties = dynamic_cast<QORModifyVisProperties*>(&notification)) {
    // Colours change the drawing, not the tree: the representation stays up to date.
    properties_.Merge(properties->GetValues(), properties->GetPropertyType());
  } else if (notification.IsAKindOf("QORModify")) {
    upToDate_ = false;
  }
}

QORRep_var QORMuiGeomVisuAbstract::BuildRep() {
  QORBaseUnknown* object = GetImpl(0);
  QORRep_var node = MakeNode(object);
  if (const auto feature = As<QORISpecObject>(object))
    if (const auto values = feature->GetImplementationValue("QORGeometry"))
      for (const QORBaseUnknown_var& geometry : *values)
        if (geometry) node->AddChild(MakeNode(geometry.Get()).Get());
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
  const auto children = As<QORIVisuChildren>(object);
  QORListValQORBaseUnknown_var before, after;
  if (!children || FAILED(children->GetChildrenToVisualizeBeforeAndAfterMyRep(QORGetCurrentViewName(), before, after)))
    return node;
  before.Append(after);
  for (const QORBaseUnknown_var& child : before) {
    if (!child || child->Identity() == object->Identity()) continue;
    // A child with a visualization of its own brings its representation; any other is one node.
    const bool above = std::find(building.begin(), building.end(), child->Identity()) != building.end();
    const auto visu = above ? QORI3DGeoVisu_var() : As<QORI3DGeoVisu>(child);
    QORRep_var childRep = visu ? visu->GetRep() : MakeNode(child.Get());
    if (childRep) node->AddChild(childRep.Get());
  }
  return node;
}
