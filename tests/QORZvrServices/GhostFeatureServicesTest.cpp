// Ghost features seen through, on a geometrical set that holds a ghost and the features that use it; and
// the re-plug of pasted instances to their pasted references.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIWFSInverse.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORZvrGhostFeatureServices.h"
#include "Kivaform/QORZvrServices/QORZvrInstanceReferenceLinkManagement.h"
#include "Workbench/Builder/Part.h"

// `ZvrGhostTestLocal` derives from `WFSInverseLocal`, the type that the inverse class below
// extends, so its instances answer `QORIWFSInverse`. `ZvrGhostTestUser` derives straight from the
// base type and does not.
QOR_DECLARE_LATE_TYPES(ZvrGhostTest, {"WFSInverseLocal", "QORSpecObject"}, {"ZvrGhostTestUser", "QORSpecObject"},
                       {"ZvrGhostTestLocal", "WFSInverseLocal"});

/// An inverse feature inverts what its "Inverted" attribute designates.
class ZvrGhostTestInverse : public QORIWFSInverse {
  QOR_CLASS(ZvrGhostTestInverse);

 public:
  // Fails in two cases that a caller cannot tell apart: the feature has no "Inverted" attribute,
  // which gives a null key, or the attribute is there but designates nothing. The output is
  // overwritten in both, so no earlier value survives.
  HRESULT GetInput(QORBaseUnknown_var& input) override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    const auto key = access->GetAttrKey("Inverted");
    input = key ? access->GetSpecObject(key) : nullptr;
    return input ? S_OK : E_FAIL;
  }
};
QOR_REGISTER(ZvrGhostTestInverse).Kind(2).Extends("WFSInverseLocal").Answers<QORIWFSInverse>();

namespace {

/// A geometrical set holding a ghost of an element and two users of the ghost; an outsider beside it.
struct Ghost {
  // Declared before the features because their initializers create them in it. A feature member
  // placed above this line would be made in a container not yet constructed.
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORISpecObject_var Make(const char* type) {
    return QORISpecObject_var(container->CreateFeature(QORLateType::Intern(type)).Get());
  }
  // Adds the attribute just on first use, so pointing the same name again replaces the link. The
  // kind is Specobject and the direction In: the owner uses what it points to as an input.
  static void Point(const QORISpecObject_var& from, const char* attribute, const QORISpecObject_var& to) {
    if (!from->GetAttribute(attribute)) from->AddAttribute(attribute, QORAttr::Specobject, QORAttr::In);
    const auto access = As<QORISpecAttrAccess>(from);
    access->SetSpecObject(access->GetAttrKey(attribute), to.Get());
  }
  // The set needs its list of components, `_FtrList`, before features are put inside it, so the
  // list is added as soon as the set is made.
  QORISpecObject_var Set() {
    QORISpecObject_var made = Make("WFSTool");
    made->AddAttribute("_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral);
    return made;
  }
  // Creation alone leaves a feature beside the set; appending it to the father is what puts it
  // inside. `element` and `outsider` skip that step by using `Make` directly.
  QORISpecObject_var Inside(const char* type, const QORISpecObject_var& father) {
    QORISpecObject_var made = Make(type);
    As<QORIDescendants>(father)->Append(made);
    return made;
  }
  QORIContainer_var Container() const { return As<QORIContainer>(container); }
  // The body of a destructor runs before the members are destroyed, so the container is closed
  // while the handles to its features still exist.
  ~Ghost() { container->Close(); }

  // The set comes before the features appended to it. The order of the appends, ghost, first,
  // second, also fits the order in which the tests expect the users back.
  QORISpecObject_var set = Set();
  QORISpecObject_var element = Make("ZvrGhostTestUser");
  QORISpecObject_var ghost = Inside("ZvrGhostTestLocal", set);
  QORISpecObject_var first = Inside("ZvrGhostTestUser", set);
  QORISpecObject_var second = Inside("ZvrGhostTestUser", set);
  QORISpecObject_var outsider = Make("ZvrGhostTestUser");
  // The links go from user to used: the ghost designates the element, and both users reach the
  // ghost through the same name, "Support". The outsider is left without a link until a test gives
  // it one.
  Ghost() {
    Point(ghost, "Inverted", element);
    Point(first, "Support", ghost);
    Point(second, "Support", ghost);
  }
};

}  // namespace

TEST(GhostFeature, FeaturesInsideItsSetThatReferenceItThroughOneNameAreFound) {
  Ghost tree;
  EXPECT_EQ(QORZvrGhostFeatureServices::IsAGhostFeature(tree.ghost), 1);
  EXPECT_EQ(QORZvrGhostFeatureServices::IsAGhostFeature(tree.first), 0);
  // A null handle is simply no ghost, not an error.
  EXPECT_EQ(QORZvrGhostFeatureServices::IsAGhostFeature(QORISpecObject_var()), 0);
  QORListValQORISpecObject_var features;
  QORUnicodeString name;
  EXPECT_EQ(QORZvrGhostFeatureServices::GetFeaturesThatReferenceGhostFeature(tree.ghost, features, name), S_OK);
  EXPECT_EQ(features, (QORListValQORISpecObject_var{tree.first, tree.second}));
  EXPECT_EQ(name, QORUnicodeString(L"Support"));
  // The list still holds the two features from the call above. A caller that loops over ghosts has
  // to empty or renew it each time.
  EXPECT_EQ(QORZvrGhostFeatureServices::GetFeaturesThatReferenceGhostFeature(tree.ghost, features, name), E_FAIL)
      << "the output must be empty";
  QORBaseUnknown_var pointed;
  EXPECT_EQ(QORZvrGhostFeatureServices::GetGhostFeaturePointedObject(tree.ghost, pointed), S_OK);
  EXPECT_EQ(pointed, tree.element);
  // The set does not reference its ghost itself.
  QORISpecObject_var pointing = tree.first;
  // `pointing` starts as a real feature, so the null check that follows proves that a failed
  // search clears its output.
  EXPECT_EQ(QORZvrGhostFeatureServices::GetGhostFeaturePointingFeature(tree.ghost, pointing, name), E_FAIL);
  EXPECT_FALSE(pointing);
}

TEST(GhostFeature, UsersThroughOtherNamesOrOutsideTheSetAreRefused) {
  // The first change makes one inside user reach the ghost by another name; the second adds a user
  // that is not in the set. A fresh tree for each keeps them apart.
  for (const char* change : {"other name", "outsider"}) {
    Ghost tree;
    if (std::string(change) == "outsider")
      Ghost::Point(tree.outsider, "Support", tree.ghost);
    else
      Ghost::Point(tree.second, "Direction", tree.ghost);
    // The new link was added above; dropping "Support" leaves the second user with "Direction"
    // alone. The ghost then has two users under two names, and there is no single name to return.
    if (std::string(change) == "other name")
      As<QORISpecAttrAccess>(tree.second)
          ->UnsetAttributeValue(As<QORISpecAttrAccess>(tree.second)->GetAttrKey("Support"));
    QORListValQORISpecObject_var features;
    QORUnicodeString name;
    // `first` is still a proper user in both cases, yet it is not returned: one user that does not
    // fit makes the whole answer fail, with the list left empty.
    EXPECT_EQ(QORZvrGhostFeatureServices::GetFeaturesThatReferenceGhostFeature(tree.ghost, features, name), E_FAIL)
        << change;
    EXPECT_TRUE(features.IsEmpty());
  }
}

TEST(GhostFeature, TheAggregatingFeatureThatReferencesItsGhostFirstIsTheOnlyUser) {
  Ghost tree;
  // The two inside features still reference the ghost through "Support". The set's own reference
  // takes precedence, so they do not appear in the result and the second name does not make the
  // call fail.
  Ghost::Point(tree.set, "Inverse", tree.ghost);
  QORListValQORISpecObject_var features;
  QORUnicodeString name;
  EXPECT_EQ(QORZvrGhostFeatureServices::GetFeaturesThatReferenceGhostFeature(tree.ghost, features, name), S_OK);
  EXPECT_EQ(features, (QORListValQORISpecObject_var{tree.set}));
  EXPECT_EQ(name, QORUnicodeString(L"Inverse"));
  QORISpecObject_var pointing;
  // The same link that makes the set the sole user also makes it the pointing feature; without it
  // this call failed in the first test.
  EXPECT_EQ(QORZvrGhostFeatureServices::GetGhostFeaturePointingFeature(tree.ghost, pointing, name), S_OK);
  EXPECT_EQ(pointing, tree.set);
  EXPECT_EQ(name, QORUnicodeString(L"Inverse"));
}

TEST(GhostFeature, AGhostHeldOnlyByItsSetHasNoUsers) {
  Ghost tree;
  // Appended to the set but given no "Inverted" attribute, and nothing points to it. Being held in
  // the list of the set does not count as a use.
  QORISpecObject_var lonely = tree.Inside("ZvrGhostTestLocal", tree.set);
  QORListValQORISpecObject_var features;
  QORUnicodeString name;
  QORISpecObject_var pointing;
  EXPECT_EQ(QORZvrGhostFeatureServices::GetFeaturesThatReferenceGhostFeature(lonely, features, name), E_FAIL);
  EXPECT_EQ(QORZvrGhostFeatureServices::GetGhostFeaturePointingFeature(lonely, pointing, name), E_FAIL);
  QORBaseUnknown_var pointed;
  // `GetInput` finds no key for "Inverted" and fails, and the failure comes through here. A null
  // ghost gives E_FAIL as well, while a feature that is no ghost gives E_INVALIDARG, as the next
  // test shows.
  EXPECT_EQ(QORZvrGhostFeatureServices::GetGhostFeaturePointedObject(lonely, pointed), E_FAIL);
  EXPECT_EQ(QORZvrGhostFeatureServices::GetGhostFeaturePointedObject(QORISpecObject_var(), pointed), E_FAIL);
}

TEST(GhostFeature, AnInverseThatIsABRepFeatureIsNoGhost) {
  Ghost tree;
  const QORISpecObject_var startUp = FindStartUp("QORISpecObject", MfRSUR, MfRSUR, tree.Container());
  ASSERT_TRUE(startUp);
  const QORISpecObject_var face = startUp->Instanciate(QORUnicodeString(), tree.Container(), 0);
  // The test rests on the face answering `QORIMfBRep`; if it did not, the delegation below would
  // add nothing to tell this inverse from a ghost.
  ASSERT_TRUE(As<QORIMfBRep>(face));
  // The ghost now answers the face's interfaces beside its own inverse one. Its type and its links
  // are unchanged, so the different answers below come from this alone.
  tree.ghost->AddDelegatedInterface(face.Get());
  EXPECT_EQ(QORZvrGhostFeatureServices::IsAGhostFeature(tree.ghost), 0);
  QORListValQORISpecObject_var features;
  QORUnicodeString name;
  QORISpecObject_var pointing;
  QORBaseUnknown_var pointed;
  EXPECT_EQ(QORZvrGhostFeatureServices::GetFeaturesThatReferenceGhostFeature(tree.ghost, features, name), E_INVALIDARG);
  EXPECT_EQ(QORZvrGhostFeatureServices::GetGhostFeaturePointingFeature(tree.ghost, pointing, name), E_INVALIDARG);
  EXPECT_EQ(QORZvrGhostFeatureServices::GetGhostFeaturePointedObject(tree.ghost, pointed), E_INVALIDARG);
  // Undoes the delegation while both features are alive, before the tree closes its container.
  tree.ghost->RemoveDelegatedInterface(face.Get(), 0);
}

TEST(InstanceReferenceLink, PastedInstancesFollowThePastedCopiesOfTheirReferences) {
  Ghost tree;
  const auto reference = tree.Make("ZvrGhostTestUser"), loose = tree.Make("ZvrGhostTestUser");
  const auto instance = tree.Make("ZvrGhostTestUser"), orphan = tree.Make("ZvrGhostTestUser");
  ASSERT_EQ(QORSpecObjServices::PlugInstanceToReference(instance, reference, -1), S_OK);
  ASSERT_EQ(QORSpecObjServices::PlugInstanceToReference(orphan, loose, -1), S_OK);
  // `loose` is left out, so `orphan` is copied without its reference. This order also fixes the
  // positions of the copies read below.
  const QORListValQORISpecObject_var pasted{reference, instance, orphan};
  QORBaseUnknown_Associations associations;
  const auto clones = CloneByList(&pasted, QORIContainer_var(), &associations);
  // A point made from its start-up, whose start-up stands in the table as if it had been pasted: plugging
  // the point to that copy would fail.
  Workbench::Part part;
  const auto point = part.Point({0, 0, 0}).Spec();
  ASSERT_EQ(QORSpecIsAStartUp(point->GetReference().Get()), S_OK);
  // The table maps an original to its copy. This entry gives the start-up a copy, and the next
  // one, with a null original, puts the point among the copies, so the point looks like a pasted
  // instance whose reference was pasted too.
  associations.Associate(point->GetReference(), reference);
  associations.Associate(QORBaseUnknown_var(), point);
  // List positions start at 1, so the copies of reference, instance and orphan are at 1, 2 and 3.
  const auto referenceCopy = (*clones)[1], instanceCopy = (*clones)[2], orphanCopy = (*clones)[3];
  // Copying alone keeps the link to the original reference. This is the starting state that the
  // re-plug has to change.
  ASSERT_EQ(instanceCopy->GetReference(), reference);

  QORISpecObject_var failed;
  EXPECT_EQ(QORZvrInstanceReferenceLinkManagement::ReplugInstRefAssociations(associations, failed), S_OK);
  EXPECT_EQ(instanceCopy->GetReference(), referenceCopy);
  EXPECT_EQ(orphanCopy->GetReference(), loose) << "its reference was not pasted";
  EXPECT_EQ(referenceCopy->GetReference(), reference) << "the copy of a feature that is an instance of nothing";
  EXPECT_EQ(point->GetReference(), point->GetStartUp()) << "a start-up is never re-plugged";
  EXPECT_FALSE(failed);

  // With nothing pasted there is nothing to re-plug, and that counts as success.
  QORBaseUnknown_Associations empty;
  EXPECT_EQ(QORZvrInstanceReferenceLinkManagement::ReplugInstRefAssociations(empty, failed), S_OK);
}

TEST(InstanceReferenceLink, AFailedPlugNamesTheInstance) {
  Ghost tree;
  const auto reference = tree.Make("ZvrGhostTestUser"), instance = tree.Make("ZvrGhostTestUser");
  const auto stranger = tree.Make("WFSTool");
  ASSERT_EQ(QORSpecObjServices::PlugInstanceToReference(instance, reference, -1), S_OK);
  // The reference's copy is of another type, to which the instance cannot be plugged.
  QORBaseUnknown_Associations associations;
  associations.Associate(reference, stranger);
  // The instance stands on the copy side, so it is treated as pasted. Its reference has the
  // stranger as its copy, and the re-plug therefore tries the stranger.
  associations.Associate(QORBaseUnknown_var(), instance);
  QORISpecObject_var failed;
  EXPECT_EQ(QORZvrInstanceReferenceLinkManagement::ReplugInstRefAssociations(associations, failed), E_FAIL);
  // On failure the output names the instance that could not be plugged, not the reference it was
  // meant for, and the instance keeps the reference it had.
  EXPECT_EQ(failed, instance);
  EXPECT_EQ(instance->GetReference(), reference);
}
