// Bodies read from stored geometry that holds what the host's operators never make: a face that holds a vertex
// of its own, faces that a solid holds inside or outside it.

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORKernelStream.h"
#include "Host/Kernel/QORTopTransformationOperator.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

/// The stream's octets from `at`, read as a little-endian word of four.
std::uint32_t WordIn(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 4; ++shift) value |= static_cast<std::uint32_t>(bytes.at(at + shift)) << (8 * shift);
  return value;
}

std::vector<std::uint8_t> Word(std::uint32_t value) {
  std::vector<std::uint8_t> octets;
  for (int shift = 0; shift < 4; ++shift) octets.push_back(static_cast<std::uint8_t>(value >> (8 * shift)));
  return octets;
}

/// The kernel's text of the stream's shapes, after a header of four octets and its length.
std::string ShapesText(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin() + 8, bytes.begin() + 8 + WordIn(bytes, 4)};
}

/// The stream with the shapes' text replaced.
std::vector<std::uint8_t> WithShapesText(const std::vector<std::uint8_t>& bytes, const std::string& text) {
  std::vector<std::uint8_t> out(bytes.begin(), bytes.begin() + 4);
  const std::vector<std::uint8_t> length = Word(static_cast<std::uint32_t>(text.size()));
  out.insert(out.end(), length.begin(), length.end());
  out.insert(out.end(), text.begin(), text.end());
  out.insert(out.end(), bytes.begin() + 8 + WordIn(bytes, 4), bytes.end());
  return out;
}

/// The stream of one body with one more cell, on the sub-shape at `index` of the shapes, with the tag.
std::vector<std::uint8_t> WithCell(std::vector<std::uint8_t> bytes, std::uint32_t index, std::uint32_t tag) {
  // After the text: the count of bodies, then the body's tag, its count of domains and three words a domain; then
  // the count of cells and two words a cell.
  std::size_t at = 8 + WordIn(bytes, 4) + 4;
  at += 8 + 12 * WordIn(bytes, at + 4);
  const std::uint32_t cells = WordIn(bytes, at);
  const std::vector<std::uint8_t> count = Word(cells + 1);
  std::copy(count.begin(), count.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  std::vector<std::uint8_t> entry = Word(index);
  const std::vector<std::uint8_t> tagOctets = Word(tag);
  entry.insert(entry.end(), tagOctets.begin(), tagOctets.end());
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4 + 8 * cells), entry.begin(), entry.end());
  return bytes;
}

/// `text` with its first `from` after `after` replaced by `to`.
void ReplaceAfter(std::string& text, std::size_t after, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from, after);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

/// A box of 10 by 20 by 30 read back, in `factory`, from its stream whose first line of the given kind ("So"
/// for a solid, "Sh" for a shell) names the first shape it holds a second time, turned over: the line names
/// each shape by its orientation and number, then its location, and ends with "*". Null where the text holds
/// no such line or the stream does not read back as one body of six faces.
QORBody_var BoxNamingItsFirstShapeAgainTurned(QORBody* box, const char* kind, QORGeoFactory* factory) {
  const std::vector<std::uint8_t> bytes = QORKernelStream::Stream(box);
  std::string text = ShapesText(bytes);
  const std::size_t line = text.find(std::string("\n") + kind + "\n");
  if (line == std::string::npos) return QORBody_var();
  const std::size_t names = text.find('\n', text.find('\n', line + 4) + 1) + 1;
  const std::size_t end = text.find('*', names);
  std::istringstream held(text.substr(names, end - names));
  std::string shape, location;
  if (!(held >> shape >> location)) return QORBody_var();
  shape[0] = shape[0] == '+' ? '-' : '+';
  text.insert(end, shape + " " + location + " ");
  const QORListValQORBody_var read = QORKernelStream::Unstream(WithShapesText(bytes, text), factory);
  if (read.Size() != 1 || read[1]->GetNbCells(2) != 6) return QORBody_var();
  return read[1];
}

}  // namespace

/// A body streamed with a vertex added first of its shapes, so that the others keep the numbers they are named
/// by, counted from the last, and held inside by one of its faces too; read back into a factory of its own, the
/// kernel's map of the shapes meets the vertex last, after the shapes the body held. Moving it makes a result in
/// which the vertex, outside every edge, is a point of its own beside the body.
class VertexOfItsOwnTest : public KernelTest {
 protected:
  struct Added {
    int shapes;          // the shapes the body's stream holds
    const char* at;      // where the vertex lies, as the stream writes it
    bool lastFace;       // the face that holds it: the stream's last, or its first
    const char* wire;    // that face's wire, as the stream names it
    int vertices;        // the vertices of the body read, the added one among them
    int dimension;       // the body's highest dimension
    QORMathPoint moved;  // where the vertex lies once moved
  };

  void ReadAndMove(QORBody* body, const Added& added) {
    const std::vector<std::uint8_t> bytes = QORKernelStream::Stream(body);
    std::string text = ShapesText(bytes);
    const std::string index = std::to_string(added.shapes + 1);
    ReplaceAfter(text, 0, "TShapes " + std::to_string(added.shapes) + "\n",
                 "TShapes " + index + "\nVe\n1e-07\n" + added.at + "\n0 0\n\n0101101\n*\n");
    ReplaceAfter(text, added.lastFace ? text.rfind("\nFa\n") : text.find("\nFa\n"), std::string(added.wire) + " 0 *",
                 std::string(added.wire) + " 0 i" + index + " 0 *");
    const QORListValQORBody_var bodies = QORKernelStream::Unstream(
        WithCell(WithShapesText(bytes, text), static_cast<std::uint32_t>(added.shapes + 1), 1000), other.Get());
    ASSERT_EQ(bodies.Size(), 1);
    read = bodies[1];
    ASSERT_EQ(read->GetNbDomains(), 1) << "the domains the stream names";
    ASSERT_EQ(read->GetNbCells(0), added.vertices);

    NewJournal();
    auto move =
        QORPGMCreateTopTransformation(other.Get(), &topData, read.Get(), QORMathTransformation(QORMathVector(0, 0, 5)));
    move->Run();
    moved = move->GetResult();
    ASSERT_EQ(moved->GetNbDomains(), 2);
    EXPECT_EQ(moved->GetDomain(1)->GetHighDimension(), added.dimension);
    EXPECT_EQ(moved->GetDomain(1)->GetNbCells(0), added.vertices);
    const QORDomain* point = moved->GetDomain(2);
    EXPECT_EQ(point->GetHighDimension(), 0);
    ASSERT_EQ(point->GetNbCells(), 1);
    EXPECT_LT(point->GetCell(1)->EstimateCenter().DistanceTo(added.moved), 1e-9);
  }

  QORGeoFactory_var other = QORCreateGeoFactory();
  QORBody_var read, moved;
};

TEST_F(VertexOfItsOwnTest, AVertexThatAReadFaceHoldsOfItsOwnIsAPointDomainOfAResultThatKeepsTheFace) {
  // The face, which holds its wire (4), holds the vertex at its middle inside too; its wires hold nothing but
  // edges, and each vertex below them lies on an edge.
  QORBody_var face = Face(QORTopProfile::Rectangle(0, 0, 10, 10, 0));
  ReadAndMove(face.Get(), {12, "5 5 0", false, "+4", 5, 2, {5, 5, 5}});
  if (HasFatalFailure()) return;
  // The face's vertices are the four its edges end and the one it holds of its own, in the body read and in
  // the result made from it.
  for (const QORBody* body : {read.Get(), moved.Get()}) {
    const QORListPtrQORCell faces = body->GetAllCells(2);
    ASSERT_EQ(faces.Size(), 1);
    const QORListPtrQORVertex vertices = body->GetFaceVertices(static_cast<QORFace*>(faces[1]));
    EXPECT_EQ(vertices.Size(), 5);
    EXPECT_EQ(
        std::count_if(vertices.begin(), vertices.end(),
                      [&](const QORVertex* vertex) {
                        return vertex->EstimateCenter().DistanceTo({5, 5, body == moved.Get() ? 5.0 : 0.0}) < 1e-9;
                      }),
        1);
  }
}

TEST_F(KernelTest, AFaceThatAReadSolidHoldsInsideOrOutsideLiesInItsLumpOtherwiseThanForward) {
  QORBody_var box = Box(10, 20, 30);
  const QORDomain* lump = box->GetDomain(1);
  std::vector<std::pair<std::int32_t, short>> senses;
  int forward = 0;
  for (QORCell* face : box->GetAllCells(2)) {
    senses.emplace_back(face->GetPersistentTag(), lump->GetCellOrientation(face));
    forward += senses.back().second == 1;
  }
  ASSERT_GE(forward, 1);
  const std::vector<std::uint8_t> bytes = QORKernelStream::Stream(box.Get());
  const std::string text = ShapesText(bytes);
  // The shell names its six faces by their numbers, each after its orientation.
  const std::size_t shell = text.find("\nSh\n");
  ASSERT_NE(shell, std::string::npos);
  const std::size_t names = text.find('\n', text.find('\n', shell + 4) + 1) + 1;
  std::vector<std::size_t> orientations;
  for (std::size_t at = names; text[at] != '*'; at = text.find(' ', text.find(' ', at) + 1) + 1)
    orientations.push_back(at);
  ASSERT_EQ(orientations.size(), 6u);

  // Each face in turn held inside the shell, then outside it: held otherwise than forward, the face lies in the
  // lump against its own sense, whichever sense the lump held it in; every other face lies in it as before.
  for (const char held : {'i', 'e'}) {
    int turned = 0;
    for (const std::size_t at : orientations) {
      std::string changed = text;
      changed[at] = held;
      QORGeoFactory_var other = QORCreateGeoFactory();
      const QORListValQORBody_var read = QORKernelStream::Unstream(WithShapesText(bytes, changed), other.Get());
      ASSERT_EQ(read.Size(), 1);
      ASSERT_EQ(read[1]->GetNbCells(2), 6);
      for (QORCell* face : read[1]->GetAllCells(2)) {
        const auto was = std::find_if(senses.begin(), senses.end(),
                                      [&](const auto& sense) { return sense.first == face->GetPersistentTag(); });
        ASSERT_NE(was, senses.end());
        const short sense = read[1]->GetDomain(1)->GetCellOrientation(face);
        const auto domains = read[1]->GetCellDomains(face);
        ASSERT_EQ(domains.Size(), 1);
        EXPECT_EQ(domains[1].second, sense);
        if (sense == was->second) continue;
        ++turned;
        EXPECT_EQ(was->second, 1) << held << " at " << at;
        EXPECT_EQ(sense, -1) << held << " at " << at;
      }
    }
    EXPECT_EQ(turned, forward) << "each face held forward, once, when it is held " << held;
  }
}

// A solid read back holding its shell twice, once each way: the lump holds each face both ways, as a seam is
// held by its face.
TEST_F(KernelTest, AShellThatAReadSolidHoldsBothWaysHoldsEachFaceBothWaysInTheLump) {
  QORBody_var box = Box(10, 20, 30);
  QORGeoFactory_var other = QORCreateGeoFactory();
  // The solid names its shell a second time, turned over.
  const QORBody_var read = BoxNamingItsFirstShapeAgainTurned(box.Get(), "So", other.Get());
  ASSERT_TRUE(read);
  const QORDomain* lump = read->GetDomain(1);
  ASSERT_EQ(lump->GetHighDimension(), 3);
  for (QORCell* face : read->GetAllCells(2)) EXPECT_EQ(lump->GetCellOrientation(face), 2);
}

// A shell read back naming one of its faces a second time, turned over: the lump holds that face both ways and
// every other face as the shell holds it.
TEST_F(KernelTest, AFaceThatAReadShellHoldsBothWaysLiesInTheLumpBothWays) {
  QORBody_var box = Box(10, 20, 30);
  std::vector<std::pair<std::int32_t, short>> senses;
  for (QORCell* face : box->GetAllCells(2))
    senses.emplace_back(face->GetPersistentTag(), box->GetDomain(1)->GetCellOrientation(face));
  QORGeoFactory_var other = QORCreateGeoFactory();
  // The shell names its first face a second time, turned over.
  const QORBody_var read = BoxNamingItsFirstShapeAgainTurned(box.Get(), "Sh", other.Get());
  ASSERT_TRUE(read);
  const QORDomain* lump = read->GetDomain(1);
  int both = 0;
  for (QORCell* face : read->GetAllCells(2)) {
    const short sense = lump->GetCellOrientation(face);
    if (sense == 2) {
      ++both;
      continue;
    }
    const auto was = std::find_if(senses.begin(), senses.end(),
                                  [&](const auto& kept) { return kept.first == face->GetPersistentTag(); });
    ASSERT_NE(was, senses.end());
    EXPECT_EQ(sense, was->second);
  }
  EXPECT_EQ(both, 1);
}

TEST_F(VertexOfItsOwnTest, AVertexThatAFaceOfAReadSolidHoldsOfItsOwnIsAPointDomainOfAResultThatKeepsTheSolid) {
  // The last face of the box's shell holds the vertex inside; the other faces hold nothing but wires, and the one
  // that holds a vertex of its own is walked.
  QORBody_var box = Box(10, 20, 30);
  ReadAndMove(box.Get(), {36, "5 5 5", true, "+6", 9, 3, {5, 5, 10}});
}

/// The one face of the body that holds the vertex, or null.
const QORFace* HolderOf(const QORBody* body, const QORCell* vertex) {
  const QORFace* holder = nullptr;
  for (QORCell* face : body->GetAllCells(2)) {
    const QORListPtrQORVertex vertices = body->GetFaceVertices(static_cast<QORFace*>(face));
    if (std::find(vertices.begin(), vertices.end(), vertex) == vertices.end()) continue;
    if (holder) return nullptr;
    holder = static_cast<const QORFace*>(face);
  }
  return holder;
}

TEST_F(VertexOfItsOwnTest, AVertexThatAFaceKeptByARoundingHoldsOfItsOwnStaysAPointDomainOfItsResult) {
  QORBody_var box = Box(10, 20, 30);
  ReadAndMove(box.Get(), {36, "5 5 5", true, "+6", 9, 3, {5, 5, 10}});
  if (HasFatalFailure()) return;
  const QORCell* vertex = moved->GetDomain(2)->GetCell(1);
  const QORFace* holder = HolderOf(moved.Get(), vertex);
  ASSERT_NE(holder, nullptr);
  // Rounding an edge that has no vertex on that face (an edge of the opposite face) makes a new solid that keeps
  // the face as the moved box holds it, and with it the point beside its lump.
  const QORListPtrQORVertex corners = moved->GetFaceVertices(holder);
  QORListPtrQOREdge rounded;
  for (QORCell* edge : moved->GetAllCells(1)) {
    const QORListPtrQORVertex ends = moved->GetEdgeVertices(static_cast<QOREdge*>(edge));
    if (rounded.Size() == 0 && std::none_of(ends.begin(), ends.end(), [&](const QORVertex* end) {
          return std::find(corners.begin(), corners.end(), end) != corners.end();
        }))
      rounded.Append(static_cast<QOREdge*>(edge));
  }
  ASSERT_EQ(rounded.Size(), 1);
  NewJournal();
  auto round = QORPGMCreateTopFillet(other.Get(), &topData, moved.Get(), rounded, 1);
  round->Run();
  const QORBody_var result = round->GetResult();
  ASSERT_TRUE(result->ContainsCell(holder)) << "the face that holds the vertex is kept";
  ASSERT_EQ(result->GetNbDomains(), 2);
  EXPECT_EQ(result->GetDomain(1)->GetHighDimension(), 3);
  EXPECT_EQ(result->GetDomain(1)->GetNbCells(2), 7);
  const QORDomain* point = result->GetDomain(2);
  EXPECT_EQ(point->GetHighDimension(), 0);
  ASSERT_EQ(point->GetNbCells(), 1);
  EXPECT_EQ(point->GetCell(1), vertex);
}
