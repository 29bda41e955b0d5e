// A hypothetical placement of features: its moves, and the positions, fathers and ordered roots evaluated
// under them.

#include "Kivaform/QORZvrServices/QORZvrVirtualPositioning.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

/// The side of its target a move places at: -1 before it, 0 inside it, 1 after it.
int PlacementSide(QORZviRelativePosition position) {
  // InsideFirst shares -1 with Before, so an object moved to the head of its target sorts ahead of
  // what the target already holds. A position not named in a case falls to the default and counts
  // as after.
  switch (position) {
    case QORZviPositionBefore:
    case QORZviPositionInsideFirst:
      return -1;
    case QORZviPositionInside:
      return 0;
    default:
      return 1;
  }
}

}  // namespace

QORZvrVirtualMove::QORZvrVirtualMove(QORBaseUnknown_var target, QORZviRelativePosition position,
                                     QORListValQORBaseUnknown_var moved)
    : target_(std::move(target)), position_(position), moved_(std::move(moved)), side_(PlacementSide(position)) {
  // Reads target_ because the parameter was moved from in the initializer list. A move inside
  // makes the target itself the father; a move beside it takes the target's own father.
  // GetVirtualFather hands this out for the objects listed in the move.
  referenceSet_ = IsInside() ? target_ : FatherOf(target_);
  root_ = QORZvrSetServices::GetOrderedRoot(target_);
}

// The constructor already looked the root up; while that gave null, the lookup is repeated on each
// call, and a root once found is kept.
const QORBaseUnknown_var& QORZvrVirtualMove::GetRoot() const {
  if (!root_) root_ = QORZvrSetServices::GetOrderedRoot(target_);
  return root_;
}

// Gives the one-based place in the moved list, or 0 when the object is not listed, so callers can
// test the result as a condition.
int QORZvrVirtualMove::IndexOf(const QORBaseUnknown_var& object) const { return moved_.Locate(object); }

// Refuses a null target, an invalid position or an empty list with E_INVALIDARG, and an object
// that an earlier move already lists with E_FAIL. Both checks come before anything is stored, so a
// refused move leaves the earlier ones as they were.
HRESULT QORZvrVirtualPositioning::AddMove(const QORBaseUnknown_var& target, QORZviRelativePosition position,
                                          const QORListValQORBaseUnknown_var& moved) {
  if (!target || position == QORZviPositionInvalid || moved.Size() == 0) return E_INVALIDARG;
  for (const auto& move : moves_)
    for (const QORBaseUnknown_var& object : moved)
      if (move->IndexOf(object)) return E_FAIL;
  moves_.push_back(std::make_unique<QORZvrVirtualMove>(target, position, moved));
  return S_OK;
}

// Finds the move that governs an object, either because the move lists it or because a listed
// object holds it. S_OK comes with a filled placement, S_FALSE with an empty one for an object
// that no move touches; a failed comparison ends the search with its own code.
HRESULT QORZvrVirtualPositioning::Lookup(const QORBaseUnknown_var& object, Placement& placement) const {
  placement = Placement();
  for (const auto& move : moves_) {
    // Being listed by name beats being held: if the first move lists a set holding the object and
    // the second lists the object itself, the second is returned with itself set to true.
    if (const int index = move->IndexOf(object)) {
      placement = Placement{move.get(), index, true};
      return S_OK;
    }
    const QORListValQORBaseUnknown_var& moved = move->GetMoved();
    for (int index = 1; index <= moved.Size(); ++index) {
      int order = 0;
      unsigned char holds = 0;
      const HRESULT compared = QORZvrOrderingServices::ComparePosition(moved[index], object, order, &holds);
      if (FAILED(compared)) return compared;
      // Order 0 alone is not proof of containment; the flag must also say that the moved object
      // holds this one.
      if (compared == S_OK && order == 0 && holds) {
        // A later move's claim replaces an earlier one.
        placement = Placement{move.get(), index, false};
        // Leaves the inner loop only, so that the moves still to come can list the object itself.
        break;
      }
    }
  }
  return placement.move ? S_OK : S_FALSE;
}

// Orders a moved object against one that no move touches, with the move's target standing in for
// the moved object. The side of the move counts only where the target itself gives no answer. With
// A moved after T, comparing (A, T) gives 1 * 1 = 1 and comparing (T, A) gives -1 * 1 = -1.
HRESULT QORZvrVirtualPositioning::CompareOneMoved(const Placement& placement, const QORBaseUnknown_var& other,
                                                  bool movedFirst, int& order) const {
  const QORZvrVirtualMove& move = *placement.move;
  const QORBaseUnknown_var& target = move.GetTarget();
  // The moved object's side against the other one, before the comparison's own sign.
  const int sign = movedFirst ? 1 : -1;
  if (other == target) {
    order = move.IsInside() ? 0 : sign * move.GetSide();
    return S_OK;
  }
  unsigned char targetHolds = 0;
  // The target takes the moved object's place in the pair, first or second, so a nonzero order
  // already has the sign the caller expects and needs no correction.
  const HRESULT compared = movedFirst ? QORZvrOrderingServices::ComparePosition(target, other, order, &targetHolds)
                                      : QORZvrOrderingServices::ComparePosition(other, target, order, &targetHolds);
  if (compared != S_OK || order != 0) return compared;
  // The flag says whether the first of the compared pair holds the second.
  const bool targetHoldsOther = movedFirst ? targetHolds != 0 : targetHolds == 0;
  // Order 0 here means that one of the two holds the other. When the other object holds the target
  // of an inside move, the 0 stands, because the moved object then lies in that other object too.
  if (!move.IsInside() || targetHoldsOther) order = sign * move.GetSide();
  return S_OK;
}

// Orders two objects as if the moves had been made, and sorts the cases by how many of the two are
// governed by a move. Without moves, or when neither object is touched, the answer is that of the
// real ordering.
HRESULT QORZvrVirtualPositioning::ComparePosition(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                                                  int& order) const {
  if (moves_.empty()) return QORZvrOrderingServices::ComparePosition(first, second, order);
  Placement firstPlacement, secondPlacement;
  const HRESULT firstFound = Lookup(first, firstPlacement);
  const HRESULT secondFound = Lookup(second, secondPlacement);
  // Either failure comes out as a plain E_FAIL; S_FALSE from Lookup is not a failure and passes
  // on.
  if (FAILED(firstFound) || FAILED(secondFound)) return E_FAIL;
  if (!firstPlacement.move && !secondPlacement.move)
    return QORZvrOrderingServices::ComparePosition(first, second, order);
  if (firstPlacement.move && secondPlacement.move) {
    if (firstPlacement.move == secondPlacement.move) {
      // Within one move the order of the moved list decides: places 1 and 3 give -2. An object
      // held by a moved one shares its index, so the two compare as 0.
      order = firstPlacement.index - secondPlacement.index;
      return S_OK;
    }
    return QORZvrOrderingServices::ComparePosition(firstPlacement.move->GetTarget(), secondPlacement.move->GetTarget(),
                                                   order);
  }
  return firstPlacement.move ? CompareOneMoved(firstPlacement, second, true, order)
                             : CompareOneMoved(secondPlacement, first, false, order);
}

QORBaseUnknown_var QORZvrVirtualPositioning::GetVirtualOrderedRoot(const QORBaseUnknown_var& object) const {
  Placement placement;
  const HRESULT found = Lookup(object, placement);
  if (FAILED(found)) return {};
  // An object held by a moved one changes root along with it, so itself is not tested here, unlike
  // in GetVirtualFather.
  return placement.move ? placement.move->GetRoot() : QORZvrSetServices::GetOrderedRoot(object);
}

QORBaseUnknown_var QORZvrVirtualPositioning::GetVirtualFather(const QORBaseUnknown_var& object) const {
  if (!As<QORISpecObject>(object)) return {};
  Placement placement;
  if (FAILED(Lookup(object, placement))) return {};
  // Only an object listed in a move gets a new father. One carried along inside a moved object
  // keeps its real father, since that father moves with it.
  return placement.itself ? placement.move->GetReferenceSet() : FatherOf(object);
}

HRESULT QORZvrVirtualPositioning::IsLinkRelevant(const QORBaseUnknown_var& pointing,
                                                 const QORBaseUnknown_var& pointed) const {
  if (moves_.empty()) return S_OK;
  Placement pointingPlacement, pointedPlacement;
  if (FAILED(Lookup(pointing, pointingPlacement)) || FAILED(Lookup(pointed, pointedPlacement)))
    return QORZvrErrors::RegisterFailure();
  // Move and index must both agree: two features held by the second moved object give S_FALSE,
  // because their relative place does not change, while a link from the first moved object to the
  // second stays relevant.
  const bool sameMovedObject = pointingPlacement.move && pointingPlacement.move == pointedPlacement.move &&
                               pointingPlacement.index == pointedPlacement.index;
  return sameMovedObject ? S_FALSE : S_OK;
}
