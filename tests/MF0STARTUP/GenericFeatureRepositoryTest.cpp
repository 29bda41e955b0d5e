// A plain repository made for a branch of a generic feature's log: a specification object of its own in the
// part's container, which lists the keys of the branch's children in its "_DynamicKeys".

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeature.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORZvrInputsLog.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A branch that makes its repository itself, as the outputs branch does.
class RepositoryBranch : public QORZvrIOsLogAdapter {
 public:
  // The root log is handed in for both log arguments, so the branch hangs directly on it. The
  // using-declarations below republish the repository methods so that the tests can call them on
  // the branch itself.
  RepositoryBranch(QORIZviLog* root) : QORZvrIOsLogAdapter(root, root, "Repository") {}
  using QORZvrIOsLogAdapter::_RemoveLog;
  using QORZvrIOsLogAdapter::CreateRepository;
  using QORZvrIOsLogAdapter::GetRepository;
  using QORZvrIOsLogAdapter::SetRepository;
};

// Each test starts from a new part with one generic feature in its main body and a branch that has
// no repository yet, so a test must bind one before it asks for children.
class GenericFeatureRepository : public ::testing::Test {
 protected:
  void SetUp() override {
    part_.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
    QORIZviGenericFeature_var made;
    // A fatal failure in SetUp makes the test body be skipped, so the tests can use the root log
    // and the branch without checking them again.
    ASSERT_EQ(As<QORIZviGenericFeatureInstanciate>(part_.MainBody())->InstanciateGenericFeature(made), S_OK);
    root_ = As<QORIZviLog>(made);
    ASSERT_TRUE(root_);
    branch_ = QORMake<RepositoryBranch>(root_.Get());
  }
  QORIContainer_var Container() const { return part_.PartFeature()->GetFeatContainer(); }

  // Members are destroyed in reverse order: the branch goes before the root log it received as a
  // raw pointer, and the part goes last.
  Workbench::Part part_;
  QORIZviLog_var root_;
  QORHandle<RepositoryBranch> branch_;
};

TEST_F(GenericFeatureRepository, ARepositoryIsMadeOnceAndListsTheKeysOfItsChildren) {
  ASSERT_EQ(branch_->CreateRepository(Container()), S_OK);
  QORISpecObject_var repository;
  ASSERT_EQ(branch_->GetRepository(repository), S_OK);
  ASSERT_TRUE(repository);
  EXPECT_STREQ(repository->GetType().c_str(), "QORSpecObject");
  const auto access = As<QORISpecAttrAccess>(repository);
  const auto keys = access->GetAttrKey("_DynamicKeys");
  ASSERT_TRUE(keys);
  EXPECT_EQ(access->GetType(keys), QORAttr::List);
  EXPECT_EQ(access->GetListType(keys), QORAttr::String);

  QORIZviLog_var first, second;
  ASSERT_EQ(branch_->CreateChildLog("First", 1, first), S_OK);
  ASSERT_EQ(branch_->CreateChildLog("Second", 1, second), S_OK);
  QORList<QORString> listed;
  ASSERT_EQ(branch_->GetChildrenKeys(listed), S_OK);
  ASSERT_EQ(listed.Size(), 2);
  // List positions start at 1, and the keys come back in the order the children were created.
  EXPECT_EQ(listed[1], QORString("First"));
  EXPECT_EQ(listed[2], QORString("Second"));

  QORBreadcrumbRecorder crumbs;
  // A second creation is refused, not taken as a replacement, so the keys listed so far are not
  // lost to a new empty repository.
  EXPECT_EQ(branch_->CreateRepository(Container()), E_FAIL) << "a repository is bound already";
  EXPECT_TRUE(crumbs.Has(1000, "QORZvrIOsLogAdapter::CreateRepository"));
}

TEST_F(GenericFeatureRepository, ABranchBoundToAnExistingRepositoryFindsItsChildrenAgain) {
  ASSERT_EQ(branch_->CreateRepository(Container()), S_OK);
  QORIZviLog_var child;
  ASSERT_EQ(branch_->CreateChildLog("First", 1, child), S_OK);
  ASSERT_EQ(branch_->CreateChildLog("Second", 1, child), S_OK);
  QORISpecObject_var repository;
  ASSERT_EQ(branch_->GetRepository(repository), S_OK);

  // The new branch shares only the root and the repository with the first one, so whatever it
  // finds must come from the repository.
  const auto again = QORMake<RepositoryBranch>(root_.Get());
  ASSERT_EQ(again->SetRepository(repository), S_OK);
  QORList<QORString> keys;
  ASSERT_EQ(again->GetChildrenKeys(keys), S_OK);
  EXPECT_EQ(keys, (QORList<QORString>{"First", "Second"}));
  // This also leaves a non-null log in the handle, which the removals below need as an argument.
  ASSERT_EQ(again->GetChildLog("Second", 1, child), S_OK);
  EXPECT_TRUE(child);

  QORBreadcrumbRecorder crumbs;
  // The log is valid here, so the failure is due to the key alone; a null log with a listed key
  // fails at another code, 2000.
  EXPECT_EQ(again->_RemoveLog("Third", child), E_FAIL) << "a key the repository does not list";
  EXPECT_TRUE(crumbs.Has(7000, "QORZvrIOsLogAdapter::_RemoveLog"));
  EXPECT_EQ(again->_RemoveLog("First", QORIZviLog_var()), E_FAIL);
  EXPECT_TRUE(crumbs.Has(2000, "QORZvrIOsLogAdapter::_RemoveLog"));
  // The log passed is the one fetched for "Second", yet the entry that goes is "First": the key
  // decides what is removed from the list.
  ASSERT_EQ(again->_RemoveLog("First", child), S_OK);
  ASSERT_EQ(again->GetChildrenKeys(keys), S_OK);
  EXPECT_EQ(keys, (QORList<QORString>{"Second"}));

  // A feature without the list of keys cannot be bound.
  const auto other = QORMake<RepositoryBranch>(root_.Get());
  // The failed binding leaves the branch unbound, so the removal after it stops at code 1000,
  // before the key matters.
  EXPECT_EQ(other->SetRepository(part_.PartFeature()), E_FAIL);
  EXPECT_TRUE(crumbs.Has(2000, "QORZvrIOsLogAdapter::SetRepository"));
  EXPECT_EQ(other->_RemoveLog("Second", child), E_FAIL) << "nothing bound";
  EXPECT_TRUE(crumbs.Has(1000, "QORZvrIOsLogAdapter::_RemoveLog"));
}

TEST_F(GenericFeatureRepository, ARepositoryNeedsAContainer) {
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(branch_->CreateRepository(QORIContainer_var()), E_FAIL);
  EXPECT_TRUE(crumbs.Has(2000, "QORZvrIOsLogAdapter::CreateRepository"));
  QORISpecObject_var repository;
  // Asking for a repository that was never made succeeds with a null handle. Callers have to test
  // the handle, not only the result code.
  EXPECT_EQ(branch_->GetRepository(repository), S_OK);
  EXPECT_FALSE(repository);
}

}  // namespace
