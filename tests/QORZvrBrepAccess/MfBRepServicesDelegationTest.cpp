// The delegation of a geometrical element's interfaces, put back from the objects its result scope is
// associated with: what it refuses.

#include <gtest/gtest.h>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Workbench/Builder/Part.h"

namespace {

constexpr const char* kRestoreError = "QORMfBRepServices::RestoreDelegatedInterfaces, erreur";

TEST(MfBRepServicesDelegation, ANullFeatureOrOneThatIsNoGeometricalElementIsRefused) {
  Workbench::Part part;
  {
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(QORMfBRepServices::RestoreDelegatedInterfaces(QORISpecObject_var()), 27);
    EXPECT_TRUE(crumbs.Has(4001, kRestoreError));
  }
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(QORMfBRepServices::RestoreDelegatedInterfaces(part.PartFeature()), 27);
  EXPECT_TRUE(crumbs.Has(4003, kRestoreError));
}

}  // namespace
