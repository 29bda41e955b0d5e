// The structure of products: instances of a reference under the products that hold them, their tops, and
// the occurrences and common ancestors found through them.

#include <gtest/gtest.h>

#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProduct.h"

namespace {

// Builds a small product tree afresh for each test and asks the Prd functions about it. One
// bracket reference has two instances: Bracket.1 directly under First, and Bracket.2 under Sub.1,
// which is itself an instance under Second. The tests can so ask from a reference, from an
// instance or from an assembly at different depths. The fixture's handles hold the tree, and
// dropping some of them changes what is counted through the others.
QORIProduct_var Reference(const wchar_t* name) {
  return As<QORIProduct>(QORMake<QORProduct>(QORUnicodeString(name), nullptr, 1));
}

/// Two assemblies that each hold a bracket, the second inside a sub-assembly of its own.
struct Assemblies : ::testing::Test {
  QORIProduct_var bracket = Reference(L"Bracket"), first = Reference(L"First"), second = Reference(L"Second");
  // Members are initialised in the order of their declaration, so the three references must come
  // before the instances, and sub before inSub, which takes it as its father.
  QORIProduct_var inFirst = PrdAddInstance(first, bracket, L"Bracket.1");
  QORIProduct_var sub = PrdAddInstance(second, Reference(L"Sub"), L"Sub.1");
  QORIProduct_var inSub = PrdAddInstance(sub, bracket, L"Bracket.2");
};

TEST_F(Assemblies, AnInstanceStandsForItsReferenceUnderItsFather) {
  ASSERT_TRUE(inFirst && inSub);
  EXPECT_EQ(PrdGetReferenceProduct(inSub), bracket);
  EXPECT_EQ(PrdGetReferenceProduct(bracket), bracket) << "a reference stands for itself";
  EXPECT_EQ(PrdGetFatherProduct(inSub), sub);
  EXPECT_FALSE(PrdGetFatherProduct(first));
  EXPECT_EQ(PrdGetTopProduct(inSub), second);
  EXPECT_EQ(PrdGetTopProduct(first), first);
  EXPECT_EQ(PrdGetProductName(inSub), QORUnicodeString(L"Bracket.2"));
}

TEST_F(Assemblies, AReferenceCountsItsLiveInstancesInTheOrderTheyWereMade) {
  ASSERT_EQ(PrdGetInstanceCount(bracket), 2);
  EXPECT_EQ(PrdGetInstance(bracket, 1), inFirst);
  EXPECT_EQ(PrdGetInstance(bracket, 2), inSub);
  // Ranks run from 1 to the count. With two instances, 3 and 0 both lie outside and give an empty
  // handle.
  EXPECT_FALSE(PrdGetInstance(bracket, 3));
  EXPECT_FALSE(PrdGetInstance(bracket, 0));
  EXPECT_EQ(PrdGetInstanceCount(first), 0);

  inFirst = nullptr;
  first = nullptr;
  EXPECT_EQ(PrdGetInstanceCount(bracket), 1) << "an assembly gone takes its instances with it";
  // Bracket.2 had rank 2 and moves up to 1 once Bracket.1 is gone, so a rank is no lasting name
  // for an instance.
  EXPECT_EQ(PrdGetInstance(bracket, 1), inSub);
}

TEST_F(Assemblies, AnOccurrenceIsTheInstanceOfTheSameReferenceUnderTheRoot) {
  EXPECT_EQ(PrdFindOccurrence(bracket, second), inSub);
  EXPECT_EQ(PrdFindOccurrence(inSub, first), inFirst) << "found from any instance of the reference";
  EXPECT_EQ(PrdFindOccurrence(bracket, sub), inSub) << "under a product between the instance and its top";
  EXPECT_FALSE(PrdFindOccurrence(sub, first));
  EXPECT_FALSE(PrdFindOccurrence(first, first)) << "a top product is no occurrence of itself";
}

TEST_F(Assemblies, TheCommonAncestorIsTheNearestProductAboveBoth) {
  const QORIProduct_var bolt = PrdAddInstance(sub, Reference(L"Bolt"), L"Bolt.1");
  EXPECT_EQ(PrdFindCxCtorCommonAncestor(inSub, bolt), sub);
  EXPECT_EQ(PrdFindCxCtorCommonAncestor(sub, bolt), sub) << "a product counts as above itself";
  // Both are instances of the bracket, but their tops are Second and First, so no product stands
  // above both.
  EXPECT_EQ(PrdFindCxCtorCommonAncestor(inSub, inFirst), QORIProduct_var());
}

TEST_F(Assemblies, NoProductHoldsItself) {
  EXPECT_FALSE(PrdAddInstance(bracket, bracket, L"Loop"));
  EXPECT_FALSE(PrdAddInstance(inSub, bracket, L"Loop")) << "under an instance of itself";
  EXPECT_FALSE(PrdAddInstance(QORIProduct_var(), bracket, L"Nowhere"));
  EXPECT_EQ(PrdGetInstanceCount(bracket), 2);
}

}  // namespace
