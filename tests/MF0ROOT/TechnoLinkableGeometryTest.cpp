// Technological links to the geometry of a part: the letter code of identifiers, and objects of the part
// named by identifiers and found again, through the container or through the part, after saving too.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORISpecObject.h"
#include "Host/Product/QORITechnoLinkableGeometry.h"
#include "Kivaform/MF0ROOT/QORPrtContTechnoExt.h"
#include "Support/QORTestFiles.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

/// A text handed out by a provider, freed as its caller must.
class Handed {
 public:
  ~Handed() { QORTechnoFreeString(text); }
  // A call that hands out nothing leaves the pointer null, from which a std::wstring must not be
  // built, so null reads as an empty text.
  std::wstring Text() const { return text ? text : L""; }
  wchar_t* text = nullptr;
};

QORITechnoLinkableGeometry_var ProviderOf(const Workbench::Part& part) {
  return As<QORITechnoLinkableGeometry>(part.Document()->Container("QORPrtCont"));
}

// Turns each failure into a null feature, so a test can compare the result with the feature it
// expects or simply expect nothing.
QORISpecObject_var Bound(const QORITechnoLinkableGeometry_var& provider, const std::wstring& identifier) {
  void* found = nullptr;
  if (provider->IdentifierToObject(identifier.c_str(), QORISpecObject::IID(), &found) != S_OK) return {};
  return QORISpecObject_var::Adopt(static_cast<QORISpecObject*>(found));
}

}  // namespace

TEST(TechnoLinkableGeometry, EachByteIsTwoLettersFromAToP) {
  // The high half of a byte comes first and A stands for 0: 0x00 gives AA, 0xFF gives PP, and 0x4B
  // gives E for 4 and L for 11.
  EXPECT_EQ(QORPrtContTechnoExt::Encode({0x00, 0xFF, 0x4B}), L"AAPPEL");
  std::vector<unsigned char> bytes;
  // Seven letters make three pairs, and the last C has no partner.
  EXPECT_TRUE(QORPrtContTechnoExt::Decode(L"AAPPELC", bytes)) << "a trailing odd letter is ignored";
  EXPECT_EQ(bytes, (std::vector<unsigned char>{0x00, 0xFF, 0x4B}));
  // The cases lie just outside the range on both sides (@ before A, Q after P), then come small
  // letters, a digit and a letter beyond ASCII.
  for (const wchar_t* outside : {L"AQ", L"aa", L"A@", L"0A", L"A\x00E9"}) {
    EXPECT_FALSE(QORPrtContTechnoExt::Decode(outside, bytes)) << "only A to P are written";
    // The vector still held three bytes from the decoding above, so a refused text also empties
    // the result.
    EXPECT_TRUE(bytes.empty());
  }
}

TEST(TechnoLinkableGeometry, AnObjectOfThePartIsFoundAgainFromItsIdentifier) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(0, 0, 10, 10), 5);
  const auto provider = ProviderOf(part);
  ASSERT_TRUE(provider);
  Handed name;
  EXPECT_EQ(provider->GetLinkableName(&name.text), S_OK);
  EXPECT_EQ(name.Text(), L"Geometry");
  EXPECT_EQ(provider->GetLinkableKind(nullptr), E_NOTIMPL);

  Handed identifier;
  ASSERT_EQ(provider->ObjectToIdentifier(pad.Spec().Get(), &identifier.text), S_OK);
  EXPECT_EQ(identifier.Text().find_first_not_of(L"ABCDEFGHIJKLMNOP"), std::wstring::npos);
  EXPECT_EQ(Bound(provider, identifier.Text()), pad.Spec());
  EXPECT_FALSE(Bound(provider, L"")) << "an empty identifier";
  // The two added letters are valid and decode to one more byte, 0x01. The text is thus refused
  // because nothing matches it and not because of its letters.
  EXPECT_FALSE(Bound(provider, identifier.Text() + L"AB")) << "no object has that identifier";
  std::wstring damaged = identifier.Text();
  damaged[0] = L'Z';
  EXPECT_FALSE(Bound(provider, damaged)) << "a letter outside A to P is refused";

  // The part answers exactly as its container does.
  const auto throughPart = As<QORITechnoLinkableGeometry>(part.PartFeature());
  ASSERT_TRUE(throughPart);
  Handed again, partName;
  EXPECT_EQ(throughPart->ObjectToIdentifier(pad.Spec().Get(), &again.text), S_OK);
  EXPECT_EQ(again.Text(), identifier.Text());
  EXPECT_EQ(Bound(throughPart, identifier.Text()), pad.Spec());
  EXPECT_EQ(throughPart->GetLinkableName(&partName.text), S_OK);
  EXPECT_EQ(partName.Text(), L"Geometry");
  EXPECT_EQ(throughPart->GetLinkableKind(nullptr), E_NOTIMPL);

  EXPECT_EQ(provider->ObjectToIdentifier(nullptr, &again.text), E_POINTER);
  EXPECT_EQ(provider->ObjectToIdentifier(pad.Spec().Get(), nullptr), E_POINTER);
}

TEST(TechnoLinkableGeometry, AnObjectOfAnotherPartHasNoIdentifierHere) {
  Workbench::Part part, other;
  const auto foreign = other.Pad(Workbench::Rectangle(0, 0, 10, 10), 5);
  Handed identifier;
  EXPECT_EQ(ProviderOf(part)->ObjectToIdentifier(foreign.Spec().Get(), &identifier.text), E_FAIL);
  // A refusal leaves the caller's pointer null, so there is no text to read.
  EXPECT_EQ(identifier.text, nullptr);
}

TEST(TechnoLinkableGeometry, AnIdentifierNamesTheSameObjectAfterSavingAndOpening) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(0, 0, 10, 10), 5);
  Handed identifier;
  ASSERT_EQ(ProviderOf(part)->ObjectToIdentifier(pad.Spec().Get(), &identifier.text), S_OK);
  // The identifier and the name are both copied as plain text before the part is opened again, so
  // the comparison afterwards does not rest on the feature of the earlier session.
  const std::wstring kept = identifier.Text();
  const QORUnicodeString name = pad.Spec()->GetName();
  part.Reopen((QORTestSupport::TempDir("TechnoLinkableGeometry") / "pad.kiva").string());
  const auto found = Bound(ProviderOf(part), kept);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->GetName(), name);
}
