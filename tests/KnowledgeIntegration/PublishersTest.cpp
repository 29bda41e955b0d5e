// What a workbench part publishes to knowledge users: the features under its bodies and the parameters
// given to it, found by name through the part as an instance and driving its features.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Host/Frame/QORRecord.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Knowledge/QORIAllowUserInfo.h"
#include "Host/Knowledge/QORIAttributesDescription.h"
#include "Host/Knowledge/QORIInstance.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORIParmPublisher.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Knowledge/QORKnqAttributeParm.h"
#include "Host/Knowledge/QORKnqRelation.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

/// Records the names of what it visits.
class NamingVisitor : public QORIVisitor {
  QOR_CLASS(NamingVisitor);

 public:
  // An object that answers neither interface is stored as "?", so each visit adds exactly one
  // entry. The two checks run in order: an object that answers both ends up with its parameter
  // name. Returning S_OK lets the walk go on.
  HRESULT Visit(const QORBaseUnknown_var& object) override {
    std::wstring name = L"?";
    if (const auto feature = As<QORISpecObject>(object)) name = feature->GetName().Str();
    if (const auto parameter = As<QORIKnqParm>(object)) name = parameter->GetName().Str();
    visited.push_back(name);
    return S_OK;
  }
  // Kept in visiting order with repeats, because some tests count how often a name occurs and
  // another looks at the last one.
  std::vector<std::wstring> visited;
};

/// Records what it visits and refuses the object of one name, which ends the walk.
class RefusingVisitor : public NamingVisitor {
  QOR_CLASS(RefusingVisitor);

 public:
  explicit RefusingVisitor(std::wstring refused) : refused_(std::move(refused)) {}
  // The base class records first, so the refused object is itself the last entry and back() has
  // something to read. With "Width" refused, visiting "Width" stores it and then answers E_FAIL.
  HRESULT Visit(const QORBaseUnknown_var& object) override {
    NamingVisitor::Visit(object);
    return visited.back() == refused_ ? E_FAIL : S_OK;
  }

 private:
  std::wstring refused_;
};

}  // namespace

QOR_REGISTER(NamingVisitor).Answers<QORIVisitor>();
QOR_REGISTER(RefusingVisitor).Answers<QORIVisitor>();

namespace {

std::vector<std::wstring> Names(const QORListValQORISpecObject_var& features) {
  std::vector<std::wstring> names;
  for (const QORISpecObject_var& feature : features) names.push_back(feature->GetName().Str());
  return names;
}

// Compares names, not identity, so a different feature with the same name would also count as
// held.
bool Holds(const std::vector<std::wstring>& names, const QORISpecObject_var& feature) {
  for (const std::wstring& name : names)
    if (name == feature->GetName().Str()) return true;
  return false;
}

class Publishers : public ::testing::Test {
 protected:
  // The sketch must exist before the pad built on it. The result is a 100 x 50 x 20 block, which
  // is the starting point of every test here.
  void SetUp() override {
    QORParmDictionary::LoadLibraryW("QORZvAddTypeLibrary");
    sketch = part.NewSketch(Workbench::Rectangle(100, 50));
    pad = part.Pad(sketch, 20);
    part.Update();
  }
  // Goes through the container of the pad's feature, so it can be used only once SetUp has made
  // the pad.
  QORIKnqParmFactory_var Factory() const { return As<QORIKnqParmFactory>(pad.Spec()->GetFeatContainer()); }
  // Each call makes a new visitor, so the results of two walks can be compared without names left
  // over from the first. With recursive at 0 the walk stays with the feature's direct children;
  // with 1 it goes on below them.
  std::vector<std::wstring> Visit(const QORISpecObject_var& feature, int recursive) const {
    const auto visitor = QORMake<NamingVisitor>();
    As<QORIParmPublisher>(feature)->VisitChildren(As<QORIVisitor>(visitor), recursive);
    return visitor->visited;
  }

  // Declared before the sketch and pad handles, so it is destroyed after them.
  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad;
};

TEST_F(Publishers, AParameterOfThePartFoundByNameDrivesThePad) {
  // Starts at the pad's own length of 20, so adding the relation alone changes nothing measurable.
  const QORIKnqParm_var depth = Factory()->CreateLength(L"Depth", 20);
  // Publishing under the part is what lets the instance calls below find the parameter by name.
  As<QORIParmPublisher>(part.PartFeature())->Append(QORBaseUnknown_var(depth));
  // A relation makes the pad's length follow the published depth.
  const auto length = QORKnq_GetParm(As<QORISpecAttrAccess>(pad.Spec()), Workbench::kLength, 1);
  // Inputs arrive as a list, and depth is the only one added, so inputs[0] is the depth. The one
  // returned value goes to the one output, the pad's length.
  const auto rule = Factory()->CreateRelation(L"Formula.1", [](const std::vector<QORKnqValue>& inputs) {
    return std::vector<QORKnqValue>{QORKnqValue::Real(inputs[0].AsReal())};
  });
  auto* relation = dynamic_cast<QORKnqRelation*>(rule.Get());
  relation->AddInput(depth.Get());
  relation->AddOutput(length.Get());

  const auto instance = As<QORIInstance>(part.PartFeature());
  const QORIValue_var found = instance->GetValue(L"Depth");
  ASSERT_TRUE(found);
  double value = 0;
  EXPECT_EQ(found->AsReal(value), S_OK);
  EXPECT_EQ(value, 20);
  // The temporary parameter only carries the value 30 into Depth. The relation then passes it on,
  // and the volume goes from 100000 to 150000.
  EXPECT_EQ(instance->SetValue(L"Depth", As<QORIValue>(QORParmDictionary::GetVolatileFactory()->CreateLength(L"", 30))),
            S_OK);
  part.Update();
  EXPECT_DOUBLE_EQ(pad.Length(), 30);
  EXPECT_NEAR(pad.Volume(), 100 * 50 * 30, 1e-6);
  // The value passed is a valid one, so the failure comes from the unknown name: setting does not
  // create a parameter.
  EXPECT_EQ(instance->SetValue(L"Width", As<QORIValue>(depth)), E_FAIL);
  // The part shows its parameter to knowledge users.
  const auto visited = Visit(part.PartFeature(), 0);
  EXPECT_NE(std::find(visited.begin(), visited.end(), L"Depth"), visited.end());
}

TEST_F(Publishers, UsersCommentAFeatureAndAddAttributesAndTypesToThePart) {
  const auto info = As<QORIAllowUserInfo>(pad.Spec());
  ASSERT_TRUE(info);
  ASSERT_EQ(info->SetComment(L"Base block"), S_OK);
  ASSERT_EQ(info->SetURL(L"file:///drawings/block.pdf", L"Drawing"), S_OK);
  // Uses the same name again. Afterwards index 1 gives this later address, index 2 is refused, and
  // one removal is enough to clear the name.
  ASSERT_EQ(info->SetURL(L"file:///drawings/block-b.pdf", L"Drawing"), S_OK);
  QORUnicodeString comment, url;
  info->GetComment(comment);
  EXPECT_EQ(comment, QORUnicodeString("Base block"));
  ASSERT_EQ(info->GetURL(1, url), S_OK);
  EXPECT_EQ(url, QORUnicodeString("file:///drawings/block-b.pdf"));
  EXPECT_EQ(info->GetURL(2, url), E_INVALIDARG);
  EXPECT_EQ(info->RemoveURLByName(L"Drawing"), S_OK);
  EXPECT_EQ(info->RemoveURLByName(L"Drawing"), S_FALSE);

  const auto dynamic = As<QORIDynamicAttributes>(part.PartFeature());
  ASSERT_TRUE(dynamic);
  ASSERT_EQ(dynamic->Add(L"Mass", QORParmDictionary::FindMagnitude("MASS")), S_OK);
  // A name already taken is refused even with another type; the lookup that follows shows the
  // attribute still has its first type.
  EXPECT_EQ(dynamic->Add(L"Mass", QORParmDictionary::Real()), E_INVALIDARG);
  QORAttributeInfos mass;
  ASSERT_EQ(As<QORIAttributesDescription>(part.PartFeature())->FindByName("Mass", mass), S_OK);
  EXPECT_STREQ(mass.type->name, "MASS");
  // The part's own attributes come from its type.
  QORAttributeInfos activity;
  EXPECT_EQ(As<QORIAttributesDescription>(part.PartFeature())->FindByName("Activity", activity), S_OK);
  ASSERT_EQ(dynamic->Rename(L"Mass", L"Weight"), S_OK);
  EXPECT_TRUE(As<QORIInstance>(part.PartFeature())->GetValue(L"Weight"));
  EXPECT_EQ(dynamic->Remove(L"Weight"), S_OK);
  EXPECT_FALSE(As<QORIInstance>(part.PartFeature())->GetValue(L"Weight"));

  QORIType_var bodyType;
  ASSERT_EQ(QORGlobalFunctions::GetTypeDictionary()->FindType(L"BodyFeature", bodyType), S_OK);
  const auto instance = As<QORIInstance>(part.PartFeature());
  // Checked before the type is added, so that the later true answer can only come from
  // AddTypeSupport.
  EXPECT_FALSE(instance->IsSupporting(bodyType));
  ASSERT_EQ(dynamic->AddTypeSupport(bodyType), S_OK);
  EXPECT_TRUE(instance->IsSupporting(bodyType));
  EXPECT_EQ(dynamic->RemoveTypeSupport(bodyType), S_OK);
  EXPECT_EQ(dynamic->RemoveTypeSupport(bodyType), S_FALSE);
}

TEST_F(Publishers, UsersAddParametersToBodiesButNotToTheParts) {
  // This answers for users only: code can still append to the part, as the Depth test does.
  EXPECT_EQ(As<QORIParmPublisher>(part.PartFeature())->AllowUserAppend(), 0);
  EXPECT_EQ(As<QORIParmPublisher>(part.MainBody())->AllowUserAppend(), 1);
}

TEST_F(Publishers, ThePadShowsItsSketchUnlessTheIncrementalSettingHidesIt) {
  const auto publisher = As<QORIParmPublisher>(pad.Spec());
  QORListValQORISpecObject_var direct, all;
  publisher->GetDirectChildren("QORISpecObject", direct);
  EXPECT_TRUE(Holds(Names(direct), sketch.Spec()));
  // Lives to the end of the test, so both queries below run under the setting. Only the direct
  // children are filtered by it; GetAllChildren still returns the sketch.
  QORScopedSetting incremental("Knowledge", "PreviousIncremental", 1);
  QORListValQORISpecObject_var hidden;
  publisher->GetDirectChildren("QORISpecObject", hidden);
  EXPECT_FALSE(Holds(Names(hidden), sketch.Spec()));
  publisher->GetAllChildren("QORISpecObject", all);
  EXPECT_TRUE(Holds(Names(all), sketch.Spec()));
}

TEST_F(Publishers, ADeactivatedPadPublishesItsActivityParameter) {
  const auto before = Visit(pad.Spec(), 0);
  EXPECT_EQ(std::count(before.begin(), before.end(), std::wstring(L"ActivityParameter")), 0);
  part.Deactivate(pad);
  const auto after = Visit(pad.Spec(), 0);
  EXPECT_EQ(std::count(after.begin(), after.end(), std::wstring(L"ActivityParameter")), 1);
}

TEST_F(Publishers, EachLiteralParameterOfAFeatureIsVisitedOnceWhetherItIsActiveOrNot) {
  // The result is dropped on purpose: the call asks for the length as a parameter before its
  // visits are counted.
  QORKnq_GetParm(As<QORISpecAttrAccess>(pad.Spec()), Workbench::kLength, 1);
  const std::wstring length = QORUnicodeString(Workbench::kLength).Str();
  const auto active = Visit(pad.Spec(), 0);
  EXPECT_EQ(std::count(active.begin(), active.end(), length), 1);
  part.Deactivate(pad);
  const auto inactive = Visit(pad.Spec(), 0);
  EXPECT_EQ(std::count(inactive.begin(), inactive.end(), length), 1);
  EXPECT_EQ(std::count(inactive.begin(), inactive.end(), std::wstring(L"ActivityParameter")), 1);
}

TEST_F(Publishers, AVisitRefusedBelowAChildEndsTheWholeWalk) {
  // Placed under the sketch, itself a child of the pad, so the refusal happens one level down and
  // has to travel back up through the sketch's walk.
  const QORIKnqParm_var width = Factory()->CreateLength(L"Width", 100);
  As<QORIParmPublisher>(sketch.Spec())->Append(QORBaseUnknown_var(width));
  QORKnq_GetParm(As<QORISpecAttrAccess>(pad.Spec()), Workbench::kLength, 1);
  const auto visitor = QORMake<RefusingVisitor>(L"Width");
  As<QORIParmPublisher>(pad.Spec())->VisitChildren(As<QORIVisitor>(visitor), 1);
  // Must stop the test here, since back() on an empty vector is undefined.
  ASSERT_FALSE(visitor->visited.empty());
  EXPECT_EQ(visitor->visited.back(), L"Width") << "nothing is visited after the refusal";
}

TEST_F(Publishers, ASessionThatRecordedNoLevelIsVisitedAsWithoutARecord) {
  // The record is global state. A failed ASSERT returns from the test early, and the destructor
  // closes the record on that path too.
  struct ClosedRecord {
    ~ClosedRecord() { QORRecord::Close(); }
  } closed;
  const auto plain = Visit(pad.Spec(), 1);
  // Without the sketch in this first walk, the final check that it is absent would prove nothing.
  ASSERT_TRUE(Holds(plain, sketch.Spec()));
  QORRecord::Open(0);
  EXPECT_EQ(Visit(pad.Spec(), 1), plain);
  // A level recorded as 0 differs from no level at all: the open record alone left the walk
  // unchanged, while this removes the sketch from it.
  QORRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", 0);
  EXPECT_FALSE(Holds(Visit(pad.Spec(), 1), sketch.Spec())) << "recorded by software that let the platform visit";
}

TEST_F(Publishers, ARecursiveVisitOfThePartWalksDownItsBodies) {
  // The flat walk stops at the body, and the pad beneath it appears only in the deep one.
  const auto flat = Visit(part.PartFeature(), 0);
  const auto deep = Visit(part.PartFeature(), 1);
  EXPECT_TRUE(Holds(flat, part.MainBody()));
  EXPECT_FALSE(Holds(flat, pad.Spec()));
  EXPECT_TRUE(Holds(deep, part.MainBody()));
  EXPECT_TRUE(Holds(deep, pad.Spec()));
}

}  // namespace
