// The replacing element: searched along the path the caller gave, so that every pointing accepts it,
// imported into the part of the element to replace when it lies elsewhere, and kept in step with the
// orientation of the replaced sub-element.

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/Import/QORISpecImportManager.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/TreeEditing/QORIReplaceUI.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrReplace/QORMcoPathAnalyse.h"
#include "Kivaform/QORZvrReplace/QORMcoRelationsAnalyse.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrReplace/src/QORMcoReplaceInterfaces.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"

namespace {

constexpr int kReplaceThroughInterface = 0;
constexpr int kReplaceByAttribute = 1;

QORBaseUnknown_var LeafOf(const QORPathElement* path) {
  return path ? QORMcoPathAnalyse(path).Leaf() : QORBaseUnknown_var();
}

bool OrientationFollowsTheBox() {
  return QORMfBRepFLAGS::ZVR_REPLACE_SEPARATE_SELECTION_NORMAL_AND_INTERSECTION() == 1;
}

}  // namespace

// The search runs once: the flag is raised before the work, so a search that found nothing is not
// repeated either. Later calls only read the leaf of foundPath_.
QORBaseUnknown_var QORMcoReplaceObject::FindForReplaceElement() {
  if (!replacingFound_) {
    replacingFound_ = 1;
    QORListValQORUnicodeString roles;
    QORListValQORBaseUnknown_var pointings;
    GetPointingElemForReplace(roles, pointings, 2, 0, forReplacePath_.Get());
    QORPathElement_var found;
    QORUnicodeString message;
    if (replaceMode_ == kReplaceThroughInterface) {
      QORBaseUnknown_var valid;
      CanBeReplaced(forReplacePath_.Get(), roles, pointings, 1, valid, message);
      // The accepted element may lie on the caller's path, which is then shortened to end at it.
      // If that gives no path, one is built from the element within the working context.
      if (valid && forReplacePath_) QORMcoPathAnalyse(forReplacePath_.Get()).GetSubPath(valid.Get(), found);
      if (valid && !found) QORMcoPathAnalyse::FromElemToPath(valid.Get(), workingContext_.Get(), found);
    } else if (replaceMode_ == kReplaceByAttribute) {
      // When links are set by attribute no pointing is asked for its opinion, and the caller's
      // path is taken whole.
      found = forReplacePath_;
    }
    SetReplacingPath(found.Get());
    SetMessage(message);
  }
  return LeafOf(foundPath_.Get());
}

QORPathElement_var QORMcoReplaceObject::FindForReplacePath() {
  FindForReplaceElement();
  return foundPath_;
}

// Three outcomes are possible. The found path comes back unchanged when there is no context or
// nothing to import; an empty path comes back when the import is refused or yields nothing;
// otherwise the imported path is merged with the working context.
QORPathElement_var QORMcoReplaceObject::ImportFoundPath() {
  if (!workingContext_ || !foundPath_) return foundPath_;
  const auto manager = As<QORISpecImportManager>(workingContext_->Search(QORISpecImportManager::IID()));
  if (!manager || !manager->IsImportable(foundPath_.Get(), workingContext_.Get())) return foundPath_;
  QORUnicodeString message;
  const char* anyInterface = QORBaseUnknown::InterfaceName();
  if (FAILED(manager->CheckImport(foundPath_.Get(), workingContext_.Get(), anyInterface, -1, message))) return {};
  const QORPathElement_var imported =
      manager->ImportSelection(foundPath_.Get(), workingContext_.Get(), anyInterface, -1, message, nullptr);
  QORPathElement_var merged;
  if (imported) QORMcoPathAnalyse::CreateMergedPath(imported.Get(), workingContext_.Get(), merged);
  return merged;
}

// Without `compute` this only reads the current path. With it, the search must come before the
// import, since ImportFoundPath starts from foundPath_. importDone_ is raised first, so the import
// is tried once even if it fails.
QORPathElement_var QORMcoReplaceObject::GetReplacingPathImport(int compute) {
  if (compute && !importDone_) {
    importDone_ = 1;
    FindForReplaceElement();
    SetReplacingPathImport(ImportFoundPath().Get());
  }
  return replacingPath_;
}

void QORMcoReplaceObject::SetReplacingWithoutRecompute(const QORPathElement* path) { SetReplacingPathImport(path); }

void QORMcoReplaceObject::SetReplacingPathImport(const QORPathElement* path) {
  // Paths are compared by pointer, so setting the same object again neither resets the orientation
  // nor sends the event.
  if (path == replacingPath_.Get()) return;
  const QORBaseUnknown_var previous = LeafOf(replacingPath_.Get());
  // The outgoing element is cleaned before the path changes; afterwards its leaf could no longer
  // be reached from here.
  ResetOrientationOf(previous);
  QORMfIntersectEdgeServices::VidangeSemanticContext(previous, 1);
  replacingPath_ = QORPathElement_var(const_cast<QORPathElement*>(path));
  const auto newName = As<QORIAlias>(LeafOf(path));
  const QORBaseUnknown_var toReplace = GetToReplaceElement();
  const auto oldName = As<QORIAlias>(toReplace);
  // The name is carried over only when both elements are B-rep accesses. Without this test a
  // replacing feature would lose its own name to that of the replaced element.
  if (newName && oldName && QORMcoRelationsAnalyse::IsABRepAccess(LeafOf(path)) &&
      QORMcoRelationsAnalyse::IsABRepAccess(toReplace))
    newName->SetAlias(oldName->GetAlias());
  // The event goes out last, so a subscriber that reads the replacing path already sees the new
  // one.
  GetDefaultCallbackManager(this)->DispatchCallbacks(ForReplaceChangeEvent(), this, this);
}

// This is more than a getter: with `compute` it may search and import, and each call applies the
// pointed orientation to the replacing element again.
QORBaseUnknown_var QORMcoReplaceObject::GetForReplaceElement(int compute) {
  const QORPathElement_var path = GetReplacingPathImport(compute);
  const QORBaseUnknown_var replacing = LeafOf(path.Get());
  ApplyOrientation(replacing);
  return replacing;
}

// Orientation -1 raises the inverse flag and 1 clears it. With 0 the flag keeps its value, which
// lets InverseReplaceElement toggle it directly in that case.
void QORMcoReplaceObject::ApplyOrientation(const QORBaseUnknown_var& replacing) {
  const auto flag = As<QORIOrientationFlag>(replacing);
  if (!OrientationFollowsTheBox() || !flag || !pointed_) return;
  int orientation = 0;
  pointed_->GetPointedOrientation(orientation);
  if (orientation == -1) flag->SetInverse(1);
  if (orientation == 1) flag->SetInverse(0);
}

HRESULT QORMcoReplaceObject::CanBeReplacedBy(const QORBaseUnknown_var& element, int& ok) {
  QORUnicodeString message;
  return CanBeReplacedBy(element, ok, message);
}

HRESULT QORMcoReplaceObject::CanBeReplacedBy(const QORBaseUnknown_var& element, int& ok, QORUnicodeString& message) {
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var pointings;
  GetPointingElemForReplace(roles, pointings, 0, 0, nullptr);
  return CanBeReplaced(element, roles, pointings, 1, ok, message);
}

HRESULT QORMcoReplaceObject::CanBeReplacedBy(const QORPathElement* path, QORBaseUnknown_var& element) {
  QORUnicodeString message;
  return CanBeReplacedBy(path, element, message);
}

// The result is S_OK even for a refused path; the verdict is whether `element` is set, and
// `message` may tell why it is not.
HRESULT QORMcoReplaceObject::CanBeReplacedBy(const QORPathElement* path, QORBaseUnknown_var& element,
                                             QORUnicodeString& message) {
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var pointings;
  GetPointingElemForReplace(roles, pointings, 2, 0, path);
  CanBeReplaced(path, roles, pointings, 1, element, message);
  return S_OK;
}

// `ok` is 0 with no candidate or no pointings, and 1 without asking anyone when links are set by
// attribute. Otherwise the first refusal decides and the rest are not asked. When the list sizes
// differ `ok` is not written, so callers must initialise it.
HRESULT QORMcoReplaceObject::CanBeReplaced(const QORBaseUnknown_var& candidate, const QORListValQORUnicodeString& roles,
                                           const QORListValQORBaseUnknown_var& pointings, int withMessage, int& ok,
                                           QORUnicodeString& message) {
  if (roles.Size() != pointings.Size()) return E_FAIL;
  message = QORUnicodeString();
  if (pointings.IsEmpty() || !candidate) {
    ok = 0;
    return S_OK;
  }
  ok = 1;
  if (replaceMode_ != kReplaceThroughInterface) return S_OK;
  const QORBaseUnknown_var implementation = ImplementationOf(candidate);
  for (int index = 1; index <= pointings.Size(); ++index) {
    const auto replace = As<QORIReplace>(pointings[index]);
    // A pointing that does not offer the interface raises no objection. Likewise `validity` starts
    // at 1, so only an explicit 0 counts as a refusal.
    if (!replace) continue;
    int validity = 1;
    QORUnicodeString said;
    replace->IsElementValidForReplace(roles[index], implementation, said, validity, OldValue());
    if (validity != 0) continue;
    ok = 0;
    if (withMessage) message = said.IsEmpty() ? BuildRefusalMessage(pointings[index]) : said;
    break;
  }
  return S_OK;
}

// The path is narrowed to one element in stages: pointings with a chooser must agree on an
// element, then the others must accept it. If there is no chooser, the path itself is searched. A
// null `element` with S_OK means that none was suitable.
HRESULT QORMcoReplaceObject::CanBeReplaced(const QORPathElement* path, const QORListValQORUnicodeString& roles,
                                           const QORListValQORBaseUnknown_var& pointings, int withMessage,
                                           QORBaseUnknown_var& element, QORUnicodeString& message) {
  if (roles.Size() != pointings.Size()) return E_FAIL;
  message = QORUnicodeString();
  element = nullptr;
  if (!path) return S_OK;
  // With no pointing to ask, the choice is left to the aggregate of the element to replace, if it
  // has one.
  if (pointings.IsEmpty()) {
    const QORMcoReplaceInterfaces::Aggregate aggregate(GetToReplaceElement(), aggregate_);
    if (aggregate) aggregate.FindReplacingElementInPath(path, element);
    return S_OK;
  }
  QORBaseUnknown_var common;
  QORListValQORUnicodeString asideRoles;
  QORListValQORBaseUnknown_var aside;
  if (!AgreeAlongPath(path, roles, pointings, withMessage, common, asideRoles, aside, message)) return S_OK;
  if (aside.IsEmpty()) {
    element = common;
    return S_OK;
  }
  QORUnicodeString refusal;
  int ok = 0;
  // The choosers' element is final here: if a pointing set aside refuses it, no other element of
  // the path is tried.
  if (common) {
    CanBeReplaced(common, asideRoles, aside, withMessage, ok, refusal);
    if (ok) element = common;
    return S_OK;
  }
  // Reaching this point means that no pointing had a chooser, so all of them are asked about each
  // candidate. The walk starts at the leaf end, so the deepest element that everyone accepts wins.
  // It uses a clone to leave the caller's path in its own iteration state.
  const QORPathElement_var walk = path->Clone();
  walk->InitToLeafElement();
  while (const QORBaseUnknown_var candidate = walk->NextLeftElement()) {
    CanBeReplaced(candidate, roles, pointings, withMessage, ok, refusal);
    if (ok) {
      element = candidate;
      return S_OK;
    }
  }
  return S_OK;
}

// The first element found becomes `common`, and later choosers must find the same or an equivalent
// one. If pointing 1 has no chooser, 2 finds A and 3 finds B equivalent to A, the result is true
// with A as common and pointing 1 set aside. One chooser that finds nothing makes it false.
bool QORMcoReplaceObject::AgreeAlongPath(const QORPathElement* path, const QORListValQORUnicodeString& roles,
                                         const QORListValQORBaseUnknown_var& pointings, int withMessage,
                                         QORBaseUnknown_var& common, QORListValQORUnicodeString& asideRoles,
                                         QORListValQORBaseUnknown_var& aside, QORUnicodeString& message) {
  const QORBaseUnknown_var old = OldValue();
  for (int index = 1; index <= pointings.Size(); ++index) {
    const auto chooser = As<QORIReplaceUI>(pointings[index]);
    if (!chooser || replaceMode_ != kReplaceThroughInterface) {
      asideRoles.Append(roles[index]);
      aside.Append(pointings[index]);
      continue;
    }
    QORBaseUnknown_var found;
    chooser->FindValidElementForReplace(roles[index], path, old.Get(), found);
    if (found && !common) {
      common = ImplementationOf(found);
      continue;
    }
    unsigned char equivalent = 0;
    if (found && (found == common || (SUCCEEDED(QORMfRerouteUtils::IsEquivalentSelectionForFindValidSelection(
                                          common, found, equivalent)) &&
                                      equivalent)))
      continue;
    if (withMessage) message = BuildRefusalMessage(pointings[index]);
    return false;
  }
  return true;
}

int QORMcoReplaceObject::GetPossibleForReplaceSize() {
  ComputePossibleForReplace();
  return possiblePaths_->Size();
}

QORPathElement_var QORMcoReplaceObject::GetPossibleForReplacePath(int index) {
  ComputePossibleForReplace();
  // Indices count from 1 to the size; others give an empty path.
  if (index < 1 || index > possiblePaths_->Size()) return {};
  return (*possiblePaths_)[index];
}

// The list is created before the search, so an empty outcome is remembered and not computed again.
// It ends up with one path at most.
void QORMcoReplaceObject::ComputePossibleForReplace() {
  if (possiblePaths_) return;
  possiblePaths_ = std::make_unique<QORListValQORPathElement_var>();
  QORBaseUnknown_var candidate;
  QORListValQORBaseUnknown_var visited;
  // The walk climbs from modification to main input until it meets an input that survives. If F2
  // modifies F1, F1 modifies P and F1 is being destroyed, F1 is passed over and P is the
  // candidate; with no destroyed elements F1 itself is. `visited` ends the walk when inputs form a
  // loop.
  for (QORBaseUnknown_var current = GetToReplaceElement(); current && !candidate;) {
    const auto description = As<QORIInputDescription>(current);
    QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
    if (!description || FAILED(description->GetFeatureType(type))) break;
    if (type != QORIInputDescription::FeatureType_Modification) break;
    QORBaseUnknown_var input;
    description->GetMainInput(input);
    if (!input || visited.Locate(input)) break;
    visited.Append(input);
    if (!destroyed_ || (!destroyed_->Locate(input) && !QORMcoRelationsAnalyse::IsAggregatedBy(input, destroyed_.get())))
      candidate = input;
    current = input;
  }
  if (!candidate) return;
  QORPathElement_var path;
  QORMcoPathAnalyse::FromElemToPath(candidate.Get(), workingContext_.Get(), path);
  QORBaseUnknown_var element;
  // Surviving is not enough: the candidate is offered only if the current pointings accept
  // something on its path.
  if (path) CanBeReplacedBy(path.Get(), element);
  if (element) possiblePaths_->Append(path);
}

void QORMcoReplaceObject::ResetInverseReplaceElement() { ResetOrientationOf(GetForReplaceElement(1)); }

// The element is passed in, so SetReplacingPathImport can reset the outgoing one without starting
// the search that GetForReplaceElement(1) may run. A pointed orientation of -1 goes back to 1,
// while 0 stays 0.
void QORMcoReplaceObject::ResetOrientationOf(const QORBaseUnknown_var& replacing) {
  int orientation = 0;
  if (pointed_) pointed_->GetPointedOrientation(orientation);
  if (OrientationFollowsTheBox() && pointed_ && orientation != 0) pointed_->SetPointedOrientation(1);
  if (const auto flag = As<QORIOrientationFlag>(replacing)) flag->SetInverse(0);
}

void QORMcoReplaceObject::InverseReplaceElement() {
  const auto flag = As<QORIOrientationFlag>(GetForReplaceElement(1));
  if (!flag) return;
  int orientation = 0;
  if (OrientationFollowsTheBox() && pointed_) {
    pointed_->InversePointedOrientation();
    pointed_->GetPointedOrientation(orientation);
  }
  // The flag is toggled here only when the pointings give no orientation. If they now give -1, the
  // next GetForReplaceElement sets the flag from it, and a toggle here would be a second source
  // for the same state.
  if (orientation == 0) flag->SetInverse(!flag->IsInversed());
}

// The inversion moves into inverseStatus_ while the element's own flag is cleared.
// GetInverseReplaceElementStatus then answers -1 from the status alone.
HRESULT QORMcoReplaceObject::PropagateInverseStatus() {
  inverseStatus_ = 1;
  ResetInverseReplaceElement();
  return S_OK;
}

// With an orientation flag the answer is 1 for direct and -1 for inverted, where either the flag
// or inverseStatus_ is enough to invert. Without a flag it is -1 if inverseStatus_ is set and 0
// otherwise.
int QORMcoReplaceObject::GetInverseReplaceElementStatus() {
  if (const auto flag = As<QORIOrientationFlag>(GetForReplaceElement(1)))
    return flag->IsInversed() == 0 && inverseStatus_ == 0 ? 1 : -1;
  return inverseStatus_ ? -1 : 0;
}

// The answer is 1 unless a B-rep pointing objects. Such a pointing passes only when the edge
// setting is on, it is itself a QORIMfRedge and the element to replace is an edge; one that misses
// any of these makes it 0.
int QORMcoReplaceObject::ManageArrow() {
  const QORBaseUnknown_var toReplace = GetToReplaceElement();
  if (!QORMcoRelationsAnalyse::IsABRepAccess(toReplace)) return 1;
  const bool edgeAccess = static_cast<bool>(As<QORIREdge>(toReplace));
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var pointings;
  GetAuthorizedPointings(roles, pointings);
  for (const auto& pointing : pointings) {
    if (!As<QORIMfBRep>(pointing)) continue;
    if (!QORMfBRepFLAGS::QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE() || !As<QORIMfRedge>(pointing) || !edgeAccess)
      return 0;
  }
  return 1;
}

// The text starts with the name of the feature that owns the pointing. An owner without an alias
// gives an empty message, so a refusal can arrive with no text.
QORUnicodeString QORMcoReplaceObject::BuildRefusalMessage(const QORBaseUnknown_var& pointing) const {
  QORBaseUnknown_var owner;
  QORMcoRelationsAnalyse(pointing.Get()).OwnerElement(owner);
  const auto alias = As<QORIAlias>(owner);
  if (!alias) return {};
  return alias->GetAlias() + QORMsgCatalog::BuildMessage("QORMechanicalCommands", "Replace.NotAccept", nullptr, 0,
                                                         L" does not accept this element for replace");
}
