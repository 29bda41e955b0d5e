// Features in a pair of feature extensions keep the update of both sides in step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Features/QORIOsmExtension.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Kivaform/MF0GEOM/QORMfExtensionUpdate.h"
#include "Workbench/Builder/Part.h"

using namespace QORAttr;

// Both start-ups declared here have an input TestSize, and changing it is how the tests put a
// feature out of date. The fixtures place the paired solid at either end of AddExtension: extended
// by two plain features in one, extending a plain feature in the other. A test then asks for the
// up-to-date state, runs an update and reads how often the paired solid was built. That count
// lives in one counter shared by all tests, so each SetUp sets it back to zero before it makes
// features.
QOR_DECLARE_STARTUPS(ExtensionUpdateTests, {"TestPairedSolid", "", "", "Solid", {{"TestSize", Double, 0, In}}},
                     {"TestPlainFeature", "", "", "", {{"TestSize", Double, 0, In}}});

namespace {

// The reference lets SetUp assign the counter and Build increment it, although Build runs on an
// object that the fixture does not create itself.
int& Builds() {
  static int builds = 0;
  return builds;
}

/// A paired solid whose build only counts that it ran.
class TestPairedSolid : public QORMfExtensionUpdate {
  QOR_CLASS(TestPairedSolid);

 public:
  int Build() override {
    ++Builds();
    return 0;
  }
};

// The listed interfaces are how the tests reach the class: Update, UpToDate and Pair all start
// from QORISpecUpdate.
QOR_REGISTER(TestPairedSolid)
    .Kind(2)
    .Base("QORMfExtensionUpdate")
    .Declares("TestPairedSolid", "Solid")
    .Extends("TestPairedSolid")
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject>();

class ExtensionPair : public ::testing::Test {
 protected:
  QORISpecObject_var Make(const char* type, const wchar_t* name) {
    const QORIContainer_var container = part.PartFeature()->GetFeatContainer();
    const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), type, type, container);
    EXPECT_TRUE(startUp);
    // ASSERT macros need a function that returns void, so a missing start-up is reported as a
    // non-fatal failure and a null feature goes back to the caller.
    return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
  }
  static void SetSize(const QORISpecObject_var& feature, double size) {
    const auto access = As<QORISpecAttrAccess>(feature);
    // The key is looked up on the feature itself, so the same helper serves both start-ups.
    access->SetDouble(access->GetAttrKey("TestSize"), size);
  }
  static int UpToDate(const QORISpecObject_var& feature) {
    return As<QORISpecUpdate>(feature)->IsUpToDate(QORBaseUnknown_var());
  }
  static void Update(const QORISpecObject_var& feature) { As<QORISpecUpdate>(feature)->Update(QORBaseUnknown_var()); }
  static QORMfExtensionUpdate* Pair(const QORISpecObject_var& feature) {
    // The cast gives null when the object behind the update interface is no QORMfExtensionUpdate,
    // so callers check it before use.
    return dynamic_cast<QORMfExtensionUpdate*>(As<QORISpecUpdate>(feature).Get());
  }
  Workbench::Part part;
};

/// A paired solid that two plain features extend.
class ExtendedSide : public ExtensionPair {
 protected:
  void SetUp() override {
    Builds() = 0;
    extended = Make("TestPairedSolid", L"Extended");
    first = Make("TestPlainFeature", L"First");
    second = Make("TestPlainFeature", L"Second");
    const auto extendable = As<QORIOsmExtendable>(extended);
    ASSERT_EQ(extendable->AddExtension(first), S_OK);
    ASSERT_EQ(extendable->AddExtension(second), S_OK);
  }
  QORISpecObject_var extended, first, second;
};

/// A paired solid that extends a plain feature.
class ExtensionSide : public ExtensionPair {
 protected:
  void SetUp() override {
    Builds() = 0;
    base = Make("TestPlainFeature", L"Base");
    extension = Make("TestPairedSolid", L"Extension");
    ASSERT_EQ(As<QORIOsmExtendable>(base)->AddExtension(extension), S_OK);
  }
  QORISpecObject_var base, extension;
};

}  // namespace

TEST_F(ExtendedSide, TheExtendedFeatureUpdatesItsExtensionsAndItself) {
  SetSize(first, 1);
  // This makes the later check meaningful: only the update of the extended feature can bring the
  // first extension up to date.
  ASSERT_FALSE(UpToDate(first));
  Update(extended);
  // Only the paired solid counts its builds; the two plain extensions add nothing to the number.
  EXPECT_EQ(Builds(), 1);
  EXPECT_TRUE(UpToDate(first));
  EXPECT_TRUE(UpToDate(extended));
}

TEST_F(ExtendedSide, TheExtendedFeatureIsOutOfDateAsSoonAsOneExtensionIs) {
  Update(extended);
  ASSERT_TRUE(UpToDate(extended));
  SetSize(second, 4);
  EXPECT_FALSE(UpToDate(extended));
  Update(extended);
  // The first update built once and the change of one extension causes exactly one more build.
  EXPECT_EQ(Builds(), 2);
  EXPECT_TRUE(UpToDate(extended));
}

TEST_F(ExtendedSide, AnExtensionThatStopsIsNoLongerFollowed) {
  Update(extended);
  auto* pair = Pair(extended);
  ASSERT_TRUE(pair);
  // A null extension must pass without effect; the first extension is still followed at the end of
  // the test.
  pair->StopUpdatingExtension(nullptr);
  pair->StopUpdatingExtension(second.Get());
  // The extension is taken out on both sides, from the pair's dependencies and from the
  // extendable's own list.
  ASSERT_EQ(As<QORIOsmExtendable>(extended)->RemoveExtension(second), S_OK);
  SetSize(second, 9);
  EXPECT_TRUE(UpToDate(extended)) << "the second extension left the dependencies";
  // The first extension still counts, so the stop concerned the second one alone.
  SetSize(first, 9);
  EXPECT_FALSE(UpToDate(extended));
}

TEST_F(ExtendedSide, AFeatureWithoutExtensionsListsNone) {
  const auto lone = Make("TestPairedSolid", L"Lone");
  std::unique_ptr<QORListValQORBaseUnknown_var> list;
  const HRESULT listed = Pair(lone)->ListExtensionsToUpdate(QORISpecObject::IID(), list);
  // A failure, a missing list and an empty list all count as "none". The order matters, as the
  // null test guards the call to Size.
  EXPECT_TRUE(FAILED(listed) || !list || list->Size() == 0);
  Update(lone);
  // Having nothing to follow does not keep the solid from being built.
  EXPECT_EQ(Builds(), 1);
}

TEST_F(ExtensionSide, AnExtensionFollowsTheInputsOfTheFeatureItExtends) {
  Update(extension);
  EXPECT_EQ(Builds(), 1);
  ASSERT_TRUE(UpToDate(extension));
  SetSize(base, 7);
  EXPECT_FALSE(UpToDate(extension)) << "the extended feature is an input of its extension";
  Update(extension);
  // The extension was not touched itself; the new size of its base alone caused the second build.
  EXPECT_EQ(Builds(), 2);
  EXPECT_TRUE(UpToDate(extension));
}
