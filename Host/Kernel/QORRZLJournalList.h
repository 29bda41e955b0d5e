#pragma once
// A topological journal: the orders of one or more kernel operations, in the order they were reported,
// with sub-journals. Every operator of the kernel reports into the journal of its top data; callers
// edit it (type changes, informations, deactivations) before the naming reads it.
//
// A journal is a plain object owned by whoever made it; a sub-journal belongs to its parent.

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <span>
#include <vector>

#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORRZLJournal.h"
#include "Host/Kernel/QORRZLJournalItem.h"

class QORSoftwareConfiguration;

/// What FindFirsts and FindLasts follow: 1 the direct parents or images through one order; 2 every
/// ancestor or descendant along the journal's chains; 3 the first ancestors or last descendants at the
/// ends of those chains. An object that an order keeps is its own image.
enum class QORRZLJournalRequest : int { Direct = 1, All = 2, Ends = 3 };

class QORRZLJournalList : public QORRZLJournal {
 public:
  /// A journal of the operations run under `configuration` (held), inside `parent` when given.
  explicit QORRZLJournalList(QORSoftwareConfiguration* configuration, QORRZLJournalList* parent = nullptr);
  ~QORRZLJournalList() override;

  QORRZLJournalList* CastToReportList() override { return this; }
  QORSoftwareConfiguration* GetConfiguration() const;
  QORRZLJournalList* GetParent() const { return parent_; }

  /// Walks the direct nodes: null gives the first, the last gives null.
  QORRZLJournal* Next(QORRZLJournal* previous) const;
  int GetNbNodes() const { return static_cast<int>(nodes_.size()); }

  /// Appends an order; the information, when given, is held by the order.
  QORRZLJournalItem* Report(int type, const QORListPtrQORGeometry& firsts, const QORListPtrQORGeometry& lasts,
                            QORRZLJournalInfo* info = nullptr);
  QORRZLJournalItem* Report(int type, std::span<QORGeometry* const> firsts, std::span<QORGeometry* const> lasts,
                            QORRZLJournalInfo* info = nullptr);
  QORRZLJournalItem* ReportDeletion(const QORListPtrQORGeometry& firsts, QORRZLJournalInfo* info = nullptr);
  QORRZLJournalItem* ReportKeeping(QORGeometry* object);
  /// A keep of each object, in order, as ReportKeeping of each one would report. Where `holders` are given,
  /// they hold every object for as long as they live (the domains of a body its cells): the journal then holds
  /// each of them once, and the orders count none of the objects.
  void ReportKeepings(std::span<QORGeometry* const> objects, std::span<QORBaseUnknown* const> holders = {});
  /// A new, empty sub-journal at the end.
  QORRZLJournalList* CreateSubJournal();
  /// Takes `other` in as a sub-journal at the end; this journal owns it from then on.
  void InsertJournal(std::unique_ptr<QORRZLJournalList> other);
  /// Copies every active order into `target` (mode 1: as one sub-journal; 0: flat).
  void Duplicate(QORRZLJournalList* target, int mode) const;
  /// Compacts: drops inactive orders, brings the orders of sub-journals up to this level in order, and
  /// drops repeated keeps.
  void Tass();

  /// The parents or images of `object` through the active orders (see QORRZLJournalRequest).
  void FindFirsts(const QORGeometry* object, QORListPtrQORGeometry& firsts,
                  QORRZLJournalRequest request = QORRZLJournalRequest::Direct) const;
  void FindLasts(const QORGeometry* object, QORListPtrQORGeometry& lasts,
                 QORRZLJournalRequest request = QORRZLJournalRequest::Direct) const;
  /// Every active order, sub-journals included, in order.
  std::vector<QORRZLJournalItem*> GetItems() const;
  /// Calls `visit` with each order that GetItems lists, in the same order, without making the list.
  template <class Visit>
  void ForEachItem(Visit&& visit) const {
    for (const auto& node : nodes_) {
      if (node->IsReportList())
        static_cast<const QORRZLJournalList*>(node.get())->ForEachItem(visit);
      else if (auto* item = static_cast<QORRZLJournalItem*>(node.get()); item->IsActive())
        visit(item);
    }
  }

  /// Counts the users of a journal that several holders share; the holder that brings it to 0 frees it.
  void AddUse() { ++uses_; }
  int ReleaseUse() { return --uses_; }
  int GetUseCount() const { return uses_; }

  /// One line per order: its type, the tags of its first and last objects and its information.
  void Dump(std::ostream& out, int level = 0) const;

 private:
  /// Ends a node: an order in place, in the room it was made in; a sub-journal with its own.
  struct NodeDeleter {
    void operator()(QORRZLJournal* node) const;
  };
  using Node = std::unique_ptr<QORRZLJournal, NodeDeleter>;
  /// The room for one more order, in the last block; `coming` orders are about to be reported in all.
  void* RoomForOrder(std::size_t coming = 1);
  void MakeRoomForNode();

  QORHandle<QORBaseUnknown> configuration_;
  QORRZLJournalList* parent_ = nullptr;
  // The orders live in blocks of room rather than in a heap block each: an operation reports an order for
  // every cell it kept, thousands on a large body. The blocks hold the orders of the sub-journals compaction
  // brought up as well, and are declared before the nodes so that they outlive every order in them.
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  // What holds the objects that orders name without a count of their own; declared before the nodes too.
  std::vector<QORHandle<QORBaseUnknown>> holders_;
  std::size_t lastBlockOrders_ = 0;  // how many orders the last block holds
  std::size_t roomLeft_ = 0;         // how many more fit in it
  std::vector<Node> nodes_;
  int uses_ = 1;
};
