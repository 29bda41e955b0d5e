// The default graphic properties of a part: the sets in memory, their stream in the part's naming graph in
// both versions and for each save target, the themes that fill them, and their transfer between parts.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "Host/Documents/QORGnVersionManagement.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QORCommand.h"
#include "Host/Modeler/Colors/QORIZviDefaultGraphicProperties.h"
#include "Host/Modeler/Colors/QORZvlDefaultVisProperties.h"
#include "Host/Naming/QORBrpAttribute.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Visualization/QORVisStandardIndexes.h"
#include "Kivaform/MF0STARTUP/QORZvrDefaultGraphicPropertiesHelper.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

namespace {

using Theme = QORValuesForStandardTheme;

// The members are unsigned int because GetColor and SetColor take that type, and the defaulted
// comparison is what EXPECT_EQ needs.
struct Rgb {
  unsigned int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// gtest finds this through the argument's type and prints the colour as numbers when a comparison
// fails.
std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
  return out << "(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}

/// The colour of a set; (999, 999, 999) when it has none.
Rgb ColourOf(const QORVisPropertiesValues& values) {
  // 999 lies above 255, the largest value of a colour byte, so a missing colour cannot pass for a
  // real one. This relies on GetColor leaving its arguments alone when the set has no colour.
  Rgb colour{999, 999, 999};
  values.GetColor(colour.red, colour.green, colour.blue);
  return colour;
}

// Nothing but the colour is valuated, so comparing a whole set with this one also checks that no
// width, opacity or line type was added.
QORVisPropertiesValues Colour(unsigned int red, unsigned int green, unsigned int blue) {
  QORVisPropertiesValues values;
  values.SetColor(red, green, blue);
  return values;
}

// The part feature is what answers for the defaults. The main body does not, and a transfer from
// it is refused further down.
QORIZviDefaultGraphicProperties_var Defaults(const Workbench::Part& part) {
  return As<QORIZviDefaultGraphicProperties>(part.PartFeature());
}

// Returns a plain pointer into the part's document, so it is to be used only while the part is
// alive.
QORBrpGraph* GraphOf(const Workbench::Part& part) {
  return As<QORIBrpGraphAccess>(part.Document()->Container("QORMFBRP"))->GetGraph();
}

// The raw bytes let a test tell the versions apart by length and see whether a call touched what
// is stored, as opposed to the sets in memory.
_SEQUENCE_octet Stored(QORBrpGraph* graph) {
  _SEQUENCE_octet bytes;
  graph->GetData(QORBrpAttribute::DefaultColorAndOpacity, bytes);
  return bytes;
}

// An empty set is also answered with S_OK, so tests for absence look at IsEmpty or IsValuated and
// not at the result code.
QORVisPropertiesValues SetOf(const QORIZviDefaultGraphicProperties_var& defaults, int type,
                             Theme::MeshObject object = Theme::NoMeshObject) {
  QORVisPropertiesValues values;
  EXPECT_EQ(defaults->GetDefaultGraphicPropertiesValue(type, values, object), S_OK);
  return values;
}

/// A helper over a graph of its own.
struct Standalone {
  // The helper reads from and writes to the graph it is given here, so this comes before any other
  // call on it.
  Standalone() { helper.SetQORBrpGraph(graph.Get()); }
  QORVisPropertiesValues SetOf(int type, Theme::MeshObject object = Theme::NoMeshObject) const {
    QORVisPropertiesValues values;
    EXPECT_EQ(helper.GetDefaultGraphicPropertiesValue(type, values, object), S_OK);
    return values;
  }
  /// Stores the bytes as the stream and reads them.
  HRESULT Read(const _SEQUENCE_octet& bytes) {
    // The bytes replace the stream stored before, so one object can be fed several streams in
    // turn.
    graph->PutData(QORBrpAttribute::DefaultColorAndOpacity, bytes);
    return helper.ReadStream();
  }
  // Declared before the helper, so it is destroyed after it and the helper never outlives its
  // graph.
  QORHandle<QORBrpGraph> graph = QORMake<QORBrpGraph>();
  QORZvrDefaultGraphicPropertiesHelper helper;
};

}  // namespace

TEST(DefaultGraphicProperties, TheLegacyThemeSurvivesSaveAndOpen) {
  // The process id keeps test runs that go on at the same time out of each other's directory.
  const auto directory = QORTestSupport::TempDir(("DefaultGraphicProperties-" + std::to_string(::getpid())).c_str());
  const auto file = (directory / "themed.part").string();
  {
    // This part lives only in the inner block, so the values checked later can come from nowhere
    // but the file.
    Workbench::Part part;
    part.Pad(Workbench::Rectangle(10, 10), 5);
    part.Update();
    ASSERT_EQ(Defaults(part)->LoadStandardGraphicProperties(Theme::LumoStandard, nullptr), S_OK);
    part.Save(file);
  }
  const Workbench::Part opened = Workbench::Part::Open(file);
  const auto defaults = Defaults(opened);
  unsigned char valuated = 0;
  EXPECT_EQ(defaults->AreDefaultGraphicPropertiesValuated(valuated), S_OK);
  EXPECT_EQ(valuated, 1);
  Theme::Standards standard = Theme::NoStandard;
  EXPECT_EQ(defaults->RetrieveStandardGraphicPropertiesUsed(standard), S_OK);
  EXPECT_EQ(standard, Theme::LumoStandard);
  const QORVisPropertiesValues solid = SetOf(defaults, QORVPMesh, Theme::SolidObject);
  EXPECT_EQ(ColourOf(solid), (Rgb{210, 210, 255}));
  unsigned int opacity = 0;
  // The getters of a set return 0 when they have filled the argument, so the result and the value
  // are checked separately.
  EXPECT_EQ(solid.GetOpacity(opacity), 0);
  EXPECT_EQ(opacity, 255u);
  const QORVisPropertiesValues edge = SetOf(defaults, QORVPEdge, Theme::VolumeObject);
  unsigned int width = 0, lineType = 0;
  EXPECT_EQ(edge.GetWidth(width), 0);
  EXPECT_EQ(width, 2u);
  EXPECT_EQ(edge.GetLineType(lineType), 0);
  EXPECT_EQ(lineType, QORGetDashed(2));
  EXPECT_EQ(ColourOf(SetOf(defaults, QORVPPoint)), (Rgb{255, 255, 255}));
}

TEST(DefaultGraphicProperties, AnOlderSaveTargetWritesVersionOneOrNoStream) {
  Workbench::Part part;
  const auto defaults = Defaults(part);
  QORBrpGraph* graph = GraphOf(part);
  {
    // The save target in force decides which version the load writes. It holds until the end of
    // the block, and the last load of this test runs without one.
    const QORScopedBackwardSave target(QORGnVersionManagement::Lumo, "VELOXLumoR23");
    ASSERT_EQ(defaults->LoadStandardGraphicProperties(Theme::LumoStandard, nullptr), S_OK);
    EXPECT_EQ(Stored(graph).size(), 24u) << "version 1";
    const QORVisPropertiesValues line = SetOf(defaults, QORVPLine);
    EXPECT_EQ(ColourOf(line), (Rgb{255, 255, 255}));
    // Under a version 1 target the sets in memory are limited to what that version keeps: the line
    // has a colour but no width, and edges and points stay empty. Reading a version 1 stream
    // differs, since it fills edges and points with legacy values.
    EXPECT_EQ(line.IsValuated(QORVPWidth), 0);
    EXPECT_TRUE(SetOf(defaults, QORVPEdge, Theme::SolidObject).IsEmpty());
    EXPECT_TRUE(SetOf(defaults, QORVPPoint).IsEmpty());
    EXPECT_EQ(ColourOf(SetOf(defaults, QORVPMesh, Theme::SurfaceObject)), (Rgb{243, 254, 177}));
    // S_FALSE counts as success for the SUCCEEDED macro, so a caller that needs to know whether
    // the set was kept must compare with S_OK.
    EXPECT_EQ(defaults->SetDefaultGraphicPropertiesValue(QORVPEdge, Colour(1, 2, 3), Theme::SolidObject), S_FALSE)
        << "version 1 keeps no edges";
  }
  {
    const QORScopedBackwardSave target(QORGnVersionManagement::Lumo, "VELOXLumoR21");
    // For this earlier release no stream is written at all, and the one stored by the block above
    // must not stay behind.
    EXPECT_EQ(defaults->LoadStandardGraphicProperties(Theme::LumoStandard, nullptr), S_FALSE);
    // Starts at 1 so that the 0 expected below has to be written by the call.
    unsigned char valuated = 1;
    EXPECT_EQ(defaults->AreDefaultGraphicPropertiesValuated(valuated), S_OK);
    EXPECT_EQ(valuated, 0) << "the stored stream is removed";
  }
  {
    const QORScopedBackwardSave target(QORGnVersionManagement::Teka, "VELOXTekaR300");
    ASSERT_EQ(defaults->LoadStandardGraphicProperties(Theme::TekaStandard, nullptr), S_OK);
    EXPECT_EQ(Stored(graph).size(), 24u) << "a current-generation release before R417 reads version 1";
  }
  // With no older target in force the same theme is written as version 2, which is longer than the
  // 24 bytes of version 1.
  ASSERT_EQ(defaults->LoadStandardGraphicProperties(Theme::TekaStandard, nullptr), S_OK);
  EXPECT_GT(Stored(graph).size(), 24u);
}

TEST(DefaultGraphicProperties, AVersionOneStreamGivesTheOtherSetsTheirLegacyValues) {
  Standalone standalone;
  _SEQUENCE_octet bytes;
  // The first integer is the line, the third the volume and the fourth the solid, each packed from
  // the high byte down as red, green, blue and opacity. 0xD2D2FF80 gives 210, 210, 255 and opacity
  // 128. The int casts are needed because a braced list refuses to narrow a constant above the
  // largest int.
  QORBrpWrite(QORRawCollint{int(0x10203000u), int(0x40506070u), int(0x11223344u), int(0xD2D2FF80u), 1}, bytes);
  ASSERT_EQ(standalone.Read(bytes), S_OK);
  EXPECT_EQ(ColourOf(standalone.SetOf(QORVPLine)), (Rgb{0x10, 0x20, 0x30}));
  EXPECT_EQ(standalone.SetOf(QORVPLine).IsValuated(QORVPOpacity), 0) << "the line's low byte is ignored";
  const QORVisPropertiesValues solid = standalone.SetOf(QORVPMesh, Theme::SolidObject);
  EXPECT_EQ(ColourOf(solid), (Rgb{210, 210, 255}));
  unsigned int value = 0;
  solid.GetOpacity(value);
  EXPECT_EQ(value, 0x80u);
  EXPECT_EQ(ColourOf(standalone.SetOf(QORVPMesh, Theme::VolumeObject)), (Rgb{0x11, 0x22, 0x33}));
  // Version 1 has no place for edges, so the reader supplies them: black, with the second line
  // weight.
  const QORVisPropertiesValues edge = standalone.SetOf(QORVPEdge, Theme::SurfaceObject);
  EXPECT_EQ(ColourOf(edge), (Rgb{0, 0, 0}));
  edge.GetWidth(value);
  EXPECT_EQ(value, QORGetWeight(2));
  const QORVisPropertiesValues point = standalone.SetOf(QORVPPoint);
  EXPECT_EQ(ColourOf(point), (Rgb{0x10, 0x20, 0x30})) << "the point takes the line's colour";
  point.GetSymbolType(value);
  EXPECT_EQ(value, QORGetSymbol(4));
  // The assembly set gets no legacy value, unlike edges and points.
  EXPECT_TRUE(standalone.SetOf(QORVPAsm).IsEmpty());

  _SEQUENCE_octet four;
  QORBrpWrite(QORRawCollint{1, 2, 3, 4}, four);
  // Four integers padded with zeros reach the 24 bytes of version 1, so the length alone is right
  // and the content has to be what is refused.
  four.resize(24, 0);
  EXPECT_EQ(standalone.Read(four), E_FAIL);
  // A failed read does not keep the sets of the read before it: the solid is empty again, while
  // the edges still show their legacy black.
  EXPECT_TRUE(standalone.SetOf(QORVPMesh, Theme::SolidObject).IsEmpty());
  EXPECT_EQ(ColourOf(standalone.SetOf(QORVPEdge, Theme::SolidObject)), (Rgb{0, 0, 0}));
}

TEST(DefaultGraphicProperties, AVersionTwoStreamReadsBackEverySetButTheLineOpacity) {
  Standalone written;
  // Each attribute gets a number of its own within its set, so values swapped between two
  // attributes would show in the comparison.
  QORVisPropertiesValues line = Colour(9, 8, 7);
  line.SetWidth(3);
  line.SetLineType(4);
  line.SetOpacity(90);
  QORVisPropertiesValues assembly = Colour(1, 1, 1);
  assembly.SetOpacity(30);
  assembly.SetWidth(5);
  QORVisPropertiesValues edge = Colour(5, 5, 5);
  edge.SetLineType(6);
  ASSERT_EQ(written.helper.SetDefaultGraphicPropertiesValue(QORVPLine, line, Theme::NoMeshObject), S_OK);
  ASSERT_EQ(written.helper.SetDefaultGraphicPropertiesValue(QORVPAsm, assembly, Theme::NoMeshObject), S_OK);
  ASSERT_EQ(written.helper.SetDefaultGraphicPropertiesValue(QORVPEdge, edge, Theme::VolumeObject), S_OK);
  EXPECT_EQ(written.SetOf(QORVPLine), line) << "the opacity is kept in memory";

  Standalone read;
  // Only the bytes pass from one graph to the other, so whatever the second helper knows was in
  // the stream.
  ASSERT_EQ(read.Read(Stored(written.graph.Get())), S_OK);
  QORVisPropertiesValues lineWithoutOpacity = line;
  // The line's opacity of 90 is not written to the stream, so it is taken out of the expected set.
  // The assembly's opacity of 30 is written and must come back.
  lineWithoutOpacity.Reset(QORVPOpacity);
  EXPECT_EQ(read.SetOf(QORVPLine), lineWithoutOpacity);
  EXPECT_EQ(read.SetOf(QORVPAsm), assembly);
  EXPECT_EQ(read.SetOf(QORVPEdge, Theme::VolumeObject), edge);
  // Only the volume's edges were set. Version 2 leaves absent sets empty where version 1 would
  // fill them.
  EXPECT_TRUE(read.SetOf(QORVPEdge, Theme::SolidObject).IsEmpty());
  Theme::Standards standard = Theme::TekaStandard;
  // Sets stored one by one belong to no theme, so there is no standard to report.
  EXPECT_EQ(read.helper.RetrieveStandardGraphicPropertiesUsed(standard), S_FALSE);
}

TEST(DefaultGraphicProperties, EmptySetsWriteTheHeaderAloneAndATwentyFourByteStreamIsPadded) {
  Standalone empty;
  // Storing an empty set still writes a stream, made of the 3 header bytes and no sections.
  ASSERT_EQ(empty.helper.SetDefaultGraphicPropertiesValue(QORVPPoint, QORVisPropertiesValues(), Theme::NoMeshObject),
            S_OK);
  EXPECT_EQ(Stored(empty.graph.Get()).size(), 3u);

  // A surface colour and a point symbol make a version-2 stream of 24 bytes.
  Standalone padded;
  // The two sets take 21 bytes after the 3 of the header, which makes 24, the length by which
  // version 1 is known. One byte is added so that the stream, now 25 long, is not taken for
  // version 1.
  ASSERT_EQ(padded.helper.SetDefaultGraphicPropertiesValue(QORVPMesh, Colour(12, 34, 56), Theme::SurfaceObject), S_OK);
  QORVisPropertiesValues symbol;
  symbol.SetSymbolType(6);
  ASSERT_EQ(padded.helper.SetDefaultGraphicPropertiesValue(QORVPPoint, symbol, Theme::NoMeshObject), S_OK);
  const _SEQUENCE_octet bytes = Stored(padded.graph.Get());
  EXPECT_EQ(bytes.size(), 25u);
  Standalone read;
  ASSERT_EQ(read.Read(bytes), S_OK);
  EXPECT_EQ(read.SetOf(QORVPMesh, Theme::SurfaceObject), Colour(12, 34, 56));
  EXPECT_EQ(read.SetOf(QORVPPoint), symbol);
  // Had the stream been taken for version 1, the surface edges would have come back black instead
  // of empty.
  EXPECT_TRUE(read.SetOf(QORVPEdge, Theme::SurfaceObject).IsEmpty()) << "read as version 2, not filled";
}

TEST(DefaultGraphicProperties, AStreamOfTheOtherByteOrderIsSwappedIntoItsNestedBlocks) {
  // Version 2, a standard 4, then a mesh section whose solid object holds a colour, all big-endian.
  const _SEQUENCE_octet bytes{0x00, 0x02, 0x01, 0x04, 0x01, 0x00, 0x00, 0x00, 0x09,
                              0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x64, 0x65, 0x66};
  // Both the section and the object inside it carry a length, so swapping only the outer one would
  // lose the solid's colour. The colour bytes 0x64, 0x65 and 0x66 need no swap and come back as
  // 100, 101 and 102.
  Standalone read;
  ASSERT_EQ(read.Read(bytes), S_OK);
  EXPECT_EQ(ColourOf(read.SetOf(QORVPMesh, Theme::SolidObject)), (Rgb{100, 101, 102}));
  Theme::Standards standard = Theme::NoStandard;
  EXPECT_EQ(read.helper.RetrieveStandardGraphicPropertiesUsed(standard), S_OK);
  EXPECT_EQ(standard, Theme::TekaSecondStandard);
}

TEST(DefaultGraphicProperties, UnknownObjectsAndRecordsAreSkippedAndAnOutOfOrderSectionEndsTheReading) {
  // Mesh: an unknown object byte 9, then the surface with an unknown record 7 and a symbol record 2, which a
  // mesh does not use, before its colour. Point: a line type record, which a point does not use, and its
  // value, read as an unknown record. Then a mesh section again, out of order: it ends the reading.
  _SEQUENCE_octet bytes{0x02, 0x00, 0x00, 0x01, 0x0C, 0x00, 0x00, 0x00, 0x09, 0x01, 0x06, 0x00, 0x00, 0x00,
                        0x07, 0x02, 0x00, 0x01, 0x02, 0x03, 0x04, 0x02, 0x00, 0x00, 0x00, 0x03, 0x05};
  // The repeated mesh section holds a solid colour of 4, 5, 6. If the reader went on past the
  // wrong order, the solid set checked below would not be empty.
  bytes.insert(bytes.end(), {0x01, 0x09, 0x00, 0x00, 0x00, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0x04, 0x05, 0x06});
  Standalone read;
  // Unknown content is no error: the read succeeds and keeps what it understood, here the surface
  // colour.
  EXPECT_EQ(read.Read(bytes), S_OK);
  EXPECT_EQ(read.SetOf(QORVPMesh, Theme::SurfaceObject), Colour(1, 2, 3));
  EXPECT_TRUE(read.SetOf(QORVPMesh, Theme::SolidObject).IsEmpty());
  EXPECT_TRUE(read.SetOf(QORVPPoint).IsEmpty());

  EXPECT_EQ(read.Read({0x03, 0x00, 0x00}), E_FAIL) << "version 3";
  EXPECT_EQ(read.Read({0x02, 0x00}), E_FAIL) << "nothing after the version";
  // The section claims 0x7FFFFFFF bytes and none follow. Unlike a bad version, this ends the
  // reading without a failure.
  EXPECT_EQ(read.Read({0x02, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0x7F}), S_OK) << "a truncated section";
}

TEST(DefaultGraphicProperties, SetsAreAddressedByTypeAndObject) {
  Standalone standalone;
  // Starts with a colour so that the later comparison can show that an unknown mesh object leaves
  // the caller's set untouched, although the call returns S_OK.
  QORVisPropertiesValues out = Colour(4, 4, 4);
  // A mesh is addressed only together with one of its objects, so the type alone is refused.
  EXPECT_EQ(standalone.helper.GetDefaultGraphicPropertiesValue(QORVPMesh, out, Theme::NoMeshObject), E_FAIL);
  EXPECT_EQ(standalone.helper.GetDefaultGraphicPropertiesValue(QORVPMesh, out, Theme::MeshObject(7)), S_OK);
  EXPECT_EQ(out, Colour(4, 4, 4));
  EXPECT_EQ(standalone.helper.GetDefaultGraphicPropertiesValue(6, out, Theme::NoMeshObject), E_FAIL);
  // The codes differ by case: an edge without an object gives E_INVALIDARG, an unknown type gives
  // E_FAIL.
  EXPECT_EQ(standalone.helper.ResetQORVisPropertiesValues(QORVPEdge, Theme::NoMeshObject), E_INVALIDARG);
  EXPECT_EQ(standalone.helper.ResetQORVisPropertiesValues(0, Theme::NoMeshObject), E_FAIL);

  ASSERT_EQ(standalone.helper.LoadStandardGraphicProperties(Theme::LumoStandard, nullptr), S_OK);
  // Taken before the reset, to be compared with the bytes after it.
  const _SEQUENCE_octet stored = Stored(standalone.graph.Get());
  EXPECT_EQ(standalone.helper.ResetQORVisPropertiesValues(QORVPMesh, Theme::SolidObject), S_OK);
  EXPECT_TRUE(standalone.SetOf(QORVPMesh, Theme::SolidObject).IsEmpty());
  EXPECT_EQ(Stored(standalone.graph.Get()), stored) << "a reset changes only memory";
  Theme::Standards standard = Theme::LumoStandard;
  // Once one set is reset the sets no longer match the theme, so the standard is forgotten as
  // well.
  EXPECT_EQ(standalone.helper.RetrieveStandardGraphicPropertiesUsed(standard), S_FALSE);

  QORRawCollint parts;
  // The packed number is 3524591488, above the largest signed 32-bit integer of 2147483647, which
  // a double holds exactly. It splits into its four bytes, high byte first.
  ASSERT_EQ(QORZvrDefaultGraphicPropertiesHelper::ConvertDoubleToListOfColorAndOpacity(
                210.0 * 16777216 + 20 * 65536 + 255 * 256 + 128, parts),
            S_OK);
  EXPECT_EQ(parts, (QORRawCollint{210, 20, 255, 128}));
}

TEST(DefaultGraphicPropertyThemes, EachCurrentThemeTakesItsWireColourAndTheBatchEdgeWidth) {
  // Pairs a standard with the index under which the host keeps its wire colour. The two numberings
  // are separate, so the pairs are spelled out.
  struct Case {
    Theme::Standards standard;
    int themeIndex;
  };
  for (const Case& theme :
       {Case{Theme::TekaStandard, 0}, Case{Theme::TekaSecondStandard, 3}, Case{Theme::TekaThirdStandard, 4}}) {
    // A new helper for each theme, so that no value of the theme before can satisfy the checks.
    Standalone standalone;
    ASSERT_EQ(standalone.helper.LoadStandardGraphicProperties(theme.standard, nullptr), S_OK);
    Rgb wire;
    // The expected colours are asked from the host instead of being written out, so the test still
    // holds if the host's table changes.
    QORZvlDefaultVisProperties::GetDefaultColorforWire(wire.red, wire.green, wire.blue, theme.themeIndex);
    EXPECT_EQ(ColourOf(standalone.SetOf(QORVPLine)), wire) << theme.standard;
    EXPECT_EQ(ColourOf(standalone.SetOf(QORVPPoint)), wire) << theme.standard;
    Rgb solid;
    QORZvlDefaultVisProperties::GetDefaultColorforSolid(solid.red, solid.green, solid.blue);
    EXPECT_EQ(ColourOf(standalone.SetOf(QORVPMesh, Theme::SolidObject)), solid);
    unsigned int width = 0;
    standalone.SetOf(QORVPEdge, Theme::SolidObject).GetWidth(width);
    // The width depends on the running application and not on the theme. None is started here, so
    // the thicker edge is expected for all three themes.
    EXPECT_EQ(width, QORGetWeight(2)) << "no main application";
    Theme::Standards used = Theme::NoStandard;
    EXPECT_EQ(standalone.helper.RetrieveStandardGraphicPropertiesUsed(used), S_OK);
    EXPECT_EQ(used, theme.standard);
  }
}

TEST(DefaultGraphicPropertyThemes, AnInteractiveApplicationDrawsThinEdgesUnlessItCapturesOrReplays) {
  // With an application running, and no replay, the edges get width 1 instead of the second line
  // weight.
  const auto application = QORApplication::Start("Themes");
  unsigned int width = 0;
  Standalone interactive;
  ASSERT_EQ(interactive.helper.LoadStandardGraphicProperties(Theme::TekaThirdStandard, nullptr), S_OK);
  interactive.SetOf(QORVPEdge, Theme::SurfaceObject).GetWidth(width);
  EXPECT_EQ(width, 1u);
  // Replay is on only around the second load and is switched off again at once, so that it does
  // not reach other tests.
  QORCommand::SetReplay(1);
  Standalone replaying;
  ASSERT_EQ(replaying.helper.LoadStandardGraphicProperties(Theme::TekaThirdStandard, nullptr), S_OK);
  QORCommand::SetReplay(0);
  QORApplication::Stop();
  // The width is read after replay has ended and the application has stopped, and it is still the
  // thicker one: it was fixed when the theme was loaded.
  replaying.SetOf(QORVPEdge, Theme::SurfaceObject).GetWidth(width);
  EXPECT_EQ(width, QORGetWeight(2));
}

TEST(DefaultGraphicPropertyThemes, UserValuesAreLoadedAndMissingOnesAreRefusedWithoutLosingTheSets) {
  Standalone standalone;
  // Gives the helper sets that the refused loads below could destroy.
  ASSERT_EQ(standalone.helper.LoadStandardGraphicProperties(Theme::LumoStandard, nullptr), S_OK);
  // The user standard has no built-in values, so without a set of values to load it fails, and it
  // does so before the present sets are touched.
  EXPECT_EQ(standalone.helper.LoadStandardGraphicProperties(Theme::UserStandard, nullptr), E_FAIL);
  EXPECT_EQ(ColourOf(standalone.SetOf(QORVPMesh, Theme::SolidObject)), (Rgb{210, 210, 255}));
  // A number that is no known standard is told apart from missing user values by its result code.
  EXPECT_EQ(standalone.helper.LoadStandardGraphicProperties(Theme::Standards(7), nullptr), E_INVALIDARG);

  QORValuesForStandardTheme values;
  values.SetDefaultGraphicPropertiesValue(QORVPMesh, Colour(1, 2, 3), Theme::VolumeObject);
  QORVisPropertiesValues assembly = Colour(7, 7, 7);
  assembly.SetLineType(2);
  values.SetDefaultGraphicPropertiesValue(QORVPAsm, assembly, Theme::NoMeshObject);
  ASSERT_EQ(standalone.helper.LoadStandardGraphicProperties(Theme::UserStandard, &values), S_OK);
  EXPECT_EQ(standalone.SetOf(QORVPMesh, Theme::VolumeObject), Colour(1, 2, 3));
  // Loading replaces all the sets. The user values hold no solid, so the solid colour of the
  // earlier theme is gone and does not shine through.
  EXPECT_TRUE(standalone.SetOf(QORVPMesh, Theme::SolidObject).IsEmpty());
  EXPECT_EQ(standalone.SetOf(QORVPAsm), assembly);
  Theme::Standards used = Theme::NoStandard;
  EXPECT_EQ(standalone.helper.RetrieveStandardGraphicPropertiesUsed(used), S_OK);
  EXPECT_EQ(used, Theme::UserStandard);
}

TEST(DefaultGraphicPropertyThemes, ATransferLoadsTheSourcesThemeOrCopiesItsValues) {
  Workbench::Part themed, user, receiver;
  ASSERT_EQ(Defaults(themed)->LoadStandardGraphicProperties(Theme::TekaThirdStandard, nullptr), S_OK);
  QORBaseUnknown_var source = themed.PartFeature();
  // The source has a recorded standard, so the receiver ends up with that same theme.
  EXPECT_EQ(Defaults(receiver)->TransferDefaultGraphicPropertiesFrom(source), S_OK);
  Theme::Standards used = Theme::NoStandard;
  EXPECT_EQ(Defaults(receiver)->RetrieveStandardGraphicPropertiesUsed(used), S_OK);
  EXPECT_EQ(used, Theme::TekaThirdStandard);

  QORValuesForStandardTheme values;
  values.SetDefaultGraphicPropertiesValue(QORVPPoint, Colour(3, 2, 1), Theme::NoMeshObject);
  ASSERT_EQ(Defaults(user)->LoadStandardGraphicProperties(Theme::UserStandard, &values), S_OK);
  source = user.PartFeature();
  EXPECT_EQ(Defaults(receiver)->TransferDefaultGraphicPropertiesFrom(source), S_OK) << "a copy that succeeds";
  EXPECT_EQ(Defaults(receiver)->RetrieveStandardGraphicPropertiesUsed(used), S_OK);
  EXPECT_EQ(used, Theme::UserStandard);
  EXPECT_EQ(SetOf(Defaults(receiver), QORVPPoint), Colour(3, 2, 1));
  EXPECT_TRUE(SetOf(Defaults(receiver), QORVPMesh, Theme::SolidObject).IsEmpty());
  // Equal bytes show that the copy took over everything stored, the recorded standard included.
  EXPECT_EQ(Stored(GraphOf(receiver)), Stored(GraphOf(user)));

  // Values set one by one record no standard: the receiver stores them over its own.
  ASSERT_EQ(Defaults(user)->SetDefaultGraphicPropertiesValue(QORVPMesh, Colour(9, 9, 9), Theme::SolidObject), S_OK);
  // Changing a single set is enough to drop the user standard, which decides how the next transfer
  // is made.
  EXPECT_EQ(Defaults(user)->RetrieveStandardGraphicPropertiesUsed(used), S_FALSE);
  source = user.PartFeature();
  EXPECT_EQ(Defaults(receiver)->TransferDefaultGraphicPropertiesFrom(source), S_OK);
  EXPECT_EQ(SetOf(Defaults(receiver), QORVPMesh, Theme::SolidObject), Colour(9, 9, 9));
  // The point colour was in the source beside the new solid, since setting one set leaves the
  // others as they were.
  EXPECT_EQ(SetOf(Defaults(receiver), QORVPPoint), Colour(3, 2, 1));
  EXPECT_EQ(Defaults(receiver)->RetrieveStandardGraphicPropertiesUsed(used), S_FALSE);
  EXPECT_EQ(Stored(GraphOf(receiver)), Stored(GraphOf(user)));

  // The main body does not offer default graphic properties, so it is refused as a source in the
  // same way as an empty handle.
  source = receiver.MainBody();
  EXPECT_EQ(Defaults(receiver)->TransferDefaultGraphicPropertiesFrom(source), E_INVALIDARG);
  source = QORBaseUnknown_var();
  EXPECT_EQ(Defaults(receiver)->TransferDefaultGraphicPropertiesFrom(source), E_INVALIDARG);
}

TEST(DefaultGraphicPropertyThemes, ATransferFromAPartWithoutStoredPropertiesChangesNothing) {
  Workbench::Part bare, receiver;
  {
    // Loading for a target that takes no stream leaves this part with nothing stored. The result
    // is not checked here, because the assertion on valuated below confirms the state the test
    // needs.
    const QORScopedBackwardSave target(QORGnVersionManagement::Lumo, "VELOXLumoR20");
    Defaults(bare)->LoadStandardGraphicProperties(Theme::LumoStandard, nullptr);
  }
  unsigned char valuated = 1;
  ASSERT_EQ(Defaults(bare)->AreDefaultGraphicPropertiesValuated(valuated), S_OK);
  ASSERT_EQ(valuated, 0);
  // Gives the receiver a theme of its own that a wrong transfer would overwrite or clear.
  ASSERT_EQ(Defaults(receiver)->LoadStandardGraphicProperties(Theme::TekaStandard, nullptr), S_OK);
  const _SEQUENCE_octet before = Stored(GraphOf(receiver));
  QORBaseUnknown_var source = bare.PartFeature();
  // S_FALSE reports that there was nothing to transfer. The receiver's bytes and its recorded
  // standard must both be as before.
  EXPECT_EQ(Defaults(receiver)->TransferDefaultGraphicPropertiesFrom(source), S_FALSE);
  EXPECT_EQ(Stored(GraphOf(receiver)), before);
  Theme::Standards used = Theme::NoStandard;
  EXPECT_EQ(Defaults(receiver)->RetrieveStandardGraphicPropertiesUsed(used), S_OK);
  EXPECT_EQ(used, Theme::TekaStandard);
}
