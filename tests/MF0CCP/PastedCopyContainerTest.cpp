// Where a pasted copy lives: whatever the format and whatever it is pasted onto, the copy belongs to the
// feature container of the part that receives it, as its part and its father do. A sketch or a shape feature
// is copied as specification only: in a result format it leaves nothing in the receiving part.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Visualization/QORPathElement.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/Support/QORTestPaste.h"

namespace {

QORIContainer_var ContainerOf(const Workbench::Part& part) { return part.PartFeature()->GetFeatContainer(); }

/// The framework's road from a selection through a clipboard into a part's container; the copies made.
QORListValQORISpecObject_var CopyPaste(const QORISpecObject_var& feature, const Workbench::Part& into,
                                       const char* formatName, const QORISpecObject_var& onto) {
  const QORFormat* format = QORTestSupport::ExtractFormat(feature->GetFeatContainer(), formatName);
  EXPECT_TRUE(format) << formatName;
  QORListValQORBaseUnknown_var targets;
  if (onto) targets.Append(onto);
  QORListValQORISpecObject_var copies;
  for (const QORISpecObject_var& copy :
       QORTestSupport::CopyPaste(feature->GetFeatContainer(), {feature}, ContainerOf(into), format, targets))
    if (copy) copies.Append(copy);
  return copies;
}

/// The features that the part's container holds, by number.
std::map<std::int32_t, QORSpecObject_var> FeaturesOf(const Workbench::Part& part) {
  return dynamic_cast<QORFeatCont*>(ContainerOf(part)->Identity())->Features();
}

}  // namespace

TEST(PastedCopyContainer, IsTheContainerOfThePartThatReceivesItOnEveryRoad) {
  Workbench::Part source, other;
  const Workbench::Feature pad = source.Pad(source.NewSketch(Workbench::Rectangle(40, 20)), 10);
  source.Update();
  struct Road {
    const char* format;
    QORISpecObject_var copied;
    Workbench::Part* into;
    QORISpecObject_var onto;
  };
  const Road roads[] = {
      {"QORPrtCont", pad.Spec(), &other, {}},
      {"QORPrtCont", pad.Spec(), &source, {}},
      {"QORPrtResult", source.MainBody(), &other, other.MainBody()},
      {"QORPrtResult", source.MainBody(), &other, other.PartFeature()},
      {"QORPrtResultWithOutLink", source.MainBody(), &other, other.MainBody()},
      {"QORPrtResultWithOutLink", source.MainBody(), &source, source.MainBody()},
  };
  for (const Road& road : roads) {
    const std::string what = std::string(road.format) + " of " + road.copied->GetName().ConvertToChar() +
                             (road.into == &other ? " into another part" : " into its part");
    const auto copies = CopyPaste(road.copied, *road.into, road.format, road.onto);
    ASSERT_FALSE(copies.IsEmpty()) << what;
    for (const QORISpecObject_var& copy : copies) {
      const QORIContainer_var container = copy->GetFeatContainer();
      EXPECT_TRUE(container == ContainerOf(*road.into)) << what;
      const QORISpecObject_var part = As<QORIMechanicalFeature>(copy)->GetPart();
      ASSERT_TRUE(part) << what;
      EXPECT_TRUE(container == part->GetFeatContainer()) << what << ": the copy's part is in its container";
      EXPECT_TRUE(As<QORIPrtContainer>(container)->GetPart() == road.into->PartFeature()) << what;
      ASSERT_TRUE(copy->GetFather()) << what;
      EXPECT_TRUE(container == copy->GetFather()->GetFeatContainer()) << what;
    }
  }
  // The clipboard outlives the test otherwise, and with it the source part its copy was taken from.
  ImplementationCCP_SPEC::CloseClipboard();
}

TEST(PastedCopyContainer, ASketchOrAShapeFeatureInAResultFormatLeavesNothingInThePartThatReceivesIt) {
  Workbench::Part source, other;
  const Workbench::Sketch sketch = source.NewSketch(Workbench::Rectangle(40, 20));
  const Workbench::Feature pad = source.Pad(sketch, 10);
  source.Update();
  for (const char* format : {"QORPrtResult", "QORPrtResultWithOutLink"}) {
    for (const QORISpecObject_var& copied : {pad.Spec(), sketch.Spec()}) {
      for (Workbench::Part* into : {&other, &source}) {
        const std::string what = std::string(format) + " of " + copied->GetName().ConvertToChar();
        const auto before = FeaturesOf(*into);
        EXPECT_TRUE(CopyPaste(copied, *into, format, into->MainBody()).IsEmpty()) << what;
        EXPECT_EQ(FeaturesOf(*into).size(), before.size()) << what << ": no copy stays behind";
      }
    }
  }
  // As specification the same features are still copied.
  EXPECT_FALSE(CopyPaste(pad.Spec(), other, "QORPrtCont", {}).IsEmpty());
}
