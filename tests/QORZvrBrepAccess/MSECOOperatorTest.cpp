// The SC factor of a propagated chain on a real part: the contour of the block's bottom face, read in the
// pocket's result. The switch SEMANTIC_EDGE_MSECO is read once per process, so each suite sets its own value
// before its first run.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>
#include <string>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrMSECOOperator.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// Gives each test a fresh part, the four bottom edges and one call into the service. The
// environment variable is left to the derived suites, because its first reading holds for the
// whole process.
class MSECOChain : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(-10, 10, 20, 20)), 5);
    part.Update();
    // The scope is that of the pocket, the last feature, and the edges below are taken from the
    // pocket too, so both belong to the same result.
    scope = QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0);
    // The points are the midpoints of the four edges at z = 0, listed around the contour. Hence
    // chain[1] lies at y = 0, chain[2] at x = 100, chain[3] at y = 50 and chain[4] at x = 0.
    for (const QORMathPoint& point : {QORMathPoint{50, 0, 0}, {100, 25, 0}, {50, 50, 0}, {0, 25, 0}})
      chain.Append(pocket.EdgeAt(point).cell);
  }
  static QORRawCollint Orientations(std::initializer_list<int> values) {
    QORRawCollint orientations;
    for (int value : values) orientations.Append(value);
    return orientations;
  }
  // The first edge is also passed as a list of its own, so the edges must hold at least one. The
  // orientations are changed in place, one for each edge.
  HRESULT Service(QORListValQORBaseUnknown_var edges, QORRawCollint& orientations, int& factor) {
    return QORZvrMSECOOperator::ServiceComputeSCFactor(scope, MfIE_Current, {edges[1]}, edges, orientations, {},
                                                       factor);
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
  QORBrpScope* scope = nullptr;
  QORListValQORBaseUnknown_var chain;
};

class MSECOUnset : public MSECOChain {
 protected:
  // Clears a value inherited from the environment before the first run can read it.
  static void SetUpTestSuite() { unsetenv("SEMANTIC_EDGE_MSECO"); }
};

TEST_F(MSECOUnset, TheFactorIsOneAndTheOrientationsStay) {
  QORRawCollint orientations = Orientations({1, -1, 1, -1});
  // Starting from 0 makes sure that the 1 expected below was written by the service.
  int factor = 0;
  ASSERT_EQ(Service(chain, orientations, factor), S_OK);
  EXPECT_EQ(factor, 1);
  EXPECT_EQ(orientations, Orientations({1, -1, 1, -1}));

  QORBreadcrumbRecorder recorder;
  // A null scope is noticed at the innermost step, and both callers add their own breadcrumb on
  // the way out. The factor was 1 from the first call, so the 0 checked last shows that failure
  // resets it.
  EXPECT_EQ(QORZvrMSECOOperator::ServiceComputeSCFactor(nullptr, MfIE_Current, {}, chain, orientations, {}, factor),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9001, "QORZvrMSECOOperator::SetScopeOfResolution"));
  EXPECT_TRUE(recorder.Has(9502, "QORZvrMSECOOperator::ServiceComputeSCFactorWithCells"));
  EXPECT_TRUE(recorder.Has(9055, "QORZvrMSECOOperator::ServiceComputeSCFactor"));
  EXPECT_EQ(factor, 0);
}

class MSECONoLeader : public MSECOChain {
 protected:
  static void SetUpTestSuite() {
    // Set only in a process of its own, since the single reading would otherwise fix this value
    // for other suites as well.
    if (QORTestSupport::RunsAlone()) setenv("SEMANTIC_EDGE_MSECO", "-1", 1);
  }
  static void TearDownTestSuite() { unsetenv("SEMANTIC_EDGE_MSECO"); }
};

TEST_F(MSECONoLeader, OneEdgeNeedsNoLeaderAndMoreFailWithoutOne) {
  QOR_TEST_IN_OWN_PROCESS();
  QORRawCollint orientations = Orientations({-1});
  int factor = 0;
  // A chain of one edge succeeds although no leader is designated, even with orientation -1.
  ASSERT_EQ(Service({chain[1]}, orientations, factor), S_OK);
  EXPECT_EQ(factor, 1);

  QORBreadcrumbRecorder recorder;
  // Four edges do need a leader. The failing call must leave the orientations untouched, which the
  // last check confirms.
  orientations = Orientations({1, 1, 1, 1});
  EXPECT_EQ(Service(chain, orientations, factor), E_FAIL);
  EXPECT_TRUE(recorder.Has(9129, "QORZvrMSECOOperator::RunMSECO"));
  EXPECT_TRUE(recorder.Has(9511, "QORZvrMSECOOperator::ServiceComputeSCFactorWithCells"));
  EXPECT_EQ(orientations, Orientations({1, 1, 1, 1}));
}

class MSECOTaggedLeader : public MSECOChain {
 protected:
  static void TearDownTestSuite() { unsetenv("SEMANTIC_EDGE_MSECO"); }
};

TEST_F(MSECOTaggedLeader, ALeaderAgainstItsSemanticOrientationReversesTheChain) {
  // The variable is set in the body and not for the suite, because its value depends on the tag of
  // an edge that SetUp has just built. It must be set before the first call to Service, where it
  // is read.
  QOR_TEST_IN_OWN_PROCESS();
  // The second edge of the chain leads, named by its kernel tag.
  const auto* leader = CellOf(chain[2]);
  setenv("SEMANTIC_EDGE_MSECO", std::to_string(-static_cast<long>(leader->GetTag())).c_str(), 1);
  QORRawCollint agreeing = Orientations({1, 1, 1, 1});
  int semantic = 0;
  // With every orientation at 1, the factor equals the leader's semantic orientation, which the
  // test does not know beforehand. If that is -1, the leader's 1 disagrees and the factor is -1.
  ASSERT_EQ(Service(chain, agreeing, semantic), S_OK);
  ASSERT_TRUE(semantic == 1 || semantic == -1);
  // The leader's propagated orientation made to agree with its semantic one: factor 1, nothing changes.
  QORRawCollint orientations = Orientations({-1, semantic, 1, -1});
  int factor = 0;
  ASSERT_EQ(Service(chain, orientations, factor), S_OK);
  EXPECT_EQ(factor, 1);
  EXPECT_EQ(orientations, Orientations({-1, semantic, 1, -1}));
  // Against it: factor -1, and every orientation of the chain is negated.
  orientations = Orientations({-1, -semantic, 1, -1});
  // With a semantic orientation of 1, the input is -1, -1, 1, -1. The leader in second place
  // disagrees, so the list becomes 1, 1, -1, 1.
  ASSERT_EQ(Service(chain, orientations, factor), S_OK);
  EXPECT_EQ(factor, -1);
  EXPECT_EQ(orientations, Orientations({1, semantic, -1, 1}));
  // A leader that is not in the chain.
  QORBreadcrumbRecorder recorder;
  orientations = Orientations({1, 1});
  // Leaves out chain[2], the leader still named by the variable.
  EXPECT_EQ(Service({chain[3], chain[4]}, orientations, factor), E_FAIL);
  EXPECT_TRUE(recorder.Has(9130, "QORZvrMSECOOperator::RunMSECO"));
}

}  // namespace
