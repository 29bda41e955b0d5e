// The registry of a factory's live accesses: registering, finding and removing them by serial number,
// hash, node or scope, the reuse table and the symbolic-link set, and their dumps.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"

#include <cstdlib>
#include <vector>

#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessRootImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

constexpr const char* kRemovalFailed = "unset/delete brepAccess KO";
constexpr int kSmallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19};

/// The reuse hash: 0 when the tag or the scope key is missing, else their sum with the code, wrapping.
std::uint32_t ReuseHash(std::uint32_t tag, std::uint32_t scopeKey, std::int32_t type) {
  if (tag == 0 || scopeKey == 0) return 0;
  return tag + scopeKey + static_cast<std::uint32_t>(type);
}

std::uint32_t HashOf(QORBRepAccessRootImpl* access) {
  if (!access) return 0;
  std::uint32_t tag = 0, scopeKey = 0;
  std::int32_t type = 0;
  access->GetReuseKey(tag, scopeKey, type);
  return ReuseHash(tag, scopeKey, type);
}

QORIBRepAccess_var HandleOf(QORBRepAccessRootImpl* access) {
  return QORIBRepAccess_var(static_cast<QORIBRepAccess*>(access));
}

/// Dumps and flushes an error object raised by a removal; other errors pass on.
void AbsorbRemovalError(const QORThrown& thrown) {
  if (QORZvrBrepDump::Debug(ZVRDebug_InitSelect)) QORZvrBrepDump::DumpERR(kRemovalFailed, thrown.Get());
  thrown.Flush();
}

}  // namespace

int QORBRepAccessManager::TableSize(int request) {
  for (int value = request;; ++value) {
    bool divided = false;
    for (int prime : kSmallPrimes)
      if (prime < value && value % prime == 0) divided = true;
    if (!divided) return value;
  }
}

// Reuse table.

QORBRepAccessManager::ReuseTable::ReuseTable(int size) { Reset(size); }

QORBRepAccessManager::ReuseTable::~ReuseTable() { std::free(block_); }

void QORBRepAccessManager::ReuseTable::Reset(int size) {
  std::free(block_);
  block_ = nullptr;
  buckets_ = nullptr;
  pool_ = nullptr;
  size_ = count_ = 0;
  if (size <= 0) return;
  size_ = TableSize(size);
  block_ = std::calloc(static_cast<std::size_t>(size_) * 3, sizeof(void*));
  buckets_ = static_cast<Node**>(block_);
  pool_ = reinterpret_cast<Node*>(buckets_ + size_);
}

void QORBRepAccessManager::ReuseTable::Grow(int request) {
  if (request < 1) request = 2 * size_;
  void* oldBlock = block_;
  Node* oldPool = pool_;
  const int oldCount = count_;
  block_ = nullptr;
  Reset(request);
  for (int position = 0; position < oldCount; ++position) Insert(oldPool[position].entry);
  std::free(oldBlock);
}

int QORBRepAccessManager::ReuseTable::Insert(QORBRepAccessRootImpl* entry) {
  if (!entry) return 0;
  if (size_ == 0) Grow(1);
  for (;;) {
    const std::uint32_t bucket = HashOf(entry) % static_cast<std::uint32_t>(size_);
    Node* last = nullptr;
    for (Node* node = buckets_[bucket]; node; node = node->next) {
      if (node->entry == entry) return 0;
      last = node;
    }
    if (count_ < size_) {
      Node* fresh = &pool_[count_++];
      fresh->entry = entry;
      fresh->next = nullptr;
      (last ? last->next : buckets_[bucket]) = fresh;
      return 1;
    }
    Grow(0);
  }
}

QORBRepAccessManager::ReuseTable::Node* QORBRepAccessManager::ReuseTable::FindNode(QORBRepAccessRootImpl* entry) const {
  if (size_ == 0 || !entry) return nullptr;
  for (Node* node = buckets_[HashOf(entry) % static_cast<std::uint32_t>(size_)]; node; node = node->next)
    if (node->entry == entry) return node;
  return nullptr;
}

bool QORBRepAccessManager::ReuseTable::Holds(QORBRepAccessRootImpl* entry) const { return FindNode(entry) != nullptr; }

void QORBRepAccessManager::ReuseTable::Remove(QORBRepAccessRootImpl* entry) {
  Node* node = FindNode(entry);
  if (!node) return;
  const std::uint32_t bucket = HashOf(entry) % static_cast<std::uint32_t>(size_);
  if (count_ == 1) {
    buckets_[bucket] = nullptr;
    count_ = 0;
    return;
  }
  Node** link = &buckets_[bucket];
  while (*link != node) link = &(*link)->next;
  *link = node->next;
  Node* lastNode = &pool_[count_ - 1];
  if (node != lastNode) {
    // Keep the pool dense: the last node moves into the hole, and its predecessor follows it.
    Node** lastLink = &buckets_[HashOf(lastNode->entry) % static_cast<std::uint32_t>(size_)];
    while (*lastLink != lastNode) lastLink = &(*lastLink)->next;
    *lastLink = node;
    node->entry = lastNode->entry;
    node->next = lastNode->next;
  }
  --count_;
}

void QORBRepAccessManager::ReuseTable::Clear() {
  count_ = 0;
  for (int bucket = 0; bucket < size_; ++bucket) buckets_[bucket] = nullptr;
}

QORBRepAccessRootImpl* QORBRepAccessManager::ReuseTable::FindFirstByHash(std::uint32_t hash) const {
  if (size_ == 0) return nullptr;
  for (Node* node = buckets_[hash % static_cast<std::uint32_t>(size_)]; node; node = node->next)
    if (node->entry && HashOf(node->entry) == hash) return node->entry;
  return nullptr;
}

QORBRepAccessRootImpl* QORBRepAccessManager::ReuseTable::FindNextWithSameHash(QORBRepAccessRootImpl* entry) const {
  Node* node = FindNode(entry);
  if (!node) return nullptr;
  const std::uint32_t hash = HashOf(entry);
  for (node = node->next; node; node = node->next)
    if (node->entry && HashOf(node->entry) == hash) return node->entry;
  return nullptr;
}

QORBRepAccessRootImpl* QORBRepAccessManager::ReuseTable::Find(const QORTopology_var& topology, QORBrpScope* scope,
                                                              QORMfBRepAccessElementType type) const {
  if (count_ == 0 || !topology || !scope) return nullptr;
  const std::uint32_t tag = topology->GetTag();
  const std::uint32_t scopeKey = scope->GetKey();
  for (QORBRepAccessRootImpl* candidate = FindFirstByHash(ReuseHash(tag, scopeKey, type)); candidate;
       candidate = FindNextWithSameHash(candidate)) {
    std::uint32_t candidateTag = 0, candidateKey = 0;
    std::int32_t candidateType = 0;
    candidate->GetReuseKey(candidateTag, candidateKey, candidateType);
    if (candidateTag == tag && candidateKey == scopeKey && candidateType == type) return candidate;
  }
  return nullptr;
}

QORBRepAccessRootImpl* QORBRepAccessManager::ReuseTable::FindBySerialNumber(std::int32_t serialNumber) const {
  for (int position = 0; position < count_; ++position)
    if (pool_[position].entry && pool_[position].entry->GetSerialNumber() == serialNumber) return pool_[position].entry;
  return nullptr;
}

// Global table.

bool QORBRepAccessManager::GlobalTable::Insert(QORBRepAccessRootImpl* access) {
  if (!access || Holds(access)) return false;
  places_.emplace(access, order_.insert(order_.end(), access));
  return true;
}

bool QORBRepAccessManager::GlobalTable::Remove(QORBRepAccessRootImpl* access) {
  const auto found = places_.find(access);
  if (found == places_.end()) return false;
  order_.erase(found->second);
  places_.erase(found);
  return true;
}

void QORBRepAccessManager::GlobalTable::Clear() {
  order_.clear();
  places_.clear();
}

// Manager.

QORBRepAccessManager::QORBRepAccessManager() = default;

QORBRepAccessManager::~QORBRepAccessManager() { ResetAll(); }

void QORBRepAccessManager::Register(QORBRepAccessRootImpl* access) {
  if (!access) return;
  global_.Insert(access);
  if (access->IsEligibleForReuse()) InsertInReuseTable(access);
}

int QORBRepAccessManager::InsertInReuseTable(QORBRepAccessRootImpl* access) {
  if (!access) QORMfRaiseNull(L"brep");
  const int inserted = reuse_.Insert(access);
  if (inserted) access->SetHeldByManager();
  return inserted;
}

void QORBRepAccessManager::Unregister(QORBRepAccessRootImpl* access, bool keep) {
  if (!access) return;
  global_.Remove(access);
  reuse_.Remove(access);
  if (!keep) access->ReleaseByManager();
}

void QORBRepAccessManager::RemoveBRepAccess(QORBRepAccessRootImpl* access, bool keep) {
  if (!access) return;
  reuse_.Remove(access);
  if (!keep) access->ReleaseByManager();
}

void QORBRepAccessManager::DumpFoundAccess(QORBRepAccessRootImpl* access) {
  const QORBaseUnknown_var object(static_cast<QORIBRepAccess*>(access));
  if (QORZvrBrepDump::Debug(ZVRDebug_InitSelect)) QORZvrBrepDump::DumpOBJ(object, 5);
  if (QORZvrBrepDump::Debug(ZVRDebug_InitSelect2)) QORZvrBrepDump::DumpOBJ(object, 6);
  if (QORZvrBrepDump::Debug(ZVRDebug_InitSelect3)) QORZvrBrepDump::DumpOBJ(object, 7);
  if (QORZvrBrepDump::Debug(ZVRDebug_Select)) QORZvrBrepDump::DumpOBJ(object, 5);
}

int QORBRepAccessManager::FindReusable(const QORTopology_var& topology, QORBrpScope* scope,
                                       QORMfBRepAccessElementType type, QORIBRepAccess_var& access) {
  if (!topology || !scope) return 0;
  QORBRepAccessRootImpl* found = reuse_.Find(topology, scope, type);
  if (!found) return 0;
  access = HandleOf(found);
  DumpFoundAccess(found);
  return 1;
}

QORBRepAccessRootImpl* QORBRepAccessManager::FindInSymbolicLinkSet(std::int32_t serialNumber) const {
  for (QORBRepAccessRootImpl* access : global_.Entries())
    if (access->GetSerialNumber() == serialNumber && access->IsValid() && !reuse_.Holds(access)) return access;
  return nullptr;
}

QORBRepAccessRootImpl* QORBRepAccessManager::FindInGlobal(std::int32_t serialNumber) const {
  for (QORBRepAccessRootImpl* access : global_.Entries())
    if (access->GetSerialNumber() == serialNumber) return access;
  return nullptr;
}

QORBRepAccessRootImpl* QORBRepAccessManager::FindInTables(std::int32_t serialNumber, int mode) const {
  switch (mode) {
    case InReuseTable:
      return reuse_.FindBySerialNumber(serialNumber);
    case InSymbolicLinkSet:
      return FindInSymbolicLinkSet(serialNumber);
    case InGlobalTable:
      return FindInGlobal(serialNumber);
    case InAllTables:
      if (QORBRepAccessRootImpl* found = FindInGlobal(serialNumber)) return found;
      return reuse_.FindBySerialNumber(serialNumber);
    default:
      return nullptr;
  }
}

int QORBRepAccessManager::FindBySerialNumber(std::int32_t serialNumber, int mode, QORIBRepAccess_var& access) {
  QORBRepAccessRootImpl* found = FindInTables(serialNumber, mode);
  if (!found) return 0;
  access = HandleOf(found);
  return 1;
}

int QORBRepAccessManager::FindInReuseTableBySerialNumber(std::int32_t serialNumber, QORIBRepAccess_var& access) {
  QORBRepAccessRootImpl* found = reuse_.FindBySerialNumber(serialNumber);
  if (!found) return 0;
  access = HandleOf(found);
  DumpFoundAccess(found);
  return 1;
}

int QORBRepAccessManager::IsRegistered(std::int32_t serialNumber, int mode) {
  return FindInTables(serialNumber, mode) ? 1 : 0;
}

void QORBRepAccessManager::DumpRegistration(std::int32_t serialNumber, int mode) {
  const bool inLinks = (mode == InSymbolicLinkSet || mode == InAllTables) && FindInSymbolicLinkSet(serialNumber);
  const bool inReuse = (mode == InReuseTable || mode == InAllTables) && reuse_.FindBySerialNumber(serialNumber);
  const bool inGlobal = mode == InGlobalTable && FindInGlobal(serialNumber);
  const char* names[3];
  int found = 0;
  if (inLinks) names[found++] = "SymbolicLink";
  if (inReuse) names[found++] = "Visu";
  if (inGlobal) names[found++] = "Global";
  if (found == 0) return;
  QORMfTrace::trace << " [Found in ";
  for (int index = 0; index < found; ++index) QORMfTrace::trace << (index ? "," : "") << names[index];
  QORMfTrace::trace << (found == 1 ? " HashTable] " : " HashTables] ");
}

namespace {

void DumpEntry(int number, QORBRepAccessRootImpl* access) {
  QORMfTrace::trace << QORMfTraceManip::comment << number << "  impl &" << access->GetSerialNumber() << " <"
                    << static_cast<const void*>(access) << "> ";
  QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(access)), 0);
  QORMfTrace::trace << QORMfTraceManip::endl;
}

template <class Block>
void GuardedBlock(Block&& block) {
  try {
    block();
  } catch (const QORThrown& thrown) {
    QORMfTrace::trace << QORMfTraceManip::comError << QORMfTraceManip::endl;
    thrown.Flush();
  }
}

}  // namespace

void QORBRepAccessManager::DumpSymbolicLinkSet() {
  GuardedBlock([&] {
    QORMfTrace::trace << QORMfTraceManip::enter
                      << " ---------- Dump BRepAccess HashTable SymbolicLink ---(HT-HTVisu)------";
    QORMfTrace::trace << QORMfTraceManip::comment << " : ( nb Elem : " << GetGlobalCount() - GetReuseCount() << ")"
                      << QORMfTraceManip::endl;
    int number = 0;
    // The set is told apart by the access itself rather than by its serial number: serial numbers come
    // from one counter and are never shared, so both select the same accesses, and this one costs no scan
    // of the reuse table per entry.
    for (QORBRepAccessRootImpl* access : global_.Entries())
      if (!reuse_.Holds(access)) DumpEntry(++number, access);
    QORMfTrace::trace << QORMfTraceManip::leave
                      << " ---------- Dump BRepAccess HashTable SymbolicLink ---(HT-HTVisu)-------"
                      << QORMfTraceManip::endl;
  });
}

void QORBRepAccessManager::DumpReuseTable() {
  constexpr const char* header = " ---------- Dump BRepAccess HashTable VISU -----------------------------";
  GuardedBlock([&] {
    QORMfTrace::trace << QORMfTraceManip::enter << header << " ( nb Elem : " << reuse_.Size() << " )"
                      << QORMfTraceManip::endl;
    for (int position = 0; position < reuse_.Size(); ++position)
      if (QORBRepAccessRootImpl* access = reuse_.At(position)) DumpEntry(position + 1, access);
    QORMfTrace::trace << QORMfTraceManip::leave << header << QORMfTraceManip::endl;
  });
}

void QORBRepAccessManager::DumpGlobalTable() {
  constexpr const char* header = " ---------- Dump HashTable ---------------------";
  GuardedBlock([&] {
    QORMfTrace::trace << QORMfTraceManip::enter << header;
    QORMfTrace::trace << QORMfTraceManip::comment << " : ( nb Elem : " << GetGlobalCount() << ")"
                      << QORMfTraceManip::endl;
    int number = 0;
    for (QORBRepAccessRootImpl* access : global_.Entries()) DumpEntry(++number, access);
    QORMfTrace::trace << QORMfTraceManip::leave << header << QORMfTraceManip::endl;
  });
}

void QORBRepAccessManager::Dump(int mode) {
  if (mode == InSymbolicLinkSet || mode == InAllTables) DumpSymbolicLinkSet();
  if (mode == InReuseTable || mode == InAllTables) DumpReuseTable();
  if (mode == InGlobalTable) DumpGlobalTable();
}

void QORBRepAccessManager::InvalidateList(const QORListValQORBaseUnknown_var& objects) {
  try {
    for (const auto& object : objects)
      if (const auto access = As<QORIBRepAccessPriv>(object)) access->SwapValidity(false);
  } catch (const QORThrown& thrown) {
    AbsorbRemovalError(thrown);
  }
}

template <class Goes>
void QORBRepAccessManager::RemoveWhere(Goes&& goes, bool emptyAfter) {
  if (global_.empty()) return;
  std::vector<QORIBRepAccess_var> leaving;
  try {
    leaving.reserve(global_.size());
    for (QORBRepAccessRootImpl* access : global_.Entries())
      if (goes(access)) leaving.push_back(HandleOf(access));
    for (const auto& handle : leaving) {
      auto* access = dynamic_cast<QORBRepAccessRootImpl*>(handle.Get());
      access->Invalidate();
      global_.Remove(access);
      reuse_.Remove(access);
      access->ReleaseByManager();
    }
    leaving.clear();
    if (emptyAfter) {
      global_.Clear();
      reuse_.Clear();
    }
  } catch (const QORThrown& thrown) {
    leaving.clear();
    AbsorbRemovalError(thrown);
  }
}

void QORBRepAccessManager::RemoveAll(int mode) {
  RemoveWhere(
      [mode](QORBRepAccessRootImpl* access) {
        if (mode == RemoveEvery) return true;
        try {
          return !(access->HasAnyFeaturizeMode() && !access->IsDynamic());
        } catch (const QORThrown& thrown) {
          thrown.Flush();
          return false;
        }
      },
      mode == RemoveEvery);
}

void QORBRepAccessManager::RemoveAccessesOfScope(QORBrpScope* scope) {
  if (!scope) return;
  const bool allDynamic = QORMfBRepFLAGS::ZVR_SUPRESS_ALL_DYNAMIC_LINK_IN_MANAGER() == 1;
  RemoveWhere(
      [&](QORBRepAccessRootImpl* access) {
        if (access->BelongsToScope(scope)) return true;
        if (!access->IsValid() || !access->IsDynamic()) return false;
        if (allDynamic) return true;
        QORBrpScope* cached = access->GetCachedResolutionScope();
        return cached && cached != scope && access->GetCurrentResolutionScope() == scope;
      },
      false);
}

void QORBRepAccessManager::ResetAll() {
  RemoveAll(RemoveEvery);
  try {
    global_.Clear();
    reuse_.Reset(0);
  } catch (const QORThrown& thrown) {
    AbsorbRemovalError(thrown);
  }
}
