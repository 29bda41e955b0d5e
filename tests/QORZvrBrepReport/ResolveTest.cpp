// Resolution of references into accesses: what stops it before any selector is resolved.

#include "Host/Modeler/QORMfBRepVersions.h"
#include "tests/QORZvrBrepReport/ReferenceFixture.h"

using JN = QORMfJNServices;

using ResolveReference = ReferenceFixture;

TEST_F(ResolveReference, AFeatureReferenceWithoutScopeResolvesToNothing) {
  const auto gn = FaceReference();
  const auto reference = JN::GetBRepNamingReference(gn.Get(), Context(), strMfRsur, 0, 0, MFBRepVersion_KVL15);
  QORListValQORBaseUnknown_var accesses;
  JN::ResolveBRep(reference.Get(), Context(), nullptr, MfSelectInitReuseForDecode, accesses);
  EXPECT_TRUE(accesses.IsEmpty());
}

TEST_F(ResolveReference, AnAccessOfAFeatureThatIsNotThereResolvesToNothing) {
  const auto gn = FaceReference();
  const auto reference = List(L"Selection_RSur", {gn.Get(), Atom(L"Gone.1").Get(), Atom(L"Z15").Get()});
  QORListValQORBaseUnknown_var accesses;
  EXPECT_TRUE(RaisedBy([&] {
                JN::ResolveBRep(reference.Get(), Context(), MfSelectInitReuseForDecode, accesses);
              }).errorClass.empty());
  EXPECT_TRUE(accesses.IsEmpty());
}

TEST_F(ResolveReference, ADamagedReferenceResolvesToNothing) {
  const auto gn = FaceReference();
  const auto damaged = List(L"RSur", {gn.Get(), Atom(L"WithTemporaryBody").Get()});
  QORBreadcrumbRecorder recorder;
  QORListValQORBaseUnknown_var accesses;
  JN::ResolveBRep(damaged.Get(), Context(), nullptr, MfSelectInitReuseForDecode, accesses);
  EXPECT_TRUE(accesses.IsEmpty());
  EXPECT_TRUE(recorder.Has(-9002));
}

TEST_F(ResolveReference, NullArgumentsAreRefused) {
  const auto gn = FaceReference();
  QORListValQORBaseUnknown_var accesses;
  EXPECT_EQ(RaisedBy([&] { JN::ResolveBRep(nullptr, Context(), nullptr, MfSelectInitNew, accesses); }).text,
            L"MfNamingReference");
  EXPECT_EQ(RaisedBy([&] { JN::ResolveBRep(gn.Get(), {}, nullptr, MfSelectInitNew, accesses); }).text,
            L"namingContext");
  EXPECT_EQ(RaisedBy([&] { JN::ResolveBRep(nullptr, Context(), MfSelectInitNew, accesses); }).text,
            L"MfNamingReference");
  EXPECT_EQ(RaisedBy([&] { JN::ResolveBRep(gn.Get(), {}, MfSelectInitNew, accesses); }).text, L"namingContext");
}
