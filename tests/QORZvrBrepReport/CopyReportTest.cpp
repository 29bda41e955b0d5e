// The report of a surface whose result is a copy of another surface's: the copy's naming type chooses the
// bridge to the source's scope, and a copy for a synchronisation bridges by tag only on a versioned owner.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Modeler/Naming/QORIMfProcReport.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfGeomElemProcReport.h"
#include "Workbench/Builder/Part.h"

namespace {

/// The copy's naming types of the report: by bridge, and for a synchronisation.
constexpr int kCopyByBridge = 1;
constexpr int kCopyForSynchro = 4;
/// Bridges of the host graph: by object, by tag.
constexpr int kBridgeByObject = 2;
constexpr int kBridgeByTag = 4;

/// A source sheet and a target sheet 500 apart; the target's result is replaced by a copy of the source's.
class CopyReport : public ::testing::Test {
 protected:
  void SetUp() override {
    source = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
    target = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 500, 10, 500)), 5);
    part.Update();
    ASSERT_EQ(QORMfAlgoConfigServices::CreateCurrentConfiguration(current), S_OK);
    configuration = current.Get();
  }

  QORMfGeomElemProcReport& Report() {
    const auto report = As<QORIMfProcReport>(target.Spec());
    EXPECT_TRUE(report);
    return *dynamic_cast<QORMfGeomElemProcReport*>(report.Get());
  }

  /// Copies the source's body into the target as a copy of the naming type, and answers the type of the
  /// bridge from the target's new scope to the source's.
  int CopyAndBridgeType(int namingType) {
    auto& report = Report();
    QORBaseUnknown_var start = source.Spec();
    EXPECT_EQ(report.CreateReport(configuration, start), S_OK);
    const QORBody_var sourceBody = QORMfGNServices::GetBody(QORMfGNServices::GetScope(source.Spec(), nullptr, 0));
    const QORMathTransformation up(QORMathVector(0, 0, 100));
    const QORBody_var copy = QORMfTopoServices::DuplicateBody(
        sourceBody, nullptr, &up, QORGeoFactory_var(QORMfBRepServices::GetGeoFactory(target.Spec())), nullptr,
        report.GetRZLJournalList(), 1, configuration, 1);
    QORBaseUnknown_var result = copy;
    report.StoreReportInCopy(result, namingType);
    QORBrpScope* scope = QORMfGNServices::GetScope(target.Spec(), nullptr, 0);
    if (!scope) return -1;
    const QORBrpBridge* bridge = scope->GetGraph()->GetBridge(scope);
    return bridge ? bridge->GetBridgeType() : 0;
  }

  /// The target's configuration says it may keep none: its copies are versioned only by the mark.
  void RefuseConfiguration() {
    const auto algorithms = As<QORIAlgorithmConfiguration>(target.Spec());
    ASSERT_TRUE(algorithms);
    ASSERT_EQ(algorithms->WriteConfigurationData(_SEQUENCE_octet{0x4E}), S_OK);
    QORMfConfigStatus status = QORMfConfigInvalid;
    ASSERT_EQ(algorithms->GetConfigurationStatus(status), S_OK);
    ASSERT_EQ(status, QORMfConfigNotAuthorized);
  }

  QORISpecAttrKey_var Mark() {
    const auto access = As<QORISpecAttrAccess>(target.Spec());
    return access ? access->GetAttrKey("_ZVLVersioning") : QORISpecAttrKey_var();
  }

  Workbench::Part part;
  Workbench::Feature source;
  Workbench::Feature target;
  QORSoftwareConfiguration_var current;
  QORSoftwareConfiguration* configuration = nullptr;
};

}  // namespace

TEST_F(CopyReport, AnOwnerWithAValuedConfigurationIsVersionedWithoutAMark) {
  QORMfConfigStatus status = QORMfConfigInvalid;
  ASSERT_EQ(QORMfAlgoConfigServices::GetConfigurationStatus(target.Spec(), status), S_OK);
  ASSERT_GE(status, QORMfConfigNotValuated);
  EXPECT_TRUE(Report().IsZVLVersioned());
  Report().SetZVLVersioning();
  EXPECT_FALSE(Mark()) << "the configuration says it already";
  EXPECT_EQ(CopyAndBridgeType(kCopyForSynchro), kBridgeByTag);
}

TEST_F(CopyReport, ACopyForASynchronisationNamesByLocationUntilACopyByBridgeMarksTheOwner) {
  RefuseConfiguration();
  EXPECT_FALSE(Report().IsZVLVersioned());
  EXPECT_EQ(CopyAndBridgeType(kCopyForSynchro), kBridgeByObject);
  EXPECT_FALSE(Mark()) << "only a copy by bridge marks the owner";

  EXPECT_EQ(CopyAndBridgeType(kCopyByBridge), kBridgeByTag);
  const auto key = Mark();
  ASSERT_TRUE(key);
  EXPECT_EQ(As<QORISpecAttrAccess>(target.Spec())->GetInteger(key), 0);
  EXPECT_TRUE(Report().IsZVLVersioned());
  EXPECT_EQ(CopyAndBridgeType(kCopyForSynchro), kBridgeByTag);
}

TEST_F(CopyReport, AMarkOtherThanZeroDoesNotVersionTheOwner) {
  RefuseConfiguration();
  Report().SetZVLVersioning();
  const auto access = As<QORISpecAttrAccess>(target.Spec());
  ASSERT_TRUE(Mark());
  access->SetInteger(Mark(), 1);
  EXPECT_FALSE(Report().IsZVLVersioned());
}
