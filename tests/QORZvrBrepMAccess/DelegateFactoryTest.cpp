// The delegate factory on a pad's faces: delegates made and reused under static contracts, the contracts it
// refuses or turns selecting, and its answers as the object modeler's factory of function calls.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>

#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractServices.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrDelegateFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Workbench/Builder/Part.h"

namespace {

QORIZviContract_var Make(const char* className) { return QORCreateInstance<QORIZviContract>(className); }

// Starts from the unknown type, so a contract that does not set its type reads as unknown and not
// as an arbitrary value.
QORZvrContractType TypeOf(const QORIZviContract_var& contract) {
  QORZvrContractType type = ZvrContractUnknownType;
  As<QORIZvrContractPrivate>(contract)->GetType(type);
  return type;
}

class DelegateFactory : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    top = QORBRepDecodeCellInBody(As<QORCell>(pad.FaceAt({50, 25, 20}).cell), pad.Result());
    ASSERT_TRUE(top);
    object = QORMake<QORObject>("DelegateFactory");
    // Both interfaces are taken from the same object, so delegates and function calls are tested
    // on one factory instance.
    factory = As<QORIZviGeomDelegateFactory>(object);
    calls = As<QORIOmbFunctionCallFactory>(object);
    ASSERT_TRUE(factory && calls);
  }
  // Makes a new contract on each call. That matters because creating a delegate freezes the
  // contract handed in, and a shared one would carry this state into other checks.
  QORIZviContract_var InitialAtPad() const {
    const auto contract = Make("QORZvrContractInitial");
    As<QORIZvrContractPrivate>(contract)->SetCacheResolutionLevel(QORZvrSpecLevel(pad.Spec()));
    return contract;
  }
  // GetBestContract is called on the implementing class and not through the interface, hence the
  // cast from the interface pointer.
  QORZvrDelegateFactory& Implementation() const { return *dynamic_cast<QORZvrDelegateFactory*>(factory.Get()); }

  Workbench::Part part;
  Workbench::Feature pad;
  QORIBRepAccess_var top;
  QORBaseUnknown_var object;
  QORIZviGeomDelegateFactory_var factory;
  QORIOmbFunctionCallFactory_var calls;
};

TEST_F(DelegateFactory, TheFactoryIsReachedThroughItsLateType) {
  QORHandle<QORBaseUnknown> made;
  // Creation by type name must lead to an object that knows its type and answers the factory
  // interface.
  ASSERT_EQ(QORCreateFromLateType("DelegateFactory", made), S_OK);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->IsAKindOf("DelegateFactory"));
  EXPECT_TRUE(As<QORIZviGeomDelegateFactory>(made));
  // This entry exists but is not implemented; delegates are made through the calls used in the
  // tests below.
  EXPECT_EQ(factory->CreateDelegateOnGeometry(), E_NOTIMPL);
}

TEST_F(DelegateFactory, TheCallersContractIsFrozenNotChanged) {
  const auto contract = InitialAtPad();
  // The identifier is read before the delegate is made, so that it can be compared afterwards with
  // that of the contract the delegate uses.
  const std::int32_t word = [&] {
    std::int32_t identifier = 0;
    QORZvrContractServices::GetIdentifierOfContract(contract, identifier);
    return identifier;
  }();
  QORIZviGeometryAccess_var delegate;
  ASSERT_EQ(factory->CreateDelegate(QORBaseUnknown_var(top), contract, delegate, 0), S_OK);
  ASSERT_TRUE(delegate);
  int frozen = 0;
  As<QORIZvrContractPrivate>(contract)->IsModificationFrozen(frozen);
  EXPECT_EQ(frozen, 1);
  QORIZviContract_var used;
  delegate->GetContract(used);
  // The delegate holds another contract object than the caller's, but one with the same
  // identifier. A later change to either must not assume that they are the same instance.
  EXPECT_NE(used, contract);
  std::int32_t usedWord = 0;
  QORZvrContractServices::GetIdentifierOfContract(used, usedWord);
  EXPECT_EQ(usedWord, word);

  QORListValQORBaseUnknown_var cells;
  ASSERT_EQ(delegate->GetCells(cells), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  // These lists count from 1: with a size of 1, cells[1] is the sole element.
  EXPECT_EQ(cells[1], pad.FaceAt({50, 25, 20}).cell);
}

TEST_F(DelegateFactory, AFilteringContractMakesNoDelegateOfAnAccess) {
  const auto contract = InitialAtPad();
  // The filter is the one difference from the contract that succeeds in the test above, so the
  // refusal is due to it.
  contract->SetFCApplicativeFilter(QORUnicodeString(L"SheetMetal"));
  QORBreadcrumbRecorder crumbs;
  QORIZviGeometryAccess_var delegate;
  EXPECT_EQ(factory->CreateDelegate(QORBaseUnknown_var(top), contract, delegate, 0), E_FAIL);
  EXPECT_FALSE(delegate);
  EXPECT_TRUE(crumbs.Has(301, "QORZvrDelegateFactory::CreateDelegate"));
}

TEST_F(DelegateFactory, AnAccessDecodedFromATopologyGetsItsDelegate) {
  const auto contract = InitialAtPad();
  QORIZviGeometryAccess_var delegate;
  // Starts from a bare cell and not from an access. The factory has to decode it in the body it is
  // given, which is why a null body fails below.
  const QORTopology_var face = As<QORTopology>(pad.FaceAt({50, 25, 20}).cell);
  EXPECT_EQ(factory->CreateDelegateOnTopologyInBody(face, pad.Result(), contract, delegate), S_OK);
  EXPECT_TRUE(delegate);
  QORIZviGeometryAccess_var none;
  EXPECT_EQ(factory->CreateDelegateOnTopologyInBody(face, QORBody_var(), contract, none), E_FAIL);
  EXPECT_EQ(factory->CreateDelegateOnTopologyInBody(face, pad.Result(), QORIZviContract_var(), none), E_FAIL);
  EXPECT_FALSE(none);
}

TEST_F(DelegateFactory, ADynamicContractOnASolidsFaceTurnsSelecting) {
  QORIZviContract_var contract = Make("QORZvrContractHighestTool");
  {
    // The recorder lives in its own block, which also fixes the order: the null contract fails
    // without a breadcrumb, and this can be seen just while the record is empty. The null element
    // then leaves 9101.
    QORBreadcrumbRecorder crumbs;
    QORIZviContract_var none;
    EXPECT_EQ(Implementation().GetBestContract(QORBaseUnknown_var(top), none), E_FAIL);
    EXPECT_TRUE(crumbs.Breadcrumbs().empty());
    EXPECT_EQ(Implementation().GetBestContract(QORBaseUnknown_var(), contract), E_FAIL);
    EXPECT_TRUE(crumbs.Has(9101, "Erreur QORZvrDelegateFactory::GetBestContract"));
  }
  // The tool of a pad's face is a body, not a geometrical set: the dynamic resolution cannot hold.
  ASSERT_EQ(Implementation().GetBestContract(QORBaseUnknown_var(top), contract), S_OK);
  EXPECT_EQ(TypeOf(contract), ZvrContractSelectingType);
  QORZvrSpecLevel resolution;
  As<QORIZvrContractPrivate>(contract)->GetCacheResolutionLevel(resolution);
  EXPECT_EQ(resolution.GetSpecLevelFeature(), pad.Spec());
  // A static contract is kept, at the target's level.
  QORIZviContract_var last = Make("QORZvrContractLast");
  // Same face, other kind of contract: Last keeps its type where HighestTool was exchanged.
  ASSERT_EQ(Implementation().GetBestContract(QORBaseUnknown_var(top), last), S_OK);
  EXPECT_EQ(TypeOf(last), ZvrContractLastType);
}

TEST_F(DelegateFactory, FunctionCallsNeedALinkableTargetAndANamingContext) {
  QORBreadcrumbRecorder crumbs;
  QORIOmbFunctionCall_var call;
  QORILinkableObject_var container;
  // An object that is not linkable, used to tell a null target from an unsuitable one.
  const auto plain = QORMake<QORObject>("QORNull");
  EXPECT_EQ(calls->CreateFunctionCall(plain.Get(), nullptr, call, container), E_INVALIDARG);
  EXPECT_TRUE(crumbs.Has(1000, "Erreur QORZvrDelegateFactory::CreateFunctionCall"));
  // Octets are supplied here, so what is missing is the naming context. Code 1000 is shared with
  // CreateFunctionCall, and the method name in the text separates the two.
  EXPECT_EQ(calls->UnmarshallFunctionCall(nullptr, {1, 2, 3, 4, 5}, nullptr, call), E_INVALIDARG);
  EXPECT_TRUE(crumbs.Has(1000, "Erreur QORZvrDelegateFactory::UnmarshallFunctionCall"));
  QORListValQORIOmbFunctionCall_var found;
  // The lookup separates its causes by code: 666 for a null target, 777 for one that is not
  // linkable. In both cases the list stays empty.
  EXPECT_EQ(calls->GetExistingFunctionCalls(nullptr, nullptr, found), E_FAIL);
  EXPECT_TRUE(crumbs.Has(666, "Erreur QORZvrDelegateFactory::GetExistingFunctionCalls"));
  EXPECT_EQ(calls->GetExistingFunctionCalls(plain.Get(), nullptr, found), E_FAIL);
  EXPECT_TRUE(crumbs.Has(777, "Erreur QORZvrDelegateFactory::GetExistingFunctionCalls"));
  EXPECT_TRUE(found.IsEmpty());
}

TEST_F(DelegateFactory, AFunctionCallIsADelegateKeptInTheBRepContainer) {
  const auto contract = InitialAtPad();
  QORIOmbFunctionCall_var call;
  QORILinkableObject_var container;
  ASSERT_EQ(calls->CreateFunctionCall(top.Get(), contract.Get(), call, container), S_OK);
  ASSERT_TRUE(call);
  EXPECT_EQ(container, part.Document()->Container("QORMFBRP"));
  QORIOmbFunctionCall_var existing;
  // Asking with the same target and contract gives back the very call made above, not a second one
  // beside it.
  EXPECT_EQ(calls->GetExistingFunctionCall(top.Get(), contract.Get(), existing), S_OK);
  EXPECT_EQ(existing, call);

  QORIOmbFunction_var function;
  // Empty octets are no error: the call returns S_OK with a null function, so a caller has to test
  // the pointer as well as the result.
  EXPECT_EQ(calls->UnmarshallFunction({}, function), S_OK);
  EXPECT_FALSE(function);
  std::vector<std::uint8_t> octets;
  // Round trip: the contract is written to octets and read back, and the new object must still be
  // of the initial type.
  ASSERT_EQ(As<QORIOmbFunction>(contract)->MarshallFunction(octets), S_OK);
  ASSERT_EQ(calls->UnmarshallFunction(octets, function), S_OK);
  EXPECT_EQ(TypeOf(As<QORIZviContract>(function)), ZvrContractInitialType);
}

/// With the new delegates on, the factory chooses the contract itself.
class NewDelegateFactory : public DelegateFactory {
 protected:
  // The variable applies to the whole process, so it is set just when this test has the process to
  // itself. Setting it before the suite's first SetUp means it is in place when the factory is
  // made.
  static void SetUpTestSuite() {
    if (QORTestSupport::RunsAlone()) setenv("ACTIVE_NEW_DELEGATE", "1", 1);
  }
  // Needs no condition, as unsetting a variable that was not set does nothing.
  static void TearDownTestSuite() { unsetenv("ACTIVE_NEW_DELEGATE"); }
};

TEST_F(NewDelegateFactory, AChangeOfContractIsSpottedAndTheDelegateResolvesAtTheTarget) {
  // Goes with the RunsAlone() condition in SetUpTestSuite: the body needs the process in which the
  // variable was set.
  QOR_TEST_IN_OWN_PROCESS();
  const auto contract = Make("QORZvrContractHighestTool");
  QORBreadcrumbRecorder crumbs;
  QORIZviGeometryAccess_var delegate;
  ASSERT_EQ(factory->CreateDelegate(QORBaseUnknown_var(top), contract, delegate, 0), S_OK);
  ASSERT_TRUE(delegate);
  EXPECT_TRUE(crumbs.Has(151515, "Change of contract spotted !"));
  // Unlike a direct call of GetBestContract, CreateDelegate leaves the caller's contract as
  // HighestTool; the selecting type shows up in the delegate's own contract.
  EXPECT_EQ(TypeOf(contract), ZvrContractHighestToolType);
  QORIZviContract_var used;
  delegate->GetContract(used);
  EXPECT_EQ(TypeOf(used), ZvrContractSelectingType);
  QORISpecObject_var feature;
  // The contract was passed without any cached level, so the pad as resolution feature comes from
  // the choice the factory made.
  EXPECT_EQ(delegate->GetResolutionFeature(feature), S_OK);
  EXPECT_EQ(feature, pad.Spec());
}

}  // namespace
