// The spec import manager of a part, on workbench parts in two documents placed under products of one root:
// which selections must be imported, the trimming and comparison of selection paths, the checks made without
// product context, the preview and placement of an import, and the work mode of a selected product.

#include <gtest/gtest.h>

#include <string>

#include "Host/Frame/QORLevels.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIDatumFactory.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORISpecImportManager.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORPrdWorkModeServices.h"
#include "Host/Product/QORProduct.h"
#include "Host/Product/QORProductConnector.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceInverse.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/Support/QORTestPaths.h"
#include "tests/Support/QORTestRaised.h"

namespace {

/// What a collection of 3D documents answers: the documents it shows need no common product to be imported
/// from one into another.
class QORI3DDCollection : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI3DDCollection);
};

class DocumentCollection : public QORI3DDCollection {
  QOR_CLASS(DocumentCollection);
};

}  // namespace

// The class has no code of its own, so this registration is what makes its objects answer the
// interface.
QOR_REGISTER(DocumentCollection)
    .Declares("DocumentCollection", "QOR3DD")
    .Declares("QOR3DD", "")
    .Answers<QORI3DDCollection>();

namespace {

using QORTestSupport::RaisedBy;

using QORTestSupport::PathOf;

QORProduct_var NewProduct(const wchar_t* name) { return QORMake<QORProduct>(QORUnicodeString(name), nullptr, 0); }

// Turns a cell of a built result into the sub-element access that selection paths end in. It is
// empty when decoding fails, so tests assert it before they put it on a path.
QORBaseUnknown_var AccessOf(const Workbench::Element& element) {
  return QORBRepDecode(As<QORCell>(element.cell), QORMfGNServices::GetScope(element.feature, nullptr, 0));
}

std::wstring Text(const QORUnicodeString& text) { return text.Str(); }

/// A source part under the product "A" and a target part under the product "B", both under "Root".
struct SpecImport : ::testing::Test {
  // The source holds a line and a pad, the target starts empty. The products are created singly;
  // the paths below put them in order.
  Workbench::Part source, target;
  Workbench::Feature line = source.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature pad = source.Pad(Workbench::Rectangle(100, 50), 20);
  QORProduct_var root = NewProduct(L"Root"), a = NewProduct(L"A"), b = NewProduct(L"B");

  void SetUp() override {
    source.Update();
    target.Update();
  }
  // The manager belongs to the target part, the one that receives the imports.
  QORISpecImportManager_var Manager() const { return As<QORISpecImportManager>(target.PartFeature()); }
  // Builds a new path at each call: root, product A, source part, then what is given. This matters
  // because trimming changes the path it is handed.
  QORPathElement_var InA(std::initializer_list<QORBaseUnknown*> below) const {
    auto path = PathOf({root.Get(), a.Get(), source.PartFeature().Get()});
    for (QORBaseUnknown* object : below) path->AddChildElement(object);
    return path;
  }
  QORPathElement_var Destination() const { return PathOf({root.Get(), b.Get(), target.PartFeature().Get()}); }
};

TEST_F(SpecImport, APathIsTrimmedToTheFeatureThatOffersTheInterface) {
  const QORBaseUnknown_var face = AccessOf(pad.FaceAt({50, 25, 20}));
  ASSERT_TRUE(face);
  // Five elements: root, A, part, pad, face. Trimming works on this very path, so its leaf shows
  // the result.
  const auto path = InA({pad.Spec().Get(), face.Get()});
  EXPECT_EQ(Manager()->TrimSelectionPath(path.Get(), QORBaseUnknown::InterfaceName()), S_OK);
  EXPECT_EQ(path->GetLeaf(), face) << "any interface leaves the path";
  // Finding nothing to trim to is no error: the call answers S_OK and the path keeps its face.
  EXPECT_EQ(Manager()->TrimSelectionPath(path.Get(), "QORISketch"), S_OK);
  EXPECT_EQ(path->GetLeaf(), face) << "nothing on the path offers it";
  {
    QORScopedSetting publishedOnly("PartInfrastructure", "PublishedOnly", 1);
    EXPECT_EQ(Manager()->TrimSelectionPath(path.Get(), "QORIMechanicalFeature"), S_OK);
    EXPECT_EQ(path->GetLeaf(), face) << "an unpublished feature keeps its sub-element";
    // The fourth argument is left out in the other calls, where publication counts under this
    // setting; 0 turns that condition off.
    EXPECT_EQ(Manager()->TrimSelectionPath(path.Get(), "QORIMechanicalFeature", 0), S_OK);
    EXPECT_EQ(path->GetLeaf(), pad.Spec()) << "mode 0 trims whatever is published";
  }
  {
    QORScopedSetting publishedOnly("PartInfrastructure", "PublishedOnly", 1);
    QORBaseUnknown_var connector;
    // A product publishes connectors and not features, so the pad first needs one in product A.
    ASSERT_EQ(PrdGetConnector(QORIProduct_var(a.Get()), QORBaseUnknown_var(pad.Spec()), connector), S_OK);
    As<QORIPrdPublications>(a)->Publish(L"Pad", connector);
    // A new path is needed, since the call with mode 0 has already cut the first one down to the
    // pad.
    const auto published = InA({pad.Spec().Get(), face.Get()});
    EXPECT_EQ(Manager()->TrimSelectionPath(published.Get(), "QORIMechanicalFeature"), S_OK);
    EXPECT_EQ(published->GetLeaf(), pad.Spec()) << "the product publishes a connector of the feature";
  }
  // The setting is out of scope here, so the plain call trims by itself. Taking the face off the
  // five elements leaves four.
  const auto again = InA({pad.Spec().Get(), face.Get()});
  EXPECT_EQ(Manager()->TrimSelectionPath(again.Get(), "QORIMechanicalFeature"), S_OK);
  EXPECT_EQ(again->GetLeaf(), pad.Spec());
  EXPECT_EQ(again->GetSize(), 4);
  EXPECT_EQ(Manager()->TrimSelectionPath(nullptr, "QORIMechanicalFeature"), E_FAIL);
}

TEST_F(SpecImport, APathIsTrimmedToTheFeatureOfTheClassAsked) {
  const QORBaseUnknown_var face = AccessOf(pad.FaceAt({50, 25, 20}));
  ASSERT_TRUE(face);
  // Interface names and class names are both accepted. A name that nothing on the path answers
  // leaves the face as leaf.
  const struct {
    const char* name;
    QORBaseUnknown_var leaf;
  } cases[] = {
      {"QORIMechanicalFeature", pad.Spec()},
      {"QORSpecObject", pad.Spec()},  // the class of every feature
      {"QORBody", face},              // nothing on the path is a body
  };
  for (const auto& asked : cases) {
    // Made anew for each name, because a trimmed path would no longer have the face for the next
    // case.
    const auto path = InA({pad.Spec().Get(), face.Get()});
    EXPECT_EQ(Manager()->TrimSelectionPath(path.Get(), asked.name), S_OK) << asked.name;
    EXPECT_EQ(path->GetLeaf(), asked.leaf) << asked.name;
  }
}

TEST_F(SpecImport, TwoPathsAreTheSameSelectionWhenTheirLeavesDesignateTheSameSubElement) {
  const Workbench::Element top = pad.FaceAt({50, 25, 20});
  // The face is decoded once for each path, so the two paths must be matched by what their leaves
  // designate.
  const auto one = InA({pad.Spec().Get(), AccessOf(top).Get()});
  const auto other = InA({pad.Spec().Get(), AccessOf(top).Get()});
  EXPECT_EQ(Manager()->CompareSelectionPaths(one.Get(), other.Get()), 0);
  const auto side = InA({pad.Spec().Get(), AccessOf(pad.FaceAt({50, 0, 10})).Get()});
  EXPECT_EQ(Manager()->CompareSelectionPaths(one.Get(), side.Get()), 1);
  // The pad alone against its face: a path that stops earlier is another selection, even when it
  // leads to the same feature.
  EXPECT_EQ(Manager()->CompareSelectionPaths(one.Get(), InA({pad.Spec().Get()}).Get()), 1);
  // Same part, pad and face, but under B instead of A. The leaves designate the same face, and the
  // paths are still different.
  const auto inB = PathOf({root.Get(), b.Get(), source.PartFeature().Get(), pad.Spec().Get(), AccessOf(top).Get()});
  EXPECT_EQ(Manager()->CompareSelectionPaths(one.Get(), inB.Get()), 1) << "only the leaves may differ";
  EXPECT_EQ(Manager()->CompareSelectionPaths(nullptr, nullptr), 0);
}

TEST_F(SpecImport, ThePreviewOfAnElementIsACopyAndThatOfABodyComesFromTheBody) {
  QORMathTransformation placement;
  EXPECT_EQ(Manager()->GetImportPosition(InA({line.Spec().Get()}).Get(), Destination().Get(), placement), S_OK);
  // The length of 10 shows that the preview has the line's geometry, and the comparison after it
  // that it is not the line's own body.
  const auto lineBody = As<QORBody>(Manager()->GetImportedBody(InA({line.Spec().Get()}).Get(), Destination().Get()));
  ASSERT_TRUE(lineBody);
  EXPECT_NEAR(QORDynMassProperties3D(lineBody.Get()).GetLength(), 10, 1e-9);
  EXPECT_NE(lineBody, As<QORIGeometricalElement>(line.Spec())->GetBodyResult());
  // For a whole body the preview is a solid of 100 * 50 * 20 = 100000, the volume of the source's
  // pad.
  const auto solid = As<QORBody>(Manager()->GetImportedBody(InA({source.MainBody().Get()}).Get(), Destination().Get()));
  ASSERT_TRUE(solid);
  EXPECT_NEAR(Workbench::WbFeatureServices::Volume(solid), 100 * 50 * 20, 1e-6);
  EXPECT_EQ(Manager()->GetImportPosition(nullptr, Destination().Get(), placement), E_FAIL);
  EXPECT_FALSE(Manager()->GetImportedBody(nullptr, Destination().Get()));
}

TEST_F(SpecImport, AReplacingElementOfAnotherPartIsImportedIntoThePartOfTheReplacedOne) {
  const auto replaced = target.Line({0, 0, 0}, {0, 10, 0});
  // The replaced line was added after SetUp had updated the target, so the part is updated again
  // before an edge of it is looked up.
  target.Update();
  // Something has to refer to the replaced line, or there would be nothing to redirect.
  target.ReferenceOnItsFeature(replaced.EdgeAt({0, 5, 0}));
  const auto replace =
      QORMake<QORMcoReplaceObject>(replaced.Spec(), &QORIPartReplaceInverse::IID(), nullptr, Destination().Get());
  replace->SetForReplacePath(InA({line.Spec().Get()}).Get(), 1);
  // The two queries differ: this one gives the selected line of the source part, while
  // GetForReplaceElement(1) below gives the element imported for it.
  EXPECT_EQ(replace->FindForReplaceElement(), line.Spec()) << "the reference takes the line";
  const auto replacing = As<QORISpecObject>(replace->GetForReplaceElement(1));
  ASSERT_TRUE(replacing);
  EXPECT_NE(replacing, line.Spec());
  // The container tells where a feature lives, so equal containers mean that the replacing element
  // belongs to the target part.
  EXPECT_EQ(replacing->GetFeatContainer(), target.PartFeature()->GetFeatContainer()) << "imported into the target";
  const QORPathElement_var path = replace->GetReplacingPathImport(0);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->GetLeaf(), replacing);
}

TEST_F(SpecImport, TheProductOfTheSelectionTakesTheWorkMode) {
  // The path leads through root and A to the line; the mode is read back from A, the product that
  // holds the selected part.
  ASSERT_EQ(Manager()->SetSelectionWorkMode(InA({line.Spec().Get()}).Get(), QORUnicodeString(L"DesignMode")), S_OK);
  QORString mode;
  ASSERT_EQ(QORPrdWorkModeServices::GetProductCurrentWorkMode(a.Get(), mode), S_OK);
  EXPECT_EQ(std::string(mode.c_str()), "DesignMode");
  // Unlike the other calls on a null selection in these tests, this one raises an assertion error
  // instead of answering E_FAIL.
  const auto raised = RaisedBy([&] { Manager()->SetSelectionWorkMode(nullptr, QORUnicodeString(L"DesignMode")); });
  EXPECT_EQ(raised.errorClass, "QORMfErrAssertFailed");
  EXPECT_EQ(raised.text, L"AssertionFailed:iSelectionPath");
}

}  // namespace

namespace {

/// The two parts shown side by side in a collection of documents.
struct CollectedParts : SpecImport {
  QORHandle<DocumentCollection> collection = QORMake<DocumentCollection>();
  // No product lies on this path: the part hangs directly under the collection, so the collection
  // is all that the two paths share.
  QORPathElement_var Selection(const Workbench::Feature& feature) const {
    return PathOf({collection.Get(), source.PartFeature().Get(), feature.Spec().Get()});
  }
  QORPathElement_var InCollection() const { return PathOf({collection.Get(), target.PartFeature().Get()}); }
};

TEST_F(CollectedParts, OnlyASelectionOfAnotherPartShownInACollectionMustBeImported) {
  EXPECT_EQ(Manager()->IsImportable(Selection(line).Get(), InCollection().Get()), 1);
  // The selection's path starts at the part and has no collection; the one on the destination's
  // path is enough.
  EXPECT_EQ(
      Manager()->IsImportable(PathOf({source.PartFeature().Get(), line.Spec().Get()}).Get(), InCollection().Get()), 1)
      << "the destination's collection is enough";
  EXPECT_EQ(Manager()->IsImportable(PathOf({collection.Get(), target.PartFeature().Get()}).Get(), InCollection().Get()),
            0)
      << "the part itself";
  // The reverse of the case before: the collection is on the selection's path only, and that is
  // not enough.
  EXPECT_EQ(Manager()->IsImportable(Selection(line).Get(), PathOf({target.PartFeature().Get()}).Get()), 0)
      << "neither a common product nor a collection";
  // No collection here: the paths share the root but part ways at A and B, which makes the
  // selection foreign.
  EXPECT_EQ(Manager()->IsImportable(InA({line.Spec().Get()}).Get(), Destination().Get()), 1)
      << "a selection under another product of the same assembly";
  // The target part is placed under A, the product the selection comes from, so nothing has to be
  // imported although the parts differ.
  EXPECT_EQ(Manager()->IsImportable(InA({line.Spec().Get()}).Get(),
                                    PathOf({root.Get(), a.Get(), target.PartFeature().Get()}).Get()),
            0)
      << "a selection under the product of the destination";
}

TEST_F(CollectedParts, ASelectionWithoutPartUnderACollectionMustBeImportedWhenItHoldsGeometry) {
  // The line's result body is put directly under the collection, with no part on the path to tell
  // where it comes from. The body counts as geometry, the feature that carries it does not.
  const QORBody_var body = As<QORIGeometricalElement>(line.Spec())->GetBodyResult();
  ASSERT_TRUE(body);
  EXPECT_EQ(Manager()->IsImportable(PathOf({collection.Get(), body.Get()}).Get(), InCollection().Get()), 1);
  EXPECT_EQ(Manager()->IsImportable(PathOf({collection.Get(), line.Spec().Get()}).Get(), InCollection().Get()), 0)
      << "a feature alone is no geometry";
}

TEST_F(CollectedParts, WithoutContextASubElementIsRefusedBeforeReferencesToReferences) {
  QORUnicodeString message;
  {
    // Limited to this block: with the level at 1 the request for a face is refused, and after the
    // block the same call is accepted.
    QORScopedLevel before("IRD_NEWREFREF", 1);
    EXPECT_EQ(Manager()->CheckImport(Selection(line).Get(), InCollection().Get(), "QORFace", 1, message), E_FAIL);
    EXPECT_EQ(Text(message), L"Impossible to create an associative import.");
  }
  // Emptied so that the text of the refusal above cannot be taken for one of the next call.
  message = QORUnicodeString();
  EXPECT_EQ(Manager()->CheckImport(Selection(line).Get(), InCollection().Get(), "QORFace", 1, message), S_OK);
  EXPECT_TRUE(message.IsEmpty());
}

TEST_F(CollectedParts, ASelectionOutsideTheCollectionIsAcceptedOnlyByTheContextFreeCheck) {
  // The same pair of paths for which IsImportable answers 1 above: having to be imported does not
  // mean that the check accepts it.
  const auto selection = PathOf({source.PartFeature().Get(), line.Spec().Get()});
  QORUnicodeString message;
  EXPECT_EQ(Manager()->CheckImport(selection.Get(), InCollection().Get(), "QORIMechanicalFeature", 1, message), E_FAIL);
  // Holds to the end of the test, so the null selection below shows that even the context-free
  // check needs a path.
  QORScopedSetting contextFree("PartInfrastructurePreferences", "ContextFreeCheck", 1);
  EXPECT_EQ(Manager()->CheckImport(selection.Get(), InCollection().Get(), "QORIMechanicalFeature", 1, message), S_OK);
  EXPECT_EQ(Manager()->CheckImport(nullptr, InCollection().Get(), nullptr, 1, message), E_FAIL);
}

TEST_F(CollectedParts, ASelectionOfAnotherCollectedPartIsImportedAsALinkedElement) {
  QORUnicodeString message;
  EXPECT_EQ(Manager()->CheckImport(Selection(line).Get(), InCollection().Get(), "QORIMechanicalFeature", 1, message),
            S_OK);

  const auto part = As<QORIPrtPart>(target.PartFeature());
  // Read before the import, which adds a feature to the target, so that it can be compared
  // afterwards.
  const QORISpecObject_var current = part->GetCurrentFeature();
  // Starts at 0, so the 1 expected below must have been written by the import. Callers that do not
  // need it pass a null pointer.
  int created = 0;
  const QORPathElement_var imported = Manager()->ImportSelection(Selection(line).Get(), InCollection().Get(),
                                                                 "QORIMechanicalFeature", 1, message, &created);
  ASSERT_TRUE(imported) << Text(message);
  EXPECT_EQ(created, 1);
  const auto element = As<QORIGeometricalElement>(imported->GetLeaf());
  ASSERT_TRUE(element);
  EXPECT_EQ(As<QORISpecObject>(element)->GetFeatContainer(), target.PartFeature()->GetFeatContainer());
  // The imported element has to be built already, not just created: its result is as long as the
  // selected line.
  EXPECT_NEAR(QORDynMassProperties3D(element->GetBodyResult().Get()).GetLength(), 10, 1e-9);
  EXPECT_EQ(part->GetCurrentFeature(), current) << "the part's current feature is put back";
}

TEST_F(CollectedParts, AnUnpublishedSelectionIsNeitherAcceptedNorImportedUnderPublishedOnly) {
  QORScopedSetting publishedOnly("PartInfrastructure", "PublishedOnly", 1);
  QORUnicodeString message;
  EXPECT_EQ(Manager()->CheckImport(Selection(line).Get(), InCollection().Get(), "QORIMechanicalFeature", 1, message),
            E_FAIL);
  EXPECT_EQ(Text(message), L"Only published elements of another part can be pasted with a link.");
  EXPECT_FALSE(Manager()->ImportSelection(Selection(line).Get(), InCollection().Get(), "QORIMechanicalFeature", 1,
                                          message, nullptr));
  // The fourth argument asks for a link. With 0 the same unpublished line is imported although the
  // setting still holds.
  EXPECT_TRUE(Manager()->ImportSelection(Selection(line).Get(), InCollection().Get(), "QORIMechanicalFeature", 0,
                                         message, nullptr))
      << "a copy without link needs no publication";
}

TEST_F(CollectedParts, AFaceAskedWithoutInterfaceIsAnsweredByTheImportsSubElement) {
  const QORBaseUnknown_var face = AccessOf(pad.FaceAt({50, 25, 20}));
  ASSERT_TRUE(face);
  const auto selection = PathOf({collection.Get(), source.PartFeature().Get(), pad.Spec().Get(), face.Get()});
  QORUnicodeString message;
  // The name of the base interface asks for nothing in particular, so the answer ends in a
  // sub-element, as the selection does, and not in the import feature.
  const QORPathElement_var imported = Manager()->ImportSelection(selection.Get(), InCollection().Get(),
                                                                 QORBaseUnknown::InterfaceName(), 1, message, nullptr);
  ASSERT_TRUE(imported) << Text(message);
  const auto access = As<QORIBRepAccess>(imported->GetLeaf());
  ASSERT_TRUE(access) << "the sub-element of the import";
  // The sub-element could still be the source's own face; the container of its feature shows that
  // it belongs to the import in the target.
  EXPECT_EQ(access->GetFeature()->GetFeatContainer(), target.PartFeature()->GetFeatContainer());
}

}  // namespace

namespace {

/// The target part under its own product in the collection, so that the selection has a product context.
struct CollectedInContext : CollectedParts {
  // Publications are kept by the product of the source part, which is found from the part here.
  // The base fixture's members are built first, so the source exists by then.
  QORIPrdPublications_var publications =
      As<QORIPrdPublications>(QORZvrGetProductsFromPart(As<QORIPrtPart>(source.PartFeature())));
  QORBaseUnknown_var edge;

  void SetUp() override {
    // The base setup updates the parts; the edge can be looked up on the line's result after that.
    CollectedParts::SetUp();
    edge = QORBRepDecode(As<QORCell>(line.EdgeAt({5, 0, 0}).cell), As<QORIGeometricalElement>(line.Spec()));
  }
  // As a member it lasts for the whole test, setup included, without each test having to set it.
  QORScopedSetting publishedOnly{"PartInfrastructure", "PublishedOnly", 1};

  // Product B stands between the collection and the target part, unlike in InCollection. This is
  // what brings in the more telling refusals.
  QORPathElement_var InContext() const { return PathOf({collection.Get(), b.Get(), target.PartFeature().Get()}); }
  QORPathElement_var OfEdge() const {
    return PathOf({collection.Get(), source.PartFeature().Get(), line.Spec().Get(), edge.Get()});
  }
  // Expects the refusal and gives its text back. The message is new at each call, so no earlier
  // text can be returned.
  std::wstring Refusal(const QORPathElement_var& selection) {
    QORUnicodeString message;
    EXPECT_EQ(Manager()->CheckImport(selection.Get(), InContext().Get(), QORBaseUnknown::InterfaceName(), 1, message),
              E_FAIL);
    return Text(message);
  }
};

TEST_F(CollectedInContext, AnUnpublishedSelectionIsToldWhatIsPublishedInstead) {
  ASSERT_TRUE(publications && edge);
  // Nothing is published yet, so there is nothing to point the user to and the general text is
  // given.
  EXPECT_EQ(Refusal(Selection(line)), L"Only published elements of another part can be pasted with a link.");
  // Publishes an edge below the selected line, so the message points down to the sub-element.
  publications->Publish(L"Edge", edge);
  EXPECT_EQ(Refusal(Selection(line)),
            L"Only published elements of another part can be imported with a link: the face, edge or vertex of "
            L"this element is published, select it instead.");
  // The edge is withdrawn before the line is published, so there is one publication at a time and
  // the next message can refer to the line alone.
  publications->Unpublish(L"Edge");
  publications->Publish(L"Line", QORBaseUnknown_var(line.Spec()));
  // The other direction: the edge is selected and the element it belongs to is published, so the
  // message points up.
  EXPECT_EQ(Refusal(OfEdge()),
            L"Only published elements of another part can be imported with a link: the element this belongs to is "
            L"published, select it instead.");
  QORUnicodeString message;
  // Selecting what is published is accepted, which shows that the refusals above came from the
  // publications and not from the paths.
  EXPECT_EQ(
      Manager()->CheckImport(Selection(line).Get(), InContext().Get(), QORBaseUnknown::InterfaceName(), 1, message),
      S_OK)
      << Text(message);
}

}  // namespace
