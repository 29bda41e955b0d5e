// References under a resolution contract follow a replace: the delegate reroutes its selector for the label
// and asks its contract for the rest, and the B-rep feature with contract takes over what they changed.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cmath>

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Modeler/Delegation/QORIZviDelegateBuilder.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObject.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/TreeEditing/QORIReplaceUI.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrClassicPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContractServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Workbench/Builder/Part.h"

namespace {

QORUnicodeString Role(const char* name) { return QORUnicodeString(name); }

// Works on built geometry, since it starts from a cell of the element, and decodes again on each
// call. A test that must compare handles therefore keeps one result in a variable.
QORBaseUnknown_var Decode(const Workbench::Element& element) {
  return QORBRepDecode(As<QORCell>(element.cell), As<QORIGeometricalElement>(element.feature));
}

/// The lowest and highest z of the body, to the micron.
std::pair<double, double> HeightsOf(const QORBody_var& body) {
  const QORMathBox box = body->GetBoundingBox();
  // Rounding makes the exact comparisons in the tests possible: 19.9999996 becomes 19999.9996,
  // then 20000, then 20.0.
  const auto round = [](double z) { return std::round(z * 1e3) / 1e3; };
  return {round(box.GetLow().GetZ()), round(box.GetHigh().GetZ())};
}

/// Two planar surfaces of a geometrical set, at z = 0 and z = 20, and a B-rep feature with contract on the
/// lower one's face, resolved at that surface by a static contract.
struct ContractOnASurface {
  // Members are initialized in the order of declaration, so the part must stand before the set and
  // the set before the surfaces, which are meant to be created inside it.
  Workbench::Part part;
  Workbench::Feature set = part.NewGeometricalSet();
  // The profile's first coordinate runs along y and its second is z, while the extrusion runs
  // along x from 0 to 5. The point {2.5, 5, 0} is thus the middle of the lower face, and {5, 5,
  // 20} lies on an edge of the upper one.
  Workbench::Feature lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature upper = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2), 5);
  QORIMfBRep_var feature;

  // The update comes first because faces can be picked only on built surfaces. Fatal gtest
  // assertions cannot be used in a constructor, so a failed build shows as a null feature, which
  // tests check with ASSERT_TRUE before they rely on it.
  ContractOnASurface() {
    part.Update();
    const auto face = As<QORIBRepAccess>(LowerFace());
    const auto contract = QORCreateInstance<QORIZviContract>("QORZvrContractInitial");
    QORZvrSpecLevel level(lower.Spec());
    QORZvrHandedSelector selector(*face, face->GetSelector());
    // The contract computes its level from the lower surface and the face's own selector. This is
    // what later makes the lower surface the resolution feature, and the upper one a refused
    // replacement for it.
    As<QORIZvrContractPrivate>(contract)->ComputeDataLevel(&level, nullptr, selector);
    // The selector is given back after the contract has used it and before the same face goes into
    // BuildBrepFtr.
    selector.GiveBack();
    QORIZviBrepFtrContractClassic_var classic;
    QORZvrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(classic);
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    As<QORIZvrBrepFtrContractPrivate>(classic)->BuildBrepFtr(contract, face, container, feature);
  }
  QORBaseUnknown_var LowerFace() const { return Decode(lower.FaceAt({2.5, 5, 0})); }
  QORBaseUnknown_var UpperFace() const { return Decode(upper.FaceAt({2.5, 5, 20})); }
  QORIZvrBrepFtrClassicPrivate_var Private() const { return As<QORIZvrBrepFtrClassicPrivate>(feature); }
  // Asks the feature each time, as Label and Resolution do, so a test can call it before and after
  // a replace and compare the two answers.
  QORBaseUnknown_var Delegate() const {
    QORIZviGeometryAccess_var delegate;
    Private()->GetDelegate(delegate);
    return delegate;
  }
  QORISpecObject_var Label() const {
    QORISpecObject_var label;
    Private()->GetLabel(label);
    return label;
  }
  QORISpecObject_var Resolution() const {
    QORISpecObject_var resolution;
    Private()->GetResolutionFeature(resolution);
    return resolution;
  }
  int Allowed(const QORBaseUnknown_var& on, const char* role, const QORBaseUnknown_var& element) const {
    // No test expects -1, so a call that returns S_OK without writing its answer still fails the
    // caller's comparison.
    int allowed = -1;
    EXPECT_EQ(As<QORIReplacable>(on)->AllowReplace(Role(role), element, allowed), S_OK) << role;
    return allowed;
  }
  HRESULT Packet(const QORBaseUnknown_var& on, const char* role, QORRawCollint& results) const {
    QORListValQORUnicodeString messages;
    // The 7 is a marker: results found empty after the call prove that the call cleared them, not
    // merely that it added nothing.
    results = {7};
    return As<QORIReplacePacket>(on)->ReplacePacket({Role(role)}, {LowerFace()}, {UpperFace()}, results, messages);
  }
};

}  // namespace

TEST(DelegateReplace, AnswersTheLabelItselfAndAsksItsContractForTheRest) {
  ContractOnASurface part;
  ASSERT_TRUE(part.feature);
  const QORBaseUnknown_var delegate = part.Delegate();
  ASSERT_TRUE(As<QORIReplace>(delegate));
  EXPECT_EQ(part.Allowed(delegate, "label", part.UpperFace()), 1);
  // The static contract was computed at the lower surface, so that surface is accepted as
  // resolution feature and the upper one is refused.
  EXPECT_EQ(part.Allowed(delegate, "ResolutionFeature", part.lower.Spec()), 1);
  EXPECT_EQ(part.Allowed(delegate, "ResolutionFeature", part.upper.Spec()), 0);
  EXPECT_EQ(part.Allowed(delegate, "labelNsupport", part.upper.Spec()), 0)
      << "the contract's answer is final, although the label alone may be replaced";

  const auto replace = As<QORIReplace>(delegate);
  // The text is set beforehand to show that both calls below keep it. The second call adds a blank
  // and then the support's message, which is empty here, so "label part" ends as "label part "
  // with a trailing blank.
  QORUnicodeString message("label part");
  int validity = -1;
  EXPECT_EQ(replace->IsElementValidForReplace(Role("label"), part.UpperFace(), message, validity, {}), S_OK);
  EXPECT_EQ(validity, 1);
  // The combined role takes the face as the label and the last argument as the support. The label
  // alone was valid just before, so the 0 comes from the support.
  EXPECT_EQ(
      replace->IsElementValidForReplace(Role("labelNsupport"), part.UpperFace(), message, validity, part.upper.Spec()),
      S_OK);
  EXPECT_EQ(validity, 0) << "the contract refuses the upper surface as the support it replaces";
  EXPECT_EQ(message, QORUnicodeString("label part ")) << "the label's message, a blank, then the support's";

  QORBreadcrumbRecorder recorder;
  // A null element is an error with a breadcrumb, not a validity of 0.
  EXPECT_EQ(replace->IsElementValidForReplace(Role("label"), {}, message, validity, {}), E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, "Erreur QORZvrDelegateReplace::IsElementValidForReplace;"));
}

TEST(DelegateReplace, ADelegateWithoutContractAnswersOnlyTheLabel) {
  ContractOnASurface part;
  // This delegate is made directly, without a builder, so it has neither a contract nor a label of
  // its own.
  const auto lone = QORMake<QORZvrDelegateObject>();
  const QORBaseUnknown_var delegate = lone;
  ASSERT_TRUE(As<QORIReplacable>(delegate));
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(part.Allowed(delegate, "label", part.UpperFace()), 1);
  int allowed = -1;
  // Called directly because the Allowed helper expects S_OK, whereas a role other than the label
  // fails here for want of a contract.
  EXPECT_EQ(As<QORIReplacable>(delegate)->AllowReplace(Role("Support"), part.UpperFace(), allowed), E_FAIL);
  EXPECT_TRUE(recorder.Has(9306, "Erreur QORZvrDelegateReplace::AllowReplace;"));
  QORBaseUnknown_var upper = part.UpperFace();
  EXPECT_EQ(As<QORIReplace>(delegate)->Replace(Role("Support"), upper, part.LowerFace()), E_FAIL);
  EXPECT_TRUE(recorder.Has(9206, "Erreur QORZvrDelegateReplace::Replace;"));
  QORRawCollint results;
  // Even a packet with just a label needs the contract, although AllowReplace accepted the label
  // above. The marker 7 is gone afterwards, so results are cleared on failure too.
  EXPECT_EQ(part.Packet(delegate, "label", results), E_FAIL);
  EXPECT_TRUE(recorder.Has(9503, "Erreur QORZvrDelegateReplace::ReplacePacket;"));
  EXPECT_TRUE(results.IsEmpty());
}

TEST(DelegateReplace, TheLabelIsLookedForOnlyAmongAccessesOfItsDimension) {
  ContractOnASurface part;
  const auto search = As<QORIReplaceUI>(part.Delegate());
  ASSERT_TRUE(search);
  const QORBaseUnknown_var face = part.LowerFace();
  // The path goes from the part down to the element, as a selection in the tree would. At first it
  // ends at the surface, which is no access, so the search succeeds with nothing found.
  const auto path = QORMake<QORPathElement>(part.part.PartFeature().Get());
  path->AddChildElement(part.upper.Spec().Get());
  QORBaseUnknown_var found;
  EXPECT_EQ(search->FindValidElementForReplace(Role("label"), path.Get(), face.Get(), found), S_OK);
  EXPECT_FALSE(found) << "no access on the path";

  // The same handle goes on the path and into the comparison, since UpperFace would decode another
  // one.
  const QORBaseUnknown_var upperFace = part.UpperFace();
  path->AddChildElement(upperFace.Get());
  EXPECT_EQ(search->FindValidElementForReplace(Role("label"), path.Get(), face.Get(), found), S_OK);
  EXPECT_EQ(found, upperFace);

  // A fresh path is needed, as the first one already holds a matching face. Here the sole access
  // is an edge, of dimension 1, while the element to replace is a face, of dimension 2, and the
  // search fails instead of returning nothing.
  const auto edgePath = QORMake<QORPathElement>(part.part.PartFeature().Get());
  const QORBaseUnknown_var edge = Decode(part.upper.EdgeAt({5, 5, 20}));  // a border edge
  ASSERT_TRUE(edge);
  edgePath->AddChildElement(edge.Get());
  QORBreadcrumbRecorder recorder;
  // The previous search left the upper face in this variable; without the reset the last check
  // could see that old value.
  found = nullptr;
  EXPECT_EQ(search->FindValidElementForReplace(Role("label"), edgePath.Get(), face.Get(), found), E_FAIL);
  EXPECT_TRUE(recorder.Has(9413, "Erreur QORZvrDelegateReplace::FindValidElementForReplace;"));
  EXPECT_FALSE(found);
}

TEST(DelegateReplace, APacketOfTheSupportAloneKeepsTheLabelAndResolvesOnTheNewSupport) {
  ContractOnASurface part;
  const QORBaseUnknown_var delegate = part.Delegate();
  const auto delegatePrivate = As<QORIZvrDelegateObjectPrivate>(delegate);
  ASSERT_TRUE(delegatePrivate);
  // Reads the selector from the delegate at each call, so that the state after a packet can be set
  // against the one kept in "before".
  const auto selectorOf = [&] {
    QORReportSelect_var selector;
    delegatePrivate->GetSelector(selector);
    return selector;
  };
  const QORReportSelect_var before = selectorOf();
  ASSERT_TRUE(before);

  QORRawCollint results;
  QORListValQORUnicodeString messages;
  // The Packet helper does not fit here: it passes faces, whereas this role replaces one surface
  // by another.
  EXPECT_EQ(As<QORIReplacePacket>(delegate)->ReplacePacket({Role("Support")}, {part.lower.Spec()}, {part.upper.Spec()},
                                                           results, messages),
            S_OK);
  EXPECT_TRUE(results.IsEmpty());
  EXPECT_EQ(selectorOf()->IsEqual(before.Get()), 1) << "no label triple: the selector is written back as it was";
  QORISpecObject_var resolution;
  EXPECT_EQ(As<QORIZviGeometryAccess>(delegate)->GetResolutionFeature(resolution), S_OK);
  EXPECT_EQ(resolution, part.upper.Spec()) << "the contract's new level, computed again after the change";

  // The second packet runs on the same delegate, whose contract already resolves on the upper
  // surface while its selector still describes the lower face. Now the selector must change.
  EXPECT_EQ(part.Packet(delegate, "label", results), S_OK);
  EXPECT_EQ(selectorOf()->IsEqual(before.Get()), 0) << "a label triple reroutes the selector";
}

TEST(ContractFeatureReplace, FollowsAFaceMovedOntoAnotherSurface) {
  ContractOnASurface part;
  ASSERT_TRUE(part.feature);
  // The face is flat and parallel to the xy plane, so its lowest and highest z are equal: both 0
  // before the move, both 20 after it.
  ASSERT_EQ(HeightsOf(part.feature->GetBody()), std::make_pair(0.0, 0.0));
  const QORISpecObject_var oldLabel = part.Label();

  QORRawCollint results;
  EXPECT_EQ(part.Packet(part.feature, "labelNsupport", results), S_OK);
  EXPECT_TRUE(results.IsEmpty()) << "the caller's results stay empty";
  EXPECT_EQ(part.Resolution(), part.upper.Spec()) << "the contract's new resolution feature is taken over";
  EXPECT_NE(part.Label(), oldLabel) << "the delegate's new label is stored";
  // The packet changes the references and marks the feature as out of date. The geometry follows
  // at the explicit Update below.
  EXPECT_EQ(As<QORISpecObject>(part.feature)->IsUpToDate(QORBaseUnknown_var()), 0);

  As<QORISpecObject>(part.feature)->Update(QORBaseUnknown_var());
  const QORBody_var body = part.feature->GetBody();
  ASSERT_TRUE(body);
  // One face shows that the new body holds the upper face alone, without the old one beside it.
  EXPECT_EQ(body->GetAllCells(2).Size(), 1);
  EXPECT_EQ(HeightsOf(body), std::make_pair(20.0, 20.0));
}

TEST(ContractFeatureReplace, AsksOnlyTheContractRolesThatTheElementStandsFor) {
  ContractOnASurface part;
  const QORBaseUnknown_var self = part.feature;
  // The role is the same in this call and the next, and the element decides: the upper surface
  // stands for nothing in the contract, while the lower one is its resolution feature.
  EXPECT_EQ(part.Allowed(self, "Support", part.upper.Spec()), 0) << "no role of the contract";
  EXPECT_EQ(part.Allowed(self, "Support", part.lower.Spec()), 1) << "the resolution feature";
  EXPECT_EQ(part.Allowed(self, "", part.upper.Spec()), 1) << "only the label is asked";
  EXPECT_EQ(part.Allowed(self, "ResolutionFeature", part.lower.Spec()), 1);
  EXPECT_EQ(part.Allowed(self, "ResolutionFeature", {}), 0) << "a null element is left alone";
  // Each question on a contract role had the feature forget its contracts: its next build takes them again.
  As<QORISpecObject>(part.feature)->SetUpToDate(0);
  As<QORISpecObject>(part.feature)->Update(QORBaseUnknown_var());
  // No update error and the unchanged height together show that the questions above did no lasting
  // harm to the feature.
  EXPECT_EQ(As<QORIUpdateError>(part.feature)->TestExistingUpdateError(), 0);
  EXPECT_EQ(HeightsOf(part.feature->GetBody()), std::make_pair(0.0, 0.0));

  QORRawCollint results;
  QORListValQORUnicodeString messages;
  QORBreadcrumbRecorder recorder;
  // One role comes with no old and no new element, so the three lists do not match in size. The
  // feature was brought up to date just above, which is what lets the check after this one notice
  // a change.
  EXPECT_EQ(As<QORIReplacePacket>(self)->ReplacePacket({Role("label")}, {}, {}, results, messages), E_FAIL);
  EXPECT_TRUE(recorder.Has(9502, "QORZvrBrepFtrReplace::ReplacePacket en echec"));
  EXPECT_NE(As<QORISpecObject>(part.feature)->IsUpToDate(QORBaseUnknown_var()), 0)
      << "a packet of wrong sizes changes nothing";
}

TEST(ContractFeatureReplace, ALabelReplaceStoresTheDelegatesLabelAndRefreshesItAtTheNextBuild) {
  ContractOnASurface part;
  const QORISpecObject_var oldLabel = part.Label();
  QORBaseUnknown_var upper = part.UpperFace();
  const auto replace = As<QORIReplace>(part.feature);
  // Replaces the label through the single call, not a packet. The label then designates the upper
  // face while the resolution feature stays the lower surface, because the contract is not asked
  // to move.
  EXPECT_EQ(replace->Replace(Role("label"), upper, part.LowerFace()), S_OK);
  const QORISpecObject_var label = part.Label();
  EXPECT_TRUE(label);
  EXPECT_NE(label, oldLabel);
  EXPECT_EQ(part.Resolution(), part.lower.Spec()) << "a label replace leaves the contract's levels";

  QORBreadcrumbRecorder recorder;
  QORBaseUnknown_var none;
  // A null new element is refused with a breadcrumb of the feature's own replace.
  EXPECT_EQ(replace->Replace(Role("label"), none, part.LowerFace()), E_FAIL);
  EXPECT_TRUE(recorder.Has(9201, "Erreur QORZvrBrepFtrReplace::Replace;"));
}

TEST(DelegateReplace, APacketThatADynamicContractReplacedItselfSucceeds) {
  // The environment variable set below applies to the whole process, so the test gets a process of
  // its own to keep the setting from other tests.
  QOR_TEST_IN_OWN_PROCESS();
  // A dynamic contract finds the initial feature of what it designates from its selector.
  setenv("ACTIVE_INITIAL_BY_SELECTOR", "1", 1);
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const QORIBRepAccess_var top = QORBRepDecodeCellInBody(As<QORCell>(pad.FaceAt({50, 25, 20}).cell), pad.Result());
  const auto contract = QORCreateInstance<QORIZviContract>("QORZvrContractHighestTool");
  QORILinkableObject_var designated = As<QORILinkableObject>(top);
  // The contract must know what it designates before the delegate is created from it, and it gets
  // the same access on which the delegate is then built.
  ASSERT_EQ(As<QORIZvrContractPrivate>(contract)->InitWithOriginalData(designated), S_OK);
  QORIZviDelegateObject_var delegate;
  ASSERT_EQ(As<QORIZviDelegateBuilder>(top)->CreateDelegate(contract, delegate), S_OK);
  // The new initial feature lies in a geometrical set, where a dynamic contract takes it.
  part.NewGeometricalSet();
  const Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  part.Update();
  QORRawCollint results;
  QORListValQORUnicodeString messages;
  const QORBaseUnknown_var padObject = pad.Spec();
  const QORBaseUnknown_var surfaceObject = surface.Spec();
  // The success code and the filled results go together: unlike the static contract above, which
  // leaves results empty, this one reports a code of its own.
  EXPECT_EQ(As<QORIReplacePacket>(delegate)->ReplacePacket({Role("Support")}, {padObject}, {surfaceObject}, results,
                                                           messages),
            S_OK);
  EXPECT_EQ(results, QORRawCollint{2}) << "the contract's own code, which the caller goes on with";
  // A pad in a body is no initial feature for it: the contract refuses, and so does the packet.
  EXPECT_EQ(As<QORIReplacePacket>(delegate)->ReplacePacket({Role("Support")}, {surfaceObject}, {padObject}, results,
                                                           messages),
            E_FAIL);
  unsetenv("ACTIVE_INITIAL_BY_SELECTOR");
}

TEST(ClassicBRep, IsKnownByItsPrivateInterfaceAndTheQueryGivesItsReferenceBack) {
  ContractOnASurface part;
  ASSERT_TRUE(part.feature);
  const QORBaseUnknown_var feature = part.feature;
  // The count is read once the local handle holds its reference, so a difference after the query
  // could come only from an interface that the query did not release.
  const auto before = feature->GetReferenceCount();
  EXPECT_TRUE(QORMfRerouteIsClassicBRep(feature));
  EXPECT_EQ(feature->GetReferenceCount(), before);
  EXPECT_FALSE(QORMfRerouteIsClassicBRep(part.lower.Spec()));
}
