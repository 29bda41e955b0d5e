// The copy of one surface's body result into another surface of the same part: moved, cut down to a box,
// named after the source, and the user-feature copy that rebuilds the element's scope on the source's nodes.

#include <gtest/gtest.h>

#include <sstream>

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/QORMfErrorKeys.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0GEOM/QORIGeometricalElementPriv.h"
#include "Kivaform/MF0GEOM/QORIGeometricalElementProtected.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A source sheet of three faces (x 0..10 at y = 0, the wall x = 10 up to y = 100, x 10..20 at y = 100) and
/// a one-face target sheet at y = 500, both 5 high.
class BodyResultCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    source = part.ExtrudedSurface(
        part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Line(10, 0, 10, 100).Line(10, 100, 20, 100)), 5);
    target = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 500, 10, 500)), 5);
    part.Update();
    ASSERT_EQ(QORMfAlgoConfigServices::CreateCurrentConfiguration(configuration), S_OK);
  }
  void TearDown() override {
    if (configuration) configuration->Release();
  }

  void CopyInto(const QORMathTransformation& move, const QORMathBox& box, int namingType = 0) {
    const auto copier = As<QORIGeometricalElementProtected>(target.Spec());
    ASSERT_TRUE(copier);
    copier->NewCopyBodyResultOf(QORBaseUnknown_var(source.Spec().Get()), move, box,
                                static_cast<QORMfStoreProcReportNamingType>(namingType), configuration);
  }
  QORBrpScope* TargetScope() const { return QORMfGNServices::GetScope(target.Spec(), nullptr, 0); }
  QORBody_var TargetBody() const { return QORMfGNServices::GetBody(TargetScope()); }

  Workbench::Part part;
  Workbench::Feature source;
  Workbench::Feature target;
  QORSoftwareConfiguration* configuration = nullptr;
};

const QORMathTransformation kUp(QORMathVector(0, 0, 100));

}  // namespace

TEST_F(BodyResultCopy, TheCopyIsTheSourceMovedAndNamedFromIt) {
  CopyInto(kUp, QORMathBox());
  const QORBody_var copy = TargetBody();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetNbCells(2), 3);
  const QORMathBox extent = copy->GetBoundingBox();
  EXPECT_NEAR(extent.GetLow().GetZ(), 100, 1e-6);
  EXPECT_NEAR(extent.GetHigh().GetZ(), 105, 1e-6);
  EXPECT_NEAR(extent.GetHigh().GetY(), 100, 1e-6);
  for (QORCell* face : copy->GetAllCells(2)) {
    QORListPtrQORBrpObject nodes;
    EXPECT_GT(TargetScope()->FindNodesAssociatedToObject(QORBaseUnknown_var(face), nodes), 0)
        << "every face of the copy is named";
  }
}

TEST_F(BodyResultCopy, ANamingTypeThatNamesEveryCellStoresTheCopyThroughTheReport) {
  CopyInto(kUp, QORMathBox(), 1);
  const QORBody_var copy = TargetBody();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetNbCells(2), 3);
  EXPECT_NEAR(copy->GetBoundingBox().GetLow().GetZ(), 100, 1e-6);
}

TEST_F(BodyResultCopy, ABoxCopiesOnlyThePartOfTheSourceInsideIt) {
  CopyInto(QORMathTransformation(), QORMathBox(-1, 5, -1, 1, -1, 6));
  const QORBody_var copy = TargetBody();
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->GetNbCells(2), 1);
  EXPECT_NEAR(copy->GetBoundingBox().GetHigh().GetX(), 10, 1e-6);
  EXPECT_NEAR(copy->GetBoundingBox().GetHigh().GetY(), 0, 1e-6);
}

TEST_F(BodyResultCopy, ABoxThatMeetsNothingThrowsTheOutOfBoxErrorAndLeavesTheTargetAsItWas) {
  const QORBody_var before = TargetBody();
  QORBreadcrumbRecorder recorder;
  try {
    CopyInto(QORMathTransformation(), QORMathBox(40, 60, 40, 60, -1, 6));
    FAIL() << "the copy should have thrown";
  } catch (const QORThrown& thrown) {
    ASSERT_FALSE(thrown->GetNLSParameters().texts.empty());
    EXPECT_EQ(thrown->GetNLSParameters().texts.front(),
              QORMsgCatalog::BuildMessage(nlsMfErrCatalog, "MfErrGeometryIsOutOfBoundingBox", nullptr, 0, {}));
    thrown.Flush();
  }
  EXPECT_TRUE(recorder.Has(12345, "QORMfGeometricalElementProtected::NewCopyBodyResultOf ayayay"));
  EXPECT_EQ(TargetBody(), before);
}

TEST_F(BodyResultCopy, ANullSourceIsRefused) {
  const auto copier = As<QORIGeometricalElementProtected>(target.Spec());
  try {
    copier->NewCopyBodyResultOf(QORBaseUnknown_var(), QORMathTransformation(), QORMathBox(), QORMfStoreNamingDefault,
                                configuration);
    FAIL() << "a null source should raise";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORMfErrNullPointerAccess"));
    thrown.Flush();
  }
}

TEST_F(BodyResultCopy, AUserFeatureCopyNeedsItsInstance) {
  const auto copier = As<QORIGeometricalElementPriv>(target.Spec());
  ASSERT_TRUE(copier);
  QORBreadcrumbRecorder recorder;
  for (int mode : {0, 1}) {
    copier->SetUserFeatureCopyMode(mode);
    EXPECT_EQ(
        copier->CopyBodyResultUDF(QORBaseUnknown_var(source.Spec().Get()), QORMfStoreNamingDefault, configuration),
        E_FAIL);
  }
  EXPECT_EQ(recorder.Count(9002), 2);
}

TEST_F(BodyResultCopy, AUserFeatureCopyRebuildsTheScopeOnTheSourcesNodes) {
  const auto container = part.PartFeature()->GetFeatContainer();
  const auto startUp = FindStartUp("QORISpecObject", "UserFeatureSpec", "UserFeatureSpec", container);
  ASSERT_TRUE(startUp);
  const auto instance = startUp->Instanciate(L"UserFeature.1", container, 0);
  const auto copier = As<QORIGeometricalElementPriv>(target.Spec());
  EXPECT_EQ(copier->SetUserFeatureInstance(instance), S_OK);
  EXPECT_EQ(copier->SetUserFeatureCopyMode(0), S_OK);
  QORBrpScope* old = TargetScope();
  ASSERT_TRUE(old);
  EXPECT_EQ(copier->CopyBodyResultUDF(QORBaseUnknown_var(source.Spec().Get()), QORMfStoreNamingDefault, configuration),
            S_OK);
  QORBrpGraph* graph = QORMfBRepUtils::GetGraph(target.Spec()->GetFeatContainer());
  QORBrpScope* scope = graph->FindScope(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(target.Spec().Get())));
  ASSERT_TRUE(scope);
  EXPECT_NE(scope, old) << "the old scope is replaced";
  QORBrpScope* sourceScope = QORMfGNServices::GetScope(source.Spec(), nullptr, 0);
  QORListPtrQORBrpObject expected;
  for (QORBrpObject* node : sourceScope->GetNodes())
    if (node) expected.Append(node);
  EXPECT_EQ(scope->GetNodes(), expected);
  const auto copy = QORMfGNServices::GetBody(scope);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, QORMfGNServices::GetBody(sourceScope)) << "the element holds a copy";
  EXPECT_EQ(copy->GetNbCells(2), 3);
}

TEST_F(BodyResultCopy, TheTraceOfTransformationsTellsHowFarTheCopyMoved) {
  QORLevels::Set("ZVR_DBG_SUIVI_TRANSFORMATIONS", 1);
  std::ostringstream trace;
  QORRZLOutput::Redirect(&trace);
  CopyInto(kUp, QORMathBox());
  QORRZLOutput::Redirect(nullptr);
  QORLevels::Set("ZVR_DBG_SUIVI_TRANSFORMATIONS", 0);
  const std::string text = trace.str();
  EXPECT_NE(text.find("NewCopyBodyResultOf----> matrice non triviale, dump suit:"), std::string::npos);
  EXPECT_NE(text.find("SpecRef: " + source.Name()), std::string::npos);
  EXPECT_NE(text.find("-> distance entre les deux: 100"), std::string::npos) << text;
}
