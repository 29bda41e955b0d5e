// Products placed in an assembly: their positions, the connectors through which the assembly designates
// elements of the documents they stand for, the contexts of a designed product, and the context inputs
// that reach an element through a connector and go out of date when it moves or changes.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/ExternalLinks/QORIConnectable.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProductConnector.h"
#include "Host/Product/QORPrsLinkServices.h"

// Builds a small assembly of two parts for each test and checks how places, connectors, contexts
// and context inputs depend on one another. The fixture makes three documents, puts an instance of
// each part in the assembly and creates an element in the second part. A connector is obtained
// from an instance and that element; a context input is created in the designed part, filed under
// a context by number and then linked to the connector. The later tests move or change one
// participant at a time and watch whether the input is still up to date. Open documents are shared
// through the document services, so the fixture closes them after each test.
QOR_DECLARE_STARTUPS(ProductContextTests, {"PrdTestElement", "", "", "", {}});

namespace {

QORIContainer_var Specs(const QORDocument_var& document) {
  QORIContainer_var container;
  document->GetSpecContainer(container);
  return container;
}

// The document's spec container itself acts as the factory, so the product belongs to the document
// it is made from.
QORIProduct_var RootOf(const QORDocument_var& document, const wchar_t* name) {
  return As<QORIAsmPiecesFactory>(Specs(document))->CreateProduct(QORUnicodeString(name), 1);
}

// Positions here are pure translations, so the expected results can be worked out by adding and
// subtracting vectors.
QORMathTransformation Moved(double x, double y, double z) { return QORMathTransformation(QORMathVector(x, y, z)); }

// The image of the origin minus the origin leaves the translation, whatever rotation the position
// might hold.
QORMathVector TranslationOf(const QORMathTransformation& position) {
  return position * QORMathPoint(0, 0, 0) - QORMathPoint(0, 0, 0);
}

QORIMovable_var Movable(const QORIProduct_var& product) { return As<QORIMovable>(product); }

/// An assembly that holds a designed part and another part, each document heading its own product, and an
/// element of the other part.
struct Placed : ::testing::Test {
  QORDocument_var assemblyDocument, designedDocument, otherDocument;
  // The plain names are the reference products of the documents; those ending in In are their
  // instances in the assembly. Contexts are kept on the reference, while connectors and positions
  // in these tests mostly concern the instances.
  QORIProduct_var assembly, designed, other, designedIn, otherIn;
  QORISpecObject_var element;

  // A fatal failure here keeps GoogleTest from running the test body, so the tests may use these
  // members without checking them again.
  void SetUp() override {
    for (QORDocument_var* document : {&assemblyDocument, &designedDocument, &otherDocument})
      ASSERT_EQ(QORDocumentServices::New("QORPart", *document), S_OK);
    assembly = RootOf(assemblyDocument, L"Assembly");
    designed = RootOf(designedDocument, L"Designed");
    other = RootOf(otherDocument, L"Other");
    designedIn = PrdAddInstance(assembly, designed, L"Designed.1");
    otherIn = PrdAddInstance(assembly, other, L"Other.1");
    const QORIContainer_var container = Specs(otherDocument);
    // The start-up is looked up by the type name declared at the top of the file; the two must
    // agree, since the result is used at once.
    element = FindStartUp("QORISpecObject", "PrdTestElement", "PrdTestElement", container)
                  ->Instanciate(QORUnicodeString(L"Element.1"), container, 0);
    ASSERT_TRUE(designedIn && otherIn && element);
  }
  void TearDown() override {
    // The services go on listing documents after a test ends, so without this the next test would
    // start with them still open.
    for (const QORDocument_var& open : QORDocumentServices::ListOpenDocuments()) QORDocumentServices::Close(open);
  }

  // EXPECT is used because an ASSERT returns without a value and cannot stand in a function that
  // returns one. On failure the caller gets whatever the call left in the handle.
  QORBaseUnknown_var ConnectorOf(const QORIProduct_var& product) const {
    QORBaseUnknown_var connector;
    EXPECT_EQ(PrdGetConnector(product, QORBaseUnknown_var(element), connector), S_OK);
    return connector;
  }
  /// A context input of the designed document, filed under the designed part's place in the assembly.
  QORISpecObject_var ContextInput() const {
    // The context must be added first, because filing the input needs the number that
    // PrdAddContext gives back. The input is created in the designed product's own container,
    // which is what makes it part of the designed document.
    int index = 0;
    EXPECT_EQ(PrdAddContext(designed, designedIn, index), S_OK);
    const QORISpecObject_var input = As<QORIAsmPiecesFactory>(PrdGetProductContainer(designed))->CreateContextInput();
    EXPECT_EQ(PrdAddContextInput(designed, index, input), S_OK);
    return input;
  }
};

TEST_F(Placed, AnInstanceIsPlacedInItsFatherAndSeenFromAnother) {
  Movable(assembly)->SetPosition(Moved(0, 5, 0));
  Movable(otherIn)->SetPosition(Moved(10, 0, 0));
  Movable(designedIn)->SetPosition(Moved(0, 0, 3));
  QORMathTransformation position;
  // The instance's 10, 0, 0 and the assembly's 0, 5, 0 add up to 10, 5, 0.
  ASSERT_EQ(Movable(otherIn)->GetAbsPosition(position), S_OK);
  EXPECT_LT((TranslationOf(position) - QORMathVector(10, 5, 0)).Norm(), 1e-12) << "the father's position composes";
  // In absolute terms the two stand at 10, 5, 0 and 0, 5, 3, which leaves 10, 0, -3. The
  // assembly's 5 cancels out, as both instances share it.
  ASSERT_EQ(Movable(otherIn)->GetRelativePosition(position, Movable(designedIn), 1), S_OK);
  EXPECT_LT((TranslationOf(position) - QORMathVector(10, 0, -3)).Norm(), 1e-12);
  EXPECT_EQ(Movable(otherIn)->GetRelativePosition(position, Movable(designedIn), 2), E_INVALIDARG);
  EXPECT_EQ(Movable(otherIn)->GetRelativePosition(position, QORIMovable_var(), 1), E_POINTER);
}

TEST_F(Placed, AProductHasOneConnectorForEachElementItPlaces) {
  const QORBaseUnknown_var connector = ConnectorOf(otherIn);
  ASSERT_TRUE(connector);
  // The pair of instance and element identifies a connector: asking again gives the same object,
  // while a second instance of the same part gives another one.
  EXPECT_EQ(ConnectorOf(otherIn), connector) << "found again";
  const QORIProduct_var second = PrdAddInstance(assembly, other, L"Other.2");
  EXPECT_NE(ConnectorOf(second), connector) << "another place of the same element";
  QORBaseUnknown_var none;
  EXPECT_EQ(PrdGetConnector(otherIn, QORBaseUnknown_var(), none), E_POINTER);
  EXPECT_FALSE(none);

  // The instance moves after its connector was made, so the transformation read below must follow
  // the move and not keep the place the connector was created at.
  Movable(otherIn)->SetPosition(Moved(10, 0, 0));
  const auto asConnector = As<QORIConnector>(connector);
  ASSERT_TRUE(asConnector);
  EXPECT_EQ(asConnector->GetConnectable(), QORBaseUnknown_var(otherIn));
  EXPECT_EQ(asConnector->GetConnectedObject(), QORBaseUnknown_var(element));
  EXPECT_EQ(asConnector->GetConnectorType(), QORUnicodeString(element->IsA()));
  EXPECT_LT((TranslationOf(*asConnector->GetConnectorTransformation()) - QORMathVector(10, 0, 0)).Norm(), 1e-12);

  const auto connectable = As<QORIConnectable>(otherIn);
  ASSERT_TRUE(connectable);
  // A null list means no filter. The result is 1 although a second instance has its own connector,
  // since each instance lists those that go through it. A filter naming an unknown type leaves
  // nothing.
  EXPECT_EQ(connectable->ListConnectables(nullptr)->Size(), 1);
  QORListValQORUnicodeString types;
  types.Append(QORUnicodeString(L"NoSuchType"));
  EXPECT_EQ(connectable->ListConnectables(&types)->Size(), 0);
  EXPECT_EQ(connectable->GetDocument(), assemblyDocument.Get()) << "an instance belongs to its assembly's document";
}

TEST_F(Placed, AContextGivenAsAProductIsNamedByItsAssemblysDocument) {
  int index = 0;
  ASSERT_EQ(PrdAddContext(designed, designedIn, index), S_OK);
  EXPECT_EQ(index, 1);
  // This form takes the bytes of a name instead of a product. It counts as a context and takes
  // number 2, but there is no product to return for it.
  ASSERT_EQ(PrdAddContext(designed, QORDocLinkIdentifier{'n', 'a', 'm', 'e'}), S_OK);
  EXPECT_EQ(PrdGetContextCount(designed), 2);
  EXPECT_EQ(PrdGetContext(designed, 1), designedIn);
  EXPECT_FALSE(PrdGetContext(designed, 2)) << "a context known by its name only";
  // A number out of range gives null just as a context known by name does, so the count is what
  // tells the two apart.
  EXPECT_FALSE(PrdGetContext(designed, 3));
  // The name of a context given as a product is the identifier of the assembly's document, byte
  // for byte, not that of the designed part's.
  const std::string& id = assemblyDocument->GetDocId();
  EXPECT_EQ(PrdGetExternalContextName(designed, 1), QORDocLinkIdentifier(id.begin(), id.end()));
  EXPECT_EQ(PrdRemoveContext(designed, 3), E_INVALIDARG);
  ASSERT_EQ(PrdRemoveContext(designed, 1), S_OK);
  EXPECT_EQ(PrdGetContextCount(designed), 1);
  EXPECT_EQ(PrdGetExternalContextName(designed, 1), (QORDocLinkIdentifier{'n', 'a', 'm', 'e'})) << "one number down";
  // A product cannot be its own context. The number held 1 from the first call, and the 0 checked
  // below shows that a refusal does not leave an old number behind.
  EXPECT_EQ(PrdAddContext(designed, designed, index), E_INVALIDARG);
  EXPECT_EQ(PrdAddContext(designed, QORIProduct_var(), index), E_POINTER);
  EXPECT_EQ(index, 0);
}

TEST_F(Placed, AContextInputStandsForTheContextItIsFiledUnder) {
  const QORISpecObject_var input = ContextInput();
  ASSERT_TRUE(input);
  EXPECT_EQ(input->GetFeatContainer(), Specs(designedDocument));
  const auto contextInput = As<QORIPrdContextInput>(input);
  QORBaseUnknown_var context;
  ASSERT_EQ(contextInput->GetContext(context), S_OK);
  EXPECT_EQ(context, QORBaseUnknown_var(designedIn));
  ASSERT_EQ(PrdListContextInputs(designed, 1).Size(), 1);
  EXPECT_EQ(PrdListContextInputs(designed, 1)[1], input);

  EXPECT_EQ(PrdAddContextInput(designed, 2, input), E_INVALIDARG) << "no such context";
  EXPECT_EQ(PrdRemoveContextInput(designed, 2, input), E_INVALIDARG);
  EXPECT_EQ(PrdRemoveContextInput(designed, 1, input), S_OK);
  // Removing an input that is no longer filed answers S_FALSE, whereas a context number that does
  // not exist is an error.
  EXPECT_EQ(PrdRemoveContextInput(designed, 1, input), S_FALSE);
  EXPECT_EQ(PrdListContextInputs(designed, 1).Size(), 0);
  // The input is filed again because the removal above emptied the context; the linking that
  // follows works on a filed input.
  ASSERT_EQ(PrdAddContextInput(designed, 1, input), S_OK);
  EXPECT_EQ(PrdAddContextInput(designed, 1, element), E_INVALIDARG) << "no context input";
  QORBaseUnknown_var connector;
  EXPECT_EQ(contextInput->GetConnector(connector), E_FAIL) << "not linked yet";
  // The element itself is not accepted as a link target; the connector that places it is needed.
  EXPECT_EQ(contextInput->LinkToConnector(QORBaseUnknown_var(element)), E_INVALIDARG);
  ASSERT_EQ(contextInput->LinkToConnector(ConnectorOf(otherIn)), S_OK);
  ASSERT_EQ(contextInput->GetConnector(connector), S_OK);
  EXPECT_EQ(connector, ConnectorOf(otherIn));
}

TEST_F(Placed, AContextInputGoesOutOfDateWhenItsElementMovesOrChangesUntilItsReaderTakesIt) {
  const QORISpecObject_var input = ContextInput();
  As<QORIPrdContextInput>(input)->LinkToConnector(ConnectorOf(otherIn));
  // The two calls go in this order: Update brings the input to the current state and
  // SetUpToDate(1) records that the reader has taken it. Update alone is not enough, as the checks
  // after the first move show.
  const auto taken = [&] {
    input->Update(QORBaseUnknown_var());
    input->SetUpToDate(1);
    return input->IsUpToDate(QORBaseUnknown_var());
  };
  EXPECT_EQ(input->IsUpToDate(QORBaseUnknown_var()), 0) << "never taken";
  EXPECT_EQ(taken(), 1);

  Movable(otherIn)->SetPosition(Moved(10, 0, 0));
  EXPECT_EQ(input->IsUpToDate(QORBaseUnknown_var()), 0) << "the element's product moved";
  // The stamp is kept from before the update, so that a reader comparing stamps can be seen to
  // notice a newer input even while the input still counts as out of date.
  const std::int64_t before = input->GetUpdateStamp();
  input->Update(QORBaseUnknown_var());
  EXPECT_GT(input->GetUpdateStamp(), before) << "its reader sees a newer input";
  EXPECT_EQ(input->IsUpToDate(QORBaseUnknown_var()), 0) << "until the reader has taken the element";
  EXPECT_EQ(taken(), 1);

  // Both instances move by 7 together, from 10, 0, 0 and 0, 0, 0 to 10, 7, 0 and 0, 7, 0. The
  // element seen from the context stays at 10, 0, 0, so nothing has to be taken again.
  Movable(assembly)->SetPosition(Moved(0, 7, 0));
  EXPECT_EQ(input->IsUpToDate(QORBaseUnknown_var()), 1)
      << "the whole assembly moved: the element stands where it stood";
  // Now the context alone moves, and the element seen from it goes from 10, 0, 0 to 10, 0, -3.
  Movable(designedIn)->SetPosition(Moved(0, 0, 3));
  EXPECT_EQ(input->IsUpToDate(QORBaseUnknown_var()), 0) << "the context moved";
  EXPECT_EQ(taken(), 1);

  // The element is marked out of date and updated without moving, which separates a change of the
  // element from a change of place.
  element->SetUpToDate(0);
  element->Update(QORBaseUnknown_var());
  EXPECT_EQ(input->IsUpToDate(QORBaseUnknown_var()), 0) << "the element changed";
  EXPECT_EQ(taken(), 1);
  // The new connector leads to the same element through another instance. Linking to it succeeds,
  // but what was taken through the old one no longer counts.
  EXPECT_EQ(As<QORIPrdContextInput>(input)->LinkToConnector(ConnectorOf(PrdAddInstance(assembly, other, L"Other.2"))),
            S_OK);
  EXPECT_EQ(input->IsUpToDate(QORBaseUnknown_var()), 0) << "another connector";
}

TEST_F(Placed, APublishedConnectorIsDesignatedThroughItsPublication) {
  EXPECT_EQ(QORPrsLinkServices::ReturnPublicationOrConnector(otherIn, QORBaseUnknown_var(element)),
            ConnectorOf(otherIn))
      << "nothing published: the product's connector";
  QORBaseUnknown_var elsewhere;
  // This connector is made on the reference product, not on the instance, so publishing it has no
  // effect on what the instance designates.
  PrdGetConnector(other, QORBaseUnknown_var(element), elsewhere);
  ASSERT_EQ(As<QORIPrdPublications>(other)->Publish(QORUnicodeString(L"Face"), elsewhere), S_OK);
  EXPECT_EQ(QORPrsLinkServices::ReturnPublicationOrConnector(otherIn, QORBaseUnknown_var(element)),
            ConnectorOf(otherIn))
      << "the reference's connector places the element elsewhere";
  const QORBaseUnknown_var published = ConnectorOf(otherIn);
  // The name Face is already used on the reference; the instance has its own publications and
  // accepts it again.
  ASSERT_EQ(As<QORIPrdPublications>(otherIn)->Publish(QORUnicodeString(L"Face"), published), S_OK);
  const QORBaseUnknown_var found =
      QORPrsLinkServices::ReturnPublicationOrConnector(otherIn, QORBaseUnknown_var(element));
  const auto publication = As<QORIPrdPublication>(found);
  ASSERT_TRUE(publication) << "the product publishes its connector of the element";
  EXPECT_EQ(publication->GetName(), QORUnicodeString(L"Face"));
  EXPECT_FALSE(QORPrsLinkServices::ReturnPublicationOrConnector(QORIProduct_var(), QORBaseUnknown_var(element)));

  const QORISpecObject_var input = ContextInput();
  // A publication may be given in place of a connector. The input resolves it, and GetConnector
  // returns the connector behind it rather than the publication.
  ASSERT_EQ(As<QORIPrdContextInput>(input)->LinkToConnector(found), S_OK);
  QORBaseUnknown_var connector;
  As<QORIPrdContextInput>(input)->GetConnector(connector);
  EXPECT_EQ(connector, published) << "the input links to the connector the publication offers";
}

}  // namespace
