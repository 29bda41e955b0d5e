// The branch of an ordered body: where each child goes during a build, which feature is drawn for one that
// cannot draw itself, which children are visualized, which solid stands for the body, and what a
// modification or a removal in the body adds to and removes from the visualization.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviVisualization.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranch.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeLinear.h"
#include "Kivaform/MF0STARTUP/src/QORMfVisuTreeTrace.h"
#include "Kivaform/QORZvrPrtCont/QORMuiCheckRecursion.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

std::uint32_t DiezeleOf(const QORBaseUnknown_var& feature) {
  return feature ? QORZvlGNServices::GetDiezele(feature) : 0;
}

// Compares identifiers and not pointers, so two handles on the same feature match. A null on
// either side is never a match, not even with another null.
bool SameFeature(const QORBaseUnknown_var& left, const QORBaseUnknown_var& right) {
  return left && right && DiezeleOf(left) == DiezeleOf(right);
}

// Gives null both for a missing tree and for a tree of another kind, so one test in the callers
// covers the two cases.
QORMfVisuTreeLinear* LinearTree(QORMfVisuTree* tree) { return dynamic_cast<QORMfVisuTreeLinear*>(tree); }

/// Whether a child is a solid and whether it is a set; a failing question gives its code.
HRESULT Classify(const QORBaseUnknown_var& child, bool& solid, bool& set, const QORTrail& trail, int solidCode,
                 int setCode) {
  const auto behavior = As<QORIMf3DBehavior>(child);
  solid = behavior && SUCCEEDED(behavior->IsASolid());
  // A child that is not a solid by its behavior can still be a solid set, so the set services are
  // asked before it is classed as not solid.
  if (!solid) {
    const HRESULT solidSet = QORZvrSetServices::IsASolidSet(child);
    if (FAILED(solidSet)) return trail.Fail(solidCode);
    solid = solidSet == S_OK;
  }
  // This is asked for solids as well: the two answers are independent, and a child that is both a
  // solid and a set is handled differently from a plain solid.
  const HRESULT isSet = QORZvrSetServices::IsASet(child);
  if (FAILED(isSet)) return trail.Fail(setCode);
  set = isSet == S_OK;
  return S_OK;
}

}  // namespace

QORMfVisuTreeBranchLinear::QORMfVisuTreeBranchLinear() {
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranchLinear::QORMfVisuTreeBranchLinear");
}

QORMfVisuTreeBranchLinear::QORMfVisuTreeBranchLinear(const QORBaseUnknown_var& root) : QORMfVisuTreeBranch(root) {
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranchLinear::QORMfVisuTreeBranchLinear");
}

QORMfVisuTreeBranchLinear::~QORMfVisuTreeBranchLinear() {
  featuresToAdd_.RemoveAll();
  featuresToRemove_.RemoveAll();
}

// Removal does not go through this call in an ordered body; RemoveInLinearBody works out what a
// removal changes.
HRESULT QORMfVisuTreeBranchLinear::RemoveChild(const QORBaseUnknown_var&) { return E_NOTIMPL; }

// Bit 0x80 of the build option chooses how sets are placed. The option starts at 0, so the way
// without sub-linear branches is taken unless the tree sets that bit.
HRESULT QORMfVisuTreeBranchLinear::AddChild(const QORBaseUnknown_var& child, unsigned char& isSet, int position) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchLinear::AddChild"};
  if (!child) return trail.Fail(100);
  if (!tree_) return trail.Fail(200);
  QORZvrBuildRepMode option = 0;
  tree_->GetBuildOption(option);
  if (option & 0x80) {
    if (FAILED(ManageChildWithSubLinear(child, isSet, position))) return trail.Fail(400);
  } else if (FAILED(ManageChildWithoutSubLinear(child, isSet, position))) {
    return trail.Fail(500);
  }
  return S_OK;
}

// A child that is not a set goes to the tree's general list and to its visual parent. A set gets a
// sub-branch first, and is then listed as visible only if it participates in the result: in this
// branch when the root participates too, otherwise in the branch of its visual parent.
HRESULT QORMfVisuTreeBranchLinear::ManageChildWithSubLinear(const QORBaseUnknown_var& child, unsigned char& isSet,
                                                            int position) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchLinear::ManageChildWithSubLinear"};
  if (!child) return trail.Fail(100);
  QORMfVisuTreeLinear* tree = LinearTree(tree_);
  if (!tree) return trail.Fail(200);
  if (!subBranches_) return trail.Fail(300);
  if (!subBranchTable_) return trail.Fail(400);
  bool solid = false, set = false;
  if (FAILED(Classify(child, solid, set, trail, 500, 600))) return E_FAIL;
  isSet = set ? 1 : 0;
  if (!set) {
    if (FAILED(tree->AddInAllVisibleChildren(child, position))) return trail.Fail(2000);
    if (FAILED(tree->AddChildToVisuParent(child, solid ? 1 : 0))) return trail.Fail(2100);
    return S_OK;
  }
  const std::uint32_t diezele = DiezeleOf(child);
  if (!diezele) return trail.Fail(700);
  // A set met again keeps its existing sub-branch, and the tree is told about a solid branch only
  // when one is created.
  if (!subBranchTable_->count(diezele)) {
    std::unique_ptr<QORMfVisuTreeBranch> created;
    if (FAILED(CreateSubBranch(child, created))) return trail.Fail(800);
    if (!created) return trail.Fail(900);
    // The branch is given its tree before this branch takes it over.
    if (FAILED(created->SetVisuTreeIBelongTo(tree))) return trail.Fail(1000);
    AdoptSubBranch(std::move(created));
    unsigned char exists = 1;
    if (solid && FAILED(tree->SetSolidBranchExistance(exists))) return trail.Fail(1100);
  }
  unsigned char participates = 0;
  if (FAILED(ParticipeToResult(child, participates))) return trail.Fail(1200);
  // The sub-branch stays even when the set does not participate; the set is just not listed as
  // visible.
  if (!participates) return S_OK;
  unsigned char rootParticipates = 0;
  if (FAILED(ParticipeToResult(rootParticipates))) return trail.Fail(1300);
  if (rootParticipates) {
    if (FAILED(tree->AddInAllVisibleChildren(child, position))) return trail.Fail(1400);
    if (FAILED(AddToVisibleChildren(child))) return trail.Fail(1500);
    return S_OK;
  }
  const auto delegation = As<QORIZviVisualizationDelegation>(child);
  if (!delegation) return S_OK;
  QORBaseUnknown_var parent;
  if (FAILED(delegation->GetVisualParent(parent))) return trail.Fail(1600);
  if (!parent) return trail.Fail(1700);
  QORMfVisuTreeBranch* parentBranch = nullptr;
  // A visual parent without a branch has nowhere to show the child.
  if (FAILED(tree->GetBranch(parent, parentBranch)) || !parentBranch) return trail.Fail(1800);
  if (FAILED(parentBranch->AddToVisibleChildren(child))) return trail.Fail(1900);
  return S_OK;
}

// The order of the tests decides the placement: solids first, then other sets, then sketches, then
// the rest. A solid that is also a set is therefore handled as a solid, with a sub-branch in
// addition.
HRESULT QORMfVisuTreeBranchLinear::ManageChildWithoutSubLinear(const QORBaseUnknown_var& child, unsigned char& isSet,
                                                               int position) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchLinear::ManageChildWithoutSubLinear"};
  if (!child) return trail.Fail(100);
  QORMfVisuTreeLinear* tree = LinearTree(tree_);
  if (!tree) return trail.Fail(200);
  if (!subBranches_ || !subBranchTable_) return trail.Fail(300);
  bool solid = false, set = false;
  if (FAILED(Classify(child, solid, set, trail, 400, 500))) return E_FAIL;
  isSet = set ? 1 : 0;
  if (solid) {
    if (FAILED(tree->AddInAllVisibleChildren(child, position))) return trail.Fail(600);
    if (set) {
      if (FAILED(CreateSubBranchIfNeeded(child))) return trail.Fail(700);
      unsigned char exists = 1;
      if (FAILED(tree->SetSolidBranchExistance(exists))) return trail.Fail(800);
      // A solid set goes to its visual parent with 0 as the last argument, a plain solid with 1.
      if (FAILED(tree->AddChildToVisuParent(child, 0))) return trail.Fail(900);
    } else if (FAILED(tree->AddChildToVisuParent(child, 1))) {
      return trail.Fail(1000);
    }
    return S_OK;
  }
  if (set) {
    bool ordered = false;
    if (FAILED(tree->IsLinear(child, ordered))) return trail.Fail(1050);
    // Without sub-linear branches, a set that is not solid must be ordered; an unordered one is
    // refused before any branch is created for it.
    if (!ordered) return trail.Fail(1070);
    if (FAILED(CreateSubBranchIfNeeded(child))) return trail.Fail(1100);
    unsigned char participates = 0;
    if (FAILED(ParticipeToResult(child, participates))) return trail.Fail(1200);
    if (participates) {
      if (FAILED(tree->AddInAllVisibleChildren(child, position))) return trail.Fail(1300);
      if (FAILED(AddToVisibleChildren(child))) return trail.Fail(1400);
    }
    return S_OK;
  }
  // A sketch is shown in the tree's main branch, whichever branch received it.
  if (As<QORISketch>(child)) {
    QORMfVisuTreeBranch* main = nullptr;
    if (FAILED(tree->GetMainBranch(main))) return trail.Fail(1500);
    if (!main) return trail.Fail(1600);
    if (FAILED(main->AddToVisibleChildren(child))) return trail.Fail(1700);
    if (FAILED(tree->AddInAllVisibleChildren(child, position))) return trail.Fail(1800);
    return S_OK;
  }
  if (FAILED(tree->AddChildToVisuParent(child, 0))) return trail.Fail(1900);
  if (FAILED(tree->AddInAllVisibleChildren(child, position))) return trail.Fail(2000);
  return S_OK;
}

// Starts from the feature and climbs through main inputs until one can draw its geometry. If C
// modifies B, B modifies A and only A can draw, the answer is A. Sketches, and features that are
// not 3D geometrical elements, are returned as they are.
HRESULT QORMfVisuTreeBranchLinear::GetFeatureToBeDrawn(const QORBaseUnknown_var& feature, QORBaseUnknown_var& toDraw) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchLinear::GetFeatureToBeDrawn"};
  toDraw = feature;
  if (!feature) return trail.Fail(100);
  if (!As<QORISpecObject>(feature) || !As<QORI3DGeometricalElement>(feature) || As<QORISketch>(feature)) return S_OK;
  QORMuiCheckRecursion guard;
  QORBaseUnknown_var current = feature;
  for (;;) {
    unsigned char canDraw = 0;
    if (FAILED(CanDrawGeometry(current, canDraw))) return trail.Fail(200);
    if (canDraw) break;
    QORBaseUnknown_var input;
    unsigned char noDescription = 0;
    if (FAILED(RetrieveMainInputInVisualizedForNonUptodateSolid(current, input, noDescription))) return trail.Fail(400);
    // The climb stops at a feature that has no input description, or when the recursion guard
    // rejects the next input. The answer is then the last feature reached, even though it cannot
    // draw.
    if (noDescription || FAILED(guard.AreDataValid(input))) break;
    current = input;
  }
  toDraw = current;
  return S_OK;
}

// Gives the next step of the climb. A feature without an input description is returned as its own
// input with noDescription at 1, which tells the caller to stop. Only a modification yields its
// main input; for another type the input stays null and noDescription stays 0.
HRESULT QORMfVisuTreeBranchLinear::RetrieveMainInputInVisualizedForNonUptodateSolid(const QORBaseUnknown_var& feature,
                                                                                    QORBaseUnknown_var& input,
                                                                                    unsigned char& noDescription) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchLinear::RetrieveMainInputInVisualizedForNonUptodateSolid"};
  input = nullptr;
  noDescription = 0;
  const auto description = As<QORIInputDescription>(feature);
  if (!feature || !description) {
    input = feature;
    noDescription = 1;
    return S_OK;
  }
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  if (FAILED(description->GetFeatureType(type))) return trail.Fail(200);
  if (type != QORIInputDescription::FeatureType_Modification) return S_OK;
  QORBaseUnknown_var main;
  if (FAILED(description->GetMainInput(main))) return trail.Fail(300);
  if (!main) return trail.Fail(400);
  input = main;
  return S_OK;
}

// Visualized children are the visible ones minus those in the tree's removal table, in the same
// order. With A, B and C visible and B in the table, the result is A and C. If bit 0x10 of the
// option is set and B is the current feature, B stays in and the result is A, B and C.
HRESULT QORMfVisuTreeBranchLinear::GetVisualizedChildren(QORListValQORBaseUnknown_var& children) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchLinear::GetVisualizedChildren"};
  QORMfVisuTreeLinear* tree = LinearTree(tree_);
  if (!tree) return trail.Fail(100);
  QORZvrOptimizedList* table = nullptr;
  if (FAILED(tree->GetTableOfFeatureToRemoveFromVisualization(table)) || !table) return trail.Fail(200);
  // With nothing to remove, the visible children are the answer as they stand.
  if (table->Size() == 0) {
    visibleChildren_.AppendTo(children);
    return S_OK;
  }
  QORZvrBuildRepMode option = 0;
  tree->GetBuildOption(option);
  QORBaseUnknown_var current;
  tree->GetCurrentFeature(current);
  QORZvrOptimizedList added;
  for (int index = 0; index < visibleChildren_.Size(); ++index) {
    const QORBaseUnknown_var child = visibleChildren_.Object(index);
    if (table->Locate(visibleChildren_.Diezele(index)) < 0) {
      children.Append(child);
      added.Insert(child);
    } else if ((option & 0x10) && SameFeature(child, current) && added.Locate(child) < 0) {
      children.Append(child);
      added.Insert(child);
    }
  }
  return S_OK;
}

HRESULT QORMfVisuTreeBranchLinear::ComputeDrawnSolid() {
  constexpr QORTrail trail{"QORMfVisuTreeBranchLinear::ComputeDrawnSolid"};
  QORListValQORBaseUnknown_var visualized;
  if (FAILED(GetVisualizedChildren(visualized))) return trail.Fail(100);
  drawnSolid_ = QORBaseUnknown_WR();
  // Searches from the end, so the last visualized solid stands for the body; these lists count
  // from 1. With solid, curve, solid, the third entry is taken. Without a solid the reference
  // stays empty and the call still succeeds.
  for (int position = visualized.Size(); position >= 1; --position) {
    const auto behavior = As<QORIMf3DBehavior>(visualized[position]);
    if (behavior && behavior->IsASolid() == S_OK) {
      drawnSolid_ = QORBaseUnknown_WR(visualized[position]);
      break;
    }
  }
  return S_OK;
}

// Works out the change for a modified feature and also keeps it in the two members, where
// GetFeaturesToAddAndRemove can read it. S_FALSE means there is nothing to add or remove;
// SUCCEEDED accepts it too, so callers that care must compare the code.
HRESULT QORMfVisuTreeBranchLinear::ModifyGeomInLinearBody(const QORBaseUnknown_var& feature,
                                                          QORListValQORBaseUnknown_var& toAdd,
                                                          QORListValQORBaseUnknown_var& toRemove) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchLinear::ModifyGeomInLinearBody"};
  featuresToAdd_.RemoveAll();
  featuresToRemove_.RemoveAll();
  if (!feature) return trail.Fail(100);
  QORMfVisuTreeLinear* tree = LinearTree(tree_);
  if (!tree) return trail.Fail(200);
  QORBaseUnknown_var drawn;
  if (FAILED(GetFeatureToBeDrawn(feature, drawn))) return trail.Fail(300);
  // When another feature has to be drawn instead, the modified one goes into the removal table,
  // and GetVisualizedChildren leaves it out from then on.
  if (!SameFeature(drawn, feature) && FAILED(tree->AddInTableOfFeatureToRemoveFromVisualization(feature)))
    return trail.Fail(400);
  // Only a feature visible in this branch is added, together with the removals the tree computes
  // for it. Otherwise both lists stay empty.
  if (visibleChildren_.Locate(drawn) >= 0) {
    if (FAILED(tree->ComputeFeatureToRemove(drawn, 0, &featuresToRemove_))) return trail.Fail(600);
    featuresToAdd_.Append(drawn);
  }
  toAdd = featuresToAdd_;
  toRemove = featuresToRemove_;
  return toAdd.IsEmpty() && toRemove.IsEmpty() ? S_FALSE : S_OK;
}

// The counterpart of ModifyGeomInLinearBody: the feature itself is what leaves the visualization.
HRESULT QORMfVisuTreeBranchLinear::RemoveInLinearBody(const QORBaseUnknown_var& feature,
                                                      QORListValQORBaseUnknown_var& toAdd,
                                                      QORListValQORBaseUnknown_var& toRemove) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchLinear::RemoveInLinearBody"};
  featuresToAdd_.RemoveAll();
  featuresToRemove_.RemoveAll();
  if (!feature) return trail.Fail(100);
  QORMfVisuTreeLinear* tree = LinearTree(tree_);
  if (!tree) return trail.Fail(200);
  featuresToRemove_.Append(feature);
  QORBaseUnknown_var drawn;
  if (FAILED(GetFeatureToBeDrawn(feature, drawn))) return trail.Fail(300);
  if (!SameFeature(drawn, feature) && FAILED(tree->AddInTableOfFeatureToRemoveFromVisualization(feature)))
    return trail.Fail(400);
  // The same query that fills the removals for a modification fills the additions here.
  if (FAILED(tree->ComputeFeatureToRemove(drawn, 0, &featuresToAdd_))) return trail.Fail(500);
  toAdd = featuresToAdd_;
  toRemove = featuresToRemove_;
  return toAdd.IsEmpty() && toRemove.IsEmpty() ? S_FALSE : S_OK;
}

// Computes nothing: both arguments are read as input and stored as the pending change, replacing
// the earlier one.
HRESULT QORMfVisuTreeBranchLinear::ModifyOneChildInLinearBody(QORListValQORBaseUnknown_var& toAdd,
                                                              QORListValQORBaseUnknown_var& toRemove) {
  featuresToAdd_ = toAdd;
  featuresToRemove_ = toRemove;
  return toAdd.IsEmpty() && toRemove.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT QORMfVisuTreeBranchLinear::GetFeaturesToAddAndRemove(QORListValQORBaseUnknown_var& toAdd,
                                                             QORListValQORBaseUnknown_var& toRemove) const {
  toAdd = featuresToAdd_;
  toRemove = featuresToRemove_;
  return S_OK;
}

// Replaces both lists as a whole and does not merge them with a change stored before.
HRESULT QORMfVisuTreeBranchLinear::SetFeaturesToAddAndRemove(const QORListValQORBaseUnknown_var& toAdd,
                                                             const QORListValQORBaseUnknown_var& toRemove) {
  featuresToAdd_ = toAdd;
  featuresToRemove_ = toRemove;
  return S_OK;
}
