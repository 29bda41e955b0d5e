// Around a delete: the part's current feature moves off what goes, before and after the removal, and a shape
// feature leaves its body's chain before it is deleted.

#include <gtest/gtest.h>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/BRepFeatures/QORIZviUseMfBRep.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Kivaform/QORMfShape/QORZvrShapeFeaturePropertiesAdapter.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"
#include "Workbench/Features/WbNames.h"

namespace {

/// A relation that is no mechanical feature, which may be current.
class ProbeRelation : public QORIKnqRelation {
  QOR_CLASS(ProbeRelation);

 public:
  QORUnicodeString GetName() override { return L"Relation"; }
  void SetName(const QORUnicodeString&) override {}
  QORBaseUnknown_var GetOwner() override { return {}; }
  void SetOwner(QORBaseUnknown*) override {}
  QORListValQORBaseUnknown_var GetInputs() override { return {}; }
  QORListValQORBaseUnknown_var GetOutputs() override { return {}; }
  HRESULT Evaluate() override { return S_OK; }
  int IsActivated() override { return 1; }
  void Activate(int) override {}
};

/// A pad built on the element its "ProbeSupport" input names.
class BuiltOnProperties : public QORZvrShapeFeaturePropertiesAdapter {
  QOR_CLASS(BuiltOnProperties);

 public:
  // The pad reports the element its input points at. If the attribute is missing or nothing is
  // set, the list stays as it was and the call still succeeds.
  HRESULT GiveMeYourBRepSpecifications(QORListValQORIZviUseMfBRep_var& specifications) override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    const QORISpecAttrKey_var key = access->GetAttrKey("ProbeSupport");
    if (const QORISpecObject_var element = key ? access->GetSpecObject(key) : QORISpecObject_var())
      specifications.Append(As<QORIZviUseMfBRep>(element));
    return S_OK;
  }
};

/// An element that a shape can be built on and that can be shown, without graphic properties or notifier.
class ProbeElement : public QORIZviUseMfBRep, public QORIMechanicalVisu {
  QOR_CLASS(ProbeElement);

 public:
  HRESULT GetBRepFlag(bool& flag) override {
    flag = false;
    return S_OK;
  }
  HRESULT GetBRepBuildType(int& type) override {
    type = 1;
    return S_OK;
  }
  // The element has no body of its own to give, so a caller must cope with this failure.
  HRESULT GetBRepInternalBody(QORBody_var&) override { return E_FAIL; }
  // Accepts the call without keeping a state: both statuses below go on answering 1.
  HRESULT VisuOnOff(int) override { return S_OK; }
  int GetVisuStatus() override { return 1; }
  int GetShowStatus() override { return 1; }
};

}  // namespace

// The pad probe derives from the workbench's pad type and adds one input. Its name "ProbeSupport"
// is the key by which BuiltOnProperties finds the element, so both spellings must agree.
QOR_DECLARE_STARTUPS(
    DeletePreparationTests, {"DeleteProbeRelation", "", "", "", {}}, {"DeleteProbeElement", "", "", "", {}},
    {"DeleteProbePad", "", "", Workbench::kPadType, {{"ProbeSupport", QORAttr::Specobject, 0, QORAttr::In}}});
QOR_REGISTER(ProbeRelation).Kind(2).Extends("DeleteProbeRelation").Answers<QORIKnqRelation>();
QOR_REGISTER(ProbeElement).Kind(2).Extends("DeleteProbeElement").Answers<QORIZviUseMfBRep, QORIMechanicalVisu>();
// Puts the adapter in place as the probe pad's shape properties, so that code asking for them gets
// the element it is built on.
QOR_REGISTER(BuiltOnProperties).Kind(2).Extends("DeleteProbePad").Answers<QORIShapeFeatureProperties>();

namespace {

// The tests rely on the order that SetUp leaves in the part body: pad, second sketch, second
// pocket, third sketch, third pocket. The pockets' sketches are kept apart because the current
// feature may fall back on a sketch as well as on a shape.
class DeletePreparation : public ::testing::Test {
 protected:
  void SetUp() override {
    first = part.Pad(Workbench::Rectangle(100, 50), 20).Spec();
    secondSketch = part.NewSketch(Workbench::Rectangle(10, 10)).Spec();
    second = part.Pocket(Workbench::Sketch(secondSketch), 5).Spec();
    thirdSketch = part.NewSketch(Workbench::Rectangle(20, 20)).Spec();
    third = part.Pocket(Workbench::Sketch(thirdSketch), 5).Spec();
    part.Update();
  }
  QORIPrtContCCPManagement_var Management() const {
    return As<QORIPrtContCCPManagement>(part.PartFeature()->GetFeatContainer());
  }
  QORISpecObject_var Current() const { return As<QORIPrtPart>(part.PartFeature())->GetCurrentFeature(); }
  // Written through the management interface, while Current reads through the part interface, so
  // the checks see what other callers of the part would see.
  void MakeCurrent(const QORISpecObject_var& feature) const {
    As<QORIPrtManagement>(part.PartFeature())->SetCurrentFeature(feature);
  }

  Workbench::Part part;
  QORISpecObject_var first, secondSketch, second, thirdSketch, third;
};

TEST_F(DeletePreparation, ACurrentShapeFeatureAboutToGoGivesWayToThePreviousShapeOrItsBody) {
  struct Case {
    const char* what;
    QORISpecObject_var deleted;
    QORISpecObject_var current;
    QORISpecObject_var expected;
  };
  // Before a delete only shapes count, so the third pocket gives way to the second and the sketch
  // between them is passed over. The pad has no shape before it and falls back on its body.
  const Case cases[] = {
      {"the last pocket: the pocket before it", third, third, second},
      {"the first pad: its body", first, first, part.MainBody()},
      {"a shape feature that is not current: nothing", second, third, third},
  };
  for (const Case& c : cases) {
    // Set anew for each case, as the case before may have moved it.
    MakeCurrent(c.current);
    Management()->ChangeCurrentFeatureBeforeDelete(c.deleted);
    EXPECT_EQ(Current(), c.expected) << c.what;
  }
}

TEST_F(DeletePreparation, AGeometricalSetAboutToGoMakesThePartBodyCurrent) {
  const QORISpecObject_var set = part.NewGeometricalSet().Spec();
  MakeCurrent(third);
  // The current pocket is not in the set, yet the part body becomes current all the same.
  Management()->ChangeCurrentFeatureBeforeDelete(set);
  EXPECT_EQ(Current(), part.MainBody());
}

TEST_F(DeletePreparation, AfterTheCurrentFeatureGoesTheFirstFeatureBeforeItThatStaysIsCurrent) {
  MakeCurrent(third);
  // Nothing is really deleted in this test. The list alone tells the method what to treat as gone,
  // so the same features serve for all three calls.
  Management()->RestoreOneCurrentFeatureAfterDelete({first});
  EXPECT_EQ(Current(), third) << "the current feature stays when it is not deleted";

  // In the body each pocket follows its own sketch.
  Management()->RestoreOneCurrentFeatureAfterDelete({third});
  EXPECT_EQ(Current(), thirdSketch);
  MakeCurrent(third);
  // Going back from the third pocket, its sketch and the second pocket are both listed as gone, so
  // the walk ends at the second sketch.
  Management()->RestoreOneCurrentFeatureAfterDelete({third, thirdSketch, second});
  EXPECT_EQ(Current(), secondSketch) << "the third feature before the current one";
}

TEST_F(DeletePreparation, ACutOfTheCurrentPocketLeavesTheOneBeforeItCurrentAndThePartBuilt) {
  MakeCurrent(third);
  const double volume = part.Volume();
  const auto container = As<QORICutAndPastable>(part.PartFeature()->GetFeatContainer());
  const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtCont");
  QORListValQORBaseUnknown_var removal;
  // The cut has two steps that must run in this order: BoundaryRemove turns the selection into the
  // list to remove, and Remove works on that list.
  ASSERT_EQ(container->BoundaryRemove(removal, {third}, format), 1);
  ASSERT_EQ(container->Remove(removal, format), 1);

  // The neighbour before the pocket is its own sketch, which stays after the cut and so becomes
  // current, not the second pocket.
  EXPECT_EQ(Current(), thirdSketch);
  EXPECT_FALSE(part.Find(third->GetName().ConvertToChar()));
  part.Update();
  EXPECT_NEAR(part.Volume(), volume, 1e-6);
}

TEST_F(DeletePreparation, AShapeFeaturesOwnSketchGoesWithItOrAloneAndReferencePlanesStay) {
  // The pocket's sketch moved under the pocket, as a profile owned by its feature.
  const QORISpecObject_var body = secondSketch->GetFather();
  // The sketch leaves the body before it is appended to the pocket, and the father is checked
  // afterwards, since all the cases below depend on the pocket owning it.
  ASSERT_EQ(As<QORIDescendants>(body)->RemoveChild(secondSketch), S_OK);
  ASSERT_EQ(As<QORIDescendants>(second)->Append(secondSketch), S_OK);
  ASSERT_EQ(secondSketch->GetFather(), second);
  struct Case {
    const char* what;
    QORListValQORISpecObject_var removed;
    int expected;
  };
  // An owned sketch may go if it is the only entry or if its owner is listed too. What counts is
  // the length of the list and not the number of different features: the same sketch twice makes
  // two entries without the owner, and that is refused.
  const Case cases[] = {
      {"alone", {secondSketch}, 1},
      {"with its pocket", {secondSketch, second}, 1},
      {"with other features but not its pocket", {secondSketch, third}, 0},
      {"listed alone twice is not alone", {secondSketch, secondSketch}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Management()->IsFeatureRemovable(secondSketch, c.removed), c.expected) << c.what;
  // This sketch still belongs to the body and not to a pocket, so it may go with others even
  // though the pocket that uses it is not listed.
  EXPECT_EQ(Management()->IsFeatureRemovable(thirdSketch, {thirdSketch, first}), 1) << "a sketch of the body";

  const QORListValQORISpecObject_var planes = As<QORIPrtPart>(part.PartFeature())->GetReferencePlanes();
  // Without this check an empty list would let the loop below pass without testing a plane.
  ASSERT_GT(planes.Size(), 0);
  // Even a plane listed alone is refused, where an owned sketch alone was accepted.
  for (const auto& plane : planes) EXPECT_EQ(Management()->IsFeatureRemovable(plane, {plane}), 0);
}

TEST_F(DeletePreparation, AnElementBuiltOnThatCannotBeShownAgainDoesNotStopTheCut) {
  const QORIContainer_var container = part.PartFeature()->GetFeatContainer();
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), "DeleteProbeElement", "DeleteProbeElement", container);
  const QORISpecObject_var element = startUp ? startUp->Instanciate(L"Element", container, 0) : nullptr;
  ASSERT_TRUE(element);
  const QORISpecObject_var pad = part.Pad("DeleteProbePad", Workbench::Sketch(thirdSketch), 3).Spec();
  const auto access = As<QORISpecAttrAccess>(pad);
  // This link is what makes the pad report the element as the thing it is built on; without it the
  // cut would never meet the element.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("ProbeSupport"), element.Get(), 0), S_OK);
  const QORISpecObject_var point = part.Point({1, 2, 3}).Spec();
  // Searches the container's members by identity, because a handle to a feature stays set after
  // the cut and so does not show whether the feature is still in the part.
  const auto inPart = [&container](const QORISpecObject_var& feature) {
    for (const QORBaseUnknown_var& member : container->ListMembers(QORISpecObject::InterfaceName()))
      if (As<QORISpecObject>(member) == feature) return true;
    return false;
  };
  // Both must be found beforehand, or their absence after the cut would prove nothing.
  ASSERT_TRUE(inPart(pad) && inPart(point));

  const auto cut = As<QORICutAndPastable>(container);
  const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtCont");
  QORListValQORBaseUnknown_var removal;
  cut->BoundaryRemove(removal, {pad, point}, format);
  // The element answers as showable but has no graphic properties, and the removal has to get past
  // that without throwing.
  EXPECT_NO_THROW(cut->Remove(removal, format));
  EXPECT_FALSE(inPart(pad));
  EXPECT_FALSE(inPart(point)) << "removed with the pad, not left without its naming scope";
}

TEST_F(DeletePreparation, AfterACutOfTheCurrentBodyThePartBodyIsCurrent) {
  const QORISpecObject_var other = part.NewBody().Spec();
  part.Pad(Workbench::Rectangle(200, 0, 210, 10), 5);
  MakeCurrent(other);
  // The body is only listed as gone, not deleted. Being current and listed, it has to be replaced
  // by a body that stays.
  Management()->RestoreOneCurrentFeatureAfterDelete({other});
  EXPECT_EQ(Current(), part.MainBody()) << "the nearest top-level tool before it";
}

TEST_F(DeletePreparation, AfterTheCurrentRelationGoesWithNothingBeforeItThePartBodyIsCurrent) {
  // Held by the body outside its list of children, the relation has no feature before it.
  const QORISpecObject_var body = part.MainBody();
  const QORIContainer_var container = body->GetFeatContainer();
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), "DeleteProbeRelation", "DeleteProbeRelation", container);
  const QORISpecObject_var relation = startUp ? startUp->Instanciate(L"Relation", container, 0) : nullptr;
  ASSERT_TRUE(relation);
  // The attribute is added to the body at run time, so that it can own the relation without the
  // relation being appended to its children.
  body->AddAttribute("Relations", QORAttr::Component, 0, QORAttr::Neutral);
  const auto access = As<QORISpecAttrAccess>(body);
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("Relations"), relation.Get(), 0), S_OK);
  MakeCurrent(relation);
  // Makes sure that the relation was accepted as current; otherwise the final check could pass
  // without any change having been made.
  ASSERT_EQ(Current(), relation);
  Management()->RestoreOneCurrentFeatureAfterDelete({relation});
  EXPECT_EQ(Current(), body) << "the deleted relation is current no more";
}

TEST_F(DeletePreparation, AShapeFeatureAboutToGoLeavesItsBodysChain) {
  // Only the link is undone here: the pocket itself is not removed. It came right after the second
  // pocket and was the last shape, so the second one is left with no next shape.
  Management()->PrepareDeleteShapeFeature(third);
  EXPECT_FALSE(As<QORIShapeFeatureBody>(second)->GetNextShape());
}

}  // namespace
