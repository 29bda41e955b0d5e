// The naming of an imported face: the import names each of its cells after the source's nodes it was
// copied from, so that references on the import tell its edges apart and follow the source's edits through
// synchronisations, saving and opening included; an import that parts saved named by cell dimension keeps
// that naming.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Workbench/Builder/Reference.h"
#include "tests/QORMfImport/FrontFaceImport.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestRaised.h"

namespace {

// The folder is a static, made on the first call and shared by later ones in the process, so tests
// have to use different file names.
std::string TestFile(const char* name) {
  static const std::filesystem::path folder = QORTestSupport::TempDir("ImportedSubElementNaming");
  return (folder / name).string();
}

/// Whether the cells are one edge between the two points, either way round.
bool IsEdgeBetween(const QORListValQORBaseUnknown_var& cells, const QORMathPoint& one, const QORMathPoint& other) {
  // More than one cell is a failure too: a reference that resolves to several edges does not tell
  // them apart.
  if (cells.Size() != 1) return false;
  const auto* edge = dynamic_cast<QOREdge*>(cells[1].Get());
  if (!edge) return false;
  const QORMathPoint start = edge->GetStartVertex()->GetMathPoint(), end = edge->GetEndVertex()->GetMathPoint();
  return (start.DistanceTo(one) < 1e-6 && end.DistanceTo(other) < 1e-6) ||
         (start.DistanceTo(other) < 1e-6 && end.DistanceTo(one) < 1e-6);
}

// Measures a face by wrapping it in a temporary body, made in the face's own factory. Anything but
// exactly one cell, or a body that can't be built, gives -1, which no real area equals.
double AreaOf(const QORListValQORBaseUnknown_var& cells) {
  if (cells.Size() != 1) return -1;
  auto* face = CellOf(cells[1]);
  auto factory = face ? QORGeoFactory_var(face->GetFactory()) : QORGeoFactory_var();
  const QORListValQORBaseUnknown_var one{cells[1]};
  const QORBody_var body = QORMfTopoServices::CreateInternalBody(factory, QORBody_var(), one, nullptr);
  const double area = body ? QORDynMassProperties3D(body.Get()).GetWetArea() : -1;
  // The temporary body is taken out again, so measuring leaves nothing behind in the document's
  // geometry.
  if (body && factory) factory->Remove(body.Get());
  return area;
}

// Returns the keys the feature's scope was started with. The cells come back from the same call
// and are dropped.
QORListValQORUnicodeString KeysOf(const QORISpecObject_var& feature) {
  QORListValQORBaseUnknown_var cells;
  QORListValQORUnicodeString keys;
  QORMfGNServices::GetInitiatingScopeKey(QORMfGNServices::GetScope(feature, nullptr, 0), cells, keys);
  return keys;
}

struct ImportedFaceNaming : FrontFaceImport {
  Workbench::Reference face, top, side;

  /// References on the imported face, its top edge (z = 20) and its left edge (x = 0).
  void ReferTo() {
    // Each point lies in the middle of its face or edge and away from the corners, so it can't
    // match a neighbour: {50, 0, 10} is the centre of the 100 x 20 front face.
    const Workbench::Feature imported(import);
    face = target.ReferenceOnItsFeature(imported.FaceAt({50, 0, 10}));
    top = target.ReferenceOnItsFeature(imported.EdgeAt({50, 0, 20}));
    side = target.ReferenceOnItsFeature(imported.EdgeAt({0, 0, 10}));
  }
  // After reopening, the features and references are fetched again by name, so that the tests work
  // on the objects of the opened documents.
  void FindAgain() {
    import = target.Find(Workbench::Feature(import).Name()).Spec();
    pad = source.Find(pad.Name());
    face = target.FindReference(face.Name());
    top = target.FindReference(top.Name());
    side = target.FindReference(side.Name());
  }
  // The prefix keeps the files of different tests apart in the shared folder: "Named" gives
  // NamedSource.QORPart and NamedTarget.QORPart.
  void Reopen(const char* prefix) {
    const std::string name(prefix);
    source.Reopen(TestFile((name + "Source.QORPart").c_str()));
    target.Reopen(TestFile((name + "Target.QORPart").c_str()));
    FindAgain();
  }
  /// The pad grows to 30 and the import takes it.
  void GrowAndSynchronise() {
    // The order matters: the source must have its new solid before the import copies it, and the
    // target is updated last so that it works with the new result.
    pad.SetLength(30);
    source.Update();
    As<QORIMechanicalImport>(import)->SynchronizeResult(0);
    target.Update();
  }
  /// Names the import's cells by their dimension, as imports of a sub-element were named before their cells
  /// were named after the source.
  void NameByDimension() {
    const auto scopeAccess = As<QORIMfScopeAccess>(import);
    // The body and its cells are collected before the scope is deleted, because the new scope is
    // built from them.
    QORBody_var body = As<QORIGeometricalElement>(import)->GetBodyResult();
    QORListValQORBaseUnknown_var cells;
    QORMfTopoServices::GetBodyGNCells(body, cells);
    QORListValQORUnicodeString keys;
    // One key per cell, in the same order as the cells. A face gives "2", an edge "1" and a vertex
    // "0", so the four edges of the rectangular face all share one key.
    for (const QORBaseUnknown_var& cell : cells)
      keys.Append(QORUnicodeString(std::to_wstring(As<QORCell>(cell)->GetDimension()).c_str()));
    scopeAccess->DeleteScope();
    scopeAccess->CreateScopeAndNodes(cells, keys, body, 0);
  }
  /// Makes the import's result again from the source's front face, under the current import level.
  QORTestSupport::Raised Remake(QORMfImportOptions option) {
    // The face is described through the pad's scope and not passed as a bare cell, which gives the
    // import the source's nodes to name its own cells after.
    const QORIBRepAccess_var access = owner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>(pad.FaceAt({50, 0, 10}).cell)),
        QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), MfSelectInitReuse);
    // An empty configuration holds no level, so the current one is put in before CreateResult gets
    // it.
    const auto configuration = QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
    QORMfImportServices::PutImportVersion(QORMfImportServices::GetCurrentImportLevelModif(), configuration.Get());
    QORListValQORBaseUnknown_var elements;
    elements.Append(access);
    // An error is caught and returned, so a caller sees an empty text when the result was made.
    return QORTestSupport::RaisedBy([&] {
      QORMfImportServices::CreateResult(import, elements, QORMathTransformation(), option, configuration.Get());
    });
  }
};

TEST_F(ImportedFaceNaming, EachEdgeOfTheImportIsReferencedAloneAndFollowsTheSourcesEdit) {
  ReferTo();
  // Cells() is called anew for each check, before and after the edit, so the same reference has to
  // resolve to different geometry.
  EXPECT_TRUE(IsEdgeBetween(top.Cells(), {0, 0, 20}, {100, 0, 20}));
  EXPECT_TRUE(IsEdgeBetween(side.Cells(), {0, 0, 0}, {0, 0, 20}));

  GrowAndSynchronise();
  EXPECT_NEAR(AreaOf(face.Cells()), 100 * 30, 1e-6);
  EXPECT_TRUE(IsEdgeBetween(top.Cells(), {0, 0, 30}, {100, 0, 30})) << "the top edge went up with the pad";
  EXPECT_TRUE(IsEdgeBetween(side.Cells(), {0, 0, 0}, {0, 0, 30})) << "the left edge grew with it";
}

// The references are made before saving, so what is tested is the stored naming and not one
// computed after opening.
TEST_F(ImportedFaceNaming, ReferencesOnTheImportFollowAnEditAfterSavingAndOpening) {
  ReferTo();
  Reopen("Named");
  EXPECT_TRUE(IsEdgeBetween(top.Cells(), {0, 0, 20}, {100, 0, 20})) << "resolved again without a rebuild";

  GrowAndSynchronise();
  EXPECT_NEAR(AreaOf(face.Cells()), 100 * 30, 1e-6);
  EXPECT_TRUE(IsEdgeBetween(top.Cells(), {0, 0, 30}, {100, 0, 30}));
  EXPECT_TRUE(IsEdgeBetween(side.Cells(), {0, 0, 0}, {0, 0, 30}));
}

TEST_F(ImportedFaceNaming, AnImportSavedNamedByDimensionKeepsThatNamingAndItsFaceReference) {
  NameByDimension();
  // Just the face is referenced here: it is the one cell with key "2", while an edge's key "1"
  // would stand for four edges.
  face = target.ReferenceOnItsFeature(Workbench::Feature(import).FaceAt({50, 0, 10}));
  Reopen("ByDimension");

  GrowAndSynchronise();
  EXPECT_NEAR(AreaOf(face.Cells()), 100 * 30, 1e-6) << "the reference saved on the old naming still resolves";
  // Synchronising must not switch the import to names taken from the source, or the saved face
  // reference would lose the key it was made on.
  for (const QORUnicodeString& key : KeysOf(import)) {
    const std::wstring text = key.Str();
    EXPECT_TRUE(text == L"0" || text == L"1" || text == L"2") << "still named by dimension";
  }
}

TEST_F(ImportedFaceNaming, AResultThatCannotBeNamedAgainLeavesTheImportItsScope) {
  QORBrpScope* const before = QORMfGNServices::GetScope(import, nullptr, 0);
  ASSERT_TRUE(before);
  ASSERT_EQ(Remake(MfImportSynchro).text, L"") << "made again";
  // The scope is fetched again after the remake, because the checks below compare with the one in
  // force from here on.
  QORBrpScope* const named = QORMfGNServices::GetScope(import, nullptr, 0);
  ASSERT_TRUE(named);

  // 99 is passed as an option that the service must refuse. The same scope pointer afterwards
  // shows that the refusal came before any naming was touched.
  EXPECT_EQ(Remake(static_cast<QORMfImportOptions>(99)).text, L"invalide option for import");
  EXPECT_EQ(QORMfGNServices::GetScope(import, nullptr, 0), named) << "a refused option deletes nothing";
  EXPECT_TRUE(named->IsLive());

  // A source scope that is no longer live makes the report raise: the import's scope comes back.
  QORBrpGraph* const sourceGraph = QORMfGNServices::GetGraph(QORBaseUnknown_var(pad.Spec()));
  QORBrpScope* const sourceScope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  ASSERT_TRUE(sourceGraph && sourceScope);
  // The access has to be decoded while the source scope is still live. Remake() would decode after
  // the deletion, so its steps are written out here.
  const QORIBRepAccess_var access = owner->GetBRepAccessFactory()->DecodeInScope(
      QORTopology_var(As<QORTopology>(pad.FaceAt({50, 0, 10}).cell)), sourceScope, MfSelectInitReuse);
  ASSERT_EQ(sourceGraph->DeleteScope(sourceScope), S_OK);
  const auto configuration = QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
  QORMfImportServices::PutImportVersion(QORMfImportServices::GetCurrentImportLevelModif(), configuration.Get());
  QORListValQORBaseUnknown_var elements;
  elements.Append(access);
  const auto raised = QORTestSupport::RaisedBy([&] {
    QORMfImportServices::CreateResult(import, elements, QORMathTransformation(), MfImportSynchro, configuration.Get());
  });
  // The source scope is brought back before the checks, so the source's graph is whole again
  // whatever they find.
  sourceGraph->ReActivateScope(sourceScope);
  EXPECT_FALSE(raised.errorClass.empty()) << "the report's error goes on";
  // Both checks are needed: the import could still point to the same scope while the graph holds
  // it as deleted.
  EXPECT_EQ(QORMfGNServices::GetScope(import, nullptr, 0), named);
  EXPECT_TRUE(named->IsLive()) << "active again in the graph";
}

}  // namespace
