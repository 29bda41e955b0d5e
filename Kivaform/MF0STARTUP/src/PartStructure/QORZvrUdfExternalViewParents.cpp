// The user-feature external view: the attributes of a feature that may point at its parents, and those of
// the copied features that point outside them, which become the inputs of the template.

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORUdfAttributes.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/MF0STARTUP/QORZvrUdfExternalViewAdapter.h"
#include "Kivaform/MF0STARTUP/src/QORZvrUdfExternalViewInternal.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrGhostFeatureServices.h"
#include "Kivaform/QORZvrServices/QORZvrListManager.h"

using namespace QORZvrUdfViews;

namespace {

/// The attributes of sheet-metal features whose values stay inputs of a template: a feature type, and an
/// attribute it holds such a value in.
struct SheetMetalAttribute {
  const char* type;
  const char* attribute;
};
constexpr SheetMetalAttribute kSheetMetalAttributes[] = {
    {"Bend", "BendRadius"},
    {"Bend", "KFactor"},
    {"Bend", "RadiusTable"},
    {"Bend", "RadiusTableParm"},
    {"Bend", "BendTable"},
    {"Bend", "BendTableParm"},
    {"Bend", "CornerReliefType"},
    {"Bend", "CornerReliefRadius"},
    {"Bend", "CornerRelievesMode"},
    {"BendExtremity", "BendExtremityType"},
    {"BendExtremity", "ReliefRadialLength"},
    {"BendExtremity", "ReliefAxialLength"},
    {"WallOnEdge", "Offset"},
};

/// While this variable is absent, relations publish their inputs and outputs; it is read at every call.
constexpr const char* kTemplacopyRules = "TemplacopyRules";
constexpr const char* kConstraintType = MfConstraint;
constexpr const char* kConstraintElements = "elts";
constexpr const char* kRelationInputs = "paramin";
constexpr const char* kRelationOutputs = "paramout";
constexpr const char* kSweepSketchType = "WFSSweepSketch";
constexpr const char* kSweepSketches = "ListSketches";
constexpr const char* kSolidSetType = "MainFunctionalSetSolid";
constexpr const char* kLiteralTypes[] = {"Literal", "QORSpecNewLitt"};
/// The room of the set of inner features when none could be sized from the features.
constexpr int kDefaultInnerSetSize = 10000;

QORBaseUnknown_var NewRecord(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  return QORMake<QORUdfAttributes>(access, key);
}

void AppendIfPresent(QORListValQORBaseUnknown_var& records, const QORISpecAttrAccess_var& access, const char* name) {
  if (const auto key = access->GetAttrKey(name)) records.Append(NewRecord(access, key));
}

/// Takes out the records of attributes of that name.
void RemoveNamed(QORListValQORBaseUnknown_var& records, const QORString& name) {
  std::erase_if(records.Vector(), [&](const QORBaseUnknown_var& entry) {
    const QORUdfAttributes* record = RecordOf(entry);
    return record && record->GetKey() && record->GetKey()->GetName() == name;
  });
}

bool IsALiteralParameter(const QORISpecObject_var& feature) {
  if (!As<QORIKnqParm>(feature)) return false;
  for (const char* type : kLiteralTypes)
    if (feature->Identity()->IsAKindOf(type)) return true;
  return false;
}

bool IsAUserFeature(const QORBaseUnknown_var& object) {
  return object && QORZviUdfServices::IsAUserFeature(object) == S_OK;
}

/// The features that a sheet-metal feature's parameters hold, with the objects that valuate them.
void CollectSheetMetalValues(const QORISpecObject_var& feature, QORListValQORISpecObject_var& values) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return;
  for (const SheetMetalAttribute& row : kSheetMetalAttributes) {
    if (!feature->IsSubTypeOf(row.type)) continue;
    const auto key = access->GetAttrKey(row.attribute);
    const QORISpecObject_var value = key ? access->GetSpecObject(key) : QORISpecObject_var();
    if (!value) continue;
    values.Append(value);
    if (const auto parameter = As<QORIKnqParm>(value))
      if (const auto valuator = As<QORISpecObject>(parameter->GetValuator())) values.Append(valuator);
  }
}

/// The objects an attribute record holds at each index: index 0 for a single link, 1 to n for a list of
/// links; empty for an attribute that holds no link to a feature.
QORListValQORISpecObject_var HeldLinks(const QORUdfAttributes& record, bool& single) {
  QORListValQORISpecObject_var held;
  const auto& access = record.GetAttrAccess();
  const auto& key = record.GetKey();
  const int kind = record.GetType();
  single = kind == QORAttr::Specobject || kind == QORAttr::Link;
  const bool listOfLinks = kind == QORAttr::List && (access->GetListType(key) == QORAttr::Specobject ||
                                                     access->GetListType(key) == QORAttr::Link);
  if (single) held.Append(access->GetSpecObject(key, 0));
  if (listOfLinks)
    for (int index = 1; index <= access->GetListSize(key); ++index) held.Append(access->GetSpecObject(key, index));
  return held;
}

}  // namespace

QORIUdfExternalView::UnknownList QORZvrUdfExternalViewAdapter::GetParentsAttributes(int) {
  auto records = std::make_unique<QORListValQORBaseUnknown_var>();
  const QORISpecObject_var feature = Feature();
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return records;
  if (feature->IsSubTypeOf(kConstraintType)) {
    AppendIfPresent(*records, access, kConstraintElements);
    return records;
  }
  if (IsALiteralParameter(feature)) return records;
  if (As<QORIKnqRelation>(feature)) {
    if (QORGetEnvValue(kTemplacopyRules, nullptr) != 0) {
      AppendIfPresent(*records, access, kRelationInputs);
      AppendIfPresent(*records, access, kRelationOutputs);
    }
    return records;
  }

  if (As<QORIPrtContainer>(feature->GetFeatContainer())) {
    for (const QORISpecAttrKey_var& key : access->ListAttrKeys(QORAttr::In)) records->Append(NewRecord(access, key));
  } else {
    for (const QORISpecAttrKey_var& key : access->ListAttrKeys())
      if (access->GetQuality(key) < QORAttr::Out) records->Append(NewRecord(access, key));
  }
  const auto behavior = As<QORIMf3DBehavior>(feature);
  if (const auto body = As<QORIShapeFeatureBody>(feature); body && behavior && SUCCEEDED(behavior->IsASolid()))
    if (const auto plugs = body->GetBodyINAttributes())
      for (const QORISpecAttribute_var& plug : *plugs)
        if (plug) RemoveNamed(*records, plug->GetName());
  if (feature->IsSubTypeOf(kSweepSketchType)) RemoveNamed(*records, kSweepSketches);
  return records;
}

std::unique_ptr<QORSysSimpleHashTable> QORZvrUdfExternalViewAdapter::InnerFeatures(
    const QORListValQORISpecObject_var* features) {
  if (!features) {
    const QORListValQORISpecObject_var scanned = Feature()->ListComponentsTree(QORISpecObject::InterfaceName());
    auto inners = NewFeatureSet(scanned.Size() > 0 ? 2 * scanned.Size() : kDefaultInnerSetSize);
    for (const QORISpecObject_var& inner : scanned) PutInSet(*inners, inner);
    return inners;
  }
  // Sheet-metal parameters are never inner features: they stay inputs of the template.
  QORListValQORISpecObject_var kept = *features;
  QORListValQORISpecObject_var values;
  for (int position = 1; position <= features->Size(); ++position)
    if (kept[position]) CollectSheetMetalValues(kept[position], values);
  QORZvrListManager keptTable;
  keptTable.InitializePerfoBoosterForList(kept);
  for (const QORISpecObject_var& value : values) {
    if (!keptTable.QuickLocate(kept, value)) continue;
    keptTable.QuickLocateAndRemove(kept, value);
    for (const QORISpecObject_var& component : ComponentsOf(value)) keptTable.QuickLocateAndRemove(kept, component);
  }
  QORZvrListManager::RemoveNulls(kept);
  auto inners = NewFeatureSet(features->Size() > 0 ? 2 * features->Size() : kDefaultInnerSetSize);
  for (const QORISpecObject_var& inner : kept) PutInSet(*inners, inner);
  return inners;
}

QORIUdfExternalView::UnknownList QORZvrUdfExternalViewAdapter::GetExternalParentsAttributes(
    const QORListValQORISpecObject_var* features, int mode) {
  auto result = std::make_unique<QORListValQORBaseUnknown_var>();
  const QORISpecObject_var feature = Feature();
  if (!feature) return result;
  const auto inners = InnerFeatures(features);
  PutInSet(*inners, feature);
  if (const QORISpecObject_var father = feature->GetFather(); IsAUserFeature(father)) PutInSet(*inners, father);

  const int count = inners->Size();
  for (int position = 0; position < count; ++position) {
    const QORISpecObject_var inner = SetMember(*inners, position);
    if (!ViewOf(inner)) continue;
    AppendExternalAttributes(inner, mode, *inners, *result);
    if (mode == 0 || !features) continue;
    // A parameter valuated from outside the copied features is detached from its valuator.
    if (const auto parameter = As<QORIKnqParm>(inner)) {
      const auto valuator = As<QORISpecObject>(parameter->GetValuator());
      if (valuator && !features->Locate(valuator)) parameter->SetValuator(nullptr);
    }
  }
  return result;
}

void QORZvrUdfExternalViewAdapter::AppendExternalAttributes(const QORISpecObject_var& inner, int mode,
                                                            QORSysSimpleHashTable& inners,
                                                            QORListValQORBaseUnknown_var& result) {
  const QORISpecObject_var feature = Feature();
  const UnknownList records = ViewOf(inner)->GetParentsAttributes(mode);
  if (!records) return;
  const auto self = Self();
  for (const QORBaseUnknown_var& entry : *records) {
    const QORUdfAttributes* record = RecordOf(entry);
    if (!record || !record->GetAttrAccess() || !record->GetKey()) continue;
    const QORString name = record->GetKey()->GetName();
    bool single = false;
    const QORListValQORISpecObject_var held = HeldLinks(*record, single);
    const auto owner = As<QORISpecObject>(record->GetAttrAccess());
    if (const auto replacable = As<QORIReplacable>(owner); replacable && held.Size() > 0) {
      int allowed = 1;
      replacable->AllowReplace(QORUnicodeString(name), held[1], allowed);
      if (allowed == 0) continue;
    }
    for (QORISpecObject_var object : held) {
      if (!object) continue;
      if (single && name == MaResultIN && object->Identity()->IsAKindOf(kSolidSetType)) continue;
      if (const auto slave = As<QORISlaveGeometry>(object); slave && slave->IsSlave())
        object = QORKivaServices::GetVisibleFeature(object);
      if (InSet(&inners, object)) continue;
      if (QORZvrGhostFeatureServices::IsAGhostFeature(owner)) {
        QORListValQORISpecObject_var referencing;
        QORUnicodeString referencingName;
        if (SUCCEEDED(
                QORZvrGhostFeatureServices::GetFeaturesThatReferenceGhostFeature(owner, referencing, referencingName)))
          for (const QORISpecObject_var& user : referencing) {
            const auto userAccess = As<QORISpecAttrAccess>(user);
            const auto key = AttributeKeyOf(userAccess, referencingName.ConvertToChar().c_str());
            if (key) result.Append(NewRecord(userAccess, key));
          }
      } else if (!feature->IsSubTypeOf(kSweepSketchType) || !self ||
                 FAILED(self->ExcludeThisAttributeFromExternalParentsAttributs(entry, &inners, inner))) {
        result.Append(entry);
      }
      break;
    }
  }
}
