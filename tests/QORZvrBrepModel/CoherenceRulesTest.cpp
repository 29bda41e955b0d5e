// The coherence rules of the clean on real parts: each finds its fault in report action and repairs it in
// repair action, and a sound part gives them nothing to find.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/QORIShapeInOutAccess.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepClean.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/Support/QORTestTraceLog.h"

using Workbench::Part;
using Workbench::Rectangle;
using Clean = QORMfBRepClean;

namespace {

using QORTestSupport::TraceLog;

/// A block with a reference to its top face, updated.
struct Block {
  Block() {
    pad = part.Pad(Rectangle(100, 50), 20);
    part.Update();
    top = part.Reference(pad.FaceAt({50, 25, 20}));
    part.Update();
    As<QORIShapeInOutAccess>(pad.Spec())->GetFeatureOutOnCurrentContext(solid);
    graph = QORMfGNServices::GetGraph(QORBaseUnknown_var(pad.Spec().Get()));
  }
  QORMfCheckCode Run(const QORISpecObject_var& feature, int mode, int action) const {
    return Clean::CleanFeature(feature, graph, nullptr, 0, mode, action);
  }
  Part part;
  Workbench::Feature pad;
  Workbench::Reference top;
  QORISpecObject_var solid;
  QORBrpGraph* graph = nullptr;
};

}  // namespace

TEST(CoherenceRules, ASoundPartGivesNoRuleAnythingToFind) {
  Block block;
  TraceLog log;
  for (const QORISpecObject_var& feature : {block.pad.Spec(), block.solid, block.top.Spec()}) {
    EXPECT_EQ(block.Run(feature, 1000, Clean::Report), MfCheckOK) << log.Text();
    EXPECT_EQ(block.Run(feature, 0, Clean::Report), MfCheckOK) << log.Text();
  }
  EXPECT_EQ(Clean::CleanNamingGN(block.solid, block.graph, nullptr, 0, 3, Clean::Report), MfCheckOK)
      << "mode 3 runs no naming rule";
  EXPECT_EQ(Clean::CleanFeature(QORISpecObject_var(), nullptr, nullptr, 0, 0, 0), MfCheckOK);
}

TEST(CoherenceRules, AReferenceUpToDateWithAGeometricReroutePermissionHasItConsumed) {
  Block block;
  auto* brep = dynamic_cast<QORMfBRep*>(block.top.Spec()->GetImpl(1));
  ASSERT_TRUE(brep);
  brep->AuthorizeGeomReroute();
  ASSERT_TRUE(brep->IsAllowGeomReroute());
  TraceLog log;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(block.Run(block.top.Spec(), 1016, Clean::Report), MfCheckKO);
  EXPECT_TRUE(recorder.Has(-12345, "QORMfBRepClean::CleanFeature Check detected mode 1016 -> MGN_16"));
  EXPECT_TRUE(log.Holds(" is UpToDate and AllowGeomReroute: wrong behaviour")) << log.Text();
  EXPECT_TRUE(brep->IsAllowGeomReroute()) << "a report changes nothing";

  EXPECT_EQ(block.Run(block.top.Spec(), 1016, Clean::Repair), MfCheckOK);
  EXPECT_TRUE(log.Holds(" is UpToDate and behaviour AllowGeomReroute was suspended")) << log.Text();
  EXPECT_FALSE(brep->IsAllowGeomReroute());
}

TEST(CoherenceRules, ABridgeOfAFeatureThatNeedsNoneIsUselessAndDeletedWhenRepairing) {
  Block block;
  QORBrpScope* scope = QORMfGNServices::GetScope(block.solid, nullptr, 0);
  QORBrpScope* source = block.graph->CreateScope(std::uint32_t{9999});
  QORBrpBridge* bridge = block.graph->CreateBridge(scope, source, 4);
  ASSERT_TRUE(bridge->IsStreamable());
  TraceLog log;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(block.Run(block.solid, 1004, Clean::Report), MfCheckKO);
  EXPECT_TRUE(recorder.Has(-12345, "QORMfBRepClean::CleanFeature Check detected mode 1004 -> MGN_5"));
  EXPECT_TRUE(log.Holds(" has a bridge !")) << log.Text();

  EXPECT_EQ(block.Run(block.solid, 1004, Clean::Repair), MfCheckOK);
  EXPECT_TRUE(log.Holds(" Destruction of useless bridge of ")) << log.Text();
  EXPECT_EQ(block.graph->GetBridge(scope), nullptr);
}

TEST(CoherenceRules, TheSimulatedDifferenceOfFollowedTopologiesIsFoundAndItsRepairEndsTheSimulation) {
  Block block;
  const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(block.solid.Get()));
  QORSetEnv("ZVR_EXTEND_RULE_MGN17", std::to_string(number).c_str());
  TraceLog log;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(block.Run(block.solid, 1017, Clean::Report), MfCheckKO);
  EXPECT_TRUE(recorder.Has(-65536, "QORMfBRepClean::CleanFeature Check detected mode 1017 -> MGN_17 standard"));
  EXPECT_TRUE(log.Holds(" has incoherence Nodes/FollowedTopologies")) << log.Text();

  EXPECT_EQ(block.Run(block.solid, 1017, Clean::Repair), MfCheckOK);
  EXPECT_FALSE(block.solid->IsUpToDate(QORBaseUnknown_var())) << "the feature is to be rebuilt";
  recorder.Clear();
  block.solid->SetUpToDate(1);
  EXPECT_EQ(block.Run(block.solid, 1017, Clean::Report), MfCheckOK) << "the simulation is over";
  EXPECT_FALSE(recorder.Has(-65536));
}

TEST(CoherenceRules, AnElementBuiltOnAPassiveScopeOfWhatItHoldsIsInAnInvalidUpdateState) {
  Part part;
  part.NewGeometricalSet();
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  const auto point = part.Point({5, 5, 5});
  // The surface holds the point as a component of its own, which it takes in.
  const QORISpecObject_var element = surface.Spec();
  ASSERT_EQ(element->AddAttribute("HeldPoint", QORAttr::Component, QORAttr::In), S_OK);
  const auto access = As<QORISpecAttrAccess>(element);
  access->SetSpecObject(access->GetAttrKey("HeldPoint"), point.Spec().Get());
  part.Update();
  QORBrpGraph* graph = QORMfGNServices::GetGraph(QORBaseUnknown_var(element.Get()));
  const auto run = [&](int action) { return Clean::CleanFeature(element, graph, nullptr, 0, 1002, action); };
  TraceLog log;
  EXPECT_EQ(run(Clean::Report), MfCheckOK) << log.Text();

  // The point's latest scope is passive while the surface's scope still rests on it.
  QORBrpScope* passive = graph->CreateScope(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(point.Spec().Get())));
  passive->SetPassive(true);
  graph->FindScope(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(element.Get())))->AddScopeParent(passive);
  EXPECT_EQ(run(Clean::Report), MfCheckKO);
  EXPECT_TRUE(log.Holds("Invalid Update State ")) << log.Text();
  ASSERT_TRUE(point.Spec()->IsUpToDate(QORBaseUnknown_var()));
  run(Clean::Repair);
  EXPECT_FALSE(point.Spec()->IsUpToDate(QORBaseUnknown_var())) << "what it holds is to be rebuilt";
  EXPECT_TRUE(log.Holds(">>> Force Not UpToDate ")) << log.Text();
}
