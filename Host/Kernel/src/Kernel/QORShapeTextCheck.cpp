// The check of the kernel's shape text before the kernel reads it: its format, locations, geometry, polygons and
// shapes.

#include "Host/Kernel/src/QORShapeTextCheck.h"

#include <Geom2d_Curve.hxx>
#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

// The text, as the kernel's writer lays it out: a line naming the format, then sections each led by its
// word and its count: locations, curves of the plane, curves, polygons, polygons on triangulations,
// surfaces, triangulations, and the shapes, each after those it holds; the shape written last names the
// whole. Tokens are parted by white space, and the kernel's reader takes them one by one into buffers of a
// fixed size, so a token longer than any the writer writes is refused too.

namespace {

/// Thrown inside the check on the first fault, and caught at its top.
struct Refused {};

[[noreturn]] void Refuse() { throw Refused{}; }

constexpr std::array<std::string_view, 3> kFormats{"CASCADE Topology V1, (c) Matra-Datavision",
                                                   "CASCADE Topology V2, (c) Matra-Datavision",
                                                   "CASCADE Topology V3, (c) Open Cascade"};
/// The format that writes the ends of each curve on a surface after it.
constexpr int kFormatWithEndPoints = 2;
/// The format that says whether a triangulation keeps normals.
constexpr int kFormatWithNormals = 3;

/// Longer than any number or word the writer writes, and well within the reader's buffers.
constexpr std::size_t kLongestToken = 64;
/// How deep trimmed, offset, extruded and revolved geometry may nest: the reader recurses once a level.
constexpr int kDeepestGeometry = 32;
/// How deep shapes may nest: the kernel walks a shape by recursion too.
constexpr int kDeepestShape = 256;
/// The highest degree of the kernel's Bezier and B-spline curves and surfaces.
constexpr int kHighestDegree = 25;

bool IsSpace(char character) {
  return character == ' ' || character == '\t' || character == '\n' || character == '\v' || character == '\f' ||
         character == '\r';
}

/// The tokens of the text, read as the kernel's reader reads them, each checked for what it must be.
class Tokens {
 public:
  Tokens(std::string_view text, std::size_t from) : text_(text), at_(from) {}

  std::string_view Next() {
    Skip();
    const std::size_t start = at_;
    while (at_ < text_.size() && !IsSpace(text_[at_])) ++at_;
    if (at_ == start || at_ - start > kLongestToken) Refuse();
    return text_.substr(start, at_ - start);
  }
  void Word(std::string_view expected) {
    if (Next() != expected) Refuse();
  }
  std::int32_t Int() { return IntOf(Next()); }
  static std::int32_t IntOf(std::string_view token) {
    std::int64_t value = 0;
    const char* end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, value);
    if (error != std::errc() || stop != end || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
      Refuse();
    return static_cast<std::int32_t>(value);
  }
  double Real() {
    const std::string_view token = Next();
    double value = 0;
    const char* end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) Refuse();
    return value;
  }
  /// A switch written as 0 or 1.
  bool Flag() {
    const std::string_view token = Next();
    if (token != "0" && token != "1") Refuse();
    return token == "1";
  }
  std::int32_t Within(std::int32_t lowest, std::int32_t highest) {
    const std::int32_t value = Int();
    if (value < lowest || value > highest) Refuse();
    return value;
  }
  /// An index of an entry defined before, from 1.
  std::int32_t Index(std::size_t defined) { return Within(1, static_cast<std::int32_t>(defined)); }
  /// A count of entries of `tokensEach` tokens or more, refused when the rest of the text could not hold them.
  std::int32_t Count(std::size_t tokensEach, std::int32_t lowest = 0) {
    const std::int32_t count = Int();
    if (count < lowest || static_cast<std::uint64_t>(count) > Room(tokensEach)) Refuse();
    return count;
  }
  /// The most entries of `tokensEach` tokens that the rest of the text can hold: a token takes a character
  /// and the space after it.
  std::uint64_t Room(std::uint64_t tokensEach) const {
    return (static_cast<std::uint64_t>(text_.size() - at_) + 1) / (2 * tokensEach);
  }
  std::size_t NextStart() {
    Skip();
    return at_;
  }
  std::size_t End() const { return at_; }
  bool AtEnd() {
    Skip();
    return at_ == text_.size();
  }
  std::string_view Text() const { return text_; }

 private:
  void Skip() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }
  std::string_view text_;
  std::size_t at_;
};

struct Vector {
  double x = 0, y = 0, z = 0;
};

Vector VectorOf(Tokens& tokens, int dimensions) {
  Vector vector;
  vector.x = tokens.Real();
  vector.y = tokens.Real();
  if (dimensions == 3) vector.z = tokens.Real();
  return vector;
}

double Norm(const Vector& vector) { return std::hypot(vector.x, vector.y, vector.z); }

/// A direction: the kernel makes it by dividing by its length, which must not be nothing.
Vector Direction(Tokens& tokens, int dimensions) {
  const Vector direction = VectorOf(tokens, dimensions);
  const double norm = Norm(direction);
  if (!(norm > std::numeric_limits<double>::min()) || !std::isfinite(norm)) Refuse();
  return {direction.x / norm, direction.y / norm, direction.z / norm};
}

/// A placement: its origin and, in space, its main direction, its first axis apart from it and its second;
/// in the plane, its two axes.
void Placement(Tokens& tokens, int dimensions) {
  VectorOf(tokens, dimensions);
  if (dimensions == 2) {
    Direction(tokens, 2);
    Direction(tokens, 2);
    return;
  }
  const Vector main = Direction(tokens, 3), first = Direction(tokens, 3);
  const Vector across{main.y * first.z - main.z * first.y, main.z * first.x - main.x * first.z,
                      main.x * first.y - main.y * first.x};
  if (!(Norm(across) > std::numeric_limits<double>::min())) Refuse();
  Direction(tokens, 3);
}

int Degree(Tokens& tokens) { return tokens.Within(1, kHighestDegree); }

/// `count` poles of `dimensions` coordinates, each with its weight when the geometry is rational.
void Poles(Tokens& tokens, std::uint64_t count, int dimensions, bool rational) {
  if (count > tokens.Room(static_cast<std::uint64_t>(dimensions + (rational ? 1 : 0)))) Refuse();
  for (std::uint64_t pole = 0; pole < count; ++pole) {
    VectorOf(tokens, dimensions);
    if (rational) tokens.Real();
  }
}

/// `count` knots, each with its multiplicity.
void Knots(Tokens& tokens, std::int32_t count) {
  for (std::int32_t knot = 0; knot < count; ++knot) {
    tokens.Real();
    tokens.Within(1, kHighestDegree + 1);
  }
}

/// Whether the kernel makes the record the check has just passed, from exactly its tokens: a mark after the
/// record must be what is left once the kernel has read it. A record the kernel cannot make would leave a
/// null entry in its table, and two of them would move every entry after them; one nested in another would
/// be followed as it is, null.
template <class Read>
void KernelMakes(const Tokens& tokens, std::size_t from, Read read) {
  std::istringstream record(std::string(tokens.Text().substr(from, tokens.End() - from)) + " #");
  record.imbue(std::locale::classic());
  bool made = false;
  try {
    made = !read(record).IsNull();
  } catch (const Standard_Failure&) {
  }
  std::string rest;
  if (!made || !(record >> rest) || rest != "#" || (record >> rest)) Refuse();
}

Handle(Geom2d_Curve) KernelCurve2d(std::istream& record) { return GeomTools_Curve2dSet::ReadCurve2d(record); }
Handle(Geom_Curve) KernelCurve(std::istream& record) { return GeomTools_CurveSet::ReadCurve(record); }
Handle(Geom_Surface) KernelSurface(std::istream& record) { return GeomTools_SurfaceSet::ReadSurface(record); }

void Curve(Tokens& tokens, int dimensions, int depth);
void Surface(Tokens& tokens, int depth);

/// A curve or surface that another is made from, checked and made by the kernel before the one made of it.
void NestedCurve(Tokens& tokens, int dimensions, int depth) {
  const std::size_t from = tokens.NextStart();
  Curve(tokens, dimensions, depth);
  if (dimensions == 2)
    KernelMakes(tokens, from, KernelCurve2d);
  else
    KernelMakes(tokens, from, KernelCurve);
}

void NestedSurface(Tokens& tokens, int depth) {
  const std::size_t from = tokens.NextStart();
  Surface(tokens, depth);
  KernelMakes(tokens, from, KernelSurface);
}

/// A curve of the plane (`dimensions` 2) or of space (3), as the writer writes it by its type's number.
void Curve(Tokens& tokens, int dimensions, int depth) {
  if (depth > kDeepestGeometry) Refuse();
  switch (tokens.Int()) {
    case 1:  // line: origin, direction
      VectorOf(tokens, dimensions);
      Direction(tokens, dimensions);
      break;
    case 2:  // circle: placement, radius
    case 4:  // parabola: placement, focal length
      Placement(tokens, dimensions);
      tokens.Real();
      break;
    case 3:  // ellipse: placement, radii
    case 5:  // hyperbola: placement, radii
      Placement(tokens, dimensions);
      tokens.Real();
      tokens.Real();
      break;
    case 6: {  // Bezier: rational, degree, poles
      const bool rational = tokens.Flag();
      Poles(tokens, static_cast<std::uint64_t>(Degree(tokens)) + 1, dimensions, rational);
      break;
    }
    case 7: {  // B-spline: rational, periodic, degree, counts of poles and knots, poles, knots
      const bool rational = tokens.Flag();
      tokens.Flag();
      Degree(tokens);
      const std::int32_t poles = tokens.Count(static_cast<std::size_t>(dimensions), 2);
      const std::int32_t knots = tokens.Count(2, 2);
      Poles(tokens, static_cast<std::uint64_t>(poles), dimensions, rational);
      Knots(tokens, knots);
      break;
    }
    case 8:  // trimmed: bounds, the curve trimmed
      tokens.Real();
      tokens.Real();
      NestedCurve(tokens, dimensions, depth + 1);
      break;
    case 9:  // offset: distance, in space the reference direction, the curve offset
      tokens.Real();
      if (dimensions == 3) Direction(tokens, 3);
      NestedCurve(tokens, dimensions, depth + 1);
      break;
    default:
      Refuse();
  }
}

void Surface(Tokens& tokens, int depth) {
  if (depth > kDeepestGeometry) Refuse();
  switch (tokens.Int()) {
    case 1:  // plane: placement
      Placement(tokens, 3);
      break;
    case 2:  // cylinder: placement, radius
    case 4:  // sphere: placement, radius
      Placement(tokens, 3);
      tokens.Real();
      break;
    case 3:  // cone: placement, radius, half-angle
    case 5:  // torus: placement, radii
      Placement(tokens, 3);
      tokens.Real();
      tokens.Real();
      break;
    case 6:  // extrusion: direction, the curve extruded
      Direction(tokens, 3);
      NestedCurve(tokens, 3, depth + 1);
      break;
    case 7:  // revolution: axis origin and direction, the curve revolved
      VectorOf(tokens, 3);
      Direction(tokens, 3);
      NestedCurve(tokens, 3, depth + 1);
      break;
    case 8: {  // Bezier: rational in u and v, degrees, poles
      const bool rationalU = tokens.Flag(), rationalV = tokens.Flag();
      const int degreeU = Degree(tokens), degreeV = Degree(tokens);
      Poles(tokens, static_cast<std::uint64_t>(degreeU + 1) * static_cast<std::uint64_t>(degreeV + 1), 3,
            rationalU || rationalV);
      break;
    }
    case 9: {  // B-spline: rational and periodic in u and v, degrees, counts of poles and knots, poles, knots
      const bool rationalU = tokens.Flag(), rationalV = tokens.Flag();
      tokens.Flag();
      tokens.Flag();
      Degree(tokens);
      Degree(tokens);
      const std::int32_t polesU = tokens.Count(3, 2), polesV = tokens.Count(3, 2);
      const std::int32_t knotsU = tokens.Count(2, 2), knotsV = tokens.Count(2, 2);
      Poles(tokens, static_cast<std::uint64_t>(polesU) * static_cast<std::uint64_t>(polesV), 3, rationalU || rationalV);
      Knots(tokens, knotsU);
      Knots(tokens, knotsV);
      break;
    }
    case 10:  // trimmed: bounds in u and v, the surface trimmed
      for (int bound = 0; bound < 4; ++bound) tokens.Real();
      NestedSurface(tokens, depth + 1);
      break;
    case 11:  // offset: distance, the surface offset
      tokens.Real();
      NestedSurface(tokens, depth + 1);
      break;
    default:
      Refuse();
  }
}

/// A section's word and count, then its records, each checked and then made by the kernel.
template <class Record, class Read>
std::size_t Geometry(Tokens& tokens, std::string_view word, std::size_t tokensEach, Record record, Read read) {
  tokens.Word(word);
  const std::int32_t count = tokens.Count(tokensEach);
  for (std::int32_t entry = 0; entry < count; ++entry) {
    const std::size_t from = tokens.NextStart();
    record(tokens);
    KernelMakes(tokens, from, read);
  }
  return static_cast<std::size_t>(count);
}

/// The locations: elementary ones by their matrix, others as products of powers of elementary ones. The
/// kernel keeps each location once, so a product that comes to nothing or to one already kept would move
/// every index after it: such text is refused.
std::size_t Locations(Tokens& tokens) {
  tokens.Word("Locations");
  const std::int32_t count = tokens.Count(2);
  // Each location as its factors (elementary location, power); an elementary one is itself to the power 1.
  std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> kept;
  std::vector<bool> elementary;
  for (std::int32_t entry = 1; entry <= count; ++entry) {
    std::vector<std::pair<std::int32_t, std::int32_t>> factors;
    const std::int32_t kind = tokens.Within(1, 2);
    if (kind == 1) {
      double matrix[3][4];
      for (auto& row : matrix)
        for (double& value : row) value = tokens.Real();
      const double determinant = matrix[0][0] * (matrix[1][1] * matrix[2][2] - matrix[1][2] * matrix[2][1]) -
                                 matrix[0][1] * (matrix[1][0] * matrix[2][2] - matrix[1][2] * matrix[2][0]) +
                                 matrix[0][2] * (matrix[1][0] * matrix[2][1] - matrix[1][1] * matrix[2][0]);
      if (!(std::abs(determinant) >= std::numeric_limits<double>::min()) || !std::isfinite(determinant)) Refuse();
      factors.emplace_back(entry, 1);
    } else {
      for (std::int32_t factor = tokens.Within(0, entry - 1); factor != 0; factor = tokens.Within(0, entry - 1)) {
        const std::int32_t power = tokens.Int();
        if (!elementary[static_cast<std::size_t>(factor - 1)] || power == 0 ||
            (!factors.empty() && factors.back().first == factor))
          Refuse();
        factors.emplace_back(factor, power);
      }
      if (factors.empty() || (factors.size() == 1 && factors.front().second == 1)) Refuse();
      for (const auto& earlier : kept)
        if (earlier == factors) Refuse();
    }
    kept.push_back(std::move(factors));
    elementary.push_back(kind == 1);
  }
  return static_cast<std::size_t>(count);
}

/// What the shapes' records refer to: the size of each table, and the node counts of polygons and
/// triangulations, against which the polygons on triangulations are checked.
struct Tables {
  int format = 0;
  std::size_t locations = 0, curves2d = 0, curves = 0, polygons = 0, surfaces = 0;
  /// The highest node of each polygon on triangulation.
  std::vector<std::int32_t> polygonNodes;
  /// The node count of each triangulation.
  std::vector<std::int32_t> triangulationNodes;

  std::int32_t Location(Tokens& tokens) const { return tokens.Within(0, static_cast<std::int32_t>(locations)); }
};

std::size_t Polygons(Tokens& tokens) {
  tokens.Word("Polygon3D");
  const std::int32_t count = tokens.Count(3);
  for (std::int32_t polygon = 0; polygon < count; ++polygon) {
    const std::int32_t nodes = tokens.Count(3, 1);
    const bool parameters = tokens.Flag();
    tokens.Real();  // deflection
    Poles(tokens, static_cast<std::uint64_t>(nodes), 3, false);
    if (parameters)
      for (std::int32_t node = 0; node < nodes; ++node) tokens.Real();
  }
  return static_cast<std::size_t>(count);
}

void PolygonsOnTriangulations(Tokens& tokens, Tables& tables) {
  tokens.Word("PolygonOnTriangulations");
  const std::int32_t count = tokens.Count(4);
  for (std::int32_t polygon = 0; polygon < count; ++polygon) {
    const std::int32_t nodes = tokens.Count(1, 1);
    std::int32_t highest = 0;
    for (std::int32_t node = 0; node < nodes; ++node)
      highest = std::max(highest, tokens.Within(1, std::numeric_limits<std::int32_t>::max()));
    tokens.Word("p");
    tokens.Real();  // deflection
    if (tokens.Flag())
      for (std::int32_t node = 0; node < nodes; ++node) tokens.Real();
    tables.polygonNodes.push_back(highest);
  }
}

void Triangulations(Tokens& tokens, Tables& tables) {
  tokens.Word("Triangulations");
  const std::int32_t count = tokens.Count(5);
  for (std::int32_t triangulation = 0; triangulation < count; ++triangulation) {
    const std::int32_t nodes = tokens.Count(3, 1), triangles = tokens.Count(3, 1);
    const bool onSurface = tokens.Flag();
    const bool normals = tables.format >= kFormatWithNormals && tokens.Flag();
    tokens.Real();  // deflection
    Poles(tokens, static_cast<std::uint64_t>(nodes), 3, false);
    if (onSurface) Poles(tokens, static_cast<std::uint64_t>(nodes), 2, false);
    for (std::int64_t corner = 0; corner < std::int64_t{3} * triangles; ++corner) tokens.Within(1, nodes);
    if (normals) Poles(tokens, static_cast<std::uint64_t>(nodes), 3, false);
    tables.triangulationNodes.push_back(nodes);
  }
}

/// The kernel's words for the continuity between two faces along an edge.
void RegularityOf(std::string_view token) {
  for (std::string_view known : {"C0", "G1", "C1", "G2", "C2", "C3", "CN"})
    if (token == known) return;
  Refuse();
}

void Regularity(Tokens& tokens) { RegularityOf(tokens.Next()); }

/// The second curve of the plane of an edge on a closed surface and the continuity across the seam. The writer
/// puts the word of the continuity right after the curve's index, and the reader reads the index up to it.
void SeamCurveAndRegularity(Tokens& tokens, std::size_t curves2d) {
  const std::string_view token = tokens.Next();
  const std::size_t digits = std::min(token.find_first_not_of("0123456789"), token.size());
  const std::int32_t index = Tokens::IntOf(token.substr(0, digits));
  if (index < 1 || static_cast<std::size_t>(index) > curves2d) Refuse();
  if (digits == token.size())
    Regularity(tokens);
  else
    RegularityOf(token.substr(digits));
}

// The kinds of shapes in the kernel's order, and which a shape of each kind may hold.
enum Kind { Compound, CompSolid, Solid, Shell, Face, Wire, Edge, Vertex };
constexpr std::array<std::string_view, 8> kKindWords{"Co", "CS", "So", "Sh", "Fa", "Wi", "Ed", "Ve"};

bool MayHold(Kind holder, Kind held) {
  switch (holder) {
    case Compound:
      return true;
    case CompSolid:
      return held == Solid;
    case Solid:
      return held == Shell || held == Edge || held == Vertex;
    case Shell:
      return held == Face;
    case Face:
      return held == Wire || held == Vertex;
    case Wire:
      return held == Edge;
    case Edge:
      return held == Vertex;
    default:
      return false;
  }
}

Kind KindNamed(std::string_view token) {
  for (std::size_t kind = 0; kind < kKindWords.size(); ++kind)
    if (token == kKindWords[kind]) return static_cast<Kind>(kind);
  Refuse();
}

void VertexGeometry(Tokens& tokens, const Tables& tables) {
  tokens.Real();  // tolerance
  VectorOf(tokens, 3);
  // Points of the vertex on curves and surfaces, each a parameter and a kind, up to a parameter and kind 0.
  for (;;) {
    tokens.Real();
    const std::int32_t kind = tokens.Within(0, 3);
    if (kind == 0) return;
    if (kind == 1) tokens.Index(tables.curves);
    if (kind == 2) {
      tokens.Index(tables.curves2d);
      tokens.Index(tables.surfaces);
    }
    if (kind == 3) {
      tokens.Real();
      tokens.Index(tables.surfaces);
    }
    tables.Location(tokens);
  }
}

void PolygonOnTriangulation(Tokens& tokens, const Tables& tables, bool closed) {
  const std::int32_t polygon = tokens.Index(tables.polygonNodes.size());
  const std::int32_t other = closed ? tokens.Index(tables.polygonNodes.size()) : polygon;
  const std::int32_t nodes =
      tables.triangulationNodes.at(static_cast<std::size_t>(tokens.Index(tables.triangulationNodes.size()) - 1));
  for (const std::int32_t used : {polygon, other})
    if (tables.polygonNodes[static_cast<std::size_t>(used - 1)] > nodes) Refuse();
  tables.Location(tokens);
}

void EdgeGeometry(Tokens& tokens, const Tables& tables) {
  tokens.Real();  // tolerance
  tokens.Flag();  // same parameter
  tokens.Flag();  // same range
  const bool degenerate = tokens.Flag();
  bool inSpace = false, onSurface = false;
  for (std::int32_t kind = tokens.Within(0, 7); kind != 0; kind = tokens.Within(0, 7)) {
    switch (kind) {
      case 1:  // curve in space, location, range
        tokens.Index(tables.curves);
        tables.Location(tokens);
        tokens.Real();
        tokens.Real();
        inSpace = true;
        break;
      case 2:  // curve on a surface: curve of the plane, surface, location, range
      case 3:  // on a closed surface: two curves of the plane and their continuity, then as on a surface
        tokens.Index(tables.curves2d);
        if (kind == 3) SeamCurveAndRegularity(tokens, tables.curves2d);
        tokens.Index(tables.surfaces);
        tables.Location(tokens);
        tokens.Real();
        tokens.Real();
        if (tables.format == kFormatWithEndPoints)
          for (int coordinate = 0; coordinate < 4; ++coordinate) tokens.Real();
        onSurface = true;
        break;
      case 4:  // continuity between two surfaces
        Regularity(tokens);
        tokens.Index(tables.surfaces);
        tables.Location(tokens);
        tokens.Index(tables.surfaces);
        tables.Location(tokens);
        break;
      case 5:  // polygon in space
        tokens.Index(tables.polygons);
        tables.Location(tokens);
        break;
      default:  // polygon on a triangulation, or two on a closed one
        PolygonOnTriangulation(tokens, tables, kind == 7);
    }
  }
  // An edge lies on a curve in space, or, degenerate, on its faces' surfaces.
  if (degenerate ? !onSurface : !inSpace) Refuse();
}

void FaceGeometry(Tokens& tokens, const Tables& tables) {
  tokens.Flag();  // natural restriction
  tokens.Real();  // tolerance
  tokens.Index(tables.surfaces);
  tables.Location(tokens);
  // Its triangulation, when it has one: the reader looks for its mark before the flags, which cannot be 2.
  Tokens ahead = tokens;
  if (ahead.Next() == "2") {
    tokens.Next();
    tokens.Index(tables.triangulationNodes.size());
  }
}

/// A reference to a shape read before: its orientation, its number counted from the last shape of the
/// section, and its location.
std::size_t ShapeReference(std::string_view token, std::size_t total, std::size_t read) {
  if (token.size() < 2 || std::string_view("+-ie").find(token[0]) == std::string_view::npos) Refuse();
  for (const char digit : token.substr(1))
    if (digit < '0' || digit > '9') Refuse();
  const std::int32_t number = Tokens::IntOf(token.substr(1));
  // The reader takes the shape at total - number + 1, which must be one of those read.
  if (number < 1 || static_cast<std::size_t>(number) > total || total - static_cast<std::size_t>(number) + 1 > read)
    Refuse();
  return total - static_cast<std::size_t>(number);
}

void Shapes(Tokens& tokens, const Tables& tables) {
  tokens.Word("TShapes");
  const std::size_t total = static_cast<std::size_t>(tokens.Count(3));
  std::vector<Kind> kinds;
  std::vector<int> depths;
  kinds.reserve(total);
  depths.reserve(total);
  for (std::size_t shape = 0; shape < total; ++shape) {
    const Kind kind = KindNamed(tokens.Next());
    if (kind == Vertex) VertexGeometry(tokens, tables);
    if (kind == Edge) EdgeGeometry(tokens, tables);
    if (kind == Face) FaceGeometry(tokens, tables);
    const std::string_view flags = tokens.Next();
    if (flags.size() != 7 || flags.find_first_not_of("01") != std::string_view::npos) Refuse();
    int depth = 0;
    for (std::string_view held = tokens.Next(); held != "*"; held = tokens.Next()) {
      const std::size_t at = ShapeReference(held, total, shape);
      if (!MayHold(kind, kinds[at])) Refuse();
      depth = std::max(depth, depths[at] + 1);
      tables.Location(tokens);
    }
    if (depth > kDeepestShape) Refuse();
    kinds.push_back(kind);
    depths.push_back(depth);
  }
  // The whole, named after the section.
  ShapeReference(tokens.Next(), total, total);
  tables.Location(tokens);
}

/// The format named by the text's first line that is not empty; `from` becomes where its tokens start.
int Format(std::string_view text, std::size_t& from) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) Refuse();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at = end + 1;
    if (line.empty()) continue;
    for (std::size_t format = 0; format < kFormats.size(); ++format)
      if (line == kFormats[format]) {
        from = at;
        return static_cast<int>(format) + 1;
      }
    Refuse();
  }
  Refuse();
}

}  // namespace

bool QORShapeTextCheck::IsSound(std::string_view text) {
  try {
    std::size_t from = 0;
    Tables tables;
    tables.format = Format(text, from);
    Tokens tokens(text, from);
    tables.locations = Locations(tokens);
    tables.curves2d = Geometry(
        tokens, "Curve2ds", 5, [](Tokens& record) { Curve(record, 2, 0); }, KernelCurve2d);
    tables.curves = Geometry(
        tokens, "Curves", 7, [](Tokens& record) { Curve(record, 3, 0); }, KernelCurve);
    tables.polygons = Polygons(tokens);
    PolygonsOnTriangulations(tokens, tables);
    tables.surfaces = Geometry(
        tokens, "Surfaces", 13, [](Tokens& record) { Surface(record, 0); }, KernelSurface);
    Triangulations(tokens, tables);
    Shapes(tokens, tables);
    return tokens.AtEnd();
  } catch (const Refused&) {
    return false;
  }
}
