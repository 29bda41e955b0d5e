// The adapter of the applicative operands: the defaults, the chaining of the intersected-operand forms,
// the resolution mode and the direct building operands.

#include "Kivaform/QORZvrBrepAccess/QORZvrApplicativeOperandsAdap.h"

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIWFSExtractSolide.h"
#include "Host/Modeler/GeometricalElements/QORIWFSSplit.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

// Gives the default answers about the operands of an applicative feature. The longer forms of the
// intersected-operand question each pass to a shorter one, down to the form that looks at what the
// feature is: a boolean operation, a shape body or a feature with an input description. The direct
// building operands start from the modified features of the input description, turn to the
// intersected operands when fewer than two are listed, and to the split or extraction when none is
// left.
QOR_REGISTER(QORZvrApplicativeOperandsAdap).Kind(1).Base("QORBaseUnknown").Component("Kivaform");

namespace {

constexpr QORTrail kAdapter{"QORZvrApplicativeOperandsAdap::GetIntersectedOperands"};
constexpr QORTrail kBuilding{"QORZvrApplicativeOperandsAdap::GetAllDirectBuildingOperands"};
constexpr int kMasterType = 0;
constexpr int kBooleanMode = 1;
constexpr int kShapeMode = 2;
// Shares the value 1 with kBooleanMode, as kOtherMode shares 2 with kShapeMode, so the mode alone
// does not tell the kinds of feature apart.
constexpr int kDescribedMode = 1;
constexpr int kOtherMode = 2;

void AppendSpec(QORListValQORISpecObject_var& list, const QORBaseUnknown_var& object) {
  // An object that is not a spec object is left out without an error, so the list may end up
  // shorter than its source.
  if (const auto spec = As<QORISpecObject>(object)) list.Append(spec);
}

void AppendIfAny(QORListValQORBaseUnknown_var& list, const QORISpecObject_var& feature) {
  if (feature) list.Append(feature);
}

/// What a split cuts and what cuts it; or the feature that an extraction of a solid starts from, seen as
/// its master.
void AppendSplitOrExtractOperands(const QORBaseUnknown_var& self, QORListValQORBaseUnknown_var& working) {
  // A split ends the search here even when both of its elements are null; the extraction is not
  // tried after it.
  if (const auto split = As<QORIWFSSplit>(self)) {
    AppendIfAny(working, split->GetElemToCut());
    AppendIfAny(working, split->GetCuttingElem());
    return;
  }
  const auto extract = As<QORIWFSExtractSolide>(self);
  // Null travels down this chain: no extraction gives no element, hence no B-rep, and the working
  // list is left as it was.
  const QORISpecObject_var element = extract ? extract->GetElement() : QORISpecObject_var();
  const auto brep = As<QORIMfBRep>(element);
  if (!brep) return;
  QORISpecObject_var support = brep->GetSupport();
  // The support itself is kept when it has no master.
  if (const QORISpecObject_var master = support ? QORMfBRepServices::GetMasterFeature(support) : QORISpecObject_var())
    support = master;
  AppendIfAny(working, support);
}

}  // namespace

QORISpecObject_var QORZvrApplicativeOperandsAdap::Feature() {
  return As<QORISpecObject>(QORBaseUnknown_var(Identity()));
}

HRESULT QORZvrApplicativeOperandsAdap::GetOperandsToCompute(QORListValQORISpecObject_var& operands) {
  return GetEffectiveFeaturesToCompute(operands);
}

HRESULT QORZvrApplicativeOperandsAdap::GetEffectiveFeaturesToCompute(QORListValQORISpecObject_var& features) {
  // By default a feature computes itself alone. The answer is S_OK even when the object is no spec
  // object and nothing is appended.
  if (const QORISpecObject_var feature = Feature()) features.Append(feature);
  return S_OK;
}

HRESULT QORZvrApplicativeOperandsAdap::GetIntersectedOperands_Fenn(QORListValQORISpecObject_var& first,
                                                                   QORListValQORISpecObject_var& second,
                                                                   QORIBRepAccess_var access, std::uint32_t mode, int) {
  // Each form drops its last argument on the way down: the version here, then the mode, then the
  // access. The default answer therefore depends on none of them.
  return GetIntersectedOperands_BRF(first, second, access, mode);
}

HRESULT QORZvrApplicativeOperandsAdap::GetIntersectedOperands_BRF(QORListValQORISpecObject_var& first,
                                                                  QORListValQORISpecObject_var& second,
                                                                  QORIBRepAccess_var access, std::uint32_t) {
  return GetIntersectedOperands_New(first, second, access);
}

HRESULT QORZvrApplicativeOperandsAdap::GetIntersectedOperands_New(QORListValQORISpecObject_var& first,
                                                                  QORListValQORISpecObject_var& second,
                                                                  QORIBRepAccess_var) {
  return GetIntersectedOperands(first, second);
}

HRESULT QORZvrApplicativeOperandsAdap::GetFeatureResolutionMode(int& mode) {
  const QORBaseUnknown_var self(Identity());
  // The order of the tests decides for an object that answers several of these interfaces, and it
  // is the same order as in GetIntersectedOperands.
  if (As<QORIPrtBooleanOperation>(self))
    mode = kBooleanMode;
  else if (As<QORIShapeFeatureBody>(self))
    mode = kShapeMode;
  else if (As<QORIInputDescription>(self))
    mode = kDescribedMode;
  else
    mode = kOtherMode;
  return S_OK;
}

HRESULT QORZvrApplicativeOperandsAdap::InputDescriptionOperands(const char* text, QORListValQORISpecObject_var& first,
                                                                QORListValQORISpecObject_var& second) {
  // The trail is built on the caller's text, so that failures are reported under the name of the
  // calling method.
  const QORTrail trail{text};
  // The object must answer QORIInputDescription, as the pointer is used without a test.
  // GetIntersectedOperands checks this before calling.
  const auto description = As<QORIInputDescription>(QORBaseUnknown_var(Identity()));
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  if (FAILED(description->GetFeatureType(type))) return trail.Fail(6021);
  if (type == QORIInputDescription::FeatureType_Modification) {
    QORListValQORBaseUnknown_var modified;
    if (FAILED(description->GetListOfModifiedFeatures(modified))) return trail.Fail(6001);
    // Positions start at 1. Two modified features are the two operands; a single one is the second
    // operand, with the feature itself as the first. An empty list, or three and more, fails with
    // 6001.
    if (modified.Size() == 2) {
      AppendSpec(first, modified[1]);
      AppendSpec(second, modified[2]);
      return S_OK;
    }
    if (modified.Size() != 1) return trail.Fail(6001);
    first.Append(Feature());
    AppendSpec(second, modified[1]);
    return S_OK;
  }
  // Here the feature works on its main input, which becomes the second operand.
  if (type == QORIInputDescription::FeatureType_Other) {
    QORBaseUnknown_var input;
    if (FAILED(description->GetMainInput(input))) return trail.Fail(6051);
    first.Append(Feature());
    AppendSpec(second, input);
    return S_OK;
  }
  // Reached for a creation, which is also the value the type starts with, and for any type not
  // handled above: such a feature has no intersected operands to give.
  return trail.Fail(6011);
}

HRESULT QORZvrApplicativeOperandsAdap::GetIntersectedOperands(QORListValQORISpecObject_var& first,
                                                              QORListValQORISpecObject_var& second) {
  const QORISpecObject_var feature = Feature();
  if (const auto operation = As<QORIPrtBooleanOperation>(feature)) {
    // Only the first operand is replaced by its master feature; the second is given as the
    // operation holds it.
    first.Append(QORMfProceduralServices::GetMasterFeature(operation->GetFirstOperand(), kMasterType));
    second.Append(operation->GetSecondOperand());
    return S_OK;
  }
  if (const auto shape = As<QORIShapeFeatureBody>(feature)) {
    const QORIShapeFeatureBody_var previous = shape->GetPreviousShape();
    // A shape with nothing before it has no second operand, so it fails before either list is
    // touched.
    if (!previous) return kAdapter.Fail(6061);
    first.Append(feature);
    second.Append(previous->GetResultOUT());
    return S_OK;
  }
  if (As<QORIInputDescription>(feature)) return InputDescriptionOperands(kAdapter.Text(), first, second);
  return kAdapter.Fail(6031);
}

HRESULT QORZvrApplicativeOperandsAdap::GetAllDirectBuildingOperands(QORListValQORISpecObject_var& operands) {
  // The list is replaced, not extended, unlike in the other operand questions, which append to
  // what the caller holds.
  operands.RemoveAll();
  try {
    const QORBaseUnknown_var self(Identity());
    const auto description = As<QORIInputDescription>(self);
    // A feature without an input description is no error: the answer is S_OK with an empty list.
    if (!description) return S_OK;
    QORListValQORBaseUnknown_var working;
    // The result code is not looked at; the number of features obtained decides what follows.
    description->GetListOfModifiedFeatures(working);
    if (working.Size() < 2) {
      // The question goes through the object's interface rather than straight to this class, so
      // the object's own answer is the one used.
      const auto applicative = As<QORIZvrApplicativeOperands>(self);
      if (!applicative) return kBuilding.Fail(9402);
      QORListValQORISpecObject_var first, second;
      if (SUCCEEDED(applicative->GetIntersectedOperands_Fenn(first, second, QORIBRepAccess_var(), 0, MfIE_Current))) {
        // The modified features are dropped only once the operands are known. With one modified
        // feature B, the operands are the feature and B; without the clearing, B would be listed
        // twice. If the question fails, B alone stays.
        working.RemoveAll();
        for (const QORISpecObject_var& operand : first) working.Append(operand);
        for (const QORISpecObject_var& operand : second) working.Append(operand);
      }
    }
    if (working.IsEmpty()) AppendSplitOrExtractOperands(self, working);
    for (const QORBaseUnknown_var& object : working) AppendSpec(operands, object);
    return S_OK;
  } catch (const QORThrown& thrown) {
    // Only errors of the QORError kind become failure 9499; anything else thrown goes on to the
    // caller.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kBuilding.Fail(9499);
  }
}
