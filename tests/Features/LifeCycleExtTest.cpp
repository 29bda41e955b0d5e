// The removal base of the extensions that take part in removing a feature, and what a deletion and the
// closing of a container tell the features they remove.

#include <string>
#include <utility>
#include <vector>

#include "FeatureFixture.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORSpecLifeCycleObjectExt.h"
#include "Host/Runtime/QORComponentState.h"

namespace {

/// Counts its removals on "Hole" features before the base removal runs.
class CountingRemoval : public QORSpecLifeCycleObjectExt {
  QOR_CLASS(CountingRemoval);

 public:
  // The count is static because the tests reach the extension only through the feature it extends.
  // It outlasts a test, so a test sets it to 0 before the removal it counts.
  static inline int removals = 0;
  void remove(int mode) override {
    ++removals;
    // The base removal does the actual work. Without this call the hole would be counted but stay
    // in the container and under its father.
    QORSpecLifeCycleObjectExt::remove(mode);
  }
};

QOR_REGISTER(CountingRemoval).Kind(2).Extends("Hole").Answers<LifeCycleObject>();

// One list shared by all the extensions and callbacks here, so that the order of their entries
// shows the order of the calls. It outlasts each test and has to be cleared before the part that
// is checked.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

/// Notes the removals of bodies and pads with their mode, and the deletions their extensions hear of.
class NotingRemoval : public QORSpecLifeCycleObjectExt, public QORComponentStateHandler {
  QOR_CLASS(NotingRemoval);

 public:
  void remove(int mode) override {
    // Noted before the base removal, because that one goes on to the components. This is why "body
    // removed" comes ahead of "pad removed".
    Heard().push_back(Name() + " removed " + std::to_string(mode));
    QORSpecLifeCycleObjectExt::remove(mode);
  }
  HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) override {
    // Only the change to Deleted is noted; every change, this one included, is still passed on to
    // the base handler.
    if (toState == QORComponentState::Deleted) Heard().push_back(Name() + " deleted");
    return QORComponentStateHandler::ChangeComponentState(fromState, toState, context);
  }

 private:
  std::string Name() { return As<QORISpecObject>(this)->GetName().ConvertToChar(); }
};

// This holds for every "Body" and "Pad" made in these tests, so the body of ThreeSolids below
// writes its entries too, while its solids do not.
QOR_REGISTER(NotingRemoval).Kind(2).Extends("Body", "Pad").Answers<LifeCycleObject>();

/// A body holding a pad, each with its delete event noted, both up to date.
struct BodyAndPad {
  // The parameters hide the members of the same name and are moved from here, so the body of the
  // constructor has to write this->body and this->pad.
  BodyAndPad(QORISpecObject_var body, QORISpecObject_var pad) : body(std::move(body)), pad(std::move(pad)) {
    As<QORIDescendants>(this->body)->Append(this->pad);
    for (const QORISpecObject_var& feature : {this->body, this->pad}) {
      // The text is built now and copied into the callback, which then needs nothing from the
      // feature when the event is sent.
      const std::string event = std::string(feature->GetName().ConvertToChar()) + " delete event";
      GetDefaultCallbackManager(feature.Get())
          ->AddCallback(As<QORISpecEvents>(feature)->GetDeleteEventName(), nullptr,
                        [event](const char*, QORBaseUnknown*, QORBaseUnknown*) { Heard().push_back(event); });
    }
    // Updating the body brings the pad it holds up to date as well. The tests rely on this to see
    // whether a removal puts the two out of date.
    this->body->Update(nullptr);
    // Drops what the preparation and earlier tests left, so that the expected lists start at the
    // removal.
    Heard().clear();
  }
  QORISpecObject_var body, pad;
};

}  // namespace

TEST_F(FeatureFixture, AnExtensionsRemovalEndsInTheModelersRemoval) {
  auto body = Make("Body");
  auto hole = Make("Hole");
  As<QORIDescendants>(body)->Append(hole);
  // Taken while the hole is still in the container, to look it up again after the removal.
  const auto identifier = hole->GetUniqueIdentifier();
  ASSERT_TRUE(container_->FindFeature(identifier));
  CountingRemoval::removals = 0;
  As<LifeCycleObject>(hole)->remove(0);
  EXPECT_EQ(CountingRemoval::removals, 1);
  EXPECT_FALSE(container_->FindFeature(identifier));
  // The test's own handle keeps the hole alive, so it can still be asked for its father once
  // removed.
  EXPECT_FALSE(hole->GetFather());
}

TEST_F(FeatureFixture, ADeletedFeatureHearsItOnceItsComponentsWentAndItsDeleteEventWasSent) {
  BodyAndPad features(Make("Body", "body"), Make("Pad", "pad"));
  As<LifeCycleObject>(features.body)->remove(0);
  // The pad goes through its whole removal (noted, event sent, told deleted) inside that of the
  // body, whose own event and deletion come last. The mode 0 given to the body reaches the pad
  // unchanged.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"body removed 0", "pad removed 0", "pad delete event", "pad deleted",
                                               "body delete event", "body deleted"}));
  // A deletion leaves both out of date, unlike the closing of a container in the next test.
  EXPECT_FALSE(features.body->IsUpToDate(nullptr));
  EXPECT_FALSE(features.pad->IsUpToDate(nullptr));
}

TEST_F(FeatureFixture, AClosingContainerRemovesEachFeatureBeforeItsComponentsAndNothingIsDeletedOrRebuilt) {
  BodyAndPad features(Make("Body", "body"), Make("Pad", "pad"));
  // A feature without a father, to show that closing also reaches what no other removal leads to.
  const QORISpecObject_var alone = Make("Pad", "alone");
  alone->Update(nullptr);
  const auto body = features.body->GetUniqueIdentifier(), pad = features.pad->GetUniqueIdentifier();
  container_->Close();
  // Closing passes mode 1. The delete callbacks of body and pad are in place, yet neither their
  // events nor any "deleted" entry shows up.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"body removed 1", "pad removed 1", "alone removed 1"}));
  EXPECT_FALSE(container_->FindFeature(body) || container_->FindFeature(pad));
  EXPECT_FALSE(features.pad->GetFather());
  // Still up to date, as the updates before the closing left them: losing its father did not put
  // the pad out of date.
  EXPECT_TRUE(features.pad->IsUpToDate(nullptr));
  EXPECT_TRUE(alone->IsUpToDate(nullptr));
}

namespace {

/// Notes the removals of solids with the children their father holds at that moment.
class ListingRemoval : public QORSpecLifeCycleObjectExt {
  QOR_CLASS(ListingRemoval);

 public:
  void remove(int mode) override {
    const QORISpecObject_var solid = As<QORISpecObject>(this);
    // ChildrenOf puts a space before each name, so "from" needs none after it: "s1 removed 0 from
    // s1 s2 s3".
    Heard().push_back(std::string(solid->GetName().ConvertToChar()) + " removed " + std::to_string(mode) + " from" +
                      ChildrenOf(solid->GetFather()));
    // The list has to be taken before this call, after which the solid is no longer among the
    // children of its father.
    QORSpecLifeCycleObjectExt::remove(mode);
  }
  static std::string ChildrenOf(const QORISpecObject_var& father) {
    std::string names;
    // A feature without a father gives an empty text.
    if (father)
      for (const QORISpecObject_var& child : As<QORIDescendants>(father)->GetDirectChildren("QORISpecObject"))
        names += " " + std::string(child->GetName().ConvertToChar());
    return names;
  }
};

QOR_REGISTER(ListingRemoval).Kind(2).Extends("Solid").Answers<LifeCycleObject>();

/// A body holding the solids s1, s2 and s3, whose delete events are noted with the children of the body.
struct ThreeSolids : FeatureFixture {
  QORISpecObject_var body;

  void SetUp() override {
    // This makes the container, which Make needs, so it has to come first.
    FeatureFixture::SetUp();
    body = Make("Body", "body");
    for (const char* name : {"s1", "s2", "s3"}) {
      const QORISpecObject_var solid = Make("Solid", name);
      As<QORIDescendants>(body)->Append(solid);
      GetDefaultCallbackManager(solid.Get())
          ->AddCallback(As<QORISpecEvents>(solid)->GetDeleteEventName(), nullptr,
                        [solid = solid.Get()](const char*, QORBaseUnknown*, QORBaseUnknown*) {
                          Heard().push_back(std::string(solid->GetName().ConvertToChar()) + " delete event from" +
                                            ListingRemoval::ChildrenOf(solid->GetFather()));
                        });
    }
    Heard().clear();
  }
};

}  // namespace

TEST_F(ThreeSolids, ADeletedFatherLosesItsChildrenFromTheFrontEachHearingItWhileTheOthersAreThere) {
  As<LifeCycleObject>(body)->remove(0);
  // Each solid is still listed when its own delete event is sent and gone when the next removal
  // starts: s1 sees three children, s2 two, s3 one. The body has no callback on its delete event,
  // so only its removal and its deletion appear, noted by NotingRemoval.
  EXPECT_EQ(Heard(),
            (std::vector<std::string>{"body removed 0", "s1 removed 0 from s1 s2 s3", "s1 delete event from s1 s2 s3",
                                      "s2 removed 0 from s2 s3", "s2 delete event from s2 s3", "s3 removed 0 from s3",
                                      "s3 delete event from s3", "body deleted"}));
  EXPECT_EQ(As<QORIDescendants>(body)->GetNumberOfChildren(), 0);
}

TEST_F(ThreeSolids, AClosingContainerTakesTheChildrenOfAFatherFromTheFront) {
  container_->Close();
  // The children shrink from the front as in a deletion, but with mode 1 and without the delete
  // events, although each solid has a callback for its own.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"body removed 1", "s1 removed 1 from s1 s2 s3",
                                               "s2 removed 1 from s2 s3", "s3 removed 1 from s3"}));
  EXPECT_EQ(As<QORIDescendants>(body)->GetNumberOfChildren(), 0);
}
