// Streaming of bodies: writes bodies, their cells and axis systems to bytes and reads them back, keeping shared cells
// shared.

#include "Host/Kernel/QORKernelStream.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <sstream>

#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelGuard.h"
#include "Host/Kernel/src/QORShapeTextCheck.h"

// Layout: "QKS", a format octet, the length and the text of the shapes (Open CASCADE's own format,
// which keeps sharing), then the bodies: per body its tag and its domains; per domain its shape's
// index, its kind and its tag; then every cell with its shape's index and its tag; then the bodies that are
// axis systems: per body its position among the bodies and the positions of its three planes among the
// cells. Indices count the sub-shapes of the written compound in the kernel's map order, which reading
// rebuilds alike. Integers are 4 octets, little-endian. A stream of the first format has no axis systems.

namespace {

constexpr std::uint8_t kFormat = 2;
/// The format before axis systems were kept.
constexpr std::uint8_t kFormatWithoutAxisSystems = 1;

/// An axis-system body of a stream: its position among the bodies and its planes' among the cells, from 0.
struct AxisSystemEntry {
  std::int32_t body;
  std::int32_t planes[3];
};

void WriteAxisSystems(QORStreamWriter& out, const QORListPtrQORBody& bodies, const std::vector<QORCell*>& cells);
/// The stream of the bodies.
std::vector<std::uint8_t> StreamOf(const QORListPtrQORBody& bodies);
/// The bodies of the stream, made in the factory.
QORListValQORBody_var UnstreamInto(const std::vector<std::uint8_t>& bytes, QORGeoFactory* factory);

/// A stream that its reader cannot read through, or that names what it does not hold.
[[noreturn]] void Damaged() { QORThrowKernelError(__FILE__, __LINE__, "StreamDamaged"); }

/// Reads a position, from 1, among `size` shapes, bodies or cells, refusing one outside them.
std::int32_t ReadIndex(QORStreamReader& reader, int size) {
  const std::uint32_t index = reader.ReadU32();
  if (index < 1 || index > static_cast<std::uint32_t>(size)) Damaged();
  return static_cast<std::int32_t>(index);
}

/// Reads the kernel's text of the shapes; false when it does not read. The kernel's reader follows the
/// text's counts and indices unchecked and loops on a stream that fails, so it is given only text that the
/// host's own check has read through whole.
bool ReadShapes(const std::string& shapes, TopoDS_Shape& all) {
  if (!QORShapeTextCheck::IsSound(shapes)) return false;
  try {
    std::istringstream text(shapes);
    text.imbue(std::locale::classic());
    text.exceptions(std::ios::failbit | std::ios::badbit);
    BRep_Builder builder;
    BRepTools::Read(all, text, builder);
  } catch (const Standard_Failure&) {
    return false;
  } catch (const std::ios::failure&) {
    return false;
  }
  return !all.IsNull();
}

/// Whether the surface is a plane, on which the kernel computes the curves of edges that it does not keep.
bool IsPlane(Handle(Geom_Surface) surface) {
  while (const Handle(Geom_RectangularTrimmedSurface) trimmed =
             Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
    surface = trimmed->BasisSurface();
  return !Handle(Geom_Plane)::DownCast(surface).IsNull();
}

/// Whether every face of the shapes lies on a surface and every edge on a curve in space, unless it is
/// degenerate, and on a curve of each curved face it bounds, degenerate or not; every wire holds an edge and
/// every shell a face. The operators take all this for granted.
bool EachCellOnItsGeometry(const TopTools_IndexedMapOfShape& map) {
  TopLoc_Location location;
  double first = 0, last = 0;
  for (int index = 1; index <= map.Extent(); ++index) {
    const TopoDS_Shape& shape = map(index);
    switch (shape.ShapeType()) {
      case TopAbs_EDGE: {
        const TopoDS_Edge& edge = TopoDS::Edge(shape);
        if (!BRep_Tool::Degenerated(edge) && BRep_Tool::Curve(edge, location, first, last).IsNull()) return false;
        break;
      }
      case TopAbs_FACE: {
        const TopoDS_Face& face = TopoDS::Face(shape);
        const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, location);
        if (surface.IsNull()) return false;
        const bool plane = IsPlane(surface);
        for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next()) {
          const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
          if ((!plane || BRep_Tool::Degenerated(edge)) && BRep_Tool::CurveOnSurface(edge, face, first, last).IsNull())
            return false;
        }
        break;
      }
      case TopAbs_WIRE:
      case TopAbs_SHELL:
        if (!TopoDS_Iterator(shape).More()) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

void WriteAxisSystems(QORStreamWriter& out, const QORListPtrQORBody& bodies, const std::vector<QORCell*>& cells) {
  std::vector<AxisSystemEntry> entries;
  for (int position = 1; position <= bodies.Size(); ++position) {
    const QORRZLCoordSystemBodyAttr* attribute = bodies[position]->GetCoordSystemAttribute();
    if (!attribute) continue;
    AxisSystemEntry entry{position - 1, {}};
    bool complete = true;
    for (int plane = 1; plane <= 3; ++plane) {
      const auto found = std::find(cells.begin(), cells.end(), static_cast<QORCell*>(attribute->GetPlane(plane)));
      complete = complete && found != cells.end();
      entry.planes[plane - 1] = static_cast<std::int32_t>(found - cells.begin());
    }
    // An attribute whose planes left the body names nothing the stream holds.
    if (complete) entries.push_back(entry);
  }
  out.WriteU32(static_cast<std::uint32_t>(entries.size()));
  for (const AxisSystemEntry& entry : entries) {
    out.WriteU32(static_cast<std::uint32_t>(entry.body + 1));
    for (const std::int32_t plane : entry.planes) out.WriteU32(static_cast<std::uint32_t>(plane + 1));
  }
}

}  // namespace

std::vector<std::uint8_t> QORKernelStream::Stream(QORBody* body) {
  QORListPtrQORBody bodies;
  bodies.Append(body);
  return Stream(bodies);
}

std::vector<std::uint8_t> QORKernelStream::Stream(const QORListPtrQORBody& bodies) {
  return QORKernelGuard([&] { return StreamOf(bodies); });
}

namespace {

std::vector<std::uint8_t> StreamOf(const QORListPtrQORBody& bodies) {
  BRep_Builder builder;
  TopoDS_Compound all;
  builder.MakeCompound(all);
  for (QORBody* body : bodies) {
    if (!body) QORThrowNullHandle("QORBody");
    builder.Add(all, QORKernelAccess::DataOf(body).shape);
  }
  std::ostringstream text;
  BRepTools::Write(all, text);
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(all, map);

  QORStreamWriter out;
  out.WriteRaw("QKS", 3);
  out.WriteU8(kFormat);
  const std::string shapes = text.str();
  out.WriteU32(static_cast<std::uint32_t>(shapes.size()));
  out.WriteRaw(shapes.data(), shapes.size());
  out.WriteU32(static_cast<std::uint32_t>(bodies.Size()));
  std::vector<QORCell*> cells;
  for (QORBody* body : bodies) {
    out.WriteU32(static_cast<std::uint32_t>(body->GetPersistentTag()));
    out.WriteU32(static_cast<std::uint32_t>(body->GetNbDomains()));
    for (QORDomain* domain : body->GetDomains()) {
      out.WriteU32(static_cast<std::uint32_t>(map.FindIndex(QORKernelAccess::ShapeOf(domain))));
      out.WriteU32(static_cast<std::uint32_t>(QORKernelAccess::DataOf(domain).kind));
      out.WriteU32(static_cast<std::uint32_t>(domain->GetPersistentTag()));
    }
    for (QORCell* cell : body->GetAllCells())
      if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
  }
  out.WriteU32(static_cast<std::uint32_t>(cells.size()));
  for (QORCell* cell : cells) {
    out.WriteU32(static_cast<std::uint32_t>(map.FindIndex(QORKernelAccess::ShapeOf(cell))));
    out.WriteU32(static_cast<std::uint32_t>(cell->GetPersistentTag()));
  }
  WriteAxisSystems(out, bodies, cells);
  return out.Take();
}

struct DomainEntry {
  std::int32_t index, tag;
  QORDomainKind kind;
};
struct BodyEntry {
  std::int32_t tag;
  std::vector<DomainEntry> domains;
};
/// A cell of a stream: its shape's index in the map and its tag.
using CellEntry = std::pair<std::int32_t, std::int32_t>;

/// What a stream holds past its shapes, read and checked whole before anything is made of it.
struct StreamEntries {
  std::vector<BodyEntry> bodies;
  std::vector<CellEntry> cells;
  std::vector<AxisSystemEntry> axisSystems;
};

/// Reads the stream's mark and its format, refusing any format it does not know.
std::uint8_t ReadFormat(QORStreamReader& reader) {
  if (reader.ReadU8() != 'Q' || reader.ReadU8() != 'K' || reader.ReadU8() != 'S') Damaged();
  const std::uint8_t format = reader.ReadU8();
  if (format != kFormat && format != kFormatWithoutAxisSystems) Damaged();
  return format;
}

/// Reads the shapes' text and maps its sub-shapes in the order the writer indexed them.
void ReadShapeMap(QORStreamReader& reader, TopTools_IndexedMapOfShape& map) {
  const std::string shapes = reader.ReadText();
  TopoDS_Shape all;
  if (!ReadShapes(shapes, all)) Damaged();
  TopExp::MapShapes(all, map);
  if (!EachCellOnItsGeometry(map)) Damaged();
}

// What each entry takes at the least, in octets: a body its tag and its count of domains, a domain its index,
// kind and tag, a cell its index and tag, an axis system its body and three planes.
constexpr std::size_t kBodyOctets = 8;
constexpr std::size_t kDomainOctets = 12;
constexpr std::size_t kCellOctets = 8;
constexpr std::size_t kAxisSystemOctets = 16;

std::vector<BodyEntry> ReadBodyEntries(QORStreamReader& reader, int shapeCount) {
  std::vector<BodyEntry> entries(reader.ReadCount(kBodyOctets));
  for (BodyEntry& entry : entries) {
    entry.tag = static_cast<std::int32_t>(reader.ReadU32());
    const std::uint32_t count = reader.ReadCount(kDomainOctets);
    for (std::uint32_t position = 0; position < count; ++position) {
      DomainEntry domain{};
      domain.index = ReadIndex(reader, shapeCount);
      const std::uint32_t kind = reader.ReadU32();
      if (kind > 3) Damaged();
      domain.kind = static_cast<QORDomainKind>(kind);
      domain.tag = static_cast<std::int32_t>(reader.ReadU32());
      entry.domains.push_back(domain);
    }
  }
  return entries;
}

std::vector<CellEntry> ReadCellEntries(QORStreamReader& reader, int shapeCount) {
  std::vector<CellEntry> cellEntries(reader.ReadCount(kCellOctets));
  for (auto& [index, tag] : cellEntries) {
    index = ReadIndex(reader, shapeCount);
    tag = static_cast<std::int32_t>(reader.ReadU32());
  }
  return cellEntries;
}

std::vector<AxisSystemEntry> ReadAxisSystemEntries(QORStreamReader& reader, std::size_t bodyCount,
                                                   std::size_t cellCount) {
  const std::uint32_t count = reader.ReadCount(kAxisSystemOctets);
  if (count > bodyCount) Damaged();
  std::vector<AxisSystemEntry> axisSystems(count);
  for (AxisSystemEntry& entry : axisSystems) {
    entry.body = ReadIndex(reader, static_cast<int>(bodyCount)) - 1;
    for (std::int32_t& plane : entry.planes) plane = ReadIndex(reader, static_cast<int>(cellCount)) - 1;
  }
  return axisSystems;
}

StreamEntries ReadEntries(QORStreamReader& reader, std::uint8_t format, int shapeCount) {
  StreamEntries entries;
  entries.bodies = ReadBodyEntries(reader, shapeCount);
  entries.cells = ReadCellEntries(reader, shapeCount);
  if (format == kFormat)
    entries.axisSystems = ReadAxisSystemEntries(reader, entries.bodies.size(), entries.cells.size());
  if (!reader.AtEnd()) Damaged();
  return entries;
}

/// Makes the cells first, with their tags, so that domains find them; then the domains, then the bodies.
QORListValQORBody_var MakeBodies(QORGeoFactory* factory, const TopTools_IndexedMapOfShape& map,
                                 const StreamEntries& entries, std::vector<QORCell_var>& cells) {
  for (const auto& [index, tag] : entries.cells) cells.push_back(QORKernelAccess::CellOf(factory, map(index), tag));
  QORListValQORBody_var bodies;
  for (const BodyEntry& entry : entries.bodies) {
    std::vector<QORDomain_var> domains;
    for (const DomainEntry& domain : entry.domains)
      domains.push_back(QORKernelAccess::DomainOf(factory, map(domain.index), domain.kind, domain.tag));
    bodies.Append(QORKernelAccess::BodyOfDomains(factory, domains, entry.tag));
  }
  return bodies;
}

/// Gives each axis-system body its attribute on the planes the stream names, which must be faces.
void SetAxisSystems(QORListValQORBody_var& bodies, const std::vector<QORCell_var>& cells,
                    const std::vector<AxisSystemEntry>& axisSystems) {
  for (const AxisSystemEntry& entry : axisSystems) {
    QORFace* planes[3] = {};
    for (int index = 0; index < 3; ++index)
      if (!(planes[index] = dynamic_cast<QORFace*>(cells[entry.planes[index]].Get()))) Damaged();
    bodies[entry.body + 1]->SetCoordSystemAttribute(
        QORMake<QORRZLCoordSystemBodyAttr>(planes[0], planes[1], planes[2]).Get());
  }
}

}  // namespace

QORListValQORBody_var QORKernelStream::Unstream(const std::vector<std::uint8_t>& bytes, QORGeoFactory* factory) {
  if (!factory) QORThrowNullHandle("QORGeoFactory");
  return QORKernelGuard([&] { return UnstreamInto(bytes, factory); });
}

namespace {

/// Reads the whole stream: its shapes into the map, and its entries. A stream that ends before what it holds,
/// or counts more entries than its octets could, is damaged.
StreamEntries ReadStream(const std::vector<std::uint8_t>& bytes, TopTools_IndexedMapOfShape& map) {
  try {
    QORStreamReader reader(bytes);
    const std::uint8_t format = ReadFormat(reader);
    ReadShapeMap(reader, map);
    return ReadEntries(reader, format, map.Extent());
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORStreamError")) thrown.Rethrow();
    thrown.Flush();
    Damaged();
  }
}

QORListValQORBody_var UnstreamInto(const std::vector<std::uint8_t>& bytes, QORGeoFactory* factory) {
  TopTools_IndexedMapOfShape map;
  const StreamEntries entries = ReadStream(bytes, map);
  std::vector<QORCell_var> cells;
  QORListValQORBody_var bodies = MakeBodies(factory, map, entries, cells);
  SetAxisSystems(bodies, cells, entries.axisSystems);
  return bodies;
}

}  // namespace
