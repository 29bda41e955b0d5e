// Products kept with their documents: an assembly's root product, its instances, their positions and
// connectors with the assembly's document, a designed part's product with its contexts and context inputs
// with the part's; each document opened again finds what it names in the others, in whatever order they
// open, and finds it anew when one of them was closed and opened again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORPrdStore.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProduct.h"
#include "Host/Product/QORProductConnector.h"
#include "tests/Support/QORTestFiles.h"

// Saves an assembly and its two parts to files, closes some of them, opens them again and checks
// that references across documents lead to the right objects. The fixture builds the whole set,
// takes the context input and only then saves. Each test releases the handles it holds on what it
// closes, reopens the files in some order and compares what it finds with the objects of documents
// that stayed open. One test runs in both opening orders, and the last opens the part while its
// assembly is closed.
QOR_DECLARE_STARTUPS(ProductStoreTests, {"PrdStoredElement", "", "", "", {}});

namespace {

QORIContainer_var Specs(const QORDocument_var& document) {
  QORIContainer_var container;
  document->GetSpecContainer(container);
  return container;
}

QORMathTransformation Moved(double x, double y, double z) { return QORMathTransformation(QORMathVector(x, y, z)); }

// The position is the absolute one, so the assembly's own place would count too. The assembly is
// not moved in these tests, and the result equals the instance's own translation.
QORMathVector TranslationOf(const QORIProduct_var& product) {
  QORMathTransformation position;
  As<QORIMovable>(product)->GetAbsPosition(position);
  return position * QORMathPoint(0, 0, 0) - QORMathPoint(0, 0, 0);
}

// The first component with the name wins, and a null product comes back when there is none, so
// callers check the result before using it.
QORIProduct_var ComponentNamed(const QORIProduct_var& father, const wchar_t* name) {
  for (const QORBaseUnknown_var& component : PrdListComponents(father))
    if (PrdGetProductName(As<QORIProduct>(component)) == QORUnicodeString(name)) return As<QORIProduct>(component);
  return {};
}

/// An assembly document whose root holds a designed part and another part, each the root product of a part
/// document, with a connector of an element of the other part through its instance, and a context input of
/// the designed part linked to that connector and taken. Each document has its file.
struct Stored : ::testing::Test {
  // The process number in the name keeps test processes that run at the same time from writing
  // over each other's files.
  std::filesystem::path directory = QORTestSupport::TempDir(("ProductStore-" + std::to_string(::getpid())).c_str());
  QORDocument_var assemblyDocument, designedDocument, otherDocument;
  QORIProduct_var assembly, designed, other, designedIn, otherIn;
  QORISpecObject_var element, input;
  QORBaseUnknown_var connector;

  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New(kPrdAssemblyDocumentType, assemblyDocument), S_OK);
    ASSERT_EQ(QORDocumentServices::New("QORPart", designedDocument), S_OK);
    ASSERT_EQ(QORDocumentServices::New("QORPart", otherDocument), S_OK);
    // The assembly has its own document type, and its root product is created in a named product
    // container, while the parts use their spec containers.
    assembly = As<QORIAsmPiecesFactory>(assemblyDocument->Container(kPrdContainerName))
                   ->CreateProduct(QORUnicodeString(L"Assembly"), 1);
    designed = As<QORIAsmPiecesFactory>(Specs(designedDocument))->CreateProduct(QORUnicodeString(L"Designed"), 1);
    other = As<QORIAsmPiecesFactory>(Specs(otherDocument))->CreateProduct(QORUnicodeString(L"Other"), 1);
    designedIn = PrdAddInstance(assembly, designed, L"Designed.1");
    otherIn = PrdAddInstance(assembly, other, L"Other.1");
    ASSERT_TRUE(assembly && designedIn && otherIn);
    // Seen from the designed part, the element's product stands at 10, 0, -3. The context input is
    // taken at this place, and the tests after reopening rely on it.
    As<QORIMovable>(designedIn)->SetPosition(Moved(0, 0, 3));
    As<QORIMovable>(otherIn)->SetPosition(Moved(10, 0, 0));
    const QORIContainer_var container = Specs(otherDocument);
    element = FindStartUp("QORISpecObject", "PrdStoredElement", "PrdStoredElement", container)
                  ->Instanciate(QORUnicodeString(L"Element.1"), container, 0);
    ASSERT_EQ(PrdGetConnector(otherIn, QORBaseUnknown_var(element), connector), S_OK);
    int context = 0;
    ASSERT_EQ(PrdAddContext(designed, designedIn, context), S_OK);
    input = As<QORIAsmPiecesFactory>(Specs(designedDocument))->CreateContextInput();
    ASSERT_EQ(PrdAddContextInput(designed, context, input), S_OK);
    ASSERT_EQ(As<QORIPrdContextInput>(input)->LinkToConnector(connector), S_OK);
    // The input is taken before anything is saved, in the order Update and then SetUpToDate, so
    // that the files hold an input that is up to date.
    input->Update(QORBaseUnknown_var());
    input->SetUpToDate(1);
    ASSERT_EQ(input->IsUpToDate(QORBaseUnknown_var()), 1);
    // Saving comes last, since whatever is built after it would be absent from the files. The
    // first entry spells out std::pair so that the type of the list can be deduced; the other
    // entries then follow it.
    for (auto [document, name] :
         {std::pair{assemblyDocument, "Assembly"}, {designedDocument, "Designed"}, {otherDocument, "Other"}})
      QORDocumentServices::SaveAs(document, Path(name));
  }
  void TearDown() override {
    // Tests leave different documents open, so the list is asked for here instead of closing the
    // three members.
    for (const QORDocument_var& open : QORDocumentServices::ListOpenDocuments()) QORDocumentServices::Close(open);
  }

  // Saving and opening both build the path here, so the same short name leads to the same file.
  QORUnicodeString Path(const char* name) const { return QORUnicodeString((directory / name).string().c_str()); }
  /// Closes a document, letting go of what the test held of it, and opens its file again.
  QORDocument_var Reopened(QORDocument_var& document, const char* name) {
    // The document is passed by reference and its member is emptied. The reopened document is only
    // returned, so a test that needs the member again has to assign it.
    Close(document);
    return Open(name);
  }
  void Close(QORDocument_var& document) {
    // The handle is cleared as well as the document closed, so that the fixture does not hold on
    // to the old object.
    QORDocumentServices::Close(document);
    document = {};
  }
  QORDocument_var Open(const char* name) { return QORDocumentServices::Open(Path(name)); }
};

TEST_F(Stored, AnAssemblyOpenedAgainHasItsInstancesWhereTheyStoodAndTheirConnectors) {
  As<QORIProperty>(assembly)->SetProperty("Revision", QORPropertyValue(std::int64_t{3}));
  As<QORIProduct>(assembly)->SetPartNumber(QORUnicodeString(L"ASM-1"));
  ASSERT_EQ(As<QORIPrdPublications>(assembly)->Publish(QORUnicodeString(L"Placed"), connector), S_OK);
  // This product is made on its own and not by a document's factory. Its publication is accepted
  // now but is expected to be gone after reopening.
  const auto unnamed = QORMake<QORProduct>(QORUnicodeString(L"Unnamed"), nullptr, 1);
  ASSERT_EQ(As<QORIPrdPublications>(assembly)->Publish(QORUnicodeString(L"Session"), QORBaseUnknown_var(unnamed)),
            S_OK);
  // The property, part number and publications were added after the fixture had saved, so the
  // assembly has to be saved again before it is closed.
  QORDocumentServices::Save(assemblyDocument);
  // These handles point into the assembly about to be closed. Releasing them makes sure that what
  // is checked below comes from the opened file.
  assembly = designedIn = otherIn = {};
  connector = {};
  const QORDocument_var opened = Reopened(assemblyDocument, "Assembly");

  const QORIProduct_var root = PrdGiveDocRootProduct(opened.Get());
  ASSERT_TRUE(root);
  EXPECT_EQ(PrdGetProductName(root), QORUnicodeString(L"Assembly"));
  QORUnicodeString partNumber;
  root->GetPartNumber(partNumber);
  EXPECT_EQ(partNumber, QORUnicodeString(L"ASM-1"));
  QORPropertyValue revision;
  ASSERT_EQ(As<QORIProperty>(root)->GetProperty("Revision", revision), S_OK);
  EXPECT_EQ(std::get<std::int64_t>(revision), 3);
  ASSERT_EQ(PrdListComponents(root).Size(), 2);
  const QORIProduct_var otherAgain = ComponentNamed(root, L"Other.1");
  const QORIProduct_var designedAgain = ComponentNamed(root, L"Designed.1");
  ASSERT_TRUE(otherAgain && designedAgain);
  // The other part's document was not closed, so its product can be compared directly with the
  // handle the fixture still holds.
  EXPECT_EQ(PrdGetReferenceProduct(otherAgain), other) << "the part it stands for, open all along";
  // The instance comes first in its reference's list, so the one from the closed assembly no
  // longer occupies that place.
  EXPECT_EQ(PrdGetInstance(other, 1), otherAgain);
  EXPECT_LT((TranslationOf(otherAgain) - QORMathVector(10, 0, 0)).Norm(), 1e-12);
  EXPECT_LT((TranslationOf(designedAgain) - QORMathVector(0, 0, 3)).Norm(), 1e-12);
  // The count is asserted first because the lines below use element 1 directly, and lists count
  // from 1.
  ASSERT_EQ(PrdListConnectors(otherAgain).Size(), 1);
  EXPECT_EQ(As<QORIProductConnector>(PrdListConnectors(otherAgain)[1])->GetConnectedElement(),
            QORBaseUnknown_var(element));
  EXPECT_EQ(As<QORIProductConnector>(PrdListConnectors(otherAgain)[1])->GetProduct(), otherAgain);
  QORListValQORUnicodeString names;
  QORListValQORBaseUnknown_var published;
  As<QORIPrdPublications>(root)->ListPublications(names, published);
  // Two publications were made and one returns: Placed, which names a connector.
  ASSERT_EQ(names.Size(), 1) << "a product is published for the session only";
  EXPECT_EQ(names[1], QORUnicodeString(L"Placed"));
  // The publication and the instance lead to the same connector object, not to two copies of it.
  EXPECT_EQ(published[1], PrdListConnectors(otherAgain)[1]);
}

TEST_F(Stored, WhatTheAssemblyNamesInAPartIsFoundAgainWhenThePartOpensAgain) {
  ASSERT_EQ(As<QORIPrdPublications>(other)->Publish(QORUnicodeString(L"Element"), QORBaseUnknown_var(element)), S_OK);
  QORDocumentServices::Save(otherDocument);
  // The assembly stays open this time. Only the handles into the part are released, while the
  // instance and the connector are kept to see whether they find the new objects.
  element = {};
  other = {};
  const QORDocument_var opened = Reopened(otherDocument, "Other");
  EXPECT_EQ(PrdGetReferenceProduct(otherIn), PrdGiveDocRootProduct(opened.Get())) << "the part's product anew";
  // The connector was made before the part was closed, yet it gives the element of the newly
  // opened document, as the document check below confirms.
  const QORBaseUnknown_var found = As<QORIProductConnector>(connector)->GetConnectedElement();
  ASSERT_TRUE(found);
  EXPECT_EQ(DocumentOf(found), opened);
  EXPECT_EQ(As<QORISpecObject>(found)->GetName(), QORUnicodeString(L"Element.1"));
  const QORIPrdPublication_var publication =
      As<QORIPrdPublications>(PrdGiveDocRootProduct(opened.Get()))->GetPublication(QORUnicodeString(L"Element"));
  ASSERT_TRUE(publication);
  // The publication in the part and the connector in the assembly reach the element by separate
  // routes and must end at one object.
  EXPECT_EQ(publication->GetPublishedObject(), found);
}

/// Both the assembly and the designed part closed, then opened again in one order or the other.
class StoredInEitherOrder : public Stored, public ::testing::WithParamInterface<bool> {};

TEST_P(StoredInEitherOrder, ThePartsContextAndItsInputComeBackAsTheyWere) {
  const bool assemblyFirst = GetParam();
  // The handles into both closed documents are released. Those of the other part remain valid
  // because its document stays open, which is why the element can be compared below.
  assembly = designed = designedIn = otherIn = {};
  input = {};
  connector = {};
  Close(assemblyDocument);
  Close(designedDocument);
  // Opened first, the part names a context whose assembly is not there yet; opened second, it
  // finds it at once. The checks after this are the same for both orders.
  if (assemblyFirst) {
    assemblyDocument = Open("Assembly");
    designedDocument = Open("Designed");
  } else {
    designedDocument = Open("Designed");
    assemblyDocument = Open("Assembly");
  }

  const QORIProduct_var designedAgain = PrdGiveDocRootProduct(designedDocument.Get());
  const QORIProduct_var assemblyAgain = PrdGiveDocRootProduct(assemblyDocument.Get());
  ASSERT_TRUE(designedAgain && assemblyAgain);
  const QORIProduct_var place = ComponentNamed(assemblyAgain, L"Designed.1");
  const QORIProduct_var otherPlace = ComponentNamed(assemblyAgain, L"Other.1");
  EXPECT_EQ(PrdGetReferenceProduct(place), designedAgain);
  ASSERT_EQ(PrdGetContextCount(designedAgain), 1);
  // The context must be the instance of the newly opened assembly, found through the assembly's
  // root.
  EXPECT_EQ(PrdGetContext(designedAgain, 1), place);
  const std::string& id = assemblyDocument->GetDocId();
  // The external name stored with the part has to match the identifier of the reopened assembly
  // document, since the context is named by it.
  EXPECT_EQ(PrdGetExternalContextName(designedAgain, 1), QORDocLinkIdentifier(id.begin(), id.end()));
  ASSERT_EQ(PrdListContextInputs(designedAgain, 1).Size(), 1);
  const QORISpecObject_var inputAgain = PrdListContextInputs(designedAgain, 1)[1];
  EXPECT_EQ(DocumentOf(QORBaseUnknown_var(inputAgain)), designedDocument);
  QORBaseUnknown_var context, linked;
  ASSERT_EQ(As<QORIPrdContextInput>(inputAgain)->GetContext(context), S_OK);
  EXPECT_EQ(context, QORBaseUnknown_var(place));
  ASSERT_EQ(As<QORIPrdContextInput>(inputAgain)->GetConnector(linked), S_OK);
  // The link is checked from both ends: the connector goes through the new instance and still
  // reaches the element in the part that was never closed.
  EXPECT_EQ(As<QORIProductConnector>(linked)->GetProduct(), otherPlace);
  EXPECT_EQ(As<QORIProductConnector>(linked)->GetConnectedElement(), QORBaseUnknown_var(element));
  // Neither Update nor SetUpToDate is called after opening, so the state comes from the files. The
  // element still stands at 10, 0, -3 from the context, as when it was taken.
  EXPECT_EQ(inputAgain->IsUpToDate(QORBaseUnknown_var()), 1) << "the element stands as its reader took it";

  // Seen from the context, the element goes from 10, 0, -3 to 20, 0, -3. This shows that the
  // reopened input follows the live assembly and does not merely repeat a stored answer.
  As<QORIMovable>(otherPlace)->SetPosition(Moved(20, 0, 0));
  EXPECT_EQ(inputAgain->IsUpToDate(QORBaseUnknown_var()), 0) << "the element moved";
}

// Bool() supplies false and true, so the test runs twice, and the lambda names each run after the
// document that opens first.
INSTANTIATE_TEST_SUITE_P(Opening, StoredInEitherOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AssemblyFirst" : "PartFirst"; });

TEST_F(Stored, APartOpenedWithoutItsAssemblyWaitsForItsContext) {
  designed = designedIn = {};
  input = {};
  // The assembly is closed before the part is reopened, so nothing is open that could supply the
  // context.
  Close(assemblyDocument);
  assembly = otherIn = {};
  connector = {};
  const QORDocument_var opened = Reopened(designedDocument, "Designed");
  const QORIProduct_var designedAgain = PrdGiveDocRootProduct(opened.Get());
  // The context keeps its entry and number although its product cannot be reached, so the count is
  // 1 while the product is null.
  ASSERT_EQ(PrdGetContextCount(designedAgain), 1);
  EXPECT_FALSE(PrdGetContext(designedAgain, 1)) << "its assembly is not open";
  const QORISpecObject_var inputAgain = PrdListContextInputs(designedAgain, 1)[1];
  QORBaseUnknown_var context;
  // The input can still be listed, but asking for its context fails, and it does not count as up
  // to date while the context is out of reach.
  EXPECT_EQ(As<QORIPrdContextInput>(inputAgain)->GetContext(context), E_FAIL);
  EXPECT_EQ(inputAgain->IsUpToDate(QORBaseUnknown_var()), 0);

  // The part is not reopened here. The product and input handles obtained while the assembly was
  // closed must find their context once it opens.
  assemblyDocument = Open("Assembly");
  EXPECT_EQ(PrdGetContext(designedAgain, 1),
            ComponentNamed(PrdGiveDocRootProduct(assemblyDocument.Get()), L"Designed.1"));
  // The input is up to date again without being retaken, so the time spent without its assembly
  // did not lose what its reader had recorded.
  EXPECT_EQ(inputAgain->IsUpToDate(QORBaseUnknown_var()), 1);
}

}  // namespace
