#pragma once
// The graphic properties recorded per naming-node tag while a procedural report is stored: a packed colour
// and opacity, an optional owner identifier and three flags, written later onto the new nodes.

#include <cstddef>
#include <memory>
#include <vector>

#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Host/Runtime/QORUuid.h"

/// One record per key, owned by its table; the key comes first so that the record is its own key.
struct QORBrpVisuAndEffectObject {
  unsigned int key = 0;
  /// red × 2^24 + green × 2^16 + blue × 2^8 + opacity, or 0.
  unsigned int value = 0;
  std::unique_ptr<QORUuid> owner;
  unsigned char flag3 = 0;
  unsigned char flag1 = 0;
  unsigned char flag2 = 0;
};

class QORBrpVisuAndEffectHashTable : public QORSysSimpleHashTable {
 public:
  explicit QORBrpVisuAndEffectHashTable(int initialSize);
  QORBrpVisuAndEffectHashTable();
  QORBrpVisuAndEffectHashTable(const QORBrpVisuAndEffectHashTable&) = delete;
  QORBrpVisuAndEffectHashTable& operator=(const QORBrpVisuAndEffectHashTable&) = delete;

  /// Taken from the class's own pool; null when the pool could not be made.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* pointer) noexcept;

  /// Records the key's properties; `owner` passes to the table. 0 when nothing was stored (the key is
  /// already there, whose record stays as it was, or memory ran out); `owner` is then freed.
  int SetVisuAndEffect(unsigned int key, unsigned int value, std::unique_ptr<QORUuid> owner, unsigned char flag1,
                       unsigned char flag2, unsigned char flag3);
  /// The key's properties (the owner identifier stays the table's); E_FAIL, outputs untouched, when absent.
  HRESULT GetVisuAndEffect(unsigned int key, unsigned int& value, QORUuid*& owner, unsigned char& flag1,
                           unsigned char& flag2, unsigned char& flag3) const;
  HRESULT IsInHashTable(unsigned int key) const;

 private:
  QORBrpVisuAndEffectObject* KeyLocate(unsigned int key) const;
  int Insert(QORBrpVisuAndEffectObject* record);

  /// The records the table indexes, freed with it, each with its owner identifier.
  std::vector<std::unique_ptr<QORBrpVisuAndEffectObject>> records_;
};
