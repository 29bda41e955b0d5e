#pragma once
// One order of a topological journal: which result objects (the last objects) come from which input
// objects (the first objects), and how.
//
// Order types, numbered as the kernel numbers them:
//   21 creation: each last object is new, made from the first objects (none for a creation from nothing);
//   23 modification of one object into one; 24 of one into several (a split); 25 of several into one
//      (a merge); readers treat 23, 24 and 25 alike;
//   26 deletion of the first objects; 27 keep: the last object comes unchanged from the input.

#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORRZLJournal.h"
#include "Host/Kernel/QORRZLJournalInfo.h"
#include "Host/Runtime/QORUncountedHandle.h"

enum QORRZLOrderType : int {
  QORRZLCreation = 21,
  QORRZLModification = 23,
  QORRZLSubdivision = 24,
  QORRZLAbsorption = 25,
  QORRZLDeletion = 26,
  QORRZLKeep = 27,
};

/// Says that an object an order names is held by something that outlives the order, so that the order
/// adds no count of its own.
struct QORRZLHeldElsewhere {};

/// The objects on one side of an order, held, in order, without the null ones. Most sides name one object
/// (what a keep keeps, the image of a modification) or none (the parents of a keep): that one is held in
/// place, and only a side of several takes a block of its own, so a journal of thousands of orders does not
/// make a list for each. A side takes two words, so that an order fits in one line of the cache: the orders
/// of a cut are written, read and freed once each, thousands of them on a large body.
class QORRZLJournalObjects {
 public:
  QORRZLJournalObjects() noexcept {}
  explicit QORRZLJournalObjects(std::span<QORGeometry* const> objects);
  /// The object alone, or none for null.
  explicit QORRZLJournalObjects(QORGeometry* object) {
    if (object) Hold(object);
  }
  /// The object alone, or none for null, named without a count: its journal holds what holds it. Making and
  /// freeing the side then writes nothing into the object, which is a line of the cache apart for each cell a
  /// cut keeps.
  QORRZLJournalObjects(QORGeometry* object, QORRZLHeldElsewhere) {
    if (!object) return;
    new (&held_.uncounted) QORUncountedHandle<QORGeometry>(object);
    count_ = 1;
    counted_ = false;
  }
  QORRZLJournalObjects(QORRZLJournalObjects&& other) noexcept { Take(other); }
  QORRZLJournalObjects& operator=(QORRZLJournalObjects&& other) noexcept {
    if (this != &other) {
      Free();
      Take(other);
    }
    return *this;
  }
  QORRZLJournalObjects(const QORRZLJournalObjects&) = delete;
  QORRZLJournalObjects& operator=(const QORRZLJournalObjects&) = delete;
  ~QORRZLJournalObjects() { Free(); }

  std::span<const QORGeometry_var> View() const {
    if (count_ > 1) return {held_.several.get(), count_};
    return {counted_ ? &held_.one : static_cast<const QORGeometry_var*>(&held_.uncounted), count_};
  }
  QORListPtrQORGeometry Pointers() const;
  bool Holds(const QORGeometry* object) const;
  /// Drops these objects.
  void Forget(const QORListPtrQORGeometry& objects);

 private:
  void Hold(QORGeometry* object) {
    new (&held_.one) QORGeometry_var(object);
    count_ = 1;
  }
  void Take(QORRZLJournalObjects& other) noexcept;
  void Free() noexcept {
    if (count_ == 1) {
      if (counted_)
        held_.one.~QORGeometry_var();
      else
        held_.uncounted.~QORUncountedHandle();
    } else if (count_ > 1) {
      held_.several.~unique_ptr();
    }
    count_ = 0;
    counted_ = true;
  }

  // No object: no member lives. One: `one` holds it, or `uncounted` names it. Two or more: `several` holds a
  // block of them.
  union Held {
    Held() noexcept {}
    ~Held() {}
    QORGeometry_var one;
    QORUncountedHandle<QORGeometry> uncounted;
    std::unique_ptr<QORGeometry_var[]> several;
  } held_;
  std::uint32_t count_ = 0;
  // Whether a side of one object holds a count of it (`one`) or not (`uncounted`).
  bool counted_ = true;
};

class QORRZLJournalItem final : public QORRZLJournal {
 public:
  QORRZLJournalItem(int type, const QORListPtrQORGeometry& firsts, const QORListPtrQORGeometry& lasts,
                    QORRZLJournalInfo* info = nullptr);
  QORRZLJournalItem(int type, std::span<QORGeometry* const> firsts, std::span<QORGeometry* const> lasts,
                    QORRZLJournalInfo* info = nullptr);
  /// A keep of the object.
  explicit QORRZLJournalItem(QORGeometry* kept) : type_(QORRZLKeep), lasts_(kept) {}
  /// A keep of the object, which the order holds no count of: its journal holds what holds it.
  QORRZLJournalItem(QORGeometry* kept, QORRZLHeldElsewhere elsewhere) : type_(QORRZLKeep), lasts_(kept, elsewhere) {}

  QORRZLJournalItem* CastToReportItem() override { return this; }

  int GetType() const { return type_; }
  void ChangeType(int type) { type_ = type; }
  /// 1 for a modification of any of its three kinds.
  int IsModification() const { return type_ >= 23 && type_ <= 25; }
  QORListPtrQORGeometry GetFirstObjs() const;
  QORListPtrQORGeometry GetLastObjs() const;
  void GetFirstObjs(QORListPtrQORGeometry& objects) const { objects = GetFirstObjs(); }
  void GetLastObjs(QORListPtrQORGeometry& objects) const { objects = GetLastObjs(); }
  /// The same objects as GetFirstObjs and GetLastObjs, read in place.
  std::span<const QORGeometry_var> FirstObjects() const { return firsts_.View(); }
  std::span<const QORGeometry_var> LastObjects() const { return lasts_.View(); }
  int HasFirstObj(const QORGeometry* object) const { return firsts_.Holds(object) ? 1 : 0; }
  int HasLastObj(const QORGeometry* object) const { return lasts_.Holds(object) ? 1 : 0; }
  /// At most one information; setting null removes it.
  QORRZLJournalInfo* GetAssociatedInfo() const { return info_.Get(); }
  void SetAssociatedInfo(QORRZLJournalInfo* info) { info_ = QORRZLJournalInfo_var(info); }
  /// Drops these objects from the order's first and last objects.
  void ForgetObjects(const QORListPtrQORGeometry& objects);
  /// Sets the first objects (the parents) anew.
  void SetFirstObjs(const QORListPtrQORGeometry& objects);
  /// 0 deactivates the order: readers skip it and compaction drops it.
  void SetActiveMode(int active) { active_ = active != 0; }
  int IsActive() const { return active_ ? 1 : 0; }

 private:
  int type_;
  bool active_ = true;
  QORRZLJournalObjects firsts_;
  QORRZLJournalObjects lasts_;
  QORRZLJournalInfo_var info_;
};
