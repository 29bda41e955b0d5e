// The intersection edge's stored definition as its readers give it, its kind, its naming reference and its
// featurization, on edges made in a workbench part.

#include <gtest/gtest.h>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

/// An intersection edge's naming reference, decoded.
struct DecodedEdge {
  // The -1 defaults lie outside the values the tests expect, so a field that decoding leaves
  // unwritten cannot pass for type 0 or tangent mode 0.
  int type = -1, mode = -1, version = -1, tangent = -1;
  double brepVersion = 0;
  QORListValQORISpecObject_var first, second;
  QORISpecObject_var application;
  QORListPtrQORNamingReference initials;
};

// Edges are instantiated straight from their start-up instead of through a modelling command, so a
// test can store any word, even an invalid one, and then read it back through the interfaces.
class IntersectionEdge : public ::testing::Test {
 protected:
  // The pad is already built as a member when this runs; the update comes before the tests look up
  // its faces and edges by point.
  void SetUp() override { part.Update(); }
  /// A new intersection edge in the part's container, with the packed resolution word given.
  QORISpecObject_var MakeEdge(long resolution) {
    // A missing start-up yields a null handle and nothing is stored. The word packs decimal
    // fields, mode + type * 10000 + tangent mode * 100000, so 110003 is mode 3, type 1, tangent
    // mode 1.
    const auto container = part.PartFeature()->GetFeatContainer();
    const auto startUp = FindStartUp("QORISpecObject", MfIntersectionEdge, MfIntersectionEdge, container);
    const QORISpecObject_var edge =
        startUp ? startUp->Instanciate(QORUnicodeString(L"Edge.1"), container, 0) : QORISpecObject_var();
    if (edge) Store(edge, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution, resolution);
    return edge;
  }
  using KeyOf = QORISpecAttrKey_var (*)(const QORISpecAttrAccess_var&);
  // The key is passed as a getter because it has to be obtained from the attribute access of the
  // edge being written.
  static void Store(const QORISpecObject_var& edge, KeyOf key, long value) {
    const auto access = As<QORISpecAttrAccess>(edge);
    access->SetInteger(key(access), value);
  }
  // With index 0 a list attribute grows instead of being overwritten: two such calls on the
  // initial locations leave two entries. The single-valued initial edge is stored through the same
  // default.
  static void Store(const QORISpecObject_var& edge, KeyOf key, const QORISpecObject_var& feature, int index = 0) {
    const auto access = As<QORISpecAttrAccess>(edge);
    access->SetSpecObject(key(access), feature.Get(), index);
  }
  // The edge must be non-null and implemented by this class, since the cast result is dereferenced
  // unchecked. Callers keep their own handle on the feature while they use the reference.
  static QORMfIntersectionEdge& Implementation(const QORISpecObject_var& edge) {
    return *dynamic_cast<QORMfIntersectionEdge*>(As<QORIMfPrivIntersectionEdge>(edge).Get());
  }

  // The part must stay declared before the pad, whose initialiser uses it. The pad's top lies at z
  // = 20, so {50, 25, 20} is the middle of its top face and {50, 0, 20} the middle of a top edge.
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
};

// The three fields are validated separately: one bad field fails its own getter while the other
// two still answer. For example 270010 gives mode 10 and type 7, but its tangent mode 2 is
// refused.
TEST_F(IntersectionEdge, TheResolutionWordGivesModeTypeAndTangentMode) {
  // In failing rows the expected type -1 and tangent 9 are the values the variables start with, so
  // they show that a refused read leaves its output alone. The mode is compared on success only.
  const struct {
    long word;
    HRESULT modeStatus;
    int mode;
    HRESULT typeStatus;
    int type;
    HRESULT tangentStatus;
    unsigned tangent;
  } cases[] = {
      {3 + 1 * 10000 + 1 * 100000, S_OK, 3, S_OK, 1, S_OK, 1},
      // Type 6 is no type, while the mode still reads.
      {1 + 6 * 10000, S_OK, 1, E_FAIL, -1, S_OK, 0},
      {5 + 2 * 10000, E_FAIL, -1, S_OK, 2, S_OK, 0},
      {10 + 7 * 10000 + 2 * 100000, S_OK, 10, S_OK, 7, E_FAIL, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const auto edge = As<QORIMfPrivIntersectionEdge>(MakeEdge(c.word));
    ASSERT_TRUE(edge);
    // A recorder per word keeps a breadcrumb left by one case from satisfying the check of the
    // next.
    QORBreadcrumbRecorder recorder;
    int mode = -1, type = -1;
    unsigned tangent = 9;
    QORISpecObject_var application;
    EXPECT_EQ(edge->GetIntersectionResolveMode(mode, application), c.modeStatus);
    if (c.modeStatus == S_OK) {
      EXPECT_EQ(mode, c.mode);
    } else {
      EXPECT_TRUE(recorder.Has(1002, "QORMfIntersectionEdge::GetIntersectionResolveMode;"));
    }
    EXPECT_EQ(edge->GetIntersectionEdgeType(type), c.typeStatus);
    EXPECT_EQ(type, c.type);
    if (c.typeStatus != S_OK) {
      EXPECT_TRUE(recorder.Has(6, "QORMfIntersectionEdge::GetIntersectionEdgeType bad type"));
    }
    EXPECT_EQ(edge->GetTangentPropagationMode(tangent), c.tangentStatus);
    EXPECT_EQ(tangent, c.tangent);
  }
}

// All kind answers derive from the type field alone; the mode stays 1 throughout, so type 5 is
// stored as 50001.
TEST_F(IntersectionEdge, TheKindFollowsTheType) {
  const struct {
    // Type 2 is both C1 and not semantic. Type 4 stands apart: it alone cannot be patterned and
    // has support type 0. Type 6 is missing from the rows because it does not read.
    int type;
    int c1, notSemantic, notPropagated, functional, patterned, supportType;
  } cases[] = {{0, 0, 0, 0, 0, 1, 2}, {1, 1, 0, 0, 0, 1, 2}, {2, 1, 1, 0, 0, 1, 2}, {3, 0, 0, 1, 0, 1, 2},
               {4, 0, 1, 0, 1, 0, 0}, {5, 0, 1, 0, 2, 1, 2}, {7, 0, 1, 1, 0, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const auto feature = MakeEdge(c.type * 10000 + 1);
    const auto edge = As<QORIMfYTIntersectionEdge>(feature);
    // Starting from -1 makes a getter that returns S_OK without writing fail against an expected
    // 0.
    int c1 = -1, notSemantic = -1, notPropagated = -1, functional = -1;
    EXPECT_EQ(edge->IsContinueC1(c1), S_OK);
    EXPECT_EQ(edge->IsNotSemantic(notSemantic), S_OK);
    EXPECT_EQ(edge->IsNotPropagated(notPropagated), S_OK);
    EXPECT_EQ(edge->GetFunctionalKind(functional), S_OK);
    EXPECT_EQ(c1, c.c1);
    EXPECT_EQ(notSemantic, c.notSemantic);
    EXPECT_EQ(notPropagated, c.notPropagated);
    EXPECT_EQ(functional, c.functional);
    // These two answers come as plain return values from the implementation class, not through the
    // interface with a status.
    EXPECT_EQ(Implementation(feature).GetCanBePatterned(), c.patterned);
    EXPECT_EQ(Implementation(feature).GetBRepSupportType(), c.supportType);
  }
  // An unreadable type answers its failure and says no to everything.
  const auto edge = As<QORIMfYTIntersectionEdge>(MakeEdge(6 * 10000 + 1));
  int c1 = -1;
  EXPECT_EQ(edge->IsContinueC1(c1), E_FAIL);
  // Here the failing getter does write its output, turning -1 into 0, whereas
  // GetIntersectionEdgeType leaves its argument unchanged on failure.
  EXPECT_EQ(c1, 0);
}

TEST_F(IntersectionEdge, VersionsOperandsAndInitialEdgesReadAsStored) {
  const auto feature = MakeEdge(1);
  const auto edge = As<QORIMfPrivIntersectionEdge>(feature);
  int version = 0;
  // An edge with no stored version still reads successfully and reports the unversioned value.
  EXPECT_EQ(edge->GetIntersEdgeVersion(version), S_OK);
  EXPECT_EQ(version, MfIE_NonEncoreVersionnee);
  Store(feature, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis, MfIE_Current);
  {
    QORBreadcrumbRecorder recorder;
    // GetVersion reads the same stored version as GetIntersEdgeVersion, but leaves breadcrumb
    // 98765 even when it succeeds.
    EXPECT_EQ(edge->GetVersion(version), S_OK);
    EXPECT_EQ(version, MfIE_Current);
    EXPECT_TRUE(recorder.Has(98765));
  }

  Store(feature, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand, pad.Spec(), 0);
  Store(feature, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeSecondOperand, part.MainBody(), 0);
  QORListValQORIZviMechanicalFeature_var first, second;
  EXPECT_EQ(edge->GetFirstOperands(first), S_OK);
  EXPECT_EQ(edge->GetSecondOperands(second), S_OK);
  ASSERT_EQ(first.Size(), 1);
  ASSERT_EQ(second.Size(), 1);
  // The lists count from 1. Operands come back as mechanical features, so they are converted to
  // spec objects before being compared with what was stored.
  EXPECT_EQ(As<QORISpecObject>(first[1]), pad.Spec());
  EXPECT_EQ(As<QORISpecObject>(second[1]), part.MainBody());

  // Without a main initial edge the further ones are still listed.
  const auto top = part.Reference(pad.FaceAt({50, 25, 20}));
  const auto rim = part.Reference(pad.EdgeAt({50, 0, 20}));
  // A face reference serves here as a further initial edge; the reader hands back the stored
  // object as it is.
  Store(feature, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeToutesLesAretes, top.Spec(), 0);
  QORListValQORISpecObject_var initials;
  EXPECT_EQ(edge->GetEdgesAllInit(0, initials), S_OK);
  ASSERT_EQ(initials.Size(), 1);
  EXPECT_EQ(initials[1], top.Spec());
  QORIMfBRep_var main;
  // An absent main edge is not an error: the status is S_OK and the handle stays null.
  EXPECT_EQ(edge->GetIntersectionEdgeInit(main), S_OK);
  EXPECT_FALSE(main);

  Store(feature, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeAreteInit, rim.Spec());
  initials.RemoveAll();
  EXPECT_EQ(edge->GetEdgesAllInit(0, initials), S_OK);
  ASSERT_EQ(initials.Size(), 2);
  // The main edge comes ahead of the further ones although it was stored after them.
  EXPECT_EQ(initials[1], rim.Spec());
  initials.RemoveAll();
  // Passing 1 instead of 0 returns one of the two stored edges; the check covers the count, not
  // which one remains.
  EXPECT_EQ(edge->GetEdgesAllInit(1, initials), S_OK);
  EXPECT_EQ(initials.Size(), 1);
  QORIZviUseMfBRep_var used;
  EXPECT_EQ(edge->GetIntersectionEdgeInit(used), S_OK);
  EXPECT_TRUE(used);

  // The start value 99 proves that the 0 below was written by the call.
  unsigned number = 99;
  EXPECT_EQ(edge->GetFeatureResInit(number), S_OK);
  EXPECT_EQ(number, 0u);
}

TEST_F(IntersectionEdge, TheInitialEdgeInformationGivesTouchesAndSixLocations) {
  const auto feature = MakeEdge(1);
  const auto edge = As<QORIMfPrivIntersectionEdge>(feature);
  // Touches 2 and 1; locations flagged at 10^2 and 10^4.
  Store(feature, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeInfoInit, 10100 + 12);
  int first = -1, second = -1;
  EXPECT_EQ(edge->GetInfoInit(first, second), S_OK);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);

  QORListValQORBrpLocation_var locations;
  EXPECT_EQ(edge->GetLocationsInit(locations), S_OK);
  ASSERT_EQ(locations.Size(), 6);  // flags set but no location stored
  for (const auto& location : locations) EXPECT_FALSE(location);

  // Two stored features that keep labels: the references of the pad's top face and of one of its edges.
  const auto top = part.Reference(pad.FaceAt({50, 25, 20}));
  const auto rim = part.Reference(pad.EdgeAt({50, 0, 20}));
  // The stored list has no gaps; the flags decide where its entries land. These two entries fill
  // slots 1 and 3, and the unflagged slots stay null so that positions keep their meaning.
  Store(feature, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeLocationsInit, top.Spec(), 0);
  Store(feature, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeLocationsInit, rim.Spec(), 0);
  locations.RemoveAll();
  EXPECT_EQ(edge->GetLocationsInit(locations), S_OK);
  ASSERT_EQ(locations.Size(), 6);
  const bool present[] = {true, false, true, false, false, false};
  for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(bool(locations[slot]), present[slot - 1]) << slot;

  // A third flag with only two locations stored.
  Store(feature, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeInfoInit, 110100);
  locations.RemoveAll();
  QORBreadcrumbRecorder recorder;
  // Running short of locations is reported by a breadcrumb only; the status stays S_OK and the
  // list still has six entries.
  EXPECT_EQ(edge->GetLocationsInit(locations), S_OK);
  ASSERT_EQ(locations.Size(), 6);
  EXPECT_TRUE(recorder.Has(3, "QORMfIntersectionEdge::GetLocationsInit ayayay"));
  // The flag beyond the stored locations gives an empty slot.
  EXPECT_TRUE(locations[1] && locations[3]);
  EXPECT_FALSE(locations[4]);
}

TEST_F(IntersectionEdge, TheNamingReferenceCarriesTheDefinition) {
  // The constant is used as the whole resolution word, so type and tangent mode are 0 and the
  // decoded mode is 3. The second operand is left unstored and must decode as an empty list.
  const auto feature = MakeEdge(QORIMfIntersectionEdge::ListAgainstCurrent);
  Store(feature, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis, MfIE_Current);
  Store(feature, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand, pad.Spec(), 0);
  const QORNamingReference_var reference = As<QORIMfBRep>(feature)->GetNamingReference();
  ASSERT_TRUE(reference);
  DecodedEdge decoded;
  ASSERT_TRUE(QORMfJNServices::DecodeIntersectionEdgeNamingReference(
      reference.Get(), As<QORINamingContext>(feature->GetFeatContainer()), decoded.type, decoded.mode,
      decoded.brepVersion, decoded.version, decoded.tangent, decoded.first, decoded.second, decoded.application,
      decoded.initials));
  EXPECT_EQ(decoded.type, 0);
  EXPECT_EQ(decoded.mode, 3);
  EXPECT_EQ(decoded.version, MfIE_Current);
  EXPECT_EQ(decoded.tangent, 0);
  ASSERT_EQ(decoded.first.Size(), 1);
  EXPECT_EQ(decoded.first[1], pad.Spec());
  EXPECT_EQ(decoded.second.Size(), 0);

  // An edge whose type does not read has no reference, and says where it stopped.
  const auto unreadable = MakeEdge(1 + 6 * 10000);
  QORBreadcrumbRecorder recorder;
  EXPECT_FALSE(As<QORIMfBRep>(unreadable)->GetNamingReference());
  EXPECT_TRUE(recorder.Has(98501, "QORMfIntersectionEdge::GetNamingReference"));
}

TEST_F(IntersectionEdge, FeaturizingWithoutDuplicateAnswersTheEdgeItselfAndOtherFormsAreRefused) {
  const auto feature = MakeEdge(1);
  auto& edge = Implementation(feature);
  EXPECT_EQ(edge.FeaturizeF(MfNoDuplicateFeature), feature);
  // The refusals and FeaturizeR share the code -12345, so the message text is what tells their
  // breadcrumbs apart in this one recorder.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(edge.FeaturizeR(feature, MfNoDuplicateFeature), feature);
  EXPECT_TRUE(recorder.Has(-12345, "QORMfIntersectionEdge::FeaturizeRRRR-yes mais supports differents"));
  EXPECT_FALSE(edge.FeaturizeBorder());
  EXPECT_TRUE(recorder.Has(-12345, "QORMfIntersectionEdge::FeaturizeBorder-01 not implemented"));
  EXPECT_FALSE(edge.FeaturizeWire(feature, MfNoDuplicateFeature));
  EXPECT_TRUE(recorder.Has(-12345, "QORMfIntersectionEdge::FeaturizeWire-04 not implemented"));
  EXPECT_FALSE(edge.FeaturizeIntersectionRedge(feature));
  EXPECT_TRUE(recorder.Has(-12345, "QORMfIntersectionEdge::FeaturizeIntersectionRedge-01 not implemented"));

  // A duplicate goes through the edge's naming reference and the container's factory, which makes no edge:
  // the direct initialisation refuses a standard edge.
  EXPECT_FALSE(edge.FeaturizeF(MfDuplicateFeature));
  // The two breadcrumbs together show that the null result came from the factory, after the
  // duplication path had been entered.
  EXPECT_TRUE(recorder.Has(-1099, "QORMfIntersectionEdge::FeaturizeFF-ya du boulot on duplique via NamingReference"));
  EXPECT_TRUE(recorder.Has(8031, "QORMfBRepFactory::CreateMfIntersectionEdgeFromNamingReference"));
}

TEST_F(IntersectionEdge, TheAliasOfAStandardEdgeIsItsDisplayName) {
  const auto feature = MakeEdge(1);
  // The alias is compared with the feature's own display name, not with the literal given at
  // instantiation, so the test holds whatever that name turns out to be.
  EXPECT_EQ(As<QORIAlias>(feature)->GetAlias().Str(), feature->GetDisplayName().Str());
}

}  // namespace
