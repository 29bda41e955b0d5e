// Edits of the symbolic-group model through the operator that the part gives.

#include <gtest/gtest.h>

#include <memory>

#include "SymbolicGroupParts.h"

using namespace SymbolicGroupParts;

namespace {

/// One operator run and what it left.
struct Outcome {
  HRESULT status = E_FAIL;
  QORIZviSymbolicGroupModelElement_var created;
  QORListValQORIZviSymbolicGroupModelElement_var modified;
  QORError_var error;
  QORSGErrorKind Kind() const { return error ? static_cast<QORSGError*>(error.Get())->GetKind() : 0; }
};

class SymbolicGroupOperator : public ::testing::Test {
 protected:
  QORIZviSymbolicGroupOperator_var NewOperator(int operation, int element) {
    QORIZviSymbolicGroupOperator_var op;
    EXPECT_EQ(As<QORIZviPartAccess>(part_.PartFeature())->CreateSymbolicGroupOperator(operation, element, op), S_OK);
    return op;
  }
  static QORZviSymbolicGroupOperatorInput& Input(const QORIZviSymbolicGroupOperator_var& op) {
    QORZviSymbolicGroupOperatorInput* input = nullptr;
    op->GetSGOperatorInput(input);
    return *input;
  }
  static Outcome Run(const QORIZviSymbolicGroupOperator_var& op) {
    Outcome outcome;
    QORSGError* error = nullptr;
    outcome.status = op->Run(&error);
    outcome.error = QORError_var(error);
    if (error) error->Release();
    QORZviSymbolicGroupOperatorResult* result = nullptr;
    op->GetSGOperatorResult(result);
    result->GetCreatedElement(outcome.created);
    result->GetModifiedElements(outcome.modified);
    return outcome;
  }
  Outcome CreateSet() { return Run(NewOperator(SGOperation::Creation, SGElement::Set)); }
  Outcome CreateReference(std::initializer_list<const wchar_t*> path) {
    const auto op = NewOperator(SGOperation::Creation, SGElement::Reference);
    Input(op).SetPathName(Path(path));
    return Run(op);
  }

  Workbench::Part part_;
};

}  // namespace

TEST_F(SymbolicGroupOperator, CreatesThePartsOneSet) {
  const Outcome first = CreateSet();
  ASSERT_EQ(first.status, S_OK);
  EXPECT_TRUE(As<QORIZviSymbolicGroupSet>(first.created) == SetOf(part_));
  EXPECT_EQ(first.modified.Size(), 0);
  EXPECT_FALSE(first.error);
  EXPECT_EQ(As<QORISpecObject>(first.created)->GetName(), QORUnicodeString("SymbolicGroupSet"));

  const Outcome second = CreateSet();
  EXPECT_EQ(second.status, E_FAIL);
  EXPECT_EQ(second.Kind(), SGErrorKind::SetExists);
  EXPECT_FALSE(second.created);
  EXPECT_EQ(As<QORIDescendants>(part_.PartFeature())->GetDirectChildren("QORIZviSymbolicGroupSet").Size(), 1);
}

TEST_F(SymbolicGroupOperator, ReferenceWhosePathNamesNoGroupListensOnTheSet) {
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome made = CreateReference({L"Holes", L"Deep"});
  ASSERT_EQ(made.status, S_OK);
  EXPECT_EQ(made.Kind(), SGErrorKind::ReferenceCreated);
  EXPECT_EQ(made.error->GetInformationOnErrorType(), kSGInformative);
  const auto reference = As<QORIZviSymbolicGroupReference>(made.created);
  QORIZviSymbolicGroup_var group;
  EXPECT_EQ(reference->GetSymbolicGroup(group), S_FALSE);
  unsigned char listens = 0;
  QORIZviGlobalListener_var listener = As<QORIZviGlobalListener>(reference);
  As<QORIZviGlobalDispatcher>(SetOf(part_))->ExistZvrListener(listener, listens);
  EXPECT_EQ(listens, 1);
}

TEST_F(SymbolicGroupOperator, ReferenceMadeBeforeTheSetListensOnItOnceTheSetIsMade) {
  const Outcome made = CreateReference({L"Holes"});
  ASSERT_EQ(made.status, S_OK);
  ASSERT_EQ(CreateSet().status, S_OK);
  unsigned char listens = 0;
  QORIZviGlobalListener_var listener = As<QORIZviGlobalListener>(made.created);
  As<QORIZviGlobalDispatcher>(SetOf(part_))->ExistZvrListener(listener, listens);
  EXPECT_EQ(listens, 1);
}

TEST_F(SymbolicGroupOperator, DeletingTheSetReportsItAsDoneAndWarnsNoReference) {
  const Outcome set = CreateSet();
  const auto op = NewOperator(SGOperation::Deletion, SGElement::Set);
  Input(op).SetOperand(QORBaseUnknown_var(set.created.Get()));
  const Outcome deleted = Run(op);
  EXPECT_EQ(deleted.status, S_OK);
  EXPECT_EQ(deleted.Kind(), SGErrorKind::SetDeleted);
  EXPECT_EQ(deleted.modified.Size(), 0);
  EXPECT_FALSE(SetOf(part_));
}

TEST_F(SymbolicGroupOperator, RefusesMissingOrRepeatedInputBeforeAnyChange) {
  const auto unnamed = NewOperator(SGOperation::Creation, SGElement::Group);
  EXPECT_EQ(Run(unnamed).status, E_INVALIDARG);
  const auto deleteReference = NewOperator(SGOperation::Deletion, SGElement::Reference);
  EXPECT_EQ(Run(deleteReference).status, E_INVALIDARG);

  const Outcome set = CreateSet();
  const auto modify = NewOperator(SGOperation::Modification, SGElement::Group);
  EXPECT_EQ(Input(modify).SetOperand(QORBaseUnknown_var(set.created.Get())), S_OK);
  EXPECT_EQ(Input(modify).SetOperand(QORBaseUnknown_var(part_.PartFeature().Get())), E_FAIL);
  EXPECT_EQ(Input(modify).SetName(L""), E_FAIL);
  EXPECT_EQ(Run(modify).status, E_INVALIDARG);

  QORIZviSymbolicGroupOperator_var none;
  EXPECT_EQ(As<QORIZviPartAccess>(part_.PartFeature())->CreateSymbolicGroupOperator(0, SGElement::Set, none), E_FAIL);
  QORZviSymbolicGroupOperator* owned = nullptr;
  ASSERT_EQ(As<QORIZviPartAccess>(part_.PartFeature())
                ->CreateSymbolicGroupOperator(SGOperation::Creation, SGElement::Set, owned),
            S_OK);
  std::unique_ptr<QORZviSymbolicGroupOperator> guard(owned);
  EXPECT_EQ(owned->Run(nullptr), E_FAIL);  // the set exists already
}
