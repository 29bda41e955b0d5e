// The visualization extensions of bodies, sets and generic features, the custom-visualization flag of 3D
// elements, the linear-body services object, the orientation flag of reference planes and what a generic
// feature shows beside itself.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIZviUseLinearBodyServices.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"
#include "Host/Visualization/QORIZviVisualization.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"

namespace {

// Each test builds a fresh part through the workbench, queries one of its features for an
// extension interface with `As<>`, and checks both the HRESULT and the output argument, since
// several calls succeed with an empty answer. The helpers make bodies, ordered sets and start-up
// features in the document's "QORPrtCont" container. googletest constructs the fixture anew for
// each test, so no state passes between them. Where a failure is expected, a QORBreadcrumbRecorder
// confirms by number and method name which step reported it.
class VisuExtensions : public ::testing::Test {
 protected:
  QORIMechanicalRootFactory_var Factory() {
    return As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"));
  }
  // With `hybrid` true the body is a "HybridBody", with false a "MechanicalTool". The helper
  // returns a value, so it can use only non-fatal expectations; callers that depend on the body
  // assert the handle themselves.
  QORISpecObject_var Body(bool hybrid) {
    QORISpecObject_var body;
    EXPECT_EQ(
        As<QORIMechanicalRootFactoryPriv>(Factory())->CreateBodyAfterDestination(L"", part.MainBody(), hybrid, body),
        S_OK);
    return body;
  }
  // The destination matters to the tests: a set directly under the part and a set inside a body
  // give different answers about their representation.
  QORISpecObject_var OrderedSet(const QORISpecObject_var& destination) {
    QORISpecObject_var set;
    EXPECT_EQ(Factory()->CreateOrderedGeometricalSet(L"", destination, set, 0), S_OK);
    return set;
  }
  /// A feature of a start-up of the part's container, aggregated under `father`.
  QORISpecObject_var Make(const char* startUp, const QORISpecObject_var& father) {
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container);
    // An unknown start-up name is reported here, and the null handle then travels through the rest
    // of the helper without being dereferenced.
    if (!found) ADD_FAILURE() << startUp;
    const auto made = found ? found->Instanciate(L"", container, 0) : QORISpecObject_var();
    // A null `father` skips the aggregation, so the feature is then returned without having been
    // appended to anything.
    if (made && father) {
      EXPECT_EQ(As<QORIDescendants>(father)->Append(made), S_OK) << startUp;
    }
    return made;
  }
  // Returns the flag and hands the HRESULT back through `result`, because S_OK and S_FALSE can
  // both come with the flag 1. The feature must implement QORIZviVisualizationDelegation.
  static unsigned char OwnBagRep(const QORISpecObject_var& feature, HRESULT& result) {
    // 7 is neither of the two expected answers, so a call that leaves the flag unwritten cannot
    // pass for 0 or 1.
    unsigned char flag = 7;
    result = As<QORIZviVisualizationDelegation>(feature)->HaveMyOwnBagRep(flag);
    return flag;
  }

  Workbench::Part part;
};

}  // namespace

TEST_F(VisuExtensions, BodiesAlwaysHaveTheirOwnRepresentation) {
  for (const bool hybrid : {true, false}) {
    const auto body = Body(hybrid);
    ASSERT_TRUE(body);
    EXPECT_STREQ(body->IsA(), hybrid ? "HybridBody" : "MechanicalTool");
    // Starting from E_FAIL makes sure that the S_OK checked below was written by the call.
    HRESULT result = E_FAIL;
    EXPECT_EQ(OwnBagRep(body, result), 1);
    EXPECT_EQ(result, S_OK);
  }
}

TEST_F(VisuExtensions, AGeometricalSetHasItsOwnRepresentationUnlessItIsANestedOrderedOne) {
  HRESULT result = E_FAIL;
  const auto plain = part.NewGeometricalSet().Spec();
  EXPECT_EQ(OwnBagRep(plain, result), 1);
  EXPECT_EQ(result, S_OK);

  const auto rootOrdered = OrderedSet(part.PartFeature());
  ASSERT_TRUE(rootOrdered);
  EXPECT_EQ(OwnBagRep(rootOrdered, result), 1);
  // S_FALSE is still a success code, so SUCCEEDED() would not tell this set from the unordered one
  // above; the exact value has to be compared.
  EXPECT_EQ(result, S_FALSE) << "an ordered set under the part";

  const auto nested = OrderedSet(Body(true));
  ASSERT_TRUE(nested);
  EXPECT_EQ(OwnBagRep(nested, result), 0) << "the part shows no bags";
  EXPECT_EQ(result, S_OK);

  QORBaseUnknown_var parent;
  // The two sets fail differently: the unordered one answers E_NOTIMPL, the nested ordered one
  // E_FAIL. Code that tests with FAILED() alone sees no difference.
  EXPECT_EQ(As<QORIZviVisualizationDelegation>(plain)->GetVisualParent(parent), E_NOTIMPL);
  EXPECT_EQ(As<QORIZviVisualizationDelegation>(nested)->GetVisualParent(parent), E_FAIL)
      << "without bags an ordered set is shown where it lies";
  EXPECT_FALSE(parent);
}

TEST_F(VisuExtensions, BodiesAndSetsListTheirChildrenThroughTheServices) {
  QORListValQORBaseUnknown_var children;
  // The main body answers S_FALSE before it has a sketch, whereas the "MechanicalTool" below
  // answers S_OK with an empty list. Callers should not rely on one code for "no children".
  EXPECT_EQ(As<QORIZviVisualization>(part.MainBody())->GetVisualizedChildren(children, MfDefault3DView), S_FALSE);
  const auto sketch = part.NewSketch(Workbench::Rectangle(0, 0, 10, 10));
  EXPECT_EQ(As<QORIZviVisualization>(part.MainBody())->GetVisualizedChildren(children, MfDefault3DView), S_OK);
  ASSERT_EQ(children.Size(), 1);
  // These lists count from 1, so the single child is at index 1.
  EXPECT_TRUE(children[1] == sketch.Spec());

  const auto body = Body(false);
  // `children` still holds the sketch from the call before, so finding it empty shows that the
  // list is replaced and not added to.
  EXPECT_EQ(As<QORIZviVisualization>(body)->GetVisualizedChildren(children, MfDefault3DView), S_OK);
  EXPECT_TRUE(children.IsEmpty());
  const auto set = part.NewGeometricalSet();
  const auto point = part.Point({1, 1, 1});
  EXPECT_EQ(As<QORIZviVisualization>(set.Spec())->GetVisualizedChildren(children, MfDefault3DView), S_OK);
  ASSERT_EQ(children.Size(), 1);
  EXPECT_TRUE(children[1] == point.Spec());
}

TEST_F(VisuExtensions, AGenericFeatureIsDrawnByItselfUnlessItsCustomVisualizationIsOn) {
  const auto feature = Make("GenericFeature", part.MainBody());
  ASSERT_TRUE(feature);
  const auto visualization = As<QORIZviVisualization>(feature);
  ASSERT_TRUE(visualization);
  // The list starts with one entry so that the check below proves it is emptied even when the call
  // answers E_NOTIMPL.
  QORListValQORBaseUnknown_var children{feature};
  EXPECT_EQ(visualization->GetVisualizedChildren(children, MfDefault3DView), E_NOTIMPL);
  EXPECT_TRUE(children.IsEmpty());

  QORBaseUnknown_var drawn;
  unsigned char standard = 0;
  ASSERT_EQ(visualization->GetVisualization(drawn, standard, MfDefault3DView), S_OK);
  EXPECT_EQ(standard, 1);
  EXPECT_TRUE(drawn == feature) << "the feature's own extension";

  // With the flag on, the custom visualization is its operation access, which this feature lacks.
  ASSERT_EQ(As<QORIZviVisualizationDelegationPriv>(feature)->ActivateCustomVisualization(1), S_OK);
  // Created after the flag is switched, so that the records checked below belong to the failing
  // GetVisualization call.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(visualization->GetVisualization(drawn, standard, MfDefault3DView), E_FAIL);
  // The failure leaves two records: one from the delegation that could not give a custom
  // visualization and one from the adapter that had asked it.
  EXPECT_TRUE(recorder.Has(300, "QORIZviVisualizationAdapter::GetVisualization"));
  EXPECT_TRUE(recorder.Has(200, "QOREZviVisualizationDelegationForGenericFeature::GetCustomVisualization"));

  // While the part exports its representation, the feature is drawn as it stands.
  const auto exported = As<QORIZviExportVisu>(part.PartFeature());
  // The custom flag is not switched off here. The same call that has just failed now succeeds
  // because the export state takes precedence over the flag.
  ASSERT_EQ(exported->PrepareExport(1), S_OK);
  EXPECT_EQ(visualization->GetVisualization(drawn, standard, MfDefault3DView), S_OK);
  EXPECT_EQ(standard, 1);
  // Closes the export opened by PrepareExport, which is a state of the part and not of this
  // feature alone.
  exported->EndExport();
}

TEST_F(VisuExtensions, SwitchingTheCustomVisualizationTellsThePartOnlyWhenItChanges) {
  const auto result = Make("GenericFeatureSecondaryResult", Body(true));
  ASSERT_TRUE(result);
  const auto delegation = As<QORIZviVisualizationDelegation>(result);
  QORBreadcrumbRecorder recorder;
  // A new secondary result has the flag off, so passing 0 is no change; the call still answers
  // S_OK.
  EXPECT_EQ(delegation->ActivateCustomVisualization(0), S_OK);
  EXPECT_TRUE(recorder.Breadcrumbs().empty()) << "the same flag sends nothing";

  delegation->ActivateCustomVisualization(1);
  unsigned char flag = 0;
  EXPECT_EQ(As<QORIZviVisualizationDelegationPriv>(result)->IsCustomVisualizationActivated(flag), S_OK);
  EXPECT_EQ(flag, 1);
  // Set to the feature beforehand, so that the null handle checked below must come from the call.
  // Here S_OK goes with no drawing at all.
  QORBaseUnknown_var drawn = result;
  EXPECT_EQ(delegation->GetCustomVisualization(drawn, MfDefault3DView), S_OK);
  EXPECT_FALSE(drawn) << "a secondary result has no drawing of its own";

  // A generic feature switches its secondary results first; one without a set of results fails at once.
  const auto generic = Make("GenericFeature", part.MainBody());
  // Drops the records left by switching the secondary result, so the two checks below see the
  // generic feature's failure alone.
  recorder.Clear();
  // The interface makes a difference: in the test above, the same switch made through
  // QORIZviVisualizationDelegationPriv succeeds on a feature made the same way.
  EXPECT_EQ(As<QORIZviVisualizationDelegation>(generic)->ActivateCustomVisualization(1), E_FAIL);
  EXPECT_TRUE(recorder.Has(200, "QOREZviVisualizationDelegationForGenericFeature::ActivateCustomVisualization"));
  EXPECT_TRUE(recorder.Has(300, "QOREZviGeometricalElement3DWithASet::GetSet"));
}

TEST_F(VisuExtensions, AGenericFeatureWithoutResultsShowsNothingBesideItself) {
  const auto feature = Make("GenericFeature", part.MainBody());
  const auto shown = As<QORIVisuChildren>(feature);
  ASSERT_TRUE(shown);
  // Both lists start with one entry to show how differently they are treated: `after` ends with 0
  // entries, while `before` keeps its 1.
  QORListValQORBaseUnknown_var before{part.MainBody()};
  QORListValQORBaseUnknown_var after{part.MainBody()};
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(shown->GetChildrenToVisualizeBeforeAndAfterMyRep(MfDefault3DView, before, after), S_OK);
  EXPECT_TRUE(after.IsEmpty());
  EXPECT_EQ(before.Size(), 1) << "nothing is written before the feature";
  // The missing set leaves a breadcrumb although the call returns S_OK, so the return code alone
  // does not reveal it.
  EXPECT_TRUE(recorder.Has(500, "QOREVisuChildrenForGenericFeature::GetChildrenToVisualizeBeforeAndAfterMyRep"))
      << "a generic feature made without its set has no secondary results to show";
}

TEST_F(VisuExtensions, TheLinearBodyServicesObjectIsMadeByItsLateType) {
  QORHandle<QORBaseUnknown> made, other;
  ASSERT_EQ(QORCreateFromLateType("QORZvrLinearBodyServicesObject", made), S_OK);
  ASSERT_EQ(QORCreateFromLateType("QORZvrLinearBodyServicesObject", other), S_OK);
  // Creating twice by the same name gives two objects, not one shared instance.
  EXPECT_NE(made.Get(), other.Get());
  const auto services = As<QORIZviUseLinearBodyServices>(made);
  ASSERT_TRUE(services);
  const auto sketch = part.NewSketch(Workbench::Rectangle(0, 0, 10, 10));
  // The expected value is computed by the static service and not written as a fixed code, so the
  // test holds the object to the service's answer for this sketch, whatever that answer is.
  EXPECT_EQ(services->CheckInsertInShapeBody(sketch.Spec()),
            QORKivaServices::ValidateInsertInShapeBody(sketch.Spec(), QORBaseUnknown_var(), nullptr));
}

TEST_F(VisuExtensions, AReferencePlaneKeepsItsOrientationFlag) {
  const auto planes = As<QORIPrtPart>(part.PartFeature())->GetReferencePlanes();
  ASSERT_FALSE(planes.IsEmpty());
  const auto flag = As<QORIOrientationFlag>(planes[1]);
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->IsInversed(), 0);
  // 5 reads back as 1: the flag keeps yes or no, not the number it was given.
  flag->SetInverse(5);
  EXPECT_EQ(flag->IsInversed(), 1);
  flag->SetInverse(0);
  EXPECT_EQ(flag->IsInversed(), 0);
  // Holds the plane beforehand, so that the null handle below shows the output is cleared when the
  // call fails.
  QORBaseUnknown_var inverse = planes[1];
  EXPECT_EQ(flag->GetInverse(inverse), E_FAIL);
  EXPECT_FALSE(inverse);
}

TEST_F(VisuExtensions, WhenThePartShowsBagsANestedOrderedSetIsShownByTheBodyThatHoldsIt) {
  const auto body = Body(true);
  const auto nested = OrderedSet(body);
  ASSERT_TRUE(nested);
  // SetBagRepForOGS takes the flag by address, hence the named variable. It has to be set before
  // the queries: with the same nesting and without it, the flag is 0 and GetVisualParent fails.
  const unsigned char bags = 1;
  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->SetBagRepForOGS(&bags), S_OK);
  HRESULT result = E_FAIL;
  EXPECT_EQ(OwnBagRep(nested, result), 1);
  EXPECT_EQ(result, S_OK);
  QORBaseUnknown_var parent;
  EXPECT_EQ(As<QORIZviVisualizationDelegation>(nested)->GetVisualParent(parent), S_OK);
  EXPECT_TRUE(parent == body) << "the hybrid body has a representation of its own";

  QORIZviServicesForVisu_var services;
  ASSERT_EQ(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services), S_OK);
  QORISpecObject_var visual;
  // The services object must reach the same parent as the delegation just queried, so the two ways
  // of asking stay in agreement.
  ASSERT_EQ(services->GetVisuParent(nested.Get(), visual, MfDefault3DView, nullptr), S_OK);
  EXPECT_TRUE(visual == body);
}

TEST_F(VisuExtensions, WhatAChangeOfPropertiesReachesDependsOnTheBodyThatHoldsTheFeature) {
  // Made first so that the point lands in an unordered set and not in the main body.
  part.NewGeometricalSet();
  const auto point = part.Point({1, 1, 1});
  QORIZviServicesForVisu_var services;
  ASSERT_EQ(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services), S_OK);
  QORListValQORBaseUnknown_var impacted;
  EXPECT_EQ(services->ComputeVisualizedImpact(point.Spec(), impacted, 0, L"Color"), S_OK)
      << "a point of an unordered set reaches nothing else";
  EXPECT_TRUE(impacted.IsEmpty());
  QORBreadcrumbRecorder recorder;
  // A null object and an object without 3D behaviour both give E_FAIL; only the breadcrumb
  // numbers, 100 and 200, tell them apart. That is also why the recorder needs no clearing between
  // the two calls.
  EXPECT_EQ(services->ComputeVisualizedImpact(QORBaseUnknown_var(), impacted, 0, L"Color"), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QOREZvrServicesForVisu::ComputeVisualizedImpact"));
  EXPECT_EQ(services->ComputeVisualizedImpact(part.PartFeature(), impacted, 0, L"Color"), E_FAIL);
  EXPECT_TRUE(recorder.Has(200, "QOREZvrServicesForVisu::ComputeVisualizedImpact")) << "the part has no 3D behaviour";
}
