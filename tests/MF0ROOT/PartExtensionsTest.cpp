// The small extensions of a part: its solve-only request, its connectable children, the search by name
// through its roots and its graphic modification stamp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/ExternalLinks/QORIConnectable.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Update/QORISolveOnly.h"
#include "Host/Modeler/Update/QORIZviPartUpdateRegister.h"
#include "Kivaform/MF0ROOT/QORMfPartGraphicTimeStamp.h"

namespace {

/// A part document whose part holds a body, a geometrical set and a second body, in this order.
class PartExtensions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    part_ = Make(MfPart, MfPart, L"Part1");
    ASSERT_TRUE(part_);
    body_ = Make(MfTool, MfTool, L"PartBody");
    set_ = Make("Open_body", "WFSTool", L"Geometrical Set.1");
    second_ = Make(MfTool, MfTool, L"Body.2");
    for (const auto& child : {body_, set_, second_}) ASSERT_EQ(As<QORIDescendants>(part_)->Append(child), S_OK);
  }
  void TearDown() override {
    QORSpecClock::Set(-1);
    QORDocumentServices::Close(document_);
  }

  QORIContainer_var Container() { return As<QORIContainer>(document_->Container("QORPrtCont")); }
  QORISpecObject_var Make(const char* startUp, const char* catalog, const wchar_t* name) {
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, catalog, Container());
    EXPECT_TRUE(found) << startUp;
    return found ? found->Instanciate(name, Container(), 0) : QORISpecObject_var();
  }
  static std::vector<std::wstring> Names(const QORListValQORBaseUnknown_var& objects) {
    std::vector<std::wstring> names;
    for (const auto& object : objects) names.push_back(As<QORISpecObject>(object)->GetName().Str());
    return names;
  }
  static std::vector<std::wstring> Names(const QORListValQORISpecObject_var& objects) {
    std::vector<std::wstring> names;
    for (const auto& object : objects) names.push_back(object->GetName().Str());
    return names;
  }

  QORDocument_var document_;
  QORISpecObject_var part_, body_, set_, second_;
};

TEST_F(PartExtensions, SolveOnlyIsAOneShotFlagOfEachPart) {
  const auto solveOnly = As<QORISolveOnly>(part_);
  ASSERT_TRUE(solveOnly);
  EXPECT_EQ(solveOnly->IsSolveOnly(), 0);
  solveOnly->SetSolveOnly(1);
  EXPECT_EQ(As<QORISolveOnly>(part_)->IsSolveOnly(), 1) << "the flag lives with the part";
  solveOnly->SetSolveOnly(0);
  EXPECT_EQ(solveOnly->IsSolveOnly(), 0);
  EXPECT_FALSE(As<QORISolveOnly>(body_)) << "only a part carries the request";
}

TEST_F(PartExtensions, ConnectablesAreTheDirectChildrenOfTheAskedTypes) {
  const auto connectable = As<QORIConnectable>(part_);
  ASSERT_TRUE(connectable);
  const std::vector<std::wstring> all{L"PartBody", L"Geometrical Set.1", L"Body.2"};
  EXPECT_EQ(Names(*connectable->ListConnectables(nullptr)), all);
  QORListValQORUnicodeString none;
  EXPECT_EQ(Names(*connectable->ListConnectables(&none)), all);
  EXPECT_EQ(Names(*connectable->ListConnectablesOfDocument(nullptr)), all);

  QORListValQORUnicodeString bodies;
  bodies.Append(QORUnicodeString(MfTool));
  EXPECT_EQ(Names(*connectable->ListConnectables(&bodies)), (std::vector<std::wstring>{L"PartBody", L"Body.2"}));
  bodies.Append(QORUnicodeString(MfTool));
  EXPECT_EQ(Names(*connectable->ListConnectables(&bodies)),
            (std::vector<std::wstring>{L"PartBody", L"PartBody", L"Body.2", L"Body.2"}))
      << "a type named twice lists its children twice";
  QORListValQORUnicodeString unknown;
  unknown.Append(QORUnicodeString("NoSuchType"));
  EXPECT_EQ(connectable->ListConnectables(&unknown)->Size(), 0);

  EXPECT_EQ(connectable->GetDocument(), document_.Get());
}

TEST_F(PartExtensions, SearchByNameFindsARootBeforeItsFeatures) {
  const auto inner = Make("Open_body", "WFSTool", L"Inner");
  ASSERT_EQ(As<QORIDescendants>(set_)->Append(inner), S_OK);

  QORListValQORISpecObject_var found;
  As<QORIMechanicalFeature>(part_)->SearchByName(L"Inner", found);
  EXPECT_EQ(Names(found), std::vector<std::wstring>{L"Inner"}) << "found through the set that holds it";

  found = {};
  As<QORIMechanicalFeature>(part_)->SearchByName(L"Part1", found);
  EXPECT_EQ(Names(found), std::vector<std::wstring>{L"Part1"}) << "a matching root is not searched further";

  found = {};
  As<QORIMechanicalFeature>(part_)->SearchByName(L"Nobody", found);
  EXPECT_EQ(found.Size(), 0);
}

TEST_F(PartExtensions, TheGraphicStampIsTheTimeOfTheLastModification) {
  EXPECT_EQ(QORMfPartGraphicTimeStamp(part_), -1) << "never stamped";
  EXPECT_EQ(QORMfPartGraphicTimeStamp(QORISpecObject_var()), -1);
  QORSpecClock::Set(1700000000);
  QORMfPartGraphicModification(part_, 0);
  EXPECT_EQ(QORMfPartGraphicTimeStamp(part_), 1700000000);
  QORSpecClock::Set(1700000042);
  QORMfPartGraphicModification(part_, 1);
  EXPECT_EQ(QORMfPartGraphicTimeStamp(part_), 1700000042);
  constexpr std::int64_t kIn2100 = 4102444800;
  QORSpecClock::Set(kIn2100);
  QORMfPartGraphicModification(part_, 0);
  EXPECT_EQ(QORMfPartGraphicTimeStamp(part_), kIn2100) << "a time after 2038 is kept whole";
  QORMfPartGraphicModification(QORISpecObject_var(), 0);  // nothing to stamp
}

TEST_F(PartExtensions, TheGraphicStampIsAddedOnAFeatureThatDoesNotDeclareIt) {
  const auto bag = Make(MfDefaultValuesBag, MfDefaultValuesBag, L"");
  ASSERT_TRUE(bag);
  EXPECT_EQ(QORMfPartGraphicTimeStamp(bag), -1);
  QORSpecClock::Set(1234);
  QORMfPartGraphicModification(bag, 0);
  EXPECT_EQ(QORMfPartGraphicTimeStamp(bag), 1234);
}

}  // namespace

namespace {

using PartUpdateRegister = PartExtensions;

TEST_F(PartUpdateRegister, RegistersEachMechanicalFeatureOnce) {
  const auto registry = As<QORIZviPartUpdateRegister>(part_);
  ASSERT_TRUE(registry);
  bool registered = true;
  EXPECT_EQ(registry->IsRegistered(body_, registered), S_OK);
  EXPECT_FALSE(registered);
  EXPECT_EQ(registry->Register(body_), S_OK);
  EXPECT_EQ(registry->Register(body_), S_FALSE);
  EXPECT_EQ(registry->IsRegistered(body_, registered), S_OK);
  EXPECT_TRUE(registered);
  EXPECT_EQ(registry->IsRegistered(second_, registered), S_OK);
  EXPECT_FALSE(registered) << "registering one body registers no other";
}

TEST_F(PartUpdateRegister, RefusesWhatIsNoMechanicalFeature) {
  const auto registry = As<QORIZviPartUpdateRegister>(part_);
  const auto bag = FindStartUp("QORISpecObject", "PartAlgoConfigs", "PartAlgoConfigs", Container());
  ASSERT_TRUE(bag);
  const auto plain = bag->Instanciate(L"config", Container(), 0);
  bool registered = true;
  EXPECT_EQ(registry->IsRegistered(plain, registered), E_FAIL);
  EXPECT_FALSE(registered);
  EXPECT_EQ(registry->Register(plain), E_FAIL);
  EXPECT_EQ(registry->Register(QORBaseUnknown_var()), E_FAIL);
}

}  // namespace
