// The position tables of lists, and the cache of the isolation of branches for an insertion.

#include "Kivaform/QORZvrServices/QORZvrListManager.h"

#include <cstdint>
#include <new>

#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Kivaform/QORZvrServices/src/QORIdentityKeyedEntries.h"

namespace {

using QORIdentityKeyedEntries::CompareEntries;
using QORIdentityKeyedEntries::FindEntry;
using QORIdentityKeyedEntries::HashEntry;

}  // namespace

// The position table.

QORZvrListManager::QORZvrListManager() = default;

// Entries are duplicated one by one rather than shared, because each manager's table owns what it
// holds. When the source has no table, or a new one cannot be allocated, the copy starts without a
// table.
QORZvrListManager::QORZvrListManager(const QORZvrListManager& other) {
  if (!other.table_ || !MakeTable(other.table_->Size())) return;
  for (int index = 0; index < other.table_->Size(); ++index) {
    const Entry* source = other.table_->Get(index);
    if (!source) continue;
    std::unique_ptr<Entry> entry(new (std::nothrow) Entry(*source));
    if (!entry) {
      // Without a complete table the copy searches its lists.
      ApplyDelete();
      return;
    }
    table_->Insert(std::move(entry));
  }
}

QORZvrListManager::~QORZvrListManager() { ApplyDelete(); }

void QORZvrListManager::ApplyDelete() { table_.reset(); }

// Allocation does not throw, so a failure leaves table_ null and returns false. A null table is a
// valid state here: Locate and LocateAndRemove then search the list itself.
bool QORZvrListManager::MakeTable(int size) {
  table_.reset(new (std::nothrow) QORZvrOwnedEntryTable<Entry>(size, HashEntry<Entry>, CompareEntries<Entry>));
  return table_ != nullptr;
}

QORZvrListManager::Entry* QORZvrListManager::Find(QORBaseUnknown* key) const {
  return FindEntry<Entry>(table_.get(), key);
}

// Needs a table made beforehand by MakeTable, since table_ is used unchecked. Positions count from
// 1, which leaves 0 free to mean absent. The ascending walk makes the earliest position win: for
// A, B, A the entries are A at 1 and B at 2. Returns 1, or -1 with the table dropped when memory
// runs out.
template <class List>
int QORZvrListManager::EnterFirstOccurrences(const List& list, bool second) {
  for (int position = 1; position <= list.Size(); ++position) {
    std::unique_ptr<Entry> entry(new (std::nothrow) Entry);
    if (!entry) {
      ApplyDelete();
      return -1;
    }
    entry->key = TableKeyOf(list[position]);
    (second ? entry->second : entry->first) = position;
    // A refused entry is an object met again, which keeps its first position.
    table_->Insert(std::move(entry));
  }
  return 1;
}

template <class List>
int QORZvrListManager::BuildForOneList(const List& list) {
  // The old table goes first, so a failed build cannot leave positions that belong to an earlier
  // list.
  ApplyDelete();
  if (!MakeTable(list.Size())) return -1;
  return EnterFirstOccurrences(list, false);
}

int QORZvrListManager::InitializePerfoBoosterForList(const QORListValQORBaseUnknown_var& list) {
  return BuildForOneList(list);
}

int QORZvrListManager::InitializePerfoBoosterForList(const QORListValQORISpecObject_var& list) {
  return BuildForOneList(list);
}

// The second list is entered first, and the first list then completes those entries or adds its
// own. With first = A, B and second = B, C, the single entry of B ends with first 2 and second 1.
// On -1 no table is left.
int QORZvrListManager::InitializePerfoBoosterForList(const QORListValQORBaseUnknown_var& first,
                                                     const QORListValQORBaseUnknown_var& second) {
  ApplyDelete();
  if (!MakeTable(second.Size()) || EnterFirstOccurrences(second, true) < 0) return -1;
  for (int position = 1; position <= first.Size(); ++position) {
    QORBaseUnknown* key = TableKeyOf(first[position]);
    if (Entry* known = Find(key)) {
      known->first = position;
      continue;
    }
    std::unique_ptr<Entry> entry(new (std::nothrow) Entry);
    if (!entry) {
      ApplyDelete();
      return -1;
    }
    entry->key = key;
    entry->first = position;
    table_->Insert(std::move(entry));
  }
  return 1;
}

// Returns a position from 1, or 0 when the object is absent. With a table the list itself is not
// read, so changes made to the list outside these methods leave the answers stale. An entry
// blanked by LocateAndRemove holds 0 and so reads as absent.
template <class List, class Handle>
int QORZvrListManager::Locate(const List& list, const Handle& object) {
  if (!table_) return list.Locate(object, 1);
  if (!object) return 0;
  const Entry* entry = Find(TableKeyOf(object));
  return entry ? entry->first : 0;
}

int QORZvrListManager::QuickLocate(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& object) {
  return Locate(list, object);
}

int QORZvrListManager::QuickLocate(const QORListValQORISpecObject_var& list, const QORISpecObject_var& object) {
  return Locate(list, object);
}

void QORZvrListManager::QuickLocateInTwoLists(const QORBaseUnknown_var& object, int& firstPosition,
                                              int& secondPosition) {
  // Both positions are cleared before the early return, so a missing table, a null object and an
  // unknown object all give 0 and 0. There is no list search to fall back on, as the lists are not
  // passed in.
  firstPosition = 0;
  secondPosition = 0;
  if (!table_ || !object) return;
  if (const Entry* entry = Find(TableKeyOf(object))) {
    firstPosition = entry->first;
    secondPosition = entry->second;
  }
}

// Returns 1 when the object was removed and 0 when it was not found. Without a table the list
// closes up at once. With one the slot is only blanked: removing B from A, B, C leaves C at
// position 3, and RemoveNulls squeezes out the gap later.
template <class List, class Handle>
int QORZvrListManager::LocateAndRemove(List& list, const Handle& object) {
  if (!table_) {
    if (!list.Locate(object, 1)) return 0;
    list.RemoveValue(object);
    return 1;
  }
  Entry* entry = object ? Find(TableKeyOf(object)) : nullptr;
  // The range test rejects entries already blanked, whose position is 0, and positions beyond the
  // end of a list that has become shorter, before the list is indexed.
  if (!entry || entry->first < 1 || entry->first > list.Size()) return 0;
  // A blank keeps the list's length, so that the positions of the other objects stay right.
  list[entry->first] = Handle();
  // The entry stays in the table with position 0, so a second removal returns 0 and LocateOrAppend
  // can reuse it.
  entry->first = 0;
  return 1;
}

int QORZvrListManager::QuickLocateAndRemove(QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& object) {
  return LocateAndRemove(list, object);
}

int QORZvrListManager::QuickLocateAndRemove(QORListValQORISpecObject_var& list, const QORISpecObject_var& object) {
  return LocateAndRemove(list, object);
}

// Returns the position of an object already present, 0 when it was appended, and -1 when it was
// appended but no entry could be allocated. After -1 the object is therefore in the list all the
// same.
template <class List, class Handle>
int QORZvrListManager::LocateOrAppend(List& list, const Handle& object) {
  if (const int position = Locate(list, object)) return position;
  list.Append(object);
  if (!table_) return 0;
  QORBaseUnknown* key = TableKeyOf(object);
  // An object blanked out, or known from the second list only, already has an entry.
  if (Entry* known = Find(key)) {
    // The object has just been appended, so the list's size is its position.
    known->first = list.Size();
    return 0;
  }
  std::unique_ptr<Entry> entry(new (std::nothrow) Entry);
  if (!entry) {
    // A table lacking an object that the list holds would report it absent, so the table is
    // dropped and later calls search the list.
    ApplyDelete();
    return -1;
  }
  entry->key = key;
  entry->first = list.Size();
  table_->Insert(std::move(entry));
  return 0;
}

int QORZvrListManager::QuickLocateOrAppend(QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& object) {
  return LocateOrAppend(list, object);
}

int QORZvrListManager::QuickLocateOrAppend(QORListValQORISpecObject_var& list, const QORISpecObject_var& object) {
  return LocateOrAppend(list, object);
}

// One pass shifts each kept object left by the number of blanks met so far, which preserves the
// order. For A, blank, B, blank, C, B moves to 2 and C to 3, and the last two slots are cut. The
// table is not touched, so its positions describe the list as it was before.
template <class List>
void QORZvrListManager::CompactNulls(List& list) {
  int blanks = 0;
  for (int position = 1; position <= list.Size(); ++position) {
    if (!list[position])
      ++blanks;
    else if (blanks)
      list[position - blanks] = list[position];
  }
  // By now the last slots hold only blanks or objects already copied further left. Size shrinks
  // with each removal, so the loop cuts the current last slot each time.
  for (; blanks > 0; --blanks) list.RemovePosition(list.Size());
}

void QORZvrListManager::RemoveNulls(QORListValQORBaseUnknown_var& list) { CompactNulls(list); }

void QORZvrListManager::RemoveNulls(QORListValQORISpecObject_var& list) { CompactNulls(list); }

// The isolation cache.

QORZvrIsolatePerfoManager::QORZvrIsolatePerfoManager() = default;

QORZvrIsolatePerfoManager::~QORZvrIsolatePerfoManager() { ApplyDelete(); }

void QORZvrIsolatePerfoManager::ApplyDelete() { table_.reset(); }

QORZvrIsolatePerfoManager::Entry* QORZvrIsolatePerfoManager::Find(QORBaseUnknown* key) const {
  return FindEntry<Entry>(table_.get(), key);
}

// Callers check table_ first, because the insertion uses it directly. Null means either that the
// table refused the entry or that memory ran out, and in the latter case the whole table is gone.
QORZvrIsolatePerfoManager::Entry* QORZvrIsolatePerfoManager::FindOrEnter(QORBaseUnknown* key) {
  if (Entry* known = Find(key)) return known;
  std::unique_ptr<Entry> entry(new (std::nothrow) Entry);
  if (!entry) {
    ApplyDelete();
    return nullptr;
  }
  entry->key = key;
  // The plain pointer is taken before the move empties the unique_ptr. It stays valid after a
  // successful insertion, as the table then owns the same entry.
  Entry* entered = entry.get();
  return table_->Insert(std::move(entry)) == 1 ? entered : nullptr;
}

HRESULT QORZvrIsolatePerfoManager::InitializePerfoBoosterForList(const QORListValQORBaseUnknown_var& list) {
  ApplyDelete();
  table_.reset(new (std::nothrow) QORZvrOwnedEntryTable<Entry>(list.Size(), HashEntry<Entry>, CompareEntries<Entry>));
  if (!table_) return E_FAIL;
  for (const QORBaseUnknown_var& object : list) {
    std::unique_ptr<Entry> entry(new (std::nothrow) Entry);
    if (!entry) {
      ApplyDelete();
      return E_FAIL;
    }
    entry->key = TableKeyOf(object);
    // Marks the members of the list, as opposed to objects that FindOrEnter adds later without
    // setting this flag.
    entry->inList = 1;
    // A repeated object ends the build with E_FAIL, whereas the position table passes over it.
    if (table_->Insert(std::move(entry)) != 1) return E_FAIL;
  }
  return S_OK;
}

// Succeeds for any object with an entry, including those added by SetLinkedObject or GetMainInput.
// Membership of the list is what GetInListFlag answers.
HRESULT QORZvrIsolatePerfoManager::Locate(const QORBaseUnknown_var& object) {
  return object && Find(TableKeyOf(object)) ? S_OK : E_FAIL;
}

HRESULT QORZvrIsolatePerfoManager::GetInListFlag(const QORBaseUnknown_var& object, unsigned short& inList) {
  inList = kUnknown;
  if (!table_ || !object) return E_FAIL;
  const Entry* entry = Find(TableKeyOf(object));
  // An object without an entry counts as outside the list and still gives S_OK. kUnknown is left
  // only when there is no table or no object.
  inList = entry ? entry->inList : 0;
  return S_OK;
}

// S_OK means that the object has an entry, not that a link was set; recorded tells whether it was.
// linkedInList stays kUnknown when there is no linked object or it has no entry of its own.
HRESULT QORZvrIsolatePerfoManager::GetLinkedObject(const QORBaseUnknown_var& object, QORBaseUnknown_var& linked,
                                                   unsigned short& recorded, unsigned short& linkedInList) {
  linked = nullptr;
  recorded = kUnknown;
  linkedInList = kUnknown;
  const Entry* entry = table_ && object ? Find(TableKeyOf(object)) : nullptr;
  if (!entry) return E_FAIL;
  linked = entry->linked;
  recorded = entry->linkedRecorded;
  if (const Entry* linkedEntry = entry->linked ? Find(TableKeyOf(entry->linked)) : nullptr)
    linkedInList = linkedEntry->inList;
  return S_OK;
}

HRESULT QORZvrIsolatePerfoManager::SetLinkedObject(const QORBaseUnknown_var& object, const QORBaseUnknown_var& linked,
                                                   unsigned short& linkedInList) {
  linkedInList = kUnknown;
  if (!table_ || !object) return E_FAIL;
  Entry* entry = FindOrEnter(TableKeyOf(object));
  if (!entry) return E_FAIL;
  entry->linked = linked;
  // Lets a link recorded as null be told from one that was never recorded.
  entry->linkedRecorded = 1;
  if (const Entry* linkedEntry = linked ? Find(TableKeyOf(linked)) : nullptr) linkedInList = linkedEntry->inList;
  return S_OK;
}

HRESULT QORZvrIsolatePerfoManager::GetMainInput(const QORBaseUnknown_var& feature, unsigned char& isDescribed,
                                                unsigned char& hasMainInput, QORBaseUnknown_var& mainInput) {
  isDescribed = 0;
  hasMainInput = 0;
  mainInput = nullptr;
  const auto description = As<QORIInputDescription>(feature);
  if (!description) return S_OK;
  isDescribed = 1;
  if (!table_) return S_OK;
  // Without an entry the answer is computed each time.
  Entry* entry = FindOrEnter(TableKeyOf(feature));
  // A cached type other than modification also returns here, with hasMainInput 0, so features
  // without a main input are not queried again either.
  if (entry && entry->mainInputComputed) {
    if (entry->featureType == QORIInputDescription::FeatureType_Modification) {
      hasMainInput = 1;
      mainInput = entry->mainInput;
    }
    return S_OK;
  }
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  HRESULT result = description->GetFeatureType(type);
  // Leaving before the entry is marked as computed means that a failed type query is repeated on
  // the next call.
  if (FAILED(result)) return result;
  if (type == QORIInputDescription::FeatureType_Modification) {
    hasMainInput = 1;
    result = description->GetMainInput(mainInput);
  }
  if (entry) {
    entry->featureType = type;
    entry->mainInputComputed = 1;
    if (type == QORIInputDescription::FeatureType_Modification) entry->mainInput = mainInput;
  }
  return result;
}
