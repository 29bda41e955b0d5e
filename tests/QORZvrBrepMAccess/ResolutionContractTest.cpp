// Resolution contracts: their behaviour words as identifiers both ways, their sensitivities and freeze, the
// levels they keep in documents, the static contracts' level computation, their dumps and their
// parent-child descriptors.

#include <gtest/gtest.h>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORILoadMode.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectRoot.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Runtime/QORWindowsFormat.h"
#include "Kivaform/QORMfAnalyse/QORIZvrParentChildDescriptor.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractServices.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

using QORTestSupport::TraceLog;

// Contracts are made by class name and driven mostly through their private interface. The first
// tests use bare contracts and follow the behaviour word, in which the class and the sensitivities
// are bits, from contract to integer and back. The ContractLevels tests add a part with one pad,
// so that the three cached levels, initial, tool and resolution, can stand for real features. They
// set those levels directly, then stream, mute, stamp, subscribe or dump the contract and read the
// outcome back from the caches or from what was produced.
QORIZviContract_var Make(const char* className) {
  const auto contract = QORCreateInstance<QORIZviContract>(className);
  EXPECT_TRUE(contract) << className;
  return contract;
}

QORIZvrContractPrivate_var Private(const QORIZviContract_var& contract) { return As<QORIZvrContractPrivate>(contract); }

std::int32_t IdentifierOf(const QORIZviContract_var& contract) {
  // Starts at -1 because 0 is a real answer, the identifier of no contract.
  std::int32_t identifier = -1;
  EXPECT_EQ(QORZvrContractServices::GetIdentifierOfContract(contract, identifier), S_OK);
  return identifier;
}

// The sensitivities of a dynamic contract, in the order boolean, 3D, view, result-out, as the
// braces in the tests list them. The starting 9 is neither off nor on, so a getter that writes
// nothing spoils the comparison.
struct Flags {
  unsigned char boolean = 9, solid = 9, view = 9, resultOut = 9;
  bool operator==(const Flags&) const = default;
};

// Results of the getters are not checked here; a getter that fails without writing shows as a 9.
Flags Read(const QORIZviContractDynamic_var& contract) {
  Flags flags;
  contract->GetBooleanSensitive(flags.boolean);
  contract->Get3DSensitive(flags.solid);
  contract->GetViewSensitive(flags.view);
  contract->GetResultOutSensitive(flags.resultOut);
  return flags;
}

TEST(ResolutionContract, EachContractIsKnownByItsBehaviourWord) {
  struct Case {
    const char* className;
    // The name that IsAKindOf answers to, which is className without its leading QOR.
    const char* lateType;
    // A bit for the class joined to the bit of its base: 0x44 is 0x40 with 0x4, 0x24 is 0x20 with
    // 0x4, and 0x40000001 is 0x40000000 with 0x1.
    std::int32_t identifier;
    QORZvrContractType type;
  };
  // A static contract carries the static base's bit 0x1, a dynamic one the dynamic bit 0x4.
  const Case cases[] = {{"QORZvrContractHighestTool", "ZvrContractHighestTool", 0x44, ZvrContractHighestToolType},
                        {"QORZvrContractLowestTool", "ZvrContractLowestTool", 0x24, ZvrContractLowestToolType},
                        {"QORZvrContractInitial", "ZvrContractInitial", 0x40000001, ZvrContractInitialType},
                        {"QORZvrContractLast", "ZvrContractLast", 0x20000001, ZvrContractLastType}};
  for (const Case& item : cases) {
    const auto contract = Make(item.className);
    ASSERT_TRUE(contract);
    EXPECT_EQ(IdentifierOf(contract), item.identifier) << item.className;
    QORIZviContract_var again;
    ASSERT_EQ(QORZvrContractServices::GetContractFromIdentifier(item.identifier, again), S_OK) << item.className;
    ASSERT_TRUE(again) << item.className;
    EXPECT_TRUE(again->IsAKindOf(item.lateType)) << item.className;
    QORZvrContractType type = ZvrContractUnknownType;
    Private(again)->GetType(type);
    EXPECT_EQ(type, item.type) << item.className;
    // The word alone tells whether the contract is dynamic: 0x44 & 0x4 is not zero, so the
    // interface must be there, while 0x20000001 & 0x4 is zero and it must be missing.
    EXPECT_EQ(static_cast<bool>(As<QORIZviContractDynamic>(again)), (item.identifier & 0x4) != 0) << item.className;
  }
}

TEST(ResolutionContract, NoContractHasIdentifierZeroAndZeroNamesNone) {
  std::int32_t identifier = -1;
  EXPECT_EQ(QORZvrContractServices::GetIdentifierOfContract(QORIZviContract_var(), identifier), S_OK);
  EXPECT_EQ(identifier, 0);
  // Starts with a contract in hand, so that the identifier 0 is seen to clear the output and not
  // just to leave it null.
  QORIZviContract_var contract = Make("QORZvrContractInitial");
  EXPECT_EQ(QORZvrContractServices::GetContractFromIdentifier(0, contract), S_OK);
  EXPECT_FALSE(contract);
  // A word of no known class makes nothing.
  EXPECT_TRUE(FAILED(QORZvrContractServices::GetContractFromIdentifier(0x2, contract)));
  EXPECT_FALSE(contract);
}

TEST(ResolutionContract, SensitivitiesGoIntoTheWordAndComeBackFromIt) {
  const auto contract = As<QORIZviContractDynamic>(Make("QORZvrContractHighestTool"));
  ASSERT_TRUE(contract);
  EXPECT_EQ(Read(contract), (Flags{0, 0, 0, 0}));
  contract->SetBooleanSensitive(1);
  contract->Set3DSensitive(1);
  contract->SetViewSensitive(1);
  contract->SetResultOutSensitive(1);
  const std::int32_t word = IdentifierOf(contract);
  // The sensitivities add bits that overlap neither one another nor the class's 0x44, which makes
  // the whole word 0x10010344.
  EXPECT_EQ(word, 0x44 | 0x100 | 0x200 | 0x10000 | 0x10000000);
  QORIZviContract_var again;
  ASSERT_EQ(QORZvrContractServices::GetContractFromIdentifier(word, again), S_OK);
  EXPECT_EQ(Read(As<QORIZviContractDynamic>(again)), (Flags{1, 1, 1, 1}));
  // Written again, the contract gives the same word, so nothing was lost or added on the way.
  EXPECT_EQ(IdentifierOf(again), word);
}

TEST(ResolutionContract, AFeatureContractDoesNotSayBoolean) {
  const auto contract = Make("QORZvrContractLowestTool");
  As<QORIZviContractDynamic>(contract)->SetBooleanSensitive(1);
  // The boolean sensitivity alone adds 0x10000000.
  EXPECT_EQ(IdentifierOf(contract), 0x24 | 0x10000000);
  Private(contract)->SetFeatureContract(1);
  // The word goes from 0x10000024 back to 0x24, the same as for a contract that was never made
  // boolean-sensitive. The order of the calls matters here: the sensitivity was accepted before
  // the contract became a feature contract.
  EXPECT_EQ(IdentifierOf(contract), 0x24);
}

TEST(ResolutionContract, AFrozenContractKeepsItsSensitivities) {
  const auto contract = As<QORIZviContractDynamic>(Make("QORZvrContractLowestTool"));
  // Set before the freeze, so that the refusals below cover both directions: turning a sensitivity
  // on and turning this one off.
  contract->SetViewSensitive(1);
  As<QORIZvrContractPrivate>(contract)->SetModificationFrozen(1);
  EXPECT_EQ(contract->SetBooleanSensitive(1), E_FAIL);
  EXPECT_EQ(contract->Set3DSensitive(1), E_FAIL);
  EXPECT_EQ(contract->SetViewSensitive(0), E_FAIL);
  EXPECT_EQ(contract->SetResultOutSensitive(1), E_FAIL);
  EXPECT_EQ(Read(contract), (Flags{0, 0, 1, 0}));
}

TEST(ResolutionContract, DynamicContractsAreEqualOnlyWithTheSameSensitivities) {
  const auto one = Make("QORZvrContractHighestTool");
  auto other = Make("QORZvrContractHighestTool");
  unsigned char equal = 9;
  // Two separate objects of one class with the same sensitivities are equal; identity is not asked
  // for.
  EXPECT_EQ(Private(one)->IsEqual(other, equal), S_OK);
  EXPECT_EQ(equal, 1);
  As<QORIZviContractDynamic>(other)->SetResultOutSensitive(1);
  EXPECT_EQ(Private(one)->IsEqual(other, equal), S_OK);
  EXPECT_EQ(equal, 0);
  // A static contract is no dynamic contract to compare with.
  auto initial = Make("QORZvrContractInitial");
  // The output already held 0 from the comparison before, so this shows that a failure does not
  // report equality. Callers have to look at the result code to tell "different" from "cannot be
  // compared".
  EXPECT_EQ(Private(one)->IsEqual(initial, equal), E_FAIL);
  EXPECT_EQ(equal, 0);

  QORIZviContract_var copy;
  // The copy is taken from the contract with the result-out sensitivity, so the 1 in last place
  // shows that the settings travel with it.
  ASSERT_EQ(Private(other)->Duplicate(copy), S_OK);
  EXPECT_EQ(Read(As<QORIZviContractDynamic>(copy)), (Flags{0, 0, 0, 1}));
}

TEST(ResolutionContract, ADynamicContractNeedsALevelAndADesignationToStart) {
  const auto contract = Private(Make("QORZvrContractHighestTool"));
  // With neither a level nor a designation the call fails, and it does so without reading through
  // the null pointers.
  EXPECT_EQ(contract->ComputeDataLevel(nullptr, nullptr, nullptr), E_FAIL);
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  QORZvrSpecLevel level(pad.Spec());
  QORListPtrQORBrpObject none;
  // Now the level is there, but an empty list and a null selector designate nothing. The call
  // fails and must leave the initial level uncached, as checked below.
  EXPECT_EQ(contract->ComputeDataLevel(&level, &none, nullptr), E_FAIL);
  QORZvrSpecLevel initial;
  contract->GetCacheInitial(initial);
  EXPECT_FALSE(initial.HasInformation());
  QORILinkableObject_var nothing;
  EXPECT_EQ(contract->InitWithOriginalData(nothing), E_FAIL);
}

TEST(ResolutionContract, OnlyTheHighestToolSeesDangerAlways) {
  unsigned char dangerous = 9;
  EXPECT_EQ(Private(Make("QORZvrContractHighestTool"))->DetectsDangerousSituations(dangerous), S_OK);
  EXPECT_EQ(dangerous, 1);
  // The output still holds the 1 of the highest tool, so the 0 has to be written by this call.
  EXPECT_EQ(Private(Make("QORZvrContractLowestTool"))->DetectsDangerousSituations(dangerous), S_OK);
  EXPECT_EQ(dangerous, 0);
}

TEST(ResolutionContract, AccessModesSayWhereTheContractResolves) {
  struct Case {
    const char* className;
    std::uint32_t expected;
  };
  // The static contracts add their mode to what the caller holds; the dynamic ones replace it.
  const std::uint32_t held = MfLastFeatureSupport;
  const Case cases[] = {{"QORZvrContractHighestTool", MfDynamicFeatureSupport},
                        {"QORZvrContractLowestTool", MfDynamicFeatureSupport},
                        {"QORZvrContractInitial", held | MfInitialFeatureSupport},
                        {"QORZvrContractLast", held}};
  for (const Case& item : cases) {
    // Set again for each contract, because the call changes the modes in place.
    std::uint32_t modes = held;
    QORMfBRepAccessElementType type = MfRSurElement;
    EXPECT_EQ(Private(Make(item.className))->GetBRepAccessModes(modes, type), S_OK) << item.className;
    EXPECT_EQ(modes, item.expected) << item.className;
  }
}

class ContractLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    // The context in which UnstreamFeatures looks the features up. It must not be null, since Mute
    // takes a null context as a request for the linkable mode.
    context = As<QORINamingContext>(part.Document()->Container("QORPrtCont"));
    ASSERT_TRUE(context);
  }
  // The number by which streams, muted levels and dumps refer to a feature.
  int NumberOf(const QORISpecObject_var& feature) const { return QORZvrSpecLevel(feature).GetDiezele(); }

  Workbench::Part part;
  Workbench::Feature pad;
  QORINamingContext_var context;
};

TEST_F(ContractLevels, ADynamicContractKeepsItsInitialAndToolLevels) {
  const auto contract = Private(Make("QORZvrContractLowestTool"));
  contract->SetCacheInitial(QORZvrSpecLevel(pad.Spec()));
  contract->SetCacheTool(QORZvrSpecLevel(part.MainBody()));
  _SEQUENCE_octet octets;
  ASSERT_EQ(contract->StreamFeatures(octets), S_OK);
  // Four octets of leading number and two feature numbers of four each: 4 + 2 * 4 = 12. The
  // initial level starts at octet 4 and the tool at octet 8.
  ASSERT_EQ(octets.size(), 12u);
  EXPECT_EQ(QORLoadInt32(octets.data()), 2);
  EXPECT_EQ(QORLoadInt32(octets.data() + 4), NumberOf(pad.Spec()));
  EXPECT_EQ(QORLoadInt32(octets.data() + 8), NumberOf(part.MainBody()));

  // A second contract, so the levels found in it can have come from the octets alone.
  const auto again = Private(Make("QORZvrContractLowestTool"));
  ASSERT_EQ(again->UnstreamFeatures(octets, context, part.Document().Get()), S_OK);
  QORZvrSpecLevel initial, tool;
  again->GetCacheInitial(initial);
  again->GetCacheTool(tool);
  EXPECT_EQ(initial.GetSpecLevelFeature(), pad.Spec());
  EXPECT_EQ(tool.GetSpecLevelFeature(), part.MainBody());

  // A stream cut short is refused; the initial level read before the cut stays, the tool level does not.
  for (const std::size_t length : {3u, 4u, 8u}) {
    // A new contract for each length, so no level is left over from the cut before. Three octets
    // do not complete the leading number, 4 hold nothing else, and 8 also hold the initial level
    // but not the tool. A caller must therefore not take a cached initial level as proof that the
    // read succeeded.
    const auto cut = Private(Make("QORZvrContractLowestTool"));
    _SEQUENCE_octet shorter(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(cut->UnstreamFeatures(shorter, context, part.Document().Get()), E_FAIL) << length;
    cut->GetCacheInitial(initial);
    cut->GetCacheTool(tool);
    EXPECT_EQ(initial.HasInformation(), length == 8u) << length;
    EXPECT_FALSE(tool.HasInformation()) << length;
  }

  // The length is right again here, so the refusal is due to the leading number, which no longer
  // fits the two levels that follow.
  QORStoreInt32(octets.data(), 3);
  EXPECT_EQ(Private(Make("QORZvrContractLowestTool"))->UnstreamFeatures(octets, context, part.Document().Get()),
            E_FAIL);
}

TEST_F(ContractLevels, ADynamicContractsLevelsInAnUnloadedContainerAskForMoreLoading) {
  const auto contract = Private(Make("QORZvrContractHighestTool"));
  contract->SetCacheInitial(QORZvrSpecLevel(pad.Spec()));
  contract->SetCacheTool(QORZvrSpecLevel(part.MainBody()));
  _SEQUENCE_octet octets;
  ASSERT_EQ(contract->StreamFeatures(octets), S_OK);
  const QORContainer_var features = part.Document()->Container("QORPrtCont");
  // Kept so that the container can be put back in its own state after the call.
  const int loaded = features->GetLoadState();
  features->SetLoadState(QORNotLoaded);
  const auto again = Private(Make("QORZvrContractHighestTool"));
  // This code differs from the E_FAIL of a damaged stream, so a caller can load more and try
  // again. The check does not end the test when it fails, and the load state is still restored
  // below.
  EXPECT_EQ(again->UnstreamFeatures(octets, context, part.Document().Get()), static_cast<HRESULT>(0x80040A10));
  features->SetLoadState(loaded);
  QORZvrSpecLevel initial;
  again->GetCacheInitial(initial);
  // The contract stays empty after the refusal, so a later attempt starts from nothing.
  EXPECT_FALSE(initial.HasInformation());
}

TEST_F(ContractLevels, TheCurrentViewSettingReadsTheViewOfTheCachedLevels) {
  const auto contract = Make("QORZvrContractLowestTool");
  // This setting names no view itself: it is worked out at each request from a cached level, which
  // is why the first request fails.
  ASSERT_EQ(contract->SetResolutionView(ZvrViewCurrent), S_OK);
  QORZvrViewEnum view = ZvrViewNone;
  EXPECT_EQ(contract->GetResolutionView(view), E_FAIL) << "no level to read it from";
  QORZvrViewEnum padView = ZvrViewNone;
  QORZvrSpecLevel(pad.Spec()).GetCurrentView(padView);
  // The pad's own view must differ from the setting, otherwise getting the setting back unresolved
  // would pass the comparison below.
  ASSERT_NE(padView, ZvrViewCurrent);
  Private(contract)->SetCacheInitial(QORZvrSpecLevel(pad.Spec()));
  EXPECT_EQ(contract->GetResolutionView(view), S_OK);
  EXPECT_EQ(view, padView);
  // The pad's level is still cached, so the next answer shows that an explicit view takes
  // precedence over it.
  contract->SetResolutionView(ZvrViewUnfolded);
  EXPECT_EQ(contract->GetResolutionView(view), S_OK);
  EXPECT_EQ(view, ZvrViewUnfolded) << "any other setting is the view as set";
}

TEST_F(ContractLevels, ADynamicContractSubscribesItsRootAsItsUpdateStatusModeSays) {
  // The tool's update, the resolution feature's deletion and its update; another mode follows no update.
  const struct {
    int mode;
    // Modes 0 and 1 give all three. Mode 2 drops the two updates, 3 - 2 = 1, and leaves the
    // deletion of the resolution feature.
    int subscriptions;
  } cases[] = {{0, 3}, {1, 3}, {2, 1}};
  for (const auto& [mode, subscriptions] : cases) {
    const auto contract = Make("QORZvrContractLowestTool");
    contract->SetUpdateStatusMode(mode);
    Private(contract)->SetCacheResolutionLevel(QORZvrSpecLevel(pad.Spec()));
    // Both levels have to be cached before SetSubscriptions, which takes from them the features to
    // follow.
    Private(contract)->SetCacheTool(QORZvrSpecLevel(part.MainBody()));
    const auto root = QORMake<QORZvrDelegateObjectRoot>();
    EXPECT_EQ(Private(contract)->SetSubscriptions(root.Get()), S_OK) << mode;
    EXPECT_EQ(root->CountZvrSubscriptions(), subscriptions) << mode;
    // Takes the root off the pad and the body, which live on through the next rounds, before the
    // root itself goes.
    root->RemoveZvrSubscriptions();
  }
  const auto contract = Private(Make("QORZvrContractLowestTool"));
  EXPECT_EQ(contract->SetSubscriptions(nullptr), E_FAIL);
  contract->SetCacheResolutionLevel(QORZvrSpecLevel(pad.Spec()));
  const auto root = QORMake<QORZvrDelegateObjectRoot>();
  EXPECT_EQ(contract->SetSubscriptions(root.Get()), E_FAIL) << "no tool level";
  // The resolution level was there, but the failed call leaves no subscription to it behind: it is
  // all or nothing.
  EXPECT_EQ(root->CountZvrSubscriptions(), 0);
}

TEST_F(ContractLevels, TheUpdateStampIsThatOfTheResolutionLevelAndItsTools) {
  const auto contract = Private(Make("QORZvrContractLowestTool"));
  int stamp = -1;
  EXPECT_EQ(contract->GetUpdateStamp(stamp), E_FAIL);
  contract->SetCacheResolutionLevel(QORZvrSpecLevel(pad.Spec()));
  int own = 0;
  QORZvrSpecLevel(pad.Spec()).GetUpdateStamp(own);
  // A stamp of zero would make the comparisons below prove little.
  ASSERT_GT(own, 0);
  EXPECT_EQ(contract->GetUpdateStamp(stamp), S_OK);
  EXPECT_EQ(stamp, own);
  // Boolean-sensitive, the stamps of the sets that hold the pad count too.
  As<QORIZviContractDynamic>(contract)->SetBooleanSensitive(1);
  int tools = 0;
  QORZvrSpecLevelFull(QORZvrSpecLevel(pad.Spec())).GetToolListUpdateStamp(tools);
  EXPECT_EQ(contract->GetUpdateStamp(stamp), S_OK);
  // The two stamps are added: a pad stamped 3 in sets stamped 4 in total would give 7. A change in
  // either one therefore changes the contract's stamp.
  EXPECT_EQ(stamp, own + tools);
}

TEST_F(ContractLevels, AResolutionLevelWhoseStampCannotBeReadGivesNoStamp) {
  // A level known by a number that the document's B-rep mode container does not record.
  QORZvrSpecLevel unrecorded;
  // Giving a number to a level succeeds without its being known to the document; the failure shows
  // when the stamp is read.
  ASSERT_EQ(unrecorded.SetSpecLevelDiezele(NumberOf(pad.Spec()) + 1000, part.Document().Get()), S_OK);
  int read = 0;
  ASSERT_TRUE(FAILED(unrecorded.GetUpdateStamp(read)));
  // The output changed although the call failed. Code that reads a stamp must go by the result
  // code, because the value looks like any other number.
  ASSERT_NE(read, 0) << "the failed read leaves a stamp that is no stamp";
  // Both ways through the computation are tried: with the boolean sensitivity a tool stamp is
  // added to the level's, and that sum must not hide the failed read.
  for (const unsigned char boolean : {0, 1}) {
    const auto contract = Private(Make("QORZvrContractLowestTool"));
    As<QORIZviContractDynamic>(contract)->SetBooleanSensitive(boolean);
    contract->SetCacheResolutionLevel(unrecorded);
    int stamp = 7;
    EXPECT_EQ(contract->GetUpdateStamp(stamp), E_FAIL) << int(boolean);
  }
}

TEST_F(ContractLevels, SynchroStampsComeOnePerLevelWithTheirKeys) {
  const auto contract = Private(Make("QORZvrContractHighestTool"));
  QOROmxAny keys(static_cast<unsigned char>(0));
  QOROmxAny stamps;
  // No level is cached yet, so there is nothing to stamp.
  EXPECT_EQ(contract->GetLinkSynchroStamp(keys, stamps), E_FAIL);
  contract->SetCacheResolutionLevel(QORZvrSpecLevel(pad.Spec()));
  ASSERT_EQ(contract->GetLinkSynchroStamp(keys, stamps), S_OK);
  // The resolution level is the one level cached, hence a single stamp.
  ASSERT_EQ(stamps.Size(), 1);
  QORUuid uuid;
  EXPECT_EQ(stamps.At(1)->GetUuid(uuid), S_OK);
  // The key 0 asks for the key of each level back.
  EXPECT_EQ(keys.Size(), 2);
}

TEST_F(ContractLevels, MutingToTheLinkableModeKeepsOnlyWhatCanBeMuted) {
  // Fills all three caches, so a level found empty afterwards was dropped by Mute.
  const auto fill = [&](const QORIZvrContractPrivate_var& contract) {
    contract->SetCacheInitial(QORZvrSpecLevel(pad.Spec()));
    contract->SetCacheTool(QORZvrSpecLevel(part.MainBody()));
    contract->SetCacheResolutionLevel(QORZvrSpecLevel(pad.Spec()));
  };
  struct Levels {
    QORZvrSpecLevel initial, tool, resolution;
  };
  const auto read = [](const QORIZvrContractPrivate_var& contract) {
    Levels levels;
    contract->GetCacheInitial(levels.initial);
    contract->GetCacheTool(levels.tool);
    contract->GetCacheResolutionLevel(levels.resolution);
    return levels;
  };
  // The lowest tool keeps its tool and initial levels by number, and forgets its resolution level.
  const auto lowest = Private(Make("QORZvrContractLowestTool"));
  fill(lowest);
  // A context for features asks for the mode these levels are already in, so even the resolution
  // level stays.
  EXPECT_EQ(lowest->Mute(context), S_OK);
  EXPECT_TRUE(read(lowest).resolution.HasInformation()) << "already in the mode of the context";
  // Without a context the levels go over to the linkable mode, in which they hold a number in the
  // document. The checks below compare those numbers with the features they came from.
  EXPECT_EQ(lowest->Mute(QORINamingContext_var()), S_OK);
  Levels muted = read(lowest);
  EXPECT_TRUE(muted.initial.IsLinkableMode_Fast());
  EXPECT_EQ(muted.initial.GetDiezele(), NumberOf(pad.Spec()));
  EXPECT_TRUE(muted.tool.IsLinkableMode_Fast());
  EXPECT_EQ(muted.tool.GetDiezele(), NumberOf(part.MainBody()));
  EXPECT_FALSE(muted.resolution.HasInformation());
  // The highest tool starts again from nothing.
  const auto highest = Private(Make("QORZvrContractHighestTool"));
  fill(highest);
  // The same call that left the lowest tool its numbers empties this contract, so its initial
  // level has to be computed or set again before further use.
  EXPECT_EQ(highest->Mute(QORINamingContext_var()), S_OK);
  QORZvrSpecLevel initial;
  highest->GetCacheInitial(initial);
  EXPECT_FALSE(initial.HasInformation());
}

TEST_F(ContractLevels, AStaticContractKeepsTheLevelItResolvesAt) {
  QORZvrSpecLevel level(pad.Spec());
  for (const char* className : {"QORZvrContractInitial", "QORZvrContractLast"}) {
    const auto contract = Private(Make(className));
    // The cache holds the body while the pad's level is handed to the computation. Finding the
    // body afterwards shows that a level already cached is kept and not computed again.
    contract->SetCacheResolutionLevel(QORZvrSpecLevel(part.MainBody()));
    // Null nodes and a null selector are accepted here, where a dynamic contract would fail for
    // want of a designation.
    EXPECT_EQ(contract->ComputeDataLevel(&level, nullptr, nullptr), S_OK) << className;
    QORZvrSpecLevel resolution;
    contract->GetCacheResolutionLevel(resolution);
    EXPECT_EQ(resolution.GetSpecLevelFeature(), part.MainBody()) << className;
  }
}

TEST_F(ContractLevels, ALastContractWithoutNodesCachesAnEmptyLevel) {
  // The last contract reads no selector: a designation by selector alone gives it nothing to compute.
  const auto contract = Private(Make("QORZvrContractLast"));
  QORZvrSpecLevel level(pad.Spec());
  const auto top = QORBRepDecodeCellInBody(As<QORCell>(pad.FaceAt({50, 25, 20}).cell), pad.Result());
  ASSERT_TRUE(top);
  QORZvrHandedSelector selector(*top, top->GetSelector());
  ASSERT_TRUE(selector);
  // The call succeeds although no level comes out of it. S_OK is thus no sign of a usable level;
  // HasInformation has to be asked, as below.
  EXPECT_EQ(contract->ComputeDataLevel(&level, nullptr, selector), S_OK);
  // Given back after the computation, which still needs it.
  selector.GiveBack();
  QORZvrSpecLevel resolution;
  contract->GetCacheResolutionLevel(resolution);
  EXPECT_FALSE(resolution.HasInformation());
}

TEST_F(ContractLevels, DumpsNameTheContractAndItsLevels) {
  const auto contract = Make("QORZvrContractHighestTool");
  As<QORIZviContractDynamic>(contract)->SetViewSensitive(1);
  Private(contract)->SetCacheInitial(QORZvrSpecLevel(pad.Spec()));
  {
    // Each log lives in a block of its own, so the checks see the text of one dump and not that of
    // an earlier one.
    TraceLog log;
    As<QORIDump>(contract)->Dump(0);
    // The highest tool prints two titled parts, its own and that of its dynamic base, with the
    // sensitivities and the cached levels among them.
    EXPECT_TRUE(log.Holds("--- Dump QORZvrContractHighestTool -----------------")) << log.Text();
    EXPECT_TRUE(log.Holds("--- Dump QORZvrContractDynamic -----------------")) << log.Text();
    EXPECT_TRUE(log.Holds(" not BooleanSensitive, not 3DSensitive, ViewSensitive")) << log.Text();
    EXPECT_TRUE(log.Holds("Cache Initial Feat : #" + std::to_string(NumberOf(pad.Spec())))) << log.Text();
  }
  {
    // The lowest tool gives its base's brief form under its own title.
    const auto lowest = Make("QORZvrContractLowestTool");
    As<QORIZviContractDynamic>(lowest)->SetBooleanSensitive(1);
    TraceLog log;
    As<QORIDump>(lowest)->Dump(0);
    EXPECT_TRUE(log.Holds("--- Dump QORZvrContractLowestTool -----------------")) << log.Text();
    EXPECT_TRUE(log.Holds(" Dynamic BooleanSensitive, not 3DSensitive, not ViewSensitive")) << log.Text();
    // The base's title must be missing here, which tells the brief form from the full one above.
    EXPECT_FALSE(log.Holds("--- Dump QORZvrContractDynamic")) << log.Text();
  }
  // The same contract that printed at level 0 prints nothing at these levels.
  for (const int level : {5, 10}) {
    TraceLog log;
    As<QORIDump>(contract)->Dump(level);
    EXPECT_EQ(log.Text(), "") << level;
  }
  {
    TraceLog log;
    As<QORIDump>(Make("QORZvrContractLast"))->Dump(1);
    EXPECT_TRUE(log.Holds("--- Dump QORZvrContractLast -----------------")) << log.Text();
  }
}

TEST_F(ContractLevels, ContractsHideTheirLevelsFromTheAnalysis) {
  const QORISpecObject_var feature = pad.Spec();
  const auto attributes = As<QORISpecAttrAccess>(feature);
  // The attributes are added to the pad just to have keys with these names to ask about. If one
  // could not be added, the lookups further down would have no key, so the test stops here.
  for (const char* name : {"ResolutionFeature", "InitialFeature", "ResolutionTool"})
    ASSERT_TRUE(SUCCEEDED(feature->AddAttribute(name, QORAttr::Specobject, QORAttr::In))) << name;
  struct Case {
    const char* className;
    const char* attribute;
    // 1 where the contract hides the attribute, 0 where it leaves it visible. The answer depends
    // on the contract as well as on the name: ResolutionFeature is hidden by the highest tool but
    // not by the initial contract, which hides InitialFeature instead.
    int ignored;
  };
  const Case cases[] = {{"QORZvrContractHighestTool", "ResolutionFeature", 1},
                        {"QORZvrContractLowestTool", "InitialFeature", 0},
                        {"QORZvrContractInitial", "ResolutionFeature", 0},
                        {"QORZvrContractInitial", "InitialFeature", 1},
                        {"QORZvrContractLast", "ResolutionTool", 1}};
  for (const Case& item : cases) {
    const auto descriptor = As<QORIZvrParentChildDescriptor>(Make(item.className));
    ASSERT_TRUE(descriptor) << item.className;
    auto key = attributes->GetAttrKey(item.attribute);
    EXPECT_EQ(descriptor->IsAnIgnoredAttribute(key), item.ignored) << item.className << " " << item.attribute;
    // A null key is a valid question and is answered with 0, not ignored, even by a contract that
    // hides the attribute of its case.
    QORISpecAttrKey_var none;
    EXPECT_EQ(descriptor->IsAnIgnoredAttribute(none), 0) << item.className;
  }
}

}  // namespace
