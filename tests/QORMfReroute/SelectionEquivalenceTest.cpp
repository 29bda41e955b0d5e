// Which access stands for a feature used as a selection, whether an access and a feature designate one
// element, and how two accesses run relative to each other.

#include <gtest/gtest.h>

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Workbench/Builder/Part.h"

namespace {

QORIBRepAccess_var Decode(const Workbench::Element& element) {
  return QORBRepDecode(As<QORCell>(element.cell), As<QORIGeometricalElement>(element.feature));
}

unsigned char Equivalent(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) {
  unsigned char equivalent = 7;
  EXPECT_EQ(QORMfRerouteUtils::IsEquivalentSelectionForFindValidSelection(first, second, equivalent), S_OK);
  return equivalent;
}

/// The access of an element of a shape feature's result.
QORIBRepAccess_var DecodeInResult(const Workbench::Feature& feature, const Workbench::Element& element) {
  return QORBRepDecodeCellInBody(As<QORCell>(element.cell), feature.Result());
}

/// A pad, two points and a line, updated.
struct Datums {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature point = part.Point({1, 2, 3});
  Workbench::Feature otherPoint = part.Point({4, 5, 6});
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  Datums() { part.Update(); }
};

}  // namespace

TEST(EquivalentSelection, AFeatureOfOneLowestCellStandsForItAndASolidForNothing) {
  Datums part;
  struct Case {
    const char* what;
    Workbench::Element element;
    const Workbench::Feature* feature;
  };
  const Case cases[] = {
      {"a point", part.point.VertexAt({1, 2, 3}), &part.point},
      {"a line", part.line.EdgeAt({5, 0, 0}), &part.line},
  };
  for (const Case& entry : cases) {
    QORIBRepAccess_var access;
    EXPECT_EQ(QORMfBRepRerouteServices::EquivalentObjSel(entry.feature->Spec(), access), 1) << entry.what;
    ASSERT_TRUE(access) << entry.what;
    const QORListValQORCell_var cells = access->GetBRepCells();
    ASSERT_EQ(cells.Size(), 1) << entry.what;
    EXPECT_EQ(cells[1], entry.element.cell) << entry.what;
  }
  // A solid has no cell of its lowest dimension alone on a node: the access is left as it was.
  QORIBRepAccess_var kept = Decode(part.line.EdgeAt({5, 0, 0}));
  const QORIBRepAccess_var before = kept;
  QORMfBRepRerouteServices::EquivalentObjSel(part.pad.Spec(), kept);
  EXPECT_EQ(kept, before);
  QORIBRepAccess_var none;
  EXPECT_EQ(QORMfBRepRerouteServices::EquivalentObjSel(QORISpecObject_var(), none), 0);
  EXPECT_FALSE(none);
}

TEST(EquivalentSelection, AReferenceStandsForTheOneAccessItResolvesTo) {
  Datums part;
  const auto top = part.part.Reference(part.pad.FaceAt({50, 25, 20}));
  QORIBRepAccess_var access;
  EXPECT_EQ(QORMfBRepRerouteServices::EquivalentObjSel(top.Spec(), access), 1);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetDimension(), 2);
  EXPECT_EQ(access->GetBRepCells()[1], top.Cells()[1]);
}

TEST(EquivalentSelection, AnAccessIsTheFeatureOnlyWhenItIsItsOnlyLowestCell) {
  Datums part;
  const QORBaseUnknown_var vertex = Decode(part.point.VertexAt({1, 2, 3}));
  const QORBaseUnknown_var lineVertex = Decode(part.line.VertexAt({0, 0, 0}));
  EXPECT_EQ(Equivalent(vertex, part.point.Spec()), 1);
  EXPECT_EQ(Equivalent(vertex, part.otherPoint.Spec()), 0) << "another point's vertex";
  EXPECT_EQ(Equivalent(part.point.Spec(), vertex), 0) << "the feature comes second";
  EXPECT_EQ(Equivalent(lineVertex, part.line.Spec()), 0) << "a line's lowest cells are its edge's";
  EXPECT_EQ(Equivalent(vertex, QORBaseUnknown_var()), 0);
}

TEST(AccessOrientation, AnAccessRunsAlongItselfAndAgainstNoOtherElement) {
  Datums part;
  const auto edge = DecodeInResult(part.pad, part.pad.EdgeAt({50, 0, 20}));
  const auto other = DecodeInResult(part.pad, part.pad.EdgeAt({0, 25, 20}));
  ASSERT_TRUE(edge && other);
  int orientation = 7;
  EXPECT_EQ(QORMfBRepRerouteServices::CompareOrientationBA(edge, edge, part.pad.Spec(), orientation), S_OK);
  EXPECT_EQ(orientation, 1);
  EXPECT_EQ(
      QORMfBRepRerouteServices::CompareOrientationBA(edge, QORIBRepAccess_var(), QORISpecObject_var(), orientation),
      S_OK);
  EXPECT_EQ(orientation, 1) << "against its own cell in its selecting feature";
  EXPECT_EQ(QORMfBRepRerouteServices::CompareOrientationBA(edge, other, part.pad.Spec(), orientation), S_OK);
  EXPECT_EQ(orientation, 0);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORMfBRepRerouteServices::CompareOrientationBA(QORIBRepAccess_var(), edge, part.pad.Spec(), orientation),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9301, "QORMfBRepRerouteServices::CompareOrientationBA"));
}

TEST(AccessOrientation, AnEdgeThatIsNoIntersectionHasNoSemanticOrientation) {
  Datums part;
  int orientation = 7;
  EXPECT_EQ(QORMfBRepRerouteServices::CompareOrientationSemanticBA(
                DecodeInResult(part.pad, part.pad.EdgeAt({50, 0, 20})), orientation),
            S_OK);
  EXPECT_EQ(orientation, 0);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORMfBRepRerouteServices::CompareOrientationSemanticBA(QORIBRepAccess_var(), orientation), E_FAIL);
  EXPECT_TRUE(recorder.Has(9401, "QORMfBRepRerouteServices::CompareOrientationSemanticBA"));
}
