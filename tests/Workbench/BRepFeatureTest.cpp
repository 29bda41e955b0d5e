// A library B-rep feature made through the part's factory from the label of a pad's face: it builds its
// internal body from the face it resolves to, and follows the face when the pad grows.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/Support/QORTestFiles.h"

namespace {
// Makes B-rep features from the label of a picked face or edge and checks, by the bounding box of
// their internal body, that they rest on the right geometry. This helper decodes the picked cell
// in its feature's scope and gives the label that the factory resolves against the pad. The tests
// then change the pad's length and rebuild, by a direct Build or by the part's update, and measure
// the box again. Others look at the permanent build type, at saving and opening, and at the edge a
// fillet holds.
QORUnicodeString RelimitedLabel(const Workbench::Element& element) {
  QORBrpScope* scope = Workbench::WbFeatureServices::ScopeOf(element.feature);
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
  const QORIBRepAccess_var access =
      factory->DecodeInScope(QORTopology_var(dynamic_cast<QORTopology*>(element.cell.Get())), scope, MfSelectInitNew);
  return access->GetExtendedLabel(element.feature, MfRelimitedBRepType);
}

// A feature without an internal scope, or a scope without a body, gives a default box instead of a
// crash. A flat face shows the same z at both ends of its box.
QORMathBox InternalBox(QORMfBRep& brep) {
  QORBrpScope* scope = brep.GetInternalScope();
  const QORBody_var body = scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
  return body ? body->GetBoundingBox() : QORMathBox();
}
}  // namespace

TEST(BRepFeature, AFaceFeatureBuildsItsInternalBodyAndFollowsItsFace) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  EXPECT_EQ(QORMfBRepServices::GetGeoFactory(pad.Spec()),
            As<QORIBrpGraphAccess>(part.Document()->Container("QORMFBRP"))->GetGeoFactory());

  // The pad spans 0 to 100 in x and 0 to 50 in y, so this point is the middle of its top face at z
  // = 20.
  const QORUnicodeString label = RelimitedLabel(pad.FaceAt({50, 25, 20}));
  const auto container = part.Document()->Container("QORPrtCont");
  QORIMfBRepFeature_var created;
  // The factory call also builds the feature: its body is measured below with no Build or update
  // in between. The last argument holds the mode flags, here none.
  As<QORIMfBRepFactory>(container)->CreateMfRsurFromLabel(created, label, pad.Spec(), As<QORIContainer>(container), 0);
  ASSERT_TRUE(created);
  auto* brep = dynamic_cast<QORMfBRep*>(As<QORIMechanicalFeature>(created).Get());
  ASSERT_NE(brep, nullptr);
  const auto errors = As<QORIUpdateError>(created);
  EXPECT_NE(errors->TestExistingUpdateError(), 1);
  ASSERT_NE(brep->GetInternalScope(), nullptr);
  EXPECT_NEAR(InternalBox(*brep).GetLow().GetZ(), 20, 1e-6);
  EXPECT_NEAR(InternalBox(*brep).GetHigh().GetX(), 100, 1e-6);

  pad.SetLength(30);
  part.Update();
  // This feature was not appended to a set of the part, so the test rebuilds it by hand. The
  // part's update has to come first, so that the face already lies at 30.
  As<QORISpecObject>(created)->Build();
  EXPECT_NE(errors->TestExistingUpdateError(), 1);
  EXPECT_NEAR(InternalBox(*brep).GetLow().GetZ(), 30, 1e-6);
  // Low and high z are both 30: the body is the flat top face, moved as a whole and not stretched
  // from 20.
  EXPECT_NEAR(InternalBox(*brep).GetHigh().GetZ(), 30, 1e-6);
}

TEST(BRepFeature, APermanentFaceFeatureNamesItsFaceWithThePadsNode) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const QORUnicodeString label = RelimitedLabel(pad.FaceAt({50, 25, 20}));
  const auto container = part.Document()->Container("QORPrtCont");
  std::uint32_t mode = 0;
  // Writes the permanent build type into the mode word, which starts from 0 and therefore asks for
  // nothing else.
  QORMfBRepUtils::SetBuildTypeFeaturizeMode(MfPermanentBodyType, mode);
  QORIMfBRepFeature_var created;
  As<QORIMfBRepFactory>(container)->CreateMfRsurFromLabel(created, label, pad.Spec(), As<QORIContainer>(container),
                                                          mode);
  ASSERT_TRUE(created);
  auto* brep = dynamic_cast<QORMfBRep*>(As<QORIMechanicalFeature>(created).Get());
  ASSERT_NE(brep, nullptr);
  ASSERT_EQ(brep->GetBRepBuildType(), MfPermanentBodyType);
  QORBrpScope* internal = brep->GetInternalScope();
  ASSERT_NE(internal, nullptr);
  // The scope of a permanent body is still left out of the scopes that are saved.
  EXPECT_FALSE(internal->IsToBeSaved());
  QORBrpScope* padScope = Workbench::WbFeatureServices::ScopeOf(pad.Spec());
  const QORBody_var body = QORMfGNServices::GetBody(internal);
  ASSERT_TRUE(body);
  // Checked before the first face is taken from the list below, whose numbering starts at 1.
  ASSERT_EQ(body->GetNbCells(2), 1);
  QORListPtrQORBrpObject padNodes;
  // The lookup runs in the pad's scope with the face of the feature's own body. One node found
  // there, and held by the internal scope as well, means that both scopes share it and the face
  // was not named anew.
  ASSERT_EQ(padScope->FindNodesAssociatedToObject(QORBaseUnknown_var(body->GetAllCells(2)[1]), padNodes), 1);
  EXPECT_TRUE(internal->Holds(padNodes[1])) << "the face keeps the pad's node";
  EXPECT_NEAR(InternalBox(*brep).GetLow().GetZ(), 20, 1e-6);
}

namespace {
// Gives null for a null feature and for one that is not a B-rep feature, so callers assert the
// result before using it.
QORMfBRep* AsBRep(const QORISpecObject_var& feature) {
  return feature ? dynamic_cast<QORMfBRep*>(As<QORIMechanicalFeature>(feature).Get()) : nullptr;
}
}  // namespace

TEST(BRepFeature, IsRebuiltByThePartsUpdateAndFindsItsInternalScopeAfterOpening) {
  const auto path = (QORTestSupport::TempDir("WorkbenchBRepFeature") / "face.part").string();
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const QORUnicodeString label = RelimitedLabel(pad.FaceAt({50, 25, 20}));
  const auto container = part.Document()->Container("QORPrtCont");
  // A permanent body: its internal scope is private to it, not saved with the graph's own scopes.
  std::uint32_t mode = 0;
  QORMfBRepUtils::SetBuildTypeFeaturizeMode(MfPermanentBodyType, mode);
  QORIMfBRepFeature_var created;
  As<QORIMfBRepFactory>(container)->CreateMfRsurFromLabel(created, label, pad.Spec(), As<QORIContainer>(container),
                                                          mode);
  ASSERT_TRUE(created);
  const auto face = As<QORISpecObject>(created);
  // The name is how the feature is found again once the part has been reopened.
  face->SetName(L"Top");
  // Held by the geometrical set of the part's references, the feature is an input of the part like any other.
  const QORISpecObject_var set = part.Reference(pad.FaceAt({50, 25, 20})).Spec()->GetFather();
  // Being under this set is what makes the part's update rebuild the feature; no Build is called
  // in this test.
  ASSERT_EQ(As<QORIDescendants>(set)->Append(face), S_OK);

  pad.SetLength(30);
  part.Update();
  ASSERT_NE(AsBRep(face), nullptr);
  EXPECT_NEAR(InternalBox(*AsBRep(face)).GetLow().GetZ(), 30, 1e-6) << "rebuilt by the part's update";

  part.Reopen(path);
  // The feature is looked up again by name, and the tests below use this one and not the handle
  // from before the reopening.
  const auto opened = part.Find("Top").Spec();
  QORMfBRep* brep = AsBRep(opened);
  ASSERT_NE(brep, nullptr);
  // Read before any update of the opened part, so the scope must come from opening alone.
  QORBrpScope* internal = brep->GetInternalScope();
  ASSERT_NE(internal, nullptr) << "found without a rebuild";
  EXPECT_FALSE(internal->IsToBeSaved());
  EXPECT_NEAR(InternalBox(*brep).GetLow().GetZ(), 30, 1e-6);
  EXPECT_NEAR(InternalBox(*brep).GetHigh().GetX(), 100, 1e-6);

  part.Find("Pad.1").SetLength(40);
  part.Update();
  // The same brep pointer is measured after the update: the opened feature is rebuilt in place and
  // still follows the pad.
  EXPECT_NEAR(InternalBox(*brep).GetLow().GetZ(), 40, 1e-6);
}

TEST(BRepFeature, AFilletsEdgeIsABRepFeatureThatTheUpdateRebuildsAndMovesOntoAShapeInsertedBeforeIt) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  auto fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 5);
  part.Update();
  const auto access = Workbench::WbFeatureServices::Access(fillet.Spec());
  // The fillet keeps its edges in a list attribute, and the first entry has index 1.
  const QORISpecObject_var edge = access->GetSpecObject(access->GetAttrKey("WbEdges"), 1);
  QORMfBRep* brep = AsBRep(edge);
  ASSERT_NE(brep, nullptr) << "the fillet holds its edge as a library B-rep feature";
  // The edge lies along the top of the pad, so the highest z of its body is the pad's length.
  EXPECT_NEAR(InternalBox(*brep).GetHigh().GetZ(), 20, 1e-6);

  pad.SetLength(30);
  part.Update();
  EXPECT_NEAR(InternalBox(*brep).GetHigh().GetZ(), 30, 1e-6) << "rebuilt before the fillet, on the new edge";

  // A pocket slipped in between the pad and the fillet: the edge now rests on the pocket's result.
  part.InsertAfter(pad);
  // The sketch lies on the top face at its new height of 30. The pocket covers 60 to 80 in x and
  // 20 to 40 in y, clear of the fillet, which reaches only 5 in from y = 0.
  auto pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 30}), Workbench::Rectangle(60, 20, 80, 40)), 5);
  // An empty feature ends the insertion after the pad.
  part.InsertAfter({});
  part.Update();
  EXPECT_FALSE(fillet.Error());
  // The fillet was not edited: its edge feature moved from the pad to the pocket's result by
  // itself.
  EXPECT_TRUE(brep->GetSupport() == As<QORIShapeFeatureBody>(pocket.Spec())->GetResultOUT());
  // A fillet of radius 5 takes from a square edge the area (1 - pi/4) * 25, about 5.365, over a
  // length of 100: about 536.5.
  constexpr double kRound = (1 - 3.14159265358979 / 4) * 25 * 100;
  // 150000 for the pad, less 2000 for the pocket and about 536.5 for the fillet, leaves about
  // 147463.5.
  EXPECT_NEAR(part.Volume(), 100 * 50 * 30 - 20 * 20 * 5 - kRound, 1e-3);
}

namespace {
/// A face feature on the top of a pad, made through the part's factory with a temporary body.
class FaceFeatureOnAPad : public ::testing::Test {
 protected:
  // The pad already exists here, made by its member initializer, but it has no faces to pick until
  // the part is updated.
  void SetUp() override {
    part.Update();
    const auto container = part.Document()->Container("QORPrtCont");
    QORIMfBRepFeature_var created;
    As<QORIMfBRepFactory>(container)->CreateMfRsurFromLabel(created, RelimitedLabel(pad.FaceAt({50, 25, 20})),
                                                            pad.Spec(), As<QORIContainer>(container), 0);
    face = As<QORISpecObject>(created);
    brep = AsBRep(face);
    // A fatal failure in SetUp keeps the test body from running, so the tests use brep without
    // checking it again.
    ASSERT_NE(brep, nullptr);
  }

  Workbench::Part part;
  // Members are built in the order they are declared, so part must stay above pad.
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORISpecObject_var face;
  QORMfBRep* brep = nullptr;
};
}  // namespace

TEST_F(FaceFeatureOnAPad, WhoseFlagsAreWrittenBackAsReadStoresTheSameWordAndStaysASimpleBRep) {
  std::uint32_t before = 0;
  ASSERT_TRUE(brep->GetBRepInfo(before));
  ASSERT_FALSE(brep->IsSuperBRepMode(MfSuperBRep));
  // The three values read from the feature are packed into the flag word again. Anything lost or
  // shifted on the way would show as a difference between before and after.
  brep->SetBRepFlags(brep->GetBRepType(), brep->GetSuperBRepMode(), brep->GetFeaturizeMode());
  std::uint32_t after = 0;
  ASSERT_TRUE(brep->GetBRepInfo(after));
  EXPECT_EQ(after, before);
  EXPECT_FALSE(brep->IsSuperBRepMode(MfSuperBRep));
  // The rewritten flags must still lead to a normal build, not just to an equal word.
  face->Build();
  EXPECT_NE(As<QORIUpdateError>(face)->TestExistingUpdateError(), 1);
  EXPECT_NEAR(InternalBox(*brep).GetLow().GetZ(), 20, 1e-6);
}

TEST_F(FaceFeatureOnAPad, AskedForAPermanentBodyChangesItsBuildTypeAloneAndGivesItsFace) {
  ASSERT_EQ(brep->GetBRepBuildType(), MfTemporaryBodyType);
  // Asking for the body with 1 has a lasting effect: the feature's build type turns from temporary
  // to permanent.
  const QORBody_var body = brep->CalcBody(1);
  EXPECT_EQ(brep->GetBRepBuildType(), MfPermanentBodyType);
  EXPECT_FALSE(brep->IsSuperBRepMode(MfSuperBRep));
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetNbCells(2), 1);
  EXPECT_NEAR(body->GetBoundingBox().GetLow().GetZ(), 20, 1e-6);
}
