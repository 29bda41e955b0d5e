// The removal base of the extensions that take part in removing a feature.

#include "FeatureFixture.h"
#include "Host/Features/QORSpecLifeCycleObjectExt.h"

namespace {

/// Counts its removals on "Hole" features before the base removal runs.
class CountingRemoval : public QORSpecLifeCycleObjectExt {
  QOR_CLASS(CountingRemoval);

 public:
  static inline int removals = 0;
  void remove(int mode) override {
    ++removals;
    QORSpecLifeCycleObjectExt::remove(mode);
  }
};

QOR_REGISTER(CountingRemoval).Kind(2).Extends("Hole").Answers<LifeCycleObject>();

}  // namespace

TEST_F(FeatureFixture, AnExtensionsRemovalEndsInTheModelersRemoval) {
  auto body = Make("Body");
  auto hole = Make("Hole");
  As<QORIDescendants>(body)->Append(hole);
  const auto identifier = hole->GetUniqueIdentifier();
  ASSERT_TRUE(container_->FindFeature(identifier));
  CountingRemoval::removals = 0;
  As<LifeCycleObject>(hole)->remove(0);
  EXPECT_EQ(CountingRemoval::removals, 1);
  EXPECT_FALSE(container_->FindFeature(identifier));
  EXPECT_FALSE(hole->GetFather());
}
