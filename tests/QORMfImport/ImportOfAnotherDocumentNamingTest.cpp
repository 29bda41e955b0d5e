// The naming of an element imported from a part of another document: the import's nodes are named after
// the source's nodes they were copied from, and neither graph points into the other, so that either
// document may be closed first, and references on the import resolve after its source closed and after the
// part was saved and opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestPaths.h"

namespace {

std::string TestFile(const char* name) {
  static const std::filesystem::path folder = QORTestSupport::TempDir("ImportOfAnotherDocumentNaming");
  return (folder / name).string();
}

/// The area of the one face that the cells are; -1 for anything else.
double AreaOf(const QORListValQORBaseUnknown_var& cells) {
  if (cells.Size() != 1) return -1;
  auto* face = CellOf(cells[1]);
  if (!face || face->GetDimension() != 2) return -1;
  auto factory = QORGeoFactory_var(face->GetFactory());
  const QORBody_var body = QORMfTopoServices::CreateInternalBody(factory, QORBody_var(), {cells[1]}, nullptr);
  const double area = body ? QORDynMassProperties3D(body.Get()).GetWetArea() : -1;
  if (body && factory) factory->Remove(body.Get());
  return area;
}

using QORTestSupport::PathOf;

/// A surface of two faces in a source part, an L swept 5 high from (0, 0) to (10, 0) and on to (10, 10),
/// and a linked import of it in a target part of another document.
struct ImportOfAnotherDocument : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature surface =
      source.ExtrudedSurface(source.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Line(10, 0, 10, 10)), 5);
  Workbench::Feature import;

  void SetUp() override {
    source.Update();
    const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
    import = Workbench::Feature(factory->CreateImport(PathOf({source.PartFeature().Get(), surface.Spec().Get()}).Get(),
                                                      "QORIGeometricalElement",
                                                      PathOf({target.PartFeature().Get()}).Get(), nullptr));
    target.Update();
  }
  void CloseSource() {
    source.Save(TestFile("Source.QORPart"));
    const Workbench::Part closed = std::move(source);
  }
  QORBrpGraph* TargetGraph() const { return QORMfGNServices::GetGraph(import.Spec()); }
  /// Whether every node of the import's scope is named and has its history in the target's own graph.
  bool ImportNamedInItsOwnGraph() const {
    QORBrpScope* scope = QORMfGNServices::GetScope(import.Spec(), nullptr, 0);
    if (!scope || scope->GetNbNodes(QORBrpScope::All) == 0) return false;
    for (const QORBrpObject* node : scope->GetNodes(QORBrpScope::All)) {
      if (node->GetNamingKey().empty()) return false;
      for (const QORBrpObject* father : node->GetFathers())
        if (father->GetGraph() != scope->GetGraph()) return false;
    }
    return true;
  }
};

TEST_F(ImportOfAnotherDocument, ItsNodesAreNamedInItsOwnGraphAndOutliveTheSource) {
  EXPECT_TRUE(ImportNamedInItsOwnGraph());
  EXPECT_EQ(TargetGraph()->CheckItAll(), 0) << "no bridge links a scope outside the graph";
  CloseSource();
  target.Update();
  std::ostringstream dump;
  TargetGraph()->Dump(dump, 3);
  EXPECT_NE(dump.str().find("bridge 1 of type 4"), std::string::npos) << "the import is still bridged";
  EXPECT_EQ(TargetGraph()->CheckItAll(), 0);

  target.Reopen(TestFile("Target.QORPart"));
  import = target.Find(import.Name());
  EXPECT_TRUE(ImportNamedInItsOwnGraph()) << "the names are saved with the import's nodes";
}

TEST_F(ImportOfAnotherDocument, AReferenceOnTheImportResolvesAfterTheSourceClosedAndThePartWasOpenedAgain) {
  Workbench::Reference front = target.ReferenceOnItsFeature(import.FaceAt({5, 0, 2.5}));
  Workbench::Reference side = target.ReferenceOnItsFeature(import.FaceAt({10, 5, 2.5}));
  EXPECT_NEAR(AreaOf(front.Cells()), 10 * 5, 1e-6);
  CloseSource();
  target.Update();
  EXPECT_FALSE(front.Error());
  EXPECT_NEAR(AreaOf(front.Cells()), 10 * 5, 1e-6);

  target.Reopen(TestFile("Referring.QORPart"));
  front = target.FindReference(front.Name());
  side = target.FindReference(side.Name());
  target.Update();
  EXPECT_FALSE(front.Error());
  EXPECT_NEAR(AreaOf(front.Cells()), 10 * 5, 1e-6);
  EXPECT_NE(front.Cells()[1], side.Cells()[1]) << "each reference keeps its own face";
}

TEST_F(ImportOfAnotherDocument, ClosingTheImportingDocumentLeavesTheSourcesReferencesWhole) {
  Workbench::Reference front = source.ReferenceOnItsFeature(surface.FaceAt({5, 0, 2.5}));
  { const Workbench::Part closed = std::move(target); }
  surface.SetLength(8);
  source.Update();
  EXPECT_FALSE(front.Error());
  EXPECT_NEAR(AreaOf(front.Cells()), 10 * 8, 1e-6) << "the face grew with the surface";
}

}  // namespace
