// The toolbox's operations driven by the followed topology of bodies, and its journal plumbing.

#include <iostream>
#include <vector>

#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORPGMKQTools.h"
#include "Host/Kernel/QORRZLJournalInfo.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORReportTopoAccess.h"
#include "Kivaform/MF0GEOM/QORMfJournalToolsBox.h"

namespace {

/// Descendants or ancestors of `object` through the journal; the object alone counts as none.
QORListPtrQORGeometry Reached(const QORRZLJournalList* journal, const QORGeometry* object, bool descendants,
                              QORRZLJournalRequest request) {
  QORListPtrQORGeometry found;
  if (descendants)
    journal->FindLasts(object, found, request);
  else
    journal->FindFirsts(object, found, request);
  // Emptying a lone answer that is the object itself lets callers use IsEmpty() as the test for
  // "no descendant". If other objects were found too, the list is left whole.
  if (found.Size() == 1 && found[1] == object) found.RemoveAll();
  return found;
}

int AppendCells(const QORListPtrQORGeometry& found, QORListPtrQORCell& cells) {
  for (QORGeometry* object : found)
    if (auto* cell = CellOf(object)) cells.Append(cell);
  // This is the size of the whole list, not the number just added. `cells` is not cleared, so 3
  // finds appended to a list of 2 return 5.
  return cells.Size();
}

std::vector<QORRZLJournal*> Nodes(const QORRZLJournalList* journal) {
  // A copy of the direct nodes, so that orders reported during a loop over them are not visited by
  // that loop. Sub-journals appear as nodes but are not opened.
  std::vector<QORRZLJournal*> nodes;
  for (QORRZLJournal* node = journal->Next(nullptr); node; node = journal->Next(node)) nodes.push_back(node);
  return nodes;
}

// CopyOnly leaves out the keep orders, KeepOnly leaves out the deletions, and CopyAndKeep reports
// both.
enum CopyMode { CopyAndKeep = 0, CopyOnly = 1, KeepOnly = 2 };

}  // namespace

int QORMfJournalToolsBox::GetFollowedCells(const QORBody* body, QORListPtrQORCell& cells) {
  // The list is cleared even for a null body, so callers can reuse one list from body to body
  // without mixing their cells.
  cells.RemoveAll();
  if (body) QORPGMKQTools::GetExpectedCellsForReporting(body, cells, 0, 0);
  return cells.Size();
}

int QORMfJournalToolsBox::GetFollowedDomains(const QORBody* body, QORListPtrQORDomain& domains) {
  domains.RemoveAll();
  if (!body) return 0;
  QORListValQORBaseUnknown_var objects;
  const QORBaseUnknown_var self(const_cast<QORBody*>(body));
  QORReportTopoAccess::GetFollowedDomains(body, objects, QORZvlGNServices::GetGraph(self));
  // Followed objects that are not domains are dropped by the cast, so the count can be lower than
  // that of `objects`.
  for (const auto& object : objects)
    if (auto* domain = dynamic_cast<QORDomain*>(object.Get())) domains.Append(domain);
  return domains.Size();
}

int QORMfJournalToolsBox::GetFollowedTopologies(const QORBody* body, QORList<QORTopology*>& topologies) {
  topologies.RemoveAll();
  QORListPtrQORCell cells;
  QORListPtrQORDomain domains;
  GetFollowedCells(body, cells);
  GetFollowedDomains(body, domains);
  for (QORCell* cell : cells) topologies.Append(cell);
  for (QORDomain* domain : domains) topologies.Append(domain);
  return topologies.Size();
}

int QORMfJournalToolsBox::FindChildren(QORRZLJournalList* journal, const QORCell* cell, QORListPtrQORCell& children,
                                       QORRZLJournalRequest request) {
  // A missing journal or cell returns 0 and leaves `children` as it was. Otherwise the finds are
  // added to what the list already holds.
  if (!journal || !cell) return 0;
  return AppendCells(Reached(journal, cell, true, request), children);
}

int QORMfJournalToolsBox::FindParents(QORRZLJournalList* journal, const QORCell* cell, QORListPtrQORCell& parents,
                                      QORRZLJournalRequest request) {
  if (!journal || !cell) return 0;
  return AppendCells(Reached(journal, cell, false, request), parents);
}

std::unique_ptr<QORRZLJournalList> QORMfJournalToolsBox::DuplicateJournal(QORRZLJournalList* journal) {
  if (!journal) return nullptr;
  // The copy gets the configuration of the source journal, and the caller owns it.
  auto copy = std::make_unique<QORRZLJournalList>(journal->GetConfiguration());
  journal->Duplicate(copy.get(), 1);
  return copy;
}

void QORMfJournalToolsBox::InsertJournal(std::unique_ptr<QORRZLJournalList> inner, QORRZLJournalList* outer) {
  // `inner` is taken by value, so it is used up in any case: handed to `outer`, or freed on return
  // when there is no `outer`.
  if (inner && outer) outer->InsertJournal(std::move(inner));
}

void QORMfJournalToolsBox::Tass(QORRZLJournalList* journal) {
  if (journal) journal->Tass();
}

QORRZLJournalList* QORMfJournalToolsBox::GetJournal(QORTopData* topData) {
  return topData ? topData->GetJournal() : nullptr;
}

std::unique_ptr<QORMfInnerTopData> QORMfJournalToolsBox::CreateTopData(const QORTopData* topData) {
  if (!topData) return nullptr;
  QORSoftwareConfiguration* configuration = topData->GetSoftwareConfiguration();
  // The inner top data gets a journal only if the outer one has one, so no orders are recorded
  // that InsertTopData would have nowhere to put.
  auto journal = topData->GetJournal() ? std::make_unique<QORRZLJournalList>(configuration) : nullptr;
  return std::make_unique<QORMfInnerTopData>(configuration, std::move(journal));
}

void QORMfJournalToolsBox::InsertTopData(std::unique_ptr<QORMfInnerTopData>& inner, QORTopData* outer) {
  if (!inner) return;
  // The outer journal owns what it takes in; a journal nowhere to go is freed with the inner top data.
  if (outer && outer->GetJournal() && inner->GetJournal()) outer->GetJournal()->InsertJournal(inner->TakeJournal());
  // The caller's pointer is null after the call, whether or not a journal was inserted.
  // TakeJournal comes before this line, so the inserted journal does not go down with the inner
  // top data.
  inner.reset();
}

void QORMfJournalToolsBox::Dump(const QORBody* body) {
  std::cout << "\n";
  if (!body) {
    std::cout << "the body is NULL !!!\n\n";
    return;
  }
  QORListPtrQORCell cells;
  GetFollowedCells(body, cells);
  QORListPtrQORCell groups[3];
  // Cells are grouped by kind before printing. A cell that is neither face, edge nor vertex is not
  // printed, and an empty group gets no line.
  for (QORCell* cell : cells) {
    if (dynamic_cast<QORFace*>(cell))
      groups[0].Append(cell);
    else if (dynamic_cast<QOREdge*>(cell))
      groups[1].Append(cell);
    else if (dynamic_cast<QORVertex*>(cell))
      groups[2].Append(cell);
  }
  static const char* const labels[3] = {"- Faces: ", "- Edges: ", "- Vertices: "};
  std::cout << "Body (" << body->GetTag() << ") :" << std::endl;
  for (int g = 0; g < 3; ++g) {
    if (groups[g].IsEmpty()) continue;
    std::cout << labels[g];
    for (QORCell* cell : groups[g]) std::cout << cell->GetTag() << "  ";
    std::cout << std::endl;
  }
  std::cout << "\n";
}

void QORMfJournalToolsBox::Dump(const QORRZLJournalList* journal) {
  std::cout << "\n";
  if (journal)
    journal->Dump(std::cout, 0);
  else
    std::cout << "the journal is NULL !!!\n";
  std::cout << "\n";
}

void QORMfJournalToolsBox::CleanUselessOrders(QORRZLJournalList* journal, const QORBody* body) {
  if (!journal || !body) return;
  QORList<QORTopology*> topologies;
  // Domains are followed as well as cells; with cells alone, orders that result in a domain would
  // be taken for useless.
  GetFollowedTopologies(body, topologies);
  QORListPtrQORGeometry followed;
  for (QORTopology* topology : topologies) followed.Append(topology);
  CleanUselessOrders(journal, followed);
}

void QORMfJournalToolsBox::CleanUselessOrders(QORRZLJournalList* journal, const QORListPtrQORGeometry& followed) {
  // An empty list means there is nothing to judge by. Without this return, each result would count
  // as not followed and its order would be made inactive.
  if (!journal || followed.IsEmpty()) return;
  journal->Tass();
  const auto isFollowed = [&](QORGeometry* object) { return object && followed.Locate(object) != 0; };
  for (QORRZLJournal* node : Nodes(journal)) {
    QORRZLJournalItem* item = node->CastToReportItem();
    if (!item) continue;
    const int type = item->GetType();
    QORListPtrQORGeometry parents = item->GetFirstObjs();
    const QORListPtrQORGeometry results = item->GetLastObjs();
    if (type == QORRZLDeletion) {
      // An object still followed in the body was not deleted, so its deletion is contradicted and
      // made inactive. The keep orders below use the opposite test: they go when their object is
      // no longer followed.
      if (parents.Size() == 1 && isFollowed(parents[1])) item->SetActiveMode(0);
      continue;
    }
    if (type == QORRZLKeep) {
      if (results.Size() == 1 && !isFollowed(results[1])) item->SetActiveMode(0);
      continue;
    }
    if (results.Size() == 1) {
      QORGeometry* result = results[1];
      if (!result) continue;
      if (!isFollowed(result)) {
        item->SetActiveMode(0);
      } else if (parents.Size() == 1 && parents[1] == result) {
        // An order A -> A says no more than that A is still there, so a keep order takes its
        // place.
        item->SetActiveMode(0);
        journal->ReportKeeping(result);
      } else if (parents.Size() >= 2 && parents.Locate(result)) {
        // The result is taken out of its own parents: {A, B} -> A becomes {B} -> A, with the
        // information carried over. `parents` is a local copy, so the original order is not
        // altered by this.
        parents.RemoveValue(result);
        journal->Report(type, parents, {result}, CopyOf(item->GetAssociatedInfo()).Get());
        item->SetActiveMode(0);
      }
      continue;
    }
    QORListPtrQORGeometry kept;
    int notFollowed = 0;
    for (QORGeometry* result : results) {
      if (isFollowed(result))
        kept.Append(result);
      else if (result)
        ++notFollowed;
    }
    // No result is followed any more, so the order goes without a replacement. An order with no
    // results gives 0 == 0 and goes too.
    if (notFollowed == results.Size()) {
      item->SetActiveMode(0);
      continue;
    }
    // Runs from the end because RemovePosition shifts the later positions. For {A, B} -> {A, C, D}
    // with A and C followed, `kept` is {A, C}, A leaves the parents, and {B} -> {A, C} is reported
    // in place of the original.
    for (int k = parents.Size(); k >= 1; --k)
      if (kept.Locate(parents[k])) parents.RemovePosition(k);
    if (parents.IsEmpty())
      for (QORGeometry* result : kept) journal->ReportKeeping(result);
    else
      journal->Report(type, parents, kept, CopyOf(item->GetAssociatedInfo()).Get());
    item->SetActiveMode(0);
  }
}

void QORMfJournalToolsBox::RemoveDeletionIfModification(QORRZLJournalList* journal) {
  RemoveDeletionIfModification(journal, journal);
}

void QORMfJournalToolsBox::RemoveDeletionIfModification(QORRZLJournalList* journal,
                                                        const QORRZLJournalList* reference) {
  if (!journal || !reference) return;
  for (QORRZLJournal* node : Nodes(journal)) {
    if (QORRZLJournalList* sub = node->CastToReportList()) {
      // The same `reference` is passed down, so a deletion in a sub-journal is still checked
      // against the whole reference and not just its own level.
      RemoveDeletionIfModification(sub, reference);
      continue;
    }
    QORRZLJournalItem* item = node->CastToReportItem();
    if (!item || item->GetType() != QORRZLDeletion) continue;
    const QORListPtrQORGeometry parents = item->GetFirstObjs();
    if (parents.IsEmpty() || !parents[1]) continue;
    // An object with a descendant was modified, not deleted: with A -> B in `reference`, the
    // deletion of A is made inactive. `reference` is searched but not edited unless it is also
    // `journal`.
    if (!Reached(reference, parents[1], true, QORRZLJournalRequest::Ends).IsEmpty()) item->SetActiveMode(0);
  }
}

void QORMfJournalToolsBox::ManageCopy(QORRZLJournalList* journal, const QORListPtrQORBody& inputs, QORBody* result) {
  ManageCopyNoCopyTroubles(CopyOnly, journal, inputs, result);
}

void QORMfJournalToolsBox::ManageCopyNoCopy(QORRZLJournalList* journal, const QORListPtrQORBody& inputs,
                                            QORBody* result) {
  ManageCopyNoCopyTroubles(CopyAndKeep, journal, inputs, result);
}

void QORMfJournalToolsBox::ManageNoCopy(QORRZLJournalList* journal, const QORListPtrQORBody& inputs, QORBody* result) {
  ManageCopyNoCopyTroubles(KeepOnly, journal, inputs, result);
}

void QORMfJournalToolsBox::ManageCopyNoCopyTroubles(int mode, QORRZLJournalList* journal,
                                                    const QORListPtrQORBody& inputs, QORBody* result) {
  if (!journal || !result || inputs.IsEmpty()) return;
  QORListPtrQORCell inputCells, resultCells, cells;
  for (QORBody* input : inputs)
    if (input) {
      GetFollowedCells(input, cells);
      inputCells.Append(cells);
    }
  GetFollowedCells(result, resultCells);
  // If either side has no followed cells, nothing is reported; an empty result does not turn the
  // inputs into deletions.
  if (inputCells.IsEmpty() || resultCells.IsEmpty()) return;
  for (QORCell* cell : inputCells) {
    if (resultCells.Locate(cell)) {
      // The very same cell is in an input and in the result, so it was not copied. It gets a keep
      // order, except in CopyOnly mode.
      if (mode != CopyOnly) journal->ReportKeeping(cell);
    } else if (mode != KeepOnly && Reached(journal, cell, true, QORRZLJournalRequest::Ends).IsEmpty()) {
      // Reached for a cell that is gone from the result and has no descendant in the journal.
      // Modifications must therefore be reported before this method runs: if A -> B is still
      // missing at that point, A is reported as deleted.
      journal->ReportDeletion({cell});
    }
  }
}
