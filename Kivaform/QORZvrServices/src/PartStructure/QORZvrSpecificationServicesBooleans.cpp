// Boolean operations that consume bodies, and the recognition of inserted added volumes: a body inserted
// under an "Add" feature, whose first feature is itself an "Add" of the volume it adds.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

namespace {

constexpr const char* kAddType = "Add";
constexpr const char* kBodyType = "MechanicalTool";
constexpr const char* kHybridBodyType = "HybridBody";

bool IsABodyKind(const QORBaseUnknown_var& object) {
  return IsKindOrSubType(object, kBodyType) || IsKindOrSubType(object, kHybridBodyType);
}

/// The father's feature list, empty when it has none.
QORListValQORBaseUnknown_var FeatureList(const QORBaseUnknown_var& father) {
  QORListValQORBaseUnknown_var features;
  const auto access = As<QORISpecAttrAccess>(father);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, MaFtrList);
  if (!key) return features;
  const int size = access->GetListSize(key);
  for (int index = 1; index <= size; ++index) features.Append(QORBaseUnknown_var(access->GetSpecObject(key, index)));
  return features;
}

/// S_OK a volume, S_FALSE no volume, a registered failure without the second 3D behaviour.
HRESULT VolumeStatus(const QORBaseUnknown_var& object) {
  const auto behavior = As<QORIMf3DBehavior2>(object);
  if (!behavior) return QORZvrErrors::RegisterFailure();
  return SUCCEEDED(behavior->IsAVolume()) ? S_OK : S_FALSE;
}

/// S_OK a solid, S_FALSE no solid, a registered failure without a 3D behaviour.
HRESULT SolidStatus(const QORBaseUnknown_var& object) {
  const auto behavior = As<QORIMf3DBehavior>(object);
  if (!behavior) return QORZvrErrors::RegisterFailure();
  return SUCCEEDED(behavior->IsASolid()) ? S_OK : S_FALSE;
}

/// S_OK when `feature` is found at or before `reference` in the father's feature list; a registered
/// failure when `reference` is not found.
HRESULT IsAtOrBefore(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& reference,
                     const QORBaseUnknown_var& father) {
  const QORListValQORBaseUnknown_var features = FeatureList(father);
  const int referencePosition = features.Locate(reference);
  if (!referencePosition) return QORZvrErrors::RegisterFailure();
  const int position = features.Locate(feature);
  return position && position <= referencePosition ? S_OK : S_FALSE;
}

/// The body that the add feature starts, when it is the first feature of a body under another "Add".
HRESULT InsertingAdd(const QORBaseUnknown_var& add, QORBaseUnknown_var& volume) {
  if (!add) return QORZvrErrors::RegisterFailure();
  if (!IsKindOrSubType(add, kAddType)) return S_FALSE;
  if (const HRESULT solid = SolidStatus(add); solid != S_OK) return solid;
  const QORBaseUnknown_var body = FatherOf(add);
  if (!body) return QORZvrErrors::RegisterFailure();
  if (!IsABodyKind(body)) return S_FALSE;
  const QORListValQORBaseUnknown_var features = FeatureList(body);
  if (!features.Size() || !features[1]) return QORZvrErrors::RegisterFailure();
  if (!SameObject(features[1], add)) return S_FALSE;
  const QORBaseUnknown_var outer = FatherOf(body);
  if (!outer) return QORZvrErrors::RegisterFailure();
  if (!IsKindOrSubType(outer, kAddType)) return S_FALSE;
  if (const HRESULT isVolume = VolumeStatus(outer); isVolume != S_OK) return isVolume;
  volume = outer;
  return S_OK;
}

}  // namespace

HRESULT QORZvrSpecificationServices::GetBooleanOperations(const QORBaseUnknown_var& body,
                                                          QORListValQORBaseUnknown_var& operations) {
  const auto tool = As<QORIMechanicalTool>(body);
  if (!tool) return S_OK;
  if (const QORISpecObject_var operation = tool->GetBooleanOperation()) {
    operations.Append(QORBaseUnknown_var(operation));
    return S_OK;
  }
  QORListValQORBaseUnknown_var pointings;
  if (FAILED(GetPublicPointings(body, pointings))) return S_OK;
  for (const QORBaseUnknown_var& pointing : pointings) {
    const auto operation = As<QORIPrtBooleanOperation>(pointing);
    if (operation && SameObject(QORBaseUnknown_var(operation->GetBody()), body)) operations.Append(pointing);
  }
  operations.RemoveDuplicates();
  return S_OK;
}

namespace {

/// The object when it is a body, else the first body among its fathers.
QORBaseUnknown_var HomeBody(const QORBaseUnknown_var& object) {
  for (QORBaseUnknown_var current = object; current; current = FatherOf(current))
    if (As<QORIMechanicalTool>(current)) return current;
  return {};
}

/// S_FALSE when an operation under the body consumes a body already seen; E_FAIL for a child that no
/// longer answers as an operation; S_OK otherwise. Bodies to walk further are appended.
HRESULT WalkOperationsUnder(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& seen,
                            QORListValQORBaseUnknown_var& toVisit) {
  const auto children = As<QORIDescendants>(body);
  if (!children) return E_FAIL;
  for (const QORISpecObject_var& child : children->GetDirectChildren("QORIPrtBooleanOperation")) {
    const auto operation = As<QORIPrtBooleanOperation>(child);
    if (!operation) return E_FAIL;
    const QORBaseUnknown_var operand(operation->GetBody());
    if (!operand) continue;
    if (seen.Locate(operand)) return S_FALSE;
    seen.Append(operand);
    const auto operandTool = As<QORIMechanicalTool>(operand);
    if (!operandTool) continue;
    const QORISpecObject_var consumer = operandTool->GetBooleanOperation();
    if (!consumer || consumer != child) toVisit.Append(operand);
  }
  return S_OK;
}

}  // namespace

HRESULT QORZvrSpecificationServices::CheckBooleanOperationCyclicity(const QORBaseUnknown_var& object,
                                                                    const QORBaseUnknown_var& body) {
  if (!object || !body) return E_FAIL;
  const QORBaseUnknown_var home = HomeBody(object);
  if (!home) return S_OK;
  if (SameObject(home, body)) return S_FALSE;
  QORListValQORBaseUnknown_var toVisit;
  toVisit.Append(body);
  QORListValQORBaseUnknown_var seen;
  seen.Append(home);
  seen.Append(body);
  HRESULT result = S_OK;
  // The list grows while it is walked.
  for (int index = 1; index <= toVisit.Size(); ++index) {
    const QORBaseUnknown_var visited = toVisit[index];
    if (!As<QORIDescendants>(visited)) return E_FAIL;
    if (const HRESULT found = WalkOperationsUnder(visited, seen, toVisit); found != S_OK) result = found;
  }
  return result;
}

HRESULT QORZvrSpecificationServices::IsAVolumicBooleanOperation(const QORBaseUnknown_var& object, int checkOperand) {
  if (!object) return QORZvrErrors::RegisterFailure();
  const auto operation = As<QORIPrtBooleanOperation>(object);
  if (!operation) return S_FALSE;
  if (const HRESULT volume = VolumeStatus(object); volume != S_OK) return volume;
  if (!checkOperand) return S_OK;
  const auto operand = As<QORIMechanicalTool>(operation->GetBody());
  if (!operand) return S_OK;
  const QORISpecObject_var consumer = operand->GetBooleanOperation();
  return SameObject(QORBaseUnknown_var(consumer), object) ? S_OK : S_FALSE;
}

HRESULT QORZvrSpecificationServices::IsInputOfInsertAddedVolume(const QORBaseUnknown_var& input,
                                                                const QORBaseUnknown_var& add,
                                                                QORBaseUnknown_var& volume) {
  volume = {};
  QORBaseUnknown_var candidate;
  if (const HRESULT inserting = InsertingAdd(add, candidate); inserting != S_OK) return inserting;
  if (!input) {
    volume = candidate;
    return S_OK;
  }
  const QORBaseUnknown_var father = FatherOf(candidate);
  if (!father) return QORZvrErrors::RegisterFailure();
  const HRESULT before = IsAtOrBefore(input, candidate, father);
  if (before != S_OK) return before;
  const auto description = As<QORIInputDescription>(candidate);
  QORBaseUnknown_var mainInput;
  if (!description || FAILED(description->GetMainInput(mainInput)) || !SameObject(mainInput, input)) return S_FALSE;
  volume = candidate;
  return S_OK;
}

HRESULT QORZvrSpecificationServices::IsInputOfInsertAddedVolume(const QORBaseUnknown_var& input,
                                                                QORBaseUnknown_var& volume) {
  volume = {};
  if (!IsAVolume(input)) return S_FALSE;
  QORListValQORBaseUnknown_var pointings;
  if (FAILED(GetPublicPointings(input, pointings))) return QORZvrErrors::RegisterFailure();
  for (const QORBaseUnknown_var& pointing : pointings) {
    const HRESULT answer = IsInputOfInsertAddedVolume(input, pointing, volume);
    if (answer != S_FALSE) return answer;
  }
  return S_FALSE;
}

namespace {

/// The boolean operation that starts the first body held by the add feature; S_FALSE when there is none.
HRESULT InsertedBodyOperation(const QORBaseUnknown_var& add, QORIPrtBooleanOperation_var& operation) {
  QORBaseUnknown_var body;
  for (const QORBaseUnknown_var& feature : FeatureList(add)) {
    if (!feature) return QORZvrErrors::RegisterFailure();
    if (IsABodyKind(feature)) {
      body = feature;
      break;
    }
  }
  if (!body) return S_FALSE;
  const QORListValQORBaseUnknown_var features = FeatureList(body);
  if (!features.Size()) return S_FALSE;
  const QORBaseUnknown_var first = features[1];
  if (!first || !IsKindOrSubType(first, kAddType)) return QORZvrErrors::RegisterFailure();
  if (const HRESULT solid = SolidStatus(first); solid != S_OK) return solid;
  operation = As<QORIPrtBooleanOperation>(first);
  return operation ? S_OK : QORZvrErrors::RegisterFailure();
}

}  // namespace

HRESULT QORZvrSpecificationServices::IsResultOfInsertAddedVolume(const QORBaseUnknown_var& object,
                                                                 QORBaseUnknown_var& operated) {
  operated = {};
  if (!object || !object->GetImpl(0)) return QORZvrErrors::RegisterFailure();
  if (!IsKindOrSubType(object, kAddType)) return S_FALSE;
  if (const HRESULT volume = VolumeStatus(object); volume != S_OK) return volume;
  QORIPrtBooleanOperation_var operation;
  if (const HRESULT found = InsertedBodyOperation(object, operation); found != S_OK) return found;

  // The operated feature of the operation is the shape it modifies.
  const auto description = As<QORIInputDescription>(operation);
  QORBaseUnknown_var result;
  if (!description || FAILED(description->GetMainInput(result)) || !result || !result->GetImpl(0))
    return QORZvrErrors::RegisterFailure();
  if (const HRESULT volume = VolumeStatus(result); volume != S_OK) return volume;
  const QORBaseUnknown_var father = FatherOf(object);
  if (!father) return QORZvrErrors::RegisterFailure();
  const HRESULT before = IsAtOrBefore(result, object, father);
  if (before != S_OK) return before;
  operated = result;
  return S_OK;
}
