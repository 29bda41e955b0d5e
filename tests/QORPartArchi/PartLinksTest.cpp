// The links of a part document to other documents: its body for external references with the imports
// below it, bodies and imports that stand for another document's, and the links that the features keep.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIDocLinks.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecSequenceReference.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Workbench/Builder/Part.h"

// Checks what a part document answers when asked for its links through QORIDocLinks. The start-ups
// declare small feature types, and the test classes registered on them answer the link interfaces
// with fixed values, so each expected entry can be traced to one feature. The fixture opens a
// second document whose one feature serves as the link target, builds features in the part under
// test, and turns the parallel lists of ListLinks into Link records compared in order. The context
// that LinkTestContextInput answers is static, so it is shared by the tests and emptied around
// each one.
QOR_DECLARE_STARTUPS(
    PartLinksTests,
    {"LinkImport",
     "",
     "",
     MfMechanicalFeature,
     {{"FromExternalSpecification", QORAttr::Specobject, 0, QORAttr::Neutral}}},
    {"LinkConnectedImport", "", "", MfMechanicalFeature, {{"_ShapeConnector", QORAttr::External, 0, QORAttr::Neutral}}},
    {"LinkPlainImport", "", "", MfMechanicalFeature, {}},
    {"LinkExternalSpec", "", "", MfMechanicalFeature, {{MaPrdInput, QORAttr::External, 0, QORAttr::Neutral}}},
    {"LinkContextInput", "", "", MfMechanicalFeature, {}},
    {"LinkContext", "", "", MfMechanicalFeature, {{"_ShapeConnector", QORAttr::External, 0, QORAttr::Neutral}}},
    {"LinkOtherBody",
     "",
     "",
     MfMechanicalFeature,
     {{"ListOfImports", QORAttr::List, QORAttr::Specobject, QORAttr::Neutral}}},
    {"LinkHolder", "", "", MfMechanicalFeature, {}});

namespace {

/// Every import of these tests: what it selected does not matter here.
class LinkTestImport : public QORIMechanicalImportInternal {
  QOR_CLASS(LinkTestImport);

 public:
  QORBaseUnknown_var GetRelayFeature() override { return {}; }
  QORBaseUnknown_var GetProductInWork() override { return {}; }
  QORBaseUnknown_var GetSourceProduct() override { return {}; }
  QORISpecObject_var ImportedFrom() override { return {}; }
  int IsImported() override { return 1; }
  int IsResultSynchronized() override { return 1; }
  QORISpecObject_var GetSelectedFeatureInSourceProduct() override { return {}; }
};

/// An import below the body for external references, which reaches its source through a connector of its
/// own.
class LinkTestConnector : public QORIConnector, public QORIExternalLink {
  QOR_CLASS(LinkTestConnector);

 public:
  QORIConnectable_var GetConnectable() override { return {}; }
  void SetConnectable(const QORBaseUnknown_var&) override {}
  QORUnicodeString GetConnectorType() override { return {}; }
  int GetConnectorState() override { return 0; }
  int GetConnectorOptions() override { return 0; }
  std::unique_ptr<QORMathTransformation> GetConnectorTransformation() override { return nullptr; }
  QORListValQORBaseUnknown_var& Evaluate(QORListValQORBaseUnknown_var& list, const QORUnicodeString&,
                                         const QORMathTransformation*) override {
    return list;
  }
  QORBaseUnknown_var GetConnectedObject() override { return {}; }
};

/// The context input of an external specification: its context is the feature the test names.
class LinkTestContextInput : public QORIPrdContextInput {
  QOR_CLASS(LinkTestContextInput);

 public:
  // Fails as long as no test has named a context, so an input made without one leads nowhere.
  HRESULT GetContext(QORBaseUnknown_var& context) override {
    context = Context();
    return context ? S_OK : E_FAIL;
  }
  HRESULT GetConnector(QORBaseUnknown_var&) override { return E_FAIL; }
  HRESULT LinkToConnector(const QORBaseUnknown_var&) override { return E_INVALIDARG; }
  // A function static outlives the fixture; whoever sets it relies on SetUp and TearDown to empty
  // it again.
  static QORBaseUnknown_var& Context() {
    static QORBaseUnknown_var context;
    return context;
  }
};

/// A body that stands for a body of another document.
class LinkTestOtherBody : public QORIBasicTool, public QORISpecSequenceReference {
  QOR_CLASS(LinkTestOtherBody);

 public:
  HRESULT ListBasicTools(QORListValQORISpecObject_var&) override { return S_OK; }
  // These three bytes come back as the identifier "seq" in the entry expected for the other body.
  HRESULT GetSequenceReference(std::vector<std::uint8_t>& reference) override {
    reference = {'s', 'e', 'q'};
    return S_OK;
  }
  int IsSymbolExternal() override { return 1; }
};

/// A feature that keeps a link of its own.
class LinkTestHolder : public QORIPartLinks {
  QOR_CLASS(LinkTestHolder);

 public:
  // Appends exactly one element to each list, because a link is read as the same index in all
  // three. Mode 7 differs from the 0 and 1 expected for bodies and imports, so an entry with 7 can
  // only come from here.
  HRESULT ListLinks(QORListValQORUnicodeString& names, QORList<QORDocLinkIdentifier>& identifiers,
                    QORRawCollint& modes) override {
    names.Append(QORUnicodeString(L"Own"));
    identifiers.Append(QORDocLinkIdentifier{'o', 'w', 'n'});
    modes.Append(7);
    return S_OK;
  }
};

}  // namespace

QOR_REGISTER(LinkTestImport)
    .Kind(2)
    .Extends("LinkImport", "LinkConnectedImport", "LinkPlainImport")
    .Answers<QORIMechanicalImportInternal>();
// LinkConnectedImport is extended by this class and by LinkTestImport, so one feature answers both
// as an import and as the connector that leads to its source.
QOR_REGISTER(LinkTestConnector).Kind(2).Extends("LinkConnectedImport").Answers<QORIConnector, QORIExternalLink>();
QOR_REGISTER(LinkTestContextInput).Kind(2).Extends("LinkContextInput").Answers<QORIPrdContextInput>();
QOR_REGISTER(LinkTestOtherBody).Kind(2).Extends("LinkOtherBody").Answers<QORIBasicTool, QORISpecSequenceReference>();
QOR_REGISTER(LinkTestHolder).Kind(2).Extends("LinkHolder").Answers<QORIPartLinks>();

namespace {

// One element of each of the three lists, joined so that whole answers can be compared as vectors,
// with name, identifier and mode all having to match.
struct Link {
  std::string name;
  std::string identifier;
  int mode;
  bool operator==(const Link&) const = default;
};

// Lets GoogleTest print the entries of a failed comparison as text instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Link& link) {
  return out << "{" << link.name << ", \"" << link.identifier << "\", " << link.mode << "}";
}

// The identifier that a link to this document is expected to carry.
std::string Text(const QORDocument_var& document) { return document->GetDocId(); }

class PartLinks : public ::testing::Test {
 protected:
  // The second document has to exist before the source feature, which is instantiated in its
  // container.
  void SetUp() override {
    LinkTestContextInput::Context() = nullptr;
    ASSERT_EQ(QORDocumentServices::New("QORPart", other_), S_OK);
    source_ = MakeIn(other_, "LinkHolder", L"Source");
  }
  void TearDown() override {
    // The context feature belongs to part_, which is destroyed only after TearDown; the static
    // handle is emptied first so that it does not outlast that part.
    LinkTestContextInput::Context() = nullptr;
    QORDocumentServices::Close(other_);
  }

  // Finds the start-up by type name in the part container and instantiates it there. A type that
  // is not found gives an empty handle instead of a failure, so a misspelt name shows up only
  // where the handle is used.
  QORISpecObject_var MakeIn(const QORDocument_var& document, const char* type, const wchar_t* name) {
    const auto container = As<QORIContainer>(document->Container("QORPrtCont"));
    const auto startUp = FindStartUp("QORISpecObject", type, type, container);
    return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
  }
  QORISpecObject_var Make(const char* type, const wchar_t* name) { return MakeIn(part_.Document(), type, name); }
  // Sets an attribute that the start-up declares as External, which is how a feature can designate
  // one in another document. ASSERT_EQ needs a void function and leaves only this helper, so the
  // test itself goes on after a failure here.
  static void Point(const QORISpecObject_var& feature, const char* name, const QORBaseUnknown_var& target) {
    const auto access = As<QORISpecAttrAccess>(feature);
    ASSERT_EQ(access->SetExternalObject(access->GetAttrKey(name), target.Get()), S_OK) << name;
  }
  /// An import whose external specification has an input.
  QORISpecObject_var ImportOf(const wchar_t* name, const QORBaseUnknown_var& input) {
    const auto import = Make("LinkImport", name);
    const auto specification = Make("LinkExternalSpec", L"Spec");
    // With an empty input the specification is still made and linked, but its input attribute
    // stays without a value.
    if (input) Point(specification, MaPrdInput, input);
    const auto access = As<QORISpecAttrAccess>(import);
    EXPECT_EQ(access->SetSpecObject(access->GetAttrKey("FromExternalSpecification"), specification.Get()), S_OK);
    return import;
  }
  // Two contexts are added so that the test can tell the last from the first: with one, both
  // readings would give the same identifier.
  void GiveTheProductContexts() {
    const QORIProduct_var product = QORZvrGetProductsFromPart(As<QORIPrtPart>(part_.PartFeature()));
    ASSERT_TRUE(product) << "a part is made with its product";
    ASSERT_EQ(PrdAddContext(product, {'f', 'i', 'r', 's', 't'}), S_OK);
    ASSERT_EQ(PrdAddContext(product, {'l', 'a', 's', 't'}), S_OK);
  }
  // Calls ListLinks on lists that already hold one element and returns only what was added. If the
  // call cleared the lists, the first real link would land at index 1 and be missing from the
  // result.
  std::vector<Link> Links(const QORDocument_var& document) {
    QORListValQORUnicodeString names;
    QORList<QORDocLinkIdentifier> identifiers;
    QORRawCollint modes;
    names.Append(QORUnicodeString(L"Given"));  // the lists are appended to
    identifiers.Append(QORDocLinkIdentifier());
    modes.Append(-1);
    EXPECT_EQ(As<QORIDocLinks>(document)->ListLinks(names, identifiers, modes), S_OK);
    // The loop below indexes all three lists by the size of names, so their sizes have to agree.
    EXPECT_EQ(names.Size(), identifiers.Size());
    EXPECT_EQ(names.Size(), modes.Size());
    std::vector<Link> links;
    // These lists count from 1 and index 1 is the element given above. With three links the size
    // is 4 and indexes 2 to 4 are read; with none the size is 1 and the loop does not run.
    for (int index = 2; index <= names.Size(); ++index)
      links.push_back({names[index].ConvertToChar(), std::string(identifiers[index].begin(), identifiers[index].end()),
                       modes[index]});
    return links;
  }

  Workbench::Part part_;
  QORDocument_var other_;
  // A feature of other_, so a link that reaches it is expected to carry the identifier of other_.
  QORISpecObject_var source_;
};

TEST_F(PartLinks, TheBodyForExternalReferencesGivesTheLastContextThenItsImportsThenTheFeaturesTheirOwn) {
  // Made first but expected last, which shows that the answer is ordered by kind of link and not
  // by creation.
  Make("LinkHolder", L"Holder");
  const auto connected = Make("LinkConnectedImport", L"Connected");
  Point(connected, "_ShapeConnector", source_);
  const auto unconnected = Make("LinkConnectedImport", L"Unconnected");
  // Places the imports below the body for external references; the assertion after these calls
  // makes sure that the part has that body.
  QORKivaInternalServices::AggregateAsExternalReference(connected);
  QORKivaInternalServices::AggregateAsExternalReference(unconnected);
  ASSERT_TRUE(As<QORIPrtPart>(part_.PartFeature())->GetBodyForExternalReferences());
  EXPECT_EQ(
      Links(part_.Document()),
      (std::vector<Link>{
          {"External References", "", 1}, {"Connected", Text(other_), 0}, {"Unconnected", "", 0}, {"Own", "own", 7}}))
      << "a product out of any context has no external name; a connector that points nowhere gives none";
  GiveTheProductContexts();
  // Only the first entry is compared again: the body's identifier goes from empty to "last" once
  // the product has contexts.
  EXPECT_EQ(Links(part_.Document())[0], (Link{"External References", "last", 1}));
}

TEST_F(PartLinks, ImportsAreListedOnceWithTheDocumentOfTheirInput) {
  const auto listed = ImportOf(L"Listed", source_);
  const auto body = Make("LinkOtherBody", L"Other body");
  const auto access = As<QORISpecAttrAccess>(body);
  // Being named in this list is what lets the import follow its input. Listed and Local have the
  // same input, source_, yet only Listed gets the identifier of other_. Listed is also a feature
  // of the part in its own right and must still appear once.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("ListOfImports"), listed.Get(), 1), S_OK);
  // Has no external specification at all, and is still expected as an entry with an empty
  // identifier.
  const auto missing = Make("LinkImport", L"Missing");
  const auto context = Make("LinkContext", L"Context");
  // The way from InContext to the other document: its specification designates the context input,
  // that input answers this context, and the context's connector points to source_. InContext
  // therefore gets the identifier of other_ although no body lists it.
  Point(context, "_ShapeConnector", source_);
  LinkTestContextInput::Context() = context;
  ImportOf(L"InContext", Make("LinkContextInput", L"Input"));
  ImportOf(L"Local", source_);

  // The body comes first with mode 1 although Listed was made before it; the imports follow with
  // mode 0, in the order in which they were made.
  EXPECT_EQ(Links(part_.Document()), (std::vector<Link>{{"Other body", "seq", 1},
                                                        {"Listed", Text(other_), 0},
                                                        {"Missing", "", 0},
                                                        {"InContext", Text(other_), 0},
                                                        {"Local", "", 0}}))
      << "an import outside a body of another document does not follow its input";
}

TEST_F(PartLinks, AClosedDocumentListsNothing) {
  // The part holds a feature with a link of its own, so an empty answer is due to the closing and
  // not to an empty part.
  Make("LinkHolder", L"Holder");
  // Keeps a handle so that the document can still be asked after it is closed. Links also expects
  // S_OK here: a closed document adds nothing, but does not fail.
  const QORDocument_var document = part_.Document();
  QORDocumentServices::Close(document);
  EXPECT_TRUE(Links(document).empty());
}

}  // namespace
