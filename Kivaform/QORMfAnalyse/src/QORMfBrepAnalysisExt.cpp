// The analyser of B-rep features: their parents, what their resolution depends on, and their children, found
// through their own users.

#include "Kivaform/QORMfAnalyse/QORMfBrepAnalysisExt.h"

#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Product/QORI2DImportedGeometrySet.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfAnalyse/QORIMfInternalFeature.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

// Finds what a B-rep feature rests on and which features use it, and adds those that answer the
// run's question to its list. Parents starts from the support or the necessary features, resolves
// each to a feature that can be reported and filters it. Children goes through the users of an
// intermediate owner or, failing that, through the father. Both visit other analysers by
// GuardedVisit, which turns a thrown error into a stored one and ends the search.
QOR_REGISTER(QORMfBrepAnalysisExt).Kind(2).Extends("GeometricalSubElement").Answers<QORIMfAnalyse>();

using namespace QORMfAnalysisTerms;

namespace {

constexpr const char* kSource = "Kivaform/QORMfAnalyse/src/QORMfBrepAnalysisExt";

bool IsColourFeature(QORBaseUnknown* feature) {
  const auto property = As<QORIProperty>(feature);
  return property && property->HasProperty("FeatureForColor");
}

/// What the father's descriptor shows the feature through towards its children: the feature itself, the
/// intermediate it names, or nothing.
QORBaseUnknown_var IntermediateOwner(const QORISpecObject_var& feature, const QORISpecObject_var& father) {
  const auto descriptor = As<QORIZvrParentChildDescriptor>(father);
  if (!descriptor) return {};
  QORBaseUnknown_var other;
  unsigned char view = 0;
  const HRESULT answer =
      descriptor->ViewComponentAsIntermediateFeature(QORMfViewDirection::TowardsChildren, feature, other, view);
  // The view flag must be exactly 1 before the return code means anything: S_OK then names the
  // feature itself and S_FALSE the other one.
  if (view != 1) return {};
  if (answer == S_OK) return feature;
  if (answer == S_FALSE) return other;
  return {};
}

}  // namespace

// False means that the nested analysis threw: the error is then kept in `stored` for the caller
// and the exception goes no further. The code returned by Visit is not looked at, so a visit that
// merely fails still gives true.
bool QORMfBrepAnalysisExt::GuardedVisit(QORIMfAnalyse* analyser, const Question& question, int line,
                                        QORError_var& stored) {
  try {
    Visit(*this, analyser, question, question.direct);
    return true;
  } catch (const QORThrown& thrown) {
    QORMfAnnounce(QORRaiseSite::Error, kSource, line);
    stored = thrown.Error();
    thrown.Flush();
    return false;
  }
}

// Two replacements in a fixed order: a candidate inside a user feature becomes that feature's
// result, and an internal feature then becomes the public one it finds. A step that finds nothing
// leaves the candidate as it was.
QORISpecObject_var QORMfBrepAnalysisExt::Resolved(const QORISpecObject_var& feature, QORISpecObject_var candidate,
                                                  const Question& question) {
  QORISpecObject_var userFeature, result;
  if (QORMfGraphServices::BelongsToUserFeatureSpec(candidate, userFeature) &&
      SUCCEEDED(QORMfGraphServices::GetAssociatedUserFeatureResult(userFeature, result)) && result)
    candidate = result;
  if (const auto internal = As<QORIMfInternalFeature>(candidate)) {
    QORISpecObject_var found;
    internal->FindPublicFeature(found, feature, question.manager);
    if (found) candidate = found;
  }
  return candidate;
}

void QORMfBrepAnalysisExt::Parents(const QORISpecObject_var& feature, const Question& question, QORError_var& stored) {
  const auto brep = As<QORIMfBRep>(feature);
  if (!brep) return;
  const QORISpecObject_var support = brep->GetSupport();
  const bool shapeSupport = support && IsAShape(support);
  const auto shown = ShownFeature(feature.Get());
  QORListValQORISpecObject_var candidates;
  if (shapeSupport) {
    candidates.Append(support);
  } else {
    try {
      brep->ListNecessaryFeatures(candidates);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      // The call may have filled part of the list before it threw, and a partial list is not used.
      candidates.RemoveAll();
    }
  }
  const auto container = feature->GetFeatContainer();
  for (const auto& candidate : candidates) {
    if (!candidate) continue;
    const auto parent = Resolved(feature, candidate, question);
    const bool volume = IsAVolume(parent);
    bool real = shapeSupport || IsASolid(parent) || volume || parent->IsSubTypeOf("FunctionalSpecification");
    const auto father = parent->GetFather();
    real = real || (father && father->IsSubTypeOf("FunctionalBody"));
    // A parent that compares above the support is dropped even if it passed the tests before. With
    // a support that is no shape and a result of 1, a solid that is no volume is dropped, while a
    // volume stays.
    if (!shapeSupport && !volume && support && QORMfProceduralServices::CompareFeature(support, parent) > 0)
      real = false;
    if (SameObject(parent.Get(), shown.Get()) || !real) continue;
    const auto analyser = As<QORIMfAnalyse>(parent);
    // Only a parent in the same container is analysed in turn, and only when direct is 0. A stored
    // error ends the loop before this parent or the later ones are reported.
    if (InContainer(parent, container.Get()) && analyser && question.direct == 0)
      if (!GuardedVisit(analyser.Get(), question, __LINE__, stored)) break;
    question.AppendByRule(parent.Get(), analyser.Get(), false);
  }
}

// When the father's descriptor names an intermediate, the features pointing at it are the children
// and no analyser is visited. Otherwise the father is the only candidate.
void QORMfBrepAnalysisExt::Children(const QORISpecObject_var& feature, const Question& question, QORError_var& stored) {
  const bool colour = IsColourFeature(feature.Get());
  const auto father = feature->GetFather();
  if (const auto owner = IntermediateOwner(feature, father)) {
    const auto access = As<QORISpecAttrAccess>(owner);
    for (const auto& pointing : access ? access->ListPointing() : QORListOfQORSpecPointing()) {
      const auto& pointer = pointing.object;
      if (!pointer) continue;
      const auto descriptor = As<QORIZvrParentChildDescriptor>(pointer);
      QORISpecAttrKey_var key = pointing.key;
      if (descriptor && key && descriptor->IsAnIgnoredAttribute(key) == 1) continue;
      if (SameObject(pointer.Get(), father.Get())) continue;
      question.AppendAnswer(pointer.Get());
    }
    return;
  }
  QORIMfAnalyse* from = ComingFrom();
  // The run has just come from the father, so going back to it would turn the path on itself.
  if (from && father && SameObject(from->Identity(), father.Get())) return;
  if (!father || As<QORI2DImportedGeometrySet>(father) || colour) return;
  const auto analyser = As<QORIMfAnalyse>(father);
  if (analyser && question.direct == 0)
    if (!GuardedVisit(analyser.Get(), question, __LINE__, stored)) return;
  question.AppendByRule(father.Get(), analyser.Get(), false);
}
