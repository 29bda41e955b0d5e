// The cycle that a feature closes through its inputs, found without updating anything.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/FeatureFixture.h"
#include "Host/Features/QORSpecCycleError.h"

namespace {

class FindCycle : public FeatureFixture {
 protected:
  // Every step carries a list attribute "Inputs" of quality In, which Feed fills and the cycle
  // search follows.
  QORISpecObject_var Step(const char* name) {
    auto step = Make("Step", name);
    step->AddAttribute("Inputs", QORAttr::List, QORAttr::Specobject, QORAttr::In);
    return step;
  }
  static void Feed(const QORISpecObject_var& feature, const QORISpecObject_var& input) {
    auto access = As<QORISpecAttrAccess>(feature);
    const auto key = access->GetAttrKey("Inputs");
    // List positions start at 1, so size + 1 appends: the first input of a feature goes to 1, the
    // second to 2. Inputs therefore keep the order they were fed in.
    ASSERT_EQ(access->SetSpecObject(key, input.Get(), access->GetListSize(key) + 1), S_OK);
  }
  static std::vector<std::string> Members(const QORError_var& error) {
    std::vector<std::string> names;
    // A null error or one of another kind gives an empty list of names.
    auto* cycle = dynamic_cast<QORSpecCycleError*>(error.Get());
    if (!cycle) return names;
    for (const auto& member : cycle->GetCycle()) names.push_back(member->GetName().ConvertToChar());
    return names;
  }
};

}  // namespace

TEST_F(FindCycle, AFeatureWhoseInputsLeadBackToItClosesACycleInInputOrder) {
  auto a = Step("a"), b = Step("b"), c = Step("c"), side = Step("side");
  Feed(a, side);
  Feed(a, b);
  Feed(b, c);
  // So far a reads side and b, and b reads c, which has no input: no path returns to a.
  EXPECT_FALSE(QORUpdateFindCycle(a.Get()));
  Feed(c, a);
  const QORError_var cycle = QORUpdateFindCycle(a.Get());
  ASSERT_TRUE(cycle);
  // The members start at the feature asked about and follow the inputs. The step "side", though
  // fed to a first, is not among them because it does not lead back to a.
  EXPECT_EQ(Members(cycle), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(dynamic_cast<QORSpecCycleError*>(cycle.Get())->IsLooped(), 1);
  // A feature that only reads the cycle closes none itself.
  auto reader = Step("reader");
  // The path is reader, a, b, c, a: it runs into a cycle, but never returns to reader.
  Feed(reader, a);
  EXPECT_FALSE(QORUpdateFindCycle(reader.Get()));
  EXPECT_FALSE(QORUpdateFindCycle(nullptr));
}
