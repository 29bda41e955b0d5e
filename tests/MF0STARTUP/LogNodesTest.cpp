// The answers of a log node built in memory: its children listed by key, its key information and its parent.

#include <gtest/gtest.h>

#include <map>

#include "Kivaform/MF0STARTUP/QORZvrGenericFeatureLogAdapter.h"

namespace {

/// A node with children under three keys, one of whose lookups can be made to fail.
class Branch : public QORZvrGenericFeatureLogAdapter {
 public:
  Branch(QORIZviLog* root, QORIZviLog* parent) : QORZvrGenericFeatureLogAdapter(root, parent, "Branch") {}

  // The map iterates in ascending key order, which fixes the order in which the children are
  // listed. Keys are appended to whatever the list already holds.
  HRESULT GetChildrenKeys(QORList<QORString>& keys) override {
    for (const auto& [key, child] : children) keys.Append(key);
    return S_OK;
  }
  // Indices start at 1, and a key has at most one child, so any other index is refused. An unknown
  // key is no error: it gives S_OK with a null child. On failure the child argument is left as it
  // was.
  HRESULT GetChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) override {
    if (key == failing || index != 1) return E_INVALIDARG;
    const auto found = children.find(key);
    child = found == children.end() ? QORIZviLog_var() : found->second;
    return S_OK;
  }

  std::map<QORString, QORIZviLog_var> children;
  // The key whose lookup is to fail; tests change it between calls on the same node.
  QORString failing;
};

}  // namespace

TEST(LogNodes, ANodeListsItsChildrenInKeyOrderOrNoneWhenALookupFails) {
  const auto branch = QORMake<Branch>(nullptr, nullptr);
  QORListValQORIZviLog_var expected;
  for (const char* key : {"A", "B", "C"}) {
    branch->children[key] = QORMake<Branch>(branch.Get(), branch.Get());
    expected.Append(branch->children[key]);
  }
  // Starts with the branch itself in the list, so that a stale entry would show in the comparison.
  QORListValQORIZviLog_var children{QORIZviLog_var(branch)};
  EXPECT_EQ(branch->GetChildren(children), S_OK);
  EXPECT_EQ(children, expected) << "the list given is emptied first";

  // A comes before B and can still be looked up, yet the result must be empty rather than hold A
  // alone.
  branch->failing = "B";
  EXPECT_EQ(branch->GetChildren(children), E_INVALIDARG);
  EXPECT_EQ(children.Size(), 0);
}

TEST(LogNodes, KeyInformationCountsTheChildAtIndexOneAndARootHasNoParent) {
  const auto branch = QORMake<Branch>(nullptr, nullptr);
  branch->children["A"] = QORMake<Branch>(branch.Get(), branch.Get());
  // Both start values differ from the expected OneChild and 1, so the call has to write them.
  QORIZviLog::LogKeyState state = QORIZviLog::SeveralChildren;
  unsigned int count = 9;
  EXPECT_EQ(branch->GetKeyInfos("A", state, count), S_OK);
  EXPECT_EQ(state, QORIZviLog::OneChild);
  EXPECT_EQ(count, 1u);
  // A key without a child is a valid question, answered with a count of 0 and not with an error.
  EXPECT_EQ(branch->GetKeyInfos("Z", state, count), S_OK);
  EXPECT_EQ(state, QORIZviLog::NoChild);
  EXPECT_EQ(count, 0u);
  branch->failing = "A";
  EXPECT_EQ(branch->GetKeyInfos("A", state, count), E_INVALIDARG) << "the lookup's failure is passed on";
  EXPECT_EQ(state, QORIZviLog::NoChild);

  QORIZviLog_var parent;
  EXPECT_EQ(branch->GetParent(parent), E_FAIL);
  EXPECT_FALSE(parent);
  EXPECT_EQ(branch->children["A"]->GetParent(parent), S_OK);
  EXPECT_EQ(parent, QORIZviLog_var(branch));
}
