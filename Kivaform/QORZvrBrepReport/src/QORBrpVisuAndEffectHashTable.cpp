// The table of graphic properties recorded per naming-node tag while a procedural report is stored.

#include "Kivaform/QORZvrBrepReport/QORBrpVisuAndEffectHashTable.h"

#include <new>

#include "Host/Runtime/QORSysPool.h"

namespace {

// Stores one record per numeric key and finds it again by that key alone. The base table works on
// bare pointers while `records_` owns the records behind them, so a record must enter both or
// neither. The hash and compare functions read just the leading key field of what they receive.
constexpr unsigned int kPoolFlags = 0x400040;
constexpr unsigned int kBlockFlags = 0x400000;

// The record is its own key: its key field comes first.
std::uint32_t HashKey(void* key) { return key ? *static_cast<const unsigned int*>(key) : 0; }

int CompareKeys(void* left, void* right) {
  if (!left || !right) return left == right ? 0 : 1;
  return *static_cast<const unsigned int*>(left) == *static_cast<const unsigned int*>(right) ? 0 : 1;
}

int CompareRecords(void* left, void* right) { return left == right ? 0 : CompareKeys(left, right); }

QORSysPool* Pool() {
  static QORSysPool* pool = QORSysCreatePool("QORBrpVisuAndEffectHashTable", kPoolFlags);
  return pool;
}

}  // namespace

QORBrpVisuAndEffectHashTable::QORBrpVisuAndEffectHashTable(int initialSize)
    : QORSysSimpleHashTable(initialSize, HashKey, CompareRecords) {}

QORBrpVisuAndEffectHashTable::QORBrpVisuAndEffectHashTable() : QORBrpVisuAndEffectHashTable(0) {}

// A null return, for want of a pool, makes the new expression yield null without running the
// constructor, so code that allocates a table must test the pointer.
void* QORBrpVisuAndEffectHashTable::operator new(std::size_t size) noexcept {
  QORSysPool* pool = Pool();
  if (!pool) return nullptr;
  return QORSpecializedNew(size, pool, nullptr, 0, kBlockFlags);
}

void QORBrpVisuAndEffectHashTable::operator delete(void* pointer) noexcept {
  QORSysPool* pool = Pool();
  if (!pool) return;
  QORSpecializedDelete(pointer, pool, kBlockFlags);
}

int QORBrpVisuAndEffectHashTable::SetVisuAndEffect(unsigned int key, unsigned int value, std::unique_ptr<QORUuid> owner,
                                                   unsigned char flag1, unsigned char flag2, unsigned char flag3) {
  // The initializer follows the record's field order, in which flag3 stands before flag1 and
  // flag2.
  std::unique_ptr<QORBrpVisuAndEffectObject> record(
      new (std::nothrow) QORBrpVisuAndEffectObject{key, value, std::move(owner), flag3, flag1, flag2});
  if (!record) return 0;
  QORBrpVisuAndEffectObject* stored = record.get();
  try {
    // Ownership is settled before the table sees the pointer; when the insert then reports zero or
    // less, popping the last entry destroys the record.
    records_.push_back(std::move(record));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  const int inserted = Insert(stored);
  if (inserted <= 0) records_.pop_back();
  return inserted > 0 ? inserted : 0;
}

// The `owner` handed out still belongs to the record, so the caller must not delete it. On E_FAIL
// the outputs keep their previous values.
HRESULT QORBrpVisuAndEffectHashTable::GetVisuAndEffect(unsigned int key, unsigned int& value, QORUuid*& owner,
                                                       unsigned char& flag1, unsigned char& flag2,
                                                       unsigned char& flag3) const {
  QORBrpVisuAndEffectObject* record = KeyLocate(key);
  if (!record) return E_FAIL;
  value = record->value;
  owner = record->owner.get();
  flag1 = record->flag1;
  flag2 = record->flag2;
  flag3 = record->flag3;
  return S_OK;
}

HRESULT QORBrpVisuAndEffectHashTable::IsInHashTable(unsigned int key) const { return KeyLocate(key) ? S_OK : E_FAIL; }

QORBrpVisuAndEffectObject* QORBrpVisuAndEffectHashTable::KeyLocate(unsigned int key) const {
  // The address of a bare key stands in for a record, which works only while the key is the
  // record's first field.
  return static_cast<QORBrpVisuAndEffectObject*>(Locate(&key));
}

int QORBrpVisuAndEffectHashTable::Insert(QORBrpVisuAndEffectObject* record) {
  return QORSysSimpleHashTable::Insert(record);
}
