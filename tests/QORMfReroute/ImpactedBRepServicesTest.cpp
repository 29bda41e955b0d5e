// The services over the B-rep features that a feature impacts, and the check that keeps, among them, the
// ones a replace of the feature must reroute.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace {

constexpr const char* kAllowText = "QORMfBRepRerouteServices::AllowGeomRerouteOnFeatureBrepImpactedByFeature";
constexpr const char* kCheckText = "Erreur QORMfRerouteUtils::BRepListCheck;";
constexpr const char* kNecessaryText = "Erreur QORMfBRepRerouteServices::GetNecessaryFeaturesForReroute;";

// A reference that does not offer the private interface counts as not granted.
bool Granted(const Workbench::Reference& reference) {
  const auto priv = As<QORIMfBRepPriv>(reference.Spec());
  return priv && priv->IsAllowGeomReroute();
}

/// Two lines, each with a reference on its edge resolved on the line itself.
struct TwoLines {
  Workbench::Part part;
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature otherLine = part.Line({0, 10, 0}, {10, 10, 0});
  Workbench::Reference edge, otherEdge;
  TwoLines() {
    part.Update();
    // Each reference is taken at the midpoint of its own line, so a grant or a change of support
    // can be followed on one while the other serves as a control.
    edge = part.ReferenceOnItsFeature(line.EdgeAt({5, 0, 0}));
    otherEdge = part.ReferenceOnItsFeature(otherLine.EdgeAt({5, 10, 0}));
  }
};

/// A planar surface with a sketch and a pad on it, a reference on the surface and one on the pad's top edge.
struct PadOnASurface {
  Workbench::Part part;
  Workbench::Feature lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  // The sketch, the pad and the references stay empty until the constructor body, because the
  // sketch lies on a face of lower and is made after the first Update.
  Workbench::Sketch sketch;
  Workbench::Feature pad;
  Workbench::Reference face, padEdge;
  PadOnASurface() {
    part.Update();
    sketch = part.NewSketch(lower.FaceAt({2.5, 5, 0}), Workbench::Rectangle(2, 2));
    pad = part.Pad(sketch, 3);
    // The second Update comes before the edge of the pad is picked. The point (1, 0, 3) is the
    // middle of a top edge of a pad that is 2 by 2 and 3 high.
    part.Update();
    face = part.ReferenceOnItsFeature(lower.FaceAt({2.5, 5, 0}));
    padEdge = part.Reference(pad.EdgeAt({1, 0, 3}));
  }
  // Gives the feature held in the sketch's support attribute, which has owners above it and so
  // serves to test the walk up through ancestors.
  QORISpecObject_var SketchSupport() const {
    return As<QORISpecObject>(Workbench::WbFeatureServices::GetObject(sketch.Spec(), Workbench::kSupport));
  }
};

}  // namespace

TEST(GeomRerouteGrant, EveryBRepFeatureTheFeatureImpactsIsGrantedOnce) {
  TwoLines part;
  // Makes sure that the reference is not granted from the start, otherwise the check after the
  // call would prove nothing.
  ASSERT_FALSE(Granted(part.edge));
  EXPECT_EQ(QORMfBRepRerouteServices::AllowGeomRerouteOnFeatureBrepImpactedByFeature(part.line.Spec(), 0), S_OK);
  EXPECT_TRUE(Granted(part.edge));
  EXPECT_FALSE(Granted(part.otherEdge)) << "the other line is not impacted";
  // A second call on a reference already granted succeeds and leaves the grant in place.
  EXPECT_EQ(QORMfBRepRerouteServices::AllowGeomRerouteOnFeatureBrepImpactedByFeature(part.line.Spec(), 0), S_OK);
  EXPECT_TRUE(Granted(part.edge));

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORMfBRepRerouteServices::AllowGeomRerouteOnFeatureBrepImpactedByFeature({}, 0), E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, kAllowText));
}

TEST(GeomRerouteGrant, TheListFormGrantsOnlyTheCandidatesTheFeatureImpacts) {
  TwoLines part;
  // The candidates hold a reference on the other line and the right one twice. The grant goes to
  // what is both a candidate and impacted, and the duplicate does no harm.
  QORListValQORBaseUnknown_var candidates{part.otherEdge.Spec(), part.edge.Spec(), part.edge.Spec()};
  EXPECT_EQ(
      QORMfBRepRerouteServices::AllowGeomRerouteOnListOfFeatureBrepImpactedByFeature(part.line.Spec(), candidates),
      S_OK);
  EXPECT_TRUE(Granted(part.edge));
  EXPECT_FALSE(Granted(part.otherEdge));
}

TEST(GeomRerouteGrant, TheRerouteEntryTakesItsCandidatesAsFeatures) {
  TwoLines part;
  // An empty list of candidates means none, not all: the call succeeds and grants nothing.
  EXPECT_EQ(QORMfBRepReroute::AllowGeomRerouteOnListOfFeatureBrepImpactedByFeature(part.line.Spec(), {}), S_OK);
  EXPECT_FALSE(Granted(part.edge)) << "no candidate, no grant";
  EXPECT_EQ(QORMfBRepReroute::AllowGeomRerouteOnListOfFeatureBrepImpactedByFeature(
                part.line.Spec(), {part.otherEdge.Spec(), part.edge.Spec()}),
            S_OK);
  EXPECT_TRUE(Granted(part.edge));
  EXPECT_FALSE(Granted(part.otherEdge));

  // A new part is needed, since one reference of the first is already granted. The roles of the
  // lines are swapped as well, so the grant is seen to follow the feature passed.
  TwoLines other;
  EXPECT_EQ(QORMfBRepReroute::AllowGeomRerouteOnFeatureBrepImpactedByFeature(other.otherLine.Spec()), S_OK);
  EXPECT_TRUE(Granted(other.otherEdge));
  EXPECT_FALSE(Granted(other.edge));
}

TEST(SupportChange, TheImpactedBRepFeaturesMoveOntoTheNewSupport) {
  TwoLines part;
  EXPECT_EQ(
      QORMfBRepRerouteServices::ChangeSupportOnFeatureBrepImpactedByFeature(0, part.line.Spec(), part.otherLine.Spec()),
      S_OK);
  EXPECT_EQ(As<QORIMfBRep>(part.edge.Spec())->GetSupport(), part.otherLine.Spec());
  // This reference lay on the new support from the start and is not disturbed by the other one
  // joining it.
  EXPECT_EQ(As<QORIMfBRep>(part.otherEdge.Spec())->GetSupport(), part.otherLine.Spec());
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORMfBRepRerouteServices::ChangeSupportOnFeatureBrepImpactedByFeature(0, {}, {}), E_FAIL);
  EXPECT_TRUE(recorder.Has(9201));
}

TEST(SubElements, OnlyAxesExtremitiesAndPlanarSubElementsAreSubElementFeatures) {
  TwoLines part;
  EXPECT_FALSE(QORMfBRepRerouteServices::IsAMfSubElem({}));
  // A reference on an edge is a B-rep feature, but that alone does not make it a sub-element
  // feature; neither is the line itself, nor a null.
  EXPECT_FALSE(QORMfBRepRerouteServices::IsAMfSubElem(part.edge.Spec()));
  EXPECT_FALSE(QORMfBRepRerouteServices::IsAMfSubElem(part.line.Spec()));
}

TEST(PointingAttributes, TheOwnerAttributeThatHoldsItsBRepFeatureIsNamed) {
  PadOnASurface part;
  const Workbench::Feature fillet = part.part.Fillet({part.pad.EdgeAt({1, 0, 3})}, 0.5);
  part.part.Update();
  const auto access = Workbench::WbFeatureServices::Access(fillet.Spec());
  const QORISpecObject_var edge = access->GetSpecObject(access->GetAttrKey(Workbench::kEdges), 1);
  ASSERT_TRUE(edge);
  // The fillet owns the B-rep feature made for its edge. The test stops if this does not hold,
  // because the attribute searched for is one of the owner.
  ASSERT_EQ(edge->GetFather(), fillet.Spec());
  // The old entry shows that the list is cleared before it is filled. The call with a null feature
  // clears it too, so names from an earlier call never linger.
  QORListValQORUnicodeString names{QORUnicodeString("stale")};
  QORMfBRepRerouteServices::GetPointingAttrsOnBRepFeature(edge, names);
  EXPECT_EQ(names, QORListValQORUnicodeString{QORUnicodeString(Workbench::kEdges)});
  QORMfBRepRerouteServices::GetPointingAttrsOnBRepFeature({}, names);
  EXPECT_TRUE(names.IsEmpty());
}

TEST(NecessaryFeatures, TheFeatureTheSelectionNamesIsNecessary) {
  PadOnASurface part;
  // The caller provides the set and the call adds to it. The surface the reference lies on goes
  // in, while the pad built on that surface does not.
  QORSysSimpleHashTable features(31, QORSimpleHashIt, QORSimpleHashCompare);
  ASSERT_EQ(QORMfBRepRerouteServices::GetNecessaryFeaturesForReroute(As<QORIMfBRep>(part.face.Spec()),
                                                                     part.lower.Spec(), &features, 0),
            S_OK);
  EXPECT_TRUE(features.Locate(part.lower.Spec()->GetImpl(0)));
  EXPECT_FALSE(features.Locate(part.pad.Spec()->GetImpl(0)));

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORMfBRepRerouteServices::GetNecessaryFeaturesForReroute({}, part.lower.Spec(), &features, 0), E_FAIL);
  EXPECT_TRUE(recorder.Has(9701, kNecessaryText));
}

TEST(ImpactedByBRepFeature, SubElementsAndNullsAllocateNothing) {
  // The result is allocated by the call, so on failure the pointer must still be null, and a
  // caller has to check it before use.
  std::unique_ptr<QORListValQORBaseUnknown_var> impacted;
  EXPECT_EQ(QORMfBRepRerouteServices::GetFeatureBrepImpactedByFeatureBrep({}, nullptr, nullptr, nullptr, impacted),
            E_FAIL);
  EXPECT_FALSE(impacted);
}

TEST(FatherInList, TheNearestAncestorInTheListGivesItsPosition) {
  PadOnASurface part;
  const QORISpecObject_var support = part.SketchSupport();
  const QORISpecObject_var father = support->GetFather(), grandfather = father->GetFather();
  // The second list needs the grandfather, so the test stops here if the support is not nested
  // that deep.
  ASSERT_TRUE(grandfather);
  const QORListValQORISpecObject_var list{part.pad.Spec(), part.lower.Spec(), grandfather};
  // Positions count from 1 and 0 means not found. The direct father is missing from this list, so
  // the search goes one level further up and finds the grandfather in third place.
  EXPECT_EQ(QORMfRerouteUtils::IsAFatherInList(support, &list), 3);
  const QORListValQORISpecObject_var withFather{part.pad.Spec(), father, grandfather};
  // Father and grandfather are both listed, at 2 and 3; the nearer one wins.
  EXPECT_EQ(QORMfRerouteUtils::IsAFatherInList(support, &withFather), 2);
  // The search begins with the feature itself: the pad is in the list and gives its own position,
  // 1.
  EXPECT_EQ(QORMfRerouteUtils::IsAFatherInList(part.pad.Spec(), &withFather), 1);
  EXPECT_EQ(QORMfRerouteUtils::IsAFatherInList({}, &list), 0);
  EXPECT_EQ(QORMfRerouteUtils::IsAFatherInList(support, nullptr), 0);
}

TEST(ImpactCheck, BRepFeaturesOnTheFeaturesResultStayAndOthersInItsContainerAreDropped) {
  PadOnASurface part;
  // The entry to be dropped stands first, so the test also shows that taking it out does not make
  // the check skip the one behind it.
  QORListValQORBaseUnknown_var list{part.padEdge.Spec(), part.face.Spec()};
  QORMfRerouteUtils::BRepListCheck(part.lower.Spec(), list, 0);
  EXPECT_EQ(list, QORListValQORBaseUnknown_var{part.face.Spec()});
}

TEST(ImpactCheck, EmptyListsAreLeftAndANullFeatureEmptiesTheList) {
  PadOnASurface part;
  {
    // The inner scope ends this recorder before the next one starts. An empty list returns without
    // a breadcrumb.
    QORBreadcrumbRecorder recorder;
    QORListValQORBaseUnknown_var empty;
    QORMfRerouteUtils::BRepListCheck(part.lower.Spec(), empty, 0);
    EXPECT_TRUE(recorder.Breadcrumbs().empty());
  }
  QORBreadcrumbRecorder recorder;
  // On a null feature the list is emptied, not left as it was, so a caller that goes on after the
  // failure finds nothing to reroute.
  QORListValQORBaseUnknown_var list{part.face.Spec()};
  QORMfRerouteUtils::BRepListCheck({}, list, 0);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_TRUE(recorder.Has(9301, kCheckText));
}

TEST(SubElements, AStraightEdgeCarriesNoAxis) {
  TwoLines part;
  const auto reference = As<QORIMfBRep>(part.edge.Spec());
  const QORBaseUnknown_var straight(
      QORBRepDecode(As<QORCell>(part.line.EdgeAt({5, 0, 0}).cell), As<QORIGeometricalElement>(part.line.Spec())).Get());
  // The decoded edge must exist, otherwise the 0 expected next could come from a null argument,
  // which gives 0 as well.
  ASSERT_TRUE(straight);
  EXPECT_EQ(QORMfBRepRerouteServices::IsSubElemSupportValidForReplace(reference, straight), 0);
  EXPECT_EQ(QORMfBRepRerouteServices::IsSubElemSupportValidForReplace(reference, part.line.Spec()), 0)
      << "the line's result";
  EXPECT_EQ(QORMfBRepRerouteServices::IsSubElemSupportValidForReplace(reference, {}), 0);
}
