// The result of an import on workbench parts in two documents: the geometry of the source, placed in the
// target part, named so that later synchronisations find its cells again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORXDLLinks.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestOwnProcess.h"
#include "tests/Support/QORTestPaths.h"
#include "tests/Support/QORTestRaised.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

using QORTestSupport::RaisedBy;
using Services = QORMfImportServices;

using QORTestSupport::PathOf;

// Gives null both for a feature that is no geometrical element and for one that has no result, so
// a test asserts the body before it measures it.
QORBody_var ResultOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  return element ? element->GetBodyResult() : QORBody_var();
}

/// The keys that name the cells of the feature's result.
QORListValQORUnicodeString KeysOf(const QORISpecObject_var& feature) {
  // The call fills two lists side by side. The cells are dropped here because the callers compare
  // key text; where a key must be matched to its cell, the call is made directly and both lists
  // are read at the same position.
  QORListValQORBaseUnknown_var cells;
  QORListValQORUnicodeString keys;
  QORMfGNServices::GetInitiatingScopeKey(QORMfGNServices::GetScope(feature, nullptr, 0), cells, keys);
  return keys;
}

/// A source part with a point, a line and a pad, and an empty target part in another document.
struct Imports : ::testing::Test {
  // Members are built in the order they are declared, so the two parts must stay above the
  // features, whose initialisers already call the source part.
  Workbench::Part source, target;
  Workbench::Feature point = source.Point({1, 2, 3});
  Workbench::Feature line = source.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature pad = source.Pad(Workbench::Rectangle(100, 50), 20);

  // An import copies a result, so the source is built before a test body starts. A source feature
  // added inside a test needs another update before it can be imported.
  void SetUp() override { source.Update(); }
  // The factory comes from the target document's container: the importing part makes the new
  // feature, and the source is named by a path alone.
  QORIMechanicalImportFactory_var Public() const {
    return As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
  }
  // A path runs from the part down to the selected object. This one ends at the feature, so the
  // whole result is meant; SubElementPath goes one step further, to a face or an edge.
  QORPathElement_var SourcePath(const Workbench::Feature& feature) const {
    return PathOf({source.PartFeature().Get(), feature.Spec().Get()});
  }
  QORPathElement_var TargetPath() const { return PathOf({target.PartFeature().Get()}); }
  QORIMfInternalImportFactory_var Internal() const { return As<QORIMfInternalImportFactory>(Public()); }
  /// A face of a source feature, as the access a selection of it gives.
  QORBaseUnknown_var FaceOf(const Workbench::Feature& feature, const QORMathPoint& at) {
    // Kept in the member and not in a local, because TearDown needs it to delete the access
    // factory once the test is done with its accesses. A repeated call, as in a loop over levels,
    // asks the same container again.
    owner = As<QORIBRepAccessFactoryPriv>(source.Document()->Container("QORMFBRP"));
    // The kernel cell found at the point is turned into an access within the scope of the feature
    // that built it. The point has to lie on the wanted face: {50, 25, 20} is the middle of the
    // top of a pad of 100 by 50 by 20.
    return owner->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(As<QORTopology>(feature.FaceAt(at).cell)),
                                                        QORMfGNServices::GetScope(feature.Spec(), nullptr, 0),
                                                        MfSelectInitReuse);
  }
  // The owner stays null in a test that asked for no access, and then there is nothing to delete.
  void TearDown() override {
    if (owner) owner->DeleteBRepAccessFactory();
  }
  /// A new feature of the target whose result the list form makes from the face, under the import level
  /// given (the current one when it is -1).
  QORISpecObject_var ImportFace(const QORBaseUnknown_var& face, short level = -1) {
    // The path of the line serves to create the feature, whatever face is passed in. The geometry
    // comes from CreateResult below, which is why the tests can expect the area of a face from a
    // feature created on a line.
    const QORISpecObject_var feature = Internal()->CreateImportFeature(SourcePath(line).Get(), 1, TargetPath().Get());
    // A new configuration for each call, so the level written for one import does not carry over
    // to the next one.
    const auto configuration = QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
    // The level must be in the configuration before CreateResult receives it. Level 0 is a real
    // level to force, so a negative number is what stands for the current one.
    if (level < 0)
      Services::PutImportVersion(Services::GetCurrentImportLevelModif(), configuration.Get());
    else
      Services::ForceImportLevelModif(configuration.Get(), level);
    QORListValQORBaseUnknown_var elements;
    elements.Append(face);
    // An ASSERT macro returns without a value and cannot stand in a method that returns one. A
    // failed creation is therefore noted here, and the caller stops at its own check of the body.
    EXPECT_EQ(
        Services::CreateResult(feature, elements, QORMathTransformation(), MfImportAssociative, configuration.Get()),
        1);
    return feature;
  }
  // Set by FaceOf and SubElementPath, read by TearDown; null until one of the two has run.
  QORIBRepAccessFactoryPriv_var owner;
  /// The selection of a face or edge of the pad: the part, the pad, the access.
  QORPathElement_var SubElementPath(short dimension, const QORMathPoint& at) {
    // Dimension 2 looks for a face at the point and any other value looks for an edge, so a vertex
    // cannot be selected this way.
    owner = As<QORIBRepAccessFactoryPriv>(source.Document()->Container("QORMFBRP"));
    const QORIBRepAccess_var access = owner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>((dimension == 2 ? pad.FaceAt(at) : pad.EdgeAt(at)).cell)),
        QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), MfSelectInitReuse);
    // The access comes last, so the leaf of this path is the access itself; the test of the line
    // keys takes it from there.
    return PathOf({source.PartFeature().Get(), pad.Spec().Get(), access.Get()});
  }
  QORISpecObject_var ImportSubElement(short dimension, const QORMathPoint& at, bool link) {
    // The type asked for has to agree with the cell that SubElementPath picks, so both make the
    // same test on the dimension.
    const char* type = dimension == 2 ? "QORIRSur" : "QORIREdge";
    const auto path = SubElementPath(dimension, at);
    return link ? Public()->CreateImport(path.Get(), type, TargetPath().Get(), nullptr)
                : Public()->CreateImportWithoutLink(path.Get(), type, TargetPath().Get(), nullptr);
  }
  /// The input an import points at, and what that input points at.
  static QORISpecObject_var InputOf(const QORISpecObject_var& import) {
    // The import must be a feature that offers attribute access, since the pointer is used without
    // a test. A copy made without link gives a null input, and one of the tests relies on that.
    const auto access = As<QORISpecAttrAccess>(import);
    return access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
  }
  // Handed back untyped, because the object behind this attribute can be a link and not a feature.
  // The callers ask it for the link interface themselves.
  static QORBaseUnknown_var PointedBy(const QORISpecObject_var& input) {
    const auto access = As<QORISpecAttrAccess>(input);
    return access->GetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(access));
  }
  /// What the input of an import of another document reaches through its link; null without link or target.
  static QORISpecObject_var LinkedBy(const QORISpecObject_var& input) {
    const auto link = As<QORIXDLInput>(PointedBy(input));
    QORBaseUnknown_var target;
    // The null test has to come first, as it guards the call after it. The target counts only when
    // the call reports S_OK; otherwise the answer is a null feature, which a test can compare or
    // assert.
    return link && link->GetPointedElement(target, 0) == S_OK ? As<QORISpecObject>(target) : QORISpecObject_var();
  }

  QORISpecObject_var Import(const Workbench::Feature& feature, const char* type, bool link) {
    return link ? Public()->CreateImport(SourcePath(feature).Get(), type, TargetPath().Get(), nullptr)
                : Public()->CreateImportWithoutLink(SourcePath(feature).Get(), type, TargetPath().Get(), nullptr);
  }
};

TEST_F(Imports, APointCopiedWithoutLinkStandsWhereItsSourceStands) {
  const QORISpecObject_var copy = Import(point, "QORIGeometricalElement", false);
  const QORBody_var body = ResultOf(copy);
  ASSERT_TRUE(body);
  const QORListPtrQORCell vertices = body->GetAllCells(0);
  // These lists count from 1, so the single vertex is vertices[1]. The size is asserted first
  // because the next line reads that entry without a test.
  ASSERT_EQ(vertices.Size(), 1);
  const QORMathPoint at = dynamic_cast<QORVertex*>(vertices[1])->GetPoint()->GetMathPoint();
  EXPECT_NEAR(at.DistanceTo(QORMathPoint(1, 2, 3)), 0, 1e-9);
  EXPECT_NE(body.Get(), ResultOf(point.Spec()).Get()) << "a copy, not the source's body";
}

TEST_F(Imports, ALinkedLineKeepsItsLengthAndIsNamedByItsSourcesKeys) {
  const QORISpecObject_var import = Import(line, "QORIMfLine", true);
  const QORBody_var body = ResultOf(import);
  ASSERT_TRUE(body);
  EXPECT_NEAR(QORDynMassProperties3D(body.Get()).GetLength(), 10, 1e-9);
  const QORListValQORUnicodeString keys = KeysOf(import), sourceKeys = KeysOf(line.Spec());
  // Without this check an empty key list would skip the loop below and the test would pass having
  // compared nothing.
  ASSERT_GT(keys.Size(), 0);
  // The check runs one way: a key of the copy must occur among those of the source, while the
  // source may have keys that the copy lacks.
  for (const QORUnicodeString& key : keys) {
    bool known = false;
    for (const QORUnicodeString& sourceKey : sourceKeys) known = known || key == sourceKey;
    EXPECT_TRUE(known) << "the copy's nodes carry the source's keys";
  }
}

TEST_F(Imports, AFaceImportedByEveryVersionIsThatFaceAlone) {
  // The value -1 goes through the current level, while 1 and 0 are forced. Each pass creates a
  // feature of its own, so no result is built over that of an earlier pass.
  for (const short level : {short(-1), short(1), short(0)}) {
    const QORISpecObject_var import = ImportFace(FaceOf(pad, {50, 25, 20}), level);
    const QORBody_var body = ResultOf(import);
    ASSERT_TRUE(body) << level;
    // A rectangular pad has six faces, so a count of one shows that the other five did not come
    // along with the selected one.
    EXPECT_EQ(body->GetAllCells(2).Size(), 1) << level;
    EXPECT_NEAR(QORDynMassProperties3D(body.Get()).GetWetArea(), 100 * 50, 1e-6) << level;
    EXPECT_NE(body->GetFactory(), pad.Result()->GetFactory()) << "made in the target part";
  }
  // Checked after all three imports: the volume is still 100 * 50 * 20 = 100000, so taking a face
  // out did not alter the pad.
  EXPECT_NEAR(pad.Volume(), 100 * 50 * 20, 1e-6) << "the source keeps its result";
}

TEST_F(Imports, AFaceOfAPadIsImportedIntoTheCurrentBodyOrWithLinkAmongTheExternalReferences) {
  for (const bool link : {false, true}) {
    const QORISpecObject_var import = ImportSubElement(2, {50, 25, 20}, link);
    ASSERT_TRUE(import) << link;
    const QORBody_var body = ResultOf(import);
    ASSERT_TRUE(body) << link;
    EXPECT_NEAR(QORDynMassProperties3D(body.Get()).GetWetArea(), 100 * 50, 1e-6) << link;
    // The link decides where the import is filed. The expected father is asked for after the
    // import, so a set that comes into being with the import is found as well.
    const QORISpecObject_var expected =
        link ? As<QORIPrtPart>(target.PartFeature())->GetBodyForExternalReferences() : target.CurrentBody();
    EXPECT_EQ(import->GetFather(), expected) << link;
    EXPECT_EQ(static_cast<bool>(InputOf(import)), link) << "only a linked import has an input";
  }
}

TEST_F(Imports, AnEdgeOfAPadKeepsItsLength) {
  // The point {50, 0, 20} is the middle of the front edge of the top face, which runs from x = 0
  // to x = 100; hence the length of 100.
  const QORISpecObject_var import = ImportSubElement(1, {50, 0, 20}, false);
  const QORBody_var body = ResultOf(import);
  ASSERT_TRUE(body);
  EXPECT_NEAR(QORDynMassProperties3D(body.Get()).GetLength(), 100, 1e-6);
}

// Follows the whole chain of a linked import: the import holds an input, the input holds a link,
// and the link leads to a feature of the source document.
TEST_F(Imports, ALinkedImportsInputPointsAtItsSourceInTheOtherDocumentThroughALink) {
  const QORISpecObject_var import = ImportSubElement(2, {50, 25, 20}, true);
  const QORISpecObject_var input = InputOf(import);
  ASSERT_TRUE(input);
  EXPECT_EQ(std::string(input->GetType().c_str()), "MfInput");
  const auto link = As<QORIXDLInput>(PointedBy(input));
  ASSERT_TRUE(link) << "a link across documents";
  EXPECT_EQ(As<QORILinkableObject>(link)->GetDocument(), target.Document()) << "kept with the importing part";
  QORString kind, role;
  link->GetLinkKind(kind, role);
  EXPECT_EQ(kind, QORString("RefRef"));
  EXPECT_EQ(role, QORString("Geometry"));
  // Goes through the same link once more, this time to its target. For a selected face the target
  // is not the pad itself; for a whole feature, as in the relink test, it is that feature.
  const QORISpecObject_var pointed = LinkedBy(input);
  ASSERT_TRUE(As<QORIMfBRep>(pointed)) << "the B-rep feature that keeps the face";
  EXPECT_EQ(As<QORILinkableObject>(pointed)->GetDocument(), source.Document());
  const auto partAccess = As<QORISpecAttrAccess>(target.PartFeature());
  // The target part keeps a list of its inputs beside the reference held by the import. One import
  // gives one entry, and it stands at position 1.
  const QORISpecAttrKey_var inputs = QORKeySetKivo::GetKeyMechanicalPartExternalPartInputs(partAccess);
  ASSERT_EQ(partAccess->GetListSize(inputs), 1);
  EXPECT_EQ(partAccess->GetSpecObject(inputs, 1), input) << "the part lists its inputs";
  EXPECT_TRUE(As<QORISpecAttrAccess>(input)->GetAttrKey("_RefUpdateStamp")) << "the stamp waits for the source";
}

TEST_F(Imports, AnImportMadeAgainAfterItsSourceChangedFollowsTheNewGeometry) {
  // The length and the update must both precede the import, which reads the result that stands at
  // that moment.
  pad.SetLength(30);
  source.Update();
  // The selection point moves up with the face. The old point {50, 25, 20} now lies inside the
  // solid of 30, where there is no face to find.
  const QORISpecObject_var import = ImportSubElement(2, {50, 25, 30}, true);
  const QORBody_var body = ResultOf(import);
  ASSERT_TRUE(body);
  // The centre of gravity of a flat horizontal face lies in the face, so its Z is the height of
  // the face.
  QORMathPoint centre = QORDynMassProperties3D(body.Get()).GetCenterOfGravity();
  EXPECT_NEAR(centre.GetZ(), 30, 1e-6) << "the top face stands at the new length";
}

TEST_F(Imports, ImportsAndTheirInputsSurviveSavingAndReopeningBothDocuments) {
  const QORISpecObject_var linked = ImportSubElement(2, {50, 25, 20}, true);
  const QORISpecObject_var copied = Import(point, "QORIGeometricalElement", false);
  ASSERT_TRUE(linked && copied);
  const std::filesystem::path folder = QORTestSupport::TempDir("ImportResult");
  const std::string sourceFile = (folder / "ImportSource.QORPart").string(),
                    targetFile = (folder / "ImportTarget.QORPart").string();
  // The names are read before the reopening because they are the way back to the features. The
  // handles held so far are not used after it.
  const std::string linkedName = Workbench::Feature(linked).Name(), copiedName = Workbench::Feature(copied).Name();
  // Both documents are open again before the link is followed, so the search for its source can
  // succeed.
  source.Reopen(sourceFile);
  target.Reopen(targetFile);

  const QORISpecObject_var face = target.Find(linkedName).Spec();
  ASSERT_TRUE(face);
  const QORBody_var body = ResultOf(face);
  ASSERT_TRUE(body);
  EXPECT_NEAR(QORDynMassProperties3D(body.Get()).GetWetArea(), 100 * 50, 1e-6);
  const QORISpecObject_var input = InputOf(face);
  ASSERT_TRUE(input);
  const QORISpecObject_var pointed = LinkedBy(input);
  ASSERT_TRUE(pointed) << "the link to the other document is read again and finds its source";
  EXPECT_TRUE(As<QORIMfBRep>(pointed));
  EXPECT_EQ(As<QORILinkableObject>(pointed)->GetDocument(), source.Document());

  // The copy made without link has no source to go back to, so the vertex found here comes from
  // the target's own file.
  const QORBody_var pointBody = ResultOf(target.Find(copiedName).Spec());
  ASSERT_TRUE(pointBody);
  EXPECT_EQ(pointBody->GetAllCells(0).Size(), 1);
}

TEST_F(Imports, VersionTwoKeysALineByItsType) {
  // This line is 1 long and the edge put in its place is 100 long, so the length checked at the
  // end tells which geometry the feature holds.
  const Workbench::Feature targetLine = target.Line({0, 0, 0}, {1, 0, 0});
  const auto configuration = QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
  Services::PutImportVersion(Services::GetCurrentImportLevelModif(), configuration.Get());
  QORListValQORBaseUnknown_var elements;
  const auto path = SubElementPath(1, {50, 0, 20});
  // The leaf of the path is the access to the edge. The list form refuses an entry that is not an
  // access.
  elements.Append(path->GetLeaf());
  ASSERT_EQ(Services::CreateResult(targetLine.Spec(), elements, QORMathTransformation(), MfImportAssociative,
                                   configuration.Get()),
            1);
  const QORListValQORUnicodeString keys = KeysOf(targetLine.Spec());
  std::wstring all;
  // The brackets make an empty key visible and keep neighbours apart: the keys "", "1" and "2"
  // become [][1][2], whereas joined plainly they would read 12, like a single key.
  for (const QORUnicodeString& key : keys) all += L"[" + std::wstring(key.Str()) + L"]";
  EXPECT_TRUE(all == L"[][1][2]" || all == L"[][2][1]") << "the edge, then its start and its end";
  EXPECT_NEAR(QORDynMassProperties3D(ResultOf(targetLine.Spec()).Get()).GetLength(), 100, 1e-6);
}

TEST_F(Imports, DuplicateResultCopiesOneImportOntoAnother) {
  const QORISpecObject_var first = ImportSubElement(2, {50, 25, 20}, false);
  // The second import starts out as one of the line, so an area of 5000 on it afterwards can only
  // be that of the copied face.
  const QORISpecObject_var second = Internal()->CreateImportFeature(SourcePath(line).Get(), 1, TargetPath().Get());
  // The feature that receives comes first and the one copied from second. Success is 0 here,
  // unlike CreateResult, where 1 means that a result was built.
  EXPECT_EQ(Services::DuplicateResult(second, first), 0);
  const QORBody_var body = ResultOf(second);
  ASSERT_TRUE(body);
  EXPECT_NEAR(QORDynMassProperties3D(body.Get()).GetWetArea(), 100 * 50, 1e-6);
  EXPECT_NE(body.Get(), ResultOf(first).Get());
}

TEST_F(Imports, APositionedBodyIsACopyInTheTargetAndNoFeature) {
  // The path ends at the object held by the pad's ResultOUT attribute and passes through the main
  // body, so the solid itself is selected and not the feature.
  const auto solid = PathOf(
      {source.PartFeature().Get(), source.MainBody().Get(), pad.Spec()->GetAttribute("ResultOUT")->GetObject().Get()});
  const QORBody_var body = Internal()->CreatePositionedBody(solid.Get(), TargetPath().Get());
  ASSERT_TRUE(body);
  EXPECT_NEAR(Workbench::WbFeatureServices::Volume(body), 100 * 50 * 20, 1e-6);
  EXPECT_NE(body->GetFactory(), pad.Result()->GetFactory()) << "made in the target part's factory";
  // The same call takes a path that ends at an access. It then gives the face alone, with its area
  // of 100 * 50.
  const QORBody_var face = Internal()->CreatePositionedBody(SubElementPath(2, {50, 25, 20}).Get(), TargetPath().Get());
  ASSERT_TRUE(face);
  EXPECT_NEAR(QORDynMassProperties3D(face.Get()).GetWetArea(), 100 * 50, 1e-6);
}

TEST_F(Imports, KernelGeometryIsNamedByDimensionUnlessItIsASolid) {
  struct Case {
    QORBody_var body;
    bool keyed;
  };
  // One body of dimension 1 and one solid, because the two are named by different rules.
  const Case cases[] = {{ResultOf(line.Spec()), true}, {pad.Result(), false}};
  for (const Case& one : cases) {
    // The kernel body itself is the leaf of this path, with no feature above it from which names
    // could be taken over.
    const auto path = PathOf({source.PartFeature().Get(), one.body.Get()});
    const QORISpecObject_var import = Internal()->CreateImportFromGeometry(path.Get(), 0, TargetPath().Get());
    ASSERT_TRUE(import) << one.keyed;
    ASSERT_TRUE(QORMfGNServices::GetScope(import, nullptr, 0)) << one.keyed;
    EXPECT_EQ(ResultOf(import)->GetNbCells(), one.body->GetNbCells()) << "a copy of the whole body";
    QORListValQORBaseUnknown_var cells;
    QORListValQORUnicodeString keys;
    QORMfGNServices::GetInitiatingScopeKey(QORMfGNServices::GetScope(import, nullptr, 0), cells, keys);
    // The count of the body's cells is the lower bound for the keys. There may be more keys than
    // cells, so the comparison is not for equality.
    QORListValQORBaseUnknown_var followed;
    EXPECT_GE(keys.Size(), QORMfTopoServices::GetBodyGNCells(ResultOf(import), followed)) << "every cell is named";
    int byDimension = 0;
    // Cells and keys belong together by position, counted from 1. For the line, the edge has to
    // carry the key "1" and its ends the key "0".
    for (int position = 1; position <= keys.Size(); ++position) {
      const auto* cell = CellOf(cells[position]);
      // An entry that is no cell adds nothing to the count, so it would break the equality
      // expected for the line.
      if (cell && keys[position].Str() == std::to_wstring(cell->GetDimension())) ++byDimension;
    }
    if (one.keyed)
      EXPECT_EQ(byDimension, keys.Size()) << "each cell keyed by its dimension";
    else
      EXPECT_LT(byDimension, keys.Size()) << "a solid's cells are numbered, not keyed by dimension";
  }
}

TEST_F(Imports, AnImportRelinkedToANewSourceTakesItsGeometryInPlace) {
  const QORISpecObject_var import = Import(point, "QORIGeometricalElement", true);
  // Added after SetUp, so the source is updated again below; without a result the relinking would
  // be refused, as another test shows.
  const Workbench::Feature other = source.Point({7, 8, 9});
  source.Update();
  EXPECT_EQ(Internal()->ReplaceImportSource(import, other.Spec(), 0), S_OK);
  const QORBody_var body = ResultOf(import);
  ASSERT_TRUE(body);
  const QORListPtrQORCell vertices = body->GetAllCells(0);
  ASSERT_EQ(vertices.Size(), 1);
  // One distance covers all three coordinates. Had the import kept its first place at (1, 2, 3),
  // the distance would be about 10.4.
  EXPECT_NEAR(dynamic_cast<QORVertex*>(vertices[1])->GetPoint()->GetMathPoint().DistanceTo(QORMathPoint(7, 8, 9)), 0,
              1e-9);
  EXPECT_EQ(LinkedBy(InputOf(import)), other.Spec()) << "the new input links to the new source";
}

TEST_F(Imports, WithTheDirectLinkPreferenceAndNoProductsAnImportIsNotMoved) {
  // The object needs a name: an unnamed temporary would be destroyed at the end of this statement,
  // before the positioning is computed.
  const QORScopedSetting direct("PartInfrastructurePreferences", "DirectLink", 1);
  EXPECT_TRUE(Internal()->ComputePositioning(SourcePath(point).Get(), TargetPath().Get()).IsIdentity());
}

TEST_F(Imports, AnImportCannotBeRelinkedToASourceThatGivesNothingToCopy) {
  const QORISpecObject_var import = Import(point, "QORIGeometricalElement", true);
  // Read before the attempt, so the checks after it can tell an untouched input from a new one,
  // even one that looks alike.
  const QORISpecObject_var input = InputOf(import);
  // No update follows on purpose: this is what leaves the new point without a result.
  const Workbench::Feature unbuilt = source.Point({7, 8, 9});
  const auto raised = RaisedBy([&] { Internal()->ReplaceImportSource(import, unbuilt.Spec(), 0); });
  EXPECT_EQ(raised.errorClass, "QORMfErrAssociativeImportCreation") << "the new point has no result yet";
  EXPECT_EQ(InputOf(import), input) << "the import keeps its input";
  EXPECT_EQ(LinkedBy(input), point.Spec()) << "and its input its source";
}

TEST_F(Imports, VersionOneKeysAPlanarFaceAloneWithTheEmptyKey) {
  const QORISpecObject_var import = ImportFace(FaceOf(pad, {50, 25, 20}), 1);
  const QORListValQORUnicodeString keys = KeysOf(import);
  ASSERT_GT(keys.Size(), 0);
  int empty = 0;
  // A key of length zero adds one. The total has to be exactly one, so neither a face without the
  // empty key nor an edge sharing it would pass.
  for (const QORUnicodeString& key : keys) empty += key.GetLengthInChar() == 0 ? 1 : 0;
  EXPECT_EQ(empty, 1) << "the accessed face; its edges and vertices are keyed otherwise";
}

TEST_F(Imports, TheImportsConfigurationRecordsTheCurrentImportLevel) {
  const QORISpecObject_var import = Import(point, "QORIGeometricalElement", true);
  QORSoftwareConfiguration_var configuration;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(import, configuration, toStore);
  ASSERT_TRUE(configuration);
  EXPECT_EQ(Services::GetImportLevelModif(configuration.Get()), Services::GetCurrentImportLevelModif());
}

TEST_F(Imports, ARelimitedImportOfAnElementWithoutGeometryBuildsNothing) {
  const QORISpecObject_var import = Import(point, "QORIGeometricalElement", false);
  // Starts from a failure value, so the None checked at the end must have been written by the
  // call.
  QORMfImportDiagnostic diagnostic = MfImportDiagnosticExtractionFailed;
  const int built =
      Services::CreateResultWithDiagnostic(import, QORBaseUnknown_var(), QORMathTransformation(),
                                           QORMathBox(-1, 1, -1, 1, -1, 1), MfImportAssociative, nullptr, diagnostic);
  EXPECT_EQ(built, 0);
  EXPECT_EQ(diagnostic, MfImportDiagnosticNone);
}

TEST_F(Imports, ACreationThatBuildsNothingIsDumpedWhileTheImportDumpIsOn) {
  // The dump is switched by a static call and belongs to no object here. In a process of its own
  // the switch cannot reach other tests, even if this one ends before it is switched off.
  QOR_TEST_IN_OWN_PROCESS();
  const QORISpecObject_var import = Import(point, "QORIGeometricalElement", false);
  // The log has to exist before the creation runs, since it is searched for what the creation
  // writes.
  QORTestSupport::TraceLog log;
  QORZvrBrepDump::ForceDebug(ZVRDebug_Import);
  EXPECT_EQ(Services::CreateResult(import, QORBaseUnknown_var(), QORMathTransformation(),
                                   QORMathBox(-1, 1, -1, 1, -1, 1), MfImportAssociative, nullptr),
            0);
  QORZvrBrepDump::RazDebug(ZVRDebug_Import);
  EXPECT_TRUE(log.Holds(" ==> Import ")) << log.Text();
}

TEST_F(Imports, AnElementWithoutResultIsRefusedByTheAssociativeOptions) {
  const QORISpecObject_var import = Import(point, "QORIGeometricalElement", false);
  // A null element again, with a default box and three other options. As with the associative
  // option above, the answer is 0 and no error is raised.
  for (const QORMfImportOptions option : {MfImportNotAssociative, MfImportOption3, MfImportOption5})
    EXPECT_EQ(
        Services::CreateResult(import, QORBaseUnknown_var(), QORMathTransformation(), QORMathBox(), option, nullptr), 0)
        << option;
}

TEST_F(Imports, TheListFormTakesExactlyOneAccess) {
  const QORISpecObject_var import = Import(point, "QORIGeometricalElement", false);
  QORListValQORBaseUnknown_var none;
  // The text of the raised error is the condition that did not hold. It tells the two refusals
  // apart: first a list that is empty, then a list whose entry is of the wrong kind.
  EXPECT_EQ(RaisedBy([&] {
              Services::CreateResult(import, none, QORMathTransformation(), MfImportAssociative, nullptr);
            }).text,
            L"ElementsAImporter.Size() > 0");
  QORListValQORBaseUnknown_var notAccesses;
  // The pad as a feature, not an access to one of its faces, so the list has the right size and it
  // is the entry that is refused.
  notAccesses.Append(QORBaseUnknown_var(pad.Spec()));
  EXPECT_EQ(RaisedBy([&] {
              Services::CreateResult(import, notAccesses, QORMathTransformation(), MfImportAssociative, nullptr);
            }).text,
            L"!!repselect");
}

}  // namespace
