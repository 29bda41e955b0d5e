// Paths of the visualization tree: the cursor both ways, finding, brothers, editing and searching.

#include <gtest/gtest.h>

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORPathElement.h"

namespace {

// Walks and edits a small path of reference-counted nodes and checks where the cursor stands
// afterwards, what brothers and clones keep, and which element a search by interface answers. The
// fixture stacks an unnamed top, a named middle and an unnamed leaf. Both walk helpers start
// wherever the cursor is and run it to the end, so a test places the cursor by an Init call or
// FindElement before it walks. The searches rest on the registrations: TestNamedNode answers
// ITestNamed, TestNode does not unless a delegate answers for it.
class ITestNamed : public virtual QORBaseUnknown {
  QOR_INTERFACE(ITestNamed);

 public:
  virtual int Number() = 0;
};

class TestNode : public QORBaseUnknown {
  QOR_CLASS(TestNode);
};

class TestNamedNode : public ITestNamed {
  QOR_CLASS(TestNamedNode);

 public:
  explicit TestNamedNode(int number = 0) : number_(number) {}
  int Number() override { return number_; }

 private:
  int number_;
};

QOR_REGISTER(TestNode);
QOR_REGISTER(TestNamedNode).Answers<ITestNamed>();

struct ThreeLevels {
  QORBaseUnknown_var top = QORMake<TestNode>();
  QORBaseUnknown_var middle = QORMake<TestNamedNode>(2);
  QORBaseUnknown_var leaf = QORMake<TestNode>();
  QORPathElement_var path = QORMake<QORPathElement>();
  // The middle goes in first, the leaf below it, and the father call puts the top above both, so
  // the path reads top, middle, leaf.
  ThreeLevels() {
    path->AddChildElement(middle.Get());
    path->AddChildElement(leaf.Get());
    path->AddFatherElement(top.Get());
  }
};

// Collects objects until the path gives an empty handle. The vector holds raw pointers without
// references, so they are good only while the fixture or the path keeps the objects.
std::vector<QORBaseUnknown*> WalkUp(QORPathElement& path) {
  std::vector<QORBaseUnknown*> met;
  while (QORBaseUnknown_var object = path.NextFatherElement()) met.push_back(object.Get());
  return met;
}

std::vector<QORBaseUnknown*> WalkDown(QORPathElement& path) {
  std::vector<QORBaseUnknown*> met;
  while (QORBaseUnknown_var object = path.NextChildElement()) met.push_back(object.Get());
  return met;
}

TEST(PathElement, TheFirstFatherAfterTheLeafIsTheLeafItself) {
  ThreeLevels fixture;
  // The cursor starts just past the leaf, so the first step up gives the leaf and not the middle.
  fixture.path->InitToLeafElement();
  EXPECT_EQ(WalkUp(*fixture.path),
            (std::vector<QORBaseUnknown*>{fixture.leaf.Get(), fixture.middle.Get(), fixture.top.Get()}));
  // Past the top the walk stays empty.
  EXPECT_FALSE(fixture.path->NextFatherElement());
}

TEST(PathElement, TheFirstChildAfterTheTopIsTheTopItself) {
  ThreeLevels fixture;
  fixture.path->InitToTopElement();
  EXPECT_EQ(WalkDown(*fixture.path),
            (std::vector<QORBaseUnknown*>{fixture.top.Get(), fixture.middle.Get(), fixture.leaf.Get()}));
  EXPECT_EQ(fixture.path->GetTop(), fixture.top);
  EXPECT_EQ(fixture.path->GetLeaf(), fixture.leaf);
}

TEST(PathElement, FindElementPutsTheCursorOnTheElementFound) {
  ThreeLevels fixture;
  ASSERT_TRUE(fixture.path->FindElement(fixture.middle.Get()));
  // The cursor stands on the middle itself, so the walk starts with its father and does not repeat
  // the middle.
  EXPECT_EQ(WalkUp(*fixture.path), (std::vector<QORBaseUnknown*>{fixture.top.Get()}));
  // The walk up has used the cursor, so the element must be found again before walking down.
  ASSERT_TRUE(fixture.path->FindElement(fixture.middle.Get()));
  EXPECT_EQ(WalkDown(*fixture.path), (std::vector<QORBaseUnknown*>{fixture.leaf.Get()}));

  // An absent object leaves the cursor where it was.
  fixture.path->InitToLeafElement();
  auto stranger = QORMake<TestNode>();
  EXPECT_FALSE(fixture.path->FindElement(stranger.Get()));
  EXPECT_EQ(fixture.path->NextFatherElement(), fixture.leaf);
}

TEST(PathElement, RemovingTheElementUnderTheCursorGoesOnUpwards) {
  ThreeLevels fixture;
  fixture.path->InitToLeafElement();
  // This step gives the leaf and the next one the middle, which puts the cursor on the element
  // about to be removed.
  fixture.path->NextFatherElement();
  EXPECT_EQ(fixture.path->NextFatherElement(), fixture.middle);
  // The result tells whether the object was in the path: 1 here, and 0 when the same object is
  // removed again below.
  EXPECT_EQ(fixture.path->RemoveElement(fixture.middle.Get()), 1);
  EXPECT_EQ(fixture.path->NextFatherElement(), fixture.top);
  EXPECT_EQ(fixture.path->GetSize(), 2);
  EXPECT_EQ(fixture.path->RemoveElement(fixture.middle.Get()), 0);
}

TEST(PathElement, ElementsKeepTheirBrothersAndCopiesAreIndependent) {
  ThreeLevels fixture;
  auto first = QORMake<TestNode>();
  auto second = QORMake<TestNode>();
  QORListValQORBaseUnknown_var brothers{QORBaseUnknown_var(first), QORBaseUnknown_var(second)};
  auto body = QORMake<TestNode>();
  fixture.path->AddChildElement(body.Get(), &brothers);

  // Brothers belong to the element they were added with; the leaf was added without a list and
  // answers an empty one.
  EXPECT_EQ(fixture.path->BrotherList(body.Get()), brothers);
  EXPECT_TRUE(fixture.path->BrotherList(fixture.leaf.Get()).IsEmpty());

  QORPathElement_var copy = fixture.path->Clone();
  EXPECT_TRUE(copy->IsSamePath(*fixture.path));
  // The path holds four elements once the body is added. Shortening the copy to three must leave
  // the original at four.
  copy->RemoveLeafElement();
  EXPECT_EQ(fixture.path->GetSize(), 4);
  EXPECT_EQ(copy->GetSize(), 3);
  EXPECT_FALSE(copy->IsSamePath(*fixture.path));
}

TEST(PathElement, SearchesFindTheNearestElementToTheLeafThatAnswers) {
  ThreeLevels fixture;
  auto lowerNamed = QORMake<TestNamedNode>(7);
  fixture.path->AddChildElement(lowerNamed.Get());
  // Both the middle and this last child answer the interface; the one nearer the leaf wins,
  // whether asked by name or by identifier.
  EXPECT_EQ(fixture.path->SearchObject("ITestNamed"), lowerNamed);
  EXPECT_EQ(fixture.path->Search(ITestNamed::IID()), lowerNamed);
  EXPECT_FALSE(fixture.path->SearchObject("ITestUnknownInterface"));
  // The search adds no reference that it does not give back.
  const int count = lowerNamed->GetReferenceCount();
  fixture.path->SearchObject("ITestNamed");
  EXPECT_EQ(lowerNamed->GetReferenceCount(), count);
}

TEST(PathElement, AnElementThatADelegateAnswersForKeepsItsCountAndTheDelegatesCount) {
  ThreeLevels fixture;
  auto plain = QORMake<TestNode>();
  auto named = QORMake<TestNamedNode>(5);
  // From here the plain node answers ITestNamed through its delegate, though its own class does
  // not.
  ASSERT_EQ(plain->AddDelegatedInterface(named.Get()), 0);
  fixture.path->AddChildElement(plain.Get());
  // The counts are taken after the delegation and the insertion, so that only references left over
  // by the searches could change them.
  const std::int32_t plainCount = plain->GetReferenceCount();
  const std::int32_t namedCount = named->GetReferenceCount();
  // The search gives the element of the path, not the delegate that answered for it.
  EXPECT_EQ(fixture.path->Search(ITestNamed::IID()), plain);
  EXPECT_EQ(fixture.path->SearchObject("ITestNamed"), plain);
  EXPECT_EQ(plain->GetReferenceCount(), plainCount);
  EXPECT_EQ(named->GetReferenceCount(), namedCount);
  EXPECT_EQ(plain->RemoveDelegatedInterface(named.Get(), 0), 0);
}

}  // namespace
