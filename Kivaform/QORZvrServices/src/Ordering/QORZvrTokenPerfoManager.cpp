// The token list: entries linked by their objects' identities and found through a hash table.

#include "Kivaform/QORZvrServices/QORZvrTokenPerfoManager.h"

#include <cstdint>
#include <new>

#include "Host/Runtime/QORSysLog.h"
#include "Kivaform/QORZvrServices/src/QORIdentityKeyedEntries.h"

namespace {

constexpr const char* kIntegrityError = ">>>> Error in Kiva Form checks (QORZvrTokenPerfoManager)";
/// The size of a table made by the first append.
constexpr int kFirstTableSize = 100;

using QORIdentityKeyedEntries::CompareEntries;
using QORIdentityKeyedEntries::FindEntry;
using QORIdentityKeyedEntries::HashEntry;

}  // namespace

QORZvrTokenPerfoManager::QORZvrTokenPerfoManager() = default;

QORZvrTokenPerfoManager::~QORZvrTokenPerfoManager() { ApplyDelete(); }

void QORZvrTokenPerfoManager::ApplyDelete() {
  table_.reset();
  first_ = nullptr;
  last_ = nullptr;
}

bool QORZvrTokenPerfoManager::MakeTable(int size) {
  table_.reset(new (std::nothrow) QORZvrOwnedEntryTable<Entry>(size, HashEntry<Entry>, CompareEntries<Entry>));
  return table_ != nullptr;
}

QORZvrTokenPerfoManager::Entry* QORZvrTokenPerfoManager::Find(QORBaseUnknown* key) const {
  return key ? FindEntry<Entry>(table_.get(), key) : nullptr;
}

bool QORZvrTokenPerfoManager::Enter(std::unique_ptr<Entry>& entry) {
  if (table_->Insert(std::move(entry)) == 1) return true;
  QORSysLogError(kIntegrityError);
  return false;
}

template <class List>
HRESULT QORZvrTokenPerfoManager::Initialize(const List& list) {
  const int size = list.Size();
  ApplyDelete();
  if (!MakeTable(size)) return E_FAIL;
  Entry* previous = nullptr;
  for (int position = 1; position <= size; ++position) {
    std::unique_ptr<Entry> entry(new (std::nothrow) Entry);
    if (!entry) {
      ApplyDelete();
      return E_FAIL;
    }
    entry->token = position;
    entry->key = TableKeyOf(list[position]);
    entry->previous = previous ? previous->key : nullptr;
    entry->next = position < size ? TableKeyOf(list[position + 1]) : nullptr;
    Entry* made = entry.get();
    if (!Enter(entry)) {
      // The list stops at the entry before the repeated object; it must be built again.
      if (previous) previous->next = nullptr;
      last_ = previous;
      return E_FAIL;
    }
    if (!first_) first_ = made;
    previous = made;
  }
  last_ = previous;
  return S_OK;
}

HRESULT QORZvrTokenPerfoManager::InitializePerfoBoosterForList(const QORListValQORBaseUnknown_var& list) {
  return Initialize(list);
}

HRESULT QORZvrTokenPerfoManager::InitializePerfoBoosterForList(const QORListValQORISpecObject_var& list) {
  return Initialize(list);
}

HRESULT QORZvrTokenPerfoManager::Append(QORBaseUnknown* object, double& token) {
  token = last_ ? last_->token + 1.0 : 1.0;
  std::unique_ptr<Entry> entry(new (std::nothrow) Entry);
  if (!entry) return E_FAIL;
  entry->token = token;
  entry->key = TableKeyOf(object);
  entry->previous = last_ ? last_->key : nullptr;
  if (!table_ && !MakeTable(kFirstTableSize)) return E_FAIL;
  Entry* made = entry.get();
  if (!Enter(entry)) return E_FAIL;
  if (last_)
    last_->next = made->key;
  else
    first_ = made;
  last_ = made;
  return S_OK;
}

void QORZvrTokenPerfoManager::Renumber() {
  double token = 1.0;
  for (Entry* entry = first_; entry; entry = Find(entry->next)) {
    entry->token = token;
    token += 1.0;
  }
}

HRESULT QORZvrTokenPerfoManager::Insert(QORBaseUnknown* reference, QORBaseUnknown* object, double& token) {
  if (!reference) return Append(object, token);
  Entry* following = Find(TableKeyOf(reference));
  if (!following) return E_FAIL;
  Entry* preceding = following->previous ? Find(following->previous) : nullptr;
  if (following->previous && !preceding) return E_FAIL;
  token = ((preceding ? preceding->token : 0.0) + following->token) * 0.5;
  // Halving one gap again and again ends where the mean is one of its bounds: the tokens are then numbered
  // afresh so that the new object still stands strictly between its neighbours.
  if (token <= (preceding ? preceding->token : 0.0) || token >= following->token) {
    Renumber();
    token = ((preceding ? preceding->token : 0.0) + following->token) * 0.5;
  }
  std::unique_ptr<Entry> entry(new (std::nothrow) Entry);
  if (!entry) {
    ApplyDelete();
    return E_FAIL;
  }
  entry->token = token;
  entry->key = TableKeyOf(object);
  entry->previous = following->previous;
  entry->next = following->key;
  Entry* made = entry.get();
  if (!Enter(entry)) return E_FAIL;
  following->previous = made->key;
  if (preceding)
    preceding->next = made->key;
  else
    first_ = made;
  return S_OK;
}

HRESULT QORZvrTokenPerfoManager::Remove(QORBaseUnknown* object, double& token) {
  token = 0.0;
  Entry* entry = Find(TableKeyOf(object));
  if (!entry) return E_FAIL;
  token = entry->token;
  Entry* preceding = entry->previous ? Find(entry->previous) : nullptr;
  Entry* following = entry->next ? Find(entry->next) : nullptr;
  if (preceding) preceding->next = entry->next;
  if (!entry->previous) first_ = following;
  if (following) following->previous = entry->previous;
  if (!entry->next) last_ = preceding;
  table_->Remove(*entry);
  return S_OK;
}

HRESULT QORZvrTokenPerfoManager::Locate(QORBaseUnknown* object, double& token) {
  token = 0.0;
  const Entry* entry = Find(TableKeyOf(object));
  if (!entry) return E_FAIL;
  token = entry->token;
  return S_OK;
}

HRESULT QORZvrTokenPerfoManager::GetNext(QORBaseUnknown* object, QORBaseUnknown*& nextObject, double& nextToken) {
  nextToken = 0.0;
  nextObject = nullptr;
  const Entry* entry = Find(TableKeyOf(object));
  if (!entry) return E_FAIL;
  nextObject = entry->next;
  if (const Entry* following = Find(entry->next)) nextToken = following->token;
  return S_OK;
}

HRESULT QORZvrTokenPerfoManager::GetPrevious(QORBaseUnknown* object, QORBaseUnknown*& previousObject,
                                             double& previousToken) {
  previousToken = 0.0;
  previousObject = nullptr;
  const Entry* entry = Find(TableKeyOf(object));
  if (!entry) return E_FAIL;
  previousObject = entry->previous;
  if (const Entry* preceding = Find(entry->previous)) previousToken = preceding->token;
  return S_OK;
}

HRESULT QORZvrTokenPerfoManager::RestoreList(QORListValQORBaseUnknown_var& list) {
  list.RemoveAll();
  for (const Entry* entry = first_; entry; entry = Find(entry->next)) list.Append(QORBaseUnknown_var(entry->key));
  return S_OK;
}

HRESULT QORZvrTokenPerfoManager::RestoreList(QORListValQORISpecObject_var& list) {
  list.RemoveAll();
  for (const Entry* entry = first_; entry; entry = Find(entry->next)) {
    QORISpecObject_var feature = As<QORISpecObject>(entry->key);
    if (!feature) return E_FAIL;
    list.Append(feature);
  }
  return S_OK;
}

HRESULT QORZvrTokenPerfoManager::Size(int& count) {
  count = 0;
  if (!table_) return E_FAIL;
  count = table_->Size();
  return S_OK;
}
