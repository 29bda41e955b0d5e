// Feature objects: attributes added and removed on live instances, values and their three states, lists,
// links to features and to attributes, and the index of reverse links.

#include <gtest/gtest.h>

#include "Features/FeatureFixture.h"

TEST_F(FeatureFixture, AttributesAreAddedAndRemovedOnALiveFeature) {
  auto pad = Make("Pad");
  EXPECT_EQ(pad->AddAttribute("Length", QORAttr::Double, QORAttr::In), S_OK);
  // Adding the same name with the same kind and quality changes nothing and answers S_FALSE.
  // Another kind under that name is an error, and the key read below still says Double.
  EXPECT_EQ(pad->AddAttribute("Length", QORAttr::Double, QORAttr::In), S_FALSE);
  EXPECT_EQ(pad->AddAttribute("Length", QORAttr::Integer, QORAttr::In), E_FAIL);
  auto access = As<QORISpecAttrAccess>(pad);
  auto key = access->GetAttrKey("Length");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->GetType(), QORAttr::Double);
  EXPECT_EQ(access->GetQuality(key), QORAttr::In);
  EXPECT_EQ(access->SetDouble(key, 20.0), S_OK);
  EXPECT_EQ(access->GetDouble(key), 20.0);

  EXPECT_EQ(pad->RemoveAttribute("Length"), S_OK);
  EXPECT_FALSE(access->GetAttrKey("Length"));
  // Unlike a repeated addition, a repeated removal is a failure.
  EXPECT_EQ(pad->RemoveAttribute("Length"), E_FAIL);
  // A key held across the removal no longer reaches a value.
  EXPECT_FALSE(key->GetName().IsEmpty());
  EXPECT_EQ(access->TestAttributeValue(key), 0);
}

TEST_F(FeatureFixture, NoKeyUnsetAndZeroOctetsAreThreeStates) {
  auto feature = Make("Pad");
  auto access = As<QORISpecAttrAccess>(feature);
  // First state: without the attribute there is no key at all, so callers must test the key before
  // the value.
  EXPECT_FALSE(access->GetAttrKey("_Label"));
  feature->AddAttribute("_Label", QORAttr::Octets, QORAttr::Neutral);
  auto key = access->GetAttrKey("_Label");
  EXPECT_EQ(access->TestAttributeValue(key), 0);
  // Zero octets are a value: the test goes from 0 to 1 although nothing can be read back.
  EXPECT_EQ(access->SetOctets(key, {}), S_OK);
  EXPECT_EQ(access->TestAttributeValue(key), 1);
  EXPECT_TRUE(access->GetOctets(key).empty());
  // Unsetting takes the value away but keeps the attribute, so the same key still serves.
  EXPECT_EQ(access->UnsetAttributeValue(key), S_OK);
  EXPECT_EQ(access->TestAttributeValue(key), 0);
  // A link valued with null is set, and designates nothing.
  feature->AddAttribute("Support", QORAttr::Specobject, QORAttr::In);
  auto support = access->GetAttrKey("Support");
  EXPECT_EQ(access->SetSpecObject(support, nullptr), S_OK);
  EXPECT_EQ(access->TestAttributeValue(support), 1);
  // A null answer therefore does not prove that the link is unset; TestAttributeValue tells the
  // two apart.
  EXPECT_FALSE(access->GetSpecObject(support));
  EXPECT_EQ(access->UnsetAttributeValue(support), S_OK);
  EXPECT_EQ(access->TestAttributeValue(support), 0);
}

TEST_F(FeatureFixture, ValuesMustSuitTheirKind) {
  auto feature = Make("Pad");
  feature->AddAttribute("Name", QORAttr::String, QORAttr::Neutral);
  feature->AddAttribute("Count", QORAttr::Integer, QORAttr::Neutral);
  feature->AddAttribute("Flag", QORAttr::Boolean, QORAttr::Neutral);
  auto access = As<QORISpecAttrAccess>(feature);
  // A setter converts nothing: text for an integer and a double for a string are both refused.
  EXPECT_EQ(access->SetString(access->GetAttrKey("Count"), QORUnicodeString("x")), E_INVALIDARG);
  EXPECT_EQ(access->SetDouble(access->GetAttrKey("Name"), 1.0), E_INVALIDARG);
  EXPECT_EQ(access->SetInteger(access->GetAttrKey("Count"), 7), S_OK);
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("Count")), 7);
  EXPECT_EQ(access->SetBoolean(access->GetAttrKey("Flag"), 1), S_OK);
  EXPECT_EQ(access->GetBoolean(access->GetAttrKey("Flag")), 1);
  // Single values are at 0; 1 is accepted, 2 is not.
  EXPECT_EQ(access->SetInteger(access->GetAttrKey("Count"), 8, 1), S_OK);
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("Count"), 0), 8);
  EXPECT_EQ(access->SetInteger(access->GetAttrKey("Count"), 9, 2), E_INVALIDARG);
  // GetAttrKey gives null for an unknown name, so a setter handed such a key reports E_INVALIDARG
  // instead of using it.
  EXPECT_EQ(access->SetInteger(nullptr, 9), E_INVALIDARG);
}

TEST_F(FeatureFixture, ListsCountFromOneAndIndexZeroAppends) {
  auto feature = Make("Pad");
  // For a list the kind of its elements stands between List and the quality.
  feature->AddAttribute("Centre", QORAttr::List, QORAttr::Double, QORAttr::Out);
  auto access = As<QORISpecAttrAccess>(feature);
  auto key = access->GetAttrKey("Centre");
  EXPECT_EQ(access->GetListType(key), QORAttr::Double);
  EXPECT_EQ(access->TestAttributeValue(key), 0);
  EXPECT_EQ(access->SetListOfDoubles(key, {}), S_OK);
  EXPECT_EQ(access->TestAttributeValue(key), 1);  // an empty list is set
  EXPECT_EQ(access->GetListSize(key), 0);
  EXPECT_EQ(access->SetListOfDoubles(key, {1.0, 2.0, 3.0}), S_OK);
  // Index 0 designates no element here but the place after the last, so three values become four.
  EXPECT_EQ(access->SetDouble(key, 4.0, 0), S_OK);
  EXPECT_EQ(access->GetListOfDoubles(key), (QORRawColldouble{1.0, 2.0, 3.0, 4.0}));
  // Indexes from 1 replace in place: {1, 2, 3, 4} becomes {1, 9, 3, 4}.
  EXPECT_EQ(access->SetDouble(key, 9.0, 2), S_OK);
  EXPECT_EQ(access->GetDouble(key, 2), 9.0);
  // The list has four elements; an index past them is refused and does not make the list longer.
  EXPECT_EQ(access->SetDouble(key, 9.0, 7), E_INVALIDARG);
  // Unsetting one element removes it and moves the later ones down: {1, 9, 3, 4} becomes {9, 3,
  // 4}. Indexes held by a caller no longer fit afterwards.
  EXPECT_EQ(access->UnsetAttributeValue(key, 1), S_OK);
  EXPECT_EQ(access->GetListOfDoubles(key), (QORRawColldouble{9.0, 3.0, 4.0}));
  // With index 0 the whole list is unset, which differs from the empty list above, which counts as
  // set.
  EXPECT_EQ(access->UnsetAttributeValue(key, 0), S_OK);
  EXPECT_EQ(access->TestAttributeValue(key), 0);
}

TEST_F(FeatureFixture, InverseLinksComeFromTheIndexAndGoWithTheirSource) {
  auto plane = Make("Plane");
  auto pad = Make("Pad");
  // Made third, and the checks on number 3 below rely on it; another Make before this line would
  // shift them.
  auto hole = Make("Hole");
  pad->AddAttribute("Support", QORAttr::Specobject, QORAttr::In);
  hole->AddAttribute("Support", QORAttr::Specobject, QORAttr::In);
  hole->AddAttribute("Others", QORAttr::List, QORAttr::Specobject, QORAttr::Neutral);
  auto padAccess = As<QORISpecAttrAccess>(pad);
  auto holeAccess = As<QORISpecAttrAccess>(hole);
  padAccess->SetSpecObject(padAccess->GetAttrKey("Support"), plane.Get());
  holeAccess->SetSpecObject(holeAccess->GetAttrKey("Support"), plane.Get());
  // Appends to a list, which gives the hole a second link to the same plane through another
  // attribute.
  holeAccess->SetSpecObject(holeAccess->GetAttrKey("Others"), plane.Get(), 0);

  EXPECT_TRUE(padAccess->GetSpecObject(padAccess->GetAttrKey("Support")) == plane);
  auto pointing = plane->InverseAttrLink("QORISpecObject", "", "");
  // Counted by attribute, not by feature: Support of the pad, then Support and Others of the hole.
  ASSERT_EQ(pointing.Size(), 3);
  // The collection counts from 1, and the pad's link was the first to be set.
  EXPECT_TRUE(pointing[1]->GetOwner() == pad);
  // The name is that of the pointing attribute, so the hole's Others drops out and 3 becomes 2.
  EXPECT_EQ(plane->InverseAttrLink("", "Support", "").Size(), 2);
  EXPECT_EQ(plane->InverseAttrLink("NoSuchInterface", "", "").Size(), 0);
  EXPECT_EQ(pad->InverseAttrLink("", "", "").Size(), 0);  // an empty list, not nothing
  // The key belongs to the pad, yet the hole's Support is found as well: the key tells which
  // attribute is meant, not which feature.
  EXPECT_EQ(As<QORISpecAttrAccess>(plane)
                ->ListPointingObjects(QORISpecObject::IID(), QORAttr::In, padAccess->GetAttrKey("Support"))
                .Size(),
            2);

  // Removing the hole takes its links out of the plane's index; the hole stays queryable.
  As<LifeCycleObject>(hole)->remove(0);
  // Both links of the hole are gone and the pad's one remains: 3 - 2 = 1.
  EXPECT_EQ(plane->InverseAttrLink("", "", "").Size(), 1);
  EXPECT_EQ(hole->GetUniqueIdentifier(), 3);
  EXPECT_TRUE(As<QORISpecAttrAccess>(hole)->GetAttrKey("Support"));
  // The container has let go of the feature, so a look-up by number fails while the handle held
  // here still answers.
  EXPECT_FALSE(container_->FindFeature(3));
}

TEST_F(FeatureFixture, AnAttributeLinksToAnotherAttributeAndReadsThroughTheChain) {
  auto solid = Make("Solid");
  auto pad = Make("Pad");
  auto pocket = Make("Pocket");
  pad->AddAttribute("ResultOUT", QORAttr::Specobject, QORAttr::Out);
  pocket->AddAttribute("ResultIN", QORAttr::Specobject, QORAttr::In);
  pocket->AddAttribute("Previous", QORAttr::Specobject, QORAttr::In);
  // The end of the chain: ResultOUT holds the solid itself, and the attributes linked below reach
  // the solid through it.
  As<QORISpecAttrAccess>(pad)->SetSpecObject(As<QORISpecAttrAccess>(pad)->GetAttrKey("ResultOUT"), solid.Get());
  auto pocketAccess = As<QORISpecAttrAccess>(pocket);
  auto resultIn = pocketAccess->GetAttrKey("ResultIN");
  ASSERT_EQ(pocketAccess->SetLinkedAttribute(resultIn, pad->GetAttribute("ResultOUT").Get()), S_OK);
  // A link to an attribute of the same feature, one more step in the chain.
  pocketAccess->SetLinkedAttribute(pocketAccess->GetAttrKey("Previous"), pocket->GetAttribute("ResultIN").Get());

  EXPECT_TRUE(pocketAccess->GetSpecObject(resultIn) == solid);
  // Gives the next attribute in the chain, while GetSpecObject above goes on to the value.
  EXPECT_TRUE(pocketAccess->GetLinkedAttribute(resultIn) == pad->GetAttribute("ResultOUT"));
  // Follows Previous to ResultIN to ResultOUT and stops there, since ResultOUT is linked to no
  // other attribute.
  auto final = pocketAccess->GetFinalAttribute(pocketAccess->GetAttrKey("Previous"));
  EXPECT_TRUE(final == pad->GetAttribute("ResultOUT"));
  EXPECT_TRUE(final->GetOwner() == pad);
  EXPECT_TRUE(pocketAccess->GetSpecObject(pocketAccess->GetAttrKey("Previous")) == solid);
  // S_FALSE is a success code too, so callers must compare with S_OK; a check for failure would
  // take a linked value for a local one.
  EXPECT_EQ(QORSpecIsLocalValue(pocket->GetAttribute("ResultIN").Get()), S_FALSE);
  EXPECT_EQ(QORSpecIsLocalValue(pad->GetAttribute("ResultOUT").Get()), S_OK);
  // Per attribute and per feature.
  EXPECT_EQ(pad->GetAttribute("ResultOUT")->InverseAttrLink("QORISpecObject").Size(), 1);
  EXPECT_EQ(pad->InverseAttrLink("", "ResultIN", "").Size(), 1);
  // Removing the target attribute unsets the link to it.
  pad->RemoveAttribute("ResultOUT");
  // The link lived in another feature, so removal has to reach the attributes that point at the
  // target; otherwise ResultIN would still count as set.
  EXPECT_EQ(pocketAccess->TestAttributeValue(resultIn), 0);
}

TEST_F(FeatureFixture, FeaturesAreFoundByNumberAndNumbersGrow) {
  auto first = Make("Pad");
  auto second = Make("Pad");
  EXPECT_GT(first->GetUniqueIdentifier(), 0);
  // Holds because no feature is made between the two calls to Make.
  EXPECT_EQ(second->GetUniqueIdentifier(), first->GetUniqueIdentifier() + 1);
  EXPECT_TRUE(QORSpecFindByNumber(container_.Get(), second->GetUniqueIdentifier()) == second);
  // Numbers given to features are above 0, so 0 finds nothing, and neither does a number not given
  // yet.
  EXPECT_FALSE(QORSpecFindByNumber(container_.Get(), 0));
  EXPECT_FALSE(QORSpecFindByNumber(container_.Get(), 99));
}

TEST_F(FeatureFixture, PropertiesHoldMarksAndValues) {
  auto feature = Make("Pad");
  auto properties = As<QORIProperty>(feature);
  EXPECT_EQ(properties->HasProperty("FeatureForColor"), 0);
  // A property set with an empty value is a mark: HasProperty answers 1 for it.
  properties->SetProperty("FeatureForColor", {});
  // The type is spelled out because std::get below throws if the variant holds another
  // alternative, such as a plain int.
  properties->SetProperty("Level", std::int64_t{3});
  QORPropertyValue value;
  EXPECT_EQ(properties->GetProperty("Level", value), S_OK);
  EXPECT_EQ(std::get<std::int64_t>(value), 3);
  EXPECT_EQ(properties->HasProperty("FeatureForColor"), 1);
  EXPECT_EQ(properties->RemoveProperty("FeatureForColor"), S_OK);
  // Removing what is absent is harmless and answers S_FALSE, but reading what is absent is a
  // failure.
  EXPECT_EQ(properties->RemoveProperty("FeatureForColor"), S_FALSE);
  EXPECT_EQ(properties->GetProperty("FeatureForColor", value), E_FAIL);
}
