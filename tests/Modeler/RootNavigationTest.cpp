// The tree under a part, a body or a set, and the public operations that no library registered.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINavigateObject.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Host/Runtime/QORMetaClass.h"

// Declares a plain feature type derived from QORSpecObject for these tests. It stands at file
// scope, ahead of Tree, which creates features by that name.
QOR_DECLARE_LATE_TYPES(NavigationTest, {"NavigationTestPad", "QORSpecObject"});

namespace {
// Members are initialised in the order they are declared, and the order matters: Make() uses
// `container`, and a father must exist before its children. The result is a part holding one body,
// which holds `first` and then `second`.
struct Tree {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  // With a father, the new feature is appended to that father's descendants; without one it stays
  // a root, like the part.
  QORBaseUnknown_var Make(const char* type, const QORBaseUnknown_var& father = {}) {
    QORSpecObject_var feature = container->CreateFeature(QORLateType::Intern(type));
    QORBaseUnknown_var object(feature);
    if (father) As<QORIDescendants>(father)->Append(As<QORISpecObject>(object));
    return object;
  }
  // The destructor body runs before the members are destroyed, so the container is closed while
  // the handles to its features still exist.
  ~Tree() { container->Close(); }
  QORBaseUnknown_var part = Make("MechanicalPart");
  QORBaseUnknown_var body = Make("MechanicalTool", part);
  QORBaseUnknown_var first = Make("NavigationTestPad", body);
  QORBaseUnknown_var second = Make("NavigationTestPad", body);
};
}  // namespace

TEST(RootNavigation, APartOrABodyShowsItsFeatureListInOrderAndAPlainFeatureShowsNothing) {
  Tree tree;
  const auto body = As<QORINavigateObject>(tree.body);
  ASSERT_TRUE(body);
  const QORListValQORBaseUnknown_var children = body->GetChildren();
  ASSERT_EQ(children.Size(), 2);
  // The list counts from 1, so `first` is at 1 and `second` at 2.
  EXPECT_EQ(children[1], tree.first);
  EXPECT_EQ(children[2], tree.second);
  // Moves `second` to the front; the children are then asked for again, and the new order must
  // show.
  As<QORIDescendants>(tree.body)->SetPosition(As<QORISpecObject>(tree.second), 1);
  EXPECT_EQ(body->GetChildren()[1], tree.second) << "the tree follows the feature list";
  EXPECT_EQ(As<QORINavigateObject>(tree.part)->GetChildren().Locate(tree.body), 1);
  // A plain feature does not show an empty list: it lacks the interface altogether, so callers
  // have to test for null.
  EXPECT_FALSE(As<QORINavigateObject>(tree.first));
}

TEST(ServicesAccess, AReplaceOperationThatNoLibraryRegisteredIsNotMade) {
  QORIZviReplaceOperation_var operation;
  EXPECT_EQ(QORZviServicesAccess::CreateZviReplaceOperation(operation), E_FAIL);
  // On failure the output handle stays null, so it can be tested as well as the result code.
  EXPECT_FALSE(operation);
}
