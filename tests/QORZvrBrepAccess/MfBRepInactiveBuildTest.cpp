// The build of a B-rep feature shown under a deactivated feature: it stops, touching nothing, only while
// an editor of its document asks it to; otherwise it resolves as any other build does.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace {

constexpr int kInactiveBuild = 911;

/// The B-rep feature a hole holds, hidden inside it, for the face it is drilled into.
QORMfBRep* SupportOf(const Workbench::Feature& hole) {
  const auto access = Workbench::WbFeatureServices::Access(hole.Spec());
  const QORISpecObject_var support = access->GetSpecObject(access->GetAttrKey(Workbench::kSupport));
  return support ? dynamic_cast<QORMfBRep*>(As<QORIMechanicalFeature>(support).Get()) : nullptr;
}

}  // namespace

TEST(MfBRepInactiveBuild, StopsUnderADeactivatedFeatureOnlyWhileItsDocumentsEditorAsks) {
  // No editor, an editor that asks nothing and an editor that asks builds under inactive features to stop,
  // each with the hole active and deactivated: only the last of the six stops.
  const struct {
    bool editor;
    int flag;
    bool deactivated;
  } cases[] = {{false, 0, false}, {false, 0, true}, {true, 0, false},
               {true, 0, true},   {true, 1, false}, {true, 1, true}};
  for (const auto& each : cases) {
    const bool stops = each.editor && each.flag != 0 && each.deactivated;
    SCOPED_TRACE(::testing::Message() << "editor " << each.editor << ", flag " << each.flag << ", deactivated "
                                      << each.deactivated);
    Workbench::Part part;
    const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    const auto hole = part.Hole(pad.FaceAt({50, 25, 20}), 50, 25, 6, 10);
    part.Update();
    if (each.deactivated) {
      part.Deactivate(hole);
      part.Update();
    }
    QORMfBRep* support = SupportOf(hole);
    ASSERT_NE(support, nullptr);
    QORBrpScope* resolution = support->GetResolutionScope(QORBaseUnknown_var());
    ASSERT_NE(resolution, nullptr);
    support->SetCurrentResolveScopeInfo(0);

    QOREditor_var editor;
    if (each.editor) {
      editor = QOREditor::Open(part.Document().Get());
      editor->SetFlag(each.flag);
    }
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(support->Build(), 0);
    if (editor) editor->Close();

    EXPECT_EQ(crumbs.Has(kInactiveBuild, "Erreur QORMfBRep::Build Inactive ;"), stops);
    // A build that resolves records the scope it resolved in; one that stops leaves the feature as it was.
    EXPECT_EQ(support->GetCurrentResolveScopeInfo(), stops ? 0 : static_cast<int>(resolution->GetKey()));
  }
}
