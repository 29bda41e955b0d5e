// The label impact analysis: the features on labels that name elements of a changed feature, each once.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Naming/QORBrpAnalyseImpact.h"
#include "Naming/NamingPart.h"

namespace {

class AnalyseImpact : public ::testing::Test {
 protected:
  void SetUp() override { container = QORMake<QORFeatCont>("QORFeatCont"); }
  void TearDown() override {
    // The handles are released before the container that holds the features is closed.
    made.RemoveAll();
    container->Close();
  }
  QORIContainer_var Container() const { return As<QORIContainer>(container); }
  QORISpecObject_var Feature() {
    made.Append(QORISpecObject_var(container->CreateFeature(QORLateType::Intern("QORSpecObject")).Get()));
    // Lists count from 1, so the last entry is at Size().
    return made[made.Size()];
  }
  /// A feature pointing at a new spec label of the selector.
  QORISpecObject_var OnLabel(const QORReportSelect_var& selector) {
    const QORISpecObject_var label = selector->CreateSpecObject(Container());
    made.Append(label);
    QORISpecObject_var reference = Feature();
    // This attribute is the link from the feature to the label. The analysis reports the feature
    // that points at the label, not the label itself.
    reference->AddAttribute("Label", QORAttr::Specobject, QORAttr::In);
    const auto access = As<QORISpecAttrAccess>(reference);
    access->SetSpecObject(access->GetAttrKey("Label"), label.Get());
    return reference;
  }

  QORHandle<QORFeatCont> container;
  QORListValQORISpecObject_var made;
  NamingPart part;
};

}  // namespace

TEST_F(AnalyseImpact, TheFeaturesOnLabelsOfAFeaturesElementsAreListedOnce) {
  const QORISpecObject_var padFeature = Feature();
  const QORISpecObject_var other = Feature();
  // The feature's identifier serves as the number of the scope, which ties the names in the labels
  // to that feature.
  QORBrpScope* sketch = part.Sketch(static_cast<std::uint32_t>(other->GetUniqueIdentifier()), 0, 0, 100, 50);
  QORBrpScope* pad = part.Pad(static_cast<std::uint32_t>(padFeature->GetUniqueIdentifier()), sketch, 20);
  // The pad is 100 by 50 by 20, so these points are the middles of its top face and of its side at
  // x = 100.
  const QORISpecObject_var top = OnLabel(NamingPart::Select(pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20));
  const QORISpecObject_var side = OnLabel(NamingPart::Select(pad, QORReportSelect::RelimitedFace, 2, 100, 25, 10));
  const QORISpecObject_var edge = OnLabel(NamingPart::Select(sketch, QORReportSelect::RelimitedEdge, 1, 50, 0, 0));

  QORListValQORBaseUnknown_var impacted;
  // top is in the list beforehand, so only side is new: the call returns 1, the number added, and
  // the list grows from 1 entry to 2.
  impacted.Append(top);
  EXPECT_EQ(QORBrpAnalyseImpact(As<QORISpecAttrAccess>(padFeature).Get(), impacted), 1);
  ASSERT_EQ(impacted.Size(), 2);
  EXPECT_EQ(impacted[2], side);

  // The sketch's edge is named by the sketch alone.
  QORListValQORBaseUnknown_var bySketch;
  // The pad's faces are built on the sketch and their labels may name it too, so only a lower
  // bound is checked.
  EXPECT_GE(QORBrpAnalyseImpact(As<QORISpecAttrAccess>(other).Get(), bySketch), 1);
  EXPECT_NE(std::find(bySketch.begin(), bySketch.end(), edge), bySketch.end());
  EXPECT_EQ(QORBrpAnalyseImpact(nullptr, bySketch), 0);
}
