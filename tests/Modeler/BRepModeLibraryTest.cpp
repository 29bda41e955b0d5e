// The B-rep mode library: spec levels in edit and linkable mode, the contract base and its behaviour word,
// subscriptions, delegate listeners and the delegate manager, on features of a part document.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Modeler/Delegation/QORIZviDelegateListener.h"
#include "Host/Modeler/Delegation/QORZvrContractSelecting.h"
#include "Host/Modeler/Delegation/QORZvrDelegateFLAGS.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObject.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectServices.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Runtime/QORCallbackManager.h"

namespace {

// Builds a document holding a part, a body and a pad, and runs the B-rep mode library on it. A
// spec level names a feature, a contract carries such a level with its settings, and a delegate
// object joins a target to a contract so that the manager can find it by an identifier made from
// both. Switching the document to visualization mode changes what existing levels answer, so tests
// of both modes do their edit mode part first. The document closes with the struct, which must
// therefore outlive the use of its features.
struct PartDocument {
  PartDocument() {
    QORDocumentServices::New("QORPart", document);
    features = As<QORFeatCont>(document->Container("QORPrtCont"));
    part = features->CreateFeature(QORLateType::Intern("MechanicalPart"));
    body = Make("MechanicalTool", part);
    pad = Make("MechanicalFeature", body);
  }
  ~PartDocument() { QORDocumentServices::Close(document); }
  // Creates the feature in the container, then appends it to its father's descendants. The father
  // must exist already, which fixes the order part, body, pad in the constructor; the part has no
  // father and is created directly.
  QORISpecObject_var Make(const char* type, const QORISpecObject_var& father) {
    const QORSpecObject_var made = features->CreateFeature(QORLateType::Intern(type));
    const auto feature = As<QORISpecObject>(made);
    As<QORIDescendants>(father)->Append(feature);
    return feature;
  }
  void ShowFromBRepData() { As<QORIMfLoadMode>(document)->SetLoadMode(QORIMfLoadMode::Visualization); }
  // The scope in which delegates are inserted and looked up: the manager takes this container
  // along with the identifier.
  QORBaseUnknown_var BRepContainer() const { return document->Container("QORMFBRP"); }

  QORDocument_var document;
  QORFeatCont_var features;
  QORISpecObject_var part, body, pad;
};

// Counts what a delegate root tells it; a removal is accepted but not counted. The subscription
// test uses it as a plain subscriber, where the counts play no part.
class Listener : public QORIZviDelegateListener {
  QOR_CLASS(Listener);

 public:
  HRESULT OnDelegateRemove() override { return S_OK; }
  HRESULT OnDelegateModify() override {
    ++modified;
    return S_OK;
  }
  HRESULT OnDelegateUpdate() override {
    ++updated;
    return S_OK;
  }
  int modified = 0;
  int updated = 0;
};

// The callback is a free function that ignores its arguments, so its count is global and a test
// has to set it to 0 before subscribing.
int heard = 0;
void Heard(QORBaseUnknown*, const char*, void*, QORNotification*, void*, int) { ++heard; }

}  // namespace

QOR_REGISTER(Listener).Answers<QORIZviDelegateListener>();

TEST(SpecLevel, AFeatureLevelIsInEditModeUntilItsPartIsShownFromItsBRepData) {
  PartDocument part;
  const QORZvrSpecLevel level(part.pad);
  ASSERT_TRUE(level.HasInformation());
  EXPECT_EQ(level.GetDiezele(), part.pad->GetUniqueIdentifier());
  EXPECT_TRUE(level.IsEditMode());
  EXPECT_EQ(level.IsCompatibleWithDesignMode(), S_OK);
  QORZvrSpecLevelType type = ZvrSpecLevelUnknown;
  EXPECT_EQ(level.GetType(type), S_OK);
  EXPECT_EQ(type, ZvrSpecLevelSolid) << "the pad lies in a body";

  part.ShowFromBRepData();
  // Nothing was called on the level since it answered the opposite: it looks up the mode when
  // asked instead of keeping the one it was made in.
  EXPECT_FALSE(level.IsEditMode());
  EXPECT_EQ(level.IsCompatibleWithDesignMode(), S_FALSE);
  // A copy is muted so that the untouched level remains for comparison.
  QORZvrSpecLevel muted = level;
  // Muting with null makes the level linkable: it then knows its feature by number. The cast gives
  // the null a type, which selects the overload.
  EXPECT_EQ(muted.Mute(static_cast<QORBaseUnknown*>(nullptr)), S_OK);
  EXPECT_TRUE(muted.IsLinkableMode_Fast());
  EXPECT_EQ(muted.GetDiezele(), level.GetDiezele());
  EXPECT_TRUE(muted.Equals(level)) << "the same feature, known by its number";
  EXPECT_EQ(muted.IsCompatibleWithDesignMode(), S_OK);
  // Muting with the feature container goes the other way: the number is looked up there and the
  // level holds the pad again.
  EXPECT_EQ(muted.Mute(part.features.Get()), S_OK);
  EXPECT_EQ(muted.GetSpecLevelFeature(), part.pad);
}

TEST(SpecLevel, ANumberBelowOneEmptiesTheLevelAndTwoEmptyLevelsAreEqual) {
  PartDocument part;
  QORZvrSpecLevel level(part.pad);
  // Emptying counts as a success, unlike the call further down, where a positive number without a
  // document fails because there is nowhere to find the feature.
  EXPECT_EQ(level.SetSpecLevelDiezele(-1, part.document.Get()), S_OK);
  EXPECT_FALSE(level.HasInformation());
  EXPECT_TRUE(level.Equals(QORZvrSpecLevel()));
  EXPECT_EQ(level.SetSpecLevelDiezele(5, static_cast<QORDocument*>(nullptr)), E_FAIL);
  EXPECT_FALSE(level.Equals(QORZvrSpecLevel(part.body)));
}

TEST(ContractBase, TheBehaviourWordMakesTheSameContractAgainWithItsSettings) {
  const auto contract = QORMake<QORZvrContractSelecting>();
  contract->SetAbsorptionMode(1);
  contract->SetUpdateStatusMode(1);
  _SEQUENCE_octet octets;
  ASSERT_EQ(contract->StreamBehavior(octets, 0), S_OK);
  // The whole behaviour fits in one 32-bit word, class and settings together.
  ASSERT_EQ(octets.size(), 4u);
  QORIZviContract_var made;
  // A static call: the octets alone decide which class of contract is made, so the caller needs no
  // contract of the right type beforehand.
  ASSERT_EQ(QORZvrContractAbstract::UnStreamBehavior(octets, 0, made), S_OK);
  const auto selecting = As<QORIZvrContractPrivate>(made);
  ASSERT_TRUE(selecting);
  QORZvrContractType type = ZvrContractUnknownType;
  selecting->GetType(type);
  EXPECT_EQ(type, ZvrContractSelectingType);
  // Both start at 0, so the values of 1 below can only have been written by the getters.
  int absorbent = 0, updateStatus = 0;
  made->IsAbsorbent(absorbent);
  made->GetUpdateStatusMode(updateStatus);
  EXPECT_EQ(absorbent, 1);
  EXPECT_EQ(updateStatus, 1);
  EXPECT_EQ(QORZvrContractAbstract::UnStreamBehavior(_SEQUENCE_octet{0, 0, 0, 0}, 0, made), E_FAIL)
      << "a word of no known class";
}

TEST(ContractBase, AFrozenContractRefusesChangesAndItsDuplicateDoesNot) {
  PartDocument part;
  const auto contract = QORMake<QORZvrContractSelecting>();
  // Set before the freeze, since a frozen contract refuses changes.
  contract->SetCacheResolutionLevel(QORZvrSpecLevel(part.pad));
  contract->SetModificationFrozen(1);
  EXPECT_EQ(contract->SetBrepType(2), E_FAIL);
  int brepType = 0;
  contract->GetBrepType(brepType);
  // The variable started at 0, so the getter did write -1, the value of a contract whose B-rep
  // type was not set. The refused 2 left no trace.
  EXPECT_EQ(brepType, -1);

  QORIZviContract_var copy;
  ASSERT_EQ(contract->Duplicate(copy), S_OK);
  // The duplicate takes over the resolution level but not the freeze, so it can be changed while
  // the source stays as it is.
  EXPECT_EQ(copy->SetBrepType(2), S_OK);
  QORZvrSpecLevel resolution;
  As<QORIZvrContractPrivate>(copy)->GetCacheResolutionLevel(resolution);
  EXPECT_EQ(resolution.GetSpecLevelFeature(), part.pad);
  // Starts at 1 so that the 0 has to come from the call. The S_OK only says that the comparison
  // was made; the outcome is in this argument.
  unsigned char equal = 1;
  QORIZviContract_var asContract = As<QORIZviContract>(contract);
  EXPECT_EQ(As<QORIZvrContractPrivate>(copy)->IsEqual(asContract, equal), S_OK);
  EXPECT_EQ(equal, 0) << "the copy asks for faces now";
}

TEST(ContractBase, TheResolutionLevelIsWrittenByNumberAndReadBackInEitherMode) {
  PartDocument part;
  const auto contract = QORMake<QORZvrContractSelecting>();
  contract->SetCacheResolutionLevel(QORZvrSpecLevel(part.pad));
  _SEQUENCE_octet octets;
  // Written once in edit mode and read back twice. In edit mode the number leads to the feature
  // itself; after the switch the same octets give a linkable level that keeps the number only.
  ASSERT_EQ(contract->StreamFeatures(octets), S_OK);
  QORINamingContext_var context = As<QORINamingContext>(part.features);
  const auto edited = QORMake<QORZvrContractSelecting>();
  ASSERT_EQ(edited->UnstreamFeatures(octets, context, part.document.Get()), S_OK);
  QORZvrSpecLevel level;
  edited->GetCacheResolutionLevel(level);
  EXPECT_EQ(level.GetSpecLevelFeature(), part.pad);

  part.ShowFromBRepData();
  const auto shown = QORMake<QORZvrContractSelecting>();
  ASSERT_EQ(shown->UnstreamFeatures(octets, context, part.document.Get()), S_OK);
  shown->GetCacheResolutionLevel(level);
  EXPECT_TRUE(level.IsLinkableMode_Fast());
  EXPECT_EQ(level.GetDiezele(), part.pad->GetUniqueIdentifier());
  // One changed octet at the start is enough for the reading to fail, although the rest of the
  // data is intact.
  octets[0] = 3;
  EXPECT_EQ(shown->UnstreamFeatures(octets, context, part.document.Get()), E_FAIL);
}

TEST(Subscription, CallsItsCallbackUntilItIsDestroyed) {
  PartDocument part;
  const auto events = As<QORISpecEvents>(part.pad);
  const auto subscriber = QORMake<Listener>();
  heard = 0;
  {
    QORZvrSubscription subscription(part.pad.Get(), events->GetUpdateEventName(), &Heard);
    // Never applied, only compared. IsEqual answers 0 for equal and a negative number for
    // different, so its result must not be tested as a boolean.
    QORZvrSubscription same(part.pad.Get(), events->GetUpdateEventName(), &Heard);
    QORZvrSubscription other(part.pad.Get(), events->GetDeleteEventName(), &Heard);
    EXPECT_EQ(subscription.IsEqual(&same), 0);
    EXPECT_LT(subscription.IsEqual(&other), 0);
    ASSERT_EQ(subscription.ApplyOn(subscriber.Get()), 0);
    EXPECT_LT(subscription.ApplyOn(subscriber.Get()), 0) << "applied once";
    GetDefaultCallbackManager(part.pad->Identity())->DispatchCallbacks(events->GetUpdateEventName(), part.pad.Get());
    // One event, one call. Had the second ApplyOn registered the callback again, the count would
    // be 2.
    EXPECT_EQ(heard, 1);
  }
  // The subscriber is still alive here, so it is the end of the subscription that stopped the
  // calls.
  GetDefaultCallbackManager(part.pad->Identity())->DispatchCallbacks(events->GetUpdateEventName(), part.pad.Get());
  EXPECT_EQ(heard, 1);
}

TEST(DelegateRoot, TellsEachListenerOnceAndNoneThatWentAway) {
  const auto root = QORMake<QORZvrDelegateObjectRoot>();
  const auto listener = QORMake<Listener>();
  const QORBaseUnknown_var asObject = listener;
  EXPECT_EQ(root->AddDelegateListener(asObject), S_OK);
  // A listener already known is reported with S_FALSE and not stored twice, so the notification
  // below reaches it once.
  EXPECT_EQ(root->AddDelegateListener(asObject), S_FALSE);
  EXPECT_EQ(root->NotifyListenersOnModify(), S_OK);
  EXPECT_EQ(listener->modified, 1);
  {
    const auto gone = QORMake<Listener>();
    root->AddDelegateListener(gone);
  }
  // The root does not keep its listeners alive: the one made in the block is gone with its last
  // reference, and only the first remains in the list.
  EXPECT_EQ(root->ListDelegateListeners().Size(), 1);
  EXPECT_EQ(root->RemoveDelegateListener(asObject), S_OK);
  EXPECT_EQ(root->RemoveDelegateListener(asObject), S_FALSE);
  EXPECT_EQ(root->AddDelegateListener({}), E_INVALIDARG);
}

TEST(DelegateManager, FindsTheDelegateOfATargetUnderTheSameContractOnly) {
  PartDocument part;
  QORZvrDelegateObjectManager_var manager;
  ASSERT_EQ(QORZvrDelegateObjectServices::GetDelegateObjectManager(part.pad, manager), S_OK);
  QORZvrDelegateObjectManager_var again;
  QORZvrDelegateObjectServices::GetDelegateObjectManager(part.document, again);
  EXPECT_EQ(again.Get(), manager.Get()) << "one manager per feature B-rep container";

  const auto target = As<QORILinkableObject>(part.pad);
  const QORIZviContract_var contract = As<QORIZviContract>(QORMake<QORZvrContractSelecting>());
  QORIZvlDelegateIdentifier_var identifier;
  // The identifier is made from target and contract together. It has to exist before the delegate,
  // whose constructor takes it, and it is also the key of the insertion.
  ASSERT_EQ(QORZvrDelegateObjectServices::CreateDelegateIdentifier(target, contract, identifier, 0), S_OK);
  const auto delegate = QORMake<QORZvrDelegateObject>(part.BRepContainer(), target, 1, contract, identifier);
  const auto access = As<QORIZviGeometryAccess>(delegate);
  ASSERT_EQ(manager->InsertZvrDelegateObjectInManager(part.BRepContainer(), identifier, access), S_OK);

  QORIZvlDelegateIdentifier_var sameTarget;
  // A second identifier object made from the same pair. Finding the delegate with it shows that
  // identifiers are compared by what they name and not by address.
  QORZvrDelegateObjectServices::CreateDelegateIdentifier(target, contract, sameTarget, 0);
  QORIZviGeometryAccess_var found;
  EXPECT_EQ(manager->GetZvrDelegateObjectInManager(part.BRepContainer(), sameTarget, found), S_OK);
  EXPECT_EQ(found, access);
  EXPECT_EQ(manager->GetDelegateFromLinkable(target, contract, found, 1), S_OK);
  QORIZvlDelegateIdentifier_var body;
  // Only the target differs from the successful lookup, so the failure shows that the contract
  // alone is not enough to match.
  QORZvrDelegateObjectServices::CreateDelegateIdentifier(As<QORILinkableObject>(part.body), contract, body, 0);
  EXPECT_EQ(manager->GetZvrDelegateObjectInManager(part.BRepContainer(), body, found), E_FAIL);

  // What the object modeler keeps of the call names the same delegate.
  _SEQUENCE_octet identifierOctets, arguments;
  // The call is reduced to two octet sequences. With the container they give a new identifier that
  // finds the same entry, so a delegate can be named again without its object.
  ASSERT_EQ(delegate->MarshallCall(identifierOctets, arguments), S_OK);
  QORIZvlDelegateIdentifier_var unmarshalled;
  ASSERT_EQ(QORZvrDelegateObjectServices::CreateDelegateIdentifier(identifierOctets, arguments, part.BRepContainer(),
                                                                   unmarshalled),
            S_OK);
  EXPECT_EQ(manager->GetZvrDelegateObjectInManager(part.BRepContainer(), unmarshalled, found), S_OK);
}

TEST(DelegateObject, StandsForAFeatureAtTheLevelOfItsContract) {
  PartDocument part;
  const auto target = As<QORILinkableObject>(part.pad);
  const auto selecting = QORMake<QORZvrContractSelecting>();
  // The level is the body while the target is the pad, so a resolution feature equal to the body
  // must come from the contract.
  selecting->SetCacheResolutionLevel(QORZvrSpecLevel(part.body));
  const QORIZviContract_var contract = As<QORIZviContract>(selecting);
  // No identifier is given: the delegate is never put into a manager here, and its own queries
  // work without one.
  const auto delegate = QORMake<QORZvrDelegateObject>(part.BRepContainer(), target, 1, contract, nullptr);
  int type = 0;
  EXPECT_EQ(delegate->GetAccessType(type), S_OK);
  EXPECT_EQ(type, 1) << "a whole feature";
  QORISpecObject_var feature;
  EXPECT_EQ(delegate->GetResolutionFeature(feature), S_OK);
  EXPECT_EQ(feature, part.body);
  EXPECT_EQ(delegate->GetDocument(), part.document);
  EXPECT_EQ(delegate->SetModified(), S_OK);
  unsigned char modified = 0;
  // Read from the contract and not from the delegate: SetModified passes the mark on to the
  // contract the two share.
  selecting->IsCacheModified(modified);
  EXPECT_EQ(modified, 1);
}
