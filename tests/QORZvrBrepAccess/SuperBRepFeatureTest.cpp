// Super B-reps on a real part: a reference to the round of a plate's top front edge, widened by tangency to
// the faces tangent to the round, with an Init face and a Secours face; followed through a growing pad,
// through the loss of the round, through saving and reopening; and the feature's dump.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfPropagFactManager.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/QORZvrBrepAccess/QORMfSuperBRepFeature.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Support/QORTestRaised.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

using QORTestSupport::TraceLog;
using Cells = std::set<const QORBaseUnknown*>;

// Compares cells by identity and forgets their order and any repeats; tests that care about
// repeats check the count as well. The pointers own nothing, so a set serves only while its cells
// exist.
Cells SetOf(const QORListValQORBaseUnknown_var& cells) {
  Cells set;
  for (const auto& cell : cells) set.insert(cell.Get());
  return set;
}

// A 100 x 50 plate, 20 thick, whose top front edge (y 0, z 20) is rounded with a radius of 5. The round
// is tangent to the top and to the front face, and meets every other face at a sharp edge.
class SuperBRep : public ::testing::Test {
 protected:
  // The pad is built before the fillet is asked for, because the edge to round is picked on the
  // pad's result. The second update then makes the round.
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
    fillet_ = part_.Fillet({pad_.EdgeAt({50, 0, 20})}, 5);
    part_.Update();
  }

  /// A point of the round, halfway round it, on a plate of that thickness.
  static QORMathPoint OnRound(double thickness) {
    // The round's axis runs at y = 5 and z = thickness - 5, and the point lies at 45 degrees on
    // it. The offset is 5 - 5 x 0.7071 = 1.464, so a thickness of 20 gives (50, 1.464, 18.536).
    const double offset = 5 - 5 * std::sqrt(0.5);
    return {50, offset, thickness - offset};
  }

  /// The cell of the part's current result at the point, on a face.
  const QORBaseUnknown* FaceAt(const QORMathPoint& point) const { return part_.LastShape().FaceAt(point).cell.Get(); }

  /// A reference to the round, made a super B-rep widened by tangency.
  Workbench::Reference SuperReference(std::uint32_t type = MfSBWithMonoBody | MfSBWithoutSecoursInit) {
    Workbench::Reference reference = part_.Reference(fillet_.FaceAt(OnRound(20)));
    // The propagation is made by the container of the reference's own spec, so both live in the
    // same place before one is attached to the other.
    const auto manager = As<QORIMfPropagFactManager>(reference.Spec()->GetFeatContainer());
    const QORISpecObject_var tangency = As<QORISpecObject>(manager->CreatePropagation(L"MfTangencyPropagation"));
    // The reference is widened in place: its spec stays the same object and starts to answer as a
    // super B-rep.
    As<QORIMfBRep>(reference.Spec())->SetSuperBRep(tangency, type);
    return reference;
  }

  // Gives an empty handle for a reference that was not widened, so a test can assert on the
  // result.
  static QORIMfSuperBRepFeature_var FeatureOf(const Workbench::Reference& reference) {
    const auto super = As<QORIMfSuperBRep>(reference.Spec());
    return super ? super->GetSuperBRepFeature() : QORIMfSuperBRepFeature_var();
  }

  /// The faces tangent to the round, the round included.
  Cells TangentChain(double thickness) const {
    // The points follow the thickness: for 20 the front face is taken at z 10, for 30 at z 15. The
    // cells come from the part's current result, so call this after the part has been updated.
    return {FaceAt(OnRound(thickness)), FaceAt({50, 25, thickness}), FaceAt({50, 0, thickness / 2})};
  }

  // Declared before the two features, so it is destroyed after the handles into it.
  Workbench::Part part_;
  Workbench::Feature pad_;
  Workbench::Feature fillet_;
};

}  // namespace

TEST_F(SuperBRep, APlainReferenceIsNoSuperBRepUntilItIsWidened) {
  const Workbench::Reference plain = part_.Reference(fillet_.FaceAt(OnRound(20)));
  // Being a super B-rep is not a matter of class alone: the same kind of reference refuses the
  // conversion until a propagation has been set on it.
  EXPECT_FALSE(As<QORIMfSuperBRep>(plain.Spec()));
  EXPECT_EQ(plain.Cells().Size(), 1);

  const Workbench::Reference widened = SuperReference();
  const QORIMfSuperBRepFeature_var feature = FeatureOf(widened);
  ASSERT_TRUE(feature);
  // The initial B-rep is the reference itself, not a copy of it.
  EXPECT_EQ(As<QORISpecObject>(feature->GetInitialBRep()), widened.Spec());
  // The propagation becomes a child of the super B-rep feature, which is why it cannot be set a
  // second time.
  EXPECT_EQ(As<QORISpecObject>(feature->GetPropagation())->GetFather(), As<QORISpecObject>(feature));
  EXPECT_EQ(feature->GetNbInits(), 0);
  EXPECT_EQ(feature->GetNbSecours(), 0);
  // The default type of SuperReference asks for no Secours, so neither list nor flag starts out
  // set.
  EXPECT_FALSE(feature->IsWithAutomaticSecours());
}

TEST_F(SuperBRep, TangencyGivesTheTangentChainAndAnInitAddsItsFaceAfterThePadGrows) {
  const Workbench::Reference reference = SuperReference();
  // Three faces are expected: the round, the top and the front. The back, the sides and the bottom
  // meet them at sharp edges, where tangency stops.
  EXPECT_EQ(SetOf(reference.Cells()), TangentChain(20));

  const QORIMfSuperBRepFeature_var feature = FeatureOf(reference);
  const Workbench::Reference back = part_.Reference(fillet_.FaceAt({50, 50, 10}));
  // The back face meets the top at a sharp edge, so tangency does not reach it and its presence in
  // the result must come from this Init.
  feature->AddInit(As<QORIMfBRep>(back.Spec()), 1);
  ASSERT_EQ(feature->GetNbInits(), 1);
  EXPECT_EQ(As<QORISpecObject>(feature->GetInit(1)), back.Spec());
  // An element is in one list or the other, so both questions are asked.
  EXPECT_TRUE(feature->IsInit(back.Spec()));
  EXPECT_FALSE(feature->IsSecours(back.Spec()));
  Cells expected = TangentChain(20);
  expected.insert(FaceAt({50, 50, 10}));
  EXPECT_EQ(SetOf(reference.Cells()), expected);

  pad_.SetLength(30);
  part_.Update();
  // The sets hold cells of the part's current result, so the expected one is gathered afresh after
  // the update instead of being reused. The reference and its Init must both find their faces on
  // the pad of 30.
  expected = TangentChain(30);
  expected.insert(FaceAt({50, 50, 15}));
  EXPECT_EQ(SetOf(reference.Cells()), expected);
}

TEST_F(SuperBRep, TheModeSaysWhetherInitsAndPropagationCount) {
  const Workbench::Reference reference = SuperReference();
  const QORIMfSuperBRepFeature_var feature = FeatureOf(reference);
  feature->AddInit(As<QORIMfBRep>(part_.Reference(fillet_.FaceAt({50, 50, 10})).Spec()), 0);
  QORBrpScope* scope = As<QORIMfBRepPriv>(reference.Spec())->GetResolutionScope(QORBaseUnknown_var());
  ASSERT_NE(scope, nullptr);
  const Cells round{FaceAt(OnRound(20))};
  Cells withInit = round;
  withInit.insert(FaceAt({50, 50, 10}));
  Cells all = TangentChain(20);
  all.insert(FaceAt({50, 50, 10}));
  const struct {
    int mode;
    Cells expected;
  } cases[] = {{0, all}, {1, round}, {2, all}, {3, all}, {4, round}, {5, round}, {-1, round}, {9, round}};
  // Modes 0, 2 and 3 give the four faces: the round, its two tangent neighbours and the Init.
  // Modes 1, 4 and 5 give the round alone, and so do -1 and 9, which lie outside that range and
  // are not refused.
  for (const auto& test : cases) {
    QORListValQORBaseUnknown_var cells;
    QORRawCollint flags;
    EXPECT_EQ(feature->GNResolveCells(scope, QORBaseUnknown_var(), cells, flags, test.mode), int(test.expected.size()))
        << "mode " << test.mode;
    EXPECT_EQ(SetOf(cells), test.expected) << "mode " << test.mode;
    // The flags run parallel to the cells, so a cell without its flag would shift the rest.
    EXPECT_EQ(flags.Size(), cells.Size());
  }
  QORListValQORBaseUnknown_var cells;
  // Leaving out the propagation keeps the round and the Init's back face, hence 2, where the full
  // resolution in mode 0 gives 4.
  EXPECT_EQ(feature->ResolveWithoutPropagation(scope, cells, 0), 2);
  EXPECT_EQ(SetOf(cells), withInit);

  // A scope is required: a null one raises an error that names the argument instead of giving an
  // empty result.
  const auto raised = QORTestSupport::RaisedBy([&] {
    QORRawCollint flags;
    feature->GNResolveCells(nullptr, QORBaseUnknown_var(), cells, flags, 0);
  });
  EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(raised.text, L"scope");
}

TEST_F(SuperBRep, FullResolutionCachesTheSelectorsItReturns) {
  const Workbench::Reference reference = SuperReference();
  const QORIMfSuperBRepFeature_var feature = FeatureOf(reference);
  feature->AddInit(As<QORIMfBRep>(part_.Reference(fillet_.FaceAt({50, 50, 10})).Spec()), 0);
  QORBrpScope* scope = As<QORIMfBRepPriv>(reference.Spec())->GetResolutionScope(QORBaseUnknown_var());
  QORListValQORBaseUnknown_var cells;
  QORListValQORReportSelect_var selectors;
  QORRawCollint kinds;
  // Four cells come back: the round, the back face of the Init, the top and the front.
  ASSERT_EQ(feature->GNResolve(scope, QORBaseUnknown_var(), cells, selectors, kinds, 0), 4);
  // Keyed by cell, because the test relies on no order among the results, only on the three lists
  // matching place by place from index 1.
  std::map<const QORBaseUnknown*, int> kindOf;
  for (int i = 1; i <= cells.Size(); ++i) {
    kindOf[cells[i].Get()] = kinds[i];
    EXPECT_TRUE(selectors[i]);
  }
  // The round is named by the initial selector, the back face by the Init's, the tangent faces anew.
  EXPECT_EQ(kindOf[FaceAt(OnRound(20))], 1);
  EXPECT_EQ(kindOf[FaceAt({50, 50, 10})], 2);
  EXPECT_EQ(kindOf[FaceAt({50, 25, 20})], 0);
  EXPECT_EQ(kindOf[FaceAt({50, 0, 10})], 0);

  QORListValQORBaseUnknown_var accesses;
  QORRawCollint flags;
  EXPECT_EQ(feature->GNResolveBReps(scope, QORBaseUnknown_var(), accesses, flags, 0), 4);
  Cells accessed;
  // Accesses are new objects, so they are reduced to their cells before being compared with the
  // full resolution.
  for (const auto& access : accesses) accessed.insert(As<QORIBRepAccess>(access)->GetCell().Get());
  EXPECT_EQ(accessed, SetOf(cells));
  EXPECT_EQ(feature->IsSolvable(scope, QORBaseUnknown_var(), 0), 1);
}

TEST_F(SuperBRep, TheSecoursStandsInWhenTheRoundIsGone) {
  const Workbench::Reference reference = SuperReference();
  const QORIMfSuperBRepFeature_var feature = FeatureOf(reference);
  // Picked before the round was made, the side face is named without it.
  const Workbench::Reference right = part_.Reference(pad_.FaceAt({100, 25, 10}));
  feature->AddSecours(As<QORIMfBRep>(right.Spec()), 0);
  // While the round can still be found, the Secours is listed but adds nothing to the result.
  EXPECT_EQ(SetOf(reference.Cells()), TangentChain(20));

  part_.Deactivate(fillet_);
  part_.Update();
  // With the fillet inactive the initial face is gone, and the side face alone takes its place.
  EXPECT_EQ(SetOf(reference.Cells()), Cells{FaceAt({100, 25, 10})});

  // A Secours given back by its B-rep feature leaves that feature its own label.
  feature->RemoveSecours(right.Spec());
  EXPECT_EQ(feature->GetNbSecours(), 0);
  EXPECT_TRUE(As<QORIMfBRep>(right.Spec())->GetSpecLabel());
  // The removed element still resolves on its own, so taking it out of the list has not damaged
  // the reference it came from.
  EXPECT_EQ(SetOf(right.Cells()), Cells{FaceAt({100, 25, 10})});
  QORBrpScope* scope = As<QORIMfBRepPriv>(reference.Spec())->GetResolutionScope(QORBaseUnknown_var());
  // Neither the round nor a Secours is left, so nothing remains to resolve.
  EXPECT_EQ(feature->IsSolvable(scope, QORBaseUnknown_var(), 0), 0);
}

TEST_F(SuperBRep, ListsKeepOneElementPerPlaceAndRaiseOutOfRange) {
  const QORIMfSuperBRepFeature_var feature = FeatureOf(SuperReference());
  const auto right = As<QORIMfBRep>(part_.Reference(fillet_.FaceAt({100, 25, 10})).Spec());
  const auto left = As<QORIMfBRep>(part_.Reference(fillet_.FaceAt({0, 25, 10})).Spec());
  // Before any Secours was added the attribute itself is unset, and removing a label from it
  // raises. The expected text is the condition that failed, so changing that expression in the
  // code changes the message.
  const auto unset = QORTestSupport::RaisedBy([&] { feature->RemoveSecoursLabel(QORISpecObject_var(), 1); });
  EXPECT_EQ(unset.text, L"acc->TestAttributeValue(ZVKey_SuperBRep_Secours(acc))");
  feature->AddSecours(right, 0);
  // Adding the same element again leaves one entry.
  feature->AddSecours(right, 0);
  EXPECT_EQ(feature->GetNbSecours(), 1);
  EXPECT_TRUE(feature->IsSecours(right));
  EXPECT_TRUE(feature->GetSecours(1));

  // An element added as an Init leaves the Secours.
  feature->AddInit(right, 0);
  EXPECT_EQ(feature->GetNbSecours(), 0);
  EXPECT_EQ(feature->GetNbInits(), 1);
  EXPECT_TRUE(feature->IsInit(right));
  feature->AddInit(left, 0);
  // A position past the end, 4 in a list of 2, is ignored by removal, while reading a label out of
  // range raises, as checked below.
  feature->RemoveInit(4);
  EXPECT_EQ(feature->GetNbInits(), 2);
  // Removal also takes the element itself; the other Init must be the one that stays.
  feature->RemoveInit(right);
  ASSERT_EQ(feature->GetNbInits(), 1);
  EXPECT_TRUE(feature->IsInit(left));

  // Positions start at 1, so 0 is out of range.
  const auto outOfRange = QORTestSupport::RaisedBy([&] { feature->GetInitLabel(0); });
  EXPECT_EQ(outOfRange.errorClass, "QORMfErrOutOfRange");

  // A propagation set again drops every Secours.
  feature->AddSecours(right, 0);
  // The Secours added just above is there to be lost: the count goes from 1 to 0 when the new
  // propagation is set.
  const auto manager = As<QORIMfPropagFactManager>(As<QORISpecObject>(feature)->GetFeatContainer());
  feature->SetPropagation(As<QORISpecObject>(manager->CreatePropagation(L"MfAdjacentPropagation")));
  EXPECT_EQ(feature->GetNbSecours(), 0);
  const auto aggregated =
      QORTestSupport::RaisedBy([&] { feature->SetPropagation(As<QORISpecObject>(feature->GetPropagation())); });
  // The propagation handed over already belongs to this feature, and one that is already
  // aggregated is refused even by its own owner.
  EXPECT_EQ(aggregated.text, L"propagation deja agregee");
}

TEST_F(SuperBRep, AutomaticSecoursComeFromThePropagatedFaces) {
  const Workbench::Reference reference = SuperReference(MfSBWithMonoBody | MfSBWithAutomaticSecoursInits);
  const QORIMfSuperBRepFeature_var feature = FeatureOf(reference);
  EXPECT_TRUE(feature->IsWithAutomaticSecours());
  QORBrpScope* scope = As<QORIMfBRepPriv>(reference.Spec())->GetResolutionScope(QORBaseUnknown_var());
  QORListValQORBaseUnknown_var cells;
  QORListValQORReportSelect_var selectors;
  QORRawCollint kinds;
  // Automatic Secours are made by the resolution, so it has to run before they can be counted.
  feature->GNResolve(scope, QORBaseUnknown_var(), cells, selectors, kinds, 0);
  // The two faces tangent to the round, not the round itself.
  ASSERT_EQ(feature->GetNbSecours(), 2);
  Cells secours;
  // The Secours are read through their accesses, and their cells are compared because the order of
  // the two is not relied on.
  for (int i = 1; i <= 2; ++i) secours.insert(As<QORIBRepAccess>(feature->GetSecours(i))->GetCell().Get());
  EXPECT_EQ(secours, (Cells{FaceAt({50, 25, 20}), FaceAt({50, 0, 10})}));

  // Switching Secours off clears the flag and also removes the elements made automatically.
  feature->SetWithoutSecours();
  EXPECT_FALSE(feature->IsWithAutomaticSecours());
  EXPECT_EQ(feature->GetNbSecours(), 0);
}

TEST_F(SuperBRep, ASavedSuperBRepOpensWithItsInitAndItsPropagation) {
  const Workbench::Reference reference = SuperReference();
  FeatureOf(reference)->AddInit(As<QORIMfBRep>(part_.Reference(fillet_.FaceAt({50, 50, 10})).Spec()), 0);
  // The name is kept because the reference has to be looked up again in the reopened part.
  const std::string name = reference.Name();
  part_.Reopen((QORTestSupport::TempDir("SuperBRep") / "round.part").string());

  const Workbench::Reference reopened = part_.FindReference(name);
  ASSERT_TRUE(reopened);
  const QORIMfSuperBRepFeature_var feature = FeatureOf(reopened);
  ASSERT_TRUE(feature);
  EXPECT_EQ(feature->GetNbInits(), 1);
  EXPECT_EQ(As<QORIMfPropagation>(feature->GetPropagation())->GetJournalingName(),
            QORUnicodeString(L"MfTangencyPropagation"));
  // The expected cells are read from the reopened part, since comparison is by identity and cells
  // gathered before would not do.
  Cells expected = TangentChain(20);
  expected.insert(FaceAt({50, 50, 10}));
  EXPECT_EQ(SetOf(reopened.Cells()), expected);
}

TEST_F(SuperBRep, TheDumpShowsTheAttributesAndTheCaches) {
  const Workbench::Reference reference = SuperReference();
  const QORIMfSuperBRepFeature_var feature = FeatureOf(reference);
  feature->AddInit(As<QORIMfBRep>(part_.Reference(fillet_.FaceAt({50, 50, 10})).Spec()), 0);
  // Opened before any resolution, so this dump shows the attributes while the caches are still
  // unfilled.
  TraceLog log;
  As<QORIDump>(feature)->Dump(0);
  EXPECT_TRUE(log.Holds("father      : " + reference.Name())) << log.Text();
  EXPECT_TRUE(log.Holds("Init 1 : "));
  EXPECT_FALSE(log.Holds("Secours 1"));
  // A complete dump writes the banner twice, around its content; a dump that is cut short writes
  // it once.
  EXPECT_EQ(log.Count("---- SuperBrep ------------------------"), 2u);
  EXPECT_FALSE(log.Holds("(Catchee)"));

  // Called for its effect: the resolution fills the caches that the second dump is to show.
  reference.Cells();
  TraceLog resolved;
  As<QORIDump>(feature)->Dump(0);
  EXPECT_TRUE(resolved.Holds("nbCurrentInitialCells_ : 1")) << resolved.Text();
  // Counted in the second log, which was opened after the resolution.
  EXPECT_EQ(resolved.Count("CurrentSelectors_["), 1u);
}

TEST_F(SuperBRep, TheDumpOfAFeatureWithoutPropagationEndsOnTheCaughtError) {
  const QORIMfSuperBRepFeature_var feature = FeatureOf(SuperReference());
  const auto access = As<QORISpecAttrAccess>(feature);
  ASSERT_TRUE(access);
  // The attribute is removed directly, behind the feature's back, because SetPropagation would put
  // another one in its place.
  access->UnsetAttributeValue(QORKeySetKivo::GetKeyMfSuperBRepFeaturePropagation(access));
  TraceLog log;
  As<QORIDump>(feature)->Dump(0);
  const std::string text = log.Text();
  const auto attributes = text.find("--- attributs -------------------------");
  // The error is caught inside the dump and written to the trace, so the call returns normally and
  // the test can read what came out.
  const auto caught = text.find("*** ERROR *** Dump Feature SuperBrep  (Catchee)");
  ASSERT_NE(attributes, std::string::npos) << text;
  ASSERT_NE(caught, std::string::npos) << text;
  // The attribute section was started before the error, so the trace shows how far the dump got.
  EXPECT_LT(attributes, caught);
  EXPECT_FALSE(log.Holds("Propagation : ")) << text;
  EXPECT_FALSE(log.Holds("donnees cache")) << text;
  // The banner that closes a complete dump is missing, and the cache section before it was not
  // reached.
  EXPECT_EQ(log.Count("---- SuperBrep ------------------------"), 1u);
}

TEST_F(SuperBRep, ASeveralBodySuperBRepKeepsAnInternalResultOfItsOwn) {
  const Workbench::Reference reference = SuperReference(MfSBWithMultiBody | MfSBWithoutSecoursInit);
  const QORIMfSuperBRepFeature_var feature = FeatureOf(reference);
  // The result is ignored; the call is needed because the resolution builds the internal result
  // examined below.
  reference.Cells();
  ASSERT_NE(feature->GetInternalScope(), nullptr);
  const QORBody_var body = feature->GetInternalBody();
  ASSERT_TRUE(body);
  // The sick queries are for an initial B-rep with an update error; without one they give nothing,
  // even though an internal result exists.
  EXPECT_FALSE(feature->GetSickBody());
  EXPECT_FALSE(feature->GetSickInternalBody());
  EXPECT_EQ(feature->GetSickInternalCells().Size(), 0);

  // In mode 0 the cells of the resolution scope are read from the internal scope, in other modes resolved.
  QORListValQORBaseUnknown_var internal;
  // The three are the round, the top and the front, held here in a list that starts empty.
  EXPECT_EQ(feature->GetCells(internal, 0), 3);
  EXPECT_EQ(SetOf(internal), TangentChain(20));
  QORListValQORBaseUnknown_var resolved;
  EXPECT_EQ(feature->GetCells(resolved, 2), 3);
  EXPECT_EQ(SetOf(resolved), TangentChain(20));

  // The B-rep feature answers for its super B-rep: its accesses come from the super B-rep feature.
  const auto super = As<QORIMfSuperBRep>(reference.Spec());
  Cells accessed;
  for (const auto& access : super->GetBReps(0, QORBaseUnknown_var()))
    accessed.insert(As<QORIBRepAccess>(access)->GetCell().Get());
  EXPECT_EQ(accessed, TangentChain(20));
  // Cells, accesses and geometries are asked for in the same mode and must agree on the three
  // faces.
  EXPECT_EQ(super->GetCells(0, QORBaseUnknown_var()).Size(), 3);
  EXPECT_EQ(super->GetGeometries(0, QORBaseUnknown_var()).Size(), 3);

  // Nothing resolved leaves no internal result.
  QORListValQORBaseUnknown_var none;
  QORListValQORReportSelect_var noSelectors;
  QORRawCollint noKinds;
  // Building from empty lists gives null and also drops the internal result made earlier, so the
  // scope and body checked before are gone afterwards.
  EXPECT_EQ(feature->BuildInternalResult(nullptr, nullptr, none, noSelectors, noKinds), nullptr);
  EXPECT_EQ(feature->GetInternalScope(), nullptr);
  EXPECT_FALSE(feature->GetInternalBody());
}

TEST_F(SuperBRep, WhileItsInitialBRepCarriesAnUpdateErrorTheInternalResultIsItsSickResult) {
  const Workbench::Reference reference = SuperReference(MfSBWithMultiBody | MfSBWithoutSecoursInit);
  const QORIMfSuperBRepFeature_var feature = FeatureOf(reference);
  reference.Cells();
  const QORBody_var body = feature->GetInternalBody();
  ASSERT_TRUE(body);
  // While there is no error, mode 0 gives the same body as the internal result.
  EXPECT_EQ(feature->GetBody(0), body);

  const auto updateError = As<QORIUpdateError>(reference.Spec());
  // From here the body does not change, only the queries that give it: the normal ones turn empty
  // and the sick ones take over.
  updateError->SetUpdateError(QORMake<QORMfErrUpdate>().Get());
  EXPECT_FALSE(feature->GetInternalBody());
  EXPECT_FALSE(feature->GetBody(0));
  EXPECT_EQ(feature->GetSickBody(), body);
  EXPECT_EQ(feature->GetSickInternalBody(), body);
  Cells faces;
  for (const QORCell_var& cell : feature->GetSickInternalCells()) faces.insert(cell.Get());
  EXPECT_EQ(faces, TangentChain(20)) << "the faces of the internal result";
  updateError->UnsetUpdateError();
  // Once the error is removed the same body is given again, so it was kept throughout and needed
  // no new resolution.
  EXPECT_EQ(feature->GetInternalBody(), body);
}

TEST_F(SuperBRep, AReopenedSeveralBodySuperBRepBuildsItsInitialBRepForItsBody) {
  const Workbench::Reference reference = SuperReference(MfSBWithMultiBody | MfSBWithoutSecoursInit);
  reference.Cells();
  const std::string name = reference.Name();
  part_.Reopen((QORTestSupport::TempDir("SuperBRep") / "bodies.part").string());
  const Workbench::Reference reopened = part_.FindReference(name);
  ASSERT_TRUE(reopened);
  const QORIMfSuperBRepFeature_var feature = FeatureOf(reopened);
  ASSERT_TRUE(feature);
  EXPECT_FALSE(feature->GetInternalBody()) << "no resolution since the part was opened";
  // Asking for the body after reopening makes the initial B-rep build, which brings the internal
  // result into being; the same body is then found there.
  const QORBody_var body = feature->GetBody(0);
  ASSERT_TRUE(body);
  EXPECT_EQ(feature->GetInternalBody(), body);
}

TEST_F(SuperBRep, APermanentBodyIsRefusedOfAnInitialBRepOfTemporaryBody) {
  const Workbench::Reference reference = SuperReference();
  const QORIMfSuperBRepFeature_var feature = FeatureOf(reference);
  // The refusal depends on this: a B-rep built with a permanent body is another case, so the test
  // makes sure it is not dealing with one.
  ASSERT_NE(As<QORIMfBRep>(reference.Spec())->GetBRepBuildType(), MfPermanentBodyType);
  // Mode 1 asks for the permanent body, where the other tests ask in mode 0.
  const auto raised = QORTestSupport::RaisedBy([&] { feature->GetBody(1); });
  EXPECT_EQ(raised.errorClass, "QORMfErrImpossibleOperation");
  EXPECT_EQ(raised.text, L"creation PermanentBody Impossible");
}

TEST_F(SuperBRep, TheFactoryMakesEachKindOfReferenceAgainFromItsNamingReference) {
  const Workbench::Reference plain = part_.Reference(fillet_.FaceAt(OnRound(20)));
  const Workbench::Reference widened = SuperReference();
  const auto factory = As<QORIMfBRepFactory>(plain.Spec()->GetFeatContainer());
  const QORBaseUnknown_var support = fillet_.Spec();

  const auto original = As<QORIMfBRep>(plain.Spec());
  QORIMfBRep_var made;
  // The new B-rep comes back through the first argument, made from the naming reference and its
  // support.
  factory->CreateMfBRepFromNamingReference(made, original->GetNamingReference().Get(), support);
  ASSERT_TRUE(made);
  // A new object is made; the original is not handed back.
  EXPECT_NE(As<QORISpecObject>(made), plain.Spec());
  // The factory tells the kind from the naming reference: a plain one gives a plain B-rep, and the
  // same call below gives a super B-rep for the widened one.
  EXPECT_FALSE(As<QORIMfSuperBRep>(made));
  EXPECT_EQ(made->GetBRepVersion(), original->GetBRepVersion()) << "the version the reference was named with";
  EXPECT_EQ(made->GetBRepType(), original->GetBRepType());

  QORIMfBRep_var super;
  factory->CreateMfBRepFromNamingReference(super, As<QORIMfBRep>(widened.Spec())->GetNamingReference().Get(), support);
  ASSERT_TRUE(super);
  const auto superFeature = As<QORIMfSuperBRep>(super);
  ASSERT_TRUE(superFeature);
  // The two features are distinct objects, so they are compared by what they designate.
  EXPECT_EQ(superFeature->GetSuperBRepFeature()->IsSame(FeatureOf(widened)), 1);
}

TEST_F(SuperBRep, TheNamingReferenceMakesTheSameSuperBRepAgain) {
  const Workbench::Reference reference = SuperReference();
  const QORIMfSuperBRepFeature_var feature = FeatureOf(reference);
  feature->AddInit(As<QORIMfBRep>(part_.Reference(fillet_.FaceAt({50, 50, 10})).Spec()), 0);
  // Set before the naming reference is taken, so that the setting is part of what is named and can
  // be found again in the copy.
  feature->SetWithAutomaticSecours();
  const QORNamingReference_var named = As<QORIMfBRep>(reference.Spec())->GetNamingReference();
  ASSERT_TRUE(named);

  QORNamingReference *initial = nullptr, *propagation = nullptr, *inits = nullptr, *secours = nullptr;
  // One naming reference is split into four: the initial B-rep, the propagation, the Inits and the
  // Secours. The pointers start null and are filled by the call.
  ASSERT_EQ(QORMfJNServices::DecodeSuperBRepNamingReference(named.Get(), initial, propagation, inits, secours), 1);
  const auto context = As<QORINamingContext>(reference.Spec()->GetFeatContainer());
  QORListValQORISpecObject_var features;
  EXPECT_EQ(QORMfJNServices::DecodeSuperBRepInitsNamingReference(inits, context, features, 0), 1);
  EXPECT_EQ(features.Size(), 1);
  // The same list is used for both decodings, so it is emptied to keep the Init out of the next
  // count.
  features.RemoveAll();
  EXPECT_EQ(QORMfJNServices::DecodeSuperBRepSecoursNamingReference(secours, context, features, 0), 1);
  // Decoding succeeds with an empty list: no resolution has been asked for since automatic Secours
  // were switched on, so none have been made.
  EXPECT_EQ(features.Size(), 0);

  // The creation below is called on the implementation class, so the conversion is checked first.
  auto* factory = dynamic_cast<QORMfBRepFactory*>(As<QORIMfBRepFactory>(reference.Spec()->GetFeatContainer()).Get());
  ASSERT_NE(factory, nullptr);
  QORIMfBRep_var made;
  factory->CreateSuperBRepFromNamingReference(made, named.Get(), reference.Spec()->GetFeatContainer());
  ASSERT_TRUE(made);
  const QORIMfSuperBRepFeature_var again = As<QORIMfSuperBRep>(made)->GetSuperBRepFeature();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetNbInits(), 1);
  EXPECT_TRUE(again->IsWithAutomaticSecours());
  // Compared both with the feature it was made from and, on the next line, that feature with
  // itself.
  EXPECT_EQ(again->IsSame(feature), 1);
  EXPECT_EQ(feature->IsSame(feature), 1);
  // One Init less designates something else; so does a propagation of another kind.
  const auto manager = As<QORIMfPropagFactManager>(reference.Spec()->GetFeatContainer());
  // The copy keeps its tangency while the original changes to adjacency, so they differ until the
  // copy gets a propagation of the same kind.
  feature->SetPropagation(As<QORISpecObject>(manager->CreatePropagation(L"MfAdjacentPropagation")));
  EXPECT_EQ(again->IsSame(feature), 0);
  again->SetPropagation(As<QORISpecObject>(manager->CreatePropagation(L"MfAdjacentPropagation")));
  EXPECT_EQ(again->IsSame(feature), 1);
  // The copy is left with no Init against one in the original, and the difference must show
  // whichever of the two is asked.
  again->RemoveInit(1);
  EXPECT_EQ(again->IsSame(feature), 0);
  EXPECT_EQ(feature->IsSame(again), 0);
}
