// Where a pasted copy lives: whatever the format and whatever it is pasted onto, the copy belongs to the
// feature container of the part that receives it, as its part and its father do.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORICutAndPastable.h"
#include "Host/Modeler/QORIMechanicalFeature.h"
#include "Host/Modeler/QORIPrtContainer.h"
#include "Host/Visualization/QORPathElement.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/Support/QORTestPaste.h"

namespace {

QORIContainer_var ContainerOf(const Workbench::Part& part) { return part.PartFeature()->GetFeatContainer(); }

/// The framework's road from a selection through a clipboard into a part's container; the copies made.
QORListValQORISpecObject_var CopyPaste(const QORISpecObject_var& feature, const Workbench::Part& into,
                                       const char* formatName, const QORISpecObject_var& onto) {
  QORListValQORBaseUnknown_var targets;
  if (onto) targets.Append(QORBaseUnknown_var(onto.Get()));
  QORListValQORISpecObject_var copies;
  for (const QORISpecObject_var& copy :
       QORTestSupport::CopyPaste(feature->GetFeatContainer(), {QORBaseUnknown_var(feature.Get())}, ContainerOf(into),
                                 QORFormat::GetRegisteredFormat(formatName), targets))
    if (copy) copies.Append(copy);
  return copies;
}

}  // namespace

TEST(PastedCopyContainer, IsTheContainerOfThePartThatReceivesItOnEveryRoad) {
  Workbench::Part source, other;
  const Workbench::Feature pad = source.Pad(source.NewSketch(Workbench::Rectangle(40, 20)), 10);
  source.Update();
  struct Road {
    const char* format;
    Workbench::Part* into;
    QORISpecObject_var onto;
  };
  const Road roads[] = {
      {"QORPrtCont", &other, {}},
      {"QORPrtCont", &source, {}},
      {"QORPrtResult", &other, other.MainBody()},
      {"QORPrtResult", &other, other.PartFeature()},
      {"QORPrtResultWithOutLink", &other, other.MainBody()},
      {"QORPrtResultWithOutLink", &source, source.MainBody()},
  };
  for (const Road& road : roads) {
    const std::string what = std::string(road.format) + (road.into == &other ? " into another part" : " into its part");
    const auto copies = CopyPaste(pad.Spec(), *road.into, road.format, road.onto);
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
}
