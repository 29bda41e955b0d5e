// The paste services: what a target may include, where a pasted feature goes after the insertion point, and
// the father of a feature pasted without a place.

#include <gtest/gtest.h>

#include "Host/Features/QORFormat.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/Support/QORTestPaste.h"

namespace {

class PasteServices : public ::testing::Test {
 protected:
  QORIContainer_var Container() const { return part.PartFeature()->GetFeatContainer(); }
  QORIPrtContCCPManagement_var Management() const { return As<QORIPrtContCCPManagement>(Container()); }
  void MakeCurrent(const QORISpecObject_var& feature) const {
    As<QORIPrtManagement>(part.PartFeature())->SetCurrentFeature(feature);
  }
  /// A point taken out of its set, as a paste leaves a copy that came without a place.
  QORISpecObject_var LoosePoint() {
    const QORISpecObject_var point = part.Point({1, 2, 3}).Spec();
    As<QORIDescendants>(point->GetFather())->RemoveChild(point);
    return point;
  }
  int PositionIn(const QORISpecObject_var& father, const QORISpecObject_var& child) const {
    return As<QORIDescendants>(father)->GetPosition(child);
  }

  Workbench::Part part;
};

TEST_F(PasteServices, AFeatureGoesIntoAToolAndNothingGoesAfterTheLastChildThatCannotBeWorkedIn) {
  const QORISpecObject_var pad = part.Pad(Workbench::Rectangle(10, 10), 5).Spec();
  part.NewGeometricalSet();
  part.Point({1, 2, 3});
  const QORISpecObject_var last = part.Point({4, 5, 6}).Spec();
  EXPECT_EQ(QORMfCCPServices::CanInclude(part.MainBody(), pad, 2), S_OK);
  EXPECT_EQ(QORMfCCPServices::CanInclude(last, pad, 1), E_FAIL) << "the point is its set's last child";
  EXPECT_EQ(QORMfCCPServices::CanInclude(QORISpecObject_var(), pad, 0), E_FAIL);
}

TEST_F(PasteServices, AVolumePastedAsSpecificationGoesIntoNoBody) {
  const QORISpecObject_var set = part.NewGeometricalSet().Spec();
  const QORISpecObject_var point = part.Point({1, 2, 3}).Spec();
  const QORFormat* specification = QORTestSupport::PasteFormat(Container(), "QORPrtCont");
  const QORFormat* result = QORTestSupport::PasteFormat(Container(), "QORPrtResult");
  ASSERT_TRUE(specification && result);
  EXPECT_EQ(QORMfCCPServices::IsShapeBodyAllowedForPaste(point, part.MainBody(), Container(), specification), 1);
  As<QORIProperty>(point)->SetProperty("volume", QORPropertyValue(std::int64_t{1}));
  EXPECT_EQ(QORMfCCPServices::IsShapeBodyAllowedForPaste(point, part.MainBody(), Container(), specification), 0);
  EXPECT_EQ(QORMfCCPServices::IsShapeBodyAllowedForPaste(point, part.MainBody(), Container(), result), 1);
  EXPECT_EQ(QORMfCCPServices::IsShapeBodyAllowedForPaste(point, set, Container(), specification), 1);
  As<QORIWFSTool>(set)->SetPrivate(1);
  EXPECT_EQ(QORMfCCPServices::IsShapeBodyAllowedForPaste(point, set, Container(), result), 0) << "a private set";
}

TEST_F(PasteServices, FeaturesPlacedOneAfterTheOtherFollowTheInsertionPointInOrder) {
  const QORISpecObject_var sketch = part.NewSketch(Workbench::Rectangle(10, 10)).Spec();
  const QORISpecObject_var pad = part.Pad(Workbench::Sketch(sketch), 5).Spec();
  const QORISpecObject_var first = part.Pad(Workbench::Rectangle(20, 20), 5).Spec();
  const QORISpecObject_var second = part.Pad(Workbench::Rectangle(30, 30), 5).Spec();
  const QORISpecObject_var body = part.MainBody();
  As<QORIDescendants>(body)->RemoveChild(first);
  As<QORIDescendants>(body)->RemoveChild(second);
  Management()->SetCurrentForInsertion(sketch, 0);

  EXPECT_EQ(QORMfCCPServices::InsertAfterCurrent(first, Container(), QORISpecObject_var(), 0), S_OK);
  EXPECT_EQ(QORMfCCPServices::InsertAfterCurrent(second, Container(), QORISpecObject_var(), 0), S_OK);
  EXPECT_EQ(PositionIn(body, first), PositionIn(body, sketch) + 1);
  EXPECT_EQ(PositionIn(body, second), PositionIn(body, sketch) + 2);
  EXPECT_EQ(PositionIn(body, pad), PositionIn(body, sketch) + 3);
  EXPECT_EQ(Management()->GetCurrentForInsertion(), second);
  EXPECT_EQ(QORMfCCPServices::InsertAfterCurrent(QORISpecObject_var(), Container(), {}, 0), E_FAIL);
}

TEST_F(PasteServices, AFeatureAfterOneOfAPrivateSetGoesAfterTheSetOnlyWhenItMayClimb) {
  const QORISpecObject_var outer = part.NewGeometricalSet().Spec();
  const QORISpecObject_var inner =
      As<QORIMechanicalRootFactory>(Container())->CreateGeometricalSetInDestination(L"", outer, 1);
  ASSERT_EQ(inner->GetFather(), outer);
  part.WorkIn(inner);
  const QORISpecObject_var point = part.Point({1, 2, 3}).Spec();
  ASSERT_EQ(point->GetFather(), inner);
  As<QORIWFSTool>(inner)->SetPrivate(1);
  ASSERT_EQ(QORZvrSetServices::IsAPrivateSet(inner), S_OK);
  const QORISpecObject_var pasted = LoosePoint();

  EXPECT_THROW(QORMfCCPServices::InsertAfterCurrent(pasted, Container(), point, 0), QORThrown);
  EXPECT_FALSE(pasted->GetFather());
  MakeCurrent(outer);
  Management()->SetCurrentForInsertion(point, 0);
  EXPECT_EQ(QORMfCCPServices::InsertAfterCurrent(pasted, Container(), QORISpecObject_var(), 1), S_OK);
  EXPECT_EQ(pasted->GetFather(), outer);
}

TEST_F(PasteServices, AGeometricalElementWithoutAPlaceGoesIntoTheCurrentSetOrANewOne) {
  const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtCont");
  const QORISpecObject_var first = LoosePoint();
  const QORISpecObject_var set = part.NewGeometricalSet().Spec();
  MakeCurrent(set);
  QORMfCCPServices::DefineFather(first, format, Container());
  EXPECT_EQ(first->GetFather(), set);

  Workbench::Part other;
  const QORIContainer_var container = other.PartFeature()->GetFeatContainer();
  const QORISpecObject_var second = other.Point({1, 2, 3}).Spec();
  const QORISpecObject_var made = second->GetFather();
  As<QORIDescendants>(made)->RemoveChild(second);
  QORMfCCPServices::DefineFather(second, format, container);
  EXPECT_EQ(second->GetFather(), made) << "the part's first geometrical set";
}

TEST_F(PasteServices, AnElementMarkedOrderedThatNoSetTakesGetsANewOrderedSet) {
  const QORISpecObject_var pasted = LoosePoint();
  // The only set of the part is the one the point was made in: make it refuse the point.
  for (const QORISpecObject_var& set :
       As<QORIDescendants>(part.PartFeature())->GetDirectChildren(QORIWFSTool::InterfaceName()))
    As<QORIWFSTool>(set)->SetPrivate(1);
  As<QORIProperty>(pasted)->SetProperty("ogs_aggregated", QORPropertyValue(std::int64_t{1}));
  MakeCurrent(part.MainBody());
  QORMfCCPServices::DefineFather(pasted, QORFormat::GetRegisteredFormat("QORPrtCont"), Container());

  const QORISpecObject_var set = pasted->GetFather();
  ASSERT_TRUE(set);
  EXPECT_EQ(QORZvrSetServices::IsAnOrderedSet(set, 0), S_OK);
}

TEST_F(PasteServices, AnElementFromABodyThatTheCurrentBodyCannotTakeIsRefusedRatherThanLeftWithoutFather) {
  const QORISpecObject_var pasted = LoosePoint();
  As<QORIProperty>(pasted)->SetProperty("mechanical_tool_aggregated", QORPropertyValue(std::int64_t{1}));
  MakeCurrent(part.MainBody());
  try {
    QORMfCCPServices::DefineFather(pasted, QORFormat::GetRegisteredFormat("QORPrtCont"), Container());
    ADD_FAILURE() << "a point without procedural view was accepted by the body";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORMfErrInvalidDestination"));
  }
  EXPECT_FALSE(pasted->GetFather());
}

TEST_F(PasteServices, TheBooleanOfABodyIsFoundFromTheBody) {
  const QORISpecObject_var body = part.NewBody().Spec();
  part.Pad(Workbench::Rectangle(10, 10), 5);
  part.WorkIn(part.MainBody());
  part.Pad(Workbench::Rectangle(20, 20), 5);
  const QORISpecObject_var operation = part.Boolean(Workbench::Feature(body), Workbench::Part::Operation::Union).Spec();
  EXPECT_EQ(QORMfCCPServices::GetBooleanOperationOfSolidTool(As<QORIMechanicalTool>(body)), operation);
  EXPECT_FALSE(QORMfCCPServices::GetBooleanOperationOfSolidTool(As<QORIMechanicalTool>(part.MainBody())));
}

TEST_F(PasteServices, APastedVolumeGoesIntoTheCurrentSetWhateverTheVolume) {
  const QORISpecObject_var set = part.NewGeometricalSet().Spec();
  const QORISpecObject_var point = part.Point({1, 2, 3}).Spec();
  MakeCurrent(set);
  const QORISpecObject_var first = QORMfCCPServices::FindAggregantForVolume(point, part.PartFeature(), Container());
  EXPECT_EQ(first, set);
  EXPECT_EQ(QORMfCCPServices::FindAggregantForVolume({}, part.PartFeature(), Container()), first);
  EXPECT_EQ(QORMfCCPServices::CanBeCopiedARorARWL(point), 1);
  EXPECT_EQ(QORMfCCPServices::CanBeCopiedARorARWL({}), 0);
}

}  // namespace
