// The names of a cell access on a real pad: the mechanical extended label and its prefix, the plain label
// in the pad's scope and in another, the name of each kind, and the refusals when a feature or a scope is
// missing.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestRaised.h"

namespace {

// Checks the texts that name an access, on the top face of a box-shaped pad. The fixture reaches
// one access three ways: the public handle asks for labels, the private one sets the view, level
// and mode that the prefix writes, and the implementation pointer answers names and identifiers.
// Expected generic labels are made through the naming host's own selector, so no long label is
// spelled out here. Whatever a test sets stays on the access, so each test first sets the values
// its expected text depends on.
class PadNames : public ::testing::Test {
 protected:
  // A fatal assertion here makes gtest skip the test body, so the tests use the three members
  // without checking them again. TearDown still runs after such a failure.
  void SetUp() override {
    pad.Open();
    top = pad.Decode(2, 50, 25, 20);
    ASSERT_TRUE(top);
    priv = As<QORIBRepAccessPriv>(top);
    // The cast gives a plain pointer that holds no reference; it is good only while top keeps the
    // access alive.
    impl = dynamic_cast<QORBRepAccessImpl*>(top->GetImpl(1));
    ASSERT_TRUE(priv && impl);
  }
  // Both handles let go of the access before the pad closes, because the access belongs to a scope
  // of that document.
  void TearDown() override {
    priv = {};
    top = {};
    pad.Close();
  }
  /// The generic-naming label of the top face in the pad, as the naming host writes it.
  QORUnicodeString HostLabel() const {
    // The selector is made straight from the pad's scope and the face's topology, without asking
    // the access for one, which makes the result an independent reference for the label tests.
    const QORReportSelect_var selector =
        QORReportSelect::GetSelect(pad.pad, QORBaseUnknown_var(top->GetTopology()), QORReportSelect::RelimitedFace);
    return QORMfBRepResolve::GetExtendedLabel(selector.Get(), pad.pad);
  }
  // Starts from an empty text on each call, since AppendModePrefix adds to what it is given.
  QORUnicodeString Prefix() {
    QORUnicodeString prefix;
    priv->AppendModePrefix(prefix);
    return prefix;
  }

  PadDocument pad;
  QORIBRepAccess_var top;
  QORIBRepAccessPriv_var priv;
  QORBRepAccessImpl* impl = nullptr;
};

TEST_F(PadNames, ThePrefixWritesTheViewTheVersionAndTheLevelEachWithItsLength) {
  // Each number follows its letter and its count of characters: view 12 is V, 2, 12, and level -12
  // is G, 3, -12, the sign being counted. A view or level of 0 writes nothing, so the first row is
  // the bare prefix.
  const std::tuple<int, int, const wchar_t*> cases[] = {
      {0, 0, L"Z215"}, {2, 0, L"V12Z215"}, {12, 0, L"V212Z215"}, {0, 7, L"Z215G17"}, {3, -12, L"V13Z215G3-12"},
  };
  for (const auto& [view, level, expected] : cases) {
    // Both values are set in every round, otherwise the view of one row would still show in the
    // next.
    priv->SetViewNumber(view);
    priv->SetModelerLevel(level);
    EXPECT_EQ(Prefix(), QORUnicodeString(expected)) << view << " " << level;
  }
  // The prefix is appended to what the text already holds.
  priv->SetViewNumber(0);
  // With view and level back at 0 the prefix is bare again, so the text must be the x followed by
  // Z215 alone.
  priv->SetModelerLevel(0);
  QORUnicodeString text(L"x");
  priv->AppendModePrefix(text);
  EXPECT_EQ(text, QORUnicodeString(L"xZ215"));
}

TEST_F(PadNames, ThePrefixWritesOneLetterPerModeInItsOrder) {
  // A freshly decoded access carries a level above 0, which would add a G part to every expected
  // text below.
  priv->SetModelerLevel(0);
  // The letters keep a fixed order, M, K, then O, whichever way the bits are combined. The
  // selecting support bit adds no letter: alone it leaves the bare prefix, and with the functional
  // bit the text is FI, as without it.
  const std::tuple<std::uint32_t, const wchar_t*> cases[] = {
      // A functional access without support bits is supported by its initial feature.
      {MfFunctionalFeaturization, L"FIZ215"},
      {MfFunctionalFeaturization | MfSelectingFeatureSupport, L"FIZ215"},
      {MfSelectingFeatureSupport, L"Z215"},
      {MfMonoFond | MfKoNoConnexResult, L"MKZ215"},
      {MfInSameToolFeatureSupport | MfKoNoConnexResult | MfMonoFond, L"MKOZ215"},
  };
  for (const auto& [mode, expected] : cases) {
    priv->SetFeaturizeMode(mode, 1);
    EXPECT_EQ(Prefix().ConvertToChar(), QORUnicodeString(expected).ConvertToChar()) << mode;
  }
}

TEST_F(PadNames, TheMechanicalLabelIsThePrefixTheLetterBAndTheGenericLabel) {
  // For a face the default type and the relimited type must give one and the same label, the one
  // the host makes for a relimited face.
  const QORUnicodeString label = top->GetExtendedLabel(pad.padFeature, MfDefaultBRepType);
  ASSERT_FALSE(label.IsEmpty());
  EXPECT_EQ(label, HostLabel());
  EXPECT_EQ(top->GetExtendedLabel(pad.padFeature, MfRelimitedBRepType), label);
  // An access made now carries the current modeler level, which the label writes.
  const std::int32_t level = priv->GetModelerLevel();
  // The expected text below always has a G part, and a level of 0 would write none.
  ASSERT_GT(level, 0);
  const std::string levelText = std::to_string(level);
  // The level is written with its length, so a level of 7 would give Z215G17B and then the label,
  // and a level of 12 would give Z215G212B.
  EXPECT_EQ(top->GetMechanicalExtendedLabel(pad.padFeature, MfDefaultBRepType).ConvertToChar(),
            "Z215G" + std::to_string(levelText.size()) + levelText + "B" + label.ConvertToChar());
  priv->SetModelerLevel(0);
  EXPECT_EQ(top->GetMechanicalExtendedLabel(pad.padFeature, MfDefaultBRepType).ConvertToChar(),
            "Z215B" + label.ConvertToChar());
}

TEST_F(PadNames, ALabelInTheSelectingScopeUsesTheKeptSelectorAndNoOtherScopeKeepsOne) {
  const QORReportSelect_var mine =
      QORReportSelect::GetSelect(pad.pad, QORBaseUnknown_var(top->GetTopology()), QORReportSelect::RelimitedFace);
  top->SetSelector(mine.Get());
  EXPECT_EQ(top->GetExtendedLabel(pad.padFeature, MfDefaultBRepType), HostLabel());
  // Asking for the relimited type reaches the selector kept for the default label too, as a face
  // turns the default type into the relimited one.
  QORZvrHandedSelector kept(*top, top->GetSelector(MfRelimitedBRepType));
  EXPECT_EQ(kept, mine.Get()) << "the label took and gave back the kept selector";
  // Hands the selector back while top is certainly still there; the holder would otherwise do it
  // at the end of the block.
  kept.GiveBack();
}

TEST_F(PadNames, WithoutFeatureOrScopeTheLabelsRefuse) {
  using QORTestSupport::RaisedBy;
  // The sketch's scope has no feature that its naming context finds, and none is given.
  const QORIBRepAccess_var face = pad.DecodeInSketch(2, 50, 25, 0);
  ASSERT_TRUE(face);
  const auto noFeature = RaisedBy([&] { face->GetExtendedLabel(QORISpecObject_var(), MfDefaultBRepType); });
  EXPECT_EQ(noFeature.errorClass, "QORMfErrAssertFailed");
  EXPECT_EQ(noFeature.text, L"!! ScopeAccess");
  EXPECT_EQ(RaisedBy([&] { face->GetSpecLabel(); }).text, L"!! ScopeAccess");
  // Starts with some text, so that an empty label at the end can only come from the calls.
  QORUnicodeString label(L"left");
  // The number 0 is refused as an argument, with another error class than a number such as 99 that
  // is accepted but matches no scope.
  const auto noNumber = RaisedBy([&] { top->GetLabelInFeature(0, MfDefaultBRepType, label); });
  EXPECT_EQ(noNumber.errorClass, "QORMfErrAssertFailed");
  EXPECT_EQ(noNumber.text, L"iDiezele");
  const auto noScope = RaisedBy([&] { top->GetLabelInFeature(99, MfDefaultBRepType, label); });
  EXPECT_EQ(noScope.errorClass, "QORMfErrInternalError");
  EXPECT_EQ(noScope.text, L"scope not found on support");
  EXPECT_TRUE(label.IsEmpty()) << "the out label is emptied before the scope is looked for";
}

TEST_F(PadNames, OnlyFourNameKindsHaveAName) {
  // The answer for such a kind is a null pointer and not an empty text, so a caller must test it
  // before reading.
  for (int kind : {0, 4, 5, 99, 101}) EXPECT_EQ(impl->GetName(kind), nullptr) << kind;
}

TEST_F(PadNames, TheIdentifierIsTheSymbolicLinksAndTheAccessGivesItAsItsPersistentIdentifier) {
  _SEQUENCE_octet octets;
  std::uint8_t flag = 0;
  impl->GetIdentifier(octets, flag);
  _SEQUENCE_octet expected;
  std::uint8_t expectedFlag = 0;
  QORMfSymbolicLinkServices::GetIdentifier(top, expected, expectedFlag);
  // Without this check two empty sequences would compare equal and the test would prove nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(octets, expected);
  EXPECT_EQ(flag, expectedFlag);
  EXPECT_EQ(As<QORILinkableObject>(top)->GetPersistentIdentifier(), expected);
  EXPECT_TRUE(impl->GetLocatorType().empty());
  EXPECT_TRUE(impl->GetAdditionalInfos().empty());
  EXPECT_TRUE(impl->IsAKindOf("QORBRepAccessRootImpl"));
  EXPECT_TRUE(impl->IsAKindOf("QORImplementationAdapter"));
  // The base is also read from the class registered under that name, not only through the object.
  EXPECT_STREQ(QORMetaClass::Find("QORBRepAccessRootImpl")->GetBase()->GetName(), "QORImplementationAdapter");
}

}  // namespace
