#include "Kivaform/QORZvrBrepAccess/QORBRepAccessSimpleHashTable.h"

#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"

QORBRepAccessSimpleHashTable::QORBRepAccessSimpleHashTable()
    : table_(std::make_unique<QORSysSimpleHashTable>(5, &HashOf, &Compare)) {}

QORBRepAccessSimpleHashTable::~QORBRepAccessSimpleHashTable() {
  for (int index = 0; index < table_->Size(); ++index) {
    auto* entry = static_cast<Entry*>(table_->Get(index));
    if (entry->access) entry->access->Release();
    delete entry;
  }
  table_->RemoveAll();
}

std::uint32_t QORBRepAccessSimpleHashTable::HashOf(void* entry) {
  return entry ? static_cast<std::uint32_t>(static_cast<Entry*>(entry)->key) : 0;
}

int QORBRepAccessSimpleHashTable::Compare(void* left, void* right) {
  const auto* a = static_cast<Entry*>(left);
  const auto* b = static_cast<Entry*>(right);
  const bool equal = a && b && a->key == b->key && a->access == b->access;
  return equal ? 0 : 1;
}

std::int32_t QORBRepAccessSimpleHashTable::SerialNumberOf(QORIBRepAccess* access) {
  const auto priv = As<QORIBRepAccessPriv>(access);
  return priv ? priv->GetSerialNumber() : 0;
}

int QORBRepAccessSimpleHashTable::Insert(QORIBRepAccess* access) {
  if (!table_ || !access) return -1;
  const std::int32_t key = SerialNumberOf(access);
  if (key <= 0) return -1;
  if (KeyLocate(key)) return 0;
  auto* entry = new Entry{key, access};
  access->AddRef();
  const int inserted = table_->Insert(entry);
  if (inserted < 1) {
    access->Release();
    delete entry;
  }
  return inserted;
}

int QORBRepAccessSimpleHashTable::Remove(QORIBRepAccess* access) {
  if (!table_ || !access) return -1;
  const std::int32_t key = SerialNumberOf(access);
  if (key <= 0) return -1;
  QORIBRepAccess* stored = KeyLocate(key);
  if (!stored) return 0;
  Entry probe{key, stored};
  auto* removed = static_cast<Entry*>(table_->Remove(&probe));
  if (!removed) return -1;
  removed->access->Release();
  delete removed;
  return 1;
}

QORIBRepAccess* QORBRepAccessSimpleHashTable::Get(int index) const {
  if (!table_) return nullptr;
  const auto* entry = static_cast<Entry*>(table_->Get(index));
  return entry ? entry->access : nullptr;
}

QORIBRepAccess* QORBRepAccessSimpleHashTable::KeyLocate(std::int32_t serialNumber) const {
  if (!table_) return nullptr;
  for (int index = 0; index < table_->Size(); ++index) {
    const auto* entry = static_cast<Entry*>(table_->Get(index));
    if (entry->key == serialNumber && entry->access) return entry->access;
  }
  return nullptr;
}

int QORBRepAccessSimpleHashTable::GetListOfElementsInHashTable(QORList<QORIBRepAccess*>& accesses) const {
  for (int index = 0; index < Size(); ++index) accesses.Append(Get(index));
  return accesses.Size();
}

int QORBRepAccessSimpleHashTable::Size() const { return table_ ? table_->Size() : 0; }
