#pragma once
// Named memory pools: a class that allocates many small objects of one kind takes them from a pool of its
// own, so that their number and size show apart from the rest of the process.
//
//   static QORSysPool* pool = QORSysCreatePool("QORBrpVisuAndEffectHashTable", 0x400040);
//   void* p = QORSpecializedNew(size, pool, nullptr, 0, 0x400000);
//   QORSpecializedDelete(p, pool, 0x400000);

#include <cstddef>
#include <string>

class QORSysPool;

/// A new pool that lives until the process ends; null for an empty name.
QORSysPool* QORSysCreatePool(const char* name, unsigned int flags);
/// `size` octets from `pool`, or null without a pool or when memory runs out. `label` and `line` say who
/// asked; they may be null and 0.
void* QORSpecializedNew(std::size_t size, QORSysPool* pool, const char* label, int line, unsigned int flags);
/// Gives back to `pool` what QORSpecializedNew took from it; nothing for a null pointer or pool.
void QORSpecializedDelete(void* pointer, QORSysPool* pool, unsigned int flags);

/// What a pool holds now.
struct QORSysPoolUsage {
  std::string name;
  long blocks = 0;
  std::size_t octets = 0;
};
QORSysPoolUsage QORSysGetPoolUsage(const QORSysPool* pool);
