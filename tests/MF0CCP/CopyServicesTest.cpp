// The services that pasted instances share: their names, what they take over from their sources, the
// father of their automatic names, and copy and paste in one call.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Modeler/CopyPaste/QORIZviCCPEditorManagement.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORPathElement.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Support/QORTestFiles.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A container whose paste gives back a path without a feature and the bare object, as a material paste can.
class FeaturelessPaste : public QORICutAndPastable {
  QOR_CLASS(FeaturelessPaste);

 public:
  QORListPtrQORFormat ListExtractFormats() const override { return {}; }
  // Answers 1 and leaves the boundary list as it was.
  int BoundaryExtract(QORListValQORBaseUnknown_var&, const QORListValQORBaseUnknown_var&,
                      const QORFormat*) const override {
    return 1;
  }
  QORBaseUnknown_var Extract(QORListValQORBaseUnknown_var&, const QORFormat*) const override { return {}; }
  QORListPtrQORFormat ListPasteFormats() const override { return {}; }
  QORListValQORBaseUnknown_var Paste(QORListValQORBaseUnknown_var&, const QORListValQORBaseUnknown_var&,
                                     const QORFormat*) override {
    // The arguments are ignored. The result has two entries, a path around a bare object and that
    // object itself, and neither leads to a feature. CopyPaste has to succeed on them and still
    // add nothing to its list of pasted features.
    const QORBaseUnknown_var object = QORMake<QORBaseUnknown>();
    return {QORMake<QORPathElement>(object.Get()), object};
  }
  int Create(QORBaseUnknown_Associations&, const QORFormat*) override { return 0; }
  int Update(QORBaseUnknown_Associations&, const QORFormat*, const QORListValQORBaseUnknown_var&) override { return 0; }
  QORListPtrQORFormat ListLinkFormats() const override { return {}; }
  int Link(QORListValQORBaseUnknown_var&, const QORFormat*) override { return 0; }
  QORListPtrQORFormat ListRemoveFormats() const override { return {}; }
  int BoundaryRemove(QORListValQORBaseUnknown_var&, const QORListValQORBaseUnknown_var&,
                     const QORFormat*) const override {
    return 0;
  }
  int Remove(QORListValQORBaseUnknown_var&, const QORFormat*) override { return 0; }
};

}  // namespace

// Ties the stub to a container type name. MakeContainer is later given the same name, and the
// container it makes then answers as QORICutAndPastable through this class.
QOR_REGISTER(FeaturelessPaste).Kind(2).Extends("CopyServicesFeaturelessCont").Answers<QORICutAndPastable>();

namespace {

QORUnicodeString AliasOf(const QORISpecObject_var& feature) { return As<QORIAlias>(feature)->GetAlias(); }
void Rename(const QORISpecObject_var& feature, const char* name) {
  As<QORIAlias>(feature)->SetAlias(QORUnicodeString(name));
}
std::string Text(const QORUnicodeString& text) { return text.ConvertToChar(); }

// The history is a flat list of pairs, a kind (0 for a copy name, 1 for a result name) followed by
// the number of the candidate taken. A result of a copy, both at their first candidate, reads 0,
// 1, 1, 1. An attribute that is absent and one that was never set both give an empty list.
QORRawCollint HistoryOf(const QORISpecObject_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto key = access->GetAttrKey("_ZVListOfInt");
  return key && access->TestAttributeValue(key) ? access->GetListOfIntegers(key) : QORRawCollint();
}
// Gives the name of the first source in a chain of copies, or an empty string when the attribute
// is absent or unset.
std::string FirstAliasOf(const QORISpecObject_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto key = access->GetAttrKey("_ZVCopyAlias");
  return key && access->TestAttributeValue(key) ? Text(access->GetString(key)) : std::string();
}
// This property is the mark that the naming service leaves on an instance; the tests use it to
// tell a name that was built from one that was kept.
bool NamedByPaste(const QORISpecObject_var& feature) {
  return As<QORIProperty>(feature)->HasProperty("By_FindAppropriateNameForNewInstance");
}

/// Switches the part's renaming check off for its scope: clashes are then looked for in the whole container.
struct NoNameChecking {
  // The environment belongs to the whole process, so the variable has to go again at the end of
  // the scope, or later tests in the same process would run without the check too.
  NoNameChecking() { setenv("KivaNoNameCheckingForCCP", "1", 1); }
  ~NoNameChecking() { unsetenv("KivaNoNameCheckingForCCP"); }
};

class CopyServices : public ::testing::Test {
 protected:
  // The container binds its paste formats when it lists them.
  void SetUp() override { As<QORICutAndPastable>(Container())->ListPasteFormats(); }
  QORIContainer_var Container() const { return part.PartFeature()->GetFeatContainer(); }
  // Looks the format up in the registry by name, which is why SetUp has the container list its
  // formats before a test asks for one.
  const QORFormat* Format(const char* name) const { return QORFormat::GetRegisteredFormat(name); }
  /// The name chosen for `instance` pasted under `alias` in `format`, starting from "unchanged".
  std::string NameFor(const char* format, const char* alias, const QORISpecObject_var& instance) {
    // The preset text shows whether the service wrote a name at all: if it comes back as
    // "unchanged", none was chosen.
    QORUnicodeString name("unchanged");
    FindAppropriateNameForNewInstance(Container(), Format(format), QORUnicodeString(alias), name, instance);
    return Text(name);
  }

  Workbench::Part part;
};

TEST_F(CopyServices, CandidateNamesCountUpPastTheNamesTheContainerHolds) {
  const QORISpecObject_var first = part.Point({1, 0, 0}).Spec();
  const QORISpecObject_var second = part.Point({2, 0, 0}).Spec();
  QORUnicodeString name;
  // The last argument is the number of the first candidate. Number 1 is written without a figure,
  // so the first try is "Copy of Edge" and not "Copy (1) of Edge".
  BuildModifiedName(QORUnicodeString("Edge"), QORString("Copy"), Container(), name, 1);
  EXPECT_EQ(Text(name), "Copy of Edge");

  // With candidates 1 and 2 both taken, the count from 1 stops at the first free one, 3.
  Rename(first, "Copy of Edge");
  Rename(second, "Copy (2) of Edge");
  // The name is cleared before each call so that the result of the call before cannot pass for a
  // new one.
  name = QORUnicodeString();
  BuildModifiedName(QORUnicodeString("Edge"), QORString("Copy"), Container(), name, 1);
  EXPECT_EQ(Text(name), "Copy (3) of Edge");
  name = QORUnicodeString();
  // Counting starts at 4 and nothing bears that name, so the first candidate is taken as it is,
  // figure included.
  BuildModifiedName(QORUnicodeString("Edge"), QORString("Result"), Container(), name, 4);
  EXPECT_EQ(Text(name), "Result (4) of Edge");
}

TEST_F(CopyServices, AtTheOneByOneLevelOnlySiblingsOfTheSameNameClash) {
  const QORISpecObject_var set = part.NewGeometricalSet().Spec();
  const QORISpecObject_var original = part.Point({1, 0, 0}).Spec();
  Rename(original, "Target");
  // Later points go into this second set, so the next one has no sibling called "Target" even
  // though the container holds one.
  part.NewGeometricalSet();
  const QORISpecObject_var elsewhere = part.Point({2, 0, 0}).Spec();
  Rename(elsewhere, "Other");

  // Nothing of that name beside the pasted point: the start alias stays, with no mark.
  EXPECT_EQ(NameFor("QORPrtCont", "Target", elsewhere), "Target");
  EXPECT_FALSE(NamedByPaste(elsewhere));

  // A sibling bears it: a copy name, the history of the copy and the mark.
  const QORISpecObject_var pasted = part.Point({3, 0, 0}).Spec();
  // The point was created in the second set. It is taken out there and appended to the first,
  // which makes the original "Target" its sibling; without the move there would be no clash at
  // this level.
  As<QORIDescendants>(pasted->GetFather())->RemoveChild(pasted);
  As<QORIDescendants>(set)->Append(pasted);
  Rename(pasted, "Pasted");
  const std::string name = NameFor("QORPrtCont", "Target", pasted);
  EXPECT_EQ(name, "Copy of Target");
  EXPECT_TRUE(NamedByPaste(pasted));
  EXPECT_EQ(FirstAliasOf(pasted), "Target");
  const QORRawCollint history = HistoryOf(pasted);
  // One copy step writes one pair, hence two entries.
  ASSERT_EQ(history.Size(), 2);
  EXPECT_EQ(history[1], 0) << "a copy name";
  EXPECT_EQ(history[2], 1) << "the first candidate";

  // A format that builds no name leaves the name as passed, and still marks the instance.
  EXPECT_EQ(NameFor("QORPrtContUnknownFormat", "Target", pasted), "unchanged");
}

TEST_F(CopyServices, WithoutCheckingAClashAnywhereInTheContainerNeedsANewName) {
  NoNameChecking noChecking;
  const QORISpecObject_var source = part.Point({1, 0, 0}).Spec();
  Rename(source, "Target");
  const QORISpecObject_var copy = part.Point({2, 0, 0}).Spec();
  Rename(copy, "Own name");

  // The only clash is the instance itself: it keeps its own name.
  EXPECT_EQ(NameFor("QORPrtCont", "Own name", copy), "Own name");
  EXPECT_FALSE(NamedByPaste(copy));

  // The source bears "Target", so a copy name is needed although the two points are not compared
  // as siblings here.
  const std::string first = NameFor("QORPrtCont", "Target", copy);
  EXPECT_EQ(first, "Copy of Target");
  // The service only returns the name and does not give it to the instance. The copy has to bear
  // it before the next step, which looks for a feature of that name and carries its history on.
  Rename(copy, first.c_str());

  // A copy of the copy keeps the first source's name and both steps of the history.
  const QORISpecObject_var copyOfCopy = part.Point({3, 0, 0}).Spec();
  EXPECT_EQ(NameFor("QORPrtResult", first.c_str(), copyOfCopy), "Result of Copy of Target");
  EXPECT_EQ(FirstAliasOf(copyOfCopy), "Target");
  const QORRawCollint history = HistoryOf(copyOfCopy);
  // The pair 0, 1 comes over from the copy, and the result step adds 1, 1 behind it.
  ASSERT_EQ(history.Size(), 4);
  EXPECT_EQ(history[1], 0);
  EXPECT_EQ(history[2], 1);
  EXPECT_EQ(history[3], 1) << "a result name";
  EXPECT_EQ(history[4], 1);
}

TEST_F(CopyServices, AResultPasteWithNothingOfTheNameStillBuildsAResultNameWithoutHistory) {
  NoNameChecking noChecking;
  const QORISpecObject_var copy = part.Point({1, 0, 0}).Spec();
  // Unlike a plain copy, the result format builds a name even when nothing clashes. As no feature
  // is called "Nowhere", there is no history to carry on and none is begun, yet the instance is
  // marked.
  EXPECT_EQ(NameFor("QORPrtResult", "Nowhere", copy), "Result of Nowhere");
  EXPECT_EQ(HistoryOf(copy).Size(), 0);
  EXPECT_TRUE(NamedByPaste(copy));
}

TEST_F(CopyServices, ARepeatedPasteLetsOneClashKeepTheNameButNotTwo) {
  NoNameChecking noChecking;
  const QORISpecObject_var first = part.Point({1, 0, 0}).Spec();
  Rename(first, "Target");
  const QORISpecObject_var copy = part.Point({2, 0, 0}).Spec();
  Rename(copy, "Own name");
  // The flags are set on the class and not on an object of the fixture, so they outlast the test
  // unless they are set back to 0 at its end. The checks between are EXPECT and not ASSERT, so a
  // failed one does not skip that reset.
  QORZviCCPEditorManagement::SetFlags(2);
  // Only the first point bears "Target", and under this flag a single clash is tolerated: the copy
  // keeps its own name.
  EXPECT_EQ(NameFor("QORPrtCont", "Target", copy), "Own name");
  const QORISpecObject_var second = part.Point({3, 0, 0}).Spec();
  // This makes a second bearer of "Target", and with two clashes the tolerance ends and a copy
  // name is built.
  Rename(second, "Target");
  EXPECT_EQ(NameFor("QORPrtCont", "Target", copy), "Copy of Target");
  QORZviCCPEditorManagement::SetFlags(0);
}

TEST_F(CopyServices, ACopyTakesOverThePropertiesAndTheDeletionContextOfItsSource) {
  const QORISpecObject_var source = part.Point({1, 0, 0}).Spec();
  QORISpecObject_var target = part.Point({2, 0, 0}).Spec();
  As<QORIProperty>(source)->SetProperty("count", std::int64_t{7});
  // A property without a value has to come over as well; it can only be checked by its presence.
  As<QORIProperty>(source)->SetProperty("mark", QORPropertyValue());
  // The target's own property must outlive the call: the source's properties are added to it and
  // do not replace the set.
  As<QORIProperty>(target)->SetProperty("own", std::int64_t{1});
  std::int32_t context = 5;
  As<QORIIdentifyContext>(source)->SetFirstValue(context);

  CopyProperties(source, target);
  QORPropertyValue value;
  ASSERT_EQ(As<QORIProperty>(target)->GetProperty("count", value), S_OK);
  EXPECT_EQ(std::get<std::int64_t>(value), 7);
  EXPECT_TRUE(As<QORIProperty>(target)->HasProperty("mark"));
  EXPECT_TRUE(As<QORIProperty>(target)->HasProperty("own"));
  // Starts from 0 so that a 5 can only have come from the target's context.
  std::int32_t copied = 0;
  As<QORIIdentifyContext>(target)->GetFirstValue(copied);
  EXPECT_EQ(copied, 5);

  // Any other context stays with the source.
  QORISpecObject_var other = part.Point({3, 0, 0}).Spec();
  context = 2;
  As<QORIIdentifyContext>(source)->SetFirstValue(context);
  CopyProperties(source, other);
  // Reset, because the 5 read above would otherwise still stand here if the read wrote nothing.
  copied = 0;
  As<QORIIdentifyContext>(other)->GetFirstValue(copied);
  EXPECT_EQ(copied, 0);
}

TEST_F(CopyServices, ACopyTakesOverTheGraphicPropertiesOfItsSource) {
  const QORISpecObject_var source = part.Point({1, 0, 0}).Spec();
  QORISpecObject_var target = part.Point({2, 0, 0}).Spec();
  QORVisPropertiesValues values;
  values.SetColor(10, 20, 30);
  values.SetSymbolType(4);
  // One value object holds both the colour and the symbol, and each call writes only the property
  // that its selector names, so two calls are needed.
  As<QORIVisProperties>(source)->SetPropertiesAtt(values, QORVPColor, QORVPPoint);
  As<QORIVisProperties>(source)->SetPropertiesAtt(values, QORVPSymbol, QORVPPoint);

  CopyGraphicProperties(source, target);
  QORVisPropertiesValues read;
  ASSERT_EQ(As<QORIVisProperties>(target)->GetPropertiesAtt(read, QORVPColor, QORVPPoint), S_OK);
  unsigned int red = 0, green = 0, blue = 0, symbol = 0;
  read.GetColor(red, green, blue);
  // Packs the three channels into one number for a single comparison: 10 * 10000 + 20 * 100 + 30 =
  // 102030.
  EXPECT_EQ(red * 10000 + green * 100 + blue, 102030u);
  ASSERT_EQ(As<QORIVisProperties>(target)->GetPropertiesAtt(read, QORVPSymbol, QORVPPoint), S_OK);
  read.GetSymbolType(symbol);
  EXPECT_EQ(symbol, 4u);

  // Nothing happens between objects without graphic properties.
  QORISpecObject_var none;
  // A null on either side must make the call return without effect; the two calls pass by coming
  // back.
  CopyGraphicProperties(source, none);
  CopyGraphicProperties(none, target);
}

TEST_F(CopyServices, TheFatherOfAutomaticNamesIsThePartItsProductStandsFor) {
  const QORISpecObject_var point = part.Point({1, 0, 0}).Spec();
  EXPECT_EQ(ComputeAutoNameFather(point), part.PartFeature());
  // A null feature is allowed and gives a null father.
  EXPECT_FALSE(ComputeAutoNameFather(QORISpecObject_var()));

  // The product answers for the part it holds, even one of another document.
  Workbench::Part other;
  const QORIProduct_var product = QORZvrGetProductsFromPart(As<QORIPrtPart>(part.PartFeature()));
  ASSERT_TRUE(product);
  QORListValQORUnicodeString names;
  product->ListShapeRepresentations(names);
  // The representations present are removed first, so that the one added next is the only one the
  // product can answer with. The names were collected beforehand, so the loop does not walk a list
  // that it is changing.
  for (const QORUnicodeString& name : names) product->RemoveShapeRepresentation(name);
  ASSERT_EQ(product->AddShapeRepresentation(As<QORILinkableObject>(other.PartFeature()).Get(), QORUnicodeString()),
            S_OK);
  // Adding is not the end of it: the representation is also activated, under the name it was added
  // with, before the father is asked for again.
  ASSERT_EQ(As<QORIProductInSession>(product)->ActivateShapeRepresentation(QORUnicodeString()), S_OK);
  // The point has not moved, yet its father is now the other part, so the answer comes by way of
  // the product and not from the document that holds the point.
  EXPECT_EQ(ComputeAutoNameFather(point), other.PartFeature());
}

TEST_F(CopyServices, CopyPasteRefusesMissingContainersAndFormats) {
  QORListValQORISpecObject_var features, pasted;
  features.Append(part.Point({1, 0, 0}).Spec());
  // Each of these calls has one wrong argument and the rest valid, so each refusal is tested by
  // itself. All of them share one output list, which must still be empty afterwards.
  EXPECT_EQ(CopyPaste(QORIContainer_var(), "QORPrtCont", features, Container(), {}, pasted), E_FAIL);
  EXPECT_EQ(CopyPaste(Container(), "QORPrtCont", features, QORIContainer_var(), {}, pasted), E_FAIL);
  EXPECT_EQ(CopyPaste(Container(), nullptr, features, Container(), {}, pasted), E_FAIL);
  EXPECT_EQ(CopyPaste(Container(), "NoSuchFormat", features, Container(), {}, pasted), E_FAIL);
  EXPECT_EQ(pasted.Size(), 0);
  // An empty selection is not an error: the call succeeds and adds nothing.
  EXPECT_EQ(CopyPaste(Container(), "QORPrtCont", QORListValQORISpecObject_var(), Container(), {}, pasted), S_OK);
  EXPECT_EQ(pasted.Size(), 0);
}

TEST_F(CopyServices, CopyPasteFailsIntoAContainerThatCannotPasteAndKeepsOnlyPastedFeatures) {
  QORListValQORISpecObject_var features, pasted;
  features.Append(part.Point({1, 0, 0}).Spec());
  // A container of a type that cannot paste: the call must fail and leave the output list empty.
  const QORIContainer_var stray = As<QORIContainer>(QORDocumentServices::MakeContainer("Stray", "RZLGeom"));
  ASSERT_TRUE(stray);
  EXPECT_EQ(CopyPaste(Container(), "QORPrtCont", features, stray, {}, pasted), E_FAIL);
  EXPECT_EQ(pasted.Size(), 0);

  const QORIContainer_var featureless =
      As<QORIContainer>(QORDocumentServices::MakeContainer("Featureless", "CopyServicesFeaturelessCont"));
  // Checks that the stub is really attached; otherwise the call below would not reach its Paste.
  ASSERT_TRUE(featureless && As<QORICutAndPastable>(featureless));
  EXPECT_EQ(CopyPaste(Container(), "QORPrtCont", features, featureless, {}, pasted), S_OK);
  EXPECT_EQ(pasted.Size(), 0) << "what holds no feature adds no entry";
}

TEST_F(CopyServices, APointCopiedTwiceIntoAnotherPartTakesACopyNameThatComesBackFromItsFile) {
  part.NewGeometricalSet();
  const QORISpecObject_var point = part.Point({10, 20, 30}).Spec();
  Rename(point, "Corner");
  As<QORIProperty>(point)->SetProperty("supplier", QORPropertyValue(QORUnicodeString("north")));
  QORListValQORISpecObject_var features;
  features.Append(point);
  Workbench::Part other;
  const QORISpecObject_var destination = other.NewGeometricalSet().Spec();
  const QORIContainer_var target = other.PartFeature()->GetFeatContainer();
  QORListValQORISpecObject_var pasted;
  ASSERT_EQ(CopyPaste(Container(), "QORPrtCont", features, target, destination, pasted), S_OK);
  // The second call adds to the same output list instead of clearing it, which gives two entries.
  // It also finds the first copy, already called "Corner", in the destination, and that clash
  // brings the copy name.
  ASSERT_EQ(CopyPaste(Container(), "QORPrtCont", features, target, destination, pasted), S_OK);

  ASSERT_EQ(pasted.Size(), 2);
  for (const QORISpecObject_var& copy : pasted) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetFeatContainer(), target);
    EXPECT_TRUE(As<QORIProperty>(copy)->HasProperty("supplier"));
  }
  EXPECT_EQ(Text(AliasOf(pasted[1])), "Corner") << "nothing of that name in the other part yet";
  EXPECT_EQ(Text(AliasOf(pasted[2])), "Copy of Corner");
  const auto file = QORTestSupport::TempDir("CopyServices") / "other.kiva";
  other.Save(file.string());
  // After reopening, the copy is fetched afresh by its alias from the part's container, so what is
  // checked next was read from the file and not from the earlier objects.
  other.Reopen(file.string());
  const auto found = InstanceByAlias(other.PartFeature()->GetFeatContainer(), QORUnicodeString("Copy of Corner"));
  ASSERT_EQ(found->Size(), 1);
  const QORISpecObject_var reopened = (*found)[1];
  EXPECT_EQ(FirstAliasOf(reopened), "Corner");
  // One pair for the one copy step: the history was saved along with the name.
  EXPECT_EQ(HistoryOf(reopened).Size(), 2);
}

}  // namespace
