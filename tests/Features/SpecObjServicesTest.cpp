// Instances and references: plugging, and copies, instantiations, resets and synchronisations with the
// pairs they record.

#include "Host/Features/QORSpecObjServices.h"
#include "tests/Features/FeatureFixture.h"

namespace {

class SpecObjServices : public FeatureFixture {
 protected:
  static void SetLength(const QORISpecObject_var& feature, double length) {
    // The attribute is added on first use only, so later calls overwrite its value. Its quality is
    // In, which the test of the modified keys relies on.
    if (!feature->GetAttribute("Length")) feature->AddAttribute("Length", QORAttr::Double, QORAttr::In);
    const auto access = As<QORISpecAttrAccess>(feature);
    access->SetDouble(access->GetAttrKey("Length"), length);
  }
  // Meant for features that have a "Length", set by SetLength or taken over from the feature they
  // were copied from.
  static double Length(const QORISpecObject_var& feature) {
    const auto access = As<QORISpecAttrAccess>(feature);
    return access->GetDouble(access->GetAttrKey("Length"));
  }
};

}  // namespace

TEST_F(SpecObjServices, AssociationsAnswerBothWays) {
  const auto pad = Make("Pad"), copy = Make("Pad"), other = Make("Pad");
  QORBaseUnknown_Associations associations;
  associations.Associate(pad, copy);
  EXPECT_EQ(associations.Size(), 1);
  // Asked by position, the first being 1, the pairs answer with their second member; a position
  // past the end gives null.
  EXPECT_EQ(associations.IsAssociatedTo(1), copy);
  EXPECT_FALSE(associations.IsAssociatedTo(2));
  // Asked by object, IsAssociatedTo goes from the first member of a pair to the second and
  // WasAssociatedTo goes back.
  EXPECT_EQ(associations.IsAssociatedTo(pad.Get()), copy);
  EXPECT_EQ(associations.WasAssociatedTo(copy.Get()), pad);
  EXPECT_FALSE(associations.WasAssociatedTo(other.Get()));
}

TEST_F(SpecObjServices, InstancesArePluggedOnlyToReferencesOfTheirTypeOrAbove) {
  const auto pad = Make("Pad"), pocket = Make("Pocket"), hole = Make("Hole");
  const auto padStartUp = pad->GetStartUp();
  // A start-up answers S_OK; an instance made from it, and an object that is no feature at all,
  // answer E_FAIL.
  EXPECT_EQ(QORSpecIsAStartUp(padStartUp.Get()), S_OK);
  EXPECT_EQ(QORSpecIsAStartUp(pad.Get()), E_FAIL);
  EXPECT_EQ(QORSpecIsAStartUp(QORMake<QORBaseUnknown>().Get()), E_FAIL);
  // A feature whose type no one declared answers as a feature, not by a raise.
  const auto undeclared = QORMake<QORSpecObject>(QORLateType::Intern("UndeclaredFeatureType"));
  EXPECT_EQ(QORSpecIsAStartUp(undeclared.Get()), E_FAIL);

  // A pocket may refer to a pad but not the other way round: the type of the reference has to be
  // that of the instance or one above it. A hole and a pad are not related in this way.
  EXPECT_EQ(QORSpecObjServices::PlugInstanceToReference(pocket, pad, -1), S_OK);
  EXPECT_EQ(pocket->GetReference(), pad);
  EXPECT_EQ(QORSpecObjServices::PlugInstanceToReference(pad, pocket, -1), E_FAIL);
  EXPECT_EQ(QORSpecObjServices::PlugInstanceToReference(hole, pad, -1), E_FAIL);
  // The types agree here; it is refused because the instance to plug is a start-up.
  EXPECT_EQ(QORSpecObjServices::PlugInstanceToReference(padStartUp, pad, -1), E_FAIL);
  // The pair itself is fine, as the first call showed; the 0 in place of -1 is refused, with a
  // code of its own.
  EXPECT_EQ(QORSpecObjServices::PlugInstanceToReference(pocket, pad, 0), E_INVALIDARG);
  // The refused call left the earlier reference in place.
  EXPECT_EQ(pocket->GetReference(), pad);
}

TEST_F(SpecObjServices, ClonesShareTheReferenceOfTheirOriginalAndInstancesPointAtIt) {
  const auto body = Make("Body"), pad = Make("Pad");
  As<QORIDescendants>(body)->Append(pad);
  SetLength(pad, 20);
  const QORListValQORISpecObject_var list{body};
  QORBaseUnknown_Associations cloned, instanced;
  const auto clones = CloneByList(&list, Container(), &cloned);
  const auto instances = InstanciateByList(&list, Container(), &instanced);
  ASSERT_EQ(clones->Size(), 1);
  ASSERT_EQ(instances->Size(), 1);
  // A clone stands beside its original, with the same reference; an instance stands below it and
  // refers to the original itself.
  EXPECT_EQ((*clones)[1]->GetReference(), body->GetReference());
  EXPECT_EQ((*instances)[1]->GetReference(), body);
  for (const auto* associations : {&cloned, &instanced}) {
    // The list names only the body, but its pad is copied along and recorded too: two pairs.
    ASSERT_EQ(associations->Size(), 2);
    const auto padCopy = As<QORISpecObject>(associations->IsAssociatedTo(pad.Get()));
    ASSERT_TRUE(padCopy);
    EXPECT_NE(padCopy, pad);
    EXPECT_EQ(Length(padCopy), 20);
    // The copied pad belongs to the copied body of its own run, not to the original body.
    EXPECT_EQ(padCopy->GetFather(), associations == &cloned ? (*clones)[1] : (*instances)[1]);
  }
  // No list and no associations to fill are both accepted; the answer is an empty list, not null.
  EXPECT_TRUE(CloneByList(nullptr, Container(), nullptr)->IsEmpty());

  QORBaseUnknown_Associations forCopy;
  const auto copy = As<QORISpecObject>(InstanciateForCopy(pad, L"Copy", Container(), "", &forCopy));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetName(), QORUnicodeString(L"Copy"));
  // The pair is recorded from original to copy, as in the lists above.
  EXPECT_EQ(forCopy.WasAssociatedTo(copy.Get()), pad);
}

TEST_F(SpecObjServices, AnInstancesComponentsMapToItsSourcesAndItsReferenceCanBeCut) {
  const auto body = Make("Body", "Body.1"), pad = Make("Pad", "Pad.1"), hole = Make("Hole", "Hole.1");
  As<QORIDescendants>(body)->Append(pad);
  As<QORIDescendants>(pad)->Append(hole);
  const auto instance = body->Instanciate(L"", Container(), 0);
  ASSERT_TRUE(instance);
  QORBaseUnknown_Associations associations;
  // The count covers the components at every depth, here the pad and the hole inside it, but not
  // the body they hang from.
  EXPECT_EQ(QORSpecMapComponents(body, instance, &associations, nullptr), 2);
  const auto padCopy = As<QORISpecObject>(associations.IsAssociatedTo(pad.Get()));
  const auto holeCopy = As<QORISpecObject>(associations.IsAssociatedTo(hole.Get()));
  ASSERT_TRUE(padCopy && holeCopy);
  EXPECT_EQ(padCopy->GetFather(), instance);
  EXPECT_EQ(holeCopy->GetFather(), padCopy);

  EXPECT_EQ(instance->GetReference(), body);
  // A null reference cuts the link, and the instance can be plugged again afterwards.
  EXPECT_EQ(QORSpecObjServices::ChangeReference(instance, QORISpecObject_var(), 1), S_OK);
  EXPECT_FALSE(instance->GetReference());
  EXPECT_EQ(QORSpecObjServices::ChangeReference(instance, body, 1), S_OK);
  EXPECT_EQ(instance->GetReference(), body);
  // A body cannot refer to a hole, so the type rule holds for a changed reference as well.
  EXPECT_EQ(QORSpecObjServices::ChangeReference(instance, hole, 1), E_FAIL);

  const auto named = InstanceByAlias(Container(), L"Pad.1");
  // The copy of the pad kept the name of its source, so both are found, the original first.
  ASSERT_EQ(named->Size(), 2);
  EXPECT_EQ((*named)[1], pad);
  EXPECT_EQ((*named)[2], padCopy);
  EXPECT_TRUE(InstanceByAlias(Container(), L"Pad.9")->IsEmpty());
}

TEST_F(SpecObjServices, ResetTakesTheValuesOfTheReferences) {
  const auto pad = Make("Pad"), reference = Make("Pad");
  SetLength(pad, 10);
  SetLength(reference, 35);
  const QORListValQORISpecObject_var list{pad}, references{reference};
  QORBaseUnknown_Associations associations;
  ResetByList(&list, &references, &associations);
  EXPECT_EQ(Length(pad), 35);
  ASSERT_EQ(associations.Size(), 1);
  // The pair goes from the feature that was reset to the reference its values came from.
  EXPECT_EQ(associations.IsAssociatedTo(1), reference);
  EXPECT_EQ(associations.WasAssociatedTo(reference.Get()), pad);
}

TEST_F(SpecObjServices, SynchronisationFollowsTheReferencesOfTheFeatureAndItsComponents) {
  const auto body = Make("Body"), pad = Make("Pad");
  As<QORIDescendants>(body)->Append(pad);
  SetLength(pad, 20);
  const QORListValQORISpecObject_var list{body};
  const auto instance = (*InstanciateByList(&list, Container(), nullptr))[1];
  const auto padInstance = As<QORIDescendants>(instance)->GetChildAtPosition(1);
  // Plugged before the length of the pad changes: the synchronisation reads the values from this
  // reference.
  ASSERT_EQ(QORSpecObjServices::PlugInstanceToReference(padInstance, pad, -1), S_OK);
  SetLength(pad, 50);

  QORSpecSmartSynchro(instance.Get(), nullptr, 0, nullptr, 0, 0);
  // The instance was made while the length was 20, and the third argument, 0, leaves the
  // components alone; the next call passes 1 and brings the 50 over.
  EXPECT_EQ(Length(padInstance), 20) << "components follow only when asked";
  QORSpecSmartSynchro(instance.Get(), nullptr, 1, nullptr, 0, 0);
  EXPECT_EQ(Length(padInstance), 50);

  SetLength(pad, 70);
  pad->AddAttribute("Depth", QORAttr::Double, QORAttr::In);
  // The attribute named here is that of the reference, not of the instance that is to keep its
  // value.
  const QORListValQORISpecAttribute_var kept{pad->GetAttribute("Length")};
  QORSpecSmartSynchro(instance.Get(), nullptr, 1, &kept, 1, 0);
  // The kept length stays at 50 although the reference now has 70, while "Depth", which is not in
  // the list, is still added to the instance.
  EXPECT_EQ(Length(padInstance), 50);
  EXPECT_TRUE(padInstance->GetAttribute("Depth"));
}

TEST_F(SpecObjServices, TheModifiedKeysAreThoseOfTheQualityAskedThatHoldAValue) {
  const auto pad = Make("Pad"), target = Make("Pad");
  pad->AddAttribute("Output", QORAttr::Specobject, QORAttr::Out);
  // Never given a value, so it must not be listed although its quality is Out.
  pad->AddAttribute("Unset", QORAttr::Specobject, QORAttr::Out);
  SetLength(pad, 5);
  const auto access = As<QORISpecAttrAccess>(pad);
  access->SetSpecObject(access->GetAttrKey("Output"), target.Get());
  const auto outputs = QORSpecObjServices::ListAttrKeysModified(access, QORAttr::Out);
  ASSERT_EQ(outputs.Size(), 1);
  EXPECT_EQ(outputs[1]->GetName(), "Output");
  const auto inputs = QORSpecObjServices::ListAttrKeysModified(access, QORAttr::In);
  ASSERT_EQ(inputs.Size(), 1);
  EXPECT_EQ(inputs[1]->GetName(), "Length");
  // Null access gives an empty list.
  EXPECT_TRUE(QORSpecObjServices::ListAttrKeysModified(QORISpecAttrAccess_var(), -1).IsEmpty());
}
