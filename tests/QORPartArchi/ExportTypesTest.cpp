// Saving a part document as another type: the VRML export of its representation, from an open document or
// from a file opened for the export.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIExportTypeManager.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Host/Visualization/QORTessellation.h"
#include "Workbench/Builder/Part.h"

namespace {

// The whole file is read as one string. A file that is missing or cannot be opened gives an empty
// string and no error, so callers that care check for its existence separately.
std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The text of a scene without representation.
std::string EmptyScene(const std::filesystem::path& path) {
  // The reference text comes from the same writer with a null representation, so the tests need no
  // fixed copy of an empty scene. The file stays at the given path until the fixture removes its
  // directory.
  QORWriteVrml({}, nullptr, 1, path.string().c_str());
  return Read(path);
}

class ExportTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps the directories of parallel test runs apart.
    directory_ = std::filesystem::temp_directory_path() / ("export-types-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override {
    // The mode is global to the process and one test sets it to 0. Resetting it here restores it
    // even when that test stops at a failed assertion.
    QORMfVisuModes::SetNewVisuMode(1);
    std::filesystem::remove_all(directory_);
  }
  QORUnicodeString Path(const char* name) const { return QORUnicodeString((directory_ / name).string().c_str()); }
  std::filesystem::path File(const char* name) const { return directory_ / name; }

  std::filesystem::path directory_;
};

TEST_F(ExportTypes, EachDocumentTypeHasItsVrmlAndTessellatedExports) {
  // Two document types with two formats each make four managers that must be found.
  for (const char* type : {"QORPart", "QORShape"})
    for (const char* format : {"wrl", "plq"}) EXPECT_TRUE(QORFindExportTypeManager(type, format)) << type << format;
  EXPECT_FALSE(QORFindExportTypeManager("QORPart", "nothing"));
}

TEST_F(ExportTypes, APartWritesItsTessellatedRepresentationAndADocumentWithoutOneFails) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const auto manager = QORFindExportTypeManager("QORPart", "plq");
  ASSERT_EQ(manager->ExportDocument(part.Document().Get(), Path("part.plq")), S_OK);
  EXPECT_GT(std::filesystem::file_size(File("part.plq")), 0u);
  QORDocument_var features;
  ASSERT_EQ(QORDocumentServices::New("QORfct", features), S_OK);
  // A document without a representation and a null document both make the tessellated export fail.
  EXPECT_EQ(manager->ExportDocument(features.Get(), Path("none.plq")), E_FAIL);
  EXPECT_EQ(manager->ExportDocument(nullptr, Path("none.plq")), E_FAIL);
  QORDocumentServices::Close(features);
}

TEST_F(ExportTypes, AnOpenPartIsWrittenWithItsRepresentationAndStaysOpen) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // Saving gives the open document the path by which ExportData is expected to find it.
  part.Save(File("part.kvf").string());
  const auto manager = QORFindExportTypeManager("QORPart", "wrl");
  ASSERT_EQ(manager->ExportData(Path("part.kvf"), Path("part.wrl")), S_OK);
  const std::string scene = Read(File("part.wrl"));
  // Being longer than the empty scene shows that something was drawn; the searches below show
  // what.
  EXPECT_GT(scene.size(), EmptyScene(File("empty.wrl")).size()) << scene;
  // The block is drawn with its triangles, through its far corner among others.
  EXPECT_NE(scene.find("IndexedFaceSet"), std::string::npos);
  // The rectangle is 100 by 50 and the pad is 20 high, so the corner opposite the origin has these
  // coordinates.
  EXPECT_NE(scene.find("100 50 20"), std::string::npos);
  // The document was open before the export, so the export must not close it; the path must still
  // lead to the same document.
  EXPECT_TRUE(part.Document()->IsOpen());
  EXPECT_EQ(QORDocumentServices::FindDocumentByPath(Path("part.kvf")), part.Document());
}

TEST_F(ExportTypes, AFileOpenedForTheExportIsUnloadedAfterwardsUnlessDocumentsStayLoaded) {
  {
    // The part lives in its own block so that its document is closed at the end of it, which the
    // assertion after the block confirms. Otherwise ExportData would find the document open and
    // would not have to load the file.
    Workbench::Part part;
    part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    part.Save(File("part.kvf").string());
  }
  ASSERT_FALSE(QORDocumentServices::FindDocumentByPath(Path("part.kvf")));
  const auto manager = QORFindExportTypeManager("QORPart", "wrl");
  ASSERT_EQ(manager->ExportData(Path("part.kvf"), Path("part.wrl")), S_OK);
  EXPECT_TRUE(std::filesystem::exists(File("part.wrl")));
  EXPECT_FALSE(QORDocumentServices::FindDocumentByPath(Path("part.kvf"))) << "unloaded";

  // With this mode at 0, the document that the export opened stays loaded.
  QORMfVisuModes::SetNewVisuMode(0);
  ASSERT_EQ(manager->ExportData(Path("part.kvf"), Path("again.wrl")), S_OK);
  const QORDocument_var kept = QORDocumentServices::FindDocumentByPath(Path("part.kvf"));
  ASSERT_TRUE(kept) << "left loaded";
  // Nobody else closes the document that was left loaded, so the test does it.
  QORDocumentServices::Close(kept);
  // A source that cannot be opened fails before anything is written, so no output file appears.
  EXPECT_EQ(manager->ExportData(Path("missing.kvf"), Path("missing.wrl")), E_FAIL);
  EXPECT_FALSE(std::filesystem::exists(File("missing.wrl")));
}

TEST_F(ExportTypes, AClosedFileOpensAsTheShapeOrPartItHoldsInsideAnOpenBracket) {
  for (const char* type : {"QORShape", "QORfct"}) {
    QORDocument_var document;
    ASSERT_EQ(QORDocumentServices::New(type, document), S_OK);
    // The files are named after their document type and have no extension that could tell what
    // they hold.
    QORDocumentServices::SaveAs(document, Path(type));
    QORDocumentServices::Close(document);
  }
  const auto manager = QORFindExportTypeManager("QORShape", "wrl");
  // The result is deliberately not compared: a new shape has nothing to draw, and an export
  // without a representation can fail after writing its scene. The file itself is the evidence
  // that the shape was opened.
  manager->ExportData(Path("QORShape"), Path("shape.wrl"));
  EXPECT_TRUE(std::filesystem::exists(File("shape.wrl"))) << "the shape was opened and exported";
  EXPECT_FALSE(QORDocumentServices::FindDocumentByPath(Path("QORShape")));
  // The catalog is refused before the writer runs, so here, unlike for the shape, no output file
  // is left.
  EXPECT_EQ(manager->ExportData(Path("QORfct"), Path("features.wrl")), E_FAIL);
  EXPECT_FALSE(std::filesystem::exists(File("features.wrl")));
  EXPECT_FALSE(QORDocumentServices::FindDocumentByPath(Path("QORfct"))) << "a catalog is no source";
  // One export that wrote its file and one that was refused have both run by now, so a bracket
  // left open by either would show here.
  EXPECT_EQ(QORDocumentServices::IsInOpenBracket(), 0) << "the bracket closes on every road";
}

TEST_F(ExportTypes, ADocumentWithoutARepresentationStillLeavesAnEmptySceneAndFails) {
  QORDocument_var features;
  ASSERT_EQ(QORDocumentServices::New("QORfct", features), S_OK);
  const auto manager = QORFindExportTypeManager("QORPart", "wrl");
  // Given the document directly, the manager writes the scene before it reports failure, so a
  // failing result does not mean that there is no file. ExportData, in contrast, refuses the same
  // type without writing.
  EXPECT_EQ(manager->ExportDocument(features.Get(), Path("none.wrl")), E_FAIL);
  EXPECT_EQ(Read(File("none.wrl")), EmptyScene(File("empty.wrl")));
  EXPECT_EQ(manager->ExportDocument(nullptr, Path("null.wrl")), E_FAIL);
  QORDocumentServices::Close(features);
}

}  // namespace
