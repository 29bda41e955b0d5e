// 3D visualizations.

#include "Host/Visualization/QORExtIVisu.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORModify.h"

// Every kernel object shows itself; derived classes bind themselves to the late types they show.
QOR_REGISTER(QORExtIVisu).Kind(2).Extends("QORGeometry").Answers<QORI3DGeoVisu>();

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
