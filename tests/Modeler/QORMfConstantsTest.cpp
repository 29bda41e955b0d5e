// The constants of the part-modelling interfaces keep the relations that their readers rely on.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFlags.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepInternalPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfKeywords.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORMfModes.h"

namespace {

// Checks that the values can be combined in one 32-bit word and still be told apart. Each must
// have a single bit, lie at or above `lowest` and share no bit with an earlier one. For {1, 2, 2}
// the third value fails, because `seen` is then 3 and 3 & 2 is 2. The checks are non-fatal, so one
// run reports all the offending flags, in hexadecimal.
void ExpectDistinctBits(const std::vector<std::uint32_t>& flags, std::uint32_t lowest) {
  std::uint32_t seen = 0;
  for (const std::uint32_t flag : flags) {
    // A popcount of one rules out combined masks and also zero, which the overlap check below
    // would let through, since `seen` & 0 is 0.
    EXPECT_EQ(std::popcount(flag), 1) << std::hex << flag;
    // For a single-bit flag and a power of two as `lowest`, this compares bit positions: with
    // 0x20, the flags 0x20 and 0x40 pass and 0x10 fails.
    EXPECT_GE(flag, lowest) << std::hex << flag;
    EXPECT_EQ(seen & flag, 0u) << std::hex << flag;
    // Added after the overlap check; the other way round, a flag would collide with itself.
    seen |= flag;
  }
}

}  // namespace

// A flag added to one of these two sets needs a bit that no other member of that set uses. The
// first set holds 27 flags, which leaves five bits of a 32-bit word.
TEST(ModelerConstants, FeaturizeFlagsAreDistinctBitsAndMonoFondIsTheMonoFondResolveMode) {
  // With a lowest value of 1 the range check excludes no single bit, so the rule here is
  // distinctness alone.
  ExpectDistinctBits({MfNoDuplicateFeature,
                      MfDuplicateFeature,
                      MfTemporaryBody,
                      MfPermanentBody,
                      MfInitialFeatureSupport,
                      MfSelectingFeatureSupport,
                      MfLastFeatureSupport,
                      MfNoFeatureSupport,
                      MfDefaultFeatureSupport,
                      MfDynamicFeatureSupport,
                      MfKoNoConnexResult,
                      MfInSameToolFeatureSupport,
                      MfWithBuildError,
                      MfWithoutBuildError,
                      MfMonoFond,
                      MfNoFeaturization,
                      MfFunctionalFeaturization,
                      MfRelimitedFeaturization,
                      MfBorderFeaturization,
                      MfWireFeaturization,
                      MfGeometricRerouteAuthorized,
                      MfInversed,
                      MfFeaturizeInitial,
                      MfFeaturizeIntersection,
                      MfFeaturizeC1Intersection,
                      MfFeaturizeFunctionalC1Intersection,
                      MfFeaturizeSubElement},
                     1);
  // Distinctness would still hold if the flag moved to another free bit. The literal 2 pins its
  // value, so renumbering it fails here.
  EXPECT_EQ(MfMonoFond, 2u);
  // A separate call starts again with an empty `seen`, so these flags may reuse bits of the set
  // above but not one another's.
  ExpectDistinctBits(
      {MfFathersOrSons_All, MfFathersOrSons_AllInitial, MfFathersOrSons_InitialOnly, MfFathersOrSons_VisibleOnly,
       MfFathersOrSons_CrossingBridge, MfFathersOrSons_StopAtSimplif, MfFathersOrSons_SameConnexity},
      1);
}

// The lowest value 0x20 keeps the five low bits, the values 0 to 31, clear of flags, so a number
// below 32 carries none of them. The 26 flags listed take 26 of the 27 bits that remain from bit 5
// to bit 31, which leaves room for one more.
TEST(ModelerConstants, StoredBRepFlagsAreDistinctBitsAboveTheLegacyIntegers) {
  ExpectDistinctBits({MfBRepFlag_Functional,
                      MfBRepFlag_Relimited,
                      MfBRepFlag_Border,
                      MfBRepFlag_Wire,
                      MfBRepFlag_Intersection,
                      MfBRepFlag_WithTemporaryBody,
                      MfBRepFlag_WithPermanentBody,
                      MfBRepFlag_WithoutBody,
                      MfBRepFlag_WithBuildError,
                      MfBRepFlag_WithoutBuildError,
                      MfBRepFlag_InitialFeatureSupport,
                      MfBRepFlag_LastFeatureSupport,
                      MfBRepFlag_SelectingFeatureSupport,
                      MfBRepFlag_DefaultFeatureSupport,
                      MfBRepFlag_NoFeatureSupport,
                      MfBRepFlag_DynamicFeatureSupport,
                      MfBRepFlag_MonoFond,
                      MfBRepFlag_KoNoConnexResult,
                      MfBRepFlag_GeometricRerouteAuthorized,
                      MfBRepFlag_Inversed,
                      MfBRepFlag_SBWithMonoBody,
                      MfBRepFlag_SBWithMultiBody,
                      MfBRepFlag_SBWithoutSecoursInit,
                      MfBRepFlag_SBWithAutomaticSecoursInits,
                      MfBRepFlag_SBWithSecondaryInits,
                      MfBRepFlag_SBWithAutomaticSecondaryInits},
                     0x20);
}

TEST(ModelerConstants, BRepVersionsAreOrderedAndTheCurrentOneIsTheLastLevel) {
  // Kept in ascending order, because the loop below compares neighbours; together those
  // comparisons order the whole list. A new version has to be inserted at its place by value.
  const double levels[] = {MFBRepVersion_KVL2,  MFBRepVersion_KVL3,      MFBRepVersion_KVL3_SP2, MFBRepVersion_KVL9,
                           MFBRepVersion_KVL11, MFBRepVersion_KVL13,     MFBRepVersion_KVL13_GA, MFBRepVersion_KVL14,
                           MFBRepVersion_KVL15, MFBRepVersion_KVL29_like};
  // The unknown version sorts below the oldest level, so a test of the form "older than" counts it
  // as older than all the levels listed.
  EXPECT_LT(MFBRepVersion_UNKNOWN, levels[0]);
  // Starts at 1 because each step looks back at the level before it.
  for (std::size_t index = 1; index < std::size(levels); ++index) {
    EXPECT_LT(levels[index - 1], levels[index]);
  }
  // The current version is not the greatest one: MFBRepVersion_KVL29_like stands above it in the
  // list. Code that takes the highest constant for the current one would be wrong.
  EXPECT_EQ(MFBRepVersion_CURRENT, MFBRepVersion_KVL15);

  // Exact comparison of doubles is sound here, since 15.0 has an exact binary form.
  EXPECT_EQ(BRepAccessVersion_KVL15, 15.0);
  EXPECT_EQ(BRepAccessVersion_CURRENT, BRepAccessVersion_KVL15);
  EXPECT_LT(BRepAccessVersion_UNKNOWN, BRepAccessVersion_CURRENT);
  char text[64];
  // snprintf returns the length of the whole text without its terminator, even if the buffer had
  // cut it short, so the bound applies to the complete "%g" form of the value. That form has at
  // most six significant digits.
  EXPECT_LE(std::snprintf(text, sizeof text, "%g", BRepAccessVersion_UNKNOWN), 9);
}

TEST(ModelerConstants, IntersectionEdgeVersionsAreNonZeroAndRiseInTheirOrder) {
  // Bound by reference because a copy made with plain `auto` would turn an array into a pointer,
  // on which std::size does not compile.
  const auto& versions = MfIE_NamedVersions;
  // The exact count makes an added or dropped version fail here until the number is changed too.
  EXPECT_EQ(std::size(versions), 18u);
  bool currentIsNamed = false;
  for (std::size_t index = 0; index < std::size(versions); ++index) {
    // Rising order alone would not exclude zero, for instance as the first value.
    EXPECT_NE(versions[index], 0);
    // The first version has no predecessor to compare with; reading index - 1 there would wrap
    // round to a huge unsigned index.
    if (index > 0) {
      EXPECT_LT(versions[index - 1], versions[index]);
    }
    // Gathers over the loop whether the current version equals a named one. It may stand anywhere
    // in the list and need not be the last.
    currentIsNamed = currentIsNamed || versions[index] == MfIE_Current;
  }
  EXPECT_TRUE(currentIsNamed);
}

TEST(ModelerConstants, NamesAndKeywordsAreDistinctAndTheLiteralOnesAreKept) {
  const std::vector<const char*> startUps = {MfMechanicalFeature,
                                             MfRoot,
                                             MfPart,
                                             MfTool,
                                             MfShapeFeature,
                                             MfFormFeature,
                                             MfContextualFeature,
                                             MfInternalFeature,
                                             MfUserFeature,
                                             MfConstraint,
                                             MfBloc,
                                             MfDefaultValuesBag,
                                             MfPartProperties,
                                             MfInput,
                                             MfFeatureGeom,
                                             MfGeomElt,
                                             MfGeom3D,
                                             MfGeom2DWF,
                                             MfGeom3DWF,
                                             MfLineGeom,
                                             MfPointGeom,
                                             MfPlaneGeom,
                                             MfSolidGeom,
                                             MfSkinGeom,
                                             MfImportedBody,
                                             MfBoundingPlane,
                                             MfBrep,
                                             MfFSUR,
                                             MfRSUR,
                                             MfFEDGE,
                                             MfREDGE,
                                             MfFVERTEX,
                                             MfBORDERREDGE,
                                             MfBORDERFVERTEX,
                                             MfWIREREDGE,
                                             MfWIREFVERTEX,
                                             MfVOLUME,
                                             MfDOMAIN,
                                             MfBRepSubElem,
                                             MfAXIS,
                                             MfEXTREMITY,
                                             MfPLANARSUBELEMENT,
                                             MfPOINTONEDGE,
                                             MfIntersectionEdge,
                                             MfInitialEdge,
                                             MfSuperBRepFeature,
                                             MfPropagation,
                                             MfTangencyPropagation,
                                             MfAdjacentPropagation};
  // The set holds std::string so that names are compared by their characters; a set of const char*
  // would compare addresses. Two constants with the same text would collapse into one element and
  // make the set smaller than the vector.
  EXPECT_EQ(std::set<std::string>(startUps.begin(), startUps.end()).size(), startUps.size());
  // The text need not follow the constant's name: MfSolidGeom holds "Solid", whereas MfInput holds
  // its own name. Both spellings are pinned here.
  EXPECT_STREQ(MfSolidGeom, "Solid");
  EXPECT_STREQ(MfInput, "MfInput");

  // These are Unicode strings rather than char pointers, so the test compares them pairwise with
  // their own inequality operator instead of filling a set.
  const std::vector<QORUnicodeString> keys = {MfKeyNone,
                                              MfKeyTop,
                                              MfKeyTopGeometry,
                                              MfKeyBottom,
                                              MfKeyBottomGeometry,
                                              MfKeyExtrudedFrom,
                                              MfKeyStart,
                                              MfKeyEnd,
                                              MfKeyOutsideThickness,
                                              MfKeyInsideThickness,
                                              MfKeyAbove,
                                              MfKeyBelow,
                                              MfKeyFront,
                                              MfKeyRear,
                                              MfKeyLeft,
                                              MfKeyRight};
  for (std::size_t first = 0; first < keys.size(); ++first) {
    // Starting at first + 1 takes each pair once and never compares a key with itself. The 16 keys
    // give 120 comparisons.
    for (std::size_t second = first + 1; second < keys.size(); ++second) EXPECT_NE(keys[first], keys[second]);
  }
  EXPECT_EQ(MfKeyExtrudedFrom, QORUnicodeString(L"ExtrudedFrom"));

  // Attributes are looked up by their text, so a changed spelling would miss the attribute even
  // though the code still compiled. The prefix "Ma" belongs to the constant and not to the text.
  EXPECT_STREQ(MaResultOUT, "ResultOUT");
  EXPECT_STREQ(MaIEFirstOperand, "FirstOperand");
  EXPECT_STREQ(MaIESecondOperand, "SecondOperand");
  EXPECT_STREQ(MaListOfImports, "ListOfImports");
  EXPECT_STRNE(MaActivity, MaNewActivity);
}

// The level is a small integer that picks a version. The test uses it as an index into `byLevel`,
// whose entries 0 to 7 must stay in level order: 4 gives MFBRepVersion_KVL13_GA, 5 gives
// MFBRepVersion_KVL14 and 6 gives MFBRepVersion_KVL15.
TEST(ModelerConstants, TheMaximumBRepLevelIsTheCurrentVersionsAndRisesWithTheR29Switch) {
  // The first version of each level: 0 KVL2 (with KVL3 and KVL3_SP2), 1 KVL9 ... 6 KVL15, 7 KVL29.
  const double byLevel[] = {MFBRepVersion_KVL2,     MFBRepVersion_KVL9,  MFBRepVersion_KVL11, MFBRepVersion_KVL13,
                            MFBRepVersion_KVL13_GA, MFBRepVersion_KVL14, MFBRepVersion_KVL15, MFBRepVersion_KVL29_like};
  // The switch has to be off at the start, because the expected level 6 below holds for that
  // state.
  EXPECT_EQ(QORMfBRepInternalPriv::QORMFBREPINTERNALPRIV_CHANGE_VERSION_TO_R29(), 0);
  EXPECT_EQ(QORMfBRepInternalPriv::GetCurrenLevelOfMfBRepVersion(), 6);
  // Ties the integer level to the version constant: entry 6 is MFBRepVersion_KVL15, which must
  // also be the current version. Raising one without the other fails here.
  EXPECT_EQ(byLevel[QORMfBRepInternalPriv::GetCurrenLevelOfMfBRepVersion()], MFBRepVersion_CURRENT);
  {
    // Turns the switch on until the end of this block. The level goes from 6 to 7, the last index
    // of `byLevel`.
    QORScopedLevel r29("QORMFBREPINTERNALPRIV_CHANGE_VERSION_TO_R29", 1);
    EXPECT_EQ(QORMfBRepInternalPriv::GetCurrenLevelOfMfBRepVersion(), 7);
    EXPECT_EQ(byLevel[QORMfBRepInternalPriv::GetCurrenLevelOfMfBRepVersion()], MFBRepVersion_KVL29_like);
  }
  // Back at 6 after the block, which shows that the level follows the switch at the time of the
  // call and that the first answer is not kept.
  EXPECT_EQ(QORMfBRepInternalPriv::GetCurrenLevelOfMfBRepVersion(), 6);
  EXPECT_EQ(QORMfBRepInternalPriv::QORMFBREPINTERNALPRIV_INACTIVE_CONTROLE_DELEGATION(), 0);
  EXPECT_EQ(QORMfBRepInternalPriv::QORMFBREPINTERNALPRIV_ACTIVE_CONTROLE_DELEGATION_ALL_VERSION(), 0);
}
