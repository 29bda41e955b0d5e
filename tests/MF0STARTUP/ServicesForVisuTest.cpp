// The part's visualization services on workbench parts: the visible children of bodies and sets, the
// parents under which features are shown, the shape bodies that hold them, and what a linear body shows up
// to its current feature.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QOREZvrServicesForVisu.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"

namespace {

// A failed creation is recorded and gives a null handle. Each call makes a new object, so a test
// that sets a build mode must go on using the object it set the mode on.
QORIZviServicesForVisu_var Services() {
  QORIZviServicesForVisu_var made;
  EXPECT_EQ(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(made), S_OK);
  return made;
}

// Handles may point to different interfaces of one object, so lists are compared by identity and
// in order. A null element becomes nullptr and shows up as a mismatch instead of being
// dereferenced. The pointers hold no reference and serve for comparison only.
std::vector<QORBaseUnknown*> Objects(const QORListValQORBaseUnknown_var& list) {
  std::vector<QORBaseUnknown*> objects;
  for (const QORBaseUnknown_var& element : list) objects.push_back(element ? element->Identity() : nullptr);
  return objects;
}
// Used for the expected side. Unlike the overload above it dereferences every element, so no null
// handle may be passed.
std::vector<QORBaseUnknown*> Objects(std::initializer_list<QORBaseUnknown_var> list) {
  std::vector<QORBaseUnknown*> objects;
  for (const QORBaseUnknown_var& element : list) objects.push_back(element->Identity());
  return objects;
}

/// A part with its main body (a sketch and a pad) and a second hybrid body under the part; the bodies and
/// the geometrical set that the tests fill are made on request.
class VisuParts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sketch and the pad go into the main body, the working body of a new part. The hybrid
    // body stays empty until FillHybridBody, and the tests of an empty body depend on that.
    sketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50));
    pad = part.Pad(sketch, 20);
    const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
    ASSERT_TRUE(factory);
    QORISpecObject_var body;
    ASSERT_EQ(factory->CreateBodyAfterDestination(L"", part.MainBody(), true, body), S_OK);
    hybrid = Workbench::Feature(body);
  }
  /// Features of the hybrid body: a surface, its translation (which modifies it) and a point.
  void FillHybridBody() {
    // WorkIn has to come first, since the new features go into the working body. The order
    // profile, surface, moved, point is the order in which the tests expect them to be listed.
    part.WorkIn(hybrid);
    profile = part.NewSketch(Workbench::Rectangle(0, 0, 10, 10));
    surface = part.ExtrudedSurface(profile, 5);
    moved = part.Translate(surface, {0, 0, 10});
    point = part.Point({1, 2, 3});
  }

  /// A geometrical set with one point.
  void FillSet() {
    // No WorkIn is needed here: a feature made right after the set goes into it.
    set = part.NewGeometricalSet();
    setPoint = part.Point({5, 5, 5});
  }

  // Declared before the features made in it, so it is destroyed after their handles.
  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad, hybrid, surface, moved, point, set, setPoint;
  Workbench::Sketch profile;
};

}  // namespace

TEST(ServicesForVisu, EachRequestGetsAFreshObject) {
  const auto first = Services();
  const auto second = Services();
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_FALSE(first == second);
  EXPECT_TRUE(As<QOREZvrServicesForVisu>(first));
}

TEST_F(VisuParts, OnlyBodiesSetsAndToolBoxesListVisibleChildren) {
  const auto services = Services();
  // The list starts with an entry so that finding it empty proves the failing call cleared it. A
  // feature of the wrong kind gives E_FAIL, a null object E_INVALIDARG.
  QORListValQORBaseUnknown_var children{pad.Spec()};
  EXPECT_EQ(services->GetVisibleChildren(pad.Spec(), children, MfDefault3DView, 0), E_FAIL);
  EXPECT_TRUE(children.IsEmpty());
  EXPECT_EQ(services->GetVisibleChildren(QORBaseUnknown_var(), children, MfDefault3DView, 0), E_INVALIDARG);
  // S_FALSE marks a valid body with nothing to show, apart from the failures above. SUCCEEDED()
  // would accept it, so a caller interested in the difference has to compare with S_OK.
  EXPECT_EQ(services->GetVisibleChildren(hybrid.Spec(), children, MfDefault3DView, 0), S_FALSE)
      << "an empty body shows nothing";
  EXPECT_TRUE(children.IsEmpty());
}

TEST_F(VisuParts, AnUnorderedBodyListsItsFeaturesInOrder) {
  const auto services = Services();
  QORListValQORBaseUnknown_var children;
  EXPECT_EQ(services->GetVisibleChildren(part.MainBody(), children, MfDefault3DView, 0), S_OK);
  // The sketch is still listed although the pad is built from it: listing the children of this
  // body does not hide what a feature consumes.
  EXPECT_EQ(Objects(children), Objects({sketch.Spec(), pad.Spec()}));
}

TEST_F(VisuParts, OnlyTheSolidsOfABodyAreItsSolidChildren) {
  FillSet();
  const auto services = Services();
  QORListValQORBaseUnknown_var solids{hybrid.Spec()};
  // Finding no solid is still S_OK, unlike the S_FALSE of GetVisibleChildren. The hybrid body put
  // into the list beforehand has to be gone.
  EXPECT_EQ(services->GetAllSolidChildren(set.Spec(), solids), S_OK);
  EXPECT_TRUE(solids.IsEmpty()) << "a point of a geometrical set is no solid";
  EXPECT_EQ(services->GetAllSolidChildren(part.MainBody(), solids), S_OK);
  EXPECT_EQ(Objects(solids), Objects({sketch.Spec(), pad.Spec()})) << "what a body holds is solid, its sketch too";
  // The recorder must exist before the failing call, as it is asked afterwards for what that call
  // left behind: the number 100 together with the method's name.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(services->GetAllSolidChildren(QORBaseUnknown_var(), solids), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QOREZvrServicesForVisu::GetAllSolidChildren"));
}

TEST_F(VisuParts, ALinearBodyHidesTheInputsItsFeaturesModify) {
  FillHybridBody();
  const auto services = Services();
  std::unique_ptr<QORListValQORBaseUnknown_var> visible;
  // The service allocates the list itself. Null is passed for the optional outputs, and a null
  // handle at the end means that no current feature is given.
  ASSERT_EQ(services->GetVisibleChildrenInLinearBody(hybrid.Spec(), visible, MfDefault3DView, nullptr, nullptr, nullptr,
                                                     nullptr, QORBaseUnknown_var()),
            S_OK);
  ASSERT_NE(visible, nullptr);
  // Of the four features three remain. The translation modifies the surface and hides it, while
  // the extrusion leaves its profile visible.
  EXPECT_EQ(Objects(*visible), Objects({profile.Spec(), moved.Spec(), point.Spec()}))
      << "the translation hides the surface it moves";

  QORListValQORBaseUnknown_var inputs;
  // The precondition of the hiding: `moved` lies inside an ordered root. The next test repeats the
  // same construction outside one and gets no inputs.
  ASSERT_EQ(QORZvlSetServices::IsInsideOrderedRoot(moved.Spec()), S_OK);
  EXPECT_EQ(services->FindInputsToRemoveFromVisualization(moved.Spec(), inputs, 0), S_OK);
  EXPECT_EQ(Objects(inputs), Objects({surface.Spec()}));
  // `inputs` still holds the surface from the call before, so the empty list shows that each query
  // starts afresh.
  EXPECT_EQ(services->FindInputsToRemoveFromVisualization(point.Spec(), inputs, 0), S_OK);
  EXPECT_TRUE(inputs.IsEmpty());
}

TEST_F(VisuParts, OutsideAnOrderedRootASurfaceHidesNothingItModifies) {
  FillSet();
  // Again a surface and its translation, this time in the unordered set, so the kind of container
  // is the difference that matters.
  const Workbench::Sketch setProfile = part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0));
  const Workbench::Feature setSurface = part.ExtrudedSurface(setProfile, 5);
  const Workbench::Feature setMoved = part.Translate(setSurface, {0, 0, 10});
  part.Update();
  ASSERT_EQ(QORZvlSetServices::IsInsideOrderedRoot(setMoved.Spec()), S_FALSE);

  QORListValQORBaseUnknown_var inputs;
  // An unrelated entry is put in first; without it, an untouched list would pass for an emptied
  // one.
  inputs.Append(setPoint.Spec());
  EXPECT_EQ(Services()->FindInputsToRemoveFromVisualization(setMoved.Spec(), inputs, 0), S_OK);
  EXPECT_TRUE(inputs.IsEmpty()) << "a geometrical set shows the surface beside its translation";
}

TEST_F(VisuParts, AnEmptyLinearBodyShowsNoList) {
  const auto services = Services();
  // A list is handed in and comes back as null with S_OK. Callers therefore have to test the
  // pointer and not the result, and must not keep a raw pointer to the list they passed.
  auto visible = std::make_unique<QORListValQORBaseUnknown_var>();
  EXPECT_EQ(services->GetVisibleChildrenInLinearBody(hybrid.Spec(), visible, MfDefault3DView, nullptr, nullptr, nullptr,
                                                     nullptr, QORBaseUnknown_var()),
            S_OK);
  EXPECT_EQ(visible, nullptr);
}

TEST_F(VisuParts, WithTheCurrentFeatureCheckedWhatComesAfterItIsLeftOut) {
  FillHybridBody();
  const auto services = Services();
  // Without this mode the earlier test saw the translation and the point. With it, the current
  // feature given as the last argument ends the list.
  services->SetBuildRepMode(QOREZvrServicesForVisu::CheckCurrent);
  std::unique_ptr<QORListValQORBaseUnknown_var> visible, all;
  ASSERT_EQ(services->GetVisibleChildrenInLinearBody(hybrid.Spec(), visible, MfDefault3DView, nullptr, &all, nullptr,
                                                     nullptr, surface.Spec()),
            S_OK);
  ASSERT_NE(visible, nullptr);
  // The order is profile, surface, moved, point, and the surface is current, so the list stops
  // after two. The surface is visible again because the translation that hides it comes later.
  EXPECT_EQ(Objects(*visible), Objects({profile.Spec(), surface.Spec()}));
  ASSERT_NE(all, nullptr);
  // The second list ignores both the cut and the hiding: it holds all four features of the body.
  EXPECT_EQ(all->Size(), 4);
}

TEST_F(VisuParts, TheBodyAsCurrentFeatureStandsForItsLastVisibleChild) {
  FillHybridBody();
  const auto services = Services();
  QORListValQORBaseUnknown_var shown{moved.Spec(), point.Spec()};
  QORBaseUnknown_var found;
  // When the body itself is current, the last entry of the given list is taken, here the point
  // after `moved`.
  EXPECT_EQ(services->CheckCurrentInLinearBody(hybrid.Spec(), found, hybrid.Spec(), &shown, MfDefault3DView), S_OK);
  EXPECT_TRUE(found == point.Spec());
  // `found` still holds the point from the call before, so this also shows that the output is
  // replaced.
  EXPECT_EQ(services->CheckCurrentInLinearBody(moved.Spec(), found, hybrid.Spec(), nullptr, MfDefault3DView), S_OK);
  EXPECT_TRUE(found == moved.Spec()) << "without a list the current feature stands for itself";
  EXPECT_EQ(services->CheckCurrentInLinearBody(QORBaseUnknown_var(), found, hybrid.Spec(), &shown, MfDefault3DView),
            E_INVALIDARG);
}

TEST_F(VisuParts, TheVisualParentOfABodyUnderThePartIsThePart) {
  const auto services = Services();
  QORISpecObject_var parent;
  ASSERT_EQ(services->GetVisuParent(hybrid.Spec().Get(), parent, MfDefault3DView, nullptr), S_OK);
  EXPECT_TRUE(parent == part.PartFeature());
  // `parent` still holds the part from the query above. Having no parent counts as success, and
  // the old value has to be replaced by null.
  ASSERT_EQ(services->GetGraphicPropertiesParent(part.PartFeature().Get(), parent, MfDefault3DView, nullptr), S_OK);
  EXPECT_EQ(parent, nullptr) << "the part has no parent";
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(services->GetVisuParent(nullptr, parent, MfDefault3DView, nullptr), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QOREZvrServicesForVisu::GetVisuParent"));
}

TEST_F(VisuParts, TheVisuPathRunsFromThePartDownToTheFeature) {
  const auto services = Services();
  QORPathElement_var path;
  // A null path goes in and the service creates it.
  ASSERT_EQ(services->GetVisuPathElementToFeature(pad.Spec(), path), S_OK);
  ASSERT_TRUE(path);
  // The three elements are the part, the main body and the pad. Elements count from 1, so
  // GetElement(2) is the one between top and leaf.
  ASSERT_EQ(path->GetSize(), 3);
  EXPECT_TRUE(path->GetTop() == part.PartFeature());
  EXPECT_TRUE(path->GetElement(2) == part.MainBody());
  EXPECT_TRUE(path->GetLeaf() == pad.Spec());

  // A path that is already allocated is refused even when empty. The second handle `kept` lets the
  // test see that the caller's path was neither exchanged nor filled.
  QORPathElement_var given = QORMake<QORPathElement>();
  QORPathElement_var kept = given;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(services->GetVisuPathElementToFeature(pad.Spec(), given), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QOREZvrServicesForVisu::GetVisuPathElementToFeature"));
  EXPECT_TRUE(given == kept);
  EXPECT_TRUE(given->IsEmpty());
}

TEST_F(VisuParts, ASolidImpactsItsSolidBodyAndAFeatureOfALinearBodyItsShapeBody) {
  FillHybridBody();
  const auto services = Services();
  // Starts at a value the test never expects, so the 1 for the pad must have been written by the
  // call.
  int kind = -1;
  EXPECT_EQ(services->WhichImpacts(pad.Spec(), kind), S_OK);
  EXPECT_EQ(kind, 1);
  QORBaseUnknown_var body = services->GetShapeBody(surface.Spec().Get(), nullptr);
  EXPECT_TRUE(body == hybrid.Spec());
  QORBaseUnknown_var top;
  // The surface lies directly in the hybrid body, so its nearest and its topmost shape body are
  // the same object.
  EXPECT_EQ(services->GetTopShapeBody(surface.Spec(), top), S_OK);
  EXPECT_TRUE(top == hybrid.Spec());
  FillSet();
  EXPECT_FALSE(services->GetShapeBody(setPoint.Spec().Get(), nullptr)) << "an unordered set is no shape body";
  EXPECT_EQ(services->GetTopShapeBody(setPoint.Spec(), top), E_FAIL);
  // `kind` still holds the 1 of the pad, so the 0 is a real answer: a point in an unordered set
  // affects no solid body, and this is no failure.
  EXPECT_EQ(services->WhichImpacts(setPoint.Spec(), kind), S_OK);
  EXPECT_EQ(kind, 0);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(services->WhichImpacts(QORBaseUnknown_var(), kind), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QOREZvrServicesForVisu::WhichImpacts"));
}

TEST_F(VisuParts, OnlyABooleanOperationAbsorbsTheMastersOfItsOperands) {
  const auto services = Services();
  // A list is passed in and must come back as null: absorbing nothing is S_OK without a list, as
  // with an empty linear body.
  auto absorbed = std::make_unique<QORListValQORBaseUnknown_var>();
  EXPECT_EQ(services->GetVisuAbsorption(pad.Spec(), absorbed), S_OK);
  EXPECT_EQ(absorbed, nullptr);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(services->GetVisuAbsorption(QORBaseUnknown_var(), absorbed), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QOREZvrServicesForVisu::GetVisuAbsorption"));
}

TEST_F(VisuParts, ABooleanAbsorbsTheShapesWhoseSolidsItCombines) {
  // The new body becomes the working body, so the next pad goes into the tool. WorkIn then leads
  // back to the main body, where the Boolean has to stand to combine the two.
  const Workbench::Feature tool = part.NewBody();
  const Workbench::Feature toolPad = part.Pad(Workbench::Rectangle(50, 0, 150, 50), 10);
  part.WorkIn(part.MainBody());
  const Workbench::Feature boolean = part.Boolean(tool, Workbench::Part::Operation::Union);
  part.Update();
  std::unique_ptr<QORListValQORBaseUnknown_var> owned;
  ASSERT_EQ(Services()->GetVisuAbsorption(boolean.Spec(), owned), S_OK);
  ASSERT_TRUE(owned);
  // The main body's pad comes first and the tool's pad second. The absorbed objects are the
  // shapes, not the bodies that hold them.
  EXPECT_EQ(Objects(*owned), Objects({pad.Spec(), toolPad.Spec()}));
}

TEST_F(VisuParts, ABooleanAfterADeactivatedShapeAbsorbsTheShapeWhoseSolidComesThrough) {
  // The pocket stands between the pad and the Boolean, which makes it the shape just before the
  // operation.
  const Workbench::Feature pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  const Workbench::Feature tool = part.NewBody();
  const Workbench::Feature toolPad = part.Pad(Workbench::Rectangle(50, 0, 150, 50), 10);
  part.WorkIn(part.MainBody());
  const Workbench::Feature boolean = part.Boolean(tool, Workbench::Part::Operation::Union);
  // Deactivated before the update, so the pad's solid reaches the Boolean unchanged. The list must
  // then name the pad and not the pocket, its direct predecessor.
  part.Deactivate(pocket);
  part.Update();
  std::unique_ptr<QORListValQORBaseUnknown_var> owned;
  ASSERT_EQ(Services()->GetVisuAbsorption(boolean.Spec(), owned), S_OK);
  ASSERT_TRUE(owned);
  EXPECT_EQ(Objects(*owned), Objects({pad.Spec(), toolPad.Spec()})) << "the pocket makes no solid of its own";
}

TEST_F(VisuParts, ARootLinearBodyShowsTheChildrenOfItsSetsUnlessTheyAreBags) {
  part.WorkIn(hybrid);
  const auto factory = As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"));
  QORISpecObject_var set;
  ASSERT_EQ(factory->CreateOrderedGeometricalSet(L"", hybrid.Spec(), set, 0), S_OK);
  // The point has to go into the ordered set and not beside it, since the test compares the set
  // alone with the set and its content.
  part.WorkIn(Workbench::Feature(set));
  const auto inSet = part.Point({1, 1, 1});
  struct Case {
    QORZvrBuildRepMode mode;
    std::vector<QORBaseUnknown*> expected;
  };
  // With mode 0 the set and its point are both listed. With the bag mode the set stands for its
  // content and the point disappears from the list.
  for (const Case& test :
       {Case{0, Objects({set, inSet.Spec()})}, Case{QOREZvrServicesForVisu::BagForAggregatedOGS, Objects({set})}}) {
    const auto services = Services();
    services->SetBuildRepMode(test.mode);
    QORListValQORBaseUnknown_var children;
    EXPECT_EQ(services->GetVisibleChildren(hybrid.Spec(), children, MfDefault3DView, 0), S_OK) << test.mode;
    EXPECT_EQ(Objects(children), test.expected) << test.mode;
  }
}

TEST_F(VisuParts, ANestedLinearBodyShowsItsSetsOnlyAsBags) {
  const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
  QORISpecObject_var nested;
  ASSERT_EQ(factory->CreateBodyInDestination(L"", hybrid.Spec(), 0, true, nested), S_OK);
  QORISpecObject_var set;
  // The same factory object is asked for its other interface, which is the one used to create
  // ordered sets.
  ASSERT_EQ(As<QORIMechanicalRootFactory>(factory)->CreateOrderedGeometricalSet(L"", nested, set, 0), S_OK);
  part.WorkIn(Workbench::Feature(nested));
  const auto inBody = part.Point({2, 2, 2});
  // Confirms that the point lies directly in the nested body. If it had gone into the set, the
  // expected lists would mean something else.
  ASSERT_TRUE(inBody.Spec()->GetFather() == nested);
  struct Case {
    QORZvrBuildRepMode mode;
    std::vector<QORBaseUnknown*> expected;
  };
  // The default differs from that of a root body: with mode 0 the set is missing here, whereas the
  // hybrid body of the test above lists it. The bag mode brings it in, ahead of the point made
  // after it.
  for (const Case& test : {Case{0, Objects({inBody.Spec()})},
                           Case{QOREZvrServicesForVisu::BagForAggregatedOGS, Objects({set, inBody.Spec()})}}) {
    const auto services = Services();
    services->SetBuildRepMode(test.mode);
    QORListValQORBaseUnknown_var children;
    EXPECT_EQ(services->GetVisibleChildren(nested, children, MfDefault3DView, 0), S_OK) << test.mode;
    EXPECT_EQ(Objects(children), test.expected) << test.mode;
  }
}

TEST_F(VisuParts, ALinearBodyListsItsOrderedSetsOnlyAsBagsAndItsBodiesAlways) {
  const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
  QORISpecObject_var set, nested;
  ASSERT_EQ(As<QORIMechanicalRootFactory>(factory)->CreateOrderedGeometricalSet(L"", hybrid.Spec(), set, 0), S_OK);
  ASSERT_EQ(factory->CreateBodyInDestination(L"", hybrid.Spec(), 0, true, nested), S_OK);
  // Both must be direct children of the hybrid body, so that a missing entry below is due to the
  // mode and not to where the object was created.
  ASSERT_TRUE(set->GetFather() == hybrid.Spec());
  ASSERT_TRUE(nested->GetFather() == hybrid.Spec());
  struct Case {
    QORZvrBuildRepMode mode;
    bool setListed, nestedListed;
  };
  // An aggregated ordered set stands in the list only as a bag; a body always has a representation of its own.
  for (const Case& test : {Case{0, false, true}, Case{QOREZvrServicesForVisu::BagForAggregatedOGS, true, true}}) {
    const auto services = Services();
    services->SetBuildRepMode(test.mode);
    std::unique_ptr<QORListValQORBaseUnknown_var> shown, children;
    // `children` receives the direct children whatever the mode, and `shown` the ones that pass
    // the filter. Finding both objects in the first list makes their absence from the second
    // meaningful.
    ASSERT_EQ(services->GetVisibleChildrenInLinearBody(hybrid.Spec(), shown, MfDefault3DView, nullptr, &children,
                                                       nullptr, nullptr, QORBaseUnknown_var()),
              S_OK);
    ASSERT_TRUE(children);
    ASSERT_NE(children->Locate(set), 0) << test.mode;
    ASSERT_NE(children->Locate(nested), 0) << test.mode;
    // `shown` may be null when nothing is visible, so it is tested before Locate, which answers 0
    // for an object that is not in the list.
    const auto listed = [&](const QORISpecObject_var& object) { return shown && shown->Locate(object) != 0; };
    EXPECT_EQ(listed(set), test.setListed) << test.mode;
    EXPECT_EQ(listed(nested), test.nestedListed) << test.mode;
  }
}

TEST_F(VisuParts, SketchesGetAListOfTheirOwnAndFeaturesInErrorCanBeLeftOut) {
  FillHybridBody();
  // The error is set directly on the feature, so the test needs no geometry that really fails to
  // update.
  As<QORIUpdateError>(point.Spec())->SetUpdateError(QORMake<QORMfErrUpdate>().Get());
  const auto services = Services();
  // The modes are bits and can be combined. Both are needed: one fills the separate sketch list,
  // the other drops the point.
  services->SetBuildRepMode(QOREZvrServicesForVisu::OwnLists | QOREZvrServicesForVisu::SkipInError);
  std::unique_ptr<QORListValQORBaseUnknown_var> visible;
  QORListValQORBaseUnknown_var sketches{point.Spec()};
  ASSERT_EQ(services->GetVisibleChildrenInLinearBody(hybrid.Spec(), visible, MfDefault3DView, nullptr, nullptr, nullptr,
                                                     &sketches, QORBaseUnknown_var()),
            S_OK);
  ASSERT_NE(visible, nullptr);
  EXPECT_EQ(Objects(*visible), Objects({profile.Spec(), moved.Spec()})) << "the point in error is left out";
  // The profile is in both lists, so the separate list is an addition and takes nothing out of the
  // visible one. The point it started with has been cleared.
  EXPECT_EQ(Objects(sketches), Objects({profile.Spec()}));
}

TEST_F(VisuParts, TheCurrentBodyCanBeShownWhenTheCurrentFeatureLiesInIt) {
  FillHybridBody();
  struct Case {
    const char* what;
    QORBaseUnknown_var current;
    int flag;
    unsigned char expected;
  };
  // The flag matters when the current feature lies elsewhere: the pad of the main body gives 0
  // without it and 1 with it. The body and its own feature give 1 with the flag at 0.
  const std::vector<Case> cases = {
      {"the body itself", hybrid.Spec(), 0, 1},
      {"a feature of the body", point.Spec(), 0, 1},
      {"a feature of another body, without the flag", pad.Spec(), 0, 0},
      {"a feature of another body, with the flag", pad.Spec(), 1, 1},
  };
  for (const Case& test : cases) {
    const auto services = Services();
    QORListValQORBaseUnknown_var children{moved.Spec()};
    // Neither 0 nor 1, so an output that was not written fails the comparison.
    unsigned char can = 7;
    EXPECT_EQ(
        services->SelectCurrentBodyChildren(hybrid.Spec(), test.current, &children, test.flag, MfDefault3DView, can),
        S_OK)
        << test.what;
    EXPECT_EQ(can, test.expected) << test.what;
    // Whatever the answer, the list passed in keeps its one entry.
    EXPECT_EQ(children.Size(), 1) << test.what;
  }
  unsigned char can = 7;
  // The list of children is required. Without it the call fails even for a feature of the body,
  // and the output is set to 0 instead of keeping the 7.
  EXPECT_EQ(Services()->SelectCurrentBodyChildren(hybrid.Spec(), point.Spec(), nullptr, 0, MfDefault3DView, can),
            E_INVALIDARG);
  EXPECT_EQ(can, 0);
}
