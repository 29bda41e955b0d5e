// Copy, cut and paste of a part's features through the part container: a pad copied with its sketch and
// pasted into the same part or another one builds from a sketch of its own.

#include <gtest/gtest.h>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/MF0CCP/ImplementationCCP_Mech.h"
#include "Support/QORTestFiles.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Features/WbNames.h"

namespace {

QORIContainer_var ContainerOf(const Workbench::Part& part) { return part.PartFeature()->GetFeatContainer(); }

QORListValQORBaseUnknown_var Selection(std::initializer_list<QORISpecObject_var> features) {
  QORListValQORBaseUnknown_var selection;
  for (const QORISpecObject_var& feature : features) selection.Append(QORBaseUnknown_var(feature.Get()));
  return selection;
}

/// The framework's road: the boundary of the selection, its extraction into a clipboard, the clipboard's
/// content, and its paste into the target container. The features pasted, in the order of the clipboard.
QORListValQORISpecObject_var CopyPaste(const QORIContainer_var& source, const QORListValQORBaseUnknown_var& selection,
                                       const QORIContainer_var& target, const char* formatName = "QORPrtCont") {
  const QORFormat* format = QORFormat::GetRegisteredFormat(formatName);
  const auto from = As<QORICutAndPastable>(source);
  QORListValQORBaseUnknown_var boundary;
  from->BoundaryExtract(boundary, selection, format);
  const QORBaseUnknown_var clipboard = from->Extract(boundary, format);
  QORListValQORISpecObject_var pasted;
  if (!clipboard) return pasted;
  QORListValQORBaseUnknown_var content;
  As<QORICutAndPastable>(clipboard)->BoundaryExtract(content, {}, format);
  for (const QORBaseUnknown_var& object : As<QORICutAndPastable>(target)->Paste(content, {}, format)) {
    const auto path = As<QORPathElement>(object);
    pasted.Append(As<QORISpecObject>(path ? path->Search(QORISpecObject::IID()) : object));
  }
  return pasted;
}

QORISpecObject_var ProfileOf(const QORISpecObject_var& pad) {
  const auto access = As<QORISpecAttrAccess>(pad);
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

double VolumeOf(const QORISpecObject_var& feature) {
  feature->Update(QORBaseUnknown_var());
  return Workbench::Feature(feature).Volume();
}

class ContainerCopyPaste : public ::testing::Test {
 protected:
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(100, 50));
    pad = part.Pad(sketch, 20).Spec();
    part.Update();
  }
  void TearDown() override { ImplementationCCP_SPEC::CloseClipboard(); }

  Workbench::Part part;
  Workbench::Sketch sketch;
  QORISpecObject_var pad;
};

TEST_F(ContainerCopyPaste, APadPastedIntoItsPartBuildsFromItsOwnSketch) {
  const auto pasted = CopyPaste(ContainerOf(part), Selection({sketch.Spec(), pad}), ContainerOf(part));

  ASSERT_EQ(pasted.Size(), 2);
  const QORISpecObject_var& pastedSketch = pasted[1];
  const QORISpecObject_var& pastedPad = pasted[2];
  EXPECT_NE(pastedPad, pad);
  EXPECT_EQ(pastedPad->GetFeatContainer(), ContainerOf(part));
  EXPECT_EQ(ProfileOf(pastedPad), pastedSketch);
  EXPECT_EQ(ProfileOf(pad), sketch.Spec());
  EXPECT_NEAR(VolumeOf(pastedPad), 100.0 * 50.0 * 20.0, 1e-6);
}

}  // namespace
