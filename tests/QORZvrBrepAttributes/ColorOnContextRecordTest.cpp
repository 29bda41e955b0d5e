// The graphic-property record of a naming node and the two caches of a colour computation, on the nodes of
// a real pad and pocket.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPCache.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextScopeGroups.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;
using Record = QORZvrColorOnContextGPSingleton;

// Only the colour is valuated here, and only the opacity in Opacity below, so a test can tell
// which property a record really handed back.
QORVisPropertiesValues Colour(unsigned int red, unsigned int green, unsigned int blue) {
  QORVisPropertiesValues values;
  values.SetColor(red, green, blue);
  return values;
}

QORVisPropertiesValues Opacity(unsigned int opacity) {
  QORVisPropertiesValues values;
  values.SetOpacity(opacity);
  return values;
}

class PadAndPocketNodes : public PadAndPocketScopes {
 protected:
  /// A node that the scope made itself.
  QORBrpObject* OwnNode(QORBrpScope* scope, int skip = 0) const {
    // The scope test comes first, so skip counts down only on nodes the scope made itself; nodes
    // of other scopes in the list are passed over. With skip 1 the first own node lowers it to 0
    // and the second one is returned.
    for (QORBrpObject* node : scope->GetNodes())
      if (node->GetScope() == scope && skip-- == 0) return node;
    // Reached when the scope has skip own nodes or fewer. The tests use the result unchecked, so
    // the part must give the pad at least two own nodes and the pocket one.
    return nullptr;
  }
};

}  // namespace

// In a fresh record a flag of 1 marks a default. Reading such a property still succeeds, but
// leaves the values empty.
TEST_F(PadAndPocketNodes, AFreshRecordIsOwnedByNobodyAndShowsDefaults) {
  QORBrpObject* node = OwnNode(padScope);
  Record record(node);
  EXPECT_EQ(record.GetKey(), node->GetKey());
  EXPECT_EQ(record.GetObject(), node);
  for (QORVisPropertyType type : {QORVPColor, QORVPOpacity}) {
    EXPECT_EQ(record.GetOwner(type), 0u);
    EXPECT_EQ(record.GetPriority(type), 0);
    QORVisPropertiesValues values;
    // Both start at 0, so the 1 expected below must have been written by the record.
    unsigned char flag = 0, stored = 0;
    EXPECT_EQ(record.GetValue(type, values, flag), S_OK);
    EXPECT_EQ(record.GetStoredValue(type, values, stored), S_OK);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(stored, 1);
    EXPECT_TRUE(values.IsEmpty());
  }
  // The cast chooses the constructor that takes a node; a bare nullptr would also fit the one that
  // takes a pointer to a record.
  EXPECT_EQ(Record(static_cast<QORBrpObject*>(nullptr)).GetKey(), 0u);
}

// A flag of 0 marks a valuated property and 1 a default. The stored colour comes with 0 and
// replaces what is shown; the stored opacity 200 comes with 1, so the shown 90 survives.
TEST_F(PadAndPocketNodes, ReportingStoredToDisplayedTakesOnlyTheValuatedStoredValues) {
  Record record(OwnNode(padScope));
  const PAO owner(7, 40, PAO::Color);
  // The shown side accepts a value without an attribute; the stored side refuses one, as the next
  // test checks.
  ASSERT_EQ(record.SetPAOAndValue(QORVPOpacity, nullptr, Opacity(90), 0), S_OK);
  ASSERT_EQ(record.SetStoredPAOAndValue(QORVPColor, &owner, Colour(1, 2, 3), 0), S_OK);
  ASSERT_EQ(record.SetStoredPAOAndValue(QORVPOpacity, &owner, Opacity(200), 1), S_OK);

  ASSERT_EQ(record.ReportStoredToDisplayed(), S_OK);
  QORVisPropertiesValues shown;
  // 9 is neither of the two flag values, so a flag that was not written would show up.
  unsigned char colourFlag = 9, opacityFlag = 9;
  record.GetValue(QORVPColor, shown, colourFlag);
  // Both reads fill the same values: reading the opacity must leave the colour read just before in
  // place.
  record.GetValue(QORVPOpacity, shown, opacityFlag);
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  ASSERT_EQ(shown.GetColor(red, green, blue), 0);
  EXPECT_EQ(std::tie(red, green, blue), std::make_tuple(1u, 2u, 3u));
  EXPECT_EQ(colourFlag, 0);
  ASSERT_EQ(shown.GetOpacity(opacity), 0);
  EXPECT_EQ(opacity, 90u) << "the stored opacity is a default: the shown value stays";
  EXPECT_EQ(opacityFlag, 1);
}

TEST_F(PadAndPocketNodes, SettersCopyTheAttributeAndRefuseWhatTheyMustRefuse) {
  Record record(OwnNode(padScope));
  PAO given(12, 80, PAO::Opacity);
  EXPECT_EQ(record.SetPAO(PAO::Opacity, &given), S_OK);
  // The caller's attribute changes after the call. A record that kept the pointer would now report
  // 99 instead of 12.
  given.SetOwner(99);
  EXPECT_EQ(record.GetOwner(QORVPOpacity), 12u) << "the record keeps a copy";
  EXPECT_EQ(record.GetPriority(QORVPOpacity), 80);

  // SetPAO has two overloads that treat null differently: addressed by attribute kind it fails,
  // addressed by property type it is accepted.
  EXPECT_EQ(record.SetPAO(PAO::Color, nullptr), E_FAIL);
  EXPECT_EQ(record.SetPAO(QORVPColor, nullptr), S_OK);
  EXPECT_EQ(record.SetStoredPAOAndValue(QORVPColor, nullptr, Colour(1, 1, 1), 0), E_FAIL);
  QORVisPropertiesValues values;
  unsigned char flag = 0;
  record.GetStoredValue(QORVPColor, values, flag);
  EXPECT_EQ(flag, 1) << "a refused write changes nothing";

  PAO* attribute = nullptr;
  EXPECT_EQ(record.GetPAO(PAO::BufferedColor, attribute), S_OK);
  EXPECT_EQ(attribute, nullptr);
  // The buffered kind is accepted without effect on the colour. The given attribute has owner 99
  // by now, so a mix-up of the two kinds would show as 99 instead of 0.
  EXPECT_EQ(record.SetPAO(PAO::BufferedColor, &given), S_OK);
  EXPECT_EQ(record.GetOwner(QORVPColor), 0u) << "buffered kinds are not the record's";
  EXPECT_EQ(record.GetOwner(QORVPSymbol), 0u);
}

TEST_F(PadAndPocketNodes, CopiesOwnTheirAttributesAndAPointerCopyMapsLegacyPriorities) {
  Record source(OwnNode(padScope));
  const PAO legacy(5, 2, PAO::Color);  // a feature priority of an earlier release
  ASSERT_EQ(source.SetPAOAndValue(QORVPColor, nullptr, Colour(4, 5, 6), 0), S_OK);
  // The record maps what it is given; a copy by reference keeps what the source holds.
  ASSERT_EQ(source.SetPAO(QORVPColor, &legacy), S_OK);
  // SetPAO has turned the legacy priority 2 into 40 on the way in.
  EXPECT_EQ(source.GetPriority(QORVPColor), 40);

  Record byReference(source);
  PAO* copied = nullptr;
  PAO* original = nullptr;
  byReference.GetPAO(QORVPColor, copied);
  source.GetPAO(QORVPColor, original);
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, original);
  EXPECT_EQ(*copied, *original);
  // GetPAO hands out the record's own attribute, so this changes byReference itself; the source
  // keeps owner 5 because the copy has an attribute of its own.
  copied->SetOwner(77);
  EXPECT_EQ(source.GetOwner(QORVPColor), 5u);

  // Written straight on the source's attribute, past the mapping in SetPAO. The copy by pointer
  // below then has a legacy 3 to map, and gives 60.
  original->SetPriority(3);  // a node-owned priority of an earlier release
  Record byPointer(&source);
  PAO* mapped = nullptr;
  byPointer.GetPAO(QORVPColor, mapped);
  ASSERT_NE(mapped, nullptr);
  EXPECT_EQ(mapped->GetPriority(), 60);
  EXPECT_EQ(byPointer.GetKey(), source.GetKey());
  QORVisPropertiesValues values;
  unsigned char flag = 1;
  byPointer.GetValue(QORVPColor, values, flag);
  EXPECT_EQ(flag, 0);
  // Here the cast chooses the copy from a record pointer; null gives a record without a node.
  EXPECT_EQ(Record(static_cast<const Record*>(nullptr)).GetObject(), nullptr);

  byReference = Record(OwnNode(pocketScope));
  copied = nullptr;
  byReference.GetPAO(QORVPColor, copied);
  EXPECT_EQ(copied, nullptr) << "assignment replaces the attributes too";
}

// The cache knows a record by its node: a second record of the same node is turned away with
// S_FALSE and the first stays the one found.
TEST_F(PadAndPocketNodes, TheCacheKeepsTheFirstRecordOfANode) {
  QORBrpObject* node = OwnNode(padScope);
  QORZvrColorOnContextGPCache cache;
  QORZvrColorOnContextGPSingleton* found = nullptr;
  EXPECT_EQ(cache.Find(node, found), E_FAIL) << "an empty cache";
  // Allocated on the heap and not deleted by the test once the cache has it. The second record
  // lives on the stack and is offered only where Add must refuse it.
  auto* first = new Record(node);
  ASSERT_EQ(cache.Add(first), S_OK);
  Record second(node);
  EXPECT_EQ(cache.Add(&second), S_FALSE);
  EXPECT_EQ(cache.Count(), 1);
  EXPECT_EQ(cache.Find(node, found), S_OK);
  EXPECT_EQ(found, first);

  found = nullptr;
  // Another node of the same scope is not found, so sharing a scope is not enough for a match.
  EXPECT_EQ(cache.Find(OwnNode(padScope, 1), found), E_FAIL);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(cache.Find(nullptr, found), E_INVALIDARG);
  EXPECT_EQ(cache.Add(nullptr), E_INVALIDARG);

  ASSERT_EQ(cache.Empty(), S_OK);
  EXPECT_EQ(cache.Count(), 0);
  EXPECT_EQ(cache.Add(&second), E_FAIL) << "an emptied cache takes nothing more";
}

TEST_F(PadAndPocketNodes, NodesAreGroupedByScopeInTheOrderTheScopesFirstAppear) {
  QORBrpObject* pocketNode = OwnNode(pocketScope);
  QORBrpObject* padNode = OwnNode(padScope);
  QORBrpObject* otherPadNode = OwnNode(padScope, 1);
  QORListPtrQORBrpObject nodes;
  // The null in the list must be skipped without making a group. Its cast gives all entries one
  // type, which the braced list needs.
  for (QORBrpObject* node : {pocketNode, static_cast<QORBrpObject*>(nullptr), padNode, otherPadNode})
    nodes.Append(node);

  QORZvrColorOnContextScopeGroups groups;
  ASSERT_EQ(groups.GroupNodesByScope(nodes), S_OK);
  ASSERT_EQ(groups.Count(), 2);
  QORZvrColorOnContextNodesAndScope* group = nullptr;
  // Groups are numbered from 1, so with two groups the valid numbers are 1 and 2, and 3, 0 and -1
  // are refused below.
  ASSERT_EQ(groups.GetGroup(1, group), S_OK);
  EXPECT_EQ(group->GetScope(), pocketScope);
  EXPECT_EQ(group->GetKey(), pocketScope->GetKey());
  ASSERT_EQ(groups.GetGroup(2, group), S_OK);
  EXPECT_EQ(group->GetScope(), padScope);
  QORListPtrQORBrpObject held;
  // The list already holds a node, which shows that GetNodes appends: the two pad nodes land at 2
  // and 3 and the first entry stays.
  held.Append(pocketNode);
  group->GetNodes(held);
  ASSERT_EQ(held.Size(), 3);
  EXPECT_EQ(held[2], padNode);
  EXPECT_EQ(held[3], otherPadNode);
  for (const int outside : {3, 0, -1}) {
    QORZvrColorOnContextNodesAndScope* none = nullptr;
    EXPECT_EQ(groups.GetGroup(outside, none), E_INVALIDARG) << outside;
    EXPECT_EQ(none, nullptr);
  }

  // A copy has its own list: emptying it drops its scope and nodes while the group keeps its two.
  QORZvrColorOnContextNodesAndScope copy(*group);
  EXPECT_EQ(copy.GetScope(), padScope);
  EXPECT_EQ(copy.Size(), 2);
  copy.EmptyCache();
  EXPECT_EQ(copy.GetScope(), nullptr);
  EXPECT_EQ(group->Size(), 2);
}
