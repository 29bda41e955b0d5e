// The value and geometry dumps: number formats, the texts of mathematical values, result codes and
// identifiers, and the dumps of the cells, domains and body of a box.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Host/Features/CORBAAny.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Math/QORMath3x3Matrix.h"
#include "Host/Math/QORMathLine.h"
#include "Host/Math/QORMathPlane.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Naming/QORGnIdentifier.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using DumpTesting::Capture;
using DumpTesting::CaptureMasked;
using Dump = QORZvrBrepDump;

TEST(ValueDumps, RealsAreEightWideWithThreeDecimalsAndKeepTheirSign) {
  EXPECT_EQ(Capture([] { Dump::DumpVector(0.0004, -0.0004, 12345678.9); }),
            " vector : (   0.000,  -0.000,12345678.900) ");
  EXPECT_EQ(Capture([] { Dump::DumpPoint(QORMathPoint(1, -2.5, 0)); }), " point : (   1.000,  -2.500,   0.000) ");
  QORString text("x=");
  Dump::DumpAff(3.14159, text);
  Dump::DumpInt(42, text);
  EXPECT_EQ(text.Str(), "x=   3.142   42");
  QORUnicodeString wide;
  Dump::DumpInt(7, "%03d", wide);
  Dump::DumpAff(-1.0, wide);
  EXPECT_EQ(wide, QORUnicodeString("007  -1.000"));
}

TEST(ValueDumps, TitledFormsCloseTheirLine) {
  EXPECT_EQ(Capture([] { Dump::DumpVector("dir", 0, 0, 1); }), "dir : ( vector : (   0.000,   0.000,   1.000) )\n");
  EXPECT_EQ(Capture([] { Dump::DumpLine("axis", QORMathLine(QORMathPoint(1, 2, 3), QORMathDirection(1, 0, 0))); }),
            "axis : ( line : o(   1.000,   2.000,   3.000)  v(   1.000,   0.000,   0.000) )\n");
  const QORMathPlane plane(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  EXPECT_EQ(Capture([&] { Dump::DumpPlane(plane); }),
            " plane : o(   0.000,   0.000,   5.000)  n(   0.000,   0.000,   1.000) ");
}

TEST(ValueDumps, ElementaryGeometryFromValues) {
  EXPECT_EQ(Capture([] { Dump::DumpCircle(QORMathPoint(0, 0, 0), 2.0); }),
            " circle : o(   0.000,   0.000,   0.000)  r(   2.000) ");
  EXPECT_EQ(
      Capture([] { Dump::DumpCone(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 1.0, QORMathPoint(0, 0, 2), 0.5); }),
      " cone : o(   0.000,   0.000,   0.000)  v(   0.000,   0.000,   1.000)  sr(   1.000) a(   0.000,   0.000,"
      "   2.000) sa(   0.500) ");
}

TEST(ValueDumps, MatricesAndTransformations) {
  QORMath3x3Matrix matrix;
  const std::string rows =
      " Matrix : |   1.000,   0.000,   0.000| \n"
      "          |   0.000,   1.000,   0.000| \n"
      "          |   0.000,   0.000,   1.000| \n";
  EXPECT_EQ(Capture([&] { Dump::DumpMatrix("M", matrix); }), " MATRIX : M-------------------\n" + rows);
  const QORMathTransformation translation(QORMathVector(1, 2, 3));
  EXPECT_EQ(Capture([&] { Dump::DumpTransfo(&translation); }),
            " TRANSFO  ----------------------------\n" + rows + " vector : (   1.000,   2.000,   3.000) \n");
  EXPECT_EQ(Capture([] { Dump::DumpTransfo(static_cast<const QORMathTransformation*>(nullptr)); }), "");
  EXPECT_EQ(Capture([] { Dump::DumpTransfo("T", static_cast<const QORMathTransformation*>(nullptr)); }),
            " TRANSFO : T*** NULL Pointer ***\n");
  QORListValQORUnicodeString texts;
  Dump::DumpMatrix(matrix, texts);
  ASSERT_EQ(texts.Size(), 9);
  EXPECT_EQ(texts[5], QORUnicodeString("   1.000"));
  EXPECT_EQ(texts[6], QORUnicodeString("   0.000"));
}

TEST(ValueDumps, ResultCodesAreNamedWhenKnown) {
  struct Case {
    HRESULT code;
    const char* text;
  };
  const Case cases[] = {
      {S_OK, ". rc : <SUCCEEDED> (S_OK)\n"},
      {S_FALSE, ". rc : <SUCCEEDED> (S_FALSE)\n"},
      {2, ". rc : <SUCCEEDED>\n"},
      {E_FAIL, ". rc : *** FAILED *** (E_FAIL)\n"},
      {E_NOTIMPL, ". rc : *** FAILED *** (E_NOTIMPL)\n"},
      {static_cast<HRESULT>(0x80070006), ". rc : *** FAILED *** (E_HANDLE)\n"},
      {static_cast<HRESULT>(0x80001234), ". rc : *** FAILED ***\n"},
  };
  for (const Case& entry : cases) EXPECT_EQ(Capture([&] { Dump::DumpRC("rc", entry.code); }), entry.text);
}

TEST(ValueDumps, IdentifiersAndSequences) {
  QORGnIdentifier single(12);
  EXPECT_EQ(Capture([&] { Dump::DumpGnIdentifier(single); }), "<<unexpected GNIdentifier format for LightLog>>");
  QORGnIdentifier pair(3000000000u, 7);
  EXPECT_EQ(Capture([&] { Dump::DumpGnIdentifier(pair); }), "~-1294967296~7");
  EXPECT_EQ(Capture([] { Dump::DumpSequence({}); }), "### Empty ###");
  EXPECT_EQ(Capture([] { Dump::DumpSequence(UnicodeToSequence(QORUnicodeString("Face.1"))); }), "Face.1");
  std::ostringstream stream;
  stream << "abc" << 12;
  QORUnicodeString text("<");
  Dump::DumpOstrstream(stream, text);
  EXPECT_EQ(text, QORUnicodeString("<abc12"));
}

class BoxDumps : public testing::Test {
 protected:
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORBody_var body;

  void SetUp() override {
    part.Update();
    body = pad.Result();
  }
};

TEST_F(BoxDumps, SolidListsItsCellsAndCountsThem) {
  const std::string text = CaptureMasked([&] { Dump::DumpSolid(body); });
  const std::string last = ".  nbDomains = 1 nbVolumes = 1 nbFaces = 6 nbEdges = 12 nbVertices = 8\n";
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  EXPECT_NE(text.find(".  --> Mono Domain "), std::string::npos);
  EXPECT_NE(text.find("(LowDimension 3)\n"), std::string::npos);
  for (const char* head : {".  volumes [ ", ".  faces [ ", ".  edges [ ", ".  vertex [ ", ".  domains [ "})
    EXPECT_NE(text.find(head), std::string::npos) << head;
  EXPECT_EQ(Capture([] { Dump::DumpSolid(QORBody_var()); }), ".  body is NULL \n");
}

TEST_F(BoxDumps, CellsTellWhatTheyAreInTheBody) {
  const Workbench::Element top = pad.FaceAt({50, 25, 20});
  const Workbench::Element edge = pad.EdgeAt({50, 0, 20});
  const Workbench::Element corner = pad.VertexAt({0, 0, 0});
  const auto cell = [](const Workbench::Element& element) { return As<QORCell>(element.cell); };

  const std::string face = CaptureMasked([&] { Dump::DumpCell(cell(top), body); });
  EXPECT_EQ(face.rfind(".  Face ", 0), 0u) << face;
  EXPECT_NE(face.find(" center  point : (  "), std::string::npos) << face;
  EXPECT_NE(face.find("  20.000) \n support geometry : plane : o("), std::string::npos) << face;

  const std::string line = CaptureMasked([&] { Dump::DumpCell(cell(edge), body); });
  EXPECT_NE(line.find(" <InternalEdge>  <Sharp>  extremity : ( point : ("), std::string::npos) << line;
  EXPECT_NE(line.find("support geometry : line : o("), std::string::npos) << line;

  const std::string vertex = CaptureMasked([&] { Dump::DumpCell(cell(corner)); });
  EXPECT_NE(vertex.find(" position :  point : (   0.000,   0.000,   0.000)  support geometry : point : ("),
            std::string::npos)
      << vertex;
  EXPECT_EQ(vertex.find("<InternalVertex>"), std::string::npos) << vertex;
  EXPECT_EQ(Capture([] { Dump::DumpCell(QORCell_var()); }), ".  cell is NULL \n");
}

TEST_F(BoxDumps, DomainListsItsCellsByDimension) {
  const std::string text = CaptureMasked([&] { Dump::DumpDomain(QORDomain_var(body->GetDomain(1))); });
  for (const char* head : {"\n. Volume[ ", "\n. Face[ ", "\n. Edge[ ", "\n. Vertex[ "})
    EXPECT_NE(text.find(head), std::string::npos) << head;
  EXPECT_EQ(Capture([] { Dump::DumpDomain(QORDomain_var()); }), "");
}

TEST_F(BoxDumps, EvaluationFramesItsGeometries) {
  const QORGeometry_var plane = QORMfTopoServices::GetCellGeometry(pad.FaceAt({50, 25, 20}).cell);
  QORListValQORBaseUnknown_var results;
  const auto evaluate = [&] {
    return CaptureMasked([&] { Dump::DumpEvaluate({}, plane, "QORISurface", nullptr, results); });
  };
  std::string text = evaluate();
  EXPECT_EQ(
      text.rfind("+ ---- Evaluation   (*** Null Pointer ***)  ----- (intf QORISurface) -------\n. .  Non Pos Geo:", 0),
      0u)
      << text;
  EXPECT_EQ(text.find("Temporary Geo Pos"), std::string::npos);
  EXPECT_NE(text.find("- " + std::string(54, '-') + "\n"), std::string::npos);
  results.Append(plane);
  text = evaluate();
  EXPECT_NE(text.find(". Temporary Geo Pos : plane : o("), std::string::npos) << text;
}

TEST(EmptyBodyDump, ABodyWithoutDomainsIsWarnedAboutAndStillCounted) {
  const QORGeoFactory_var factory = QORCreateGeoFactory();
  const QORBody_var body = factory->CreateBody();
  const std::string text = CaptureMasked([&] { Dump::DumpSolid(body); });
  EXPECT_NE(text.find("\n*** WARNING ***  invalid nb Domain : 0\n.  volumes [  ]\n.  faces [  ]\n"), std::string::npos)
      << text;
  const std::string last = ".  nbDomains = 0 nbVolumes = 0 nbFaces = 0 nbEdges = 0 nbVertices = 0\n";
  EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
}

namespace {

std::string Decoded(const char* name, const QORPropertyValue& value) {
  QORUnicodeString named(name);
  CORBAAny any(value);
  return Capture([&] { Dump::DecodeBinary(named, any); });
}

std::string Properties(const char* pick, const char* show, int layer) {
  return std::string("QORPickAttribut : ") + pick + " QORShowAttribut : " + show + " Layer : " + std::to_string(layer) +
         " ";
}

}  // namespace

TEST(GraphicOctetsDump, EachKindGivesItsPickShowAndLayer) {
  using Octets = std::vector<std::uint8_t>;
  const struct {
    Octets octets;
    std::string text;
  } cases[] = {
      // A kind alone: a set whose octets were never set, at its defaults.
      {{0}, Properties("Pickable", "QORShowAttr", 0)},
      // Kinds 0 and 1 stored the none layer as 145 and 913.
      {{0, 0x00, 145}, Properties("Pickable", "QORShowAttr", -1)},
      {{0, 0x30, 0x91}, Properties("Pickable", "QORShowAttr", 913)},
      {{1, 0x30, 0x91}, Properties("Pickable", "QORShowAttr", -1)},
      {{0x81, 0x00, 145}, Properties("Pickable", "QORShowAttr", 145)},
      {{2, 0x09, 7}, Properties("Non Pickable", "QORNoShowAttr", 7)},
      {{3, 0x02}, Properties("Pickable", "QORPermanentShowAttr", 0)},
      // Kind 4: with the wide-layer bit octet 2 holds the high bits and octet 3 the low ones, else octet 2
      // holds the low ones.
      {{4, 0x06, 0x01, 0x05}, Properties("Pickable", "QORPermanentShowAttr", 4101)},
      {{4, 0x03, 9}, Properties("Pickable", "QORInvisibleAttr", 9)},
      {{4, 0x03}, Properties("Pickable", "QORInvisibleAttr", 0)},
  };
  for (const auto& decoded : cases) EXPECT_EQ(Decoded("VPGlobal", decoded.octets), decoded.text);
}

TEST(GraphicOctetsDump, OtherNamesValuesAndKindsWriteNothing) {
  EXPECT_EQ(Decoded("VPOther", std::vector<std::uint8_t>{0, 0, 7}), "");
  EXPECT_EQ(Decoded("VPGlobal", std::vector<std::uint8_t>{}), "");
  EXPECT_EQ(Decoded("VPGlobal", QORUnicodeString("0")), "");
  // A kind above 4 makes no property set: nothing is read from one.
  EXPECT_EQ(Decoded("VPGlobal", std::vector<std::uint8_t>{5, 0x09, 7}), "");
  EXPECT_EQ(Decoded("VPGlobal", std::vector<std::uint8_t>{0x7F}), "");
}
