// Static edits of a topological journal before the naming reads it: orders created, read and retyped, and the
// information numbers that tell the naming the role of a result cell.

#include "Kivaform/MF0GEOM/QORMfJournalToolsBox.h"
#include "Host/Kernel/QORRZLJournalInfo.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"

#include <functional>
#include <memory>
#include <vector>

#include "Host/Kernel/QORReportMergeInfo.h"
#include "Host/Runtime/QORListMembership.h"

namespace {

// Edits the orders of a journal in place. Many operations rest on ForEachItem, which walks a level
// from a snapshot, descends into sub-journals and hands over the orders one at a time to be
// retyped, given other information or completed by new orders. Edits limited to given cells go
// through EditCellOrders, which sorts an order's results into concerned and other ones, and
// ManageOrder, which writes the outcome when there are several results. An order that has to be
// split stays in the journal as inactive, once its replacements are reported. Lists count from 1,
// and parallel lists pair by position.
bool IsCreation(const QORRZLJournalItem* item) { return item->GetType() == QORRZLCreation; }
bool IsModificationItem(const QORRZLJournalItem* item) { return item->IsModification() != 0; }

// Makes a new information object per call, so renumbering one order's information later does not
// reach another order through a shared object.
QORRZLJournalInfo_var NewInfo(std::int32_t number) { return QORMake<QORRZLJournalInfo>(number); }

QORListPtrQORGeometry ToGeometry(const QORListPtrQORCell& cells) {
  QORListPtrQORGeometry objects;
  // Null cells are dropped, so positions in the converted list may differ from those in `cells`;
  // it must not be paired with a parallel list of numbers.
  for (QORCell* cell : cells)
    if (cell) objects.Append(cell);
  return objects;
}

QORListPtrQORGeometry NonNull(const QORListPtrQORGeometry& list) {
  QORListPtrQORGeometry objects;
  for (QORGeometry* object : list)
    if (object) objects.Append(object);
  return objects;
}

/// The position of `object` among the cells, from 1, or 0.
int CellPosition(const QORListPtrQORCell& cells, const QORGeometry* object) {
  // A null slot does not match but still counts, which keeps the position usable as an index into
  // a parallel list of numbers. With duplicates the first one wins: for cells {A, B, A}, object A
  // gives 1 and the third number is not used.
  for (int k = 1; k <= cells.Size(); ++k)
    if (cells[k] && static_cast<const QORGeometry*>(cells[k]) == object) return k;
  return 0;
}

/// The direct nodes of a level as they stand now: orders reported while the level is walked are not
/// visited in the same walk.
std::vector<QORRZLJournal*> Snapshot(const QORRZLJournalList* journal) {
  std::vector<QORRZLJournal*> nodes;
  for (QORRZLJournal* node = journal->Next(nullptr); node; node = journal->Next(node)) nodes.push_back(node);
  return nodes;
}

/// Visits every order of the journal and of its sub-journals, with the level that holds it.
void ForEachItem(QORRZLJournalList* journal, const std::function<void(QORRZLJournalItem*, QORRZLJournalList*)>& visit) {
  // A null journal is accepted here, so the operations that go straight to this walk need no check
  // of their own.
  if (!journal) return;
  for (QORRZLJournal* node : Snapshot(journal)) {
    if (QORRZLJournalItem* item = node->CastToReportItem())
      visit(item, journal);
    else if (QORRZLJournalList* sub = node->CastToReportList())
      ForEachItem(sub, visit);
  }
}

void RemoveInfosWhere(QORRZLJournalList* journal, const std::function<bool(QORRZLJournalItem*)>& concerned) {
  ForEachItem(journal, [&](QORRZLJournalItem* item, QORRZLJournalList*) {
    // The information is tested before `concerned` is called. The predicates that read
    // GetAssociatedInfo()->GetNumber() without a null check depend on this order.
    if (item->GetAssociatedInfo() && concerned(item)) item->SetAssociatedInfo(nullptr);
  });
}

bool AllSame(const QORRawCollQORLONG32& numbers) {
  // The numbers are compared with the first one. An empty list gives true without reading
  // numbers[1], so callers that go on to use numbers[1] must rule out the empty list first.
  for (std::int32_t number : numbers)
    if (number != numbers[1]) return false;
  return true;
}

}  // namespace

HRESULT QORMfJournalToolsBox::CreateOrder(QORRZLJournalList* journal, const QORListPtrQORCell& before,
                                          const QORListPtrQORCell& after, int type, int withInfo, int infoNumber) {
  // Nulls disappear in the conversion, so a list holding nothing but nulls reaches the checks on
  // empty lists as an empty one.
  return CreateOrder(journal, ToGeometry(before), ToGeometry(after), type, withInfo, infoNumber);
}

HRESULT QORMfJournalToolsBox::CreateOrder(QORRZLJournalList* journal, QORCell* before, QORCell* after, int type,
                                          int withInfo, int infoNumber) {
  QORListPtrQORCell befores, afters;
  // A null cell stands for an empty side, which is how a deletion (no `after`) or a creation
  // without parents is asked for with this overload.
  if (before) befores.Append(before);
  if (after) afters.Append(after);
  return CreateOrder(journal, befores, afters, type, withInfo, infoNumber);
}

HRESULT QORMfJournalToolsBox::CreateOrder(QORRZLJournalList* journal, const QORListPtrQORGeometry& before,
                                          const QORListPtrQORGeometry& after, int type, int withInfo, int infoNumber) {
  if (!journal) return E_FAIL;
  switch (type) {
    case QORRZLCreation:
      if (after.IsEmpty()) return E_FAIL;
      // One order is reported per created object, with the same parents. For after = {A, B} and
      // number 5, the journal receives before -> A and before -> B, and the two carry separate
      // information objects numbered 5.
      for (QORGeometry* object : after) {
        QORListPtrQORGeometry result;
        result.Append(object);
        QORRZLJournalInfo_var info = withInfo ? NewInfo(infoNumber) : QORRZLJournalInfo_var();
        journal->Report(QORRZLCreation, before, result, info.Get());
      }
      return S_OK;
    case QORRZLModification:
    case QORRZLSubdivision:
    case QORRZLAbsorption:
      // These types need objects on both sides and refuse information: a nonzero `withInfo` makes
      // the call fail with nothing reported.
      if (before.IsEmpty() || after.IsEmpty() || withInfo) return E_FAIL;
      journal->Report(type, before, after);
      return S_OK;
    case QORRZLDeletion:
      if (!after.IsEmpty()) return E_FAIL;
      journal->ReportDeletion(before);
      return S_OK;
    case QORRZLKeep: {
      if (!before.IsEmpty()) return E_FAIL;
      // Nulls are skipped, and the call fails only if nothing was left to report: {null, A} gives
      // S_OK with one order, {null} gives E_FAIL.
      int reported = 0;
      for (QORGeometry* object : after)
        if (object) {
          journal->ReportKeeping(object);
          ++reported;
        }
      return reported ? S_OK : E_FAIL;
    }
    default:
      return E_FAIL;
  }
}

void QORMfJournalToolsBox::CreateMergedInfo(QORRZLJournalInfo* first, QORRZLJournalInfo* second,
                                            QORRZLJournalInfo_var& merged) {
  // With either input missing, `merged` keeps whatever the caller had in it; it is not reset.
  if (!first || !second) return;
  merged = QORReportMergeInfo::MergeInfo(first, second);
}

void QORMfJournalToolsBox::ReadOrder(QORRZLJournalItem* item, QORListPtrQORCell& before, QORListPtrQORCell& after,
                                     int& type, int, int) {
  QORListPtrQORGeometry firsts, lasts;
  ReadOrder(item, firsts, lasts, type);
  before.RemoveAll();
  after.RemoveAll();
  // Objects for which CellOf gives no cell are left out, so these lists can be shorter than the
  // order's own and their positions need not agree with it.
  for (QORGeometry* object : firsts)
    if (auto* cell = CellOf(object)) before.Append(cell);
  for (QORGeometry* object : lasts)
    if (auto* cell = CellOf(object)) after.Append(cell);
}

void QORMfJournalToolsBox::ReadOrder(QORRZLJournalItem* item, QORListPtrQORGeometry& before,
                                     QORListPtrQORGeometry& after, int& type) {
  // The outputs are reset before the item is tested, so a null item leaves type 0 and two empty
  // lists instead of values from an earlier read.
  type = 0;
  before.RemoveAll();
  after.RemoveAll();
  if (!item) return;
  type = item->GetType();
  before = item->GetFirstObjs();
  after = item->GetLastObjs();
}

void QORMfJournalToolsBox::ForgetObjects(QORRZLJournalItem* item, const QORListPtrQORCell& cells) {
  ForgetObjects(item, ToGeometry(cells));
}

void QORMfJournalToolsBox::ForgetObjects(QORRZLJournalItem* item, const QORListPtrQORGeometry& objects) {
  if (!item || objects.IsEmpty()) return;
  // Nulls are filtered before the order sees the list, and a list of nulls alone leaves the order
  // untouched.
  const QORListPtrQORGeometry forgotten = NonNull(objects);
  if (!forgotten.IsEmpty()) item->ForgetObjects(forgotten);
}

void QORMfJournalToolsBox::ChangeCreationIntoModification(QORRZLJournalList* journal) {
  if (!journal) return;
  // Parents are gathered per level, which is why this method recurses itself instead of using
  // ForEachItem. The parents of a creation are matched against deletions in its own level and
  // those below it, not in the levels above.
  QORListPtrQORGeometry parents;
  for (QORRZLJournal* node : Snapshot(journal)) {
    if (QORRZLJournalItem* item = node->CastToReportItem()) {
      if (!IsCreation(item)) continue;
      item->ChangeType(QORRZLModification);
      // The information goes with the old type, in line with CreateOrder, which accepts none on a
      // modification.
      item->SetAssociatedInfo(nullptr);
      parents.Append(item->GetFirstObjs());
    } else if (QORRZLJournalList* sub = node->CastToReportList()) {
      ChangeCreationIntoModification(sub);
    }
  }
  // A parent that is now modified can't also be reported as deleted, so its deletions are made
  // inactive. This waits until the whole level has been retyped and the list of parents is
  // complete.
  if (!parents.IsEmpty()) RemoveSpecificDeletion(journal, parents);
}

void QORMfJournalToolsBox::ChangeModificationIntoCreationAndDeletion(QORRZLJournalList* journal) {
  ForEachItem(journal, [](QORRZLJournalItem* item, QORRZLJournalList* level) {
    if (!IsModificationItem(item)) return;
    item->ChangeType(QORRZLCreation);
    item->SetAssociatedInfo(nullptr);
    // The deletion goes into the level that holds the order, not the top journal. The walk runs on
    // a snapshot, so this new order is not visited. The creation keeps its parents.
    level->ReportDeletion(item->GetFirstObjs());
  });
}

void QORMfJournalToolsBox::RemoveSpecificDeletion(QORRZLJournalList* journal, const QORListPtrQORGeometry& parents) {
  ForEachItem(journal, [&](QORRZLJournalItem* item, QORRZLJournalList*) {
    if (item->GetType() != QORRZLDeletion) return;
    const QORListPtrQORGeometry firsts = item->GetFirstObjs();
    // The first object of the deletion decides. A match makes the order inactive but does not take
    // it out of the journal.
    if (!firsts.IsEmpty() && parents.Locate(firsts[1])) item->SetActiveMode(0);
  });
}

void QORMfJournalToolsBox::AddSpecificInfoOnCreation(QORRZLJournalList* journal, int number, int overwrite) {
  ForEachItem(journal, [&](QORRZLJournalItem* item, QORRZLJournalList*) {
    // With `overwrite` at 0, a creation that already has information keeps it; otherwise the
    // information is replaced.
    if (!IsCreation(item) || (!overwrite && item->GetAssociatedInfo())) return;
    item->SetAssociatedInfo(NewInfo(number).Get());
  });
}

void QORMfJournalToolsBox::ChangeInfoValue(QORRZLJournalList* journal, int oldNumber, int newNumber) {
  ChangeInfoValues(journal, QORRawCollQORLONG32{oldNumber}, QORRawCollQORLONG32{newNumber});
}

void QORMfJournalToolsBox::ChangeInfoValues(QORRZLJournalList* journal, const QORRawCollQORLONG32& oldNumbers,
                                            const QORRawCollQORLONG32& newNumbers) {
  // Old and new numbers pair by position, so lists of different sizes are refused as a whole and
  // nothing changes.
  if (oldNumbers.Size() != newNumbers.Size()) return;
  ForEachItem(journal, [&](QORRZLJournalItem* item, QORRZLJournalList*) {
    QORRZLJournalInfo* info = item->GetAssociatedInfo();
    if (!info) return;
    // The number is read once, before the loop, so replacements do not chain and a swap works:
    // with old {1, 2} and new {2, 1}, an order numbered 1 becomes 2 and is not turned back by the
    // second pair. If an old number is repeated, its last pair wins.
    const std::int32_t before = info->GetNumber();
    for (int k = 1; k <= oldNumbers.Size(); ++k)
      if (oldNumbers[k] == before) info->SetNumber(newNumbers[k]);
  });
}

void QORMfJournalToolsBox::RemoveInfos(QORRZLJournalList* journal) {
  RemoveInfosWhere(journal, [](QORRZLJournalItem*) { return true; });
}

void QORMfJournalToolsBox::RemoveInfosOnCreation(QORRZLJournalList* journal) { RemoveInfosWhere(journal, IsCreation); }

void QORMfJournalToolsBox::RemoveInfosOnModification(QORRZLJournalList* journal) {
  RemoveInfosWhere(journal, IsModificationItem);
}

void QORMfJournalToolsBox::RemoveSpecificInfos(QORRZLJournalList* journal, const QORRawCollQORLONG32& numbers) {
  if (numbers.IsEmpty()) return;
  RemoveInfosWhere(journal,
                   [&](QORRZLJournalItem* item) { return Contains(numbers, item->GetAssociatedInfo()->GetNumber()); });
}

void QORMfJournalToolsBox::RemoveSpecificInfosOnCreation(QORRZLJournalList* journal,
                                                         const QORRawCollQORLONG32& numbers) {
  if (numbers.IsEmpty()) return;
  RemoveInfosWhere(journal, [&](QORRZLJournalItem* item) {
    return IsCreation(item) && Contains(numbers, item->GetAssociatedInfo()->GetNumber());
  });
}

void QORMfJournalToolsBox::RemoveSpecificInfosOnModification(QORRZLJournalList* journal,
                                                             const QORRawCollQORLONG32& numbers) {
  if (numbers.IsEmpty()) return;
  RemoveInfosWhere(journal, [&](QORRZLJournalItem* item) {
    return IsModificationItem(item) && Contains(numbers, item->GetAssociatedInfo()->GetNumber());
  });
}

void QORMfJournalToolsBox::RemoveParentsIfCreationWithSpecificInfos(QORRZLJournalList* journal,
                                                                    const QORRawCollQORLONG32& numbers) {
  ForEachItem(journal, [&](QORRZLJournalItem* item, QORRZLJournalList*) {
    QORRZLJournalInfo* info = item->GetAssociatedInfo();
    // The order and its information stay; just the link to the parents is emptied. `info` is
    // tested here because this walk does not go through RemoveInfosWhere.
    if (IsCreation(item) && info && Contains(numbers, info->GetNumber())) item->SetFirstObjs({});
  });
}

void QORMfJournalToolsBox::RemoveParentsIfCreationWithInfo1or2(QORRZLJournalList* journal) {
  RemoveParentsIfCreationWithSpecificInfos(journal, QORRawCollQORLONG32{1, 2});
}

void QORMfJournalToolsBox::AddSpecificInfoOnSpecificCells(QORRZLJournalList* journal,
                                                          const QORRawCollQORLONG32& numbers,
                                                          const QORListPtrQORCell& cells, int overwrite) {
  EditCellOrders(journal, numbers, cells, overwrite, CellEdit::Add);
}

void QORMfJournalToolsBox::AddSpecificInfoOnSpecificCells(QORRZLJournalList* journal, int number,
                                                          const QORListPtrQORCell& cells, int overwrite) {
  QORRawCollQORLONG32 numbers;
  // The number is repeated once per cell because EditCellOrders refuses lists of different sizes.
  for (int k = 1; k <= cells.Size(); ++k) numbers.Append(number);
  EditCellOrders(journal, numbers, cells, overwrite, CellEdit::Add);
}

void QORMfJournalToolsBox::ChangeInfoValuesOnSpecificCells(QORRZLJournalList* journal,
                                                           const QORRawCollQORLONG32& numbers,
                                                           const QORListPtrQORCell& cells) {
  EditCellOrders(journal, numbers, cells, 1, CellEdit::Change);
}

void QORMfJournalToolsBox::RemoveInfosForSpecifiedCells(QORRZLJournalList* journal, const QORListPtrQORCell& cells) {
  QORRawCollQORLONG32 unused;
  // The zeros are fillers that satisfy the size check in EditCellOrders. They are not written to
  // an order, since a removal clears the gathered numbers before ManageOrder.
  for (int k = 1; k <= cells.Size(); ++k) unused.Append(0);
  EditCellOrders(journal, unused, cells, 0, CellEdit::Remove);
}

void QORMfJournalToolsBox::EditCellOrders(QORRZLJournalList* journal, const QORRawCollQORLONG32& numbers,
                                          const QORListPtrQORCell& cells, int overwrite, CellEdit edit) {
  if (!journal || cells.IsEmpty() || numbers.Size() != cells.Size()) return;
  ForEachItem(journal, [&](QORRZLJournalItem* item, QORRZLJournalList* level) {
    QORRZLJournalInfo* info = item->GetAssociatedInfo();
    // Adding concerns creations alone and respects `overwrite`. Changing and removing accept an
    // order of any type, but need information to be there already.
    if (edit == CellEdit::Add && (!IsCreation(item) || (!overwrite && info))) return;
    if (edit != CellEdit::Add && !info) return;
    const QORListPtrQORGeometry results = item->GetLastObjs();
    // With a single result there is nothing to split, so the order is edited in place and no new
    // order is reported.
    if (results.Size() == 1) {
      const int k = results[1] ? CellPosition(cells, results[1]) : 0;
      if (!k) return;
      if (edit == CellEdit::Add)
        item->SetAssociatedInfo(NewInfo(numbers[k]).Get());
      else if (edit == CellEdit::Change)
        info->SetNumber(numbers[k]);
      else
        item->SetAssociatedInfo(nullptr);
      return;
    }
    QORListPtrQORGeometry in, out;
    QORRawCollQORLONG32 inNumbers;
    // Sorts the results while keeping numbers aligned with `in`. For results {A, B, C}, cells {C,
    // A} and numbers {7, 9}: `in` is {A, C}, `inNumbers` is {9, 7} and `out` is {B}.
    for (QORGeometry* result : results) {
      if (!result) continue;
      if (const int k = CellPosition(cells, result)) {
        in.Append(result);
        inNumbers.Append(numbers[k]);
      } else {
        out.Append(result);
      }
    }
    // An empty list of numbers is what tells ManageOrder to remove information.
    if (edit == CellEdit::Remove) inNumbers.RemoveAll();
    ManageOrder(item, level, in, inNumbers, out, edit == CellEdit::Add ? overwrite : edit == CellEdit::Change);
  });
}

void QORMfJournalToolsBox::ManageOrder(QORRZLJournalItem* item, QORRZLJournalList* journal,
                                       const QORListPtrQORGeometry& in, const QORRawCollQORLONG32& numbers,
                                       const QORListPtrQORGeometry& out, int overwrite) {
  if (!item || !journal || in.IsEmpty()) return;
  // Numbers are either absent, meaning removal, or one per object of `in`; reportEach indexes both
  // lists with the same k.
  if (!numbers.IsEmpty() && numbers.Size() != in.Size()) return;
  QORRZLJournalInfo* existing = item->GetAssociatedInfo();
  const int type = item->GetType();
  const QORListPtrQORGeometry parents = item->GetFirstObjs();
  const auto reportEach = [&] {
    for (int k = 1; k <= in.Size(); ++k) journal->Report(type, parents, {in[k]}, NewInfo(numbers[k]).Get());
  };
  if (!numbers.IsEmpty() && !overwrite && existing) return;
  // Some results are not concerned, so the order is split. With `in` {A, C}, numbers {9, 7} and
  // `out` {B}, three orders of the same type and parents replace it: A with 9, C with 7, and B
  // with the former information. Equal numbers would keep A and C together in one order.
  if (!out.IsEmpty()) {
    if (numbers.IsEmpty()) {
      // Removing information from an order that has none would change nothing, so it is not split.
      if (!existing) return;
      journal->Report(type, parents, in);
    } else if (AllSame(numbers)) {
      journal->Report(type, parents, in, NewInfo(numbers[1]).Get());
    } else {
      reportEach();
    }
    journal->Report(type, parents, out, CopyOf(existing).Get());
    // The original is made inactive once its replacements cover both `in` and `out`; left active,
    // it would report the same results a second time.
    item->SetActiveMode(0);
    return;
  }
  // All results are concerned. One common number, or a removal, can be written on the order
  // itself; differing numbers need one order per result.
  if (numbers.IsEmpty()) {
    if (existing) item->SetAssociatedInfo(nullptr);
  } else if (AllSame(numbers)) {
    item->SetAssociatedInfo(NewInfo(numbers[1]).Get());
  } else {
    reportEach();
    item->SetActiveMode(0);
  }
}

void QORMfJournalToolsBox::AddMergedInfoOnSpecificCells(QORRZLJournalList* journal, const QORRawCollQORLONG32& numbers,
                                                        const QORListPtrQORCell& cells) {
  // Unlike in the other cell operations, `numbers` is not parallel to `cells`: the full list is
  // merged into each concerned creation, so the sizes may differ. Sub-journals are not entered.
  if (!journal || numbers.IsEmpty() || cells.IsEmpty()) return;
  journal->Tass();
  std::unique_ptr<QORRZLJournalList> second;
  for (QORRZLJournal* node : Snapshot(journal)) {
    QORRZLJournalItem* item = node->CastToReportItem();
    if (!item || !IsCreation(item)) continue;
    QORListPtrQORGeometry in, out;
    for (QORGeometry* result : item->GetLastObjs()) {
      if (!result) continue;
      (CellPosition(cells, result) ? in : out).Append(result);
    }
    if (in.IsEmpty()) continue;
    if (out.IsEmpty()) {
      AddMergedInfoOnCreationOrder(item, numbers);
      continue;
    }
    // Created at the first mixed order only. It holds the concerned halves apart, so that the
    // merge below reaches them and not the `out` halves, which go back to `journal` with their
    // information unmerged.
    if (!second) second = std::make_unique<QORRZLJournalList>(journal->GetConfiguration());
    const QORListPtrQORGeometry parents = item->GetFirstObjs();
    QORRZLJournalInfo* info = item->GetAssociatedInfo();
    second->Report(QORRZLCreation, parents, in, CopyOf(info).Get());
    journal->Report(QORRZLCreation, parents, out, CopyOf(info).Get());
    item->SetActiveMode(0);
  }
  if (second) {
    second->Tass();
    for (QORRZLJournal* node : Snapshot(second.get()))
      if (QORRZLJournalItem* item = node->CastToReportItem()) AddMergedInfoOnCreationOrder(item, numbers);
    // Ownership passes to `journal`, so the merge has to be finished before this line; `second` is
    // empty afterwards.
    journal->InsertJournal(std::move(second));
  }
  journal->Tass();
}

void QORMfJournalToolsBox::AddMergedInfoOnCreationOrder(QORRZLJournalItem* item, const QORRawCollQORLONG32& numbers) {
  if (!item || numbers.IsEmpty() || !IsCreation(item)) return;
  QORRZLJournalInfo_var existing(item->GetAssociatedInfo());
  // A single number is merged only into existing information; a creation without any stays as it
  // is. With two or more numbers, the chain is set even when there was none.
  if (numbers.Size() == 1) {
    if (!existing) return;
    item->SetAssociatedInfo(QORReportMergeInfo::MergeInfo(existing.Get(), NewInfo(numbers[1]).Get()).Get());
    return;
  }
  QORRZLJournalInfo_var chain = NewInfo(numbers[1]);
  // The chain is built from the left: {1, 2, 3} gives Merge(Merge(1, 2), 3). Existing information
  // is then put in front, as Merge(existing, chain).
  for (int k = 2; k <= numbers.Size(); ++k)
    chain = QORReportMergeInfo::MergeInfo(chain.Get(), NewInfo(numbers[k]).Get());
  if (existing) chain = QORReportMergeInfo::MergeInfo(existing.Get(), chain.Get());
  item->SetAssociatedInfo(chain.Get());
}
