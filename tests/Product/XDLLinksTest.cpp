// Links across documents: a link object in the pointing document that finds its target in another
// document by that document's identifier, while it is open, after it is opened later, and through saving
// and opening of either document.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORLinkableNames.h"
#include "Host/Features/QOROmbBindServices.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORXDLLinks.h"

// Follows links between two part documents while documents are saved, closed, reopened, copied and
// swapped. The source document holds the element that is pointed at; the pointing document holds
// the link and a holder feature whose "Link" attribute carries it. MakeLink builds that chain, and
// an extension on the holder counts what the link tells it. Features of a closed document have to
// be found again by name after it is reopened. The last tests turn to the names and document
// identifiers through which elements and documents are found.
QOR_DECLARE_STARTUPS(XDLLinkTests, {"XDLTestElement", "", "", "", {}},
                     {"XDLTestPointing", "", "", "", {{"Link", QORAttr::Specobject, 0, QORAttr::In}}});

namespace {

/// A feature that counts what the links it points at tell it.
class XDLTestPointingExt : public QORIXDLPointingObject {
  QOR_CLASS(XDLTestPointingExt);

 public:
  HRESULT TargetLoaded() override { return Count(loaded); }
  HRESULT LinkRerouted() override { return Count(rerouted); }
  HRESULT LinkRevaluated() override { return Count(revaluated); }
  // The counters are static so that the tests can read them without a handle on the extension
  // object. They outlive each test, so SetUp sets them back to zero.
  static inline int loaded = 0;
  static inline int rerouted = 0;
  static inline int revaluated = 0;

 private:
  static HRESULT Count(int& counter) {
    ++counter;
    return S_OK;
  }
};
// Ties the class to features of type "XDLTestPointing", so that the holder answers
// QORIXDLPointingObject and can be told about its link.
QOR_REGISTER(XDLTestPointingExt).Kind(2).Extends("XDLTestPointing").Answers<QORIXDLPointingObject>();

// The process id in the name keeps test programs running side by side out of each other's files,
// for example /tmp/xdl-4711 for process 4711. Calls within one process give the same directory,
// and create it if it is gone.
std::filesystem::path TempDir() {
  const char* root = std::getenv("QOR_TEST_TMP");
  auto path = std::filesystem::path(root ? root : "/tmp") / ("xdl-" + std::to_string(::getpid()));
  std::filesystem::create_directories(path);
  return path;
}

QORUnicodeString Text(const std::filesystem::path& path) { return QORUnicodeString(path.string().c_str()); }

QORIContainer_var Specs(const QORDocument_var& document) {
  QORIContainer_var container;
  document->GetSpecContainer(container);
  return container;
}

// The type must be registered for the document's container, as the start-up found is used without
// a check.
QORISpecObject_var Make(const QORDocument_var& document, const char* startUp, const char* name) {
  const QORIContainer_var container = Specs(document);
  return FindStartUp("QORISpecObject", startUp, startUp, container)->Instanciate(QORUnicodeString(name), container, 0);
}

// Looks through the features of the document's container and gives the first of that name, or an
// empty handle. Tests need it after reopening a document, when the features they made earlier
// belong to the closed one.
QORISpecObject_var ByName(const QORDocument_var& document, const char* name) {
  for (const auto& member : dynamic_cast<QORFeatCont*>(Specs(document)->GetImpl(0))->ListMembers("QORISpecObject")) {
    auto feature = As<QORISpecObject>(member);
    if (feature->GetName() == QORUnicodeString(name)) return feature;
  }
  return {};
}

QORILinkableObject_var Linkable(const QORISpecObject_var& feature) { return As<QORILinkableObject>(feature); }

class XDLLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", source), S_OK);
    ASSERT_EQ(QORDocumentServices::New("QORPart", pointing), S_OK);
    element = Make(source, "XDLTestElement", "Element.1");
    holder = Make(pointing, "XDLTestPointing", "Holder.1");
    XDLTestPointingExt::loaded = XDLTestPointingExt::rerouted = XDLTestPointingExt::revaluated = 0;
  }
  void TearDown() override {
    // Closes what the tests opened or reopened themselves as well as the fixture's two documents,
    // before the files are removed.
    for (const QORDocument_var& open : QORDocumentServices::ListOpenDocuments()) QORDocumentServices::Close(open);
    std::filesystem::remove_all(TempDir());
  }

  /// A link of the pointing document to the element, held by the holder's "Link".
  QORIXDLInput_var MakeLink(const char* kind = "RefRef", const char* role = "Geometry") {
    // The factory is asked for with the holder, so that the link is created in the pointing
    // document and not beside its target.
    const QORIXDLLinkFactory_var factory = QORXDLLinkServices::GetLinkContainer(Linkable(holder).Get(), 1);
    EXPECT_TRUE(factory);
    QORListValQORBaseUnknown_var path;
    path.Append(element);
    QORBaseUnknown_var link;
    EXPECT_EQ(factory->CreateLink(path, kind, role, link), S_OK);
    const auto access = As<QORISpecAttrAccess>(holder);
    // The link is itself a feature and can be the value of an attribute. Storing it here is what
    // makes the holder its reader, which gets its notifications and goes out of date with it.
    access->SetSpecObject(access->GetAttrKey("Link"), As<QORISpecObject>(link).Get());
    return As<QORIXDLInput>(link);
  }
  // Static, with the holder as a parameter, because tests also pass holders found in reopened
  // documents.
  static QORIXDLInput_var LinkOf(const QORISpecObject_var& holder) {
    const auto access = As<QORISpecAttrAccess>(holder);
    return As<QORIXDLInput>(access->GetSpecObject(access->GetAttrKey("Link")));
  }
  static QORUnicodeString NameOf(const QORBaseUnknown_var& object) {
    const auto feature = As<QORISpecObject>(object);
    return feature ? feature->GetName() : QORUnicodeString(L"<none>");
  }

  QORDocument_var source;
  QORDocument_var pointing;
  QORISpecObject_var element;
  QORISpecObject_var holder;
};

TEST_F(XDLLinks, ALinkFindsItsTargetInTheOtherDocumentAndTellsItsKind) {
  const QORIXDLInput_var link = MakeLink();
  ASSERT_TRUE(link);
  EXPECT_EQ(Linkable(As<QORISpecObject>(link))->GetDocument(), pointing) << "the link lives in the pointing document";
  QORBaseUnknown_var target;
  // With 0 the target is found only while its document is open. With 1 the link may open that
  // document from its file.
  ASSERT_EQ(link->GetPointedElement(target, 0), S_OK);
  EXPECT_EQ(target, element);
  QORString kind, role;
  link->GetLinkKind(kind, role);
  EXPECT_EQ(kind.Str(), "RefRef");
  EXPECT_EQ(role.Str(), "Geometry");
  QORUnicodeString name;
  EXPECT_EQ(link->GetLinkName(name), E_FAIL) << "the element was not published";
}

TEST_F(XDLLinks, ALinkSurvivesSavingAndBindsWhenItsTargetsDocumentIsOpenedLater) {
  // The returned handle can be dropped, since the link stays in the holder's attribute and is
  // saved with it.
  MakeLink();
  const auto dir = TempDir();
  QORDocumentServices::SaveAs(source, Text(dir / "source.part"));
  QORDocumentServices::SaveAs(pointing, Text(dir / "pointing.part"));
  QORDocumentServices::Close(source);
  QORDocumentServices::Close(pointing);
  // These features belonged to the closed documents. From here on they are looked up by name in
  // the reopened ones.
  element = holder = {};

  // Opened first, the pointing document waits for the source.
  QORDocument_var reopened = QORDocumentServices::Open(Text(dir / "pointing.part"));
  const QORIXDLInput_var link = LinkOf(ByName(reopened, "Holder.1"));
  ASSERT_TRUE(link);
  QORBaseUnknown_var target;
  // A target that can't be reached is an error code at this point, yet the link itself is kept and
  // binds later without being made again.
  EXPECT_EQ(link->GetPointedElement(target, 0), E_FAIL);
  const QORDocument_var later = QORDocumentServices::Open(Text(dir / "source.part"));
  EXPECT_EQ(XDLTestPointingExt::loaded, 1) << "the holder hears that the target's document opened";
  ASSERT_EQ(link->GetPointedElement(target, 0), S_OK);
  EXPECT_EQ(NameOf(target), QORUnicodeString(L"Element.1"));
  EXPECT_EQ(Linkable(As<QORISpecObject>(target))->GetDocument(), later);

  // Closed again, the source is opened from its file when the link is followed with loading.
  QORDocumentServices::Close(later);
  EXPECT_EQ(link->GetPointedElement(target, 0), E_FAIL);
  // Neither the closing nor the failed search tells the holder anything, so the count stays at 1
  // until the next load.
  EXPECT_EQ(XDLTestPointingExt::loaded, 1);
  ASSERT_EQ(link->GetPointedElement(target, 1), S_OK);
  EXPECT_EQ(NameOf(target), QORUnicodeString(L"Element.1"));
  EXPECT_EQ(XDLTestPointingExt::loaded, 2) << "the holder hears once that the target was loaded";
}

TEST_F(XDLLinks, ALinkOpensItsTargetFromTheFileItsDocumentWasLastSavedTo) {
  const QORIXDLInput_var link = MakeLink();
  const auto dir = TempDir();
  QORDocumentServices::SaveAs(source, Text(dir / "first.part"));
  // The link was made before the source had any file, so it can't have recorded a path then. The
  // identifier leads to the latest file instead.
  QORDocumentServices::SaveAs(source, Text(dir / "second.part"));
  // With the first file gone, a target that is found can only come from the second.
  std::filesystem::remove(dir / "first.part");
  // The identifier is copied while the document is still open, since the handle is dropped below.
  const std::string sourceId = source->GetDocId();
  QORDocumentServices::Close(source);
  source = {};
  element = {};
  EXPECT_EQ(QORDocumentServices::LastStorageName(sourceId), Text(dir / "second.part")) << "closed since";

  QORBaseUnknown_var target;
  ASSERT_EQ(link->GetPointedElement(target, 1), S_OK) << "saved after the link was made, the target is found";
  EXPECT_EQ(NameOf(target), QORUnicodeString(L"Element.1"));
  EXPECT_EQ(QORDocumentServices::FindDocument(sourceId)->StorageName(), Text(dir / "second.part"));
  EXPECT_TRUE(QORDocumentServices::LastStorageName("no such document").IsEmpty());
}

TEST_F(XDLLinks, ALinkReadsItsTargetAsAnInputAcrossDocuments) {
  const QORIXDLInput_var link = MakeLink();
  // Brings the whole chain up to date first, so that a 0 further down comes from the mark and not
  // from the features being new.
  holder->Update(QORBaseUnknown_var());
  const auto linkFeature = As<QORISpecObject>(link);
  ASSERT_EQ(holder->IsUpToDate(QORBaseUnknown_var()), 1);

  element->MarkForRebuild();
  EXPECT_EQ(linkFeature->IsUpToDate(QORBaseUnknown_var()), 0) << "the link goes out of date with its target";
  EXPECT_EQ(holder->IsUpToDate(QORBaseUnknown_var()), 0);
  // Only the holder is updated by the test. The update travels through the link to the element in
  // the other document and back.
  holder->Update(QORBaseUnknown_var());
  EXPECT_EQ(element->IsUpToDate(QORBaseUnknown_var()), 1) << "the target is brought up to date first";
  EXPECT_EQ(holder->IsUpToDate(QORBaseUnknown_var()), 1);

  // Re-pointed, the link no longer reads the element it left.
  const QORISpecObject_var other = Make(source, "XDLTestElement", "Element.2");
  ASSERT_EQ(link->SetPointedElement(other.Get()), S_OK);
  // Takes the new target in, so that the two marks that follow can be told apart: one on the
  // element left behind changes nothing, one on the new element does.
  holder->Update(QORBaseUnknown_var());
  element->MarkForRebuild();
  EXPECT_EQ(holder->IsUpToDate(QORBaseUnknown_var()), 1);
  other->MarkForRebuild();
  EXPECT_EQ(holder->IsUpToDate(QORBaseUnknown_var()), 0);
}

TEST_F(XDLLinks, ALinkIsUpToDateWhileItsTargetIsAsItsReaderLastTookIt) {
  const auto linkFeature = As<QORISpecObject>(MakeLink());
  const auto upToDate = [](const QORISpecObject_var& link) { return link->IsUpToDate(QORBaseUnknown_var()); };
  EXPECT_EQ(upToDate(linkFeature), 1) << "made for its target as it is";

  element->MarkForRebuild();
  EXPECT_EQ(upToDate(linkFeature), 0);
  linkFeature->Update(QORBaseUnknown_var());
  EXPECT_EQ(element->IsUpToDate(QORBaseUnknown_var()), 1) << "the rebuilt target has a new stamp";
  EXPECT_EQ(upToDate(linkFeature), 0) << "its own update does not take the target";
  // Records the target's present state as taken. The link's answer goes from 1 to 0 when the
  // element is marked, stays 0 after the link's own update, as the rebuilt element has a new
  // stamp, and is 1 again from here.
  linkFeature->SetUpToDate(1);
  EXPECT_EQ(upToDate(linkFeature), 1) << "its reader took it";

  // Saved and opened again, in either order, it keeps what its reader took.
  const auto dir = TempDir();
  QORDocumentServices::SaveAs(source, Text(dir / "source.part"));
  QORDocumentServices::SaveAs(pointing, Text(dir / "pointing.part"));
  QORDocumentServices::Close(source);
  QORDocumentServices::Close(pointing);
  element = holder = {};
  // The pointing document comes first, so the link is loaded while its target is out of reach and
  // must keep the recorded state until the source opens.
  const QORDocument_var reopened = QORDocumentServices::Open(Text(dir / "pointing.part"));
  QORDocumentServices::Open(Text(dir / "source.part"));
  const auto link = As<QORISpecObject>(LinkOf(ByName(reopened, "Holder.1")));
  ASSERT_TRUE(link);
  EXPECT_EQ(upToDate(link), 1);

  // Pointed elsewhere, it waits for its reader; put out of date, it forgets what was taken.
  const QORISpecObject_var target = As<QORISpecObject>([&] {
    QORBaseUnknown_var found;
    As<QORIXDLInput>(link)->GetPointedElement(found, 0);
    return found;
  }());
  ASSERT_TRUE(target);
  // The new element is made in the document that the target was found in, because the source
  // handle still stands for the one closed above.
  const QORISpecObject_var other = Make(Linkable(target)->GetDocument(), "XDLTestElement", "Element.2");
  // Brought up to date so that the 0 below is due to the re-pointing and not to an unfinished
  // target.
  other->Update(QORBaseUnknown_var());
  ASSERT_EQ(As<QORIXDLInput>(link)->SetPointedElement(other.Get()), S_OK);
  EXPECT_EQ(upToDate(link), 0);
  link->SetUpToDate(1);
  EXPECT_EQ(upToDate(link), 1);
  link->SetUpToDate(0);
  // An update does not bring back what was forgotten. The link stays out of date until a reader
  // marks it again.
  link->Update(QORBaseUnknown_var());
  EXPECT_EQ(upToDate(link), 0);
}

TEST_F(XDLLinks, ALinkIsRepointedToTheSameElementOfAnotherDocumentOrRefusesWhenThatHasNone) {
  const QORIXDLInput_var link = MakeLink();
  const auto dir = TempDir();
  QORDocumentServices::SaveAs(source, Text(dir / "source.part"));
  // From here on the source handle and the element belong to the copy, which has a new identifier.
  // The link keeps the old identifier, so its target is now in the file saved just before.
  QORDocumentServices::SaveAsNew(source, Text(dir / "copy.part"));  // source is now the copy, apart
  const QORDocument_var original = QORDocumentServices::Open(Text(dir / "source.part"));
  ASSERT_NE(original->GetDocId(), source->GetDocId());
  QORBaseUnknown_var target;
  ASSERT_EQ(link->GetPointedElement(target, 0), S_OK);
  EXPECT_EQ(Linkable(As<QORISpecObject>(target))->GetDocument(), original);

  // The object passed says which document to move to; the link then looks for its own element
  // there. The container of the empty document is passed in the same way below, where no such
  // element exists.
  ASSERT_EQ(link->Repoint(Linkable(element).Get()), S_OK);
  ASSERT_EQ(link->GetPointedElement(target, 0), S_OK);
  EXPECT_EQ(target, element);
  // Repoint is told to the holder as a revaluation, whereas SetPointedElement is told as a
  // rerouting.
  EXPECT_EQ(XDLTestPointingExt::revaluated, 1);

  QORDocument_var empty;
  ASSERT_EQ(QORDocumentServices::New("QORPart", empty), S_OK);
  EXPECT_EQ(link->Repoint(As<QORILinkableObject>(Specs(empty)).Get()), E_FAIL);
  ASSERT_EQ(link->GetPointedElement(target, 0), S_OK);
  EXPECT_EQ(target, element) << "a refused re-pointing leaves the link as it was";
  EXPECT_EQ(XDLTestPointingExt::revaluated, 1);
}

TEST_F(XDLLinks, ALinkIsReroutedOnlyToAnObjectOfAnotherDocument) {
  const QORIXDLInput_var link = MakeLink();
  const auto other = Make(source, "XDLTestElement", "Element.2");
  const auto local = Make(pointing, "XDLTestElement", "Local.1");
  // The local element lies in the link's own document, so it is refused just like no element at
  // all. Neither attempt reaches the holder.
  EXPECT_EQ(link->SetPointedElement(local.Get()), E_INVALIDARG);
  EXPECT_EQ(link->SetPointedElement(nullptr), E_INVALIDARG);
  EXPECT_EQ(XDLTestPointingExt::rerouted, 0);
  ASSERT_EQ(link->SetPointedElement(other.Get()), S_OK);
  QORBaseUnknown_var target;
  ASSERT_EQ(link->GetPointedElement(target, 0), S_OK);
  EXPECT_EQ(target, other);
  EXPECT_EQ(XDLTestPointingExt::rerouted, 1);
}

TEST_F(XDLLinks, TheFactoryMakesLinksOnlyAcrossDocumentsAndRemovesItsOwn) {
  const QORIXDLLinkFactory_var factory = QORXDLLinkServices::GetLinkContainer(Linkable(holder).Get(), 1);
  ASSERT_TRUE(factory);
  EXPECT_FALSE(QORXDLLinkServices::GetLinkContainer(nullptr, 1));
  QORBaseUnknown_var link;
  // An empty path is refused, and so is the next one, whose element lies in the document of the
  // factory itself. Both leave the link handle empty.
  EXPECT_EQ(factory->CreateLink(QORListValQORBaseUnknown_var(), "RefRef", "Geometry", link), E_INVALIDARG);
  QORListValQORBaseUnknown_var local;
  local.Append(holder);
  EXPECT_EQ(factory->CreateLink(local, "RefRef", "Geometry", link), E_INVALIDARG);
  EXPECT_FALSE(link);

  const QORIXDLInput_var made = MakeLink();
  // This factory belongs to the source document. The link points there but lives in the pointing
  // document, so only the other factory may remove it.
  const QORIXDLLinkFactory_var sourceFactory = QORXDLLinkServices::GetLinkContainer(Linkable(element).Get(), 1);
  EXPECT_EQ(sourceFactory->RemoveLink(made), E_INVALIDARG) << "not a link of the source";
  EXPECT_EQ(factory->RemoveLink(holder), E_INVALIDARG) << "no link at all";
  EXPECT_EQ(factory->RemoveLink(made), S_OK);
  // The handle keeps the removed link usable as an object, but it no longer belongs to a document.
  EXPECT_FALSE(Linkable(As<QORISpecObject>(made))->GetDocument());
}

TEST_F(XDLLinks, ALinkToAPublishedElementIsNamedByItsPublication) {
  const QORIProduct_var product = As<QORIAsmPiecesFactory>(source->Container("QORPrtCont"))->CreateProduct(L"Part1", 1);
  // The link's name comes from this publication in the target's document. Without one, GetLinkName
  // gives E_FAIL, as the first test shows.
  As<QORIPrdPublications>(product)->Publish(L"Face", element);
  const QORIXDLInput_var link = MakeLink();
  QORUnicodeString name;
  ASSERT_EQ(link->GetLinkName(name), S_OK);
  EXPECT_EQ(name, QORUnicodeString(L"Face"));
}

TEST_F(XDLLinks, ANameBindsTheElementOfTheSamePlaceInTheDocumentItIsGiven) {
  const auto dir = TempDir();
  QORDocumentServices::SaveAs(source, Text(dir / "source.part"));
  QOROctets name = QORGetLinkableName(element.Get());
  ASSERT_FALSE(name.empty());
  // No parameters are given, so the name alone decides in which document to search.
  EXPECT_EQ(QORBindInterface_B(name, QORISpecObject::IID(), nullptr), element);

  // The copy is closed: binding the name moved to it opens it from its file.
  const QORIDocId_var original = QORDocId::Of(source.Get());
  // Saving as new changes the identifier of the open document, so it is taken once before this
  // line and once after.
  QORDocumentServices::SaveAsNew(source, Text(dir / "copy.part"));
  const QORIDocId_var copy = QORDocId::Of(source.Get());
  QORDocumentServices::Close(source);
  element = {};
  // Rewrites the document part of the name in place. The rest still leads to Element.1, because
  // the copy has the same element in the same place.
  ASSERT_EQ(QORReplaceDocInfo(name, copy.Get()), S_OK);
  const QORBaseUnknown_var bound = QORBindInterface_B(name, QORISpecObject::IID(), nullptr);
  EXPECT_EQ(NameOf(bound), QORUnicodeString(L"Element.1"));
  EXPECT_EQ(Linkable(As<QORISpecObject>(bound))->GetDocument()->GetDocId(), copy->GetIdentifier());

  // Bound in a document of their own, parameters find nothing in another.
  QORDocument_var opened;
  ASSERT_EQ(QORDocumentServices::Open(original.Get(), opened, 0), S_OK);
  // These parameters tie the binding to the original, while the name now speaks of the copy. The
  // mismatch is thrown and not returned as an empty handle.
  const QORBindParameters inOriginal(opened);
  EXPECT_THROW(QORBindInterface_B(name, QORISpecObject::IID(), const_cast<QORBindParameters*>(&inOriginal)), QORThrown);

  QOROctets garbage{1, 2, 3};
  // Three bytes that form no name are reported in two ways: replacing the document returns an
  // error code, binding throws.
  EXPECT_EQ(QORReplaceDocInfo(garbage, copy.Get()), E_INVALIDARG);
  EXPECT_THROW(QORBindInterface_B(garbage, QORISpecObject::IID(), nullptr), QORThrown);
}

TEST_F(XDLLinks, ADocumentIdentifierOpensOnlyTheDocumentItNames) {
  const auto dir = TempDir();
  QORDocumentServices::SaveAs(source, Text(dir / "source.part"));
  const QORIDocId_var identifier = QORDocId::Of(source.Get());
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::Open(identifier.Get(), document, 0), S_OK);
  EXPECT_EQ(document, source) << "an open document is given as it is";
  QORDocumentServices::Close(source);
  ASSERT_EQ(QORDocumentServices::Open(identifier.Get(), document, 0), S_OK);
  // The identifiers are compared here and not the handles, since the document was closed and read
  // again from its file.
  EXPECT_EQ(document->GetDocId(), identifier->GetIdentifier());

  // Another document saved over the file is not the one named, and is not left open.
  QORDocumentServices::Close(document);
  QORDocumentServices::SaveAs(pointing, Text(dir / "source.part"));
  QORDocumentServices::Close(pointing);
  // Counted after the pointing document is closed, so an equal count below means that the wrong
  // document opened from the file was closed again.
  const std::size_t open = QORDocumentServices::ListOpenDocuments().size();
  EXPECT_EQ(QORDocumentServices::Open(identifier.Get(), document, 0), E_FAIL);
  // The handle still held the document opened before, so the failed call is what emptied it.
  EXPECT_FALSE(document);
  EXPECT_EQ(QORDocumentServices::ListOpenDocuments().size(), open);
  EXPECT_EQ(QORDocumentServices::Open(nullptr, document, 0), E_FAIL);
}

}  // namespace
