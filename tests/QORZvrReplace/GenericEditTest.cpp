// The generic edit of a feature on real parts: the inputs that the filters keep, the errors of the factory,
// the literals, and the re-pointing of a pad's profile through its input, saved and opened again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORIParmPublisher.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrReplace/QORIZvrGenericEditable.h"
#include "Kivaform/QORZvrReplace/QORZvrGenericSpecFactory.h"
#include "Kivaform/QORZvrReplace/QORZvrInput.h"
#include "Kivaform/QORZvrReplace/QORZvrLink.h"
#include "Kivaform/QORZvrReplace/QORZvrSpecification.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

using Workbench::kLength;
using Workbench::kProfile;

/// Revolutions show their profile under a name of their own and hide their other attributes.
class RevolutionEditable : public QORIZvrGenericEditable {
  QOR_CLASS(RevolutionEditable);

 public:
  // Answers S_OK for each key, so the verdict is in editable and not in the result. The name is
  // filled in even for the attributes that are hidden; a caller has to read editable first.
  HRESULT IsGenericEditable(const QORISpecAttrKey_var& key, const QORISpecAttrAccess_var&, int& editable,
                            QORUnicodeString& name) override {
    editable = key->GetName() == kProfile ? 1 : 0;
    name = L"Revolved profile";
    return S_OK;
  }
};

}  // namespace

// Tied to the revolution type, so the pads in these tests keep the default naming, without this
// extension.
QOR_REGISTER(RevolutionEditable).Kind(4).Extends(Workbench::kRevolutionType).Answers<QORIZvrGenericEditable>();

namespace {

// Reads the attribute of the feature directly, past inputs and links, so that a test can tell a
// change of the model from a link that was merely stored.
QORBaseUnknown_var ProfileOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(kProfile));
}

// The defaults leave outputs out, keep links and do not visit components. A failure is recorded
// without stopping the test, and the handle returned may then be empty.
QORIZviSpecification_var SpecificationOf(const Workbench::Feature& feature, int excludeOutputs = 1, int linkFilter = 1,
                                         int recurse = 0, int componentFilter = 0) {
  QORIZviSpecification_var specification;
  EXPECT_EQ(QORZvrGenericSpecFactory::CreateSpecAndInputsFromFeature(feature.Spec(), excludeOutputs, linkFilter,
                                                                     recurse, componentFilter, specification),
            S_OK);
  return specification;
}

// A name that is not found fails the test with that name in the message, and gives an empty
// handle.
QORIZviInput_var InputOf(const QORIZviSpecification_var& specification, const char* name) {
  QORIZviInput_var input;
  EXPECT_EQ(specification->GetInput(QORUnicodeString(name), input), S_OK) << name;
  return input;
}

// The result of GetListOfInputs is not checked, because a specification without inputs answers
// E_FAIL while the empty list is still the right one.
QORList<QORIZviInput_var> InputsOf(const QORIZviSpecification_var& specification) {
  QORListValQORBaseUnknown_var entries;
  specification->GetListOfInputs(entries);
  QORList<QORIZviInput_var> inputs;
  for (const QORBaseUnknown_var& entry : entries) inputs.Append(As<QORIZviInput>(entry));
  return inputs;
}

QORIZviLink_var LinkTo(const Workbench::Feature& feature) {
  QORIZviLink_var link;
  EXPECT_EQ(QORZvrGenericSpecFactory::CreateLinkFromPointedObject(feature.Spec(), link), S_OK);
  return link;
}

// Null both when the input has no link and when the link designates nothing.
QORBaseUnknown_var PointedObjectOf(const QORIZviInput_var& input) {
  QORIZviLink_var link;
  QORBaseUnknown_var object;
  if (SUCCEEDED(input->GetLink(link))) link->GetPointedObject(object);
  return object;
}

/// The number and the detail of the error that the last failure recorded.
void ExpectLastError(std::uint32_t number, const char* detail) {
  // The error stays recorded until it is cleared or replaced, so this has to follow the failing
  // call directly. The text is searched for the detail only; the words around it may differ.
  const QORError_var error = QORError::QORGetLastError();
  ASSERT_TRUE(error);
  EXPECT_TRUE(error->IsAKindOf("QORInputError"));
  EXPECT_EQ(error->GetId(), number);
  EXPECT_STREQ(error->GetMsgId(), "MfErrGenericEditError");
  const std::string text = error->GetMessageText().ConvertToChar();
  EXPECT_NE(text.find(detail), std::string::npos) << text;
}

/// A part with two sketches, a small and a large square, and a pad of the small one.
struct TwoSketches {
  // The part comes first since the sketches and the pad are built from it. The pad has a volume of
  // 10 * 10 * 5 = 500, and of 20 * 20 * 5 = 2000 once it stands on the large sketch.
  Workbench::Part part;
  Workbench::Sketch small = part.NewSketch(Workbench::Rectangle(10, 10));
  Workbench::Sketch large = part.NewSketch(Workbench::Rectangle(20, 20));
  Workbench::Feature pad = part.Pad(small, 5);
};

// The process number keeps test runs going on at the same time from sharing a file. The file is
// not created here, and the caller removes it.
std::string TemporaryFile(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()))).string();
}

}  // namespace

// Three filters on the same pad: links without outputs, no filter at all, and the attributes with
// a shown name.
TEST(GenericEditSpecification, KeepsTheAttributesThatTheFiltersAsk) {
  TwoSketches part;
  const auto access = As<QORISpecAttrAccess>(part.pad.Spec());

  const auto links = SpecificationOf(part.pad, 1, 1);
  EXPECT_EQ(PointedObjectOf(InputOf(links, kProfile)), part.small.Spec());
  for (const QORIZviInput_var& input : InputsOf(links)) {
    QORUnicodeString name;
    ASSERT_EQ(input->GetIdentifier(name), S_OK);
    // The identifier of an input is the name of its attribute, so it leads back to the key and
    // lets the kind and quality be checked on the feature itself.
    const auto key = access->GetAttrKey(name.ConvertToChar().c_str());
    EXPECT_EQ(access->GetType(key), QORAttr::Specobject) << name.ConvertToChar();
    EXPECT_NE(access->GetQuality(key), QORAttr::Out) << name.ConvertToChar();
  }
  QORIZviInput_var input;
  EXPECT_NE(links->GetInput(QORUnicodeString(kLength), input), S_OK);  // a length is no link

  const auto everything = SpecificationOf(part.pad, 0, 0);
  // Without filters there is one input for each attribute key, outputs included.
  EXPECT_EQ(InputsOf(everything).Size(), access->ListAttrKeys().Size());
  EXPECT_TRUE(InputOf(everything, kLength));

  // No attribute of a pad has a shown name in the catalog.
  EXPECT_TRUE(SpecificationOf(part.pad, 1, 2)->HasNoInput());
}

// With n inputs for the pad alone, the recursive listing gives those n first, and entry n + 1 is
// the first that belongs to a component.
TEST(GenericEditSpecification, RecursionAddsTheAttributesOfTheComponents) {
  TwoSketches part;
  const int own = InputsOf(SpecificationOf(part.pad, 0, 0)).Size();
  const auto recursive = SpecificationOf(part.pad, 0, 0, 1, 0);
  const auto inputs = InputsOf(recursive);
  // Guards the index own + 1 used below.
  ASSERT_GT(inputs.Size(), own);
  QORISpecAttrAccess_var holder;
  // The access to the holder is asked of the concrete class, hence the cast from the interface.
  dynamic_cast<QORZvrInput*>(inputs[own + 1].Get())->GetRefSpecAttributeAccess(holder);
  EXPECT_FALSE(holder == part.pad.Spec());
}

TEST(GenericEditSpecification, FlagsOutOfRangeRaiseTheAttributeKeyError) {
  TwoSketches part;
  // Each row puts one flag just outside its range: 0 to 1 for outputs, recursion and components, 0
  // to 2 for the link filter. The last row covers the negative side.
  const int cases[][4] = {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 2}, {-1, 0, 0, 0}};
  for (const auto& flags : cases) {
    // Without this, the error of the previous row would satisfy the check of the next one.
    QORError::ClearLastError();
    QORIZviSpecification_var specification;
    EXPECT_TRUE(FAILED(QORZvrGenericSpecFactory::CreateSpecAndInputsFromFeature(part.pad.Spec(), flags[0], flags[1],
                                                                                flags[2], flags[3], specification)));
    ExpectLastError(202, "attributes of the feature cannot be read");
    // The specification is made even though its attributes cannot be read, and it stays empty. A
    // null feature, in the next test, gives none.
    ASSERT_TRUE(specification);
    EXPECT_TRUE(specification->HasNoInput());
  }
}

TEST(GenericEditSpecification, NullArgumentsRaiseTheirErrors) {
  QORIZviSpecification_var specification;
  EXPECT_TRUE(FAILED(
      QORZvrGenericSpecFactory::CreateSpecAndInputsFromFeature(QORISpecObject_var(), 1, 1, 1, 1, specification)));
  ExpectLastError(201, "no feature was given");
  EXPECT_FALSE(specification);

  QORIZviLink_var link;
  EXPECT_TRUE(FAILED(QORZvrGenericSpecFactory::CreateLinkFromPointedObject(QORBaseUnknown_var(), link)));
  ExpectLastError(205, "no object was given");
  EXPECT_FALSE(link);

  // The error 205 of the call above is still recorded. It is cleared to show that a null
  // specification fails without recording one of its own.
  QORError::ClearLastError();
  EXPECT_EQ(QORZvrGenericSpecFactory::CreateLinkFromPointedSpecification(QORIZviSpecification_var(), link), E_FAIL);
  EXPECT_FALSE(QORError::QORGetLastError());
}

// An empty name and an unknown one fail in the same way, and the output handle stays empty.
TEST(GenericEditSpecification, FindsItsInputsByIdentifierOnly) {
  TwoSketches part;
  const auto specification = SpecificationOf(part.pad);
  QORIZviInput_var input;
  EXPECT_TRUE(FAILED(specification->GetInput(QORUnicodeString(), input)));
  ExpectLastError(301, "no input of that name");
  EXPECT_TRUE(FAILED(specification->GetInput(QORUnicodeString("NoSuchAttribute"), input)));
  ExpectLastError(301, "no input of that name");
  EXPECT_FALSE(input);

  QORIZviSpecification_var ref;
  // The input leads back to the very specification that made it, not to a new one on the same
  // feature.
  EXPECT_EQ(InputOf(specification, kProfile)->GetRefSpecification(ref), S_OK);
  EXPECT_TRUE(ref == specification);
}

// Listing appends to the caller's list, and setting takes a list whole or not at all.
TEST(GenericEditSpecification, ListsAndSetsItsInputs) {
  TwoSketches part;
  const auto specification = SpecificationOf(part.pad);
  const int count = InputsOf(specification).Size();

  QORListValQORBaseUnknown_var filled;
  filled.Append(part.small.Spec());
  // The sketch was in the list before, so the result is E_FAIL although the inputs were added:
  // count + 1 entries in the end.
  EXPECT_EQ(specification->GetListOfInputs(filled), E_FAIL);  // appended, but not alone
  EXPECT_EQ(filled.Size(), count + 1);

  QORListValQORBaseUnknown_var mixed;
  mixed.Append(InputOf(specification, kProfile));
  mixed.Append(part.small.Spec());
  // One entry that is no input refuses the whole list, and the inputs held before remain.
  EXPECT_EQ(specification->SetListOfInputs(mixed), E_FAIL);
  EXPECT_EQ(InputsOf(specification).Size(), count);

  const auto empty = QORMake<QORZvrSpecification>();
  QORListValQORBaseUnknown_var none;
  EXPECT_TRUE(empty->HasNoInput());
  EXPECT_EQ(empty->GetListOfInputs(none), E_FAIL);
  // Drops the sketch from the same list. The profile input that is left is accepted, even though
  // another specification made it.
  mixed.RemovePosition(2);
  EXPECT_EQ(empty->SetListOfInputs(mixed), S_OK);
  EXPECT_FALSE(empty->HasNoInput());
}

TEST(GenericEditSpecification, DescribesItsFeatureByNameAndResolution) {
  TwoSketches part;
  const auto specification = SpecificationOf(part.pad);
  QORBaseUnknown_var object;
  EXPECT_EQ(specification->GetAssociatedObject(object), S_OK);
  EXPECT_EQ(object, part.pad.Spec());
  QORUnicodeString name;
  EXPECT_EQ(specification->GetIdentifier(name), S_OK);
  EXPECT_EQ(name.ConvertToChar(), part.pad.Name());

  // Made without a feature, it has nothing to describe, so each question about the feature answers
  // E_FAIL.
  const auto nothing = QORMake<QORZvrSpecification>();
  EXPECT_EQ(nothing->GetAssociatedObject(object), E_FAIL);
  EXPECT_EQ(nothing->GetIdentifier(name), E_FAIL);
  EXPECT_EQ(nothing->Clean(), E_FAIL);
  QORListValQORBaseUnknown_var literals;
  EXPECT_EQ(nothing->GetListOfLiterals(literals), E_FAIL);

  // A pad is no editable datum import: cleaning leaves it as it is.
  EXPECT_EQ(specification->Clean(), S_OK);
}

// The parameters are gathered at the first request and kept. One published afterwards does not
// show in the same specification.
TEST(GenericEditSpecification, CollectsThePublishedParametersOnce) {
  TwoSketches part;
  const auto factory = As<QORIKnqParmFactory>(part.pad.Spec()->GetFeatContainer());
  ASSERT_TRUE(factory);
  const auto publisher = As<QORIParmPublisher>(part.pad.Spec());
  const auto offset = factory->CreateLength(L"Offset", 5);
  publisher->Append(offset);

  const auto specification = SpecificationOf(part.pad);
  QORListValQORBaseUnknown_var first;
  ASSERT_EQ(specification->GetListOfLiterals(first), S_OK);
  ASSERT_EQ(first.Size(), 1);
  EXPECT_EQ(first[1], offset);

  // The feature now publishes two parameters, but the second listing must still give the first one
  // alone.
  publisher->Append(factory->CreateLength(L"Later", 1));
  QORListValQORBaseUnknown_var second;
  EXPECT_EQ(specification->GetListOfLiterals(second), S_OK);
  ASSERT_EQ(second.Size(), 1);
  EXPECT_EQ(second[1], first[1]);
}

// Follows one change from the input to the attribute, to the computed solid, and through a file.
TEST(GenericEditInput, RepointsThePadAndTheChangeIsSavedAndOpenedAgain) {
  TwoSketches part;
  const auto specification = SpecificationOf(part.pad);
  const auto input = InputOf(specification, kProfile);
  ASSERT_TRUE(input->IsInputValuated());
  const auto link = LinkTo(part.large);
  ASSERT_TRUE(input->IsLinkAcceptable(link));

  EXPECT_EQ(input->SetLink(link, 0), S_OK);
  // The attribute changes at once; the volume needs the update below, from 500 to 2000.
  EXPECT_EQ(ProfileOf(part.pad), part.large.Spec());
  QORIZviLink_var held;
  EXPECT_EQ(input->GetLink(held), S_OK);
  // The input keeps the link it was given, and does not build another on the same object.
  EXPECT_TRUE(held == link);
  part.part.Update();
  EXPECT_NEAR(part.pad.Volume(), 20 * 20 * 5, 1e-6);

  const std::string file = TemporaryFile("generic-edit");
  // Names are taken before the part is reopened: the features must be found again in the reopened
  // document, and the earlier handles are not used after that.
  const std::string padName = part.pad.Name();
  const std::string largeName = part.large.Name();
  part.part.Reopen(file);
  const auto pad = part.part.Find(padName);
  const auto reopened = InputOf(SpecificationOf(pad), kProfile);
  EXPECT_EQ(PointedObjectOf(reopened), part.part.Find(largeName).Spec());
  // Computing again after opening shows that the saved pad depends on the large sketch, and not
  // just that a volume was stored.
  part.part.Update();
  EXPECT_NEAR(pad.Volume(), 20 * 20 * 5, 1e-6);
  std::filesystem::remove(file);
}

// A null link is refused by an input that stands on an attribute. Neither the profile nor the link
// held before may change.
TEST(GenericEditInput, RefusedLinkRaisesTheSetLinkErrorAndChangesNothing) {
  TwoSketches part;
  const auto input = InputOf(SpecificationOf(part.pad), kProfile);
  QORIZviLink_var before;
  input->GetLink(before);

  EXPECT_FALSE(input->IsLinkAcceptable(QORIZviLink_var()));
  EXPECT_TRUE(FAILED(input->SetLink(QORIZviLink_var(), 0)));
  ExpectLastError(405, "cannot point at this element");

  EXPECT_EQ(ProfileOf(part.pad), part.small.Spec());
  QORIZviLink_var after;
  input->GetLink(after);
  EXPECT_TRUE(after == before);
}

// With a propagation asked for, the link is set whether the editor allows the viewer or not. The
// flag decides the route, and the profile ends on the large sketch both times.
TEST(GenericEditInput, PropagationGoesThroughTheEditorOnlyWhenItAllows) {
  for (const int editorFlag : {0, 1}) {
    // A new part for each flag, because setting the link changes the pad.
    TwoSketches part;
    const auto editor = QOREditor::Open(part.part.Document().Get());
    editor->SetFlag(editorFlag);
    const auto input = InputOf(SpecificationOf(part.pad), kProfile);
    EXPECT_EQ(dynamic_cast<QORZvrInput*>(input.Get())->CanReplaceViewerBeLaunched(), editorFlag != 0);
    EXPECT_EQ(input->SetLink(LinkTo(part.large), 1), S_OK);
    EXPECT_EQ(ProfileOf(part.pad), part.large.Spec()) << editorFlag;
    editor->Close();
  }
}

TEST(GenericEditInput, KeepsOneReplaceObjectOnThePointedElement) {
  TwoSketches part;
  const auto input = InputOf(SpecificationOf(part.pad), kProfile);
  // Plain pointers without a reference of their own: they are used while the input holds the
  // object.
  QORMcoReplaceObject* first = nullptr;
  QORMcoReplaceObject* second = nullptr;
  ASSERT_EQ(input->GetReplaceObjectForReplaceLinkCmd(first), S_OK);
  ASSERT_EQ(input->GetReplaceObjectForReplaceLinkCmd(second), S_OK);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->GetToReplaceElement(), part.small.Spec());
  ASSERT_NE(first->GetPointingObjects(), nullptr);
  EXPECT_EQ(first->GetPointingObjects()->Size(), 1);  // the pad, under its profile
  EXPECT_EQ(first->NumberOfReplacePointingElements(0), 1);

  // A value that is neither answer, so that the check proves the call wrote one.
  unsigned char needed = 2;
  EXPECT_EQ(input->IsManualRerouteNeeded(needed), S_OK);
  EXPECT_EQ(needed, first->NChildren() > 0 ? 1 : 0);

  // After the reset the pointer first is not read again; only the object asked for anew is.
  input->Reset();
  ASSERT_EQ(input->GetReplaceObjectForReplaceLinkCmd(second), S_OK);
  EXPECT_EQ(second->GetToReplaceElement(), part.small.Spec());
}

// Made by hand with a specification and no attribute, the input has no name, no value and no link
// until one is set.
TEST(GenericEditInput, OnASpecificationAloneOnlyStoresTheLink) {
  TwoSketches part;
  const auto specification = SpecificationOf(part.pad);
  const auto input = QORMake<QORZvrInput>(specification.Get());
  QORUnicodeString name;
  EXPECT_EQ(input->GetIdentifier(name), E_FAIL);
  EXPECT_EQ(input->GetNlsName(name), E_FAIL);
  EXPECT_FALSE(input->IsInputValuated());
  QORIZviLink_var link;
  EXPECT_EQ(input->GetLink(link), E_FAIL);

  const auto target = LinkTo(part.large);
  // With no attribute to judge by, even a null link is acceptable, while the input on the profile
  // refuses it.
  EXPECT_TRUE(input->IsLinkAcceptable(QORIZviLink_var()));
  EXPECT_EQ(input->SetLink(target, 1), S_OK);
  EXPECT_EQ(input->GetLink(link), S_OK);
  EXPECT_TRUE(link == target);
  EXPECT_TRUE(input->IsInputValuated());
  // Propagation was asked for, but there is no attribute to write, so the pad keeps its small
  // sketch.
  EXPECT_EQ(ProfileOf(part.pad), part.small.Spec());
}

// Compares a pad, which has no naming extension, with a revolution, which has the one registered
// above.
TEST(GenericEditInput, NamesItsAttributeAsTheFeatureAsks) {
  Workbench::Part part;
  auto sketch = part.NewSketch(Workbench::Rectangle(10, 10));
  auto pad = part.Pad(sketch, 5);
  auto revolution = part.Revolution(part.NewSketch(Workbench::Rectangle(5, 5), 2), 90);

  QORUnicodeString name;
  EXPECT_EQ(InputOf(SpecificationOf(pad), kProfile)->GetNlsName(name), S_OK);
  EXPECT_EQ(name.ConvertToChar(), kProfile);  // no shown name in the catalog: the identifier

  // Both filters are off because the angle is not a link and would otherwise have no input to ask.
  const auto revolved = SpecificationOf(revolution, 0, 0);
  EXPECT_EQ(InputOf(revolved, kProfile)->GetNlsName(name), S_OK);
  EXPECT_EQ(name, QORUnicodeString(L"Revolved profile"));
  // The extension marks the angle as not editable, and its name is then refused.
  EXPECT_EQ(InputOf(revolved, Workbench::kAngle)->GetNlsName(name), E_FAIL);
}

// Covers a link on a specification, a link on an attribute that holds a sketch, and one on an
// attribute that is empty.
TEST(GenericEditLink, IsBrokenWhenItDesignatesNothing) {
  TwoSketches part;
  const auto onSpecification = QORMake<QORZvrLink>(SpecificationOf(part.small));
  EXPECT_FALSE(onSpecification->IsLinkBroken());

  const auto padAccess = As<QORISpecAttrAccess>(part.pad.Spec());
  const auto profile = QORMake<QORZvrLink>(padAccess, padAccess->GetAttrKey(kProfile));
  EXPECT_FALSE(profile->IsLinkBroken());
  QORIZviSpecification_var specification;
  ASSERT_EQ(profile->GetPointedSpecification(specification), S_OK);
  QORBaseUnknown_var object;
  EXPECT_EQ(specification->GetAssociatedObject(object), S_OK);
  EXPECT_EQ(object, part.small.Spec());

  padAccess->UnsetAttributeValue(padAccess->GetAttrKey(kProfile));
  // A new link is made after the attribute was emptied, so nothing found earlier by the other link
  // can count.
  const auto emptied = QORMake<QORZvrLink>(padAccess, padAccess->GetAttrKey(kProfile));
  EXPECT_TRUE(emptied->IsLinkBroken());
  EXPECT_EQ(emptied->SetPointedSpecification(QORIZviSpecification_var()), E_FAIL);
  // The specification of the small sketch, obtained from the first link, mends this one; a null
  // specification does not.
  EXPECT_EQ(emptied->SetPointedSpecification(specification), S_OK);
  EXPECT_FALSE(emptied->IsLinkBroken());
}

// The fillet refers to its edge through a B-rep feature. A specification on that feature has to
// give the sub-element, and recursion must not list its attributes.
TEST(GenericEditSpecification, BRepFeaturesResolveToTheirSubElementAndAreNotVisited) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  // The pad needs its solid before the edge at (5, 0, 5), the middle of a top edge, can be picked.
  part.Update();
  auto fillet = part.Fillet({pad.EdgeAt({5, 0, 5})}, 1);
  const auto access = As<QORISpecAttrAccess>(fillet.Spec());
  const QORISpecObject_var edge = access->GetSpecObject(access->GetAttrKey(Workbench::kEdges), 1);
  ASSERT_TRUE(As<QORIMfBRep>(edge));

  const auto onEdge = QORMake<QORZvrSpecification>(edge);
  QORBaseUnknown_var object;
  ASSERT_EQ(onEdge->GetAssociatedObject(object), S_OK);
  // The associated object is the access to the edge, where for a pad it is the feature itself.
  EXPECT_TRUE(As<QORIBRepAccess>(object));

  // Outputs and values are let through and recursion is on, so a visit to the B-rep feature would
  // show in this list.
  for (const QORIZviInput_var& input : InputsOf(SpecificationOf(fillet, 0, 0, 1, 0))) {
    QORISpecAttrAccess_var holder;
    dynamic_cast<QORZvrInput*>(input.Get())->GetRefSpecAttributeAccess(holder);
    EXPECT_FALSE(holder == edge);
  }
}

// The order of the calls matters. Asked first, the input has no value; GetLink then makes a link
// on the empty attribute, and from then on the input counts as valuated though that link is
// broken.
TEST(GenericEditInput, IsValuatedOnceALinkExistsWhateverTheAttributeHolds) {
  TwoSketches part;
  const auto access = As<QORISpecAttrAccess>(part.pad.Spec());
  access->UnsetAttributeValue(access->GetAttrKey(kProfile));
  const auto input = InputOf(SpecificationOf(part.pad), kProfile);
  EXPECT_FALSE(input->IsInputValuated());
  QORIZviLink_var link;
  EXPECT_EQ(input->GetLink(link), S_OK);
  EXPECT_TRUE(link->IsLinkBroken());
  EXPECT_TRUE(input->IsInputValuated());
}
