// The description of a father or child for the aggregation rules: its container, part and father, and
// the questions on what kind of body, set or reference it is.

#include "Kivaform/MF0STARTUP/QORZvrAggregationCharacteristics.h"

#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

QORZvrAggregationCharacteristics::QORZvrAggregationCharacteristics(const QORBaseUnknown_var& object)
    : unknown_(object), object_(As<QORISpecObject>(object)) {}

QORZvrAggregationCharacteristics::~QORZvrAggregationCharacteristics() {
  father_ = {};
  part_ = {};
  container_ = {};
  object_ = {};
  unknown_ = {};
}

QORIPrtContainer_var QORZvrAggregationCharacteristics::GetContainer() {
  if (!container_ && object_) container_ = As<QORIPrtContainer>(object_->GetFeatContainer());
  return container_;
}

QORIPrtPart_var QORZvrAggregationCharacteristics::GetPart() {
  if (!part_) {
    const auto container = GetContainer();
    if (container) part_ = As<QORIPrtPart>(container->GetPart());
  }
  return part_;
}

QORISpecObject_var QORZvrAggregationCharacteristics::GetFather() {
  if (!father_ && object_) father_ = object_->GetFather();
  return father_;
}

template <class Body>
bool QORZvrAggregationCharacteristics::IsPartBody(Body&& body) {
  const auto part = GetPart();
  if (!part || !object_) return false;
  const auto found = body(*part);
  return found && found->Identity() == object_->Identity();
}

int QORZvrAggregationCharacteristics::IsTheMainTool() {
  return Known(mainTool_, [&] { return IsPartBody([](QORIPrtPart& part) { return part.GetMainTool(); }); });
}

int QORZvrAggregationCharacteristics::IsExternalReferences() {
  return Known(externalReferences_,
               [&] { return IsPartBody([](QORIPrtPart& part) { return part.GetBodyForExternalReferences(); }); });
}

int QORZvrAggregationCharacteristics::IsIsolatedExternalReferences() {
  return Known(isolatedExternalReferences_, [&] {
    return IsPartBody([](QORIPrtPart& part) { return part.GetBodyForIsolatedExternalReferences(); });
  });
}

int QORZvrAggregationCharacteristics::IsARefPlane() {
  return Known(refPlane_, [&] {
    const auto part = GetPart();
    if (!part || !object_) return false;
    for (const auto& plane : part->GetReferencePlanes())
      if (plane == object_) return true;
    return false;
  });
}

bool QORZvrAggregationCharacteristics::IsKindOf(const char* type) const { return IsKind(unknown_, type); }

int QORZvrAggregationCharacteristics::IsAMechanicalTool() {
  return Known(mechanicalTool_, [&] { return IsKindOf("MechanicalTool"); });
}

// Bodies and geometrical sets are kinds of "MechanicalSet" too in the start-up catalog; a mechanical set is one
// of none of their families, or every set would pass for one.
int QORZvrAggregationCharacteristics::IsAMechanicalSet() {
  return Known(mechanicalSet_, [&] {
    return IsKindOf("MechanicalSet") && !IsKindOf("MechanicalTool") && !IsKindOf("WFSTool") && !IsKindOf("HybridBody");
  });
}

/// A geometrical set's type and privacy come from its own answers; a set that says nothing of its privacy
/// is public.
void QORZvrAggregationCharacteristics::ReadGeometricalSet() {
  if (geometricalSet_ != Unknown) return;
  geometricalSet_ = orderedGeometricalSet_ = 0;
  if (!IsKindOf("WFSTool")) return;
  const auto tool = As<QORIWFSTool>(object_);
  if (!tool) return;
  int type = 0;
  tool->GetType(type);
  (type == 0 ? geometricalSet_ : orderedGeometricalSet_) = 1;
  int mode = 0;
  if (public_ == Unknown) public_ = tool->GetPrivate(mode) == S_OK ? 0 : 1;
}

void QORZvrAggregationCharacteristics::ReadHybridBody() {
  if (hybridBody_ != Unknown) return;
  hybridBody_ = IsKindOf("HybridBody") ? 1 : 0;
  if (hybridBody_ && public_ == Unknown) public_ = QORZvrSetServices::IsAPrivateSet(object_) == S_OK ? 0 : 1;
}

int QORZvrAggregationCharacteristics::Filtered(Flag kind, Accessibility accessibility) const {
  if (!kind) return 0;
  if (accessibility == PublicOnly) return public_ == 1;
  if (accessibility == PrivateOnly) return public_ == 0;
  return 1;
}

int QORZvrAggregationCharacteristics::IsAGS(Accessibility accessibility) {
  ReadGeometricalSet();
  return Filtered(geometricalSet_, accessibility);
}

int QORZvrAggregationCharacteristics::IsAnOGS(Accessibility accessibility) {
  ReadGeometricalSet();
  return Filtered(orderedGeometricalSet_, accessibility);
}

int QORZvrAggregationCharacteristics::IsAnHybridBody(Accessibility accessibility) {
  ReadHybridBody();
  return Filtered(hybridBody_, accessibility);
}

int QORZvrAggregationCharacteristics::IsALinearTool() { return IsAnHybridBody(Any) || IsAnOGS(Any); }

int QORZvrAggregationCharacteristics::IsANonLinearTool() { return IsAGS(Any) || IsAMechanicalTool(); }
