// The edits of an import's link that the document framework offers: its type, its re-pointing to the same
// element in another document, its re-routing and its migration, for an import of another document, which
// points at its source through a link object of its own document, and for a feature that is no import.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Modeler/ExternalLinks/QORIBreak.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLinkCompareValues.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLinkMigrate.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLinkValuate.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/TreeEditing/QORIRerouteObjectLink.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfImport.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORMfImport/FrontFaceImport.h"
#include "tests/Support/QORTestFiles.h"

namespace {

/// A file of a folder of this process's own: the tests of one fixture run side by side in processes of their own.
std::string TestFile(const char* name) {
  // The folder is made on the first call and kept for the rest of the process, so a file saved in
  // SetUp is found again under the same name later in the test.
  static const std::filesystem::path folder = QORTestSupport::TempDir("ImportLinkEdit");
  return (folder / name).string();
}

QORUnicodeString ErrorText(const char* key) {
  // The expected text is looked up by its key, so the tests do not depend on the wording of a
  // message.
  return QORMsgCatalog::BuildMessage("KivoError", key, nullptr, 0, QORUnicodeString(key));
}

/// The same link extension under another of its interfaces, as the host's adapters reach it.
template <class Interface>
Interface* Under(const QORISpecObject_var& feature) {
  // The cast goes sideways from QORIBreak to another base of the same object and gives null if the
  // object lacks it. As would not do, since an import does not offer some of these interfaces on a
  // query. The returned pointer holds no reference, so use it while the feature lives.
  return dynamic_cast<Interface*>(As<QORIBreak>(feature).Get());
}

double AreaOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  // An area cannot be negative, so -1 for a feature without element or body fails against any
  // expected area.
  return body ? QORDynMassProperties3D(body.Get()).GetWetArea() : -1;
}

/// A pad in a source part, and the pad's front face imported with its link into a target part of another
/// document; the source is saved to its file after the import.
struct ImportLinkEdit : FrontFaceImport {
  void SetUp() override {
    FrontFaceImport::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the import
    // without checking it again.
    ASSERT_TRUE(import);
    // Saved with what the import made in it.
    QORDocumentServices::SaveAs(source.Document(), QORUnicodeString(TestFile("LinkEditSource.QORPart").c_str()));
  }
  void TearDown() override {
    FrontFaceImport::TearDown();
    // Documents opened through the helpers below are closed here, after the base fixture's own
    // teardown. A test need not close them itself.
    for (const QORDocument_var& other : others) QORDocumentServices::Close(other);
  }

  // The import does not hold its source directly. Its attribute for the external specification
  // leads to an input feature, and that input holds the pointer which Pointed reads.
  QORISpecAttrAccess_var InputAccess() const {
    const auto access = As<QORISpecAttrAccess>(import);
    return As<QORISpecAttrAccess>(
        access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access)));
  }
  QORBaseUnknown_var Pointed() const {
    const auto input = InputAccess();
    return input->GetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(input));
  }
  // Pointed gives the object stored in the input, while this gives the element it leads to. When a
  // link is re-pointed, the first stays the same and the second changes.
  QORISpecObject_var Source() const { return As<QORIMechanicalImportInternal>(import)->DirectlyImportedFrom(); }

  /// The source saved as a new document: the source part is now that copy, and the file it was saved to
  /// is opened again beside it as the original.
  QORDocument_var OpenOriginalBesideACopy() {
    // The open source has to become the copy before its first file is opened again. After that
    // both documents are in the session side by side, each with the same elements.
    QORDocumentServices::SaveAsNew(source.Document(), QORUnicodeString(TestFile("LinkEditCopy.QORPart").c_str()));
    QORDocument_var original;
    EXPECT_EQ(QORDocumentServices::OpenDocument(QORUnicodeString(TestFile("LinkEditSource.QORPart").c_str()), nullptr,
                                                0, original),
              S_OK);
    others.push_back(original);
    return original;
  }
  // Its part lacks the imported element, which makes it the document that a re-pointing has to
  // refuse.
  QORDocument_var EmptyDocument() {
    QORDocument_var empty;
    QORDocumentServices::New("QORPart", empty);
    others.push_back(empty);
    return empty;
  }
  /// Points the import's link at the pad, as published by its part now.
  QORIXDLInput_var PointTheLinkAtThePad() {
    const auto link = As<QORIXDLInput>(Pointed());
    EXPECT_TRUE(link);
    EXPECT_EQ(link->SetPointedElement(pad.Spec().Get()), S_OK);
    return link;
  }

  std::vector<QORDocument_var> others;
};

TEST_F(ImportLinkEdit, AnImportsLinkIsADesignLinkThatOffersNeitherMigrationNorTheUnofferedEdits) {
  const auto type = As<QORIExternalLinkType>(import);
  ASSERT_TRUE(type);
  QORString kind;
  EXPECT_EQ(type->GetLinkType(kind), S_OK);
  EXPECT_EQ(kind, QORLinkTypeServices::GetDesign());
  // As asks for the interface as a client would, so null means that the import does not offer it.
  // The extension still implements these edits, as the tests that reach them through Under show.
  EXPECT_FALSE(As<QORIExternalLinkMigrate>(import)) << "only a link through a product context migrates";
  EXPECT_FALSE(As<QORIExternalLinkValuate>(import));
  EXPECT_FALSE(As<QORIRerouteObjectLink>(import));
  EXPECT_FALSE(As<QORIExternalLinkCompareValues>(import));
  EXPECT_FALSE(As<QORIExternalLinkType>(target.Point({1, 2, 3}).Spec())) << "no import, no link type";
}

TEST_F(ImportLinkEdit, AnImportIsRepointedToTheSameElementOfAnotherDocument) {
  const QORDocument_var original = OpenOriginalBesideACopy();
  const auto link = As<QORIXDLInput>(Pointed());
  ASSERT_TRUE(link) << "an import of another document points at a link object";
  // This fixes the starting point: the import follows the reopened original, so a later move to
  // the copy can be told apart from no move.
  ASSERT_EQ(DocumentOf(Source()), original) << "the link names the saved document";
  // The name is kept as text now, because Source finds its answer anew on each call and gives the
  // element of the copy after the re-pointing.
  const QORUnicodeString sourceName = Source()->GetName();
  auto* valuate = Under<QORIExternalLinkValuate>(import);
  ASSERT_TRUE(valuate);
  QORUnicodeString message;
  // The first two calls just ask, for the link and then for the new document, and leave the link
  // alone. RevaluateLink makes the change. An accepted document gives 0 and an empty message.
  EXPECT_EQ(valuate->CanRevaluateLink(message), S_OK);
  const QORIDocId_var copyId = QORDocId::Of(source.Document().Get());
  EXPECT_EQ(valuate->CheckNewDocument(copyId.Get(), message), 0);
  EXPECT_TRUE(message.IsEmpty());

  ASSERT_EQ(valuate->RevaluateLink(copyId.Get()), S_OK);
  EXPECT_EQ(Pointed(), link) << "the input keeps its link object";
  EXPECT_EQ(DocumentOf(Source()), source.Document());
  EXPECT_EQ(Source()->GetName(), sourceName) << "the same element, in the copy";
  // A document without the element fails after one change has already succeeded. The source must
  // then still be the one in the copy, so a failed re-pointing falls back neither to the original
  // nor to nothing.
  EXPECT_TRUE(FAILED(valuate->RevaluateLink(QORDocId::Of(EmptyDocument().Get()).Get())));
  EXPECT_EQ(DocumentOf(Source()), source.Document());
}

TEST_F(ImportLinkEdit, ADocumentWithoutTheElementIsRefusedAndChangesNothing) {
  auto* valuate = Under<QORIExternalLinkValuate>(import);
  const QORIDocId_var emptyId = QORDocId::Of(EmptyDocument().Get());
  QORUnicodeString message;
  // A refused document gives 1 with a text for the user, not a failure code, so testing this
  // result with FAILED would miss the refusal.
  EXPECT_EQ(valuate->CheckNewDocument(emptyId.Get(), message), 1);
  EXPECT_EQ(message, ErrorText("MfErrReplaceLinkOnDifferentDocument"));
  const QORBaseUnknown_var before = Pointed();
  EXPECT_TRUE(FAILED(valuate->RevaluateLink(emptyId.Get())));
  // RevaluateLink has no message argument. Its reason is found in the last error, under the same
  // key as the text of the check above.
  EXPECT_EQ(QORError::QORGetLastError()->GetMsgId(), std::string("MfErrReplaceLinkOnDifferentDocument"));
  EXPECT_EQ(Pointed(), before);
}

TEST_F(ImportLinkEdit, AFeatureThatIsNoImportIsRefusedAsContextualThenForTheDocument) {
  const QORISpecObject_var point = target.Point({1, 2, 3}).Spec();
  // A plain point is no import, yet the extension can be reached on it through Under. Its methods
  // therefore have to cope with a feature that has no input.
  auto* valuate = Under<QORIExternalLinkValuate>(point);
  ASSERT_TRUE(valuate);
  QORUnicodeString message;
  EXPECT_EQ(valuate->CanRevaluateLink(message), E_FAIL);
  EXPECT_EQ(message, ErrorText("MfErrReplaceLinkOnContextualImport"));
  const QORIDocId_var sourceId = QORDocId::Of(source.Document().Get());
  // The message still holds the contextual text from the call before and is passed in as it is, so
  // the check has to replace it.
  EXPECT_EQ(valuate->CheckNewDocument(sourceId.Get(), message), 1);
  EXPECT_EQ(message, ErrorText("MfErrReplaceLinkOnDifferentDocument")) << "the later refusal says more";
  EXPECT_EQ(valuate->RevaluateLink(sourceId.Get()), S_OK) << "without input there is nothing to do";
  EXPECT_EQ(Under<QORIRerouteObjectLink>(point)->CanRerouteLink(message), E_FAIL);
  EXPECT_EQ(Under<QORIExternalLinkMigrate>(point)->MigrateLink(), E_FAIL);
}

TEST_F(ImportLinkEdit, ADirectImportIsNeitherReroutedToAnUnpublishedElementNorMigrated) {
  auto* reroute = Under<QORIRerouteObjectLink>(import);
  QORUnicodeString message;
  // A refusal for a reason gives 1, while a missing path further down gives E_FAIL. The two
  // results have to be kept apart by callers.
  EXPECT_EQ(reroute->CanRerouteLink(message), 1);
  EXPECT_EQ(message, ErrorText("MfErrUnpublishedImport"));

  const auto other = Path({source.PartFeature().Get(), source.Point({0, 0, 50}).Spec().Get()});
  // The message is emptied between the checks that expect the same text, so that a text left over
  // from the call before cannot pass for a new one.
  message = QORUnicodeString();
  EXPECT_EQ(reroute->CheckRerouteTarget(other.Get(), message), 1);
  EXPECT_EQ(message, ErrorText("MfErrUnpublishedImport"));
  message = QORUnicodeString();
  EXPECT_EQ(reroute->CheckRerouteTarget(nullptr, message), E_FAIL);
  EXPECT_EQ(message, ErrorText("MfErrNullPointerAccess"));
  const QORBaseUnknown_var before = Pointed();
  // The edit itself refuses too, even if a caller skips the check, and the input keeps the object
  // it pointed at.
  EXPECT_EQ(reroute->RerouteLink(other.Get()), E_FAIL);
  EXPECT_EQ(Pointed(), before);

  auto* migrate = Under<QORIExternalLinkMigrate>(import);
  // The message is optional here: a null pointer gives the same refusal without a text.
  EXPECT_EQ(migrate->CanMigrateLink(nullptr), E_FAIL);
  message = QORUnicodeString();
  EXPECT_EQ(migrate->CanMigrateLink(&message), E_FAIL);
  EXPECT_EQ(message, ErrorText("MfErrPartNotContextual"));
  EXPECT_EQ(migrate->MigrateLink(), E_FAIL);
}

TEST_F(ImportLinkEdit, AnImportThroughALinkObjectLeadsOutOfItsDocument) {
  ASSERT_TRUE(As<QORIXDLInput>(Pointed()));
  EXPECT_TRUE(As<QORIExternalLink>(import)) << "the link object leads out of the document";
  // The flag starts as the opposite of what is expected, so a call that leaves it untouched fails
  // the test.
  bool published = true;
  As<QORIMfImport>(import)->IsAssociatedWithPublishedObject(published);
  EXPECT_FALSE(published);
}

TEST_F(ImportLinkEdit, AnImportThroughALinkToAPublishedElementIsNamedByTheDocumentAndThePublication) {
  const QORIProduct_var product = QORZvrGetProductsFromPart(As<QORIPrtPart>(source.PartFeature()));
  ASSERT_TRUE(product);
  As<QORIPrdPublications>(product)->Publish(L"Pad", pad.Spec());
  // The pad has to be published before the link is pointed at it, because the link takes the
  // element as it is published at that moment. In the other order the flag below would not be
  // expected to turn true.
  PointTheLinkAtThePad();
  bool published = false;
  As<QORIMfImport>(import)->IsAssociatedWithPublishedObject(published);
  EXPECT_TRUE(published);
  QORUnicodeString name;
  ASSERT_EQ(As<QORIMfImport>(import)->GetNameOfReference(name), S_OK);
  const auto alias = As<QORIAlias>(product);
  // The name is the product's alias, an exclamation mark and the publication. With the alias
  // Bracket it would be Bracket!Pad, and without an alias it is !Pad.
  EXPECT_EQ(name, (alias ? alias->GetAlias() : QORUnicodeString()) + QORUnicodeString(L"!Pad"));
}

TEST_F(ImportLinkEdit, AnImportThroughAPublishedLinkMayBeReroutedOnlyToAPublishedElementThatSuitsIt) {
  const QORIProduct_var product = QORZvrGetProductsFromPart(As<QORIPrtPart>(source.PartFeature()));
  const auto publications = As<QORIPrdPublications>(product);
  publications->Publish(L"Pad", pad.Spec());
  PointTheLinkAtThePad();
  auto* reroute = Under<QORIRerouteObjectLink>(import);
  QORUnicodeString message;
  EXPECT_EQ(reroute->CanRerouteLink(message), 0);
  EXPECT_TRUE(message.IsEmpty());

  const Workbench::Feature point = source.Point({0, 0, 50});
  const auto path = Path({source.PartFeature().Get(), point.Spec().Get()});
  EXPECT_EQ(reroute->CheckRerouteTarget(path.Get(), message), 1);
  EXPECT_EQ(message, ErrorText("MfErrUnpublishedImport"));
  // Publishing the point lifts the first refusal and nothing else. The target then gets as far as
  // the test of its kind, which gives another text, so publication is checked before suitability.
  publications->Publish(L"Point", point.Spec());
  message = QORUnicodeString();
  EXPECT_EQ(reroute->CheckRerouteTarget(path.Get(), message), 1) << "a point cannot stand for a face";
  EXPECT_EQ(message, ErrorText("MfErrImportCreation"));
}

TEST_F(ImportLinkEdit, AnInputFindsTheToolBehindALinkObjectAndNoSourceBehindOtherElements) {
  const QORIXDLInput_var link = PointTheLinkAtThePad();
  // GetSource is called on the extension class, so the interface handle is cast down to it. The
  // cast gives null for any other implementation.
  auto* input = dynamic_cast<QORMfInputExt*>(As<QORIMfInput>(InputAccess()).Get());
  ASSERT_TRUE(input);
  EXPECT_FALSE(input->GetSource()) << "a pad behind the link is no sketch and no tool";
  const auto body = As<QORISpecObject>(As<QORIPrtPart>(source.PartFeature())->GetMainTool());
  // The link object stays and just its target changes, from the pad to the main tool. GetSource
  // has to answer from the current target and not from one it found earlier.
  ASSERT_EQ(link->SetPointedElement(body.Get()), S_OK);
  EXPECT_EQ(input->GetSource(), body);

  // The link's document closed, the source cannot be reached.
  QORDocumentServices::Save(source.Document());
  // The owner serves BRep accesses for faces of the source, so its factory is deleted and the
  // handle emptied while that document is still open.
  owner->DeleteBRepAccessFactory();
  owner = {};
  QORDocumentServices::Close(source.Document());
  EXPECT_FALSE(input->GetSource());
}

TEST_F(ImportLinkEdit, AnImportReroutedOntoAPublishedFaceOfAnotherBodyFollowsThatFace) {
  const Workbench::Feature body = source.NewBody();
  // The new body has to be the working one before the pad is made. Otherwise the block would join
  // the first body and the face would not belong to another one.
  source.WorkIn(body);
  // The block spans x from 200 to 230 and y from 0 to 40, with a height of 10. Its front face at y
  // = 0 therefore measures 30 by 10, which is an area of 300.
  const Workbench::Feature block = source.Pad(Workbench::Rectangle(200, 0, 230, 40), 10);
  source.Update();
  const auto publications = As<QORIPrdPublications>(QORZvrGetProductsFromPart(As<QORIPrtPart>(source.PartFeature())));
  publications->Publish(L"Block", block.Spec());
  // The point (215, 0, 5) is the middle of the front face: halfway between 200 and 230, at y = 0,
  // and at half the height of 10. It lies on no edge, so it picks one face.
  const QORIBRepAccess_var front = owner->GetBRepAccessFactory()->DecodeInScope(
      QORTopology_var(As<QORTopology>(block.FaceAt({215, 0, 5}).cell)),
      QORMfGNServices::GetScope(block.Spec(), nullptr, 0), MfSelectInitReuse);
  const auto path = Path({source.PartFeature().Get(), body.Spec().Get(), block.Spec().Get(), front.Get()});

  // The publication names the block, while the path goes on down to one of its faces. The face is
  // accepted as a target through the published feature above it.
  ASSERT_EQ(Under<QORIRerouteObjectLink>(import)->RerouteLink(path.Get()), S_OK);
  EXPECT_NEAR(AreaOf(import), 30 * 10, 1e-6) << "the import copies the face it was rerouted onto";
  Workbench::Feature(block).SetLength(25);
  source.Update();
  // The source is updated first, so that the block really has its height of 25, and the link is
  // synchronised after that. The area then goes from 300 to 30 times 25, which is 750.
  ASSERT_EQ(As<QORISynchronize>(import)->SynchronizeLink(), S_OK);
  EXPECT_NEAR(AreaOf(import), 30 * 25, 1e-6);
}

}  // namespace
