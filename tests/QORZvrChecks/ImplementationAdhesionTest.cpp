// The adhesion checks of the implementation checks, on features of late types made for them and on a pad.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIniInputDescriptionAdaptor.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrChecks/QORZvrImplementationCheck.h"
#include "Workbench/Builder/Part.h"

// CheckAdhesion is asked whether objects of a given type carry an interface they ought to carry,
// or carry one that is out of place on them. One late type gets no extension, one gets an input
// description and both behaviours, and one derives from GeometricalElement3D. Each test makes
// features of these types or builds a workbench part, passes them in a list with an interface id
// or name, and looks at both the returned code and the list of findings. Expected findings are
// built from the same message catalog by key, so the tests compare keys, parameters and levels
// without spelling out any wording.
QOR_DECLARE_LATE_TYPES(ZvrAdhesionTest, {"ZvrAdhesionPlain", "QORSpecObject"},
                       {"ZvrAdhesionDescribed", "QORSpecObject"}, {"ZvrAdhesionVolume", "GeometricalElement3D"});

/// An input description of its own, on the modeler's adaptor.
class ZvrAdhesionTestDescription : public QORIniInputDescriptionAdaptor {
  QOR_CLASS(ZvrAdhesionTestDescription);
};
// ZvrAdhesionDescribed is extended twice, here and by the behaviour class below, while
// ZvrAdhesionPlain is extended by neither. The tests depend on that contrast, so a further
// extension of either type would change their results.
QOR_REGISTER(ZvrAdhesionTestDescription)
    .Kind(2)
    .Base("QORIniInputDescriptionAdaptor")
    .Extends("ZvrAdhesionDescribed")
    .Answers<QORIInputDescription>();

/// Both behaviours, given to a type that is no 3D feature.
class ZvrAdhesionTestBehavior : public QORIMf3DBehavior, public QORIMf3DBehavior2 {
  QOR_CLASS(ZvrAdhesionTestBehavior);

 public:
  HRESULT IsASolid() override { return S_OK; }
  HRESULT IsAShape() override { return E_FAIL; }
  HRESULT IsADatum() override { return E_FAIL; }
  HRESULT IsAVolume() override { return E_FAIL; }
};
QOR_REGISTER(ZvrAdhesionTestBehavior)
    .Kind(2)
    .Extends("ZvrAdhesionDescribed")
    .Answers<QORIMf3DBehavior, QORIMf3DBehavior2>();

namespace {

using Check = QORZvrImplementationCheck;

// Features come from a bare feature container with no document behind it. Each test that declares
// one gets a container of its own.
struct Objects {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORBaseUnknown_var Make(const char* type) { return container->CreateFeature(QORLateType::Intern(type)); }
};

// Parameters go to the catalog as a plain array with its length, in the order in which the message
// numbers them. The array belongs to the initializer list and lives until the call returns.
QORUnicodeString Message(const char* key, std::initializer_list<QORUnicodeString> parameters) {
  return QORMsgCatalog::BuildMessage("QORZvrImplementationCheck", key, std::data(parameters),
                                     static_cast<int>(parameters.size()), QORUnicodeString());
}

// The associated element is left empty because the adhesion findings compared here name the type
// in their text and point at no object.
QORZvrCheckInvalidity Finding(QORZvrCheckInvalidity::Level level, const char* key,
                              std::initializer_list<QORUnicodeString> parameters) {
  return QORZvrCheckInvalidity(level, Message(key, parameters), QORBaseUnknown_var());
}

// Order counts: the first expected finding is compared with the first one found, and so on. A
// fatal assertion here leaves only this helper, so the calling test goes on after a mismatch in
// size.
void ExpectFindings(const QORListValQORZvrCheckInvalidity& found,
                    std::initializer_list<QORZvrCheckInvalidity> expected) {
  // The sizes must agree before the loop, which indexes the found list by the length of the
  // expected one.
  ASSERT_EQ(found.Size(), static_cast<int>(expected.size()));
  // QOR lists are indexed from 1, unlike the initializer list beside it.
  int position = 1;
  for (const auto& finding : expected) {
    EXPECT_EQ(found[position].GetLevel(), finding.GetLevel()) << position;
    EXPECT_EQ(found[position].GetMessage(), finding.GetMessage()) << position;
    EXPECT_FALSE(found[position].GetAssociatedElement());
    ++position;
  }
}

// If the catalog gave one text for every key, the message comparisons of the other tests would
// prove little. The same two parameters are therefore put under two keys and must give different
// texts.
TEST(ImplementationAdhesion, TheMessagesComeFromTheCatalogByKey) {
  const QORUnicodeString message = Message("MissingAdhesion", {"Pad", "QORIInputDescription"});
  EXPECT_NE(message.ConvertToChar().find("Pad"), std::string::npos);
  EXPECT_NE(message, Message("UnrelevantAdhesion", {"Pad", "QORIInputDescription"}));
}

TEST(ImplementationAdhesion, AnInputDescriptionIsForThreeDimensionalFeaturesOnly) {
  Objects objects;
  QORListValQORBaseUnknown_var plain{objects.Make("ZvrAdhesionPlain")};
  QORListValQORZvrCheckInvalidity findings;
  // Neither 3D nor described, the plain feature has nothing missing and nothing out of place, so
  // the result is 0.
  EXPECT_EQ(Check::CheckAdhesion(QORIInputDescription::IID(), plain, findings), 0);
  EXPECT_EQ(findings.Size(), 0);

  QORListValQORBaseUnknown_var described{objects.Make("ZvrAdhesionDescribed")};
  // The interface is given by name here and by id above, which covers both ways of calling the
  // check.
  EXPECT_EQ(Check::CheckAdhesion("QORIInputDescription", described, findings), 1);
  ExpectFindings(findings, {Finding(0x200, "UnrelevantAdhesion", {"ZvrAdhesionDescribed", "QORIInputDescription"})});
}

// Three volumes without a description would each give the same text at the same level. One of them
// is kept, after the finding already in the list: 1 earlier and 1 new make 2.
TEST(ImplementationAdhesion, EqualFindingsOfSeveralFeaturesAreKeptOnce) {
  Objects objects;
  QORListValQORBaseUnknown_var volumes{objects.Make("ZvrAdhesionVolume"), objects.Make("ZvrAdhesionVolume"),
                                       objects.Make("ZvrAdhesionVolume")};
  QORListValQORZvrCheckInvalidity findings{QORZvrCheckInvalidity(2, "earlier", QORBaseUnknown_var())};
  EXPECT_EQ(Check::CheckAdhesion(QORIInputDescription::IID(), volumes, findings), 1);
  ExpectFindings(findings, {QORZvrCheckInvalidity(2, "earlier", QORBaseUnknown_var()),
                            Finding(0x200, "MissingAdhesion", {"ZvrAdhesionVolume", "QORIInputDescription"})});
}

TEST(ImplementationAdhesion, BehavioursAreUnrelevantOutsideThreeDimensionalFeatures) {
  Objects objects;
  // A volume answers the modeler's default behaviours; its start-up lies in no document, so that they are not
  // reported as defaults.
  QORListValQORBaseUnknown_var volume{objects.Make("ZvrAdhesionVolume")};
  QORListValQORZvrCheckInvalidity defaults;
  EXPECT_EQ(Check::CheckAdhesion(QORIMf3DBehavior::IID(), volume, defaults), 0);
  EXPECT_EQ(defaults.Size(), 0);

  QORListValQORBaseUnknown_var described{objects.Make("ZvrAdhesionDescribed")};
  QORListValQORZvrCheckInvalidity unrelevant;
  // Asking about the first behaviour also examines the second, so one call on one feature gives
  // two findings. The result is still 1, as it is no count.
  EXPECT_EQ(Check::CheckAdhesion(QORIMf3DBehavior::IID(), described, unrelevant), 1);
  ExpectFindings(unrelevant, {Finding(4, "UnrelevantAdhesion", {"ZvrAdhesionDescribed", "QORIMf3DBehavior"}),
                              Finding(4, "UnrelevantAdhesion", {"ZvrAdhesionDescribed", "QORIMf3DBehavior2"})});
}

TEST(ImplementationAdhesion, InterfacesWithoutAdhesionCheckExamineNothing) {
  Objects objects;
  QORListValQORBaseUnknown_var described{objects.Make("ZvrAdhesionDescribed")};
  const QORZvrCheckInvalidity twice(2, "twice", QORBaseUnknown_var());
  for (const char* name : {"QORISpecVisibleChild", "QORIReplace"}) {
    SCOPED_TRACE(name);
    // The list comes in with two equal findings and leaves with one: duplicates are removed from
    // what the caller passed in even when the interface has nothing to examine.
    QORListValQORZvrCheckInvalidity findings{twice, twice};
    EXPECT_EQ(Check::CheckAdhesion(name, described, findings), 0);
    ExpectFindings(findings, {twice});
  }
  QORListValQORZvrCheckInvalidity findings{twice};
  // A name that belongs to no interface gives E_FAIL and leaves the list as it was, whereas the
  // interned id below, which has no check, gives 0.
  EXPECT_EQ(Check::CheckAdhesion("ZvrNoInterfaceOfThatName", described, findings), E_FAIL);
  ExpectFindings(findings, {twice});
  EXPECT_EQ(Check::CheckAdhesion(QORIID::Intern("ZvrAdhesionUnlisted"), described, findings), 0);
}

TEST(ImplementationAdhesion, TheTwoListsOfInterfacesPair) {
  std::unique_ptr<QORIID[]> ids;
  // The array of ids counts from 0 and the list of names from 1, hence the position - 1 below.
  // Both sizes are asserted first so that the loop stays inside them.
  ASSERT_EQ(Check::GetListOfInterfaces(ids), 6u);
  QORList<QORString> names;
  Check::GetListOfInterfaces(names);
  ASSERT_EQ(names.Size(), 6);
  for (int position = 1; position <= 6; ++position)
    EXPECT_EQ(ids[position - 1], QORIID::Find(names[position].c_str())) << position;
  EXPECT_EQ(ids[0], QORIInputDescription::IID());
  EXPECT_EQ(ids[5], QORIID::Find("QORIShapeInOutPlugs"));
}

TEST(ImplementationAdhesion, APadNamesOneInAttributeThreeWays) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  QORListValQORBaseUnknown_var padOnly{QORBaseUnknown_var(pad.Spec())};
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(Check::CheckAdhesion("QORIShapeInOutPlugs", padOnly, findings), 0);
  EXPECT_EQ(findings.Size(), 0);

  Objects objects;
  QORListValQORBaseUnknown_var plain{objects.Make("ZvrAdhesionPlain")};
  // A result of 1 comes here without any finding, so a caller can't take an empty list to mean
  // that the check passed.
  EXPECT_EQ(Check::CheckAdhesion("QORIShapeInOutPlugs", plain, findings), 1);
  EXPECT_EQ(findings.Size(), 0);
}

TEST(ImplementationAdhesion, AMechanicalToolIsAMechanicalRootAndABasicTool) {
  Workbench::Part part;
  QORListValQORBaseUnknown_var bodies{QORBaseUnknown_var(part.MainBody())};
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(Check::CheckAdhesion(QORIMechanicalTool::IID(), bodies, findings), 0);
  EXPECT_EQ(findings.Size(), 0);

  // An object that is no tool is not examined.
  Objects objects;
  QORListValQORBaseUnknown_var plain{objects.Make("ZvrAdhesionPlain")};
  EXPECT_EQ(Check::CheckAdhesion(QORIMechanicalTool::IID(), plain, findings), 0);
  EXPECT_EQ(findings.Size(), 0);
}

}  // namespace
