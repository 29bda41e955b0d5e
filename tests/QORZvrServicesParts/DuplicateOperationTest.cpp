// The duplicate operation on a part with a pad and a pocket, its group's instantiation played by a
// template instantiation that takes what the test sets and answers with what it is told.

#include <gtest/gtest.h>

#include <map>

#include "Host/Modeler/QORZviServicesAccess.h"
#include "Host/Product/QORIUdfInstantiate.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrServices/QOREZviDuplicateOperation.h"
#include "Workbench/Builder/Part.h"

namespace {

/// What the instantiation of every duplicator gives and what it was told.
struct Script {
  QORListValQORISpecObject_var inputs;
  QORListValQORUnicodeString roles;
  HRESULT instantiateResult = S_OK;
  std::map<QORBaseUnknown*, QORBaseUnknown_var> copies;
  QORUnicodeString position;
  std::map<int, QORBaseUnknown_var> newInputs;
  QORISpecObject_var instantiatedIn;
  int closed = 0;
};
Script script;

class ScriptedInstantiation : public QORIUdfInstantiate {
  QOR_CLASS(ScriptedInstantiation);

 public:
  HRESULT SetDestinationPath(const QORPathElement_var& path, const QORUnicodeString& position) override {
    script.position = position;
    return path ? S_OK : E_FAIL;
  }
  HRESULT GetOldInputs(QORListValQORISpecObject_var*& inputs, QORListValQORUnicodeString*& roles) override {
    inputs = new QORListValQORISpecObject_var(script.inputs);
    roles = new QORListValQORUnicodeString(script.roles);
    return S_OK;
  }
  HRESULT GetNewInput(int index, QORBaseUnknown_var& input) override {
    input = script.newInputs.count(index) ? script.newInputs[index] : QORBaseUnknown_var();
    return S_OK;
  }
  HRESULT SetNewInput(int index, const QORPathElement_var& path) override {
    script.newInputs[index] = path->GetLeaf();
    return S_OK;
  }
  HRESULT Instantiate(const QORISpecObject_var& part) override {
    script.instantiatedIn = part;
    return script.instantiateResult;
  }
  QORBaseUnknown_var GetInstantiated(const QORBaseUnknown_var& object) override {
    const auto found = script.copies.find(object.Get() ? object->Identity() : nullptr);
    return found == script.copies.end() ? QORBaseUnknown_var() : found->second;
  }
  HRESULT EndInstantiate() override {
    ++script.closed;
    return S_OK;
  }
};

}  // namespace

QOR_REGISTER(ScriptedInstantiation).Kind(2).Extends("QORZvrDuplicateObject").Answers<QORIUdfInstantiate>();

namespace {

QORBaseUnknown_var Unknown(const QORISpecObject_var& feature) { return QORBaseUnknown_var(feature.Get()); }
QORBaseUnknown_var Unknown(const Workbench::Feature& feature) { return Unknown(feature.Spec()); }

struct DuplicatedPart {
  Workbench::Part part;
  Workbench::Sketch padSketch = part.NewSketch(Workbench::Rectangle(100, 50));
  Workbench::Feature pad = part.Pad(padSketch, 20);
  Workbench::Sketch pocketSketch = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20));
  Workbench::Feature pocket = part.Pocket(pocketSketch, 5);
  QORIZviDuplicateOperation_var operation = QORCreateInstance<QORIZviDuplicateOperation>("QOREZviDuplicateOperation");

  DuplicatedPart() { script = Script(); }

  QORListValQORUnicodeString Diagnoses() {
    QORListValQORUnicodeString diagnoses;
    operation->GetDiagnosis(diagnoses);
    return diagnoses;
  }
  /// Begin, the pad and its sketch, and a destination after the pocket.
  void Prepare() {
    ASSERT_EQ(operation->Begin(), S_OK);
    ASSERT_EQ(operation->SetObjectsToDuplicate({Unknown(padSketch.Spec()), Unknown(pad)}), S_OK);
    ASSERT_EQ(operation->SetDestination(QORZviDestination(Unknown(pocket), QORZviAfter)), S_OK);
  }
};

}  // namespace

TEST(DuplicateOperation, StepsOutOfOrderFailWithTheirDiagnosis) {
  DuplicatedPart fixture;
  auto& operation = *fixture.operation;
  QORListValQORBaseUnknown_var list{Unknown(fixture.pad)};
  EXPECT_EQ(operation.SetObjectsToDuplicate(list), E_FAIL);
  operation.Begin();
  EXPECT_EQ(operation.SetDestination(QORZviDestination(Unknown(fixture.pocket), QORZviAfter)), E_FAIL);
  EXPECT_EQ(operation.GetOldInputs(list), E_FAIL);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(operation.ReplaceInput(Unknown(fixture.pad), Unknown(fixture.pad)), E_FAIL);
  EXPECT_EQ(operation.Duplicate(), E_FAIL);
  EXPECT_EQ(operation.GetNewObjects(list), E_FAIL);
  EXPECT_EQ(fixture.Diagnoses(),
            (QORListValQORUnicodeString{
                L"SetObjectsToDuplicate function was not first called", L"SetDestination function was not first called",
                L"GetOldInputs function was not first called", L"ReplaceInput function was not first called",
                L"Duplicate function was not first called"}));
  operation.End();
  EXPECT_EQ(operation.SetObjectsToDuplicate(list), E_FAIL);
  EXPECT_EQ(fixture.Diagnoses(), (QORListValQORUnicodeString{L"Begin function was not first called"}))
      << "End forgets the earlier diagnoses";
}

TEST(DuplicateOperation, AGroupThatIsNotConsecutiveIsRefused) {
  DuplicatedPart fixture;
  fixture.operation->Begin();
  EXPECT_EQ(fixture.operation->SetObjectsToDuplicate({}), E_FAIL);
  EXPECT_TRUE(fixture.Diagnoses().IsEmpty());
  EXPECT_TRUE(
      FAILED(fixture.operation->SetObjectsToDuplicate({Unknown(fixture.padSketch.Spec()), Unknown(fixture.pocket)})));
  const auto message = QORMsgCatalog::BuildMessage("KivoError", "MfErrNonConsecutive", nullptr, 0, QORUnicodeString());
  EXPECT_FALSE(message.IsEmpty());
  EXPECT_EQ(fixture.Diagnoses(), (QORListValQORUnicodeString{message}));
  EXPECT_EQ(fixture.operation->SetDestination(QORZviDestination(Unknown(fixture.pocket), QORZviAfter)), E_FAIL)
      << "nothing was stored";
}

TEST(DuplicateOperation, AGroupWithoutInputsIsDuplicatedAtOnce) {
  DuplicatedPart fixture;
  const auto copy = fixture.part.NewSketch(Workbench::Rectangle(200, 0, 210, 10));
  script.copies[fixture.pad.Spec()->Identity()] = Unknown(copy.Spec());
  fixture.Prepare();
  EXPECT_EQ(script.position, QORUnicodeString("After"));
  QORListValQORBaseUnknown_var inputs{Unknown(fixture.pad)};
  ASSERT_EQ(fixture.operation->GetOldInputs(inputs), S_OK);
  EXPECT_TRUE(inputs.IsEmpty());
  ASSERT_EQ(fixture.operation->Duplicate(), S_OK) << "no input waits for a replacement";
  EXPECT_EQ(script.instantiatedIn, fixture.part.PartFeature());
  EXPECT_EQ(script.closed, 1);
  QORListValQORBaseUnknown_var created;
  ASSERT_EQ(fixture.operation->GetNewObjects(created), S_OK);
  EXPECT_EQ(created, (QORListValQORBaseUnknown_var{Unknown(copy.Spec())})) << "the sketch has no copy";
}

TEST(DuplicateOperation, InputsAreReplacedByIndexFromTheDestinationDocumentOnly) {
  DuplicatedPart fixture;
  Workbench::Part other;
  script.inputs = {fixture.padSketch.Spec(), fixture.pocketSketch.Spec()};
  script.roles = {QORUnicodeString("Profile"), QORUnicodeString("Pocket profile")};
  fixture.Prepare();
  QORListValQORBaseUnknown_var inputs;
  ASSERT_EQ(fixture.operation->GetOldInputs(inputs), S_OK);
  ASSERT_EQ(inputs.Size(), 2);

  const auto replacement = fixture.part.NewSketch(Workbench::Rectangle(0, 0, 5, 5));
  const auto foreign = other.NewSketch(Workbench::Rectangle(0, 0, 5, 5));
  EXPECT_EQ(fixture.operation->ReplaceInput(inputs[2], Unknown(foreign.Spec())), E_FAIL);
  EXPECT_TRUE(fixture.Diagnoses().IsEmpty()) << "another document is refused without diagnosis";
  EXPECT_EQ(fixture.operation->ReplaceInput(Unknown(fixture.pad), Unknown(replacement.Spec())), E_FAIL);
  EXPECT_EQ(fixture.Diagnoses(), (QORListValQORUnicodeString{L"Input was not found"}));

  ASSERT_EQ(fixture.operation->ReplaceInput(inputs[2], Unknown(replacement.Spec())), S_OK);
  EXPECT_EQ(script.newInputs[2], Unknown(replacement.Spec()));
  EXPECT_EQ(fixture.operation->Duplicate(), E_FAIL) << "the first input has no replacement";
  EXPECT_EQ(script.instantiatedIn, QORISpecObject_var()) << "nothing was instantiated";
  EXPECT_EQ(fixture.Diagnoses().Size(), 2);
  EXPECT_EQ(fixture.Diagnoses()[2], QORUnicodeString("One input is not valuated"));
}

TEST(DuplicateOperation, AFailedInstantiationLeavesNoCopyBehind) {
  DuplicatedPart fixture;
  const auto copy = fixture.part.NewSketch(Workbench::Rectangle(200, 0, 210, 10));
  const QORISpecObject_var copySpec = copy.Spec();
  script.copies[fixture.padSketch.Spec()->Identity()] = Unknown(copySpec);
  script.instantiateResult = E_FAIL;
  fixture.Prepare();
  QORListValQORBaseUnknown_var inputs;
  ASSERT_EQ(fixture.operation->GetOldInputs(inputs), S_OK);
  EXPECT_EQ(fixture.operation->Duplicate(), E_FAIL);
  EXPECT_EQ(script.closed, 1) << "the instantiation is closed all the same";
  EXPECT_FALSE(copySpec->GetFather()) << "the copy is removed";
  QORListValQORBaseUnknown_var created;
  EXPECT_EQ(fixture.operation->GetNewObjects(created), E_FAIL);
  EXPECT_TRUE(created.IsEmpty());
}
