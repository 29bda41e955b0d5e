// The swap of a feature of a body with a feature that stands alone in another body: the reorder, the replace
// of pointings and the move of the replaced feature into the other body.

#include "Kivaform/Reorder/QORZvrSwapReplaceObject.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/Reorder/QORZvrReorderObject.h"

namespace {

constexpr int kFaceDimension = 2;
// Reported when an error is thrown during the swap; it stays apart from the numbers 1 to 10 that
// Swap gives to its own steps.
constexpr int kModelerError = 6969;

/// The element of the path just above its leaf.
QORISpecObject_var FeatureOfLeaf(QORPathElement* path) {
  // The path keeps the position of its walk, so it is set back to the leaf first. The first call
  // then yields the leaf and the second the element above it: for body, feature, face the result
  // is the feature. A path with nothing above its leaf gives null, which Swap refuses.
  path->InitToLeafElement();
  if (!path->NextFatherElement()) return {};
  return As<QORISpecObject>(path->NextFatherElement());
}

// Each box must contain the other. With extents 0 to 10 and 0 to 8, the first contains the second
// but not the reverse, so they differ.
bool SameBox(const QORMathBox& first, const QORMathBox& second) {
  return first.IsContaining(second) && second.IsContaining(first);
}

}  // namespace

QORZvrSwapReplaceObject::~QORZvrSwapReplaceObject() {
  replacedPath_ = nullptr;
  replacingPath_ = nullptr;
}

// A null path is accepted here and refused only when the swap is run; the same holds for the
// replacing path.
HRESULT QORZvrSwapReplaceObject::SetSwapReplacedPath(QORPathElement* path) {
  replacedPath_ = path;
  return S_OK;
}

HRESULT QORZvrSwapReplaceObject::SetSwapReplacingPath(QORPathElement* path) {
  replacingPath_ = path;
  return S_OK;
}

HRESULT QORZvrSwapReplaceObject::SetOption(Option option) {
  // The first option set keeps the slot until UnsetOption frees it; a different one given
  // meanwhile is not stored, and the result is still S_OK.
  if (options_[0] == option) return S_OK;
  if (options_[0] == kEmpty) options_[0] = option;
  return S_OK;
}

HRESULT QORZvrSwapReplaceObject::UnsetOption(Option option) {
  // Only the option actually held is cleared; naming another one changes nothing.
  if (options_[0] == option) options_[0] = kEmpty;
  return S_OK;
}

HRESULT QORZvrSwapReplaceObject::IsOptionSet(Option option, unsigned char& set) const {
  set = options_[0] == option ? 1 : 0;
  return S_OK;
}

HRESULT QORZvrSwapReplaceObject::SwapReplace() {
  constexpr QORTrail trail{"QORZvrSwapReplaceObject::SwapReplace"};
  try {
    // Thrown errors stop here and become a failure code, so callers have only the result to test.
    return Swap();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return trail.Fail(kModelerError);
  }
}

HRESULT QORZvrSwapReplaceObject::Swap() {
  constexpr QORTrail trail{"QORZvrSwapReplaceObject::SwapReplace"};
  // The number given to Fail tells which step stopped the swap; the helpers number their own steps
  // in the same way under their own names.
  if (!replacedPath_ || !replacingPath_) return trail.Fail(1);
  const QORISpecObject_var replaced = FeatureOfLeaf(replacedPath_);
  const QORISpecObject_var replacing = FeatureOfLeaf(replacingPath_);
  if (!replaced || !replacing) return trail.Fail(2);
  unsigned char skip = 0;
  IsOptionSet(SkipGeomRerouteCompliance, skip);
  if (!skip && FAILED(CheckGeomRerouteCompliance(replaced, replacing))) return trail.Fail(4);
  QORISpecObject_var tool;
  // The tool must be read before the first reorder, which takes the replacing feature out of it;
  // afterwards the same question would give another body.
  if (FAILED(GetToolReplacing(replacing, tool))) return trail.Fail(5);
  if (QORMfBRepRerouteServices::AllowGeomRerouteOnFeatureBrepImpactedByFeature(replaced, 0) < 0) return trail.Fail(6);
  // The order of the three changes matters. The replacing feature first comes right after the
  // replaced one, then the pointings pass to it, and only then does the replaced feature, no
  // longer pointed at, leave for the tool.
  if (FAILED(DoReorder(replacing, replaced, QORZviReorderAfter))) return trail.Fail(7);
  if (FAILED(DoReplace(replaced, replacing))) return trail.Fail(8);
  if (!tool) return trail.Fail(9);
  const HRESULT moved = DoReorder(replaced, tool, QORZviReorderInside);
  if (FAILED(moved)) return trail.Fail(10);
  return moved;
}

// Compares the two results through boxes only: the whole bodies first, then their faces one to
// one. The SkipGeomRerouteCompliance option lets Swap go without it.
HRESULT QORZvrSwapReplaceObject::CheckGeomRerouteCompliance(const QORISpecObject_var& replaced,
                                                            const QORISpecObject_var& replacing) {
  constexpr QORTrail trail{"QORZvrSwapReplaceObject::CheckGeomRerouteCompliance"};
  const auto first = As<QORIGeometricalElement>(replaced);
  const auto second = As<QORIGeometricalElement>(replacing);
  if (!first || !second) return trail.Fail(1);
  const QORBody_var firstBody = first->GetBodyResult();
  const QORBody_var secondBody = second->GetBodyResult();
  if (!firstBody || !secondBody) return trail.Fail(2);
  if (!SameBox(firstBody->GetBoundingBox(), secondBody->GetBoundingBox())) return trail.Fail(3);
  QORListPtrQORCell firstFaces = firstBody->GetAllCells(kFaceDimension);
  QORListPtrQORCell secondFaces = secondBody->GetAllCells(kFaceDimension);
  // With equal counts, and one face removed from both lists at each turn, the lists run out
  // together and no face of the second result is left unmatched.
  if (firstFaces.Size() != secondFaces.Size()) return trail.Fail(5);
  // Two results without faces would pass the loop below with nothing compared, so they are
  // refused.
  if (firstFaces.IsEmpty()) return trail.Fail(6);
  // Each face of the first result takes the first face of the second with the same box.
  while (!firstFaces.IsEmpty()) {
    const QORCell* face = firstFaces[1];
    // Positions start at 1, so 0 can stand for no match and also keeps the search going until one
    // is found.
    int match = 0;
    for (int index = 1; index <= secondFaces.Size() && !match; ++index) {
      const QORCell* candidate = secondFaces[index];
      if (!face || !candidate) return trail.Fail(7);
      if (SameBox(face->GetBoundingBox(), candidate->GetBoundingBox())) match = index;
    }
    if (!match) return trail.Fail(8);
    firstFaces.RemovePosition(1);
    // A matched face is taken out so that it serves once: two faces with the same box in the first
    // result need two such faces in the second.
    secondFaces.RemovePosition(match);
  }
  return S_OK;
}

// The tool is written before the checks, so the caller receives it even when they fail.
HRESULT QORZvrSwapReplaceObject::GetToolReplacing(const QORISpecObject_var& replacing, QORISpecObject_var& tool) {
  constexpr QORTrail trail{"QORZvrSwapReplaceObject::GetToolReplacing"};
  tool = QORMfProceduralServices::GetMechanicalTool(replacing);
  const auto members = As<QORIDescendants>(tool);
  if (!members) return trail.Fail(1);
  // The replacing feature must be alone in its tool: a tool with 2 children is refused.
  if (members->GetNumberOfChildren() != 1) return trail.Fail(2);
  return S_OK;
}

// Each move uses its own reorder object, so nothing set for the first move of the swap remains for
// the second. The objects and the destination are given before the targets are computed, and Move
// comes last.
HRESULT QORZvrSwapReplaceObject::DoReorder(const QORISpecObject_var& feature, const QORISpecObject_var& target,
                                           int position) {
  constexpr QORTrail trail{"QORZvrSwapReplaceObject::DoReorder"};
  if (!feature || !target) return trail.Fail(1);
  const auto reorder = QORMake<QORZvrReorderObject>();
  if (!reorder) return trail.Fail(2);
  if (FAILED(reorder->SetObjectsToMove({feature}))) return trail.Fail(3);
  if (FAILED(reorder->SetDestination(target, position, 0, 0))) return trail.Fail(4);
  // The targets are computed for the move to be allowed, not compared with the target.
  QORListValQORBaseUnknown_var targets;
  if (FAILED(reorder->ComputeAuthorizedTargets(position, targets))) return trail.Fail(5);
  const HRESULT moved = reorder->Move(1);
  if (FAILED(moved)) return trail.Fail(6);
  // The result of Move is passed on as it is, so a success code other than S_OK reaches the caller
  // of the swap after the last move.
  return moved;
}

// The engine finds the replacing feature through its path, so a feature without path access, or
// with a null path, fails before the engine is created.
HRESULT QORZvrSwapReplaceObject::DoReplace(const QORISpecObject_var& replaced, const QORISpecObject_var& replacing) {
  constexpr QORTrail trail{"QORZvrSwapReplaceObject::DoReplace"};
  const auto access = As<QORIPathAccess>(replacing);
  if (!access) return trail.Fail(1);
  const QORPathElement_var path = access->GetPathElement();
  if (!path) return trail.Fail(3);
  static const QORIID inverse = QORIID::Intern("QORIPartReplaceInverse2");
  const auto replace = QORMake<QORMcoReplaceObject>(replaced, &inverse, nullptr, nullptr);
  if (!replace) return trail.Fail(4);
  replace->SetForReplacePath(path.Get(), 0);
  QORBaseUnknown_var element;
  // A replace that was refused, or that could not read the replacing element from its path, has left the
  // pointings on X: X must not move away from them.
  const HRESULT result = replace->Replace(element);
  // Both answers are needed: the call may succeed while the status says that the element was not
  // replaced. Either one makes Swap stop before its last move.
  if (FAILED(result) || replace->GetReplaceStatus(1) != QORMcoReplaceObject::Replaced) return trail.Fail(5);
  return S_OK;
}
