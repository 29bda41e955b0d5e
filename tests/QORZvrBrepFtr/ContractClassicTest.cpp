// The classic contract of B-rep features: its identifier both ways, its dump, its subscription and the
// building of a B-rep feature with contract on a pad's face.

#include <gtest/gtest.h>

#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContractServices.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

using QORTestSupport::TraceLog;

// Checks that a contract's settings and its integer identifier agree, mostly by reading the
// settings into one comparable value and computing the identifier separately. The plain tests
// start from a new contract or from a stored identifier, change settings through three interfaces
// of the same object, and compare both views or the trace text. The fixture at the end adds an
// open pad document, which the subscription and build failures need. Expected values are written
// in the order build, fond, error, feature type, mode, flag.
struct Settings {
  std::int32_t build = -1, fond = -1, error = -1, featureType = -1, mode = -1, flag = -1;
  bool operator==(const Settings&) const = default;
};

// The getters' return codes are not checked here. A getter that writes nothing leaves its field at
// -1, which then fails the comparison with the expected settings.
Settings Read(const QORIZviBrepFtrContract_var& contract) {
  Settings settings;
  contract->GetBuildType(settings.build);
  contract->GetFondType(settings.fond);
  contract->GetErrorType(settings.error);
  As<QORIZvrBrepFtrContractPrivate>(contract)->GetContractFeatureType(settings.featureType);
  const auto classic = As<QORIZviBrepFtrContractClassic>(contract);
  classic->GetClassicMode(settings.mode);
  As<QORIZvrBrepFtrContractPrivate>(contract)->GetClassicFlag(settings.flag);
  return settings;
}

// Uses EXPECT because ASSERT macros cannot be used in a function that returns a value. On failure
// the caller still gets a number, -1 if nothing was written.
std::int32_t IdentifierOf(const QORIZviBrepFtrContract_var& contract) {
  std::int32_t identifier = -1;
  EXPECT_EQ(QORZvrBrepFtrContractServices::GetIdentifierOfContract(contract, identifier), S_OK);
  return identifier;
}

QORIZviBrepFtrContract_var NewClassic() {
  QORIZviBrepFtrContractClassic_var classic;
  EXPECT_EQ(QORZvrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(classic), S_OK);
  return As<QORIZviBrepFtrContract>(classic);
}

TEST(ClassicContract, ANewContractIsMultiFondWithTemporaryBodyAndIdentifierTen) {
  const auto contract = NewClassic();
  ASSERT_TRUE(contract);
  EXPECT_EQ(Read(contract), (Settings{0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(IdentifierOf(contract), 10);
}

// Build type is the hundreds digit, fond type the tens and error type the thousands. From the
// hundred-thousands up, the last digit is the mode and a 1 before it means flag 0. So 1300010
// gives mode 3, flag 0 and fond 1, while 400000 gives mode 4 and keeps flag 1. In 51110 the 5 is
// dropped, so it comes back as 1110.
TEST(ClassicContract, AStoredIdentifierGivesBackItsSettings) {
  struct Case {
    std::int32_t identifier;
    Settings settings;
    std::int32_t again;
  };
  // Digits above the thousands count only from the hundred-thousands on, as classic mode and flag.
  const Case cases[] = {{1110, {1, 1, 1, 0, 0, 1}, 1110},
                        {51110, {1, 1, 1, 0, 0, 1}, 1110},
                        {200, {2, 0, 0, 0, 0, 1}, 200},
                        {1300010, {0, 1, 0, 0, 3, 0}, 1300010},
                        {400000, {0, 0, 0, 0, 4, 1}, 400000}};
  for (const Case& item : cases) {
    QORIZviBrepFtrContract_var contract;
    // The assertion ends the whole test at the first identifier that yields no contract, since the
    // reads below need one.
    ASSERT_EQ(QORZvrBrepFtrContractServices::GetContractFromIdentifier(item.identifier, contract), S_OK)
        << item.identifier;
    EXPECT_EQ(Read(contract), item.settings) << item.identifier;
    EXPECT_EQ(IdentifierOf(contract), item.again) << item.identifier;
  }
}

TEST(ClassicContract, AnIdentifierOutOfItsDigitsMakesNoContract) {
  // 2110 has 2 as its error digit and 1301 has 3 as its build digit; 11 and 12 end in a nonzero
  // units digit, and -10 is negative.
  for (const std::int32_t identifier : {2110, 1301, 11, 12, -10}) {
    // Starts from a live contract, so the null check below proves that a failed call clears the
    // output instead of leaving the old contract in it.
    QORIZviBrepFtrContract_var contract = NewClassic();
    EXPECT_EQ(QORZvrBrepFtrContractServices::GetContractFromIdentifier(identifier, contract), E_FAIL) << identifier;
    EXPECT_FALSE(contract) << identifier;
  }
}

TEST(ClassicContract, ClassicModeAndFlagRideAboveTheBaseDigits) {
  const auto contract = NewClassic();
  As<QORIZviBrepFtrContractClassic>(contract)->SetClassicMode(3);
  As<QORIZvrBrepFtrContractPrivate>(contract)->SetClassicFlag(0);
  contract->SetErrorType(1);
  contract->SetBuildType(7);  // out of range: counts as 0
  // Mode 3 with flag 0 gives 13 hundred-thousands, error type 1 adds 1000, build type 0 adds
  // nothing and the default fond type adds 10: 1301010.
  EXPECT_EQ(IdentifierOf(contract), 13 * 100000 + 1000 + 10);

  // A negative identifier leaves mode and flag as they are.
  std::int32_t negative = -5;
  // The setter accepts a negative number with S_OK, unlike the creation of a contract from an
  // identifier, which fails on one.
  EXPECT_EQ(As<QORIZvrBrepFtrContractPrivate>(contract)->SetIdentifier(negative), S_OK);
  EXPECT_EQ(Read(contract).mode, 3);
  EXPECT_EQ(Read(contract).flag, 0);
}

// A null contract is a valid input here: the call succeeds and overwrites the -1 with 0.
TEST(ClassicContract, TheIdentifierOfNoContractIsZero) {
  std::int32_t identifier = -1;
  EXPECT_EQ(QORZvrBrepFtrContractServices::GetIdentifierOfContract(QORIZviBrepFtrContract_var(), identifier), S_OK);
  EXPECT_EQ(identifier, 0);
}

TEST(ClassicContract, TheDumpNamesTheSettingsAtItsLevels) {
  const auto contract = NewClassic();
  contract->SetBuildType(1);
  // The setter takes 4 although a stored identifier with error digit 2 is refused; the dump then
  // prints the type as Unknown.
  contract->SetErrorType(4);
  const auto dump = As<QORIDump>(contract);
  ASSERT_TRUE(dump);
  constexpr const char* kValues =
      " Contract Feature Type : ContractFeatureClassic, Build Type : MfWithPermanentBody, Fond Type : "
      "QORZvrMultiFond, Error Type : Unknown";
  constexpr const char* kHeader = "--- Dump QORZvrBrepFtrContract -----------------";
  {
    TraceLog log;
    dump->Dump(0);
    EXPECT_TRUE(log.Holds(kHeader)) << log.Text();
    EXPECT_TRUE(log.Holds(kValues)) << log.Text();
    EXPECT_LT(log.Text().find(kHeader), log.Text().find(kValues));
  }
  {
    // A fresh log for each level keeps the text of the previous dump out of the checks. Level 0
    // writes header and values, level 10 the values alone, and the other levels tried write
    // nothing.
    TraceLog log;
    dump->Dump(10);
    EXPECT_FALSE(log.Holds(kHeader)) << log.Text();
    EXPECT_EQ(log.Count(kValues), 1u) << log.Text();
  }
  for (const int level : {5, 2, -1}) {
    TraceLog log;
    dump->Dump(level);
    EXPECT_EQ(log.Text(), "") << level;
  }
}

class ContractOnPad : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    // Picks the pad's top at height 20. If the decoding fails, the assertion in SetUp keeps the
    // test body from running with a null access.
    top = pad.Decode(2, 50, 25, 20);
    ASSERT_TRUE(top);
    contract = NewClassic();
  }
  void TearDown() override {
    // Fixture members are destroyed only after TearDown, so both handles are released by hand
    // before the document closes.
    top = {};
    contract = {};
    pad.Close();
  }

  PadDocument pad;
  QORIBRepAccess_var top;
  QORIZviBrepFtrContract_var contract;
};

TEST_F(ContractOnPad, AFeatureWithoutResolutionToolCannotBeSubscribed) {
  const auto priv = As<QORIZvrBrepFtrContractPrivate>(contract);
  // A null feature and the pad's own feature are refused with the same code.
  EXPECT_EQ(priv->Subscribe(QORISpecObject_var()), E_FAIL);
  EXPECT_EQ(priv->Subscribe(pad.padFeature), E_FAIL);
}

TEST_F(ContractOnPad, BuildingWithoutAnInputGivesNoFeature) {
  constexpr const char* kBuild = "QORBRepAccessRootImpl::BuildBrepFtr en echec";
  const auto priv = As<QORIZvrBrepFtrContractPrivate>(contract);
  const auto container = As<QORIContainer>(pad.document->Container("QORPrtCont"));
  ASSERT_TRUE(container);
  // Recording starts after the container lookup, so the exact list checked below holds just the
  // codes of the two builds.
  QORBreadcrumbRecorder crumbs;
  QORIMfBRep_var built;
  // Only the first contract is missing here, which is enough to fail; the next call lacks all
  // three inputs. Each leaves one 9001.
  EXPECT_EQ(priv->BuildBrepFtr(QORIZviContract_var(), top, container, built), E_FAIL);
  EXPECT_EQ(priv->BuildBrepFtr(QORIZviContract_var(), QORIBRepAccess_var(), QORIContainer_var(), built), E_FAIL);
  EXPECT_EQ(crumbs.Codes(), (std::vector<int>{9001, 9001}));
  EXPECT_TRUE(crumbs.Has(9001, kBuild));
  EXPECT_FALSE(built);
}

}  // namespace
