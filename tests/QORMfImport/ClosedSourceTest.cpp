// An import of a face of another part's document while that document is closed: its link across documents names the
// closed document, loading the import's pointed element opens it from its file and the import reaches its
// source again, and a source whose file is gone cannot be loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORXDLLinks.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "tests/QORMfImport/FrontFaceImport.h"
#include "tests/Support/QORTestFiles.h"

namespace {

/// The front face import, its source part saved and closed.
struct ClosedSource : FrontFaceImport {
  // Path the source part is saved under; the last test deletes this file to cut the link for good.
  std::string file;
  std::string sourceId;

  void SetUp() override {
    // The base fixture makes the import while the source is still open; everything below needs
    // that import to exist.
    FrontFaceImport::SetUp();
    ASSERT_TRUE(import);
    file = (QORTestSupport::TempDir("ClosedSource") / "ClosedSource.QORPart").string();
    // Taken while the document is open, since the id is the one handle on it that still works
    // after closing.
    sourceId = source.Document()->GetDocId();
    // Saved with the reference that the import made in it, after the link was made.
    source.Save(file);
    // The access factory belongs to the open source, so it is deleted and its handle dropped
    // before the document closes.
    owner->DeleteBRepAccessFactory();
    owner = {};
    { const Workbench::Part closed = std::move(source); }
    // Each test relies on the document being closed at the start; otherwise a link that opens
    // nothing would still find its source.
    ASSERT_FALSE(QORDocumentServices::FindDocument(sourceId));
  }
  void TearDown() override {
    // A test that loads the element and stops early leaves the source document open, so it is
    // looked up by id and closed before the base fixture is torn down.
    if (const QORDocument_var opened = QORDocumentServices::FindDocument(sourceId)) QORDocumentServices::Close(opened);
    FrontFaceImport::TearDown();
  }

  // Goes through an interface the import answers to reach the implementing class; the result is
  // null if another class answers it.
  QORMfGeometricalElementImport* Import() const {
    return dynamic_cast<QORMfGeometricalElementImport*>(As<QORIMechanicalImportInternal>(import).Get());
  }
  // Follows the import's external specification attribute to its input, whose GetSource tells
  // whether the source can be reached at the moment.
  QORMfInputExt* Input() const {
    const auto access = As<QORISpecAttrAccess>(import);
    const QORISpecObject_var input =
        access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
    return dynamic_cast<QORMfInputExt*>(As<QORIMfInput>(input).Get());
  }
  QORIExternalLink_var InnerLink() const {
    QORIExternalLink_var inner;
    const auto link = As<QORIExternalLink>(import);
    // Both a missing link interface and a failed call give a null handle, so a caller has one
    // thing to check.
    return link && link->GetTargetExternalLink(inner) == S_OK ? inner : QORIExternalLink_var();
  }
  bool Loaded() const {
    // EXPECT is used because ASSERT needs a function that returns void; on failure the answer
    // stays false.
    bool loaded = false;
    EXPECT_EQ(Import()->IsPointedElementLoaded(loaded), S_OK);
    return loaded;
  }
};

TEST_F(ClosedSource, TheImportsLinkReachesItsElementThroughALinkThatNamesTheClosedDocument) {
  const QORIExternalLink_var inner = InnerLink();
  ASSERT_TRUE(inner) << "the link across documents answers as a link of the document framework";
  _SEQUENCE_octet moniker;
  ASSERT_EQ(inner->GetTargetMoniker(moniker), S_OK);
  // The moniker is a plain byte sequence, here the characters of the document id, so it can be
  // read without opening the document.
  EXPECT_EQ(std::string(moniker.begin(), moniker.end()), sourceId);
  QORBaseUnknown_var linkSource;
  ASSERT_EQ(inner->GetLinkSource(linkSource), S_OK);
  EXPECT_TRUE(As<QORIXDLInput>(linkSource)) << "the link itself";
  // Starts at 1 so that the 0 checked below must have been written by the call.
  int listed = 1;
  ASSERT_EQ(inner->IsLinkListed(listed), S_OK);
  EXPECT_EQ(listed, 0) << "the document lists the import, not its link";
  EXPECT_FALSE(Loaded());
  QORBaseUnknown_var element;
  // The second argument 0 asks for the target without loading. The call must fail and leave the
  // document closed, which the next check confirms.
  EXPECT_EQ(inner->GetLinkTarget(element, 0), E_FAIL) << "without loading, nothing opens the document";
  EXPECT_FALSE(QORDocumentServices::FindDocument(sourceId));
}

TEST_F(ClosedSource, LoadingThePointedElementOpensTheSourceDocumentAndTheImportReachesItsSource) {
  // Two ways to load, one with a result code and one without; both must end in the same state.
  const std::function<void(QORMfGeometricalElementImport&)> loads[] = {
      [](QORMfGeometricalElementImport& import) { EXPECT_EQ(import.LoadPointedElement(), S_OK); },
      [](QORMfGeometricalElementImport& import) { import.ForceLoad(); }};
  for (const auto& load : loads) {
    // Checked on each pass: the document closed at the end of the first pass must cut the input
    // off from its source again, or the second load would prove nothing.
    ASSERT_FALSE(Input()->GetSource());
    load(*Import());
    const QORDocument_var opened = QORDocumentServices::FindDocument(sourceId);
    ASSERT_TRUE(opened) << "the source document was opened from its file";
    EXPECT_TRUE(Loaded());
    const QORISpecObject_var reached = Input()->GetSource();
    ASSERT_TRUE(reached) << "the input reaches its source again";
    // The source must come from the document just opened under the saved id, not from a copy
    // elsewhere.
    EXPECT_EQ(As<QORILinkableObject>(reached)->GetDocument(), opened);
    EXPECT_EQ(As<QORIMechanicalImportInternal>(import)->IsResultSynchronized(), 1)
        << "the source is as the import took it";
    // Puts the fixture back to its closed state for the next way of loading.
    QORDocumentServices::Close(opened);
  }
}

TEST_F(ClosedSource, ASourceWhoseFileIsGoneCannotBeLoaded) {
  // The document is closed and its file is now gone, so the link still names the source but has
  // nothing to open. The failed load must leave no document behind.
  std::filesystem::remove(file);
  EXPECT_EQ(Import()->LoadPointedElement(), E_FAIL);
  EXPECT_FALSE(QORDocumentServices::FindDocument(sourceId));
  EXPECT_FALSE(Loaded());
  EXPECT_FALSE(Input()->GetSource());
}

}  // namespace
