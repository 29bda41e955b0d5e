// Products: made in a document, which lists them as its roots, with shape representations and properties.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORModelEvents.h"
#include "Host/Visualization/QORViewer.h"

namespace {

// Checks what a product made in the container of a new part document offers: its place among the
// document's roots, its properties and part number, its publications, its shape representations
// and its dispatch of model events. SetUp opens the document and keeps its container, from which
// each test gets the factory that makes its product. The product is then asked for one further
// interface after another, all of them views of the same object. TearDown closes the document, so
// no test sees the products of another.
class ProductTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
    partContainer = document->Container("QORPrtCont");
    ASSERT_TRUE(partContainer);
  }
  void TearDown() override { QORDocumentServices::Close(document); }
  QORDocument_var document;
  QORBaseUnknown_var partContainer;
};

TEST_F(ProductTest, TheProductOfAPartIsTheFirstRootOfItsDocument) {
  const auto factory = As<QORIAsmPiecesFactory>(partContainer);
  ASSERT_TRUE(factory);
  QORIProduct_var product = factory->CreateProduct(L"Part1", 1);
  ASSERT_TRUE(product);
  QORIProduct_var second = factory->CreateProduct(L"Other", 0);
  const auto roots = As<QORIDocRoots>(document);
  ASSERT_TRUE(roots);
  ASSERT_EQ(roots->GiveDocRoots().Size(), 2);
  // Lists count from 1, so this is the product made first, ahead of "Other".
  EXPECT_EQ(roots->GiveDocRoots()[1], product);

  const auto properties = As<QORIProperty>(product);
  ASSERT_TRUE(properties);
  EXPECT_FALSE(properties->HasProperty("FromQORPart"));
  // The value is held as a variant and the type given here picks the alternative. std::get below
  // must name the same type, or it throws.
  properties->SetProperty("FromQORPart", std::int64_t{1});
  QORPropertyValue value;
  ASSERT_EQ(properties->GetProperty("FromQORPart", value), S_OK);
  EXPECT_EQ(std::get<std::int64_t>(value), 1);
  EXPECT_EQ(properties->RemoveProperty("FromQORPart"), S_OK);
  // S_FALSE says there was nothing left to remove. It is a success code, so a caller that tests
  // with SUCCEEDED can't tell it from S_OK.
  EXPECT_EQ(properties->RemoveProperty("FromQORPart"), S_FALSE);

  QORUnicodeString partNumber;
  product->GetPartNumber(partNumber);
  EXPECT_EQ(partNumber, QORUnicodeString(L"Part1"));
  product->SetPartNumber(L"Bracket");
  product->GetPartNumber(partNumber);
  EXPECT_EQ(partNumber, QORUnicodeString(L"Bracket"));
}

TEST_F(ProductTest, PublicationsAreListedInTheOrderTheyWereFirstMadeAndCanBeReplaced) {
  QORIProduct_var product = As<QORIAsmPiecesFactory>(partContainer)->CreateProduct(L"Part1", 1);
  const auto publications = As<QORIPrdPublications>(product);
  ASSERT_TRUE(publications);
  EXPECT_EQ(PrdGetNumberOfPublications(product), 0);
  // The two objects serve only as distinct identities to publish; their type plays no part in the
  // checks.
  const QORBaseUnknown_var first = QORMake<QORModelEvents>();
  const QORBaseUnknown_var second = QORMake<QORModelEvents>();
  // An empty name and an empty object are both refused, and the count of 2 further down shows that
  // neither left an entry behind.
  EXPECT_EQ(publications->Publish(L"", first), E_INVALIDARG);
  EXPECT_EQ(publications->Publish(L"Face", QORBaseUnknown_var()), E_INVALIDARG);
  EXPECT_EQ(publications->Publish(L"Face", first), S_OK);
  EXPECT_EQ(publications->Publish(L"Edge", second), S_OK);
  EXPECT_EQ(publications->Publish(L"Face", second), S_OK);
  EXPECT_EQ(PrdGetNumberOfPublications(product), 2);

  QORListValQORUnicodeString names;
  QORListValQORBaseUnknown_var objects;
  // The entry put in beforehand shows that the call appends and does not clear the lists. names
  // therefore ends with 3 entries and objects with 2, and the pair for "Face" is names[2] with
  // objects[1].
  names.Append(L"Kept");
  ASSERT_EQ(PrdGetAllPublicationsPointed(product, names, objects), S_OK);
  ASSERT_EQ(names.Size(), 3);
  ASSERT_EQ(objects.Size(), 2);
  EXPECT_EQ(names[2], QORUnicodeString(L"Face"));
  EXPECT_EQ(objects[1], second) << "a name published again points at the new object, in its place";
  EXPECT_EQ(names[3], QORUnicodeString(L"Edge"));

  const QORIPrdPublication_var edge = publications->GetPublication(L"Edge");
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->GetName(), QORUnicodeString(L"Edge"));
  EXPECT_EQ(edge->GetPublishedObject(), second);
  QORBaseUnknown_var cached;
  // The publication itself answers the cache interface and gives the published object through it,
  // so code that knows only that interface can still reach the object.
  const auto cache = As<QORIObjectCacheAccess>(edge);
  ASSERT_TRUE(cache);
  EXPECT_EQ(cache->GetCacheStatus(), S_OK);
  EXPECT_EQ(cache->GetCachedObject(cached, 0, 0), S_OK);
  EXPECT_EQ(cached, second);
  EXPECT_FALSE(publications->GetPublication(L"Vertex"));

  EXPECT_EQ(publications->Unpublish(L"Face"), S_OK);
  EXPECT_EQ(publications->Unpublish(L"Face"), S_FALSE);
  EXPECT_EQ(PrdGetNumberOfPublications(product), 1);
  // For an empty product the count is a plain 0, while listing the publications reports E_FAIL.
  EXPECT_EQ(PrdGetNumberOfPublications(QORIProduct_var()), 0);
  EXPECT_EQ(PrdGetAllPublicationsPointed(QORIProduct_var(), names, objects), E_FAIL);
}

TEST_F(ProductTest, ShapeRepresentationsAreListedActivatedAndRemoved) {
  QORIProduct_var product = As<QORIAsmPiecesFactory>(partContainer)->CreateProduct(L"Part1", 1);
  const auto session = As<QORIProductInSession>(product);
  QORBaseUnknown_var shown;
  EXPECT_EQ(product->GetShapeRepresentation(shown), E_FAIL);

  ASSERT_EQ(product->AddShapeRepresentation(partContainer.Get(), L""), S_OK);
  // The empty string is a valid name for a representation, and the first call has taken it, so the
  // same addition is refused the second time.
  EXPECT_EQ(product->AddShapeRepresentation(partContainer.Get(), L""), E_FAIL);
  EXPECT_EQ(product->AddShapeRepresentation(nullptr, L"None"), E_INVALIDARG);
  QORUnicodeString active;
  // Adding a representation does not make it active; here that happens with
  // ShapeRepresentationsChanged. As the active name is itself empty, the returned code and not the
  // string tells whether one is active.
  EXPECT_EQ(session->GetActiveShapeRepresentationName(active), E_FAIL);
  session->ShapeRepresentationsChanged(1, 0);
  ASSERT_EQ(session->GetActiveShapeRepresentationName(active), S_OK);
  EXPECT_EQ(active, QORUnicodeString(L""));
  ASSERT_EQ(product->GetShapeRepresentation(shown), S_OK);
  EXPECT_EQ(shown, partContainer);

  QORListValQORUnicodeString names;
  product->ListShapeRepresentations(names);
  EXPECT_EQ(names.Size(), 1);
  EXPECT_EQ(session->ActivateShapeRepresentation(L"Missing"), E_FAIL);
  EXPECT_EQ(product->RemoveShapeRepresentation(L""), S_OK);
  EXPECT_EQ(product->RemoveShapeRepresentation(L""), S_FALSE);
  // Removing the active representation leaves none active, and the product is back where it was
  // before the addition.
  EXPECT_EQ(session->GetActiveShapeRepresentationName(active), E_FAIL);
}

TEST_F(ProductTest, AProductDispatchesItsModelEventsToAViewer) {
  QORIProduct_var product = As<QORIAsmPiecesFactory>(partContainer)->CreateProduct(L"Part1", 1);
  const auto events = As<QORIModelEvents>(product);
  ASSERT_TRUE(events);
  auto viewer = QORMake<QORViewer>();
  // The viewer must watch the product before the event is dispatched in order to count it.
  ASSERT_EQ(viewer->Watch(product.Get()), S_OK);
  QORDelete deleted(partContainer.Get());
  events->Dispatch(deleted);
  // The count is asked by the event's class name and the object the event is about, here the
  // container, not by the product that dispatched it.
  EXPECT_EQ(viewer->Count("QORDelete", partContainer.Get()), 1);
}

}  // namespace
