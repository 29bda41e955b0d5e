// Selections made in the part itself, checked against the destination's place in the part's order, and the
// featurization of a selected sub-element (journaled when the user picked it, and made a sub-element
// intersection when the user's header asks), on workbench parts.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORIAlias.h"
#include "Host/Frame/QORCommandHeader.h"
#include "Host/Frame/QORExecutionLog.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORProduct.h"
#include "Kivaform/QORMfImport/QORMfSpecImportManager.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

// Gives the alias as a std::wstring, so that the expected messages can be put together with +.
std::wstring AliasOf(const Workbench::Feature& feature) { return As<QORIAlias>(feature.Spec())->GetAlias().Str(); }

/// A part with two pads, the first one current.
struct InPart : ::testing::Test {
  // The second part stands for a foreign document: what is selected in it has no place in the
  // first part's order.
  Workbench::Part part, other;
  // The pads are created in this order, and that order is what the in-part check measures. Tests
  // that depend on the current feature set it themselves with MakeCurrent.
  Workbench::Feature first = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature second = part.Pad(Workbench::Rectangle(10, 10), 40);

  void SetUp() override {
    part.Update();
    other.Update();
  }
  QORISpecImportManager_var Manager() const { return As<QORISpecImportManager>(part.PartFeature()); }
  // FeaturizeSelection is called on the implementation class, so the interface handle is cast down
  // to it.
  QORMfSpecImportManager* Implementation() const { return dynamic_cast<QORMfSpecImportManager*>(Manager().Get()); }
  QORPathElement_var Selecting(const Workbench::Feature& feature) const {
    return PathOf({part.PartFeature().Get(), feature.Spec().Get()});
  }
  QORPathElement_var PartPath() const { return PathOf({part.PartFeature().Get()}); }
  void MakeCurrent(const Workbench::Feature& feature) const {
    As<QORIPrtPart>(part.PartFeature())->SetCurrentFeature(feature.Spec());
  }
  /// The path to the sub-element of the feature's result at the element.
  QORPathElement_var SelectingCell(const Workbench::Element& element) const {
    // The cell is decoded into a sub-element access within the scope of the feature it was found
    // on. When decoding fails the path is empty, which callers have to check before using its
    // leaf.
    const QORBaseUnknown_var access(
        QORBRepDecode(As<QORCell>(element.cell), QORMfGNServices::GetScope(element.feature, nullptr, 0)).Get());
    return access ? PathOf({part.PartFeature().Get(), element.feature.Get(), access.Get()}) : QORPathElement_var();
  }
};

/// An execution log active for the scope.
struct ActiveLog {
  ActiveLog() { QORExecutionLog::Start(); }
  ~ActiveLog() { QORExecutionLog::Stop(); }
};

TEST_F(InPart, ASelectionOfAnotherPartIsAcceptedAsItIs) {
  const auto selection = PathOf({other.PartFeature().Get(), other.Line({0, 0, 0}, {1, 0, 0}).Spec().Get()});
  // The result is compared with the selection itself: a path from another part comes back as it
  // was given, while a null selection is an error and not an acceptance.
  QORPathElement_var result;
  QORUnicodeString message;
  EXPECT_EQ(Manager()->CheckSelectionInPart(selection.Get(), nullptr, nullptr, PartPath().Get(), result, message),
            S_OK);
  EXPECT_EQ(result, selection);
  EXPECT_EQ(Manager()->CheckSelectionInPart(nullptr, nullptr, nullptr, PartPath().Get(), result, message), E_FAIL);
}

TEST_F(InPart, AFeatureAfterTheCurrentOneIsRefusedNamingTheTarget) {
  // With this level at 0 the place in the part's order decides. The test after this one leaves the
  // level alone, and there the same selection is accepted.
  QORScopedLevel noSelectSetting("IRD_SELECT_SETTING", 0);
  MakeCurrent(first);
  QORPathElement_var result;
  QORUnicodeString message;
  // A refusal answers 1, apart from the E_FAIL of a null selection, so a caller that tests for
  // failure codes alone would miss it. The destination path ends at the part, so the current
  // feature gives the place, and the message names it.
  EXPECT_EQ(
      Manager()->CheckSelectionInPart(Selecting(second).Get(), nullptr, nullptr, PartPath().Get(), result, message), 1);
  EXPECT_FALSE(result);
  EXPECT_EQ(std::wstring(message.Str()),
            L"The selected geometry comes after " + AliasOf(first) + L" and cannot be used there.");

  // The boundary case: the limit includes the current feature, and what comes after it is refused.
  EXPECT_EQ(
      Manager()->CheckSelectionInPart(Selecting(first).Get(), nullptr, nullptr, PartPath().Get(), result, message),
      S_OK)
      << "the current feature itself";
  EXPECT_TRUE(result);
}

TEST_F(InPart, InsideAnOrderedBodyTheInPartSelectionSettingAcceptsAtOnce) {
  // The same setup as in the refusal above but for the level, so the level alone accounts for the
  // different answer.
  MakeCurrent(first);
  QORPathElement_var result;
  QORUnicodeString message;
  EXPECT_EQ(
      Manager()->CheckSelectionInPart(Selecting(second).Get(), nullptr, nullptr, PartPath().Get(), result, message),
      S_OK);
  EXPECT_EQ(result->GetLeaf(), second.Spec());
}

TEST_F(InPart, AFeaturizedSelectionIsItsFeatureOrTheFeatureMadeFromItsSubElement) {
  QORUnicodeString message;
  const auto ofFeature = Selecting(first);
  EXPECT_EQ(Implementation()->FeaturizeSelection(ofFeature.Get(), MfFunctionalFeaturization, 0, message, {}, {}),
            ofFeature)
      << "a feature needs no featurization";

  QORScopedLevel classic("IRD_CONTRACT_FEATURE_BREP", 0);
  // The pad is 100 by 50 and 20 high, so this point is the middle of its top face.
  const Workbench::Element top = first.FaceAt({50, 25, 20});
  const QORBaseUnknown_var face(
      QORBRepDecode(As<QORCell>(top.cell), QORMfGNServices::GetScope(top.feature, nullptr, 0)).Get());
  ASSERT_TRUE(face);
  const auto ofFace = PathOf({part.PartFeature().Get(), first.Spec().Get(), face.Get()});
  // A permanent body is asked for together with no featurization. The build type checked below
  // shows that the second flag wins.
  const QORPathElement_var made =
      Implementation()->FeaturizeSelection(ofFace.Get(), MfNoFeaturization | MfPermanentBody, 0, message, {}, {});
  ASSERT_TRUE(made) << std::wstring(message.Str());
  const auto brep = As<QORIMfBRep>(made->GetLeaf());
  ASSERT_TRUE(brep);
  EXPECT_EQ(brep->GetBRepBuildType(), MfTemporaryBodyType) << "no featurization makes a temporary body only";
}

TEST_F(InPart, ASelectionThatCannotBeFeaturizedGivesNothingAndTheMessageBang) {
  // A product at the end of the path is neither a feature nor a sub-element of one, so there is
  // nothing to featurize.
  const auto product = QORMake<QORProduct>(QORUnicodeString(L"P"), nullptr, 0);
  const auto path = PathOf({part.PartFeature().Get(), product.Get()});
  QORUnicodeString message;
  EXPECT_FALSE(Implementation()->FeaturizeSelection(path.Get(), MfFunctionalFeaturization, 0, message, {}, {}));
  EXPECT_EQ(std::wstring(message.Str()), L"!");
  EXPECT_FALSE(Implementation()->FeaturizeSelection(nullptr, MfFunctionalFeaturization, 0, {}, {}));
}

TEST_F(InPart, AFunctionalFeaturizationJournalsTheSelectionsTheUserPicked) {
  QORScopedLevel classic("IRD_CONTRACT_FEATURE_BREP", 0);
  const auto top = SelectingCell(first.FaceAt({50, 25, 20}));
  // The middle of the side at y = 0, halfway up the height of 20.
  const auto side = SelectingCell(first.FaceAt({50, 0, 10}));
  ASSERT_TRUE(top && side);
  QORUnicodeString message;
  // The count is compared with itself and not with zero, so inputs that the journal holds already
  // do not disturb the test.
  const std::size_t before = QORExecutionLog::Inputs().size();
  ASSERT_TRUE(Implementation()->FeaturizeSelection(top.Get(), MfFunctionalFeaturization, 0, message, {}, {}));
  EXPECT_EQ(QORExecutionLog::Inputs().size(), before) << "no log, no journal";

  // Declared after the first call on purpose: that call must run without a log, the ones below
  // with it.
  const ActiveLog log;
  // Only the top face is recorded as picked; the side stays unpicked for the whole test.
  QORExecutionLog::RecordPick(top->GetLeaf());
  EXPECT_TRUE(Implementation()->FeaturizeSelection(top.Get(), MfFunctionalFeaturization, 0, message, {}, {}));
  // Four calls follow the pick. The top takes index 1 and is journaled; the unpicked side takes 2
  // and is not; the relimited call takes no index; the top again takes 3. Two inputs are left,
  // with indices 1 and 3, and the next free index is 4.
  EXPECT_TRUE(Implementation()->FeaturizeSelection(side.Get(), MfFunctionalFeaturization, 0, message, {}, {}));
  EXPECT_TRUE(Implementation()->FeaturizeSelection(top.Get(), MfRelimitedFeaturization, 0, message, {}, {}));
  EXPECT_TRUE(Implementation()->FeaturizeSelection(top.Get(), MfFunctionalFeaturization, 0, message, {}, {}));
  const auto& inputs = QORExecutionLog::Inputs();
  // Fatal, because the lines below read both entries by position.
  ASSERT_EQ(inputs.size(), 2u) << "only functional featurizations of what the user picked";
  EXPECT_EQ(inputs[0].name, "Boundary");
  EXPECT_EQ(inputs[0].index, 1);
  EXPECT_EQ(inputs[0].value, top);
  EXPECT_EQ(inputs[1].index, 3) << "the side that was not picked took the second index";
  EXPECT_EQ(QORJournalingInputSpecSink::Get()->GetCurrentIndex(), 4);
}

}  // namespace

namespace {

TEST(InPartOrder, GeometryAbsorbedBeforeTheDestinationIsRefusedNamingTheAbsorbingFeature) {
  QORScopedLevel noSelectSetting("IRD_SELECT_SETTING", 0);
  Workbench::Part part;
  // The three pads follow each other in the part's order, so the boss lies between the selected
  // pad and the last one.
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto boss = part.Pad(Workbench::Rectangle(10, 10), 40);
  const auto last = part.Pad(Workbench::Rectangle(5, 5), 60);
  part.Update();
  const auto manager = As<QORISpecImportManager>(part.PartFeature());
  const auto selection = PathOf({part.PartFeature().Get(), pad.Spec().Get()});
  QORPathElement_var result;
  QORUnicodeString message;
  // Here the destination path ends at a feature, which gives the place directly, without the
  // current feature.
  const auto atLast = PathOf({part.PartFeature().Get(), last.Spec().Get()});
  // Seen from the last pad, the first one is already absorbed by the boss, and the message names
  // the boss, not the destination.
  EXPECT_EQ(manager->CheckSelectionInPart(selection.Get(), nullptr, nullptr, atLast.Get(), result, message), 1);
  EXPECT_EQ(std::wstring(message.Str()),
            L"The selected geometry is not shown at this place: " + AliasOf(boss) + L" absorbs it before.");
  EXPECT_FALSE(result);
  // The boundary case: at the boss itself the first pad is not absorbed yet, so it can still be
  // selected.
  const auto atBoss = PathOf({part.PartFeature().Get(), boss.Spec().Get()});
  EXPECT_EQ(manager->CheckSelectionInPart(selection.Get(), nullptr, nullptr, atBoss.Get(), result, message), S_OK)
      << "at the place of the feature that absorbs it";
}

}  // namespace

namespace {

/// A block with a pocket in its top that runs out over its side at x = 0; the edge where the pocket's floor
/// meets that side is featurized as a C1 intersection. As a sub-element it is an intersection edge only
/// where it branches, which it does not.
struct IntersectionFeaturization : ::testing::Test {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // Left empty here, since its sketch lies on a face of the pad, and that face is looked up after
  // the first update in SetUp.
  Workbench::Feature pocket;

  void SetUp() override {
    part.Update();
    // The rectangle starts at x = -10, outside the block, so the pocket cuts through the side at x
    // = 0. It goes 5 down from z = 20, which puts its floor at z = 15.
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(-10, 10, 20, 20)), 5);
    part.Update();
  }
  /// Whether the relimited featurization of the edge makes an intersection edge.
  bool MakesAnIntersectionEdge() {
    // The point has x = 0 on the block's side and z = 15 on the pocket's floor, so it lies on the
    // edge where the two meet.
    const Workbench::Element edge = pocket.EdgeAt({0, 15, 15});
    const QORBaseUnknown_var access(
        QORBRepDecode(As<QORCell>(edge.cell), QORMfGNServices::GetScope(edge.feature, nullptr, 0)).Get());
    const auto path = PathOf({part.PartFeature().Get(), pocket.Spec().Get(), access.Get()});
    auto* manager = dynamic_cast<QORMfSpecImportManager*>(As<QORISpecImportManager>(part.PartFeature()).Get());
    QORUnicodeString message;
    const QORPathElement_var made = manager->FeaturizeSelection(
        path.Get(), MfRelimitedFeaturization | MfFeaturizeC1Intersection | MfPermanentBody, 0, message, {}, {});
    EXPECT_TRUE(made) << std::wstring(message.Str());
    // A featurization that gives nothing also answers false, but the expectation above has then
    // failed the test, so it cannot pass for a sub-element.
    return made && As<QORIMfIntersectionEdge>(made->GetLeaf());
  }
};

TEST_F(IntersectionFeaturization, TheCheckedGeometryHeaderFeaturizesItAsASubElement) {
  QORScopedLevel classic("IRD_CONTRACT_FEATURE_BREP", 0);
  EXPECT_TRUE(MakesAnIntersectionEdge());
  // It has the same name and title as the check header below and lives to the end of the test, so
  // a match by name alone would show here.
  const QORCommandHeader_var plain = QORCommandHeader::Create("USMHGeometry", "Geometry");
  EXPECT_TRUE(MakesAnIntersectionEdge()) << "a header that is no check header";
  // Created with state 0, so its mere existence must change nothing until SetState(1).
  QORCheckHeader_var header = QORCheckHeader::Create("USMHGeometry", "Geometry", 0);
  EXPECT_TRUE(MakesAnIntersectionEdge()) << "a check header that is off";
  header->SetState(1);
  // As a sub-element the edge would need to branch to become an intersection edge, so false is the
  // sign that the header was followed.
  EXPECT_FALSE(MakesAnIntersectionEdge());
  {
    // The header stays on inside this block; the level at 0 alone brings the intersection edge
    // back.
    QORScopedLevel noC1("IRD_C1BRANCH", 0);
    EXPECT_TRUE(MakesAnIntersectionEdge());
  }
  // Assigning an empty handle gives up the test's hold on the header. The plain one is still alive
  // and must not take its place.
  header = QORCheckHeader_var();
  EXPECT_TRUE(MakesAnIntersectionEdge()) << "the header is gone";
}

}  // namespace
