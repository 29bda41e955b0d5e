// The small visualization services of the part container: an object's part, fathers and current child, the
// recursion guard, the brothers and representative of an object in the visualization, the process-wide
// visualization mode, and the internal services that decide what is drawn.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>

#include "Host/Features/QORIDescendants.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Knowledge/QORIDimDimensionStyle.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/QORZvrPrtCont/QORMuiCheckRecursion.h"
#include "Kivaform/QORZvrPrtCont/QORMuiModifyShowAttribut.h"
#include "Kivaform/QORZvrPrtCont/QORMuiNotifier.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuManage.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIMetaManager.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuServices.h"
#include "Kivaform/QORZvrPrtCont/QORZVUInstanceCounter.h"
#include "NotifierTestSupport.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

using Workbench::Part;

namespace {

/// An object that shows other objects before and after its own representation.
class VisuChildrenTestObject : public QORIVisuChildren {
  QOR_CLASS(VisuChildrenTestObject);

 public:
  // Hands over both stored lists as they are and takes no account of the view name, so the answer
  // is the same in every view. Assignment replaces whatever the caller's lists held before.
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(const QORUnicodeString&, QORListValQORBaseUnknown_var& before,
                                                    QORListValQORBaseUnknown_var& after) override {
    before = before_;
    after = after_;
    return S_OK;
  }
  QORListValQORBaseUnknown_var before_, after_;
};

}  // namespace

QOR_REGISTER(VisuChildrenTestObject).Answers<QORIVisuChildren>();

namespace {
/// A dimension style that shows its parameter as told, or cannot say.
class DimensionStyleTestObject : public QORIDimDimensionStyle {
  QOR_CLASS(DimensionStyleTestObject);

 public:
  // The value is written even when the status is a failure. That lets a test pair a display of 1
  // with E_FAIL and see which of the two the caller obeys.
  HRESULT GetDisplay(int& display) override {
    display = display_;
    return status_;
  }
  int display_ = 0;
  HRESULT status_ = S_OK;
};
}  // namespace

QOR_REGISTER(DimensionStyleTestObject).Answers<QORIDimDimensionStyle>();

namespace {
/// An interface that no feature answers of its own.
class IVisuServicesTestMark : public virtual QORBaseUnknown {
  // The mark exists so that a father search can look for an interface that the body answers only
  // through an added delegate, and not through its own type.
  QOR_INTERFACE(IVisuServicesTestMark);
};

/// A delegate that answers the mark for the object it is added to.
class VisuServicesTestMark : public IVisuServicesTestMark {
  QOR_CLASS(VisuServicesTestMark);
};
}  // namespace

QOR_REGISTER(VisuServicesTestMark).Answers<IVisuServicesTestMark>();

// The style starts at display 0 with S_OK, and each step then changes one thing. Only a successful
// answer of exactly 1 gives 1.
TEST(VisuInternalServices, AParameterIsDisplayedOnlyWhenItsStyleSaysOne) {
  auto style = QORMake<DimensionStyleTestObject>();
  const auto asked = As<QORIDimDimensionStyle>(style.Get());
  EXPECT_EQ(QORZVUIVisuInternalServices::IsParameterToBeDisplayed(asked), 0);
  style->display_ = 1;
  EXPECT_EQ(QORZVUIVisuInternalServices::IsParameterToBeDisplayed(asked), 1);
  // 2 is non-zero and still gives 0, so the service compares with one and does not test for truth.
  style->display_ = 2;
  EXPECT_EQ(QORZVUIVisuInternalServices::IsParameterToBeDisplayed(asked), 0);
  style->display_ = 1;
  // The display is back at 1, which was accepted above, so the 0 expected next can come only from
  // the failing status.
  style->status_ = E_FAIL;
  EXPECT_EQ(QORZVUIVisuInternalServices::IsParameterToBeDisplayed(asked), 0);
  EXPECT_EQ(QORZVUIVisuInternalServices::IsParameterToBeDisplayed(QORIDimDimensionStyle_var()), 0);
}

// The guard counts its calls. Calls 1 to 99 let the object through, call 100 lets it through and
// records it, and call 101 with the same object is the first to be refused.
TEST(RecursionGuard, RefusesAnObjectMetAgainOnlyFromTheHundredthStep) {
  QORMuiCheckRecursion guard;
  auto object = QORMake<NotifierTestListener>();
  // ASSERT ends the test at the first refusal, so the two expectations below are certain to be
  // calls 100 and 101.
  for (int call = 1; call <= 99; ++call) ASSERT_EQ(guard.AreDataValid(object), S_OK);
  EXPECT_EQ(guard.AreDataValid(object), S_OK) << "the 100th call records it";
  EXPECT_EQ(guard.AreDataValid(object), E_FAIL);
  // A null object is refused as well, here at a point where the guard is already past its
  // hundredth call.
  EXPECT_EQ(guard.AreDataValid(QORBaseUnknown_var()), E_FAIL);
}

// The services are built on one object and answer every question from there. The pad has a part, a
// container, a document and a father; the body and the null object show where the answers stop.
TEST(VisuServices, AnObjectKnowsItsPartCurrentFeatureAndFathers) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const QORZVUIVisuServices services(pad.Spec().Get());
  ASSERT_TRUE(services.Part());
  EXPECT_TRUE(services.Part() == part.PartFeature());
  EXPECT_TRUE(services.Container());
  EXPECT_NE(services.Document(), nullptr);
  EXPECT_TRUE(services.CurrentFeature() == As<QORIPrtPart>(part.PartFeature())->GetCurrentFeature());
  // The father is asked for by interface: the search goes up from the pad and stops at the object
  // that answers it, here the main body.
  EXPECT_TRUE(services.Father(QORIMechanicalTool::IID()) == part.MainBody());
  EXPECT_TRUE(services.VisuFather(QORIBasicTool::IID()) == part.MainBody())
      << "without a visualization parent the father stands in";

  const QORZVUIVisuServices ofBody(part.MainBody().Get());
  // The main body is what the same query found from the pad, so an empty answer here shows that
  // the search begins above the starting object.
  EXPECT_FALSE(ofBody.Father(QORIMechanicalTool::IID())) << "the body itself is never its own father";
  // Services on a null object can be built and asked; the answers are null handles, so callers
  // must test them before use.
  const QORZVUIVisuServices none(nullptr);
  EXPECT_FALSE(none.Part());
  EXPECT_FALSE(none.CurrentFeature());
  EXPECT_FALSE(none.SonAndParentOfCurrent());
}

// The father is found through an interface that a delegate answers, so the query touches two
// reference counts, the body's and the delegate's. Both must be back at their starting values once
// the services and the returned handles are gone.
TEST(VisuServices, AFatherThatADelegateAnswersForKeepsItsCountAndTheDelegatesCount) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const QORISpecObject_var body = part.MainBody();
  const auto mark = QORMake<VisuServicesTestMark>();
  ASSERT_EQ(body->AddDelegatedInterface(mark.Get()), 0);
  // Both counts are read after the delegate was added, so a reference that the adding itself may
  // take is already part of the baseline.
  const std::int32_t bodyCount = body->GetReferenceCount();
  const std::int32_t markCount = mark->GetReferenceCount();
  {
    // The services and the temporary handles of both queries die inside this block. The counts
    // compared after it therefore show only references that were left behind.
    const QORZVUIVisuServices services(pad.Spec().Get());
    EXPECT_TRUE(services.Father(IVisuServicesTestMark::IID()) == body);
    EXPECT_TRUE(services.VisuFather(IVisuServicesTestMark::IID()) == body);
  }
  EXPECT_EQ(body->GetReferenceCount(), bodyCount) << "the body keeps every reference it had";
  EXPECT_EQ(mark->GetReferenceCount(), markCount) << "the delegate's reference that the query took goes back";
  // The delegate is taken off again only after the counts were compared, because removing it
  // earlier could change the very numbers under test.
  EXPECT_EQ(body->RemoveDelegatedInterface(mark.Get(), 0), 0);
}

TEST(VisuServices, TheCurrentFeatureIsNotItsOwnSonOnTheWayToItself) {
  Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  // The current feature is read from the part and not assumed to be the pad, so the test holds
  // whatever the builder leaves as current.
  const auto current = As<QORIPrtPart>(part.PartFeature())->GetCurrentFeature();
  ASSERT_TRUE(current);
  // Starting at the current feature itself there is no step left to take towards it, so the answer
  // is null and not the feature.
  EXPECT_FALSE(QORZVUIVisuServices(current.Get()).SonAndParentOfCurrent());
}

TEST(VisuServices, MetaclassesAreFoundByNameAndKept) {
  EXPECT_NE(QORZVUIMetaManager::MechanicalTool(), nullptr);
  EXPECT_STREQ(QORZVUIMetaManager::MechanicalTool()->Name(), "MechanicalTool");
  // Two calls must give the same pointer, which shows that the metaclass found first is kept and
  // handed out again.
  EXPECT_EQ(QORZVUIMetaManager::MechanicalTool(), QORZVUIMetaManager::MechanicalTool());
  EXPECT_STREQ(QORZVUIMetaManager::MechanicalShapeFeature()->Name(), "MechanicalShapeFeature");
  EXPECT_STREQ(QORZVUIMetaManager::QORSketchUIActivate()->Name(), "QORSketchUIActivate");
}

TEST(VisuServices, LiveCountersAreCounted) {
  // The count covers the whole process and other counters may be alive already, so the test
  // compares with this starting value and not with zero.
  const int before = QORZVUInstanceCounter::GetLiveCounters();
  {
    // The counter lives only to the end of the block: the count rises by one when it is made and
    // falls back when it is destroyed.
    QORZVUInstanceCounter counter("QORMechFeatModelEvent");
    EXPECT_STREQ(counter.GetName(), "QORMechFeatModelEvent");
    EXPECT_EQ(QORZVUInstanceCounter::GetLiveCounters(), before + 1);
  }
  EXPECT_EQ(QORZVUInstanceCounter::GetLiveCounters(), before);
}

// The mode belongs to one object shared by the whole process, and the first step needs that object
// not to exist yet. Another test could have made it already, hence the process of its own.
TEST(VisuManage, TheModeIsSetOnlyOnceTheObjectExists) {
  QOR_TEST_IN_OWN_PROCESS();
  // No object exists to take this mode, so the call has no effect: the object made by the next
  // line still reports Synchronized.
  QORMuiVisuManage::SetVisuMode(QORMuiVisuManage::NotSynchronized);
  QORMuiVisuManageInternal* manage = QORMuiVisuManageInternal::GetIt();
  EXPECT_EQ(manage->GetVisuMode(), QORMuiVisuManage::Synchronized) << "set before the object was made";
  // Both classes give access to the same object, so a mode set through one is read through the
  // other.
  EXPECT_EQ(static_cast<QORMuiVisuManage*>(manage), QORMuiVisuManage::GetIt());
  EXPECT_EQ(QORZVUIVisuInternalServices::SynchronizeGraphicProperties(), 1);
  // This is the same call as the first one, but now the object exists and takes the mode; the
  // internal service changes its answer from 1 to 0.
  QORMuiVisuManage::SetVisuMode(QORMuiVisuManage::NotSynchronized);
  EXPECT_EQ(QORZVUIVisuInternalServices::SynchronizeGraphicProperties(), 0);

  // A second object beside the shared one. It gets NotSynchronized by assignment, which shows that
  // the mode is copied along with the object.
  QORMuiVisuManageInternal copy;
  copy = *manage;
  EXPECT_EQ(copy.GetVisuMode(), QORMuiVisuManage::NotSynchronized);
}

TEST(VisuNotifications, AModelerShowNotificationKeepsItsFlagsWhenCopied) {
  auto object = QORMake<NotifierTestListener>();
  QORMuiModifyShowAttribut show(object.Get(), QORNoShowAttr, 1, 1);
  const auto copy = show.Clone();
  // The clone must have the derived type, or the flags would be lost. The check is an ASSERT
  // because the cast below is dereferenced without a further test.
  ASSERT_TRUE(copy->IsExactly("QORMuiModifyShowAttribut"));
  const auto* copied = dynamic_cast<QORMuiModifyShowAttribut*>(copy.Get());
  EXPECT_EQ(copied->GetShowAttribut(), QORNoShowAttr);
  EXPECT_EQ(copied->IsWrittingForced(), 1u);
  EXPECT_EQ(copied->IsUndo(), 1u);
  // The copy refers to the same object as the original notification; the object itself is not
  // duplicated.
  EXPECT_EQ(copied->GetObject(), object.Get());
  EXPECT_TRUE(copy->IsAKindOf("QORModifyShowAttribut"));
  EXPECT_STREQ(QORMuiNotifier::CommandAvailability(), "QORMuiNotifierCommandAvailabilityEvt");
}

// The tree is top with "before" ahead of it and "after" behind it, and "before" has "deep" ahead
// of itself. Walking all levels puts each child's own children around it, which gives deep,
// before, after. The top object is not listed.
TEST(VisuTree, BrothersAreTheShownChildrenAndTheirsAtAllLevels) {
  auto top = QORMake<VisuChildrenTestObject>();
  auto before = QORMake<VisuChildrenTestObject>();
  auto after = QORMake<NotifierTestListener>();
  auto deep = QORMake<NotifierTestListener>();
  top->before_.Append(before);
  top->after_.Append(after);
  before->before_.Append(deep);
  const QORBaseUnknown_var object = top;
  const QORUnicodeString view = L"MfDefault3DView";

  QORListValQORBaseUnknown_var brothers;
  ASSERT_EQ(QORMuiVisuTree::GetAllVisuBrothers(object, brothers, view), S_OK);
  EXPECT_EQ(brothers, (QORListValQORBaseUnknown_var{deep, before, after}));
  // The list still holds the three objects of the call above. Two are expected now, so the call
  // replaces the content and does not append to it.
  ASSERT_EQ(QORMuiVisuTree::GetFirstLevelVisuBrothers(object, brothers, view), S_OK);
  EXPECT_EQ(brothers, (QORListValQORBaseUnknown_var{before, after}));
  {
    // The level is switched off for this block only. The walk then no longer goes below the first
    // level, so "deep" drops out and two objects remain.
    QORScopedLevel oldChildren("NEW_VISUCHILDREN", 0);
    ASSERT_EQ(QORMuiVisuTree::GetAllVisuBrothers(object, brothers, view), S_OK);
    EXPECT_EQ(brothers.Size(), 2) << "with the level off the children stand for themselves";
  }
  // An object that was given no children here fails, as does a null one. Callers must therefore
  // check the status and not rely on an empty list.
  EXPECT_EQ(QORMuiVisuTree::GetAllVisuBrothers(after, brothers, view), E_FAIL);
  EXPECT_EQ(QORMuiVisuTree::GetAllVisuBrothers(QORBaseUnknown_var(), brothers, view), E_FAIL);
}

TEST(VisuTree, ASketchAndASurfaceOfASetStandForThemselves) {
  Part part;
  // The set is made first so that the sketch and the surface that follow are created in it and not
  // in the main body.
  part.NewGeometricalSet();
  auto sketch = part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0).Line(40, 0, 40, 30));
  auto surface = part.ExtrudedSurface(sketch, 10);
  EXPECT_TRUE(QORMuiVisuTree::RepresentativeElement(sketch.Spec().Get()) == sketch.Spec());
  EXPECT_TRUE(QORMuiVisuTree::RepresentativeElement(surface.Spec().Get()) == surface.Spec());
  EXPECT_FALSE(QORMuiVisuTree::RepresentativeElement(nullptr));
  EXPECT_TRUE(QORMuiVisuTree::RepresentativeElement(part.MainBody().Get()) == part.MainBody())
      << "what is no geometrical element stands for itself";
}

// The second body holds a pad, a point and a pocket. The point stands for itself through its own
// result, the pocket's solid stands for the pocket, and a change of the current view takes the
// point's answer away.
TEST(VisuTree, AnElementOfASolidBodyStandsForItselfWhenItIsItsOwnResultInTheCurrentView) {
  Part part;
  part.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
  QORISpecObject_var solids;
  const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
  ASSERT_EQ(factory->CreateBodyAfterDestination(L"Solids", part.MainBody(), false, solids), S_OK);
  // From here on the builder adds to the new body. The check on the point's father further down
  // confirms this before anything is concluded from it.
  part.WorkIn(solids);
  part.Pad(Workbench::Rectangle(0, 0, 10, 10), 30);
  const auto point = part.Point({1, 2, 3}).Spec();
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Profile().Circle(5, 5, 2), 1), 10).Spec();
  // The results are asked for below, so the part is updated first, once all the features are in
  // place.
  part.Update();
  ASSERT_TRUE(point->GetFather() == solids);

  EXPECT_TRUE(QORMuiVisuTree::RepresentativeElement(point.Get()) == point) << "a point is its result in 3D";
  const auto solid = As<QORIShapeFeatureBody>(pocket)->GetResultOUT();
  ASSERT_TRUE(solid);
  EXPECT_TRUE(QORMuiVisuTree::RepresentativeElement(solid.Get()) == pocket) << "a slave solid stands for its master";

  // The current view name is global. The same point that stood for itself a moment ago now has no
  // representative, so the answer depends on the view as well as on the element.
  QORSetCurrentViewName(L"Other");
  EXPECT_FALSE(QORMuiVisuTree::RepresentativeElement(point.Get()))
      << "neither its result in a view that shows no geometry nor the body's first shape feature";
  // The name would outlast this test and change what later ones see. The check above is an EXPECT,
  // so this line is reached even when it fails.
  QORSetCurrentViewName(L"");
}

TEST(VisuInternalServices, ASetUnderThePartIsItsOwnHierarchyAndBody) {
  Part part;
  auto set = part.NewGeometricalSet();
  auto point = part.Point({1, 2, 3});
  const auto tree = QORZVUIVisuInternalServices::GetTreeHierarchy(set.Spec());
  // Lists are indexed from 1, so the size is asserted before tree[1] is read.
  ASSERT_EQ(tree.Size(), 1);
  EXPECT_TRUE(tree[1] == set.Spec());
  // The hierarchy runs from the element upwards and ends at the set below the part; the part
  // itself is not counted, which gives 2 and not 3.
  EXPECT_EQ(QORZVUIVisuInternalServices::GetTreeHierarchy(point.Spec()).Size(), 2) << "the point, then its set";
  EXPECT_TRUE(QORZVUIVisuInternalServices::GetTreeHierarchy(QORISpecObject_var()).IsEmpty());

  EXPECT_TRUE(QORZVUIVisuInternalServices::GetToolForBoolean(set.Spec(), 0) == set.Spec())
      << "a set that is no solid set is drawn itself";
  EXPECT_TRUE(QORZVUIVisuInternalServices::GetToolForBoolean(part.MainBody(), 0) == part.MainBody())
      << "no boolean operation consumes the main body";
  EXPECT_FALSE(QORZVUIVisuInternalServices::GetToolForBoolean(QORBaseUnknown_var(), 0));
}

TEST(VisuInternalServices, ThePartsChildrenToDrawComeLastFirstWithoutItsConfigurations) {
  Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  auto set = part.NewGeometricalSet();
  QORListValQORBaseUnknown_var children;
  ASSERT_EQ(QORZVUIVisuInternalServices::GetPartChildrenToDraw(part.PartFeature(), children), S_OK);
  const auto all = As<QORIDescendants>(part.PartFeature())->GetAllChildren(QORISpecObject::InterfaceName());
  // An empty list would let the loop below pass without checking a single child.
  ASSERT_FALSE(children.IsEmpty());
  for (const auto& child : children) EXPECT_FALSE(As<QORISpecObject>(child)->IsSubTypeOf("PartAlgoConfigs"));
  // Locate gives a position counted from 1. The set is made after the body and the order is
  // reversed, so the set has the smaller position.
  EXPECT_LT(children.Locate(set.Spec()), children.Locate(part.MainBody()))
      << "the set, made after the body, comes first";
  // Null and an object that is no part both fail, so the status has to be read before the list is
  // used.
  EXPECT_EQ(QORZVUIVisuInternalServices::GetPartChildrenToDraw(QORBaseUnknown_var(), children), E_FAIL);
  EXPECT_EQ(QORZVUIVisuInternalServices::GetPartChildrenToDraw(QORMake<NotifierTestListener>(), children), E_FAIL);
}

TEST(VisuInternalServices, ABodyThatABooleanOperationConsumesIsDrawnUnderItAndNotByThePart) {
  Part part;
  auto tool = part.NewBody();
  auto boss = part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
  // The boss was made in the tool body. Work goes back to the main body so that the boolean
  // operation is created there and takes the tool as its operand.
  part.WorkIn(part.MainBody());
  auto boolean = part.Boolean(tool, Workbench::Part::Operation::Union);
  QORListValQORBaseUnknown_var children;
  ASSERT_EQ(QORZVUIVisuInternalServices::GetPartChildrenToDraw(part.PartFeature(), children), S_OK);
  // Locate gives 0 for what is not in the list. The consumed body is missing, while its pad, the
  // operation and the main body are each found.
  EXPECT_EQ(children.Locate(tool.Spec()), 0);
  EXPECT_NE(children.Locate(boss.Spec()), 0) << "its features are drawn all the same";
  EXPECT_NE(children.Locate(boolean.Spec()), 0);
  EXPECT_NE(children.Locate(part.MainBody()), 0);
}

TEST(VisuInternalServices, OnlyTheToolsOfGenerativeFeaturesAreInternalByDefault) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  EXPECT_EQ(QORZVUIVisuInternalServices::IsInternal(pad.Spec()), 0);
  EXPECT_EQ(QORZVUIVisuInternalServices::IsInternal(QORBaseUnknown_var()), 0);
  EXPECT_EQ(QORZVUIVisuInternalServices::CheckValidityForSecondaryOutput(QORBaseUnknown_var(), 1), E_FAIL);
  // The pad passes with the same second argument with which null failed, so the failure above
  // comes from the missing object.
  EXPECT_EQ(QORZVUIVisuInternalServices::CheckValidityForSecondaryOutput(pad.Spec(), 1), S_OK);
  EXPECT_TRUE(QORZVUIVisuInternalServices::GetRepresentedObject(pad.Spec()) == pad.Spec());
  EXPECT_EQ(QORZVUIVisuInternalServices::IsUnresolved(pad.Spec().Get()), 0);
  EXPECT_EQ(QORZVUIVisuInternalServices::SearchOwnerForVisProperties(pad.Spec().Get()), 1)
      << "without propagation from the root body every feature owns its properties";
  EXPECT_EQ(QORZVUIVisuInternalServices::SearchOwnerForVisProperties(nullptr), 0);
}

// The propagation mode decides who owns the visual properties. With it on, the pad gives its
// ownership up and the point keeps its own; with it off again, the pad is an owner once more.
TEST(VisuInternalServices, WithPropagationFromTheRootBodyOnlyElementsAndOperatedToolsOwnTheirProperties) {
  Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  auto point = part.Point({1, 2, 3});
  QORZVServicesForVisu::SetPropagationFromRootBody(QORZVPropagateFromRootBody);
  EXPECT_EQ(QORZVUIVisuInternalServices::SearchOwnerForVisProperties(pad.Spec().Get()), 0);
  EXPECT_EQ(QORZVUIVisuInternalServices::SearchOwnerForVisProperties(point.Spec().Get()), 1);
  // The mode is set for more than this test, so it is put back before the end. The checks before
  // it are EXPECTs and cannot skip this step.
  QORZVServicesForVisu::SetPropagationFromRootBody(QORZVNoPropagationFromRootBody);
  EXPECT_EQ(QORZVUIVisuInternalServices::SearchOwnerForVisProperties(pad.Spec().Get()), 1);
}
