// The update engine: inputs first, each feature once, only what is out of date, stamps, errors passed on,
// cycles with their members in order, and long chains without deep calls.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Features/FeatureFixture.h"
#include "Host/Features/QORIOsmExtension.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Features/QORSpecCycleError.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

// Names of the steps in the order they were built. This and the settings below live outside the
// fixture because the behaviour has no access to the running test; SetUp resets them all.
std::vector<std::string> built;
std::string failing;
std::string reentering;
// The feature that the build of the step named in `reentering` updates from inside.
QORISpecObject_var reentered;
std::string remarking;
// The feature to be put out of date by the build of the step named in `remarking`; emptied when
// that has happened.
QORISpecObject_var remarked;

/// Builds by noting its name; fails, re-enters an update or puts another feature out of date, once, when told to.
class TestStepBehaviour : public QORSpecObjectExt {
  QOR_CLASS(TestStepBehaviour);

 public:
  int Build() override {
    const std::string name = GetName().ConvertToChar();
    // Noted before anything can throw, so a step that fails still appears in the list.
    built.push_back(name);
    if (name == failing) QORThrowError<QORInternalError>(__FILE__, __LINE__, 0x20001u, "StepFailed", "");
    if (name == reentering && reentered) reentered->Update(nullptr);
    // The variable is emptied before the call, so a later build of the same step marks nothing
    // unless a test sets it again.
    if (name == remarking && remarked) std::exchange(remarked, nullptr)->MarkForRebuild();
    return 0;
  }
};

class UpdateFixture : public FeatureFixture {
 protected:
  void SetUp() override {
    FeatureFixture::SetUp();
    built.clear();
    failing.clear();
    reentering.clear();
    reentered = nullptr;
    remarking.clear();
    remarked = nullptr;
  }
  // The variables outlive the test, so they let go of their features before the base fixture takes
  // down what it set up.
  void TearDown() override {
    reentered = nullptr;
    remarked = nullptr;
    FeatureFixture::TearDown();
  }
  // Makes a step with two lists of links: "Inputs", which the update follows, and "Seen", a
  // neutral one that it must ignore.
  QORISpecObject_var Step(const char* name) {
    auto step = Make("Step", name);
    step->AddAttribute("Inputs", QORAttr::List, QORAttr::Specobject, QORAttr::In);
    step->AddAttribute("Seen", QORAttr::List, QORAttr::Specobject, QORAttr::Neutral);
    return step;
  }
  // Calls with the same list key add up: feeding d with b and then c makes it read both, in that
  // order. It returns void because ASSERT_EQ needs that, and a failure ends this function only,
  // not the test that called it.
  static void Feed(const QORISpecObject_var& feature, const QORISpecObject_var& input, const char* key = "Inputs") {
    auto access = As<QORISpecAttrAccess>(feature);
    ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(key), input.Get(), 0), S_OK);
  }
};

}  // namespace

// The super type TestFeature comes from the catalog shared by the feature tests.
QOR_DECLARE_STARTUPS(UpdateTests, {"Step", "", "", "TestFeature", {}});
QOR_REGISTER(TestStepBehaviour)
    .Kind(2)
    .Base("QORSpecObjectExt")
    .Extends("Step")
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject>();

TEST_F(UpdateFixture, InputsComeFirstAndEachFeatureBuildsOnce) {
  // d reads b and c, both read a.
  auto a = Step("a"), b = Step("b"), c = Step("c"), d = Step("d");
  Feed(b, a);
  Feed(c, a);
  Feed(d, b);
  Feed(d, c);
  d->Update(nullptr);
  // Two paths lead from d to a, through b and through c, yet a is built once. The inputs of d come
  // in the order they were fed.
  EXPECT_EQ(built, (std::vector<std::string>{"a", "b", "c", "d"}));
  for (auto& step : {a, b, c, d}) EXPECT_TRUE(step->IsUpToDate(nullptr));
  built.clear();
  d->Update(nullptr);
  // With everything up to date, a second update builds nothing.
  EXPECT_TRUE(built.empty());
}

TEST_F(UpdateFixture, OnlyWhatIsOutOfDateBuildsAndStampsChange) {
  auto a = Step("a"), b = Step("b"), c = Step("c"), other = Step("other");
  Feed(b, a);
  Feed(c, b);
  Feed(c, other, "Seen");  // a neutral link is no input
  c->Update(nullptr);
  // Updated on its own, because the update of c does not reach it through the neutral link.
  other->Update(nullptr);
  const auto stampA = a->GetUpdateStamp(), stampC = c->GetUpdateStamp();
  EXPECT_NE(stampA, 0);
  // Stamps grow in the order of the builds, and c was built after a.
  EXPECT_GT(stampC, stampA);
  built.clear();
  b->MarkForRebuild();
  other->MarkForRebuild();
  EXPECT_FALSE(c->IsUpToDate(nullptr));
  EXPECT_TRUE(a->IsUpToDate(nullptr));
  c->Update(nullptr);
  // The update goes down to the inputs but leaves a alone, whose stamp stays the same.
  EXPECT_EQ(built, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(a->GetUpdateStamp(), stampA);
  EXPECT_GT(c->GetUpdateStamp(), stampC);
  // Still out of date after the update of c, which shows again that the neutral link was not
  // followed.
  EXPECT_FALSE(other->IsUpToDate(nullptr));
  // Changing an input attribute makes its owner and what reads it out of date.
  a->AddAttribute("Length", QORAttr::Double, QORAttr::In);
  // Setting the value is enough; no call to MarkForRebuild is needed, and the change passes from a
  // through b to c.
  As<QORISpecAttrAccess>(a)->SetDouble(As<QORISpecAttrAccess>(a)->GetAttrKey("Length"), 2.0);
  EXPECT_FALSE(c->IsUpToDate(nullptr));
  built.clear();
  c->Update(nullptr);
  EXPECT_EQ(built, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(UpdateFixture, AFeatureOfManyInputsBuildsEachOnceAndAFeatureOfManyReadersMarksEveryOne) {
  // Each reader reads the shared step; the last step reads every reader twice.
  auto shared = Step("shared"), last = Step("last");
  std::vector<QORISpecObject_var> readers;
  std::vector<std::string> expected{"shared"};
  for (int rank = 1; rank <= 40; ++rank) {
    const std::string name = "reader" + std::to_string(rank);
    readers.push_back(Step(name.c_str()));
    Feed(readers.back(), shared);
    Feed(last, readers.back());
    // The same reader is fed twice on purpose, so that the last step has 80 inputs but only 40
    // features to build.
    Feed(last, readers.back());
    expected.push_back(name);
  }
  expected.push_back("last");
  last->Update(nullptr);
  // 42 builds in all: the shared step, the 40 readers in the order they were fed, and the last
  // one.
  EXPECT_EQ(built, expected);
  shared->MarkForRebuild();
  for (const auto& reader : readers) EXPECT_FALSE(reader->IsUpToDate(nullptr)) << reader->GetName().ConvertToChar();
  EXPECT_FALSE(last->IsUpToDate(nullptr));
}

TEST_F(UpdateFixture, AnErrorPassesOnAndLeavesTheFailedFeatureAndItsReadersOutOfDate) {
  auto a = Step("a"), b = Step("b"), c = Step("c");
  Feed(b, a);
  Feed(c, b);
  failing = "b";
  try {
    c->Update(nullptr);
    FAIL() << "no error";
  } catch (const QORThrown& thrown) {
    EXPECT_STREQ(thrown->GetMsgId(), "StepFailed");
  }
  // The failing step is noted before it throws, and c is not reached.
  EXPECT_EQ(built, (std::vector<std::string>{"a", "b"}));
  // What was built before the error keeps its build.
  EXPECT_TRUE(a->IsUpToDate(nullptr));
  EXPECT_FALSE(b->IsUpToDate(nullptr));
  EXPECT_FALSE(c->IsUpToDate(nullptr));
  failing.clear();
  built.clear();
  c->Update(nullptr);
  // The next update starts again at the step that failed and does not repeat a.
  EXPECT_EQ(built, (std::vector<std::string>{"b", "c"}));
}

TEST_F(UpdateFixture, AnInputPutOutOfDateWhileItsReaderBuildsLeavesTheReaderAndWhatFollowsOutOfDate) {
  auto a = Step("a"), b = Step("b"), c = Step("c"), d = Step("d");
  Feed(b, a);
  Feed(c, b);
  Feed(d, c);
  // Everything has to be up to date first, so that the next update finds only c and d to build.
  d->Update(nullptr);
  // c's build puts b out of date again, as a synchronisation of what b reads does.
  c->MarkForRebuild();
  remarking = "c";
  remarked = b;
  built.clear();
  d->Update(nullptr);
  // b was up to date when the update came by, so it is not built here, and its new mark does not
  // stop d from being built after c.
  EXPECT_EQ(built, (std::vector<std::string>{"c", "d"}));
  EXPECT_FALSE(b->IsUpToDate(nullptr));
  EXPECT_FALSE(c->IsUpToDate(nullptr)) << "c was built from a b that is out of date";
  EXPECT_FALSE(d->IsUpToDate(nullptr));

  // A change above b reaches everything that reads it.
  a->MarkForRebuild();
  built.clear();
  d->Update(nullptr);
  EXPECT_EQ(built, (std::vector<std::string>{"a", "b", "c", "d"}));
  for (auto& step : {a, b, c, d}) EXPECT_TRUE(step->IsUpToDate(nullptr)) << step->GetName().ConvertToChar();
}

TEST_F(UpdateFixture, AFeatureLeftOutOfDateCountsAsSoUntilItIsBuiltAgainOrGone) {
  // While no feature is counted as left out of date, an update reads no input of a feature after its build
  // for one: a feature counted too long only costs that reading, one counted too soon would be taken as up to
  // date.
  const std::size_t before = QORSpecObject::LeftOutOfDateCount();
  auto a = Step("a"), b = Step("b"), c = Step("c"), d = Step("d");
  Feed(b, a);
  Feed(c, b);
  Feed(d, c);
  d->Update(nullptr);
  // Needs the whole chain up to date beforehand. `remarked` is set afresh on each call because the
  // build empties it.
  const auto leaveOutOfDate = [&] {
    c->MarkForRebuild();
    remarking = "c";
    remarked = b;
    d->Update(nullptr);
  };
  leaveOutOfDate();
  // b is not among the two: it was put out of date by a mark, not left so by its own build.
  EXPECT_EQ(QORSpecObject::LeftOutOfDateCount(), before + 2) << "c, and d that reads it";

  a->MarkForRebuild();
  d->Update(nullptr);
  EXPECT_TRUE(d->IsUpToDate(nullptr));
  // Built again from inputs that are up to date, c and d are no longer counted.
  EXPECT_EQ(QORSpecObject::LeftOutOfDateCount(), before);

  leaveOutOfDate();
  As<LifeCycleObject>(d)->remove(0);
  // Removal alone leaves the object alive while the variable holds it, so the variable is cleared
  // as well before the count is read.
  d = nullptr;
  EXPECT_EQ(QORSpecObject::LeftOutOfDateCount(), before + 1);
  As<LifeCycleObject>(c)->remove(0);
  c = nullptr;
  // The readers go first, d and then c, and each takes one off the count.
  EXPECT_EQ(QORSpecObject::LeftOutOfDateCount(), before);
}

TEST_F(UpdateFixture, ALoopedCycleIsReportedWithItsMembersInOrder) {
  // Short cycles and cycles longer than the walk keeps in place, with the feature that reads them.
  for (const int length : {3, 15, 16, 17, 40}) {
    SCOPED_TRACE(length);
    built.clear();
    std::vector<QORISpecObject_var> members;
    std::vector<std::string> expected;
    for (int index = 0; index < length; ++index) {
      // The length is part of the name, so the steps of one round are not mixed up with those of
      // another.
      expected.push_back("m" + std::to_string(length) + "-" + std::to_string(index));
      members.push_back(Step(expected.back().c_str()));
      // Each member reads the one made after it, and the last then reads the first, which closes
      // the cycle. For length 3, 0 reads 1, 1 reads 2 and 2 reads 0.
      if (index > 0) Feed(members[index - 1], members.back());
    }
    Feed(members.back(), members.front());
    // Reads a member without being one, so it must not appear in the reported cycle.
    auto top = Step(("top" + std::to_string(length)).c_str());
    Feed(top, members.front());
    try {
      top->Update(nullptr);
      // Unlike FAIL, this does not leave the test, so the other lengths are still tried.
      ADD_FAILURE() << "no cycle";
    } catch (const QORThrown& thrown) {
      // Checked before the cast, which would give null for an error of another class.
      ASSERT_TRUE(thrown->IsAKindOf("QORSpecCycleError"));
      auto* cycle = dynamic_cast<QORSpecCycleError*>(thrown.Get());
      EXPECT_EQ(cycle->IsLooped(), 1);
      std::vector<std::string> names;
      for (const auto& member : cycle->GetCycle()) names.push_back(member->GetName().ConvertToChar());
      // The list starts at the member the walk entered first and follows the inputs from there,
      // without `top`.
      EXPECT_EQ(names, expected);
    }
    // The cycle is found before any member is built.
    EXPECT_TRUE(built.empty());
  }
}

TEST_F(UpdateFixture, AFeatureAskedAgainFromItsOwnBuildIsAPlainCycle) {
  auto a = Step("a"), b = Step("b");
  Feed(b, a);
  // The links alone make no cycle, as b reads a and a reads nothing. The build of a asks for an
  // update of b, which is itself waiting for a.
  reentering = "a";
  reentered = b;
  try {
    b->Update(nullptr);
    FAIL() << "no cycle";
  } catch (const QORThrown& thrown) {
    auto* cycle = dynamic_cast<QORSpecCycleError*>(thrown.Get());
    ASSERT_NE(cycle, nullptr);
    // 0 tells this case from a cycle made of links, which gives 1.
    EXPECT_EQ(cycle->IsLooped(), 0);
    ASSERT_EQ(cycle->GetCycle().Size(), 2);
    // The list is indexed from 1 and begins with the feature being built when the update was asked
    // again.
    EXPECT_TRUE(cycle->GetCycle()[1] == a);
    EXPECT_TRUE(cycle->GetCycle()[2] == b);
  }
}

TEST_F(UpdateFixture, ALongChainUpdatesWithoutDeepCalls) {
  constexpr int kLength = 5000;
  std::vector<QORISpecObject_var> chain;
  for (int index = 0; index < kLength; ++index) {
    chain.push_back(Step(std::to_string(index).c_str()));
    // Each step reads the one before it, so the last one needs all the others first. With one
    // nested call per step, this would be 5000 levels deep.
    if (index > 0) Feed(chain.back(), chain[index - 1]);
  }
  chain.back()->Update(nullptr);
  ASSERT_EQ(built.size(), static_cast<std::size_t>(kLength));
  EXPECT_EQ(built.front(), "0");
  EXPECT_EQ(built.back(), std::to_string(kLength - 1));
  built.clear();
  // Marking the first step has to reach the last one, again along the whole chain.
  chain.front()->MarkForRebuild();
  EXPECT_FALSE(chain.back()->IsUpToDate(nullptr));
  chain.back()->Update(nullptr);
  EXPECT_EQ(built.size(), static_cast<std::size_t>(kLength));
}

TEST_F(UpdateFixture, AFatherUpdatesAfterItsChildrenAndAnAddedInputCounts) {
  auto body = Make("Body", "body");
  auto a = Step("a"), b = Step("b"), outside = Step("outside");
  As<QORIDescendants>(body)->Append(a);
  As<QORIDescendants>(body)->Append(b);
  EXPECT_EQ(QORSpecAddINAttribute(b.Get(), outside.Get()), S_OK);
  // The input is there already, so nothing is added and the call says so with S_FALSE.
  EXPECT_EQ(QORSpecAddINAttribute(b.Get(), outside.Get()), S_FALSE);
  body->Update(nullptr);
  // The children count as inputs of their father. `outside` is no child, but b reads it, so it
  // comes just before b. The body is not in the list because only steps note their builds.
  EXPECT_EQ(built, (std::vector<std::string>{"a", "outside", "b"}));
  EXPECT_TRUE(body->IsUpToDate(nullptr));
  outside->MarkForRebuild();
  // The mark passes from `outside` to b and on to its father.
  EXPECT_FALSE(body->IsUpToDate(nullptr));
  built.clear();
  body->Update(nullptr);
  // a did not depend on the change and is not built again.
  EXPECT_EQ(built, (std::vector<std::string>{"outside", "b"}));
}

TEST_F(UpdateFixture, AnExternalInputIsNotUpdatedButItsNewerBuildRebuildsTheFeature) {
  auto b = Step("b"), outside = Step("outside");
  EXPECT_EQ(QORSpecAddINExternal(b.Get(), outside.Get()), S_OK);
  EXPECT_EQ(QORSpecAddINExternal(b.Get(), outside.Get()), S_FALSE);
  ASSERT_EQ(QORSpecListINExternal(b.Get()).Size(), 1);
  b->Update(nullptr);
  EXPECT_EQ(built, (std::vector<std::string>{"b"})) << "the external input is left to its own document";
  // Gives the external input a newer build than b, which has not been marked by anyone.
  outside->Update(nullptr);
  built.clear();
  b->Update(nullptr);
  EXPECT_EQ(built, (std::vector<std::string>{"b"})) << "built after the feature, it rebuilds it";
  built.clear();
  b->Update(nullptr);
  // The rebuild made b the newer of the two, so the update settles and does not build it each
  // time.
  EXPECT_TRUE(built.empty());
  EXPECT_EQ(QORSpecRemoveINExternal(b.Get(), outside.Get()), S_OK);
  // A second removal finds nothing and answers S_FALSE, like a second adding.
  EXPECT_EQ(QORSpecRemoveINExternal(b.Get(), outside.Get()), S_FALSE);
  EXPECT_EQ(QORSpecListINExternal(b.Get()).Size(), 0);
}

TEST_F(UpdateFixture, AnInactiveFeatureIsNotBuilt) {
  auto a = Step("a"), b = Step("b");
  Feed(b, a);
  a->Activate(0);
  EXPECT_EQ(a->IsInactive(), 1);
  b->Update(nullptr);
  // The inactive input is passed over, and its reader is still built.
  EXPECT_EQ(built, (std::vector<std::string>{"b"}));
}

TEST_F(UpdateFixture, AnExtensionPairAndTheUpdateOfOneAttribute) {
  auto base = Step("base"), extension = Step("extension"), source = Step("source");
  // A step answers to this interface only while it is attached to a base, which the last line of
  // the test checks again from the other side.
  EXPECT_FALSE(As<QORIOsmExtension>(extension));
  ASSERT_EQ(As<QORIOsmExtendable>(base)->AddExtension(extension), S_OK);
  EXPECT_EQ(As<QORIOsmExtendable>(base)->AddExtension(extension), S_FALSE);
  ASSERT_TRUE(As<QORIOsmExtension>(extension));
  EXPECT_TRUE(As<QORIOsmExtension>(extension)->GetExtendedObject() == base);
  std::unique_ptr<QORListValQORBaseUnknown_var> extensions;
  ASSERT_EQ(As<QORIOsmExtendable>(base)->ListExtensions(QORISpecObject::IID(), extensions), S_OK);
  ASSERT_EQ(extensions->Size(), 1);
  EXPECT_TRUE((*extensions)[1] == extension);
  // The extension reads an attribute of its base, which takes its value from a source.
  base->AddAttribute("Profile", QORAttr::Specobject, QORAttr::In);
  Feed(base, source, "Profile");
  auto profile = base->GetAttribute("Profile");
  // Out of date because its source has not been built yet.
  EXPECT_EQ(profile->IsUpToDate(nullptr), 0);
  profile->Update(nullptr);
  // Updating one attribute builds what that attribute reads, but not the feature that owns it.
  EXPECT_EQ(built, (std::vector<std::string>{"source"}));
  EXPECT_EQ(profile->IsUpToDate(nullptr), 1);
  // An IN object that no attribute carries.
  auto* ext = dynamic_cast<QORSpecObjectExt*>(extension.Get());
  ASSERT_NE(ext, nullptr);
  EXPECT_EQ(ext->AddINObject(base.Get()), S_OK);
  built.clear();
  extension->Update(nullptr);
  // The base has not been built so far, so the extension brings it in first. The source was built
  // with the attribute and is not repeated.
  EXPECT_EQ(built, (std::vector<std::string>{"base", "extension"}));
  ASSERT_EQ(As<QORIOsmExtendable>(base)->RemoveExtension(extension), S_OK);
  EXPECT_FALSE(As<QORIOsmExtension>(extension));
}

TEST_F(UpdateFixture, AResultItsFatherGivesOutIsReadAsNewAsItsFathersBuild) {
  // `shape` holds `solid` and gives it out; `reader` reads the solid, not the shape.
  auto shape = Step("shape"), solid = Step("solid"), reader = Step("reader"), bystander = Step("bystander");
  // The shape holds the solid by one attribute and gives it out by another. Both are needed for
  // its build to count for those who read the solid.
  shape->AddAttribute("Result", QORAttr::Component, QORAttr::Neutral);
  shape->AddAttribute("ResultOUT", QORAttr::Specobject, QORAttr::Out);
  bystander->AddAttribute("ResultOUT", QORAttr::Specobject, QORAttr::Out);
  auto shapeAccess = As<QORISpecAttrAccess>(shape);
  ASSERT_EQ(shapeAccess->SetSpecObject(shapeAccess->GetAttrKey("Result"), solid.Get()), S_OK);
  ASSERT_EQ(shapeAccess->SetSpecObject(shapeAccess->GetAttrKey("ResultOUT"), solid.Get()), S_OK);
  // Another feature that also gives the solid out (a body its last result) makes nothing of it.
  auto bystanderAccess = As<QORISpecAttrAccess>(bystander);
  ASSERT_EQ(bystanderAccess->SetSpecObject(bystanderAccess->GetAttrKey("ResultOUT"), solid.Get()), S_OK);
  Feed(reader, solid);
  reader->Update(nullptr);
  // The reader reads only the solid, but the shape gives it out, so the shape joins in. The solid
  // is a component of the shape and comes before it. The bystander is not built at all.
  EXPECT_EQ(built, (std::vector<std::string>{"solid", "shape", "reader"})) << "the shape builds before the reader";

  built.clear();
  shape->MarkForRebuild();
  EXPECT_FALSE(reader->IsUpToDate(nullptr)) << "the reader goes out of date with the shape";
  // The mark goes from the shape to the reader without touching the solid between them.
  EXPECT_TRUE(solid->IsUpToDate(nullptr));
  bystander->MarkForRebuild();
  reader->Update(nullptr);
  // The bystander was marked as well but stays out, since it gives the solid out without being its
  // father.
  EXPECT_EQ(built, (std::vector<std::string>{"shape", "reader"}));

  // A solid the shape only holds, without giving it out, is the shape's own business.
  auto kept = Step("kept"), keeper = Step("keeper"), looker = Step("looker");
  keeper->AddAttribute("Result", QORAttr::Component, QORAttr::Neutral);
  auto keeperAccess = As<QORISpecAttrAccess>(keeper);
  ASSERT_EQ(keeperAccess->SetSpecObject(keeperAccess->GetAttrKey("Result"), kept.Get()), S_OK);
  Feed(looker, kept);
  looker->Update(nullptr);
  built.clear();
  keeper->MarkForRebuild();
  // The keeper has no OUT attribute for the solid, so marking it does not reach the one who reads
  // that solid.
  EXPECT_TRUE(looker->IsUpToDate(nullptr));
}
