// The B-rep services on the elements of a pad: the dimension and cells of its accesses, the cells that
// share a label, string attributes on the nodes of its cells, and the refusals of what is missing.

#include <gtest/gtest.h>

#include <functional>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using S = QORMfBRepServices;

// Every test works on an open pad with two accesses already decoded, a face and an edge. The
// services are static, so what a test changes lies in the pad document, which is opened anew each
// time.
class ServicesElements : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    top = pad.Decode(2, 50, 25, 20);
    edge = pad.Decode(1, 50, 0, 20);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use both
    // accesses without checking them.
    ASSERT_TRUE(top && edge);
  }
  void TearDown() override {
    // The accesses are let go before the pad closes, so the fixture holds none of its elements
    // past that point.
    top = {};
    edge = {};
    pad.Close();
  }
  // The cell of the pad's own scope with that dimension at that point. Tests compare it by pointer
  // with what a service returns, so the identity of the cell is checked and not just its shape.
  QORCell_var Cell(short dimension, double x, double y, double z) const {
    return QORCell_var(NamingPart::CellAt(pad.pad, dimension, x, y, z));
  }

  PadDocument pad;
  QORIBRepAccess_var top;
  QORIBRepAccess_var edge;
};

TEST_F(ServicesElements, AnAccessHasTheDimensionOfItsCellAndAnythingElseNone) {
  EXPECT_EQ(S::GetDimension(top), 2);
  EXPECT_EQ(S::GetDimension(edge), 1);
  // A plain feature is neither an access, a B-rep feature nor a geometrical element.
  EXPECT_EQ(S::GetDimension(pad.padFeature), -1);
  EXPECT_EQ(S::GetDimension(QORBaseUnknown_var()), -1);
  // The variable starts as a solid so that the unclassified result can only come from the call.
  S::QORMfTypeFtr type = S::MfTypeSolid;
  S::GetFeatureType(top->GetTopology(), type);
  EXPECT_EQ(type, S::MfTypeUnclassified) << "a cell is no feature";
}

TEST_F(ServicesElements, AnAccessOfOneCellLiesOnOneFondAndIsConnex) {
  int dimension = 0, sameFond = 0, connex = 0;
  ASSERT_EQ(S::GetCorrectedDimension(edge, dimension, sameFond, connex), S_OK);
  EXPECT_EQ(dimension, 1);
  EXPECT_EQ(sameFond, 1);
  EXPECT_EQ(connex, 1);
  // Both values start at 7, which is neither a valid answer here nor the failure value. Finding -1
  // in them shows that the failing call writes its outputs instead of leaving them alone.
  dimension = sameFond = 7;
  EXPECT_EQ(S::GetCorrectedDimension(pad.padFeature, dimension, sameFond), E_FAIL);
  EXPECT_EQ(dimension, -1);
  EXPECT_EQ(sameFond, -1);
}

TEST_F(ServicesElements, AnAccessDesignatesItsOneCellInTheFeatureOrInItsOwnScope) {
  QORListValQORCell_var cells;
  QORRawCollint orientations;
  // Without a feature the access is looked up in its own scope, and with the pad in that feature's
  // result. Both ways must end at the same cell.
  for (const QORISpecObject_var& feature : {QORISpecObject_var(), pad.padFeature}) {
    ASSERT_EQ(S::GetCells(top, feature, cells, orientations, MfDefaultBRepType), 1);
    EXPECT_EQ(cells[1].Get(), Cell(2, 50, 25, 20).Get());
  }
  // The loop left a cell in the list, so the empty lists that follow show that a refused access
  // also clears what the caller passed in.
  EXPECT_EQ(S::GetCells(QORIBRepAccess_var(), pad.padFeature, cells, orientations, MfDefaultBRepType), 0);
  EXPECT_TRUE(cells.IsEmpty() && orientations.IsEmpty());
}

TEST_F(ServicesElements, ACellSharesItsLabelWithItselfInItsScope) {
  QORListValQORBaseUnknown_var cells;
  ASSERT_EQ(S::GetCellsOfSameLabel(Cell(2, 50, 25, 20), pad.pad, pad.pad, cells), 1);
  EXPECT_EQ(cells[1].Get(), Cell(2, 50, 25, 20).Get());
  cells.RemoveAll();
  // This overload takes features where the previous one takes scopes, and it must reach the same
  // answer through the pad's result.
  EXPECT_EQ(S::GetCellsOfSameLabel(Cell(2, 50, 25, 20), pad.padFeature, pad.padFeature, cells), 1);
  // A face of the sketch has no node in the pad's scope.
  cells.RemoveAll();
  // The cell itself is valid but belongs to the sketch. The answer is 0 with no error raised, so a
  // caller cannot tell a foreign cell from one without matches by the count alone.
  EXPECT_EQ(S::GetCellsOfSameLabel(QORCell_var(NamingPart::CellAt(pad.sketch, 2, 50, 25, 0)), pad.pad, pad.pad, cells),
            0);
  EXPECT_TRUE(cells.IsEmpty());
}

TEST_F(ServicesElements, AStringAttributeOnTheNodeOfACellIsFoundAgainAndFindsItsCell) {
  const QORCell_var face = Cell(2, 50, 25, 20);
  const QORUnicodeString name(L"colour"), value(L"red");
  // The attribute is written through the feature and read back through the scope, which shows that
  // both lead to the same node.
  EXPECT_EQ(S::PutStringAttributeOnNode(pad.padFeature, face, name, value), 1);
  QORUnicodeString read;
  EXPECT_EQ(S::GetStringAttributeOnNode(pad.pad, face, name, read), 1);
  EXPECT_TRUE(read == value);
  QORListValQORBaseUnknown_var cells;
  ASSERT_EQ(S::GetCellsOfSameAttributeOnNode(pad.padFeature, name, value, cells), 1);
  EXPECT_EQ(cells[1].Get(), face.Get());
  cells.RemoveAll();
  // The name exists on a node but with the value red. A match needs the name and the value
  // together.
  EXPECT_EQ(S::GetCellsOfSameAttributeOnNode(pad.pad, name, QORUnicodeString(L"blue"), cells), 0);
}

TEST_F(ServicesElements, WhatIsMissingIsRefusedWithItsBreadcrumb) {
  const QORCell_var face = Cell(2, 50, 25, 20);
  const QORUnicodeString name(L"colour"), value(L"red");
  QORUnicodeString read;
  QORListValQORBaseUnknown_var cells;
  // Each refusal returns 0, which is also the count for an ordinary search without result, so the
  // breadcrumb is what tells them apart. Three cases share one text and differ only in code: 6301
  // for no cell, 6302 for no scope and 6201 for no feature.
  const struct {
    std::function<int()> call;
    int code;
    const char* text;
  } cases[] = {
      {[&] { return S::GetCellsOfSameLabel(QORCell_var(), pad.pad, pad.pad, cells); }, 6301,
       "QORMfBRepServices::GetCellsOfSameLabel, erreur"},
      {[&] { return S::GetCellsOfSameLabel(face, static_cast<QORBrpScope*>(nullptr), pad.pad, cells); }, 6302,
       "QORMfBRepServices::GetCellsOfSameLabel, erreur"},
      {[&] { return S::GetCellsOfSameLabel(face, QORISpecObject_var(), cells); }, 6201,
       "QORMfBRepServices::GetCellsOfSameLabel, erreur"},
      {[&] { return S::GetCellsOfSameAttributeOnNode(static_cast<QORBrpScope*>(nullptr), name, value, cells); }, 7070,
       "QORMfBRepServices::GetCellsOfSameAttributeOnNode, erreur"},
      {[&] { return S::GetStringAttributeOnNode(pad.pad, QORCell_var(), name, read); }, 7056,
       "QORMfBRepServices::GetStringAttributeOnNode, erreur"},
      {[&] { return S::PutStringAttributeOnNode(QORISpecObject_var(), face, name, value); }, 7001,
       "QORMfBRepServices::PutStringAttributeOnNode, erreur"},
      {[&] { return S::PutStringAttributeOnNodes(QORISpecObject_var(), cells, name, value); }, 7021,
       "QORMfBRepServices::PutStringAttributeOnNodes, erreur"},
  };
  for (const auto& c : cases) {
    // A new recorder for each case keeps a breadcrumb left by one call from satisfying the check
    // of the next.
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(c.call(), 0) << c.code;
    EXPECT_TRUE(crumbs.Has(c.code, c.text)) << c.code;
  }
}

TEST_F(ServicesElements, DelegatedGeometriesNeedAnElementAndAListAndAPlainFeatureGivesNone) {
  QORListValQORBaseUnknown_var geometries;
  const auto noElement = QORTestSupport::RaisedBy([&] { S::GetDelegatedGeometryWFS({}, &geometries, 2); });
  EXPECT_EQ(noElement.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(noElement.text, L"feature");
  const QORBaseUnknown_var feature = pad.padFeature;
  const auto noList = QORTestSupport::RaisedBy([&] { S::GetDelegatedGeometryWFS(feature, nullptr, 2); });
  EXPECT_EQ(noList.text, L"geometries");
  // The 1 is not a number of geometries, since the list stays empty. Code that wants a count has
  // to look at the list.
  EXPECT_EQ(S::GetDelegatedGeometryWFS(feature, &geometries, 2), 1);
  EXPECT_TRUE(geometries.IsEmpty());
}

TEST_F(ServicesElements, ThePrivateOperationsRefuseWhatIsNoBRepFeature) {
  QORIMfBRep_var none;
  QORMfBRepInverseMode mode = MfNotInversedMode;
  EXPECT_EQ(S::ForbidAllowGeomReroute(none), E_FAIL);
  EXPECT_EQ(S::SuspendAllowGeomReroute(none), E_FAIL);
  EXPECT_EQ(S::InvertFeatureBrep(none), E_FAIL);
  EXPECT_EQ(S::GetFeatureBrepInverseMode(none, mode), E_FAIL);
  // The output is still what it was before the refused call. Unlike GetCorrectedDimension, this
  // operation writes nothing on failure, so the returned status must be tested before the mode is
  // used.
  EXPECT_EQ(mode, MfNotInversedMode);
  EXPECT_EQ(S::UpgradeBRepVersion(none), E_FAIL);
  // The raw pointer may be null: the answer is then false, as it is for a feature that is not a
  // B-rep one.
  EXPECT_FALSE(S::IsInsideBRepFeature(nullptr));
  EXPECT_FALSE(S::IsInsideBRepFeature(pad.padFeature.Get()));
}

}  // namespace
