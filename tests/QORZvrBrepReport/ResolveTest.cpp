// Resolution of references into accesses: what stops it before any selector is resolved, and the faces and
// characteristic sub-elements that references of a real part resolve to.

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepReport/ReferenceFixture.h"

using JN = QORMfJNServices;

using ResolveReference = ReferenceFixture;

// A null scope is an accepted input of this overload: it ends with an empty list, whereas a null
// reference or context is refused.
TEST_F(ResolveReference, AFeatureReferenceWithoutScopeResolvesToNothing) {
  const auto gn = FaceReference();
  const auto reference = JN::GetBRepNamingReference(gn.Get(), Context(), strMfRsur, 0, 0, MFBRepVersion_KVL15);
  QORListValQORBaseUnknown_var accesses;
  JN::ResolveBRep(reference.Get(), Context(), nullptr, MfSelectInitReuseForDecode, accesses);
  EXPECT_TRUE(accesses.IsEmpty());
}

TEST_F(ResolveReference, AnAccessOfAFeatureThatIsNotThereResolvesToNothing) {
  const auto gn = FaceReference();
  // Hand-made access reference: the generic naming is real, but no feature called "Gone.1" was
  // made in the container. The overload without a scope argument has to find the feature by that
  // name.
  const auto reference = List(L"Selection_RSur", {gn.Get(), Atom(L"Gone.1").Get(), Atom(L"Z15").Get()});
  QORListValQORBaseUnknown_var accesses;
  // An empty error class means that nothing was raised, so the missing feature counts as an
  // ordinary empty result.
  EXPECT_TRUE(RaisedBy([&] {
                JN::ResolveBRep(reference.Get(), Context(), MfSelectInitReuseForDecode, accesses);
              }).errorClass.empty());
  EXPECT_TRUE(accesses.IsEmpty());
}

TEST_F(ResolveReference, ADamagedReferenceResolvesToNothing) {
  const auto gn = FaceReference();
  // Only two arguments under the "RSur" label, which is too little to decode as a feature
  // reference.
  const auto damaged = List(L"RSur", {gn.Get(), Atom(L"WithTemporaryBody").Get()});
  // The recorder must exist before the call. Breadcrumb -9002 is what tells a damaged reference
  // from one that simply resolves to nothing, since the access list is empty in both cases.
  QORBreadcrumbRecorder recorder;
  QORListValQORBaseUnknown_var accesses;
  JN::ResolveBRep(damaged.Get(), Context(), nullptr, MfSelectInitReuseForDecode, accesses);
  EXPECT_TRUE(accesses.IsEmpty());
  EXPECT_TRUE(recorder.Has(-9002));
}

TEST_F(ResolveReference, NullArgumentsAreRefused) {
  const auto gn = FaceReference();
  QORListValQORBaseUnknown_var accesses;
  // The raised text is the name of the refused argument. The scope is null here too, yet the
  // reference and the context are what gets reported, so both are checked before a null scope can
  // end the call quietly.
  EXPECT_EQ(RaisedBy([&] { JN::ResolveBRep(nullptr, Context(), nullptr, MfSelectInitNew, accesses); }).text,
            L"MfNamingReference");
  EXPECT_EQ(RaisedBy([&] { JN::ResolveBRep(gn.Get(), {}, nullptr, MfSelectInitNew, accesses); }).text,
            L"namingContext");
  // The overload without a scope refuses the same two arguments with the same texts.
  EXPECT_EQ(RaisedBy([&] { JN::ResolveBRep(nullptr, Context(), MfSelectInitNew, accesses); }).text,
            L"MfNamingReference");
  EXPECT_EQ(RaisedBy([&] { JN::ResolveBRep(gn.Get(), {}, MfSelectInitNew, accesses); }).text, L"namingContext");
}

namespace {

/// A reference to the top face of a pad, and what its resolution needs.
class ResolveOnAPart : public ::testing::Test {
 protected:
  // The order matters: the part is updated first so that the pad has faces to pick, and the
  // reference is then read from the picked face. A failed ASSERT here also keeps the test body
  // from running, so the tests use these members without checking them again.
  void SetUp() override {
    part.Update();
    // The middle of the top face: half of 100, half of 50, and the full height of 20.
    face = pad.FaceAt({50, 25, 20});
    ASSERT_TRUE(face);
    reference = As<QORIMfBRep>(part.ReferenceOnItsFeature(face).Spec())->GetNamingReference();
    ASSERT_TRUE(reference);
    context = As<QORINamingContext>(pad.Spec()->GetFeatContainer());
    scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
    ASSERT_TRUE(context && scope);
  }
  // Starts from an empty list, so the first access found is at position 1. Whatever the resolution
  // raises passes through to the caller.
  QORListValQORBaseUnknown_var Resolved(QORNamingReference* named) const {
    QORListValQORBaseUnknown_var accesses;
    JN::ResolveBRep(named, context, scope, MfSelectInitReuseForDecode, accesses);
    return accesses;
  }
  /// The reference as it would have been written by a B-rep model of the given version.
  QORNamingReference_var OfVersion(double version) const {
    // Takes the reference apart and rebuilds it from the same generic naming, label and modes, so
    // that only the version differs. The version read back is dropped in favour of the given one.
    QORNamingReference* gn = nullptr;
    QORUnicodeString label, extension;
    int isSubElement = 0;
    std::uint32_t bodyMode = 0, featurizeMode = 0;
    double read = 0;
    EXPECT_NE(
        JN::DecodeMfNamingReference(reference.Get(), gn, label, isSubElement, extension, bodyMode, featurizeMode, read),
        0);
    return JN::GetBRepNamingReference(gn, context, label, bodyMode, featurizeMode, version);
  }

  // Must stay declared before the pad, whose initializer calls it.
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Element face;
  QORNamingReference_var reference;
  QORINamingContext_var context;
  QORBrpScope* scope = nullptr;
};

// Compares the implementations behind the two cells, not the handles. A null access, an access
// without a cell or a null expected cell all give false.
bool IsCell(const QORBaseUnknown_var& access, const QORBaseUnknown_var& cell) {
  const auto brep = As<QORIBRepAccess>(access);
  const QORCell_var found = brep ? brep->GetCell() : QORCell_var();
  return found && cell && found->GetImpl() == cell->GetImpl();
}

}  // namespace

TEST_F(ResolveOnAPart, AFaceReferenceResolvesToItsFaceAfterWhatTheListHeld) {
  // The list starts with one entry, so the resolved face must land at position 2; positions count
  // from 1.
  QORListValQORBaseUnknown_var accesses{pad.Spec()};
  JN::ResolveBRep(reference.Get(), context, scope, MfSelectInitReuseForDecode, accesses);
  ASSERT_EQ(accesses.Size(), 2) << "the list is appended to";
  EXPECT_EQ(accesses[1], pad.Spec());
  EXPECT_TRUE(IsCell(accesses[2], face.cell));

  // A model older than the current one resolves with an access of unknown version.
  for (const auto& [version, accessVersion] :
       {std::pair{14.0, BRepAccessVersion_UNKNOWN}, std::pair{MFBRepVersion_KVL15, BRepAccessVersion_CURRENT}}) {
    // Both versions must reach the same cell; only the version stamped on the access differs.
    const auto accessesOfVersion = Resolved(OfVersion(version).Get());
    ASSERT_EQ(accessesOfVersion.Size(), 1) << version;
    EXPECT_TRUE(IsCell(accessesOfVersion[1], face.cell)) << version;
    EXPECT_EQ(As<QORIBRepAccessPriv>(accessesOfVersion[1])->GetVersion(), accessVersion) << version;
  }
}

TEST_F(ResolveOnAPart, ACharacteristicSubElementIsThatOfTheFirstFaceAndOtherExtensionsResolveNothing) {
  // Extension "T" on a planar face yields one access of the planar kind.
  const auto planar = Resolved(JN::GetBRepSubElemNamingReference(reference.Get(), L"T").Get());
  ASSERT_EQ(planar.Size(), 1);
  const auto access = As<QORIBRepAccess>(planar[1]);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetElementType(), MfPlanarSubElementElement);
  // Extension "P" with "1" comes back empty without raising; a raise would escape this line and
  // fail the test.
  EXPECT_TRUE(Resolved(JN::GetBRepSubElemNamingReference(reference.Get(), L"P", L"1").Get()).IsEmpty());
}

TEST_F(ResolveOnAPart, AGenericNamingReferenceWithoutSelectorRaisesAfterItsBreadcrumb) {
  // The reference can be built around any atom; the unknown selector only shows when it is
  // resolved.
  const auto unknown =
      JN::GetBRepNamingReference(Atom(L"NoSuchSelector").Get(), context, strMfRsur, 0, 0, MFBRepVersion_KVL15);
  ASSERT_TRUE(unknown);
  QORBreadcrumbRecorder recorder;
  EXPECT_FALSE(RaisedBy([&] { Resolved(unknown.Get()); }).errorClass.empty());
  // The breadcrumb is left before the raise, so it can still be read after the call has been
  // abandoned.
  EXPECT_TRUE(recorder.Has(-9399, "QORMfJNServices::ResolveBRep_2 ayayay"));
}

TEST_F(ResolveOnAPart, AnAccessReferenceResolvesInTheScopeOfItsFeatureWithItsKernelLevel) {
  // Only the generic naming is used further on; the other outputs are there because the decoder
  // fills them all.
  QORNamingReference* gn = nullptr;
  QORUnicodeString label, extension;
  int isSubElement = 0;
  std::uint32_t bodyMode = 0, featurizeMode = 0;
  double version = 0;
  ASSERT_NE(JN::DecodeMfNamingReference(reference.Get(), gn, label, isSubElement, extension, bodyMode, featurizeMode,
                                        version),
            0);
  // A reference of another view than the main one, whose accesses are stamped with the level it records.
  constexpr int kView = 2, kLevel = 7;
  const auto access =
      JN::GetBRepAccessNamingReference(gn, MfRSurElement, pad.Spec(), 0, kView, BRepAccessVersion_CURRENT, kLevel);
  ASSERT_TRUE(access);
  // The second reference wraps the first one, so level 7 has to survive the wrapping.
  for (const auto& named : {access, JN::GetBRepAccessSubElemNamingReference(access.Get(), L"T")}) {
    // A new list for each reference, as resolution appends and the size of 1 would not hold on the
    // second pass.
    QORListValQORBaseUnknown_var accesses;
    JN::ResolveBRep(named.Get(), context, MfSelectInitReuseForDecode, accesses);
    ASSERT_EQ(accesses.Size(), 1);
    const auto priv = As<QORIBRepAccessPriv>(accesses[1]);
    ASSERT_TRUE(priv);
    EXPECT_EQ(priv->GetModelerLevel(), kLevel) << "also for a characteristic sub-element";
  }
}
