// The public ends of a feature's specification links: what it points at, and what points at it.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

namespace {

constexpr const char* kLocationType = "ShortBrpLocation";
constexpr const char* kRelationType = "Relation";
constexpr const char* kNotALink = "Valby";
constexpr const char* kBooleanComponent = "BooleanComponent";
constexpr const char* kShapeFeatureOut = "ShapeFeatureOut";
constexpr const char* kOperatedSolid = "OperatedSolid";

void Report(const QORBaseUnknown_var& feature, const QORString& name, QORListValQORBaseUnknown_var& list,
            QORListValQORUnicodeString* names) {
  list.Append(feature);
  if (names) names->Append(QORUnicodeString(name));
}

/// The values of a single or list attribute, set ones only.
QORListValQORBaseUnknown_var ValuesOf(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  QORListValQORBaseUnknown_var values;
  if (key->GetType() == QORAttr::List) {
    const int size = access->GetListSize(key);
    for (int index = 1; index <= size; ++index)
      if (const auto value = access->GetSpecObject(key, index)) values.Append(value);
  } else if (const auto value = access->GetSpecObject(key, 0)) {
    values.Append(value);
  }
  return values;
}

bool IsPointedLinkKind(int kind) { return kind == QORAttr::Specobject || kind == QORAttr::Link; }

/// A solid that is its body's result is used by the boolean operation that consumes the body.
void AppendOperatingBoolean(const QORISpecObject_var& object, QORListValQORBaseUnknown_var& pointings,
                            QORListValQORUnicodeString* names) {
  const auto behavior = As<QORIMf3DBehavior>(object);
  if (!behavior || FAILED(behavior->IsASolid())) return;
  const auto body = As<QORIMechanicalTool>(object->GetFather());
  if (!body) return;
  const QORISpecAttribute_var result = body->GetResultOUT();
  if (!result || QORBaseUnknown_var(result->GetOwner()) != QORBaseUnknown_var(object)) return;
  const QORISpecObject_var operation = body->GetBooleanOperation();
  if (!operation || QORZvrSetServices::IsAggregatedUnderMechanicalPart(operation) != S_OK) return;
  Report(operation, QORString(kOperatedSolid), pointings, names);
}

std::uint32_t HashObject(void* entry) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(entry) >> 4);
}
int CompareObjects(void* left, void* right) { return left == right ? 0 : 1; }

}  // namespace

HRESULT QORZvrSpecificationServices::GetPublicFeature(const QORBaseUnknown_var& feature, QORBaseUnknown_var& visible) {
  if (!feature) return QORZvrErrors::RegisterFailure();
  visible = QORKivaServices::GetVisibleFeature(As<QORISpecObject>(feature));
  return visible ? S_OK : S_FALSE;
}

HRESULT QORZvrSpecificationServices::GetPointingBRepOrPublicFeature(const QORBaseUnknown_var& feature,
                                                                    unsigned char keepBRep,
                                                                    QORBaseUnknown_var& reported) {
  if (!feature) return QORZvrErrors::RegisterFailure();
  if (keepBRep && As<QORIMfBRep>(feature)) {
    reported = feature;
    return S_OK;
  }
  return GetPublicFeature(feature, reported);
}

HRESULT QORZvrSpecificationServices::GetPointedBRepOrPublicFeature(const QORBaseUnknown_var& feature,
                                                                   unsigned char keepBRep,
                                                                   QORBaseUnknown_var& reported) {
  if (!feature) return QORZvrErrors::RegisterFailure();
  const auto brep = As<QORIMfBRep>(feature);
  if (!brep) return GetPublicFeature(feature, reported);
  if (keepBRep) {
    reported = feature;
    return S_OK;
  }
  // A B-rep feature stands for the feature whose result it designates.
  const QORISpecObject_var support = brep->GetSupport();
  if (!support) return QORZvrErrors::RegisterFailure();
  reported = QORKivaServices::GetVisibleFeature(support);
  return reported ? S_OK : S_FALSE;
}

HRESULT QORZvrSpecificationServices::GetPublicPointed(const QORISpecObject_var& feature,
                                                      QORListValQORBaseUnknown_var& pointed,
                                                      QORListValQORUnicodeString* names, unsigned char keepBRep) {
  GetPublicPointed(feature, keepBRep, pointed, names, nullptr, 0);
  if (!names) pointed.RemoveDuplicates();
  if (!feature) return S_OK;
  for (int index = pointed.Size(); index >= 1; --index) {
    if (pointed[index] != QORBaseUnknown_var(feature)) continue;
    pointed.RemovePosition(index);
    if (names && index <= names->Size()) names->RemovePosition(index);
  }
  return S_OK;
}

void QORZvrSpecificationServices::GetPublicPointed(const QORISpecObject_var& feature, unsigned char keepBRep,
                                                   QORListValQORBaseUnknown_var& pointed,
                                                   QORListValQORUnicodeString* names,
                                                   QORListValQORBaseUnknown_var* visited, int depth) {
  if (!feature) return;
  QORListValQORBaseUnknown_var ownVisited;
  if (!visited) visited = &ownVisited;
  if (visited->Locate(QORBaseUnknown_var(feature))) return;
  visited->Append(QORBaseUnknown_var(feature));

  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return;
  const QORBaseUnknown_var father = FatherOf(QORBaseUnknown_var(feature));
  for (const QORISpecAttrKey_var& key : access->ListAttrKeys()) {
    if (!key || !access->TestAttributeValue(key, 0)) continue;
    if (IsComponentKey(key)) {
      // Internal components are walked through: what they point at is the holder's.
      for (const QORBaseUnknown_var& component : ValuesOf(access, key)) {
        if (IsKindOrSubType(component, kLocationType)) continue;
        const auto brep = As<QORIMfBRep>(component);
        if (brep && keepBRep) {
          Report(component, key->GetName(), pointed, names);
          continue;
        }
        const QORBaseUnknown_var judged = brep ? QORBaseUnknown_var(brep->GetSupport()) : component;
        if ((judged && IsPublic(judged)) || IsKindOrSubType(component, kRelationType)) continue;
        GetPublicPointed(As<QORISpecObject>(component), keepBRep, pointed, names, visited, depth + 1);
      }
      continue;
    }
    if (key->GetQuality() != QORAttr::In || key->GetName() == QORString(kNotALink)) continue;
    const bool isList = key->GetType() == QORAttr::List;
    const int kind = isList ? key->GetListType() : key->GetType();
    const int size = isList ? access->GetListSize(key) : 1;
    for (int index = isList ? 1 : 0; index <= (isList ? size : 0); ++index) {
      const QORISpecAttribute_var target = access->GetLinkedAttribute(key, index);
      const bool linkedElsewhere = target && target->GetOwner() && QORBaseUnknown_var(target->GetOwner()) != father;
      if (!linkedElsewhere && !IsPointedLinkKind(kind)) continue;
      const QORBaseUnknown_var value = access->GetSpecObject(key, index);
      QORBaseUnknown_var reported;
      if (value && GetPointedBRepOrPublicFeature(value, keepBRep, reported) == S_OK)
        Report(reported, key->GetName(), pointed, names);
    }
  }

  // An import points at what it brings in: the body of the imported input when it lies in one.
  if (!As<QORIMechanicalImportInternal>(feature)) return;
  const auto elementKey = QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access);
  const QORISpecObject_var element = elementKey ? access->GetSpecObject(elementKey) : QORISpecObject_var();
  const auto elementAccess = As<QORISpecAttrAccess>(element);
  if (!elementAccess) return;
  const auto inputKey = QORKeySetKivo::GetKeyMfInputPrdInput(elementAccess);
  const QORISpecObject_var input = inputKey ? elementAccess->GetSpecObject(inputKey) : QORISpecObject_var();
  if (!input) return;
  QORBaseUnknown_var reported(input);
  if (const QORISpecObject_var visible = QORKivaServices::GetVisibleFeature(input)) {
    if (As<QORIMechanicalTool>(visible)) {
      reported = visible;
    } else if (const QORISpecObject_var visibleFather = visible->GetFather();
               visibleFather && As<QORIMechanicalTool>(visibleFather)) {
      reported = visibleFather;
    }
  }
  Report(reported, inputKey->GetName(), pointed, names);
}

namespace {

/// True when the link was collected already: the object's own pointings include links to its attributes.
bool HoldsLink(const QORListOfQORSpecPointing& links, const QORISpecObject_var& owner, const QORISpecAttrKey_var& key) {
  for (const QORSpecPointing& link : links)
    if (link.object == owner && link.key && link.key->GetName() == key->GetName()) return true;
  return false;
}

/// The links that point at the object's result attributes from the attributes of other features.
void CollectResultPointings(const QORISpecObject_var& object, const QORISpecAttrAccess_var& access,
                            QORListOfQORSpecPointing& links) {
  const QORISpecAttrKey_var resultKey = access->GetAttrKey(MaResultOUT);
  const QORISpecAttrKey_var shapeKey = access->GetAttrKey(kShapeFeatureOut);
  if (!resultKey && !shapeKey) return;
  QORListValQORBaseUnknown_var owners;
  for (const QORSpecPointing& pointing : access->ListPointing())
    if (pointing.object) owners.Append(QORBaseUnknown_var(pointing.object));
  owners.RemoveDuplicates();
  for (const QORBaseUnknown_var& owner : owners) {
    const auto ownerAccess = As<QORISpecAttrAccess>(owner);
    const auto ownerFeature = As<QORISpecObject>(owner);
    if (!ownerAccess || !ownerFeature) continue;
    for (const QORISpecAttrKey_var& key : ownerAccess->ListAttrKeys()) {
      if (!key || !ownerAccess->TestAttributeValue(key, 0)) continue;
      const bool isList = key->GetType() == QORAttr::List;
      if ((isList ? key->GetListType() : key->GetType()) != QORAttr::Specobject) continue;
      const int size = isList ? ownerAccess->GetListSize(key) : 1;
      for (int index = isList ? 1 : 0; index <= (isList ? size : 0); ++index) {
        const QORISpecAttribute_var target = ownerAccess->GetLinkedAttribute(key, index);
        if (!target || QORBaseUnknown_var(target->GetOwner()) != QORBaseUnknown_var(object)) continue;
        const QORString name = target->GetName();
        if ((resultKey && name == resultKey->GetName()) || (shapeKey && name == shapeKey->GetName())) {
          if (!HoldsLink(links, ownerFeature, key)) links.Append({ownerFeature, key});
          break;
        }
      }
    }
  }
}

}  // namespace

HRESULT QORZvrSpecificationServices::GetPublicPointings(const QORBaseUnknown_var& object,
                                                        QORListValQORBaseUnknown_var& pointings,
                                                        QORListValQORUnicodeString* names, unsigned char keepBRep) {
  const auto feature = As<QORISpecObject>(object);
  const auto access = As<QORISpecAttrAccess>(object);
  if (!feature || !access) return QORZvrErrors::RegisterFailure();

  QORListOfQORSpecPointing links = access->ListPointing();
  if (const QORISpecAttrKey_var key = access->GetAttrKey(kBooleanComponent)) {
    if (const auto component = As<QORISpecAttrAccess>(access->GetSpecObject(key)))
      links.Append(component->ListPointing());
  }
  CollectResultPointings(feature, access, links);

  // Without names one pointing object is reported once, whatever the number of its links.
  QORSysSimpleHashTable reportedBySource(30, HashObject, CompareObjects);
  for (const QORSpecPointing& link : links) {
    if (!link.key || !link.object) continue;
    const QORBaseUnknown_var source(link.object);
    if (IsKindOrSubType(source, kLocationType) || QORZvrSetServices::IsAggregatedUnderMechanicalPart(source) != S_OK)
      continue;
    if (!names && reportedBySource.Locate(source->GetImpl(0))) continue;
    const QORBaseUnknown_var reported = keepBRep && As<QORIMfBRep>(source)
                                            ? source
                                            : QORBaseUnknown_var(QORKivaServices::GetVisibleFeature(link.object));
    if (!reported || reported == object || link.key->GetName() == QORString(MaFtrList)) continue;
    Report(reported, link.key->GetName(), pointings, names);
    if (!names) reportedBySource.Insert(source->GetImpl(0));
  }

  AppendOperatingBoolean(feature, pointings, names);
  if (!names) pointings.RemoveDuplicates();
  return QORZvrErrors::RegisterCode(S_OK);
}
