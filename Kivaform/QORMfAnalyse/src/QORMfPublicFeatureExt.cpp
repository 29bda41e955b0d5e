// The condition under which a feature answers as a public feature, one that stands for itself in results,
// decided by a chain of rules.

#include "Kivaform/QORMfAnalyse/QORMfPublicFeatureExt.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfAnalyse/QORZvrMechFeatParentChildDescriptor.h"

// Makes an object answer QORIMfPublicFeature when QORMfPublicFeaturePreCond returns non-zero. The
// condition tries its rules in a fixed order: display status if ZVR_PUBLIC_ANALYSIS is on, then
// the object's own kind, then its father. A rule gives a Verdict, and the end of the chain accepts
// Yes alone, so Undecided there means not public. FatherRule may ask the father for
// QORIMfPublicFeature in turn, so one question can climb the feature tree.
QOR_REGISTER(QORMfPublicFeatureExt)
    .Kind(4)
    .Extends("MechanicalFeature", "QORZvrRGE", "Literal", "Relation")
    .AnswersWhen<QORIMfPublicFeature>(QORMfPublicFeaturePreCond);

namespace {

/// The answer of one rule: Undecided lets the next rule speak.
enum class Verdict { No, Yes, Undecided };

Verdict From(bool answer) { return answer ? Verdict::Yes : Verdict::No; }

bool IsTool(const QORISpecObject_var& object) {
  return As<QORIBasicTool>(object) || As<QORIPrtPart>(object) || IsOfType(object, "FunctionalBody");
}

bool IsGenerativeTool(const QORISpecObject_var& tool) {
  const QORString type = tool->GetType();
  return type == "TwbTool" || type == "GenerativeTool";
}

/// Shown (status 0) gives Yes, not shown (1) No; `initial` is the status when the query does not answer.
Verdict ByHiddenStatus(const QORISpecObject_var& object, int initial, bool mustAnswer) {
  // Undecided covers an object without QORISpecVisible and any status other than 0 or 1. For a
  // failed query the two parameters matter: with mustAnswer the result is Undecided, without it
  // the status left in place is judged, so an untouched initial of 1 gives No.
  const auto visible = As<QORISpecVisible>(object);
  if (!visible) return Verdict::Undecided;
  int status = initial;
  if (FAILED(visible->GetVisibleStatus(nullptr, status)) && mustAnswer) return Verdict::Undecided;
  return status == 0 ? Verdict::Yes : status == 1 ? Verdict::No : Verdict::Undecided;
}

bool IsWireframeGeometry(const QORISpecObject_var& object, bool withMonoDim) {
  if (!IsOfType(object, "WFSGeom")) return false;
  if (IsOfType(object, "WFSDirection") || IsOfType(object, "WFSInverseLocal") || IsOfType(object, "WFSPositionTransfo"))
    return false;
  // The flag excludes: with withMonoDim true a BIWInternalMonoDim is refused, with false it passes
  // like other geometry.
  return !(withMonoDim && IsOfType(object, "BIWInternalMonoDim"));
}

bool IsInternalParentOf(const QORISpecObject_var& object, const QORISpecObject_var& father) {
  const auto descriptor = As<QORIZvrParentChildDescriptor>(father);
  if (!descriptor) return false;
  QORListValQORIZviMechanicalFeature_var internals;
  descriptor->GetInternalParents(internals);
  for (const auto& internal : internals) {
    // The list holds mechanical feature handles, so each one is brought to QORISpecObject before
    // the identity test.
    const auto spec = As<QORISpecObject>(internal);
    if (SameObject(spec, object)) return true;
  }
  return false;
}

// A literal or relation is public in a relation or parameter set, or directly under a tool that is
// shown. Under any other father, or with none, it is not.
Verdict KnowledgeRule(const QORISpecObject_var& object) {
  const auto father = object->GetFather();
  if (!father) return Verdict::No;
  if (IsOfType(father, "RelationSet") || IsOfType(father, "ParameterSet")) return Verdict::Yes;
  if (!As<QORIBasicTool>(father)) return Verdict::No;
  return From(As<QORISpecVisible>(father) && ByHiddenStatus(father, 1, false) == Verdict::Yes);
}

Verdict FatherRule(const QORISpecObject_var& object, const QORISpecObject_var& father) {
  QORBaseUnknown_var fatherHandle = father;
  // A status of 0 or 1 settles the matter here. Any other status falls through to the tests on the
  // father's type, which run in order with the first match deciding.
  if (QORZvrMechFeatParentChildDescriptor::UseVisibleChildRecognition(fatherHandle) == S_OK &&
      As<QORISpecVisible>(object)) {
    const Verdict byStatus = ByHiddenStatus(object, 1, false);
    if (byStatus != Verdict::Undecided) return byStatus;
  }
  if (IsTool(father)) return From(!IsGenerativeTool(father));
  if (As<QORIShapeFeatureProperties>(father)) {
    // A sketch under a shape feature needs both conditions: the father lists it among its internal
    // parents, and the father is itself public.
    if (As<QORISketch>(object)) return From(IsInternalParentOf(object, father) && As<QORIMfPublicFeature>(father));
    return From(IsWireframeGeometry(object, false));
  }
  if (As<QORIWFSWorkingSupportSet>(father) || As<QORIWFS3DFurtiveGrid>(father)) return Verdict::Yes;
  if (As<QORIWFSWorkingSupport>(father)) return Verdict::No;
  if (IsOfType(father, "WFSMaskSet") || As<QORIUdfFeatureSet>(father)) return Verdict::Yes;
  if (IsOfType(father, "StFeatureSuperType"))
    return From(IsOfType(object, "WFSGeom") && QORMfGraphServices::IsPublicComponentOf(object, father));
  if (IsOfType(father, "WFSGeom") || IsOfType(father, "WFSInternal")) {
    if (IsInternalParentOf(object, father) && As<QORIMfPublicFeature>(father)) return Verdict::Yes;
    // Geometry that is not an internal parent depends on the grandfather: it is refused when the
    // father sits in a working support.
    if (IsWireframeGeometry(object, true) || IsOfType(object, "AxisSystem"))
      return From(!As<QORIWFSWorkingSupport>(father->GetFather()));
    return Verdict::No;
  }
  if (IsOfType(father, "PRTSketch")) return From(IsOfType(object, "2DOutput"));
  if (IsOfType(father, "SketchSupport")) return From(IsOfType(object, "WFSGeom"));
  return From(IsOfType(father, "StCstRootNodeFeature"));
}

}  // namespace

// Returns 1 or 0; a question about another interface gets 0 before the object is looked at.
int QORMfPublicFeaturePreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (!(iid == QORIMfPublicFeature::IID())) return 0;
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return 0;
  if (QORZvrLevelManagerCommon::ZVR_PUBLIC_ANALYSIS()) {
    // The initial status 0 would read as shown, so mustAnswer is set: a failed query leaves the
    // decision to the rules below.
    const Verdict byStatus = ByHiddenStatus(feature, 0, true);
    if (byStatus != Verdict::Undecided) return byStatus == Verdict::Yes;
  }
  // Tested before the father is fetched, so a tool without a father can still be public.
  if (IsTool(feature)) return !IsGenerativeTool(feature);
  if (IsOfType(feature, "Literal") || IsOfType(feature, "Relation")) return KnowledgeRule(feature) == Verdict::Yes;
  const auto father = feature->GetFather();
  if (!father) return 0;
  return FatherRule(feature, father) == Verdict::Yes;
}
