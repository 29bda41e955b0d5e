// The questions the import answers about a copy and its source: whether they are the same under a
// transformation, whether the copy still fits its source, and what geometric type each has.

#include <gtest/gtest.h>

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Services = QORMfImportServices;

QORMathTransformation Translation(double x, double y, double z) {
  // Starts from the default transformation, which the tests below also pass as the one that moves
  // nothing.
  QORMathTransformation moved;
  moved.SetVectorTranslation(QORMathVector(x, y, z));
  return moved;
}

/// An open L-shaped profile: two faces once extruded.
Workbench::Profile Corner(double x) {
  // Two segments, from (x, 0) to (x + 100, 0) and on to (x + 100, 50). Corner(10) is thus
  // Corner(0) moved by 10 along X.
  return Workbench::Profile().Line(x, 0, x + 100, 0).Line(x + 100, 0, x + 100, 50);
}

/// An extruded surface in each of two parts: the one of the target stands for the import of the source's.
struct TwoParts : ::testing::Test {
  Workbench::Part source, target;
  // Declared after the parts because its initialiser calls the source, and members are built in
  // the order of declaration.
  Workbench::Feature original = source.ExtrudedSurface(source.NewSketch(Corner(0)), 20);

  void SetUp() override { source.Update(); }
  Workbench::Feature CopyAt(const Workbench::Profile& profile, double length) {
    const Workbench::Feature copy = target.ExtrudedSurface(target.NewSketch(profile), length);
    // The comparisons read results, so the copy is built at once. A feature added to the target
    // afterwards has no result until the next update.
    target.Update();
    return copy;
  }
  /// A face of the source's pad.
  QORIBRepAccess_var FaceOf(const Workbench::Feature& feature, const QORMathPoint& at) {
    // Held in the fixture so that TearDown can delete the access factory after the test has used
    // the access.
    owner = As<QORIBRepAccessFactoryPriv>(source.Document()->Container("QORMFBRP"));
    return owner->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(As<QORTopology>(feature.FaceAt(at).cell)),
                                                        QORMfGNServices::GetScope(feature.Spec(), nullptr, 0),
                                                        MfSelectInitReuse);
  }
  void TearDown() override {
    if (owner) owner->DeleteBRepAccessFactory();
  }
  QORIBRepAccessFactoryPriv_var owner;
};

int Compare(const Workbench::Feature& import, const QORBaseUnknown_var& source,
            const QORMathTransformation& transformation, HRESULT expected = S_OK) {
  // The answers are 0 and 1, so a call that leaves its output alone shows up as -1. The status is
  // checked apart from the answer, because a 0 comes with S_OK for different shapes and with
  // E_FAIL where nothing could be compared.
  int same = -1;
  EXPECT_EQ(Services::CompareGeometricalImport(import.Spec(), source, transformation, same), expected);
  return same;
}

TEST_F(TwoParts, ASurfaceComparesAsItsCopyOnlyWhereTheTransformationPutsIt) {
  const auto copy = CopyAt(Corner(0), 20);
  EXPECT_EQ(Compare(copy, original.Spec(), QORMathTransformation()), 1);
  EXPECT_EQ(Compare(copy, original.Spec(), Translation(0, 0, 5)), 0) << "the same cells, one place higher";

  const auto shifted = CopyAt(Corner(10), 20);
  EXPECT_EQ(Compare(shifted, original.Spec(), QORMathTransformation()), 0);
  // Shows the direction of the transformation: it carries the source onto the import. Corner(0)
  // moved by +10 along X falls on Corner(10); the opposite move would not.
  EXPECT_EQ(Compare(shifted, original.Spec(), Translation(10, 0, 0)), 1);
}

TEST_F(TwoParts, BodiesOfDifferentCellCountsAreNotTheSame) {
  // One segment extrudes to one face, against the two of the source. That is a plain answer of
  // "different", with S_OK, and not a failure.
  const auto copy = CopyAt(Workbench::Profile().Line(0, 0, 100, 0), 20);
  EXPECT_EQ(Compare(copy, original.Spec(), QORMathTransformation()), 0);
}

TEST_F(TwoParts, AFaceAccessIsComparedByItsBody) {
  const auto copy = CopyAt(Corner(0), 20);
  // The access selects one of the two faces. The comparison with the whole copy still gives 1, so
  // it is not limited to the selected face.
  const QORIBRepAccess_var top = FaceOf(original, {50, 0, 10});
  ASSERT_TRUE(top);
  EXPECT_EQ(Compare(copy, top, QORMathTransformation()), 1) << "the access's body is the surface's";
}

TEST_F(TwoParts, ASourceTheTransformationCannotMoveIsNotTheSame) {
  const auto copy = CopyAt(Corner(0), 20);
  // With all twelve coefficients zero, each point lands on the origin and the shape collapses. The
  // answer is still 0 with S_OK.
  const double flattened[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Compare(copy, original.Spec(), QORMathTransformation(flattened)), 0);
}

TEST_F(TwoParts, WhatCannotBeComparedFails) {
  const auto copy = CopyAt(Corner(0), 20);
  EXPECT_EQ(Compare(copy, QORBaseUnknown_var(), QORMathTransformation(), E_FAIL), 0) << "no source";
  // Created after CopyAt has updated the target and not updated since, which is what leaves it
  // without a result. A result missing on one side fails the call; missing on both sides, it
  // counts as equal.
  const auto empty = target.Point({1, 2, 3});
  EXPECT_EQ(Compare(empty, original.Spec(), QORMathTransformation(), E_FAIL), 0) << "an import without result";
  const auto alsoEmpty = source.Point({1, 2, 3});
  EXPECT_EQ(Compare(empty, alsoEmpty.Spec(), QORMathTransformation()), 1) << "two empty results are the same";
}

TEST_F(TwoParts, TheListCheckWantsOneAccessOfTheImportsDimension) {
  const auto copy = CopyAt(Corner(0), 20);
  const auto line = target.Line({0, 0, 0}, {10, 0, 0});
  // The line came after the update inside CopyAt, so it needs this one to have a dimension that
  // can be compared.
  target.Update();
  const QORIBRepAccess_var top = FaceOf(original, {50, 0, 10});
  ASSERT_TRUE(top);
  EXPECT_TRUE(Services::CheckResult(copy.Spec(), QORListValQORBaseUnknown_var{top})) << "a face for a surface";
  struct Case {
    QORListValQORBaseUnknown_var sources;
    QORISpecObject_var import;
    int breadcrumb;
  };
  // In turn: an empty list, two accesses, a feature in place of an access, no import, and a face
  // (dimension 2) for a line (dimension 1). The method answers false to all five, so the
  // breadcrumb is what tells which condition refused; the last one is negative.
  const Case cases[] = {
      {{}, copy.Spec(), 4001},
      {{top, top}, copy.Spec(), 4002},
      {{original.Spec()}, copy.Spec(), 4003},
      {{top}, QORISpecObject_var(), 4004},
      {{top}, line.Spec(), -4005},
  };
  for (const Case& one : cases) {
    // A new recorder for each case, made before the call, so a breadcrumb left by an earlier case
    // cannot satisfy a later one.
    QORBreadcrumbRecorder recorder;
    EXPECT_FALSE(Services::CheckResult(one.import, one.sources)) << one.breadcrumb;
    EXPECT_TRUE(recorder.Has(one.breadcrumb, "QORMfImportServices::CheckResult_2")) << one.breadcrumb;
  }
}

TEST(ImportTypes, AResultIsTypedByItsDimensionAndItsResultInterfaces) {
  Workbench::Part part;
  const auto point = part.Point({1, 2, 3});
  const auto line = part.Line({0, 0, 0}, {10, 0, 0});
  const auto plane = part.Plane({0, 0, 5}, QORMathDirection(0, 0, 1));
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  struct Case {
    QORISpecObject_var feature;
    QORMfTypeGeom type;
    int dimension;
  };
  // The solid has a dimension but no geometric type, and a null feature has neither: its dimension
  // is reported as -1.
  const Case cases[] = {{point.Spec(), MfTypeGeomPoint, 0},
                        {line.Spec(), MfTypeGeomLine, 1},
                        {plane.Spec(), MfTypeGeomSurface, 2},  // the kernel makes no infinite cells
                        {pad.Spec(), MfTypeGeomNone, 3},
                        {QORISpecObject_var(), MfTypeGeomNone, -1}};
  for (const Case& one : cases) {
    // No case expects -2, so the value compared below must have been written by the call, even
    // where -1 is expected.
    int dimension = -2;
    EXPECT_EQ(Services::GetTypeGeom_Result(one.feature, dimension), one.type) << one.dimension;
    EXPECT_EQ(dimension, one.dimension);
  }
}

TEST(ImportTypes, DelegatedGeometryIsReadFromTheBodyOnlyWhenAsked) {
  Workbench::Part part;
  const auto line = part.Line({0, 0, 0}, {10, 0, 0});
  part.Update();
  int dimension = -2;
  // The last argument decides whether the body is read. With 1 the line is recognised from its
  // result; with 0 the same line yields no type.
  EXPECT_EQ(Services::GetTypeGeom_Deleg(line.Spec(), dimension, 1), MfTypeGeomLine);
  EXPECT_EQ(dimension, 1);
  EXPECT_EQ(Services::GetTypeGeom_Deleg(line.Spec(), dimension, 0), MfTypeGeomNone);
  const QORBody_var body = As<QORIGeometricalElement>(line.Spec())->GetBodyResult();
  EXPECT_EQ(Services::GetTypeGeom_Deleg(body, dimension, 0), MfTypeGeomNone) << "a body is no geometry of its own";
}

TEST(ImportCheck, TheSourceAndTheImportMustHaveCompatibleTypes) {
  Workbench::Part source, target;
  const auto line = source.Line({0, 0, 0}, {10, 0, 0});
  const auto point = source.Point({1, 2, 3});
  source.Update();
  const auto lineCopy = target.Line({0, 0, 0}, {10, 0, 0});
  const auto pointCopy = target.Point({1, 2, 3});
  // Both parts are built before the checks, because the types are compared on the results.
  target.Update();

  EXPECT_TRUE(Services::CheckResult(lineCopy.Spec(), QORBaseUnknown_var(line.Spec())));
  EXPECT_TRUE(Services::CheckResult(pointCopy.Spec(), QORBaseUnknown_var(point.Spec())));
  // One recorder serves both refusals, since their numbers differ: 2005 for types that do not
  // agree and 2001 for a null import.
  QORBreadcrumbRecorder recorder;
  EXPECT_FALSE(Services::CheckResult(pointCopy.Spec(), QORBaseUnknown_var(line.Spec()))) << "dimension 0 against 1";
  EXPECT_TRUE(recorder.Has(2005, "QORMfImportServices::CheckResult_1"));
  EXPECT_FALSE(Services::CheckResult(QORISpecObject_var(), QORBaseUnknown_var(line.Spec())));
  EXPECT_TRUE(recorder.Has(2001, "QORMfImportServices::CheckResult_1"));
}

TEST(ImportedFeature, NeedsAnElementAndAnEmptyOutput) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  QORBreadcrumbRecorder recorder;
  QORISpecObject_var import;
  EXPECT_EQ(Services::GetImportedFeature(QORBaseUnknown_var(), import), 0);
  EXPECT_TRUE(recorder.Has(3501, "QORMfImportServices::GetImportedFeature erreur"));
  import = pad.Spec();
  // The output still holds the pad when it is passed in, and this alone is refused with 3502. The
  // call also clears it, so the next call, with the same arguments, gets past this condition and
  // is answered about the pad itself.
  EXPECT_EQ(Services::GetImportedFeature(QORBaseUnknown_var(pad.Spec()), import), 0);
  EXPECT_TRUE(recorder.Has(3502));
  EXPECT_FALSE(import) << "the output is cleared";
  EXPECT_EQ(Services::GetImportedFeature(QORBaseUnknown_var(pad.Spec()), import), 0) << "a pad is no import";
  EXPECT_EQ(Services::InitImportNameWitPubName(pad.Spec()), E_FAIL);
}

}  // namespace
