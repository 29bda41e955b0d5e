// Symbolic links: the octets of an identifier, their decoding and splitting, the resolution of a pad's face
// before and after the part goes to disk and back, and the final scope access of a feature.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Host/Documents/QORIBindParameters.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecNavigator.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using Links = QORMfSymbolicLinkServices;

// Takes ints so that numbers and characters can be mixed in one list; each is cut to its low eight
// bits.
_SEQUENCE_octet Octets(std::initializer_list<int> values) {
  _SEQUENCE_octet octets;
  for (int value : values) octets.push_back(static_cast<std::uint8_t>(value));
  return octets;
}

_SEQUENCE_octet Text(const char* text) { return UnicodeToSequence(QORUnicodeString(text)); }

class PadLink : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
  }
  // Runs before the members are destroyed, so the factory goes while the part is still there.
  void TearDown() override { DropFactory(); }

  /// The access of the pad's face through `point`, from the part's access factory.
  QORIBRepAccess_var FaceAccess(const QORMathPoint& point) {
    // The container's interface is kept in the fixture because DropFactory needs it later. Without
    // it the access comes back empty, which the tests assert against.
    owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    if (!owner) return {};
    QORBRepAccessFactory* factory = owner->GetBRepAccessFactory();
    // The pad is looked up by name at each call, so it belongs to the document that is open now.
    const Workbench::Feature current = part.Find("Pad.1");
    QORBrpScope* scope = QORMfGNServices::GetScope(current.Spec(), nullptr, 0);
    return factory->DecodeInScope(QORTopology_var(As<QORTopology>(current.FaceAt(point).cell)), scope,
                                  MfSelectInitReuse);
  }
  // Clearing the owner makes a second call harmless: a test may drop the factory itself, and
  // TearDown then finds nothing left to delete.
  void DropFactory() {
    if (owner) owner->DeleteBRepAccessFactory();
    owner = {};
  }
  QORBaseUnknown_var Context() const { return part.Find("Pad.1").Spec(); }
  // An empty access gives a null cell, so a failed resolution shows up as a failed comparison
  // instead of a crash.
  static QORBaseUnknown* CellOf(const QORIBRepAccess_var& access) {
    return access ? access->GetTopology().Get() : nullptr;
  }

  Workbench::Part part;
  Workbench::Feature pad;
  // Empty until an access is asked for or a test sets it; TearDown then has nothing to delete.
  QORIBRepAccessFactoryPriv_var owner;
};

}  // namespace

// Builds the identifier of the top face, checks its octets by hand, then decodes it again into the
// number and the label.
TEST_F(PadLink, AnIdentifierIsTheSupportNumberThenTheLabel) {
  const QORIBRepAccess_var top = FaceAccess({50, 25, 20});
  ASSERT_TRUE(top);
  // The octet 9 and the flag 7 are leftovers that GetIdentifier has to replace: if it appended
  // instead, the number would start one octet later.
  _SEQUENCE_octet octets = Octets({9});
  std::uint8_t flag = 7;
  Links::GetIdentifier(top, octets, flag);
  EXPECT_EQ(flag, 0);
  ASSERT_GT(octets.size(), 4u);

  // The number of the pad takes the first four octets, lowest first, whatever the byte order of
  // the machine: 258 would be 2, 1, 0, 0.
  const std::uint32_t number = QORZvlGNServices::GetDiezele(Context());
  EXPECT_EQ(octets[0], number & 0xFF);
  EXPECT_EQ(octets[1], (number >> 8) & 0xFF);
  EXPECT_EQ(octets[2], (number >> 16) & 0xFF);
  EXPECT_EQ(octets[3], (number >> 24) & 0xFF);

  unsigned int decoded = 0;
  QORUnicodeString label;
  EXPECT_EQ(Links::DecodeIdentifier(octets, decoded, label), 2);
  EXPECT_EQ(decoded, number);
  EXPECT_FALSE(label.IsEmpty());
  QORUnicodeString rest, kind;
  std::uint32_t mode = 0;
  int view = 0, level = 0;
  double version = 0;
  ASSERT_EQ(QOREtiquetteServices::DecodeMechanicalExtendedLabel(label, rest, kind, mode, view, version, level), 0);
  EXPECT_EQ(kind, QORUnicodeString(L"B")) << label.ConvertToChar();  // a B-rep cell's label
  EXPECT_EQ(Links::GetSupport(top).Get(), part.Find("Pad.1").Spec().Get());
}

// Only the octets are carried over from the first document to the reopened one, so the second
// resolution rests on nothing but the link and its context.
TEST_F(PadLink, AFacesLinkResolvesToThatFaceAfterSaveAndOpen) {
  _SEQUENCE_octet octets;
  std::uint8_t flag = 1;
  {
    // The accesses live in this block alone, so that none of them still points into the old
    // document when the part is reopened.
    const QORIBRepAccess_var side = FaceAccess({50, 0, 10});
    ASSERT_TRUE(side);
    Links::GetIdentifier(side, octets, flag);
    QORIBRepAccess_var resolved;
    EXPECT_EQ(Links::ResolveIdentifier(octets, nullptr, Context(), resolved), S_OK);
    EXPECT_EQ(CellOf(resolved), part.Find("Pad.1").FaceAt({50, 0, 10}).cell.Get());
  }
  // The factory belongs to the document about to be replaced, so it is dropped, and the owner
  // cleared, before the reopening.
  DropFactory();
  part.Reopen((QORTestSupport::TempDir("SymbolicLink") / "pad.part").string());

  QORIBRepAccess_var resolved;
  EXPECT_EQ(Links::ResolveIdentifier(octets, nullptr, Context(), resolved), S_OK);
  ASSERT_TRUE(resolved);
  const QORBaseUnknown* cell = CellOf(resolved);
  EXPECT_EQ(cell, part.Find("Pad.1").FaceAt({50, 0, 10}).cell.Get());
  // Tells the side face from the top one: a resolution that gave any face of the pad would not
  // pass.
  EXPECT_NE(cell, part.Find("Pad.1").FaceAt({50, 25, 20}).cell.Get());
  // DropFactory cleared the owner above. It is fetched again from the reopened document so that
  // TearDown deletes the factory there.
  owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));

  // The bind parameters name the document in which the link is resolved.
  auto parameters = QORMake<QORBindParameters>(part.Document());
  QORIBRepAccess_var bound;
  EXPECT_EQ(Links::ResolveIdentifier(octets, parameters.Get(), Context(), bound), S_OK);
  EXPECT_EQ(CellOf(bound), cell);
}

TEST_F(PadLink, ResolutionRefusesEmptyShortAndUnknownLinks) {
  QORIBRepAccess_var access;
  // The code is written as an unsigned literal, too large for a signed 32-bit number, hence the
  // cast to compare it with the returned status.
  EXPECT_EQ(Links::ResolveIdentifier({}, nullptr, Context(), access), static_cast<HRESULT>(0x80040A05));
  // One to three octets cannot hold a feature number.
  for (const _SEQUENCE_octet& shortLink : {Octets({1}), Octets({1, 0}), Octets({1, 0, 0})})
    EXPECT_EQ(Links::ResolveIdentifier(shortLink, nullptr, Context(), access), static_cast<HRESULT>(0x80040A05));
  EXPECT_FALSE(access);

  // No document, no graph.
  EXPECT_EQ(Links::ResolveIdentifier(Octets({1, 0, 0, 0, 'B', 0}), nullptr, QORBaseUnknown_var(), access),
            static_cast<HRESULT>(0x80040A10));

  // A label that finds no node: no feature has the number.
  const QORIBRepAccess_var top = FaceAccess({50, 25, 20});
  _SEQUENCE_octet octets;
  std::uint8_t flag = 1;
  Links::GetIdentifier(top, octets, flag);
  ASSERT_GT(octets.size(), 4u);
  _SEQUENCE_octet unknown = octets;
  // The third octet counts 65536 each, so 0x7F makes the number at least 8323072, far beyond the
  // features of this small part. The label is left as it was.
  unknown[2] = 0x7F;
  EXPECT_EQ(Links::ResolveIdentifier(unknown, nullptr, Context(), access), static_cast<HRESULT>(0x80040A05));
  EXPECT_FALSE(access);

  // A label resolved in a scope that does not hold it fails inside the naming: the caller sees no access.
  const std::uint32_t sketch = QORZvlGNServices::GetDiezele(part.Find("Sketch.1").Spec());
  ASSERT_GT(sketch, 0u);
  // Writes the sketch's number over the pad's, lowest octet first, and keeps the label of the
  // pad's face. The number now names a real feature, but one whose scope does not hold that label.
  for (int index = 0; index < 4; ++index) octets[index] = static_cast<std::uint8_t>(sketch >> (8 * index));
  // The status is S_OK although nothing was found, so a caller has to test the access as well as
  // the status.
  EXPECT_EQ(Links::ResolveIdentifier(octets, nullptr, Context(), access), S_OK);
  EXPECT_FALSE(access);
}

// The answer tells how much was read: 0 for fewer than four octets, 1 for a number alone, 2 for a
// number and a label.
TEST(SymbolicLinkOctets, DecodingReadsTheNumberAndTheLabel) {
  unsigned int number = 0;
  // The text shows that an identifier that is too short leaves the label untouched, whereas one
  // with just the number empties it.
  QORUnicodeString label(L"kept");
  EXPECT_EQ(Links::DecodeIdentifier({}, number, label), 0);
  EXPECT_EQ(Links::DecodeIdentifier(Octets({2, 1, 0}), number, label), 0);
  EXPECT_EQ(number, 0u);
  EXPECT_EQ(label, QORUnicodeString(L"kept"));

  // Four octets are the shortest valid identifier: 2 + 1 * 256 = 258.
  EXPECT_EQ(Links::DecodeIdentifier(Octets({2, 1, 0, 0}), number, label), 1);
  EXPECT_EQ(number, 258u);
  EXPECT_TRUE(label.IsEmpty());
  // The final zero octet ends the label and is not part of its text.
  EXPECT_EQ(Links::DecodeIdentifier(Octets({2, 1, 0, 0, 'a', 'b', 'c', 0}), number, label), 2);
  EXPECT_EQ(label, QORUnicodeString(L"abc"));
  // The number is unsigned: four full octets give the largest value, not -1.
  EXPECT_EQ(Links::DecodeIdentifier(Octets({0xFF, 0xFF, 0xFF, 0xFF}), number, label), 1);
  EXPECT_EQ(number, 0xFFFFFFFFu);
}

// The count is that of the parts that are not empty, and only the first bang splits: "a!b!c" gives
// "a" and "b!c". A text without a bang gives 0 and two empty parts, just like "!" alone.
TEST(SymbolicLinkOctets, ACompositeSplitsAtItsFirstBang) {
  struct Case {
    const char* text;
    int count;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"left!right", 2, "left", "right"}, {"left!", 1, "left", ""}, {"!right", 1, "", "right"}, {"no bang", 0, "", ""},
      {"a!b!c", 2, "a", "b!c"},           {"!", 0, "", ""},
  };
  for (const Case& c : cases) {
    _SEQUENCE_octet first, second;
    EXPECT_EQ(Links::DecodeAllIdentifier(Text(c.text), first, second), c.count) << c.text;
    // An empty part is expected as a sequence without octets, so no text is converted for it.
    EXPECT_EQ(first, *c.first ? Text(c.first) : _SEQUENCE_octet()) << c.text;
    EXPECT_EQ(second, *c.second ? Text(c.second) : _SEQUENCE_octet()) << c.text;
  }
  _SEQUENCE_octet first, second;
  EXPECT_EQ(Links::DecodeAllIdentifier({}, first, second), 0);
}

// The same type name stands in the default of NewFeature and in the registration of the navigator;
// the three have to agree for the features to answer as navigators.
QOR_DECLARE_LATE_TYPES(SymbolicLinkTest, {"LinkNavigatedFeature", "QORSpecObject"});

namespace {

/// How each navigated feature of a test answers: the feature its step gives as the result, the object it goes
/// on from, the status of the step, and the final specs it lists.
struct Navigation {
  QORISpecObject_var result;
  QORBaseUnknown_var next;
  // A feature that a test has not set up thus answers with success, no result and no final specs.
  HRESULT step = S_OK;
  QORListValQORBaseUnknown_var finals;
};
// Keyed by the identity of the feature, so that the navigator can find the answers meant for the
// object it extends. Looking up an unknown feature adds an entry with the defaults.
std::map<const QORBaseUnknown*, Navigation>& Navigations() {
  static std::map<const QORBaseUnknown*, Navigation> navigations;
  return navigations;
}

class LinkNavigatorExt : public QORISpecNavigator {
  QOR_CLASS(LinkNavigatorExt);

 public:
  HRESULT GetNextStep(const QORUnicodeString& view, QORBaseUnknown_var& next, QORISpecObject_var& result,
                      const QORBaseUnknown_var&) override {
    // Any view but "Context" is refused, which lets a test see that the view's name reaches the
    // navigator.
    if (view != QORUnicodeString(L"Context")) return E_FAIL;
    const Navigation& navigation = Navigations()[Identity()];
    result = navigation.result;
    next = navigation.next;
    return navigation.step;
  }
  HRESULT ListInitialSpecs(const QORUnicodeString&, QORListValQORBaseUnknown_var&) override { return S_OK; }
  // Appends to the caller's list and leaves what it already holds.
  HRESULT ListFinalSingleSpecs(const QORUnicodeString&, QORListValQORBaseUnknown_var& specs) override {
    for (const QORBaseUnknown_var& spec : Navigations()[Identity()].finals) specs.Append(spec);
    return S_OK;
  }
};

class FinalScopeAccess : public ::testing::Test {
 protected:
  void TearDown() override {
    // The entries hold handles on features, so they are released before the container closes. It
    // also keeps one test's answers from reaching a feature of the next.
    Navigations().clear();
    container->Close();
  }
  QORISpecObject_var NewFeature(const char* type = "LinkNavigatedFeature") {
    QORSpecObject_var made = container->CreateFeature(QORLateType::Intern(type));
    return QORISpecObject_var(made.Get());
  }
  // The reference stays valid when further features are added, because a std::map does not move
  // its elements.
  static Navigation& Of(const QORISpecObject_var& feature) { return Navigations()[feature->Identity()]; }
  QORHandle<QORFeatCont> container = QORMake<QORFeatCont>("QORFeatCont");
};

}  // namespace

// Ties the navigator to the late type, so that features of that type answer QORISpecNavigator
// while those made as QORSpecObject do not.
QOR_REGISTER(LinkNavigatorExt).Kind(2).Extends("LinkNavigatedFeature").Answers<QORISpecNavigator>();

// The same features serve several walks, each step changing one answer, so the order of the steps
// matters.
TEST_F(FinalScopeAccess, TheWalkEndsOnTheFeatureThatTheStepsGive) {
  const QORISpecObject_var start = NewFeature(), middle = NewFeature(), end = NewFeature();
  const QORISpecObject_var plain = NewFeature("QORSpecObject");
  // start stands for middle, which leads to exactly one final spec, end, whose step gives plain.
  Of(start).result = middle;
  Of(start).next = middle;
  Of(middle).finals.Append(end);
  Of(end).result = plain;
  // The walk goes from start to middle by the step, to end by the single final spec, and the step
  // of end gives plain.
  EXPECT_TRUE(QORMfSymbolicLinkServices::GetFinalScopeAccess(start) == plain);

  // Two final specs stop the walk on what the first step gave.
  Of(middle).finals.Append(plain);
  EXPECT_TRUE(QORMfSymbolicLinkServices::GetFinalScopeAccess(start) == middle);

  // A failed step gives nothing; a feature that is no navigator stands for itself.
  Of(start).step = E_FAIL;
  EXPECT_FALSE(QORMfSymbolicLinkServices::GetFinalScopeAccess(start));
  EXPECT_TRUE(QORMfSymbolicLinkServices::GetFinalScopeAccess(plain) == plain);
  EXPECT_FALSE(QORMfSymbolicLinkServices::GetFinalScopeAccess(QORISpecObject_var()));
  // Another named view is refused by this navigator; view numbers other than 0 have no name in the host.
  Of(start).step = S_OK;
  EXPECT_FALSE(QORMfSymbolicLinkServices::GetFinalScopeAccess(start, QORUnicodeString(L"Other"), {}));
  EXPECT_FALSE(QORMfSymbolicLinkServices::GetFinalScopeAccess(start, 3));
  EXPECT_TRUE(QORMfSymbolicLinkServices::GetFinalScopeAccess(start, 0) == middle);
}

// The step succeeds but names neither a result nor a next object. The feature's own result then
// stands in, and for this bare feature that is the feature itself.
TEST_F(FinalScopeAccess, AStepThatGivesNoFeatureFallsBackToTheResultOut) {
  const QORISpecObject_var start = NewFeature();
  Of(start).step = S_OK;
  EXPECT_TRUE(QORMfSymbolicLinkServices::GetFinalScopeAccess(start) == start);
}
