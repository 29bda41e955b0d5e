// Datumification of a feature's result: the datum gets a copy of the chosen domains, and its nodes take
// the labels of the source's nodes by group, or the keys of the previous datum's nodes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/GeometricalElements/QORIDatumFactory.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORIWFSFactory.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

// Each test extrudes a line of length 40 by 10 in a fresh part, updates the part and copies the
// resulting surface into a datum that the part's container made empty. The helpers read a feature
// back through its naming scope and its body result, so source and datum are compared by labels,
// cell counts and body identity. The datum's scope is also the trace of a success: it is missing
// before the first call and after a refused one, and a second call takes its keys from the labels
// found there.
class Datumify : public ::testing::Test {
 protected:
  // The same container answers both factories used here: QORIWFSFactory for one empty datum
  // surface and QORIDatumFactoryProtected for a datum per domain.
  QORBaseUnknown_var Container() const { return part.Document()->Container("QORPrtCont"); }
  static QORBrpScope* ScopeOf(const QORISpecObject_var& feature) {
    // A null scope is a meaningful answer: the tests read it as "nothing was datumified yet". They
    // ask for the scope again after a second datumification instead of keeping the earlier
    // pointer.
    return QORZvlGNServices::GetScope(QORBaseUnknown_var(feature), nullptr, 0);
  }
  static QORBody_var ResultOf(const QORISpecObject_var& feature) {
    return As<QORIGeometricalElement>(feature)->GetBodyResult();
  }
  /// The labels of the scope's cell nodes, in position order.
  static std::vector<std::string> Labels(const QORBrpScope* scope) {
    // The labels are copied into strings, so a list taken before a second datumification can still
    // be compared with the one taken after it.
    std::vector<std::string> labels;
    // Node positions count from 1, so the last one equals the node count and the loop has to
    // include it.
    for (int position = 1; position <= scope->GetNbNodes(QORBrpScope::Cells); ++position)
      labels.push_back(scope->GetNode(position, QORBrpScope::Cells)->GetLabel().c_str());
    return labels;
  }

  Workbench::Part part;
};

}  // namespace

TEST_F(Datumify, AFirstDatumGetsACopyOfTheSourceWithItsNodesNamedByLabelGroup) {
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  QORISpecObject_var datum = As<QORIWFSFactory>(Container())->CreateDatumSurface();
  ASSERT_TRUE(datum);
  // Without a scope at this point, the scope found below can only come from the datumification.
  ASSERT_FALSE(ScopeOf(datum));

  ASSERT_EQ(QORMfGNServices::DatumifyResult(surface.Spec(), datum, -1, nullptr), S_OK);
  QORBrpScope* scope = ScopeOf(datum);
  ASSERT_TRUE(scope);
  const QORBody_var body = ResultOf(datum);
  ASSERT_TRUE(body);
  EXPECT_NE(body, ResultOf(surface.Spec())) << "the datum holds a copy";
  // One straight line extruded once gives one face, hence one cell of dimension 2.
  EXPECT_EQ(body->GetAllCells(2).Size(), 1);
  EXPECT_EQ(scope->GetNbNodes(QORBrpScope::Cells), ScopeOf(surface.Spec())->GetNbNodes(QORBrpScope::Cells));
  const std::vector<std::string> labels = Labels(scope);
  // Calling front() on an empty vector is undefined, so the test stops here if no node was made.
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front(), "1");
}

TEST_F(Datumify, ADatumifiedAgainDatumKeepsTheKeysOfItsTopologies) {
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  QORISpecObject_var datum = As<QORIWFSFactory>(Container())->CreateDatumSurface();
  ASSERT_EQ(QORMfGNServices::DatumifyResult(surface.Spec(), datum, -1, nullptr), S_OK);
  const std::vector<std::string> first = Labels(ScopeOf(datum));
  const QORBody_var before = ResultOf(datum);

  // The recorder starts after the first datumification, so a failure message lists the codes of
  // the second call.
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(QORMfGNServices::DatumifyResult(surface.Spec(), datum, -1, nullptr), S_OK)
      << ::testing::PrintToString(recorder.Codes());
  // A different body shows that the keys were carried over to new topologies and that the old body
  // was not just left in place.
  EXPECT_NE(ResultOf(datum), before) << "a new datum body";
  std::vector<std::string> again = Labels(ScopeOf(datum));
  std::vector<std::string> kept = first;
  // Both lists are sorted because the position of a node may change between calls; {1, 3, 2} and
  // {1, 2, 3} hold the same keys.
  std::sort(again.begin(), again.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(again, kept) << "each topology keeps the key it had";
}

TEST_F(Datumify, RefusesMissingFeaturesAndADomainTheSourceDoesNotHave) {
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  QORISpecObject_var datum = As<QORIWFSFactory>(Container())->CreateDatumSurface();
  QORISpecObject_var none;
  EXPECT_TRUE(FAILED(QORMfGNServices::DatumifyResult(QORISpecObject_var(), datum, -1, nullptr)));
  EXPECT_TRUE(FAILED(QORMfGNServices::DatumifyResult(surface.Spec(), none, -1, nullptr)));
  // A domain beyond the count, the domain 0 and a negative index other than -1 (all domains) name none.
  for (const int domain : {5, 0, -2}) {
    // A recorder for each round makes sure that the code belongs to the domain under test and not
    // to an earlier one.
    QORBreadcrumbRecorder recorder;
    EXPECT_TRUE(FAILED(QORMfGNServices::DatumifyResult(surface.Spec(), datum, domain, nullptr))) << domain;
    EXPECT_TRUE(recorder.Has(7019, "Erreur QORMfGNServices::CreateBodyDatum")) << domain;
    // The same datum serves all three rounds, so whatever one refusal left behind would also show
    // in the next.
    EXPECT_FALSE(ScopeOf(datum)) << domain << ": a failed datumification leaves the target untouched";
  }
}

TEST_F(Datumify, DatumifyingTheDomainsOfAFeatureGivesOneUpToDateDatumPerDomain) {
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  QORListValQORISpecObject_var datums;
  ASSERT_EQ(As<QORIDatumFactoryProtected>(Container())->DatumifyDomains(surface.Spec(), datums), S_OK);
  // The list is read at index 1 next, its first element, so a wrong size has to end the test here.
  ASSERT_EQ(datums.Size(), ResultOf(surface.Spec())->GetNbDomains());
  const QORISpecObject_var& datum = datums[1];
  // No update runs between the creation and this question: the datum must come out of the factory
  // up to date.
  EXPECT_TRUE(datum->IsUpToDate(QORBaseUnknown_var()));
  ASSERT_TRUE(ResultOf(datum));
  EXPECT_EQ(ResultOf(datum)->GetAllCells(2).Size(), 1);
  EXPECT_TRUE(ScopeOf(datum));
}

TEST_F(Datumify, AStoredLabelBeyondTheRangeOfKeysTakesNoOtherTopologysKey) {
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  QORISpecObject_var datum = As<QORIWFSFactory>(Container())->CreateDatumSurface();
  ASSERT_EQ(QORMfGNServices::DatumifyResult(surface.Spec(), datum, -1, nullptr), S_OK);
  QORBrpScope* scope = ScopeOf(datum);
  // The test spoils the label of a second node, so a scope with a single node could not show the
  // clash.
  ASSERT_GE(scope->GetNbNodes(QORBrpScope::Cells), 2);
  // The second node's label read into an int would wrap round to the first node's key.
  const std::string first = scope->GetNode(1, QORBrpScope::Cells)->GetLabel().c_str();
  // With a first label of 1 this gives 4294967297, whose lower 32 bits are 1 again.
  const std::string beyond = std::to_string((1LL << 32) + std::stoll(first));
  scope->GetNode(2, QORBrpScope::Cells)->SetLabel(QORString(beyond.c_str()));

  ASSERT_EQ(QORMfGNServices::DatumifyResult(surface.Spec(), datum, -1, nullptr), S_OK);
  std::vector<std::string> again = Labels(ScopeOf(datum));
  // Exactly one node may carry the first key: zero would mean it was lost, two that the second
  // node took it as well.
  EXPECT_EQ(std::count(again.begin(), again.end(), first), 1) << ::testing::PrintToString(again);
  std::sort(again.begin(), again.end());
  // Sorting brings equal labels together, so adjacent_find reaches the end only if there is no
  // duplicate.
  EXPECT_EQ(std::adjacent_find(again.begin(), again.end()), again.end()) << "every key is given once";
  // The oversized label is not kept either; its node receives another key.
  EXPECT_EQ(std::count(again.begin(), again.end(), beyond), 0);
}
