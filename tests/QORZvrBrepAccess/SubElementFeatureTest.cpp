// Characteristic sub-element features on a real part: the axis feature made from a hole's axis access, which
// follows the hole, and the extremity and planar sub-element features of a pad's top face; the cells that the
// axis and the face feature of the hole's wall stand for, as they give them and as their dumps write them.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "Host/Features/QORIProperty.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfBRepSubElem.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepSubElem.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestHoledPad.h"
#include "tests/Support/QORTestRaised.h"
#include "tests/Support/QORTestTraceLog.h"

using QORTestSupport::RaisedBy;

namespace {

struct Point {
  double x, y, z;
};

/// A pad of 100 x 50 x 20 with a hole of diameter 6 and depth 10 in its top face, at (20, 10).
class HoleAxisFeature : public ::testing::Test {
 protected:
  // A failed ASSERT here makes gtest skip the test body but still run TearDown, so the tests can
  // use owner and factory without checking them again.
  void SetUp() override {
    QORTestSupport::DrillHoledPad(part, pad, hole);
    owner = QORTestSupport::AccessFactoryOwnerOf(part);
    ASSERT_TRUE(owner);
    factory = owner->GetBRepAccessFactory();
    ASSERT_NE(factory, nullptr);
  }
  // Runs after a failed SetUp too, and after a test that has emptied owner itself, so the call is
  // made only on an owner that is still held.
  void TearDown() override {
    if (owner) owner->DeleteBRepAccessFactory();
  }
  // Picks the face of the feature at the point and decodes its cell in the scope of the feature's
  // own spec. The cell is read at the time of the call, so the point must lie on the face as the
  // part stands then.
  QORIBRepAccess_var Decode(const Workbench::Feature& feature, const QORMathPoint& at) {
    return factory->DecodeInScope(QORTopology_var(As<QORTopology>(feature.FaceAt(at).cell)),
                                  QORMfGNServices::GetScope(feature.Spec(), nullptr, 0), MfSelectInitReuse);
  }
  // An access that cannot be featurized gives an empty feature, which the callers' assertions then
  // catch. The flag asks for no duplicate.
  static QORISpecObject_var Featurize(const QORIBRepAccess_var& access) {
    const auto featurize = As<QORIFeaturize>(access);
    return featurize ? featurize->FeaturizeF(MfNoDuplicateFeature) : QORISpecObject_var();
  }
  static Point FavoritePoint(const QORISpecObject_var& feature) {
    // The starting values match none of the coordinates the tests expect, so a call that wrote
    // nothing would fail the checks. The body is passed empty on purpose: an axis raises when it
    // is given one.
    double point[3] = {-1, -1, -1};
    As<QORIOrientation>(feature)->GetFavoritePoint(point, QORBody_var());
    return {point[0], point[1], point[2]};
  }
  /// The axis feature of the hole's face.
  QORISpecObject_var HoleAxis() {
    // The hole is centred at (20, 10) with radius 3, so x = 20 + 3 = 23 at y = 10 is on its wall.
    // With a depth of 10 from the top at z 20 the wall spans z 10 to 20, and 15 is halfway.
    const QORIBRepAccess_var face = Decode(hole, {23, 10, 15});
    return face ? Featurize(factory->GetCharacteristicAxis(face)) : QORISpecObject_var();
  }

  // Declared before the handles into it, so it is destroyed after them.
  Workbench::Part part;
  Workbench::Feature pad, hole;
  QORIBRepAccessFactoryPriv_var owner;
  // Borrowed from owner and not released here; it must not be used once the owner has been told to
  // delete its factory.
  QORBRepAccessFactory* factory = nullptr;
};

TEST_F(HoleAxisFeature, AHolesAxisBecomesAnAxisFeatureOnTheHolesFace) {
  const QORISpecObject_var feature = HoleAxis();
  ASSERT_TRUE(feature);
  const auto axis = As<QORIMfAxis>(feature);
  ASSERT_TRUE(axis);
  EXPECT_TRUE(feature->IsAKindOf("FeatureAXIS"));
  EXPECT_EQ(axis->GetDimension(), 1);
  // The same dimension is read through a second interface of the feature; both must report the
  // line and not the two-dimensional face that carries it.
  EXPECT_EQ(As<QORIMfBRepSubElem>(feature)->GetSubElemDimension(), 1);
  EXPECT_EQ(axis->GetConnexity(QORBaseUnknown_var()), 2);
  // The support is the face B-rep feature, held as the axis's child.
  const QORIMfBRep_var support = axis->GetSupportBRep();
  ASSERT_TRUE(support);
  EXPECT_EQ(support->GetDimension(), 2);
  EXPECT_EQ(As<QORISpecObject>(support)->GetFather().Get(), feature.Get());
  EXPECT_EQ(axis->GetBRepType(), support->GetBRepType());
  EXPECT_EQ(axis->GetBRepVersion(), support->GetBRepVersion());

  // The axis is a line of its own through the hole's centre, along z.
  const QORBody_var body = axis->GetBody();
  ASSERT_TRUE(body);
  // The feature itself is asked for the line, not its cell, which shows that it can stand for its
  // geometry directly.
  const auto line = As<QORLine>(feature);
  ASSERT_TRUE(line);
  // The line may run up or down the hole, so the sign of the direction is left out of the
  // comparison.
  EXPECT_NEAR(std::abs(line->GetDirection().GetZ()), 1.0, 1e-9);
  // Only x and y are compared below: every point of a vertical axis shares them, and the height of
  // the favorite point is left open.
  const Point point = FavoritePoint(feature);
  EXPECT_NEAR(point.x, 20, 1e-6);
  EXPECT_NEAR(point.y, 10, 1e-6);
  ASSERT_EQ(axis->GetCells(QORISpecObject_var()).Size(), 1);
}

TEST_F(HoleAxisFeature, AnAxisFeatureWhoseDocumentClosedNoLongerStandsForItsLine) {
  const QORISpecObject_var feature = HoleAxis();
  // Checked while the document is open, so that the refusal at the end is known to come from the
  // closing.
  ASSERT_TRUE(As<QORLine>(feature));
  owner->DeleteBRepAccessFactory();
  // Letting go of the owner drops this reference before the part dies, and makes TearDown skip its
  // call. The part is then moved into a local of the block below, whose end destroys it while the
  // feature is still held here.
  owner = {};
  { const Workbench::Part closed = std::move(part); }
  EXPECT_FALSE(As<QORLine>(feature)) << "the feature kept alive here let go of the geometry of its closed document";
}

TEST_F(HoleAxisFeature, TheAxisFeatureFollowsTheHoleWhenItMoves) {
  const QORISpecObject_var feature = HoleAxis();
  ASSERT_TRUE(feature);
  // The order matters: the part is updated first so that the moved wall exists, and the feature is
  // then updated to find it. Its axis goes from (20, 10) to (60, 30).
  hole.MoveTo(60, 30);
  part.Update();
  feature->Update(QORBaseUnknown_var());
  EXPECT_FALSE(As<QORIMfBRepPriv>(feature)->HasUpdateError());
  const Point point = FavoritePoint(feature);
  EXPECT_NEAR(point.x, 60, 1e-6);
  EXPECT_NEAR(point.y, 30, 1e-6);
}

TEST_F(HoleAxisFeature, TwoAxesOfOneFaceAreTheSameAndAnAxisIsItsAccess) {
  const QORISpecObject_var first = HoleAxis();
  const QORISpecObject_var second = HoleAxis();
  ASSERT_TRUE(first && second);
  const auto axis = As<QORIMfAxis>(first);
  // The two features are featurized separately from the same wall; IsSame compares what they
  // designate and answers 1 or 0.
  EXPECT_EQ(axis->IsSame(second), 1);
  const QORIBRepAccess_var face = Decode(hole, {23, 10, 15});
  // A feature can also be compared with an access that was not made into a feature.
  EXPECT_EQ(axis->IsSame(factory->GetCharacteristicAxis(face)), 1);
  // The top face's axis stands on another face.
  EXPECT_EQ(axis->IsSame(factory->GetCharacteristicAxis(Decode(pad, {80, 40, 20}))), 0);
  // The wall's own access carries the axis but is not the axis, so sharing the face is not enough
  // to be the same.
  EXPECT_EQ(axis->IsSame(face), 0);
}

TEST_F(HoleAxisFeature, TheAxisFeaturizesAsItselfOrAsANewAxis) {
  const QORISpecObject_var feature = HoleAxis();
  ASSERT_TRUE(feature);
  const auto featurize = As<QORIFeaturize>(feature);
  ASSERT_TRUE(featurize);
  // With the default mode an axis that is already a feature gives itself back, so no second object
  // is made.
  EXPECT_EQ(featurize->FeaturizeF().Get(), feature.Get());
  // When both flags are given, duplication wins: the result is another object that still
  // designates the same axis.
  const QORISpecObject_var copy = featurize->FeaturizeF(MfDuplicateFeature | MfNoDuplicateFeature);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.Get(), feature.Get());
  EXPECT_EQ(As<QORIMfAxis>(copy)->IsSame(feature), 1);
  // The two other ways of featurizing give an empty result for an axis, where FeaturizeF gives
  // one.
  EXPECT_FALSE(featurize->FeaturizeR());
  EXPECT_FALSE(featurize->FeaturizeWire(MfNoDuplicateFeature));
}

TEST_F(HoleAxisFeature, QueriesThatAreNotTheAxissOwnRefuseOrGoToTheSupport) {
  const QORISpecObject_var feature = HoleAxis();
  ASSERT_TRUE(feature);
  const auto axis = As<QORIMfAxis>(feature);
  const auto priv = As<QORIMfBRepPriv>(feature);
  EXPECT_EQ(axis->GetEtiquette(), axis->GetSupportBRep()->GetEtiquette());
  // Without this check the equality above would also hold for two empty labels.
  EXPECT_FALSE(axis->GetEtiquette().IsEmpty());
  QORListValQORBaseUnknown_var resolved;
  QORRawCollint counts;
  // The two refusals have different codes, and a caller can tell them apart: parameters are not
  // implemented for an axis, while the private operation fails.
  EXPECT_EQ(priv->ResolveBRepWithParameters(QORBaseUnknown_var(), 1, 0, 0, 0, resolved, counts), E_NOTIMPL);
  EXPECT_EQ(priv->RefusedPrivOperation(QORBaseUnknown_var()), E_FAIL);
  QORListValQORISpecObject_var ancestors;
  // RaisedBy runs the call and hands back the class and text of the error it raised, so that both
  // can be compared.
  const auto raised = RaisedBy([&] { axis->GetValidFeatureAncestors(ancestors); });
  EXPECT_EQ(raised.errorClass, "QORMfErrImpossibleOperation");
  EXPECT_EQ(raised.text, L"Not Supported on KVL10/KVL11");
  double point[3];
  // The same query succeeds in FavoritePoint with an empty body; giving the axis's own body is
  // what makes it raise. The array stays unset because nothing reads it.
  const auto refused = RaisedBy([&] { As<QORIOrientation>(feature)->GetFavoritePoint(point, axis->GetBody()); });
  EXPECT_EQ(refused.errorClass, "QORMfErrNotYetImplemented");
  EXPECT_EQ(refused.text, L"Favorite point QORMfAxis");
}

TEST_F(HoleAxisFeature, TheAxisComparesALabelAsItsSupportDoes) {
  const QORISpecObject_var feature = HoleAxis();
  ASSERT_TRUE(feature);
  const auto axis = As<QORIMfAxis>(feature);
  const QORIMfBRep_var support = axis->GetSupportBRep();
  ASSERT_TRUE(support);
  const QORUnicodeString own = support->GetEtiquette();
  // The support must recognise its own label first; otherwise the axis's answer would be compared
  // with nothing known.
  ASSERT_EQ(support->IsSameLabel(own), 1);
  EXPECT_EQ(axis->IsSameLabel(own), 1) << "the axis's label is its support's";
  // The top face's axis stands on another face, whose label is not the hole's.
  const auto top = As<QORIMfAxis>(Featurize(factory->GetCharacteristicAxis(Decode(pad, {80, 40, 20}))));
  ASSERT_TRUE(top);
  const QORUnicodeString other = top->GetSupportBRep()->GetEtiquette();
  // If both faces had one label, the axis could not answer 1 for its own and 0 for the other, so
  // the difference is established first.
  ASSERT_NE(other, own);
  EXPECT_EQ(axis->IsSameLabel(other), 0);
  // The axis that owns this label accepts it, which shows that the refusal above came from the
  // comparison and not from an unreadable label.
  EXPECT_EQ(top->IsSameLabel(other), 1);
}

TEST_F(HoleAxisFeature, ThePadsTopGivesAnExtremityAndAPlanarSubElement) {
  // The point is well clear of the hole, which takes up x 17 to 23 and y 7 to 13 of the top face.
  const QORIBRepAccess_var top = Decode(pad, {80, 40, 20});
  ASSERT_TRUE(top);
  const QORISpecObject_var planar = Featurize(factory->GetCharacteristicPlanarSubElement(top));
  ASSERT_TRUE(planar);
  const auto planarFeature = As<QORIMfPlanarSubElement>(planar);
  ASSERT_TRUE(planarFeature);
  EXPECT_EQ(planarFeature->GetDimension(), 2);
  EXPECT_TRUE(planarFeature->GetBody());
  EXPECT_NEAR(FavoritePoint(planar).z, 20, 1e-6);
  const QORISpecObject_var extremity = Featurize(factory->GetCharacteristicExtremity(top));
  // Fatal, because the next line dereferences the converted feature.
  ASSERT_TRUE(As<QORIMfExtremity>(extremity));
  EXPECT_EQ(As<QORIMfExtremity>(extremity)->GetDimension(), 0);
  // A planar sub-element and an extremity of one face are not the same.
  EXPECT_EQ(planarFeature->IsSame(extremity), 0);
}

}  // namespace

namespace {

TEST_F(HoleAxisFeature, AnAxisWhoseFaceIsGoneRecordsTheErrorAsItsSupportsModeSays) {
  const QORISpecObject_var feature = HoleAxis();
  ASSERT_TRUE(feature);
  const auto axis = As<QORIMfAxis>(feature);
  const QORIMfBRep_var support = axis->GetSupportBRep();
  // Moved off the pad, the hole cuts nothing and its face is gone.
  hole.MoveTo(500, 500);
  part.Update();
  // Depending on its mode the support may raise here as well as record the error; catching it lets
  // the test go on to the axis, which is built after its support has failed.
  const auto raised = RaisedBy([&] { As<QORISpecObject>(support)->Update(QORBaseUnknown_var()); });
  ASSERT_EQ(As<QORIMfBRepPriv>(support)->HasUpdateError(), 1);
  const auto built = RaisedBy([&] { feature->Build(); });
  EXPECT_EQ(As<QORIMfBRepPriv>(feature)->HasUpdateError(), 1);
  const QORMfErrUpdate_var error = As<QORIUpdateError>(feature)->GetUpdateError();
  ASSERT_TRUE(error);
  EXPECT_TRUE(error->IsAKindOf("QORMfErrBRepUpdate"));
  EXPECT_EQ(error->GetDiagnostic(), QORUnicodeString(L"Error Feature BRep"));
  // Both modes are accepted. With MfWithBuildErrorType the recorded error is also raised by Build;
  // in another mode it is recorded quietly and the caught class stays empty.
  if (As<QORIMfBRepPriv>(support)->GetBRepBuildError() == MfWithBuildErrorType)
    EXPECT_EQ(built.errorClass, "QORMfErrBRepUpdate");
  else
    EXPECT_EQ(built.errorClass, "");
  EXPECT_FALSE(axis->GetBody());
  // Its cells are asked for as an unresolved element.
  EXPECT_EQ(RaisedBy([&] { axis->GetCells(QORISpecObject_var()); }).errorClass, "QORReportConnexityError");
  EXPECT_EQ(axis->UpdateCache(), 1);
  (void)raised;
}

TEST_F(HoleAxisFeature, TheSelectingFeatureOfTheColourIsKeptAsAPropertyOfTheFeature) {
  const QORISpecObject_var feature = HoleAxis();
  ASSERT_TRUE(feature);
  const auto priv = As<QORIMfBRepPriv>(feature);
  constexpr int kRemove = 0, kRead = 1, kWrite = 2;
  int number = 0;
  // Reading a property that was not written fails instead of giving a default.
  EXPECT_EQ(priv->ManagePropertySelectingFeatureForColorDiezele(kRead, number), E_FAIL) << "not set yet";
  number = 42;
  EXPECT_EQ(priv->ManagePropertySelectingFeatureForColorDiezele(kWrite, number), S_OK);
  // Cleared so that the 42 read back can only come from the stored property.
  number = 0;
  EXPECT_EQ(priv->ManagePropertySelectingFeatureForColorDiezele(kRead, number), S_OK);
  EXPECT_EQ(number, 42);
  // 7 is none of the three actions and is refused; the removal after it still finds the property
  // to remove.
  EXPECT_EQ(priv->ManagePropertySelectingFeatureForColorDiezele(7, number), E_FAIL);
  EXPECT_EQ(priv->ManagePropertySelectingFeatureForColorDiezele(kRemove, number), S_OK);
  EXPECT_EQ(priv->ManagePropertySelectingFeatureForColorDiezele(kRead, number), E_FAIL);
  // The variable last held 42, so a failed read does not leave a stale number with the caller.
  EXPECT_EQ(number, 0);

  QORMfColorUuid uuid{};
  // The octets run 0, 17, 34 and so on, and differ from one another, so an octet lost or swapped
  // on the way through the stored text would show.
  for (unsigned char octet = 0; octet < uuid.size(); ++octet) uuid[octet] = static_cast<unsigned char>(octet * 17);
  EXPECT_EQ(priv->ManagePropertySelectingFeatureForColorUuid(kWrite, uuid), S_OK);
  QORMfColorUuid read{};
  EXPECT_EQ(priv->ManagePropertySelectingFeatureForColorUuid(kRead, read), S_OK);
  EXPECT_EQ(read, uuid);
  // A text that is no identifier does not read as one.
  As<QORIProperty>(feature)->SetProperty("SelectingFeatureForColorUuid", QORUnicodeString(L"not an identifier"));
  EXPECT_EQ(priv->ManagePropertySelectingFeatureForColorUuid(kRead, read), E_FAIL);
  // The variable still held the identifier read before; the failed read resets it to the default.
  EXPECT_EQ(read, QORMfColorUuid{});
  EXPECT_EQ(priv->ManagePropertySelectingFeatureForColorUuid(-1, read), E_FAIL);
}

}  // namespace

TEST_F(HoleAxisFeature, TheAxisAndTheFeatureOfTheHolesWallGiveAndDumpTheCellsTheyStandFor) {
  const QORISpecObject_var axis = HoleAxis();
  ASSERT_TRUE(axis);
  const auto axisValues = axis->GetImplementationValue("QORCell");
  ASSERT_TRUE(axisValues);
  ASSERT_EQ(axisValues->Size(), 1);
  // These lists are numbered from 1, so the single value is at index 1.
  const auto line = As<QORCell>((*axisValues)[1]);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetDimension(), 1) << "the axis is a line of its own";
  // The same cell object must come back by both routes, not merely an equal line.
  EXPECT_EQ(line.Get(), As<QORIMfBRep>(axis)->GetCells(QORISpecObject_var())[1].Get());
  // The log is opened before the dump so that it catches what the dump writes; the wall gets a log
  // of its own further down.
  QORTestSupport::TraceLog axisDump;
  As<QORIDump>(axis)->Dump(1);
  EXPECT_TRUE(axisDump.Holds("nbcells       : 1")) << axisDump.Text();
  EXPECT_TRUE(axisDump.Holds("cell : " + std::to_string(line->GetTag()))) << axisDump.Text();
  EXPECT_FALSE(axisDump.Holds(" pas de result ascocie")) << axisDump.Text();

  const QORISpecObject_var wall = As<QORIFeaturize>(Decode(hole, {23, 10, 15}))->FeaturizeR();
  ASSERT_TRUE(wall);
  // One face answers to its own class and to the more general ones, and gives the same cell for
  // all four names.
  for (const char* className : {"QORCell", "QORFace", "QORTopology", "QORGeometry"}) {
    const auto values = wall->GetImplementationValue(className);
    ASSERT_TRUE(values) << className;
    ASSERT_EQ(values->Size(), 1) << className;
    EXPECT_EQ((*values)[1], hole.FaceAt({23, 10, 15}).cell) << className;
  }
  // A class that the cell does not belong to gives an empty list, not a null one.
  const auto none = wall->GetImplementationValue("QOREdge");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->IsEmpty()) << "the wall is a face, not an edge";
  // The dump is called on the implementation class here, so the conversion is checked before it is
  // used.
  auto* face = dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(wall).Get());
  ASSERT_NE(face, nullptr);
  QORTestSupport::TraceLog wallDump;
  face->Dump(1);
  const std::string wallTag = std::to_string(As<QORFace>(hole.FaceAt({23, 10, 15}).cell)->GetTag());
  EXPECT_TRUE(wallDump.Holds("implementation value (1) : [" + wallTag + "]")) << wallDump.Text();
}

namespace {

TEST_F(HoleAxisFeature, AnInternalNodeHoldingMoreThanCellsGivesNoCellsAndLeavesTheListAsItWas) {
  const QORISpecObject_var feature = HoleAxis();
  ASSERT_TRUE(feature);
  auto* axis = dynamic_cast<QORMfBRepSubElem*>(As<QORIMfBRepSubElem>(feature).Get());
  ASSERT_NE(axis, nullptr);
  QORBrpScope* scope = axis->GetInternalScope();
  ASSERT_NE(scope, nullptr);
  // One node with one line is the starting state that the change below relies on.
  ASSERT_EQ(scope->GetNbNodes(), 1);
  QORListValQORBaseUnknown_var cells;
  ASSERT_EQ(axis->GetInternalCells(cells, -1), 1) << "the axis's one line";

  // The node comes to hold the feature besides its line: the node gives nothing, the caller's list stays.
  scope->GetNode(1)->AddAssociatedObject(QORBaseUnknown_var(feature));
  // The list starts with an unrelated entry, so that both clearing it and adding to it would be
  // noticed.
  QORListValQORBaseUnknown_var listed{QORBaseUnknown_var(pad.Spec())};
  EXPECT_EQ(axis->GetInternalCells(listed, -1), 0);
  EXPECT_EQ(listed, (QORListValQORBaseUnknown_var{QORBaseUnknown_var(pad.Spec())}));
}

}  // namespace
