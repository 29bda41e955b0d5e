// The result checks: whether the answers that a feature gives through its feature interfaces agree with each
// other and with the rest of the model (its type and modified features, its shape, solid, volume and datum
// answers, its visualisation status and boolean operation, its visibility in the specification tree).

#include <cstring>
#include <initializer_list>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINavigateObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Knowledge/QORIParmPublisher.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"
#include "Kivaform/QORZvrChecks/QORZvrImplementationCheck.h"
#include "Kivaform/QORZvrChecks/src/QORZvrImplementationCheckInterfaces.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

// The part's graph children, shared by the calls to CheckQORISpecVisibleChildResult. The first
// call fills the list from the part of its own object, and later calls reuse it whatever object
// they get. Before checking another part, or the same part after its tree changed, call CleanData,
// or the visibility answers rest on the old list.
std::unique_ptr<QORListValQORBaseUnknown_var> QORZvrImplementationCheck::PartGraphNodes;

namespace {

using namespace QORZvrImplementationCheckInterfaces;

/// A finding whose parameters are the aliases of those objects that have one.
void ReportOn(QORListValQORZvrCheckInvalidity& findings, QORZvrCheckInvalidity::Level level, const char* key,
              QORBaseUnknown* first, QORBaseUnknown* second = nullptr, QORBaseUnknown* third = nullptr) {
  // The objects go into the message text alone. The finding itself carries an empty object
  // reference, so a reader of the findings cannot get back to the feature from it.
  findings.Append(QORZvrCheckInvalidity(
      level, QORZvrCheckEngine::GenerateMsg(key, kCatalog, first, second, third, nullptr), QORBaseUnknown_var()));
}

/// A finding whose parameters are texts.
void ReportText(QORListValQORZvrCheckInvalidity& findings, QORZvrCheckInvalidity::Level level, const char* key,
                std::initializer_list<QORUnicodeString> parameters) {
  // Used where a parameter is not an object's alias, such as the name of an attribute key or a
  // full feature name.
  const QORUnicodeString message = QORMsgCatalog::BuildMessage(kCatalog, key, std::data(parameters),
                                                               static_cast<int>(parameters.size()), QORUnicodeString());
  findings.Append(QORZvrCheckInvalidity(level, message, QORBaseUnknown_var()));
}

// Locate counts from 1, so 0 means not found. A null object is answered with 0 before the list is
// searched, which lets callers pass a father or main input that may be missing.
int IsIn(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& object) {
  return object && list.Locate(object) > 0 ? 1 : 0;
}

QORUnicodeString FullName(const QORBaseUnknown_var& object) {
  return QORMfFeatureServices::GetFeatureFullName(As<QORISpecObject>(object));
}

/// A 3D behaviour answer; E_FAIL for a feature that lacks the interface.
struct BehaviorAnswers {
  // Starting from E_FAIL makes a missing interface look the same as a plain "no".
  // CheckModifiedFeatures compares these codes for equality, so a feature without the interface
  // agrees with one that answers E_FAIL.
  HRESULT shape = E_FAIL;
  HRESULT solid = E_FAIL;
  HRESULT volume = E_FAIL;
};

// The volume answer comes from a second interface, so a feature that has just the first keeps
// E_FAIL for volume while its shape and solid answers are real.
BehaviorAnswers AnswersOf(const QORBaseUnknown_var& feature) {
  BehaviorAnswers answers;
  if (const auto behavior = As<QORIMf3DBehavior>(feature)) {
    answers.shape = behavior->IsAShape();
    answers.solid = behavior->IsASolid();
  }
  if (const auto behavior2 = As<QORIMf3DBehavior2>(feature)) answers.volume = behavior2->IsAVolume();
  return answers;
}

/// What the input description of a feature answered.
struct Description {
  // -1 lies outside the types 0, 1 and 2 that GatherTypeRules handles, and marks a type that the
  // feature did not write.
  QORIInputDescription::FeatureType type = static_cast<QORIInputDescription::FeatureType>(-1);
  HRESULT typeResult = E_FAIL;
  // Stays empty, as the main input stays null, when the type could not be read or is not 0, 1 or
  // 2. CheckSolidResultIN then stops at once, since it needs a main input.
  QORListValQORBaseUnknown_var modified;
  HRESULT modifiedResult = E_FAIL;
  QORBaseUnknown_var mainInput;
  HRESULT mainInputResult = E_FAIL;
};

/// The keys of the type rules of a creation, modification or contextual creation feature.
void GatherTypeRules(const QORBaseUnknown_var& feature, const QORIInputDescription_var& input, Description& read,
                     QORList<const char*>& keys) {
  // Rule violations are collected as message keys and not reported here; the caller reports them
  // after its other checks. What is read on the way stays in the description, because those later
  // checks work on it.
  read.typeResult = input->GetFeatureType(read.type);
  const int type = static_cast<int>(read.type);
  if (FAILED(read.typeResult)) {
    // A failed call must leave the type alone. With E_FAIL and a type of 1 the key is added; with
    // E_FAIL and -1 the feature just has no type, and nothing is wrong.
    if (type != -1) keys.Append("ValuedFeatureTypeFailedGetFeatureType");
    return;
  }
  // The reverse case: success was answered, but no type was written. A type other than -1, 0, 1
  // and 2 matches no branch, so it adds no key and the inputs are not read.
  if (type == -1) {
    keys.Append("UnsetSuccessfullGetFeatureType");
  } else if (type == 0) {
    // A creation feature modifies nothing, so both calls have to fail and the list has to stay
    // empty. The result and the list are tested separately: success with two features in the list
    // adds two keys, failure with two features adds one.
    read.modifiedResult = input->GetListOfModifiedFeatures(read.modified);
    if (SUCCEEDED(read.modifiedResult)) keys.Append("CreationFeatureWithModifiedFeaturesNotReturningEFail");
    if (read.modified.Size() > 0) keys.Append("CreationFeatureWithNotVoidListOfModifiedFeatures");
    read.mainInputResult = input->GetMainInput(read.mainInput);
    if (SUCCEEDED(read.mainInputResult)) keys.Append("CreationFeatureWithGetMainInputNotReturningEFail");
  } else if (type == 1) {
    // This kind is exempt from the rules on modified features and main input. Both are still read
    // for it, because CheckModifiedFeatures and CheckSolidResultIN use them afterwards.
    const int backUp = IsKind(feature, "FeatureBackUpGeoElem3D");
    read.modifiedResult = input->GetListOfModifiedFeatures(read.modified);
    if (!backUp && FAILED(read.modifiedResult)) keys.Append("ModificationFeatureWithModifiedFeaturesReturningEFail");
    if (!backUp && read.modified.Size() == 0) keys.Append("ModificationFeatureWithVoidListOfModifiedFeatures");
    read.mainInputResult = input->GetMainInput(read.mainInput);
    if (!backUp) {
      // Failure and a null input exclude each other here, so a missing main input gives one key
      // and not two.
      if (FAILED(read.mainInputResult))
        keys.Append("ModificationFeatureWithGetMainInputReturningEFail");
      else if (!read.mainInput)
        keys.Append("ModificationFeatureWithGetMainInputReturningNul");
      // The main input has to be one of the modified features. With modified features A and B and
      // main input C, the key is added; with main input B it is not.
      if (read.mainInput && !IsIn(read.modified, read.mainInput))
        keys.Append("ModificationFeatureWithGetMainInputNotReturningModifiedFeature");
    }
  } else if (type == 2) {
    // A contextual creation stands between the other two types: like a creation it must refuse the
    // list of modified features, but like a modification it must have a main input.
    read.modifiedResult = input->GetListOfModifiedFeatures(read.modified);
    if (SUCCEEDED(read.modifiedResult)) keys.Append("ContextualCreationFeatureWithModifiedFeaturesNotReturningEFail");
    if (read.modified.Size() > 0) keys.Append("ContextualCreationFeatureWithNotVoidListOfModifiedFeatures");
    read.mainInputResult = input->GetMainInput(read.mainInput);
    if (FAILED(read.mainInputResult)) keys.Append("ContextualCreationFeatureWithGetMainInputReturningEFail");
    // Tested apart from the result, unlike in the modification branch: a failed call that leaves
    // the input null adds both keys.
    if (!read.mainInput) keys.Append("ContextualCreationFeatureWithGetMainInputReturningNul");
  }
}

/// The shape, solid and volume answers of a modified feature against the modification's, and its absorbings.
void CheckModifiedFeatures(const QORBaseUnknown_var& feature, const QORListValQORBaseUnknown_var& modified,
                           QORListValQORZvrCheckInvalidity& findings) {
  // Read once, before the loop, since the same answers are compared with those of each modified
  // feature.
  const BehaviorAnswers own = AnswersOf(feature);
  for (const QORBaseUnknown_var& input : modified) {
    const BehaviorAnswers its = AnswersOf(input);
    // The raw codes are compared, and the feature's own answer picks the key. If the feature
    // answers S_OK and its input E_FAIL, the "FeatureShape" key is used; the other way round it is
    // "FeatureNotShape". Solid and volume work the same way, so one input can give three findings
    // here.
    if (its.shape != own.shape)
      ReportOn(findings, kError,
               own.shape != S_OK ? "ModificationFeatureNotShapeWithInvalidTypeOfModifiedFeature"
                                 : "ModificationFeatureShapeWithInvalidTypeOfModifiedFeature",
               feature.Get(), input.Get());
    if (its.solid != own.solid)
      ReportOn(findings, kError,
               own.solid != S_OK ? "ModificationFeatureNotSolidWithInvalidTypeOfModifiedFeature"
                                 : "ModificationFeatureSolidWithInvalidTypeOfModifiedFeature",
               feature.Get(), input.Get());
    if (its.volume != own.volume)
      ReportOn(findings, kError,
               own.volume != S_OK ? "ModificationFeatureNotVolumeWithInvalidTypeOfModifiedFeature"
                                  : "ModificationFeatureVolumeWithInvalidTypeOfModifiedFeature",
               feature.Get(), input.Get());
    // S_OK means inside an ordered root. For inputs elsewhere, or when the question fails, the
    // absorption rules below are skipped.
    if (QORZvrSetServices::IsInsideOrderedRoot(input) != S_OK) continue;
    QORListValQORBaseUnknown_var absorbings;
    // The modification has to appear among the features that absorb its input. A failed call is a
    // finding of its own, so an empty list after a failure is not also taken for a missing
    // feature.
    if (FAILED(QORZvrAbsorptionServices::GetAbsorbings(input, QORBaseUnknown_var(), absorbings, 0)))
      ReportOn(findings, kError, "GetAbsorbingsFailed", feature.Get(), input.Get());
    else if (!IsIn(absorbings, feature))
      ReportOn(findings, kError, "FeatureNotReturnedByGetAbsorbings", feature.Get(), input.Get());
    // The same question in its single-answer form. No absorbing feature is accepted here, but a
    // different one is not, and the finding then names that other feature instead of the input.
    QORBaseUnknown_var absorbing;
    if (FAILED(QORZvrAbsorptionServices::GetAbsorbing(input, absorbing, 0)))
      ReportOn(findings, kError, "GetAbsorbingsFailed", feature.Get(), input.Get());
    else if (absorbing && !(absorbing == feature))
      ReportOn(findings, kError, "FeatureNotReturnedByGetAbsorbings", feature.Get(), absorbing.Get());
  }
}

/// 1 when the master is shown through a user feature.
int ShownThroughUserFeature(const QORBaseUnknown_var& master) {
  // A master without the interface, a failed call and a null representative all count as not shown
  // through a user feature, so the check in CheckSolidResultIN goes on.
  const auto visible = As<QORISpecVisible>(master);
  if (!visible) return 0;
  QORBaseUnknown_var shown;
  if (FAILED(visible->GetVisibleRepresentative(nullptr, shown)) || !shown) return 0;
  return QORZviUdfServices::IsAUserFeature(shown) == S_OK ? 1 : 0;
}

/// Whether the solid that the feature takes in is absorbed by it.
void CheckSolidResultIN(const QORBaseUnknown_var& feature, const Description& read,
                        QORListValQORZvrCheckInvalidity& findings) {
  // The check concerns solid features that have a main input. It relies on GatherTypeRules having
  // filled the description before.
  if (!read.mainInput || AnswersOf(feature).solid != S_OK) return;
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return;
  const QORISpecAttrKey_var key = access->GetAttrKey(MaResultIN);
  if (!key || !access->TestAttributeValue(key, 0)) return;
  // The attribute may point at a result rather than at the feature that made it, so the
  // comparisons below use the master feature.
  const QORISpecObject_var master = QORMfBRepServices::GetMasterFeature(access->GetSpecObject(key, 0));
  const QORBaseUnknown_var masterObject(master);
  if (!master || ShownThroughUserFeature(masterObject)) return;
  // The solid counts as absorbed when its master is among the modified features or is the main
  // input. With main input M and modified features M and N, a master M or N passes, and a master S
  // goes on to the tests below.
  if (IsIn(read.modified, masterObject) || SameObject(master, read.mainInput)) return;
  const auto spec = As<QORISpecObject>(feature);
  // Features two levels below a pattern are exempt. Either father can be missing, so each step
  // tests the one before it.
  QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  QORISpecObject_var grandFather = father ? father->GetFather() : QORISpecObject_var();
  const QORBaseUnknown_var pattern(grandFather);
  if (IsKind(pattern, "RectPattern") || IsKind(pattern, "CircPattern") || IsKind(pattern, "UserPattern")) return;
  // An inactive main input explains why the solid is not absorbed, so the finding drops from error
  // to warning.
  const auto properties = As<QORIMechanicalProperties>(read.mainInput);
  if (properties && properties->IsInactive())
    ReportOn(findings, kWarning, "SolidResultINNotAbsorbedBecauseOfDeactivation", feature.Get(), master.Get());
  else
    ReportOn(findings, kError, "SolidResultINNotAbsorbed", feature.Get(), master.Get());
}

/// Whether the feature that absorbs this one says it absorbs it.
void CheckAbsorptionSymmetry(const QORBaseUnknown_var& feature, QORListValQORZvrCheckInvalidity& findings) {
  // Asks in both directions: first who absorbs this feature, then what that feature absorbs. If A
  // is named as absorbing F but A lists just G, the two answers disagree and a finding is added.
  QORBaseUnknown_var absorbing;
  if (FAILED(QORZvrAbsorptionServices::GetAbsorbing(feature, absorbing, 0))) {
    ReportOn(findings, kError, "GetAbsorbingAndGetAbsorbedNotSymetric", feature.Get(), absorbing.Get());
    return;
  }
  // Not being absorbed is normal, and there is then no second direction to ask.
  if (!absorbing) return;
  QORListValQORBaseUnknown_var absorbed;
  if (FAILED(QORZvrAbsorptionServices::GetAbsorbed(absorbing, absorbed)) || !IsIn(absorbed, feature))
    ReportOn(findings, kError, "GetAbsorbingAndGetAbsorbedNotSymetric", feature.Get(), absorbing.Get());
}

/// 1 when the attribute key points at features, and is not the link to an outside specification.
int IsFeatureKey(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  // An attribute without a value points at nothing, so it is left out whatever its type.
  if (!access->TestAttributeValue(key, 0)) return 0;
  const int kind = key->GetType();
  const int features =
      kind == QORAttr::Specobject || (kind == QORAttr::List && key->GetListType() == QORAttr::Specobject);
  // The link to an outside specification also has a feature type, so it has to be excluded by
  // name.
  return features && key->GetName() != QORString("FromExternalSpecification") ? 1 : 0;
}

/// The feature attributes of a datum's components: a datum keeps no history.
void CheckDatumAttributes(const QORBaseUnknown_var& feature, QORListValQORZvrCheckInvalidity& findings) {
  // Goes through the datum's components and their attribute keys, and reports the feature keys of
  // input or output quality.
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) return;
  for (const QORISpecObject_var& component : spec->ListComponentsTree("QORISpecObject")) {
    const auto access = As<QORISpecAttrAccess>(component);
    if (!access) continue;
    for (const QORISpecAttrKey_var& key : access->ListAttrKeys()) {
      if (!IsFeatureKey(access, key)) continue;
      // 1 is an input and 2 an output, as the message keys tell; other qualities pass. The message
      // names the datum and the attribute, not the component that carries the attribute.
      const int quality = key->GetQuality();
      const QORUnicodeString name(key->GetName().Str().c_str());
      if (quality == 1)
        ReportText(findings, kWarning, "IsADatumWithInAttr", {AliasOf(feature), name});
      else if (quality == 2)
        ReportText(findings, kWarning, "IsADatumWithOutAttr", {AliasOf(feature), name});
    }
  }
}

/// The boolean operations among the public pointings of a tool, in order.
QORListValQORBaseUnknown_var OperationsOf(const QORBaseUnknown_var& tool) {
  // The order of the pointings is kept, because CheckBooleanOperation takes the first operation
  // that lies outside an ordered root.
  QORListValQORBaseUnknown_var pointings, operations;
  QORZvrSpecificationServices::GetPublicPointings(tool, pointings, nullptr, 0);
  for (const QORBaseUnknown_var& pointing : pointings)
    if (As<QORIPrtBooleanOperation>(pointing)) operations.Append(pointing);
  return operations;
}

// A status of 1 needs no reason. A status of 0 has to be justified by the kind of the tool, by its
// place under the part and by a boolean operation. These rules are tested independently, so one
// tool can get several findings.
void CheckVisuStatus(const QORBaseUnknown_var& tool, const QORISpecObject_var& father,
                     const QORListValQORBaseUnknown_var& operations, QORListValQORZvrCheckInvalidity& findings) {
  const auto visu = As<QORIMechanicalVisu>(tool);
  if (!visu) return;
  const int status = visu->GetVisuStatus();
  if (status == 1) return;
  // Values other than 0 and 1 are reported by themselves; the rules for 0 would mean nothing for
  // them.
  if (status != 0) {
    ReportOn(findings, kError, "InvalidGetVisuStatus", tool.Get());
    return;
  }
  if (!IsKind(tool, "MechanicalTool")) ReportOn(findings, kError, "ZeroGetVisuStatusNotMT", tool.Get());
  // Not tested for null, since CheckQORIMechanicalToolResult has already turned away objects
  // without this interface.
  const auto spec = As<QORISpecObject>(tool);
  // The tool has to sit directly under the part: its father is compared with the part itself, so a
  // tool nested one level deeper is reported. Without a part container the rule is skipped.
  if (const auto container = As<QORIPrtContainer>(spec->GetFeatContainer()))
    if (!(QORBaseUnknown_var(container->GetPart()) == QORBaseUnknown_var(father)))
      ReportOn(findings, kError, "ZeroGetVisuStatusNotAggregatedUnderMP", tool.Get());
  // No operation at all is an error, and so is a single one inside an ordered root. With two or
  // more operations their places are not examined. The list counts from 1, so operations[1] is its
  // first element.
  if (operations.Size() == 0)
    ReportOn(findings, kError, "ZeroGetVisuStatusNotOperated", tool.Get());
  else if (operations.Size() == 1 && QORZvrSetServices::IsInsideOrderedRoot(operations[1]) == S_OK)
    ReportOn(findings, kError, "ZeroGetVisuStatusOperatedInsideOrderedSet", tool.Get());
}

// Compares the boolean operation that the tool names with the operations that point at it and with
// its father. The caller must have made sure that the tool answers QORIMechanicalTool, because the
// interface is used without a test. Kinds other than the two below have no rules here.
void CheckBooleanOperation(const QORBaseUnknown_var& tool, const QORBaseUnknown_var& father,
                           const QORListValQORBaseUnknown_var& operations, QORListValQORZvrCheckInvalidity& findings) {
  const auto mechanical = As<QORIMechanicalTool>(tool);
  const QORBaseUnknown_var operation(mechanical->GetBooleanOperation());
  if (IsKind(tool, "MechanicalTool")) {
    QORBaseUnknown_var operated;
    // For a volume inserted in an added body, the father itself must be the operation. The rules
    // below do not fit this case, hence the early return.
    if (QORZvrSpecificationServices::IsResultOfInsertAddedVolume(father, operated) == S_OK) {
      if (!(operation == father))
        ReportOn(findings, kError, "InvalidGetBooleanOperationForInsertVolumeInAddedBody", tool.Get());
      return;
    }
    // Finds the first operation outside an ordered root. IsInsideOrderedRoot answers 1 for
    // outside, so a failure code does not count as outside.
    QORBaseUnknown_var outside;
    for (const QORBaseUnknown_var& candidate : operations) {
      if (QORZvrSetServices::IsInsideOrderedRoot(candidate) == 1) {
        outside = candidate;
        break;
      }
    }
    // An operation points at the tool, yet the tool names none. This is an error when that
    // operation is a solid; otherwise the null answer is accepted.
    if (outside && !operation) {
      const auto behavior = As<QORIMf3DBehavior>(outside);
      if (behavior && behavior->IsASolid() == S_OK)
        ReportOn(findings, kError, "InvalidNullGetBooleanOperationForMT", tool.Get(), outside.Get());
    } else if (!outside && operation) {
      ReportOn(findings, kError, "InvalidValuatedGetBooleanOperationForMT", tool.Get(), operation.Get());
    }
  } else if (IsKind(tool, "HybridBody")) {
    // A null answer is fine unless the father is one of the operations on this body, in which case
    // the father should have been named.
    if (!operation) {
      if (IsIn(operations, father))
        ReportOn(findings, kError, "InvalidNulGetBooleanOperationForHB", tool.Get(), father.Get());
      return;
    }
    // A named operation has to pass two tests, being the father and pointing at the body. One that
    // is neither gives two findings.
    if (!(operation == father))
      ReportOn(findings, kError, "InvalidValuatedGetBooleanOperationFather", tool.Get(), operation.Get(), father.Get());
    if (!IsIn(operations, operation))
      ReportOn(findings, kError, "InvalidValuatedGetBooleanOperationOperating", tool.Get(), operation.Get());
  }
}

// Looks at the boolean operations below the tool and asks, for each one that has a body, whether
// operating that body would close a loop.
void CheckBooleanCycles(const QORBaseUnknown_var& tool, QORListValQORZvrCheckInvalidity& findings) {
  const auto descendants = As<QORIDescendants>(tool);
  if (!descendants) return;
  for (const QORISpecObject_var& descendant : descendants->GetAllChildren("QORIPrtBooleanOperation")) {
    const auto operation = As<QORIPrtBooleanOperation>(descendant);
    if (!operation) continue;
    const QORISpecObject_var body = operation->GetBody();
    if (!body) continue;
    const QORBaseUnknown_var operated(As<QORIMechanicalTool>(body));
    // Just the answer 1 means a cycle; other codes, failures included, add no finding.
    if (QORZvrSpecificationServices::CheckBooleanOperationCyclicity(QORBaseUnknown_var(descendant), operated) == 1)
      ReportOn(findings, kError, "CyclicBooleanOperation", descendant.Get(), body.Get());
  }
}

/// Whether a feature shown or hidden in the tree is, or is not, a graph child of its part.
void CheckVisibility(const QORBaseUnknown_var& feature, const QORISpecObject_var& spec,
                     const QORListValQORBaseUnknown_var& nodes, QORListValQORZvrCheckInvalidity& findings) {
  const auto visible = As<QORISpecVisible>(feature);
  if (!visible) return;
  // The result of the call is not tested, so a status that is not written counts as hidden.
  int hidden = 1;
  visible->GetVisibleStatus(nullptr, hidden);
  // Visibility and the part's graph have to agree. A feature with status 0 that is missing from
  // the nodes is reported as public, one with status 1 that is among them as private, and the
  // other two combinations pass.
  if (hidden == 0 && !IsIn(nodes, feature)) {
    ReportText(findings, kWarning, "PublicNotInSpecTree", {FullName(feature)});
  } else if (hidden == 1 && IsIn(nodes, feature)) {
    // Hidden elements directly under a sketch may be in the graph without a finding. Axes,
    // constraints, outputs and imports are not covered by this exception and are still reported.
    const QORISpecObject_var father = spec->GetFather();
    if (father && father->IsSubTypeOf("PRTSketch") && !As<QORI2DAxis>(feature) && !As<QORI2DConstraint>(feature) &&
        !As<QORI2DOutput>(feature) && !As<QORIMechanicalImportInternal>(feature))
      return;
    ReportText(findings, kWarning, "PrivateInSpecTree", {FullName(feature)});
  }
}

/// The components shown under the feature that it says are private.
void CheckHiddenChildren(const QORBaseUnknown_var& feature, const QORISpecObject_var& spec,
                         QORListValQORZvrCheckInvalidity& findings) {
  const auto children = As<QORISpecVisibleChild>(feature);
  const auto navigate = As<QORINavigateObject>(feature);
  if (!children || !navigate) return;
  const QORListValQORISpecObject_var components = spec->ListComponents("QORISpecObject");
  // What the feature really shows in the tree. A component has to be in this list before its
  // status matters, because a private child that is not shown is consistent.
  const QORListValQORBaseUnknown_var shown = navigate->GetChildren();
  QORListValQORBaseUnknown_var hidden;
  for (const QORISpecObject_var& component : components) {
    const QORBaseUnknown_var child(component);
    if (!component || !IsIn(shown, child)) continue;
    // Starts as not private, so a component whose status is not written gives no finding.
    int status = 0;
    children->GetChildStatus(0, component.Get(), &status);
    if (status == 1) hidden.Append(child);
  }
  for (const QORBaseUnknown_var& child : hidden)
    ReportText(findings, kError, "PrivateChildInSpecTree", {FullName(child), FullName(feature)});
}

/// The parameters that the feature's publisher visits, each once; none when its container makes no
/// parameters.
QORListValQORBaseUnknown_var VisitedParameters(const QORISpecObject_var& spec, const QORIParmPublisher_var& publisher) {
  QORListValQORBaseUnknown_var collected;
  // The factory is needed to make the collector that the publisher fills; the collector writes
  // into the list returned here.
  const auto factory = As<QORIKnqParmFactory>(spec->GetFeatContainer());
  if (!factory) return collected;
  publisher->VisitChildren(factory->CreateCollector(QORIKnqParm::InterfaceName(), collected), 0);
  // The visit can meet a parameter more than once, and a repeated one would be reported twice.
  collected.RemoveDuplicates();
  return collected;
}

/// Whether a user is meant to see the parameter: it has a value, and either a user made it (a new literal)
/// or a formula drives it.
bool MeantToBeShown(const QORIKnqParm_var& parameter) {
  // An unset parameter is not meant to be shown even if a formula drives it. A set one that is
  // neither a new literal nor driven by a formula is not either.
  if (!parameter || !parameter->IsSet()) return false;
  return parameter->IsNewLiteral() || As<QORIKnqRelationExp>(parameter->GetRelation());
}

/// The parameters that a feature of the tree publishes as its own and yet hides.
void CheckPublishedParameters(const QORBaseUnknown_var& feature, const QORISpecObject_var& spec,
                              const QORListValQORBaseUnknown_var& nodes, QORListValQORZvrCheckInvalidity& findings) {
  const auto publisher = As<QORIParmPublisher>(feature);
  // A feature outside the part's graph is not in the tree, so hiding its parameters is no
  // contradiction.
  if (!publisher || !IsIn(nodes, feature)) return;
  QORListValQORBaseUnknown_var kept;
  // The publisher may also visit parameters that belong to other features; the father test keeps
  // those of this feature.
  for (const QORBaseUnknown_var& parameter : VisitedParameters(spec, publisher))
    if (MeantToBeShown(As<QORIKnqParm>(parameter)) && QORKnq_GetFather(parameter.Get()) == feature)
      kept.Append(parameter);
  for (const QORBaseUnknown_var& parameter : kept) {
    const auto visible = As<QORISpecVisible>(parameter);
    // As in CheckVisibility, a status that is not written counts as hidden. A parameter without
    // the visibility interface is skipped.
    int hidden = 1;
    if (!visible) continue;
    visible->GetVisibleStatus(nullptr, hidden);
    if (hidden != 1) continue;
    ReportText(findings, kWarning, "PublicParmNotVisible", {As<QORIKnqParm>(parameter)->GetName()});
  }
}

}  // namespace

// Picks one check function for the interface and runs it over the objects. An interface without a
// check gives 0 and no findings, which callers cannot tell from a run that found nothing.
HRESULT QORZvrImplementationCheck::CheckResults(const QORIID& interface, const QORListValQORBaseUnknown_var& objects,
                                                QORListValQORZvrCheckInvalidity& findings) {
  HRESULT (*check)(const QORBaseUnknown_var&, QORListValQORZvrCheckInvalidity&) = nullptr;
  // The checks of the feature interfaces examine only the shown objects that answer the interface.
  int (*examined)(const QORBaseUnknown_var&) = nullptr;
  if (interface == QORIInputDescription::IID()) {
    check = &CheckQORIInputDescriptionResult;
    examined = [](const QORBaseUnknown_var& object) { return As<QORIInputDescription>(object) ? IsShown(object) : 0; };
  } else if (interface == QORIMf3DBehavior::IID()) {
    check = &CheckQORIMf3DBehaviorResult;
    examined = [](const QORBaseUnknown_var& object) { return As<QORIMf3DBehavior>(object) ? IsShown(object) : 0; };
  } else if (interface == QORIMechanicalTool::IID()) {
    check = &CheckQORIMechanicalToolResult;
    examined = [](const QORBaseUnknown_var& object) { return As<QORIMechanicalTool>(object) ? IsShown(object) : 0; };
  } else if (interface == QORISpecVisibleChild::IID()) {
    // No filter is set, so hidden objects reach the check too; CheckVisibility needs them to find
    // private features in the tree. The price is that an object without QORISpecObject turns the
    // whole result into E_FAIL.
    check = &CheckQORISpecVisibleChildResult;
  } else if (interface == QORIID::Intern("QORIReplace")) {
    check = &CheckQORIReplaceResult;
  }
  HRESULT result = 0;
  if (!check) return result;
  for (const QORBaseUnknown_var& object : objects) {
    if (examined && !examined(object)) continue;
    // A failure does not stop the loop, so later objects still add findings. Answers of 0, 1,
    // E_FAIL and 1 give results of 0, 1, E_FAIL and E_FAIL.
    result = Accumulated(result, check(object, findings));
  }
  return result;
}

// An unknown name is a failure, while a known one without a check is not: "QORIShapeInOutPlugs" is
// found by name and then answers 0.
HRESULT QORZvrImplementationCheck::CheckResults(const char* interfaceName, const QORListValQORBaseUnknown_var& objects,
                                                QORListValQORZvrCheckInvalidity& findings) {
  const QORIID interface = Named(interfaceName);
  if (!interface.IsValid()) return E_FAIL;
  return CheckResults(interface, objects, findings);
}

// Drops the shared node list, so the next visibility check builds it again from its own object's
// part.
void QORZvrImplementationCheck::CleanData() { PartGraphNodes.reset(); }

HRESULT QORZvrImplementationCheck::CheckQORIInputDescriptionResult(const QORBaseUnknown_var& object,
                                                                   QORListValQORZvrCheckInvalidity& findings) {
  const auto input = As<QORIInputDescription>(object);
  if (!input) return 0;
  // The list may already hold findings of earlier objects, so the answer depends on whether it
  // grew, not on whether it is empty.
  const int before = findings.Size();
  Description read;
  QORList<const char*> keys;
  // Has to run first, because it fills the description that the next two checks read.
  GatherTypeRules(object, input, read, keys);
  if (SUCCEEDED(read.typeResult) && static_cast<int>(read.type) == 1)
    CheckModifiedFeatures(object, read.modified, findings);
  CheckSolidResultIN(object, read, findings);
  CheckAbsorptionSymmetry(object, findings);
  // The rule violations collected at the start are appended last, after the findings on modified
  // features and absorption.
  for (const char* key : keys) ReportOn(findings, kError, key, object.Get());
  return findings.Size() > before ? 1 : 0;
}

HRESULT QORZvrImplementationCheck::CheckQORIMf3DBehaviorResult(const QORBaseUnknown_var& object,
                                                               QORListValQORZvrCheckInvalidity& findings) {
  const auto behavior = As<QORIMf3DBehavior>(object);
  const auto behavior2 = As<QORIMf3DBehavior2>(object);
  // Both interfaces are needed, since the volume answer is compared with the shape answer below.
  if (!behavior || !behavior2) return 0;
  const int before = findings.Size();
  const HRESULT shape = behavior->IsAShape();
  const HRESULT solid = behavior->IsASolid();
  const HRESULT datum = behavior->IsADatum();
  const HRESULT volume = behavior2->IsAVolume();
  const struct {
    HRESULT answer;
    const char* key;
  } answers[] = {{shape, "WrongReturnValueForIsAShape"},
                 {solid, "WrongReturnValueForIsASolid"},
                 {datum, "WrongReturnValueForIsADatum"},
                 {volume, "WrongReturnValueForIsAVolume"}};
  // S_OK and E_FAIL are the two valid answers. An S_FALSE, for example, is reported here even
  // though it is a success code.
  for (const auto& answer : answers)
    if (answer.answer != S_OK && answer.answer != E_FAIL) ReportOn(findings, kError, answer.key, object.Get());
  // A feature has to be exactly one of shape and solid, and a volume has to be a shape. Shape
  // S_OK, solid E_FAIL and volume S_OK pass; with shape E_FAIL and solid S_OK, a volume of S_OK is
  // reported. Two equal answers of another code are left to the loop above.
  if (shape == solid && shape == S_OK) ReportOn(findings, kError, "BothIsASolidAndIsAShape", object.Get());
  if (shape == solid && shape == E_FAIL) ReportOn(findings, kError, "NeitherIsASolidAndIsAShape", object.Get());
  if (volume == S_OK && shape != S_OK) ReportOn(findings, kError, "IsAVolumeButNotAShape", object.Get());
  if (datum == S_OK) CheckDatumAttributes(object, findings);
  return findings.Size() > before ? 1 : 0;
}

HRESULT QORZvrImplementationCheck::CheckQORIMechanicalToolResult(const QORBaseUnknown_var& object,
                                                                 QORListValQORZvrCheckInvalidity& findings) {
  const auto spec = As<QORISpecObject>(object);
  // An object that is no specification is a failure, while a specification that is no tool is
  // simply clean. The helpers below rely on both tests having been passed.
  if (!spec) return E_FAIL;
  const QORISpecObject_var father = spec->GetFather();
  if (!As<QORIMechanicalTool>(object)) return 0;
  const int before = findings.Size();
  // Gathered once and handed to both checks, so they judge the same list.
  const QORListValQORBaseUnknown_var operations = OperationsOf(object);
  CheckVisuStatus(object, father, operations, findings);
  CheckBooleanOperation(object, QORBaseUnknown_var(father), operations, findings);
  CheckBooleanCycles(object, findings);
  return findings.Size() > before ? 1 : 0;
}

HRESULT QORZvrImplementationCheck::CheckQORISpecVisibleChildResult(const QORBaseUnknown_var& object,
                                                                   QORListValQORZvrCheckInvalidity& findings) {
  const auto spec = As<QORISpecObject>(object);
  if (!spec) return E_FAIL;
  // The list is created even when there is no part container. It is then empty, not null, so it is
  // not filled again until CleanData, and shown features count as missing from the tree.
  if (!PartGraphNodes) {
    PartGraphNodes = std::make_unique<QORListValQORBaseUnknown_var>();
    if (const auto container = As<QORIPrtContainer>(spec->GetFeatContainer()))
      *PartGraphNodes = QORMfGraphServices::GetAllGraphChildren(QORBaseUnknown_var(container->GetPart()));
  }
  const int before = findings.Size();
  CheckVisibility(object, spec, *PartGraphNodes, findings);
  CheckHiddenChildren(object, spec, findings);
  CheckPublishedParameters(object, spec, *PartGraphNodes, findings);
  return findings.Size() > before ? 1 : 0;
}

HRESULT QORZvrImplementationCheck::CheckQORIReplaceResult(const QORBaseUnknown_var&, QORListValQORZvrCheckInvalidity&) {
  return 0;
}
