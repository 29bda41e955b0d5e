// The public replace of one feature by another, through a replace operation that records what it is told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Modeler/QORIZviReplaceOperation.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Workbench/Builder/Part.h"

namespace {
std::vector<std::string> told;
HRESULT runAnswer = S_OK;
QORBaseUnknown_var restriction;
}  // namespace

/// Stands in for the replace operation of the modeler, recording each call in order.
class QOREZviReplaceOperation : public QORIZviReplaceOperation {
  QOR_CLASS(QOREZviReplaceOperation);

 public:
  HRESULT Reset() override { return Tell("reset"); }
  HRESULT SetElementToReplace(const QORPathElement* element, int mode) override {
    return Tell(element && mode == 0 ? "replace" : "bad element");
  }
  HRESULT SetReplacingElement(const QORPathElement* element, bool&, bool&) override {
    return Tell(element ? "by" : "bad replacing");
  }
  HRESULT RestrictToPointingsOf(const QORBaseUnknown_var& feature) override {
    restriction = feature;
    return Tell("restrict");
  }
  HRESULT Run() override {
    Tell("run");
    return runAnswer;
  }
  HRESULT ReleaseReplaceEngine() override { return Tell("release"); }

 private:
  static HRESULT Tell(const char* what) {
    told.emplace_back(what);
    return S_OK;
  }
};
QOR_REGISTER(QOREZviReplaceOperation).Answers<QORIZviReplaceOperation>().Creatable();

TEST(PublicReplace, TheReplaceOperationIsToldTheRestrictionAndItsRunIsTheAnswer) {
  Workbench::Part part;
  const QORBaseUnknown_var pad(part.Pad(Workbench::Rectangle(10, 10), 5).Spec().Get());
  const QORBaseUnknown_var pocket(part.Pocket(part.NewSketch(Workbench::Rectangle(2, 2, 4, 4)), 1).Spec().Get());
  const QORBaseUnknown_var user(part.LastShape().Spec().Get());

  told.clear();
  runAnswer = S_OK;
  EXPECT_EQ(QORHBNavigServices::RestrictedReplaceFeatByFeat(pad, pocket, user, nullptr), S_OK);
  // Each feature is given by its path in the tree.
  EXPECT_EQ(told, (std::vector<std::string>{"reset", "replace", "by", "restrict", "run", "release"}));
  EXPECT_EQ(restriction, user);

  told.clear();
  runAnswer = E_FAIL;
  EXPECT_EQ(QORHBNavigServices::ReplaceFeatByFeat(pad, pocket, nullptr), E_FAIL) << "the run's answer";
  EXPECT_EQ(told, (std::vector<std::string>{"reset", "replace", "by", "run", "release"}))
      << "no restriction, and the engine let go";
}
