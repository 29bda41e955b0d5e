// References through an import to one of two twin elements: a strip pocketed across a round boss leaves two
// arcs where its floor meets the boss's side, between the same two faces, and two such vertices at each of
// its walls. A reference on the import to one twin gives that twin alone, as the same reference made in the
// source part does, after the source is edited and the import synchronised, and after the part is opened
// again.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestPaste.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

std::string TestFile(const char* name) {
  static const std::filesystem::path folder = QORTestSupport::TempDir("ImportOfTwins");
  return (folder / name).string();
}

/// The point the reference's one cell lies about; a point far off when it gives other than one cell.
QORMathPoint CentreOf(const Workbench::Reference& reference) {
  if (reference.Error()) return {1e9, 1e9, 1e9};
  const QORListValQORBaseUnknown_var cells = reference.Cells();
  const auto* cell = cells.Size() == 1 ? CellOf(cells[1]) : nullptr;
  return cell ? cell->EstimateCenter() : QORMathPoint(1e9, 1e9, 1e9);
}

/// The import that a bridge made: the feature itself, or the one feature of the body it made.
QORISpecObject_var ImportIn(const QORISpecObject_var& made) {
  if (!made || !As<QORIBasicTool>(made)) return made;
  const QORListValQORISpecObject_var children = As<QORIDescendants>(made)->GetDirectChildren("QORISpecObject");
  return children.Size() == 1 ? children[1] : QORISpecObject_var();
}

/// How the source's main body reaches the target part.
enum class Bridge { Import, PasteAsResult };

/// A block 60 by 40 by 20 with a boss of radius 6 and height 8 at (30, 0) on its top, and a strip 6 wide
/// pocketed 3 deep across the boss's cap along y; the source's main body is imported into a target part of
/// another document, or copied and pasted there as a result with its link.
struct ImportOfTwins : ::testing::TestWithParam<Bridge> {
  static constexpr double kRadius = 6, kDepth = 3;
  Workbench::Part source, target;
  Workbench::Feature block = source.Pad(Workbench::Rectangle(0, -20, 60, 20), 20);
  Workbench::Feature boss, strip, import;
  Workbench::Sketch stripSketch;
  double height = 8, half = 3;

  void SetUp() override {
    source.Update();
    boss = source.Pad(source.NewSketch(block.FaceAt({5, 0, 20}), Workbench::Circle(30, 0, kRadius)), height);
    source.Update();
    stripSketch = source.NewSketch(boss.FaceAt({30, 0, 28}), Workbench::Rectangle(30 - half, -10, 30 + half, 10));
    strip = source.Pocket(stripSketch, kDepth);
    source.Update();
    QORISpecObject_var made;
    if (GetParam() == Bridge::Import) {
      const auto factory = As<QORIMfInternalImportFactory>(target.Document()->Container("QORPrtCont"));
      made = factory->CreateImportFromTool(PathOf({source.PartFeature().Get(), source.MainBody().Get()}).Get(), 1, 1,
                                           PathOf({target.PartFeature().Get()}).Get());
    } else {
      made = QORTestSupport::PasteAsResult(source, source.MainBody(), target);
    }
    import = Workbench::Feature(ImportIn(made));
    ASSERT_TRUE(import);
    ASSERT_TRUE(As<QORIMechanicalImport>(import.Spec())) << "the bridge keeps its link";
    target.Update();
  }
  // The clipboard outlives the test otherwise, and with it the source part its copy was taken from.
  void TearDown() override { ImplementationCCP_SPEC::CloseClipboard(); }
  double Floor() const { return 20 + height - kDepth; }
  /// Where the strip's floor meets the boss's side, at +y or -y.
  QORMathPoint Arc(int side) const { return {30, side * kRadius, Floor()}; }
  /// Where the strip's wall at +x, its floor and the boss's side meet, at +y or -y.
  QORMathPoint Corner(int side) const {
    return {30 + half, side * std::sqrt(kRadius * kRadius - half * half), Floor()};
  }

  void Synchronise() {
    source.Update();
    As<QORIMechanicalImport>(import.Spec())->SynchronizeResult(0);
    target.Update();
  }
  void RaiseTheBoss() {
    height = 10;
    boss.SetLength(height);
    Synchronise();
  }
  /// Moves the strip's walls out to 4 from its middle: the twins at each wall move apart along it.
  void WidenTheStrip() {
    const double wider = 4, grow = wider - half;
    const auto lines = stripSketch.Names();
    stripSketch.Move(lines[1], grow, 0);
    stripSketch.Move(lines[3], -grow, 0);
    stripSketch.Resize(lines[0], wider / half);
    stripSketch.Resize(lines[2], wider / half);
    half = wider;
    Synchronise();
  }
};

TEST_P(ImportOfTwins, EachReferenceOnATwinThroughTheBridgeGivesItsOwnTwinAsTheDirectOneDoes) {
  const QORMathPoint picked[] = {Arc(1), Arc(-1), Corner(1), Corner(-1)};
  std::vector<Workbench::Reference> direct, bridged;
  for (int which = 0; which < 4; ++which) {
    const bool edge = which < 2;
    direct.push_back(source.Reference(edge ? strip.EdgeAt(picked[which]) : strip.VertexAt(picked[which])));
    bridged.push_back(
        target.ReferenceOnItsFeature(edge ? import.EdgeAt(picked[which]) : import.VertexAt(picked[which])));
  }
  const auto check = [&](const char* when) {
    // An arc's centre is its middle point, at +y or -y; a vertex is its point.
    const QORMathPoint expected[] = {Arc(1), Arc(-1), Corner(1), Corner(-1)};
    for (int which = 0; which < 4; ++which) {
      EXPECT_LT(CentreOf(direct[which]).DistanceTo(expected[which]), 1e-3) << "directly, twin " << which << " " << when;
      EXPECT_LT(CentreOf(bridged[which]).DistanceTo(expected[which]), 1e-3)
          << "through the bridge, twin " << which << " " << when;
    }
  };
  check("when made");

  RaiseTheBoss();
  check("after the boss was raised");
  WidenTheStrip();
  check("after the strip was widened");

  target.Reopen(TestFile("Target.QORPart"));
  import = target.Find(import.Name());
  for (Workbench::Reference& reference : bridged) reference = target.FindReference(reference.Name());
  target.Update();
  check("after the part was opened again");
}

INSTANTIATE_TEST_SUITE_P(Bridges, ImportOfTwins, ::testing::Values(Bridge::Import, Bridge::PasteAsResult),
                         [](const ::testing::TestParamInfo<Bridge>& info) {
                           return info.param == Bridge::Import ? "Import" : "PasteAsResult";
                         });

}  // namespace
