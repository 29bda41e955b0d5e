// The object, error, delegation and list dumps, on the features, cells and accesses of a padded box.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Knowledge/QORKnqParm.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using DumpTesting::Capture;
using DumpTesting::CaptureMasked;
using Dump = QORZvrBrepDump;

namespace {

class ObjectDumps : public testing::Test {
 protected:
  // Members are initialised in the order they are declared. The part has to stand before pad,
  // whose initialiser already calls part.Pad.
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORCell_var top;

  void SetUp() override {
    // The cell of the top face is looked up after Update, which builds the pad's body.
    part.Update();
    top = As<QORCell>(pad.FaceAt({50, 25, 20}).cell);
  }

  // The feature's identifier as text. The expected identities use it for both the # number and the
  // $ number.
  std::string Number() const { return std::to_string(pad.Spec()->GetUniqueIdentifier()); }
};

}  // namespace

TEST_F(ObjectDumps, EachKindOfObjectHasItsForm) {
  EXPECT_EQ(Capture([] { Dump::DumpOBJ(QORBaseUnknown_var(), 0); }), "  (*** Null Pointer ***) ");
  const QORBaseUnknown_var feature = pad.Spec();
  const std::string name = Workbench::Feature(pad.Spec()).Name();
  // A feature with identifier 12 must read as its name followed by " (#12,$12)".
  const std::string identity = name + " (#" + Number() + ",$" + Number() + ")";
  EXPECT_EQ(Capture([&] { Dump::DumpOBJ(feature, 0); }), identity);
  // The second argument set to 1 adds the path after the identity. The start of the path and the
  // step with the feature's own name are checked, the steps between are not.
  const std::string withPath = Capture([&] { Dump::DumpOBJ(feature, 1); });
  EXPECT_EQ(withPath.rfind(identity + " --------> <", 0), 0u) << withPath;
  EXPECT_NE(withPath.find("/<" + name + "> <---"), std::string::npos) << withPath;

  const int tag = QORMfTopoServices::GetTag(top);
  // A cell has no name or number to show, so it is identified by its tag and its class.
  EXPECT_EQ(Capture([&] { Dump::DumpOBJ(top, 0); }), " (tag " + std::to_string(tag) + "," + top->IsA() + ")");
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  // An object that is neither a feature nor a cell falls back to its address and class. The
  // address differs from run to run, hence the masked capture and "0x@".
  EXPECT_EQ(CaptureMasked([&] { Dump::DumpOBJ(configuration, 0); }), " ( 0x@,QORSoftwareConfiguration) ");
  // The form with a title wraps the same identity between ". feature : " and a line break.
  EXPECT_EQ(Capture([&] { Dump::DumpOBJ("feature", feature, 0); }), ". feature : " + identity + "\n");
}

TEST_F(ObjectDumps, AccessesShowTheirSerialAndTheirNode) {
  // The access is decoded from the top cell within the pad's own scope.
  const QORIBRepAccess_var access = QORBRepDecode(top, Workbench::WbFeatureServices::ScopeOf(pad.Spec()));
  ASSERT_TRUE(access);
  const std::string text = CaptureMasked([&] { Dump::DumpOBJ(access, 0); });
  // DumpOBJ puts a space before the "&" of the access, while GetObjectInfo below starts with the
  // "&" itself.
  EXPECT_EQ(text.rfind(" &", 0), 0u) << text;
  EXPECT_NE(text.find(" (0x@,"), std::string::npos) << text;
  EXPECT_NE(text.find(",0x@) ) "), std::string::npos) << text;
  const std::string info = Dump::GetObjectInfo(access).ConvertToChar();
  EXPECT_EQ(info.rfind("&", 0), 0u) << info;
  EXPECT_EQ(Capture([] { Dump::DumpOBJSEL(QORIBRepAccess_var(), 0); }), "*** NULL Pointer ***");
}

TEST_F(ObjectDumps, ObjectInfoGivesNumbersTagsOrNothing) {
  // The information of a feature has the same two numbers as its dump, but in square brackets and
  // without the name. For a cell it is the bare tag.
  EXPECT_EQ(Dump::GetObjectInfo(pad.Spec()),
            QORUnicodeString(std::string_view("[#" + Number() + ",$" + Number() + "]")));
  EXPECT_EQ(Dump::GetObjectInfo(top),
            QORUnicodeString(std::string_view(std::to_string(QORMfTopoServices::GetTag(top)))));
  EXPECT_EQ(Dump::GetObjectInfo(QORBaseUnknown_var()), QORUnicodeString(" : *** Null Pointer *** "));
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  // An object of another kind gives an empty string, whereas a null pointer gives a message, so
  // the two can be told apart.
  EXPECT_EQ(Dump::GetObjectInfo(configuration), QORUnicodeString());
}

TEST_F(ObjectDumps, DelegatedGeometryListsTheKindsItAdheresTo) {
  // The geometry under the top face is a plane, which gives the dump a known list of kinds.
  const QORGeometry_var plane = QORMfTopoServices::GetCellGeometry(top);
  const std::string text = CaptureMasked([&] { Dump::DumpDelegatedGeometry(plane, {}); });
  EXPECT_NE(text.find(" qui repond a QORGeometry : "), std::string::npos) << text;
  // The kinds run from the most specific to the most general, and the plane's own description
  // begins on the next line.
  EXPECT_NE(text.find(" , adhere a [QORPlane,QORElementarySurface,QORSurface]\n.  plane : o("), std::string::npos)
      << text;
  // A feature is no geometry, so the dump is a single warning line.
  EXPECT_EQ(Capture([&] { Dump::DumpDelegatedGeometry(pad.Spec(), {}); }),
            ". *** WARNING ***  ne delegue pas a la geometry\n");
  EXPECT_EQ(Capture([] { Dump::DumpDeleg("D", {}, {}); }),
            ". D : [objet *** Null Pointer ***  , geometry *** Null Pointer *** ]\n");
  const std::string name = Workbench::Feature(pad.Spec()).Name();
  // With an object present, its identity as DumpOBJ writes it takes the place of the null text;
  // the geometry is still null.
  EXPECT_EQ(Capture([&] { Dump::DumpDeleg("D", pad.Spec(), {}); }),
            ". D : [" + name + " (#" + Number() + ",$" + Number() + ") , geometry  *** Null Pointer *** \n");
}

TEST(ListDumps, OneLinePerElementUnderAHeader) {
  QORRawCollint values;
  for (const int value : {4, 5, 6}) values.Append(value);
  // The elements 4, 5 and 6 get the positions 1, 2 and 3, as the numbering starts at 1.
  EXPECT_EQ(Capture([&] { Dump::DumpINTS("ints", values); }),
            ". ints : ( nb Elem : 3)\n.    elem 1 : 4\n.    elem 2 : 5\n.    elem 3 : 6\n");
  // An empty list and a null pointer to a list have texts of their own, and neither has the line
  // with the number of elements.
  EXPECT_EQ(Capture([] { Dump::DumpINTS("ints", QORRawCollint()); }), ". ints : *** Empty ***\n");
  EXPECT_EQ(Capture([] { Dump::DumpINTSP("ints", nullptr); }), ". ints : *** Pointeur NULL ***\n");
  EXPECT_EQ(Capture([] { Dump::DumpSTRINGSP("texts", nullptr); }), ". texts : *** Pointeur NULL ***\n");
  // A null list of objects writes nothing, unlike the null lists of integers and strings above.
  EXPECT_EQ(Capture([] { Dump::DumpOBJSP("objects", nullptr); }), "");
  QORListValQORUnicodeString texts;
  texts.Append(QORUnicodeString("a"));
  EXPECT_EQ(Capture([&] { Dump::DumpSTRINGS("texts", texts); }), ". texts : ( nb Elem : 1)\n.    elem 1 : a\n");
  QORListValQORBaseUnknown_var objects;
  objects.Append(QORBaseUnknown_var());
  // A null element is counted and listed too. Its text is the one DumpOBJ gives for null, whose
  // two leading spaces follow the space after the colon.
  EXPECT_EQ(Capture([&] { Dump::DumpOBJS("objects", objects); }),
            ". objects : ( nb Elem : 1)\n.    elem 1 :   (*** Null Pointer ***) \n");
}

TEST(ErrorDumps, TheSourceFollowsOnASecondLineWhenKnown) {
  // A new error has no source context yet, so the first dump below is one line.
  const auto error = QORMake<QORMfErrInternalError>(QORUnicodeString("bad state"));
  const std::string line = Capture([&] { Dump::DumpERR("Title", error.Get()); });
  const std::string message = error->GetNLSMessage().ConvertToChar();
  EXPECT_EQ(line, "*** ERROR *** . Title (QORMfErrInternalError) : " + message + "\n");
  error->SetSourceContext("Part.cpp", 12);
  const std::string lines = Capture([&] { Dump::DumpERR("Title", error.Get()); });
  // The source is added as a further line and the first line stays as it was, so a reader of the
  // first line is not affected.
  EXPECT_EQ(lines, line + "*** ERROR *** . (Part.cpp @12)\n");
  EXPECT_EQ(Capture([] { Dump::DumpERR("Title", nullptr); }), "");
  // Without a title two spaces stand before the class name, and the source is left out although it
  // has been set by now.
  const std::string untitled = Capture([&] { Dump::DumpERR(error.Get()); });
  EXPECT_EQ(untitled.rfind("*** ERROR *** .  (QORMfErrInternalError) : ", 0), 0u) << untitled;
  EXPECT_EQ(untitled.find("Part.cpp"), std::string::npos);
}

TEST(KnowledgeDumps, ParametersByType) {
  const auto text = QORMake<QORKnqParm>(QORParmDictionary::String(), L"Label");
  text->ValuateString(QORUnicodeString("top"));
  const auto count = QORMake<QORKnqParm>(QORParmDictionary::Integer(), L"Count");
  count->ValuateInteger(3);
  const auto flag = QORMake<QORKnqParm>(QORParmDictionary::Boolean(), L"Flag");
  // The flag has a value, so its error can just be about the type. The Real parameter below gets
  // none and ends in the other message.
  flag->ValuateBoolean(true);
  const auto unset = QORMake<QORKnqParm>(QORParmDictionary::Real(), L"Unset");
  EXPECT_EQ(Capture([&] { Dump::DumpKNQ("p", text); }), ". p : String top\n");
  EXPECT_EQ(Capture([&] { Dump::DumpKNQ("p", count); }), ". p : Integer 3\n");
  EXPECT_EQ(Capture([&] { Dump::DumpKNQ("p", flag); }), ". p  ERROR not supported type of QORIKnqParm\n");
  EXPECT_EQ(Capture([&] { Dump::DumpKNQ("p", unset); }), ". p  ERROR CANNOT GET KnqType or KnqInst\n");
  EXPECT_EQ(Capture([] { Dump::DumpKNQ("p", QORBaseUnknown_var()); }), ". p  ERROR NULL VALUE\n");
}

TEST_F(ObjectDumps, NamingObjectsShowTheirNumberInFullModeOnly) {
  // ForceLightMode is not undone at the end of this test, so the test needs a process of its own.
  QOR_TEST_IN_OWN_PROCESS();
  QORBrpScope* scope = Workbench::WbFeatureServices::ScopeOf(pad.Spec());
  ASSERT_TRUE(scope);
  const std::string number = std::to_string(scope->GetKey());
  EXPECT_EQ(CaptureMasked([&] { Dump::DumpGN(scope); }), " (*" + number + ",0x@) ");
  EXPECT_EQ(CaptureMasked([&] { Dump::DumpGN("scope", scope); }), ". scope :  (*" + number + ",0x@) \n");
  EXPECT_EQ(Capture([] { Dump::DumpGN(nullptr); }), "");
  // The switch comes after the checks in full mode. From here on the same scope and the same
  // feature give empty results.
  Dump::ForceLightMode();
  EXPECT_EQ(Capture([&] { Dump::DumpGN(scope); }), "");
  EXPECT_EQ(Dump::GetObjectInfo(pad.Spec()), QORUnicodeString());
}

TEST_F(ObjectDumps, GeometryAccessesAndGeometriesByTitle) {
  // The feature is not null, but it is not the kind of object DumpDEL shows, and it is reported
  // with the text for a null pointer.
  EXPECT_EQ(Capture([&] { Dump::DumpDEL("del", pad.Spec(), 0); }), ". del : *** NULL Pointer ***\n");
  const int tag = QORMfTopoServices::GetTag(top);
  // A cell given as geometry is written as DumpOBJ writes it, with the title in front.
  EXPECT_EQ(Capture([&] { Dump::DumpGEO("geo", top); }),
            ". geo :  (tag " + std::to_string(tag) + "," + top->IsA() + ")\n");
  EXPECT_EQ(Capture([] { Dump::DumpGEO(QORBaseUnknown_var()); }), "");
}
