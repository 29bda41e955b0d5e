// The move of a feature after a target inside one ordered root set, with the re-plug of the chains of main
// inputs around the place the feature leaves and the place it takes.

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/MF0STARTUP/src/QORHBNavigServicesInternal.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/Reorder/QORZvrReorderServicesPriv.h"

using namespace QORHBNavig;

namespace {

/// The state of one move: the working list kept in step with it, the places, and what the replaces and the
/// bookkeeping answered. A replace that did not complete stays recorded whatever the later ones answer.
struct Move {
  QORISpecObject_var feature;
  QORISpecObject_var target;
  QORBaseUnknown_var self;
  QORBaseUnknown_var root;
  QORListValQORBaseUnknown_var list;
  int from = 0;
  int to = 0;
  int destination = 0;
  bool replaceFailed = false;
  HRESULT bookkeeping = S_OK;

  int Place(const QORBaseUnknown_var& object) const { return list.Locate(object); }

  void Replace(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing) {
    if (QORZvrReorderServicesPriv::ReplaceFeatByFeat(replaced, replacing, nullptr, 1) != 0) replaceFailed = true;
  }
  void Restricted(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing,
                  const QORBaseUnknown_var& restricting) {
    if (QORZvrReorderServicesPriv::RestrictedReplaceFeatByFeat(replaced, replacing, restricting, nullptr, 1) != 0)
      replaceFailed = true;
  }

  /// The change of aggregation, whose failure is kept as the move's own; its answer.
  HRESULT Aggregate() {
    const HRESULT result = QORHBNavigServices::ChangeAggregation(feature, target, nullptr);
    if (FAILED(result) && SUCCEEDED(bookkeeping)) bookkeeping = result;
    return result;
  }
  /// The move in the working list, after which places are those after the move.
  void Reorder() {
    const HRESULT result = QORHBNavigServices::ChangePositions(list, from, destination);
    if (SUCCEEDED(bookkeeping)) bookkeeping = result;
  }

  /// The last feature of `start`'s chain that lies before `limit`; never `start` itself.
  QORBaseUnknown_var ChainEnd(const QORBaseUnknown_var& start, int limit) const {
    QORBaseUnknown_var end;
    Walk walk;
    for (QORBaseUnknown_var current = start; Place(current) < limit && walk.Enter(current);) {
      current = NextOfChain(list, current);
      if (!current) break;
      if (Place(current) < limit) end = current;
    }
    return end;
  }

  QORBaseUnknown_var PreviousMainInput(const QORBaseUnknown_var& of, int limit) const {
    QORBaseUnknown_var found;
    QORHBNavigServices::FindPreviousMainInput(list, of, limit, found);
    return found;
  }

  /// A parent that stands in a chain: it has a follower or a main input.
  bool InChain(const QORBaseUnknown_var& parent) const {
    return QORHBNavigServices::GetInverseMainInput(list, parent).Size() ||
           QORHBNavigServices::GetMainInput(list, parent);
  }
};

/// The children of an ordered set that modify an element of their chain take the last element of that chain
/// that comes before them, and that element's users take them.
void MoveOrderedSet(Move& move) {
  move.Aggregate();
  const auto descendants = As<QORIDescendants>(move.feature);
  if (!descendants) return;
  for (const auto& child : descendants->GetDirectChildren(QORISpecObject::InterfaceName())) {
    const QORBaseUnknown_var member = child;
    const QORBaseUnknown_var input = RawMainInput(member);
    if (!input) continue;
    QORBaseUnknown_var inputRoot;
    QORZvrSetServices::GetRootSet(input, inputRoot);
    const int position = move.Place(member);
    const int inputPosition = move.Place(input);
    if (inputRoot != move.root || position == 0 || inputPosition == 0 || inputPosition >= position) continue;
    const QORBaseUnknown_var end = move.ChainEnd(input, position);
    if (!end || end == input) continue;
    move.Restricted(input, end, member);
    move.Replace(end, member);
  }
}

/// False when the feature already stood just after the target: nothing else is done then.
bool MoveBackward(Move& move) {
  if (move.Aggregate() == 1) return false;
  move.Reorder();
  const QORBaseUnknown_var main = QORHBNavigServices::GetMainInput(move.list, move.self);
  if (!main) {
    for (const auto& parent : DirectParents(move.self, QORBaseUnknown::InterfaceName())) {
      if (move.Place(parent) <= move.to || !move.InChain(parent)) continue;
      const QORBaseUnknown_var previous = move.PreviousMainInput(parent, move.to);
      if (previous && previous != parent) move.Restricted(parent, previous, move.self);
    }
    return true;
  }
  if (move.Place(main) >= move.to) {
    // The feature goes between two elements of its own chain: after the one now before it.
    const QORBaseUnknown_var previous = move.PreviousMainInput(move.self, move.to);
    if (previous && previous != move.self) {
      move.Restricted(main, previous, move.self);
      move.Replace(previous, move.self);
      move.Replace(move.self, main);
    }
  } else {
    move.Replace(main, move.self);
  }
  return true;
}

void MoveModificationForward(Move& move, const QORBaseUnknown_var& main) {
  const QORBaseUnknown_var end = move.ChainEnd(move.self, move.to + 1);
  QORBaseUnknown_var follower;
  QORHBNavigServices::FindNextMainInput(move.list, move.self, move.from + 1, follower);
  const int last = follower && move.Place(follower) < move.to ? move.Place(follower) : move.to;
  // Up to the first follower, what used the feature uses its main input instead.
  for (int index = move.from + 1; index <= last && index <= move.list.Size(); ++index) {
    const QORBaseUnknown_var user = move.list[index];
    if (user != move.self && !IsOrderedSet(user)) move.Restricted(move.self, main, user);
  }
  move.Aggregate();
  move.Reorder();
  if (end && end != main) move.Restricted(main, end, move.self);
  if (end && end != move.self && move.Place(end) <= move.to)
    for (int index = move.to + 1; index <= move.list.Size(); ++index)
      if (!IsOrderedSet(move.list[index])) move.Restricted(end, move.self, move.list[index]);
  QORListValQORBaseUnknown_var parents;
  QORHBNavigServices::GetSecondaryParents(move.list, move.self, parents);
  for (const auto& parent : parents) {
    if (move.Place(parent) >= move.to) continue;
    if (const QORBaseUnknown_var chainEnd = move.ChainEnd(parent, move.to)) move.Replace(parent, chainEnd);
  }
}

void MoveCreationForward(Move& move) {
  move.Aggregate();
  move.Reorder();
  for (const auto& child : AnalysedDirectChildren(move.self, QORBaseUnknown::InterfaceName())) {
    if (QORHBNavigServices::GetMainInput(move.list, child) != move.self || move.Place(child) > move.to) continue;
    const QORBaseUnknown_var previous = move.PreviousMainInput(child, move.from);
    if (previous && previous != move.self) move.Restricted(move.self, previous, child);
  }
  for (const auto& parent : DirectParents(move.self, QORBaseUnknown::InterfaceName())) {
    const int position = move.Place(parent);
    if (position == 0 || position > move.to || !move.InChain(parent)) continue;
    const QORBaseUnknown_var end = position < move.to ? move.ChainEnd(parent, move.to) : QORBaseUnknown_var();
    if (end && end != parent) move.Restricted(parent, end, move.self);
  }
}

/// Makes the object the in-work object of its part.
void MakeInWork(const QORISpecObject_var& object) {
  const auto mechanical = As<QORIMechanicalFeature>(object);
  const auto management = As<QORIPrtManagement>(mechanical ? mechanical->GetPart() : QORISpecObject_var());
  if (management) management->SetCurrentFeature(object);
}

/// Makes the object the in-work object of its part, or the one it designates in its place.
void SetInWork(const QORISpecObject_var& object) {
  QORISpecObject_var designated;
  const HRESULT answer = QORMfGraphServices::CanBeSetInWork(object, designated);
  if (FAILED(answer)) return;
  MakeInWork(answer == S_FALSE ? designated : object);
}

/// After a move the feature before its old or new place is in work, or the root set at the top.
void SetInWorkAfter(const Move& move, int index) {
  const QORBaseUnknown_var candidate = index >= 1 && index <= move.list.Size() ? move.list[index] : move.root;
  SetInWork(As<QORISpecObject>(candidate));
}

}  // namespace

HRESULT QORHBNavigServices::MoveAfter(const QORISpecObject_var& feature, const QORISpecObject_var& target) {
  if (!feature || !target) return E_FAIL;
  Move move;
  move.feature = feature;
  move.target = target;
  move.self = feature;
  QORBaseUnknown_var targetRoot;
  QORZvrSetServices::GetRootSet(move.self, move.root);
  QORZvrSetServices::GetRootSet(target, targetRoot);
  if (!IsOrderedSet(move.root) || move.root != targetRoot) return E_FAIL;
  QORISpecObject_var holder;
  if (QORMfGraphServices::BelongsToPrivateTool(target, holder) ||
      QORMfGraphServices::BelongsToGeometricalElement(target, holder))
    return E_FAIL;
  QORISpecObject_var common;
  const HRESULT meeting = QORMfGraphServices::GetFirstCommonGraphNode(feature, target, common);
  if (FAILED(MoveList(move.root, feature, target, move.list, move.from, move.to))) return E_FAIL;
  // A feature that lies in the target's own tree goes to the end of the list.
  move.destination = meeting == S_FALSE ? move.list.Size() : move.to;

  int inWork = move.to;
  if (IsOrderedSet(move.self)) {
    MoveOrderedSet(move);
  } else if (move.to < move.from) {
    if (!MoveBackward(move)) return S_OK;
    inWork = move.to - 1 < 1 ? 1 : move.to - 1;
  } else if (move.to > move.from) {
    if (const QORBaseUnknown_var main = GetMainInput(move.list, move.self))
      MoveModificationForward(move, main);
    else
      MoveCreationForward(move);
    inWork = move.from - 1 < 1 ? 1 : move.from - 1;
  } else if (feature != target) {
    const HRESULT answer = ChangeAggregation(feature, target, nullptr);
    if (answer == 1) {
      MakeInWork(feature);
      return S_OK;
    }
    move.bookkeeping = answer;
  }
  SetInWorkAfter(move, inWork);
  if (move.replaceFailed) return 1;
  return move.bookkeeping;
}
