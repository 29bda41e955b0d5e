#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Host/Kernel/QORBodyChecker.h"
#include "Host/Kernel/QORKernelStream.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

constexpr double kRadius = 20;
constexpr double kWalls[] = {5.0, 19.5, 19.7, 19.9};

/// The walls of a strip cut nearly tangent to a cylinder's side meet it at edges so sharp that some sizes of a
/// dressing fit and some do not.
class DressUpSoundness : public KernelTest {
 protected:
  /// Dresses each of the two edges where the wall meets the side, by each kind and size in turn: whether
  /// each was handed out, checking that what is handed out is sound as a whole.
  std::vector<bool> DressTheWallEdges(QORBody* body, double wall, double height) {
    std::vector<bool> handedOut;
    for (const int side : {1, -1}) {
      const QORMathPoint middle{wall, side * std::sqrt(kRadius * kRadius - wall * wall), height};
      QOREdge* edge = EdgeThrough(body, middle);
      EXPECT_TRUE(edge) << "the wall at " << wall << " meets the side along a line";
      if (!edge) continue;
      for (const bool chamfer : {false, true})
        for (const double size : {0.3, 1.0, 3.0}) {
          SCOPED_TRACE("wall " + std::to_string(wall) + ", side " + std::to_string(side) +
                       (chamfer ? ", chamfer " : ", fillet ") + std::to_string(size));
          NewJournal();
          QORListPtrQOREdge edges;
          edges.Append(edge);
          auto dressing = chamfer ? QORPGMCreateTopChamfer(factory.Get(), &topData, body, edges, size)
                                  : QORPGMCreateTopFillet(factory.Get(), &topData, body, edges, size);
          const std::string error = ErrorOf([&] { dressing->Run(); });
          handedOut.push_back(error.empty());
          if (!error.empty()) {
            EXPECT_FALSE(dressing->GetResult());
            continue;
          }
          EXPECT_TRUE(dressing->GetResult());
          if (dressing->GetResult()) {
            EXPECT_EQ(QORBodyChecker::CountAnomalies(*dressing->GetResult()), 0);
          }
        }
    }
    return handedOut;
  }

  /// A plate with the cylinder, cut down to the plate by the strip, standing on it, and `others` small bosses
  /// beside it, far from the wall.
  QORBody_var BossOnAPlate(double wall, int others) {
    QORBody_var cylinder = Cylinder(0, 0, kRadius, 0, 30);
    QORBody_var cut = Boolean(QORBooleanType::Difference, cylinder.Get(), Box(wall + 25, 60, 32, -25, -30, -1).Get());
    QORBody_var plate = Box(100, 100, 10, -50, -50, -10);
    for (int other = 0; other < others; ++other)
      plate = Boolean(QORBooleanType::Union, plate.Get(),
                      Box(6, 6, 5, -45 + 80 * (other % 2), 35 - 80 * (other / 2), -1).Get());
    return Boolean(QORBooleanType::Union, plate.Get(), cut.Get());
  }
};

}  // namespace

// A dressing refuses a result the kernel finds unsound, and what it hands out is sound as a whole.
TEST_F(DressUpSoundness, ADressingHandsOutOnlyBodiesTheKernelFindsSoundAsAWhole) {
  std::vector<bool> handedOut;
  for (const double wall : kWalls) {
    QORBody_var cylinder = Cylinder(0, 0, kRadius, 0, 30);
    QORBody_var cut = Boolean(QORBooleanType::Difference, cylinder.Get(), Box(wall + 5, 60, 10, -5, -30, 20).Get());
    const std::vector<bool> dressed = DressTheWallEdges(cut.Get(), wall, 25);
    handedOut.insert(handedOut.end(), dressed.begin(), dressed.end());
  }
  EXPECT_GT(std::count(handedOut.begin(), handedOut.end(), true), 0);
}

// The face a boss stands on, which a dressing of the boss changes, holds the footprints of other bosses far
// from the dressed edge: the dressing refuses what it refuses with the boss alone on the plate, and what it
// hands out is as sound.
TEST_F(DressUpSoundness, BossesFarFromTheDressedEdgeChangeNothingOfWhatADressingRefuses) {
  for (const double wall : kWalls) {
    QORBody_var alone = BossOnAPlate(wall, 0), among = BossOnAPlate(wall, 4);
    const std::vector<bool> handedOut = DressTheWallEdges(alone.Get(), wall, 15);
    EXPECT_EQ(DressTheWallEdges(among.Get(), wall, 15), handedOut) << "the wall at " << wall;
    if (wall > 19) {
      EXPECT_GT(std::count(handedOut.begin(), handedOut.end(), false), 0) << "the wall at " << wall;
    }
  }
}

namespace {

/// The kernel's text of a stream's shapes: it follows the stream's mark, its format and its length.
std::string ShapesOf(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t length = 0;
  for (int shift = 0; shift < 4; ++shift) length |= static_cast<std::uint32_t>(bytes[4 + shift]) << (8 * shift);
  return {bytes.begin() + 8, bytes.begin() + 8 + length};
}

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 4; ++shift) out.push_back(static_cast<std::uint8_t>(value >> (8 * shift)));
}

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 4; ++shift) value |= static_cast<std::uint32_t>(bytes[at + shift]) << (8 * shift);
  return value;
}

/// The stream of one body with its shapes' text replaced: the body and its domains as they were, no entry for
/// a cell (reading makes its cells afresh) and no axis system.
std::vector<std::uint8_t> WithShapes(const std::vector<std::uint8_t>& bytes, const std::string& text) {
  std::size_t at = 8 + ShapesOf(bytes).size();
  std::vector<std::uint8_t> out(bytes.begin(), bytes.begin() + 4);
  AppendU32(out, static_cast<std::uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
  const std::uint32_t bodies = U32At(bytes, at);
  std::size_t end = at + 4;
  for (std::uint32_t body = 0; body < bodies; ++body) end += 8 + 12 * std::size_t{U32At(bytes, end + 4)};
  out.insert(out.end(), bytes.begin() + at, bytes.begin() + end);
  AppendU32(out, 0);
  AppendU32(out, 0);
  return out;
}

/// Where the faces of the text's first shell are listed: after "Sh", an empty line for its geometry and its
/// flags, a line of "+N L" or "-N L" pairs (orientation and shape, location) that ends with "*".
std::pair<std::size_t, std::size_t> ShellFaces(const std::string& text) {
  std::size_t at = text.find("\nSh\n");
  if (at == std::string::npos) return {0, 0};
  for (int line = 0; line < 3; ++line) at = text.find('\n', at + 1);
  const std::size_t start = at + 1;
  return {start, text.find('\n', start)};
}

/// The pairs of the first shell's list of faces.
std::vector<std::string> ShellFacePairs(const std::string& text) {
  const auto [start, end] = ShellFaces(text);
  std::istringstream line(text.substr(start, end - start));
  std::vector<std::string> pairs;
  std::string shape, location;
  while (line >> shape && shape != "*" && line >> location) pairs.push_back(shape + " " + location);
  return pairs;
}

/// The text with the first shell's faces listed as `pairs`.
std::string WithShellFaces(std::string text, const std::vector<std::string>& pairs) {
  std::string line;
  for (const std::string& pair : pairs) line += pair + " ";
  const auto [start, end] = ShellFaces(text);
  return text.replace(start, end - start, line + "*");
}

/// A box of 40 by 30 by 10 read back from a stream whose shapes' text `edit` changed, in a factory of its own.
class DamagedBox : public DressUpSoundness {
 protected:
  QORGeoFactory_var other = QORCreateGeoFactory();

  QORBody_var ReadBack(const std::function<std::string(const std::string&)>& edit) {
    return ReadBack(Box(40, 30, 10).Get(), edit);
  }

  /// The body read back from a stream of `body` whose shapes' text `edit` changed, in a factory of its own.
  QORBody_var ReadBack(QORBody* body, const std::function<std::string(const std::string&)>& edit) {
    const std::vector<std::uint8_t> bytes = QORKernelStream::Stream(body);
    QORGeoFactory_var fresh = QORCreateGeoFactory();
    other = fresh;
    const QORListValQORBody_var back = QORKernelStream::Unstream(WithShapes(bytes, edit(ShapesOf(bytes))), other.Get());
    return back.Size() == 1 ? back[1] : QORBody_var();
  }

  /// The error of dressing the edge whose centre is `middle` by a fillet or a chamfer of 3, "" when the dressing
  /// hands out a body.
  std::string DressingError(QORBody* body, const QORMathPoint& middle, bool chamfer) {
    QOREdge* edge = EdgeThrough(body, middle);
    EXPECT_TRUE(edge);
    if (!edge) return "no edge";
    NewJournal();
    QORListPtrQOREdge edges;
    edges.Append(edge);
    auto dressing = chamfer ? QORPGMCreateTopChamfer(other.Get(), &topData, body, edges, 3)
                            : QORPGMCreateTopFillet(other.Get(), &topData, body, edges, 3);
    const std::string error = ErrorOf([&] { dressing->Run(); });
    EXPECT_EQ(error.empty(), static_cast<bool>(dressing->GetResult()));
    return error;
  }
};

constexpr const char* kFilletRefused = "The fillet radius is too large for this edge.";
constexpr const char* kChamferRefused = "The chamfer distance is too large for this edge.";

}  // namespace

// The box read back whole is dressed: what the other tests of damaged boxes refuse, the damage refuses.
TEST_F(DamagedBox, ReadBackWholeItIsDressed) {
  QORBody_var box = ReadBack([](const std::string& text) { return text; });
  ASSERT_TRUE(box);
  EXPECT_EQ(ShellFacePairs(ShapesOf(QORKernelStream::Stream(box.Get()))).size(), 6u);
  for (const bool chamfer : {false, true}) EXPECT_EQ(DressingError(box.Get(), {40, 15, 10}, chamfer), "");
}

// A face of the shell turned over, wherever it lies, leaves a result whose shell is not consistently oriented
// (each edge of that face runs the same way in both faces it bounds): no dressing hands it out, even where the
// face is one the dressing keeps as it was.
TEST_F(DamagedBox, ADressingRefusesAResultWhoseShellIsNotConsistentlyOriented) {
  for (std::size_t turned = 0; turned < 6; ++turned) {
    QORBody_var box = ReadBack([&](const std::string& text) {
      std::vector<std::string> pairs = ShellFacePairs(text);
      if (pairs.size() == 6) pairs[turned][0] = pairs[turned][0] == '+' ? '-' : '+';
      return WithShellFaces(text, pairs);
    });
    ASSERT_TRUE(box);
    EXPECT_GT(QORBodyChecker::CountAnomalies(*box), 0) << "face " << turned;
    EXPECT_EQ(DressingError(box.Get(), {40, 15, 10}, false), kFilletRefused) << "face " << turned;
    EXPECT_EQ(DressingError(box.Get(), {40, 15, 10}, true), kChamferRefused) << "face " << turned;
  }
}

// A face left out of the shell, wherever it lies, leaves a result whose shell is open: no dressing hands it out.
TEST_F(DamagedBox, ADressingRefusesAResultWhoseShellIsOpen) {
  for (std::size_t missing = 0; missing < 6; ++missing) {
    QORBody_var box = ReadBack([&](const std::string& text) {
      std::vector<std::string> pairs = ShellFacePairs(text);
      if (pairs.size() == 6) pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(missing));
      return WithShellFaces(text, pairs);
    });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetNbCells(2), 5) << "face " << missing;
    EXPECT_EQ(DressingError(box.Get(), {40, 15, 10}, false), kFilletRefused) << "face " << missing;
    EXPECT_EQ(DressingError(box.Get(), {40, 15, 10}, true), kChamferRefused) << "face " << missing;
  }
}

// A corner moved half a unit off the three edges it ends, away from the dressed edge but on faces the dressing
// changes: the result's shell holds together, but those faces' edges no longer meet the vertex they end at, and
// no dressing hands it out.
TEST_F(DamagedBox, ADressingRefusesAResultWithAChangedFaceWhoseEdgesMissTheirVertex) {
  double x = 0, y = 0, z = 0;
  QORBody_var box = ReadBack([&](std::string text) {
    // A vertex is "Ve", its tolerance, its point.
    const std::size_t start = text.find('\n', text.find("\nVe\n") + 4) + 1;
    const std::size_t end = text.find('\n', start);
    std::istringstream(text.substr(start, end - start)) >> x >> y >> z;
    std::ostringstream moved;
    moved << x << " " << y << " " << (z > 5 ? z - 0.5 : z + 0.5);
    return text.replace(start, end - start, moved.str());
  });
  ASSERT_TRUE(box);
  ASSERT_GT(QORBodyChecker::CountAnomalies(*box), 0);
  // The edge across the box from the corner, on the corner's face of constant z, whose ends lie on the faces
  // of constant y, one of which holds the corner.
  const QORMathPoint across{x < 20 ? 40.0 : 0.0, 15, z};
  EXPECT_EQ(DressingError(box.Get(), across, false), kFilletRefused);
  EXPECT_EQ(DressingError(box.Get(), across, true), kChamferRefused);
}

namespace {

/// The text with a place of its own that moves nothing, and the first edge of its `wire`-th wire ("Wi", counted
/// from 0 in the order of the text) used at that place: the same edge, where it was, but to the kernel another
/// edge than the one the face beside it holds. Empty where the text holds a place already or fewer wires.
std::string WithAnEdgeUsedAtAPlaceOfItsOwn(const std::string& text, int wire) {
  const std::size_t places = text.find("\nLocations 0\n");
  if (places == std::string::npos) return "";
  std::size_t at = places;
  for (int found = -1; found < wire;) {
    at = text.find("\nWi\n", at + 1);
    if (at == std::string::npos) return "";
    ++found;
  }
  // A wire is "Wi", a line for its geometry, a line of its flags, then its edges as "+N L" pairs ending in "*".
  for (int line = 0; line < 3; ++line) at = text.find('\n', at + 1);
  std::istringstream pairs(text.substr(at + 1, text.find('\n', at + 1) - at - 1));
  std::string edge, place;
  if (!(pairs >> edge >> place) || place != "0") return "";
  std::string result = text;
  result.replace(at + 1 + edge.size() + 1, 1, "1");
  return result.replace(places, 13, "\nLocations 1\n1\n1 0 0 0\n0 1 0 0\n0 0 1 0\n");
}

}  // namespace

// One edge of one face, wherever it lies, used at a place of its own that moves nothing: the shell looks closed
// and each edge runs opposite ways in the faces beside it, but to the kernel the face holds an edge that no other
// face holds and the shell is open there. No dressing hands it out, even where the face is one the dressing keeps.
TEST_F(DamagedBox, ADressingRefusesAResultWhoseShellHoldsAnEdgeAtAPlaceOfItsOwn) {
  const std::string text = ShapesOf(QORKernelStream::Stream(Box(40, 30, 10).Get()));
  for (int wire = 0; wire < 6; ++wire) {
    SCOPED_TRACE("wire " + std::to_string(wire));
    ASSERT_NE(WithAnEdgeUsedAtAPlaceOfItsOwn(text, wire), "");
    QORBody_var box = ReadBack([&](const std::string& text) { return WithAnEdgeUsedAtAPlaceOfItsOwn(text, wire); });
    ASSERT_TRUE(box);
    EXPECT_GT(QORBodyChecker::CountAnomalies(*box), 0);
    EXPECT_EQ(DressingError(box.Get(), {40, 15, 10}, false), kFilletRefused);
    EXPECT_EQ(DressingError(box.Get(), {40, 15, 10}, true), kChamferRefused);
  }
}

namespace {

/// The text with each line that begins with one of the `from` texts beginning with the matching `to` instead.
std::string WithLinesBegun(const std::string& text, const std::vector<std::pair<std::string, std::string>>& changes) {
  std::istringstream lines(text);
  std::string result, line;
  while (std::getline(lines, line)) {
    for (const auto& [from, to] : changes)
      if (line.rfind(from, 0) == 0) {
        line = to + line.substr(from.size());
        break;
      }
    result += line + "\n";
  }
  return result;
}

/// The text with the face whose surface is the `surface`-th of the text's list turned over in its shell and its
/// wires turned over in it: each of its edges runs as before in the shell, but about the face the other way.
/// A shape is "Ve", "Ed", "Wi", "Fa", "Sh", "So" or "Co", its data, then a line of its sub-shapes that ends with
/// "*"; the text numbers its shapes from the last listed, 1, to the first.
std::string WithFaceTurnedOver(const std::string& text, int surface) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::size_t at = 0;
  while (at < lines.size() && lines[at].rfind("TShapes ", 0) != 0) ++at;
  if (at == lines.size()) return text;
  const int count = std::stoi(lines[at].substr(8));
  const auto turned = [](std::string line, const std::string& number) {
    std::istringstream pairs(line);
    std::string shape, location, result;
    while (pairs >> shape && shape != "*" && pairs >> location) {
      if (number.empty() || shape.substr(1) == number) shape[0] = shape[0] == '+' ? '-' : '+';
      result += shape + " " + location + " ";
    }
    return result + "*";
  };
  int position = 0;
  std::string face;
  for (std::size_t line = at + 1; line < lines.size(); ++line) {
    static const std::vector<std::string> kinds = {"Ve", "Ed", "Wi", "Fa", "Sh", "So", "Co"};
    if (std::find(kinds.begin(), kinds.end(), lines[line]) == kinds.end()) continue;
    ++position;
    std::size_t subShapes = line + 1;
    while (subShapes < lines.size() && (lines[subShapes].empty() || lines[subShapes].back() != '*')) ++subShapes;
    if (subShapes == lines.size()) return text;
    std::istringstream data(lines[line + 1]);
    int flag = 0, onSurface = 0;
    double tolerance = 0;
    if (lines[line] == "Fa" && data >> flag >> tolerance >> onSurface && onSurface == surface) {
      face = std::to_string(count + 1 - position);
      lines[subShapes] = turned(lines[subShapes], "");
    } else if (lines[line] == "Sh" && !face.empty()) {
      lines[subShapes] = turned(lines[subShapes], face);
    }
    line = subShapes;
  }
  std::string result;
  for (const std::string& line : lines) result += line + "\n";
  return result;
}

}  // namespace

// A face that the dressing changes is unsound in the body it is given, in a way that leaves the result's shell
// closed and consistently oriented: no dressing hands it out. The box's top face, at z = 10, is the third of its
// text's surfaces; the plate's hole, of radius 3 about (20, 15), is seen on the top face's plane, whose origin
// is the hole's centre, as a circle about (0, 0); the hole's vertices lie at (23, 15). The second plate's holes,
// of radius 6 about (20, 15) and of radius 1 about (8, 15), are seen on its top face's plane, whose origin is the
// first hole's centre, the second about (-12, 0); the second hole's vertices lie at (9, 15).
TEST_F(DamagedBox, ADressingRefusesAResultWithAChangedFaceThatIsUnsound) {
  QORBody_var box = Box(40, 30, 10);
  QORBody_var plate = Boolean(QORBooleanType::Difference, box.Get(), Cylinder(20, 15, 3, -1, 12).Get());
  QORBody_var wide = Boolean(QORBooleanType::Difference, box.Get(), Cylinder(20, 15, 6, -1, 12).Get());
  QORBody_var holes = Boolean(QORBooleanType::Difference, wide.Get(), Cylinder(8, 15, 1, -1, 12).Get());
  // The small hole, its vertices and its curves moved to (20, 18), inside the large one.
  const auto smallHoleMovedIn = [](const std::string& text) {
    return WithLinesBegun(
        text, {{"2 8 15 ", "2 20 18 "}, {"1 9 15 ", "1 21 18 "}, {"9 15 ", "21 18 "}, {"2 -12 0 ", "2 0 3 "}});
  };
  // Each edge of a whole circle, whose curves run from 0 to 2 pi, running twice round instead.
  const auto circlesRunTwice = [](const std::string& text) {
    const std::string once = " 0 6.28318530717959";
    std::istringstream lines(text);
    std::string result, line;
    while (std::getline(lines, line)) {
      if ((line.rfind("1  ", 0) == 0 || line.rfind("2  ", 0) == 0) && line.size() > once.size() &&
          line.compare(line.size() - once.size(), once.size(), once) == 0)
        line = line.substr(0, line.size() - once.size()) + " 0 12.5663706143592";
      result += line + "\n";
    }
    return result;
  };
  // The hole, its vertices and its curves moved along x by `dx`, its circles on the planes with them.
  const auto holeMoved = [](double dx) {
    const std::string x = std::to_string(20 + dx), seam = std::to_string(23 + dx), u = std::to_string(dx);
    return [=](const std::string& text) {
      return WithLinesBegun(text, {{"2 20 15 ", "2 " + x + " 15 "},
                                   {"1 23 15 ", "1 " + seam + " 15 "},
                                   {"23 15 ", seam + " 15 "},
                                   {"2 0 0 ", "2 " + u + " 0 "}});
    };
  };
  struct Damage {
    const char* what;
    QORBody* body;
    std::function<std::string(const std::string&)> edit;
    QORMathPoint dressed;
  };
  const Damage damages[] = {
      {"the top face's edge at x = 0 lifted off its plane",
       box.Get(),
       [](const std::string& text) {
         return WithLinesBegun(text, {{"1 0 30 10 ", "1 0 30 10.5 "}});
       },
       {40, 15, 10}},
      {"the top face's wire turned the wrong way about it",
       box.Get(),
       [](const std::string& text) { return WithFaceTurnedOver(text, 3); },
       {40, 15, 10}},
      {"the plate's hole moved across the top face's outer wire", plate.Get(), holeMoved(19), {0, 15, 10}},
      {"the second plate's small hole moved into its large one", holes.Get(), smallHoleMovedIn, {0, 15, 10}},
      {"the plate's hole's circles run twice round", plate.Get(), circlesRunTwice, {0, 15, 10}},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    QORBody_var damaged = ReadBack(damage.body, damage.edit);
    ASSERT_TRUE(damaged);
    EXPECT_GT(QORBodyChecker::CountAnomalies(*damaged), 0);
    EXPECT_EQ(DressingError(damaged.Get(), damage.dressed, false), kFilletRefused);
    EXPECT_EQ(DressingError(damaged.Get(), damage.dressed, true), kChamferRefused);
  }
}

namespace {

/// The number, in the text's list of surfaces, of its first cylinder (a line that begins with "2 "), or 0.
int FirstCylinder(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line) && line.rfind("Surfaces ", 0) != 0) {
  }
  const int count = in ? std::stoi(line.substr(9)) : 0;
  for (int surface = 1; surface <= count && std::getline(in, line);) {
    if (line.empty() || line[0] < '1' || line[0] > '9' || line[1] != ' ') continue;
    if (line[0] == '2') return surface;
    ++surface;
  }
  return 0;
}

}  // namespace

// The box's corner over (40, 30) is rounded by 5 before it is read back, and the edge where that round meets the
// top is dressed, which changes the rounded face: a dressing hands out the result where the rounded face is
// sound, and refuses it where that face is turned over or one of its lines lies a turn round the cylinder from
// the rest of its wire.
TEST_F(DamagedBox, ADressingRefusesAResultWithAChangedRoundedFaceThatIsUnsound) {
  QORBody_var box = Box(40, 30, 10);
  QORBody_var rounded = Fillet(box.Get(), EdgeThrough(box.Get(), {40, 30, 5}), 5);
  ASSERT_TRUE(rounded);
  const double side = 5 * std::sqrt(0.5);
  const QORMathPoint topOfTheRound{35 + side, 25 + side, 10};
  const std::string text = ShapesOf(QORKernelStream::Stream(rounded.Get()));
  ASSERT_GT(FirstCylinder(text), 0);

  QORBody_var whole = ReadBack(rounded.Get(), [](const std::string& text) { return text; });
  ASSERT_TRUE(whole);
  EXPECT_EQ(DressingError(whole.Get(), topOfTheRound, false), "");
  EXPECT_EQ(DressingError(whole.Get(), topOfTheRound, true), "");

  // The round's curve on the cylinder at its foot runs from the angle -pi/2 at its start, the line of the text's
  // curves on surfaces that begins so: a turn on, at 3 pi/2, it lies where it did, but the rounded face's wire
  // no longer closes in the cylinder's parameters.
  const struct {
    const char* what;
    std::function<std::string(const std::string&)> edit;
  } damages[] = {
      {"the rounded face turned over",
       [](const std::string& text) { return WithFaceTurnedOver(text, FirstCylinder(text)); }},
      {"the foot of the round a turn round the cylinder",
       [](const std::string& text) {
         return WithLinesBegun(text, {{"1 -1.5707963267948966 0 1 0 ", "1 4.7123889803846897 0 1 0 "}});
       }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    ASSERT_NE(damage.edit(text), text);
    QORBody_var damaged = ReadBack(rounded.Get(), damage.edit);
    ASSERT_TRUE(damaged);
    EXPECT_GT(QORBodyChecker::CountAnomalies(*damaged), 0);
    EXPECT_EQ(DressingError(damaged.Get(), topOfTheRound, false), kFilletRefused);
    EXPECT_EQ(DressingError(damaged.Get(), topOfTheRound, true), kChamferRefused);
  }
}

// The box's corner over (40, 30) is rounded by 5 and a hole of radius 3 goes down through (30, 19): the circles
// of the round and of the hole meet, away from the quarter that the round keeps of its circle, and the top face,
// which a dressing of the front's top edge changes, is sound. Moved to (37, 27), the hole crosses the round: no
// dressing hands that out. The top face's plane has its origin at (20, 15), where the hole's circle on it is
// centred at (10, 4); its seam's vertices lie at (33, 19).
TEST_F(DamagedBox, ADressingRefusesAResultWithAChangedFaceWhoseHoleCrossesARoundedCorner) {
  QORBody_var box = Box(40, 30, 10);
  QORBody_var rounded = Fillet(box.Get(), EdgeThrough(box.Get(), {40, 30, 5}), 5);
  ASSERT_TRUE(rounded);
  QORBody_var holed = Boolean(QORBooleanType::Difference, rounded.Get(), Cylinder(30, 19, 3, -1, 12).Get());
  ASSERT_TRUE(holed);
  const QORMathPoint frontTop{20, 0, 10};

  QORBody_var whole = ReadBack(holed.Get(), [](const std::string& text) { return text; });
  ASSERT_TRUE(whole);
  EXPECT_EQ(QORBodyChecker::CountAnomalies(*whole), 0);
  EXPECT_EQ(DressingError(whole.Get(), frontTop, false), "");
  EXPECT_EQ(DressingError(whole.Get(), frontTop, true), "");

  const auto across = [](const std::string& text) {
    return WithLinesBegun(
        text, {{"2 30 19 ", "2 37 27 "}, {"1 33 19 ", "1 40 27 "}, {"33 19 ", "40 27 "}, {"2 10 4 ", "2 17 12 "}});
  };
  const std::string text = ShapesOf(QORKernelStream::Stream(holed.Get()));
  ASSERT_NE(across(text), text);
  QORBody_var crossing = ReadBack(holed.Get(), across);
  ASSERT_TRUE(crossing);
  EXPECT_GT(QORBodyChecker::CountAnomalies(*crossing), 0);
  EXPECT_EQ(DressingError(crossing.Get(), frontTop, false), kFilletRefused);
  EXPECT_EQ(DressingError(crossing.Get(), frontTop, true), kChamferRefused);
}
