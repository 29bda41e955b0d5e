// The orientation toggle of a B-rep feature: two toggles give back the stored mode, and a toggle that
// rebuilds keeps its toggle when the rebuild fails.

#include <gtest/gtest.h>

#include "tests/QORZvrBrepAccess/MfBRepFixture.h"

namespace {

class MfBRepModification : public MfBRepFixture {
 protected:
  MfBRepModification() : MfBRepFixture(L"Inversed") {}
};

}  // namespace

TEST_F(MfBRepModification, TwoTogglesGiveBackTheStoredInverseMode) {
  const QORMfBRepInverseMode before = brep_->GetBRepInverseMode();
  brep_->Inverse(1);
  EXPECT_NE(brep_->GetBRepInverseMode(), before);
  brep_->Inverse(1);
  EXPECT_EQ(brep_->GetBRepInverseMode(), before);
}

TEST_F(MfBRepModification, AToggleThatRebuildsKeepsItWhenTheRebuildFails) {
  // Without a label or a support the rebuild fails; the failure is written and flushed.
  const QORMfBRepInverseMode before = brep_->GetBRepInverseMode();
  EXPECT_NO_THROW(brep_->Inverse(0));
  EXPECT_NE(brep_->GetBRepInverseMode(), before);
}
