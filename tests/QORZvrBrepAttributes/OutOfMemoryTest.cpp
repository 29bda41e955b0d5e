// What the colour code answers when memory runs out: the allocations it makes without exceptions are made
// to fail, on a real pad with a pocket in its top face.

#include <gtest/gtest.h>

#include <atomic>
#include <new>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportDataOnCCP.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPOperator.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"

namespace {

/// The allocations without exceptions of each kind let through before one fails; negative while no failure
/// is asked for.
std::atomic<long> allowedObjects{-1};
std::atomic<long> allowedArrays{-1};

/// Whether the next allocation of the kind may go through.
bool MayAllocate(std::atomic<long>& allowed) { return allowed.fetch_sub(1) != 0; }

}  // namespace

// What goes through comes from the ordinary operators, so that an ordinary delete releases it.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (!MayAllocate(allowedObjects)) return nullptr;
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (!MayAllocate(allowedArrays)) return nullptr;
  try {
    return ::operator new[](size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { ::operator delete(memory); }
[[gnu::noinline]] void operator delete[](void* memory, const std::nothrow_t&) noexcept { ::operator delete[](memory); }

namespace {

/// Lets `passed` allocations of the kind through during its life, then fails the next one.
class FailingAllocation {
 public:
  FailingAllocation(std::atomic<long>& allowed, long passed) : allowed_(allowed) { allowed_ = passed; }
  ~FailingAllocation() { allowed_ = -1; }

 private:
  std::atomic<long>& allowed_;
};

using OutOfMemory = PadAndPocketScopes;

}  // namespace

TEST_F(OutOfMemory, NoGraphicPropertyOperatorIsAnOutOfMemoryAnswer) {
  const QORIBRepAccess_var top = QORBRepDecode(As<QORCell>(pad.FaceAt({10, 10, 20}).cell), padScope);
  ASSERT_TRUE(top);
  std::unique_ptr<QORZvrGPOperator> op;
  {
    const FailingAllocation failing(allowedObjects, 0);
    EXPECT_EQ(QORZvrGPOperator::GetGPOperator(top, op), E_OUTOFMEMORY);
  }
  EXPECT_EQ(op, nullptr);
  ASSERT_EQ(QORZvrGPOperator::GetGPOperator(top, op), S_OK);
  EXPECT_NE(op, nullptr);
}

TEST_F(OutOfMemory, TheAttributesOfTheFacesNeedListsOfNamesAndOfValues) {
  const QORHandle<QORMfGeomGPReportDataOnCCP> data(new QORMfGeomGPReportDataOnCCP(QORBaseUnknown_var(pocket.Spec())));
  constexpr const char* kText = "QORMfGeomGPReportDataOnCCP::SynchronizeAttributes";
  const struct {
    long passed;
    int code;
  } cases[] = {{0, 300}, {1, 400}};
  for (const auto& each : cases) {
    QORBreadcrumbRecorder crumbs;
    const FailingAllocation failing(allowedArrays, each.passed);
    EXPECT_EQ(data->SynchronizeAttributes(QORBaseUnknown_var(pad.Spec()), padScope, pocketScope), E_FAIL);
    EXPECT_TRUE(crumbs.Has(each.code, kText)) << each.code;
  }
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(data->SynchronizeAttributes(QORBaseUnknown_var(pad.Spec()), padScope, pocketScope), E_FAIL);
  EXPECT_TRUE(crumbs.Has(800, kText)) << "no face of the pad holds an attribute";
  EXPECT_FALSE(crumbs.Has(900, kText));
}
