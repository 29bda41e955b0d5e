// The tools of semantic edges and reroute on a real pad: the face nodes of a feature in a scope, the choice
// of candidates against reference features, the conversions of cell lists and the refusals of the
// queries that need an intersection edge or generated cells; and, on a plate with a hole, the retrieval of the
// references that lean on a feature.

#include <gtest/gtest.h>

#include <cmath>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpScopeTrace.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepPrivTools.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepAccess/HoledPlate.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

class MfBrepTools : public ::testing::Test {
 protected:
  void SetUp() override { pad.Open(); }
  void TearDown() override { pad.Close(); }
  QORCell* Cell(short dimension, double x, double y, double z) { return CellOf(pad.At(dimension, x, y, z)); }
  PadDocument pad;
};

}  // namespace

TEST_F(MfBrepTools, TheFaceNodesOfAFeatureInAScopeAreListedOnce) {
  QORListPtrQORBrpObject faces;
  QORListPtrQORBrpObject others;
  const QORRawCollint none;
  const QORListValQORISpecObject_var noFeatures;
  int mode = 0;
  ASSERT_EQ(QORMfBrepTools::GetFacesFromFtr(pad.pad, pad.padFeature, noFeatures, noFeatures, none, none, mode,
                                            QORBrpTraceAllNodes, faces, others, 0, 0),
            S_OK);
  // A box has six faces; its edges and vertices are left out.
  EXPECT_EQ(faces.Size(), 6);
  EXPECT_TRUE(others.IsEmpty());
  QORListValQORISpecObject_var twice;
  twice.Append(pad.padFeature);
  twice.Append(pad.padFeature);
  QORRawCollint flags{QORBrpTraceAllNodes, QORBrpTraceAllNodes};
  EXPECT_EQ(QORMfBrepTools::GetFacesFromFtrGlobal(pad.pad, twice, noFeatures, none, none, 0, flags, faces, others, 0),
            S_OK);
  EXPECT_EQ(faces.Size(), 6);

  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(QORMfBrepTools::GetFacesFromFtr(nullptr, pad.padFeature, noFeatures, noFeatures, none, none, mode, 1, faces,
                                            others, 0, 0),
            E_FAIL);
  EXPECT_TRUE(crumbs.Has(9001, "QORMfBrepTools::GetFacesFromFtr"));
  EXPECT_EQ(QORMfBrepTools::GetFacesFromFtrGlobal(nullptr, twice, noFeatures, none, none, 0, flags, faces, others, 0),
            E_FAIL);
  EXPECT_TRUE(crumbs.Has(9601, "QORMfBrepTools::GetFacesFromFtrGlobal"));
}

TEST_F(MfBrepTools, ACandidateThatIsAReferenceIsNotChosen) {
  QORListValQORBaseUnknown_var references;
  references.Append(pad.padFeature);
  QORListValQORBaseUnknown_var chosen;
  chosen.Append(pad.padFeature);
  EXPECT_EQ(QORMfBrepTools::ChooseFBRepVersusReferenceFeatures(references, references, chosen, 0), S_OK);
  EXPECT_EQ(chosen.Size(), 1) << "nothing retained leaves the list as it was";
  // No B-rep feature leans on the pad: the impact search finds nothing to retrieve.
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(QORMfBrepTools::RetrieveSomeFBRepImpactedByReferenceFeatures(references, chosen, 0, 1), S_OK);
  EXPECT_TRUE(chosen.IsEmpty());
  EXPECT_FALSE(crumbs.Has(9510));
}

TEST_F(MfBrepTools, CellListsConvertUpToTheFirstCellOfAnotherKind) {
  QORCell* top = Cell(2, 50, 25, 20);
  QORCell* rim = Cell(1, 50, 0, 20);
  ASSERT_TRUE(top && rim);
  QORListValQORBaseUnknown_var handles;
  handles.Append(QORBaseUnknown_var(top));
  handles.Append(QORBaseUnknown_var(rim));
  struct Case {
    int kind;
    HRESULT result;
    int converted;
    int code;
  } cases[] = {{2, E_FAIL, 1, 9112}, {1, E_FAIL, 0, 9111}, {0, S_OK, 2, 0}};
  for (const Case& asked : cases) {
    QORListPtrQORCell cells;
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(QORMfBrepTools::ListVUnknownToListPCell(handles, cells, asked.kind), asked.result) << asked.kind;
    EXPECT_EQ(cells.Size(), asked.converted) << asked.kind;
    if (asked.code) {
      EXPECT_TRUE(crumbs.Has(asked.code, "QORMfBrepTools::ListVUnknownToListPCell"));
    }
  }
  QORListPtrQORCell edges;
  edges.Append(rim);
  edges.Append(top);
  QORListValQORBaseUnknown_var back;
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(QORMfBrepTools::ListPCellToListVUnknown(edges, back, 1), E_FAIL);
  ASSERT_EQ(back.Size(), 1);
  EXPECT_EQ(back[1].Get(), rim);
  EXPECT_TRUE(crumbs.Has(9101, "QORMfBrepTools::ListPCellToListVUnknown"));
  QORListValQORBaseUnknown_var empty;
  EXPECT_EQ(QORMfBrepTools::ListPCellToListVUnknown(QORListPtrQORCell(), empty, 2), S_OK);
}

TEST_F(MfBrepTools, QueriesOnFeaturesOfOtherKindsAreRefused) {
  int nonNaming = 7;
  // The switch is off unless the environment sets it.
  EXPECT_EQ(QORMfBrepTools::IsANonNamingFeature(pad.padFeature.Get(), nonNaming), E_FAIL);
  EXPECT_EQ(nonNaming, 0);
  EXPECT_FALSE(QORMfBrepTools::ShouldBeHiddenFeatureBRep(pad.padFeature));

  QORBreadcrumbRecorder crumbs;
  QORListPtrQORCell cells;
  QORRawCollint orientations{1};
  QORRawCollint groups{1};
  EXPECT_EQ(QORMfBrepTools::GiveMeAllInformationsForSemanticReroute(QORIMfBRep_var(), cells, orientations, groups,
                                                                    nullptr, nullptr),
            E_FAIL);
  EXPECT_TRUE(crumbs.Has(9701, "QORMfBrepTools::GiveMeAllInformationsForSemanticReroute"));
  EXPECT_TRUE(orientations.IsEmpty());
  EXPECT_TRUE(groups.IsEmpty());

  int result = 5;
  double distance = 2.5;
  EXPECT_EQ(QORMfBrepPrivTools::CompareFeatureBodies(pad.padFeature, pad.padFeature, result, &distance), E_FAIL);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(distance, 2.5);
  EXPECT_TRUE(crumbs.Has(9202, "QORMfBrepPrivTools::CreateBodyFromGenerCells"));
  EXPECT_TRUE(crumbs.Has(9102, "QORMfBrepPrivTools::CompareFeatureBodies"));
}

namespace {

/// The holed plate, asked what the retrieval answers.
struct RetrievingPlate : HoledPlate {
  /// What the retrieval of this kind answers for the hole as reference feature.
  QORListValQORBaseUnknown_var Retrieved(int kind) const {
    QORListValQORBaseUnknown_var references;
    references.Append(hole.Spec());
    QORListValQORBaseUnknown_var chosen;
    EXPECT_EQ(QORMfBrepTools::RetrieveSomeFBRepImpactedByReferenceFeatures(references, chosen, 0, kind), S_OK);
    return chosen;
  }
};

bool Names(const QORListValQORBaseUnknown_var& list, const Workbench::Reference& reference) {
  for (const QORBaseUnknown_var& object : list)
    if (object == QORBaseUnknown_var(reference.Spec())) return true;
  return false;
}

}  // namespace

TEST(RetrieveImpacted, AReferenceOnTheFeatureIsRetrievedWhetherOrNotItKeepsItsElement) {
  RetrievingPlate plate;
  for (const int kind : {1, 2}) EXPECT_TRUE(Names(plate.Retrieved(kind), plate.rim)) << "the rim leans on the hole";
  EXPECT_FALSE(Names(plate.Retrieved(3), plate.rim)) << "the rim still finds its edge";

  plate.hole.MoveTo(200, 25);  // off the plate: the hole cuts nothing, and its rim is gone
  plate.part.Update();
  ASSERT_TRUE(plate.rim.Error()) << "the rim lost its element";
  for (const int kind : {1, 2}) EXPECT_TRUE(Names(plate.Retrieved(kind), plate.rim)) << kind;
}
