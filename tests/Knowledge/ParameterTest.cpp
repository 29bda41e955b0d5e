// Knowledge parameters, their factory, their value-change events and relations.

#include <gtest/gtest.h>

#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORKnqParm.h"
#include "Host/Runtime/QORBreadcrumb.h"

namespace {

// Drives knowledge parameters and relations through a container that a registered extension turns
// into a parameter factory. Most tests build a fresh fixture, ask its factory for typed
// parameters, write to them and check both the returned status and the value that stays behind. A
// write reaches the parameter's storage first and its subscribers afterwards, so a refused write
// must be silent. Relations build on the same events: an active one reads its inputs as a vector
// of values, runs its body and writes the result to its output.
class TestContainer : public QORBaseUnknown {
  QOR_CLASS(TestContainer);
};
class TestParmFactory : public QORKnqParmFactoryExt {
  QOR_CLASS(TestParmFactory);
};
QOR_REGISTER(TestContainer);
// The factory is joined to TestContainer by this registration and not by inheritance. It is what
// lets As<QORIKnqParmFactory> on a plain TestContainer find an answer in the fixture below.
QOR_REGISTER(TestParmFactory)
    .Kind(2)
    .Base("QORKnqParmFactoryExt")
    .Extends("TestContainer")
    .Answers<QORIKnqParmFactory>();

struct Container {
  QORBaseUnknown_var container = QORMake<TestContainer>();
  // Initialised from the member above, so the declaration order of the two must stay: members are
  // initialised in the order they are declared.
  QORIKnqParmFactory_var factory = As<QORIKnqParmFactory>(container);
};

/// A storage that refuses every value, as an attribute that cannot be written.
class RefusingStorage : public QORKnqOwnStorage {
 public:
  // Refuses whatever it is given, and the parameter is expected to hand this same E_FAIL on to
  // whoever valuates it.
  HRESULT Write(const QORKnqValue&) override { return E_FAIL; }
};

TEST(KnowledgeParameter, TheContainerMakesTypedLiteralsThatItOwns) {
  Container fixture;
  QORIKnqParm_var activity = fixture.factory->CreateBoolean(L"Activity", true);
  ASSERT_TRUE(activity);
  EXPECT_TRUE(activity->Value().AsBoolean());
  EXPECT_EQ(activity->GetName(), QORUnicodeString(L"Activity"));
  EXPECT_EQ(activity->GetOwner(), fixture.container);
  EXPECT_EQ(QORKnq_GetFather(activity.Get()), fixture.container);
  EXPECT_EQ(QORKnq_IsNewLitt(activity.Get()), 1);
  EXPECT_TRUE(As<QORIParmAsStored>(activity));

  QORIKnqParm_var volume = fixture.factory->CreateDimension(L"Volume", QORParmDictionary::FindMagnitude("VOLUME"), 0);
  QORIKnqParm_var area = fixture.factory->CreateDimension(L"WetArea", QORParmDictionary::FindMagnitude("AREA"), 0);
  QORIKnqParm_var mass = fixture.factory->CreateDimension(L"Mass", QORParmDictionary::FindMagnitude("MASS"), 0);
  ASSERT_TRUE(volume && area && mass);
  EXPECT_STREQ(mass->GetType()->name, "MASS");
  // Real is a type but no magnitude, as the null lookup below confirms, so the factory answers
  // with a null handle.
  EXPECT_FALSE(fixture.factory->CreateDimension(L"Bad", QORParmDictionary::Real(), 0));
  EXPECT_EQ(QORParmDictionary::FindMagnitude("Real"), nullptr);
  // Activity, Volume, WetArea and Mass make four: the refused "Bad" must not have been added on
  // the way.
  EXPECT_EQ(fixture.factory->ListParameters().Size(), 4);
  EXPECT_EQ(fixture.factory->Remove(area.Get()), 1);
  EXPECT_EQ(fixture.factory->ListParameters().Size(), 3);
}

TEST(KnowledgeParameter, ALengthIsADimensionAndNotAReal) {
  Container fixture;
  QORIKnqParm_var length = fixture.factory->CreateLength(L"Height", 0.02);
  QORIKnqParm_var real = fixture.factory->CreateReal(L"Ratio", 0.5);
  EXPECT_TRUE(length->IsaKindOf("Length"));
  EXPECT_TRUE(length->IsaKindOf("Dimension"));
  // A length holds a floating-point number, yet its type does not descend from Real. Code that
  // wants every numeric parameter cannot ask for Real alone.
  EXPECT_FALSE(length->IsaKindOf("Real"));
  EXPECT_TRUE(real->IsaKindOf("Real"));
  EXPECT_FALSE(real->IsaKindOf("Length"));
}

TEST(KnowledgeParameter, ValuesOfAnotherKindAreRefusedAndTextsAreRead) {
  Container fixture;
  QORIKnqParm_var flag = fixture.factory->CreateBoolean(L"Flag", false);
  QORIKnqParm_var count = fixture.factory->CreateInteger(L"Count", 3);
  QORIKnqParm_var length = fixture.factory->CreateLength(L"Height", 1);
  // No conversion from 1 to true: the status reports the refusal and the flag keeps its false.
  EXPECT_EQ(flag->ValuateInteger(1), E_INVALIDARG);
  EXPECT_FALSE(flag->Value().AsBoolean());
  EXPECT_EQ(length->ValuateInteger(2), S_OK);  // an integer is a real number
  EXPECT_DOUBLE_EQ(length->Value().AsReal(), 2.0);

  // The rows run in order on the same three parameters, so each expected text depends on the rows
  // before it. "yes" is refused and leaves the true of the first row; "12.5" and the empty text
  // leave 12; a bare "3" is taken as metres and shows as 3m, which "3kg" then fails to replace.
  const struct {
    QORIKnqParm_var parameter;
    const wchar_t* text;
    HRESULT status;
    const wchar_t* shown;
  } cases[] = {
      {flag, L"true", S_OK, L"true"},        {flag, L"yes", E_INVALIDARG, L"true"}, {count, L"12", S_OK, L"12"},
      {count, L"12.5", E_INVALIDARG, L"12"}, {count, L"", E_INVALIDARG, L"12"},     {length, L"2.5m", S_OK, L"2.5m"},
      {length, L"3", S_OK, L"3m"},           {length, L"3kg", E_INVALIDARG, L"3m"},
  };
  for (const auto& item : cases) {
    EXPECT_EQ(item.parameter->ValuateFromString(item.text), item.status) << QORToUtf8(item.text);
    EXPECT_EQ(item.parameter->Show(), QORUnicodeString(item.shown)) << QORToUtf8(item.text);
  }
}

TEST(KnowledgeParameter, SubscribersAreToldAfterTheValueIsStored) {
  Container fixture;
  QORIKnqParm_var activity = fixture.factory->CreateBoolean(L"Activity", true);
  auto subscriber = QORMake<TestContainer>();
  std::vector<bool> seenInNotification, seenInParameter;
  As<QORIParmEvents>(activity)->GetDispatcher()->AddCallback(
      subscriber.Get(), [&](const char* event, QORNotificationDispatcher*, QORNotification& notification) {
        // The callback receives the base notification, so the cast decides whether it is a value
        // change. The ASSERT below leaves the lambda only, not the test.
        auto* changed = dynamic_cast<QORParmValueChanged*>(&notification);
        ASSERT_NE(changed, nullptr);
        EXPECT_EQ(changed->GetObject(), activity.Get());
        seenInNotification.push_back(changed->GetNewValue().AsBoolean());
        seenInParameter.push_back(activity->Value().AsBoolean());
      });
  activity->ValuateBoolean(false);
  activity->ValuateBoolean(true);
  activity->ValuateInteger(4);  // refused: nobody is told
  EXPECT_EQ(seenInNotification, (std::vector<bool>{false, true}));
  // Proves the order of store and notification. Starting from true, writes of false then true must
  // be read back as {false, true}; a notification sent before the store would have read {true,
  // false}.
  EXPECT_EQ(seenInParameter, seenInNotification);
}

TEST(KnowledgeParameter, AStoreThatRefusesLeavesTheValueAndTellsNobody) {
  // Made directly, because the storage is handed to the constructor; the parameter takes it over
  // through the unique_ptr.
  auto parameter = QORMake<QORKnqParm>(QORParmDictionary::Integer(), L"Locked", std::make_unique<RefusingStorage>());
  auto subscriber = QORMake<TestContainer>();
  int calls = 0;
  parameter->GetDispatcher()->AddCallback(subscriber.Get(),
                                          [&](const char*, QORNotificationDispatcher*, QORNotification&) { ++calls; });
  EXPECT_EQ(parameter->ValuateInteger(5), E_FAIL);
  // The parameter had no value before the refused write, so it must still be unset and not hold 5.
  EXPECT_FALSE(parameter->IsSet());
  EXPECT_EQ(calls, 0);
}

TEST(KnowledgeRelation, AnActiveRelationValuatesItsOutputWhenAnInputChanges) {
  Container fixture;
  QORIKnqParm_var width = fixture.factory->CreateLength(L"Width", 2);
  QORIKnqParm_var height = fixture.factory->CreateLength(L"Height", 3);
  QORIKnqParm_var area = fixture.factory->CreateDimension(L"Area", QORParmDictionary::FindMagnitude("AREA"), 0);
  // Inputs arrive in the order of the AddInput calls: inputs[0] is Width and inputs[1] is Height.
  // The body indexes them without a size check, so both must be added before it runs.
  QORIKnqRelation_var rule = fixture.factory->CreateRelation(L"Formula.1", [](const std::vector<QORKnqValue>& inputs) {
    return std::vector<QORKnqValue>{QORKnqValue::Dimension(inputs[0].AsReal() * inputs[1].AsReal())};
  });
  auto relation = QORHandle<QORKnqRelation>(dynamic_cast<QORKnqRelation*>(rule.Get()));
  relation->AddInput(width.Get());
  relation->AddInput(height.Get());
  relation->AddOutput(area.Get());
  EXPECT_EQ(area->GetRelation(), rule);
  EXPECT_EQ(area->GetValuator(), rule);
  // A container is no parameter; it is refused and the two inputs stay as they are.
  EXPECT_EQ(relation->AddInput(fixture.container.Get()), E_INVALIDARG);

  ASSERT_EQ(rule->Evaluate(), S_OK);
  EXPECT_DOUBLE_EQ(area->Value().AsReal(), 6.0);
  // No explicit Evaluate here: the change of the input alone runs the rule, 4 x 3 = 12.
  width->ValuateReal(4);
  EXPECT_DOUBLE_EQ(area->Value().AsReal(), 12.0);
  rule->Activate(0);
  // While the rule is inactive the new height is stored but not propagated, so the area stays at
  // 12.
  height->ValuateReal(10);
  EXPECT_DOUBLE_EQ(area->Value().AsReal(), 12.0);
  // Activation evaluates at once and catches up with the change missed meanwhile: 4 x 10 = 40.
  rule->Activate(1);
  EXPECT_DOUBLE_EQ(area->Value().AsReal(), 40.0);

  EXPECT_EQ(QORKnq_ImpactedRelations(height.Get(), fixture.factory->ListRelations()).Size(), 1);
  // A relation counts as impacted through its inputs; the area is its output, so no relation is
  // listed.
  EXPECT_EQ(QORKnq_ImpactedRelations(area.Get(), fixture.factory->ListRelations()).Size(), 0);
}

TEST(KnowledgeRelation, ARemovedInputLeavesTheRelation) {
  Container fixture;
  QORIKnqParm_var first = fixture.factory->CreateInteger(L"First", 1);
  QORIKnqParm_var second = fixture.factory->CreateInteger(L"Second", 2);
  QORIKnqParm_var sum = fixture.factory->CreateInteger(L"Sum", 0);
  // Sums however many inputs there are, so the body still works once one of them has left.
  QORIKnqRelation_var rule = fixture.factory->CreateRelation(L"Sum", [](const std::vector<QORKnqValue>& inputs) {
    long total = 0;
    for (const QORKnqValue& input : inputs) total += input.AsInteger();
    return std::vector<QORKnqValue>{QORKnqValue::Integer(total)};
  });
  auto* relation = dynamic_cast<QORKnqRelation*>(rule.Get());
  relation->AddInput(first.Get());
  relation->AddInput(second.Get());
  relation->AddOutput(sum.Get());
  rule->Evaluate();
  EXPECT_EQ(sum->Value().AsInteger(), 3);
  // Announcing the removal is enough to take the parameter out of the inputs. From then on the sum
  // follows First alone: 10 and not 10 + 2.
  As<QORIInstance>(second)->AdviseRemoved();
  ASSERT_EQ(rule->GetInputs().Size(), 1);
  first->ValuateInteger(10);
  EXPECT_EQ(sum->Value().AsInteger(), 10);
  second->ValuateInteger(50);  // no longer read
  EXPECT_EQ(sum->Value().AsInteger(), 10);
  // The same announcement on an output cuts the link the other way, and the parameter no longer
  // names a valuator.
  As<QORIInstance>(sum)->AdviseRemoved();
  EXPECT_FALSE(sum->GetValuator());
}

TEST(KnowledgeRelation, AnUnsetInputStopsTheEvaluation) {
  Container fixture;
  QORIKnqParm_var input = fixture.factory->CreateInteger(L"In", 1);
  QORIKnqParm_var output = fixture.factory->CreateInteger(L"Out", 0);
  QORIKnqRelation_var rule = fixture.factory->CreateRelation(
      L"Copy", [](const std::vector<QORKnqValue>& inputs) { return std::vector<QORKnqValue>{inputs[0]}; });
  auto* relation = dynamic_cast<QORKnqRelation*>(rule.Get());
  relation->AddInput(input.Get());
  relation->AddOutput(output.Get());
  input->Unset();
  // Started after the Unset, so that what it records does not include anything reported by that
  // call.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(rule->Evaluate(), E_FAIL);
  EXPECT_TRUE(recorder.Has(300, "Erreur QORKnqRelation::Evaluate"));
  // The output still has its initial 0 although the input once held 1: connecting the parameters
  // did not evaluate the rule, and the failed evaluation wrote nothing.
  EXPECT_EQ(output->Value().AsInteger(), 0);
}

}  // namespace
