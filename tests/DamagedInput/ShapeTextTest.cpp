// The kernel's text of shapes in a stored stream: every shape the workbench makes reads back whole, and text
// crafted to mislead the kernel's reader (indices out of range or naming nothing, counts beyond the text,
// numbers that do not parse, references forward, geometry the kernel cannot make) is refused with the host's
// error before that reader runs, which would otherwise read past its tables or loop. A part whose stored
// result lost a face's surface, or counts more bodies than it holds, is refused when it is opened as damaged
// geometry, not met later by an edit.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Host/Documents/QORDocumentError.h"
#include "Host/Kernel/QORBodyTessellation.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORKernelStream.h"
#include "Workbench/Builder/Part.h"
#include "tests/DamagedInput/Damage.h"
#include "tests/Support/QORTestFiles.h"

using Damage::Bytes;

namespace {

constexpr const char* kDamaged = "The stored geometry is damaged and cannot be read.";

/// The stream's text of shapes: after the mark, the format and the text's length.
std::string TextOf(const Bytes& stream) {
  std::uint32_t length = 0;
  for (int shift = 0; shift < 4; ++shift) length |= static_cast<std::uint32_t>(stream.at(4 + shift)) << (8 * shift);
  return std::string(stream.begin() + 8, stream.begin() + 8 + length);
}

/// The stream with its text of shapes replaced, its length made good.
Bytes WithText(const Bytes& stream, const std::string& text) {
  const std::size_t length = TextOf(stream).size();
  Bytes out(stream.begin(), stream.begin() + 4);
  for (int shift = 0; shift < 4; ++shift) out.push_back(static_cast<std::uint8_t>(text.size() >> (8 * shift)));
  out.insert(out.end(), text.begin(), text.end());
  out.insert(out.end(), stream.begin() + 8 + static_cast<std::ptrdiff_t>(length), stream.end());
  return out;
}

/// The message of the host error that reading the stream throws; empty when it reads.
std::string ReadError(const Bytes& stream, QORGeoFactory* factory) {
  try {
    QORKernelStream::Unstream(stream, factory);
  } catch (const QORThrown& thrown) {
    const std::string text = thrown->GetNLSRequest().ConvertToChar();
    thrown.Flush();
    return text;
  }
  return {};
}

/// The line after the first line equal to `mark`, from `from` on; the text's end when there is none.
std::size_t LineAfter(const std::string& text, const std::string& mark, std::size_t from = 0) {
  const std::size_t at = text.find("\n" + mark + "\n", from);
  return at == std::string::npos ? text.size() : at + mark.size() + 2;
}

/// Replaces the `which`-th word (from 0) of the line that starts at `line`.
std::string WithWord(std::string text, std::size_t line, int which, const std::string& word) {
  std::size_t at = line;
  for (int skipped = 0;; ++skipped) {
    while (text[at] == ' ') ++at;
    if (skipped == which) break;
    while (text[at] != ' ' && text[at] != '\n') ++at;
  }
  std::size_t end = at;
  while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
  return text.replace(at, end - at, word);
}

/// The count that follows a section's word.
int CountOf(const std::string& text, const std::string& word) {
  return std::stoi(text.substr(text.find("\n" + word + " ") + word.size() + 2));
}

/// The tokens of the text as the kernel's reader reads them, each with where it starts.
std::vector<std::pair<std::size_t, std::string>> Tokens(const std::string& text) {
  std::vector<std::pair<std::size_t, std::string>> tokens;
  for (std::size_t at = 0; at < text.size();) {
    if (std::isspace(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    const std::size_t start = at;
    while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    tokens.emplace_back(start, text.substr(start, at - start));
  }
  return tokens;
}

/// The text with the first triangle's first corner made one past the nodes of its triangulation.
std::string CornerPastTheNodes(std::string text) {
  const auto tokens = Tokens(text);
  std::size_t at = 0;
  while (tokens[at].second != "Triangulations") ++at;
  // Its count, then the first triangulation: nodes, triangles, whether on the surface, whether with normals
  // and its deflection; its nodes in space and on the surface; then its triangles.
  const int nodes = std::stoi(tokens[at + 2].second);
  const bool onSurface = tokens[at + 4].second == "1";
  const std::size_t corner = at + 7 + 3 * nodes + (onSurface ? 2 * nodes : 0);
  return text.replace(tokens[corner].first, tokens[corner].second.size(), std::to_string(nodes + 1));
}

/// The text with the first circle of the curves given a negative radius, which the kernel refuses to make.
std::string CircleOfNegativeRadius(std::string text) {
  std::size_t line = text.find('\n', text.find("\nCurves ") + 1) + 1;
  while (text.compare(line, 2, "2 ") != 0) line = text.find('\n', line) + 1;
  const std::size_t end = text.find('\n', line);
  const std::size_t last = text.rfind(' ', end - 1) + 1;
  return text.replace(last, end - last, "-2");
}

/// Where each shape of the text starts, in the order written: the line of its kind.
std::vector<std::pair<std::string, std::size_t>> ShapesOf(const std::string& text) {
  std::vector<std::pair<std::string, std::size_t>> shapes;
  for (std::size_t line = text.find("\nTShapes ") + 1; line < text.size(); line = text.find('\n', line) + 1) {
    const std::string kind = text.substr(line, text.find('\n', line) - line);
    for (const char* known : {"Ve", "Ed", "Wi", "Fa", "Sh", "So", "CS", "Co"})
      if (kind == known) shapes.emplace_back(kind, line);
    if (text.find('\n', line) == std::string::npos) break;
  }
  return shapes;
}

/// The line of the shapes a shape holds: the one after its flags, seven digits of 0 and 1.
std::size_t HeldLine(const std::string& text, std::size_t shape) {
  for (std::size_t line = text.find('\n', shape) + 1;; line = text.find('\n', line) + 1) {
    const std::string flags = text.substr(line, text.find('\n', line) - line);
    if (flags.size() == 7 && flags.find_first_not_of("01") == std::string::npos) return text.find('\n', line) + 1;
  }
}

/// The text with records added at the end of a section, which runs up to the word of the next one.
std::string WithRecords(std::string text, const std::string& word, const std::string& next,
                        const std::vector<std::string>& records) {
  const std::size_t count = text.find("\n" + word + " ") + word.size() + 2;
  const std::size_t end = text.find('\n', count);
  const int before = std::stoi(text.substr(count, end - count));
  std::string added;
  for (const std::string& record : records) added += record + "\n";
  text.insert(text.find("\n" + next + " ") + 1, added);
  return text.replace(count, end - count, std::to_string(before + static_cast<int>(records.size())));
}

/// A pad on a rectangle with a circular hole, filleted, and drawn, so that its text holds curves of the plane,
/// curves, surfaces, triangulations and polygons on them.
Bytes DrawnPadStream(Workbench::Part& part) {
  const auto pad = part.Pad(Workbench::Rectangle(60, 40).Circle(30, 20, 5), 10);
  part.Update();
  part.Fillet({pad.EdgeAt({30, 0, 10})}, 2);
  part.Update();
  const QORBody_var result = part.LastShape().Result();
  QORTessellate(result.Get(), 0.5);
  return QORKernelStream::Stream(result.Get());
}

}  // namespace

TEST(StoredShapes, EveryKindOfShapeTheWorkbenchMakesReadsBackWhole) {
  Workbench::Part part;
  // Planes, cylinders and seams; a fillet along a line and one along a circle; a hole with its cone.
  const auto pad = part.Pad(Workbench::Rectangle(60, 40).Circle(30, 20, 5), 10);
  part.Update();
  part.Fillet({pad.EdgeAt({30, 0, 10}), pad.EdgeAt({25, 20, 10})}, 1);
  part.Update();
  part.Hole(pad.FaceAt({10, 10, 10}), 10, 30, 4, 5);
  part.Update();
  // A bore across the first.
  part.Pocket(part.NewSketch(Workbench::Circle(20, 5, 3), 2), 100);
  part.Update();
  std::vector<Workbench::Feature> features{part.LastShape()};
  // A half disc revolved about its diameter: a sphere, with an edge degenerate at each pole.
  part.WorkIn(part.NewBody());
  features.push_back(
      part.Revolution(part.NewSketch(Workbench::Profile().Arc(0, -5, 5, 0, 0, 5).Line(0, 5, 0, -5)), 360));
  part.Update();
  // A revolution whose profile has a slanted line and an arc: cone, torus and sphere-like faces about an axis.
  part.WorkIn(part.NewBody());
  features.push_back(part.Revolution(
      part.NewSketch(
          Workbench::Profile().Line(5, 0, 15, 0).Line(15, 0, 10, 10).Arc(10, 10, 7.5, 12.5, 5, 10).Line(5, 10, 5, 0)),
      360));
  part.Update();
  // An open sketch swept into a surface, moved, and a line.
  part.WorkIn(part.NewGeometricalSet());
  const auto surface =
      part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Arc(10, 0, 15, 5, 20, 0)), 5);
  features.push_back(surface);
  features.push_back(part.Translate(surface, {0, 0, 30}));
  features.push_back(part.Line({0, 0, 0}, {10, 20, 30}));
  part.Update();

  for (const Workbench::Feature& feature : features) {
    const QORBody_var body = feature.Result();
    ASSERT_TRUE(body);
    for (const bool drawn : {false, true}) {
      if (drawn) QORTessellate(body.Get(), 0.2);
      const QORGeoFactory_var other = QORCreateGeoFactory();
      const QORListValQORBody_var back = QORKernelStream::Unstream(QORKernelStream::Stream(body.Get()), other.Get());
      ASSERT_EQ(back.Size(), 1) << feature.Name() << (drawn ? ", drawn" : "");
      for (short dimension = 0; dimension <= 3; ++dimension)
        EXPECT_EQ(back[1]->GetAllCells(dimension).Size(), body->GetAllCells(dimension).Size())
            << feature.Name() << " dimension " << dimension << (drawn ? ", drawn" : "");
      if (body->GetAllCells(3).Size() > 0) {
        EXPECT_NEAR(QORDynCreateMassProperties3D(back[1].Get())->GetVolume(),
                    QORDynCreateMassProperties3D(body.Get())->GetVolume(), 1e-6)
            << feature.Name();
      }
    }
  }

  // The kinds of curves and surfaces that these shapes do not hold, each in the writer's layout, read through
  // as the kernel's reader reads them: a record read otherwise would leave the check's mark behind it.
  std::string text = TextOf(QORKernelStream::Stream(features.front().Result().Get()));
  text = WithRecords(text, "Curve2ds", "Curves",
                     {"3 0 0 1 0 0 1 5 3", "4 0 0 1 0 0 1 2", "5 0 0 1 0 0 1 5 3", "6 0 2 0 0 1 1 2 0",
                      "6 1 1 0 0 1 1 1 2", "7 0 0 2 3 2 0 0 1 1 2 0 0 3 1 3", "7 1 0 1 2 2 0 0 1 1 1 2 0 2 1 2",
                      "9 1.5\n1 0 0 1 0", "8 0 1\n2 0 0 1 0 0 1 5"});
  text = WithRecords(text, "Curves", "Polygon3D",
                     {"3 0 0 0 0 0 1 1 0 0 0 1 0 5 3", "4 0 0 0 0 0 1 1 0 0 0 1 0 2", "5 0 0 0 0 0 1 1 0 0 0 1 0 5 3",
                      "6 0 2 0 0 0 1 1 0 2 0 0", "6 1 1 0 0 0 1 5 5 5 2", "7 0 0 2 3 2 0 0 0 1 1 0 2 0 0 0 3 1 3",
                      "9 1.5 0 0 1\n1 0 0 0 1 0 0"});
  text = WithRecords(
      text, "Surfaces", "Triangulations",
      {"3 0 0 0 0 0 1 1 0 0 0 1 0 5 0.5", "4 0 0 0 0 0 1 1 0 0 0 1 0 5", "5 0 0 0 0 0 1 1 0 0 0 1 0 5 1",
       "6 0 0 1\n2 0 0 0 0 0 1 1 0 0 0 1 0 5", "7 0 0 0 0 0 1\n1 5 0 0 0 0 1", "8 0 0 1 1 0 0 0 0 1 0 1 0 0 1 1 0",
       "8 1 0 1 1 0 0 0 1 0 1 0 1 1 0 0 2 1 1 0 1", "9 0 0 0 0 1 1 2 2 2 2 0 0 0 0 1 0 1 0 0 1 1 0 0 2 1 2 0 2 1 2",
       "10 0 1 0 1\n1 0 0 0 0 0 1 1 0 0 0 1 0", "11 2\n2 0 0 0 0 0 1 1 0 0 0 1 0 5"});
  const QORGeoFactory_var other = QORCreateGeoFactory();
  EXPECT_EQ(
      QORKernelStream::Unstream(WithText(QORKernelStream::Stream(features.front().Result().Get()), text), other.Get())
          .Size(),
      1);

  // Saved drawn and opened again, the part edits and updates as before.
  const auto directory = QORTestSupport::TempDir("StoredShapes");
  const double volume = QORDynCreateMassProperties3D(part.Find(pad.Name()).Result().Get())->GetVolume();
  part.Reopen((directory / "kinds.part").string());
  part.Update();
  Workbench::Feature reopened = part.Find(pad.Name());
  EXPECT_NEAR(QORDynCreateMassProperties3D(reopened.Result().Get())->GetVolume(), volume, 1e-6);
  reopened.SetLength(12);
  part.Update();
  EXPECT_NEAR(QORDynCreateMassProperties3D(reopened.Result().Get())->GetVolume(), volume * 1.2, 1e-6);
}

TEST(StoredShapes, CraftedTextIsRefusedBeforeTheKernelReadsIt) {
  Workbench::Part part;
  const Bytes good = DrawnPadStream(part);
  const std::string text = TextOf(good);
  const std::size_t face = LineAfter(text, "Fa"), edge = LineAfter(text, "Ed"), vertex = LineAfter(text, "Ve");
  const std::string surfaces = std::to_string(CountOf(text, "Surfaces"));
  const std::string curves = std::to_string(CountOf(text, "Curves"));
  ASSERT_LT(face, text.size());
  ASSERT_GT(CountOf(text, "Triangulations"), 0);
  const auto shapes = ShapesOf(text);
  ASSERT_EQ(shapes.size(), static_cast<std::size_t>(CountOf(text, "TShapes")));
  std::vector<std::size_t> edges;
  for (const auto& [kind, line] : shapes)
    if (kind == "Ed") edges.push_back(line);
  ASSERT_GE(edges.size(), 2u);
  const auto ShapeNumber = [&](std::size_t line) {
    std::size_t position = 0;
    while (shapes[position].second != line) ++position;
    return shapes.size() - position;
  };

  struct Case {
    const char* what;
    std::function<std::string()> damage;
  };
  const Case cases[] = {
      {"a face on a surface past the table", [&] { return WithWord(text, face, 2, surfaces + "1"); }},
      {"a face on the surface 0, which names nothing", [&] { return WithWord(text, face, 2, "0"); }},
      {"an edge on a curve past the table",
       [&] { return WithWord(text, text.find('\n', edge) + 1, 1, std::to_string(std::stoi(curves) + 1)); }},
      {"a count of shapes far beyond the text",
       [&] { return WithWord(text, text.find("\nTShapes ") + 1, 1, "99999999"); }},
      {"the text cut in the middle of its shapes", [&] { return text.substr(0, text.size() - text.size() / 4); }},
      {"a vertex's coordinate that does not parse",
       [&] { return WithWord(text, text.find('\n', vertex) + 1, 0, "1.2.3"); }},
      {"a number too long for the reader's buffers",
       [&] { return WithWord(text, text.find('\n', vertex) + 1, 0, "0." + std::string(300, '1')); }},
      {"a sub-shape named before it is read",
       [&] {
         // The first edge's first vertex becomes the whole, which the text names last.
         return WithWord(text, HeldLine(text, edges.front()), 0, "+1");
       }},
      {"a triangle's corner past its triangulation's nodes", [&] { return CornerPastTheNodes(text); }},
      {"a circle of negative radius, which the kernel makes nothing of", [&] { return CircleOfNegativeRadius(text); }},
      {"edges without their curves on the curved faces they bound",
       [&] {
         // Curves on surfaces are the edges' records of kind 2 and 3, on lines that start "2  " or "3  " and
         // go on with a curve, a surface, a location and a range (a face's triangulation is "2  " and one index).
         std::string bare = text.substr(0, text.find("\nTShapes "));
         for (std::size_t line = bare.size() + 1; line < text.size();) {
           const std::size_t end = std::min(text.find('\n', line), text.size());
           const bool onSurface = (text.compare(line, 3, "2  ") == 0 || text.compare(line, 3, "3  ") == 0) &&
                                  Tokens(text.substr(line, end - line)).size() >= 6;
           if (!onSurface) bare += "\n" + text.substr(line, end - line);
           line = end + 1;
         }
         return bare;
       }},
      {"a location that cancels itself, which the kernel would not count",
       [&] {
         std::string located = text;
         return located.replace(located.find("Locations 0"), 11,
                                "Locations 2\n1\n1 0 0 5\n0 1 0 0\n0 0 1 0\n2  1 1 1 -1 0");
       }},
      {"an edge holding an edge",
       [&] {
         // The second edge's first vertex becomes the first edge: a shape's number counts from the last.
         const std::size_t first = ShapeNumber(edges.front());
         return WithWord(text, HeldLine(text, edges[1]), 0, "+" + std::to_string(first));
       }},
  };
  const QORGeoFactory_var factory = QORCreateGeoFactory();
  for (const Case& test : cases) {
    const std::string damaged = test.damage();
    ASSERT_NE(damaged, text) << test.what;
    Damage::Guard guard(test.what);
    EXPECT_EQ(ReadError(WithText(good, damaged), factory.Get()), kDamaged) << test.what;
  }
  EXPECT_EQ(factory->GetObjectCount(), 0);
  EXPECT_EQ(ReadError(good, factory.Get()), "") << "the text as written reads";

  // Locations as the writer lays them out, an elementary one and its inverse, with the whole moved by the first.
  std::string located = text;
  located.replace(located.find("Locations 0"), 11, "Locations 2\n1\n1 0 0 5\n0 1 0 0\n0 0 1 0\n2  1 -1 0");
  located.replace(located.rfind("+1 0"), 4, "+1 1");
  const QORGeoFactory_var other = QORCreateGeoFactory();
  EXPECT_EQ(ReadError(WithText(good, located), other.Get()), "");
}

namespace {

/// The file with the checksum of its body made good again.
Bytes Resealed(Bytes file) {
  // The header is 20 octets and the checksum of the body the last 4.
  constexpr std::size_t kHeader = 20, kTrailer = 4;
  const std::uint32_t crc = QORDocumentCrc32(file.data() + kHeader, file.size() - kHeader - kTrailer);
  for (int shift = 0; shift < 4; ++shift)
    file[file.size() - kTrailer + static_cast<std::size_t>(shift)] = static_cast<std::uint8_t>(crc >> (8 * shift));
  return file;
}

/// The file with the first face of its stored shapes whose surface has a one-digit index moved onto the
/// surface 0, its checksum made good: a one-character change that keeps every length.
Bytes WithAFaceOnNoSurface(Bytes file) {
  const std::string bytes(file.begin(), file.end());
  const std::string mark = "\nFa\n0  1e-07 ";
  std::size_t at = bytes.find(mark);
  while (at != std::string::npos &&
         !(std::isdigit(static_cast<unsigned char>(bytes[at + mark.size()])) && bytes[at + mark.size() + 1] == ' '))
    at = bytes.find(mark, at + 1);
  if (at == std::string::npos) return {};
  file[at + mark.size()] = '0';
  return Resealed(std::move(file));
}

/// The file with the count of bodies of its first stored geometry made one that the octets after it could not
/// hold, its checksum made good: every length stays.
Bytes WithMoreStoredBodiesThanItHolds(Bytes file) {
  const std::string bytes(file.begin(), file.end());
  // The geometry's mark and format, then the length of its shapes' text, the text and the count of bodies.
  const std::size_t at = bytes.find(std::string("QKS\x02", 4));
  if (at == std::string::npos || at + 8 > file.size()) return {};
  std::uint32_t length = 0;
  for (int shift = 0; shift < 4; ++shift) length |= static_cast<std::uint32_t>(file[at + 4 + shift]) << (8 * shift);
  const std::size_t count = at + 8 + length;
  if (count + 4 > file.size()) return {};
  for (int shift = 0; shift < 4; ++shift) file[count + static_cast<std::size_t>(shift)] = 0xFF;
  return Resealed(std::move(file));
}

/// The path of a saved pad whose file `damage` changed.
std::filesystem::path DamagedPad(const char* folder, Bytes (*damage)(Bytes)) {
  const auto path = QORTestSupport::TempDir(folder) / "pad.part";
  {
    Workbench::Part part;
    part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    part.Save(path.string());
  }
  std::ifstream in(path, std::ios::binary);
  const Bytes damaged = damage(Bytes(std::istreambuf_iterator<char>(in), {}));
  in.close();
  EXPECT_FALSE(damaged.empty());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
  return path;
}

}  // namespace

TEST(StoredShapes, APartWhoseStoredFaceLostItsSurfaceIsRefusedOnOpen) {
  const auto path = DamagedPad("StoredShapesPad", WithAFaceOnNoSurface);

  std::string refusal;
  try {
    Workbench::Part opened = Workbench::Part::Open(path.string());
    // Were it opened, an edit of the pad would move the face without surface.
    opened.Update();
    opened.Find("Pad.1").SetLength(30);
    opened.Update();
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORDocumentError")) << thrown->IsA();
    refusal = thrown->GetMessageText().ConvertToChar();
    thrown.Flush();
  }
  EXPECT_NE(refusal.find(kDamaged), std::string::npos) << refusal;
}

TEST(StoredShapes, APartWhoseStoredGeometryCountsMoreBodiesThanItHoldsIsRefusedOnOpenAsDamagedGeometry) {
  const auto path = DamagedPad("StoredShapesCount", WithMoreStoredBodiesThanItHolds);

  std::string refusal;
  try {
    Workbench::Part opened = Workbench::Part::Open(path.string());
    opened.Update();
  } catch (const QORThrown& thrown) {
    const auto* error = dynamic_cast<const QORDocumentError*>(thrown.Get());
    ASSERT_TRUE(error) << thrown->IsA();
    EXPECT_EQ(error->GetReason(), QORDocumentError::Reason::Malformed);
    refusal = thrown->GetMessageText().ConvertToChar();
    thrown.Flush();
  }
  // The container's data do not decode because the geometry in them is damaged, whichever reader found it.
  EXPECT_TRUE(refusal.ends_with(std::string(" do not decode: ") + kDamaged)) << refusal;
}
