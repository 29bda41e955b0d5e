// Representation trees: the exported visualization of an object, their stored form and their VRML export.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Host/Modeler/Visualization/QORMuiGeomVisu.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORExportVisuExt.h"
#include "Host/Visualization/QORModelEvents.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORTessellation.h"
#include "Host/Visualization/QORViewer.h"
#include "Host/Visualization/QORVisPropertiesExt.h"

namespace {

/// An object that shows other objects beside itself, as a body shows its features.
class TestShowingObject : public QORIVisuChildren {
  QOR_CLASS(TestShowingObject);

 public:
  // Answers the same lists whatever view is named, and replaces what the caller passed in instead
  // of appending to it.
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(const QORUnicodeString&, QORListValQORBaseUnknown_var& before,
                                                    QORListValQORBaseUnknown_var& after) override {
    before = shownBefore;
    after = shownAfter;
    return S_OK;
  }
  // The lists hold references, so objects that show each other keep each other alive until a test
  // empties one of the lists.
  QORListValQORBaseUnknown_var shownBefore, shownAfter;
};
class TestExportVisu : public QORExportVisuExt {
  QOR_CLASS(TestExportVisu);
};
class TestShowingVisProperties : public QORVisPropertiesExt {
  QOR_CLASS(TestShowingVisProperties);
};
QOR_REGISTER(TestShowingObject).Answers<QORIVisuChildren>();
// Extending TestShowingObject is what lets a test ask a plain showing object for the export
// interface and get this class.
QOR_REGISTER(TestExportVisu).Kind(2).Base("QORExportVisuExt").Extends("TestShowingObject").Answers<QORIZviExportVisu>();
// Gives the same objects graphic properties, which the export test needs to hide one of them.
QOR_REGISTER(TestShowingVisProperties)
    .Kind(2)
    .Base("QORVisPropertiesExt")
    .Extends("TestShowingObject")
    .Answers<QORIVisProperties>();

// Builds five nodes: the part, its body, a drawn face and a hidden face under the body, and an
// unnumbered node beside the body. Tests rely on these numbers, names and states, so a change here
// reaches the round trip and the VRML texts.
QORRep_var Tree() {
  auto root = QORMake<QORRep>(nullptr, QORRepKind::Feature, 7);
  root->SetName("Part1");
  auto body = QORMake<QORRep>(nullptr, QORRepKind::Feature, 8);
  body->SetName("Body 1");
  auto face = QORMake<QORRep>(nullptr, QORRepKind::Geometry, 4001);
  // Twelve coordinates make the four corners of a 10 by 5 rectangle. The six indices count points
  // from 0 and make two triangles that share the diagonal from point 0 to point 2.
  face->SetTriangles({{0, 0, 0, 10, 0, 0, 10, 5, 0, 0, 5, 0}, {0, 1, 2, 0, 2, 3}});
  auto hidden = QORMake<QORRep>(nullptr, QORRepKind::Geometry, 4002);
  hidden->SetHidden(1);
  body->AddChild(face.Get());
  body->AddChild(hidden.Get());
  root->AddChild(body.Get());
  root->AddChild(QORMake<QORRep>(nullptr, QORRepKind::Other, 0).Get());
  return root;
}

// Compares a node, then its children in order by calling itself, so a difference in depth or order
// shows as well as one in values.
void ExpectSameTree(const QORRep& expected, const QORRep& actual) {
  EXPECT_EQ(actual.GetKind(), expected.GetKind());
  EXPECT_EQ(actual.GetRZLId(), expected.GetRZLId());
  EXPECT_EQ(actual.IsHidden(), expected.IsHidden());
  EXPECT_EQ(actual.GetName(), expected.GetName());
  EXPECT_EQ(actual.GetTriangles().points, expected.GetTriangles().points);
  EXPECT_EQ(actual.GetTriangles().triangles, expected.GetTriangles().triangles);
  // The sizes must agree before the loop indexes both lists. A failure here leaves only this call,
  // and the comparison of the other branches goes on.
  ASSERT_EQ(actual.GetChildren().Size(), expected.GetChildren().Size());
  // Positions in these lists start at 1, so the last one equals the size.
  for (int position = 1; position <= expected.GetChildren().Size(); ++position)
    ExpectSameTree(*expected.GetChildren()[position], *actual.GetChildren()[position]);
}

TEST(Tessellation, ATreeRoundTripsWithKindsNumbersAndHiddenStates) {
  QORRep_var tree = Tree();
  std::vector<std::uint8_t> bytes;
  // The 54 travels with the tree as a settings word and must come back unchanged from the reader.
  ASSERT_EQ(QORWritePlq(tree.Get(), 54, bytes), S_OK);
  QORRep_var read;
  std::uint32_t settings = 0;
  ASSERT_EQ(QORReadPlq(bytes, read, &settings), S_OK);
  EXPECT_EQ(settings, 54u);
  ExpectSameTree(*tree, *read);
  // Stops the test before the next line would follow a null pointer.
  ASSERT_NE(read->FindNode(4002), nullptr);
  EXPECT_EQ(read->FindNode(4002)->GetKind(), QORRepKind::Geometry);
  EXPECT_EQ(read->FindNode(0), nullptr);  // unnumbered nodes are never found
  EXPECT_EQ(read->FindNode(99), nullptr);
  EXPECT_EQ(QORWritePlq(nullptr, 0, bytes), E_INVALIDARG);
}

TEST(Tessellation, BytesOfTheFirstVersionAreReadWithoutTriangles) {
  // One geometry node numbered 9, as the first version wrote it: no triangle counts.
  const std::vector<std::uint8_t> bytes{'K', 'V', 'P', 'L', 1, 0, 54, 0, 0, 0, 1, 0, 0,
                                        0,   2,   0,   9,   0, 0, 0,  0, 0, 0, 0, 0, 0};
  QORRep_var read;
  // The settings pointer may be left out when the caller has no use for the word.
  ASSERT_EQ(QORReadPlq(bytes, read), S_OK);
  EXPECT_EQ(read->GetRZLId(), 9u);
  EXPECT_TRUE(read->GetTriangles().IsEmpty());
}

TEST(Tessellation, DamagedBytesAreRefusedWhole) {
  std::vector<std::uint8_t> bytes;
  QORWritePlq(Tree().Get(), 0, bytes);
  const auto truncated = std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3);
  auto extended = bytes;
  // One byte too many counts as damage too: the reader must use up its input exactly.
  extended.push_back(0);
  auto foreign = bytes;
  foreign[0] = 'X';
  auto newer = bytes;
  // The byte at index 4 holds the format version, and one above the current version is refused
  // instead of being read as far as possible.
  newer[4] = QORTessellationVersion + 1;
  auto lying = bytes;
  lying[10] = 0xFF;  // a node count far beyond the bytes
  // The face's last corner, the last word before its child count, names a point it does not have.
  auto face = QORMake<QORRep>(nullptr, QORRepKind::Geometry, 4001);
  face->SetTriangles({{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2}});
  std::vector<std::uint8_t> stray;
  QORWritePlq(face.Get(), 0, stray);
  // The last eight bytes are the last corner and the child count, four bytes each. Index size - 8
  // is therefore the low byte of the corner, which goes from 2 to 3 while the face has points 0 to
  // 2.
  stray[stray.size() - 8] = 3;
  const std::vector<const std::vector<std::uint8_t>*> damages{&truncated, &extended, &foreign, &newer, &lying, &stray};
  for (const std::vector<std::uint8_t>* damaged : damages) {
    // The handle starts out filled, so finding it empty afterwards proves that a failed read
    // clears it and leaves no old or half-read tree behind.
    QORRep_var read = QORMake<QORRep>();
    EXPECT_EQ(QORReadPlq(*damaged, read), E_FAIL);
    EXPECT_FALSE(read);
  }
  QORRep_var read;
  EXPECT_EQ(QORReadPlq({}, read), E_FAIL);
}

TEST(Tessellation, AVrmlFileHoldsTheShownNodes) {
  // A directory named by the environment takes precedence over the system's temporary directory;
  // it is created if it does not exist yet.
  const char* base = std::getenv("QOR_TEST_TMP");
  const std::filesystem::path directory = base ? base : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(directory);
  const std::string path = (directory / "RepresentationTest.wrl").string();
  QORRep_var tree = Tree();
  auto viewer = QORMake<QORViewer>();
  // Zero means the file was written. The viewer is optional, as the call without one further down
  // shows.
  ASSERT_EQ(QORWriteVrml({tree.Get()}, viewer.Get(), 1, path.c_str()), 0);
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  // Searching backwards from position 0 can match only at the start of the text, so this checks
  // that the file begins with the header.
  EXPECT_EQ(text.str().rfind("#VRML V2.0 utf8", 0), 0u);
  EXPECT_NE(text.str().find("MfDefault3DView"), std::string::npos);
  // A node is labelled with its name and number, with the space replaced: "Body 1" numbered 8
  // gives Body_1_8. The face has no name, so its label is just _4001.
  EXPECT_NE(text.str().find("Body_1_8"), std::string::npos);
  EXPECT_NE(text.str().find("_4001"), std::string::npos);
  EXPECT_EQ(text.str().find("_4002"), std::string::npos);  // hidden
  // The face is drawn with its two triangles.
  EXPECT_NE(text.str().find("point [ 0 0 0, 10 0 0, 10 5 0, 0 5 0 ]"), std::string::npos);
  // Each triangle is closed by -1, so the six stored indices are written as eight numbers.
  EXPECT_NE(text.str().find("coordIndex [ 0, 1, 2, -1, 0, 2, 3, -1 ]"), std::string::npos);

  // With no trees and no viewer the same file is overwritten and holds the header line alone.
  ASSERT_EQ(QORWriteVrml({}, nullptr, 1, path.c_str()), 0);
  std::stringstream empty;
  empty << std::ifstream(path).rdbuf();
  EXPECT_EQ(empty.str(), "#VRML V2.0 utf8\n");
  // The export does not create directories: a path into one that does not exist gives a non-zero
  // result.
  EXPECT_NE(QORWriteVrml({}, nullptr, 1, (directory / "missing" / "x.wrl").string().c_str()), 0);
}

TEST(ExportVisu, TheTreeFollowsWhatEachObjectShowsOnce) {
  auto part = QORMake<TestShowingObject>();
  auto body = QORMake<TestShowingObject>();
  auto sketch = QORMake<TestShowingObject>();
  part->shownAfter = {QORBaseUnknown_var(body)};
  body->shownBefore = {QORBaseUnknown_var(sketch)};
  body->shownAfter = {QORBaseUnknown_var(part), QORBaseUnknown_var(sketch)};  // a loop and a repeat
  QORVisPropertiesValues hidden;
  // The hidden sketch must stay in the tree as a hidden node; hiding does not drop it from the
  // export.
  hidden.SetShow(QORNoShowAttr);
  As<QORIVisProperties>(sketch)->SetPropertiesAtt(hidden, QORVPShow, QORVPGlobalType);

  auto exporter = As<QORIZviExportVisu>(part);
  EXPECT_FALSE(exporter->GetRootRep());
  EXPECT_EQ(exporter->IsExporting(), 0);
  // The argument limits the levels below the root. With 2 the tree is part, body, sketch, three
  // nodes in all; the way back to the part and the second mention of the sketch add none.
  ASSERT_EQ(exporter->PrepareExport(2), S_OK);
  EXPECT_EQ(exporter->IsExporting(), 1);
  QORRep_var root = exporter->GetRootRep();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetIdentificator(), part.Get());
  EXPECT_EQ(root->CountNodes(), 3);
  const QORRep& bodyNode = *root->GetChildren()[1];
  EXPECT_EQ(bodyNode.GetIdentificator(), body.Get());
  ASSERT_EQ(bodyNode.GetChildren().Size(), 1);
  EXPECT_EQ(bodyNode.GetChildren()[1]->GetIdentificator(), sketch.Get());
  EXPECT_TRUE(bodyNode.GetChildren()[1]->IsHidden());
  EXPECT_FALSE(bodyNode.IsHidden());

  // Preparing again without ending first replaces the tree. With 1 level only the part and its
  // body remain.
  ASSERT_EQ(exporter->PrepareExport(1), S_OK);
  EXPECT_EQ(exporter->GetRootRep()->CountNodes(), 2);
  // Ending drops the tree and the exporting state together. A depth of 0 is then refused as an
  // argument.
  EXPECT_EQ(exporter->EndExport(), S_OK);
  EXPECT_FALSE(exporter->GetRootRep());
  EXPECT_EQ(exporter->IsExporting(), 0);
  EXPECT_EQ(exporter->PrepareExport(0), E_INVALIDARG);
  body->shownAfter.RemoveAll();  // the loop the objects were given holds them: undo it
}

}  // namespace

namespace {

class TestToolVisu : public QORMuiToolVisu {
  QOR_CLASS(TestToolVisu);
};
class TestShownTool : public QORIVisuChildren {
  QOR_CLASS(TestShownTool);

 public:
  // Fills only the list shown after the object and leaves the other as the caller passed it.
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(const QORUnicodeString&, QORListValQORBaseUnknown_var& before,
                                                    QORListValQORBaseUnknown_var& after) override {
    after = shown;
    return S_OK;
  }
  QORListValQORBaseUnknown_var shown;
};
QOR_REGISTER(TestShownTool).Answers<QORIVisuChildren>();
// Makes this class the visualization reached from a TestShownTool, with the building itself
// inherited from QORMuiToolVisu.
QOR_REGISTER(TestToolVisu).Kind(2).Base("QORMuiToolVisu").Extends("TestShownTool").Answers<QORI3DGeoVisu>();

TEST(GeoVisu, ARepresentationIsBuiltOnceUntilAModificationPutsItOutOfDate) {
  auto body = QORMake<TestShownTool>();
  auto inner = QORMake<TestShownTool>();
  body->shown = {QORBaseUnknown_var(inner)};
  inner->shown = {QORBaseUnknown_var(body)};  // shows its own father: drawn as a plain node
  auto visu = As<QORI3DGeoVisu>(body);
  ASSERT_TRUE(visu);
  // The build count and the received properties are not on the interface, so the test reaches for
  // the implementing base class. The pointer owns nothing and lasts as long as visu.
  auto* base = dynamic_cast<QORExtIVisu*>(visu.Get());
  EXPECT_STREQ(visu->GetImpl(1)->GetMetaObject()->GetName(), "TestToolVisu");
  EXPECT_STREQ(visu->GetImpl(1)->GetMetaObject()->GetBase()->GetName(), "QORMuiToolVisu");

  QORRep_var rep = visu->GetRep();
  ASSERT_TRUE(rep);
  // The three nodes are the body, the inner tool and the body again as a plain node, where the
  // loop is cut.
  EXPECT_EQ(rep->CountNodes(), 3);
  // Asking again gives the same representation and leaves the build count at 1.
  EXPECT_EQ(visu->GetRep(), rep);
  EXPECT_EQ(base->GetBuildCount(), 1);

  QORVisPropertiesValues blue;
  blue.SetColor(0, 0, 255);
  QORModifyVisProperties coloured(body.Get(), nullptr, 1, QORVPColor, blue);
  // A change of colour is handed on as received properties and leaves the representation up to
  // date, so nothing is built again.
  visu->ReceiveNotification(coloured);
  EXPECT_TRUE(visu->IsRepUpToDate());
  EXPECT_EQ(base->GetReceivedProperties(), blue);

  QORModifyShowAttribut hidden(body.Get(), QORNoShowAttr, 1, 0);
  // Hiding acts on the existing representation in place: the handle taken earlier sees it.
  visu->ReceiveNotification(hidden);
  EXPECT_TRUE(rep->IsHidden());

  QORModify modified(body.Get(), QORBaseUnknown::IID(), 1);
  visu->ReceiveNotification(modified);
  EXPECT_FALSE(visu->IsRepUpToDate());
  // The local handle still holds the old representation, so the new one cannot take its address
  // and the comparison is reliable.
  EXPECT_NE(visu->GetRep(), rep);
  EXPECT_EQ(base->GetBuildCount(), 2);

  QORDelete deleted(body.Get());
  visu->ReceiveNotification(deleted);
  // A deletion also puts the representation out of date, even though it had just been rebuilt.
  EXPECT_FALSE(visu->IsRepUpToDate());
  inner->shown.RemoveAll();  // the loop the objects were given holds them: undo it
}

}  // namespace
