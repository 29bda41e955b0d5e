// A face feature whose face is gone, on a real part: a hole's face, referred to and then cut away by moving
// the hole off the pad. The build tries to find the face again by geometry, records the update error when
// that fails, keeps the body it last had, and throws only when its flag word asks for build errors.

#include <gtest/gtest.h>

#include <string>

#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;

namespace {

constexpr const char* kNotApplied = "QORMfBRep::RecoverBRepDuringUpdateErrorGeomReroute - NieUdatcha";
constexpr const char* kEntry = "QORMfBRep::RecoverBRepDuringUpdateErrorGeomReroute - ENTREE";

class GoneFace : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    hole = part.Hole(pad.FaceAt({50, 25, 20}), 20, 10, 6, 10);
    part.Update();
    owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    ASSERT_TRUE(owner);
    const QORIBRepAccess_var face = owner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>(hole.FaceAt({23, 10, 15}).cell)),
        QORMfGNServices::GetScope(hole.Spec(), nullptr, 0), MfSelectInitReuse);
    ASSERT_TRUE(face);
    feature = As<QORIFeaturize>(face)->FeaturizeF(MfNoDuplicateFeature);
    ASSERT_TRUE(feature);
    brep = dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(feature).Get());
    ASSERT_NE(brep, nullptr);
    ASSERT_TRUE(brep->GetBody());
  }
  void TearDown() override {
    if (owner) owner->DeleteBRepAccessFactory();
  }
  /// Moved off the pad, the hole cuts nothing and its face is gone.
  void RemoveTheFace() {
    hole.MoveTo(500, 500);
    part.Update();
  }

  Workbench::Part part;
  Workbench::Feature pad, hole;
  QORIBRepAccessFactoryPriv_var owner;
  QORISpecObject_var feature;
  QORMfBRep* brep = nullptr;
};

TEST_F(GoneFace, TheFeatureRecordsTheErrorKeepsItsBodyAndThrowsOnlyWhenAsked) {
  const QORBody_var before = brep->GetBody();
  RemoveTheFace();
  QORBreadcrumbRecorder crumbs;
  const auto raised = RaisedBy([&] { brep->Build(); });
  ASSERT_EQ(brep->HasUpdateError(), 1);
  const QORMfErrUpdate_var error = As<QORIUpdateError>(feature)->GetUpdateError();
  ASSERT_TRUE(error);
  EXPECT_TRUE(error->IsAKindOf("QORMfErrBRepUpdate"));
  if (brep->GetBRepBuildError() == MfWithBuildErrorType)
    EXPECT_EQ(raised.errorClass, "QORMfErrBRepUpdate");
  else
    EXPECT_EQ(raised.errorClass, "");
  // The old body stays as the sick body; the healthy one is no longer given.
  QORBody_var sick;
  brep->GetSickBody(sick);
  EXPECT_EQ(sick.Get(), before.Get());
  EXPECT_FALSE(brep->GetBody());

  // The recovery ran and found nothing: no mapping of the old face is available.
  const int entry = -static_cast<int>(QORMfBRepServices::GetDiezele(feature));
  EXPECT_TRUE(crumbs.Has(entry, kEntry));
  EXPECT_TRUE(crumbs.Has(9002, kNotApplied));
  EXPECT_EQ(QORMfRerouteUtils::GetUpdateRequest(), 0);
}

TEST_F(GoneFace, BeforeItGoesTheFaceIsResolvedInItsOwnScopeWhateverTheListHeld) {
  QORBrpScope* scope = brep->GetResolutionScope(QORBaseUnknown_var());
  ASSERT_NE(scope, nullptr);
  const QORBaseUnknown_var face(hole.FaceAt({23, 10, 15}).cell);
  QORListValQORBaseUnknown_var cells;
  EXPECT_EQ(brep->Resolve(scope, cells, 0), 1) << "its internal cell";
  EXPECT_EQ(cells, (QORListValQORBaseUnknown_var{face}));
  // Without internal cells the selection is solved again, into a list emptied first.
  cells = QORListValQORBaseUnknown_var{pad.Spec()};
  EXPECT_EQ(brep->Resolve(scope, cells, 1), 1);
  EXPECT_EQ(cells, (QORListValQORBaseUnknown_var{face})) << "what the list held is no answer";
}

TEST_F(GoneFace, AnArmedRerouteIsUsedUpByTheBuildWhateverItsOutcome) {
  RemoveTheFace();
  brep->AuthorizeGeomReroute();
  ASSERT_TRUE(brep->IsAllowGeomReroute());
  RaisedBy([&] { brep->Build(); });
  EXPECT_FALSE(brep->IsAllowGeomReroute());
  EXPECT_EQ(brep->HasUpdateError(), 1);
}

TEST_F(GoneFace, NoRecoveryIsTriedWhereItDoesNotApply) {
  const struct {
    const char* what;
    int resolved;
    bool withError;
    bool withScope;
  } cases[] = {
      {"already resolved", 1, true, true},
      {"no update error", 0, false, true},
      {"no resolution scope", 0, true, false},
  };
  QORBrpScope* scope = brep->GetResolutionScope(QORBaseUnknown_var());
  ASSERT_NE(scope, nullptr);
  for (const auto& c : cases) {
    QORBreadcrumbRecorder crumbs;
    const QORError_var standing = QORMake<QORMfErrBRepUpdate>(QORBody_var(), 0u);
    QORError_var error = c.withError ? standing : QORError_var();
    int resolved = c.resolved;
    QORSoftwareConfiguration_var configuration;
    QORListValQORBaseUnknown_var cells;
    QORListValQORReportSelect_var selectors;
    QORRawCollint flags;
    EXPECT_EQ(brep->RecoverBRepDuringUpdateErrorGeomReroute(resolved, error, c.withScope ? scope : nullptr,
                                                            configuration, cells, selectors, flags),
              1)
        << c.what;
    EXPECT_TRUE(crumbs.Has(9001, kNotApplied)) << c.what;
    EXPECT_EQ(resolved, c.resolved) << c.what;
    EXPECT_EQ(error.Get(), c.withError ? standing.Get() : nullptr) << c.what;
    EXPECT_EQ(cells.Size(), 0) << c.what;
  }
}

}  // namespace
