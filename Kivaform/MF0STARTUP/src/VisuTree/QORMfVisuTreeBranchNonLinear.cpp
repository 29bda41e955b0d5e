// The branch of an unordered body: the children it added, the children it shows, its solids and the
// need-to-apply-GA flag of each child; the removal of a child from every list of the tree, the erasure of
// the branch, and the solids moved to the body that shows this body's representation.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranch.h"
#include "Kivaform/MF0STARTUP/src/QORMfVisuTreeTrace.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// Keeps one branch of the visualization tree in step with the tree-wide lists while children come
// and go. An added child is recorded in the tree and in this branch, gets a sub-branch if it is a
// set, and is then listed on the branch that shows it, which may be another one. Removal asks the
// tree for that showing branch and clears the child from its lists. Sub-branches sit in an owning
// list with a table from identifier to place, and the two must change together. The tree must be
// set first, since adding and removing children both fail without it.
constexpr QORTrail kAddChildTrail{"QORMfVisuTreeBranchNonLinear::AddChild"};

// A null feature gives 0. AddSetChild, RemoveChild for a set, and the GA flag methods take 0 as
// having no identifier and refuse the child.
std::uint32_t DiezeleOf(const QORBaseUnknown_var& feature) {
  return feature ? QORZvlGNServices::GetDiezele(feature) : 0;
}

// Entries are matched by identifier and not by object, so every entry with the child's number
// goes, duplicates included. Positions in these lists start at 1, and the walk runs from the end
// so that a removal never shifts an entry still to be tested: in a list of 4, taking out position
// 3 leaves 2 and 1 where they were.
void RemoveFromList(QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& child) {
  const std::uint32_t diezele = DiezeleOf(child);
  for (int position = list.Size(); position >= 1; --position)
    if (DiezeleOf(list[position]) == diezele) list.RemovePosition(position);
}

// The branch's plain lists (all solid features, solids pointing current sketch) take and give up children
// alike; only their names and what their reading does to the caller's list differ.

HRESULT AppendToList(QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& child, const QORTrail& trail) {
  if (!child) return trail.Fail(100);
  list.Append(child);
  return S_OK;
}

// A child that is not in the list is no failure: the list stays as it is and S_OK comes back.
// RemoveFromAllLists needs this, as it calls the removals without first asking whether the child
// is there.
HRESULT RemoveFromList(QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& child, const QORTrail& trail) {
  if (!child) return trail.Fail(100);
  RemoveFromList(list, child);
  return S_OK;
}

}  // namespace

QORMfVisuTreeBranchNonLinear::QORMfVisuTreeBranchNonLinear() {
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranchNonLinear::QORMfVisuTreeBranchNonLinear");
}

QORMfVisuTreeBranchNonLinear::QORMfVisuTreeBranchNonLinear(const QORBaseUnknown_var& root) : QORMfVisuTreeBranch(root) {
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranchNonLinear::QORMfVisuTreeBranchNonLinear");
}

// A destructor has no status to return, so a failed reset only leaves its number on the trail. The
// call names the class because virtual dispatch goes no further down than this class during
// destruction.
QORMfVisuTreeBranchNonLinear::~QORMfVisuTreeBranchNonLinear() {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::~QORMfVisuTreeBranchNonLinear"};
  if (FAILED(QORMfVisuTreeBranchNonLinear::ResetComputedData())) trail.Leave(100);
}

// The base class goes first, and if it fails the lists and flags of this class stay untouched. The
// record of added children is emptied as well, so AddChild no longer takes an earlier child for a
// duplicate afterwards.
HRESULT QORMfVisuTreeBranchNonLinear::ResetComputedData() {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::ResetComputedData"};
  if (FAILED(QORMfVisuTreeBranch::ResetComputedData())) return trail.Fail(200);
  needToApplyGA_.clear();
  solidsPointingCurrentSketch_.RemoveAll();
  allSolidFeatures_.RemoveAll();
  visualizedChildren_.RemoveAll();
  childrenAddedByThisBranch_.RemoveAll();
  return S_OK;
}

// The children are appended, so a caller that wants only this branch's children must pass an empty
// list, as ManageSolidsInSubBody does.
HRESULT QORMfVisuTreeBranchNonLinear::GetVisualizedChildren(QORListValQORBaseUnknown_var& children) {
  visualizedChildren_.AppendTo(children);
  return S_OK;
}

// Gives S_OK when the child is added or was already there, and S_FALSE when an ordered set is
// turned down. isSet becomes 1 for a set even if it is then turned down, but stays 0 for a
// repeated child, because the duplicate test returns before the set test.
HRESULT QORMfVisuTreeBranchNonLinear::AddChild(const QORBaseUnknown_var& child, unsigned char& isSet, int position) {
  const QORTrail& trail = kAddChildTrail;
  isSet = 0;
  if (!child) return trail.Fail(100);
  if (!tree_) return trail.Fail(200);
  if (!subBranches_) return trail.Fail(300);
  if (!subBranchTable_) return trail.Fail(400);
  // This record counts places from 0, so 0 is a hit here, whereas the QORListVal lists in this
  // code are tested with >= 1.
  if (childrenAddedByThisBranch_.Locate(child) >= 0) {
    ZvrTraceObject::Trace(kVisuTreeTrace,
                          "QORMfVisuTreeBranchNonLinear::AddChild de %s a deja ete ajoute dans cette branche. "
                          "Annulation de l ajout",
                          TraceName(child).c_str());
    return S_OK;
  }
  // Both records are written before the child is known to be a set. MakeSubBranch counts on this
  // order when it takes an ordered set back out of the two.
  if (FAILED(tree_->AddInAllVisibleChildren(child, position))) return trail.Fail(600);
  if (FAILED(AddToChildrenAddedByThisBranch(child))) return trail.Fail(700);

  const HRESULT set = QORZvrSetServices::IsASet(child);
  if (FAILED(set)) return trail.Fail(800);
  if (set == S_OK) {
    isSet = 1;
    bool shown = false;
    // Two cases stop here. S_FALSE for a refused set must reach the caller unchanged, and a set
    // that takes no part in the result ends with S_OK, recorded as added but not put among the
    // visible children by ShowChild.
    if (const HRESULT added = AddSetChild(child, shown); added != S_OK || !shown) return added;
  }
  return ShowChild(child);
}

// AddChild and its helpers share one trail, so their failure numbers form one series: up to 800 in
// AddChild, 900 and 1300 here, 950 to 1200 in MakeSubBranch, 1400 to 1900 in ShowChild. A new
// failure needs a number that none of them uses.
HRESULT QORMfVisuTreeBranchNonLinear::AddSetChild(const QORBaseUnknown_var& child, bool& shown) {
  const QORTrail& trail = kAddChildTrail;
  const std::uint32_t diezele = DiezeleOf(child);
  if (!diezele) return trail.Fail(900);
  // A set that already has a sub-branch keeps it. This can happen after
  // ResetChildrenAddedByThisBranch, which empties the duplicate record but leaves the table alone.
  if (!subBranchTable_->count(diezele))
    if (const HRESULT made = MakeSubBranch(child); made != S_OK) return made;
  unsigned char participates = 0;
  if (FAILED(ParticipeToResult(child, participates))) return trail.Fail(1300);
  if (!participates)
    ZvrTraceObject::Trace(kVisuTreeTrace, "Child %s n a pas de rep. Ses enfants seront ajoutes a son visu parent.",
                          TraceName(child).c_str());
  shown = participates != 0;
  return S_OK;
}

// The new branch belongs to the local pointer until AdoptSubBranch takes it, so a failure before
// that point destroys it and leaves the list and table of sub-branches unchanged.
HRESULT QORMfVisuTreeBranchNonLinear::MakeSubBranch(const QORBaseUnknown_var& set) {
  const QORTrail& trail = kAddChildTrail;
  const HRESULT ordered = QORZvrSetServices::IsAnOrderedSet(set, 0);
  if (FAILED(ordered)) return trail.Fail(950);
  if (ordered == S_OK) {
    // An ordered set has no place under an unordered body: the addition is taken back.
    ZvrTraceObject::Trace(kVisuTreeTrace,
                          "QORMfVisuTreeBranchNonLinear::AddChild : %s ne peut etre ajoute. Lineaire sous non "
                          "lineaire !",
                          TraceName(set).c_str());
    if (FAILED(RemoveFromAddedByThisBranch(set))) return trail.Fail(970);
    if (FAILED(tree_->RemoveInAllVisibleChildren(set))) return trail.Fail(980);
    // S_FALSE is a success code that FAILED does not catch, which is why AddSetChild and AddChild
    // compare the result with S_OK instead.
    return S_FALSE;
  }
  std::unique_ptr<QORMfVisuTreeBranch> created;
  if (FAILED(CreateSubBranch(set, created))) return trail.Fail(1000);
  if (!created) return trail.Fail(1100);
  // The branch is given its tree before this branch takes it over.
  if (FAILED(created->SetVisuTreeIBelongTo(tree_))) return trail.Fail(1200);
  AdoptSubBranch(std::move(created));
  ZvrTraceObject::Trace(kVisuTreeTrace, "Branche %s ajoutee comme sous branche de %s", TraceName(set).c_str(),
                        TraceName(rootFeature_).c_str());
  return S_OK;
}

// Picks the branch that lists the child. If this branch's root takes part in the result, it is
// this branch; otherwise the tree is asked, and the child goes to the branch it names.
HRESULT QORMfVisuTreeBranchNonLinear::ShowChild(const QORBaseUnknown_var& child) {
  const QORTrail& trail = kAddChildTrail;
  unsigned char rootParticipates = 0;
  if (FAILED(ParticipeToResult(rootParticipates))) return trail.Fail(1400);
  QORMfVisuTreeBranch* shows = this;
  if (rootParticipates) {
    if (FAILED(AddToVisibleChildren(child))) return trail.Fail(1800);
  } else {
    if (FAILED(tree_->GetBranchOfFeature(child, shows))) return trail.Fail(1500);
    // A successful answer without a branch counts as a failure, since the next line would
    // dereference it.
    if (!shows) return trail.Fail(1600);
    if (FAILED(shows->AddToVisibleChildren(child))) return trail.Fail(1700);
  }
  // The tree pairs the child's identifier with the branch that shows it, which need not be the one
  // that added it. RemoveFromAllLists drops this entry again.
  if (FAILED(tree_->AddInQORDiezeleVoidHTableChildrenAndBranch(DiezeleOf(child), shows))) return trail.Fail(1900);
  return S_OK;
}

// For a set, the sub-branch is detached and erased first, so the set's own children leave the
// lists before the set does. The set itself is then handled like a plain child: out of the shared
// lists, then out of this branch's record.
HRESULT QORMfVisuTreeBranchNonLinear::RemoveChild(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::RemoveChild"};
  if (!child) return trail.Fail(100);
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranchNonLinear::RemoveChild de %s dans %s",
                        TraceName(child).c_str(), TraceName(rootFeature_).c_str());
  if (!subBranchTable_) return trail.Fail(200);
  const HRESULT set = QORZvrSetServices::IsASet(child);
  if (FAILED(set)) return trail.Fail(300);
  if (set == S_OK) {
    const std::uint32_t diezele = DiezeleOf(child);
    if (!diezele) return trail.Fail(400);
    if (!subBranches_) return trail.Fail(500);
    QORMfVisuTreeBranch* sub = nullptr;
    if (FAILED(GetSubBranch(diezele, sub))) return trail.Fail(600);
    // The lookup can answer with this very branch, and a branch cannot take itself out of its own
    // sub-branches.
    if (!sub || sub == this) return trail.Fail(700);
    // Ownership passes to this local pointer, so the sub-branch stays alive while EraseBranch runs
    // on it and is destroyed at the end of the block, even when the erasure fails.
    const std::unique_ptr<QORMfVisuTreeBranch> taken = TakeOutSubBranch(sub);
    if (!taken) return trail.Fail(700);
    auto* nonLinear = dynamic_cast<QORMfVisuTreeBranchNonLinear*>(taken.get());
    if (nonLinear && FAILED(nonLinear->EraseBranch())) return trail.Fail(800);
  }
  if (FAILED(RemoveFromAllLists(child))) return trail.Fail(900);
  if (FAILED(RemoveFromAddedByThisBranch(child))) return trail.Fail(1000);
  return S_OK;
}

// Works on the branch that shows the child, which may differ from this one. This branch's record
// of added children is left alone, so RemoveChild clears it afterwards and EraseBranch can loop
// over it while calling this method.
HRESULT QORMfVisuTreeBranchNonLinear::RemoveFromAllLists(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::RemoveFromAllLists"};
  if (!child) return trail.Fail(100);
  if (!tree_) return trail.Fail(200);
  // The child is removed only if the tree lists it as visible; a child that is not listed goes on
  // to the next step without a failure.
  if (tree_->IsChildVisible(child) == S_OK && FAILED(tree_->RemoveInAllVisibleChildren(child))) return trail.Fail(400);
  QORMfVisuTreeBranch* shows = nullptr;
  if (FAILED(tree_->GetBranchOfFeature(child, shows)) || !shows) return trail.Fail(500);
  QORListValQORBaseUnknown_var visible;
  shows->GetVisibleChildren(visible);
  if (visible.Locate(child) >= 1 && FAILED(shows->RemoveFromVisibleChildren(child))) return trail.Fail(600);
  // These lists exist only in unordered branches, so a showing branch of another kind skips them
  // and goes on with the lists common to all branches.
  if (auto* nonLinear = dynamic_cast<QORMfVisuTreeBranchNonLinear*>(shows)) {
    if (FAILED(nonLinear->RemoveFromVisualizedChildren(child))) return trail.Fail(700);
    if (FAILED(nonLinear->RemoveFromSolidsPointingCurrentSketch(child))) return trail.Fail(800);
    if (FAILED(nonLinear->RemoveFromAllSolidFeatures(child))) return trail.Fail(900);
  }
  if (FAILED(shows->RemoveFromSketchChildren(child))) return trail.Fail(1000);
  if (FAILED(shows->RemoveFromConstraintChildren(child))) return trail.Fail(1100);
  if (FAILED(shows->RemoveFromMainSolidChildren(child))) return trail.Fail(1200);
  // The drawn solid is chosen from the main solids, so it must be worked out again after the child
  // has left them; otherwise it could still name the removed child.
  if (FAILED(shows->ComputeDrawnSolid())) return trail.Fail(1300);
  if (FAILED(tree_->RemoveFromQORDiezeleVoidHTableChildrenAndBranch(child))) return trail.Fail(1400);
  return S_OK;
}

// Clears the children this branch added, then its sub-branches from the last to the first, each
// unordered one erasing its own content before it is destroyed. A failure stops the work midway
// and leaves the remaining children and sub-branches in place.
HRESULT QORMfVisuTreeBranchNonLinear::EraseBranch() {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::EraseBranch"};
  ZvrTraceObject::TraceMeIn(kVisuTreeTrace, "QORMfVisuTreeBranchNonLinear::EraseBranch pour %s",
                            TraceName(rootFeature_).c_str());
  // The destructor closes the trace level on every way out, including the failures below.
  struct Closer {
    ~Closer() { ZvrTraceObject::TraceMeOut(kVisuTreeTrace, ""); }
  } closer;
  if (!tree_) return trail.Fail(100);
  if (!subBranchTable_) return trail.Fail(200);
  // The record is not changed inside the loop, so the indexes stay valid; it is emptied in one go
  // once all the children are out of the lists.
  for (int index = 0; index < childrenAddedByThisBranch_.Size(); ++index) {
    const QORBaseUnknown_var child = childrenAddedByThisBranch_.Object(index);
    if (!child) return trail.Fail(500);
    ZvrTraceObject::Trace(kVisuTreeTrace, "On tente de supprimer %s de toutes les listes ", TraceName(child).c_str());
    if (FAILED(RemoveFromAllLists(child))) return trail.Fail(700);
  }
  childrenAddedByThisBranch_.RemoveAll();
  if (!subBranches_) return trail.Fail(800);
  // Taking sub-branches from the back keeps the places of the others right in the table, so
  // nothing has to be renumbered as in TakeOutSubBranch.
  while (!subBranches_->empty()) {
    QORMfVisuTreeBranch* sub = subBranches_->back().get();
    if (!sub) return trail.Fail(900);
    auto* nonLinear = dynamic_cast<QORMfVisuTreeBranchNonLinear*>(sub);
    if (nonLinear && FAILED(nonLinear->EraseBranch())) return trail.Fail(1000);
    // The table entry must go before pop_back, which destroys the branch whose identifier is read
    // here. A missing entry means that list and table disagree, and counts as a failure.
    if (!subBranchTable_->erase(sub->GetRootDiezele())) return trail.Fail(1200);
    subBranches_->pop_back();
  }
  return S_OK;
}

// Gives the caller ownership of the sub-branch, or null if it is not one of this branch's. Places
// in the table start at 1 while the index starts at 0, so the one removed had place index + 1 and
// only greater places drop by one. With four sub-branches, taking index 1 removes place 2 and
// turns 3 and 4 into 2 and 3.
std::unique_ptr<QORMfVisuTreeBranch> QORMfVisuTreeBranchNonLinear::TakeOutSubBranch(QORMfVisuTreeBranch* sub) {
  if (!subBranches_ || !subBranchTable_) return nullptr;
  std::size_t index = 0;
  while (index < subBranches_->size() && (*subBranches_)[index].get() != sub) ++index;
  if (index == subBranches_->size()) return nullptr;
  std::unique_ptr<QORMfVisuTreeBranch> taken = std::move((*subBranches_)[index]);
  subBranches_->erase(subBranches_->begin() + static_cast<std::ptrdiff_t>(index));
  subBranchTable_->erase(taken->GetRootDiezele());
  // Later sub-branches move up by one place.
  for (auto& [diezele, position] : *subBranchTable_)
    if (position > index + 1) --position;
  return taken;
}

// The drawn solid is the last main solid whose geometry can be drawn: with A, B and C in the list
// and C not drawable, it is B. A surface set has none, and the result stays empty if no solid
// qualifies.
HRESULT QORMfVisuTreeBranchNonLinear::ComputeDrawnSolid() {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::ComputeDrawnSolid"};
  // Emptied before anything can fail, so an early exit does not leave the previous solid behind.
  drawnSolid_ = QORBaseUnknown_WR();
  const HRESULT surface = QORZvrSetServices::IsASurfaceSet(rootFeature_, 0);
  if (FAILED(surface)) return trail.Fail(100);
  if (surface == S_OK) return S_OK;
  for (int index = mainSolidChildren_.Size() - 1; index >= 0; --index) {
    const QORBaseUnknown_var solid = mainSolidChildren_.Object(index);
    if (!solid) return trail.Fail(300);
    unsigned char canDraw = 0;
    if (FAILED(CanDrawGeometry(solid, canDraw))) return trail.Fail(400);
    if (canDraw) {
      drawnSolid_ = QORBaseUnknown_WR(solid);
      ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranchNonLinear::ComputeDrawnSolid : Drawn solid : %s",
                            TraceName(solid).c_str());
      break;
    }
  }
  return S_OK;
}

HRESULT QORMfVisuTreeBranchNonLinear::AddToVisualizedChildren(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::AddToVisualizedChildren"};
  if (!child) return trail.Fail(100);
  visualizedChildren_.Insert(child);
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranchNonLinear::AddToVisualizedChildren de %s pour %s",
                        TraceName(child).c_str(), TraceName(rootFeature_).c_str());
  return S_OK;
}

// A child without an identifier is a failure, but one that is simply not in the list gives S_OK
// and no trace line.
HRESULT QORMfVisuTreeBranchNonLinear::RemoveFromVisualizedChildren(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::RemoveFromVisualizedChildren"};
  if (!child) return trail.Fail(100);
  if (!DiezeleOf(child)) return trail.Fail(200);
  if (!visualizedChildren_.Remove(child)) return S_OK;
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranchNonLinear::RemoveFromVisualizedChildren de %s pour %s",
                        TraceName(child).c_str(), TraceName(rootFeature_).c_str());
  return S_OK;
}

HRESULT QORMfVisuTreeBranchNonLinear::ResetVisualizedChildren() {
  visualizedChildren_.RemoveAll();
  return S_OK;
}

HRESULT QORMfVisuTreeBranchNonLinear::AddToChildrenAddedByThisBranch(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::AddToChildrenAddedByThisBranch"};
  if (!child) return trail.Fail(100);
  childrenAddedByThisBranch_.Insert(child);
  return S_OK;
}

// Only this branch's own record changes; the tree's lists and the showing branch are the business
// of RemoveFromAllLists.
HRESULT QORMfVisuTreeBranchNonLinear::RemoveFromAddedByThisBranch(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::RemoveFromAddedByThisBranch"};
  if (!child || !DiezeleOf(child)) return trail.Fail(100);
  if (!childrenAddedByThisBranch_.Remove(child)) return S_OK;
  ZvrTraceObject::Trace(kVisuTreeTrace, "QORMfVisuTreeBranchNonLinear::RemoveFromAddedByThisBranch de %s pour %s",
                        TraceName(child).c_str(), TraceName(rootFeature_).c_str());
  return S_OK;
}

HRESULT QORMfVisuTreeBranchNonLinear::GetChildrenAddedByThisBranch(QORListValQORBaseUnknown_var& children) const {
  childrenAddedByThisBranch_.AppendTo(children);
  return S_OK;
}

HRESULT QORMfVisuTreeBranchNonLinear::ResetChildrenAddedByThisBranch() {
  childrenAddedByThisBranch_.RemoveAll();
  return S_OK;
}

HRESULT QORMfVisuTreeBranchNonLinear::AddToAllSolidFeatures(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::AddToAllSolidFeatures"};
  return AppendToList(allSolidFeatures_, child, trail);
}

HRESULT QORMfVisuTreeBranchNonLinear::RemoveFromAllSolidFeatures(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::RemoveFromAllSolidFeatures"};
  return RemoveFromList(allSolidFeatures_, child, trail);
}

// Reading all solid features replaces the caller's list; the other readings append to it.
HRESULT QORMfVisuTreeBranchNonLinear::GetAllSolidFeatures(QORListValQORBaseUnknown_var& children) const {
  children = allSolidFeatures_;
  return S_OK;
}

HRESULT QORMfVisuTreeBranchNonLinear::ResetAllSolidFeatures() {
  allSolidFeatures_.RemoveAll();
  return S_OK;
}

HRESULT QORMfVisuTreeBranchNonLinear::InsertSolidsPointingCurrentSketch(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::InsertSolidsPointingCurrentSketch"};
  return AppendToList(solidsPointingCurrentSketch_, child, trail);
}

HRESULT QORMfVisuTreeBranchNonLinear::RemoveFromSolidsPointingCurrentSketch(const QORBaseUnknown_var& child) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::RemoveFromSolidsPointingCurrentSketch"};
  return RemoveFromList(solidsPointingCurrentSketch_, child, trail);
}

HRESULT QORMfVisuTreeBranchNonLinear::GetSolidsPointingCurrentSketch(QORListValQORBaseUnknown_var& children) const {
  children.Append(solidsPointingCurrentSketch_);
  return S_OK;
}

HRESULT QORMfVisuTreeBranchNonLinear::ResetSolidsPointingCurrentSketch() {
  solidsPointingCurrentSketch_.RemoveAll();
  return S_OK;
}

// The first value recorded for an identifier stays: emplace does nothing if the key exists, so
// inserting 0 and then 1 leaves 0 and still gives S_OK. To change a flag, the flags must be reset
// first.
HRESULT QORMfVisuTreeBranchNonLinear::InsertNeedToApplyGA(const QORBaseUnknown_var& child, unsigned char value) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::InsertNeedToApplyGA"};
  if (!child) return trail.Fail(100);
  const std::uint32_t diezele = DiezeleOf(child);
  if (!diezele) return trail.Fail(200);
  needToApplyGA_.emplace(diezele, value);
  return S_OK;
}

// A child without a recorded flag is a failure, yet value is then 1, so a caller that ignores the
// status reads the flag as set.
HRESULT QORMfVisuTreeBranchNonLinear::GetNeedToApplyGA(const QORBaseUnknown_var& child, unsigned char& value) const {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::GetNeedToApplyGA"};
  value = 1;
  if (!child) return trail.Fail(100);
  const std::uint32_t diezele = DiezeleOf(child);
  if (!diezele) return trail.Fail(200);
  const auto entry = needToApplyGA_.find(diezele);
  if (entry == needToApplyGA_.end()) return trail.Fail(300);
  value = entry->second;
  return S_OK;
}

HRESULT QORMfVisuTreeBranchNonLinear::ResetNeedToApplyGA() {
  needToApplyGA_.clear();
  return S_OK;
}

// Works out which body presents this body's solids and moves them there. A missing service, a
// missing owner or an empty list of main solids ends the work with S_OK and handled at 0. The
// solid may be null; then only the owner's main solids are updated, at the end.
HRESULT QORMfVisuTreeBranchNonLinear::ManageSolidsInSubBody(int mode, const QORBaseUnknown_var& solid,
                                                            QORBaseUnknown_var& tool, unsigned char& handled) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinear::ManageSolidsInSubBody"};
  tool = nullptr;
  handled = 0;
  if (!rootFeature_) return trail.Fail(100);
  const unsigned char bag = QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(As<QORISpecObject>(rootFeature_));
  QORIZviServicesForVisu_var services;
  QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services);
  if (!services) return S_OK;
  if (bag) services->SetBuildRepMode(0x80);
  const QORBaseUnknown_var owner = services->GetTopShapeBodyAndPath(rootFeature_.Get(), nullptr);
  if (!owner) return S_OK;
  if (!tree_) return trail.Fail(200);
  if (mainSolidChildren_.Size() == 0) return S_OK;
  QORMfVisuTreeBranch* ownerBranch = nullptr;
  if (FAILED(tree_->GetBranch(owner, ownerBranch)) || !ownerBranch) return trail.Fail(400);
  if (solid) {
    QORListValQORBaseUnknown_var ownerVisualized;
    if (FAILED(ownerBranch->GetVisualizedChildren(ownerVisualized))) return trail.Fail(500);
    auto* ownerNonLinear = dynamic_cast<QORMfVisuTreeBranchNonLinear*>(ownerBranch);
    // The owner already shows the solid itself. It is taken out of that list, unless the bag
    // representation is active for the owner, and counts as handled either way.
    if (ownerVisualized.Locate(solid) >= 1) {
      if (!QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(As<QORISpecObject>(owner)) && ownerNonLinear &&
          FAILED(ownerNonLinear->RemoveFromVisualizedChildren(solid)))
        return trail.Fail(600);
      handled = 1;
    } else {
      unsigned char visualized = 0;
      if (FAILED(IAmIVisualized(visualized))) return trail.Fail(700);
      // A body that is not visualized leaves everything as it is: this return skips both the
      // secondary solids and the update of the owner's main solids.
      if (!visualized) {
        handled = 1;
        return S_OK;
      }
      // With a mode other than 0, the solid is handled only if the tool found is this branch's own
      // root. With mode 1 and another body as tool, handled stays 0, and the solid leaves this
      // branch's visualized children below.
      if (mode != 0) {
        tool = QORZVUIVisuInternalServices::GetToolForBoolean(rootFeature_, tree_->GetView() == MfViewForSimulation);
        if (tool && DiezeleOf(tool) == rootDiezele_) handled = 1;
      }
    }
    if (mode == 0) handled = 1;
    if (handled) {
      if (FAILED(ownerBranch->AddToSecondarySolidFeatures(solid))) return trail.Fail(900);
    } else if (FAILED(RemoveFromVisualizedChildren(solid))) {
      return trail.Fail(1000);
    }
  }
  const auto descendants = As<QORIDescendants>(rootFeature_);
  if (!descendants) return trail.Fail(1100);
  QORListValQORBaseUnknown_var ownerSolids;
  ownerBranch->GetMainSolidsChildren(ownerSolids);
  // Solids found under this body are struck from a copy of the owner's main solids, which is then
  // written back, so they are no longer among the main solids of both bodies.
  for (const auto& child : descendants->GetAllChildren("")) {
    const QORBaseUnknown_var unknown = child;
    if (IsASolid(unknown)) RemoveFromList(ownerSolids, unknown);
  }
  if (FAILED(ownerBranch->SetMainSolidChildren(ownerSolids))) return trail.Fail(1300);
  return S_OK;
}
