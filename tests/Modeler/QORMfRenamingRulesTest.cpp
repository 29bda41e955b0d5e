// The renaming rules of a part: names taken by other features of the part are offered back numbered.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Part/QORIZviRenamingCheckServices.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

namespace {

// Each test starts with an empty part in its own container. The features that claim names are then
// made through Feature(), and the rules are asked for from the part itself.
class RenamingRules : public ::testing::Test {
 protected:
  void SetUp() override {
    container_ = QORMake<QORFeatCont>("QORFeatCont");
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", MfPart, MfPart, Features());
    ASSERT_TRUE(startUp);
    part_ = startUp->Instanciate(QORUnicodeString("Part1"), Features(), 0);
    ASSERT_TRUE(part_);
    part_->AddAttribute("_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral);
  }
  void TearDown() override { container_->Close(); }
  QORIContainer_var Features() { return As<QORIContainer>(container_); }
  // Makes a named feature in the part's container and, unless `inPart` is false, appends it to the
  // part. With false it shares the container but is not among the part's children.
  QORISpecObject_var Feature(const wchar_t* name, bool inPart = true) {
    QORISpecObject_var feature(container_->CreateFeature(QORLateType::Intern("QORSpecObject")).Get());
    feature->SetName(name);
    if (inPart) As<QORIDescendants>(part_)->Append(feature);
    return feature;
  }

  QORFeatCont_var container_;
  QORISpecObject_var part_;
};

}  // namespace

TEST_F(RenamingRules, OfferTheFirstFreeNumberAfterTheStemOfATakenName) {
  const auto rules = As<QORIZviRenamingCheckServices>(part_);
  ASSERT_TRUE(rules);
  const auto first = Feature(L"Point.1"), fresh = Feature(L"Line.1");
  Feature(L"Point.2");
  struct Case {
    const wchar_t* proposal;
    HRESULT answer;
    const wchar_t* name;
  };
  // The asker is `fresh`, named Line.1, and Point.1 and Point.2 are taken. Proposing either of
  // these keeps the stem Point, skips 1 and 2 and offers Point.3. Plain Point is free because no
  // feature has exactly that name, and Line.1 is the asker's own. An empty proposal is refused
  // with no name to offer.
  for (const Case& expected :
       {Case{L"Point.1", S_FALSE, L"Point.3"}, Case{L"Point", S_OK, L""}, Case{L"Line.1", S_OK, L""},
        Case{L"Point.2", S_FALSE, L"Point.3"}, Case{L"", S_FALSE, L""}}) {
    // Filled beforehand so that a refusal has to overwrite it: the empty proposal must leave an
    // empty string, not the old text. After S_OK the content is not checked.
    QORUnicodeString name = L"stale";
    EXPECT_EQ(rules->CheckNameProposalForFeature(fresh, expected.proposal, name), expected.answer)
        << QORUnicodeString(expected.proposal).ConvertToChar();
    if (expected.answer == S_FALSE) {
      EXPECT_EQ(name, QORUnicodeString(expected.name));
    }
  }
  // A feature's own name is not taken from it.
  QORUnicodeString name;
  EXPECT_EQ(rules->CheckNameProposalForFeature(first, L"Point.1", name), S_OK);
  const auto other = QORMake<QORFeatCont>("QORFeatCont");
  const QORISpecObject_var stranger(other->CreateFeature(QORLateType::Intern("QORSpecObject")).Get());
  // No feature is named Loose at this point, so E_FAIL comes from the asker's foreign container
  // and not from a clash of names.
  EXPECT_EQ(rules->CheckNameProposalForFeature(stranger, L"Loose", name), E_FAIL);
  // Sharing the container is enough to get a normal answer: S_FALSE here means that Point.1 is
  // taken, unlike the E_FAIL above.
  EXPECT_EQ(rules->CheckNameProposalForFeature(Feature(L"Loose", false), L"Point.1", name), S_FALSE)
      << "a feature of the part's container not placed yet";
  other->Close();
}

TEST_F(RenamingRules, ANameIsFreedWhenItsFeatureIsRemovedOrRenamedAndTakenByAForeignComponent) {
  const auto rules = As<QORIZviRenamingCheckServices>(part_);
  const auto asker = Feature(L"Asker");
  // Returns the answer alone and drops the offered name, since this test asks whether a name is
  // taken and not what replaces it.
  auto check = [&](const wchar_t* proposal) {
    QORUnicodeString name;
    return rules->CheckNameProposalForFeature(asker, proposal, name);
  };
  const auto bolt = Feature(L"Bolt.1");
  // Shows that the name is taken before the rename; without it, the S_OK after the rename would
  // prove nothing.
  ASSERT_EQ(check(L"Bolt.1"), S_FALSE);
  bolt->SetName(L"Nut.1");
  EXPECT_EQ(check(L"Bolt.1"), S_OK);
  EXPECT_EQ(check(L"Nut.1"), S_FALSE);
  // RemoveFeature is given the implementation object, so the interface handle is taken to its
  // identity and cast down first.
  container_->RemoveFeature(dynamic_cast<QORSpecObject*>(bolt->Identity()), 0);
  EXPECT_EQ(check(L"Nut.1"), S_OK) << "a removed feature";

  // A component made in another container has no number here: the part is read feature by feature.
  const auto other = QORMake<QORFeatCont>("QORFeatCont");
  const QORISpecObject_var foreign(other->CreateFeature(QORLateType::Intern("QORSpecObject")).Get());
  foreign->SetName(L"Washer.1");
  ASSERT_EQ(As<QORIDescendants>(part_)->Append(foreign), S_OK);
  EXPECT_EQ(check(L"Washer.1"), S_FALSE);
  // Renamed after it was appended. The next two checks see the new name, so a foreign component's
  // name is not fixed at the time it joins the part.
  foreign->SetName(L"Washer.2");
  EXPECT_EQ(check(L"Washer.1"), S_OK);
  EXPECT_EQ(check(L"Washer.2"), S_FALSE);
  // The child leaves the part before the container that made it is closed, so the part does not
  // keep a component of a closed container.
  As<QORIDescendants>(part_)->RemoveChild(foreign);
  other->Close();
}
