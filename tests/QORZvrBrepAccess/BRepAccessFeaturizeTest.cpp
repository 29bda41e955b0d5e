// Featurization of a cell access on a real pad: the functional and relimited families reach the part's B-rep
// feature factory, an invalid access is refused, and a container given as support asks for a migration.

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using QORTestSupport::RaisedBy;

// Fixture whose tests share one access, the face decoded at (50, 25, 20) and held through its
// QORIFeaturize interface. A test calls featurize forms on it and judges them by what they answer,
// what they raise or which breadcrumbs they leave.
class PadFeaturize : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    top = As<QORIFeaturize>(pad.Decode(2, 50, 25, 20));
    ASSERT_TRUE(top);
  }
  void TearDown() override {
    // Emptied before Close, so the fixture no longer holds the access when the document goes.
    top = {};
    pad.Close();
  }
  /// Makes the access invalid for good: its scope goes, so no check revalidates it.
  void Invalidate() {
    As<QORIBRepAccessPriv>(top)->SwapValidity(false);
    // A failed ASSERT ends only this helper; the calling test would still go on.
    ASSERT_EQ(pad.part.graph->DeleteScope(pad.pad), S_OK);
  }
  /// Runs each form and checks that it answered null after the breadcrumb.
  void ExpectQuietRefusal(const std::vector<std::tuple<std::function<QORISpecObject_var()>, int, const char*>>& cases) {
    for (const auto& [form, code, text] : cases) {
      // A recorder per case keeps a breadcrumb of an earlier form from satisfying this one.
      QORBreadcrumbRecorder crumbs;
      EXPECT_FALSE(form()) << text;
      EXPECT_TRUE(crumbs.Has(code, text)) << code;
    }
  }

  PadDocument pad;
  QORHandle<QORIFeaturize> top;
};

// The tests expect the two factory texts to be absent and the two invalid-object texts to be
// present.
constexpr const char* kFNoFactory = "QORBRepAccessImpl::FeaturizeF Factory non trouvee";
constexpr const char* kRNoFactory = "QORBRepAccessImpl::FeaturizeR Factory non trouvee";
constexpr const char* kFInvalid = "QORBRepAccessImpl::FeaturizeF Objet de selection invalide";
constexpr const char* kRInvalid = "QORBRepAccessImpl::FeaturizeR Objet de selection invalide";

TEST_F(PadFeaturize, TheFunctionalAndRelimitedFormsReachThePartsFactory) {
  const std::vector<std::tuple<std::function<void()>, int, const char*>> forms{
      {[&] { top->FeaturizeF(); }, 8002, kFNoFactory},
      {[&] { top->FeaturizeF(MfFunctionalFeaturization); }, 8002, kFNoFactory},
      {[&] { top->FeaturizeR(); }, 8011, kRNoFactory},
      {[&] { top->FeaturizeR(pad.padFeature, MfNoDuplicateFeature); }, 8011, kRNoFactory},
  };
  for (const auto& [form, code, text] : forms) {
    QORBreadcrumbRecorder crumbs;
    // What the form raised is dropped: it may raise and still pass, since only the missing-factory
    // breadcrumb counts here.
    RaisedBy(form);
    EXPECT_FALSE(crumbs.Has(code, text)) << code;
  }
}

TEST_F(PadFeaturize, AContainerAsSupportAsksForAMigration) {
  constexpr const char* kMigrate = "QORBRepAccessImpl::FeaturizeR Error You need to migrate";
  // One recorder spans both calls, so the feature has to go first: after the container's call,
  // 1692 would already be recorded.
  QORBreadcrumbRecorder crumbs;
  RaisedBy([&] { top->FeaturizeR(pad.padFeature); });
  EXPECT_FALSE(crumbs.Has(1692, kMigrate)) << "a feature is a support of its own";
  RaisedBy([&] { top->FeaturizeR(7, pad.container); });
  EXPECT_TRUE(crumbs.Has(1692, kMigrate));
}

// The two families refuse differently: FeaturizeF and FeaturizeR answer null and leave 8001 or
// 8010, while the border and wire forms raise QORMfErrInvalidBRepObject.
TEST_F(PadFeaturize, AnInvalidAccessIsRefusedQuietlyOrWithAnError) {
  Invalidate();
  ExpectQuietRefusal({
      {[&] { return top->FeaturizeF(); }, 8001, kFInvalid},
      {[&] { return top->FeaturizeR(); }, 8010, kRInvalid},
  });
  for (const auto& form : std::vector<std::function<void()>>{
           [&] { top->FeaturizeBorder(); }, [&] { top->FeaturizeBorder(MfNoDuplicateFeature); },
           [&] { top->FeaturizeWire(); }, [&] { top->FeaturizeWire(1, 2); }}) {
    const auto raised = RaisedBy(form);
    EXPECT_EQ(raised.errorClass, "QORMfErrInvalidBRepObject");
    EXPECT_EQ(raised.text, L"Selecting Object is Invalid");
  }
}

// The access is still valid here, so the null answers do not come from the refusal of an invalid
// one.
TEST_F(PadFeaturize, TheFourLastPositionsAnswerNothing) {
  EXPECT_FALSE(top->FeaturizeReserved1());
  EXPECT_FALSE(top->FeaturizeReserved2());
  EXPECT_FALSE(top->FeaturizeReserved3());
  EXPECT_FALSE(top->FeaturizeReserved4());
}

}  // namespace
