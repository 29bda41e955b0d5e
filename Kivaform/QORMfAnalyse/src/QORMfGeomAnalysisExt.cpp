// The analyser of geometrical elements: the B-rep features, shape features, wireframe features and imported
// geometry that use an element's result, then the base analysis.

#include "Kivaform/QORMfAnalyse/QORMfGeomAnalysisExt.h"

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Update/QORIBloc.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

// Collects the parents or children of a geometrical element from sources the general analysis is
// supplemented with here, and ends with the base analysis on the same list. Parents come from
// internal descriptors, imported geometry, the input of a shape body and the other-side link.
// Children come from users of a shape result, impacted B-rep features, constraint blocks and fed
// bodies. The helpers share one Question that carries the list, mode, depth and manager, and they
// generally visit an element's analyser before appending the element. The state kept by the
// analysers during these visits is what lets cycles be noticed.
QOR_REGISTER(QORMfGeomAnalysisExt).Kind(2).Extends("GeometricalElement").Answers<QORIMfAnalyse>();

using namespace QORMfAnalysisTerms;

namespace {

// Returns an empty reference when the feature is missing, gives no attribute access or has no such
// key, so lookups can be chained without a test after each one.
QORISpecObject_var ValueOf(const QORISpecObject_var& feature, const QORISpecAttrKey_var& key) {
  const auto access = As<QORISpecAttrAccess>(feature);
  return access && key ? access->GetSpecObject(key) : QORISpecObject_var();
}

/// The impacted B-rep features of the components of `owner`, deepest first, the owner's own left out.
void ImpactsOfComponents(const QORISpecObject_var& owner, QORListValQORBaseUnknown_var& impacted, int depth = 0) {
  // Aggregation has no loop; the bound only keeps a damaged model from recursing without end.
  constexpr int kDeepestAggregation = 1000;
  // Depth starts at 0 for the owner, so a call at depth 1000 still works and one at 1001 returns
  // at once.
  if (!owner || depth > kDeepestAggregation) return;
  for (const auto& component : owner->ListComponents(QORISpecObject::InterfaceName())) {
    if (!component) continue;
    // Recursing before the component's own impact is added is what puts the deepest impacts first.
    ImpactsOfComponents(component, impacted, depth + 1);
    // A sketch adds no impact of its own, but its components have already been walked by the call
    // above.
    if (As<QORIMechanicalFeature>(component) && !As<QORISketch>(component))
      QORMfBRepServices::BRepAnalyseImpact(As<QORISpecAttrAccess>(component), impacted);
  }
}

}  // namespace

HRESULT QORMfGeomAnalysisExt::Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode,
                                      int direct) {
  CheckInsideAnalyse(interfaceName, mode, direct);
  const auto feature = OwnFeature();
  const auto manager = QORMfManagerOf(feature.Get());
  const Question question{interfaceName, list, mode, direct, manager.Get()};
  if (!question.Children()) {
    InternalParents(feature, question);
    ImportedGeometry(feature, question);
    ShapeBodyInput(feature, question);
    OtherSide(feature, question);
  } else {
    const bool shape = UsersOfShapeResult(feature, question);
    const bool volume = IsAVolume(feature);
    // A shape that is no volume has its children reported through its result users alone. With
    // shape true and volume false this step is skipped; a volume gets both steps, and an element
    // that is no shape gets this one.
    if (!shape || volume) ImpactedBRepFeatures(feature, volume, question);
    ConstraintBlock(feature, question);
    FedBodies(feature, question);
  }
  QORMfFeatureAnalysisExt::Analyse(interfaceName, list, mode, direct);
  return S_OK;
}

// The visit comes first, so the element's own dependencies precede it in the list. An element
// without an analyser is not visited but is still offered to AppendByRule, which decides whether
// it is listed.
void QORMfGeomAnalysisExt::Follow(QORBaseUnknown* element, const Question& question, bool recurse, int direct) {
  const auto analyser = As<QORIMfAnalyse>(element);
  if (recurse && analyser) Visit(*this, analyser.Get(), question, direct);
  question.AppendByRule(element, analyser.Get(), true);
}

void QORMfGeomAnalysisExt::InternalParents(const QORISpecObject_var& feature, const Question& question) {
  const auto descriptor = As<QORIZvrParentChildDescriptor>(feature);
  if (!descriptor) return;
  QORListValQORIZviMechanicalFeature_var internals;
  descriptor->GetInternalParents(internals);
  QORListValQORISpecObject_var parents;
  QORZvrZNDConversionsServices::ConvertListForZND(internals, parents, 0);
  for (const auto& parent : parents) {
    const auto analyser = As<QORIMfAnalyse>(parent);
    // A detected cycle stops only the descent; the parent itself is still offered to the list
    // below.
    if (question.direct == 0 && DetectCycle() == 0)
      SubAnalyse(analyser.Get(), question.interfaceName, question.list, question.mode, question.direct);
    question.AppendByRule(parent.Get(), analyser.Get(), true);
  }
}

void QORMfGeomAnalysisExt::ImportedGeometry(const QORISpecObject_var& feature, const Question& question) {
  if (!As<QORIMechanicalImportInternal>(feature)) return;
  const auto external = ValueOf(
      feature, QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(As<QORISpecAttrAccess>(feature)));
  // Two links are followed: from the element to its external specification, and from there to the
  // specification's input. A gap in either leaves input empty and ends the search.
  const auto input = ValueOf(external, QORKeySetKivo::GetKeyMfInputPrdInput(As<QORISpecAttrAccess>(external)));
  if (!input || As<QORIPrdContextInput>(input)) return;
  const auto container = feature->GetFeatContainer();
  // Only an input in the element's own container counts as a parent.
  if (!InContainer(input, container.Get())) return;
  const auto visible = QORKivaServices::GetVisibleFeature(input);
  QORISpecObject_var target = input;
  // The reported parent is the visible feature when that is a tool. If the visible feature is some
  // other object than the input, the element's father is taken when it is a tool. In the remaining
  // cases the input itself stands.
  if (As<QORIMechanicalTool>(visible)) {
    target = visible;
  } else if (visible && !SameObject(visible.Get(), input.Get())) {
    const auto father = feature->GetFather();
    if (As<QORIMechanicalTool>(father)) target = father;
  }
  Follow(target.Get(), question, question.direct == 0, 0);
}

void QORMfGeomAnalysisExt::ShapeBodyInput(const QORISpecObject_var& feature, const Question& question) {
  if (!As<QORIShapeFeatureBody>(feature)) return;
  const auto input = ValueOf(feature, AttributeKeyOf(feature, MaResultIN));
  if (!input) return;
  const auto behaviour = As<QORIMf3DBehavior>(input);
  // Only an input known not to be solid goes on: one without 3D behaviour is dropped together with
  // the solids, and user features are dropped next.
  if (!behaviour || behaviour->IsASolid() == S_OK) return;
  if (QORZviUdfServices::IsAUserFeature(input) == S_OK) return;
  const auto analyser = As<QORIMfAnalyse>(input);
  if (question.direct == 0 && DetectCycle() == 0)
    SubAnalyse(analyser.Get(), question.interfaceName, question.list, question.mode, 0);
  question.AppendByRule(input.Get(), analyser.Get(), true);
}

void QORMfGeomAnalysisExt::OtherSide(const QORISpecObject_var& feature, const Question& question) {
  if (!feature->IsSubTypeOf("WFSGeom")) return;
  // The link is read backwards: the owners of output attributes named OtherSide that point at this
  // element are reported. They are not visited, so direct and full questions get the same owners
  // from this step.
  for (const auto& attribute : feature->InverseAttrLink(QORISpecObject::InterfaceName(), "OtherSide", "")) {
    if (!attribute || attribute->GetQuality() != QORAttr::Out) continue;
    const auto owner = attribute->GetOwner();
    if (owner && question.manager && !question.IsRootComponent(owner.Get())) question.AppendAnswer(owner.Get());
  }
}

// The return value tells whether the feature is a shape, not whether a user was found. It stays
// true when the result keys are missing, and Analyse relies on it to decide about the B-rep step.
bool QORMfGeomAnalysisExt::UsersOfShapeResult(const QORISpecObject_var& feature, const Question& question) {
  if (!IsAShape(feature)) return false;
  if (!feature->IsSubTypeOf("MechanicalShapeFeature")) return true;
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto resultOut = QORKeySetKivo::GetKeyMechanicalShapeFeatureResultOUT(access);
  const auto resultIn = QORKeySetKivo::GetKeyMechanicalShapeFeatureResultIN(access);
  if (!resultOut || !resultIn) return true;
  for (const auto& user : access->ListPointingObjects(QORIMechanicalFeature::IID(), 0, resultOut)) {
    const auto analyser = As<QORIMfAnalyse>(user);
    if (question.direct == 0 && analyser) Visit(*this, analyser.Get(), question, 0);
    if (!question.manager || question.IsRootComponent(user.Get()) ||
        ContextOf(analyser.Get()) == QORMfInOutCycleDetection)
      continue;
    // The user's own answer to the interface is preferred. If only its visible feature answers,
    // the user is appended as it is, so the list can hold elements that do not answer the
    // interface themselves.
    if (const auto answer = Answer(user.Get(), question.interfaceName)) {
      question.list.Append(answer);
    } else if (Answer(QORKivaServices::GetVisibleFeature(As<QORISpecObject>(user)).Get(), question.interfaceName)) {
      question.list.Append(user);
    }
  }
  return true;
}

void QORMfGeomAnalysisExt::ImpactedBRepFeatures(const QORISpecObject_var& feature, bool volume,
                                                const Question& question) {
  QORListValQORBaseUnknown_var impacted;
  QORMfBRepServices::BRepAnalyseImpact(As<QORISpecAttrAccess>(feature), impacted);
  // The impacts of a boolean operation's components are not gathered here; only those of the
  // operation itself are.
  if (!As<QORIPrtBooleanOperation>(feature)) ImpactsOfComponents(feature, impacted);
  QORISpecObject_var userFeature;
  // When the element is the unshared result of a user feature, the components of that user feature
  // count as well, since their impacts are not reached from the element's own components.
  if (SUCCEEDED(QORMfGraphServices::IsANonSharedUserFeatureResult(feature, userFeature)) && userFeature)
    ImpactsOfComponents(userFeature, impacted);
  for (const auto& brep : impacted)
    if (brep) ReportImpacted(feature, brep, volume, question);
}

void QORMfGeomAnalysisExt::ReportImpacted(const QORISpecObject_var& feature, const QORBaseUnknown_var& impacted,
                                          bool volume, const Question& question) {
  QORISpecObject_var support;
  try {
    // An error while reading the support is flushed and treated as no support, so one unreadable
    // element skips the two support tests instead of ending the whole analysis.
    if (const auto brep = As<QORIMfBRep>(impacted)) support = brep->GetSupport();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    support = nullptr;
  }
  if (support) {
    // A comparison above 0 drops the element unless the feature is a volume. With a result of 1, a
    // volume goes on to the next test, where a support that is a shape still drops it.
    if (QORMfProceduralServices::CompareFeature(support, feature) > 0 && !volume) return;
    if (IsAShape(support)) return;
  }
  const auto brep = As<QORISpecObject>(impacted);
  const auto own = As<QORIMfAnalyse>(impacted);
  const auto managerContainer = As<QORIContainer>(question.manager);
  if (!own || !brep || !InContainer(brep, managerContainer.Get())) return;
  const auto visible = QORKivaServices::GetVisibleFeature(brep);
  QORBaseUnknown_var target;
  if (const auto descriptor = As<QORIZvrParentChildDescriptor>(visible)) {
    QORBaseUnknown_var other;
    unsigned char view = 0;
    const HRESULT answer =
        descriptor->ViewComponentAsIntermediateFeature(QORMfViewDirection::TowardsChildren, impacted, other, view);
    // Only a view of 1 makes the element an intermediate one. S_OK then selects the visible
    // feature, and another success code such as S_FALSE selects the object returned in other.
    if (SUCCEEDED(answer) && view == 1) target = answer == S_OK ? visible : other;
  }
  const bool intermediate = !!target;
  const auto analyser = intermediate ? As<QORIMfAnalyse>(target) : own;
  // An intermediate target is visited even for a direct question, because the impacted element
  // itself will not be listed and the visit is what supplies the children in its place.
  if (analyser && (question.direct == 0 || intermediate)) Visit(*this, analyser.Get(), question, question.direct);
  const auto property = As<QORIProperty>(impacted);
  const bool colour = property && property->HasProperty("FeatureForColor");
  const bool replaced = visible && visible->IsSubTypeOf("QORZvrRGE");
  // Elements marked for colour, replaced ones, root components, those in a cycle and those viewed
  // through an intermediate are not listed, though their analyser may have been visited above.
  if (!colour && !replaced && question.manager && !question.IsRootComponent(impacted.Get()) &&
      ContextOf(own.Get()) != QORMfInOutCycleDetection && !intermediate) {
    if (const auto answer = Answer(impacted.Get(), question.interfaceName))
      question.list.Append(answer);
    else if (Answer(visible.Get(), question.interfaceName))
      question.list.Append(impacted);
  }
  // The reset stays behind the ContextOf test: without an intermediate, analyser and own are the
  // same reference, and the test needs the state left by the visit.
  if (analyser) analyser->ResetCurrentAnalysisContext();
}

void QORMfGeomAnalysisExt::ConstraintBlock(const QORISpecObject_var& feature, const Question& question) {
  const auto block = As<QORIBloc>(feature);
  if (!block) return;
  QORListValQORBaseUnknown_var constrained, references;
  // The block sorts its elements into two lists, and only the constrained ones are followed as
  // children; the references are not used.
  block->ListElements(QORBaseUnknown_var(), constrained, references);
  for (const auto& element : constrained)
    if (element) Follow(element.Get(), question, question.direct == 0, 0);
}

void QORMfGeomAnalysisExt::FedBodies(const QORISpecObject_var& feature, const Question& question) {
  if (As<QORIShapeFeatureBody>(feature) || feature->IsSubTypeOf("Solid")) return;
  // This is the counterpart of ShapeBodyInput: the same input attribute is read backwards, from
  // the element to the shape bodies that take it as input. Owners of other kinds are passed over.
  for (const auto& attribute : feature->InverseAttrLink(QORISpecObject::InterfaceName(), MaResultIN, "")) {
    const auto owner = attribute ? attribute->GetOwner() : QORISpecObject_var();
    if (owner && As<QORIShapeFeatureBody>(owner)) Follow(owner.Get(), question, question.direct == 0, 0);
  }
}
