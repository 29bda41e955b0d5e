/*
 * Gives the code that runs topological operations a way to correct the record of created, modified
 * and deleted cells before results are named from it. An operation nested in another gets its own
 * top data from CreateTopData and writes its orders into the journal held there. The edits below
 * then work in place on that journal, and InsertTopData hands it to the outer operation. Ownership
 * travels in unique_ptr, while the raw journal pointers in the edits and queries only borrow.
 */
#pragma once
// Static edits of a topological journal before the naming reads it: orders created, read and retyped,
// and the information numbers that tell the naming the role of a result cell. No instances, no state.

#include <cstdint>
#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORRZLJournalInfo.h"
#include "Host/Kernel/QORRZLJournalItem.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Runtime/QORList.h"

using QORRawCollQORLONG32 = QORList<std::int32_t>;

/// The top data of an inner operation, with the journal made for it, which it owns until the journal goes
/// into an outer one.
class QORMfInnerTopData : public QORTopData {
 public:
  // The base class is initialised before the member, so journal.get() is read while the parameter
  // still owns the journal. The move into journal_ then changes the owner but not the address, so
  // the pointer kept by the base stays valid. With a null journal the base receives null and
  // TakeJournal later returns null.
  QORMfInnerTopData(QORSoftwareConfiguration* configuration, std::unique_ptr<QORRZLJournalList> journal)
      : QORTopData(configuration, journal.get()), journal_(std::move(journal)) {}
  /// Gives the journal up to a new owner; the top data keeps none from then on.
  std::unique_ptr<QORRZLJournalList> TakeJournal() {
    // Detaches the base first, so that the top data cannot reach a journal which the new owner may
    // free or merge at any time.
    SetJournal(nullptr);
    // Leaves journal_ null, so a second call returns null and the destructor no longer frees the
    // journal.
    return std::move(journal_);
  }

 private:
  // The owner of the object that the base sees only as a raw pointer. Replacing or resetting it
  // without a matching SetJournal would leave the base pointing at a freed journal. A journal that
  // is never taken is freed with this object.
  std::unique_ptr<QORRZLJournalList> journal_;
};

class QORMfJournalToolsBox {
 public:
  QORMfJournalToolsBox() = delete;

  // Of the operations here, only the CreateOrder overloads report failure through an HRESULT; the
  // edits that return void give a caller nothing to test.
  static HRESULT CreateOrder(QORRZLJournalList* journal, const QORListPtrQORCell& before,
                             const QORListPtrQORCell& after, int type, int withInfo, int infoNumber);
  static HRESULT CreateOrder(QORRZLJournalList* journal, QORCell* before, QORCell* after, int type, int withInfo,
                             int infoNumber);
  static void CreateMergedInfo(QORRZLJournalInfo* first, QORRZLJournalInfo* second, QORRZLJournalInfo_var& merged);
  // The two trailing integers have no defaults, so callers must pass both. They also separate this
  // overload from the private one, which reads geometry lists and has no such arguments.
  static void ReadOrder(QORRZLJournalItem* item, QORListPtrQORCell& before, QORListPtrQORCell& after, int& type,
                        int unused1, int unused2);
  static void ForgetObjects(QORRZLJournalItem* item, const QORListPtrQORCell& cells);
  static void ForgetObjects(QORRZLJournalItem* item, const QORListPtrQORGeometry& objects);

  static void ChangeCreationIntoModification(QORRZLJournalList* journal);
  static void ChangeModificationIntoCreationAndDeletion(QORRZLJournalList* journal);

  static void AddSpecificInfoOnCreation(QORRZLJournalList* journal, int number, int overwrite);
  static void ChangeInfoValue(QORRZLJournalList* journal, int oldNumber, int newNumber);
  static void ChangeInfoValues(QORRZLJournalList* journal, const QORRawCollQORLONG32& oldNumbers,
                               const QORRawCollQORLONG32& newNumbers);
  static void RemoveInfos(QORRZLJournalList* journal);
  static void RemoveInfosOnCreation(QORRZLJournalList* journal);
  static void RemoveInfosOnModification(QORRZLJournalList* journal);
  static void RemoveSpecificInfos(QORRZLJournalList* journal, const QORRawCollQORLONG32& numbers);
  static void RemoveSpecificInfosOnCreation(QORRZLJournalList* journal, const QORRawCollQORLONG32& numbers);
  static void RemoveSpecificInfosOnModification(QORRZLJournalList* journal, const QORRawCollQORLONG32& numbers);
  static void RemoveParentsIfCreationWithSpecificInfos(QORRZLJournalList* journal, const QORRawCollQORLONG32& numbers);
  static void RemoveParentsIfCreationWithInfo1or2(QORRZLJournalList* journal);

  // Takes several numbers for the given cells, where the next overload takes a single one; the
  // type of the second argument decides which is called.
  static void AddSpecificInfoOnSpecificCells(QORRZLJournalList* journal, const QORRawCollQORLONG32& numbers,
                                             const QORListPtrQORCell& cells, int overwrite);
  static void AddSpecificInfoOnSpecificCells(QORRZLJournalList* journal, int number, const QORListPtrQORCell& cells,
                                             int overwrite);
  // Unlike ChangeInfoValues, this takes one list of numbers and no list of old ones, so a caller
  // cannot state which values are to be replaced.
  static void ChangeInfoValuesOnSpecificCells(QORRZLJournalList* journal, const QORRawCollQORLONG32& numbers,
                                              const QORListPtrQORCell& cells);
  static void RemoveInfosForSpecifiedCells(QORRZLJournalList* journal, const QORListPtrQORCell& cells);
  static void AddMergedInfoOnSpecificCells(QORRZLJournalList* journal, const QORRawCollQORLONG32& numbers,
                                           const QORListPtrQORCell& cells);

  static int GetFollowedCells(const QORBody* body, QORListPtrQORCell& cells);
  static int GetFollowedDomains(const QORBody* body, QORListPtrQORDomain& domains);
  static int GetFollowedTopologies(const QORBody* body, QORList<QORTopology*>& topologies);
  static int FindChildren(QORRZLJournalList* journal, const QORCell* cell, QORListPtrQORCell& children,
                          QORRZLJournalRequest request);
  static int FindParents(QORRZLJournalList* journal, const QORCell* cell, QORListPtrQORCell& parents,
                         QORRZLJournalRequest request);
  // The caller owns the result, which can go straight into InsertJournal. That function takes its
  // argument by value, so a named pointer has to be moved in and is null afterwards.
  static std::unique_ptr<QORRZLJournalList> DuplicateJournal(QORRZLJournalList* journal);
  /// Takes `inner` into `outer`; without `outer`, `inner` is freed.
  static void InsertJournal(std::unique_ptr<QORRZLJournalList> inner, QORRZLJournalList* outer);
  static void Tass(QORRZLJournalList* journal);
  // Returns a borrowed pointer. One obtained from an inner top data must not be used after
  // InsertTopData, which may have merged or freed the journal.
  static QORRZLJournalList* GetJournal(QORTopData* topData);
  // Keep the result alive for as long as an operation uses it as its top data, since it owns the
  // journal being written. Holding it by its derived type lets InsertTopData call TakeJournal,
  // which the base type does not declare here.
  static std::unique_ptr<QORMfInnerTopData> CreateTopData(const QORTopData* topData);
  /// Moves the inner journal into the outer one when the outer top data has a journal, and frees the inner
  /// top data with whatever it still owns.
  static void InsertTopData(std::unique_ptr<QORMfInnerTopData>& inner, QORTopData* outer);
  static void Dump(const QORBody* body);
  static void Dump(const QORRZLJournalList* journal);
  static void CleanUselessOrders(QORRZLJournalList* journal, const QORBody* body);
  static void RemoveDeletionIfModification(QORRZLJournalList* journal);
  static void ManageCopy(QORRZLJournalList* journal, const QORListPtrQORBody& inputs, QORBody* result);
  static void ManageCopyNoCopy(QORRZLJournalList* journal, const QORListPtrQORBody& inputs, QORBody* result);
  static void ManageNoCopy(QORRZLJournalList* journal, const QORListPtrQORBody& inputs, QORBody* result);

 private:
  // Selects what EditCellOrders does. One signature serves the three kinds, so each call must
  // supply numbers and an overwrite value, even for a removal, although
  // RemoveInfosForSpecifiedCells receives neither from its caller.
  enum class CellEdit { Add, Change, Remove };

  // Overloads are chosen before access is checked, so outside code that passes geometry lists gets
  // a compile error instead of falling back to the public cell version.
  static HRESULT CreateOrder(QORRZLJournalList* journal, const QORListPtrQORGeometry& before,
                             const QORListPtrQORGeometry& after, int type, int withInfo, int infoNumber);
  static void ReadOrder(QORRZLJournalItem* item, QORListPtrQORGeometry& before, QORListPtrQORGeometry& after,
                        int& type);
  static void RemoveSpecificDeletion(QORRZLJournalList* journal, const QORListPtrQORGeometry& parents);
  static void EditCellOrders(QORRZLJournalList* journal, const QORRawCollQORLONG32& numbers,
                             const QORListPtrQORCell& cells, int overwrite, CellEdit edit);
  static void ManageOrder(QORRZLJournalItem* item, QORRZLJournalList* journal, const QORListPtrQORGeometry& in,
                          const QORRawCollQORLONG32& numbers, const QORListPtrQORGeometry& out, int overwrite);
  static void AddMergedInfoOnCreationOrder(QORRZLJournalItem* item, const QORRawCollQORLONG32& numbers);
  // Takes the followed objects as a list, so it needs no body, unlike the public overload.
  static void CleanUselessOrders(QORRZLJournalList* journal, const QORListPtrQORGeometry& followed);
  // The reference journal is const and is only consulted; removals are made in the first journal.
  static void RemoveDeletionIfModification(QORRZLJournalList* journal, const QORRZLJournalList* reference);
  static void ManageCopyNoCopyTroubles(int mode, QORRZLJournalList* journal, const QORListPtrQORBody& inputs,
                                       QORBody* result);
};
