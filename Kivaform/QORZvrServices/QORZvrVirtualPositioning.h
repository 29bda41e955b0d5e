#pragma once
// A hypothetical placement of features, under which positions, roots and fathers are evaluated while a
// move is checked.

#include <memory>
#include <vector>

#include "Host/Modeler/TreeEditing/QORZviRelativePosition.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// One hypothetical move: objects placed against a target.
class QORZvrVirtualMove {
 public:
  QORZvrVirtualMove(QORBaseUnknown_var target, QORZviRelativePosition position, QORListValQORBaseUnknown_var moved);

  const QORBaseUnknown_var& GetTarget() const { return target_; }
  QORZviRelativePosition GetPosition() const { return position_; }
  const QORListValQORBaseUnknown_var& GetMoved() const { return moved_; }
  /// -1 before the target's content or the target, +1 after, 0 without order.
  int GetSide() const { return side_; }
  /// True for the positions that place the objects inside the target.
  bool IsInside() const { return position_ >= QORZviPositionInsideFirst && position_ <= QORZviPositionInside; }
  /// The set that receives the moved objects.
  const QORBaseUnknown_var& GetReferenceSet() const { return referenceSet_; }
  /// The ordered root of the target, computed again when it was empty.
  const QORBaseUnknown_var& GetRoot() const;
  /// The index (from 1) of the object among the moved ones, 0 when it is not one of them.
  int IndexOf(const QORBaseUnknown_var& object) const;

 private:
  QORBaseUnknown_var target_;
  QORZviRelativePosition position_;
  QORListValQORBaseUnknown_var moved_;
  int side_;
  QORBaseUnknown_var referenceSet_;
  mutable QORBaseUnknown_var root_;
};

/// The planned moves of one check: made empty, given its moves, then only read.
class QORZvrVirtualPositioning {
 public:
  /// Appends a move; E_FAIL when one of its objects is moved by an earlier move, E_INVALIDARG for
  /// position 0, no target or nothing to move.
  HRESULT AddMove(const QORBaseUnknown_var& target, QORZviRelativePosition position,
                  const QORListValQORBaseUnknown_var& moved);
  int GetMoveCount() const { return static_cast<int>(moves_.size()); }
  bool IsEmpty() const { return moves_.empty(); }

  /// The position comparison of the ordering services as it would read after the moves: S_OK with `order`
  /// (two objects of one move give the difference of their indices), S_FALSE when not comparable.
  HRESULT ComparePosition(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second, int& order) const;
  /// The ordered root after the moves; empty when none or when the object could not be placed.
  QORBaseUnknown_var GetVirtualOrderedRoot(const QORBaseUnknown_var& object) const;
  /// The receiving set when the object is a moved object, else its father; empty for what is no feature.
  QORBaseUnknown_var GetVirtualFather(const QORBaseUnknown_var& object) const;
  /// S_OK when a link from `pointing` to `pointed` still matters after the moves, S_FALSE when both lie in
  /// one moved object; a registered failure when they could not be placed.
  HRESULT IsLinkRelevant(const QORBaseUnknown_var& pointing, const QORBaseUnknown_var& pointed) const;

 private:
  /// Where an object stands among the moves: the move that carries it and the index of the moved object
  /// that is it or holds it.
  struct Placement {
    const QORZvrVirtualMove* move = nullptr;
    int index = 0;
    /// The object is itself a moved object, not only held by one.
    bool itself = false;
  };
  /// S_OK found, S_FALSE not found, a failure when a comparison failed.
  HRESULT Lookup(const QORBaseUnknown_var& object, Placement& placement) const;
  HRESULT CompareOneMoved(const Placement& placement, const QORBaseUnknown_var& other, bool movedFirst,
                          int& order) const;

  std::vector<std::unique_ptr<QORZvrVirtualMove>> moves_;
};
