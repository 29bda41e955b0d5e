/*
 * Records what modelling steps did to geometry, as a tree of orders and nested journals, and
 * answers where an object went or came from. A journal owns its nodes, while an order holds
 * handles on the objects it replaces (firsts) and those that result (lasts). Searches and copies
 * do not walk the tree themselves: they work on the flat list of active orders that `GetItems`
 * gathers depth first. Keeps name their object among the lasts alone, so both searches treat them
 * apart. Flattening the tree destroys nodes, and with them the pointers earlier calls gave out.
 */
#include "Host/Kernel/QORRZLJournalList.h"

#include <algorithm>
#include <ostream>

#include "Host/Kernel/QORReportMergeInfo.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"

namespace {

// Null entries are dropped, so a, null, b is held as a, b, and positions may differ from those in
// the caller's list.
QORListValQORGeometry_var Held(const QORListPtrQORGeometry& objects) {
  QORListValQORGeometry_var held;
  for (QORGeometry* object : objects)
    if (object) held.Append(QORGeometry_var(object));
  return held;
}

QORListPtrQORGeometry Pointers(const QORListValQORGeometry_var& objects) {
  QORListPtrQORGeometry pointers;
  for (const auto& object : objects) pointers.Append(object.Get());
  return pointers;
}

void AppendOnce(QORListPtrQORGeometry& list, QORGeometry* object) {
  // `Locate` gives a position counted from 1, and 0 for an absent object, so it serves as a test.
  if (object && !list.Locate(object)) list.Append(object);
}

void DumpInfo(std::ostream& out, const QORRZLJournalInfo* info) {
  // A merge may hold merges, hence the recursion: 3 merged with the merge of 5 and 7 prints as
  // (3+(5+7)). A null info prints nothing.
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

// Orders.

QORRZLJournalItem::QORRZLJournalItem(int type, const QORListPtrQORGeometry& firsts, const QORListPtrQORGeometry& lasts,
                                     QORRZLJournalInfo* info)
    : type_(type), firsts_(Held(firsts)), lasts_(Held(lasts)), info_(info) {}

QORListPtrQORGeometry QORRZLJournalItem::GetFirstObjs() const { return Pointers(firsts_); }
QORListPtrQORGeometry QORRZLJournalItem::GetLastObjs() const { return Pointers(lasts_); }

// The order itself stays in its journal even when both its lists end up empty.
void QORRZLJournalItem::ForgetObjects(const QORListPtrQORGeometry& objects) {
  auto forget = [&](QORListValQORGeometry_var& list) {
    std::erase_if(list.Vector(), [&](const QORGeometry_var& held) { return objects.Locate(held.Get()) != 0; });
  };
  forget(firsts_);
  forget(lasts_);
}

void QORRZLJournalItem::SetFirstObjs(const QORListPtrQORGeometry& objects) { firsts_ = Held(objects); }

// Journals.

QORRZLJournalList::QORRZLJournalList(QORSoftwareConfiguration* configuration, QORRZLJournalList* parent)
    : configuration_(static_cast<QORBaseUnknown*>(configuration)), parent_(parent) {}

QORRZLJournalList::~QORRZLJournalList() = default;

QORSoftwareConfiguration* QORRZLJournalList::GetConfiguration() const {
  return static_cast<QORSoftwareConfiguration*>(configuration_.Get());
}

// Starts with null and steps through this journal's own nodes; a nested journal counts as one node
// and is not entered. The last node, or one that is not here, gives null. Each step searches from
// the front, so a full walk takes quadratic time.
QORRZLJournal* QORRZLJournalList::Next(QORRZLJournal* previous) const {
  if (nodes_.empty()) return nullptr;
  if (!previous) return nodes_.front().get();
  for (std::size_t index = 0; index + 1 < nodes_.size(); ++index)
    if (nodes_[index].get() == previous) return nodes_[index + 1].get();
  return nullptr;
}

QORRZLJournalItem* QORRZLJournalList::Report(int type, const QORListPtrQORGeometry& firsts,
                                             const QORListPtrQORGeometry& lasts, QORRZLJournalInfo* info) {
  auto item = std::make_unique<QORRZLJournalItem>(type, firsts, lasts, info);
  // The pointer stays good while the journal grows, since the vector moves the owning pointers and
  // not the orders they own.
  QORRZLJournalItem* raw = item.get();
  nodes_.push_back(std::move(item));
  return raw;
}

QORRZLJournalItem* QORRZLJournalList::ReportDeletion(const QORListPtrQORGeometry& firsts, QORRZLJournalInfo* info) {
  return Report(QORRZLDeletion, firsts, {}, info);
}

QORRZLJournalItem* QORRZLJournalList::ReportKeeping(QORGeometry* object) {
  // The object goes among the lasts and the firsts stay empty. `FindLasts`, `FindFirsts` and
  // `Tass` rely on this form.
  QORListPtrQORGeometry lasts;
  if (object) lasts.Append(object);
  return Report(QORRZLKeep, {}, lasts);
}

QORRZLJournalList* QORRZLJournalList::CreateSubJournal() {
  auto journal = std::make_unique<QORRZLJournalList>(GetConfiguration(), this);
  QORRZLJournalList* raw = journal.get();
  nodes_.push_back(std::move(journal));
  return raw;
}

// Takes ownership: `other` must come from `new` and have no other owner, as this journal will
// delete it. The test against `this` stops a journal from owning itself.
void QORRZLJournalList::InsertJournal(QORRZLJournalList* other) {
  if (!other || other == this) return;
  other->parent_ = this;
  nodes_.emplace_back(other);
}

void QORRZLJournalList::Duplicate(QORRZLJournalList* target, int mode) const {
  if (!target) return;
  // Mode 1 gathers the copies in a new journal nested in the target; other modes append them
  // straight to it. Either way the nesting of the source is lost, and inactive orders are not
  // copied.
  QORRZLJournalList* into = mode == 1 ? target->CreateSubJournal() : target;
  // `GetItems` returns a list of its own, so duplicating a journal into itself adds its orders
  // once and does not chase the ones being added.
  for (QORRZLJournalItem* item : GetItems()) {
    into->Report(item->GetType(), item->GetFirstObjs(), item->GetLastObjs(),
                 item->GetAssociatedInfo() ? item->GetAssociatedInfo()->Copy().Get() : nullptr);
  }
}

// Flattens the tree into one list in depth-first order, dropping inactive orders and repeated
// keeps. A keep of a, followed by a nested journal with a keep of a and a change of a into b,
// becomes the keep and the change.
void QORRZLJournalList::Tass() {
  std::vector<std::unique_ptr<QORRZLJournal>> flat;
  std::vector<const QORGeometry*> kept;
  // A lambda cannot name itself, so it receives itself as `self` to descend into nested journals.
  auto take = [&](auto& self, std::vector<std::unique_ptr<QORRZLJournal>>& nodes) -> void {
    for (auto& node : nodes) {
      if (QORRZLJournalList* sub = node->CastToReportList()) {
        self(self, sub->nodes_);
        continue;
      }
      QORRZLJournalItem* item = node->CastToReportItem();
      if (!item->IsActive()) continue;
      if (item->GetType() == QORRZLKeep) {
        const QORListPtrQORGeometry lasts = item->GetLastObjs();
        // A keep is compared by its single object, found at position 1. A keep whose list is empty
        // passes without comparison.
        if (lasts.Size() == 1) {
          if (std::find(kept.begin(), kept.end(), lasts[1]) != kept.end()) continue;
          kept.push_back(lasts[1]);
        }
      }
      // Moving leaves a null pointer behind in the old list, which must not be read again before
      // it is replaced below.
      flat.push_back(std::move(node));
    }
  };
  take(take, nodes_);
  // The assignment destroys the old list, and with it the emptied nested journals and the dropped
  // orders; pointers to those end here, while pointers to the surviving orders stay good.
  nodes_ = std::move(flat);
}

// The pointers are borrowed from the journal. An inactive order is left out at whatever depth it
// lies.
std::vector<QORRZLJournalItem*> QORRZLJournalList::GetItems() const {
  std::vector<QORRZLJournalItem*> items;
  for (const auto& node : nodes_) {
    if (QORRZLJournalList* sub = node->CastToReportList()) {
      for (QORRZLJournalItem* item : sub->GetItems()) items.push_back(item);
    } else if (QORRZLJournalItem* item = node->CastToReportItem(); item->IsActive()) {
      items.push_back(item);
    }
  }
  return items;
}

void QORRZLJournalList::FindLasts(const QORGeometry* object, QORListPtrQORGeometry& lasts,
                                  QORRZLJournalRequest request) const {
  // Cleared before the test, so a null object gives an empty answer.
  lasts.RemoveAll();
  if (!object) return;
  // Gathered once and shared by all steps of the search, which may scan the orders many times.
  const std::vector<QORRZLJournalItem*> items = GetItems();
  auto direct = [&](const QORGeometry* from) {
    QORListPtrQORGeometry images;
    for (QORRZLJournalItem* item : items) {
      if (item->GetType() == QORRZLDeletion) continue;
      const QORListPtrQORGeometry firsts = item->GetFirstObjs();
      // A keep has no firsts, so it is matched through its lasts and makes the object an image of
      // itself.
      const bool keepsIt = item->GetType() == QORRZLKeep && item->GetLastObjs().Locate(const_cast<QORGeometry*>(from));
      if (!keepsIt && !firsts.Locate(const_cast<QORGeometry*>(from))) continue;
      for (QORGeometry* image : item->GetLastObjs()) AppendOnce(images, image);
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
  // Works breadth first, one generation at a time. With a into b and b into c, asking for a visits
  // a, then b, then c: all images are b and c, the end is c.
  while (!frontier.IsEmpty()) {
    QORListPtrQORGeometry next;
    for (QORGeometry* from : frontier) {
      const QORListPtrQORGeometry images = direct(from);
      bool onlyItself = true;
      for (QORGeometry* image : images) {
        if (image == from) continue;
        onlyItself = false;
        // An image enters the frontier just once, so the search ends even if orders lead back, as
        // with a into b and b into a.
        if (!all.Locate(image)) {
          all.Append(image);
          next.Append(image);
        }
      }
      if (from != object && onlyItself) AppendOnce(ends, from);
      // The starting object is its own end only if an order such as a keep says so. One that no
      // order mentions, or that was just deleted, gives an empty answer.
      if (from == object && !images.IsEmpty() && onlyItself) AppendOnce(ends, from);
    }
    frontier = next;
  }
  lasts = request == QORRZLJournalRequest::All ? all : ends;
}

// Mirrors `FindLasts`, walking from results back to sources. If a and b were merged into c and c
// was changed into d, then for d the direct answer is c, all ancestors are c, a and b, and the
// ends are a and b.
void QORRZLJournalList::FindFirsts(const QORGeometry* object, QORListPtrQORGeometry& firsts,
                                   QORRZLJournalRequest request) const {
  firsts.RemoveAll();
  if (!object) return;
  const std::vector<QORRZLJournalItem*> items = GetItems();
  auto direct = [&](const QORGeometry* to) {
    QORListPtrQORGeometry parents;
    for (QORRZLJournalItem* item : items) {
      if (!item->GetLastObjs().Locate(const_cast<QORGeometry*>(to))) continue;
      // A keep has no firsts to offer, so the object is added as its own parent; without this a
      // kept object would look like one with no origin.
      if (item->GetType() == QORRZLKeep) AppendOnce(parents, const_cast<QORGeometry*>(to));
      for (QORGeometry* parent : item->GetFirstObjs()) AppendOnce(parents, parent);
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
        if (!all.Locate(parent)) {
          all.Append(parent);
          next.Append(parent);
        }
      }
      // An ancestor without parents is an origin: if c was created from nothing and changed into
      // d, the end for d is c. The starting object needs a recorded parent, itself through a keep,
      // to count.
      if (to != object && onlyItself) AppendOnce(ends, to);
      if (to == object && !parents.IsEmpty() && onlyItself) AppendOnce(ends, to);
    }
    frontier = next;
  }
  firsts = request == QORRZLJournalRequest::All ? all : ends;
}

void QORRZLJournalList::Dump(std::ostream& out, int level) const {
  // Two spaces for each level of nesting; `level` must not be negative, as the cast would turn it
  // into a huge length.
  const std::string indent(static_cast<std::size_t>(2 * level), ' ');
  for (const auto& node : nodes_) {
    if (QORRZLJournalList* sub = node->CastToReportList()) {
      out << indent << "{\n";
      sub->Dump(out, level + 1);
      out << indent << "}\n";
      continue;
    }
    // Unlike the searches, this shows inactive orders too, marked as such. An order of type 24
    // from tag 7 to tags 8 and 9 prints as `24 [ 7 ] -> [ 8 9 ]`.
    const QORRZLJournalItem* item = node->CastToReportItem();
    out << indent << item->GetType() << (item->IsActive() ? "" : " (inactive)") << " [";
    for (QORGeometry* object : item->GetFirstObjs()) out << " " << object->GetTag();
    out << " ] -> [";
    for (QORGeometry* object : item->GetLastObjs()) out << " " << object->GetTag();
    out << " ]";
    if (item->GetAssociatedInfo()) {
      out << " info ";
      DumpInfo(out, item->GetAssociatedInfo());
    }
    out << "\n";
  }
}
