// The topological journal: reporting orders, sub-journals, lookup of firsts and lasts, duplication and dump.

#include "Host/Kernel/QORRZLJournalList.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <ostream>
#include <utility>
#include <vector>

#include "Host/Kernel/QORReportMergeInfo.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORListMembership.h"

namespace {

// Writes merges recursively, so a merge of 1 and 2 merged again with 3 reads ((1+2)+3). A null
// side writes nothing: 1 merged with none reads (1+).
void DumpInfo(std::ostream& out, const QORRZLJournalInfo* info) {
  if (const auto* merge = dynamic_cast<const QORReportMergeInfo*>(info)) {
    out << "(";
    DumpInfo(out, merge->GetFirst());
    out << "+";
    DumpInfo(out, merge->GetSecond());
    out << ")";
  } else if (info) {
    out << info->GetNumber();
  }
}

}  // namespace

// The objects of a side.

QORRZLJournalObjects::QORRZLJournalObjects(std::span<QORGeometry* const> objects) {
  // Nulls are dropped here, so code that walks a side can use its objects without a test. The
  // count also chooses the storage: a single object is held in place and only two or more need an
  // array; {a, null, b} makes an array of 2.
  const auto count = std::count_if(objects.begin(), objects.end(), [](QORGeometry* object) { return object; });
  if (count == 0) return;
  if (count == 1) {
    Hold(*std::find_if(objects.begin(), objects.end(), [](QORGeometry* object) { return object; }));
    return;
  }
  auto several = std::make_unique<QORGeometry_var[]>(static_cast<std::size_t>(count));
  std::size_t at = 0;
  for (QORGeometry* object : objects)
    if (object) several[at++] = QORGeometry_var(object);
  // Nothing lives in held_ yet, so the pointer is constructed there rather than assigned. From
  // here on count_ tells which member of held_ is alive.
  new (&held_.several) std::unique_ptr<QORGeometry_var[]>(std::move(several));
  count_ = static_cast<std::uint32_t>(count);
}

// Constructs over held_ without releasing what it had, so this side must be empty when it is
// called. count_ and counted_ are copied first because they choose the member to construct; a
// single uncounted object is passed on without taking a count.
void QORRZLJournalObjects::Take(QORRZLJournalObjects& other) noexcept {
  count_ = other.count_;
  counted_ = other.counted_;
  if (count_ == 1 && counted_)
    new (&held_.one) QORGeometry_var(std::move(other.held_.one));
  else if (count_ == 1)
    new (&held_.uncounted) QORUncountedHandle<QORGeometry>(other.held_.uncounted.Get());
  else if (count_ > 1)
    new (&held_.several) std::unique_ptr<QORGeometry_var[]>(std::move(other.held_.several));
  other.Free();
}

QORListPtrQORGeometry QORRZLJournalObjects::Pointers() const {
  QORListPtrQORGeometry pointers;
  const auto held = View();
  pointers.Vector().reserve(held.size());
  for (const QORGeometry_var& object : held) pointers.Append(object.Get());
  return pointers;
}

bool QORRZLJournalObjects::Holds(const QORGeometry* object) const {
  const auto held = View();
  return std::any_of(held.begin(), held.end(), [object](const QORGeometry_var& each) { return each.Get() == object; });
}

// Rebuilds the side from what is left, in the same order: {a, b, c} without b becomes {a, c}. The
// new side is built while the old one still holds its objects, so those that stay are not released
// in between.
void QORRZLJournalObjects::Forget(const QORListPtrQORGeometry& objects) {
  std::vector<QORGeometry*> left;
  for (const QORGeometry_var& held : View())
    if (!objects.Locate(held.Get())) left.push_back(held.Get());
  // When nothing was removed the side stays as it is, which also leaves a single uncounted object
  // uncounted.
  if (left.size() == count_) return;
  *this = QORRZLJournalObjects(std::span<QORGeometry* const>(left));
}

// Orders.

QORRZLJournalItem::QORRZLJournalItem(int type, const QORListPtrQORGeometry& firsts, const QORListPtrQORGeometry& lasts,
                                     QORRZLJournalInfo* info)
    : QORRZLJournalItem(type, std::span(firsts.Vector()), std::span(lasts.Vector()), info) {}

QORRZLJournalItem::QORRZLJournalItem(int type, std::span<QORGeometry* const> firsts,
                                     std::span<QORGeometry* const> lasts, QORRZLJournalInfo* info)
    : type_(type), firsts_(firsts), lasts_(lasts), info_(info) {}

QORListPtrQORGeometry QORRZLJournalItem::GetFirstObjs() const { return firsts_.Pointers(); }
QORListPtrQORGeometry QORRZLJournalItem::GetLastObjs() const { return lasts_.Pointers(); }

// The order stays in its journal even when both sides end up empty.
void QORRZLJournalItem::ForgetObjects(const QORListPtrQORGeometry& objects) {
  firsts_.Forget(objects);
  lasts_.Forget(objects);
}

void QORRZLJournalItem::SetFirstObjs(const QORListPtrQORGeometry& objects) {
  firsts_ = QORRZLJournalObjects(std::span(objects.Vector()));
}

// Journals.

QORRZLJournalList::QORRZLJournalList(QORSoftwareConfiguration* configuration, QORRZLJournalList* parent)
    : QORRZLJournal(true), configuration_(configuration), parent_(parent) {}

QORRZLJournalList::~QORRZLJournalList() = default;

QORSoftwareConfiguration* QORRZLJournalList::GetConfiguration() const {
  return static_cast<QORSoftwareConfiguration*>(configuration_.Get());
}

// Walks this journal's own nodes without entering sub-journals. Null asks for the first node; the
// last node, or one that is not here, gives null. Each call searches from the start, so a full
// walk costs the square of the number of nodes.
QORRZLJournal* QORRZLJournalList::Next(QORRZLJournal* previous) const {
  if (nodes_.empty()) return nullptr;
  if (!previous) return nodes_.front().get();
  for (std::size_t index = 0; index + 1 < nodes_.size(); ++index)
    if (nodes_[index].get() == previous) return nodes_[index + 1].get();
  return nullptr;
}

QORRZLJournalItem* QORRZLJournalList::Report(int type, const QORListPtrQORGeometry& firsts,
                                             const QORListPtrQORGeometry& lasts, QORRZLJournalInfo* info) {
  return Report(type, std::span(firsts.Vector()), std::span(lasts.Vector()), info);
}

QORRZLJournalItem* QORRZLJournalList::Report(int type, std::span<QORGeometry* const> firsts,
                                             std::span<QORGeometry* const> lasts, QORRZLJournalInfo* info) {
  // The list grows before the order is constructed: an order that could not be appended would have
  // no owner to run its destructor. If the constructor itself throws, its slot in the block just
  // stays unused.
  MakeRoomForNode();
  auto* item = new (RoomForOrder()) QORRZLJournalItem(type, firsts, lasts, info);
  nodes_.emplace_back(item);
  return item;
}

void QORRZLJournalList::MakeRoomForNode() {
  // Made before the node, so that appending it cannot fail once it exists.
  if (nodes_.size() == nodes_.capacity()) nodes_.reserve(std::max<std::size_t>(8, 2 * nodes_.size()));
}

// An order fills no more than a line of the cache.
static_assert(sizeof(QORRZLJournalItem) <= 64);

namespace {

/// Appends a block for the orders to come, `coming` of them in all, and makes it the one they go into. Apart from
/// the taking of room, which runs for every order, thousands of them for a cut on a large body, so that it stays
/// a few instructions inline.
[[gnu::noinline]] void NewBlockOfOrders(std::vector<std::unique_ptr<std::byte[]>>& blocks, std::size_t& lastBlockOrders,
                                        std::size_t& roomLeft, std::size_t coming) {
  constexpr std::size_t kFirstBlockOrders = 16, kLargestBlockOrders = 256;
  // Orders reported together share a block as large as this, which the heap still takes from its own room.
  constexpr std::size_t kLargestSharedBlockOrders = 1024;
  // A journal without blocks starts at 16 orders, and later blocks double up to 256: 16, 32, 64,
  // 128, 256, 256.
  lastBlockOrders = blocks.empty() ? kFirstBlockOrders : std::min(2 * lastBlockOrders, kLargestBlockOrders);
  // A large batch may exceed the doubling: 600 orders to come get a block of 600, while 3000 get
  // one of 1024 and the rest go into further blocks. After such a block the doubling is again
  // capped at 256.
  lastBlockOrders = std::max(lastBlockOrders, std::min(coming, kLargestSharedBlockOrders));
  blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(lastBlockOrders * sizeof(QORRZLJournalItem)));
  roomLeft = lastBlockOrders;
}

}  // namespace

// Hands out the next free slot as raw memory, in which the caller must construct an order.
// roomLeft_ and lastBlockOrders_ describe the last block only, so no other block may be put behind
// it.
void* QORRZLJournalList::RoomForOrder(std::size_t coming) {
  if (roomLeft_ == 0) NewBlockOfOrders(blocks_, lastBlockOrders_, roomLeft_, coming);
  // Slots are used from the front: in a block of 16, a roomLeft_ of 16 gives slot 0 and a
  // roomLeft_ of 1 gives slot 15, after which the block is full.
  return blocks_.back().get() + (lastBlockOrders_ - roomLeft_--) * sizeof(QORRZLJournalItem);
}

// Sub-journals are allocated one by one and are deleted. Orders live inside blocks_, so only their
// destructor runs and the memory goes with the block; a block must therefore outlive the orders in
// it.
void QORRZLJournalList::NodeDeleter::operator()(QORRZLJournal* node) const {
  if (node->IsReportList())
    delete node;
  else
    static_cast<QORRZLJournalItem*>(node)->~QORRZLJournalItem();
}

QORRZLJournalItem* QORRZLJournalList::ReportDeletion(const QORListPtrQORGeometry& firsts, QORRZLJournalInfo* info) {
  return Report(QORRZLDeletion, firsts, {}, info);
}

QORRZLJournalItem* QORRZLJournalList::ReportKeeping(QORGeometry* object) {
  MakeRoomForNode();
  auto* item = new (RoomForOrder()) QORRZLJournalItem(object);
  nodes_.emplace_back(item);
  return item;
}

// Reports one keep for each object, in bulk. With at least one non-null holder the orders name
// their objects without counting them, so the holders must keep those objects alive; without a
// holder each order counts its own.
void QORRZLJournalList::ReportKeepings(std::span<QORGeometry* const> objects,
                                       std::span<QORBaseUnknown* const> holders) {
  if (objects.empty()) return;
  // Each holder is held once, before any order that counts on it.
  bool held = false;
  for (QORBaseUnknown* holder : holders) {
    if (!holder) continue;
    held = true;
    if (std::none_of(holders_.begin(), holders_.end(),
                     [holder](const QORHandle<QORBaseUnknown>& known) { return known.Get() == holder; }))
      holders_.emplace_back(holder);
  }
  // Grows at most once for the whole batch, yet at least doubles so that repeated small batches
  // stay cheap: with 100 nodes and a full list, 10 objects reserve 200 and 500 reserve 600.
  if (nodes_.capacity() - nodes_.size() < objects.size())
    nodes_.reserve(std::max(2 * nodes_.size(), nodes_.size() + objects.size()));
  for (std::size_t at = 0; at < objects.size();) {
    // The first of a run takes its room as any order does, in a new block when the last one is full; the rest of
    // the run fill the block on from it, as many as it has room for.
    auto* room = static_cast<std::byte*>(RoomForOrder(objects.size() - at));
    // RoomForOrder has already taken one slot, hence the + 1. With 5 slots left and 40 objects,
    // the first run is 1 + 4 = 5 orders, and the other 35 go on in a new block.
    const std::size_t run = std::min(roomLeft_ + 1, objects.size() - at);
    // Takes the other slots of the run; the first was taken by RoomForOrder.
    roomLeft_ -= run - 1;
    for (std::size_t order = 0; order < run; ++order, ++at) {
      void* place = room + order * sizeof(QORRZLJournalItem);
      nodes_.emplace_back(held ? new (place) QORRZLJournalItem(objects[at], QORRZLHeldElsewhere())
                               : new (place) QORRZLJournalItem(objects[at]));
    }
  }
}

// The new journal belongs to this one, and the returned pointer is only lent: Tass destroys
// sub-journals once it has taken their orders.
QORRZLJournalList* QORRZLJournalList::CreateSubJournal() {
  MakeRoomForNode();
  auto* journal = new QORRZLJournalList(GetConfiguration(), this);
  nodes_.emplace_back(journal);
  return journal;
}

void QORRZLJournalList::InsertJournal(std::unique_ptr<QORRZLJournalList> other) {
  if (!other) return;
  // A journal cannot hold itself: given its own, it leaves it where it is.
  if (other.get() == this) {
    // Letting the pointer go out of scope would delete the very journal that is running, so
    // ownership is given up instead.
    static_cast<void>(other.release());
    return;
  }
  // Done while `other` still owns the journal, so that a failed allocation frees it; after this,
  // appending the released pointer needs no memory.
  MakeRoomForNode();
  other->parent_ = this;
  nodes_.emplace_back(other.release());
}

// Copies the active orders, with those of sub-journals laid out flat, either into a new
// sub-journal of the target when `mode` is 1 or directly into the target. GetItems returns a
// separate list, so the loop ends even when the target is this journal.
void QORRZLJournalList::Duplicate(QORRZLJournalList* target, int mode) const {
  if (!target) return;
  QORRZLJournalList* into = mode == 1 ? target->CreateSubJournal() : target;
  for (QORRZLJournalItem* item : GetItems()) {
    // The information is copied so that the two journals do not share it. The temporary handle
    // keeps the copy alive until Report has returned.
    into->Report(item->GetType(), item->GetFirstObjs(), item->GetLastObjs(),
                 item->GetAssociatedInfo() ? item->GetAssociatedInfo()->Copy().Get() : nullptr);
  }
}

// Flattens the journal in place: orders A, {B, {C}}, D become A, B, C, D. Inactive orders and
// repeated keeps of one object are dropped. Orders that stay do not move in memory, so pointers to
// them remain valid; pointers to dropped orders and to sub-journals do not.
void QORRZLJournalList::Tass() {
  std::vector<Node> flat;
  std::vector<const QORGeometry*> kept;
  auto take = [&](auto& self, std::vector<Node>& nodes) -> void {
    for (auto& node : nodes) {
      if (node->IsReportList()) {
        auto* sub = static_cast<QORRZLJournalList*>(node.get());
        // The sub-journal goes, and its orders come here: so does the room they live in, ahead of the last
        // block, which stays the one new orders go into.
        blocks_.insert(blocks_.begin(), std::make_move_iterator(sub->blocks_.begin()),
                       std::make_move_iterator(sub->blocks_.end()));
        sub->blocks_.clear();
        // So does what holds the objects its orders name without a count.
        holders_.insert(holders_.end(), std::make_move_iterator(sub->holders_.begin()),
                        std::make_move_iterator(sub->holders_.end()));
        sub->holders_.clear();
        // The room and the holders were moved up before this call, so at every depth they end in
        // the outermost journal, because blocks_ and holders_ are those of the journal Tass was
        // called on.
        self(self, sub->nodes_);
        continue;
      }
      auto* item = static_cast<QORRZLJournalItem*>(node.get());
      if (!item->IsActive()) continue;
      // Only the first keep of an object stays: keep a, keep b, keep a becomes keep a, keep b.
      // Keeps that name several objects or none are not compared.
      if (item->GetType() == QORRZLKeep) {
        const auto lasts = item->LastObjects();
        if (lasts.size() == 1) {
          if (std::find(kept.begin(), kept.end(), lasts.front().Get()) != kept.end()) continue;
          kept.push_back(lasts.front().Get());
        }
      }
      flat.push_back(std::move(node));
    }
  };
  take(take, nodes_);
  // Destroys what was not moved to `flat`: the emptied sub-journals and the dropped orders. Their
  // memory is still held by blocks_, so their destructors can run.
  nodes_ = std::move(flat);
}

// Lists the active orders in journal order, with those of a sub-journal at the place where it
// stands. The pointers are lent, and last as long as the journal keeps the orders.
std::vector<QORRZLJournalItem*> QORRZLJournalList::GetItems() const {
  // Room for one order a node, made once: a journal of a cut on a large body holds thousands of orders, and
  // growing the list by halves asks the heap for ever larger blocks.
  std::vector<QORRZLJournalItem*> items;
  items.reserve(nodes_.size());
  for (const auto& node : nodes_) {
    if (node->IsReportList()) {
      for (QORRZLJournalItem* item : static_cast<const QORRZLJournalList*>(node.get())->GetItems())
        items.push_back(item);
    } else if (auto* item = static_cast<QORRZLJournalItem*>(node.get()); item->IsActive()) {
      items.push_back(item);
    }
  }
  return items;
}

// With orders a to b, and b to c and d, a Direct request on a gives b, All gives b, c, d, and the
// remaining kind gives only the ends, c and d. An object that no order names gives an empty list.
void QORRZLJournalList::FindLasts(const QORGeometry* object, QORListPtrQORGeometry& lasts,
                                  QORRZLJournalRequest request) const {
  lasts.RemoveAll();
  if (!object) return;
  const std::vector<QORRZLJournalItem*> items = GetItems();
  auto direct = [&](const QORGeometry* from) {
    QORListPtrQORGeometry images;
    for (QORRZLJournalItem* item : items) {
      if (item->GetType() == QORRZLDeletion) continue;
      // A keep is matched by its last side, and so gives the object itself as its image.
      const bool keepsIt = item->GetType() == QORRZLKeep && item->HasLastObj(from);
      if (!keepsIt && !item->HasFirstObj(from)) continue;
      for (const QORGeometry_var& image : item->LastObjects()) AppendOnce(images, image.Get());
    }
    return images;
  };
  if (request == QORRZLJournalRequest::Direct) {
    lasts = direct(object);
    return;
  }
  // Chains: follow images of images; a keep is its own image and ends a chain.
  QORListPtrQORGeometry all, ends, frontier;
  frontier.Append(const_cast<QORGeometry*>(object));
  while (!frontier.IsEmpty()) {
    QORListPtrQORGeometry next;
    for (QORGeometry* from : frontier) {
      const QORListPtrQORGeometry images = direct(from);
      bool onlyItself = true;
      for (QORGeometry* image : images) {
        if (image == from) continue;
        onlyItself = false;
        // An object joins the next round only when first met, so orders that lead back to an
        // earlier object cannot loop forever.
        if (!all.Locate(image)) {
          all.Append(image);
          next.Append(image);
        }
      }
      if (from != object && onlyItself) AppendOnce(ends, from);
      // The starting object is its own end only when an order keeps it. Having no images at all
      // means that the journal says nothing of it, and it is left out.
      if (from == object && !images.IsEmpty() && onlyItself) AppendOnce(ends, from);
    }
    frontier = next;
  }
  lasts = request == QORRZLJournalRequest::All ? all : ends;
}

// Walks the orders backwards, from what was made to what it came from. With a and b made into c,
// and c into d, a Direct request on d gives c, All gives c, a, b, and the ends are a and b.
void QORRZLJournalList::FindFirsts(const QORGeometry* object, QORListPtrQORGeometry& firsts,
                                   QORRZLJournalRequest request) const {
  firsts.RemoveAll();
  if (!object) return;
  const std::vector<QORRZLJournalItem*> items = GetItems();
  auto direct = [&](const QORGeometry* to) {
    QORListPtrQORGeometry parents;
    for (QORRZLJournalItem* item : items) {
      if (!item->HasLastObj(to)) continue;
      // A kept object is its own parent, which lets a Direct request tell it from an object that
      // no order made.
      if (item->GetType() == QORRZLKeep) AppendOnce(parents, const_cast<QORGeometry*>(to));
      for (const QORGeometry_var& parent : item->FirstObjects()) AppendOnce(parents, parent.Get());
    }
    return parents;
  };
  if (request == QORRZLJournalRequest::Direct) {
    firsts = direct(object);
    return;
  }
  QORListPtrQORGeometry all, ends, frontier;
  frontier.Append(const_cast<QORGeometry*>(object));
  while (!frontier.IsEmpty()) {
    QORListPtrQORGeometry next;
    for (QORGeometry* to : frontier) {
      const QORListPtrQORGeometry parents = direct(to);
      bool onlyItself = true;
      for (QORGeometry* parent : parents) {
        if (parent == to) continue;
        onlyItself = false;
        // As in FindLasts, each object is followed once, which ends cycles and avoids repeating
        // parents shared by several objects.
        if (!all.Locate(parent)) {
          all.Append(parent);
          next.Append(parent);
        }
      }
      if (to != object && onlyItself) AppendOnce(ends, to);
      if (to == object && !parents.IsEmpty() && onlyItself) AppendOnce(ends, to);
    }
    frontier = next;
  }
  firsts = request == QORRZLJournalRequest::All ? all : ends;
}

// Unlike GetItems, writes inactive orders too, marked as such, and shows sub-journals in braces,
// indented two spaces a level. An order from tag 3 to tags 4 and 5 gives its type, then [ 3 ] -> [
// 4 5 ].
void QORRZLJournalList::Dump(std::ostream& out, int level) const {
  const std::string indent(static_cast<std::size_t>(2 * level), ' ');
  for (const auto& node : nodes_) {
    if (QORRZLJournalList* sub = node->CastToReportList()) {
      out << indent << "{\n";
      sub->Dump(out, level + 1);
      out << indent << "}\n";
      continue;
    }
    const QORRZLJournalItem* item = node->CastToReportItem();
    out << indent << item->GetType() << (item->IsActive() ? "" : " (inactive)") << " [";
    for (const QORGeometry_var& object : item->FirstObjects()) out << " " << object->GetTag();
    out << " ] -> [";
    for (const QORGeometry_var& object : item->LastObjects()) out << " " << object->GetTag();
    out << " ]";
    if (item->GetAssociatedInfo()) {
      out << " info ";
      DumpInfo(out, item->GetAssociatedInfo());
    }
    out << "\n";
  }
}
